// The dictionary searches of the postal dialog, and the one way every search and refill fills the grid.
#include "FmYubinKest.h"

#include "ModYubinKest.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TextBox.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/grid/ArrayGrid.h"
#include "platform/text/ReadingFold.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

const QStringList ColumnNames{u"番号"_s,   u"県かな"_s,     u"市町村かな"_s, u"町名かな"_s,
                              u"県漢字"_s, u"市町村漢字"_s, u"町名漢字"_s};
const QString Columns = ColumnNames.join(u", "_s);

// Rows fetched by id per statement.
constexpr qsizetype IdsPerQuery = 500;

} // namespace

// The typed code as the dictionary writes it: full-width digits as digits, without blanks, a leading 〒
// or hyphens. Any other character stays, and finds nothing.
QString FmYubinKest::searchableCode(const QString &typed)
{
    static const QString hyphens = u"-－‐−ー"_s;
    QString code;
    bool first = true;
    for (QChar c : typed) {
        if (c.isSpace())
            continue;
        const bool leading = first;
        first = false;
        if ((leading && c == u'〒') || hyphens.contains(c))
            continue;
        if (c >= u'０' && c <= u'９')
            c = QChar(char16_t(c.unicode() - 0xFEE0));
        code += c;
    }
    return code;
}

QString FmYubinKest::columnName(int column)
{
    return ColumnNames.value(column);
}

