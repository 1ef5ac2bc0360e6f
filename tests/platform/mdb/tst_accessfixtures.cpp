// Every table of the Access fixtures, read through the reader process, gives exactly the rows the files
// hold: names and types of the columns, the rows in the order they are stored, Null told from the empty
// text, currency exact, dates to the second, yes/no never Null, Access 97 text decoded as code page 932.
#include "platform/db/DbError.h"
#include "platform/mdb/AccessReader.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(KESTM_FIXTURES "/") + QString::fromUtf8(name);
}

// The expected content of a table, written as the fixtures' description lists it: a line of name:type,
// then a line per row with the values between "|"; *Null* is Null, "" the empty text, \r\n inside a text
// stands for CR LF (any other backslash is a backslash). "@vertical" first: one row, a line per column,
// name:type|value.
struct Expected {
    QList<AccessColumn> columns;
    QList<QList<Value>> rows;
    QList<QList<QTime>> times;
};

AccessType typeNamed(const QString &name)
{
    static const QHash<QString, AccessType> types = {
        {u"text"_s, AccessType::Text},         {u"memo"_s, AccessType::Memo},
        {u"int16"_s, AccessType::Integer16},   {u"int32"_s, AccessType::Integer32},
        {u"currency"_s, AccessType::Currency}, {u"double"_s, AccessType::Double},
        {u"date"_s, AccessType::DateTime},     {u"bool"_s, AccessType::YesNo},
        {u"binary"_s, AccessType::Binary},
    };
    return types.value(name, AccessType::Binary);
}

Value expectedValue(const QString &token, AccessType type, QTime &time)
{
    if (token == u"*Null*")
        return {};
    switch (type) {
    case AccessType::Text:
    case AccessType::Memo:
        if (token == uR"("")"_s)
            return u""_s;
        return QString(token).replace(uR"(\r\n)"_s, u"\r\n"_s);
    case AccessType::Integer16:
    case AccessType::Integer32:
        return std::int64_t(token.toLongLong());
    case AccessType::Currency:
        return *Currency::fromString(token);
    case AccessType::Double:
        return token.toDouble();
    case AccessType::DateTime: {
        const QDateTime at = QDateTime::fromString(token, u"yyyy-MM-dd HH:mm:ss"_s);
        time = at.time();
        return at.date();
    }
    case AccessType::YesNo:
        return token == u"1";
    default:
        return {};
    }
}

Expected parse(const QString &expected)
{
    Expected e;
    QStringList lines = expected.split(u'\n', Qt::SkipEmptyParts);
    QList<QStringList> rows;
    if (lines.first() == u"@vertical") {
        QStringList values;
        for (const QString &line : lines.mid(1)) {
            const qsizetype bar = line.indexOf(u'|');
            const QStringList nameType = line.left(bar).split(u':');
            e.columns << AccessColumn{nameType[0], typeNamed(nameType[1])};
            values << line.mid(bar + 1);
        }
        rows << values;
    } else {
        for (const QString &column : lines.first().split(u'|')) {
            const QStringList nameType = column.split(u':');
            e.columns << AccessColumn{nameType[0], typeNamed(nameType[1])};
        }
        for (const QString &line : lines.mid(1))
            rows << line.split(u'|');
    }
    for (const QStringList &tokens : rows) {
        QList<Value> values;
        QList<QTime> times;
        for (int i = 0; i < e.columns.size(); ++i) {
            QTime time;
            values << expectedValue(tokens.value(i), e.columns[i].type, time);
            times << time;
        }
        e.rows << values;
        e.times << times;
    }
    return e;
}

QString shown(const Value &v)
{
    QString text;
    QDebug(&text) << v;
    return text;
}

struct FixtureTable {
    const char *file;
    QString table;
    QString rows;
};

