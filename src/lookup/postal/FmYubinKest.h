#pragma once
#include "platform/controls/FormDialog.h"
#include "platform/db/Recordset.h"
#include "platform/types/Value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class ArrayGrid;
class ComboBox;
class CommandButton;
class Panel;
class QKeyEvent;
class QLabel;
class TextBox;
struct ModYubinKest;

// The postal lookup dialog "郵便番号検索": a dictionary row found by postal code, by reading, or by
// prefecture, city and town, then 選択 hands back the code box's text and the row's address with the house
// number. It opens its own connections to the data file and the dictionary while it is shown, and shows
// no messages: a search that finds too many rows, or cannot read or write the dictionary, shows only the
// grid's empty row and a line over the grid that says so.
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
    void ReadGrid町名();

    // The type-ahead look-ups: the first name, in reading order, whose reading begins with moji; "" when
    // none does or the table cannot be read.
    QString Get都道府県名(const QString &moji);
    QString Get市町村名(const QString &moji);
    QString Get町名(const QString &moji);

    // A search or refill shows at most this many rows; one more is too many.
    static constexpr int MaxRows = 30000;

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
    // Over the grid's empty row: why a search or refill shows nothing.
    QLabel *lblNotice = nullptr;

protected:
    // Every way of closing comes here: the connections go with the dialog.
    void done(int result) override;
    // The area lists gaining the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    bool previewKey(QWidget *control, QKeyEvent *event);
    void search();
    void clear();
    void choose();
    void closeWithoutChoice();
    void gridClicked();
    void gridRowChanged();

    // The column of 郵便番号 behind a grid column: 番号, the three readings, the three names.
    static QString columnName(int column);
    // The typed code as the dictionary writes it: full-width digits as digits, without blanks, a leading 〒
    // or hyphens. Any other character stays.
    static QString searchableCode(const QString &typed);
    // More rows than the grid takes.
    struct TooManyRows {};
    // The grid's columns: 番号, the three readings, the three names.
    static constexpr int GridColumns = 7;
    // The rows of 郵便番号 that match `where`, in `order`, the grid's columns in its order, row after
    // row (GridColumns cells a row); throws TooManyRows past MaxRows, DbError.
    QList<Value> queryRows(const QString &where, const QList<Value> &params, const QString &order);
    // The rows of these ids, in this order (ids of rows no longer there are passed over), as queryRows
    // gives them.
    QList<Value> rowsById(const QList<std::int64_t> &ids);
    // The busy panel, painted before the query runs.
    void beginSearch();
    void endSearch();
    // Why a search or refill shows no rows.
    enum class Failure { TooMany, NotRead, NotWritten };
    // The rows in grid order and the empty row after them; or only the empty row and the line that
    // says why.
    void showRows(QList<Value> &&rows);
    void bindRows();
    void showFailure(Failure failure);
    // What one refill of an area list found: the rows, the names to list, or why it shows nothing.
    struct AreaRefill {
        QList<Value> rows; // as queryRows gives them
        QStringList names;
        std::optional<Failure> failure;
    };
    // The rows of `where` that have a town, each run of one name (column nameColumn) listed once, and the
    // scratch table rewritten with those columns of the listing rows in one transaction.
    AreaRefill refillArea(const QString &where, const QList<Value> &params, const QString &order,
                          int nameColumn, const QString &table, const QList<int> &tableColumns);

    // The area lists' type-ahead, pick and key handling.
    void connectAreaLists();
    bool listKey(ComboBox *list, QKeyEvent *event);
    QString &kanaOf(const ComboBox *list);
    // Splits the home area into prefecture and city; both empty when it names no prefecture.
    void splitHomeArea(const QString &area, QString &prefecture, QString &city) const;

    ModYubinKest &module;
};
