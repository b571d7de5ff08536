#include "engine/storage/KeyValueStore.h"

#include "engine/base/DebugLog.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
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

// Companion files SQLite keeps next to a database; they travel with it when it is moved aside.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Only these say the file itself is damaged. Anything else (a lock held by another process,
// companion files that cannot be opened, a read-only place, a schema of another version) leaves
// a healthy store behind, which moving aside would hide from the player.
bool fileIsCorrupt(int rc) {
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return true;
    default:
        return false;
    }
}

// Waiting for another process's lock blocks the frame loop, so a write gives up at once and
// is tried again later.
constexpr int kBusyTimeoutMs = 3;

// A path as an SQLite URI's path: the characters a URI gives meaning to are escaped.
std::string uriPath(const fs::path& file) {
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    std::string out;
    for (const unsigned char c : (error ? file : absolute).string()) {
        if (c == '?' || c == '#' || c == '%' || c < 0x20 || c >= 0x7f) {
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
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

fs::path freeAsideName(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + timestamp();
    fs::path candidate = base;
    for (int n = 2; pathExists(candidate); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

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
    if (std::isnan(value)) {
        return 0;
    }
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
    if (!type || sqlite3_column_type(statement, 0) == SQLITE_NULL ||
        sqlite3_column_type(statement, 2) == SQLITE_NULL) {
        return std::nullopt;
    }
    KeyValueStore::Entry entry;
    const unsigned char* key = sqlite3_column_text(statement, 0);
    if (key == nullptr) {
        return std::nullopt;
    }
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
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

} // namespace

void KeyValueStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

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

KeyValueStore::KeyValueStore(fs::path file, DebugLog& log) : file_(std::move(file)), log_(log) {
    openOrRecover();
}

KeyValueStore::KeyValueStore(InMemory, DebugLog& log)
    : file_(":memory:"), log_(log), inMemory_(true) {
    openFreshInMemory();
}

KeyValueStore::~KeyValueStore() {
    // The last chance for writes a lock held back.
    writeUnsaved();
    close();
}

void KeyValueStore::close() {
    select_.reset();
    upsert_.reset();
    listAll_.reset();
    db_.reset();
}

int KeyValueStore::open(const std::string& location) {
    int rc = connect(location);
    if (rc == SQLITE_OK) {
        rc = configureJournal();
    }
    if (rc == SQLITE_OK) {
        rc = checkIntegrity();
    }
    if (rc == SQLITE_OK) {
        rc = prepareStatements();
    }
    return rc;
}

int KeyValueStore::connect(const std::string& location) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(location.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        return rc;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return SQLITE_OK;
}

// The write-ahead log with a full sync on every commit: a committed write survives the process
// being killed, and a power cut too.
int KeyValueStore::configureJournal() {
    for (const char* setup : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"}) {
        const int rc = sqlite3_exec(db_.get(), setup, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            return rc;
        }
    }
    return SQLITE_OK;
}

// A damaged page further in would otherwise only show when some later read reaches it.
int KeyValueStore::checkIntegrity() {
    std::string verdict;
    const int rc = sqlite3_exec(
        db_.get(), "PRAGMA quick_check",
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

int KeyValueStore::prepareStatements() {
    int rc = sqlite3_exec(db_.get(), kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    const std::pair<Statement*, const char*> statements[] = {
        {&select_, kSelect}, {&upsert_, kUpsert}, {&listAll_, kListAll}};
    // Each is prepared even after one fails, so a copy that cannot be written can still be read.
    int first = SQLITE_OK;
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* prepared = nullptr;
        rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement->reset(prepared);
        if (first == SQLITE_OK) {
            first = rc;
        }
    }
    return first;
}

void KeyValueStore::openOrRecover() {
    std::error_code error;
    if (file_.has_parent_path()) {
        fs::create_directories(file_.parent_path(), error);
    }
    if (isEmptyFile(file_)) {
        log_.log("key-value store " + file_.string() + " is empty; starting a fresh store");
    }
    int rc = open(file_.string());
    if (rc == SQLITE_OK) {
        return;
    }
    const std::string reason = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
    close();
    if (fileIsCorrupt(rc) && pathExists(file_)) {
        log_.log("key-value store " + file_.string() + " is corrupt (" + reason + ")");
        if (moveAside()) {
            rc = open(file_.string());
            if (rc == SQLITE_OK) {
                return;
            }
            close();
        }
        log_.log("key-value store kept in memory for this run: progress will not be saved");
        inMemory_ = true;
        openFreshInMemory();
        return;
    }
    // One line tells the whole story: the file is untouched, what it holds is shown, nothing new
    // reaches it.
    inMemory_ = true;
    const std::string opening = "key-value store " + file_.string() +
                                " cannot be opened for writing (" + reason +
                                "); the file is left as it is";
    if (pathExists(file_) && openCopyInMemory()) {
        log_.log(opening +
                 ", its progress is read into memory: progress will not be saved this run");
        return;
    }
    close();
    log_.log(opening + ": progress will not be saved this run");
    openFreshInMemory();
}

void KeyValueStore::openFreshInMemory() {
    if (open(":memory:") != SQLITE_OK) {
        close();
        log_.log("key-value store unavailable: every key reads 0");
    }
}

// Reads the file as it stands into a store in memory, so saved progress is still shown. A
// read-only open sees what the write-ahead log holds too; an immutable one does without the
// companion files when even they are out of reach.
bool KeyValueStore::openCopyInMemory() {
    for (const char* mode : {"mode=ro", "immutable=1"}) {
        sqlite3* raw = nullptr;
        const std::string uri = "file:" + uriPath(file_) + "?" + mode;
        int rc =
            sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        const std::unique_ptr<sqlite3, DatabaseCloser> source(raw);
        if (rc != SQLITE_OK || connect(":memory:") != SQLITE_OK) {
            continue;
        }
        sqlite3_backup* copy = sqlite3_backup_init(db_.get(), "main", raw, "main");
        if (copy == nullptr) {
            close();
            continue;
        }
        rc = sqlite3_backup_step(copy, -1);
        sqlite3_backup_finish(copy);
        // A foreign table without a unique key cannot take our writes; they stay in memory.
        prepareStatements();
        if (rc == SQLITE_DONE && select_ && listAll_) {
            return true;
        }
        close();
    }
    return false;
}

bool KeyValueStore::moveAside() {
    const fs::path aside = freeAsideName(file_);
    std::error_code error;
    fs::rename(file_, aside, error);
    if (error) {
        log_.log("key-value store " + file_.string() + " could not be moved aside (" +
                 error.message() + ")");
        return false;
    }
    for (const char* suffix : kCompanions) {
        const fs::path companion = file_.string() + suffix;
        if (pathExists(companion)) {
            fs::rename(companion, aside.string() + suffix, error);
        }
    }
    log_.log("key-value store " + file_.string() + " moved aside to " + aside.string() +
             "; starting a fresh store");
    return true;
}

void KeyValueStore::logFailure(const std::string& what) const {
    log_.log("key-value store: " + what + " failed (" +
             (db_ ? std::string(sqlite3_errmsg(db_.get())) : std::string("no database")) + ")");
}

std::optional<KeyValueStore::Entry> KeyValueStore::rowEntry(sqlite3_stmt* statement) const {
    auto entry = entryFromRow(statement);
    if (!entry && !skippedRowLogged_) {
        skippedRowLogged_ = true;
        log_.log("key-value store " + file_.string() +
                 ": skipped a row it cannot have written (no key, type or value)");
    }
    return entry;
}

std::optional<KeyValueStore::Entry> KeyValueStore::lookUp(const std::string& key) const {
    if (const auto kept = unsaved_.find(key); kept != unsaved_.end()) {
        return kept->second;
    }
    if (!select_) {
        return std::nullopt;
    }
    sqlite3_stmt* statement = select_.get();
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

bool KeyValueStore::writeRow(const Entry& entry) {
    sqlite3_stmt* statement = upsert_.get();
    const StatementUse use(statement);
    sqlite3_bind_text(statement, 1, entry.key.data(), static_cast<int>(entry.key.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, typeName(entry.type), -1, SQLITE_STATIC);
    if (const float* real = std::get_if<float>(&entry.value)) {
        sqlite3_bind_double(statement, 3, static_cast<double>(*real));
    } else if (const int* integer = std::get_if<int>(&entry.value)) {
        sqlite3_bind_int64(statement, 3, *integer);
    } else {
        sqlite3_bind_int64(statement, 3, std::get<bool>(entry.value) ? 1 : 0);
    }
    return sqlite3_step(statement) == SQLITE_DONE;
}

// Commits every write still kept in memory as one transaction, or none of them.
bool KeyValueStore::writeUnsaved() {
    if (unsaved_.empty()) {
        return true;
    }
    if (!upsert_) {
        return false;
    }
    sqlite3* db = db_.get();
    bool written = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (written) {
        for (const auto& [key, entry] : unsaved_) {
            if (!writeRow(entry)) {
                written = false;
                break;
            }
        }
        written = written && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    if (!written) {
        const std::string reason = sqlite3_errmsg(db);
        if (sqlite3_get_autocommit(db) == 0) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        if (!unsavedLogged_) {
            unsavedLogged_ = true;
            log_.log("key-value store " + file_.string() + " cannot be written (" + reason +
                     "): progress is not being saved for now; it is kept in memory and "
                     "written once the store takes writes again");
        }
        return false;
    }
    if (unsavedLogged_) {
        unsavedLogged_ = false;
        log_.log("key-value store " + file_.string() + " takes writes again; progress is saved");
    }
    unsaved_.clear();
    return true;
}

void KeyValueStore::keep(const Entry& entry) {
    unsaved_.insert_or_assign(entry.key, entry);
}

void KeyValueStore::commit(const Batch& batch) {
    for (const Entry& entry : batch.writes_) {
        const float* real = std::get_if<float>(&entry.value);
        if (real != nullptr && std::isnan(*real)) {
            log_.log("key-value store: refused to store NaN under \"" + entry.key + "\"");
            continue;
        }
        keep(entry);
    }
    writeUnsaved();
}

void KeyValueStore::flush() {
    writeUnsaved();
}

void KeyValueStore::Batch::setBoolForKey(const std::string& key, bool value) {
    writes_.push_back({key, ValueType::Bool, value});
}

void KeyValueStore::Batch::setIntegerForKey(const std::string& key, int value) {
    writes_.push_back({key, ValueType::Integer, value});
}

void KeyValueStore::Batch::setFloatForKey(const std::string& key, float value) {
    writes_.push_back({key, ValueType::Float, value});
}

bool KeyValueStore::getBoolForKey(const std::string& key) const {
    const auto entry = lookUp(key);
    if (!entry) {
        return false;
    }
    return std::visit([](auto value) { return value != 0; }, entry->value);
}

int KeyValueStore::getIntegerForKey(const std::string& key) const {
    const auto entry = lookUp(key);
    if (!entry) {
        return 0;
    }
    if (const float* real = std::get_if<float>(&entry->value)) {
        return truncateToInt(*real);
    }
    return std::visit([](auto value) { return static_cast<int>(value); }, entry->value);
}

float KeyValueStore::getFloatForKey(const std::string& key) const {
    const auto entry = lookUp(key);
    if (!entry) {
        return 0.0f;
    }
    return std::visit([](auto value) { return static_cast<float>(value); }, entry->value);
}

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

std::vector<KeyValueStore::Entry> KeyValueStore::entries() const {
    std::map<std::string, Entry> all;
    if (listAll_) {
        sqlite3_stmt* statement = listAll_.get();
        const StatementUse use(statement);
        int rc = sqlite3_step(statement);
        for (; rc == SQLITE_ROW; rc = sqlite3_step(statement)) {
            if (auto entry = rowEntry(statement)) {
                all.insert_or_assign(entry->key, std::move(*entry));
            }
        }
        if (rc != SQLITE_DONE) {
            logFailure("listing the keys");
        }
    }
    for (const auto& [key, entry] : unsaved_) {
        all.insert_or_assign(key, entry);
    }
    std::vector<Entry> sorted;
    sorted.reserve(all.size());
    for (auto& [key, entry] : all) {
        sorted.push_back(std::move(entry));
    }
    return sorted;
}

} // namespace engine
