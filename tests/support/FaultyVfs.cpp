/*
 * Wraps SQLite's default VFS so that tests can make reads, writes and syncs fail, hold back
 * unsynced writes and cut the power. SQLite calls the static functions in FileMethods, which reach
 * the FaultyVfs through pAppData or through the File. While holding is on, writes and truncates
 * queue up in a Pending per path, reads lay them over the real content, a sync hands them to the
 * real file and a power cut drops them. The object must outlive the connections opened through it.
 */
#include "FaultyVfs.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

// What the system holds for one file beyond what it has written: changes in the order they were made,
// and the size they give the file.
struct FaultyVfs::Pending {
    struct Change {
        bool truncate = false;
        sqlite3_int64 offset = 0; // of a write, or the size a truncate leaves
        std::string bytes;
    };
    // Order matters: 100 bytes written at 0 and then a truncate to 40 leave 40 bytes, while the
    // reverse leaves at least 100.
    std::vector<Change> changes;
    // Valid only while changes is not empty; hold() takes it from the real file at the first
    // change.
    sqlite3_int64 size = 0;
    bool temporary = false;
};

// The engine allocates this and, right after it, the real VFS's own file.
struct FaultyVfs::File {
    // Must stay the first member: SQLite passes a sqlite3_file pointer and FileMethods::of() casts
    // it to File.
    sqlite3_file base;
    FaultyVfs *owner;
    // Owned by the FaultyVfs and shared by the handles open on the same path, so each sees what
    // the others have written.
    Pending *pending;
    std::string *temporaryKey; // set for a file without a name, whose changes go with it
    sqlite3_file *real;
};

namespace {

constexpr int fileSize()
{
    // Rounds up to a multiple of 16 so that the real file placed behind it is aligned. With 8-byte
    // pointers File takes 40 bytes: (40 + 15) / 16 is 3, which gives 48.
    return int((sizeof(FaultyVfs::File) + 15) / 16 * 16);
}

int failureIndex(FaultyVfs::Op op)
{
    // The value of an Op is its index in failures, so the array must have an entry for each one.
    return int(op);
}

} // namespace

struct FileMethods {
    using File = FaultyVfs::File;
    static File *of(sqlite3_file *f) { return reinterpret_cast<File *>(f); }
    static sqlite3_file *real(sqlite3_file *f) { return of(f)->real; }

    static int close(sqlite3_file *f)
    {
        File *file = of(f);
        const int rc = file->real->pMethods->xClose(file->real);
        // Held changes of a named file stay with the owner after the close, as in a system cache,
        // and show again at the next open. An unnamed file cannot be opened again, so its entry
        // goes.
        if (file->temporaryKey) {
            file->owner->pending.erase(*file->temporaryKey);
            delete file->temporaryKey;
            file->temporaryKey = nullptr;
        }
        return rc;
    }

    static int read(sqlite3_file *f, void *buffer, int amount, sqlite3_int64 offset)
    {
        File *file = of(f);
        FaultyVfs &vfs = *file->owner;
        if (vfs.cut)
            return SQLITE_IOERR_READ;
        if (vfs.failing(FaultyVfs::Op::Read)) {
            const int code = vfs.failures[failureIndex(FaultyVfs::Op::Read)].code;
            // A short read gives zeros for what it could not read.
            if (code == SQLITE_IOERR_SHORT_READ)
                std::memset(buffer, 0, std::size_t(amount));
            return code;
        }
        // The real content comes first and the held changes are laid over it. The real file may
        // still be shorter than the held size, so a short read is not final here.
        const int rc = file->real->pMethods->xRead(file->real, buffer, amount, offset);
        const FaultyVfs::Pending &p = *file->pending;
        if (p.changes.empty())
            return rc;
        if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
            return rc;
        auto *out = static_cast<unsigned char *>(buffer);
        const sqlite3_int64 end = offset + amount;
        // Replayed oldest first, so that later changes cover earlier ones. For 100 bytes read at
        // 50, a held write of 100 bytes at 100 overlaps from 100 to 150 and fills the second half
        // of the buffer.
        for (const auto &c : p.changes) {
            if (c.truncate) {
                // Bytes behind a truncate become zeros, even if a later write makes the file
                // longer again. In the same read, a truncate to 120 clears the last 30 bytes.
                if (c.offset < end) {
                    const sqlite3_int64 from = std::max(c.offset, offset);
                    std::memset(out + (from - offset), 0, std::size_t(end - from));
                }
                continue;
            }
            const sqlite3_int64 from = std::max(c.offset, offset);
            const sqlite3_int64 to = std::min(c.offset + sqlite3_int64(c.bytes.size()), end);
            if (from < to)
                std::memcpy(out + (from - offset), c.bytes.data() + (from - c.offset),
                            std::size_t(to - from));
        }
        // The end of file is judged by the held size. With size 4096, reading 100 bytes at 4050
        // keeps 46, zeroes 54 and reports a short read, as SQLite expects.
        if (end > p.size) {
            const sqlite3_int64 from = std::max(p.size, offset);
            std::memset(out + (from - offset), 0, std::size_t(end - from));
            return SQLITE_IOERR_SHORT_READ;
        }
        return SQLITE_OK;
    }

