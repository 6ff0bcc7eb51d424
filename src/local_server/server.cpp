#include "local_server/server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <mutex>
#include <thread>

#include "local_server/commands.h"
#include "local_server/deadline_server.h"
#include "local_server/pages.h"
#include "local_server/storage.h"

namespace local_server {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kMaxEventSize = 4096;
/// Any program on the machine can connect. One that opens connections and then stalls, or sends a byte now and then,
/// holds a worker each until the time-out or the deadline, so there are many workers and both are short: the game's
/// own requests are small, and sent at once. The largest, a cloud save, takes milliseconds here.
constexpr std::size_t kWorkers = 128;
constexpr std::chrono::seconds kStallTimeout{2};
constexpr std::chrono::seconds kRequestDeadline{5};

enum HttpStatus : int { kBadRequest = 400, kForbidden = 403, kTooLarge = 413, kUnavailable = 503 };

bool isSameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

class HttpServer final : public Server {
public:
    explicit HttpServer(Config config) : m_config(std::move(config)), m_storage(m_config) {
        // An idle connection that is kept open would hold up the end of the game.
        m_http.set_keep_alive_max_count(1);
        m_http.set_keep_alive_timeout(1);
        m_http.set_tcp_nodelay(true);
        m_http.set_payload_max_length(kMaxRequestSize);
        m_http.set_read_timeout(kStallTimeout);
        m_http.set_write_timeout(kStallTimeout);
        m_http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        m_http.set_socket_options([this](socket_t socket) {
            httplib::default_socket_options(socket);
            m_listener = socket;
        });
        m_http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            if (isAcceptable(request)) return httplib::Server::HandlerResponse::Unhandled;
            response.status = kForbidden;
            return httplib::Server::HandlerResponse::Handled;
        });

        routePost(R"(/nm/nm_r_1001/main/access\.php)", kMaxRequestSize, &HttpServer::answerCommand);
        routePost(R"(/qv/nm/log\.php)", kMaxEventSize, &HttpServer::takeEvent);
        routePage(R"(/nm/notice/notice\.php)", noticePage());
        routePage(R"(/qv/pp/pp2\.php)", privacyPage());
    }

    ~HttpServer() override {
        m_http.stop();
        if (m_thread.joinable()) m_thread.join();
    }

    bool listen() {
        m_port = m_http.bind_to_any_port(kHost);
        if (m_port <= 0) return false;
        // The library's queue of five connections not yet taken turns away the rest of a burst, which then wait a
        // second or more before they try again.
        ::listen(m_listener, SOMAXCONN);
        m_thread = std::thread([this] {
            m_http.listen_after_bind();
            m_loopEnded = true;
        });
        // A stop that came before the loop has begun would be missed.
        while (!m_http.is_running() && !m_loopEnded) {
            std::this_thread::yield();
        }
        return !m_loopEnded;
    }

    std::string url() const override { return std::string("http://") + kHost + ':' + std::to_string(m_port); }

private:
    using PostHandler = void (HttpServer::*)(const std::string& body, httplib::Response& response);

    /// A web page in a browser on this machine can send requests here too, and, under a name of its own that it points
    /// at this address, read the answers. Such a request names another host, or says which page sent it. The game's
    /// requests, and the pages that it opens in the browser, do neither.
    bool isAcceptable(const httplib::Request& request) const {
        if (request.has_header("Origin") || request.get_header_value_count("Host") != 1) return false;
        const std::string host = request.get_header_value("Host");
        const std::string port = ':' + std::to_string(m_port);
        return host == kHost + port || isSameText(host, "localhost" + port);
    }

    void routePage(const char* pattern, std::string html) {
        m_http.Get(pattern, [html = std::move(html)](const httplib::Request&, httplib::Response& response) {
            response.set_content(html, "text/html; charset=utf-8");
        });
    }

    /// The body is read here, since the library takes no more than 8 KiB of a form that it parses by itself.
    void routePost(const char* pattern, std::size_t maxSize, PostHandler handler) {
        m_http.Post(pattern, [=, this](const httplib::Request& request, httplib::Response& response,
                                       const httplib::ContentReader& read) {
            std::string body;
            const bool complete = !request.is_multipart_form_data() && read([&](const char* data, std::size_t size) {
                return body.append(data, size).size() <= maxSize;
            });
            if (!complete) {
                response.status = response.status == kTooLarge || body.size() > maxSize ? kTooLarge : kBadRequest;
                return;
            }
            const std::scoped_lock lock(m_mutex);
            (this->*handler)(body, response);
        });
    }

    void answerCommand(const std::string& body, httplib::Response& response) {
        const auto request = decodeRequest(body, m_config.scrambleKey);
        if (!request) {
            response.status = kBadRequest;
            return;
        }
        Reply reply;
        const bool answered = m_storage.transact([&](Database& db) {
            reply = answer(request->command,
                           {db, request->userId, request->params, m_config.clock(), m_storage.isPersistent()});
            return reply.accepted;
        });
        if (answered) {
            response.set_content(encodeReply(reply, m_config.scrambleKey), "text/plain");
        } else {
            response.status = kUnavailable;
        }
    }

    /// The game does not escape the line, so everything after its field's name belongs to it.
    void takeEvent(const std::string& body, httplib::Response& response) {
        constexpr std::string_view kPrefix = "tag=&log=";
        if (!body.starts_with(kPrefix)) {
            response.status = kBadRequest;
            return;
        }
        m_storage.transact([&](Database& db) {
            db.run("INSERT INTO events (logged_at, line) VALUES (?, ?)",
                   {m_config.clock(), std::string_view(body).substr(kPrefix.size())});
            db.run("DELETE FROM events WHERE id <= last_insert_rowid() - ?", {kKeptEvents});
            return true;
        });
        response.set_content("ok", "text/plain");
    }

    Config m_config;
    std::mutex m_mutex;
    Storage m_storage;
    DeadlineServer m_http{kRequestDeadline};
    std::thread m_thread;
    std::atomic<bool> m_loopEnded = false;
    int m_port = 0;
    socket_t m_listener = INVALID_SOCKET;
};

}  // namespace

std::unique_ptr<Server> Server::start(Config config) {
    auto server = std::make_unique<HttpServer>(std::move(config));
    if (!server->listen()) return nullptr;
    return server;
}

}  // namespace local_server
