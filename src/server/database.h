/// An SQLite file. Safe on any thread.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace server {

class Database {
public:
    using Row = std::vector<std::string>;

    /// Null, logged, when the file cannot be opened or the schema not applied.
    static std::unique_ptr<Database> Open(const std::string& path, const char* schema);
    /// The first of the file and its journals beside it that is there but is not a regular file itself: a folder, a
    /// FIFO that the library would wait on for ever, or a link that it would write through. Empty when none is.
    static std::string FoundOutOfPlace(const std::string& path);
    ~Database();

    /// Runs one statement with its `?` bound to the values. Nothing, logged, when it fails.
    std::optional<std::vector<Row>> Run(const char* statement, const Row& values);

private:
    Database() = default;

    std::mutex mutex;
    sqlite3* connection = nullptr;
};

}  // namespace server
