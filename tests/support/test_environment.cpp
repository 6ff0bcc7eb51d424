/*
 * Points the game's global file paths at two temporary folders and puts the paths and settings
 * back afterwards. Storage takes what the game saves, and the package holds what it reads.
 */
#include "support/test_environment.h"

#include "engine/file.h"
#include "engine/lib.h"
#include "online/jni/android_file.h"
#include "platform/base/files.h"

using platform::Files;

TestEnvironment::TestEnvironment() {
    g_archiveDir = storage.path();
    Files::setWritableFolder(storage.path());
    Files::setPackageFolder(package.path());
    Files::addSearchPath("res");
    hxFile::setResourceRootPath("res");
    hxLib::initRandomSeed();
}

TestEnvironment::~TestEnvironment() {
    settings() = m_originalSettings;
    hxFile::setResourceRootPath("");
    Files::clearSearchPaths();
}

void TestEnvironment::writeResource(const std::string& name, const std::string& bytes) const {
    package.write("res/" + name, bytes);
}

void TestEnvironment::usePackedContent() const {
    // Replaces the package folder alone, so saves still go to the temporary storage.
    Files::setPackageFolder(HORDE_BUILD_DIR);
}
