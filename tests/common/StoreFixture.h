#pragma once

// What the store tests put around a store: another process's connection to the same file, a
// disk that can fill up and tells what has reached it, and counting what the log says.

#include "engine/base/DebugLog.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace storetest {

inline long countLines(const engine::DebugLog& log, const std::string& part) {
    const auto lines = log.lines();
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

// Another process's connection to the same file, running its own SQL.
class OtherConnection {
public:
    explicit OtherConnection(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
    }
    ~OtherConnection() { sqlite3_close_v2(db_); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    int run(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }

    // Holds the whole file, for reading too, until the connection closes: what a process does
    // while it opens, checkpoints or closes a store in the write-ahead log.
    int holdEverything() {
        return run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;");
    }

private:
    sqlite3* db_ = nullptr;
};

// SQLite's own file system layer with a disk that can be made full: while it is, every write
// to a file fails as on a full disk. It also keeps which files hold writes that have not been
// flushed to the disk since: what a power cut would take. Installed as the default layer for
// the fixture's life, so every store opened meanwhile runs on it.
class FullDiskLayer {
public:
    FullDiskLayer() {
        base_ = sqlite3_vfs_find(nullptr);
        layer_ = *base_;
        layer_.zName = "full-disk-layer";
        layer_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        layer_.pAppData = this;
        layer_.xOpen = &FullDiskLayer::open;
        layer_.xDelete = &FullDiskLayer::remove;
        sqlite3_vfs_register(&layer_, 1);
    }
    ~FullDiskLayer() { sqlite3_vfs_unregister(&layer_); }
    FullDiskLayer(const FullDiskLayer&) = delete;
    FullDiskLayer& operator=(const FullDiskLayer&) = delete;

    void setFull(bool full) { full_.store(full); }

    // The files, by name, written since they were last flushed; closed ones too, until SQLite
    // deletes them. A file removed behind SQLite's back stays listed.
    std::vector<std::string> unflushedFiles() const {
        const std::lock_guard<std::mutex> hold(mutex_);
        std::vector<std::string> names;
        for (const auto& [id, file] : opened_) {
            if (file.unflushed) {
                names.push_back(file.name);
            }
        }
        return names;
    }

private:
    struct File {
        sqlite3_file file;
        FullDiskLayer* layer;
        int id;
        sqlite3_file* inner; // the base layer's file, right after this one
    };
    struct Opened {
        std::string name;
        bool unflushed = false;
    };

    static File& own(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* inner(sqlite3_file* file) { return own(file).inner; }
    static const sqlite3_io_methods& methods(sqlite3_file* file) { return *inner(file)->pMethods; }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* layer = static_cast<FullDiskLayer*>(vfs->pAppData);
        File& wrapped = own(file);
        wrapped.file.pMethods = nullptr;
        wrapped.layer = layer;
        {
            const std::lock_guard<std::mutex> hold(layer->mutex_);
            wrapped.id = layer->nextId_++;
            layer->opened_[wrapped.id].name = name != nullptr ? name : "";
        }
        wrapped.inner = reinterpret_cast<sqlite3_file*>(&wrapped + 1);
        const int rc = layer->base_->xOpen(layer->base_, name, wrapped.inner, flags, outFlags);
        if (rc == SQLITE_OK && wrapped.inner->pMethods != nullptr) {
            layer->io_ = *wrapped.inner->pMethods;
            layer->io_.xClose = &FullDiskLayer::close;
            layer->io_.xRead = [](sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
                return methods(f).xRead(inner(f), out, amount, offset);
            };
            layer->io_.xWrite = &FullDiskLayer::write;
            layer->io_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
                return methods(f).xTruncate(inner(f), size);
            };
            layer->io_.xSync = &FullDiskLayer::sync;
            layer->io_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
                return methods(f).xFileSize(inner(f), size);
            };
            layer->io_.xLock = [](sqlite3_file* f, int lock) {
                return methods(f).xLock(inner(f), lock);
            };
            layer->io_.xUnlock = [](sqlite3_file* f, int lock) {
                return methods(f).xUnlock(inner(f), lock);
            };
            layer->io_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
                return methods(f).xCheckReservedLock(inner(f), out);
            };
            layer->io_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
                return methods(f).xFileControl(inner(f), op, arg);
            };
            layer->io_.xSectorSize = [](sqlite3_file* f) {
                return methods(f).xSectorSize(inner(f));
            };
            layer->io_.xDeviceCharacteristics = [](sqlite3_file* f) {
                return methods(f).xDeviceCharacteristics(inner(f));
            };
            layer->io_.xShmMap = [](sqlite3_file* f, int page, int size, int extend,
                                    void volatile** out) {
                return methods(f).xShmMap(inner(f), page, size, extend, out);
            };
            layer->io_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return methods(f).xShmLock(inner(f), offset, n, flags);
            };
            layer->io_.xShmBarrier = [](sqlite3_file* f) { methods(f).xShmBarrier(inner(f)); };
            layer->io_.xShmUnmap = [](sqlite3_file* f, int remove) {
                return methods(f).xShmUnmap(inner(f), remove);
            };
            layer->io_.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                return methods(f).xFetch(inner(f), offset, amount, out);
            };
            layer->io_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                return methods(f).xUnfetch(inner(f), offset, page);
            };
            wrapped.file.pMethods = &layer->io_;
        }
        return rc;
    }

    static int close(sqlite3_file* file) { return methods(file).xClose(inner(file)); }

    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        FullDiskLayer& layer = *own(file).layer;
        if (layer.full_.load()) {
            return SQLITE_FULL;
        }
        const int rc = methods(file).xWrite(inner(file), data, amount, offset);
        layer.markUnflushed(own(file).id, true);
        return rc;
    }

    static int sync(sqlite3_file* file, int flags) {
        const int rc = methods(file).xSync(inner(file), flags);
        if (rc == SQLITE_OK) {
            own(file).layer->markUnflushed(own(file).id, false);
        }
        return rc;
    }

    static int remove(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
        auto* layer = static_cast<FullDiskLayer*>(vfs->pAppData);
        const int rc = layer->base_->xDelete(layer->base_, name, syncDirectory);
        if (rc == SQLITE_OK) {
            const std::lock_guard<std::mutex> hold(layer->mutex_);
            std::erase_if(layer->opened_,
                          [&](const auto& entry) { return entry.second.name == name; });
        }
        return rc;
    }

    void markUnflushed(int id, bool unflushed) {
        const std::lock_guard<std::mutex> hold(mutex_);
        opened_[id].unflushed = unflushed;
    }

    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs layer_{};
    sqlite3_io_methods io_{};
    std::atomic<bool> full_{false};
    mutable std::mutex mutex_;
    int nextId_ = 0;
    std::map<int, Opened> opened_;
};

} // namespace storetest