// clang-format off
const FixtureTable fixtureTables[] = {
    {"brinkdata2K.mdb", u"顧客マスタ"_s,
     uR"(顧客コード:int32|名称:text|ふりがな:text|敬称:text|郵便番号:text|住所1:text|住所2:text|tel:text|fax:text
1|株式会社山田製作所|ﾔﾏﾀﾞｾｲｻｸｼｮ|御中|1500001|東京都渋谷区神宮前1-2-3|山田ビル5F|03-1234-5678|03-1234-5679
2|O'Hara商事|ｵﾊﾗｼｮｳｼﾞ|御中|5300001|大阪府大阪市北区梅田2-4-9|*Null*|06-6345-1111|""
3|佐藤 花子|ｻﾄｳ ﾊﾅｺ|様|060-0001|北海道札幌市中央区北一条西3丁目|*Null*|*Null*|011-222-3333
4|青木工務店|ｱｵｷｺｳﾑﾃﾝ|殿|980|宮城県仙台市青葉区一番町4-1-25|""|022-111-2222|*Null*
5|中村 一郎|ﾅｶﾑﾗ ｲﾁﾛｳ|*Null*|*Null*|*Null*|""|*Null*|*Null*
)"_s},
    {"brink2data2K.mdb", u"顧客マスタ"_s,
     uR"(顧客コード:int32|名称:text|ふりがな:text|敬称:text|郵便番号:text|住所1:text|住所2:text|tel1:text|tel:text|fax:text
101|有限会社さくら電機|さくらでんき|御中|4600002|愛知県名古屋市中区丸の内3-5-10|さくらビル2階|052-961-0001|052-000-0000|052-961-0002
102|伊藤 美咲|いとう みさき|様|8100001|福岡県福岡市中央区天神1-1-1|*Null*|092-711-1234|*Null*|*Null*
103|D'Art設計事務所|だーとせっけいじむしょ|御中|2310023|神奈川県横浜市中区山下町1-1|山下ビル10F|045-222-3333|*Null*|045-222-3334
104|合同会社あおぞら|あおぞら|御中|*Null*|""|*Null*|*Null*|03-5555-0000|03-5555-0001
)"_s},
    {"RuraRudad2I.mdb", u"顧客マスタ"_s,
     uR"(顧客名:text|顧客情報:memo|ふりがな:text|敬称:text|税区分:text
株式会社東海物産|〒420-0851\r\n静岡県静岡市葵区黒金町11-7\r\nTEL 054-251-0000 FAX 054-251-0001|ﾄｳｶｲﾌﾞｯｻﾝ|御中|外税
O'Hara商事|*Null*|ｵﾊﾗｼｮｳｼﾞ|御中|内税
木村 健太|〒330-0063\r\n埼玉県さいたま市浦和区高砂3-15-1|ｷﾑﾗ ｹﾝﾀ|様|*Null*
株式会社アルファ|〒105-0011\r\n東京都港区芝公園4-2-8\r\n芝公園ビル3F\r\n|ｱﾙﾌｧ|御中|非課税
)"_s},
    {"RuraRudad2I.mdb", u"商品マスタ"_s,
     uR"(品名:text|単位:text|単価:currency|非課税:bool|ふりがな:text|商品区分:text
ボールペン（黒）|本|120.0000|0|ﾎﾞｰﾙﾍﾟﾝ|事務用品
コピー用紙Ａ４|箱|2480.5000|0|ｺﾋﾟｰﾖｳｼ|事務用品
収入印紙 200円|枚|200.0000|1|ｼｭｳﾆｭｳｲﾝｼ|*Null*
設置工事|式|15000.0000|0|ｾｯﾁｺｳｼﾞ|工事
アクリルケース|個|1234.5600|0|ｱｸﾘﾙｹｰｽ|備品
)"_s},
    {"brinzdata2K.mdb", u"顧客マスタ"_s,
     uR"(顧客コード:int32|名称:text|ふりがな:text|敬称:text|郵便番号:text|住所1:text|住所2:text|電話番号:text|fax:text
1|株式会社北斗商会|ほくとしょうかい|御中|0600042|北海道札幌市中央区大通西5-11|大通ビル8F|011-231-0000|011-231-0001
2|O'Hara商事|おはらしょうじ|御中|5300001|大阪府大阪市北区梅田2-4-9|*Null*|06-6345-1111|*Null*
3|株式会社あさひ建材|あさひけんざい|御中|7000024|岡山県岡山市北区駅元町1-1|""|*Null*|*Null*
4|高橋 誠|たかはし まこと|様|9000015|沖縄県那覇市久茂地1-1-1|*Null*|098-861-0000|098-861-0001
)"_s},
    {"brinzdata2K.mdb", u"商品マスタ"_s,
     uR"(商品コード:int32|名称:text|単位:text|単価:currency|非課税:bool|ふりがな:text|商品区分:text|在庫数:int32
1|ＬＥＤ電球 60W形|個|980.0000|0|えるいーでぃーでんきゅう|照明|24
2|配線工事|式|35000.0000|0|はいせんこうじ|工事|*Null*
3|郵便切手 80円|枚|80.0000|1|ゆうびんきって|*Null*|500
4|アース線 2m|本|45.8000|0|あーすせん|電材|130
5|乾電池 単3形|個|39.7500|0|かんでんち|電材|0
)"_s},
    {"brinsdata2K.mdb", u"顧客マスタ"_s,
     uR"(顧客コード:int32|名称:text|ふりがな:text|敬称:text|郵便番号:text|住所1:text|住所2:text|電話番号:text|fax:text
1|株式会社みなと運輸|ﾐﾅﾄｳﾝﾕ|御中|6500042|兵庫県神戸市中央区波止場町1-1|*Null*|078-321-0000|078-321-0001
2|鈴木 太郎|ｽｽﾞｷ ﾀﾛｳ|様|2600013|千葉県千葉市中央区中央1-1-1|ﾒｿﾞﾝ中央101|043-222-0000|*Null*
3|O'Hara商事|ｵﾊﾗｼｮｳｼﾞ|*Null*|530-0001|大阪府大阪市北区梅田2-4-9|*Null*|*Null*|""
4|有限会社アイ企画|ｱｲｷｶｸ|御中|9200961|石川県金沢市香林坊1-1-1|香林坊ビル4F|076-221-0000|076-221-0001
)"_s},
    {"brinsdata2K.mdb", u"商品マスタ"_s,
     uR"(商品コード:int32|名称:text|単位:text|単価:currency|非課税:bool|ふりがな:text|商品区分:text|仕入単価:currency
1|段ボール箱 120サイズ|個|165.0000|0|ﾀﾞﾝﾎﾞｰﾙﾊﾞｺ|梱包材|110.0000
2|梱包テープ|本|298.0000|0|ｺﾝﾎﾟｳﾃｰﾌﾟ|梱包材|180.5000
3|運送保険料|式|1500.0000|1|ｳﾝｿｳﾎｹﾝﾘｮｳ|*Null*|*Null*
4|緩衝材 エアキャップ|本|2750.2500|0|ｶﾝｼｮｳｻﾞｲ|梱包材|1900.0000
5|配送料|式|800.0000|0|ﾊｲｿｳﾘｮｳ|*Null*|*Null*
)"_s},
    {"KestMData.mdb", u"自社情報"_s,
     uR"(@vertical
自社名:text|株式会社みらい設備
自社情報:memo|〒101-0021\r\n東京都千代田区外神田1-2-3 みらいビル2F\r\nTEL 03-3251-0000 FAX 03-3251-0001
年号:text|和暦
税区分:text|外税
税端数:text|切り捨て
行端数:text|四捨五入
小数:text|数量+単価
最大見積書番号:int32|1003
税計算:bool|1
印刷用紙:text|A4 Type B
商品リンクアプリ:text|BrinZ販売仕入在庫管理
商品リンクパス:text|c:\HanbaiBrinZ\data\brinzdata2K.mdb
顧客リンクアプリ:text|*Null*
顧客リンクパス:text|*Null*
TopMargin:int16|10
LeftMargin:int16|15
郵便番号辞書パス:text|c:\yubin\yubin.mdb
YubinDataPath:text|c:\yubin\data\
YubinLocalEria:text|東京都千代田区
YubinLocalEriaSw:bool|1
Version:text|1.50
LastUpdate:text|2003/10/01
白紙罫線色:int32|12632256
商品表示順:text|ふりがな順
)"_s},
    {"KestMData.mdb", u"顧客マスタ"_s,
     uR"(顧客名:text|顧客情報:memo|ふりがな:text|敬称:text|税区分:text
株式会社山田製作所|〒150-0001\r\n東京都渋谷区神宮前1-2-3\r\n山田ビル5F\r\nTEL 03-1234-5678 FAX 03-1234-5679|ﾔﾏﾀﾞｾｲｻｸｼｮ|御中|外税
O'Hara商事|〒530-0001\r\n大阪府大阪市北区梅田2-4-9\r\nTEL 06-6345-1111|ｵﾊﾗｼｮｳｼﾞ|御中|内税
佐藤 花子|*Null*|ｻﾄｳ ﾊﾅｺ|様|*Null*
青木工務店|〒980\r\n宮城県仙台市青葉区一番町4-1-25\r\nTEL 022-111-2222|ｱｵｷｺｳﾑﾃﾝ|殿|外税
)"_s},
    {"KestMData.mdb", u"商品マスタ"_s,
     uR"(品名:text|単位:text|単価:currency|非課税:bool|ふりがな:text|商品区分:text
ボールペン（黒）|本|120.0000|0|ﾎﾞｰﾙﾍﾟﾝ|事務用品
コピー用紙Ａ４|箱|2480.5000|0|ｺﾋﾟｰﾖｳｼ|事務用品
収入印紙 200円|枚|200.0000|1|ｼｭｳﾆｭｳｲﾝｼ|*Null*
設置工事|式|15000.0000|0|ｾｯﾁｺｳｼﾞ|工事
アクリルケース|個|1234.5600|0|ｱｸﾘﾙｹｰｽ|備品
LANケーブル|m|88.0000|0|ﾗﾝｹｰﾌﾞﾙ|*Null*
)"_s},
    {"KestMData.mdb", u"コードマスタ"_s,
     uR"(kcode:text|code:text|sname:text
支払条件|01|月末締め翌月末払い
支払条件|02|現金
支払条件|03|*Null*
単位|01|個
単位|02|本
単位|03|式
単位|05|箱
単位|04|*Null*
)"_s},
    {"KestMData.mdb", u"見積書ヘッダ"_s,
     uR"(伝票番号:int32|日付:date|顧客名:text|顧客情報:memo|敬称:text|税区分:text|メモ:memo|件名:text|有効期限:text|支払条件:text|受渡場所:text|納期:text|消費税:currency|税抜計:currency|合計:currency|見積金額:currency|印鑑1:text|印鑑2:text|印鑑3:text|印鑑4:text|済:bool
1001|2005-04-01 00:00:00|株式会社山田製作所|〒150-0001\r\n東京都渋谷区神宮前1-2-3\r\n山田ビル5F\r\nTEL 03-1234-5678 FAX 03-1234-5679|御中|外税|*Null*|事務用品のお見積り|発行日より30日|月末締め翌月末払い|貴社指定場所|受注後1週間|680.0000|14203.0000|14883.0000|14883.0000|担当|承認|""|""|1
1002|2005-05-20 14:35:12|O'Hara商事|〒530-0001\r\n大阪府大阪市北区梅田2-4-9\r\nTEL 06-6345-1111|御中|外税|初回のお取引です。\r\n設置日は別途ご相談。|店舗什器設置工事|発行日より60日|現金|大阪店|2005年6月末|1546.0000|30937.0000|32483.0000|32483.0000|担当|""|""|""|0
1003|2005-06-10 00:00:00|佐藤 花子|*Null*|様|内税|*Null*|*Null*|*Null*|*Null*|*Null*|*Null*|*Null*|*Null*|*Null*|6200.0000|""|""|""|""|0
)"_s},
    {"KestMData.mdb", u"見積書"_s,
     uR"(伝票番号:int32|顧客名:text|日付:date|行番号:int16|伝票区分:int16|品名:text|数量:double|単位:text|単価:currency|金額:currency|非課税:bool|ふりがな:text|小計:bool|行挿入:bool
1001|株式会社山田製作所|2005-04-01 00:00:00|0|1|ボールペン（黒）|10|本|120.0000|1200.0000|0|ﾎﾞｰﾙﾍﾟﾝ|0|0
1001|株式会社山田製作所|2005-04-01 00:00:00|1|1|コピー用紙Ａ４|5|箱|2480.5000|12403.0000|0|ｺﾋﾟｰﾖｳｼ|0|0
1001|株式会社山田製作所|2005-04-01 00:00:00|2|1|収入印紙 200円|3|枚|200.0000|600.0000|1|ｼｭｳﾆｭｳｲﾝｼ|0|0
1002|O'Hara商事|2005-05-20 14:35:12|0|1|設置工事|1|式|15000.0000|15000.0000|0|ｾｯﾁｺｳｼﾞ|0|0
1002|O'Hara商事|2005-05-20 14:35:12|1|1|アクリルケース|12|個|1234.5600|14815.0000|0|ｱｸﾘﾙｹｰｽ|0|0
1002|O'Hara商事|2005-05-20 14:35:12|2|1| 小 計|*Null*|*Null*|*Null*|29815.0000|0|*Null*|1|0
1002|O'Hara商事|2005-05-20 14:35:12|3|1|LANケーブル|12.75|m|88.0000|1122.0000|0|ﾗﾝｹｰﾌﾞﾙ|0|0
1003|佐藤 花子|2005-06-10 00:00:00|0|1|出張費|1|式|5000.0000|5000.0000|0|ｼｭｯﾁｮｳﾋ|0|0
1003|佐藤 花子|2005-06-10 00:00:00|1|1|*Null*|*Null*|*Null*|*Null*|*Null*|0|*Null*|0|1
1003|佐藤 花子|2005-06-10 00:00:00|2|1|交通費|1|式|1200.0000|1200.0000|0|ｺｳﾂｳﾋ|0|0
)"_s},
    {"KestMData.mdb", u"印刷フォーム"_s,
     uR"(型番:text|タイトル1:text
MA4|御見積書
)"_s},
    {"jet3-cp932.mdb", u"MSP_PROJECTS"_s,
     uR"(@vertical
PROJ_ID:int32|1
PROJ_NAME:text|工程表ﾒﾓ
PROJ_PROP_AUTHOR:memo|作成：髙橋 太郎（㈱みらい設備 工事部）\r\n①見積書の作成・表示・印刷\r\n②ｿﾌﾄｳｪｱ設定の確認（ﾃﾞｰﾀ表、ソート順）\r\n③C:\ソフト\工程表.mpd を参照\r\n～備考～ 金額は\1,000単位、－は未定。\r\n④納期：受注後１０日（土日・祝日を除く）\r\n⑤担当：営業部 ｶﾀｶﾅﾃｽﾄ 様、予算表の再計算が必要。\r\n⑥旧ﾃﾞｰﾀ変換後に再確認すること。\r\n⑦表計算ｿﾌﾄへの出力はＣＳＶ形式とする。以上
PROJ_OPT_CALC_ACT_COSTS:bool|1
PROJ_PROP_CATEGORY:memo|*Null*
PROJ_PROP_COMPANY:memo|ｶ
PROJ_OPT_CRITICAL_SLACK_LIMIT:int32|0
PROJ_OPT_CURRENCY_DIGITS:int16|2
PROJ_OPT_CURRENCY_POSITION:int16|0
PROJ_OPT_CURRENCY_SYMBOL:text|\
PROJ_OPT_NEW_ARE_EFFORT_DRIVEN:bool|1
PROJ_INFO_CURRENT_DATE:date|2006-02-03 08:00:00
PROJ_OPT_DEF_FINISH_TIME:date|2006-02-03 17:00:00
PROJ_OPT_DEF_FIX_COST_ACCRUAL:int16|3
PROJ_OPT_MINUTES_PER_DAY:int32|480
PROJ_OPT_MINUTES_PER_WEEK:int32|2400
PROJ_OPT_DEF_OVT_RATE:double|0
PROJ_OPT_DEF_STD_RATE:double|0
PROJ_OPT_DEF_START_TIME:date|2006-02-03 08:00:00
PROJ_OPT_DEF_TASK_TYPE:int16|0
PROJ_OPT_DUR_ENTRY_FMT:int16|7
PROJ_INFO_FINISH_DATE:date|2006-02-03 08:00:00
PROJ_OPT_HONOR_CONSTRAINTS:bool|1
PROJ_PROP_KEYWORDS:memo|*Null*
PROJ_LAST_SAVED:date|2006-02-03 22:11:00
PROJ_PROP_MANAGER:memo|*Null*
PROJ_OPT_MULT_CRITICAL_PATHS:bool|0
PROJ_CREATION_DATE:date|2006-02-03 22:11:00
PROJ_POOL_ATTACHED_TO:memo|*Null*
PROJ_INFO_CAL_NAME:memo|標準ﾀｲﾌﾟ
PROJ_IS_RES_POOL:bool|0
PROJ_INFO_SCHED_FROM:int16|1
PROJ_OPT_SPLIT_IN_PROGRESS:bool|1
PROJ_OPT_SPREAD_ACT_COSTS:bool|0
PROJ_OPT_SPREAD_PCT_COMP:bool|0
PROJ_INFO_START_DATE:date|2006-02-03 08:00:00
PROJ_INFO_STATUS_DATE:date|*Null*
PROJ_PROP_SUBJECT:memo|*Null*
PROJ_PROP_TITLE:memo|ソフト案
PROJ_OPT_TASK_UPDATES_RES:bool|1
PROJ_OPT_WORK_ENTRY_FMT:int16|5
PROJ_OPT_CALC_SUB_AS_SUMMARY:bool|1
PROJ_OPT_WEEK_START_DAY:int16|1
PROJ_OPT_FY_START_MONTH:int16|1
PROJ_OPT_FY_USE_START_YR:bool|0
PROJ_OPT_DAYS_PER_MONTH:int16|20
PROJ_OPT_NEW_TASK_EST:bool|1
PROJ_OPT_SHOW_EST_DUR:bool|1
PROJ_OPT_EXPAND_TIMEPHASED:bool|0
PROJ_PROJECT:text|*Null*
PROJ_VERSION:text|*Null*
PROJ_CREATION_DATE_EX:date|2006-02-03 22:11:05
PROJ_ACTUALS_SYNCH:int16|1
PROJ_ADMINPROJECT:int16|0
PROJ_ENT_LIST_SEPARATOR:text|*Null*
PROJ_EXT_EDITED_DATE:bool|0
PROJ_EXT_EDITED_DUR:bool|0
PROJ_EXT_EDITED_NUM:bool|0
PROJ_EXT_EDITED_FLAG:bool|0
PROJ_EXT_EDITED_CODE:bool|0
PROJ_EXT_EDITED_TEXT:bool|0
PROJ_IGNORE_FRONT_END:bool|0
PROJ_EXT_EDITED:bool|0
PROJ_DATA_SOURCE:text|C:\ソフト\工程表.mpd
PROJ_READ_ONLY:text|0
PROJ_READ_WRITE:text|0
PROJ_READ_COUNT:text|0
PROJ_LOCKED:text|0
PROJ_MACHINE_ID:text|*Null*
PROJ_TYPE:int32|*Null*
PROJ_CHECKEDOUT:int32|*Null*
PROJ_CHECKEDOUTBY:text|*Null*
PROJ_CHECKEDOUTDATE:date|*Null*
RESERVED_BINARY_DATA:binary|*Null*
)"_s},
};
// clang-format on

} // namespace

