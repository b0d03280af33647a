/*
 * Keeps preferences in a map in memory, backed by a SQLite file. Opening checks the file and loads
 * the whole table; after that, getters and setters work on the map, and changed keys gather in a
 * dirty set until Save writes them in one transaction. Closing and destruction save first. An
 * invalid file is renamed and replaced by an empty one, and if no file can be opened the store
 * still works, without persistence. Public methods take the mutex, while the Locked variants and
 * Find expect it to be held already.
 */
#include "platform/PrefStore.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/Log.h"
#include "platform/Paths.h"

namespace engine {
namespace {

// Stored in the type column, so these numbers are part of the file format and must keep their
// meaning.
enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

struct StmtCloser {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtCloser>;

// Invalid files are moved aside; Unavailable ones (locked, out of memory) are left alone.
enum class Outcome { Ok, Invalid, Unavailable };

struct Attempt {
    Outcome outcome = Outcome::Ok;
    std::string reason;
};

// The names SQLite gives its rollback journal, write-ahead log and shared memory files. They
// belong to the database and have to move with it.
const char* const kSideSuffixes[] = {"-journal", "-wal", "-shm"};
// In table order: CheckSchema compares names and positions with this list, so it has to match the
// CREATE TABLE statement.
const char* const kColumns[] = {"key", "type", "ival", "fval", "sval"};

Attempt Failure(sqlite3* db, int rc) {
    // The low byte is the primary code, so extended codes sort with their family:
    // SQLITE_BUSY_SNAPSHOT, 517, gives 517 & 0xff = 5, SQLITE_BUSY.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
        case SQLITE_FULL:
            // The message is copied into the Attempt, so it survives the closing of db. Without a
            // handle, the text comes from the code alone.
            return {Outcome::Unavailable, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
        default:
            return {Outcome::Invalid, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
    }
}

int Prepare(sqlite3* db, const char* sql, StmtPtr& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    // Finalizes whatever statement out held before. After a failed prepare raw is null, and out
    // ends up empty.
    out.reset(raw);
    return rc;
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    // Text is fetched before its byte count, so the count refers to the UTF-8 form. Using the
    // count keeps embedded zero bytes; SQL NULL becomes an empty string.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)))
                : std::string();
}

Attempt QuickCheck(sqlite3* db) {
    StmtPtr stmt;
    int rc = Prepare(db, "PRAGMA quick_check", stmt);
    if (rc != SQLITE_OK) return Failure(db, rc);
    rc = sqlite3_step(stmt.get());
    // A sound database yields the single row "ok"; otherwise the rows describe problems, and the
    // first is enough for the log.
    if (rc != SQLITE_ROW) return Failure(db, rc);
    std::string first = ColumnText(stmt.get(), 0);
    if (first != "ok") return {Outcome::Invalid, "integrity check: " + first};
    return {};
}

// Creates the table in an empty file; anything else must have our table with our columns.
Attempt CheckSchema(sqlite3* db) {
    StmtPtr stmt;
    int rc = Prepare(db, "PRAGMA table_info(prefs)", stmt);
    if (rc != SQLITE_OK) return Failure(db, rc);
    std::vector<std::string> columns;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) columns.push_back(ColumnText(stmt.get(), 1));
    if (rc != SQLITE_DONE) return Failure(db, rc);

    // table_info yields no rows for a missing table. Only a database with no schema entries at all
    // counts as new; one holding other tables is reported as invalid and not written to.
    if (columns.empty()) {
        rc = Prepare(db, "SELECT count(*) FROM sqlite_master", stmt);
        if (rc != SQLITE_OK) return Failure(db, rc);
        rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_ROW) return Failure(db, rc);
        if (sqlite3_column_int64(stmt.get(), 0) != 0) return {Outcome::Invalid, "no prefs table"};
        // Finalizes the count query so that it is not still reading while the table is created.
        stmt.reset();
        rc = sqlite3_exec(db,
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                          "ival INTEGER, fval REAL, sval TEXT)",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Failure(db, rc);
        return {};
    }

    std::vector<std::string> expected(std::begin(kColumns), std::end(kColumns));
    if (columns != expected) return {Outcome::Invalid, "unexpected prefs columns"};
    return {};
}

template <typename Values>
Attempt Load(sqlite3* db, Values& out) {
    StmtPtr stmt;
    int rc = Prepare(db, "SELECT key, type, ival, fval, sval FROM prefs", stmt);
    if (rc != SQLITE_OK) return Failure(db, rc);
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = stmt.get();
        std::string key = ColumnText(s, 0);
        switch (sqlite3_column_int(s, 1)) {
            case kInt: {
                sqlite3_int64 v = sqlite3_column_int64(s, 2);
                // This break leaves the switch and skips the row: a stored 3000000000 does not fit
                // an int, so the key reads as absent instead of wrapping.
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) break;
                out.insert_or_assign(std::move(key), static_cast<int>(v));
                break;
            }
            case kFloat:
                out.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(s, 3)));
                break;
            case kString:
                out.insert_or_assign(std::move(key), ColumnText(s, 4));
                break;
            default:
                break;  // written by something newer; not ours to read
        }
    }
    if (rc != SQLITE_DONE) return Failure(db, rc);
    return {};
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as a taken name.
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, std::string_view suffix) {
    // Appends to the file name itself, where operator/ would add a path component: "prefs.sqlite"
    // with "-wal" gives "prefs.sqlite-wal".
    std::filesystem::path out = p;
    out += std::string(suffix);
    return out;
}

