#include "engine/SqlitePrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

// Bumped when the table layout changes; a file with a version we do not know is set aside.
constexpr int kSchemaVersion = 1;
// How long the end of a frame waits between two tries at opening the file, and at quit between
// two tries at the last commit.
constexpr auto kPause = std::chrono::milliseconds(20);
// At most this many keys are named in the line about changes lost at quit.
constexpr size_t kNamedKeys = 12;

// The table, as SQLite keeps its text in the file's schema after "CREATE TABLE ".
constexpr std::string_view kTable =
    "prefs("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL,"  // index of the value's alternative in PrefValue
    "  value"                   // no declared type: ints, floats and texts keep their own class
    ") WITHOUT ROWID";

std::string createSchema() {
    return "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS " + std::string(kTable) +
           "; PRAGMA user_version = 1; COMMIT;";
}

// One row per schema entry: 1 for the one row a sound file has. Anything else (a flipped bit in
// the table's name, its type or its text) would hide the saved values from every query.
std::string schemaCheck() {
    return "SELECT type IS 'table' AND name IS 'prefs' AND tbl_name IS 'prefs' AND "
           "sql IS 'CREATE TABLE " + std::string(kTable) + "' FROM sqlite_schema";
}


// Steps a statement to completion of its first step and makes it reusable at once.
int run(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc;
}

std::string timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames the file (and its journal files) out of the way; returns the new name, or "" when the
// file could not be moved.
std::string moveAside(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string base = path + ".corrupt-" + timestamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return {};
    for (const char* journal : {"-wal", "-shm"}) {
        std::error_code ignored;  // usually absent
        fs::rename(path + journal, target + journal, ignored);
    }
    return target;
}

uint32_t bigEndian(const unsigned char* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// Damage in the file's header that SQLite does not report as corruption: a file format version
// it does not know (byte 18 opens the file read-only for good, byte 19 refuses it) or a schema
// format it does not know (bytes 44-47: every query fails as an unsupported file format), also
// in a file cut short inside its header. Empty when the header is sound or is not a database
// header at all (SQLite says so itself).
std::string headerDamage(const std::string& path) {
    unsigned char header[100] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto size = static_cast<size_t>(in.gcount());
    if (size < 16 || std::memcmp(header, "SQLite format 3", 16) != 0) return {};
    if (header[18] > 2 || header[19] > 2) {
        return "header: file format versions " + std::to_string(header[18]) + " and " +
               std::to_string(header[19]);
    }
    if (const uint32_t format = bigEndian(header + 44); format > 4)
        return "header: schema format " + std::to_string(format);
    return {};
}

// The URI that opens `path` as a file nobody changes while it is open.
std::string immutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789abcdef";
            uri += '%';
            uri += kHex[(c >> 4) & 0xf];
            uri += kHex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Which of the journal files beside a save exist.
struct JournalFiles {
    bool wal = false, shm = false;
};
JournalFiles journalFiles(const std::string& path) {
    std::error_code ec;
    return {std::filesystem::exists(path + "-wal", ec), std::filesystem::exists(path + "-shm", ec)};
}

// A connection that could only read leaves an empty -wal and its index behind, made with the
// save's own permissions: read-only ones would refuse every write once the save is writable
// again. Only files this run made are removed, and a -wal only while it holds nothing.
void removeJournalsMadeSince(const std::string& path, JournalFiles before) {
    std::error_code ec;
    const bool emptyWal = std::filesystem::file_size(path + "-wal", ec) == 0 && !ec;
    if (before.wal || before.shm || !emptyWal) return;
    std::filesystem::remove(path + "-wal", ec);
    std::filesystem::remove(path + "-shm", ec);
}

// A value read back from the file, or nothing when the row does not hold a value we wrote.
std::optional<PrefValue> readValue(sqlite3_stmt* row) {
    const int type = sqlite3_column_int(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == 0 && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(row, 2);
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return PrefValue(std::in_place_type<int>, static_cast<int>(v));
    }
    if (type == 1 && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        // We never write a value outside float's finite range; casting one would be undefined.
        const double v = sqlite3_column_double(row, 2);
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
        return PrefValue(std::in_place_type<float>, static_cast<float>(v));
    }
    if (type == 2 && storage == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        return PrefValue(std::in_place_type<std::string>, text, sqlite3_column_bytes(row, 2));
    }
    return std::nullopt;
}

void bindChange(sqlite3_stmt* upsert, const std::string& key, const PrefValue& value) {
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
    std::visit(
        [upsert](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                sqlite3_bind_int(upsert, 3, v);
            } else if constexpr (std::is_same_v<T, float>) {
                sqlite3_bind_double(upsert, 3, v);  // float -> double -> float is exact
            } else {
                sqlite3_bind_text(upsert, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
            }
        },
        value);
}

}  // namespace

