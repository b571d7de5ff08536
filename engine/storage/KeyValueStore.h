#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DebugLog;

// Booleans, integers and floats under text keys, kept in an SQLite file.
//
// Every write is its own committed transaction (write-ahead log, full sync), so nothing waits
// for a flush: a process killed right after a set call still finds the value on the next run.
//
// Reads: a key never written reads false / 0. A key written as one type and read as another
// reads the natural conversion: a bool reads as 0 or 1; an integer or float reads as a bool by
// being non-zero; an integer reads as the float nearest to it; a float reads as an integer by
// truncation toward zero, clamped to the integer range, NaN reading 0.
//
// A file that cannot be opened or holds no sound store is never deleted: it is moved aside as
// "<file>.corrupt-YYYYmmdd-HHMMSS" (with whatever log SQLite left beside it), the move is
// logged, and a fresh store takes its place. If even that fails the store lives in memory for
// this run, and says so in the log. A file that is merely out of reach (locked by another
// process, a full disk, a read-only place) is left untouched, and the run also keeps its store
// in memory.
class KeyValueStore {
public:
    enum class ValueType { Bool, Integer, Float };

    struct Entry {
        std::string key;
        ValueType type = ValueType::Integer;
        std::variant<bool, int, float> value;
    };

    KeyValueStore(std::filesystem::path file, DebugLog& log);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool getBoolForKey(const std::string& key) const;
    int getIntegerForKey(const std::string& key) const;
    float getFloatForKey(const std::string& key) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    // A NaN cannot be kept (SQLite has no NaN): that write is refused and logged.
    void setFloatForKey(const std::string& key, float value);

    // Every write has already been committed; kept so callers written against flushing stores
    // work unchanged.
    void flush() {}

    // Every key, sorted, with its stored type and value.
    std::vector<Entry> entries() const;

    // The open connection, for other tables kept in the same file (leaderboard rows). Valid
    // for the store's lifetime; null only when SQLite could not even open a store in memory.
    sqlite3* database() const { return db_.get(); }
    const std::filesystem::path& file() const { return file_; }
    bool isInMemory() const { return inMemory_; }

    static const char* typeName(ValueType type);

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    int open(const std::string& location);
    void openOrRecover();
    bool moveAside();
    void close();
    std::optional<Entry> lookUp(const std::string& key) const;
    void write(const std::string& key, ValueType type, std::variant<bool, int, float> value);
    void logFailure(const std::string& what) const;

    std::filesystem::path file_;
    DebugLog& log_;
    std::unique_ptr<sqlite3, DatabaseCloser> db_;
    Statement select_;
    Statement upsert_;
    Statement listAll_;
    bool inMemory_ = false;
};

} // namespace engine
