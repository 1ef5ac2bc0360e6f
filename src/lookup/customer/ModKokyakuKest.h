#pragma once
#include "platform/db/Database.h"
#include "platform/grid/GridArray.h"

#include <QString>
#include <optional>

// The customer lookup library's own state: one set while the library is loaded (it is never unloaded),
// shared by every ClsKokyakuKest object and by the dialog.
struct ModKokyakuKest {
    // The name the dialog chose; emptied by every FormShow, set only by the choose action.
    QString Ret顧客名;
    // The data file to search, copied from pcDataFile by FormShow.
    QString KokyakuDataFile;
    // Open while the dialog is; not open when the data file could not be opened.
    Database KokyakuDataDB;
    // The rows the result grid shows, refilled by every search.
    GridArray KokyakuGridArray;

    static ModKokyakuKest &instance();
};

// The katakana and half-width forms of an initial of the syllable buttons; both none for a character
// that the syllable table lacks (ゐ, the blank).
void GetKanaVariants(const QString &initial, std::optional<QString> &katakana,
                     std::optional<QString> &halfWidth);