// What a failed step while opening says about the file.
SqlitePrefStore::OpenResult SqlitePrefStore::classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY: return OpenResult::Busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return OpenResult::Unsound;
        default: return OpenResult::Failed;
    }
}

void SqlitePrefStore::CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePrefStore::FinalizeStmt::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

SqlitePrefStore::SqlitePrefStore(const std::string& path) : path_(path) {
    const JournalFiles before = journalFiles(path);
    std::string reason;
    OpenResult result = openWhenFree(reason);
    if (result == OpenResult::Unsound) {
        if (!setAside(reason)) return;
        result = openWhenFree(reason);
    }
    if (result == OpenResult::Ok) return;
    closeDb();
    if (!loaded_) readOnly();
    removeJournalsMadeSince(path, before);
    std::error_code ec;
    const bool empty = std::filesystem::file_size(path, ec) == 0 || ec;
    const char* values = empty ? "nothing is saved there yet"
                         : loaded_ ? "playing on the values saved in it"
                                   : "cannot read it either, playing without the saved values";
    logLine("prefs: cannot write " + path + " (" + reason + "); " + values +
            "; this run's changes are kept and saved once it can be written");
    nextOpenTry_ = Clock::now() + std::chrono::milliseconds(kRetryOpenMs);
    startedWithoutSave_ = !loaded_;
}

bool SqlitePrefStore::setAside(const std::string& reason) {
    closeDb();
    const std::string moved = moveAside(path_);
    if (moved.empty()) {
        logLine("prefs: " + path_ + " is unreadable (" + reason +
                ") and cannot be moved aside; preferences will not be saved in this run");
        nextOpenTry_ = Clock::time_point::max();
        return false;
    }
    // What the run shows (values read before the damage, changes made since) goes into the
    // new save; nothing of it came from the new one.
    markAllChanged();
    base_.clear();
    noteEvent(PrefEvent::SetAside);
    logLine("prefs: " + path_ + " is unreadable (" + reason + "); moved it to " + moved +
            (hasUnsavedChanges() ? " and saving this run's values in a new one"
                                 : " and starting with empty preferences"));
    return true;
}

SqlitePrefStore::~SqlitePrefStore() {
    // The last changes get more than one frame's try: another process may hold the file a while.
    const Clock::time_point giveUp = Clock::now() + std::chrono::milliseconds(kQuitTryMs);
    // A damaged save that could not be moved aside is never opened.
    const bool canOpen = nextOpenTry_ != Clock::time_point::max();
    if (hasUnsavedChanges() && !db_ && canOpen) tryOpen(kQuitTryMs);
    while (db_ && hasUnsavedChanges() && Clock::now() < giveUp) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now());
        sqlite3_busy_timeout(db_.get(), static_cast<int>(std::max<long long>(1, left.count())));
        if (!commitNow()) std::this_thread::sleep_for(kPause);  // a full disk fails at once
    }
    if (hasUnsavedChanges()) {
        logLine("prefs: quitting without saving to " + path_ + ": " + unsavedKeys());
    }
    closeDb();
}

// Another instance creating the file at the same moment can make a step fail as busy without
// SQLite's busy wait (switching a new file to WAL, for one); such a race is over within
// milliseconds, so the whole open is tried again.
SqlitePrefStore::OpenResult SqlitePrefStore::openWhenFree(std::string& reason) {
    const Clock::time_point giveUp = Clock::now() + std::chrono::milliseconds(kOpenBusyMs);
    OpenResult result = open(kOpenBusyMs, reason);
    while (result == OpenResult::Busy && Clock::now() < giveUp) {
        closeDb();
        std::this_thread::sleep_for(kPause);
        result = open(kOpenBusyMs, reason);
    }
    return result;
}

SqlitePrefStore::OpenResult SqlitePrefStore::open(int busyMs, std::string& reason) {
    if (reason = headerDamage(path_); !reason.empty()) return OpenResult::Unsound;
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    std::error_code ignored;  // a folder that cannot be made fails the open just below
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   nullptr);
    db_.reset(raw);  // a failed open still hands back a handle to close
    if (rc != SQLITE_OK) {
        reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, busyMs);
    bool fresh = false;
    const OpenResult result = checkAndLoad(reason, fresh);
    if (result != OpenResult::Ok) return result;
    if (sqlite3_db_readonly(raw, "main") == 1) {
        reason = "the file is read-only";
        return OpenResult::Failed;
    }
    if (const OpenResult ready = prepareForWriting(fresh, reason); ready != OpenResult::Ok)
        return ready;
    sqlite3_busy_timeout(raw, kFrameBusyMs);
    base_.clear();  // from now on every change is committed as it comes
    return OpenResult::Ok;
}

