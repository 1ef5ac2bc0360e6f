/*
 * Writes a table of numbered product and subtotal rows into a database file and prints it as a
 * report whose own handlers decide where pages end. writeRows must have filled the file before a
 * SyntheticQuote given its path is run. The constructor places and binds the controls; at run time
 * reportStart sets the counters back, the header clears the page sum, detailFormat decides what
 * becomes of a row, detailBeforePrint counts and adds it, and the footer shows the sum. The
 * handlers share the row count, page number and page sum, so their order matters. lineSum works
 * out the same amounts separately, for comparison.
 */
#pragma once
// A synthetic quotation layout on the report engine, shaped like the program's plain A4 layout (header,
// 30 ruled rows a page counted by the handlers, footer with the page sum and "Page n/ m"), for the
// engine's tests and benchmark.
#include "platform/db/Database.h"
#include "platform/report/Report.h"
#include "platform/report/ReportBox.h"
#include "platform/report/ReportField.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportLine.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/ShiftJis.h"

#include <QFile>
#include <optional>

using namespace Qt::StringLiterals;

namespace synthetic {

inline const QString Mincho = u"ＭＳ Ｐ明朝"_s;
inline const QString Gothic = u"ＭＳ Ｐゴシック"_s;

// The work rows: `total` rows numbered from 1, the first `filled` with a product, every tenth of them a
// subtotal row of the nine before it.
inline void writeRows(const QString &path, int filled, int total = 100)
{
    // Opening for writing empties a file that is already there, so the table can be created anew
    // each time.
    QFile file(path);
    file.open(QIODevice::WriteOnly); // an empty file is an empty database
    file.close();
    Database db = Database::open(path, Database::Durability::Scratch);
    db.Execute(u"create table w明細 (行番号 INTEGER16, 品名 TEXT(60), 数量 DOUBLE, 単位 TEXT(100), "
               "単価 CURRENCY, 金額 CURRENCY, 小計 YESNO NOT NULL DEFAULT 0)"_s);
    // One transaction around all the inserts spares a commit for every row.
    Transaction tx(db);
    Currency group;
    for (int line = 1; line <= total; ++line) {
        // The values stand in the order of the table's columns. Rows past `filled` keep just their
        // number and a false flag.
        QList<Value> row{Value(line), Value(), Value(), Value(), Value(), Value(), Value(false)};
        if (line <= filled && line % 10 == 0) {
            row[1] = Value(u" 小 計"_s);
            row[5] = Value(group);
            row[6] = Value(true);
            group = Currency();
        } else if (line <= filled) {
            const Currency price = Currency::fromYen(100 + line);
            const Currency amount = Currency::fromYen(std::int64_t(line) * (100 + line));
            row[1] = Value(u"部品%1 六角ボルト M%1"_s.arg(line));
            row[2] = Value(double(line) + 0.5);
            row[3] = Value(u"個"_s);
            row[4] = Value(price);
            row[5] = Value(amount);
            group += amount;
        }
        db.Execute(u"insert into w明細 values (?, ?, ?, ?, ?, ?, ?)"_s, row);
    }
    tx.commit();
}

// The sum of the amounts of lines first..last that are not subtotal rows.
inline Currency lineSum(int first, int last, int filled)
{
    Currency sum;
    for (int line = first; line <= std::min(last, filled); ++line)
        if (line % 10 != 0)
            sum += Currency::fromYen(std::int64_t(line) * (100 + line));
    return sum;
}

class SyntheticQuote : public Report {
public:
    // lineCount is not read from the file: it has to agree with the rows written there, or the
    // page total will not fit. pageLines is a divisor and must not be zero. Without an amount the
    // total field is left untouched.
    struct Settings {
        int lineCount = 100; // the filled lines, from which the handlers count the pages
        int pageLines = 30;
        int topOffset = 0; // twips added to the top margin
        bool taxOn = true;
        bool passOverSubtotals = false;
        qint64 ruleColor = 0;
        QString customerInfo = u"〒100-0001\n東京都千代田区千代田1-1\n電話 03-0000-0000"_s;
        QString customerName = u"株式会社 見本商事"_s;
        std::optional<Currency> amount = Currency::fromYen(1234567);
        QString memo = u"納期はご相談ください。"_s;
    };

