/*
 * Stores statistics in an SQLite file with two tables: running totals by name, and one value per
 * name and user. Open closes the previous database, then checks and prepares the new one, moving a
 * file that does not qualify aside and starting afresh. The other operations lock the mutex, give
 * up when no database is open, and run one prepared statement with bound values.
 */
#include "server/StatsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <memory>

#include "platform/Log.h"

namespace norvane::service {
namespace {

// Marks the file as the statistics store of this service.
constexpr int kApplicationId = 0x4E565354;  // "NVST"

// Owns one prepared statement and finalizes it on scope exit. A failed prepare leaves s null,
// which callers test before binding; parameter indexes start at 1.
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return s != nullptr; }
    // SQLITE_TRANSIENT makes SQLite copy the text, so v need not outlive the call.
    void Text(int i, const std::string& v) { sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); }
    void Real(int i, double v) { sqlite3_bind_double(s, i, v); }
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// ok separates a failed query from a genuine 0, which Prepare needs because 0 is also the id of an
// unmarked database.
int PragmaInt(sqlite3* db, const char* sql, bool& ok) {
    Statement st(db, sql);
    ok = st && sqlite3_step(st.s) == SQLITE_ROW;
    return ok ? sqlite3_column_int(st.s, 0) : 0;
}

}  // namespace

StatsStore::~StatsStore() { Close(); }

// The statements in this file are local to calls that hold the same mutex, so none is still open
// when the handle is closed.
void StatsStore::Close() {
    std::lock_guard lock(mutex_);
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Ours when it carries our application id, or when it is a database with nothing in it yet.
bool StatsStore::Prepare() {
    bool ok = false;
    // SQLite reads the file only when first queried, so a file that is no database fails here
    // rather than at opening.
    const int app = PragmaInt(db_, "PRAGMA application_id", ok);
    if (!ok) return false;
    const int tables = PragmaInt(db_, "SELECT count(*) FROM sqlite_master", ok);
    if (!ok) return false;
    if (app != kApplicationId && (app != 0 || tables != 0)) return false;
    // The decimal number equals kApplicationId, 0x4E565354; the two must change together. Writing
    // it again on a store already marked changes nothing.
    return Exec(db_, "PRAGMA application_id = 1314280276") &&
           Exec(db_, "CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, total REAL NOT NULL)") &&
           Exec(db_,
                "CREATE TABLE IF NOT EXISTS player_values (name TEXT NOT NULL, user TEXT NOT NULL, "
                "value REAL NOT NULL, PRIMARY KEY (name, user))");
}

bool StatsStore::Open(const std::filesystem::path& file) {
    // Close takes mutex_ itself, so it runs before the lock below.
    Close();
    std::lock_guard lock(mutex_);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // The second attempt runs only after the file was renamed away, and then creates a new one at
    // the same path.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                SQLITE_OK &&
            Prepare())
            return true;
        // SQLite usually hands out a handle even when opening fails, and it must be closed.
        // Closing also comes before the rename, which an open file can block on Windows.
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        if (attempt == 1) break;
        const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
        std::filesystem::path aside = file;
        aside += ".not-ours-" + std::to_string(stamp);
        std::filesystem::rename(file, aside, ec);
        engine::Log::Warning("Statistics: " + file.string() + " is not this service's data; set aside as " +
                             aside.string() + ", starting empty");
        if (ec) break;
    }
    engine::Log::Error("Statistics: " + file.string() + " cannot be opened");
    return false;
}

// The first call for a name inserts the value and later ones add to it: 2 and then 3 leave 5.
// Negative values lower the total.
bool StatsStore::Add(const std::string& name, double value) {
    std::lock_guard lock(mutex_);
    if (!db_) return false;
    Statement st(db_,
                 "INSERT INTO counters (name, total) VALUES (?1, ?2) "
                 "ON CONFLICT (name) DO UPDATE SET total = total + excluded.total");
    if (!st) return false;
    st.Text(1, name);
    st.Real(2, value);
    return sqlite3_step(st.s) == SQLITE_DONE;
}

// A condition that does not hold skips the update but the statement still completes, so the result
// is true: with 10 stored, "lower" and 12 keep 10. The first value for a user is inserted whatever
// the condition.
bool StatsStore::Record(const std::string& name, const std::string& user, double value, const std::string& only) {
    std::lock_guard lock(mutex_);
    if (!db_) return false;
    // The condition is chosen from fixed texts; the values are bound.
    const char* sql = only == "lower"    ? "INSERT INTO player_values (name, user, value) VALUES (?1, ?2, ?3) "
                                           "ON CONFLICT (name, user) DO UPDATE SET value = excluded.value "
                                           "WHERE excluded.value < player_values.value"
                      : only == "higher" ? "INSERT INTO player_values (name, user, value) VALUES (?1, ?2, ?3) "
                                           "ON CONFLICT (name, user) DO UPDATE SET value = excluded.value "
                                           "WHERE excluded.value > player_values.value"
                                         : "INSERT INTO player_values (name, user, value) VALUES (?1, ?2, ?3) "
                                           "ON CONFLICT (name, user) DO UPDATE SET value = excluded.value";
    Statement st(db_, sql);
    if (!st) return false;
    st.Text(1, name);
    st.Text(2, user);
    st.Real(3, value);
    return sqlite3_step(st.s) == SQLITE_DONE;
}

std::optional<double> StatsStore::Aggregate(const std::string& f, const std::string& name) {
    std::lock_guard lock(mutex_);
    if (!db_) return std::nullopt;
    const char* sql = f == "average" ? "SELECT avg(value), count(*) FROM player_values WHERE name = ?1"
                      : f == "max"   ? "SELECT max(value), count(*) FROM player_values WHERE name = ?1"
                      : f == "min"   ? "SELECT min(value), count(*) FROM player_values WHERE name = ?1"
                                     : nullptr;
    if (!sql) return std::nullopt;
    Statement st(db_, sql);
    if (!st) return std::nullopt;
    st.Text(1, name);
    // An aggregate without GROUP BY returns a row even when nothing matches, so the count in
    // column 1 tells "no values" from a real 0.
    if (sqlite3_step(st.s) != SQLITE_ROW || sqlite3_column_int(st.s, 1) == 0) return std::nullopt;
    return sqlite3_column_double(st.s, 0);
}

std::optional<double> StatsStore::Counter(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (!db_) return std::nullopt;
    Statement st(db_, "SELECT total FROM counters WHERE name = ?1");
    if (!st) return std::nullopt;
    st.Text(1, name);
    // Unlike the aggregates, this plain select yields no row for an unknown name.
    if (sqlite3_step(st.s) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_double(st.s, 0);
}

}  // namespace norvane::service
