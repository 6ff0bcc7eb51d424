/*
 * Runs the server's work in transactions and swaps the database when it fails. Before each attempt
 * transact() checks for a failure and, if there is one, has the old database closed, a fresh file
 * or memory chosen, and the schema run on it. m_persistent records that choice and only goes from
 * true to false, so once in memory the server stays there.
 */
#include "local_server/storage.h"

namespace local_server {
namespace {

/// The file in use, a fresh file, and memory.
constexpr int kMaxAttempts = 3;

// Run at every open, so each statement must leave existing data alone. A column added here does
// not reach a file that already has the table. Many players may lack a nickname, since UNIQUE lets
// NULL repeat, but NOCASE makes "Orc" and "orc" the same name.
constexpr const char* kSchema = R"sql(
    BEGIN;
    CREATE TABLE IF NOT EXISTS players (
        user_id TEXT PRIMARY KEY,
        nickname TEXT UNIQUE COLLATE NOCASE,
        login_type INTEGER NOT NULL DEFAULT -1,
        login_id TEXT NOT NULL DEFAULT '',
        lang INTEGER NOT NULL DEFAULT 0,
        gm_off INTEGER NOT NULL DEFAULT 0,
        use_push INTEGER NOT NULL DEFAULT 0,
        push_token TEXT NOT NULL DEFAULT '',
        vendor_id INTEGER NOT NULL DEFAULT 1,
        tutorial INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS saves (
        login_type INTEGER NOT NULL,
        login_id TEXT NOT NULL,
        data TEXT NOT NULL,
        PRIMARY KEY (login_type, login_id));
    CREATE TABLE IF NOT EXISTS gifts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id TEXT NOT NULL,
        gift_type INTEGER NOT NULL,
        gift_amount INTEGER NOT NULL,
        sent_at INTEGER NOT NULL,
        expires_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS scores (
        board INTEGER NOT NULL,
        user_id TEXT NOT NULL,
        score INTEGER NOT NULL,
        reached_at INTEGER NOT NULL,
        PRIMARY KEY (board, user_id));
    CREATE TABLE IF NOT EXISTS dungeon_days (
        user_id TEXT PRIMARY KEY,
        day INTEGER NOT NULL,
        play_count INTEGER NOT NULL,
        progress_level INTEGER NOT NULL,
        run_started_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS events (
        id INTEGER PRIMARY KEY,
        logged_at INTEGER NOT NULL,
        line TEXT NOT NULL);
    COMMIT;
)sql";

}  // namespace

// A failure to open is not reported here; the first transact() finds it and replaces the database.
Storage::Storage(const Config& config) : m_config(config) {
    open();
}

// As `work` may run up to three times, its effects outside the database must bear repeating. True
// means that the database held, even if `work` asked for a rollback.
bool Storage::transact(const std::function<bool(Database&)>& work) {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        if (m_database->hasFailed()) replaceFailedDatabase();
        m_database->run("BEGIN");
        m_database->run(work(*m_database) ? "COMMIT" : "ROLLBACK");
        if (!m_database->hasFailed()) return true;
    }
    return false;
}

void Storage::open() {
    m_database = std::make_unique<Database>(m_persistent ? m_config.databaseFile.string() : ":memory:");
    m_database->runScript(kSchema);
}

void Storage::replaceFailedDatabase() {
    // Both are read before reset() destroys the database that knows them.
    const bool damaged = m_database->isDamaged();
    const std::string problem = m_config.databaseFile.string() + ": " + m_database->error();
    m_database.reset();

    // The order matters: the file is renamed only if it is in use and damaged. Any other failure
    // leaves it in place and moves on to memory.
    m_persistent = m_persistent && damaged && setFileAside();
    m_config.logError(problem + (m_persistent ? "; it was set aside and a new one begun"
                                              : "; the server stores nothing until the next start"));
    open();
}

bool Storage::setFileAside() {
    std::filesystem::path aside = m_config.databaseFile;
    aside += ".damaged-" + std::to_string(m_config.clock());
    std::error_code error;
    // A second damaged file within the same second would get the same name, and the rename could
    // overwrite the first.
    if (std::filesystem::exists(aside, error)) return false;
    std::filesystem::rename(m_config.databaseFile, aside, error);
    return !error;
}

}  // namespace local_server
