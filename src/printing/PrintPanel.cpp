/*
 * Builds the print selection panel and carries a click on it through to paper or a preview window.
 * ExecPrn picks the procedure by the paper's text, and each procedure hands printOn a settings key
 * and a factory for its report. printOn then fills the shared print state, prepares rows where the
 * paper needs them, reads the form settings and runs the report. That order matters, because the
 * later steps work on the state the earlier ones wrote. DbError and ReportError from these steps
 * are caught here and turned into messages.
 */
#include "PrintPanel.h"
#include "PrintData.h"

#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/Panel.h"
#include "platform/controls/TwipsGeometry.h"
#include "platform/db/DbError.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"
#include "printing/PrintRowStore.h"
#include "printing/reports/Rpt見積書A401.h"
#include "printing/reports/Rpt見積書A401B.h"
#include "printing/reports/Rpt見積書A401C.h"
#include "printing/reports/Rpt見積書A5.h"
#include "printing/reports/rpt見積書B5.h"
#include "printing/reports/rpt見積書352.h"
#include "quotation/model/LineTable.h"
#include "shell/ModKestM.h"
#include "shell/Msg.h"

#include <QCheckBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// ExecPrn compares against these same texts, so a changed or added entry needs its branch there
// too; one without a branch prints as K-352.
const QStringList Papers{u"A4白紙"_s, u"A4 Type B"_s, u"A4 Type C"_s, u"A5白紙"_s, u"B5白紙"_s, u"K-352"_s};

} // namespace

// The widgets are children of Cn印刷選択, which belongs to parent, so the destructor deletes none of
// them. Cn印刷選択 is also the context of the connections: once it is gone, the lambdas that capture
// this are no longer called.
PrintPanel::PrintPanel(ModKestM &state, QWidget *parent) : state(state)
{
    Cn印刷選択 = new Panel(parent);
    setTwipsGeometry(Cn印刷選択, 8040, 3660, 2415, 3315);
    cmd印刷実行 = new CommandButton(u"印刷"_s, u"印刷を実行します。"_s, Cn印刷選択);
    setTwipsGeometry(cmd印刷実行, 300, 120, 915, 915);
    cmdプレビュー = new CommandButton(
        u"ﾌﾟﾚﾋﾞｭｰ"_s, u"実際に印刷される印刷情報を一度画面に表示します。表示後にプリンタ出力も可能です"_s,
        Cn印刷選択);
    setTwipsGeometry(cmdプレビュー, 1260, 120, 915, 915);
    chk日付印刷 = new QCheckBox(Cn印刷選択);
    setTwipsGeometry(chk日付印刷, 360, 1140, 255, 255);
    lbl日付印刷 = new QLabel(u"日付を印刷"_s, Cn印刷選択);
    setTwipsGeometry(lbl日付印刷, 720, 1140, 1400, 255);
    lbl日付印刷->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cmd印刷選択キャンセル = new CommandButton(u"キャンセル"_s, u"印刷サブフォームを閉じます"_s, Cn印刷選択);
    setTwipsGeometry(cmd印刷選択キャンセル, 480, 1440, 1455, 915);
    lbl用紙選択 = captionLabel(u"用紙選択"_s, Cn印刷選択, 720, 2460, 1400);
    cmb用紙選択 = new ComboBox(Cn印刷選択);
    // Typing, Backspace and Delete change nothing; the list is still picked from.
    cmb用紙選択->setEntryMode(ComboBox::EntryMode::ListOnly);
    setTwipsGeometry(cmb用紙選択, 360, 2760, 1755, 360);
    Cn印刷選択->hide();

    // The panel hides once the dispatch has returned, whatever happened in it.
    QObject::connect(cmdプレビュー, &QPushButton::clicked, Cn印刷選択, [this] {
        ExecPrn(true, chk日付印刷->isChecked());
        Cn印刷選択->hide();
    });
    QObject::connect(cmd印刷実行, &QPushButton::clicked, Cn印刷選択, [this] {
        ExecPrn(false, chk日付印刷->isChecked());
        Cn印刷選択->hide();
    });
    // Only cancelling hands the focus back to the line grid; the callback may be unset.
    QObject::connect(cmd印刷選択キャンセル, &QPushButton::clicked, Cn印刷選択, [this] {
        Cn印刷選択->hide();
        if (focusLines)
            focusLines();
    });
}

