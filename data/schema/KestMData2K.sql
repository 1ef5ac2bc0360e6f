-- The data file: quotations, customers, products, code texts, settings, print layouts, prefectures.
-- Types are the names the database layer converts by (see README.md).

CREATE TABLE 見積書ヘッダ (
    伝票番号 INTEGER32,
    日付 DATE,
    顧客名 TEXT(100),
    顧客情報 LONGTEXT,
    敬称 TEXT(20),
    税区分 TEXT(10),
    メモ LONGTEXT,
    件名 TEXT(100),
    有効期限 TEXT(100),
    支払条件 TEXT(100),
    受渡場所 TEXT(100),
    納期 TEXT(100),
    消費税 CURRENCY,
    税抜計 CURRENCY,
    合計 CURRENCY,
    見積金額 CURRENCY,
    印鑑1 TEXT(20),
    印鑑2 TEXT(20),
    印鑑3 TEXT(20),
    印鑑4 TEXT(20),
    済 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0
);

CREATE TABLE 見積書 (
    伝票番号 INTEGER32,
    顧客名 TEXT(100),
    日付 DATE,
    行番号 INTEGER16,
    伝票区分 INTEGER16,
    品名 TEXT(60),
    数量 DOUBLE,
    単位 TEXT(100),
    単価 CURRENCY,
    金額 CURRENCY,
    非課税 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    ふりがな TEXT(100),
    小計 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    行挿入 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0
);

CREATE TABLE 顧客マスタ (
    顧客名 TEXT(100),
    顧客情報 LONGTEXT,
    ふりがな TEXT(100),
    敬称 TEXT(20),
    税区分 TEXT(10)
);

CREATE TABLE 商品マスタ (
    品名 TEXT(60),
    単位 TEXT(100),
    単価 CURRENCY,
    非課税 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    ふりがな TEXT(100),
    商品区分 TEXT(100)
);

CREATE TABLE コードマスタ (
    kcode TEXT(20),
    code TEXT(2),
    sname TEXT(100)
);

CREATE TABLE 自社情報 (
    自社名 TEXT(100),
    自社情報 LONGTEXT,
    年号 TEXT(10),
    税区分 TEXT(10),
    税端数 TEXT(10),
    行端数 TEXT(10),
    小数 TEXT(10),
    最大見積書番号 INTEGER32,
    税計算 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    印刷用紙 TEXT(20),
    商品リンクアプリ TEXT(100),
    商品リンクパス TEXT(255),
    顧客リンクアプリ TEXT(100),
    顧客リンクパス TEXT(255),
    TopMargin INTEGER16,
    LeftMargin INTEGER16,
    郵便番号辞書パス TEXT(255),
    YubinDataPath TEXT(255),
    YubinLocalEria TEXT(100),
    YubinLocalEriaSw YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    Version TEXT(10),
    LastUpdate TEXT(10),
    白紙罫線色 INTEGER32,
    商品表示順 TEXT(10),
    自社名サイズ INTEGER16,
    自社情報サイズ INTEGER16,
    自社名フォント TEXT(64),
    履歴表示順 TEXT(20)
);

