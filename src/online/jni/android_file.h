// The app's files as the Java side offers them: read-only assets, and the private storage directory.
#pragma once

#include <memory>
#include <string>

/// The private storage directory; the Java side sets it before the game starts.
extern std::string g_archiveDir;

void jni_getRealPath(const std::string& name, std::string& out);

bool isExistAssetFile(const std::string& name);

/// An asset as a zero-terminated text, or null when it is missing. The block has the asset's length plus one; from
/// the asset's first zero byte on it holds only zeros.
std::unique_ptr<char[]> getAssetsFile(const std::string& name);

/// The size in bytes of the asset read last.
int getAssetFileSize();

/// Copies the line at `src` into `dst`, which must have room for it, without its LF or CR LF. Returns the start of
/// the next line, or null when `src` is at the end of the text.
const char* readLine(const char* src, char* dst);
