// Sends short event lines to the event-log server. Nothing waits for the answers, and a lost line stays lost.
#pragma once

#include <string>
#include <vector>

#include "engine/singleton.h"

namespace platform {
struct HttpResponse;
}

struct hxQVLogData {
    std::string tag;      ///< The event's group.
    std::string detail1;  ///< Its name within the group.
    std::string detail2;
    int value1 = 0;
    int value2 = 0;
};

class hxQVLog : public hxSingleton<hxQVLog> {
public:
    /// Queues an event, unless its tag is empty. An empty detail is sent as "#".
    void qvServerLog(const std::string& tag, const std::string& detail1, const std::string& detail2, int value1,
                     int value2 = 0);
    void qvServerLog(const hxQVLogData& record);

    /// Posts the queued events, each in a request of its own.
    void sendServeLog();

private:
    static void sendServeLogToServer(const hxQVLogData& record);
    static void onServerLogRequestCompleted(const platform::HttpResponse& response);

    std::vector<hxQVLogData> m_queue;
};
