#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 at an ephemeral port, inside the test process. One thread
// per connection; a reply can be held back until the test opens the gate.
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;                          // path and query, as sent
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        bool holdUntilGateOpens = false;
        // Announces the whole body, sends this many bytes of it, then drops the connection.
        long dropAfterBytes = -1;
    };
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();  // opens the gate, stops accepting and joins every connection
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void route(const std::string& path, Handler handler);  // other paths answer 404
    std::string url(const std::string& target) const;
    std::vector<Request> received() const;
    void openGate();

    static int closedPort();  // a port on 127.0.0.1 nobody listens on

private:
    void acceptLoop();
    void serve(int connection);

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable gateOpened_;
    bool gateOpen_ = false;
    bool stopping_ = false;
    std::map<std::string, Handler> routes_;
    std::vector<Request> received_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};