void SqlitePrefStore::readOnly() {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec) && !ec) {
        loaded_ = true;  // nothing saved yet: nothing to miss
        return;
    }
    // Reading a WAL file needs its index beside it; in a read-only folder that cannot be made.
    // Without a -wal file every committed value is in the file itself, which can then be read
    // as unchanging.
    const bool walLeft = std::filesystem::exists(path_ + "-wal", ec);
    for (const std::string& name : {path_, walLeft ? std::string() : immutableUri(path_)}) {
        if (name.empty() || loaded_) continue;
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                       nullptr);
        db_.reset(raw);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(raw, 1);
            sqlite3_busy_timeout(raw, kFrameBusyMs);
            std::string reason;
            bool fresh = false;
            checkAndLoad(reason, fresh);
        }
        closeDb();
    }
}

bool SqlitePrefStore::tryOpen(int busyMs) {
    const JournalFiles before = journalFiles(path_);
    std::string reason;
    OpenResult result = open(busyMs, reason);
    if (result == OpenResult::Unsound && setAside(reason)) result = open(busyMs, reason);
    if (result == OpenResult::Ok) return true;
    closeDb();
    removeJournalsMadeSince(path_, before);
    return false;
}

void SqlitePrefStore::retryOpen() {
    nextOpenTry_ = Clock::now() + std::chrono::milliseconds(kRetryOpenMs);
    if (!tryOpen(0)) return;
    logLine("prefs: " + path_ + " can be written again; saving this run's changes");
}

// Everything is checked before the first write, so a file that is set aside keeps its bytes.
SqlitePrefStore::OpenResult SqlitePrefStore::checkAndLoad(std::string& reason, bool& fresh) {
    if (const OpenResult checked = check(reason, fresh); checked != OpenResult::Ok) return checked;
    if (fresh) {
        loaded_ = true;
        return OpenResult::Ok;
    }
    return loadValues(reason);
}

SqlitePrefStore::OpenResult SqlitePrefStore::check(std::string& reason, bool& fresh) {
    const auto failure = [&](int rc) {
        reason = sqlite3_errmsg(db_.get());
        return classify(rc);
    };
    // The first real read of the file: one that is not a database fails here. The file is small,
    // so it is checked in full: the quick check misses rows out of key order, and a write to
    // such a key can be lost.
    std::string answer;
    int rc = queryText("PRAGMA integrity_check", answer);
    if (rc != SQLITE_ROW) return failure(rc);
    if (answer != "ok") {
        std::replace(answer.begin(), answer.end(), '\n', ' ');  // the log takes single lines
        reason = "integrity check: " + answer;
        return OpenResult::Unsound;
    }
    rc = queryText("PRAGMA user_version", answer);
    if (rc != SQLITE_ROW) return failure(rc);
    if (std::atoi(answer.c_str()) > kSchemaVersion) {
        reason = "unknown layout version " + answer;
        return OpenResult::Unsound;
    }
    rc = queryText("PRAGMA encoding", answer);
    if (rc != SQLITE_ROW) return failure(rc);
    if (answer != "UTF-8") {  // ours always is; read as another, every key would be other text
        reason = "text encoding " + answer;
        return OpenResult::Unsound;
    }
    return checkSchema(reason, fresh);
}

SqlitePrefStore::OpenResult SqlitePrefStore::checkSchema(std::string& reason, bool& fresh) {
    int rc = SQLITE_OK;
    const Statement rows = prepare(schemaCheck().c_str(), rc);
    int count = 0;
    bool ours = false;
    while (rows && (rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        ++count;
        ours = sqlite3_column_int(rows.get(), 0) == 1;
    }
    if (rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db_.get());
        return classify(rc);
    }
    fresh = count == 0;
    if (fresh || (count == 1 && ours)) return OpenResult::Ok;
    reason = count == 1 ? "the table is not the one the game makes"
                        : "the file holds " + std::to_string(count) + " tables and indexes";
    return OpenResult::Unsound;
}

SqlitePrefStore::OpenResult SqlitePrefStore::prepareForWriting(bool fresh, std::string& reason) {
    sqlite3* db = db_.get();
    int rc = sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;", nullptr,
                      nullptr, nullptr);
    if (rc == SQLITE_OK && fresh)
        rc = sqlite3_exec(db, createSchema().c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && prepareStatements(rc)) return OpenResult::Ok;
    reason = sqlite3_errmsg(db);
    const OpenResult result = classify(rc);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
}

