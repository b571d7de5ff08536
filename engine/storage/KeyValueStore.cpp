#include "engine/storage/KeyValueStore.h"

#include "engine/base/DebugLog.h"

#include <sqlite3.h>

#include <cmath>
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

// Failures that say the file itself is unusable, as opposed to the place around it (a full
// disk, a lock held by another process, a read-only directory), where moving the file aside
// would only hide a healthy store.
bool fileIsUnusable(int rc) {
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
    case SQLITE_FORMAT:
        return true;
    default:
        return false;
    }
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

// Reads the row a statement stands on (columns key, type, value).
std::optional<KeyValueStore::Entry> entryFromRow(sqlite3_stmt* statement) {
    const auto type = typeFromName(sqlite3_column_text(statement, 1));
    if (!type || sqlite3_column_type(statement, 2) == SQLITE_NULL) {
        return std::nullopt;
    }
    KeyValueStore::Entry entry;
    entry.key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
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

KeyValueStore::~KeyValueStore() {
    close();
}

void KeyValueStore::close() {
    select_.reset();
    upsert_.reset();
    listAll_.reset();
    db_.reset();
}

int KeyValueStore::open(const std::string& location) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        return rc;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 2000);
    // The write-ahead log with a full sync on every commit: a committed write survives the
    // process being killed, and a power cut too.
    for (const char* setup : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"}) {
        rc = sqlite3_exec(raw, setup, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            return rc;
        }
    }
    // A damaged page further in would otherwise only show when some later read reaches it.
    std::string verdict;
    rc = sqlite3_exec(
        raw, "PRAGMA quick_check",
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
    if (verdict != "ok") {
        return SQLITE_CORRUPT;
    }
    rc = sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    const std::pair<Statement*, const char*> statements[] = {
        {&select_, kSelect}, {&upsert_, kUpsert}, {&listAll_, kListAll}};
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* prepared = nullptr;
        rc = sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement->reset(prepared);
        if (rc != SQLITE_OK) {
            return rc;
        }
    }
    return SQLITE_OK;
}

void KeyValueStore::openOrRecover() {
    std::error_code error;
    if (file_.has_parent_path()) {
        fs::create_directories(file_.parent_path(), error);
    }
    int rc = open(file_.string());
    if (rc == SQLITE_OK) {
        return;
    }
    const std::string reason = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
    close();
    if (fileIsUnusable(rc) && pathExists(file_)) {
        log_.log("key-value store " + file_.string() + " is unusable (" + reason + ")");
        if (moveAside()) {
            rc = open(file_.string());
            if (rc == SQLITE_OK) {
                return;
            }
            close();
        }
    } else {
        log_.log("key-value store " + file_.string() + " cannot be opened (" + reason +
                 "); the file is left as it is");
    }
    log_.log("key-value store kept in memory for this run: progress will not be saved");
    inMemory_ = true;
    if (open(":memory:") != SQLITE_OK) {
        close();
        log_.log("key-value store unavailable: every key reads 0");
    }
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

std::optional<KeyValueStore::Entry> KeyValueStore::lookUp(const std::string& key) const {
    if (!select_) {
        return std::nullopt;
    }
    sqlite3_stmt* statement = select_.get();
    const StatementUse use(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        return entryFromRow(statement);
    }
    if (rc != SQLITE_DONE) {
        logFailure("reading \"" + key + "\"");
    }
    return std::nullopt;
}

void KeyValueStore::write(const std::string& key, ValueType type,
                          std::variant<bool, int, float> value) {
    if (!upsert_) {
        return;
    }
    sqlite3_stmt* statement = upsert_.get();
    const StatementUse use(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, typeName(type), -1, SQLITE_STATIC);
    if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 3, static_cast<double>(*real));
    } else if (const int* integer = std::get_if<int>(&value)) {
        sqlite3_bind_int64(statement, 3, *integer);
    } else {
        sqlite3_bind_int64(statement, 3, std::get<bool>(value) ? 1 : 0);
    }
    if (sqlite3_step(statement) != SQLITE_DONE) {
        logFailure("writing \"" + key + "\"");
    }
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
    write(key, ValueType::Bool, value);
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) {
    write(key, ValueType::Integer, value);
}

void KeyValueStore::setFloatForKey(const std::string& key, float value) {
    if (std::isnan(value)) {
        log_.log("key-value store: refused to store NaN under \"" + key + "\"");
        return;
    }
    write(key, ValueType::Float, value);
}

std::vector<KeyValueStore::Entry> KeyValueStore::entries() const {
    std::vector<Entry> all;
    if (!listAll_) {
        return all;
    }
    sqlite3_stmt* statement = listAll_.get();
    const StatementUse use(statement);
    int rc = sqlite3_step(statement);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(statement)) {
        if (auto entry = entryFromRow(statement)) {
            all.push_back(std::move(*entry));
        }
    }
    if (rc != SQLITE_DONE) {
        logFailure("listing the keys");
    }
    return all;
}

} // namespace engine
