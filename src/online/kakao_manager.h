// The bridge to the Kakao social platform: login, friends, invitations and profiles. This build has neither a Java
// side nor a sender for it, so no request leaves the manager. What it does is remember the last request, repeat it
// once the access token has been checked, and report errors.
#pragma once

#include <string>

#include "platform/base/weak.h"

namespace json {
class Value;
}
namespace platform {
struct HttpResponse;
}

class hxKakaoListener : public virtual platform::Trackable {};

/// The listener of the manager that made the latest request.
extern platform::Weak<hxKakaoListener> g_kakaoListener;

// The platform account, from the deployment's settings.
const std::string& KAKAO_APP_ID();
const std::string& KAKAO_APP_SECRET();
const std::string& KAKAO_PLAYER_ID();
const std::string& KAKAO_ADMIN_KEY();

struct hxKakaoUserInfo {
    std::string userId;
    std::string profileImage;
    std::string nickname;
};

struct hxKakaoFriendInfo {
    /// How long ago the friend last played, as of now.
    int getRealLastConnectSeconds() const;

    int lastConnectSeconds = 0;  ///< As of `receivedMs`.
    long long receivedMs = 0;
};

class hxKakaoManager {
public:
    explicit hxKakaoManager(hxKakaoListener* listener) : m_listener(listener) {}
    virtual ~hxKakaoManager() = default;

    // Requests for the Java side.
    void kakaoStart() { claimReports(); }
    void kakaoLogin() { claimReports(); }
    void kakoLogout() { claimReports(); }
    bool isKakaoLoginned();
    void kakaoRequestUserInfo();
    void kakaoRequestRegisteredFriends(int /*offset*/) { claimReports(); }
    void kakaoRequestInvitableFriends(int /*offset*/) { claimReports(); }
    void kakaoRequestFriends(const std::string& /*kind*/, int /*offset*/, int /*limit*/) {}
    void kakaoSendInviteMessage(const hxKakaoFriendInfo& /*to*/, const std::string& /*templateId*/,
                                const std::string& /*text*/) {
        claimReports();
    }
    void validateAccessToken() {}
    void clearFriendKakaoProfileMap() {}
    std::string kakaoGetAccessToken() const { return {}; }
    std::string kakaoGetKAHeader() const { return {}; }

    // Requests for the platform's web service.
    void kakaoSignUpApp();
    void kakaoUnlinkApp();
    void kakaoRequestKakaoProfile(const std::string& playerId);
    void kakaoUpdateUserInfo(const hxKakaoUserInfo& info);

    void onCompletedValidateAccessToken(bool ok, int errorCode);

    static int getReceivedString(const platform::HttpResponse& /*response*/, json::Value& /*document*/,
                                 int& /*outCode*/) {
        return 0;
    }
    static int getErrorCode(const json::Value& document, std::string& outMessage);
    static void kakaoShowKakaoError(const std::string& text, int code);

protected:
    /// Posts nothing in this build.
    virtual void makeAndSendKakaoRequest(const std::string& /*path*/, const std::string& /*body*/) {}

private:
    enum class Request { None, UserInfo, SignUp, Unlink, Profile, UpdateUserInfo };

    void claimReports() const { g_kakaoListener = m_listener; }
    void repeatLastRequest();

    platform::Weak<hxKakaoListener> m_listener;
    Request m_lastRequest = Request::None;
    hxKakaoUserInfo m_pendingUserInfo;
    std::string m_pendingPlayerId;
};
