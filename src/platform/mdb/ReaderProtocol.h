#pragma once
// What the Access reader process and the program that runs it agree on. Plain C++: the reader includes it
// too.
//
// The reader is run as  KestMdbReader tables FILE  or  KestMdbReader table FILE TABLE  and writes to stdout:
//   a first line "KestMdbReader 1";
//   for "tables": one table name a line;
//   for "table": a line of column names, a line of column type names, then one line per row in the order
//     the rows are stored;
//   a last line "\." (a lone backslash and dot), so a cut-off output is told from a complete one.
// Fields on a line are separated by a tab. Inside a field a backslash, tab, line feed and carriage return are
// written as \\, \t, \n and \r; Null is the field \N, the empty text an empty field. Text is UTF-8; a whole
// number in decimal; currency in decimal with four places ("2480.5000"); a floating number with 17
// significant digits, which gives back the same double; a date as "yyyy-mm-dd hh:mm:ss"; yes/no as 1 or 0.
// A binary or OLE column is listed, but its contents are not carried: it reads as Null.
//
// On failure it writes a short reason to stderr and exits with one of the codes below.

namespace ReaderProtocol {

inline constexpr const char *Magic = "KestMdbReader 1";
inline constexpr const char *End = "\\.";
inline constexpr const char *Null = "\\N";

enum Exit : int {
    Ok = 0,
    Usage = 1,
    Missing = 2,    // no file, or a folder, at the path
    Unreadable = 3, // the file cannot be opened for reading
    NotAccess = 4,  // its header is not that of a Jet 3 or Jet 4 database
    Damaged = 5,    // the header says Access, but the file cannot be read as one
    NoTable = 6,    // no such table
};

// Column type names, as written on the second line of a table.
inline constexpr const char *TypeText = "text";
inline constexpr const char *TypeMemo = "memo";
inline constexpr const char *TypeByte = "byte";
inline constexpr const char *TypeInt16 = "int16";
inline constexpr const char *TypeInt32 = "int32";
inline constexpr const char *TypeCurrency = "currency";
inline constexpr const char *TypeSingle = "single";
inline constexpr const char *TypeDouble = "double";
inline constexpr const char *TypeDate = "date";
inline constexpr const char *TypeBool = "bool";
inline constexpr const char *TypeDecimal = "decimal";
inline constexpr const char *TypeGuid = "guid";
inline constexpr const char *TypeBinary = "binary";

} // namespace ReaderProtocol
