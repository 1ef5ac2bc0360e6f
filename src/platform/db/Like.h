#pragma once
// Internal to the database layer.
#include <sqlite3.h>

// Makes LIKE on this connection compare whole texts, NUL characters included: the engine's own stops
// at the first one, so a pattern holding one matched far more than it says. Otherwise the same: `%` and
// `_` as wildcards, an optional one-character escape, ASCII letters without regard to case.
void registerLike(sqlite3 *db);
