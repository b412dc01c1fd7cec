/*
 * Opens an SQLite file with permissions for its owner alone and runs statements on it one at a
 * time. Open turns away paths that are not regular files, sets the permissions before the library
 * opens the file, and applies the schema with sqlite3_exec, which takes several statements where
 * Run takes one. Run holds the mutex from preparing to finalizing, since all threads share the
 * connection and its error message.
 */
#include "server/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/base/lists.h"
#include "platform/base/log.h"

namespace server {
namespace {

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // NULL and the empty string both come out as "", so callers cannot tell them apart.
        row.emplace_back(text ? text : "");
    }
    return row;
}

constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;
/// What the library keeps beside the records while it writes them.
constexpr const char* JournalSuffixes[] = {"-wal", "-shm", "-journal"};

/// The records and their journals, which hold the same, are for the server's user alone. The journals take the
/// records' permissions when they are made; this also mends files left by an older server.
bool KeepPrivate(const std::string& path) {
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, OwnerOnly);
    if (file < 0) return false;
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        // When fstat succeeds but the type is wrong, errno holds nothing about it, and Open would
        // log a stale reason.
        errno = EINVAL;
        return false;
    }
    const bool isPrivate = fchmod(file, OwnerOnly) == 0;
    close(file);
    for (const char* journal : JournalSuffixes) chmod((path + journal).c_str(), OwnerOnly);
    return isPrivate;
}

}  // namespace

std::string Database::FoundOutOfPlace(const std::string& path) {
    std::vector<std::string> files = {path};
    for (const char* journal : JournalSuffixes) files.push_back(path + journal);
    for (const std::string& file : files) {
        struct stat status {};
        // lstat looks at a link itself, where stat would follow it. A missing file is no fault, as
        // it may be yet to be made.
        if (lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return file;
    }
    return "";
}

std::unique_ptr<Database> Database::Open(const std::string& path, const char* schema) {
    std::unique_ptr<Database> database(new Database);
    const std::string outOfPlace = FoundOutOfPlace(path);
    if (!outOfPlace.empty()) {
        Log::Error("{} is not a regular file.", outOfPlace);
        return nullptr;
    }
    if (!KeepPrivate(path)) {
        Log::Error("Cannot make {} private: {}", path, std::generic_category().message(errno));
        return nullptr;
    }
    if (sqlite3_open(path.c_str(), &database->connection) == SQLITE_OK &&
        sqlite3_exec(database->connection, schema, nullptr, nullptr, nullptr) == SQLITE_OK && KeepPrivate(path)) {
        return database;
    }
    Log::Error("Cannot open {}: {}", path, sqlite3_errmsg(database->connection));
    return nullptr;
}

Database::~Database() { sqlite3_close(connection); }

std::optional<std::vector<Database::Row>> Database::Run(const char* statement, const Row& values) {
    const std::lock_guard lock(mutex);
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(connection, statement, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    for (int i = 0; i < Count(values) && status == SQLITE_OK; ++i) {
        // SQLite counts parameters from 1. SQLITE_STATIC makes no copy, which works because
        // `values` outlives the stepping. Everything is bound as text.
        status = sqlite3_bind_text(prepared, i + 1, values[i].data(), Count(values[i]), SQLITE_STATIC);
    }
    std::vector<Row> rows;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    }
    // Rows read before a failure are thrown away: the caller gets all of them or nothing.
    if (status == SQLITE_DONE) return rows;
    Log::Error("The database failed: {}", sqlite3_errmsg(connection));
    return std::nullopt;
}

}  // namespace server
