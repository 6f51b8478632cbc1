/// A server on this machine alone, for tests of what talks to the network. It takes one connection at
/// a time on a thread of its own, until it is destroyed.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tusk {

class LoopbackServer {
public:
    /// One client. Reads give what there is, perhaps nothing, once it hangs up or the server ends.
    class Connection {
    public:
        Connection(int socket, std::stop_token stop) : socket(socket), stop(std::move(stop)) {}

        /// Up to and including the terminator.
        std::string ReadUntil(std::string_view terminator);
        std::string Read(size_t bytes);
        void Write(std::string_view text) const;

        /// For a handler that goes on in another protocol, such as TLS.
        int Socket() const { return socket; }

    private:
        friend class LoopbackServer;

        int socket;
        std::stop_token stop;
        std::string heard;
    };

    using Handler = std::function<void(Connection&)>;

    /// Reads a web request, and answers it thus.
    static Handler HttpReply(std::string body, int status = 200);

    /// Listens, and never says a word.
    static Handler Silence();

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    int Port() const { return port; }
    std::string Url(std::string_view scheme = "http") const;

    /// All that was read from each client, in order. It waits for the one being served.
    std::vector<std::string> Requests() const;

private:
    void Serve(const std::stop_token& stop, const Handler& handler);

    int listener;
    int port;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::jthread thread;
};

}  // namespace tusk
