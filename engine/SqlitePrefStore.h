#pragma once
// The preference store the game runs on: every value is loaded into memory when the store opens,
// reads never touch the disk, and commitFrame() writes the frame's changes to an SQLite file in
// one transaction.
//
// Durability: the file runs in WAL mode with synchronous=NORMAL. A committed frame survives the
// process being killed at any moment (kill -9, a crash); after a power cut or an OS crash the
// last frames before it may be rolled back, but the file is never left corrupt.
//
// Lifecycle: the constructor never fails. The file is checked in full when it opens; one that is
// not a sound preference database is renamed to "<path>.corrupt-<time>" and the store starts
// empty. A file that cannot be opened for writing (held by another process for more than
// kOpenBusyMs, a full disk, a read-only file or folder) is read if it can be, and the run plays
// on those values: its changes are kept in memory, opening for writing is tried again every
// kRetryOpenMs at the end of a frame (without waiting), and once it opens every change of the run
// is written. Each case logs one line; canSave() is false meanwhile.
// A failed commit (disk full, a lock held past kFrameBusyMs, ...) logs one line, keeps the
// changes and tries again at the next commitFrame(). The destructor commits what is left, trying
// for up to kQuitTryMs, and logs the keys it could not save.
//
// One game plays on a data folder at a time (engine/host/SaveFolder.h). Another process on the
// same file (a tool, a backup) is still safe: SQLite's locks serialise the commits.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/CachedPrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefStore final : public CachedPrefStore {
public:
    static constexpr int kOpenBusyMs = 2000;
    static constexpr int kFrameBusyMs = 100;
    static constexpr int kRetryOpenMs = 1000;
    static constexpr int kQuitTryMs = 3000;
    // Failing commits for this long count as not saving.
    static constexpr int kFailingMs = 1000;

    explicit SqlitePrefStore(const std::string& path);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    void commitFrame() override;
    bool canSave() const override;

    // True while the file is open for writing.
    bool persistent() const { return db_ != nullptr; }
    // True when the saved values are in memory (opened, or read while it cannot be written).
    bool loaded() const { return loaded_; }
    // Called after every commit that wrote to the file (the web page copies the file on to the
    // browser's storage then).
    void onSaved(std::function<void()> hook) { onSaved_ = std::move(hook); }

private:
    using Clock = std::chrono::steady_clock;
    struct CloseDb { void operator()(sqlite3* db) const; };
    struct FinalizeStmt { void operator()(sqlite3_stmt* stmt) const; };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;
    enum class OpenResult { Ok, Unsound, Busy, Failed };

    // On failure `reason` says why, for the log line.
    static OpenResult classify(int sqliteError);
    OpenResult openWhenFree(std::string& reason);
    OpenResult open(int busyMs, std::string& reason);
    // `fresh`: the file has no table yet.
    OpenResult checkAndLoad(std::string& reason, bool& fresh);
    OpenResult check(std::string& reason, bool& fresh);
    OpenResult checkSchema(std::string& reason, bool& fresh);
    OpenResult loadValues(std::string& reason);
    OpenResult prepareForWriting(bool fresh, std::string& reason);
    // Moves an unsound file out of the way; false when it cannot be moved.
    bool setAside(const std::string& reason);
    // Reads the file through a read-only connection, for a run that cannot write it.
    void readOnly();
    // One open for writing without the start's retries; a failure leaves no journal files.
    bool tryOpen(int busyMs);
    void retryOpen();
    // Runs a one-row query; returns SQLITE_ROW when `answer` holds its first column.
    int queryText(const char* sql, std::string& answer);
    Statement prepare(const char* sql, int& rc);
    bool prepareStatements(int& rc);
    bool writeChanges();
    bool commitNow();
    void closeDb();
    std::string unsavedKeys() const;

    std::unique_ptr<sqlite3, CloseDb> db_;
    Statement begin_, commit_, rollback_, clear_, upsert_;
    std::string path_;
    bool loaded_ = false;
    // The run began without the saved values and has not read them since.
    bool startedWithoutSave_ = false;
    // What the file held when the run last read it, kept until it opens for writing: the values
    // the run started from, for merging what the file holds by then.
    std::map<std::string, PrefValue, std::less<>> base_;
    Clock::time_point nextOpenTry_{};
    int failedCommits_ = 0;
    Clock::time_point failingSince_{};
    std::function<void()> onSaved_;
};

}  // namespace engine
