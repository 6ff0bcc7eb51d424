/*
 * Downloads a fixed list of sheets from the server named in the settings, or deletes them, with
 * both jobs walking the same list.
 */
#include "flow/dev/sheet_download.h"

#include <string>

#include "engine/file.h"
#include "engine/logger.h"
#include "engine/settings.h"
#include "online/jni/kel_root.h"

namespace {

constexpr const char* kSheetFiles[] = {"nm - string.csv", "nm - object.csv", "nm - stage.csv"};

std::string getBaseUrl() {
    // A sheet server that is set is used as it stands, and the file name is appended directly, so
    // its address has to end in a slash.
    return settings().sheetServerUrl.empty() ? settings().serverUrl + "/nm/data/" : settings().sheetServerUrl;
}

}  // namespace

bool hxSheetDownload::downloadAllSheet() {
    for (const char* name : kSheetFiles) {
        const std::string url = getBaseUrl() + name;
        hxLogger::log(LogLevel::Info, "download = " + url);
        if (!downloadFileFromUrl(url, name)) {
            hxLogger::log(LogLevel::Error, "download fail = " + url);
            return false;
        }
    }
    return true;
}

void hxSheetDownload::deleteAllSheet() {
    for (const char* name : kSheetFiles) {
        hxLogger::log(LogLevel::Debug, "delete %s", name);
        hxFile::deleteFile(name);
    }
}
