// An HTTP client that runs any number of transfers at once on a worker thread and completes them on the main thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Post;
    std::string body;
    // For the whole transfer, in real time.
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    // A longer reply fails the transfer.
    std::size_t maxResponseSize = std::size_t{16} << 20;
};

struct HttpResponse {
    // The transfer ran to its end and the status is 2xx.
    bool succeeded = false;
    // 0 when no reply came.
    int status = 0;
    std::string body;
    // Why it did not succeed.
    std::string error;
};

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    static HttpClient& instance();

    // The completion, which may be empty, is posted to the main queue; it never runs inside this call. It is called
    // and destroyed on the main thread only, so it may hold weak handles. Only http and https are spoken.
    void send(HttpRequest request, Completion completion);

    // Blocks until every transfer has ended and posted its completion, so that code on a stepped clock finds its
    // replies in the next frame however fast frames go.
    void waitUntilIdle();
    // Abandons the running transfers; neither their completions nor those already posted will run.
    void cancelAll();

    // Stands for a bad connection: it may spoil each response, and answers how many milliseconds late it arrives.
    using Interference = std::function<long long(HttpResponse&)>;
    void setInterference(Interference interference) { m_interference = std::move(interference); }

private:
    class Worker;
    using RequestId = unsigned long long;

    HttpClient();
    ~HttpClient();

    void complete(RequestId id, HttpResponse response);
    void deliver(RequestId id, const HttpResponse& response);

    // Completions stay on the main thread; the worker knows requests by their ids alone.
    std::map<RequestId, Completion> m_completions;
    RequestId m_lastId = 0;
    Interference m_interference;
    std::unique_ptr<Worker> m_worker;
};

}  // namespace platform