CREATE TABLE 印刷フォーム (
    型番 TEXT(10),
    タイトル1 TEXT(100),
    タイトル2 TEXT(100),
    タイトル3 TEXT(100),
    タイトル1色 INTEGER32,
    タイトル2色 INTEGER32,
    タイトル3色 INTEGER32,
    タイトル位置 TEXT(10),
    顧客名フォント TEXT(64),
    顧客名サイズ INTEGER32,
    顧客名太字 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    顧客名TM INTEGER32,
    顧客名LM INTEGER32,
    顧客名H INTEGER32,
    顧客名W INTEGER32,
    顧客名色 INTEGER32,
    顧客情報フォント TEXT(64),
    顧客情報サイズ INTEGER32,
    顧客情報TM INTEGER32,
    顧客情報LM INTEGER32,
    顧客情報H INTEGER32,
    顧客情報W INTEGER32,
    顧客情報色 INTEGER32,
    顧客電話番号印刷 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    顧客FAX番号印刷 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    自社名 TEXT(100),
    自社名フォント TEXT(64),
    自社名サイズ INTEGER32,
    自社名太字 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    自社名TM INTEGER32,
    自社名LM INTEGER32,
    自社名H INTEGER32,
    自社名W INTEGER32,
    自社名色 INTEGER32,
    自社名2 TEXT(100),
    自社名2フォント TEXT(64),
    自社名2サイズ INTEGER32,
    自社名2TM INTEGER32,
    自社名2LM INTEGER32,
    自社名2H INTEGER32,
    自社名2W INTEGER32,
    自社名2色 INTEGER32,
    自社情報印刷 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    自社情報 TEXT(255),
    自社情報フォント TEXT(64),
    自社情報サイズ INTEGER32,
    自社情報TM INTEGER32,
    自社情報LM INTEGER32,
    自社情報H INTEGER32,
    自社情報W INTEGER32,
    自社情報色 INTEGER32,
    LM INTEGER32,
    TM INTEGER32,
    TM1 INTEGER32,
    TM2 INTEGER32,
    TM3 INTEGER32,
    T1 INTEGER32,
    T2 INTEGER32,
    T3 INTEGER32,
    白紙罫線色 INTEGER32,
    タイトル文字色 INTEGER32,
    数量計印刷 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    領収書自社名フォント TEXT(64),
    領収書自社名サイズ INTEGER32,
    領収書自社情報フォント TEXT(64),
    領収書自社情報サイズ INTEGER32,
    領収書顧客名フォント TEXT(64),
    領収書顧客名サイズ INTEGER32,
    領収書金額フォント TEXT(64),
    領収書金額サイズ INTEGER32,
    領収書番号印刷 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    印鑑タイトル1 TEXT(20),
    印鑑タイトル2 TEXT(20),
    印鑑タイトル3 TEXT(20),
    印鑑タイトル4 TEXT(20),
    ロゴ使用 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    ロゴパス TEXT(255),
    ロゴ位置X INTEGER32,
    ロゴ位置Y INTEGER32,
    ロゴH INTEGER32,
    ロゴW INTEGER32,
    ロゴズーム YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    日付フォント TEXT(64),
    日付色 INTEGER32,
    品名1フォント TEXT(64),
    品名2フォント TEXT(64),
    品名3フォント TEXT(64),
    品名1色 INTEGER32,
    品名2色 INTEGER32,
    品名3色 INTEGER32,
    単価1印刷 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    数量1印刷 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    金額1印刷 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    単価2印刷 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    数量2印刷 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    金額2印刷 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    単価3印刷 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    数量3印刷 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    金額3印刷 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0
);

CREATE TABLE 都道府県 (
    都道府県 TEXT(10),
    かな TEXT(20),
    都道府県コード TEXT(2)
);

CREATE INDEX 見積書ヘッダ_伝票番号 ON 見積書ヘッダ (伝票番号);
CREATE INDEX 見積書ヘッダ_日付 ON 見積書ヘッダ (日付);
CREATE INDEX 見積書ヘッダ_顧客名 ON 見積書ヘッダ (顧客名);
CREATE INDEX 見積書_伝票 ON 見積書 (伝票番号, 伝票区分, 行番号);
CREATE INDEX 顧客マスタ_顧客名 ON 顧客マスタ (顧客名);
CREATE INDEX 顧客マスタ_ふりがな ON 顧客マスタ (ふりがな);
CREATE INDEX 商品マスタ_品名 ON 商品マスタ (品名);
CREATE INDEX コードマスタ_kcode_code ON コードマスタ (kcode, code);

