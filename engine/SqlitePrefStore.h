#pragma once
// The preference store the game runs on: every value is loaded into memory when the store opens,
// reads never touch the disk, and commitFrame() writes the frame's changes to an SQLite file in
// one transaction.
//
// Durability: the file runs in WAL mode with synchronous=NORMAL. A committed frame survives the
// process being killed at any moment (kill -9, a crash); after a power cut or an OS crash the
// last frames before it may be rolled back, but the file is never left corrupt.
//
// Lifecycle: the constructor never fails. A file that is not a sound preference database is
// renamed to "<path>.corrupt-<time>" and the store starts empty; when the file cannot be opened
// at all the store keeps its values in memory for this run only. Both cases log one line.
// A failed commit (file locked by another instance, disk full, ...) logs one line, keeps the
// changes and tries again at the next commitFrame(). The destructor commits what is left.
//
// Two instances on one file are safe: SQLite's locks serialise their commits, and the last
// committed write of a key wins.
#include <functional>
#include <memory>
#include <string>

#include "engine/CachedPrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefStore final : public CachedPrefStore {
public:
    explicit SqlitePrefStore(const std::string& path);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    void commitFrame() override;

    // False when the file could not be opened and the values will not outlive this run.
    bool persistent() const { return db_ != nullptr; }
    // Called after every commit that wrote to the file (the web page copies the file on to the
    // browser's storage then).
    void onSaved(std::function<void()> hook) { onSaved_ = std::move(hook); }

private:
    struct CloseDb { void operator()(sqlite3* db) const; };
    struct FinalizeStmt { void operator()(sqlite3_stmt* stmt) const; };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;
    enum class OpenResult { Ok, Unsound, Busy, Failed };

    // On failure `reason` says why, for the log line.
    static OpenResult classify(int sqliteError);
    OpenResult openWhenFree(const std::string& path, std::string& reason);
    OpenResult open(const std::string& path, std::string& reason);
    OpenResult checkAndLoad(std::string& reason);
    OpenResult loadValues(std::string& reason);
    // Runs a one-row query; returns SQLITE_ROW when `answer` holds its first column.
    int queryText(const char* sql, std::string& answer);
    Statement prepare(const char* sql, int& rc);
    bool prepareStatements(int& rc);
    bool writeChanges();
    void closeDb();

    std::unique_ptr<sqlite3, CloseDb> db_;
    Statement begin_, commit_, rollback_, clear_, upsert_;
    std::string path_;
    int failedCommits_ = 0;
    std::function<void()> onSaved_;
};

}  // namespace engine
