/*
 * Shows memory, stage, frame rate and network figures in one label that is rewritten at each
 * update. The frame rate is averaged over blocks of updates while the rest is read afresh, so it
 * changes more slowly than its neighbours.
 */
#include "flow/dev/label_debug_info.h"

#include "engine/engine_root.h"
#include "engine/lib.h"
#include "engine/screen.h"
#include "engine/text_format.h"
#include "flow/dev/plain_button.h"
#include "flow/game.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr int kFontSize = 22;
constexpr int kFramesPerAverage = 30;
constexpr std::size_t kDebugTextSize = 256;

double kilobytes(long long bytes) {
    return static_cast<double>(bytes) / 1024;
}

double megabytes(long long bytes) {
    return kilobytes(bytes) / 1024;
}

// Dividing by a floating-point 1000 keeps the fraction: 250 gives 0.25, where whole numbers would
// give 0.
double seconds(int milliseconds) {
    return milliseconds / 1000.0;
}

}  // namespace

hxLabelDebugInfo::hxLabelDebugInfo() : m_label(makePlainLabel("", kFontSize)) {
    m_label->setShadow(withAlpha(kBlack), {2, -2});
    // The text hangs from its top-left corner, so figures that change in width don't shift the
    // start of the lines.
    m_label->setAnchorPoint(kAnchorTopLeft);
    m_label->setScale(g_defaultScale.x);
    addChild(m_label);
}

void hxLabelDebugInfo::averageFrameRate() {
    m_frameRateSum += hxEngineRoot::getInstance()->getCurrentFps();
    // The average stays 0 until the 30th update. A sum of 1770 then gives 59.0, and both counters
    // restart so that no reading counts in two blocks.
    if (++m_frameCount < kFramesPerAverage) return;
    m_averageFrameRate = static_cast<float>(m_frameRateSum) / kFramesPerAverage;
    m_frameRateSum = m_frameCount = 0;
}

void hxLabelDebugInfo::update(float /*dt*/) {
    averageFrameRate();
    const hxNetworkStaticsData& network = hxSave::getInstance()->getNetworkStaticsRef();
    m_label->setText(formatTextWithin(
        kDebugTextSize, "mem=r%0.1f/%0.1fm\nfps=%.1f r=%d\nnet r:%.1f, s:%.1f, ping=%.2f(%.2f~%.2f)\nserver gap=%.5f",
        megabytes(hxLib::getResidentMemory()), megabytes(hxLib::getFreeMemory()), m_averageFrameRate,
        hxGame::getInstance()->getCurrentStageIndex(), kilobytes(network.receivedBytes), kilobytes(network.sentBytes),
        seconds(network.averageResponseMs), seconds(network.shortestResponseMs), seconds(network.longestResponseMs),
        network.averageServerGapSeconds));
}
