#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>

// The engine's file layer for one test, over the system's: while it lives it is the default, so every
// database opened meanwhile goes through it. It can make reads, writes or syncs fail, and it can model
// the machine losing power: writes are held as the system holds them until a sync makes them durable,
// and a cut drops every write not yet synced and fails everything after it until the power is back.
// It never syncs the real files: durability is what it models, not what it asks of the disk.
class FaultyVfs {
public:
    enum class Op { Read, Write, Sync };

    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs &) = delete;
    FaultyVfs &operator=(const FaultyVfs &) = delete;

    // After `after` more operations of this kind succeed, each one fails with `code` until heal().
    void failFrom(Op op, int code, int after = 0);
    void heal();

    // Holds writes until their file is synced (off: they reach the file at once).
    void holdUnsyncedWrites(bool hold);
    // Writes and syncs (with truncates) since the VFS was made: the points where the power can go.
    std::int64_t writesAndSyncs() const { return operations; }
    // Cuts the power just before the write or sync numbered `n` (counted as writesAndSyncs counts).
    void cutPowerAt(std::int64_t n) { cutAt = n; }
    void cutPower();
    bool powerIsCut() const { return cut; }
    // Power back: every file holds what was synced before the cut. Close the connections first.
    void restorePower();

    struct File;
    struct Pending;

private:
    friend struct FileMethods;
    bool failing(Op op);
    bool countOperation();
    Pending &pendingFor(const char *path);

    sqlite3_vfs vfs{};
    sqlite3_vfs *real = nullptr;
    bool hold = false;
    bool cut = false;
    std::int64_t operations = 0;
    std::int64_t cutAt = 0;
    struct Failure {
        bool armed = false;
        int code = 0;
        int after = 0;
    };
    Failure failures[3];
    // Per path, what the system holds in memory for the file and has not yet written to it.
    std::map<std::string, std::unique_ptr<Pending>> pending;
    std::uint64_t unnamed = 0;
};
