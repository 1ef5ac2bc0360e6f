#pragma once
#include "platform/controls/FormDialog.h"

#include <QString>

class ArrayGrid;
class ComboBox;
class CommandButton;
class Panel;
class QLabel;
class TextBox;
struct ModYubinKest;

// The postal lookup dialog "郵便番号検索": a dictionary row found by postal code, by reading, or by
// prefecture, city and town, then 選択 hands back the code box's text and the row's address with the house
// number. It opens its own connections to the data file and the dictionary while it is shown, and shows
// no messages.
class FmYubinKest : public FormDialog { // no Q_OBJECT: moc cannot read Japanese names
public:
    explicit FmYubinKest(ModYubinKest &module, QWidget *parent = nullptr);

    // Opens both files, clears the controls, fills the prefecture list and preselects the home area.
    // Throws DbError at the first step that fails; the dialog is then not to be shown.
    void Load();
    // Closes both connections.
    void Unload();

    void Clear郵便検索();
    void ChkLocalEria();
    void read都道府県();
    void read市町村();
    void read町名();
    void Seek郵便番号();
    void Seek市町村かな(int sw);

    // The kana typed so far into each list's type-ahead; Esc closes the dialog only while the
    // prefecture list's is empty.
    QString 都道府県カナ;
    QString 市町村名カナ;
    QString 町名カナ;

    Panel *imContainer3D1 = nullptr;
    Panel *ImFrame3D2 = nullptr;
    TextBox *TXT郵便番号 = nullptr;
    ComboBox *cmb都道府県 = nullptr;
    ComboBox *cmb市町村 = nullptr;
    ComboBox *cmb町名 = nullptr;
    TextBox *TXT番地 = nullptr;
    Panel *ImFrame3D1 = nullptr;
    CommandButton *cmd検索 = nullptr;
    CommandButton *cmdクリア = nullptr;
    CommandButton *cmd選択 = nullptr;
    CommandButton *cmd閉じる = nullptr;
    Panel *conキーセット = nullptr;
    QLabel *lblキーセット = nullptr;
    Panel *ImFrame3D3 = nullptr;
    TextBox *TXT市町村かな = nullptr;
    TextBox *TXT町名かな = nullptr;
    ArrayGrid *Grid = nullptr;
    Panel *Msg検索 = nullptr;
    CommandButton *CSCmdBtn1 = nullptr;

protected:
    // Every way of closing comes here: the connections go with the dialog.
    void done(int result) override;

private:
    void buildControls();
    bool previewKey(QWidget *control, QKeyEvent *event);
    void search();
    void clear();
    void choose();
    void closeWithoutChoice();
    void gridClicked();
    void gridRowChanged();
    // Splits the home area into prefecture and city; both empty when it names no prefecture.
    void splitHomeArea(const QString &area, QString &prefecture, QString &city) const;

    ModYubinKest &module;
};