bool AnyStoreFileExists(const std::filesystem::path& path) {
    // Side files count even without the main file, since SQLite could pick them up when it creates
    // a new one.
    if (Exists(path)) return true;
    for (const char* side : kSideSuffixes)
        if (Exists(WithSuffix(path, side))) return true;
    return false;
}

// Renames the file and its side files to <name>.corrupt-<stamp>[-N], keeping older copies.
bool MoveAside(const std::filesystem::path& path, std::filesystem::path& aside, std::string& error) {
    const std::string stamp = ".corrupt-" + UtcStamp();
    std::string tag;
    // Looks for one tag that is free for the main file and its side files alike, so that a set
    // moved together shares a tag. Two moves within the same second get the plain stamp and then
    // "-1".
    for (int n = 0;; ++n) {
        tag = n == 0 ? stamp : stamp + "-" + std::to_string(n);
        bool taken = Exists(WithSuffix(path, tag));
        for (const char* side : kSideSuffixes)
            taken = taken || Exists(WithSuffix(WithSuffix(path, side), tag));
        if (!taken) break;
    }
    aside = WithSuffix(path, tag);
    std::error_code ec;
    // The main file may be missing when side files alone remain; that is no error. A failed rename
    // stops here, before the side files are touched.
    if (Exists(path)) {
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    for (const char* side : kSideSuffixes) {
        std::filesystem::path from = WithSuffix(path, side);
        if (!Exists(from)) continue;
        std::filesystem::rename(from, WithSuffix(from, tag), ec);
        // A stale side file left behind would be replayed into the fresh store.
        if (ec) std::filesystem::remove(from, ec);
    }
    return true;
}

}  // namespace

void PrefStore::DbCloser::operator()(sqlite3* db) const {
    // close_v2 tolerates statements that are still open and releases the connection once the last
    // one is finalized.
    sqlite3_close_v2(db);
}

