#pragma once
#include "ReadingIndex.h"
#include "platform/db/Database.h"
#include "platform/grid/GridArray.h"

#include <QString>

class QWidget;

// The postal lookup library's own state: one set while the library is loaded (it is never unloaded),
// shared by every ClsYubinKest object and by the dialog.
struct ModYubinKest {
    // The code and the address the dialog chose; emptied by every FormShow, set only by the choose action.
    QString Ret郵便番号;
    QString Ret住所;
    // Copies of pcData, pcYubin and pcColorSet, made by FormShow; the colour set changes nothing.
    QString YubinDataFile;
    QString YubinDicFile;
    int YubinColorSet = 0;
    // Open from the dialog's loading to its closing.
    Database YubinDataDB;
    Database YubinDicDB;
    // The rows the result grid shows, seven columns.
    GridArray YubinGridArray;
    // Set by the code and reading searches and a click in the grid: the prefecture list's next pick only
    // clears it.
    bool AreaSetByCode = false;
    // The dictionary's readings for the reading search, read at its first use and kept while the
    // library is loaded.
    ReadingIndex readings;

    static ModYubinKest &instance();

    // Opens (non-zero) or closes the input method of a window, as far as the desktop allows.
    static void SetIME(QWidget *window, int open);
};

// The half-width katakana that a key of the Japanese kana keyboard gives with the input method closed: 45
// keys, letters in either case; a kana of those 45 typed directly gives itself. "" for every other
// character (small kana, the voicing marks, shifted digits and marks, ｦ).
QString KeyToKana(QChar KeyAscii);
