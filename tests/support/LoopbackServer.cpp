/*
 * Answers HTTP requests on a loopback socket from a thread of its own. Serve takes one connection
 * at a time, reads a request through Receive and Parse, records it and sends the answer last set.
 * The answer and the records are shared with the test's thread under one mutex.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Strings.h"

using namespace Engine;

namespace {

// Gives nothing until the head and as many body bytes as Content-Length names have come, so
// Receive can call it after each block.
std::optional<LoopbackServer::Request> Parse(const std::string& received) {
    const size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string::npos) return std::nullopt;
    const std::vector<std::string> lines = Split(received.substr(0, headEnd), "\r\n");
    const std::string body = received.substr(headEnd + 4);
    for (const std::string& line : lines) {
        if (line.starts_with("Content-Length:") && ParseLong(Split(line, ':')[1]) > std::ssize(body)) return {};
    }
    const std::vector<std::string> words = Split(lines[0], ' ');
    return LoopbackServer::Request{words.at(0), words.at(1), body};
}

std::optional<LoopbackServer::Request> Receive(int connection) {
    // Two seconds without a byte end the wait, so a stalled client cannot hold up Serve, which has
    // a single thread.
    const timeval patience{.tv_sec = 2};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string received;
    char block[4096];
    for (ssize_t count; (count = recv(connection, block, sizeof block, 0)) > 0;) {
        if (auto request = Parse(received.append(block, count))) return request;
    }
    return std::nullopt;
}

}  // namespace

LoopbackServer::LoopbackServer() : m_Listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    setenv("no_proxy", "127.0.0.1", true);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port in the address is zero, so the system picks a free one and getsockname writes it
    // back.
    if (bind(m_Listener, generic, size) || listen(m_Listener, 8) || getsockname(m_Listener, generic, &size)) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    m_Port = ntohs(address.sin_port);
    // Set before the thread starts, since no answer means silence.
    AnswerWith(200, "");
    m_Thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Makes the waiting accept fail, which ends Serve. The descriptor is closed only after the
    // join, when the thread no longer uses it.
    shutdown(m_Listener, SHUT_RDWR);
    m_Thread.join();
    close(m_Listener);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", m_Port);
}

void LoopbackServer::AnswerWith(int status, const std::string& body) {
    AnswerWithBytes(fmt::format("HTTP/1.1 {} Answer\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                                body.size(), body));
}

void LoopbackServer::AnswerWithBytes(const std::string& bytes) {
    const std::lock_guard lock(m_Mutex);
    m_Answer = bytes;
}

void LoopbackServer::StaySilent() {
    const std::lock_guard lock(m_Mutex);
    m_Answer.reset();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(m_Mutex);
    return m_Requests;
}

void LoopbackServer::Serve() {
    std::vector<int> keptOpen;
    for (int connection; (connection = accept(m_Listener, nullptr, nullptr)) >= 0;) {
        const std::optional<Request> request = Receive(connection);
        // Taken after the slow read, so a test can change the answer meanwhile. The request is
        // recorded before the answer goes out, so a client that has its answer finds its request
        // listed.
        const std::lock_guard lock(m_Mutex);
        if (request) m_Requests.push_back(*request);
        if (m_Answer) {
            send(connection, m_Answer->data(), m_Answer->size(), MSG_NOSIGNAL);
            close(connection);
        } else {
            keptOpen.push_back(connection);
        }
    }
    for (const int connection : keptOpen) close(connection);
}