class AccessFixturesTest : public QObject {
    Q_OBJECT

    AccessReader reader;

private Q_SLOTS:
    void tablesAsStored_data();
    void tablesAsStored();
    void tableNames_data();
    void tableNames();
    void accessNinetySevenText();
    void exactFromTheStoredBytes();
    void readLikeARecordset();
};

void AccessFixturesTest::tablesAsStored_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("rows");
    for (const FixtureTable &t : fixtureTables)
        QTest::addRow("%s %s", t.file, qUtf8Printable(t.table)) << fixture(t.file) << t.table << t.rows;
}

void AccessFixturesTest::tablesAsStored()
{
    QFETCH(QString, file);
    QFETCH(QString, table);
    QFETCH(QString, rows);
    const Expected expected = parse(rows);
    AccessTable rs = reader.readTable(file, table);

    QCOMPARE(rs.columns().size(), expected.columns.size());
    for (int i = 0; i < expected.columns.size(); ++i) {
        QCOMPARE(rs.columns()[i].name, expected.columns[i].name);
        QCOMPARE(int(rs.columns()[i].type), int(expected.columns[i].type));
    }
    QCOMPARE(rs.RecordCount(), expected.rows.size());
    int row = 0;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext(), ++row) {
        for (int i = 0; i < expected.columns.size(); ++i) {
            const QString &name = expected.columns[i].name;
            const Value actual = rs[name];
            const Value &wanted = expected.rows[row][i];
            QVERIFY2(actual == wanted, qPrintable(u"row %1, %2: %3, not %4"_s.arg(row).arg(
                                           name, shown(actual), shown(wanted))));
            if (expected.columns[i].type == AccessType::DateTime)
                QCOMPARE(rs.timeOfDay(name), expected.times[row][i]);
        }
    }
    QCOMPARE(row, expected.rows.size());
}

