/*
 * Sends requests through the shared HttpClient to a small server on a thread of its own, at a free
 * local port. Finished transfers wait in the main queue, and their callbacks run when the test
 * calls MainQueue::runDue(), so responses needs no lock. The /held route answers nothing until the
 * fixture is torn down, which gives the tests a transfer that stays unfinished.
 */
#include "platform/net/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "platform/base/main_queue.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        m_server.Post("/echo", [](const auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
        m_server.Post("/broken", [](const auto&, auto& reply) { reply.status = 500; });
        m_server.Post("/held", [this](const auto&, auto&) { m_released.wait(); });
        m_base = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Requests and stop() have to wait until the server is really listening.
        while (!m_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~HttpClientTest() override {
        // Order matters: first no callback may reach this object any more, then the held handlers
        // are let go, and then the server stops. Joining before the release would wait forever for
        // a handler still held.
        client.cancelAll();
        MainQueue::clear();
        m_release.set_value();
        m_server.stop();
        m_thread.join();
    }

    // Leaves the method at its default, which has to be POST for the routes above to match.
    HttpRequest post(const std::string& path, const std::string& body = "") const {
        return {.url = m_base + path, .body = body};
    }

    void send(HttpRequest request) {
        client.send(std::move(request), [this](const HttpResponse& response) { responses.push_back(response); });
    }

    HttpResponse fetch(HttpRequest request) {
        responses.clear();
        send(std::move(request));
        client.waitUntilIdle();
        // The transfer is over, but its callback may run only in runDue() below.
        EXPECT_TRUE(responses.empty()) << "completed outside the main queue";
        MainQueue::runDue();
        // at() throws if no response came, instead of reading past the end.
        return responses.at(0);
    }

    HttpClient& client = HttpClient::instance();
    std::vector<HttpResponse> responses;

private:
    httplib::Server m_server;
    std::string m_base;
    std::promise<void> m_release;
    std::shared_future<void> m_released = m_release.get_future();
    std::thread m_thread;
};

TEST_F(HttpClientTest, PostsAndReceivesAnyBytes) {
    std::string body(5000, '\xff');
    body[1] = '\0';
    const HttpResponse response = fetch(post("/echo", body));
    EXPECT_TRUE(response.succeeded) << response.error;
    EXPECT_EQ(response.body, body);
}

TEST_F(HttpClientTest, EveryKindOfFailureCompletesWithAReason) {
    HttpRequest slow = post("/held");
    slow.timeout = 50ms;
    HttpRequest oversized = post("/echo", "too long");
    // The echo is 8 bytes long, twice what is allowed.
    oversized.maxResponseSize = 4;
    const auto fetchOf = [](const char* url) {
        return HttpRequest{.url = url, .method = HttpRequest::Method::Get, .body = ""};
    };

    for (const HttpRequest& request :
         {post("/broken"), slow, oversized, fetchOf("http://127.0.0.1:1/"), fetchOf(""), fetchOf("file:///dev/null")}) {
        const HttpResponse response = fetch(request);
        EXPECT_FALSE(response.succeeded) << request.url;
        EXPECT_NE(response.error, "") << request.url;
    }
}

TEST_F(HttpClientTest, ASlowTransferHoldsUpNoOther) {
    send(post("/held"));
    send(post("/echo", "quick"));
    // Polls, because waitUntilIdle() would wait for the held transfer as well.
    while (responses.empty()) {
        std::this_thread::sleep_for(1ms);
        MainQueue::runDue();
    }
    EXPECT_EQ(responses.front().body, "quick");
}

TEST_F(HttpClientTest, CancellingSilencesFinishedAndRunningTransfers) {
    send(post("/echo"));
    // The first transfer is finished with its callback still queued, the second is running;
    // cancelAll() must silence both and leave the client usable.
    client.waitUntilIdle();
    send(post("/held"));
    client.cancelAll();
    MainQueue::runDue();

    EXPECT_TRUE(responses.empty());
    EXPECT_EQ(fetch(post("/echo", "again")).body, "again");
}

}  // namespace
