// A connection to SQLite. Values reach a statement only as bound parameters. The first error sticks and turns every
// later statement into a no-op, so a run of statements needs one check, at its end.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "json/json.h"

struct sqlite3;

namespace local_server {

class Database {
public:
    using Parameter = std::variant<long long, std::string_view>;
    using Parameters = std::initializer_list<Parameter>;

    /// ":memory:" gives a database that is never stored.
    explicit Database(const std::string& path);

    /// Runs a script of statements without parameters.
    void runScript(const char* sql);
    /// Returns the number of rows changed.
    int run(const char* sql, Parameters parameters = {});
    /// Each row is an object keyed by the column names.
    json::Array rows(const char* sql, Parameters parameters = {});
    /// The first row, or null.
    json::Value row(const char* sql, Parameters parameters = {});

    bool hasFailed() const { return m_errorCode != 0; }
    /// Whether the failure lies in the file's content, rather than in the disk or the access to it.
    bool isDamaged() const;
    const std::string& error() const { return m_error; }

private:
    bool check(int resultCode);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    int m_errorCode = 0;
    std::string m_error;
};

}  // namespace local_server
