#pragma once
#include <cstdint>
#include <optional>

// A move of a grid's current cell: the row by bookmark (none past the last row) and the column.
struct CellMove {
    std::optional<std::int64_t> oldBookmark, newBookmark;
    int oldCol = 0, newCol = 0;
};
