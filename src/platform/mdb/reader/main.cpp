// KestMdbReader: reads one Access (Jet 3 or Jet 4) file with libmdb and writes what it was asked for to
// stdout, in the format of ReaderProtocol.h. It runs in a process of its own because libmdb can crash or
// loop for ever on a damaged file; the program ends it after a time limit. It only ever reads the file.
#include "platform/mdb/FileKind.h"
#include "platform/mdb/ReaderProtocol.h"

#include <QFile>

#include <glib.h> // before mdbtools.h, which uses its types without including it
#include <mdbtools.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace ReaderProtocol;

namespace {

FILE *out = nullptr;

[[noreturn]] void fail(Exit code, const char *reason)
{
    std::fprintf(stderr, "KestMdbReader: %s\n", reason);
    std::exit(code);
}

void appendEscaped(std::string &line, const char *text)
{
    for (const char *p = text; *p; ++p) {
        switch (*p) {
        case '\\':
            line += "\\\\";
            break;
        case '\t':
            line += "\\t";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            line += *p;
        }
    }
}

void writeLine(const std::string &line)
{
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
}

void finish()
{
    std::fputs(End, out);
    std::fputc('\n', out);
    if (std::fflush(out) != 0 || std::ferror(out))
        std::exit(Damaged); // the reading side went away; nothing left to tell it
    std::exit(Ok);
}

const char *typeName(int columnType)
{
    switch (columnType) {
    case MDB_BOOL:
        return TypeBool;
    case MDB_BYTE:
        return TypeByte;
    case MDB_INT:
        return TypeInt16;
    case MDB_LONGINT:
        return TypeInt32;
    case MDB_MONEY:
        return TypeCurrency;
    case MDB_FLOAT:
        return TypeSingle;
    case MDB_DOUBLE:
        return TypeDouble;
    case MDB_DATETIME:
        return TypeDate;
    case MDB_TEXT:
        return TypeText;
    case MDB_MEMO:
        return TypeMemo;
    case MDB_REPID:
        return TypeGuid;
    case MDB_NUMERIC:
        return TypeDecimal;
    default:
        return TypeBinary;
    }
}

// Fixed-size values are taken from the row's bytes (little-endian), not from libmdb's printed forms:
// its currency text would do, but its doubles have 16 digits, which does not always give the same double.
std::uint64_t littleEndian(const unsigned char *p, int bytes)
{
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

double asDouble(std::uint64_t bits)
{
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

void appendDouble(std::string &line, double d)
{
    if (std::isnan(d)) {
        line += "nan";
        return;
    }
    if (std::isinf(d)) {
        line += d < 0 ? "-inf" : "inf";
        return;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", d);
    line += text;
}

// A Jet date is days since 1899-12-30; before that day the whole days count down while the fraction
// (the time of day) still counts forward. Rounded to the second, as libmdb rounds.
bool appendDate(std::string &line, double v)
{
    if (!std::isfinite(v) || v <= -657435.0 || v >= 2958466.0) // 0100-01-01 to 9999-12-31
        return false;
    const double whole = std::trunc(v);
    long long day = static_cast<long long>(whole);
    long long seconds = std::llround(std::fabs(v - whole) * 86400.0);
    day += seconds / 86400;
    seconds %= 86400;
    // Days since 0000-03-01 in the proleptic Gregorian calendar, then year, month and day.
    const long long z = day - 25569 + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    if (y < 100 || y > 9999)
        return false;
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", y, m, d, seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    line += text;
    return true;
}

void appendCurrency(std::string &line, std::int64_t raw)
{
    const std::uint64_t magnitude = raw < 0 ? 0 - std::uint64_t(raw) : std::uint64_t(raw);
    char text[40];
    std::snprintf(text, sizeof text, "%s%llu.%04llu", raw < 0 ? "-" : "",
                  static_cast<unsigned long long>(magnitude / 10000),
                  static_cast<unsigned long long>(magnitude % 10000));
    line += text;
}

// libmdb cuts a text at the handle's bind size, and writes one byte past a buffer it fills: make room for
// the whole memo. A converted byte becomes at most three bytes of UTF-8 (a CP932 half-width katakana,
// a UTF-16 unit of Jet 4).
void makeRoomForMemo(MdbHandle *mdb, const unsigned char *field, int size)
{
    std::size_t raw = mdb->fmt->pg_size;
    if (size >= MDB_MEMO_OVERHEAD) {
        const std::uint32_t length = std::uint32_t(littleEndian(field, 4));
        if (length & 0x80000000u)
            raw = std::size_t(size - MDB_MEMO_OVERHEAD); // in the row
        else if ((length & 0xff000000u) == 0)
            raw = length; // over several pages
    }
    mdb_set_bind_size(mdb, std::max<std::size_t>(MDB_BIND_SIZE, 3 * raw + 64));
}

void appendField(std::string &line, MdbHandle *mdb, MdbColumn *col, const MdbField &field)
{
    if (col->col_type == MDB_BOOL) { // the null bit holds the value: set means false
        line += field.is_null ? '0' : '1';
        return;
    }
    if (field.is_null) {
        line += Null;
        return;
    }
    const int pageSize = int(mdb->fmt->pg_size);
    if (field.start < 0 || field.siz < 0 || field.start + field.siz > pageSize)
        fail(Damaged, "a value lies outside its page");
    const unsigned char *p = mdb->pg_buf + field.start;
    auto need = [&](int bytes) {
        if (field.siz < bytes)
            fail(Damaged, "a value is shorter than its type");
    };
    switch (col->col_type) {
    case MDB_BYTE:
        need(1);
        line += std::to_string(p[0]);
        return;
    case MDB_INT:
        need(2);
        line += std::to_string(std::int16_t(littleEndian(p, 2)));
        return;
    case MDB_LONGINT:
        need(4);
        line += std::to_string(std::int32_t(littleEndian(p, 4)));
        return;
    case MDB_MONEY:
        need(8);
        appendCurrency(line, std::int64_t(littleEndian(p, 8)));
        return;
    case MDB_FLOAT: {
        need(4);
        const std::uint32_t bits = std::uint32_t(littleEndian(p, 4));
        float f;
        std::memcpy(&f, &bits, sizeof f);
        appendDouble(line, double(f));
        return;
    }
    case MDB_DOUBLE:
        need(8);
        appendDouble(line, asDouble(littleEndian(p, 8)));
        return;
    case MDB_DATETIME:
        need(8);
        if (!appendDate(line, asDouble(littleEndian(p, 8))))
            fail(Damaged, "a date lies outside the years 100 to 9999");
        return;
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_REPID: {
        if (col->col_type == MDB_MEMO)
            makeRoomForMemo(mdb, p, field.siz);
        if (col->col_type == MDB_REPID)
            need(16);
        char *text = mdb_col_to_string(mdb, mdb->pg_buf, field.start, col->col_type, field.siz);
        appendEscaped(line, text ? text : "");
        g_free(text);
        return;
    }
    case MDB_NUMERIC: {
        need(17);
        char *text = mdb_numeric_to_string(mdb, field.start, col->col_scale, col->col_prec);
        appendEscaped(line, text ? text : "");
        g_free(text);
        return;
    }
    default: // binary contents are not carried
        line += Null;
        return;
    }
}

MdbCatalogEntry *findTable(MdbHandle *mdb, const char *name)
{
    MdbCatalogEntry *sameButCase = nullptr;
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (!mdb_is_user_table(entry))
            continue;
        if (std::strcmp(entry->object_name, name) == 0)
            return entry;
        // Jet finds a table whatever the case of its name.
        if (!sameButCase && g_ascii_strcasecmp(entry->object_name, name) == 0)
            sameButCase = entry;
    }
    return sameButCase;
}

void writeTables(MdbHandle *mdb)
{
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (!mdb_is_user_table(entry))
            continue;
        std::string line;
        appendEscaped(line, entry->object_name);
        writeLine(line);
    }
}

void writeTable(MdbHandle *mdb, const char *name)
{
    MdbCatalogEntry *entry = findTable(mdb, name);
    if (!entry)
        fail(NoTable, "no such table");
    MdbTableDef *table = mdb_read_table(entry);
    if (!table || !mdb_read_columns(table))
        fail(Damaged, "the table's definition cannot be read");
    const unsigned count = table->num_cols;
    std::vector<MdbColumn *> columns(count);
    std::string names, types;
    for (unsigned i = 0; i < count; ++i) {
        columns[i] = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, i));
        if (i) {
            names += '\t';
            types += '\t';
        }
        appendEscaped(names, columns[i]->name);
        types += typeName(columns[i]->col_type);
    }
    writeLine(names);
    writeLine(types);

