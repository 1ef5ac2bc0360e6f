/*
 * Fills a data file with made-up customers, products and quotations inside SQL itself, and
 * separately forces a window to paint at once. Each insert draws its rows from a recursive counter
 * and derives the columns from that number, so the same sizes give the same rows. Headers and
 * lines are made by two statements that must keep the same formulas for number, customer and date,
 * or they no longer match.
 */
#include "LargeData.h"

#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

void fillLargeData(Database &db, const LargeData &n)
{
    Transaction tx(db);
    // Names count up while readings count down: of 1000 customers, number 0 is 顧客00000 with a
    // reading ending in 00999, so sorting by reading reverses the order by name.
    db.Execute(u"with recursive n(i) as (select 0 union all select i + 1 from n where i < ? - 1) "
               "insert into 顧客マスタ (顧客名, 顧客情報, ふりがな, 敬称, 税区分) "
               "select '顧客' || substr('00000' || i, -5), '東京都千代田区' || i || '-1-1 TEL 03-0000-' || "
               "substr('0000' || i, -4), 'ｺｷｬｸ' || substr('00000' || (? - 1 - i), -5), '様', '外税' from n"_s,
               {Value(n.customers), Value(n.customers)});
    db.Execute(u"with recursive n(i) as (select 0 union all select i + 1 from n where i < ? - 1) "
               "insert into 商品マスタ (品名, 単位, 単価, 非課税, ふりがな) "
               "select '商品' || substr('00000' || i, -5), '個', (100 + i % 9000) * 10000, 0, "
               "'ｼｮｳﾋﾝ' || substr('00000' || (? - 1 - i), -5) from n"_s,
               {Value(n.products), Value(n.products)});
    if (n.quotations > 0) {
        // Multiplying by the prime 7919 shuffles the numbers while using each once, unless the
        // count is a multiple of 7919. For 10 quotations the order is 10, 9, 8 and so on. Dates
        // grow with the number: 500 of 1000 falls 1825 days after the start.
        db.Execute(
            u"with recursive n(i) as (select 1 union all select i + 1 from n where i < ?1), "
            "q(no) as (select i * 7919 % ?1 + 1 from n) "
            "insert into 見積書ヘッダ (伝票番号, 日付, 顧客名, 顧客情報, 敬称, 税区分, 件名, 有効期限, "
            "支払条件, 受渡場所, 納期, 消費税, 税抜計, 合計, 見積金額, 印鑑1, 印鑑2, 印鑑3, 印鑑4) "
            "select no, date('2015-01-01', '+' || (no * 3650 / ?1) || ' days'), "
            "'顧客' || substr('00000' || (no % ?2), -5), '東京都千代田区' || (no % ?2), '様', '外税', "
            "'件名 ' || no || ' 工事一式', (no % 3 + 1) || 'ヶ月', '月末締め' || (no % 5), "
            "'現場' || (no % 7), '受注後' || (no % 4 + 1) || '週間', no * 500, no * 10000, "
            "no * 10500, no * 10500, '', '', '', '' from q"_s,
            {Value(n.quotations), Value(n.customers)});
        db.Execute(
            u"with recursive n(i) as (select 1 union all select i + 1 from n where i < ?1), "
            "q(no) as (select i * 7919 % ?1 + 1 from n), "
            "l(k) as (select 0 union all select k + 1 from l where k < ?3 - 1) "
            "insert into 見積書 (伝票番号, 顧客名, 日付, 行番号, 伝票区分, 品名, 数量, 単位, 単価, 金額, "
            "非課税, ふりがな, 小計, 行挿入) "
            "select no, '顧客' || substr('00000' || (no % ?2), -5), "
            "date('2015-01-01', '+' || (no * 3650 / ?1) || ' days'), k, 1, "
            "'商品' || substr('00000' || ((no * 13 + k) % ?4), -5), k + 1, '個', (100 + k) * 10000, "
            "(k + 1) * (100 + k) * 10000, 0, 'ｼｮｳﾋﾝ', 0, 0 from q, l"_s,
            {Value(n.quotations), Value(n.customers), Value(n.lines), Value(std::max(n.products, 1))});
        db.Execute(u"update 自社情報 set 最大見積書番号 = ?"_s, {Value(n.quotations)});
    }
    tx.commit();
}

void paintNow(QWidget *window)
{
    // Posted events go first, so pending layout changes are in the picture; the update request is
    // then sent directly and handled before this returns.
    QCoreApplication::sendPostedEvents();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
}
