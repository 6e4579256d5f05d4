/*
 * Runs a small HTTP server in the test process, so client code can meet scripted replies. The
 * constructor binds a port and starts an accept thread, which gives connections threads of their
 * own; such a thread reads one request, records it, finds the handler for its path, sends one
 * reply and closes. One mutex guards the routes, the recorded requests and the gate flag, and a
 * condition variable wakes replies held at the gate. A route must be set before its request
 * arrives, or the reply is a 404.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace {

// Port 0 lets the kernel pick a free port, which getsockname reads back into the argument. On
// failure it returns -1, leaves the argument alone and keeps no descriptor open; otherwise the
// caller owns the descriptor.
int bindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t\r");
    return begin == std::string::npos ? "" : text.substr(begin, end - begin + 1);
}

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

void sendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, so the loop resumes where it stopped. MSG_NOSIGNAL
        // turns a closed peer into an error return instead of a SIGPIPE that would end the test
        // process.
        ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client has gone (it timed out): nothing to do
        sent += static_cast<size_t>(n);
    }
}

// False means that the client closed or timed out before the request was whole, or that its
// headers ran past 1 MiB.
bool readRequest(int fd, LoopbackServer::Request& request) {
    std::string data;
    char buffer[4096];
    size_t headerEnd;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0 || data.size() > (1u << 20)) return false;
        data.append(buffer, static_cast<size_t>(n));
    }
    std::istringstream head(data.substr(0, headerEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream requestLine(line);
    requestLine >> request.method >> request.target;
    while (std::getline(head, line)) {
        size_t colon = line.find(':');
        if (colon != std::string::npos)
            request.headers[lowerCase(line.substr(0, colon))] = trim(line.substr(colon + 1));
    }
    size_t wanted = 0;
    if (auto found = request.headers.find("content-length"); found != request.headers.end())
        wanted = std::strtoul(found->second.c_str(), nullptr, 10);
    // The read that found the blank line may already hold some of the body, so only the rest is
    // awaited. Without a Content-Length, wanted stays 0 and nothing more is read.
    request.body = data.substr(headerEnd + 4);
    while (request.body.size() < wanted) {
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        request.body.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listener_ = bindLoopback(port_);
    if (listener_ >= 0 && listen(listener_, 16) == 0) acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        gateOpen_ = true;
    }
    gateOpened_.notify_all();
    if (listener_ >= 0) shutdown(listener_, SHUT_RDWR);  // wakes the blocked accept()
    // The acceptor goes first because it alone adds to connections_, and before close so that
    // accept never sees a reused descriptor. The mutex is free here, since connection threads
    // still need it to finish.
    if (acceptor_.joinable()) acceptor_.join();
    if (listener_ >= 0) close(listener_);
    for (std::thread& connection : connections_) connection.join();
}

void LoopbackServer::route(const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(handler);
}

std::string LoopbackServer::url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

std::vector<LoopbackServer::Request> LoopbackServer::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

void LoopbackServer::openGate() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        gateOpen_ = true;
    }
    gateOpened_.notify_all();
}

int LoopbackServer::closedPort() {
    int port = 0;
    int fd = bindLoopback(port);  // bound but never listening, then released
    if (fd >= 0) close(fd);
    return port;
}

void LoopbackServer::acceptLoop() {
    for (;;) {
        int connection = accept(listener_, nullptr, nullptr);
        // Locked only after accept returns, so waiting for a client blocks nobody. Testing the
        // flag and adding the thread under one lock means none is added once the destructor has
        // set it.
        std::lock_guard<std::mutex> lock(mutex_);
        if (connection < 0 || stopping_) {
            if (connection >= 0) close(connection);
            if (stopping_ || connection < 0) return;
        }
        connections_.emplace_back([this, connection] { serve(connection); });
    }
}

void LoopbackServer::serve(int connection) {
    timeval limit{5, 0};  // a client that never sends cannot hold the server's shutdown for long
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    Request request;
    if (readRequest(connection, request)) {
        Handler handler;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            received_.push_back(request);
            std::string path = request.target.substr(0, request.target.find('?'));
            if (auto found = routes_.find(path); found != routes_.end()) handler = found->second;
        }
        // The handler was copied out, so it runs without the mutex and may itself call received or
        // openGate.
        Reply reply = handler ? handler(request) : Reply{404, "no such page", false};
        if (reply.holdUntilGateOpens) {
            std::unique_lock<std::mutex> lock(mutex_);
            gateOpened_.wait(lock, [this] { return gateOpen_; });
        }
        // Content-Length below counts the full body: with 100 bytes and a drop after 40, the
        // client is promised 100, gets 40 and then sees the close.
        std::string sent = reply.body;
        if (reply.dropAfterBytes >= 0 && static_cast<size_t>(reply.dropAfterBytes) < sent.size())
            sent.resize(static_cast<size_t>(reply.dropAfterBytes));
        sendAll(connection, "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) +
                                "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                "\r\nConnection: close\r\n\r\n" + sent);
    }
    shutdown(connection, SHUT_WR);
    close(connection);
}
