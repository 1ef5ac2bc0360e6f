#pragma once
// The program's state on a fresh data folder, without windows, with the lines of a quotation in w明細 and
// its header in the print state, for the report layouts' tests.
#include "platform/db/Database.h"
#include "platform/report/ReportDocument.h"
#include "quotation/model/LineTable.h"
#include "quotation/model/Quotation.h"
#include "shell/Fonts.h"
#include "shell/ModKestM.h"
#include "support/LayoutRows.h"
#include "support/Poppler.h"
#include "support/TestData.h"

#include "platform/report/ReportFonts.h"

#include <QFontMetricsF>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace printfixture {

using namespace Qt::StringLiterals;

// Line n of a quotation: "部品n 六角ボルト Mn", n + 0.5 個 at 100 + n yen, amount n × (100 + n).
inline QuotationLine line(int n)
{
    QuotationLine l;
    l.品名 = Value(u"部品%1 六角ボルト M%1"_s.arg(n));
    l.数量 = Value(n + 0.5);
    l.単位 = Value(u"個"_s);
    l.単価 = Value(Currency::fromYen(100 + n));
    l.金額 = Value(Currency::fromYen(std::int64_t(n) * (100 + n)));
    return l;
}

// Line 1 with that quantity and unit price.
inline QuotationLine lineWith(const Value &quantity, const Value &price)
{
    QuotationLine l = line(1);
    l.数量 = quantity;
    l.単価 = price;
    return l;
}

inline Currency amountOf(int n)
{
    return Currency::fromYen(std::int64_t(n) * (100 + n));
}

// `filled` lines, those numbered in `subtotals` subtotal lines of the lines since the previous one.
inline QList<QuotationLine> lines(int filled, const QSet<int> &subtotals = {})
{
    QList<QuotationLine> all;
    Currency group;
    for (int n = 1; n <= filled; ++n) {
        if (subtotals.contains(n)) {
            QuotationLine s;
            s.品名 = Value(u" 小 計"_s);
            s.金額 = Value(group);
            s.小計 = true;
            all << s;
            group = Currency();
            continue;
        }
        all << line(n);
        group += amountOf(n);
    }
    return all;
}

// What shows of a text: its lines that fit the box, each within the box's width.
inline QString shownOf(const PageText &t)
{
    QStringList shown;
    const QFontMetricsF metrics(ReportFonts::qfont(t.font));
    for (const TextLine &line : t.lines) {
        QString visible = line.text;
        while (!visible.isEmpty() && visible.back().isSpace())
            visible.chop(1);
        if (metrics.horizontalAdvance(visible) > t.rect.width() + 1)
            return u"(wider than its box) "_s + line.text;
        shown << line.text;
    }
    return shown.join(u'\n');
}

// What shows of a control's text on the page (its first text there).
inline QString shownOf(const ReportPage &page, const QString &control)
{
    const PageText *t = page.text(control);
    return t ? shownOf(*t) : QString();
}

// The texts of a page that are a number or an amount.
inline QList<const PageText *> numbersOf(const ReportPage &page)
{
    static const QRegularExpression number(QStringLiteral("^[¥\\\\]?-?[\\d,]+(\\.\\d+)?$"));
    QList<const PageText *> texts;
    for (const PageItem &item : page.items)
        if (const auto *t = std::get_if<PageText>(&item); t && number.match(t->text).hasMatch())
            texts << t;
    return texts;
}

struct PrintFixture {
    TestDataDir dir;
    ModKestM state;

    PrintFixture()
    {
        installFontSubstitutions();
        state.SetPaths(dir.path());
        state.OpenDatabases();
        state.Cfg自社名 = u"株式会社 見本工業"_s;
        state.Cfg自社情報 = u"〒100-0005\n東京都千代田区丸の内1-1\nTEL 03-1111-2222"_s;
        state.Cfg小数 = u"使用しない"_s;
        state.Cfg税計算 = true;
        state.PrnNo = Value(u"123"_s);
        state.Prn日付 = Value(u"令和07年04月01日"_s);
        state.Prn顧客名 = Value(u"株式会社 見本商事"_s);
        state.Prn顧客情報 = Value(u"〒100-0001\n東京都千代田区千代田1-1"_s);
        state.Prn自社情報 = Value(QString());
        state.Prn件名 = Value(u"事務所改装工事"_s);
        state.Prn有効期限 = Value(u"お見積後30日"_s);
        state.Prn支払条件 = Value(u"月末締め翌月末払い"_s);
        state.Prn受渡場所 = Value(u"貴社指定場所"_s);
        state.Prn納期 = Value(u"ご注文後2週間"_s);
        state.Prnメモ = Value(u"納期はご相談ください。"_s);
        state.Prn敬称 = Value(u"御中"_s);
        state.Prn税区分 = Value(u"外税"_s);
        state.Prn税抜計 = Value(Currency::fromYen(1175778));
        state.Prn消費税 = Value(Currency::fromYen(58789));
        state.Prn見積金額 = Value(Currency::fromYen(1234567));
        state.PrnLineNum = 0;
        state.PrnFormNo = Value(-1);
    }
    ~PrintFixture() { state.CloseDatabases(); }

    // w明細 holds these lines from line 1 on, the rest empty, and PrnLineNum counts them.
    void setLines(const QList<QuotationLine> &filled)
    {
        LineTable table(state.WorkDB);
        table.reset();
        table.fill(filled);
        state.PrnLineNum = std::int16_t(filled.size());
    }

    // A row of 印刷フォーム for the key with the given columns, the others Null; then loads it.
    void addLayoutRow(const QString &key, const QMap<QString, Value> &columns)
    {
        ::addLayoutRow(state.DataDB, key, columns);
        state.PrnFormNo = Value(state.Read印刷フォーム(key));
    }
};

// The texts a page shows for a control, in order (a detail field once a row).
inline QStringList textsOf(const ReportPage &page, const QString &control)
{
    QStringList texts;
    for (const PageText *t : page.texts(control))
        texts << t->text;
    return texts;
}

} // namespace printfixture
