/*
 * Keeps typed key-value preferences in memory and writes them to an SQLite file in batches.
 * Setters and deletes only fill a pending map; reads look there first, then in the cache of
 * committed values. commitFrame() writes the pending changes in one transaction and moves them
 * into the cache only once that succeeds, so a refused batch stays readable and is tried again.
 * flush() also syncs the file. A lock file held for the store's whole life keeps other processes
 * out, and a save that cannot be read as a database is moved aside and replaced by a new one.
 */
#include "engine/storage/PrefStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace wg {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveFileName = "save.sqlite";
constexpr const char* kLockSuffix = ".lock";
// How long SQLite keeps retrying when another connection holds its lock, before it reports busy.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kMaxBrokenCopies = 100;

// The file is there but holds no database we can read: it is moved aside, never overwritten.
struct NotADatabase {
    std::string reason;
};

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Extended codes carry the primary one in their low byte: SQLITE_CORRUPT_INDEX is 779, or 3 * 256
// + 11, and 11 is SQLITE_CORRUPT.
bool meansNotADatabase(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The += operator glues the suffix to the file name, where / would start a new path component.
fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// The stamp counts whole seconds, so names can collide: the plain name is tried first, then
// endings -2 to -100. If the last is taken too, it throws and does not replace an earlier copy.
fs::path freeBrokenName(const fs::path& file) {
    fs::path name = withSuffix(file, ".broken-" + timeStamp());
    for (int copy = 2; fs::exists(name) && copy <= kMaxBrokenCopies; ++copy)
        name = withSuffix(file, fmt::format(".broken-{}-{}", timeStamp(), copy));
    if (fs::exists(name))
        throw PrefStoreError(fmt::format("cannot find a free name to move the broken save {} aside", file.string()));
    return name;
}

// The log and index beside the file go along, named so that the moved copy still opens as it was.
fs::path moveAside(const fs::path& file) {
    // The main file moves first; if that fails, its companions have not been touched. The
    // connection must be closed before this is called.
    fs::path target = freeBrokenName(file);
    std::error_code error;
    fs::rename(file, target, error);
    if (error)
        throw PrefStoreError(fmt::format("cannot move the broken save {} aside: {}", file.string(), error.message()));
    // SQLite finds the log by adding "-wal" to the database name, so the suffix has to follow the
    // new name.
    for (const char* companion : {"-wal", "-shm"})
        if (fs::exists(withSuffix(file, companion)))
            fs::rename(withSuffix(file, companion), withSuffix(target, companion), error);
    return target;
}

void makeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // An existing folder is no error to create_directories, so the second test catches a plain
    // file in its place.
    if (error || !fs::is_directory(folder))
        throw PrefStoreError(fmt::format("cannot make the save folder {}: {}", folder.string(),
                                         error ? error.message() : "a file is in the way"));
    // Write access to the save file alone would not do: the lock file, the log and its index are
    // created beside it.
    if (access(folder.c_str(), W_OK) != 0)
        throw PrefStoreError(fmt::format("the save folder {} is not writable: {}", folder.string(), strerror(errno)));
}

// A lock that the kernel lets go of when the process ends, however it ends.
int lockSave(const fs::path& file) {
    // The lock sits on a file of its own, because the save itself may be renamed while the lock is
    // held. O_CLOEXEC keeps a program started by the game from inheriting the descriptor, and the
    // lock with it.
    fs::path lockFile = withSuffix(file, kLockSuffix);
    int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw PrefStoreError(fmt::format("cannot lock the save {}: {}", lockFile.string(), strerror(errno)));
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close(), which may change errno.
        int reason = errno;
        close(fd);
        if (reason == EWOULDBLOCK)
            throw PrefStoreError(fmt::format("the save in {} is in use by another running copy of the game",
                                             file.parent_path().string()));
        throw PrefStoreError(fmt::format("cannot lock the save {}: {}", lockFile.string(), strerror(reason)));
    }
    return fd;
}

} // namespace