namespace {

// Opens, checks and loads in one go. db and values are assigned only after every step has passed,
// so a failed attempt leaves both as they were and closes its own handle.
template <typename DbPtr, typename Values>
Attempt TryOpen(const std::filesystem::path& path, DbPtr& db, Values& values) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes ownership before rc is looked at, because SQLite usually returns a handle even when
    // opening fails, and it must be closed.
    DbPtr handle(raw);
    if (rc != SQLITE_OK) return Failure(raw, rc);
    sqlite3_extended_result_codes(raw, 1);
    // Waits up to 2000 ms for another connection's lock before a call reports SQLITE_BUSY.
    sqlite3_busy_timeout(raw, 2000);
    // SQLite may fall back to read-only access when the file is write-protected, and the open
    // still succeeds. Without this check the problem would surface only at the first save.
    if (sqlite3_db_readonly(raw, "main") == 1) return {Outcome::Invalid, "file is read-only"};

    // A garbage file fails here with "file is not a database".
    Attempt a = QuickCheck(raw);
    if (a.outcome != Outcome::Ok) return a;
    // A DELETE-mode commit is the journal's unlink; EXTRA (FULL plus a folder sync) keeps that
    // unlink through a power cut, so the journal cannot come back and roll the commit away.
    rc = sqlite3_exec(raw, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(raw, rc);
    a = CheckSchema(raw);
    if (a.outcome != Outcome::Ok) return a;
    Values loaded;
    a = Load(raw, loaded);
    if (a.outcome != Outcome::Ok) return a;

    db = std::move(handle);
    values = std::move(loaded);
    return {};
}

struct DefaultState {
    // Touching the log first makes its state outlive ours, so the flush at exit may still log.
    DefaultState() { Log::RemoveSink(0); }
    std::mutex mutex;
    // Declared after the mutex and so destroyed before it; destroying the store saves pending
    // changes.
    std::unique_ptr<PrefStore> store;
};

DefaultState& Defaults() {
    static DefaultState state;
    return state;
}

}  // namespace

PrefStore::~PrefStore() {
    Close();
}

PrefStore& PrefStore::Default() {
    auto& d = Defaults();
    std::lock_guard lock(d.mutex);
    // Opened on first use with the lock held, so concurrent first callers wait for the load. A
    // store that failed to open is kept too, in memory only, and is not retried until
    // ResetDefault.
    if (!d.store) {
        d.store = std::make_unique<PrefStore>();
        d.store->Open(Paths::UserDataDir() / "prefs.sqlite");
    }
    return *d.store;
}

void PrefStore::ResetDefault() {
    auto& d = Defaults();
    // Declared outside the locked block, so the old store saves and closes after d.mutex has been
    // released.
    std::unique_ptr<PrefStore> old;
    {
        std::lock_guard lock(d.mutex);
        old = std::move(d.store);
    }
}

bool PrefStore::Open(const std::filesystem::path& path) {
    std::lock_guard lock(mutex_);
    return OpenLocked(path);
}

bool PrefStore::OpenLocked(const std::filesystem::path& path) {
    // Saves and empties the previous store first. It also clears path_, so the new path is set
    // afterwards.
    CloseLocked();
    path_ = path;
    const std::string name = path.string();
    std::error_code ec;
    // An error here is not reported separately, as the open that follows then fails and logs its
    // reason.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);

    Attempt a = TryOpen(path, db_, values_);
    if (a.outcome == Outcome::Ok) return true;
    // A file that is merely locked, or hit by a full disk, stays in place. If nothing exists on
    // disk there is nothing to move, and a retry would fail the same way.
    if (a.outcome == Outcome::Invalid && AnyStoreFileExists(path)) {
        std::filesystem::path aside;
        std::string error;
        if (!MoveAside(path, aside, error)) {
            Log::Warning("Preference store " + name + " is not valid (" + a.reason +
                         ") and cannot be moved aside (" + error + "); keeping preferences in memory only");
            return false;
        }
        Log::Warning("Preference store " + name + " is not valid (" + a.reason + "); moved it to " +
                     aside.string() + " and started empty");
        a = TryOpen(path, db_, values_);
        if (a.outcome == Outcome::Ok) return true;
    }
    Log::Error("Cannot open preference store " + name + " (" + a.reason +
               "); keeping preferences in memory only");
    return false;
}

