/*
 * Runs a separate program on an Access file and turns its lines of text into table names or an
 * AccessTable. run() checks the file, waits for the process, maps its exit code to an error and
 * strips the framing lines. The callers split lines at tabs first and undo the escapes afterwards,
 * so a tab or line feed inside a value is not taken for a separator. One malformed field rejects
 * the whole result as damaged; no partial table is returned.
 */
#include "AccessReader.h"

#include "AccessError.h"
#include "FileKind.h"
#include "ReaderProtocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

AccessError damaged(const QString &path)
{
    return AccessError(
        AccessError::Cause::Damaged, path,
        u"ファイル '%1' を Access のデータベースとして読み取れません。ファイルが壊れている可能性があります。"_s
            .arg(path));
}

// The reason is the end of a Japanese sentence, set in after the topic particle, so callers pass a
// predicate without a full stop. Both texts go in by one arg() call, so a path that contains "%2"
// is not itself filled in.
AccessError notAccess(const QString &path, const QString &why)
{
    return AccessError(
        AccessError::Cause::NotAccess, path,
        u"ファイル '%1' は%2。Access のデータベース (Access 97 または Access 2000 形式) ではありません。"_s
            .arg(path, why));
}

AccessError missing(const QString &path)
{
    return AccessError(AccessError::Cause::Missing, path, u"ファイル '%1' が見つかりません。"_s.arg(path));
}

AccessError unreadable(const QString &path)
{
    return AccessError(AccessError::Cause::Unreadable, path,
                       u"ファイル '%1' を読み取れません。読み取りの権限を確認してください。"_s.arg(path));
}

// Refuses what is no Access file before a reader is started for it.
void checkKind(const QString &path)
{
    // Every kind but the two Jet ones throws, so a return means the file was taken for Jet. The
    // reader can still refuse it later through its exit code.
    switch (fileKind(path)) {
    case FileKind::Missing:
        throw missing(path);
    case FileKind::Folder:
        throw AccessError(AccessError::Cause::Missing, path,
                          u"'%1' はフォルダーです。ファイルではありません。"_s.arg(path));
    case FileKind::Unreadable:
        throw unreadable(path);
    case FileKind::Empty:
        throw notAccess(path, u"空です"_s);
    case FileKind::SQLite:
        throw notAccess(path, u" SQLite のデータベースです"_s);
    case FileKind::Other:
        throw notAccess(path, u"データベースではないか、ほかの形式のファイルです"_s);
    case FileKind::Jet3:
    case FileKind::Jet4:
        return;
    }
}