// One connection to the save and the statements a commit needs.
class PrefStore::Database {
public:
    explicit Database(const fs::path& file) {
        sqlite3* handle = nullptr;
        int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite usually hands back a handle even when opening fails. Owning it before the check
        // gets it closed and lets fail() read its message.
        db_.reset(handle);
        if (rc != SQLITE_OK) fail(rc, "open");
        sqlite3_extended_result_codes(db(), 1);
        sqlite3_busy_timeout(db(), kBusyTimeoutMs);
        // Opening does not read the file yet, so one that is no database first shows itself here.
        checkJournalMode();
        // In WAL mode NORMAL keeps every commit across a crash of the program; flush() adds the sync.
        exec("PRAGMA synchronous=NORMAL");
        checkIntegrity();
        // The value column has no declared type, so SQLite converts nothing and integers, reals
        // and text come back as they were stored.
        exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)");
        upsert_ = prepare("INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                          "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        remove_ = prepare("DELETE FROM prefs WHERE key = ?1");
        removeAll_ = prepare("DELETE FROM prefs");
        selectAll_ = prepare("SELECT key, value FROM prefs");
    }

    std::map<std::string, Value> loadAll() {
        std::map<std::string, Value> values;
        sqlite3_stmt* select = selectAll_.get();
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                            size_t(sqlite3_column_bytes(select, 0)));
            // Rows holding a blob or NULL are skipped, as no Value stands for them.
            if (auto value = columnValue(select, 1)) values.emplace(std::move(key), std::move(*value));
        }
        // Ends the read even after an error; a statement left open would hold its snapshot and get
        // in the way of checkpoints.
        sqlite3_reset(select);
        if (rc != SQLITE_DONE) fail(rc, "read");
        return values;
    }

    // SQLITE_OK, or the code of the first refusal; then nothing of the transaction is left behind.
    int commit(bool clearAll, const std::map<std::string, std::optional<Value>>& writes) {
        // IMMEDIATE takes the write lock at the start, so a busy database refuses before any row
        // is changed.
        int rc = sqlite3_exec(db(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // Must come before the writes: those in the map were made after deleteAll() and have to
        // survive it.
        if (rc == SQLITE_OK && clearAll) rc = run(removeAll_.get());
        for (auto it = writes.begin(); rc == SQLITE_OK && it != writes.end(); ++it)
            rc = it->second ? runUpsert(it->first, *it->second) : runRemove(it->first);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db(), "COMMIT", nullptr, nullptr, nullptr);
        // Some errors, such as a full disk, can make SQLite roll back by itself. Autocommit is
        // then on again and a ROLLBACK would have nothing to end.
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(db())) sqlite3_exec(db(), "ROLLBACK", nullptr, nullptr, nullptr);
        return rc;
    }

    // A FULL checkpoint waits for writers, then copies the whole log into the database and syncs
    // it.
    int checkpoint() { return sqlite3_wal_checkpoint_v2(db(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr); }

    std::string message(int rc) const { return fmt::format("{} ({})", sqlite3_errmsg(db()), sqlite3_errstr(rc)); }

private:
    // The exception type decides the fate of the file: NotADatabase makes openDatabase() move it
    // aside, while PrefStoreError, for example for a busy or unopenable file, leaves it where it
    // is.
    [[noreturn]] void fail(int rc, const char* what) {
        std::string reason = fmt::format("cannot {} the save: {}", what, db_ ? message(rc) : sqlite3_errstr(rc));
        if (meansNotADatabase(rc)) throw NotADatabase{reason};
        throw PrefStoreError(reason);
    }

    void exec(const char* sql) {
        if (int rc = sqlite3_exec(db(), sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) fail(rc, "prepare");
    }

    void checkJournalMode() {
        Statement statement = prepare("PRAGMA journal_mode=WAL");
        int rc = sqlite3_step(statement.get());
        std::string mode = rc == SQLITE_ROW ? columnText(statement.get()) : "";
        if (rc != SQLITE_ROW) fail(rc, "open");
        if (mode != "wal")
            spdlog::warn("the save runs in journal mode {}, as this disk refuses a write-ahead log", mode);
    }

    // The check gives a single row "ok", or rows of problems, of which the first is reported. It
    // runs before the table is created, so a damaged file is not written to by that step.
    void checkIntegrity() {
        Statement statement = prepare("PRAGMA quick_check");
        int rc = sqlite3_step(statement.get());
        std::string verdict = rc == SQLITE_ROW ? columnText(statement.get()) : "";
        if (rc != SQLITE_ROW) fail(rc, "check");
        if (verdict != "ok") throw NotADatabase{"the save is damaged: " + verdict};
    }

    // A statement that does not compile on an existing file means its table is not ours.
    Statement prepare(const char* sql) {
        // If a file already has a prefs table without a key column, CREATE TABLE IF NOT EXISTS
        // leaves it alone and the upsert fails to compile here, which sends the file aside.
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db(), sql, -1, &statement, nullptr);
        Statement owned(statement);
        if (rc == SQLITE_ERROR) throw NotADatabase{message(rc)};
        if (rc != SQLITE_OK) fail(rc, "read");
        return owned;
    }

    static std::string columnText(sqlite3_stmt* statement, int column = 0) {
        const unsigned char* text = sqlite3_column_text(statement, column);
        return text ? std::string(reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(statement, column)))
                    : std::string();
    }

    static std::optional<Value> columnValue(sqlite3_stmt* statement, int column) {
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return Value(int64_t(sqlite3_column_int64(statement, column)));
        case SQLITE_FLOAT:
            return Value(sqlite3_column_double(statement, column));
        case SQLITE_TEXT:
            return Value(columnText(statement, column));
        default:
            return std::nullopt;
        }
    }

    // The step's code is kept, since the reset must happen on failure too: it readies the
    // statement for the next key. Clearing the bindings drops pointers to strings the caller owns.
    static int run(sqlite3_stmt* statement) {
        int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // SQLITE_STATIC makes SQLite use the strings without copying them. They belong to the map
    // given to commit() and outlive the run() below.
    int runUpsert(const std::string& key, const Value& value) {
        sqlite3_stmt* upsert = upsert_.get();
        sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (auto* number = std::get_if<int64_t>(&value))
            sqlite3_bind_int64(upsert, 2, *number);
        else if (auto* real = std::get_if<double>(&value))
            sqlite3_bind_double(upsert, 2, *real);
        else if (auto* text = std::get_if<std::string>(&value))
            sqlite3_bind_text(upsert, 2, text->data(), int(text->size()), SQLITE_STATIC);
        return run(upsert);
    }

    int runRemove(const std::string& key) {
        sqlite3_bind_text(remove_.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
        return run(remove_.get());
    }

    sqlite3* db() const { return db_.get(); }

    // Declared first, so that the statements are finalised before the connection closes.
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
    Statement selectAll_;
};

PrefStore::PrefStore(const fs::path& folder) : file_(folder / kSaveFileName) {
    makeFolder(folder);
    // The lock comes before any access to the database, so two processes never open or move the
    // same save at once.
    lockFd_ = lockSave(file_);
    try {
        openDatabase();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the lock is released by hand,
        // after the connection.
        db_.reset();
        close(lockFd_);
        throw;
    }
}

// The connection closes before the lock goes, so the next process finds the save closed. Pending
// writes are not committed here; call flush() first to keep them.
PrefStore::~PrefStore() {
    db_.reset();
    close(lockFd_);
}

void PrefStore::openDatabase() {
    try {
        db_ = std::make_unique<Database>(file_);
        committed_ = db_->loadAll();
    } catch (const NotADatabase& broken) {
        // If loading failed, the connection is still open; it has to close before its files are
        // renamed.
        db_.reset();
        brokenSaveMovedTo_ = moveAside(file_);
        spdlog::error("{}; moved it to {} and started a new one", broken.reason, brokenSaveMovedTo_.string());
        db_ = std::make_unique<Database>(file_);
        committed_.clear();
    }
}

void PrefStore::setInt(const std::string& key, int64_t value) { write(key, Value(value)); }

// Every float fits a double exactly, so getFloat() returns the number that was set.
void PrefStore::setFloat(const std::string& key, float value) { write(key, Value(double(value))); }

void PrefStore::setString(const std::string& key, const std::string& value) { write(key, Value(value)); }

// The stored type must match, as nothing is converted: after setInt("a", 3), getFloat("a", 1)
// gives 1. The other getters work the same way.
int64_t PrefStore::getInt(const std::string& key, int64_t fallback) const {
    const Value* value = find(key);
    const int64_t* number = value ? std::get_if<int64_t>(value) : nullptr;
    return number ? *number : fallback;
}

float PrefStore::getFloat(const std::string& key, float fallback) const {
    const Value* value = find(key);
    const double* real = value ? std::get_if<double>(value) : nullptr;
    return real ? float(*real) : fallback;
}

std::string PrefStore::getString(const std::string& key, const std::string& fallback) const {
    const Value* value = find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : fallback;
}

bool PrefStore::hasKey(const std::string& key) const { return find(key) != nullptr; }

// The empty value is a marker that hides the committed one from reads and becomes a DELETE at the
// next commit.
void PrefStore::deleteKey(const std::string& key) { write(key, std::nullopt); }

// Earlier pending writes are void, later ones count: set a, deleteAll(), set b leaves only b. The
// cache stays as it is until the commit succeeds.
void PrefStore::deleteAll() {
    pending_.clear();
    clearAll_ = true;
}

// With a and b committed, b deleted and c set since, the first loop gives a and the second c.
// Skipping pending keys in the first loop avoids duplicates; the sort merges the two runs.
std::vector<std::string> PrefStore::keys() const {
    std::vector<std::string> result;
    if (!clearAll_)
        for (const auto& [key, value] : committed_)
            if (!pending_.count(key)) result.push_back(key);
    for (const auto& [key, value] : pending_)
        if (value) result.push_back(key);
    std::sort(result.begin(), result.end());
    return result;
}

CommitResult PrefStore::commitFrame() {
    if (!hasPendingWrites()) return CommitResult::Committed;
    int rc = db_->commit(clearAll_, pending_);
    if (rc != SQLITE_OK) {
        std::string error = db_->message(rc);
        if (error != lastError_) // once, not every frame while the disk stays full
            spdlog::error("the save refused a commit, which waits for the next frame: {}", error);
        lastError_ = std::move(error);
        diskFull_ = (rc & 0xff) == SQLITE_FULL;
        return diskFull_ ? CommitResult::DiskFull : CommitResult::Failed;
    }
    // Only after COMMIT has succeeded: clearing the pending map earlier would lose the writes of a
    // refused batch.
    applyPendingToCache();
    diskFull_ = false;
    lastError_.clear();
    return CommitResult::Committed;
}

CommitResult PrefStore::flush() {
    CommitResult result = commitFrame();
    if (result != CommitResult::Committed) return result;
    // By now the writes are committed and no longer pending. If the sync fails, a later flush()
    // with nothing pending still comes here and tries again.
    if (int rc = db_->checkpoint(); rc != SQLITE_OK) {
        lastError_ = db_->message(rc);
        spdlog::error("cannot sync the save to disk: {}", lastError_);
        return (rc & 0xff) == SQLITE_FULL ? CommitResult::DiskFull : CommitResult::Failed;
    }
    return CommitResult::Committed;
}

bool PrefStore::hasPendingWrites() const { return clearAll_ || !pending_.empty(); }

const PrefStore::Value* PrefStore::find(const std::string& key) const {
    // A pending deletion answers at once with null; falling through would bring the committed
    // value back. The pointer is good only until that key is written again or the next commit.
    if (auto it = pending_.find(key); it != pending_.end()) return it->second ? &*it->second : nullptr;
    if (clearAll_) return nullptr;
    auto it = committed_.find(key);
    return it != committed_.end() ? &it->second : nullptr;
}

// One entry per key: several writes between commits cost one row, and the last one wins.
void PrefStore::write(const std::string& key, std::optional<Value> value) { pending_[key] = std::move(value); }

// Follows the order of Database::commit(), clearing before writing, so the cache ends up equal to
// the table.
void PrefStore::applyPendingToCache() {
    if (clearAll_) committed_.clear();
    for (auto& [key, value] : pending_) {
        if (value)
            committed_[key] = std::move(*value);
        else
            committed_.erase(key);
    }
    pending_.clear();
    clearAll_ = false;
}

} // namespace wg
