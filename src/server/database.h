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
    ~Database();

    /// Runs one statement with its `?` bound to the values. Nothing, logged, when it fails.
    std::optional<std::vector<Row>> Run(const char* statement, const Row& values);

private:
    Database() = default;

    std::mutex mutex;
    sqlite3* connection = nullptr;
};

}  // namespace server