void PrefStore::Close() {
    std::lock_guard lock(mutex_);
    CloseLocked();
}

void PrefStore::CloseLocked() {
    // The save has to come before the reset, while the connection exists. The maps are emptied
    // whatever its result, so values held only in memory end here.
    if (db_) SaveLocked();
    db_.reset();
    values_.clear();
    dirty_.clear();
    clearOnSave_ = false;
    path_.clear();
}

bool PrefStore::IsOpen() const {
    std::lock_guard lock(mutex_);
    return db_ != nullptr;
}

std::filesystem::path PrefStore::FilePath() const {
    std::lock_guard lock(mutex_);
    return path_;
}

void PrefStore::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), std::move(value));
    // Looking up by view first avoids building a string for a key that is already dirty.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

// Null for a missing key and also for one of another type, so GetFloat on a key set with SetInt
// returns the default. The pointer is good only while the mutex is held, hence the getters return
// copies.
template <typename T>
const T* PrefStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void PrefStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PrefStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PrefStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    const float* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

std::optional<PrefStore::AnyValue> PrefStore::GetValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool PrefStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void PrefStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // A dirty key that is absent from values_ tells Save to delete its row.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void PrefStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    // Earlier changes are void once the table is to be emptied. Keys set from now on become dirty
    // again and are written after the clearing.
    dirty_.clear();
    clearOnSave_ = true;
}

bool PrefStore::Save() {
    std::lock_guard lock(mutex_);
    return SaveLocked();
}

bool PrefStore::SaveLocked() {
    if (!db_) return false;
    // Nothing pending counts as success, without touching the file.
    if (!clearOnSave_ && dirty_.empty()) return true;
    sqlite3* db = db_.get();

    auto fail = [&](const char* what) {
        // Read before the rollback, which would replace the connection's error text. The dirty set
        // and clear flag stay untouched on failure, so the next Save tries the same changes again.
        std::string msg = sqlite3_errmsg(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("Cannot save preference store " + path_.string() + " (" + what + ": " + msg + ")");
        return false;
    };

    // Takes the write lock up front, so a competing writer shows up here and not halfway through
    // the changes.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
    if (clearOnSave_ && sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("clear");

    StmtPtr upsert;
    StmtPtr remove;
    if (Prepare(db, "INSERT OR REPLACE INTO prefs(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)",
                upsert) != SQLITE_OK)
        return fail("prepare");
    if (Prepare(db, "DELETE FROM prefs WHERE key = ?1", remove) != SQLITE_OK) return fail("prepare");

    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        sqlite3_stmt* stmt = it == values_.end() ? remove.get() : upsert.get();
        sqlite3_reset(stmt);
        // A reset keeps old bindings. Without clearing them, a string written after an int 5 would
        // carry 5 in its ival column; cleared parameters are stored as NULL.
        sqlite3_clear_bindings(stmt);
        // SQLITE_STATIC makes no copy: key and value stay in dirty_ and values_, which do not
        // change under the lock before the step has run.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != values_.end()) {
            const Value& v = it->second;
            if (const int* i = std::get_if<int>(&v)) {
                sqlite3_bind_int(stmt, 2, kInt);
                sqlite3_bind_int64(stmt, 3, *i);
            } else if (const float* f = std::get_if<float>(&v)) {
                sqlite3_bind_int(stmt, 2, kFloat);
                sqlite3_bind_double(stmt, 4, *f);
            } else {
                const std::string& s = std::get<std::string>(v);
                sqlite3_bind_int(stmt, 2, kString);
                sqlite3_bind_text(stmt, 5, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) return fail("write");
    }
    // Both statements are finalized so that none is open on the connection at commit.
    upsert.reset();
    remove.reset();
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");

    // Cleared only once the commit has succeeded; until then these are the sole record of what is
    // unsaved.
    dirty_.clear();
    clearOnSave_ = false;
    return true;
}

}  // namespace engine
