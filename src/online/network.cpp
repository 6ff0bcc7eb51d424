/*
 * Carries a request from connect through an HTTP POST to the listener's connectResult. The
 * request's data travels by value inside the callbacks, so there is no table of pending requests
 * and several can be under way at once. A failed transfer goes back into doConnect after a delay
 * until its retries run out. A completed one is decoded and applied before its listener hears of
 * it. The callbacks hold the network object weakly and do nothing once it is gone.
 */
#include "online/network.h"

#include "data/string_manager.h"
#include "engine/engine_root.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "flow/restart.h"
#include "hud/layer_loading_circle.h"
#include "online/network_handle_response.h"
#include "online/server_addresses.h"
#include "online/wire_format.h"
#include "platform/base/main_queue.h"
#include "platform/net/http_client.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr int kMaxSerial = 999'999'998;
constexpr int kMaxRetries = 3;
constexpr long long kRetryDelayMs = 200;

std::string addressOf(int serverIndex) {
    switch (serverIndex) {
        case kGameServer: return SERVER_URL();
        case kLoginServer: return LOGIN_SERVER_URL();
        // An unknown index gives an empty address.
        default: return {};
    }
}

void showNetworkError() {
    showMessageAndExitGame(getText("msg_network_error_and_retry"));
}

}  // namespace

hxNetwork::hxNetwork() : m_handleResponse(std::make_unique<hxNetworkHandleResponse>()) {}

hxNetwork::~hxNetwork() = default;

int hxNetwork::connect(int command, const json::Object& params, int serverIndex, hxNetworkListener* listener,
                       bool showLoading) {
    if (showLoading) showGlobalLoadingCircle(nullptr);
    // Serials run from 1 to 999,999,998 and then start over: 0 gives 1, and 999,999,998 gives 0 +
    // 1 = 1. Zero is therefore never handed out.
    m_lastSerial = m_lastSerial % kMaxSerial + 1;
    doConnect({.serial = m_lastSerial,
               .command = command,
               .serverIndex = serverIndex,
               .params = params,
               .sendTimeMs = static_cast<int>(hxLib::getTimeMilliSec()),
               .showLoading = showLoading,
               .listener = listener});
    return m_lastSerial;
}

int hxNetwork::connect(int command, hxNetworkListener* listener) {
    return connect(command, {}, kGameServer, listener, false);
}

void hxNetwork::update(float dt) {
    m_handleResponse->update(dt);
}

std::string hxNetwork::getSendProtocol(int command, const json::Object& params) {
    const hxSave& save = *hxSave::getInstance();
    std::string version;
    hxEngineRoot::getInstance()->getVersion(version);

    // The user id and the language are read here, and doConnect builds the body anew for each
    // attempt, so a retry carries the values of that moment and not those of the first send.
    const json::Object header{
        {"c", command}, {"user_id", save.getGameProgressData().userId}, {"lang", save.getLanguage()}};
    std::string text =
        json::Serialize(json::Object{{"m", header}, {"p", params}, {"vendor_id", kVendorId}, {"version", version}});
    hxLogger::log(LogLevel::Debug, "send = [%s]", text.c_str());
    return encodeRequest(std::move(text), NETWORK_SCRAMBLE_KEY());
}

void hxNetwork::doConnect(const hxNetworkData& data) {
    hxLogger::log(LogLevel::Debug, "hxNetwork::doConnect %d", data.command);
    HttpRequest request;
    request.url = addressOf(data.serverIndex);
    request.body = getSendProtocol(data.command, data.params);
    // The callback owns a copy of the data, including the retry count and the weak listener, which
    // is all that links a response to its request.
    HttpClient::instance().send(std::move(request), [self = Weak(this), data](const HttpResponse& response) {
        if (self) self->onHttpRequestCompleted(data, response);
    });
}

void hxNetwork::onHttpRequestCompleted(const hxNetworkData& data, const HttpResponse& response) {
    hxLogger::log(LogLevel::Debug, "hxNetwork::onHttpRequestCompleted %p, %p",
                  static_cast<const void*>(&HttpClient::instance()), static_cast<const void*>(&response));
    // A failed transfer leaves before the loading circle is hidden, so the circle stays up during
    // the retries, and the listener is not told of single failures.
    if (!response.succeeded) {
        retryOrGiveUp(data, response.error);
        return;
    }
    if (data.showLoading) hideGlobalLoadingCircle();

    const std::string tag = std::to_string(data.command);
    // Keeps what stands before the first NUL byte. Without one, find returns npos and substr takes
    // the whole body.
    const std::string body = response.body.substr(0, response.body.find('\0'));
    const bool success = handleResponse(tag, body);
    if (data.listener) data.listener->connectResult(data.serial, success, body, tag, json::Object());
}

void hxNetwork::retryOrGiveUp(hxNetworkData data, const std::string& error) {
    // The count rises before it is compared: with a limit of 3, failures one to three schedule
    // another send and the fourth gives up, so a request goes out at most four times.
    if (++data.retryCount > kMaxRetries) {
        hideGlobalLoadingCircle();
        hxLogger::log(LogLevel::Info, "response fail [%s]", error.c_str());
        showNetworkError();
        return;
    }
    // The raised count moves along with the data, so that the next failure continues from it
    // instead of starting at zero.
    MainQueue::postAfter(kRetryDelayMs, [self = Weak(this), data = std::move(data)] {
        if (!self) return;
        self->doConnect(data);
        hxLogger::log(LogLevel::Debug, "connection fail and retry : %d", data.retryCount);
    });
}

bool hxNetwork::handleResponse(const std::string& tag, const std::string& body) const {
    hxLogger::log(LogLevel::Debug, "netConnectServer(%s) ret=[%s]", tag.c_str(), body.c_str());
    if (body.empty()) {
        showNetworkError();
        return false;
    }

    const std::string text = decodeReply(body, NETWORK_SCRAMBLE_KEY());
    hxLogger::log(LogLevel::Debug, "compressed length = %zu", body.size());
    // An empty text would divide by zero below. A body of 50 bytes that decodes to 200 is logged
    // as 25.0%.
    if (!text.empty()) {
        hxLogger::log(LogLevel::Debug, "original length = %zu, %.1f%%", text.size(),
                      static_cast<double>(body.size()) * 100.0 / static_cast<double>(text.size()));
    }
    hxLogger::log(LogLevel::Debug, "ret=[%s]", text.c_str());

    const json::Value reply = json::Deserialize(text);
    // The records must come as an array. Anything else fails the request with a log line only,
    // without the message that an empty body raises.
    if (!reply.isArray()) {
        hxLogger::log(LogLevel::Error, "network error status");
        return false;
    }
    return m_handleResponse->processResponse(reply);
}
