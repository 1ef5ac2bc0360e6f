#pragma once
#include "platform/types/Value.h"

#include <optional>

#include <QString>

class Database;

// The settings row as one value: what the settings tab shows and saves, and the copies named Cfg… that
// every window and report reads.
struct Settings {
    QString Cfg自社名;
    QString Cfg自社情報;
    QString Cfg年号;
    QString Cfg税端数;
    QString Cfg税区分;
    QString Cfg印刷用紙;
    QString Cfg小数;
    QString Cfg行端数;
    bool Cfg税計算 = false;
    QString Cfg顧客リンクアプリ;
    QString Cfg顧客リンクパス;
    QString Cfg商品リンクアプリ;
    QString Cfg商品リンクパス;
    QString Cfg商品表示順;
    QString Cfg自社名サイズ;   // the size as the tab shows it
    QString Cfg自社情報サイズ; // likewise
    QString Cfg自社名フォント;
    Value Cfg履歴表示順; // text or Null

    // What the settings tab shows after its clear button.
    static Settings cleared();
};

// Reads and writes the first row of 自社情報.
class SettingsStore {
public:
    // The stored row over base: each column the table has replaces base's value, Null by its fallback; a
    // column the table lacks keeps base's. None when the table holds no row. Throws DbError when the row
    // cannot be read.
    static std::optional<Settings> read(Database &db, const Settings &base);
    // Writes every column into the first row, adding one when there is none, in one transaction.
    // Throws DbError when the row was not stored; nothing has changed then.
    static void write(Database &db, const Settings &settings);
};
