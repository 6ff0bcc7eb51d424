/*
 * Derives the window scales from the design size and answers small questions about fonts and keys
 * with them. initAppSizeInfo() must run first, or getTextureFontSize() multiplies by zero.
 */
#include "engine/screen.h"

#include <algorithm>

#include "engine/engine_root.h"
#include "engine/logger.h"
#include "platform/base/numeric.h"

CVector2<float> g_fillScale;
CVector2<float> g_defaultScale;

void initAppSizeInfo() {
    const CVector2<float> window = hxEngineRoot::getInstance()->getWindowSize();
    g_fillScale = {window.x / kDesignWidth, window.y / kDesignHeight};
    // The smaller scale keeps the whole design screen visible: a 1280 x 1440 window gives 2 and
    // 1.5, so 1.5 is used.
    const float scale = std::min(g_fillScale.x, g_fillScale.y);
    g_defaultScale = {scale, scale};

    hxLogger::log(LogLevel::Info, "window size = %f, %f", window.x, window.y);
    hxLogger::log(LogLevel::Info, "g_defaultScale x=%f, %f", g_defaultScale.x, g_defaultScale.y);
    hxLogger::log(LogLevel::Info, "g_fillScale x=%f, %f", g_fillScale.x, g_fillScale.y);
}

int getTextureFontSize(int size) {
    return platform::truncateTo<int>(static_cast<float>(size) * g_defaultScale.x);
}

std::string TEXTURE_FONT_NAME(bool ttf) {
    return ttf ? "font/NanumGothicBold.otf" : "";
}

bool isBackButton(platform::Key key) {
    return key == platform::Key::Back;
}