    std::vector<MdbField> fields(count ? count : 1);
    std::vector<const MdbField *> byColumn(count);
    unsigned rows = 0;
    std::string line;
    mdb_rewind_table(table);
    while (count && mdb_fetch_row(table)) {
        // Bound values cannot tell Null from the empty text; the row's own fields can.
        int start = 0;
        std::size_t length = 0;
        if (mdb_find_row(mdb, int(table->cur_row) - 1, &start, &length) != 0)
            fail(Damaged, "a row cannot be found on its page");
        const int cracked = mdb_crack_row(table, start & 0x1fff, length, fields.data());
        if (cracked < 0)
            fail(Damaged, "a row cannot be taken apart");
        std::fill(byColumn.begin(), byColumn.end(), nullptr);
        for (unsigned i = 0; i < count; ++i)
            if (fields[i].colnum >= 0 && unsigned(fields[i].colnum) < count)
                byColumn[fields[i].colnum] = &fields[i];
        line.clear();
        for (unsigned i = 0; i < count; ++i) {
            if (i)
                line += '\t';
            if (!byColumn[i])
                fail(Damaged, "a row lacks a column");
            appendField(line, mdb, columns[i], *byColumn[i]);
        }
        writeLine(line);
        ++rows;
    }
    // libmdb passes over a page or a row it cannot read as if it were not there: a table that gives fewer
    // rows than its definition counts is damaged, not short.
    if (rows != table->num_rows)
        fail(Damaged, "the table gives another number of rows than it counts");
}

} // namespace

