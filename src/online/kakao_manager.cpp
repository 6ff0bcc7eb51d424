#include "online/kakao_manager.h"

#include "engine/engine_root.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "engine/settings.h"
#include "engine/text_format.h"
#include "json/json.h"
#include "platform/base/numeric.h"

platform::Weak<hxKakaoListener> g_kakaoListener;

const std::string& KAKAO_APP_ID() {
    return settings().kakaoAppId;
}

const std::string& KAKAO_APP_SECRET() {
    return settings().kakaoAppSecret;
}

const std::string& KAKAO_PLAYER_ID() {
    return settings().kakaoPlayerId;
}

const std::string& KAKAO_ADMIN_KEY() {
    return settings().kakaoAdminKey;
}

int hxKakaoFriendInfo::getRealLastConnectSeconds() const {
    const float sinceReceived = static_cast<float>(hxLib::getTimeMilliSec() - receivedMs) * 0.001f;
    return platform::truncateTo<int>(static_cast<float>(lastConnectSeconds) + sinceReceived);
}

bool hxKakaoManager::isKakaoLoginned() {
    claimReports();
    return false;
}

void hxKakaoManager::kakaoRequestUserInfo() {
    m_lastRequest = Request::UserInfo;
    claimReports();
}

void hxKakaoManager::kakaoSignUpApp() {
    m_lastRequest = Request::SignUp;
    makeAndSendKakaoRequest("/v1/user/signup", "");
}

void hxKakaoManager::kakaoUnlinkApp() {
    m_lastRequest = Request::Unlink;
    makeAndSendKakaoRequest("/v1/user/unlink", "");
}

void hxKakaoManager::kakaoRequestKakaoProfile(const std::string& playerId) {
    m_lastRequest = Request::Profile;
    m_pendingPlayerId = playerId;
    const json::Object body{{"playerId", playerId}, {"fields", json::Array{"customProperty"}}};
    makeAndSendKakaoRequest("/player/getWithIdpId", json::Serialize(body));
}

void hxKakaoManager::kakaoUpdateUserInfo(const hxKakaoUserInfo& info) {
    m_lastRequest = Request::UpdateUserInfo;
    m_pendingUserInfo = info;
    makeAndSendKakaoRequest("/v1/user/update_profile",
                            "properties=" + json::Serialize(json::Object{{"nickname", info.nickname}}));
}

void hxKakaoManager::onCompletedValidateAccessToken(bool ok, int errorCode) {
    if (ok) {
        repeatLastRequest();
    } else {
        kakaoShowKakaoError("카카오 관련 예상하지 못한 오류가 발생했습니다. 게임을 다시 실행 해주세요.", errorCode);
    }
}

void hxKakaoManager::repeatLastRequest() {
    switch (m_lastRequest) {
        case Request::None: break;
        case Request::UserInfo: kakaoRequestUserInfo(); break;
        case Request::SignUp: kakaoSignUpApp(); break;
        case Request::Unlink: kakaoUnlinkApp(); break;
        case Request::Profile: kakaoRequestKakaoProfile(m_pendingPlayerId); break;
        case Request::UpdateUserInfo: kakaoUpdateUserInfo(m_pendingUserInfo); break;
    }
}

int hxKakaoManager::getErrorCode(const json::Value& document, std::string& outMessage) {
    outMessage = document["msg"].asString();
    return document["code"].asInt();
}

void hxKakaoManager::kakaoShowKakaoError(const std::string& text, int code) {
    constexpr std::size_t kMessageSize = 1'023;
    constexpr const char* kUnexplained =
        "카카오 관련 에러가 발생했습니다.|계속 발생하면 개발자에 연락 주세요.|ERROR_CODE:%d";
    const std::string message = text.empty() ? formatTextWithin(kMessageSize, kUnexplained, code)
                                             : formatTextWithin(kMessageSize, "%s.|ERROR_CODE:%d", text, code);
    hxLogger::log(LogLevel::Error, message);
    hxEngineRoot::getInstance()->addMessageBox("에러", message);
}
