-- The work file: scratch tables of the windows, the hint texts and the schema upgrade's metadata.
-- Scratch tables have no index: their rows come back in the order they were added.

CREATE TABLE w明細 (
    行番号 INTEGER16,
    品名 TEXT(60),
    数量 DOUBLE,
    単位 TEXT(100),
    単価 CURRENCY,
    金額 CURRENCY,
    非課税 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    ふりがな TEXT(100),
    小計 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    商品区分 TEXT(100),
    行挿入 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    Bold YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0
);

CREATE TABLE w明細ソート (
    行番号 INTEGER16,
    品名 TEXT(60),
    数量 DOUBLE,
    単位 TEXT(100),
    単価 CURRENCY,
    金額 CURRENCY,
    非課税 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    ふりがな TEXT(100),
    小計 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    商品区分 TEXT(100),
    行挿入 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    Bold YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0
);

CREATE TABLE w見積書明細印刷 (
    商品名 TEXT(100),
    数量 INTEGER32,
    数量小数部 TEXT(2),
    単価小数部 TEXT(2),
    単位 TEXT(100),
    単価 INTEGER32,
    金額 CURRENCY,
    小計 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    NegativeQuantity YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    NegativePrice YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0
);

CREATE TABLE w商品参照 (
    品名 TEXT(60),
    単位 TEXT(100),
    単価 CURRENCY,
    非課税 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    ふりがな TEXT(100)
);

CREATE TABLE w単位参照 (
    sname TEXT(100)
);

CREATE TABLE w商品区分参照 (
    sname TEXT(100)
);

CREATE TABLE w履歴リスト (
    チェック YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    伝票番号 INTEGER32,
    日付 DATE,
    顧客名 TEXT(100),
    件名 TEXT(100),
    受渡場所 TEXT(100),
    支払条件 TEXT(100),
    有効期限 TEXT(100),
    納期 TEXT(100)
);

CREATE TABLE w顧客マスタ (
    チェック YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    顧客名 TEXT(100),
    顧客情報 LONGTEXT,
    ふりがな TEXT(100),
    敬称 TEXT(20),
    税区分 TEXT(10)
);

CREATE TABLE w商品マスタ (
    チェック YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    品名 TEXT(60),
    単位 TEXT(100),
    単価 CURRENCY,
    非課税 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    ふりがな TEXT(100),
    商品区分 TEXT(100)
);

CREATE TABLE wコードマスタ (
    行番号 INTEGER PRIMARY KEY AUTOINCREMENT,
    チェック YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    code TEXT(2),
    sname TEXT(100)
);

CREATE TABLE wコードマスタソート (
    行番号 INTEGER PRIMARY KEY AUTOINCREMENT,
    チェック YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    code TEXT(2),
    sname TEXT(100)
);

CREATE TABLE BrinHint (
    FormName TEXT(64),
    CtlName TEXT(64),
    FormTitle TEXT(100),
    Contents LONGTEXT
);

CREATE TABLE テーブル更新情報 (
    テーブル名 TEXT(64),
    フィールド名 TEXT(64),
    型 TEXT(20),
    長さ INTEGER16,
    存在 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0
);

CREATE TABLE 更新テーブル名 (
    テーブル名 TEXT(64)
);

CREATE INDEX BrinHint_key ON BrinHint (FormName, CtlName);

