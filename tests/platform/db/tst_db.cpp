/*
 * Exercises the database layer against real SQLite files, checking the values, error numbers and
 * row orders that callers see. Before each test, and before each data row of a data-driven test,
 * init() makes an empty file in a temporary directory, opens it as db and creates the nine-column
 * table t; cleanup() closes it, so nothing carries over. Most tests write through one route (SQL,
 * a recordset or the bulk writer) and read back through another, so a conversion made on only one
 * side shows up. Slots ending in _data supply the rows that the slot of the same name fetches.
 * Tests on sharing, locking and schema changes open further connections to the same file or to one
 * of their own.
 */
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/db/TableWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

// The database layer on a scratch file of its own.
class DbTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Declared after dir, so it is destroyed first and the connection is closed before the
    // directory is removed.
    Database db;

    // Returns the path of a zero-length file, which SQLite accepts as a database with no tables.
    // WriteOnly also truncates, so a file already under that name is emptied; f closes when it
    // goes out of scope, before the caller opens the path.
    QString emptyFile(const QString &name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }

private Q_SLOTS:
    // Qt Test calls this by name before every test function and data row, so each starts with t
    // empty and its row ids counting from 1. Some tests rely on that, such as the one reading
    // rowid = 2.
    void init()
    {
        QFile::remove(dir.filePath(u"t.db"_s));
        db = Database::open(emptyFile(u"t.db"_s));
        // Nine columns, a number several tests count on. The conflict clause on 済 makes SQLite
        // store the default 0 when Null is written, instead of failing, so that column never holds
        // Null.
        db.Execute(u"CREATE TABLE t (名前 TEXT(10), メモ LONGTEXT, 数 INTEGER16, 長 INTEGER32, 小 BYTE, "
                   "金額 CURRENCY, 量 DOUBLE, 日付 DATE, 済 YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0)"_s);
    }
    // The connection must be gone before the next init() removes the file.
    void cleanup() { db.close(); }

    // Money is kept as a whole number of ten-thousandths, so 1234.5678 is stored as 12345678.
    // Adding it ten thousand times must give exactly 123456780000, where a sum of binary fractions
    // could drift in the last digits.
    void currencyIsExact()
    {
        auto rs = db.OpenRecordset(u"t"_s);
        for (int i = 0; i < 10000; ++i) {
            rs.AddNew();
            rs[u"金額"_s] = Value(*Currency::fromString(u"1234.5678"));
            rs.Update();
        }
        rs = db.OpenRecordset(u"select 金額 from t"_s);
        QCOMPARE(rs.value(u"金額"_s), Value(Currency::fromRaw(12345678)));
        // sum() has no declared column type, so the result arrives as the plain integer and is
        // turned back with fromRaw. The LL below keeps the product from overflowing a 32-bit int.
        const Value sum = db.scalar(u"select sum(金額) from t"_s);
        QCOMPARE(Currency::fromRaw(*sum.toInteger()), Currency::fromRaw(12345678LL * 10000));
    }

    // Three rows cover the three ways a field can end up without a value: assigned Null through a
    // recordset, not assigned at all, and Null written by SQL. An empty text must stay distinct
    // from Null all the way through.
    void nullAndEmpty()
    {
        auto rs = db.OpenRecordset(u"t"_s);
        rs.AddNew();
        rs[u"名前"_s] = Value(u""_s);
        rs[u"済"_s] = Value();
        rs.Update();
        rs.AddNew();
        rs.Update(); // nothing assigned: the yes/no column still reads false
        // Writes Null to 済 without passing through a recordset, so the false read below comes from
        // the table's own conflict clause.
        db.Execute(u"insert into t (名前, 済) values (null, null)"_s);
        rs = db.OpenRecordset(u"t"_s);
        QCOMPARE(rs.RecordCount(), 3);
        QCOMPARE(rs.value(u"名前"_s), Value(u""_s));
        QVERIFY(!rs.value(u"名前"_s).isNull());
        for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
            QCOMPARE(rs.value(u"済"_s), Value(false));
        // The loop has already run past the last row; a further MoveNext must stay at the end.
        rs.MoveNext();
        QVERIFY(rs.isEOF());
        rs.MoveFirst();
        rs.MoveNext();
        QVERIFY(rs.value(u"名前"_s).isNull());
        // Only the first row counts: comparing Null with '' gives Null, not true, so the other two
        // are left out.
        QCOMPARE(db.scalar(u"select count(*) from t where 名前 = ''"_s), Value(1));
    }

    // Values are converted to the declared type of their column on the way in and carry that type
    // on the way out, so a text assigned to 数 reads back as the number 12.
    void valuesByDeclaredType()
    {
        auto rs = db.OpenRecordset(u"t"_s);
        rs.AddNew();
        rs[u"数"_s] = Value(u"12"_s); // a numeric text converts
        rs[u"量"_s] = Value(12.75);
        rs[u"日付"_s] = Value(u"2006/02/10"_s);
        rs[u"済"_s] = Value(true);
        rs[u"長"_s] = Value(2.5); // halves to even
        rs.Update();
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.value(u"数"_s), Value(12));
        QCOMPARE(rs.value(u"量"_s), Value(12.75));
        QCOMPARE(rs.value(u"日付"_s), Value(QDate(2006, 2, 10)));
        QCOMPARE(rs.value(u"済"_s), Value(true));
        QCOMPARE(rs.value(u"長"_s), Value(2));
        // A single value fetched by a query also takes the type of the column it comes from, here
        // a date and not its stored form.
        QCOMPARE(db.scalar(u"select 日付 from t"_s), Value(QDate(2006, 2, 10)));
        // A bound date must take the same form as a stored one. If the two differed, the equal
        // date could fail >= or pass >, so both are tried.
        QCOMPARE(db.scalar(u"select count(*) from t where 日付 >= ?"_s, {Value(QDate(2006, 2, 10))}),
                 Value(1));
        QCOMPARE(db.scalar(u"select count(*) from t where 日付 > ?"_s, {Value(QDate(2006, 2, 10))}),
                 Value(0));
    }

    // Repeated texts, a number and Null between equal texts, in a typed and an untyped column: the
    // recordset and the flat read give every cell as stored, row after row.
    void repeatedTextsReadAsStored()
    {
        // 何か has no declared type, so it keeps what it is given: the number 5 stays a number and
        // the text "5" stays a text. The two must not be mixed up on reading.
        db.Execute(u"CREATE TABLE r (名前 TEXT(10), 何か, 番 INTEGER32)"_s);
        const QList<QList<Value>> stored{
            {Value(u"a"_s), Value(u"a"_s), Value(1)}, {Value(u"a"_s), Value(5), Value(2)},
            {Value(), Value(u"a"_s), Value(3)},       {Value(u"a"_s), Value(u"5"_s), Value(4)},
            {Value(u"b"_s), Value(u""_s), Value(5)},  {Value(u"b"_s), Value(), Value(6)},
            {Value(u"b"_s), Value(u""_s), Value(7)},
        };
        // Every cell of every row in one list, row after row, which is the shape rows() returns:
        // seven rows of three make 21 values.
        QList<Value> flat;
        for (const QList<Value> &row : stored) {
            db.Execute(u"insert into r values (?, ?, ?)"_s, row);
            flat << row;
        }
        // The explicit order makes the comparison independent of how the engine walks the table; 番
        // is the row's number in the list above.
        const QString query = u"select 名前, 何か, 番 from r order by 番"_s;
        QCOMPARE(db.rows(query), flat);
        QList<Value> read;
        for (Recordset rs = db.OpenRecordset(query); !rs.isEOF(); rs.MoveNext())
            read << rs.value(0) << rs.value(1) << rs.value(2);
        QCOMPARE(read, flat);
        // No row matches, which gives an empty list and not an error.
        QCOMPARE(db.rows(u"select 名前 from r where 番 > 7"_s), QList<Value>());
    }

    // Each row as stored: the text's bytes (an empty text apart from Null), the integers, the bound
    // parameters; a failing statement throws, and one left by a throwing reader runs again.
    void eachRowHandsTheStoredCells()
    {
        db.Execute(u"CREATE TABLE r (名前 TEXT(10), 番 INTEGER32)"_s);
        for (const auto &[name, number] :
             {std::pair{Value(u"ｻｯﾎﾟﾛｼ"_s), 3}, {Value(u""_s), 1}, {Value(), 2}, {Value(u"札幌市"_s), 9}})
            db.Execute(u"insert into r values (?, ?)"_s, {name, Value(number)});
        // The rows were inserted as 3, 1, 2, 9. With 5 bound, 9 drops out and the rest must come
        // as 1, 2, 3.
        const QString query = u"select 名前, 番 from r where 番 < ? order by 番"_s;
        struct Cells {
            QByteArray name;
            // A separate flag is needed because a null and an empty QByteArray compare equal, so
            // the bytes alone could not tell rows 1 and 2 apart.
            bool null;
            std::int64_t number;
            bool operator==(const Cells &) const = default;
        };
        QList<Cells> read;
        const auto keep = [&](const RowView &row) {
            read.append({row.utf8(0).toByteArray(), row.isNull(0), row.integer(1)});
        };
        db.eachRow(query, {Value(5)}, keep);
        const QList<Cells> expected{{""_ba, false, 1}, {""_ba, true, 2}, {u"ｻｯﾎﾟﾛｼ"_s.toUtf8(), false, 3}};
        QVERIFY(read == expected);

        QVERIFY_THROWS_EXCEPTION(DbError, db.eachRow(u"select 無い from r"_s, {}, keep));
        // The exception leaves the reader at its first row and must reach the caller unchanged,
        // not wrapped in a DbError. The same query text then runs again with 10 bound and has to
        // deliver all four rows from the start.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, db.eachRow(query, {Value(5)}, [](const RowView &) {
            throw std::runtime_error("stop");
        }));
        read.clear();
        db.eachRow(query, {Value(10)}, keep);
        QCOMPARE(read.size(), 4);
        QCOMPARE(read.last().name, u"札幌市"_s.toUtf8());
    }

    // Each row names a column of t, a value it must refuse and the error number expected. The
    // values sit just outside a rule where there is a limit: eleven characters for TEXT(10), 40000
    // against the 16-bit maximum of 32767, -1 for an unsigned byte.
    void refusedValues_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<Value>("value");
        QTest::addColumn<int>("number");
        QTest::newRow("text too long") << u"名前"_s << Value(u"12345678901"_s) << DbError::FieldTooSmall;
        QTest::newRow("letters in a number") << u"数"_s << Value(u"abc"_s) << DbError::ConversionError;
        QTest::newRow("empty text in a number") << u"長"_s << Value(u""_s) << DbError::ConversionError;
        QTest::newRow("16-bit overflow") << u"数"_s << Value(40000) << DbError::NumericOverflow;
        QTest::newRow("byte below zero") << u"小"_s << Value(-1) << DbError::NumericOverflow;
        // Thirty days do not exist in February, so the text must not be rolled over into March.
        QTest::newRow("not a date") << u"日付"_s << Value(u"2月30日"_s) << DbError::ConversionError;
        QTest::newRow("letters as money") << u"金額"_s << Value(u"x"_s) << DbError::ConversionError;
        QTest::newRow("unknown column") << u"ない"_s << Value(1) << DbError::UnknownField;
    }
    // Runs each bad value through the three ways of writing it: a recordset, the writer's insert
    // and the writer's update. All must give the same error number and leave the table unchanged.
    void refusedValues()
    {
        QFETCH(QString, column);
        QFETCH(Value, value);
        QFETCH(int, number);
        auto rs = db.OpenRecordset(u"t"_s);
        rs.AddNew();
        try {
            // The refusal may come from the assignment or from Update, so both are inside the try
            // block.
            rs[column] = value;
            rs.Update();
            QFAIL("the value was taken");
        } catch (const DbError &e) {
            QCOMPARE(e.number(), number);
            QVERIFY(!e.description().isEmpty());
        }
        // The recordset still has its unfinished new row here; nothing of it may have reached the
        // table.
        QCOMPARE(db.scalar(u"select count(*) from t"_s), Value(0));

        // The bulk writer refuses what a recordset refuses, adding or changing a row.
        db.Execute(u"insert into t (名前) values ('x')"_s);
        // A good column comes first and the refused one second, so a half-written row would be
        // visible in 名前. For the "text too long" case both entries are 名前, and the long value must
        // still be refused.
        const QStringList columns{u"名前"_s, column};
        try {
            TableWriter writer(db, u"t"_s, columns);
            try {
                writer.insert({Value(u"y"_s), value});
                QFAIL("the writer added the value");
            } catch (const DbError &e) {
                QCOMPARE(e.number(), number);
            }
            try {
                // Takes the id of the single row 'x' from the table, so the update has a real row
                // to aim at and can only fail because of the value.
                writer.update(*db.scalar(u"select rowid from t"_s).toInteger(), {Value(u"y"_s), value});
                QFAIL("the writer changed the row");
            } catch (const DbError &e) {
                QCOMPARE(e.number(), number);
            }
        } catch (const DbError &e) {
            // an unknown column is refused when the writer is made
            QCOMPARE(e.number(), number);
        }
        // Still exactly "x": a "y" added by insert would give "x,y", and one written by update
        // would give "y".
        QCOMPARE(db.scalar(u"select group_concat(名前) from t"_s), Value(u"x"_s));
    }

    // Rows written in bulk are stored as a recordset stores them, the types converted alike.
    void writerStoresAsARecordsetDoes()
    {
        // The order here fixes the order of the values in each insert and update below. メモ and 小
        // are left out, so they stay Null in the added row.
        const QStringList columns{u"名前"_s, u"数"_s, u"量"_s, u"日付"_s, u"済"_s, u"長"_s, u"金額"_s};
        const QList<Value> values{Value(u"見積"_s),
                                  Value(u"12"_s),
                                  Value(12.75),
                                  Value(u"2006/02/10"_s),
                                  Value(true),
                                  Value(2.5),
                                  Value(*Currency::fromString(u"1234.5678"))};
        auto rs = db.OpenRecordset(u"t"_s);
        rs.AddNew();
        for (int i = 0; i < columns.size(); ++i)
            rs[columns[i]] = values[i];
        rs.Update();
        TableWriter writer(db, u"t"_s, columns);
        const std::int64_t added = writer.insert(values);
        // The two typeof columns compare how dates and money are stored, since a number and a text
        // can look the same once turned into strings.
        const QString row = u"select 名前, メモ, 数, 長, 小, 金額, 量, 日付, 済, typeof(日付), typeof(金額) "
                            "from t where rowid = ?"_s;
        const auto dump = [&](std::int64_t rowid) {
            QStringList out;
            Recordset r = db.OpenRecordset(row, {Value(rowid)});
            for (int i = 0; i < r.fieldNames().size(); ++i)
                out << r.value(i).toString();
            return out;
        };
        // After Update the recordset stands on the row it added, so its bookmark is that row's id.
        QCOMPARE(dump(added), dump(rs.Bookmark()));
        QCOMPARE(db.scalar(u"select 済 from t where rowid = ?"_s, {Value(added)}), Value(true));

        // The values follow columns: 名前, 数, 量, 日付, 済, 長, 金額. Null clears a field that held
        // something, and true from update means that a row with this id was found.
        QVERIFY(writer.update(added, {Value(u"変更"_s), Value(3), Value(), Value(QDate(2024, 5, 1)),
                                      Value(false), Value(), Value()}));
        // mid(0, 9) drops the two typeof columns. The list follows the select, not columns, and
        // Null turns into an empty string.
        QCOMPARE(dump(added).mid(0, 9), (QStringList{u"変更"_s, QString(), u"3"_s, QString(), QString(),
                                                     QString(), QString(), u"2024/05/01"_s, u"False"_s}));
        // no row under that id
        QVERIFY(!writer.update(added + 100, values));
        // The update of an unknown id must not have added a row: one came from the recordset and
        // one from the writer.
        QCOMPARE(db.scalar(u"select count(*) from t"_s), Value(2));
        QVERIFY_THROWS_EXCEPTION(DbError, TableWriter(db, u"ない"_s, columns));
    }

    // Exactly at the limit, the counterpart of the eleven characters that refusedValues expects to
    // fail. Counting bytes would refuse this text.
    void textFitsByCharacters()
    {
        auto rs = db.OpenRecordset(u"t"_s);
        rs.AddNew();
        rs[u"名前"_s] = Value(u"見積書見積書見積書見"_s); // ten characters, thirty UTF-8 bytes
        rs.Update();
        QCOMPARE(rs.value(u"名前"_s), Value(u"見積書見積書見積書見"_s));
    }

    // Checks that rows are read in the order they were added when a query asks for no order. A run
    // in descending order is needed, since an ascending one would also pass if the rows were
    // sorted by n.
    void rowsComeBackInTheOrderAdded()
    {
        db.Execute(u"create table w (n INTEGER16, s TEXT(10))"_s);
        // One recordset adds all the rows, so this also covers AddNew called again after each
        // Update.
        auto add = [&](const QList<int> &order) {
            auto rs = db.OpenRecordset(u"w"_s);
            for (int n : order) {
                rs.AddNew();
                rs[u"n"_s] = Value(n);
                rs.Update();
            }
        };
        auto read = [&](const QString &query) {
            QList<int> got;
            for (auto rs = db.OpenRecordset(query); !rs.isEOF(); rs.MoveNext())
                got << int(*rs.value(u"n"_s).toInteger());
            return got;
        };
        QList<int> ascending, descending;
        for (int i = 1; i <= 100; ++i) {
            ascending << i;
            // Prepending turns the same loop into 100, 99, ... 1.
            descending.prepend(i);
        }
        add(ascending);
        QCOMPARE(read(u"w"_s), ascending);
        QCOMPARE(read(u"select * from w"_s), ascending);
        db.Execute(u"delete from w"_s);
        add(descending);
        QCOMPARE(read(u"w"_s), descending);
        QCOMPARE(read(u"select n from w where n > 0"_s), descending);
        // an insert from an ordered query adds the rows in that order
        db.Execute(u"delete from w"_s);
        // The source yields 3, 1, 2; the insert must follow the sorted order, so reading without
        // an order gives 1, 2, 3.
        db.Execute(
            u"insert into w (n) select n from (select 3 as n union all select 1 union all select 2) order by n"_s);
        QCOMPARE(read(u"w"_s), (QList<int>{1, 2, 3}));
    }

    // A recordset over a single table can be edited even with a condition and a parameter; one
    // over an aggregate has no table row behind it and must refuse AddNew.
    void editAndDeleteThroughAQuery()
    {
        db.Execute(u"insert into t (名前, 数) values ('a', 1), ('b', 2), ('c', 3)"_s);
        auto rs = db.OpenRecordset(u"select * from t where 名前 = ?"_s, {Value(u"b"_s)});
        QVERIFY(rs.isUpdatable());
        QCOMPARE(rs.RecordCount(), 1);
        rs.Edit();
        rs[u"数"_s] = Value(20);
        QCOMPARE(rs.value(u"数"_s), Value(20)); // the edit buffer reads back
        rs.Update();
        QCOMPARE(db.scalar(u"select 数 from t where 名前 = 'b'"_s), Value(20));
        auto all = db.OpenRecordset(u"t"_s);
        all.MoveNext();
        // Marks row b. After the delete, the recordset moves on to the next row, c, and looking up
        // the mark returns false.
        const auto mark = all.Bookmark();
        all.Delete();
        QCOMPARE(all.value(u"名前"_s), Value(u"c"_s));
        QVERIFY(!all.seekBookmark(mark));
        QCOMPARE(db.scalar(u"select count(*) from t"_s), Value(2));
        // an aggregate is read-only
        QVERIFY(!db.OpenRecordset(u"select count(*) as n from t"_s).isUpdatable());
        QVERIFY_THROWS_EXCEPTION(DbError, db.OpenRecordset(u"select count(*) as n from t"_s).AddNew());
    }

    // A clone has a position of its own but shares bookmarks with its source: rs moves to the
    // second row, and the clone gets there through the bookmark.
    void cloneAndRequery()
    {
        db.Execute(u"insert into t (名前) values ('a'), ('b')"_s);
        auto rs = db.OpenRecordset(u"t"_s);
        auto clone = rs.Clone();
        rs.MoveNext();
        QVERIFY(clone.seekBookmark(rs.Bookmark()));
        QCOMPARE(clone.value(u"名前"_s), Value(u"b"_s));
        db.Execute(u"insert into t (名前) values ('c')"_s);
        QCOMPARE(rs.RecordCount(), 2); // a change made elsewhere shows after a requery
        rs.Requery();
        QCOMPARE(rs.RecordCount(), 3);
    }

    // Each typed text holds a character that LIKE or another pattern dialect treats as special,
    // and it must find only names containing it literally. The table holds decoys: an unescaped
    // "10%" would also find 100円引き, "a_b" would find axb, and a bracket set would find 特価.
    void patternCharactersMatchThemselves_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("apostrophe") << u"O'Hara"_s << false << QStringList{u"O'Hara商事"_s};
        QTest::newRow("percent") << u"10%"_s << false << QStringList{u"10%引き"_s};
        QTest::newRow("underscore") << u"a_b"_s << false << QStringList{u"a_b"_s};
        QTest::newRow("bracket") << u"[特]"_s << false << QStringList{u"[特]価格"_s};
        QTest::newRow("star") << u"*"_s << false << QStringList{u"*印"_s};
        QTest::newRow("backslash") << u"\\"_s << false << QStringList{u"c:\\data"_s};
        QTest::newRow("plain part") << u"商"_s << false << QStringList{u"O'Hara商事"_s};
        QTest::newRow("at start, percent") << u"10%"_s << true << QStringList{u"10%引き"_s};
        QTest::newRow("at start, underscore") << u"a_"_s << true << QStringList{u"a_b"_s};
        // [特]価格 also contains the character but starts with a bracket, so only 特価 is found.
        QTest::newRow("at start only") << u"特"_s << true << QStringList{u"特価"_s};
    }
    void patternCharactersMatchThemselves()
    {
        QFETCH(QString, typed);
        QFETCH(bool, atStart);
        QFETCH(QStringList, found);
        // left(10) keeps the names within TEXT(10); the ones listed are all shorter.
        for (const auto name : {u"O'Hara商事", u"10%引き", u"100円引き", u"a_b", u"axb", u"[特]価格", u"特価",
                                u"*印", u"c:\\data"})
            db.Execute(u"insert into t (名前) values (?)"_s, {Value(QString::fromUtf16(name).left(10))});
        QStringList got;
        // Only the pattern is bound. The escape clause is fixed SQL text added after the
        // placeholder, and has to go with the patterns made by likeContains and likeStartsWith.
        for (auto rs = db.OpenRecordset(
                 u"select 名前 from t where 名前 like ?"_s + QString::fromUtf16(SqlText::LikeEscape),
                 {Value(atStart ? SqlText::likeStartsWith(typed) : SqlText::likeContains(typed))});
             !rs.isEOF(); rs.MoveNext())
            got << rs.value(u"名前"_s).toString();
        QCOMPARE(got, found);
    }

    // A text holding a NUL is stored, read and matched whole.
    void textsWithNulAreWhole()
    {
        // Three characters: a, NUL, b. The neighbours catch mistakes: a pattern cut at the NUL
        // would become "%a" and find zzza, and dropping the NUL would find ab.
        const QString withNul = u"a"_s + QChar(0) + u"b"_s;
        const QString inside = u"x"_s + withNul + u"x"_s;
        for (const QString &name : {u"zzza"_s, withNul, inside, u"ab"_s})
            db.Execute(u"insert into t (名前) values (?)"_s, {Value(name)});
        // Insertion order gives the row ids, so the second name has rowid 2.
        QCOMPARE(db.scalar(u"select 名前 from t where rowid = 2"_s), Value(withNul));
        QCOMPARE(db.scalar(u"select count(*) from t where 名前 = ?"_s, {Value(withNul)}), Value(1));
        QStringList got;
        for (auto rs = db.OpenRecordset(u"select 名前 from t where 名前 like ?"_s +
                                            QString::fromUtf16(SqlText::LikeEscape),
                                        {Value(SqlText::likeContains(withNul))});
             !rs.isEOF(); rs.MoveNext())
            got << rs.value(u"名前"_s).toString();
        QCOMPARE(got, (QStringList{withNul, inside}));
    }

    // LIKE as the engine defines it: % any run, _ one character, an escape of one character, ASCII
    // letters in either case.
    void likeMatchesAsDefined_data()
    {
        QTest::addColumn<Value>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("escape"); // none when empty
        QTest::addColumn<Value>("result");
        // LIKE gives the integers 1 and 0, not a yes/no value.
        const Value yes(1), no(0);
        QTest::newRow("same") << Value(u"abc"_s) << u"abc"_s << QString() << yes;
        QTest::newRow("ASCII case") << Value(u"abc"_s) << u"ABC"_s << QString() << yes;
        // Only ASCII letters are folded: B matches b, but À does not match à, so the whole
        // comparison fails.
        QTest::newRow("other letters keep case") << Value(u"ÀB"_s) << u"àb"_s << QString() << no;
        QTest::newRow("full-width keeps case") << Value(u"ＡＢ"_s) << u"ａｂ"_s << QString() << no;
        QTest::newRow("prefix") << Value(u"abc"_s) << u"a%"_s << QString() << yes;
        QTest::newRow("suffix") << Value(u"abc"_s) << u"%c"_s << QString() << yes;
        QTest::newRow("inside") << Value(u"abc"_s) << u"%b%"_s << QString() << yes;
        QTest::newRow("not inside") << Value(u"abc"_s) << u"%d%"_s << QString() << no;
        QTest::newRow("longer than the text") << Value(u"ab"_s) << u"abc"_s << QString() << no;
        QTest::newRow("shorter than the text") << Value(u"abc"_s) << u"ab"_s << QString() << no;
        // The first "ab" is followed by c, not d. The match must go back and try later starts,
        // finding "abd" at the fourth character.
        QTest::newRow("retries after a false start") << Value(u"abcabd"_s) << u"%abd"_s << QString() << yes;
        QTest::newRow("two runs") << Value(u"aXbXc"_s) << u"a%b%c"_s << QString() << yes;
        QTest::newRow("one character, three bytes") << Value(u"見積書"_s) << u"見_書"_s << QString() << yes;
        // Three underscores stand for three characters although the text is nine bytes in UTF-8.
        QTest::newRow("characters, not bytes") << Value(u"見積書"_s) << u"___"_s << QString() << yes;
        QTest::newRow("too few") << Value(u"見積書"_s) << u"__"_s << QString() << no;
        QTest::newRow("empty text, any run") << Value(u""_s) << u"%"_s << QString() << yes;
        QTest::newRow("empty text, one character") << Value(u""_s) << u"_"_s << QString() << no;
        QTest::newRow("escaped percent") << Value(u"a%b"_s) << u"a\\%b"_s << u"\\"_s << yes;
        QTest::newRow("escaped percent is no run") << Value(u"axb"_s) << u"a\\%b"_s << u"\\"_s << no;
        QTest::newRow("escaped escape") << Value(u"a\\b"_s) << u"a\\\\b"_s << u"\\"_s << yes;
        // An escape with nothing after it matches nothing, not even the text before it.
        QTest::newRow("escape at the end") << Value(u"a"_s) << u"a\\"_s << u"\\"_s << no;
        // Once % is the escape it no longer stands for a run: "%_" means a literal underscore.
        QTest::newRow("percent as the escape") << Value(u"a_"_s) << u"a%_"_s << u"%"_s << yes;
        QTest::newRow("a number") << Value(123) << u"1%"_s << QString() << yes;
        // Null gives Null, not no, even for the pattern that matches any text.
        QTest::newRow("Null") << Value() << u"%"_s << QString() << Value();
        QTest::newRow("NUL in the pattern")
            << Value(u"zzza"_s) << QString(u"%a"_s + QChar(0) + u"b%"_s) << QString() << no;
        QTest::newRow("NUL in both") << Value(QString(u"xa"_s + QChar(0) + u"bx"_s))
                                     << QString(u"%a"_s + QChar(0) + u"b%"_s) << QString() << yes;
    }
    void likeMatchesAsDefined()
    {
        QFETCH(Value, text);
        QFETCH(QString, pattern);
        QFETCH(QString, escape);
        QFETCH(Value, result);
        // The clause has to be left out when there is no escape, because SQLite accepts only a
        // single character there and an empty text would be an error.
        if (escape.isEmpty())
            QCOMPARE(db.scalar(u"select ? like ?"_s, {text, Value(pattern)}), result);
        else
            QCOMPARE(db.scalar(u"select ? like ? escape ?"_s, {text, Value(pattern), Value(escape)}), result);
    }

    // The error arises while the function is evaluated, so this also shows that a failure at that
    // stage reaches the caller as a DbError.
    void likeRefusesALongEscape()
    {
        QVERIFY_THROWS_EXCEPTION(DbError, db.scalar(u"select 'a' like 'a' escape 'ab'"_s));
    }

    // Statements are kept and used again: each use sees its own parameters, two recordsets of one text
    // open at once keep their own rows, and a failed statement is usable again.
    void statementsUsedAgainStartAfresh()
    {
        db.Execute(u"create table k (n INTEGER32, s TEXT(10))"_s);
        // The index makes the second 3 below fail while the statement runs, so it can be checked
        // that the same text works again with 6. Five rows plus that one give six.
        db.Execute(u"create unique index k_n on k (n)"_s);
        const QString insert = u"insert into k (n, s) values (?, ?)"_s;
        for (int n = 1; n <= 5; ++n)
            db.Execute(insert, {Value(n), Value(u"s%1"_s.arg(n))});
        QVERIFY_THROWS_EXCEPTION(DbError, db.Execute(insert, {Value(3), Value(u"again"_s)}));
        db.Execute(insert, {Value(6), Value(u"s6"_s)});
        QCOMPARE(db.scalar(u"select count(*) from k"_s), Value(6));

        const QString query = u"select * from k where n >= ? order by n"_s;
        // Both recordsets share one query text but not its parameter: high holds n = 5 and 6, all
        // holds the six rows from 1 up. Neither may disturb the other while both are open.
        auto high = db.OpenRecordset(query, {Value(5)});
        auto all = db.OpenRecordset(query, {Value(1)});
        QCOMPARE(high.RecordCount(), 2);
        QCOMPARE(all.RecordCount(), 6);
        high.Edit();
        high[u"s"_s] = Value(u"five"_s);
        high.Update();
        // Requery must use the parameter this recordset was opened with, 1, and not the 5 bound to
        // the same text by the other.
        all.Requery();
        QCOMPARE(all.RecordCount(), 6);
        // Positions count from zero, so 4 is the row with n = 5, the one changed through high.
        all.setPosition(4);
        QCOMPARE(all.value(u"s"_s), Value(u"five"_s));
        QCOMPARE(db.OpenRecordset(query, {Value(7)}).RecordCount(), 0);

        // More texts than are kept: the ones let go are prepared again.
        for (int i = 0; i < 300; ++i)
            QCOMPARE(db.scalar(u"select %1 + count(*) from k"_s.arg(i)), Value(i + 6));
        QCOMPARE(db.OpenRecordset(query, {Value(6)}).value(u"s"_s), Value(u"s6"_s));
    }

    // A statement kept from before reads the table as it is now, changed by another connection.
    void keptStatementsFollowTheSchema()
    {
        db.Execute(u"insert into t (名前) values ('a')"_s);
        // Running the query once before the change matters: it gives db a used statement whose
        // column list is then out of date.
        QCOMPARE(db.OpenRecordset(u"select * from t"_s).fieldNames().size(), 9);
        Database other = Database::open(db.path());
        // Code 4 makes a 32-bit integer column; addColumnsByTypeCode lists the codes.
        other.CreateField(u"t"_s, u"追加"_s, 4, 0);
        auto rs = db.OpenRecordset(u"select * from t"_s);
        QCOMPARE(rs.fieldNames().size(), 10);
        QVERIFY(rs.value(u"追加"_s).isNull());
        // Writing to the new column shows that the editing side, not only the reading side, has
        // learned of it.
        rs.Edit();
        rs[u"追加"_s] = Value(7);
        rs.Update();
        QCOMPARE(rs.value(u"追加"_s), Value(7));
        // replaced by a table of other columns under the same name
        other.Execute(u"drop table t"_s);
        other.Execute(u"create table t (別 TEXT(5))"_s);
        other.Execute(u"insert into t (別) values ('b')"_s);
        // Same query text, but the table now has one column under another name. Nothing remembered
        // about the old columns may be used for reading or for adding.
        rs = db.OpenRecordset(u"select * from t"_s);
        QCOMPARE(rs.fieldNames(), QStringList{u"別"_s});
        QCOMPARE(rs.value(u"別"_s), Value(u"b"_s));
        rs.AddNew();
        rs[u"別"_s] = Value(u"c"_s);
        rs.Update();
        QCOMPARE(other.scalar(u"select group_concat(別) from t"_s), Value(u"b,c"_s));
    }

    // What a recordset shows after Update is what a fresh read of the row gives, however the table
    // stores it.
    void updatedRowsShowWhatIsStored_data()
    {
        QTest::addColumn<QString>("declaration");
        QTest::addColumn<Value>("value"); // Null: nothing assigned
        // Half of a surrogate pair is not valid text, so what is stored can differ from what was
        // assigned; the recordset must then show the stored form.
        const QString lone = QString(QChar(0xD800)) + u"x"_s;
        QTest::newRow("text") << u"TEXT(10)"_s << Value(u"見積"_s);
        QTest::newRow("text with a lone surrogate") << u"TEXT(10)"_s << Value(lone);
        QTest::newRow("number as text") << u"TEXT(10)"_s << Value(12);
        QTest::newRow("date as text") << u"LONGTEXT"_s << Value(QDate(2024, 3, 15));
        QTest::newRow("text as a number") << u"INTEGER16"_s << Value(u" 12 "_s);
        QTest::newRow("halves to even") << u"INTEGER32"_s << Value(2.5);
        QTest::newRow("money from text") << u"CURRENCY"_s << Value(u"1234.5678"_s);
        // SQLite stores Null when given a NaN.
        QTest::newRow("not a number") << u"DOUBLE"_s << Value(std::nan(""));
        QTest::newRow("date from text") << u"DATE"_s << Value(u"2006/2/10"_s);
        // This date and the next have years of fewer and more than four digits, where a
        // fixed-width date format could lose or misread something.
        QTest::newRow("early date") << u"DATE"_s << Value(QDate(50, 1, 2));
        QTest::newRow("late date") << u"DATE"_s << Value(QDate(12000, 1, 2));
        QTest::newRow("yes/no Null") << u"YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 0"_s << Value();
        QTest::newRow("yes/no default one") << u"YESNO NOT NULL ON CONFLICT REPLACE DEFAULT 1"_s << Value();
        QTest::newRow("default text") << u"TEXT(10) DEFAULT 'なし'"_s << Value();
        QTest::newRow("Null replaced by the default")
            << u"TEXT(10) NOT NULL ON CONFLICT REPLACE DEFAULT 'x'"_s << Value();
        // This column is the row id itself, so SQLite fills in a number when it gets Null.
        QTest::newRow("row id") << u"INTEGER PRIMARY KEY"_s << Value();
        QTest::newRow("undeclared") << QString() << Value(u"12"_s);
        // NUMERIC affinity turns the text "12.0" into the integer 12, so the stored value differs
        // in type from the assigned one.
        QTest::newRow("numeric affinity") << u"NUMERIC"_s << Value(u"12.0"_s);
    }
    void updatedRowsShowWhatIsStored()
    {
        QFETCH(QString, declaration);
        QFETCH(Value, value);
        db.Execute(u"create table u (c %1, other TEXT(5))"_s.arg(declaration));
        // Matters for rows whose value is Null: the first pass leaves c unassigned, so the column
        // default applies, and the second assigns Null outright. Other rows simply assign the
        // value twice.
        for (const bool assignNull : {false, true}) {
            auto rs = db.OpenRecordset(u"u"_s);
            rs.AddNew();
            if (!value.isNull() || assignNull)
                rs[u"c"_s] = value;
            rs[u"other"_s] = Value(u"o"_s);
            rs.Update();
            // By the second pass the table has two rows; the one just added is the last, in both
            // recordsets.
            rs.MoveLast();
            // A new recordset holds nothing from the first one's buffer, so it serves as the
            // reference for what the table really contains.
            const auto fresh = [&] { return db.OpenRecordset(u"u"_s); };
            auto stored = fresh();
            stored.MoveLast();
            QCOMPARE(rs.value(u"c"_s), stored.value(u"c"_s));
            QCOMPARE(rs.value(u"other"_s), stored.value(u"other"_s));
            // an edit of the other column keeps what c holds
            rs.Edit();
            rs[u"other"_s] = Value(u"p"_s);
            rs.Update();
            stored = fresh();
            stored.MoveLast();
            QCOMPARE(rs.value(u"c"_s), stored.value(u"c"_s));
            QCOMPARE(rs.value(u"other"_s), Value(u"p"_s));
        }
        // a trigger's change shows too
        db.Execute(u"create trigger u_mark after update on u begin update u set other = 'trig' where rowid = "
                   "new.rowid and new.other <> 'trig'; end"_s);
        // The recordset writes 'q' and the trigger at once changes it to 'trig'. Showing 'trig' is
        // possible only if the row is read again after the write. The trigger's condition keeps
        // its own update from setting it off again.
        auto rs = db.OpenRecordset(u"u"_s);
        rs.Edit();
        rs[u"other"_s] = Value(u"q"_s);
        rs.Update();
        QCOMPARE(rs.value(u"other"_s), Value(u"trig"_s));
    }

    void editingTheRowIdMovesTheRow()
    {
        // An INTEGER PRIMARY KEY is the row id under another name, so changing id changes the key
        // by which the recordset finds its row.
        db.Execute(u"create table r (id INTEGER PRIMARY KEY, s TEXT(5))"_s);
        db.Execute(u"insert into r (s) values ('x')"_s);
        auto rs = db.OpenRecordset(u"r"_s);
        rs.Edit();
        rs[u"id"_s] = Value(42);
        rs.Update();
        QCOMPARE(rs.Bookmark(), 42);
        QCOMPARE(rs.value(u"id"_s), Value(42));
        QCOMPARE(rs.value(u"s"_s), Value(u"x"_s));
        // The second edit must look for row 42. With the old id 1 it would find no row, and the
        // change would be lost.
        rs.Edit();
        rs[u"s"_s] = Value(u"y"_s);
        rs.Update();
        QCOMPARE(db.scalar(u"select s from r where id = 42"_s), Value(u"y"_s));
    }

    // Adds a column for each accepted type code and checks the declared type read back. Column
    // names carry the code, c1 to c10, so a mismatch shows which one failed; a name differing only
    // in case counts as in use.
    void addColumnsByTypeCode()
    {
        const struct {
            int code;
            ColumnType type;
        } cases[] = {{1, ColumnType::YesNo},     {2, ColumnType::Byte},     {3, ColumnType::Integer16},
                     {4, ColumnType::Integer32}, {5, ColumnType::Currency}, {8, ColumnType::Date},
                     {10, ColumnType::Text}};
        db.Execute(u"create table g (k TEXT(10))"_s);
        // A row that exists before the columns are added, so their values for old rows can be
        // checked.
        db.Execute(u"insert into g (k) values ('x')"_s);
        for (const auto &c : cases)
            db.CreateField(u"g"_s, u"c%1"_s.arg(c.code), c.code, 20);
        const auto cols = db.columns(u"g"_s);
        QCOMPARE(cols.size(), 8);
        // Offset by one because the first column is k, which the table was created with.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(cols[i + 1].name, u"c%1"_s.arg(cases[i].code));
            QCOMPARE(cols[i + 1].type, cases[i].type);
        }
        QCOMPARE(cols[7].size, 20);
        // the existing row reads false in the new yes/no column; the text column takes the empty text
        auto rs = db.OpenRecordset(u"g"_s);
        QCOMPARE(rs.value(u"c1"_s), Value(false));
        rs.Edit();
        rs[u"c10"_s] = Value(u""_s);
        rs.Update();
        QCOMPARE(db.scalar(u"select c10 from g"_s), Value(u""_s));
        // a name in use fails, the caller can skip it and go on
        QVERIFY_THROWS_EXCEPTION(DbError, db.CreateField(u"g"_s, u"C1"_s, 1, 0));
        // Code 7 is not accepted, and on the next line neither is a table that does not exist.
        QVERIFY_THROWS_EXCEPTION(DbError, db.CreateField(u"g"_s, u"d"_s, 7, 0));
        QVERIFY_THROWS_EXCEPTION(DbError, db.CreateField(u"nothere"_s, u"d"_s, 1, 0));
        // The name d is still free, so the refused attempts left nothing behind: k, seven typed
        // columns and d make nine.
        db.CreateField(u"g"_s, u"d"_s, 4, 0);
        QCOMPARE(db.columns(u"g"_s).size(), 9);
    }

    void columnsAddedThroughAnotherConnectionShow()
    {
        // Asking before the change matters: an answer remembered from here would be wrong after
        // the other connection adds its column.
        QCOMPARE(db.columns(u"t"_s).size(), 9);
        Database other = Database::open(db.path());
        other.CreateField(u"t"_s, u"追加"_s, 4, 0);
        QCOMPARE(db.columns(u"t"_s).size(), 10);
        auto rs = db.OpenRecordset(u"t"_s);
        rs.AddNew();
        rs[u"追加"_s] = Value(3);
        rs.Update();
        QCOMPARE(other.scalar(u"select 追加 from t"_s), Value(3));
    }

    // A temporary table lives on its connection only: it shows which connection a handle has.
    void sharedConnectionIsHeldWhileAnyHandleIs()
    {
        const QString path = db.path();
        // Shared handles are matched by path and durability together: the same path with Full
        // gives another connection, and so does the plain open() behind db.
        Database first = Database::openShared(path, Database::Durability::Scratch);
        first.Execute(u"CREATE TEMP TABLE mine (x)"_s);
        auto seesMine = [](Database &d) { return d.hasTable(u"mine"_s, u"temp"_s); };

        Database second = Database::openShared(path, Database::Durability::Scratch);
        QVERIFY(seesMine(second));
        Database full = Database::openShared(path, Database::Durability::Full);
        QVERIFY(!seesMine(full));
        QVERIFY(!seesMine(db));

        // Closing the handle that was opened first must not end the connection while second still
        // holds it, so third joins it and sees the table.
        first.close();
        Database third = Database::openShared(path, Database::Durability::Scratch);
        QVERIFY(seesMine(third));
        second.close();
        third.close();
        // With its last handle closed the connection ended and took the temporary table with it,
        // so this one starts anew.
        Database fresh = Database::openShared(path, Database::Durability::Scratch);
        QVERIFY(!seesMine(fresh));
    }

    void tableDefinitionsLeaveOutTheEnginesOwn()
    {
        // AUTOINCREMENT makes SQLite create its own table, sqlite_sequence, in the file; the
        // listing and hasTable must both leave it out.
        db.Execute(u"create table a (x INTEGER PRIMARY KEY AUTOINCREMENT)"_s);
        db.Execute(u"insert into a default values"_s);
        const QStringList names = db.tableNames();
        // Tables come in the order they were created, not by name.
        QCOMPARE(names, (QStringList{u"t"_s, u"a"_s}));
        QVERIFY(db.hasTable(u"a"_s));
        QVERIFY(!db.hasTable(u"sqlite_sequence"_s));
    }

    void failuresCarryNumberAndDescription()
    {
        try {
            db.Execute(u"delete from 存在しない"_s);
            QFAIL("no error");
        } catch (const DbError &e) {
            QVERIFY(e.number() != 0);
            QVERIFY(e.description().contains(u"存在しない"));
        }
        // a text file is not a database
        const QString text = dir.filePath(u"KestMData2K.mdb"_s);
        {
            // The inner scope closes the file, so the text is on disk before it is opened as a
            // database.
            QFile f(text);
            f.open(QIODevice::WriteOnly);
            f.write("this is only a text file, not a database at all\n");
        }
        try {
            // SQLite itself can open any file and notices the content only when it first reads it,
            // so open() has to read something for the failure to appear here and not at a later
            // query.
            Database::open(text);
            QFAIL("opened");
        } catch (const DbError &e) {
            QCOMPARE(e.number(), 26); // the engine's "not a database"
            QVERIFY(e.description().contains(u"not a database"));
            QVERIFY(e.description().contains(text));
        }
        // a missing file, and no name at all (the engine would make a scratch database of it)
        for (const QString &path : {dir.filePath(u"missing/none.mdb"_s), QString()}) {
            try {
                Database::open(path);
                QFAIL("opened");
            } catch (const DbError &e) {
                QCOMPARE(e.number(), 14); // cannot open
            }
        }
    }

    void lockedFileFails()
    {
        const QString path = emptyFile(u"locked.db"_s);
        // A bare SQLite connection stands in for another program holding the file.
        sqlite3 *other = nullptr;
        sqlite3_open(path.toUtf8().constData(), &other);
        // Exclusive mode keeps the lock after the statements finish, until the connection closes;
        // in normal mode it would be released and the open below would succeed.
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; CREATE TABLE x (a); INSERT INTO x VALUES (1);",
                     nullptr, nullptr, nullptr);
        try {
            Database::open(path);
            QFAIL("opened a locked file");
        } catch (const DbError &e) {
            QCOMPARE(e.number(), 5); // busy: locked by another
        }
        sqlite3_close(other);
        Database::open(path); // free again
    }

    // A Transaction that goes out of scope without commit() undoes its work. A nested one only
    // joins the outer: its commit is undone too if the outer is not committed.
    void transactionRolledBackLeavesTablesAsTheyWere()
    {
        db.Execute(u"insert into t (名前, 数) values ('a', 1)"_s);
        {
            Transaction tx(db);
            db.Execute(u"delete from t"_s);
            {
                Transaction inner(db);
                db.Execute(u"insert into t (名前) values ('b')"_s);
                inner.commit();
            }
            // Inside the outer transaction the delete and the inner insert are both visible: a is
            // gone and b is there. Leaving the block brings a back and removes b.
            QCOMPARE(db.scalar(u"select count(*) from t"_s), Value(1));
        } // not committed
        QCOMPARE(db.scalar(u"select 名前 from t"_s), Value(u"a"_s));
        {
            Transaction tx(db);
            db.Execute(u"update t set 数 = 5"_s);
            tx.commit();
        }
        QCOMPARE(db.scalar(u"select 数 from t"_s), Value(5));
    }

    void oneStatementAtATimeWithBoundParameters()
    {
        // A second statement in the text makes the whole call fail; the check after it shows that
        // the drop did not run.
        QVERIFY_THROWS_EXCEPTION(DbError, db.Execute(u"delete from t; drop table t"_s));
        QVERIFY(db.hasTable(u"t"_s));
        // A placeholder without a value is an error and does not run as Null.
        QVERIFY_THROWS_EXCEPTION(DbError, db.Execute(u"delete from t where 名前 = ?"_s));
        // The quote and the SQL inside the value are stored as plain text, and Execute returns the
        // number of rows changed. The value has 21 characters: the TEXT(10) limit is applied by
        // recordsets and the bulk writer, not to plain SQL.
        QCOMPARE(db.Execute(u"insert into t (名前) values (?)"_s, {Value(u"x'); drop table t; --"_s)}), 1);
        QVERIFY(db.hasTable(u"t"_s));
    }
};

// Creates a main() with a QCoreApplication, so no display is needed. The moc file has to be
// included at the end because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(DbTest)
#include "tst_db.moc"
