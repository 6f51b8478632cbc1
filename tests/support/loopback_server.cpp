/*
 * Accepts loopback clients one after another on a background thread, runs the handler on each, and
 * then records the bytes that were read from it. Waits for a client or for input go through a
 * short poll that also watches the stop token, so destruction can end an idle server or an
 * unfinished read. One mutex is held while a client is served, and it guards the recorded
 * requests.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace tusk {
namespace {

// Waits in slices of 10 ms, because poll knows nothing of the stop token. A hang-up or a socket
// error also ends the wait, and the caller's next read then finds it.
bool WaitUntilReadable(int socket, const std::stop_token& stop) {
    pollfd watched{socket, POLLIN, 0};
    while (!stop.stop_requested()) {
        if (poll(&watched, 1, 10) > 0) return true;
    }
    return false;
}

}  // namespace

// Takes single bytes so that nothing after the terminator is consumed: a body that follows the
// blank line is left for the next Read. If the input ends early, the result lacks the terminator.
std::string LoopbackServer::Connection::ReadUntil(std::string_view terminator) {
    std::string text;
    while (!text.ends_with(terminator)) {
        const std::string byte = Read(1);
        if (byte.empty()) break;
        text += byte;
    }
    return text;
}

std::string LoopbackServer::Connection::Read(size_t bytes) {
    std::string text;
    // The size is tested first, so that Read(5) returns after the fifth byte and does not wait for
    // a sixth.
    for (char byte = 0;
         text.size() < bytes && WaitUntilReadable(socket, stop) && read(socket, &byte, 1) == 1;) {
        text += byte;
    }
    heard += text;
    return text;
}

void LoopbackServer::Connection::Write(std::string_view text) const {
    // Without MSG_NOSIGNAL, writing to a client that has hung up would raise SIGPIPE and end the
    // test program.
    send(socket, text.data(), text.size(), MSG_NOSIGNAL);
}

LoopbackServer::Handler LoopbackServer::HttpReply(std::string body, int status) {
    return [body = std::move(body), status](Connection& client) {
        constexpr std::string_view kLength = "Content-Length: ";
        // The request is read to its end before the answer, since closing a socket with unread
        // input can reset the connection and lose the reply.
        const std::string head = client.ReadUntil("\r\n\r\n");
        if (const size_t at = head.find(kLength); at != head.npos)
            client.Read(std::stoul(head.substr(at + kLength.size())));
        client.Write(fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\n{}{}\r\n\r\n{}", status, kLength,
                                 body.size(), body));
    };
}

LoopbackServer::Handler LoopbackServer::Silence() {
    // Asks for more than can come, which holds the connection open until the client leaves or the
    // server stops.
    return [](Connection& client) { client.Read(SIZE_MAX); };
}

LoopbackServer::LoopbackServer(Handler handler) : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is still 0 here, so the system picks a free one, and getsockname writes it back
    // into `address`.
    if (bind(listener, generic, length) != 0 || listen(listener, 8) != 0 ||
        getsockname(listener, generic, &length) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    // A machine that reaches the web through a proxy must not send these requests there.
    setenv("no_proxy", "127.0.0.1", 1);
    thread = std::jthread(
        [this, handler = std::move(handler)](const std::stop_token& stop) { Serve(stop, handler); });
}

LoopbackServer::~LoopbackServer() {
    // Assigning an empty jthread requests a stop and joins, so the listener is closed only after
    // Serve has finished with it.
    thread = {};
    close(listener);
}

std::string LoopbackServer::Url(std::string_view scheme) const {
    return fmt::format("{}://127.0.0.1:{}/", scheme, port);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void LoopbackServer::Serve(const std::stop_token& stop, const Handler& handler) {
    while (WaitUntilReadable(listener, stop)) {
        // Held until the request is recorded, so a call to Requests() during a reply waits and
        // then includes it.
        const std::scoped_lock lock(mutex);
        Connection client(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC), stop);
        handler(client);
        requests.push_back(client.heard);
        close(client.socket);
    }
}

}  // namespace tusk
