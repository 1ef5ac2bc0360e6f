/*
 * Turns a filter text with several pairs into the single description and file name that the
 * dialogs layer accepts, and hands the choice back through the caller's param.
 */
#include "ModApi.h"

#include "platform/dialogs/Dialogs.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QStringList SplitFilter(const QString &filter)
{
    QStringList parts;
    qsizetype from = 0;
    while (from < filter.size()) {
        const qsizetype bar = filter.indexOf(u'|', from);
        if (bar < 0) {
            parts << filter.mid(from);
            break;
        }
        parts << filter.mid(from, bar - from);
        from = bar + 1;
    }
    return parts;
}

std::int32_t OpenFileDlg(QWidget *owner, OpenFileParam &param)
{
    // The dialogs layer offers one description with one exact file name: the pair the index names.
    const QStringList parts = SplitFilter(param.filter);
    // For "A|B|C|D|" there are four parts: index 2 gives pair 1, so C and D, while index 3 falls
    // back to A and B.
    const qsizetype pair =
        param.filterIndex >= 1 && 2 * param.filterIndex <= parts.size() ? param.filterIndex - 1 : 0;
    OpenFileRequest request;
    request.title = param.title;
    request.description = parts.value(2 * pair);
    request.fileName = parts.value(2 * pair + 1);
    request.initialFolder = param.initialFolder;

    const std::optional<QString> chosen = Dialogs::openFile(owner, request);
    // Cancelling overwrites any earlier path with an empty one.
    param.path = chosen.value_or(QString());
    return chosen ? 1 : 0;
}
