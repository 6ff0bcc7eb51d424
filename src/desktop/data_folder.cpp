/*
 * Claims one folder for the running process and keeps small JSON records in it. DataFolder::open
 * creates the folder, takes an exclusive lock on a file inside it and hands the descriptor to the
 * object, which holds it until destruction. The constructor then reads the installation's id, or
 * draws and stores one if there is none.
 */
#include "desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <random>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace desktop {
namespace {

constexpr char kInstallationRecord[] = "installation.json";

// From the system's entropy and not from the game's seeds: two players with one seed are still two players.
std::string drawUuid() {
    std::random_device entropy;
    // The fixed 4 and a mark a random UUID of version 4, which leaves 30 hexadecimal digits to
    // draw.
    std::string uuid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
    }
    return uuid;
}

}  // namespace

std::unique_ptr<DataFolder> DataFolder::open(const std::filesystem::path& path, std::string& error) {
    std::error_code problem;
    const std::filesystem::path fullPath = std::filesystem::absolute(path, problem);
    if (!problem) std::filesystem::create_directories(fullPath, problem);
    const bool isWritable = !problem && access(fullPath.c_str(), W_OK) == 0;
    const int lock =
        isWritable ? ::open((fullPath / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR) : -1;
    if (lock < 0) {
        // The filesystem calls report through the error code, access and open through errno.
        const std::string reason = problem ? problem.message() : std::strerror(errno);
        error = "cannot write to the data folder '" + path.string() + "': " + reason;
        return nullptr;
    }
    // LOCK_NB fails at once where a plain lock would wait for the other game to end. The system
    // drops the lock with its process, so a "lock" file left behind by a crash blocks nobody.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        error = "another Horde is already running on the data folder '" + path.string() + "'";
        return nullptr;
    }
    return std::make_unique<DataFolder>(fullPath, lock);
}

DataFolder::DataFolder(std::filesystem::path path, int lock) : m_path(std::move(path)), m_lock(lock) {
    // Reading needs m_path, which the initialiser list has already set.
    const json::Object installation = read(kInstallationRecord);
    m_installationId = installation["id"].asString();
    if (!m_installationId.empty()) return;
    m_installationId = drawUuid();
    write(kInstallationRecord, {{"id", m_installationId}});
}

DataFolder::~DataFolder() {
    close(m_lock);
}

json::Object DataFolder::read(const std::string& name) const {
    return json::Deserialize(platform::Files::read(m_path / name).value_or("")).asObject();
}

bool DataFolder::write(const std::string& name, const json::Object& record) const {
    // The draft lies in the same folder because a rename replaces a file in one step only within
    // one filesystem.
    const std::filesystem::path draft = m_path / (name + ".tmp");
    std::ofstream file(draft);
    file << json::Serialize(record);
    // Closing flushes the rest of the data, so the test of the stream below also catches a disk
    // that fills up at the end.
    file.close();

    std::error_code problem;
    if (file) std::filesystem::rename(draft, m_path / name, problem);
    if (file && !problem) return true;
    std::filesystem::remove(draft, problem);
    platform::writeLog(platform::LogPriority::Error, "host", "cannot write " + (m_path / name).string());
    return false;
}

}  // namespace desktop
