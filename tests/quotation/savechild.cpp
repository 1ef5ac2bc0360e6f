// Saves quotations through the real quotation tab in a loop until it is killed, printing "number version"
// after each save. Arguments: the data folder and the first version.
#include "SaveRounds.h"
#include "app/KestM.h"
#include "app/Main.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DateBox.h"
#include "platform/controls/TextBox.h"
#include "platform/dialogs/DialogHandler.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grid/DbGrid.h"
#include "quotation/QuotationTab.h"
#include "shell/Fonts.h"
#include "shell/ModKestM.h"
#include "shell/WindowSet.h"

#include <QApplication>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Answers the program's dialogs in place of a user, since a dialog waiting for a click would halt
// the loop.
class AnswerYes : public DialogHandler {
public:
    MessageAnswer message(const MessageRequest &request) override
    {
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    std::optional<QString> openFile(const OpenFileRequest &) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor &) override { return std::nullopt; }
    std::optional<QFont> chooseFont(const QFont &) override { return std::nullopt; }
};

// Puts the version into the subject and into the lines' prices and amounts, so that stored rows
// can be matched to the save that wrote them.
void fill(QuotationTab &q, ModKestM &state, int version)
{
    q.txtNo->setText(QString::number(SaveRounds::numberOf(version)));
    q.dt日付->setValue(Value(SaveRounds::date(version)));
    q.cmb顧客名->setText(SaveRounds::Customer);
    q.txt件名->setText(SaveRounds::subject(version));
    for (int k = 0; k < SaveRounds::lineCount(version); ++k)
        state.WorkDB.Execute(u"update w明細 set 品名 = ?, 数量 = 1, 単価 = ?, 金額 = ? where 行番号 = ?"_s,
                             {Value(SaveRounds::productName(k)), Value(Currency::fromYen(version)),
                              Value(Currency::fromYen(version)), Value(k + 1)});
    // The lines went straight into the work table, past the grid, so the grid is brought up to
    // date before the save.
    q.Grid明細->Refresh();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installProgramFont();
    if (argc != 3) {
        std::fprintf(stderr, "usage: savechild <data folder> <first version>\n");
        return 2;
    }
    AnswerYes answers;
    // Set before the main window opens, so that dialogs during start-up are answered too.
    Dialogs::setHandler(&answers);
    ModKestM state;
    WindowSet windows;
    KestM *main = OpenMainWindow(state, windows, QString::fromLocal8Bit(argv[1]));
    if (!main)
        return 1;
    QuotationTab &q = *main->quotationTab;
    for (int version = std::atoi(argv[2]);; ++version) {
        fill(q, state, version);
        q.Entry見積書();
        // Printed after the save call has returned. A kill in between can leave a finished save
        // unannounced.
        std::printf("%d %d\n", SaveRounds::numberOf(version), version);
        // Output to a pipe is buffered, and a killed process would take unflushed lines with it.
        std::fflush(stdout);
    }
}
