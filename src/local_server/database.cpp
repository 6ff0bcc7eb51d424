/*
 * Runs SQL on one connection and returns the rows as JSON. Both run and row go through rows, which
 * prepares, binds, steps and finalizes a statement. Result codes go to check, which records an
 * error; later statements are then skipped and give empty results, so hasFailed must be asked
 * before an empty result is taken to mean that nothing was found.
 */
#include "local_server/database.h"

#include <sqlite3.h>

namespace local_server {
namespace {

int bindParameter(sqlite3_stmt* statement, int position, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<long long>(&parameter))
        return sqlite3_bind_int64(statement, position, *number);
    // SQLITE_STATIC makes SQLite keep the pointer without a copy, so the text must stay in place
    // while the statement runs. It does, because rows finalizes the statement before it returns.
    const auto text = std::get<std::string_view>(parameter);
    // A null pointer would bind NULL rather than the empty text.
    return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

json::Value readColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
    // Has to precede sqlite3_column_bytes, which then gives the length of the converted text. A
    // real number also comes this way, as text. The result is copied because the next step
    // invalidates the pointer.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

json::Object readRow(sqlite3_stmt* statement) {
    json::Object row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row[sqlite3_column_name(statement, column)] = readColumn(statement, column);
    }
    return row;
}

}  // namespace

Database::Database(const std::string& path) : m_connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // A failed open can still yield a connection, which must be closed and which holds the message
    // that check reads.
    m_connection.reset(connection);
    check(result);
}

void Database::runScript(const char* sql) {
    if (!hasFailed()) check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

int Database::run(const char* sql, Parameters parameters) {
    rows(sql, parameters);
    // SQLite keeps this count from the last insert, update or delete, so it means nothing after
    // other statements.
    return hasFailed() ? 0 : sqlite3_changes(m_connection.get());
}

json::Array Database::rows(const char* sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    if (hasFailed() || !check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr))) return {};
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int position = 0;
    for (const Parameter& parameter : parameters) {
        if (!check(bindParameter(statement, ++position, parameter))) return {};
    }

    json::Array found;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        found.push_back(readRow(statement));
    }
    // Rows read before an error are dropped, so that part of a result is not taken for the whole.
    if (!check(result)) return {};
    return found;
}

json::Value Database::row(const char* sql, Parameters parameters) {
    // An empty result needs no special case, since indexing past the end gives the blank value.
    return rows(sql, parameters)[0];
}

bool Database::isDamaged() const {
    // Our statements are fixed, so a plain error means that the tables are not ours.
    return m_errorCode == SQLITE_CORRUPT || m_errorCode == SQLITE_NOTADB || m_errorCode == SQLITE_ERROR;
}

bool Database::check(int resultCode) {
    if (resultCode == SQLITE_OK || resultCode == SQLITE_DONE) return true;
    m_errorCode = resultCode;
    m_error = sqlite3_errmsg(m_connection.get());
    return false;
}

}  // namespace local_server
