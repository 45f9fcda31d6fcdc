#pragma once
// The player's key-value store, kept in `save.sqlite` in the save folder. A frame is one transaction: writes
// are held until commitFrame() and land together or not at all, so a payment and what it bought are never
// separated by a crash. One running copy of the game owns the save at a time.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace wg {

// The save cannot be opened and was left as it was: another copy holds it, or the folder is not writable.
class PrefStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class CommitResult {
    Committed, // also when there was nothing to write
    DiskFull,  // nothing of the frame was written; the writes wait for the next commit
    Failed,    // likewise, for any other refusal of the disk; see lastError()
};

class PrefStore {
public:
    // Opens or creates `folder/save.sqlite`. A file that is no database is moved aside, and brokenSaveMovedTo()
    // says where. Throws PrefStoreError, leaving the save untouched, when the save cannot be had.
    explicit PrefStore(const std::filesystem::path& folder);
    // Writes still pending are dropped, as a crash would drop them: only a whole frame is ever kept.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    void setInt(const std::string& key, int64_t value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    // A key holding a value of another kind reads as missing.
    int64_t getInt(const std::string& key, int64_t fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();
    std::vector<std::string> keys() const; // sorted

    // Writes the frame's changes in one transaction; on failure keeps them all for the next try.
    CommitResult commitFrame();
    // commitFrame(), then makes everything committed so far safe against a power cut.
    CommitResult flush();

    bool hasPendingWrites() const;
    // Set from a failed commit until one succeeds, so that the game can tell the player once.
    bool diskFull() const { return diskFull_; }
    const std::string& lastError() const { return lastError_; }
    // Where an unreadable save found on opening was moved; empty when there was none.
    const std::filesystem::path& brokenSaveMovedTo() const { return brokenSaveMovedTo_; }
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int64_t, double, std::string>;
    class Database;

    void openDatabase();
    const Value* find(const std::string& key) const;
    void write(const std::string& key, std::optional<Value> value);
    void applyPendingToCache();

    std::filesystem::path file_;
    std::filesystem::path brokenSaveMovedTo_;
    int lockFd_ = -1;
    std::unique_ptr<Database> db_;
    std::map<std::string, Value> committed_;
    // The frame's writes: a value to set, or nothing for a deletion; clearAll_ first wipes what was committed.
    std::map<std::string, std::optional<Value>> pending_;
    bool clearAll_ = false;
    bool diskFull_ = false;
    std::string lastError_;
};

} // namespace wg