void AccessFixturesTest::tableNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("names");
    const QStringList customers{u"顧客マスタ"_s};
    const QStringList both{u"顧客マスタ"_s, u"商品マスタ"_s};
    QTest::newRow("BrinK") << fixture("brinkdata2K.mdb") << customers;
    QTest::newRow("BrinKII") << fixture("brink2data2K.mdb") << customers;
    QTest::newRow("Kest") << fixture("RuraRudad2I.mdb") << both;
    QTest::newRow("BrinZ") << fixture("brinzdata2K.mdb") << both;
    QTest::newRow("BrinS") << fixture("brinsdata2K.mdb") << both;
    QTest::newRow("previous format, engine tables left out")
        << fixture("KestMData.mdb")
        << QStringList{u"自社情報"_s,     u"顧客マスタ"_s, u"商品マスタ"_s,  u"コードマスタ"_s,
                       u"見積書ヘッダ"_s, u"見積書"_s,     u"印刷フォーム"_s};
    QTest::newRow("Access 97") << fixture("jet3-cp932.mdb") << QStringList{u"MSP_PROJECTS"_s};
}

void AccessFixturesTest::tableNames()
{
    QFETCH(QString, file);
    QFETCH(QStringList, names);
    QCOMPARE(reader.tableNames(file), names);
}

