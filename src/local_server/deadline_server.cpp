/*
 * Serves one request on each connection under time limits that cover the whole exchange.
 * process_and_close_socket wraps the socket in a stream, waits for the first byte, lets the
 * library read the request and write the reply through that stream, and then closes the socket.
 * Waits on the socket go through waitFor, which applies two bounds: a stall limit for the single
 * wait, and a deadline shared by all waits of the same phase. The request's deadline runs from the
 * stream's construction, the reply's from the first write.
 */
#include "local_server/deadline_server.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

namespace local_server {
namespace {

using Clock = std::chrono::steady_clock;

void describeAddress(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    // The numeric form needs no name lookup, which could block the worker. On failure both outputs
    // keep their former values.
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return;
    }
    ip = host.data();
    port = std::atoi(service.data());
}

/// A connection's socket, read through a buffer, since the library reads a request's head a byte at a time.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::duration readStall, Clock::duration writeStall, Clock::duration allowance)
        : m_socket(socket),
          m_readStall(readStall),
          m_writeStall(writeStall),
          m_allowance(allowance),
          m_requestDeadline(Clock::now() + allowance) {}

    /// False when nothing has come within `wait`, which is how long a client may take to begin.
    bool awaitRequest(Clock::duration wait) const {
        // Waiting for the first byte spends the request's own allowance: with 5 seconds allowed, a
        // client that begins after 2 has 3 left.
        return waitFor(POLLIN, std::min(Clock::now() + wait, m_requestDeadline), wait);
    }

    // Buffered bytes have already left the socket, so poll alone would not report them.
    bool is_readable() const override { return m_next < m_end || waitFor(POLLIN, m_requestDeadline, m_readStall); }

    // Asking this before the first write does not start the reply's clock.
    bool is_writable() const override { return waitFor(POLLOUT, replyDeadline(), m_writeStall); }

    ssize_t read(char* data, std::size_t size) override {
        while (m_next == m_end) {
            if (!waitFor(POLLIN, m_requestDeadline, m_readStall)) return -1;
            const ssize_t received = ::recv(m_socket, m_buffer.data(), m_buffer.size(), MSG_DONTWAIT);
            // Zero is the client's end of stream and is passed on as such. A transient error
            // leaves the buffer empty, so the loop waits again under the same deadline.
            if (received <= 0 && !isTransient(received)) return received;
            m_next = 0;
            // Without the floor of 0, a transient -1 would turn into a huge end position.
            m_end = static_cast<std::size_t>(std::max<ssize_t>(received, 0));
        }
        const std::size_t count = std::min(size, m_end - m_next);
        std::memcpy(data, m_buffer.data() + m_next, count);
        m_next += count;
        return static_cast<ssize_t>(count);
    }

    /// All or nothing: the library does not always write again what a short write left over.
    ssize_t write(const char* data, std::size_t size) override {
        // Set once, so that later writes share it: a reply begun at second 10 with 5 allowed must
        // be through by second 15, however many writes it takes.
        if (!m_replyDeadline) m_replyDeadline = Clock::now() + m_allowance;
        std::size_t written = 0;
        while (written < size) {
            if (!waitFor(POLLOUT, *m_replyDeadline, m_writeStall)) return -1;
            // poll promises room for some bytes, not for all of them, so a blocking send could
            // outlast the deadline. MSG_NOSIGNAL turns a departed client into an error, where
            // SIGPIPE would by default end the process.
            const ssize_t sent = ::send(m_socket, data + written, size - written, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent < 0 && !isTransient(sent)) return -1;
            written += static_cast<std::size_t>(std::max<ssize_t>(sent, 0));
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            describeAddress(address, length, ip, port);
        }
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            describeAddress(address, length, ip, port);
        }
    }

    socket_t socket() const override { return m_socket; }

private:
    static bool isTransient(ssize_t result) { return result < 0 && (errno == EAGAIN || errno == EINTR); }

    /// The reply's allowance begins with its first byte, so that the time taken to answer is not the client's.
    Clock::time_point replyDeadline() const { return m_replyDeadline.value_or(Clock::now() + m_allowance); }

    /// False when the wait would pass the deadline or last longer than `stall`.
    bool waitFor(short events, Clock::time_point deadline, Clock::duration stall) const {
        for (;;) {
            // Computed anew on each turn, so an interrupted poll cannot extend the deadline.
            const Clock::duration left = deadline - Clock::now();
            if (left <= Clock::duration::zero()) return false;
            pollfd entry{.fd = m_socket, .events = events, .revents = 0};
            // Rounded up, since 0.4 ms cut to 0 would make poll return at once and the wait end
            // early.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::min(left, stall));
            const int ready = ::poll(&entry, 1, static_cast<int>(wait.count()));
            // A hang-up or socket error also counts as ready; the recv or send that follows then
            // reports it.
            if (ready >= 0 || errno != EINTR) return ready > 0;
        }
    }

    socket_t m_socket;
    Clock::duration m_readStall;
    Clock::duration m_writeStall;
    Clock::duration m_allowance;
    Clock::time_point m_requestDeadline;
    std::optional<Clock::time_point> m_replyDeadline;
    std::array<char, 4096> m_buffer{};
    // The unread bytes run from m_next up to m_end. When the two are equal the buffer is empty,
    // and only then does read refill it from the start.
    std::size_t m_next = 0;
    std::size_t m_end = 0;
};

Clock::duration timeout(time_t seconds, time_t microseconds) {
    return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

}  // namespace

bool DeadlineServer::process_and_close_socket(socket_t socket) {
    // Its construction starts the request's allowance, so it belongs here, once a worker has the
    // socket.
    DeadlineStream stream(socket, timeout(read_timeout_sec_, read_timeout_usec_),
                          timeout(write_timeout_sec_, write_timeout_usec_), m_allowance);
    bool processed = false;
    // A connection still waiting when the server stops is closed unanswered, as the library does.
    if (svr_sock_ != INVALID_SOCKET && stream.awaitRequest(std::chrono::seconds(keep_alive_timeout_sec_))) {
        bool closed = false;
        // The true asks for the connection to end after this request. What the library reports in
        // closed is not needed, as the socket is closed below in either case.
        processed = process_request(stream, true, closed, nullptr);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return processed;
}

}  // namespace local_server
