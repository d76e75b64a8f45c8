#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace wt {

class Log;

/// A synchronous SQLite connection. Failures are logged; one that did not open fails every statement.
class Database {
public:
    enum class Access { Read, Write, Create };

    /// A result row by column name. NULL and unknown columns read as empty.
    struct Row {
        std::map<std::string, std::string> columns;
        std::string operator[](const std::string& column) const;
    };

    /// `path` is the operating system's; screens use `Scope::openDatabase`.
    Database(const std::string& path, Access access, Log& log);

    explicit operator bool() const { return connection_ != nullptr; }

    /// One statement, with `values` bound to its question marks. A failure gives no rows.
    std::vector<Row> select(const char* sql, const std::vector<std::string>& values = {});
    bool execute(const char* sql, const std::vector<std::string>& values = {});

private:
    std::optional<std::vector<Row>> run(const char* sql, const std::vector<std::string>& values);

    std::shared_ptr<sqlite3> connection_;
    Log* log_;
};

} // namespace wt
