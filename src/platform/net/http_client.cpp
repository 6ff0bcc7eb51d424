/*
 * Runs HTTP transfers on one worker thread with curl's multi interface and hands the results to
 * the main thread. A request is queued under its id while its completion stays behind in a map;
 * the worker posts the response to the main queue, where the id finds the completion again. The
 * mutex guards only the queue of waiting requests, the in-flight count and the stop flag. The
 * worker starts with the first request and is replaced after a cancel.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/main_queue.h"

namespace platform {
namespace {

// Only an upper bound on one sleep: socket activity, curl's own timers or a wakeup end it sooner.
constexpr int kIdlePollMilliseconds = 60'000;

template <typename T>
using CurlPtr = std::unique_ptr<T, void (*)(T*)>;

// One request and what has come back for it so far.
class Transfer {
public:
    // Curl keeps pointers to this object, its error buffer and its body without copying them, so a
    // transfer must stay at one address until its handle is done.
    Transfer(unsigned long long id, HttpRequest request) : m_id(id), m_request(std::move(request)) {
        set(CURLOPT_URL, m_request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ERRORBUFFER, m_errorText.data());
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_HTTPHEADER, m_headers.get());
        // A proxy from the environment could not reach a server on this machine.
        if (m_request.url.starts_with("http://127.0.0.1")) set(CURLOPT_PROXY, "");
        // The size is given explicitly so that a body with NULs is sent whole. Without these
        // options curl makes a GET.
        if (m_request.method == HttpRequest::Method::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
            set(CURLOPT_POSTFIELDS, m_request.body.data());
        }
    }

    unsigned long long id() const { return m_id; }
    CURL* handle() const { return m_handle.get(); }

    // Call it once, as it moves the body out. A failed transfer still passes on the status and
    // whatever arrived.
    HttpResponse finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);

        HttpResponse response;
        response.status = static_cast<int>(status);
        response.body = std::move(m_received);
        if (result != CURLE_OK) {
            // Curl does not fill its buffer for every error, hence the general text as a fallback.
            response.error = m_errorText.front() ? m_errorText.data() : curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            response.error = "HTTP status " + std::to_string(status);
        }
        response.succeeded = response.error.empty();
        return response;
    }

private:
    template <typename T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(handle(), option, value);
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* context) {
        Transfer& self = *static_cast<Transfer*>(context);
        // Returning less than was offered makes curl fail the transfer. With a limit of 100 and 90
        // bytes held, 10 more fit and 11 do not. The subtraction cannot wrap, as the held size
        // never passes the limit.
        if (size > self.m_request.maxResponseSize - self.m_received.size()) return 0;
        self.m_received.append(data, size);
        return size;
    }

    unsigned long long m_id;
    HttpRequest m_request;
    std::string m_received;
    std::array<char, CURL_ERROR_SIZE> m_errorText{};
    // Without this header a long body would first wait for the server's go-ahead.
    CurlPtr<curl_slist> m_headers{curl_slist_append(nullptr, "Expect:"), curl_slist_free_all};
    // Declared last so that it is destroyed first, while the headers and buffers it points to
    // still exist.
    CurlPtr<CURL> m_handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

class HttpClient::Worker {
public:
    Worker() : m_thread([this] { run(); }) {}

    ~Worker() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        // Ends a poll that could otherwise sleep on for up to a minute. The thread must be joined
        // before the multi handle it uses is cleaned up.
        curl_multi_wakeup(m_multi);
        m_thread.join();
        curl_multi_cleanup(m_multi);
    }

    void add(RequestId id, HttpRequest request) {
        {
            const std::lock_guard lock(m_mutex);
            m_waiting.emplace_back(id, std::move(request));
            // Counted from here rather than from the start of the transfer, so that waiting for
            // idle includes requests still in the queue.
            ++m_inFlight;
        }
        curl_multi_wakeup(m_multi);
    }

    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_inFlight == 0; });
    }

private:
    using Waiting = std::vector<std::pair<RequestId, HttpRequest>>;
    using Running = std::map<CURL*, std::unique_ptr<Transfer>>;

    void run() {
        Running running;
        // Each round swaps the queue for an empty vector, which is why the last batch is cleared
        // first. Requests still queued at the stop are never started.
        for (Waiting waiting; takeWaiting(waiting); waiting.clear()) {
            start(waiting, running);
            int active = 0;
            curl_multi_perform(m_multi, &active);
            collectFinished(running);
            curl_multi_poll(m_multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
        }
        // Easy handles must leave the multi handle before they are cleaned up, which happens when
        // the map goes.
        for (const auto& [handle, transfer] : running) {
            curl_multi_remove_handle(m_multi, handle);
        }
    }

    // False once the worker is to stop.
    bool takeWaiting(Waiting& waiting) {
        const std::lock_guard lock(m_mutex);
        waiting.swap(m_waiting);
        return !m_stopping;
    }

    void start(Waiting& waiting, Running& running) {
        for (auto& [id, request] : waiting) {
            auto transfer = std::make_unique<Transfer>(id, std::move(request));
            CURL* handle = transfer->handle();
            if (curl_multi_add_handle(m_multi, handle) == CURLM_OK) {
                running.emplace(handle, std::move(transfer));
            } else {
                // Reported like any other failure, so the completion still runs and the in-flight
                // count comes down.
                report(*transfer, CURLE_FAILED_INIT);
            }
        }
    }

    void collectFinished(Running& running) {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &remaining)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Copied now, because removing the handle invalidates the message.
            const CURLcode result = message->data.result;
            const auto finished = running.extract(message->easy_handle);
            curl_multi_remove_handle(m_multi, finished.key());
            report(*finished.mapped(), result);
        }
    }

    void report(Transfer& transfer, CURLcode result) {
        // Posted before the count drops, so whoever waits for idle finds the response already in
        // the main queue.
        MainQueue::post(
            [id = transfer.id(), response = transfer.finish(result)] { instance().complete(id, response); });
        const std::lock_guard lock(m_mutex);
        --m_inFlight;
        m_idle.notify_all();
    }

    CURLM* m_multi = curl_multi_init();
    std::mutex m_mutex;
    std::condition_variable m_idle;
    Waiting m_waiting;
    int m_inFlight = 0;
    bool m_stopping = false;
    // Last, so that the thread starts with everything else in place.
    std::thread m_thread;
};

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() {
    // Joins the worker before curl's global state goes; the member's own destruction would come
    // too late.
    cancelAll();
    curl_global_cleanup();
}

void HttpClient::send(HttpRequest request, Completion completion) {
    if (!m_worker) m_worker = std::make_unique<Worker>();
    // Ids are not reused, even after a cancel, so a late response cannot reach a newer request's
    // completion.
    const RequestId id = ++m_lastId;
    if (completion) m_completions.emplace(id, std::move(completion));
    m_worker->add(id, std::move(request));
}

void HttpClient::waitUntilIdle() {
    if (m_worker) m_worker->waitUntilIdle();
}

void HttpClient::cancelAll() {
    // Once the thread is joined no more responses can be posted; those already in the queue find
    // no completion and are dropped.
    m_worker.reset();
    m_completions.clear();
}

void HttpClient::complete(RequestId id, HttpResponse response) {
    if (const long long delayMs = m_interference ? m_interference(response) : 0; delayMs > 0) {
        // The completion stays in the map during the delay, so a cancel still stops it.
        MainQueue::postAfter(delayMs, [this, id, response = std::move(response)] { deliver(id, response); });
    } else {
        deliver(id, response);
    }
}

void HttpClient::deliver(RequestId id, const HttpResponse& response) {
    // Taken out of the map before the call, so a completion may itself send or cancel. A request
    // sent without a completion finds nothing here.
    if (const auto pending = m_completions.extract(id)) pending.mapped()(response);
}

}  // namespace platform