    static int realSize(File *file, sqlite3_int64 &size)
    {
        return file->real->pMethods->xFileSize(file->real, &size);
    }

    static int hold(File *file, FaultyVfs::Pending::Change change)
    {
        FaultyVfs::Pending &p = *file->pending;
        // The first change starts from the size of the real file. If that cannot be read, nothing
        // is held and the error goes back to SQLite.
        if (p.changes.empty()) {
            if (const int rc = realSize(file, p.size); rc != SQLITE_OK)
                return rc;
        }
        // A write can only enlarge the file: at size 4096, 100 bytes at 4090 give 4190 and a write
        // further in changes nothing. A truncate sets the size outright.
        p.size = change.truncate ? change.offset
                                 : std::max(p.size, change.offset + sqlite3_int64(change.bytes.size()));
        p.changes.push_back(std::move(change));
        return SQLITE_OK;
    }

    static int write(sqlite3_file *f, const void *buffer, int amount, sqlite3_int64 offset)
    {
        File *file = of(f);
        FaultyVfs &vfs = *file->owner;
        // Counted before the armed failure is looked at, so a write that fails by failFrom()
        // counts towards cutAt too.
        if (vfs.countOperation())
            return SQLITE_IOERR_WRITE;
        if (vfs.failing(FaultyVfs::Op::Write))
            return vfs.failures[failureIndex(FaultyVfs::Op::Write)].code;
        // Once a file has held changes, later writes must join them even after holding is switched
        // off; written directly, they would be covered by the older bytes at the next read or
        // sync.
        if (!vfs.hold && file->pending->changes.empty())
            return file->real->pMethods->xWrite(file->real, buffer, amount, offset);
        return hold(file,
                    {false, offset, std::string(static_cast<const char *>(buffer), std::size_t(amount))});
    }

    static int truncate(sqlite3_file *f, sqlite3_int64 size)
    {
        File *file = of(f);
        FaultyVfs &vfs = *file->owner;
        // Truncates count towards a power cut, but an armed failure does not touch them.
        if (vfs.countOperation())
            return SQLITE_IOERR_TRUNCATE;
        if (!vfs.hold && file->pending->changes.empty())
            return file->real->pMethods->xTruncate(file->real, size);
        return hold(file, {true, size, {}});
    }

    static int sync(sqlite3_file *f, int)
    {
        File *file = of(f);
        FaultyVfs &vfs = *file->owner;
        // If the cut falls on this sync, countOperation() has already dropped the held changes, so
        // none of them reaches the file.
        if (vfs.countOperation())
            return SQLITE_IOERR_FSYNC;
        // An armed failure leaves the changes held, and a sync after heal() can still deliver
        // them.
        if (vfs.failing(FaultyVfs::Op::Sync))
            return vfs.failures[failureIndex(FaultyVfs::Op::Sync)].code;
        FaultyVfs::Pending &p = *file->pending;
        // If one step fails the list is kept whole, and the next sync starts again from the first
        // change.
        for (const auto &c : p.changes) {
            const int rc = c.truncate ? file->real->pMethods->xTruncate(file->real, c.offset)
                                      : file->real->pMethods->xWrite(file->real, c.bytes.data(),
                                                                     int(c.bytes.size()), c.offset);
            if (rc != SQLITE_OK)
                return rc;
        }
        // From here on the bytes are in the real file, out of reach of cutPower(). The real xSync
        // is not called.
        p.changes.clear();
        return SQLITE_OK;
    }

    static int size(sqlite3_file *f, sqlite3_int64 *size)
    {
        File *file = of(f);
        if (file->owner->cut)
            return SQLITE_IOERR_FSTAT;
        // While changes are held the real file has not grown or shrunk yet, so its own size would
        // be out of date.
        if (!file->pending->changes.empty()) {
            *size = file->pending->size;
            return SQLITE_OK;
        }
        return realSize(file, *size);
    }

