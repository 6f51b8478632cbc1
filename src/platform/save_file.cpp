/*
 * Keeps the preferences in one SQLite table, in a folder locked for as long as the object lives.
 * Load must come before Store, since it is what opens the database. Check sorts SQLite's errors
 * into two kinds, and Load depends on the difference: Unreadable makes it rename the file and
 * start an empty one, while any other SaveError goes to the caller and leaves the file where it
 * is.
 */
#include "platform/save_file.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

namespace tusk {
namespace {

namespace fs = std::filesystem;

/// The file is at fault, rather than the disk or the folder.
class Unreadable : public SaveError {
public:
    using SaveError::SaveError;
};

// ROW and DONE are how a step reports success. SQLITE_ERROR counts against the file because a
// table with the wrong columns fails that way. A full disk or a busy database stays a plain
// SaveError, so a passing trouble does not cost the player the save.
void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const char* file = sqlite3_db_filename(database, "main");
    const std::string message = fmt::format("cannot save to {}: {}", file, sqlite3_errmsg(database));
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw Unreadable(message);
    }
    throw SaveError(message);
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, while the columns in Text and Value start at 0.
    void Bind(int index, int value) { Check(database, sqlite3_bind_int(statement, index, value)); }
    void Bind(int index, float value) { Check(database, sqlite3_bind_double(statement, index, value)); }
    // The null destructor means that SQLite does not copy the text, so the string must stay
    // unchanged until the statement has run.
    void Bind(int index, const std::string& text) {
        Check(database,
              sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8));
    }

    /// True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(statement);
        Check(database, result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The text must be fetched before its size, since fetching may convert the value and
        // change how many bytes it has.
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    /// Nothing for what the game could not have written.
    std::optional<SaveFile::Value> Value(int column) const {
        const int kind = sqlite3_column_type(statement, column);
        if (kind == SQLITE_TEXT) return Text(column);
        if (kind == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(statement, column);
            // An integer such as 3000000000 does not fit an int, and is treated as absent rather
            // than cut short.
            if (std::in_range<int>(number)) return static_cast<int>(number);
        } else if (kind == SQLITE_FLOAT) {
            const auto number = static_cast<float>(sqlite3_column_double(statement, column));
            if (std::isfinite(number)) return number;
        }
        return std::nullopt;
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

// SQLite opens a file without reading it, so this is where one that is no database first shows. A
// sound file gives a single row, "ok".
void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok") throw Unreadable("the save is damaged");
}

SaveFile::Values ReadAll(sqlite3* database) {
    SaveFile::Values values;
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.Step();) {
        // A row whose value is unusable is skipped but stays in the table until a Store names its
        // key.
        if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
}

// A null value stands for a key that is gone, and deletes its row.
void StoreOne(sqlite3* database, const std::string& key, const SaveFile::Value* value) {
    Statement write(database, value ? "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)"
                                    : "DELETE FROM preferences WHERE key = ?1");
    write.Bind(1, key);
    if (value) std::visit([&](const auto& held) { write.Bind(2, held); }, *value);
    write.Step();
}

}  // namespace

std::string DefaultSaveFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // The XDG rules say to ignore a relative path, so one falls through to the home folder.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "tusk-and-tower";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw SaveError("there is no home folder to save in; name one with --save-dir");
    return fs::path(home) / ".local/share/tusk-and-tower";
}

// The database is declared after the lock and so closes before it is released, which keeps the
// folder held while SQLite finishes with its files.
SaveFile::SaveFile(const std::string& folder, Durability durability)
    : path(fs::path(folder) / "save.db"),
      durability(durability),
      lock(nullptr, &std::fclose),
      database(nullptr, &sqlite3_close) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The "e" keeps a child process from inheriting the file, and with it a lock that would
    // outlast the game.
    if (!error) lock.reset(std::fopen((fs::path(folder) / "save.lock").c_str(), "ae"));
    if (!lock) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw SaveError(fmt::format("cannot save in {}: {}", folder, reason));
    }
    // The system lets go of this lock however the process ends, so it is never stale.
    if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0) {
        throw SaveError(fmt::format("another copy of the game is already running on the save in {}", folder));
    }
}

SaveFile::Values SaveFile::Load() {
    try {
        return Open();
    } catch (const Unreadable&) {
        SetAside();
        // There is no third try: if the fresh file fails as well, the error goes to the caller.
        return Open();
    }
}

SaveFile::Values SaveFile::Open() {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite can return a handle even when opening fails, so it is owned before the result is
    // examined.
    database.reset(opened);
    if (result != SQLITE_OK) {
        const std::string message = fmt::format("cannot open {}: {}", path, sqlite3_errstr(result));
        if (std::error_code ignored; fs::exists(path, ignored)) throw Unreadable(message);
        throw SaveError(message);
    }

    // Until the file has proved sound, closing it must not fold the log into it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The folder lock stops only other copies of the game. Another program may hold the database,
    // and gets a quarter of a second to let go.
    sqlite3_busy_timeout(opened, 250);
    CheckIntegrity(opened);
    // FULL syncs the log at each commit, which a power cut requires. With OFF the system still
    // holds the writes if the process is killed.
    Execute(opened,
            durability == Durability::PowerCut ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    // This can change the file, so it has to follow the integrity check.
    Execute(opened, "PRAGMA journal_mode = WAL");
    // The value column has no type, so SQLite keeps each value as it was bound: 1 stays an integer
    // and 1.0 a float, which Value tells apart.
    Execute(opened, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    Values values = ReadAll(opened);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // A save that cannot be written is better found now than after the first victory.
    Execute(opened, "PRAGMA user_version = 1");
    return values;
}

void SaveFile::SetAside() {
    database.reset();
    std::error_code error;
    int number = 0;
    do {
        // Takes the first free number, so a file set aside earlier is not overwritten.
        setAsideAs = fmt::format("{}.unreadable-{}", path, ++number);
    } while (fs::exists(setAsideAs, error));

    // The log goes first: left behind, it would be replayed into the new database.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        // SQLite finds a log by its database's name, so both are renamed alike: save.db-wal
        // becomes save.db.unreadable-1-wal.
        if (fs::exists(path + suffix, error)) fs::rename(path + suffix, setAsideAs + suffix, error);
        if (error) throw SaveError(fmt::format("cannot read {} or set it aside: {}", path, error.message()));
    }
}

void SaveFile::Store(const std::set<std::string>& keys, const Values& values) {
    try {
        // IMMEDIATE takes the write lock at once, so a busy database fails here, before any row is
        // touched.
        Execute(database.get(), "BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            StoreOne(database.get(), key, found == values.end() ? nullptr : &found->second);
        }
        Execute(database.get(), "COMMIT");
    } catch (const SaveError&) {
        // The result is ignored, as there may be no transaction left to undo; the first error is
        // the one passed on.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace tusk
