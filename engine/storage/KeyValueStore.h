#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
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
// that belong together go in one Batch, committed as one transaction: all of them or none. A
// write whose value depends on values already stored is a Decision, made inside the
// transaction that writes it, so what it decides never rests on values read earlier.
//
// Reads: a key never written reads false / 0. A key written as one type and read as another
// reads the natural conversion: a bool reads as 0 or 1; an integer or float reads as a bool by
// being non-zero; an integer reads as the float nearest to it; a float reads as an integer by
// truncation toward zero, clamped to the integer range, NaN reading 0. Rows this store cannot
// have written (no key, an unknown type, no value) are skipped, and the first one is logged.
//
// A file SQLite finds corrupt (or not a database at all) is moved aside, never deleted: as
// "<file>.corrupt-YYYYmmdd-HHMMSS" (with whatever log SQLite left beside it), the move is
// logged, and a fresh store takes its place holding every row of the old one that could still
// be read (a damaged index or a damaged page further in costs only what it held). A file that
// is merely out of reach (its companion files unopenable, a read-only place, a foreign schema,
// a lock another process holds for longer than the wait) is left untouched: what it holds is
// read into memory, and every later write tries the file again.
//
// A write the file cannot take right now (another process holds it locked, the disk is full)
// is held back: the value is kept in memory, read back from there, and written with the next
// write or flush once the file takes writes again; a held-back decision is made again then,
// from the values the file holds at that moment. The first time a write is held back, the
// handler set with setSaveProblemHandler is told why, once in the store's life; closing the
// store waits a while longer for a lock to go before it gives up on what is still held back.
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

    // Values read by key, with the store's conversions.
    class Values {
    public:
        bool getBoolForKey(const std::string& key) const;
        int getIntegerForKey(const std::string& key) const;
        float getFloatForKey(const std::string& key) const;

    private:
        friend class KeyValueStore;
        using LookUp = std::function<std::optional<Entry>(const std::string&)>;
        explicit Values(LookUp lookUp) : lookUp_(std::move(lookUp)) {}
        LookUp lookUp_;
    };

    // Adds to `writes` what follows from `current`, the values as they stand inside the
    // transaction. It runs again each time a held-back write is tried, so it depends on
    // nothing but `current`.
    using Decision = std::function<void(const Values& current, Batch& writes)>;

    // How long a call waits for another process's lock on the file.
    struct Waits {
        // Opening, before the game's first frame.
        std::chrono::milliseconds open{5000};
        // A write during play: the frame loop waits for it, so it soon leaves the write for
        // later instead.
        std::chrono::milliseconds write{3};
        // The last try for held-back writes, when the store closes.
        std::chrono::milliseconds finish{5000};
    };

    KeyValueStore(std::filesystem::path file, DebugLog& log);
    KeyValueStore(std::filesystem::path file, DebugLog& log, Waits waits);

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

    // Every key read in one go, the held-back writes included: for a caller that reads many.
    Values snapshot() const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    // A NaN cannot be kept (SQLite has no NaN): that write is refused and logged.
    void setFloatForKey(const std::string& key, float value);

    // Every write of the batch, in one transaction. A NaN in it is refused and logged.
    void commit(const Batch& batch);
    // The writes `decide` makes from the values stored, in one transaction with those reads.
    void commit(Decision decide);

    // Writes that the file could not take yet are tried again; everything else has already been
    // committed.
    void flush();

    // The last try for held-back writes, waiting up to Waits::finish for a lock to go; true
    // when every write made so far is in the file. Closing the store does the same.
    bool finishWrites();

    // Writes kept in memory until the file takes them.
    bool hasUnsavedWrites() const { return !pending_.empty(); }
    // The keys those writes have given a value to so far, sorted.
    std::vector<std::string> unsavedKeys() const;
    // Why writes are being held back; empty while every write reaches the file.
    const std::string& saveProblem() const { return saveProblem_; }

    // `tell` hears the reason the first time a write is held back, once in the store's life
    // (at once when one already is).
    void setSaveProblemHandler(std::function<void(const std::string& reason)> tell);

    // Why the store can neither write nor read its file, so that nothing is ever saved: a path
    // longer than SQLite can open, a directory in the file's place, a folder that cannot be
    // made. Empty when the file was opened or read, or is only locked for now.
    const std::string& unusableReason() const { return unusable_; }

    // Every key, sorted, with its stored type and value.
    std::vector<Entry> entries() const;

    // The open connection, for other tables kept in the same file (leaderboard rows). Valid
    // for the store's lifetime, even after the store has moved on to another connection (one
    // to the file it could not open at first); null only when SQLite could not even open a
    // store in memory.
    sqlite3* database() const { return connection_.db.get(); }
    const std::filesystem::path& file() const { return file_; }
    // The file is not open for writing: what it held is read into memory (or nothing is).
    bool isInMemory() const { return inMemory_; }

    static const char* typeName(ValueType type);

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    // A database and the statements prepared on it; the statements go first.
    struct Connection {
        Database db;
        Statement select;
        Statement upsert;
        Statement listAll;
    };

    int open(Connection& connection, const std::string& location,
             std::chrono::milliseconds wait) const;
    int prepareStatements(Connection& connection) const;
    void openOrRecover();
    void recoverCorruptFile(const std::string& reason);
    std::optional<int> salvageRows(const std::filesystem::path& into) const;
    bool openCopyInMemory();
    void openFreshInMemory();
    bool moveAside();
    bool reopenFile(std::chrono::milliseconds wait);
    std::optional<Entry> lookUp(const std::string& key) const;
    std::optional<Entry> lookUpStored(const std::string& key) const;
    std::optional<Entry> rowEntry(sqlite3_stmt* statement) const;
    std::map<std::string, Entry> allEntries() const;
    Values storedValues() const;
    Values currentValues() const;
    bool changesNothing(const Decision& decide) const;
    bool writePending(std::chrono::milliseconds wait);
    bool writeDecision(const Decision& decide);
    bool writeRow(const Entry& entry);
    void holdBack(const Decision& decide);
    void noteSaveProblem(const std::string& reason);
    void logFailure(const std::string& what) const;

    std::filesystem::path file_;
    DebugLog& log_;
    Waits waits_;
    Connection connection_;
    // Connections given up for the file, kept open for whoever was handed them.
    std::vector<Database> retired_;
    bool inMemory_ = false;
    bool memoryOnly_ = false; // made with InMemory: never a file, so nothing is held back
    std::string unusable_;
    // Why the file could not be opened for writing the last time it was tried.
    std::string openProblem_;
    // Written but not yet committed, in order; each is made again when it is written.
    std::vector<Decision> pending_;
    // What the pending writes have written so far, newest value per key; read before the file.
    std::map<std::string, Entry> unsaved_;
    std::string saveProblem_;
    bool saveProblemLogged_ = false;
    std::function<void(const std::string&)> tellSaveProblem_;
    bool saveProblemTold_ = false;
    mutable bool skippedRowLogged_ = false;
};

} // namespace engine
