#pragma once
// A file system for SQLite that behaves as a full disk on demand: while `full` is set, every write to a file
// that was opened through it fails with SQLITE_FULL, as the real disk would answer; reads, locks and syncs go
// through untouched. With `room` set, the disk fills up in the middle of the writes instead: it takes that many
// bytes more, writes the part of the write that still fits, and from then on is full. Made the default while it
// lives, so that a store opened meanwhile writes through it.
#include <sqlite3.h>

#include <atomic>
#include <cstdint>

namespace wg::test {

class FullDiskVfs {
public:
    FullDiskVfs() : base_(sqlite3_vfs_find(nullptr)), vfs_(*base_) {
        vfs_.zName = "wg-full-disk";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDiskVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
    }
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    std::atomic<bool> full{false};
    std::atomic<std::int64_t> room{-1}; // the bytes the disk still takes; below zero, no limit

private:
    // Our part of a file, followed in memory by the real file system's part.
    struct File {
        sqlite3_file head;
        FullDiskVfs* owner;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
        static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
        static sqlite3_file* realOf(sqlite3_file* file) { return of(file).real(); }
    };

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<FullDiskVfs*>(vfs->pAppData);
        File& ours = File::of(file);
        ours.head.pMethods = nullptr;
        ours.owner = self;
        int rc = self->base_->xOpen(self->base_, name, ours.real(), flags, outFlags);
        if (ours.real()->pMethods != nullptr) ours.head.pMethods = &kMethods;
        return rc;
    }

    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        FullDiskVfs& disk = *File::of(file).owner;
        if (disk.full) return SQLITE_FULL;
        sqlite3_file* real = File::realOf(file);
        std::int64_t room = disk.room;
        if (room < 0 || amount <= room) {
            if (room >= 0) disk.room = room - amount;
            return real->pMethods->xWrite(real, data, amount, offset);
        }
        // The disk fills up within this write: what fits lands, the rest is refused.
        if (room > 0) real->pMethods->xWrite(real, data, static_cast<int>(room), offset);
        disk.room = 0;
        disk.full = true;
        return SQLITE_FULL;
    }

    // Every other call goes to the real file as it is.
    template <auto Member, class... Args> static int pass(sqlite3_file* file, Args... args) {
        sqlite3_file* real = File::realOf(file);
        return (real->pMethods->*Member)(real, args...);
    }
    static int close(sqlite3_file* file) {
        sqlite3_file* real = File::realOf(file);
        return real->pMethods->xClose(real);
    }
    static void shmBarrier(sqlite3_file* file) {
        sqlite3_file* real = File::realOf(file);
        real->pMethods->xShmBarrier(real);
    }

    static constexpr sqlite3_io_methods kMethods = {
        3,
        &close,
        &pass<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
        &write,
        &pass<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
        &pass<&sqlite3_io_methods::xSync, int>,
        &pass<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
        &pass<&sqlite3_io_methods::xLock, int>,
        &pass<&sqlite3_io_methods::xUnlock, int>,
        &pass<&sqlite3_io_methods::xCheckReservedLock, int*>,
        &pass<&sqlite3_io_methods::xFileControl, int, void*>,
        &pass<&sqlite3_io_methods::xSectorSize>,
        &pass<&sqlite3_io_methods::xDeviceCharacteristics>,
        &pass<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
        &pass<&sqlite3_io_methods::xShmLock, int, int, int>,
        &shmBarrier,
        &pass<&sqlite3_io_methods::xShmUnmap, int>,
        &pass<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
        &pass<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
    };

    sqlite3_vfs* base_;
    sqlite3_vfs vfs_;
};

} // namespace wg::test
