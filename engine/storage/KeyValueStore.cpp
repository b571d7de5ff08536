#include "engine/storage/KeyValueStore.h"

#include "engine/base/DebugLog.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS key_values ("
                                "key TEXT PRIMARY KEY NOT NULL, "
                                "type TEXT NOT NULL, "
                                "value NOT NULL)";
constexpr const char* kSelect = "SELECT key, type, value FROM key_values WHERE key = ?1";
constexpr const char* kUpsert = "INSERT INTO key_values (key, type, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                                "value = excluded.value";
constexpr const char* kListAll = "SELECT key, type, value FROM key_values ORDER BY key";
constexpr const char* kInsertNew =
    "INSERT OR IGNORE INTO key_values (key, type, value) VALUES (?1, ?2, ?3)";

// Companion files SQLite keeps next to a database; they travel with it when it is moved aside.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
constexpr const char* kLongestCompanion = "-journal";

// Only these say the file itself is damaged. Anything else (a lock held by another process,
// companion files that cannot be opened, a read-only place, a schema of another version) leaves
// a healthy store behind, which moving aside would hide from the player.
bool fileIsCorrupt(int rc) {
    // Connections report extended result codes, which carry the primary code in the low byte.
    // SQLITE_CORRUPT_INDEX, for example, is 779, and 779 & 0xff gives 11, which is SQLITE_CORRUPT.
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return true;
    default:
        return false;
    }
}