-- The quotation tab starts with 100 empty lines.
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (1, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (2, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (3, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (4, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (5, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (6, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (7, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (8, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (9, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (10, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (11, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (12, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (13, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (14, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (15, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (16, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (17, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (18, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (19, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (20, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (21, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (22, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (23, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (24, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (25, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (26, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (27, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (28, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (29, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (30, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (31, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (32, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (33, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (34, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (35, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (36, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (37, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (38, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (39, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (40, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (41, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (42, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (43, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (44, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (45, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (46, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (47, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (48, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (49, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (50, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (51, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (52, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (53, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (54, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (55, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (56, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (57, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (58, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (59, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (60, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (61, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (62, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (63, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (64, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (65, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (66, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (67, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (68, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (69, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (70, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (71, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (72, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (73, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (74, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (75, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (76, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (77, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (78, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (79, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (80, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (81, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (82, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (83, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (84, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (85, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (86, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (87, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (88, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (89, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (90, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (91, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (92, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (93, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (94, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (95, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (96, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (97, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (98, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (99, NULL, NULL, NULL, NULL, 0, 0, 0);
INSERT INTO w明細 (行番号, 品名, 数量, 単価, 金額, 非課税, 小計, 行挿入) VALUES (100, NULL, NULL, NULL, NULL, 0, 0, 0);

-- Columns the start-up upgrade adds to an older data file that lacks them.
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('見積書ヘッダ', '税区分', 'dbText', 10, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('見積書', '行挿入', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('顧客マスタ', '税区分', 'dbText', 10, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('商品マスタ', '商品区分', 'dbText', 100, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('自社情報', 'Version', 'dbText', 10, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('自社情報', 'LastUpdate', 'dbText', 10, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('自社情報', '自社名サイズ', 'dbInteger', 2, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('自社情報', '自社情報サイズ', 'dbInteger', 2, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('自社情報', '自社名フォント', 'dbText', 64, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('自社情報', '履歴表示順', 'dbText', 20, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'タイトル1', 'dbText', 100, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'タイトル2', 'dbText', 100, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'タイトル3', 'dbText', 100, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'タイトル1色', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'タイトル2色', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'タイトル3色', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'タイトル位置', 'dbText', 10, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客名フォント', 'dbText', 64, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客名サイズ', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客名太字', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客名TM', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客名LM', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客名H', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客名W', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客名色', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客情報フォント', 'dbText', 64, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客情報サイズ', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客情報TM', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客情報LM', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客情報H', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客情報W', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客情報色', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客電話番号印刷', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '顧客FAX番号印刷', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名', 'dbText', 100, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名フォント', 'dbText', 64, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名サイズ', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名太字', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名TM', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名LM', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名H', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名W', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名色', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名2', 'dbText', 100, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名2フォント', 'dbText', 64, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名2サイズ', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名2TM', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名2LM', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名2H', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名2W', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社名2色', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社情報印刷', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社情報', 'dbText', 255, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社情報フォント', 'dbText', 64, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社情報サイズ', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社情報TM', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社情報LM', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社情報H', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社情報W', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '自社情報色', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'LM', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'TM', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'TM1', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'TM2', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'TM3', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'T1', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'T2', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'T3', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '白紙罫線色', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'タイトル文字色', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '数量計印刷', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '領収書自社名フォント', 'dbText', 64, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '領収書自社名サイズ', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '領収書自社情報フォント', 'dbText', 64, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '領収書自社情報サイズ', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '領収書顧客名フォント', 'dbText', 64, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '領収書顧客名サイズ', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '領収書金額フォント', 'dbText', 64, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '領収書金額サイズ', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '領収書番号印刷', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '印鑑タイトル1', 'dbText', 20, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '印鑑タイトル2', 'dbText', 20, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '印鑑タイトル3', 'dbText', 20, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '印鑑タイトル4', 'dbText', 20, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'ロゴ使用', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'ロゴパス', 'dbText', 255, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'ロゴ位置X', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'ロゴ位置Y', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'ロゴH', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'ロゴW', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', 'ロゴズーム', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '日付フォント', 'dbText', 64, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '日付色', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '品名1フォント', 'dbText', 64, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '品名2フォント', 'dbText', 64, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '品名3フォント', 'dbText', 64, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '品名1色', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '品名2色', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '品名3色', 'dbLong', 4, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '単価1印刷', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '数量1印刷', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '金額1印刷', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '単価2印刷', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '数量2印刷', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '金額2印刷', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '単価3印刷', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '数量3印刷', 'dbBoolean', 1, 0);
INSERT INTO テーブル更新情報 (テーブル名, フィールド名, 型, 長さ, 存在) VALUES ('印刷フォーム', '金額3印刷', 'dbBoolean', 1, 0);