// One field of a line, with its escapes undone; nothing for a malformed escape.
std::optional<QByteArray> unescape(QByteArrayView field)
{
    if (!field.contains('\\'))
        return field.toByteArray();
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash in last place has nothing after it to escape, so the field is malformed.
        if (++i == field.size())
            return std::nullopt;
        switch (field[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// The match is exact, case included. An unknown name gives nothing, which readTable treats as
// damage, so a new type must be added here as well as in the protocol.
std::optional<AccessType> typeFromName(QByteArrayView name)
{
    using namespace ReaderProtocol;
    static const std::pair<const char *, AccessType> types[] = {
        {TypeText, AccessType::Text},       {TypeMemo, AccessType::Memo},
        {TypeByte, AccessType::Byte},       {TypeInt16, AccessType::Integer16},
        {TypeInt32, AccessType::Integer32}, {TypeCurrency, AccessType::Currency},
        {TypeSingle, AccessType::Single},   {TypeDouble, AccessType::Double},
        {TypeDate, AccessType::DateTime},   {TypeBool, AccessType::YesNo},
        {TypeDecimal, AccessType::Decimal}, {TypeGuid, AccessType::Guid},
        {TypeBinary, AccessType::Binary},
    };
    for (const auto &[text, type] : types)
        if (name == QByteArrayView(text))
            return type;
    return std::nullopt;
}

// The caller must make sure that from + count lies within the text; parseDate does so by checking
// the length first. Signs and spaces are refused, and with at most four digits asked for n cannot
// overflow.
std::optional<int> digits(QByteArrayView text, qsizetype from, qsizetype count)
{
    int n = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        n = n * 10 + (text[i] - '0');
    }
    return n;
}

// "yyyy-mm-dd hh:mm:ss"
bool parseDate(QByteArrayView text, QDate &date, QTime &time)
{
    // The length is tested first, so the fixed positions after it are within the text. "1899-12-30
    // 08:05:00" gives the day 30 December 1899 and the time 08:05.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return false;
    const auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    const auto h = digits(text, 11, 2), mi = digits(text, 14, 2), s = digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s)
        return false;
    date = QDate(*y, *mo, *d);
    time = QTime(*h, *mi, *s);
    // Digits in the right places do not yet make a date: 2001-02-30 gets this far and is refused
    // here, as is an hour of 24.
    return date.isValid() && time.isValid();
}

// Currency comes with exactly four decimals: without its point it is the count of ten-thousandths.
std::optional<Currency> parseCurrency(QByteArrayView text)
{
    // The point must be the fifth byte from the end, with at least one byte before it. "12.3400"
    // has its point at 2 and gives 123400; "-0.5000" gives "-05000", so -5000 with its sign kept;
    // ".5000" is refused.
    const qsizetype point = text.size() - 5;
    if (point < 1 || text[point] != '.')
        return std::nullopt;
    QByteArray raw = text.first(point).toByteArray() + text.sliced(point + 1).toByteArray();
    // toLongLong() would accept a leading plus or surrounding spaces, which are not part of this
    // form.
    if (raw.contains('+') || raw.contains(' '))
        return std::nullopt;
    bool ok = false;
    const qlonglong n = raw.toLongLong(&ok);
    // Also catches an amount too large for 64 bits.
    if (!ok)
        return std::nullopt;
    return Currency::fromRaw(n);
}

std::optional<double> parseDouble(QByteArrayView text)
{
    // The three special values are matched by exact spelling. The finite check further down
    // refuses whatever else would convert to infinity or not-a-number, such as a number too large
    // for a double.
    if (text == "nan")
        return std::numeric_limits<double>::quiet_NaN();
    if (text == "inf")
        return std::numeric_limits<double>::infinity();
    if (text == "-inf")
        return -std::numeric_limits<double>::infinity();
    bool ok = false;
    const double d = text.toByteArray().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// The Value of one field; nothing when it does not read as its type.
std::optional<Value> parseValue(QByteArrayView field, AccessType type, QTime &time)
{
    // Compared with the field as it was sent, before any escape is undone. Yes/no columns have no
    // Null, so the mark counts as malformed there, while for the other types it gives an empty
    // Value.
    if (field == QByteArrayView(ReaderProtocol::Null))
        return type == AccessType::YesNo ? std::nullopt : std::optional<Value>(Value());
    switch (type) {
    case AccessType::Text:
    case AccessType::Memo:
    case AccessType::Decimal:
    case AccessType::Guid: {
        // Decimals and GUIDs stay text too, so a decimal loses no digits to a double.
        const auto bytes = unescape(field);
        if (!bytes)
            return std::nullopt;
        return Value(QString::fromUtf8(*bytes));
    }
    case AccessType::Byte:
    case AccessType::Integer16:
    case AccessType::Integer32: {
        bool ok = false;
        const qlonglong n = field.toByteArray().toLongLong(&ok);
        // The three widths share one 64-bit Value; the column's type still tells them apart.
        return ok ? std::optional<Value>(Value(std::int64_t(n))) : std::nullopt;
    }
    case AccessType::Currency: {
        const auto c = parseCurrency(field);
        return c ? std::optional<Value>(Value(*c)) : std::nullopt;
    }
    case AccessType::Single:
    case AccessType::Double: {
        const auto d = parseDouble(field);
        return d ? std::optional<Value>(Value(*d)) : std::nullopt;
    }
    case AccessType::DateTime: {
        QDate date;
        if (!parseDate(field, date, time))
            return std::nullopt;
        // The Value takes only the day. The time leaves through the reference parameter, which the
        // other types and Null do not touch.
        return Value(date);
    }
    case AccessType::YesNo:
        if (field == "1")
            return Value(true);
        if (field == "0")
            return Value(false);
        return std::nullopt;
    case AccessType::Binary:
        return std::nullopt; // only Null is written for it
    }
    return std::nullopt;
}

} // namespace

AccessReader::AccessReader(int timeLimit, QString program) : timeLimit(timeLimit), program(std::move(program))
{
}

QString AccessReader::defaultProgram()
{
    return QCoreApplication::applicationDirPath() + u"/KestMdbReader"_s;
}

QList<QByteArray> AccessReader::run(const QString &path, const QStringList &arguments,
                                    const QString &table) const
{
    checkKind(path);
    QProcess reader;
    reader.setProgram(program);
    reader.setArguments(arguments);
    // With the null device as input, a reader that tries to read gets end of file at once instead
    // of waiting.
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.setStandardErrorFile(QProcess::nullDevice());
    // One deadline covers starting and running: with a limit of 10000 ms, a start that takes 200
    // leaves 9800 for the work.
    const QDeadlineTimer deadline(timeLimit);
    reader.start(QIODevice::ReadOnly);
    if (!reader.waitForStarted(timeLimit))
        throw AccessError(AccessError::Cause::ReaderFailed, path,
                          u"Access のファイルを読み取るプログラム '%1' を起動できません。(%2)"_s.arg(
                              program, reader.errorString()));
    // waitForFinished() also returns false for a process that has already ended, so only one still
    // running counts as timed out. It takes -1 as waiting without end, hence the floor of 0.
    if (!reader.waitForFinished(int(std::max<qint64>(0, deadline.remainingTime()))) &&
        reader.state() != QProcess::NotRunning) {
        reader.kill();
        // Gives the killed process up to a second to end before the QProcess is destroyed.
        reader.waitForFinished(1000);
        throw AccessError(
            AccessError::Cause::TimedOut, path,
            u"ファイル '%1' の読み取りが %2 秒で終わらないため中止しました。ファイルが壊れている可能性があります。"_s
                .arg(path, QString::number(timeLimit / 1000.0)));
    }
    // Must come before the exit code is looked at, since that code means something only after a
    // normal exit.
    if (reader.exitStatus() != QProcess::NormalExit)
        throw damaged(path);
    switch (reader.exitCode()) {
    case ReaderProtocol::Ok:
        break;
    case ReaderProtocol::Missing:
        throw missing(path);
    case ReaderProtocol::Unreadable:
        throw unreadable(path);
    case ReaderProtocol::NotAccess:
        throw notAccess(path, u"データベースではないか、ほかの形式のファイルです"_s);
    case ReaderProtocol::NoTable:
        throw AccessError(AccessError::Cause::NoTable, path,
                          u"ファイル '%1' にテーブル '%2' がありません。"_s.arg(path, table));
    default:
        throw damaged(path);
    }
    // Even after Ok the frame is checked, so output that was cut short is not taken for a smaller
    // table. The least valid output, first line and end mark, splits into three parts and leaves
    // an empty list.
    QList<QByteArray> lines = reader.readAllStandardOutput().split('\n');
    // A whole output is the first line, the lines, the end mark and the empty rest after its line feed.
    if (lines.size() < 3 || lines.first() != ReaderProtocol::Magic || !lines.last().isEmpty() ||
        lines[lines.size() - 2] != ReaderProtocol::End)
        throw damaged(path);
    lines.removeLast();
    lines.removeLast();
    lines.removeFirst();
    return lines;
}

QStringList AccessReader::tableNames(const QString &path) const
{
    QStringList names;
    // An absolute path cannot be mistaken for an option and does not depend on the working
    // directory.
    for (const QByteArray &line : run(path, {u"tables"_s, QFileInfo(path).absoluteFilePath()}, {})) {
        const auto name = unescape(line);
        if (!name)
            throw damaged(path);
        names << QString::fromUtf8(*name);
    }
    return names;
}

AccessTable AccessReader::readTable(const QString &path, const QString &table) const
{
    // The name goes along twice: in the arguments for the reader to look up, and on its own for
    // the message when there is no such table.
    const QList<QByteArray> lines = run(path, {u"table"_s, QFileInfo(path).absoluteFilePath(), table}, table);
    if (lines.size() < 2)
        throw damaged(path);
    // Names and types are two parallel lines, paired by position, so their counts must agree.
    const QList<QByteArray> names = lines[0].split('\t');
    const QList<QByteArray> typeNames = lines[1].split('\t');
    if (names.size() != typeNames.size())
        throw damaged(path);
    QList<AccessColumn> columns;
    bool hasDates = false;
    // A table of no columns still has its two (empty) heading lines.
    if (!(names.size() == 1 && names[0].isEmpty() && typeNames[0].isEmpty())) {
        for (qsizetype i = 0; i < names.size(); ++i) {
            const auto name = unescape(names[i]);
            const auto type = typeFromName(typeNames[i]);
            if (!name || !type)
                throw damaged(path);
            columns << AccessColumn{QString::fromUtf8(*name), *type};
            hasDates = hasDates || *type == AccessType::DateTime;
        }
    }
    // The result carries the name as the caller wrote it, which can differ in case from the one in
    // the file.
    AccessTable result(table, columns);
    for (qsizetype r = 2; r < lines.size(); ++r) {
        const QList<QByteArray> fields = lines[r].split('\t');
        if (fields.size() != columns.size())
            throw damaged(path);
        QList<Value> values;
        QList<QTime> times;
        values.reserve(columns.size());
        // Without a date column the list stays empty, and timeOfDay() then answers with an invalid
        // time.
        if (hasDates)
            times.resize(columns.size());
        for (qsizetype i = 0; i < columns.size(); ++i) {
            // Fresh for each field, so the time of one date cannot carry over to the next column
            // and a Null date keeps an invalid time.
            QTime time;
            auto v = parseValue(fields[i], columns[i].type, time);
            if (!v)
                throw damaged(path);
            values << std::move(*v);
            if (hasDates)
                times[i] = time;
        }
        result.appendRow(std::move(values), std::move(times));
    }
    return result;
}