    // Locks and shared memory go straight to the real file. They are not counted and keep working
    // after a power cut.
    static int lock(sqlite3_file *f, int level) { return real(f)->pMethods->xLock(real(f), level); }
    static int unlock(sqlite3_file *f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
    static int reserved(sqlite3_file *f, int *out)
    {
        return real(f)->pMethods->xCheckReservedLock(real(f), out);
    }
    static int control(sqlite3_file *f, int op, void *arg)
    {
        // Growing the file ahead of writes would bypass what is held.
        if (op == SQLITE_FCNTL_SIZE_HINT)
            return SQLITE_OK;
        return real(f)->pMethods->xFileControl(real(f), op, arg);
    }
    static int sectorSize(sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); }
    static int characteristics(sqlite3_file *f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
    static int shmMap(sqlite3_file *f, int region, int size, int extend, void volatile **out)
    {
        return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
    }
    static int shmLock(sqlite3_file *f, int offset, int n, int flags)
    {
        return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
    }
    static void shmBarrier(sqlite3_file *f) { real(f)->pMethods->xShmBarrier(real(f)); }
    static int shmUnmap(sqlite3_file *f, int deleteFlag)
    {
        return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
    }

    // Version 2: shared memory for the write-ahead log, but no memory-mapped reads, which would read
    // the real file past what is held.
    static inline const sqlite3_io_methods methods = {
        2,        close,    read,    write,      truncate,        sync,   size,    lock,
        unlock,   reserved, control, sectorSize, characteristics, shmMap, shmLock, shmBarrier,
        shmUnmap, nullptr,  nullptr};

    static FaultyVfs *owner(sqlite3_vfs *v) { return static_cast<FaultyVfs *>(v->pAppData); }

    static int open(sqlite3_vfs *v, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
    {
        FaultyVfs &vfs = *owner(v);
        File *file = of(f);
        // SQLite calls xClose only if pMethods is set, so it stays null until the open has fully
        // succeeded.
        file->base.pMethods = nullptr;
        if (vfs.cut)
            return SQLITE_CANTOPEN;
        // The real file lies in the same allocation, right behind File; szOsFile reserves room for
        // both.
        auto *realFile = reinterpret_cast<sqlite3_file *>(reinterpret_cast<char *>(f) + fileSize());
        realFile->pMethods = nullptr;
        const int rc = vfs.real->xOpen(vfs.real, name, realFile, flags, outFlags);
        if (rc != SQLITE_OK) {
            // The real VFS may set pMethods even when its open fails. SQLite sees only the outer
            // file, so the inner one must be closed here.
            if (realFile->pMethods)
                realFile->pMethods->xClose(realFile);
            return rc;
        }
        file->owner = &vfs;
        file->real = realFile;
        file->temporaryKey = nullptr;
        if (name) {
            file->pending = &vfs.pendingFor(name);
        } else {
            // SQLite passes no name for a temporary file. The running number gives each its own
            // Pending, and the leading control character keeps the key apart from full paths.
            file->temporaryKey = new std::string("\x01temporary " + std::to_string(++vfs.unnamed));
            file->pending = &vfs.pendingFor(file->temporaryKey->c_str());
            file->pending->temporary = true;
        }
        file->base.pMethods = &methods;
        return SQLITE_OK;
    }

    static int remove(sqlite3_vfs *v, const char *name, int syncDir)
    {
        FaultyVfs &vfs = *owner(v);
        if (vfs.cut)
            return SQLITE_IOERR_DELETE;
        // Without this, a new file under the same name would begin with the old one's changes. The
        // entry itself stays, since open handles may point to it. The deletion is not held back
        // but done at once.
        if (const auto it = vfs.pending.find(name); it != vfs.pending.end())
            it->second->changes.clear();
        return vfs.real->xDelete(vfs.real, name, syncDir);
    }
    static int access(sqlite3_vfs *v, const char *name, int flags, int *out)
    {
        return owner(v)->real->xAccess(owner(v)->real, name, flags, out);
    }
    static int fullPathname(sqlite3_vfs *v, const char *name, int n, char *out)
    {
        return owner(v)->real->xFullPathname(owner(v)->real, name, n, out);
    }
    static void *dlOpen(sqlite3_vfs *v, const char *name)
    {
        return owner(v)->real->xDlOpen(owner(v)->real, name);
    }
    static void dlError(sqlite3_vfs *v, int n, char *out)
    {
        owner(v)->real->xDlError(owner(v)->real, n, out);
    }
    static void (*dlSym(sqlite3_vfs *v, void *handle, const char *symbol))(void)
    {
        return owner(v)->real->xDlSym(owner(v)->real, handle, symbol);
    }
    static void dlClose(sqlite3_vfs *v, void *handle) { owner(v)->real->xDlClose(owner(v)->real, handle); }
    static int randomness(sqlite3_vfs *v, int n, char *out)
    {
        return owner(v)->real->xRandomness(owner(v)->real, n, out);
    }
    static int sleep(sqlite3_vfs *v, int micros) { return owner(v)->real->xSleep(owner(v)->real, micros); }
    static int currentTime(sqlite3_vfs *v, double *out)
    {
        return owner(v)->real->xCurrentTime(owner(v)->real, out);
    }
    static int lastError(sqlite3_vfs *v, int n, char *out)
    {
        return owner(v)->real->xGetLastError(owner(v)->real, n, out);
    }
    static int currentTimeInt64(sqlite3_vfs *v, sqlite3_int64 *out)
    {
        return owner(v)->real->xCurrentTimeInt64(owner(v)->real, out);
    }
};

FaultyVfs::FaultyVfs()
{
    // Must come before the registration below: afterwards the default would be this VFS, and
    // forwarding would call itself without end.
    real = sqlite3_vfs_find(nullptr);
    vfs.iVersion = 2;
    // SQLite allocates this many bytes per file, enough for File and the real file behind it.
    vfs.szOsFile = fileSize() + real->szOsFile;
    vfs.mxPathname = real->mxPathname;
    vfs.zName = "faulty";
    vfs.pAppData = this;
    vfs.xOpen = FileMethods::open;
    vfs.xDelete = FileMethods::remove;
    vfs.xAccess = FileMethods::access;
    vfs.xFullPathname = FileMethods::fullPathname;
    vfs.xDlOpen = FileMethods::dlOpen;
    vfs.xDlError = FileMethods::dlError;
    vfs.xDlSym = FileMethods::dlSym;
    vfs.xDlClose = FileMethods::dlClose;
    vfs.xRandomness = FileMethods::randomness;
    vfs.xSleep = FileMethods::sleep;
    vfs.xCurrentTime = FileMethods::currentTime;
    vfs.xGetLastError = FileMethods::lastError;
    vfs.xCurrentTimeInt64 = FileMethods::currentTimeInt64;
    // The 1 makes this the default, so connections that name no VFS go through it as well.
    sqlite3_vfs_register(&vfs, 1);
}

FaultyVfs::~FaultyVfs()
{
    sqlite3_vfs_unregister(&vfs);
    if (cut)
        return;
    // With the power on, the system writes what it holds sooner or later.
    for (const auto &[path, p] : pending) {
        // A temporary file has no path that could be opened here.
        if (p->temporary || p->changes.empty())
            continue;
        // Opened without O_CREAT, so a file that no longer exists is not brought back.
        const int fd = ::open(path.c_str(), O_WRONLY);
        if (fd < 0)
            continue;
        // Stops at the first failure, because applying later changes over a gap would leave a
        // state the file never had.
        for (const auto &c : p->changes) {
            const bool done = c.truncate ? ::ftruncate(fd, c.offset) == 0
                                         : ::pwrite(fd, c.bytes.data(), c.bytes.size(), c.offset) ==
                                               ssize_t(c.bytes.size());
            if (!done)
                break;
        }
        ::close(fd);
    }
}

void FaultyVfs::failFrom(Op op, int code, int after)
{
    // With after at 2, the next two operations of this kind pass and the third and later ones fail
    // until heal(). A new call replaces the earlier setting.
    failures[failureIndex(op)] = {true, code, after};
}

void FaultyVfs::heal()
{
    // Clears armed failures only; a power cut and held changes stay as they are.
    for (Failure &f : failures)
        f = {};
}

void FaultyVfs::holdUnsyncedWrites(bool on)
{
    // Switching off does not write out what is held; such a file keeps queueing until its next
    // successful sync.
    hold = on;
}

void FaultyVfs::cutPower()
{
    // Only the lists are emptied. The Pending entries must remain, because open files keep
    // pointers to them.
    cut = true;
    for (auto &[path, p] : pending)
        p->changes.clear();
}

void FaultyVfs::restorePower()
{
    cut = false;
    // The operation count is not reset, so a cutAt left in place would cut the power again at the
    // next write.
    cutAt = 0;
    for (auto &[path, p] : pending)
        p->changes.clear();
}

bool FaultyVfs::failing(Op op)
{
    Failure &f = failures[failureIndex(op)];
    if (!f.armed)
        return false;
    // Each call uses up one of the allowed successes, so an operation must ask exactly once.
    if (f.after > 0) {
        --f.after;
        return false;
    }
    return true;
}

bool FaultyVfs::countOperation()
{
    // Returns true when the operation must fail. With cutAt at 3 and a count starting from 0, two
    // operations pass; the third cuts the power, fails itself and takes the unsynced changes of
    // the first two with it.
    if (cut)
        return true;
    ++operations;
    if (cutAt > 0 && operations >= cutAt)
        cutPower();
    return cut;
}

FaultyVfs::Pending &FaultyVfs::pendingFor(const char *path)
{
    // Created on first use. The Pending lives behind a unique_ptr, so its address stays valid for
    // open files while the map grows.
    auto &entry = pending[path];
    if (!entry)
        entry = std::make_unique<Pending>();
    return *entry;
}
