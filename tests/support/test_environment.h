#pragma once

#include "engine/settings.h"
#include "platform/base/clock.h"
#include "platform/base/seed.h"
#include "support/captured_log.h"
#include "support/temp_folder.h"

/// The surroundings of the game for one test: empty private storage, an empty package with the resource root "res",
/// a clock that stands still, repeatable random numbers and a captured log. Changes to the settings are undone.
struct TestEnvironment {
    /// 2024-03-15 12:00:00 UTC.
    static constexpr long long kStartTimeMs = 1'710'504'000'000;

    TestEnvironment();
    ~TestEnvironment();

    /// The name is relative to the resource root.
    void writeResource(const std::string& name, const std::string& bytes) const;
    /// Reads assets from the content that the build has packed instead.
    void usePackedContent() const;

    TempFolder storage;
    TempFolder package;
    platform::ManualClock clock{kStartTimeMs};
    platform::FixedSeeds seeds{1};
    CapturedLog log;

private:
    Settings m_originalSettings = settings();
};
