#pragma once

#include <filesystem>
#include <map>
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
// Every write is committed as it is made (write-ahead log, full sync), so nothing waits for a
// flush: a process killed right after a set call still finds the value on the next run. Writes
// that belong together go in one Batch, committed as one transaction: all of them or none.
//
// Reads: a key never written reads false / 0. A key written as one type and read as another
// reads the natural conversion: a bool reads as 0 or 1; an integer or float reads as a bool by
// being non-zero; an integer reads as the float nearest to it; a float reads as an integer by
// truncation toward zero, clamped to the integer range, NaN reading 0. Rows this store cannot
// have written (no key, an unknown type, no value) are skipped, and the first one is logged.
//
// Only a file SQLite finds corrupt (or not a database at all) is moved aside, never deleted: as
// "<file>.corrupt-YYYYmmdd-HHMMSS" (with whatever log SQLite left beside it), the move is logged,
// and a fresh store takes its place. A file that is merely out of reach (its companion files
// unopenable, a read-only place, a foreign schema) is left untouched: what it holds is read into
// memory and the run goes on there, saying once that progress will not be saved.
//
// A write the file cannot take right now (another process holds it locked, the disk is full)
// costs the frame a few milliseconds at most: the value is kept in memory, read back from there,
// and written with the next write or flush once the file takes writes again. The first such
// failure is logged once.
class KeyValueStore {
public:
    enum class ValueType { Bool, Integer, Float };

    struct Entry {
        std::string key;
        ValueType type = ValueType::Integer;
        std::variant<bool, int, float> value;
    };

    // Writes committed together by commit().
    class Batch {
    public:
        void setBoolForKey(const std::string& key, bool value);
        void setIntegerForKey(const std::string& key, int value);
        void setFloatForKey(const std::string& key, float value);
        bool empty() const { return writes_.empty(); }

    private:
        friend class KeyValueStore;
        std::vector<Entry> writes_;
    };

    KeyValueStore(std::filesystem::path file, DebugLog& log);

    // A store that lives and dies with the process, for runs whose progress nobody reads again
    // (thousands of attempts by the level tools, a test's scene): no file, no commit to disk.
    struct InMemory {};
    KeyValueStore(InMemory, DebugLog& log);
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

    // Every write of the batch, in one transaction. A NaN in it is refused and logged.
    void commit(const Batch& batch);

    // Writes that the file could not take yet are tried again; everything else has already been
    // committed.
    void flush();

    // Writes kept in memory until the file takes them.
    bool hasUnsavedWrites() const { return !unsaved_.empty(); }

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
    int connect(const std::string& location);
    int configureJournal();
    int checkIntegrity();
    int prepareStatements();
    void openOrRecover();
    bool openCopyInMemory();
    void openFreshInMemory();
    bool moveAside();
    void close();
    std::optional<Entry> lookUp(const std::string& key) const;
    std::optional<Entry> rowEntry(sqlite3_stmt* statement) const;
    void keep(const Entry& entry);
    bool writeUnsaved();
    bool writeRow(const Entry& entry);
    void logFailure(const std::string& what) const;

    std::filesystem::path file_;
    DebugLog& log_;
    std::unique_ptr<sqlite3, DatabaseCloser> db_;
    Statement select_;
    Statement upsert_;
    Statement listAll_;
    bool inMemory_ = false;
    // Written but not yet committed, newest value per key; read before the file.
    std::map<std::string, Entry> unsaved_;
    bool unsavedLogged_ = false;
    mutable bool skippedRowLogged_ = false;
};

} // namespace engine
