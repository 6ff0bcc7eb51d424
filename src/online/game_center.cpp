#include "online/game_center.h"

#include <cstdint>
#include <utility>

#include "online/jni/kel_root.h"

platform::Weak<hxGameCenterListener> g_gamecenterListener;

namespace {

platform::Weak<hxGameCenterListener> g_signInRequester;

/// Nothing looks behind the handle; it only has to be non-null.
constexpr std::intptr_t kStartedHandle = 1;

}  // namespace

void* gcInit(hxGameCenterListener* listener) {
    g_gamecenterListener = listener;
    return reinterpret_cast<void*>(kStartedHandle);
}

void gcSignIn(hxGameCenterListener* requester) {
    g_signInRequester = requester;
    jni_gcSignIn();
}

void gcDeliverSignInResult(int result) {
    const auto requester = std::exchange(g_signInRequester, nullptr);
    if (const auto& listener = requester ? requester : g_gamecenterListener) listener->processGameCenterAuth(result);
}

void gcSignOut() {
    jni_gcSignOut();
}

bool gcIsSignedIn() {
    return jni_gcIsSignedIn();
}

std::string gc_getGameCenterId() {
    return jni_getPlayerId();
}

void gcReportScore(void* handle, long long score, const std::string& leaderboardId) {
    jni_gcReportScore(handle, score, leaderboardId);
}

void gcSubmitAchievement(void* handle, const std::string& achievementId, double percent) {
    jni_gcSubmitAchievement(handle, achievementId, percent);
}

void gcShowLeaderboard(const std::string& leaderboardId) {
    jni_gcShowLeaderboard(leaderboardId);
}

void gcShowAchievement() {
    jni_gcShowAchievement();
}
