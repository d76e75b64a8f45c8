/*
 * Runs SQL over one SQLite connection and returns the rows as text by column name. Both public
 * statements go through `run`, where an empty optional means failure and an empty vector means
 * success without rows. A connection that did not open stays null, and `run` then returns before
 * it touches SQLite.
 */
#include "platform/storage/Database.h"

#include "platform/core/CHandle.h"
#include "platform/core/Log.h"

#include <sqlite3.h>

namespace wt {

std::string Database::Row::operator[](const std::string& column) const {
    const auto found = columns.find(column);
    return found == columns.end() ? std::string() : found->second;
}

Database::Database(const std::string& path, Access access, Log& log) : log_(&log) {
    const int flags = access == Access::Read    ? SQLITE_OPEN_READONLY
                      : access == Access::Write ? SQLITE_OPEN_READWRITE
                                                : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* opened = nullptr;
    // SQLite would take an empty path for a temporary database.
    const int status = path.empty() ? SQLITE_CANTOPEN : sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    // SQLite can hand back a handle even when opening fails, so it is owned before the status is
    // looked at. The reset below then closes it and makes the object test false.
    connection_.reset(opened, sqlite3_close);
    if (status == SQLITE_OK) return;
    log.line("cannot open the database {}: {}", path, sqlite3_errstr(status));
    connection_.reset();
}

std::vector<Database::Row> Database::select(const char* sql, const std::vector<std::string>& values) {
    return run(sql, values).value_or(std::vector<Row>());
}

bool Database::execute(const char* sql, const std::vector<std::string>& values) { return run(sql, values).has_value(); }

std::optional<std::vector<Database::Row>> Database::run(const char* sql, const std::vector<std::string>& values) {
    if (!connection_) return std::nullopt;
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr);
    const CHandle<sqlite3_stmt, sqlite3_finalize> statement(prepared);
    // SQLite counts parameters from 1, so `values[0]` goes to parameter 1. The null destructor
    // means that SQLite keeps the pointer without copying, so `values` must stay unchanged until
    // the last step. A value too many gives an error status, which ends the loop and skips the
    // stepping.
    for (int i = 0; status == SQLITE_OK && i < int(values.size()); ++i)
        status = sqlite3_bind_text(prepared, i + 1, values[i].data(), int(values[i].size()), nullptr);

    std::vector<Row> rows;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
            Row& row = rows.emplace_back();
            for (int i = 0; i < sqlite3_column_count(prepared); ++i)
                if (const auto* text = sqlite3_column_text(prepared, i))
                    row.columns[sqlite3_column_name(prepared, i)] = reinterpret_cast<const char*>(text);
        }
    }
    // An error after some rows discards those rows too.
    if (status == SQLITE_DONE) return rows;
    log_->line("SQL failed ({}): {}", sqlite3_errmsg(connection_.get()), sql);
    return std::nullopt;
}

} // namespace wt
