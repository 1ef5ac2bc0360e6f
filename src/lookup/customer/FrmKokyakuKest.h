#pragma once
#include "platform/controls/FormDialog.h"
#include "platform/types/Value.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

class ArrayGrid;
class CommandButton;
class Panel;
class QLabel;
class TextBox;
struct ModKokyakuKest;

// The customer lookup dialog "顧客参照": customers found by text (any of four boxes, joined with and) or by
// the initial sound of their reading (50 syllable buttons), listed by reading; 選択 or a double-click hands
// back the current row's name. It opens its own connection to the data file while it is shown, and shows
// no messages: what went wrong, or that more customers matched than it lists, is a line of its own.
class FrmKokyakuKest : public FormDialog { // no Q_OBJECT: moc cannot read Japanese names
public:
    explicit FrmKokyakuKest(ModKokyakuKest &module, QWidget *parent = nullptr);

    // At most this many customers are listed, then one empty row.
    static constexpr int MaxRows = 1000;

    void Exec顧客検索();
    void ReadSansyo(const QString &str);
    void Select顧客();

    std::array<CommandButton *, 50> cmd50{};
    CommandButton *cmd閉じる = nullptr;
    CommandButton *cmd選択 = nullptr;
    CommandButton *cmd検索 = nullptr;
    CommandButton *cmdクリア = nullptr;
    ArrayGrid *Grid参照 = nullptr;
    TextBox *txt電話番号 = nullptr;
    TextBox *txtかな = nullptr;
    TextBox *txt顧客名 = nullptr;
    TextBox *txt住所1 = nullptr;
    Panel *Msg検索中 = nullptr;
    QLabel *lblNotice = nullptr;

protected:
    // Every way of closing comes here: the connection goes with the dialog.
    void done(int result) override;

private:
    struct Match {
        Value name;
        Value information;
    };
    void buildControls();
    // The common fill: shows the customers read, at most MaxRows of them, then the empty row, and says
    // when more were read or the file could not be.
    void fill(const std::function<QList<Match>()> &read);
    // The customers a query finds, in its order; the query asks for one more than MaxRows.
    QList<Match> readRows(const QString &sql, const QList<Value> &params);
    // The customers whose reading, folded, contains the folded reading, in reading order; one more than
    // MaxRows at most.
    QList<Match> readByReading(const QString &where, const QList<Value> &params,
                               const QString &foldedReading);
    bool readingContains(const Value &reading, const QString &foldedReading);
    void showNotice(const QString &text);

    ModKokyakuKest &module;
};