PrintPanel::~PrintPanel()
{
    // A QPointer turns null when its window is destroyed, so windows the user has already disposed
    // of are skipped. The others hold a failure handler that calls back into this panel.
    for (const QPointer<ReportPreview> &window : std::as_const(openPreviews))
        if (window)
            window->close();
}

void PrintPanel::FormInit()
{
    setTwipsTop(Cn印刷選択, 3660);
    Cn印刷選択->hide();
}

// The list is rebuilt at each opening, so a paper picked last time does not carry over: the
// configured one is shown again.
void PrintPanel::resetPaperList()
{
    cmb用紙選択->clear();
    cmb用紙選択->addItems(Papers);
    cmb用紙選択->setText(state.Cfg印刷用紙);
}

void PrintPanel::open()
{
    chk日付印刷->setChecked(true);
    resetPaperList();
    Cn印刷選択->show();
    Cn印刷選択->raise();
}

void PrintPanel::ExecPrn(bool preview, bool printDate)
{
    // A refused question returns before anything is read or written; a preview needs no consent.
    if (!preview && !ShowMsg(u"印刷"_s, u"確認"_s, u"見積書"_s))
        return;
    // The last branch has no test of its own, so an empty or unlisted text also goes to K-352.
    const QString paper = cmb用紙選択->text();
    if (paper == u"A4白紙")
        SetPrnData見積書A4(preview, printDate);
    else if (paper == u"A4 Type B")
        SetPrnData見積書A4B(preview, printDate);
    else if (paper == u"A4 Type C")
        SetPrnData見積書A4C(preview, printDate);
    else if (paper == u"A5白紙")
        SetPrnData見積書A5(preview, printDate);
    else if (paper == u"B5白紙")
        SetPrnData見積書B5(preview, printDate);
    else
        SetPrnData見積書K352(preview, printDate);
}

// This and the next procedures differ just in key and report class. The report comes as a factory,
// not an object, so that it is constructed after the print state is filled.
void PrintPanel::SetPrnData見積書A4(bool preview, bool printDate)
{
    printOn(
        u"MA4"_s, [this] { return std::make_unique<Rpt見積書A401>(state); }, preview, printDate);
}

void PrintPanel::SetPrnData見積書A4B(bool preview, bool printDate)
{
    printOn(
        u"MA4B"_s, [this] { return std::make_unique<Rpt見積書A401B>(state); }, preview, printDate);
}

void PrintPanel::SetPrnData見積書A4C(bool preview, bool printDate)
{
    printOn(
        u"MA4C"_s, [this] { return std::make_unique<Rpt見積書A401C>(state); }, preview, printDate);
}

void PrintPanel::SetPrnData見積書A5(bool preview, bool printDate)
{
    printOn(
        u"MA5"_s, [this] { return std::make_unique<Rpt見積書A5>(state); }, preview, printDate);
}

void PrintPanel::SetPrnData見積書B5(bool preview, bool printDate)
{
    printOn(
        u"MB5"_s, [this] { return std::make_unique<rpt見積書B5>(state); }, preview, printDate);
}

void PrintPanel::SetPrnData見積書K352(bool preview, bool printDate)
{
    // The one layout with a prepare step: it prints from a table of its own, which has to be
    // rebuilt from the current lines first.
    printOn(
        u"K352"_s, [this] { return std::make_unique<rpt見積書352>(state); }, preview, printDate,
        [this] { return rebuildPrintRows(); });
}

bool PrintPanel::rebuildPrintRows()
{
    try {
        // The same object is passed twice because it serves both as the settings and as the print
        // state.
        PrintRowStore(state.WorkDB).rebuild(state, state);
        return true;
    } catch (const DbError &e) {
        // The rows of the last print would print another quotation's lines: nothing is printed.
        ShowMsg(u"その他"_s, u"注意"_s,
                u"見積書の印刷データを作れないため、印刷できません。\n"_s + e.description());
        return false;
    }
}

void PrintPanel::cannotPrintYet(const QString &paper)
{
    ShowMsg(u"その他"_s, u"メッセージ"_s, u"%1 の用紙にはまだ印刷できません。"_s.arg(paper));
}

