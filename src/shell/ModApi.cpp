#include "ModApi.h"

#include "platform/dialogs/Dialogs.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QStringList SplitFilter(const QString &filter)
{
    QStringList pieces;
    qsizetype from = 0;
    while (from < filter.size()) {
        const qsizetype bar = filter.indexOf(u'|', from);
        if (bar < 0) {
            pieces << filter.mid(from);
            break;
        }
        pieces << filter.mid(from, bar - from);
        from = bar + 1;
    }
    return pieces;
}

std::int32_t OpenFileDlg(QWidget *owner, OpenFileParam &param)
{
    // The dialogs layer offers one description with one exact file name: the pair the index names.
    const QStringList pieces = SplitFilter(param.filter);
    const qsizetype pair =
        param.filterIndex >= 1 && 2 * param.filterIndex <= pieces.size() ? param.filterIndex - 1 : 0;
    OpenFileRequest request;
    request.title = param.title;
    request.description = pieces.value(2 * pair);
    request.fileName = pieces.value(2 * pair + 1);
    request.initialFolder = param.initialFolder;

    const std::optional<QString> chosen = Dialogs::openFile(owner, request);
    param.path = chosen.value_or(QString());
    return chosen ? 1 : 0;
}
