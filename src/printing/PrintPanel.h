#pragma once
#include "quotation/model/Quotation.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class ComboBox;
class CommandButton;
class ModKestM;
class Panel;
class QCheckBox;
class QLabel;
class QWidget;
class Report;
class ReportError;
class ReportPreview;

// The print selection panel over the quotation tab (the paper, whether the date is printed, preview,
// print and cancel) and the print dispatch behind it: the quotation as the tab shows it, saved or not,
// goes into the print state and is previewed or printed on the layout of the paper chosen.
class PrintPanel {
public:
    PrintPanel(ModKestM &state, QWidget *parent);
    // Closes the preview windows still open.
    ~PrintPanel();
    PrintPanel(const PrintPanel &) = delete;
    PrintPanel &operator=(const PrintPanel &) = delete;

    // Wired by the frame.
    std::function<Quotation()> quotation;      // the quotation tab as it stands; throws DbError
    std::function<QString()> companyInfoShown; // the settings tab's company information, saved or not
    std::function<void()> focusLines;          // the quotation tab's line grid takes the focus

    // One-time set-up at start-up: the panel's place, hidden.
    void FormInit();
    // The paper list as a reset of the quotation leaves it: the six papers, the settings' paper shown.
    void resetPaperList();
    // What the quotation tab's 印刷 does: the date box checked, the paper list reset, the panel shown;
    // the focus stays where it is.
    void open();

    // A printout asks first; then the paper's procedure runs. Whatever happens, the clicked button
    // hides the panel afterwards.
    void ExecPrn(bool preview, bool printDate);
    // One procedure a paper: the print state from the quotation, the layout's settings into the cache,
    // and a fresh report of the layout previewed or printed. Failures are told; the tab stays as it is.
    void SetPrnData見積書A4(bool preview, bool printDate);
    void SetPrnData見積書A4B(bool preview, bool printDate);
    void SetPrnData見積書A4C(bool preview, bool printDate);
    void SetPrnData見積書A5(bool preview, bool printDate);
    void SetPrnData見積書B5(bool preview, bool printDate);
    void SetPrnData見積書K352(bool preview, bool printDate);

    // The lines of w明細 that print: up to the last one with a name or an amount other than 0, blank
    // lines above it included. 0 when the lines cannot be read.
    int GetLineNum見積明細();

    // The preview windows still open, oldest first.
    QList<ReportPreview *> previews() const;

    Panel *Cn印刷選択 = nullptr;
    CommandButton *cmd印刷実行 = nullptr;
    CommandButton *cmdプレビュー = nullptr;
    QCheckBox *chk日付印刷 = nullptr;
    QLabel *lbl日付印刷 = nullptr;
    CommandButton *cmd印刷選択キャンセル = nullptr;
    QLabel *lbl用紙選択 = nullptr;
    ComboBox *cmb用紙選択 = nullptr;

private:
    // The steps of every paper's procedure: the print state from the quotation, then what the paper
    // prepares of its own (its print rows; false, the user told, stops the print), the layout's settings
    // into the cache, and a report made for this run alone, previewed or printed.
    void printOn(const QString &layoutKey, const std::function<std::unique_ptr<Report>()> &createReport,
                 bool preview, bool printDate, const std::function<bool()> &prepare = {});
    // K-352's print rows rebuilt from the lines; false, the user told and the rows of the last print
    // kept, when they cannot be written.
    bool rebuildPrintRows();
    // Copies the quotation into the print state and counts its lines; false, the state untouched and the
    // user told, when the quotation cannot be read.
    bool fillPrintState(bool printDate);
    void runReport(Report &report, bool preview);
    // The notice for a paper whose layout is not built yet; nothing changes.
    void cannotPrintYet(const QString &paper);
    void tellFailure(bool preview, const ReportError &error);

    ModKestM &state;
    QList<QPointer<ReportPreview>> openPreviews;
};