void PrintPanel::printOn(const QString &layoutKey,
                         const std::function<std::unique_ptr<Report>()> &createReport, bool preview,
                         bool printDate, const std::function<bool()> &prepare)
{
    // Must precede prepare, which is given the print state when it builds its rows.
    if (!fillPrintState(printDate))
        return;
    // A failure here stops the run after the print state has been overwritten, but before a report
    // exists.
    if (prepare && !prepare())
        return;
    state.PrnFormNo = Value(state.Read印刷フォーム(layoutKey));
    // A report serves one run; the preview window keeps the pages it made.
    const std::unique_ptr<Report> report = createReport();
    runReport(*report, preview);
}

bool PrintPanel::fillPrintState(bool printDate)
{
    Quotation q;
    try {
        // Without a callback an empty quotation is used, which counts as 0 lines. The whole
        // quotation is fetched before the state is touched, so a DbError leaves the previous
        // values in place.
        q = quotation ? quotation() : Quotation();
    } catch (const DbError &e) {
        ShowMsg(u"その他"_s, u"注意"_s,
                u"見積書の明細を読み込めないため、印刷できません。\n"_s + e.description());
        return false;
    }
    PrintData::copyHeader(state, q, companyInfoShown ? companyInfoShown() : QString(), printDate);
    // The lines of the same snapshot, as GetLineNum見積明細 counts them in w明細.
    state.PrnLineNum = std::int16_t(PrintData::filledLineCount(q.lines));
    return true;
}

// Runs the report once and either prints the pages or moves them into a preview window. The try
// block covers making the pages as well as their output, so both failures reach tellFailure.
void PrintPanel::runReport(Report &report, bool preview)
{
    try {
        ReportDocument pages = report.run();
        if (!preview) {
            ReportOutput::print(pages, Cn印刷選択->window());
            return;
        }
        ReportPreview *window = ReportOutput::preview(std::move(pages), Cn印刷選択->window());
        // Printing from the preview happens after this function has returned, out of reach of the
        // catch below, hence the handler. It passes false so that the message speaks of printing,
        // not previewing.
        window->setPrintFailedHandler([this](const ReportError &e) { tellFailure(false, e); });
        // Drops the entries of destroyed windows, so the list does not grow with each preview.
        openPreviews.removeAll(nullptr);
        openPreviews.append(window);
    } catch (const ReportError &e) {
        tellFailure(preview, e);
    }
}

void PrintPanel::tellFailure(bool preview, const ReportError &error)
{
    QString text =
        preview ? u"見積書をプレビューできませんでした。\n"_s : u"見積書を印刷できませんでした。\n"_s;
    text += error.description();
    if (error.kind() == ReportError::Kind::FontsMissing) {
        QStringList packages;
        // Several missing families can come from one package, so each package is listed once: two
        // gothic families and one other name two packages. A family without ゴシック in its name
        // counts as mincho.
        for (const QString &family : error.missingFonts()) {
            const QString package =
                family.contains(u"ゴシック") ? u"fonts-ipafont-gothic"_s : u"fonts-ipafont-mincho"_s;
            if (!packages.contains(package))
                packages.append(package);
        }
        text += u"\nIPA フォント (%1) をインストールしてください。"_s.arg(packages.join(u", "_s));
    }
    ShowMsg(u"その他"_s, u"注意"_s, text);
}

// Counts what is stored in the work database, whereas fillPrintState counts the lines the
// quotation callback returned; both use filledLineCount and so the same rule for blank lines. A
// failed read gives no message.
int PrintPanel::GetLineNum見積明細()
{
    try {
        return PrintData::filledLineCount(LineTable(state.WorkDB).read());
    } catch (const DbError &) {
        // Nothing is printed past what could be read, and nothing stored is touched.
        return 0;
    }
}

// Null entries are removed from openPreviews only when another preview opens, so they are filtered
// out here.
QList<ReportPreview *> PrintPanel::previews() const
{
    QList<ReportPreview *> shown;
    for (const QPointer<ReportPreview> &window : openPreviews)
        if (window)
            shown.append(window);
    return shown;
}