int main(int argc, char **argv)
{
    const bool tables = argc == 3 && std::strcmp(argv[1], "tables") == 0;
    const bool table = argc == 4 && std::strcmp(argv[1], "table") == 0;
    if (!tables && !table) {
        std::fprintf(stderr, "usage: KestMdbReader tables FILE | KestMdbReader table FILE TABLE\n");
        return Usage;
    }
    // libmdb prints some warnings to stdout: keep our stdout for the data and send the rest to stderr.
    const int data = dup(STDOUT_FILENO);
    if (data < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0 || !(out = fdopen(data, "w")))
        fail(Usage, "cannot set up the output");
    static char buffer[1 << 16];
    std::setvbuf(out, buffer, _IOFBF, sizeof buffer);

    // Only our own settings: Access 97 text is in code page 932 (CP932 keeps 0x5C a backslash and has the
    // extension characters; SHIFT-JIS has neither), output is UTF-8, no debugging output, no search path.
    setenv("MDB_JET3_CHARSET", "CP932", 1);
    unsetenv("MDB_ICONV");
    unsetenv("MDBICONV");
    unsetenv("MDBOPTS");
    unsetenv("MDBPATH");

    const char *path = argv[2];
    const FileKind kind = fileKind(QFile::decodeName(path));
    switch (kind) {
    case FileKind::Missing:
    case FileKind::Folder:
        fail(Missing, "no file at the path");
    case FileKind::Unreadable:
        fail(Unreadable, "the file cannot be read");
    case FileKind::Empty:
    case FileKind::SQLite:
    case FileKind::Other:
        fail(NotAccess, "not an Access 97 or Access 2000 file");
    case FileKind::Jet3:
    case FileKind::Jet4:
        break;
    }
    // A Jet file is whole pages; one cut short is damaged, before libmdb reads past its end.
    struct stat st;
    const off_t page = kind == FileKind::Jet3 ? 2048 : 4096;
    if (stat(path, &st) != 0)
        fail(Unreadable, "the file cannot be read");
    if (st.st_size % page != 0 || st.st_size < 3 * page)
        fail(Damaged, "the file is not a whole number of pages");

    MdbHandle *mdb = mdb_open(path, MDB_NOFLAGS); // read-only
    if (!mdb)
        fail(Damaged, "libmdb cannot open the file");
    if ((kind == FileKind::Jet3) != bool(IS_JET3(mdb)))
        fail(Damaged, "the file's version differs from its header");
    if (!mdb_read_catalog(mdb, MDB_TABLE))
        fail(Damaged, "the list of tables cannot be read");

    std::fputs(Magic, out);
    std::fputc('\n', out);
    if (tables)
        writeTables(mdb);
    else
        writeTable(mdb, argv[3]);
    // The handle is left to the process's end: closing would only free memory.
    finish();
}