SqlitePrefStore::OpenResult SqlitePrefStore::loadValues(std::string& reason) {
    int rc = SQLITE_OK;
    Statement query = prepare("SELECT key, type, value FROM prefs", rc);
    if (!query) {
        // The table is there, so a query that does not compile means the table is not ours.
        reason = std::string("wrong layout: ") + sqlite3_errmsg(db_.get());
        return (rc & 0xff) == SQLITE_ERROR ? OpenResult::Unsound : classify(rc);
    }
    std::vector<std::pair<std::string, PrefValue>> loaded;
    int unreadable = 0;
    while ((rc = sqlite3_step(query.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
        std::optional<PrefValue> value = readValue(query.get());
        if (key && value) {
            loaded.emplace_back(std::string(key, sqlite3_column_bytes(query.get(), 0)),
                                std::move(*value));
        } else {
            ++unreadable;
        }
    }
    if (rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db_.get());
        return classify(rc);
    }
    // Only a complete read counts: a file that fails half-way is set aside, not half-loaded.
    // An erase-all of a run that had read the file erases its values; one of a run that never
    // had, erased only what the run itself had made.
    if (!loaded_) dropPendingErase();
    if (!clearPending()) {
        for (const auto& [key, value] : loaded) {
            const auto started = base_.find(key);
            loadValue(key, value, started == base_.end() ? nullptr : &started->second);
        }
    }
    if (unreadable > 0 && !loaded_) {
        logLine("prefs: skipped " + std::to_string(unreadable) + " unreadable values in " + path_);
    }
    if (startedWithoutSave_ && !loaded.empty()) {
        noteEvent(PrefEvent::ReadLate);
        logLine("prefs: read " + path_ + " at last; this run's changes are merged into its values");
    }
    startedWithoutSave_ = false;
    loaded_ = true;
    // Until the file can be written, a later read merges from what this one found.
    base_.clear();
    for (auto& [key, value] : loaded) base_.emplace(std::move(key), std::move(value));
    return OpenResult::Ok;
}

int SqlitePrefStore::queryText(const char* sql, std::string& answer) {
    int rc = SQLITE_OK;
    const Statement query = prepare(sql, rc);
    if (!query) return rc;
    rc = sqlite3_step(query.get());
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
    answer = text ? text : "";
    return rc;
}

SqlitePrefStore::Statement SqlitePrefStore::prepare(const char* sql, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return Statement(rc == SQLITE_OK ? stmt : nullptr);
}

bool SqlitePrefStore::prepareStatements(int& rc) {
    begin_ = prepare("BEGIN IMMEDIATE", rc);
    if (begin_) commit_ = prepare("COMMIT", rc);
    if (commit_) rollback_ = prepare("ROLLBACK", rc);
    if (rollback_) clear_ = prepare("DELETE FROM prefs", rc);
    if (clear_) upsert_ = prepare("REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", rc);
    return upsert_ != nullptr;
}

void SqlitePrefStore::closeDb() {
    for (Statement* stmt : {&begin_, &commit_, &rollback_, &clear_, &upsert_}) stmt->reset();
    db_.reset();
}

bool SqlitePrefStore::writeChanges() {
    if (run(begin_.get()) != SQLITE_DONE) return false;
    if (clearPending() && run(clear_.get()) != SQLITE_DONE) return false;
    for (const Change* change : changes()) {
        bindChange(upsert_.get(), change->first, change->second.value);
        if (run(upsert_.get()) != SQLITE_DONE) return false;
    }
    return run(commit_.get()) == SQLITE_DONE;
}

bool SqlitePrefStore::commitNow() {
    if (writeChanges()) {
        if (failedCommits_ > 0) {
            logLine("prefs: saved again after " + std::to_string(failedCommits_) +
                    " failed attempts");
        }
        failedCommits_ = 0;
        markSaved();
        if (onSaved_) onSaved_();
        return true;
    }
    // One line per run of failures, not one per frame while the disk stays full.
    if (failedCommits_++ == 0) {
        failingSince_ = Clock::now();
        logLine(std::string("prefs: cannot save to ") + path_ + " (" + sqlite3_errmsg(db_.get()) +
                "); the changes are kept and saved when it works again");
    }
    if (!sqlite3_get_autocommit(db_.get())) run(rollback_.get());
    return false;
}

void SqlitePrefStore::commitFrame() {
    if (!db_) {
        if (Clock::now() < nextOpenTry_) return;
        retryOpen();
        if (!db_) return;
    }
    if (hasUnsavedChanges()) commitNow();
}

bool SqlitePrefStore::canSave() const {
    if (!db_) return false;
    return failedCommits_ == 0 ||
           Clock::now() - failingSince_ < std::chrono::milliseconds(kFailingMs);
}

std::string SqlitePrefStore::unsavedKeys() const {
    std::string keys = clearPending() ? "the erase of every key" : "";
    size_t named = 0;
    for (const Change* change : changes()) {
        if (named++ == kNamedKeys) {
            keys += " and " + std::to_string(changes().size() - kNamedKeys) + " more";
            break;
        }
        keys += (keys.empty() ? "" : ", ") + change->first;
    }
    return keys;
}

}  // namespace engine
