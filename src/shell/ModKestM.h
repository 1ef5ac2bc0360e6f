#pragma once
#include "PrintState.h"
#include "Settings.h"
#include "platform/db/Database.h"
#include "platform/types/Currency.h"
#include "platform/types/Value.h"

#include <QString>
#include <cstdint>

class QWidget;

// Program-wide state shared by every window and report, with the module's shared routines: the paths
// and connections, the settings values (Cfg…, copied from the settings row), the print state (Prn…) and
// the hint context. One object per run; tests build one on a temporary data folder.
class ModKestM : public Settings, public PrintState {
public:
    // Program constants: the version and its date, shown in captions and written as schema stamps.
    static inline const QString Version = QStringLiteral("2.50");
    static inline const QString LastUpdate = QStringLiteral("2006/02/10");

    // Paths, set once from the data folder (which ends with a separator).
    QString DataDir;
    QString DataFile;
    QString WorkFile;
    QString YubinFile;
    void SetPaths(const QString &dataFolder);

    // The two connections of the run. The work file reaches the data file's tables as "data.<table>".
    Database DataDB;
    Database WorkDB;
    // Opens the data file, then the work file, and checks them: each must hold the program's tables and
    // the work file must take writes. Throws StartupError (a DbError) with a sentence for the clerk when
    // either cannot be used; nothing has been written into either then. A data file that takes no writes
    // is opened all the same, for reading and printing: DataReadOnly tells so.
    void OpenDatabases();
    bool DataReadOnly = false;
    void CloseDatabases();

    // Lookup values of the quotation tab.
    Value Fnd顧客名;
    Value Fnd顧客情報;
    Value Fnd敬称;
    Value Fnd税区分;
    Value Fnd品名;
    QString Fnd単位;
    Currency Fnd単価;
    bool Fnd非課税 = false;
    Value Fndふりがな;

    // Hint context, written by a hint button just before the hint window opens.
    QString HintFormName;
    QString HintCtlName;
    QString HintFormTitle;

    // Quotation editor: the lines were edited since the last load.
    bool LinesEdited = false;
    // The grid style that paints subtotal lines light grey.
    QString SyokeiLineStyle;

    // Tenths of a millimetre to twips (any mode but "m") or back ("m"), to the nearest whole number,
    // halves to even; 0 for a value that is not a number or a result beyond 32 bits.
    static std::int32_t ConvTwip(const Value &value, const QString &mode);
    // Puts text into the first free slot of the code kind unless the kind already holds it; true when
    // it was stored. A kind without a free slot takes nothing, which is no failure. A database error
    // means not stored, except inside a transaction on DataDB: there it is thrown to the caller.
    bool AutoEntryコード(const QString &kind, const Value &text);
    // The same for each text in turn, reading the kind once; returns how many were stored.
    int AutoEntryコード(const QString &kind, const QList<Value> &texts);
    // Rounds to whole yen by "切り捨て", "四捨五入" or anything else rounding away from zero; 0 for an
    // amount beyond ±9,999,999,999.99. The amount keeps its adjusted value.
    static Currency Calc端数(double &amount, const QString &mode);
    // Seven characters without "-" become the first three, "-" and the last four ("1234567" gives
    // "123-4567"); any other text comes back unchanged.
    static QString Edit郵便番号(const QString &code);
    // Opens (1) or closes (0) the input method of a window.
    static void SetIME(QWidget *window, int open);

    // Loads the 印刷フォーム row of the layout key into its slot of PrnFormData and returns the slot (1 to
    // 19): the slot that holds the key already, or else the first free one. -1 when the table has no row
    // for the key (the slot stays free); 0 when every slot holds another key (nothing is read). A row that
    // cannot be read leaves the slot as it was and still gives the slot: the layouts then print with
    // what it held, their own defaults where it held nothing.
    int Read印刷フォーム(const QString &key);
};
