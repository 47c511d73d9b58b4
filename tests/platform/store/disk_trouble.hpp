#pragma once
// A disk that fills up or fails, for the store tests: a SQLite file system over the real one that,
// while installed as the default, answers the way the real one answers a full disk (a write that
// would grow a file gives SQLITE_FULL; the shared-memory index cannot grow, SQLITE_IOERR_SHMSIZE) or
// a failing device (every read gives SQLITE_IOERR_READ). Writes within a file's present size still
// land, as they do on a full disk.
#include <sqlite3.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace plat::testing {

class DiskTrouble {
public:
    DiskTrouble() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "disk-trouble";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) ADD_FAILURE() << "cannot install the test file system";
    }
    ~DiskTrouble() { sqlite3_vfs_unregister(&vfs_); }
    DiskTrouble(const DiskTrouble&) = delete;
    DiskTrouble& operator=(const DiskTrouble&) = delete;

    // No room left (true) or room again (false).
    void SetFull(bool full) { full_ = full; }
    // Every read fails (true) or works again (false).
    void SetFailingReads(bool failing) { failingReads_ = failing; }

private:
    struct File {
        sqlite3_file base;
        DiskTrouble* owner;
        sqlite3_file* real; // the real file, in the bytes after this struct
    };

    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* Real(sqlite3_file* file) { return Of(file).real; }
    static const sqlite3_io_methods& RealMethods(sqlite3_file* file) { return *Real(file)->pMethods; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<DiskTrouble*>(vfs->pAppData);
        File& f = Of(file);
        f.owner = self;
        f.real = reinterpret_cast<sqlite3_file*>(&f + 1);
        const int rc = self->real_->xOpen(self->real_, name, f.real, flags, outFlags);
        f.base.pMethods = f.real->pMethods ? &Methods : nullptr;
        return rc;
    }

    static int Close(sqlite3_file* file) { return RealMethods(file).xClose(Real(file)); }
    static int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
        if (Of(file).owner->failingReads_) return SQLITE_IOERR_READ;
        return RealMethods(file).xRead(Real(file), buffer, amount, offset);
    }
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        if (Of(file).owner->full_) {
            sqlite3_int64 size = 0;
            if (RealMethods(file).xFileSize(Real(file), &size) != SQLITE_OK || offset + amount > size)
                return SQLITE_FULL;
        }
        return RealMethods(file).xWrite(Real(file), data, amount, offset);
    }
    static int Truncate(sqlite3_file* file, sqlite3_int64 size) { return RealMethods(file).xTruncate(Real(file), size); }
    static int Sync(sqlite3_file* file, int flags) { return RealMethods(file).xSync(Real(file), flags); }
    static int FileSize(sqlite3_file* file, sqlite3_int64* size) { return RealMethods(file).xFileSize(Real(file), size); }
    static int Lock(sqlite3_file* file, int level) { return RealMethods(file).xLock(Real(file), level); }
    static int Unlock(sqlite3_file* file, int level) { return RealMethods(file).xUnlock(Real(file), level); }
    static int CheckReservedLock(sqlite3_file* file, int* out) {
        return RealMethods(file).xCheckReservedLock(Real(file), out);
    }
    static int FileControl(sqlite3_file* file, int op, void* arg) {
        return RealMethods(file).xFileControl(Real(file), op, arg);
    }
    static int SectorSize(sqlite3_file* file) { return RealMethods(file).xSectorSize(Real(file)); }
    static int DeviceCharacteristics(sqlite3_file* file) { return RealMethods(file).xDeviceCharacteristics(Real(file)); }
    static int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
        // Mapping a region the index does not have yet grows the file: no room for that.
        if (Of(file).owner->full_ && extend) {
            const int rc = RealMethods(file).xShmMap(Real(file), region, size, 0, out);
            if (rc != SQLITE_OK || !*out) return SQLITE_IOERR_SHMSIZE;
            return rc;
        }
        return RealMethods(file).xShmMap(Real(file), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
        return RealMethods(file).xShmLock(Real(file), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* file) { RealMethods(file).xShmBarrier(Real(file)); }
    static int ShmUnmap(sqlite3_file* file, int deleteFlag) { return RealMethods(file).xShmUnmap(Real(file), deleteFlag); }
    static int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
        *out = nullptr; // no memory-mapped reads: every read goes through Read
        (void)file, (void)offset, (void)amount;
        return SQLITE_OK;
    }
    static int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
        (void)file, (void)offset, (void)pointer;
        return SQLITE_OK;
    }

    static constexpr sqlite3_io_methods Methods = {
        3,         &Close,     &Read,     &Write,           &Truncate,    &Sync,
        &FileSize, &Lock,      &Unlock,   &CheckReservedLock, &FileControl, &SectorSize,
        &DeviceCharacteristics, &ShmMap, &ShmLock, &ShmBarrier, &ShmUnmap, &Fetch, &Unfetch};

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    bool full_ = false;
    bool failingReads_ = false;
};

} // namespace plat::testing
