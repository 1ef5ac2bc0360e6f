/*
 * Moves the settings between the first row of 自社情報 and a Settings value. Reading lays the stored
 * columns over a base value, and writing puts a whole value back inside one transaction. Both ask
 * hasField before touching a column, so a table with fewer columns still works. The fallback texts
 * are spelled out separately in cleared, read and write, so a changed default has to be changed in
 * each.
 */
#include "Settings.h"

#include "platform/db/Database.h"

using namespace Qt::StringLiterals;

// Fields not set here stay as Settings constructs them, such as the empty link paths. The company
// name size is 14 here, while read and write fall back to 12.
Settings Settings::cleared()
{
    Settings s;
    s.Cfg年号 = u"和暦"_s;
    s.Cfg税端数 = u"四捨五入"_s;
    s.Cfg税区分 = u"外税"_s;
    s.Cfg印刷用紙 = u"A4白紙"_s;
    s.Cfg小数 = u"使用しない"_s;
    s.Cfg行端数 = u"四捨五入"_s;
    s.Cfg税計算 = true;
    s.Cfg商品表示順 = u"品名順"_s;
    s.Cfg自社名サイズ = u"14"_s;
    s.Cfg自社情報サイズ = u"10"_s;
    return s;
}

namespace {

// The box's text, or the fallback for an empty box.
Value orDefault(const QString &text, const Value &fallback)
{
    return text.isEmpty() ? fallback : Value(text);
}

} // namespace

std::optional<Settings> SettingsStore::read(Database &db, const Settings &base)
{
    Recordset rs = db.OpenRecordset(u"select * from 自社情報"_s);
    if (rs.isEOF())
        return std::nullopt;
    Settings s = base;
    // Without a fallback argument a Null column empties the field; only a missing column keeps the
    // base value.
    auto text = [&](const QString &column, QString &into, const QString &fallback = QString()) {
        if (!rs.hasField(column))
            return;
        const Value v = rs.value(column);
        into = v.isNull() ? fallback : v.toString();
    };
    // A stored size of 0 counts as Null.
    auto size = [&](const QString &column, QString &into, const QString &fallback) {
        if (!rs.hasField(column))
            return;
        // A value that yields no integer becomes 0 as well and so takes the fallback: for 自社名サイズ,
        // 0 gives "12" and 16 gives "16".
        const std::int64_t n = rs.value(column).toInteger().value_or(0);
        into = n == 0 ? fallback : QString::number(n);
    };
    text(u"自社名"_s, s.Cfg自社名);
    text(u"自社情報"_s, s.Cfg自社情報);
    text(u"年号"_s, s.Cfg年号, u"和暦"_s);
    text(u"税端数"_s, s.Cfg税端数, u"四捨五入"_s);
    text(u"税区分"_s, s.Cfg税区分, u"外税"_s);
    text(u"印刷用紙"_s, s.Cfg印刷用紙, u"A4白紙"_s);
    text(u"小数"_s, s.Cfg小数, u"使用しない"_s);
    // A Null line rounding stands for the rounding it falls back to, as every other list does.
    text(u"行端数"_s, s.Cfg行端数, u"四捨五入"_s);
    text(u"顧客リンクアプリ"_s, s.Cfg顧客リンクアプリ);
    text(u"顧客リンクパス"_s, s.Cfg顧客リンクパス);
    text(u"商品リンクアプリ"_s, s.Cfg商品リンクアプリ);
    text(u"商品リンクパス"_s, s.Cfg商品リンクパス);
    if (rs.hasField(u"税計算"_s)) {
        const Value v = rs.value(u"税計算"_s);
        // Null counts as switched on, although a new Settings starts with false.
        s.Cfg税計算 = v.isNull() || v.toBool();
    }
    text(u"商品表示順"_s, s.Cfg商品表示順, u"品名順"_s);
    size(u"自社名サイズ"_s, s.Cfg自社名サイズ, u"12"_s);
    size(u"自社情報サイズ"_s, s.Cfg自社情報サイズ, u"10"_s);
    text(u"自社名フォント"_s, s.Cfg自社名フォント);
    if (rs.hasField(u"履歴表示順"_s)) {
        const Value v = rs.value(u"履歴表示順"_s);
        s.Cfg履歴表示順 = v.isNull() ? Value() : Value(v.toString());
    }
    return s;
}

void SettingsStore::write(Database &db, const Settings &s)
{
    // Opened before the row is touched, so that adding or editing it and filling its columns stand
    // or fall together. An exception on the way skips the commit.
    Transaction tx(db);
    Recordset rs = db.OpenRecordset(u"select * from 自社情報"_s);
    if (rs.isEOF())
        rs.AddNew();
    else
        rs.Edit();
    // Empty link boxes are stored as Null, other empty choices as their default, and the company
    // name, information and font just as typed, even when empty. A size goes in as the box's text;
    // only its fallback is a number.
    const std::pair<const char16_t *, Value> columns[] = {
        {u"自社名", Value(s.Cfg自社名)},
        {u"自社情報", Value(s.Cfg自社情報)},
        {u"年号", orDefault(s.Cfg年号, Value(u"和暦"_s))},
        {u"税端数", orDefault(s.Cfg税端数, Value(u"四捨五入"_s))},
        {u"税区分", orDefault(s.Cfg税区分, Value(u"外税"_s))},
        {u"印刷用紙", orDefault(s.Cfg印刷用紙, Value(u"A4白紙"_s))},
        {u"税計算", Value(s.Cfg税計算)},
        {u"小数", orDefault(s.Cfg小数, Value(u"使用しない"_s))},
        {u"行端数", orDefault(s.Cfg行端数, Value(u"四捨五入"_s))},
        {u"顧客リンクアプリ", orDefault(s.Cfg顧客リンクアプリ, Value())},
        {u"顧客リンクパス", orDefault(s.Cfg顧客リンクパス, Value())},
        {u"商品リンクアプリ", orDefault(s.Cfg商品リンクアプリ, Value())},
        {u"商品リンクパス", orDefault(s.Cfg商品リンクパス, Value())},
        {u"商品表示順", orDefault(s.Cfg商品表示順, Value(u"品名順"_s))},
        {u"自社名サイズ", orDefault(s.Cfg自社名サイズ, Value(12))},
        {u"自社情報サイズ", orDefault(s.Cfg自社情報サイズ, Value(10))},
        {u"自社名フォント", Value(s.Cfg自社名フォント)},
        {u"履歴表示順", orDefault(s.Cfg履歴表示順.toString(), Value(u"番号降順"_s))},
    };
    // A column an older file lacks is left out; a value a column cannot take fails the whole save.
    for (const auto &[column, value] : columns)
        if (rs.hasField(QString::fromUtf16(column)))
            rs[QString::fromUtf16(column)] = value;
    rs.Update();
    tx.commit();
}