-- The 47 prefectures; the code gives the order of the list.
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('北海道', 'ﾎｯｶｲﾄﾞｳ', '01');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('青森県', 'ｱｵﾓﾘｹﾝ', '02');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('岩手県', 'ｲﾜﾃｹﾝ', '03');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('宮城県', 'ﾐﾔｷﾞｹﾝ', '04');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('秋田県', 'ｱｷﾀｹﾝ', '05');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('山形県', 'ﾔﾏｶﾞﾀｹﾝ', '06');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('福島県', 'ﾌｸｼﾏｹﾝ', '07');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('茨城県', 'ｲﾊﾞﾗｷｹﾝ', '08');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('栃木県', 'ﾄﾁｷﾞｹﾝ', '09');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('群馬県', 'ｸﾞﾝﾏｹﾝ', '10');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('埼玉県', 'ｻｲﾀﾏｹﾝ', '11');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('千葉県', 'ﾁﾊﾞｹﾝ', '12');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('東京都', 'ﾄｳｷｮｳﾄ', '13');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('神奈川県', 'ｶﾅｶﾞﾜｹﾝ', '14');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('新潟県', 'ﾆｲｶﾞﾀｹﾝ', '15');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('富山県', 'ﾄﾔﾏｹﾝ', '16');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('石川県', 'ｲｼｶﾜｹﾝ', '17');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('福井県', 'ﾌｸｲｹﾝ', '18');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('山梨県', 'ﾔﾏﾅｼｹﾝ', '19');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('長野県', 'ﾅｶﾞﾉｹﾝ', '20');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('岐阜県', 'ｷﾞﾌｹﾝ', '21');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('静岡県', 'ｼｽﾞｵｶｹﾝ', '22');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('愛知県', 'ｱｲﾁｹﾝ', '23');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('三重県', 'ﾐｴｹﾝ', '24');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('滋賀県', 'ｼｶﾞｹﾝ', '25');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('京都府', 'ｷｮｳﾄﾌ', '26');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('大阪府', 'ｵｵｻｶﾌ', '27');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('兵庫県', 'ﾋｮｳｺﾞｹﾝ', '28');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('奈良県', 'ﾅﾗｹﾝ', '29');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('和歌山県', 'ﾜｶﾔﾏｹﾝ', '30');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('鳥取県', 'ﾄｯﾄﾘｹﾝ', '31');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('島根県', 'ｼﾏﾈｹﾝ', '32');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('岡山県', 'ｵｶﾔﾏｹﾝ', '33');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('広島県', 'ﾋﾛｼﾏｹﾝ', '34');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('山口県', 'ﾔﾏｸﾞﾁｹﾝ', '35');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('徳島県', 'ﾄｸｼﾏｹﾝ', '36');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('香川県', 'ｶｶﾞﾜｹﾝ', '37');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('愛媛県', 'ｴﾋﾒｹﾝ', '38');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('高知県', 'ｺｳﾁｹﾝ', '39');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('福岡県', 'ﾌｸｵｶｹﾝ', '40');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('佐賀県', 'ｻｶﾞｹﾝ', '41');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('長崎県', 'ﾅｶﾞｻｷｹﾝ', '42');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('熊本県', 'ｸﾏﾓﾄｹﾝ', '43');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('大分県', 'ｵｵｲﾀｹﾝ', '44');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('宮崎県', 'ﾐﾔｻﾞｷｹﾝ', '45');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('鹿児島県', 'ｶｺﾞｼﾏｹﾝ', '46');
INSERT INTO 都道府県 (都道府県, かな, 都道府県コード) VALUES ('沖縄県', 'ｵｷﾅﾜｹﾝ', '47');

-- Thirty free slots for each of the six code kinds.
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '01', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '02', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '03', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '04', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '05', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '06', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '07', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '08', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '09', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '10', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '11', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '12', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '13', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '14', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '15', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '16', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '17', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '18', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '19', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '20', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '21', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '22', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '23', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '24', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '25', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '26', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '27', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '28', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '29', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('商品区分', '30', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '01', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '02', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '03', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '04', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '05', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '06', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '07', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '08', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '09', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '10', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '11', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '12', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '13', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '14', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '15', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '16', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '17', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '18', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '19', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '20', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '21', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '22', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '23', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '24', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '25', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '26', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '27', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '28', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '29', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('単位', '30', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '01', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '02', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '03', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '04', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '05', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '06', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '07', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '08', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '09', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '10', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '11', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '12', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '13', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '14', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '15', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '16', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '17', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '18', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '19', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '20', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '21', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '22', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '23', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '24', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '25', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '26', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '27', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '28', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '29', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('支払条件', '30', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '01', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '02', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '03', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '04', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '05', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '06', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '07', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '08', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '09', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '10', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '11', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '12', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '13', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '14', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '15', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '16', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '17', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '18', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '19', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '20', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '21', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '22', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '23', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '24', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '25', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '26', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '27', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '28', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '29', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('有効期限', '30', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '01', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '02', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '03', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '04', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '05', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '06', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '07', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '08', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '09', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '10', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '11', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '12', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '13', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '14', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '15', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '16', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '17', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '18', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '19', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '20', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '21', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '22', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '23', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '24', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '25', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '26', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '27', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '28', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '29', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('受渡場所', '30', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '01', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '02', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '03', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '04', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '05', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '06', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '07', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '08', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '09', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '10', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '11', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '12', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '13', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '14', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '15', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '16', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '17', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '18', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '19', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '20', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '21', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '22', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '23', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '24', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '25', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '26', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '27', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '28', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '29', NULL);
INSERT INTO コードマスタ (kcode, code, sname) VALUES ('納期', '30', NULL);

-- A new file starts with the settings the settings tab resets to, already stamped with the version.
INSERT INTO 自社情報 (自社名, 自社情報, 年号, 税区分, 税端数, 行端数, 小数, 税計算, 印刷用紙, 商品表示順,
                      自社名サイズ, 自社情報サイズ, 自社名フォント, 履歴表示順, YubinLocalEriaSw, Version, LastUpdate)
VALUES ('', '', '和暦', '外税', '四捨五入', '四捨五入', '使用しない', 1, 'A4白紙', '品名順',
        14, 10, '', '伝票番号降順', 0, '2.50', '2006/02/10');