    // The settings are copied, so changing the caller's struct afterwards has no effect on the
    // report.
    SyntheticQuote(const QString &rowsFile, const Settings &settings) : rowsFile(rowsFile), s(settings)
    {
        setTitle(u"見積書"_s);
        setPageBreaks(PageBreaks::ByHandlers);
        pageHeader().setHeight(4830);
        // Controls that a handler changes are kept in members; fixed labels such as Label2 are
        // not. The pointers only refer to controls made through the bands, and this class frees
        // none of them.
        lblタイトル = pageHeader().addLabel(u"lblタイトル"_s, {8010, 0, 1913, 354}, u"お見積書"_s,
                                            {Gothic, 18, true}, HAlign::Center);
        pageHeader().addLabel(u"Label2"_s, {1630, 1720, 3614, 240}, u"下記のとおりお見積り申し上げます"_s,
                              {Mincho, 10, true});
        txt顧客情報 = pageHeader().addField(u"txt顧客情報"_s, {283, 445, 5882, 760}, {Mincho, 10});
        txt顧客名 = pageHeader().addField(u"txt顧客名"_s, {283, 1240, 4819, 425}, {Mincho, 16});
        lbl税 =
            pageHeader().addLabel(u"lbl税"_s, {354, 3750, 1347, 300}, u"税　　  額"_s, {Mincho, 14.5, true});
        txt合計金額 = pageHeader().addField(u"txt合計金額"_s, {1772, 3614, 2622, 284}, {Mincho, 18, true},
                                            HAlign::Right);
        Line1 = pageHeader().addLine(u"Line1"_s, {90, 380}, {10080, 380}, LineStyle::Dot);
        Line合計 = pageHeader().addLine(u"Line合計"_s, {285, 3900}, {4635, 3900});
        Shape1 = pageHeader().addBox(u"Shape1"_s, {6930, 540, 3150, 720}, BoxShape::RoundedRectangle);
        Shape2 = pageHeader().addBox(u"Shape2"_s, {6661, 3402, 3260, 900});
        Line4 = pageHeader().addLine(u"Line4"_s, {90, 4770}, {9900, 4770}, LineStyle::Dash);
        lbl商品名 = pageHeader().addLabel(u"lbl商品名"_s, {1080, 4500, 2340, 270}, u"商　　品　　名"_s,
                                          {Mincho, 12, true}, HAlign::Center);
        lbl金額 = pageHeader().addLabel(u"lbl金額"_s, {8640, 4500, 1080, 270}, u"金　  額"_s,
                                        {Mincho, 12, true}, HAlign::Center);

        // Only the height at the start: reportStart lowers it to 300, and what lies below that,
        // such as txt小計Fl at 354, is then outside the row.
        detail().setHeight(705);
        txt商品名 = detail().addField(u"txt商品名"_s, {180, 40, 4410, 270}, {Mincho, 12});
        txt商品名->bind(u"品名"_s);
        txt数量 = detail().addField(u"txt数量"_s, {4695, 40, 1170, 270}, {Mincho, 12}, HAlign::Right);
        txt数量->bind(u"数量"_s, u"#,##0.00"_s);
        txt金額 = detail().addField(u"txt金額"_s, {8385, 40, 1440, 270}, {Mincho, 12}, HAlign::Right);
        txt金額->bind(u"金額"_s, u"#,##0"_s);
        // Never shown; it brings the subtotal flag of the current row to detailFormat and
        // detailBeforePrint, which read its value.
        txt小計Fl = detail().addField(u"txt小計Fl"_s, {3331, 354, 425, 213}, {Gothic, 9});
        txt小計Fl->bind(u"小計"_s);
        txt小計Fl->setVisible(false);
        // Visible, but it starts at the foot of the 300-twip row: never drawn.
        txt下 = detail().addField(u"txt下"_s, {3000, 300, 600, 200}, {Gothic, 9});
        txt下->setText(u"下"_s);
        Line2 = detail().addLine(u"Line2"_s, {90, 295}, {9910, 295});
        Line13 = detail().addLine(u"Line13"_s, {90, 0}, {90, 295});

        pageFooter().setHeight(975);
        txtメモ = pageFooter().addField(u"txtメモ"_s, {705, 75, 6480, 840}, {Mincho, 12});
        txt小計 =
            pageFooter().addField(u"txt小計"_s, {8460, 0, 1440, 270}, {Mincho, 12, true}, HAlign::Right);
        pageFooter().addLabel(u"Label19"_s, {8575, 567, 567, 283}, u"Page  "_s, {Mincho, 11.5});
        Field1 = pageFooter().addField(u"Field1"_s, {9142, 567, 283, 283}, {Mincho, 11.5}, HAlign::Right);
        Field1->setPageCounter(PageCounter::PageNumber);
        pageFooter().addLabel(u"Label20"_s, {9425, 567, 284, 283}, u"/ "_s, {Mincho, 11.5});
        // Two page totals are printed side by side: tcp shows the one the handlers work out
        // beforehand, txtPages the one the engine counts.
        tcp = pageFooter().addField(u"tcp"_s, {9780, 567, 283, 283}, {Mincho, 11.5});
        txtPages = pageFooter().addField(u"txtPages"_s, {7380, 567, 900, 283}, {Mincho, 11.5});
        txtPages->setPageCounter(PageCounter::PageTotal);
        Shape3 = pageFooter().addBox(u"Shape3"_s, {0, 0, 638, 354}, BoxShape::RoundedRectangle);
    }