void FmYubinKest::beginSearch()
{
    Msg検索->show();
    Msg検索->raise();
    Msg検索->repaint();
    // Once, so that the panel paints; the clerk's keys and clicks wait for the search.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FmYubinKest::endSearch()
{
    Msg検索->hide();
}

QList<Value> FmYubinKest::queryRows(const QString &where, const QList<Value> &params, const QString &order)
{
    QList<Value> bound = params;
    bound << Value(MaxRows + 1);
    QList<Value> rows = module.YubinDicDB.rows(u"select "_s + Columns + u" from 郵便番号 where "_s + where +
                                                   u" order by "_s + order + u" limit ?"_s,
                                               bound);
    if (rows.size() > qsizetype(MaxRows) * GridColumns)
        throw TooManyRows{};
    return rows;
}

QList<Value> FmYubinKest::rowsById(const QList<std::int64_t> &ids)
{
    // Each part's cells, the row id first, and where each id's row starts in them.
    constexpr int Width = GridColumns + 1;
    QList<QList<Value>> parts;
    QHash<std::int64_t, std::pair<qsizetype, qsizetype>> byId;
    byId.reserve(ids.size());
    for (qsizetype from = 0; from < ids.size(); from += IdsPerQuery) {
        const QList<std::int64_t> part = ids.mid(from, IdsPerQuery);
        QList<Value> params;
        for (const std::int64_t id : part)
            params << Value(id);
        const QStringList marks(part.size(), u"?"_s);
        const QList<Value> &cells = parts.emplace_back(module.YubinDicDB.rows(
            u"select rowid, "_s + Columns + u" from 郵便番号 where rowid in ("_s + marks.join(u", "_s) + u')',
            params));
        for (qsizetype at = 0; at + Width <= cells.size(); at += Width)
            byId.insert(cells[at].toInteger().value_or(0), {parts.size() - 1, at + 1});
    }
    QList<Value> rows;
    rows.reserve(ids.size() * GridColumns);
    for (const std::int64_t id : ids) {
        // A row gone since the readings were read is no longer in the dictionary.
        if (const auto it = byId.constFind(id); it != byId.cend())
            rows.append(parts[it->first].sliced(it->second, GridColumns));
    }
    return rows;
}

void FmYubinKest::showRows(QList<Value> &&rows)
{
    // One row more than found: the grid always ends with an empty row. The cells are taken, not copied.
    module.YubinGridArray.assign(std::move(rows), GridColumns, 1);
    bindRows();
}

void FmYubinKest::bindRows()
{
    Grid->setArray(&module.YubinGridArray);
    lblNotice->hide();
}

void FmYubinKest::showFailure(Failure failure)
{
    // Never the rows of an earlier search as if they were this one's.
    module.YubinGridArray.ReDim(1, GridColumns);
    Grid->setArray(&module.YubinGridArray);
    switch (failure) {
    case Failure::TooMany:
        lblNotice->setText(u"該当する住所が%1件を超えました。条件を絞ってください。"_s.arg(
            QLocale(QLocale::English).toString(MaxRows)));
        break;
    case Failure::NotRead:
        lblNotice->setText(u"郵便番号辞書を読めません。"_s);
        break;
    case Failure::NotWritten:
        lblNotice->setText(u"郵便番号辞書に書き込めません。"_s);
        break;
    }
    lblNotice->show();
    lblNotice->raise();
}

void FmYubinKest::Seek郵便番号()
{
    beginSearch();
    const QString code = searchableCode(TXT郵便番号->text());
    try {
        QList<Value> rows;
        if (code.size() == 7) {
            rows = queryRows(u"番号 = ? and 市町村漢字 is not null"_s, {Value(code)}, u"番号, rowid"_s);
            // An exact hit shows its area in the three lists, whose items stay as they are.
            if (!rows.isEmpty()) {
                cmb都道府県->setText(rows[4].toString());
                cmb市町村->setText(rows[5].toString());
                cmb町名->setText(rows[6].toString());
            }
        } else if (!code.isEmpty()) {
            // The range lets the code index serve the leading part; the pattern decides.
            rows = queryRows(u"番号 like ?"_s + QString::fromUtf16(SqlText::LikeEscape) +
                                 u" and 番号 >= ? and 番号 < ? and 市町村漢字 is not null"_s,
                             {Value(SqlText::likeStartsWith(code)), Value(code),
                              Value(code + QChar(0xDBFF) + QChar(0xDFFF))},
                             u"番号, rowid"_s);
        }
        showRows(std::move(rows));
    } catch (const TooManyRows &) {
        showFailure(Failure::TooMany);
    } catch (const DbError &) {
        showFailure(Failure::NotRead);
    }
    module.AreaSetByCode = true;
    endSearch();
}

void FmYubinKest::Seek市町村かな(int sw)
{
    beginSearch();
    module.AreaSetByCode = true;
    const bool city = sw == 0;
    // Typed in any script, compared in the dictionary's half-width form; % and _ are plain characters.
    const QString part = ReadingFold::fold((city ? TXT市町村かな : TXT町名かな)->text());
    bool shown = false;
    try {
        const ReadingIndex::Reading reading =
            city ? ReadingIndex::Reading::City : ReadingIndex::Reading::Town;
        module.readings.load(module.YubinDicDB, reading);
        const QList<std::int64_t> ids = module.readings.find(module.YubinDicDB, reading, part, MaxRows + 1);
        if (ids.size() > MaxRows)
            throw TooManyRows{};
        showRows(rowsById(ids));
        shown = true;
    } catch (const TooManyRows &) {
        showFailure(Failure::TooMany);
    } catch (const DbError &) {
        showFailure(Failure::NotRead);
    }
    if (shown)
        Grid->setFocus(Qt::OtherFocusReason);
    endSearch();
}

void FmYubinKest::ReadGrid町名()
{
    beginSearch();
    try {
        showRows(queryRows(u"県漢字 = ? and 市町村漢字 = ? and 町名漢字 = ?"_s,
                           {Value(cmb都道府県->text()), Value(cmb市町村->text()), Value(cmb町名->text())},
                           u"市町村かな, 町名かな, rowid"_s));
    } catch (const TooManyRows &) {
        showFailure(Failure::TooMany);
    } catch (const DbError &) {
        showFailure(Failure::NotRead);
    }
    endSearch();
    TXT郵便番号->setText(Grid->text(0));
}
