#include "online/jni/android_file.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/logger.h"
#include "online/jni/java_object.h"
#include "online/jni/natives.h"

std::string g_archiveDir;

namespace {

jni::Object hxAndroidFileObj;
const jni::Method<jni::Bytes(std::string)> hxAndroidFileObj_getFileData{hxAndroidFileObj, "getFileData"};
const jni::Method<int()> hxAndroidFileObj_getFileSize{hxAndroidFileObj, "getFileSize"};
const jni::Method<bool(std::string)> hxAndroidFileObj_isExistAssetFile{hxAndroidFileObj, "isExistAssetFile"};

}  // namespace

void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetAndroidFile(JNIEnv* env, jclass, jobject reader) {
    hxLogger::log(LogLevel::Info, "Java_com_hx_vemo_vemoJNI_nativeSetAndroidFile");
    if (!hxAndroidFileObj.bind(env, reader) && reader) hxLogger::log(LogLevel::Error, "hxAndroidFileClass == NULL");
}

void JNICALL Java_com_hx_vemo_vemoJNI_nativeSetArchiveDir(JNIEnv* env, jclass, jstring dir) {
    g_archiveDir = jni::toText(env, dir);
}

void jni_getRealPath(const std::string& name, std::string& out) {
    out = g_archiveDir + '/' + name;
}

bool isExistAssetFile(const std::string& name) {
    return hxAndroidFileObj_isExistAssetFile(name);
}

std::unique_ptr<char[]> getAssetsFile(const std::string& name) {
    const jni::Bytes bytes = hxAndroidFileObj_getFileData(name);
    if (!bytes) return nullptr;
    auto text = std::make_unique<char[]>(bytes->size() + 1);
    std::copy(bytes->begin(), std::ranges::find(*bytes, '\0'), text.get());
    return text;
}

int getAssetFileSize() {
    return hxAndroidFileObj_getFileSize();
}

const char* readLine(const char* src, char* dst) {
    if (*src == '\0') return nullptr;
    std::string_view line(src, std::strcspn(src, "\n"));
    const char* next = src + line.size();
    if (*next == '\n') {
        ++next;
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    *std::ranges::copy(line, dst).out = '\0';
    return next;
}