    ReportLabel *lblタイトル = nullptr;
    ReportField *txt顧客情報 = nullptr;
    ReportField *txt顧客名 = nullptr;
    ReportLabel *lbl税 = nullptr;
    ReportField *txt合計金額 = nullptr;
    ReportLine *Line1 = nullptr;
    ReportLine *Line合計 = nullptr;
    ReportBox *Shape1 = nullptr;
    ReportBox *Shape2 = nullptr;
    ReportLine *Line4 = nullptr;
    ReportLabel *lbl商品名 = nullptr;
    ReportLabel *lbl金額 = nullptr;
    ReportField *txt商品名 = nullptr;
    ReportField *txt数量 = nullptr;
    ReportField *txt金額 = nullptr;
    ReportField *txt小計Fl = nullptr;
    ReportField *txt下 = nullptr;
    ReportLine *Line2 = nullptr;
    ReportLine *Line13 = nullptr;
    ReportField *txtメモ = nullptr;
    ReportField *txt小計 = nullptr;
    ReportField *Field1 = nullptr;
    ReportField *tcp = nullptr;
    ReportField *txtPages = nullptr;
    ReportBox *Shape3 = nullptr;

    // What the handlers saw, over both passes.
    int reportStarts = 0;
    // Counts only calls that get as far as the check for the end of the rows; one that ends the
    // run before it is not included.
    int exhaustedCalls = 0;
    QList<int> footerPageTotals; // pageTotal() at each footer

protected:
    // The row and page counters go back to zero here, so a second pass starts like the first. The
    // public counters are left to grow over all passes.
    void reportStart() override
    {
        ++reportStarts;
        setPaper(ReportPaper::standard(QPageSize::A4));
        setTopMargin(800 + s.topOffset);
        setRightMargin(200);
        setLeftMargin(1100);
        setBottomMargin(500);
        setRowSource(rowsFile, u"select * from w明細"_s);
        lineCnt = 0;
        // Rounds up: 100 lines at 30 a page give 129 / 30 = 4 pages, 90 lines give 119 / 30 = 3.
        totalPage = s.lineCount == 0 ? 0 : (s.lineCount + s.pageLines - 1) / s.pageLines;
        pageHeader().setHeight(s.taxOn ? 4850 : 4830);
        detail().setHeight(300);
        pageNo = 0;
        // The kind is checked before each cast, since a band holds fields and labels as well. The
        // labels that take the same colour are set in pageHeaderFormat.
        for (ReportBand *band : {&pageHeader(), &detail(), &pageFooter()})
            for (ReportControl *c : band->controls()) {
                if (c->kind() == ReportControl::Kind::Line)
                    static_cast<ReportLine *>(c)->setLineColor(s.ruleColor);
                else if (c->kind() == ReportControl::Kind::Box)
                    static_cast<ReportBox *>(c)->setLineColor(s.ruleColor);
            }
    }

