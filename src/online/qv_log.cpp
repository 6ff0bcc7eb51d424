/*
 * Collects event records until sendServeLog posts them and empties the queue. The line is put
 * together only at that point, so the device's UUID and the player's id are those of the sending,
 * not of the event.
 */
#include "online/qv_log.h"

#include "engine/engine_root.h"
#include "engine/logger.h"
#include "online/network_commands.h"
#include "online/server_addresses.h"
#include "platform/net/http_client.h"
#include "progress/save.h"

namespace {

std::string orElse(const std::string& text, const char* placeholder) {
    return text.empty() ? placeholder : text;
}

}  // namespace

void hxQVLog::qvServerLog(const std::string& tag, const std::string& detail1, const std::string& detail2, int value1,
                          int value2) {
    // The placeholder keeps an empty detail from leaving a blank field in the line.
    if (!tag.empty()) qvServerLog({tag, orElse(detail1, "#"), orElse(detail2, "#"), value1, value2});
}

void hxQVLog::qvServerLog(const hxQVLogData& record) {
    m_queue.push_back(record);
}

void hxQVLog::sendServeLog() {
    for (const hxQVLogData& record : m_queue) {
        sendServeLogToServer(record);
    }
    // Emptied without waiting for the answers; the completion handler only logs, so nothing is
    // queued again.
    m_queue.clear();
}

void hxQVLog::sendServeLogToServer(const hxQVLogData& record) {
    std::string line;
    hxEngineRoot::getInstance()->getUUID(line);
    const std::string& userId = playerRecord().userId;
    // The log script expects the fields just as they are, without any escaping.
    for (const std::string& field :
         {orElse(userId, "-1"), record.tag, record.detail1, record.detail2, std::to_string(record.value1),
          std::to_string(record.value2), std::to_string(kVendorId)}) {
        // Position alone identifies a field. Tag A with details x and #, values 5 and 0, and no
        // user id gives the UUID followed by ;-1;A;x;#;5;0;1.
        line += ';' + field;
    }

    platform::HttpRequest request;
    request.url = EVENT_LOG_URL();
    request.body = "tag=&log=" + line;
    platform::HttpClient::instance().send(std::move(request), onServerLogRequestCompleted);
}

void hxQVLog::onServerLogRequestCompleted(const platform::HttpResponse& response) {
    if (response.succeeded) {
        hxLogger::log(LogLevel::Debug, "log response[" + response.body + "]");
    } else {
        hxLogger::log(LogLevel::Info, "response fail [%s]", response.error.c_str());
    }
}
