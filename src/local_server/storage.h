// The server's tables. The game cannot start without an answer from its server, so there is always a database that
// works: a damaged file is set aside for a fresh one, and an unusable disk gives way to memory.
#pragma once

#include <functional>
#include <memory>

#include "local_server/config.h"
#include "local_server/database.h"

namespace local_server {

class Storage {
public:
    explicit Storage(const Config& config);

    /// Runs `work` as one transaction, which is kept only if it returns true. When the database breaks under it, it
    /// runs again on the replacement. False when no database would do.
    bool transact(const std::function<bool(Database&)>& work);

    /// Whether what is written now will still be there after the next start.
    bool isPersistent() const { return m_persistent; }

private:
    void open();
    void replaceFailedDatabase();
    bool setFileAside();

    const Config& m_config;
    std::unique_ptr<Database> m_database;
    bool m_persistent = true;
};

}  // namespace local_server