    void pageHeaderFormat() override
    {
        txt顧客情報->setText(s.customerInfo);
        txt顧客名->setText(s.customerName);
        if (s.amount)
            txt合計金額->setText(u"¥"_s + NumberFormat::format(*s.amount, u"#,###"));
        // The line is placed just under the total: with tax the field ends at 3980 + 320 = 4300
        // and the line lies at 4310; without it the field ends at 3560 + 284 = 3844 and the line
        // lies at 3910.
        if (s.taxOn) {
            lbl税->setVisible(true);
            txt合計金額->setTop(3980);
            txt合計金額->setHeight(320);
            Line合計->setPoints({283, 4310}, {4860, 4310});
        } else {
            lbl税->setVisible(false);
            txt合計金額->setTop(3560);
            Line合計->setPoints({283, 3910}, {4320, 3910});
        }
        lblタイトル->setForeColor(s.ruleColor);
        lbl商品名->setForeColor(s.ruleColor);
        // Counted when the header is formatted, so detailFormat sees 1 on the first page. The sum
        // has to be cleared here too, or a page would carry on the amounts of the one before.
        ++pageNo;
        pageSum = Currency();
    }

    // The order of the checks matters. A subtotal row to be passed over leaves before the page
    // check, so it can never start a page, and a full last page ends the run before the end of the
    // rows is looked at.
    RowAction detailFormat() override
    {
        // The same control serves every row, so the smaller size of a long name has to be taken
        // back first.
        txt商品名->setFontSize(12);
        // Measured in Shift_JIS bytes, where a full-width character takes two. Twenty such
        // characters are 40 bytes: printed smaller but whole. Thirty are 60 bytes and are cut to
        // 50, which is 25 characters.
        if (ShiftJis::byteLength(txt商品名->text()) > 36) {
            txt商品名->setText(ShiftJis::cutToBytes(txt商品名->text(), 50));
            txt商品名->setFontSize(10);
        }
        if (s.passOverSubtotals && txt小計Fl->value().toBool())
            return RowAction::PassOver;
        RowAction action = RowAction::Keep;
        // With 30 lines a page and 4 pages, row 31 finds lineCnt at 30 on page 1, sets it to zero
        // and asks for the next page. Once page 4 is full the run ends, even if rows remain.
        if (lineCnt >= s.pageLines) {
            if (pageNo >= totalPage)
                return RowAction::EndRun;
            lineCnt = 0;
            action = RowAction::NextPage;
        }
        if (sourceExhausted()) {
            ++exhaustedCalls;
            for (ReportControl *c : detail().controls())
                if (c->kind() == ReportControl::Kind::Field && c->name().startsWith(u"txt"_s)) {
                    // The value is set before the text, so that the field ends up blank and not
                    // showing the 0. For the subtotal flag the 0 reads as false.
                    static_cast<ReportField *>(c)->setValue(Value(0));
                    static_cast<ReportField *>(c)->setText(QString());
                }
            return RowAction::PassOver;
        }
        return action;
    }

    void detailBeforePrint() override
    {
        // A subtotal repeats the amounts of the rows above it, so adding it to the page sum would
        // count them twice. An amount that is Null adds nothing, but the row still counts as a
        // line of the page.
        const bool subtotal = txt小計Fl->value().toBool();
        // Set for both cases, since bold type would otherwise stay on for the rows after a
        // subtotal.
        txt商品名->setBold(subtotal);
        txt金額->setBold(subtotal);
        if (subtotal)
            txt数量->setText(QString());
        else if (const std::optional<Currency> amount = txt金額->value().toCurrency())
            pageSum += *amount;
        ++lineCnt;
    }

    void pageFooterFormat() override
    {
        txtメモ->setText(s.memo);
        // Holds the rows printed since the last header. With the default settings and 100 filled
        // rows, the first page shows 48,555, as lineSum(1, 30, 100) gives.
        txt小計->setText(NumberFormat::format(pageSum, u"###,###,###,###"));
        tcp->setText(QString::number(totalPage));
        footerPageTotals.append(pageTotal());
    }

private:
    QString rowsFile;
    Settings s;
    // Rows printed on the current page: raised in detailBeforePrint, and set to zero at the start
    // of a pass and when detailFormat asks for a new page.
    int lineCnt = 0;
    int totalPage = 0;
    int pageNo = 0;
    Currency pageSum;
};

} // namespace synthetic
