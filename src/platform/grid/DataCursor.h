#pragma once
#include "platform/types/Value.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

class DataControl;

// A position on the rows of a DataControl, set by bookmark. Served from the control's rows as read; a row not
// read yet is read alone by its rowid. Cheap enough to make once per painted cell.
class DataCursor {
public:
    DataCursor() = default;

    // Positions the cursor on the row with this bookmark; false (and no row) when there is none.
    bool seekBookmark(std::int64_t bookmark);
    bool hasRow() const { return row.has_value(); }
    std::optional<std::int64_t> Bookmark() const { return bookmarkValue; }
    // A column of the row by name; Null without a row or for an unknown name.
    Value value(const QString &name) const;

private:
    friend class DataControl;
    explicit DataCursor(DataControl *control) : control(control) {}

    DataControl *control = nullptr;
    std::optional<std::int64_t> bookmarkValue;
    std::optional<QList<Value>> row;
};