// A path as an SQLite URI's path: the characters a URI gives meaning to are escaped.
std::string uriPath(const fs::path& file) {
    // If the absolute path cannot be worked out, the path is used as it was given.
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    std::string out;
    // The bytes are taken as unsigned so that one above 0x7f prints as two hex digits. A '#'
    // becomes %23, and the UTF-8 bytes C3 A9 become %C3%A9. Left unescaped, a '?' in a directory
    // name would end the path and start the URI's parameters.
    for (const unsigned char c : (error ? file : absolute).string()) {
        if (c == '?' || c == '#' || c == '%' || c < 0x20 || c >= 0x7f) {
            // Room for the percent sign, two hex digits and the terminator.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool isEmptyFile(const fs::path& file) {
    std::error_code error;
    // The size is asked only of a regular file, so a directory or a missing path counts as not
    // empty.
    return fs::is_regular_file(file, error) && fs::file_size(file, error) == 0 && !error;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool pathExists(const fs::path& path) {
    std::error_code error;
    // The link itself is examined, not its target, so a dangling link still counts as a taken
    // name. A path that cannot be examined counts as absent.
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

// The timestamp is only exact to the second, so a second file moved aside within the same second
// gets "-2" appended, the next one "-3", until a name is free.
fs::path freeAsideName(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + timestamp();
    fs::path candidate = base;
    for (int n = 2; pathExists(candidate); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Goes through typeName for the spelling, so writing and reading cannot disagree on it. A new
// value type has to be added to the list in the loop too, or its rows are skipped as unknown.
std::optional<KeyValueStore::ValueType> typeFromName(const unsigned char* name) {
    if (name == nullptr) {
        return std::nullopt;
    }
    const std::string text(reinterpret_cast<const char*>(name));
    for (auto type : {KeyValueStore::ValueType::Bool, KeyValueStore::ValueType::Integer,
                      KeyValueStore::ValueType::Float}) {
        if (text == KeyValueStore::typeName(type)) {
            return type;
        }
    }
    return std::nullopt;
}

// The column can hold 64-bit integers, for instance from another program. 3000000000 reads as
// 2147483647 instead of wrapping to a negative number.
int clampToInt(std::int64_t value) {
    if (value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    if (value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

int truncateToInt(double value) {
    // NaN fails both comparisons below and would reach the cast, where converting it to int is
    // undefined behaviour.
    if (std::isnan(value)) {
        return 0;
    }
    // Both int limits are exact as doubles, so the cast below only sees values strictly between
    // them: -2.9 gives -2, and 3e9 is caught by the upper check and gives 2147483647.
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

// Reads the row a statement stands on (columns key, type, value); none for a row this store
// cannot have written.
std::optional<KeyValueStore::Entry> entryFromRow(sqlite3_stmt* statement) {
    const auto type = typeFromName(sqlite3_column_text(statement, 1));
    // Column types are asked for before the key and value are converted, because SQLite no longer
    // defines the reported type once a conversion has taken place.
    if (!type || sqlite3_column_type(statement, 0) == SQLITE_NULL ||
        sqlite3_column_type(statement, 2) == SQLITE_NULL) {
        return std::nullopt;
    }
    KeyValueStore::Entry entry;
    const unsigned char* key = sqlite3_column_text(statement, 0);
    if (key == nullptr) {
        return std::nullopt;
    }
    // Copied into the entry because SQLite's text pointer is only good until the statement is
    // stepped or reset.
    entry.key = reinterpret_cast<const char*>(key);
    entry.type = *type;
    switch (*type) {
    case KeyValueStore::ValueType::Bool:
        entry.value = sqlite3_column_int64(statement, 2) != 0;
        break;
    case KeyValueStore::ValueType::Integer:
        entry.value = clampToInt(sqlite3_column_int64(statement, 2));
        break;
    case KeyValueStore::ValueType::Float:
        entry.value = static_cast<float>(sqlite3_column_double(statement, 2));
        break;
    }
    return entry;
}

// Resets a shared statement when the caller is done with it, however it leaves.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        // A statement left in the middle of its rows would keep its read transaction open, and the
        // next caller would find it already under way. Bindings outlive a reset, so they are
        // cleared separately.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

bool isBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

std::string errorText(sqlite3* db, int rc) {
    return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// SQLite opens a database only while its name with the longest companion suffix fits in the
// file system layer's path buffer; past that every open fails with a bare "unable to open".
std::string pathTooLong(const fs::path& file) {
    if (file == ":memory:") {
        return {};
    }
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (vfs == nullptr) {
        return {};
    }
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    const std::size_t length = (error ? file : absolute).string().size();
    const std::size_t limit =
        static_cast<std::size_t>(vfs->mxPathname) - std::strlen(kLongestCompanion);
    if (length <= limit) {
        return {};
    }
    return "its path is " + std::to_string(length) + " bytes long, longer than the " +
           std::to_string(limit) + " bytes SQLite can open";
}

// The write-ahead log with a full sync on every commit: a committed write survives the process
// being killed, and a power cut too.
int configureJournal(sqlite3* db) {
    for (const char* setup : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"}) {
        const int rc = sqlite3_exec(db, setup, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            return rc;
        }
    }
    return SQLITE_OK;
}

// A store that does not exist yet is made whole under a name of its own and then linked into
// place, so that nothing but a complete, empty store ever stands under its name. Its making
// needs no rollback journal then (a run stopped half-way leaves only the other name behind),
// and one flush: the file's own, before it is linked, since SQLite drops the write-ahead log of
// a database file it finds empty. The directory entry reaches the disk with the first commit,
// whose new log SQLite flushes together with the directory; until then the store holds nothing
// to lose. False when it could not be made so (the name taken meanwhile, a file system without
// links); opening then makes the store as SQLite always does.
bool makeEmptyStore(const fs::path& file) {
    const fs::path building = file.string() + ".new-" + std::to_string(::getpid());
    std::error_code error;
    fs::remove(building, error);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(building.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    const std::string steps = std::string("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; ") +
                              kSchema + "; PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL";
    bool made =
        rc == SQLITE_OK && sqlite3_exec(raw, steps.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    db.reset();
    made = made && ::link(building.c_str(), file.c_str()) == 0;
    fs::remove(building, error);
    return made;
}

// A damaged page further in would otherwise only show when some later read reaches it.
int checkIntegrity(sqlite3* db) {
    std::string verdict;
    const int rc = sqlite3_exec(
        db, "PRAGMA quick_check",
        [](void* out, int, char** values, char**) {
            auto& text = *static_cast<std::string*>(out);
            if (text.empty() && values[0] != nullptr) {
                text = values[0];
            }
            return 0;
        },
        &verdict, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    return verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// Binds an entry as the key, type and value parameters (1 to 3) of an insert.
void bindEntry(sqlite3_stmt* statement, const KeyValueStore::Entry& entry) {
    sqlite3_bind_text(statement, 1, entry.key.data(), static_cast<int>(entry.key.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, KeyValueStore::typeName(entry.type), -1, SQLITE_STATIC);
    if (const float* real = std::get_if<float>(&entry.value)) {
        sqlite3_bind_double(statement, 3, static_cast<double>(*real));
    } else if (const int* integer = std::get_if<int>(&entry.value)) {
        sqlite3_bind_int64(statement, 3, *integer);
    } else {
        sqlite3_bind_int64(statement, 3, std::get<bool>(entry.value) ? 1 : 0);
    }
}

bool boolOf(const KeyValueStore::Entry& entry) {
    return std::visit([](auto value) { return value != 0; }, entry.value);
}

int integerOf(const KeyValueStore::Entry& entry) {
    if (const float* real = std::get_if<float>(&entry.value)) {
        return truncateToInt(*real);
    }
    return std::visit([](auto value) { return static_cast<int>(value); }, entry.value);
}

float floatOf(const KeyValueStore::Entry& entry) {
    return std::visit([](auto value) { return static_cast<float>(value); }, entry.value);
}

} // namespace

void KeyValueStore::DatabaseCloser::operator()(sqlite3* db) const {
    // Unlike sqlite3_close, this form accepts a connection that still has unfinished statements
    // and completes the close once they are finalized.
    sqlite3_close_v2(db);
}

void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// These names are stored in the type column, so changing one makes existing rows of that type
// unreadable.
const char* KeyValueStore::typeName(ValueType type) {
    switch (type) {
    case ValueType::Bool:
        return "bool";
    case ValueType::Integer:
        return "int";
    case ValueType::Float:
        return "float";
    }
    return "unknown";
}

KeyValueStore::KeyValueStore(fs::path file, DebugLog& log)
    : KeyValueStore(std::move(file), log, {}) {}

KeyValueStore::KeyValueStore(fs::path file, DebugLog& log, Waits waits)
    : file_(std::move(file)), log_(log), waits_(waits) {
    openOrRecover();
}

KeyValueStore::KeyValueStore(InMemory, DebugLog& log)
    : file_(":memory:"), log_(log), inMemory_(true), memoryOnly_(true) {
    openFreshInMemory();
}

KeyValueStore::~KeyValueStore() {
    if (!finishWrites()) {
        log_.warn("key-value store " + file_.string() + ": " +
                  std::to_string(unsavedKeys().size()) + " values could not be saved (" +
                  saveProblem_ + ") and are lost");
    }
}

int KeyValueStore::open(Connection& connection, const std::string& location,
                        std::chrono::milliseconds wait) const {
    connection = {};
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    connection.db.reset(raw);
    if (rc != SQLITE_OK) {
        return rc;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, static_cast<int>(wait.count()));
    rc = configureJournal(raw);
    if (rc == SQLITE_OK) {
        rc = checkIntegrity(raw);
    }
    if (rc == SQLITE_OK) {
        rc = prepareStatements(connection);
    }
    sqlite3_busy_timeout(raw, static_cast<int>(waits_.write.count()));
    return rc;
}

int KeyValueStore::prepareStatements(Connection& connection) const {
    sqlite3* db = connection.db.get();
    int rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    const std::pair<Statement*, const char*> statements[] = {{&connection.select, kSelect},
                                                             {&connection.upsert, kUpsert},
                                                             {&connection.listAll, kListAll}};
    // Each is prepared even after one fails, so a copy that cannot be written can still be read.
    int first = SQLITE_OK;
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* prepared = nullptr;
        rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement->reset(prepared);
        if (first == SQLITE_OK) {
            first = rc;
        }
    }
    return first;
}

void KeyValueStore::openOrRecover() {
    unusable_ = pathTooLong(file_);
    if (!unusable_.empty()) {
        inMemory_ = true;
        log_.warn("key-value store " + file_.string() + " cannot be opened: " + unusable_ +
                  "; progress will not be saved");
        openFreshInMemory();
        return;
    }
    std::error_code error;
    if (file_.has_parent_path()) {
        fs::create_directories(file_.parent_path(), error);
    }
    if (isEmptyFile(file_)) {
        log_.log("key-value store " + file_.string() + " is empty; starting a fresh store");
    } else if (!pathExists(file_)) {
        makeEmptyStore(file_);
    }
    int rc = open(connection_, file_.string(), waits_.open);
    if (rc == SQLITE_OK) {
        return;
    }
    const std::string reason = errorText(connection_.db.get(), rc);
    connection_ = {};
    if (fileIsCorrupt(rc) && pathExists(file_)) {
        recoverCorruptFile(reason);
        return;
    }
    // One line tells the whole story: the file is untouched, what it holds is shown, nothing new
    // reaches it for now.
    inMemory_ = true;
    openProblem_ = reason;
    const std::string opening = "key-value store " + file_.string() +
                                " cannot be opened for writing (" + reason +
                                "); the file is left as it is";
    if (pathExists(file_) && openCopyInMemory()) {
        log_.warn(opening + ", its progress is read into memory: progress will not be saved "
                            "until the file takes writes");
        return;
    }
    connection_ = {};
    if (!isBusy(rc)) {
        unusable_ = reason;
    }
    log_.warn(opening + ": progress will not be saved until the file takes writes");
    openFreshInMemory();
}

void KeyValueStore::recoverCorruptFile(const std::string& reason) {
    log_.warn("key-value store " + file_.string() + " is corrupt (" + reason + ")");
    const fs::path salvage = file_.string() + ".salvage";
    const std::optional<int> salvaged = salvageRows(salvage);
    std::error_code error;
    if (moveAside()) {
        if (salvaged && *salvaged > 0) {
            fs::rename(salvage, file_, error);
            if (!error) {
                log_.warn("key-value store " + file_.string() + ": the " +
                          std::to_string(*salvaged) +
                          " values that could still be read are kept in the fresh store");
            }
        }
        fs::remove(salvage, error);
        if (open(connection_, file_.string(), waits_.open) == SQLITE_OK) {
            return;
        }
        connection_ = {};
    }
    fs::remove(salvage, error);
    log_.warn("key-value store kept in memory for this run: progress will not be saved");
    inMemory_ = true;
    openProblem_ = reason;
    openFreshInMemory();
}

// Copies every row of the damaged file that can still be read into a fresh store at `into`,
// scanning the table itself (a damaged index is never asked), from both ends so that damage in
// the middle costs only the rows it holds. The number copied; none when nothing could be read.
std::optional<int> KeyValueStore::salvageRows(const fs::path& into) const {
    std::error_code error;
    fs::remove(into, error);
    sqlite3* raw = nullptr;
    const std::string uri = "file:" + uriPath(file_) + "?mode=ro";
    int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const Database source(raw);
    if (rc != SQLITE_OK) {
        return std::nullopt;
    }
    raw = nullptr;
    rc = sqlite3_open_v2(into.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const Database target(raw);
    sqlite3_stmt* prepared = nullptr;
    if (rc != SQLITE_OK || sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(raw, kInsertNew, -1, &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        return std::nullopt;
    }
    const Statement insert(prepared);
    constexpr const char* kScans[] = {
        "SELECT key, type, value FROM key_values NOT INDEXED ORDER BY rowid",
        "SELECT key, type, value FROM key_values NOT INDEXED ORDER BY rowid DESC"};
    int copied = 0;
    bool readAny = false;
    for (const char* scan : kScans) {
        prepared = nullptr;
        if (sqlite3_prepare_v2(source.get(), scan, -1, &prepared, nullptr) != SQLITE_OK) {
            sqlite3_finalize(prepared);
            break;
        }
        const Statement rows(prepared);
        readAny = true;
        for (rc = sqlite3_step(prepared); rc == SQLITE_ROW; rc = sqlite3_step(prepared)) {
            const auto entry = entryFromRow(prepared);
            if (!entry) {
                continue;
            }
            const StatementUse use(insert.get());
            bindEntry(insert.get(), *entry);
            if (sqlite3_step(insert.get()) == SQLITE_DONE && sqlite3_changes(raw) > 0) {
                ++copied;
            }
        }
        // A scan that reached the end has read everything there is.
        if (rc == SQLITE_DONE) {
            break;
        }
    }
    if (!readAny || sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return std::nullopt;
    }
    return copied;
}

void KeyValueStore::openFreshInMemory() {
    if (open(connection_, ":memory:", waits_.write) != SQLITE_OK) {
        connection_ = {};
        log_.warn("key-value store unavailable: every key reads 0");
    }
}

// Reads the file as it stands into a store in memory, so saved progress is still shown. A
// read-only open sees what the write-ahead log holds too; an immutable one does without the
// companion files (and another process's locks) when even they are out of reach.
bool KeyValueStore::openCopyInMemory() {
    for (const char* mode : {"mode=ro", "immutable=1"}) {
        sqlite3* raw = nullptr;
        const std::string uri = "file:" + uriPath(file_) + "?" + mode;
        int rc =
            sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        const Database source(raw);
        if (rc != SQLITE_OK) {
            continue;
        }
        sqlite3_busy_timeout(raw, static_cast<int>(waits_.write.count()));
        connection_ = {};
        raw = nullptr;
        rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
        connection_.db.reset(raw);
        if (rc != SQLITE_OK) {
            continue;
        }
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_backup* copy = sqlite3_backup_init(raw, "main", source.get(), "main");
        if (copy == nullptr) {
            connection_ = {};
            continue;
        }
        rc = sqlite3_backup_step(copy, -1);
        sqlite3_backup_finish(copy);
        // A foreign table without a unique key cannot take our writes; they stay in memory.
        prepareStatements(connection_);
        if (rc == SQLITE_DONE && connection_.select && connection_.listAll) {
            return true;
        }
        connection_ = {};
    }
    return false;
}

bool KeyValueStore::moveAside() {
    const fs::path aside = freeAsideName(file_);
    std::error_code error;
    fs::rename(file_, aside, error);
    if (error) {
        log_.warn("key-value store " + file_.string() + " could not be moved aside (" +
                  error.message() + ")");
        return false;
    }
    for (const char* suffix : kCompanions) {
        const fs::path companion = file_.string() + suffix;
        if (pathExists(companion)) {
            fs::rename(companion, aside.string() + suffix, error);
        }
    }
    log_.warn("key-value store " + file_.string() + " moved aside to " + aside.string() +
              "; starting a fresh store");
    return true;
}

// Another try at the file the store could not open for writing; true once it is open.
bool KeyValueStore::reopenFile(std::chrono::milliseconds wait) {
    // A store made to live in memory writes there: it has no file to go back to.
    if (!inMemory_ || memoryOnly_) {
        return true;
    }
    if (!unusable_.empty()) {
        return false;
    }
    Connection fresh;
    const int rc = open(fresh, file_.string(), wait);
    if (rc != SQLITE_OK) {
        openProblem_ = errorText(fresh.db.get(), rc);
        return false;
    }
    // Whoever was handed the old connection keeps a working one.
    connection_.select.reset();
    connection_.upsert.reset();
    connection_.listAll.reset();
    if (connection_.db) {
        retired_.push_back(std::move(connection_.db));
    }
    connection_ = std::move(fresh);
    inMemory_ = false;
    openProblem_.clear();
    log_.log("key-value store " + file_.string() + " is open for writing again");
    return true;
}

void KeyValueStore::logFailure(const std::string& what) const {
    sqlite3* db = connection_.db.get();
    log_.warn("key-value store: " + what + " failed (" +
              (db != nullptr ? std::string(sqlite3_errmsg(db)) : std::string("no database")) + ")");
}

std::optional<KeyValueStore::Entry> KeyValueStore::rowEntry(sqlite3_stmt* statement) const {
    auto entry = entryFromRow(statement);
    if (!entry && !skippedRowLogged_) {
        skippedRowLogged_ = true;
        log_.warn("key-value store " + file_.string() +
                  ": skipped a row it cannot have written (no key, type or value)");
    }
    return entry;
}

std::optional<KeyValueStore::Entry> KeyValueStore::lookUp(const std::string& key) const {
    if (const auto kept = unsaved_.find(key); kept != unsaved_.end()) {
        return kept->second;
    }
    return lookUpStored(key);
}

std::optional<KeyValueStore::Entry> KeyValueStore::lookUpStored(const std::string& key) const {
    sqlite3_stmt* statement = connection_.select.get();
    if (statement == nullptr) {
        return std::nullopt;
    }
    const StatementUse use(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        return rowEntry(statement);
    }
    if (rc != SQLITE_DONE) {
        logFailure("reading \"" + key + "\"");
    }
    return std::nullopt;
}

KeyValueStore::Values KeyValueStore::storedValues() const {
    return Values([this](const std::string& key) { return lookUpStored(key); });
}

KeyValueStore::Values KeyValueStore::currentValues() const {
    return Values([this](const std::string& key) { return lookUp(key); });
}

bool KeyValueStore::writeRow(const Entry& entry) {
    sqlite3_stmt* statement = connection_.upsert.get();
    if (statement == nullptr) {
        return false;
    }
    const StatementUse use(statement);
    bindEntry(statement, entry);
    return sqlite3_step(statement) == SQLITE_DONE;
}

bool KeyValueStore::writeDecision(const Decision& decide) {
    Batch writes;
    decide(storedValues(), writes);
    for (const Entry& entry : writes.writes_) {
        if (!writeRow(entry)) {
            return false;
        }
    }
    return true;
}

// Commits every held-back write as one transaction, each decision made afresh inside it, or
// none of them.
bool KeyValueStore::writePending(std::chrono::milliseconds wait) {
    if (pending_.empty()) {
        return true;
    }
    if (!reopenFile(wait)) {
        noteSaveProblem(openProblem_.empty() ? unusable_ : openProblem_);
        return false;
    }
    sqlite3* db = connection_.db.get();
    sqlite3_busy_timeout(db, static_cast<int>(wait.count()));
    bool written = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (std::size_t i = 0; written && i < pending_.size(); ++i) {
        written = writeDecision(pending_[i]);
    }
    written = written && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string reason = sqlite3_errmsg(db);
    if (!written && sqlite3_get_autocommit(db) == 0) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_busy_timeout(db, static_cast<int>(waits_.write.count()));
    if (!written) {
        noteSaveProblem(reason);
        return false;
    }
    pending_.clear();
    unsaved_.clear();
    if (!saveProblem_.empty()) {
        log_.log("key-value store " + file_.string() + " takes writes again; progress is saved");
    }
    saveProblem_.clear();
    saveProblemLogged_ = false;
    return true;
}

void KeyValueStore::noteSaveProblem(const std::string& reason) {
    saveProblem_ = reason.empty() ? std::string("the file cannot be written") : reason;
    if (!saveProblemLogged_) {
        saveProblemLogged_ = true;
        log_.warn("key-value store " + file_.string() + " cannot be written (" + saveProblem_ +
                  "): progress is not being saved for now; it is kept in memory and written "
                  "once the store takes writes again");
    }
    if (tellSaveProblem_ && !saveProblemTold_) {
        saveProblemTold_ = true;
        tellSaveProblem_(saveProblem_);
    }
}

void KeyValueStore::setSaveProblemHandler(std::function<void(const std::string&)> tell) {
    tellSaveProblem_ = std::move(tell);
    if (tellSaveProblem_ && !saveProblem_.empty() && !saveProblemTold_) {
        saveProblemTold_ = true;
        tellSaveProblem_(saveProblem_);
    }
}

// Kept in memory, as it would have written after the writes held back before it.
void KeyValueStore::holdBack(const Decision& decide) {
    Batch writes;
    decide(currentValues(), writes);
    for (const Entry& entry : writes.writes_) {
        unsaved_.insert_or_assign(entry.key, entry);
    }
}

// A write of what the file already holds, with nothing held back before it, needs no
// transaction (nor the flush that ends one).
bool KeyValueStore::changesNothing(const Decision& decide) const {
    if (!pending_.empty() || inMemory_) {
        return false;
    }
    Batch writes;
    decide(storedValues(), writes);
    for (const Entry& entry : writes.writes_) {
        const auto stored = lookUpStored(entry.key);
        if (!stored || stored->type != entry.type || stored->value != entry.value) {
            return false;
        }
    }
    return true;
}

void KeyValueStore::commit(Decision decide) {
    if (changesNothing(decide)) {
        return;
    }
    pending_.push_back(std::move(decide));
    if (!writePending(waits_.write)) {
        holdBack(pending_.back());
    }
}

void KeyValueStore::commit(const Batch& batch) {
    Batch kept;
    for (const Entry& entry : batch.writes_) {
        const float* real = std::get_if<float>(&entry.value);
        if (real != nullptr && std::isnan(*real)) {
            log_.warn("key-value store: refused to store NaN under \"" + entry.key + "\"");
            continue;
        }
        kept.writes_.push_back(entry);
    }
    if (kept.empty()) {
        return;
    }
    commit([writes = std::move(kept)](const Values&, Batch& out) { out = writes; });
}

void KeyValueStore::flush() {
    writePending(waits_.write);
}

bool KeyValueStore::finishWrites() {
    return writePending(waits_.finish);
}

std::vector<std::string> KeyValueStore::unsavedKeys() const {
    std::vector<std::string> keys;
    keys.reserve(unsaved_.size());
    for (const auto& [key, entry] : unsaved_) {
        keys.push_back(key);
    }
    return keys;
}

// Only records the write; nothing reaches the store before commit(). Entries are applied in the
// order they were added, so the last one for a key wins.
void KeyValueStore::Batch::setBoolForKey(const std::string& key, bool value) {
    writes_.push_back({key, ValueType::Bool, value});
}

void KeyValueStore::Batch::setIntegerForKey(const std::string& key, int value) {
    writes_.push_back({key, ValueType::Integer, value});
}

void KeyValueStore::Batch::setFloatForKey(const std::string& key, float value) {
    writes_.push_back({key, ValueType::Float, value});
}

bool KeyValueStore::Values::getBoolForKey(const std::string& key) const {
    const auto entry = lookUp_(key);
    return entry && boolOf(*entry);
}

int KeyValueStore::Values::getIntegerForKey(const std::string& key) const {
    const auto entry = lookUp_(key);
    return entry ? integerOf(*entry) : 0;
}

float KeyValueStore::Values::getFloatForKey(const std::string& key) const {
    const auto entry = lookUp_(key);
    return entry ? floatOf(*entry) : 0.0f;
}

bool KeyValueStore::getBoolForKey(const std::string& key) const {
    const auto entry = lookUp(key);
    return entry && boolOf(*entry);
}

int KeyValueStore::getIntegerForKey(const std::string& key) const {
    const auto entry = lookUp(key);
    return entry ? integerOf(*entry) : 0;
}

float KeyValueStore::getFloatForKey(const std::string& key) const {
    const auto entry = lookUp(key);
    return entry ? floatOf(*entry) : 0.0f;
}

// A single set is a batch of one, so it gets the same NaN check, transaction and retry as a larger
// batch.
void KeyValueStore::setBoolForKey(const std::string& key, bool value) {
    Batch batch;
    batch.setBoolForKey(key, value);
    commit(batch);
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    Batch batch;
    batch.setIntegerForKey(key, value);
    commit(batch);
}

void KeyValueStore::setFloatForKey(const std::string& key, float value) {
    Batch batch;
    batch.setFloatForKey(key, value);
    commit(batch);
}

std::map<std::string, KeyValueStore::Entry> KeyValueStore::allEntries() const {
    std::map<std::string, Entry> all;
    if (sqlite3_stmt* statement = connection_.listAll.get()) {
        const StatementUse use(statement);
        int rc = sqlite3_step(statement);
        for (; rc == SQLITE_ROW; rc = sqlite3_step(statement)) {
            if (auto entry = rowEntry(statement)) {
                std::string key = entry->key;
                all.insert_or_assign(std::move(key), std::move(*entry));
            }
        }
        if (rc != SQLITE_DONE) {
            logFailure("listing the keys");
        }
    }
    for (const auto& [key, entry] : unsaved_) {
        all.insert_or_assign(key, entry);
    }
    return all;
}

std::vector<KeyValueStore::Entry> KeyValueStore::entries() const {
    std::map<std::string, Entry> all = allEntries();
    std::vector<Entry> sorted;
    sorted.reserve(all.size());
    for (auto& [key, entry] : all) {
        sorted.push_back(std::move(entry));
    }
    return sorted;
}

KeyValueStore::Values KeyValueStore::snapshot() const {
    auto all = std::make_shared<const std::map<std::string, Entry>>(allEntries());
    return Values([all](const std::string& key) -> std::optional<Entry> {
        const auto found = all->find(key);
        if (found == all->end()) {
            return std::nullopt;
        }
        return found->second;
    });
}

} // namespace engine