// Code page 932, not Shift_JIS: 0x5C is a backslash (alone and as a second byte), the extension
// characters are whole, and nothing became a question mark.
void AccessFixturesTest::accessNinetySevenText()
{
    AccessTable rs = reader.readTable(fixture("jet3-cp932.mdb"), u"MSP_PROJECTS"_s);
    QCOMPARE(rs[u"PROJ_OPT_CURRENCY_SYMBOL"_s], Value(u"\\"_s));
    QCOMPARE(rs[u"PROJ_DATA_SOURCE"_s], Value(u"C:\\ソフト\\工程表.mpd"_s));
    QCOMPARE(rs[u"PROJ_NAME"_s], Value(u"工程表ﾒﾓ"_s));
    const QString memo = rs[u"PROJ_PROP_AUTHOR"_s].toString();
    QCOMPARE(memo.size(), 204);
    QVERIFY(memo.startsWith(u"作成：髙橋 太郎（㈱みらい設備 工事部）\r\n①見積書"_s));
    for (const QString &whole :
         {u"①"_s, u"⑦"_s, u"㈱"_s, u"髙"_s, u"～備考～"_s, u"－は未定"_s, u"\\1,000"_s})
        QVERIFY2(memo.contains(whole), qPrintable(whole));
    for (const QString &wrong : {u"?"_s, u"¥"_s, u"〜"_s, u"−"_s})
        QVERIFY2(!memo.contains(wrong), qPrintable(wrong));
    QCOMPARE(memo.count(u"\r\n"_s), 8);
    QVERIFY(!memo.endsWith(u"\n"_s));
    // The OLE column is listed; its contents are not read.
    QCOMPARE(int(rs.columns().last().type), int(AccessType::Binary));
    QVERIFY(rs[u"RESERVED_BINARY_DATA"_s].isNull());
}

