// The HTTP server under the local server. Each connection carries one request, which must arrive whole within a few
// seconds of the worker taking it up, and its reply must be taken within as many: a time-out on each read alone would
// let a client that sends a byte now and then keep its worker for as long as it likes.
#pragma once

#include <httplib.h>

#include <chrono>

namespace local_server {

class DeadlineServer : public httplib::Server {
public:
    /// The read and write time-outs of the library still bound each wait, and its keep-alive time-out the wait for the
    /// first byte.
    explicit DeadlineServer(std::chrono::milliseconds allowance) : m_allowance(allowance) {}

private:
    bool process_and_close_socket(socket_t socket) override;

    std::chrono::milliseconds m_allowance;
};

}  // namespace local_server
