// The platform's game service: sign-in, player id, leaderboards and achievements.
#pragma once

#include <string>

#include "platform/base/weak.h"

/// The result of a successful sign-in; every other value is a failure.
inline constexpr int kGameCenterSignedIn = 0;

class hxGameCenterListener : public virtual platform::Trackable {
public:
    virtual void processGameCenterAuth(int result) = 0;

protected:
    ~hxGameCenterListener() override = default;
};

/// Hears every sign-in result that no living requester waits for.
extern platform::Weak<hxGameCenterListener> g_gamecenterListener;

/// Sets `g_gamecenterListener` and returns a handle, which only marks the service as started.
void* gcInit(hxGameCenterListener* listener);
inline void gcDelete(void** /*handle*/) {}

/// The result goes to `requester` while it lives, otherwise to `g_gamecenterListener`.
void gcSignIn(hxGameCenterListener* requester);
void gcSignOut();
bool gcIsSignedIn();
std::string gc_getGameCenterId();

void gcReportScore(void* handle, long long score, const std::string& leaderboardId);
void gcSubmitAchievement(void* handle, const std::string& achievementId, double percent);
void gcShowLeaderboard(const std::string& leaderboardId);
void gcShowAchievement();

/// Hands a sign-in result from the Java side to whoever waits for it.
void gcDeliverSignInResult(int result);