// Values whose printed forms would lose them: a double that needs 17 digits, the ends of the currency
// range, a date before 1899-12-30 (whole days count down, the time of day forward) and one a hair before
// midnight, written over the stored bytes of a copy of the previous-format file.
void AccessFixturesTest::exactFromTheStoredBytes()
{
    QFile source(fixture("KestMData.mdb"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    const auto patch = [&](qsizetype at, auto stored, auto replaced) {
        static_assert(sizeof stored == 8 && sizeof replaced == 8);
        QCOMPARE(QByteArray(bytes.constData() + at, 8),
                 QByteArray(reinterpret_cast<const char *>(&stored), 8));
        bytes.replace(at, 8, QByteArray(reinterpret_cast<const char *>(&replaced), 8));
    };
    const double stored1002 = 38492.0 + (14 * 3600 + 35 * 60 + 12) / 86400.0;
    patch(212308, 12.75, 0.1 + 0.2);                                                 // 数量 of 1002, line 3
    patch(151430, std::int64_t(24805000), std::numeric_limits<std::int64_t>::max()); // 単価 of a product
    patch(212808, std::int64_t(24805000), std::numeric_limits<std::int64_t>::min()); // 単価 of 1001, line 1
    patch(192082, stored1002, -1.25);                       // 日付 of quotation 1002
    patch(212296, stored1002, 38492.0 + 86399.6 / 86400.0); // a line of 1002
    QTemporaryDir dir;
    QFile copy(dir.filePath(u"KestMData.mdb"_s));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(bytes);
    copy.close();

    AccessTable lines = reader.readTable(copy.fileName(), u"見積書"_s);
    QTime midnightAfter;
    for (lines.MoveFirst(); !lines.isEOF(); lines.MoveNext()) {
        const auto number = lines[u"伝票番号"_s].toInteger(), line = lines[u"行番号"_s].toInteger();
        if (number == 1002 && line == 3)
            QCOMPARE(lines[u"数量"_s], Value(0.1 + 0.2));
        if (number == 1001 && line == 1)
            QCOMPARE(lines[u"単価"_s], Value(Currency::fromRaw(std::numeric_limits<std::int64_t>::min())));
        if (number == 1002 && lines[u"日付"_s] == Value(QDate(2005, 5, 21)))
            midnightAfter = lines.timeOfDay(u"日付"_s);
    }
    QCOMPARE(midnightAfter, QTime(0, 0)); // 23:59:59.6 rounds to the next day
    AccessTable products = reader.readTable(copy.fileName(), u"商品マスタ"_s);
    products.setPosition(1);
    QCOMPARE(products[u"単価"_s], Value(Currency::fromRaw(std::numeric_limits<std::int64_t>::max())));
    AccessTable headers = reader.readTable(copy.fileName(), u"見積書ヘッダ"_s);
    headers.setPosition(1);
    QCOMPARE(headers[u"伝票番号"_s], Value(1002));
    QCOMPARE(headers[u"日付"_s], Value(QDate(1899, 12, 29)));
    QCOMPARE(headers.timeOfDay(u"日付"_s), QTime(6, 0));
}

void AccessFixturesTest::readLikeARecordset()
{
    // The table is found whatever the case of its name; fields too, as a Recordset finds them.
    AccessTable rs = reader.readTable(fixture("KestMData.mdb"), u"見積書"_s);
    AccessTable lower = reader.readTable(fixture("jet3-cp932.mdb"), u"msp_projects"_s);
    QCOMPARE(lower.RecordCount(), 1);
    QCOMPARE(lower[u"proj_id"_s], Value(1));

    QVERIFY(!rs.isBOF());
    QVERIFY(rs.hasField(u"品名"_s));
    QVERIFY(!rs.hasField(u"存在しない"_s));
    QCOMPARE(rs.fieldNames().size(), 14);
    rs.MoveLast();
    QCOMPARE(rs[u"品名"_s], Value(u"交通費"_s));
    rs.MovePrevious();
    QVERIFY(rs[u"品名"_s].isNull());
    QCOMPARE(rs.timeOfDay(u"日付"_s), QTime(0, 0));
    QVERIFY(!rs.timeOfDay(u"品名"_s).isValid()); // not a date
    rs.setPosition(3);
    QCOMPARE(rs.value(u"日付"_s), Value(QDate(2005, 5, 20)));
    QCOMPARE(rs.timeOfDay(u"日付"_s), QTime(14, 35, 12));
    QCOMPARE(rs.value(6), Value(1.0));
    rs.MoveLast();
    rs.MoveNext();
    QVERIFY(rs.isEOF());
    rs.MoveNext();
    QVERIFY(rs.isEOF());

    try {
        rs.value(u"品名"_s);
        QFAIL("no current row");
    } catch (const DbError &e) {
        QCOMPARE(e.number(), DbError::NoCurrentRecord);
    }
    rs.MoveFirst();
    try {
        rs.value(u"存在しない"_s);
        QFAIL("no such field");
    } catch (const DbError &e) {
        QCOMPARE(e.number(), DbError::UnknownField);
    }
    rs.Close();
    QVERIFY(rs.isEOF());
    QCOMPARE(rs.RecordCount(), 0);
}

QTEST_GUILESS_MAIN(AccessFixturesTest)
#include "tst_accessfixtures.moc"
