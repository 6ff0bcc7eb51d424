/*
 * Shows that a line below the threshold is dropped when written: lowering the threshold later does
 * not bring it back.
 */
#include "platform/base/log.h"

#include <gmock/gmock.h>

#include "support/captured_log.h"

using namespace platform;

namespace {

TEST(Log, DropsWhatIsLessUrgentThanItsThreshold) {
    const CapturedLog log;
    setLogThreshold(LogPriority::Warning);
    writeLog(LogPriority::Info, "analytics", "page st_game");
    writeLog(LogPriority::Warning, "render", "No such shader");
    writeLog(LogPriority::Error, "server", "cannot store");
    // The threshold is global and outlives the test, so this also restores it for others.
    setLogThreshold(LogPriority::Info);
    writeLog(LogPriority::Info, "analytics", "page st_loading");
    EXPECT_THAT(log.lines(),
                testing::ElementsAre("render: No such shader", "server: cannot store", "analytics: page st_loading"));
}

}  // namespace
