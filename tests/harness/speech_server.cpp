/*
 * Answers speech-dispatcher's text protocol on a Unix socket in a temporary folder, from one
 * background thread started in the constructor. serve() accepts one client at a time, and
 * converse() reads its CRLF lines, recording each command and each spoken message with its
 * priority under mutex_; the getters copy these out. A byte written to the wakeUp_ pipe makes both
 * poll loops return, which is how the destructor stops the thread before joining it.
 */
#include "speech_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <stdexcept>

namespace e2e {
namespace {

void sendAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // MSG_NOSIGNAL keeps a vanished client from raising SIGPIPE; on an error or a closed peer,
        // the rest of the text is dropped.
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(n);
    }
}

// The protocol's words take any case.
std::string upper(std::string text) {
    for (char& c : text) {
        // The unsigned char cast keeps toupper defined for bytes above 127.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// The answer to a command: any setting is accepted; SPEAK's text, which comes
// next, is answered in converse.
std::string answerTo(const std::string& command) {
    if (command == "SPEAK") {
        return "230 OK RECEIVING DATA\r\n";
    }
    if (command == "QUIT") {
        return "231 HAPPY HACKING\r\n";
    }
    return "200 OK\r\n";
}

}  // namespace

SpeechServer::SpeechServer() : socketPath_(folder_.path() / "speechd.sock") {
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = socketPath_.string();
    // sun_path needs room for the terminating NUL, hence >= rather than >. The pipe is made here
    // too, so a failure throws before the thread exists.
    if (listener_ < 0 || path.size() >= sizeof(address.sun_path) || ::pipe(wakeUp_) != 0) {
        throw std::runtime_error("cannot make the speech server's socket");
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener_, 4) != 0) {
        throw std::runtime_error("cannot listen on " + path);
    }
    // The thread starts only after listen() succeeds, so serve() always has a listening socket and
    // a pipe.
    thread_ = std::thread([this] { serve(); });
}

SpeechServer::~SpeechServer() {
    (void)!::write(wakeUp_[1], "x", 1);
    thread_.join();
    ::close(listener_);
    ::close(wakeUp_[0]);
    ::close(wakeUp_[1]);
}

std::string SpeechServer::address() const {
    return "unix_socket:" + socketPath_.string();
}

std::vector<Heard> SpeechServer::heard() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return heard_;
}

std::vector<std::string> SpeechServer::spoken() const {
    std::vector<std::string> texts;
    for (const Heard& message : heard()) {
        texts.push_back(message.text);
    }
    return texts;
}

std::vector<std::string> SpeechServer::commands() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
}

void SpeechServer::serve() {
    for (;;) {
        pollfd waiting[] = {{listener_, POLLIN, 0}, {wakeUp_[0], POLLIN, 0}};
        // A readable pipe means stop; a failed poll also ends the thread.
        if (::poll(waiting, 2, -1) < 0 || (waiting[1].revents & POLLIN) != 0) {
            return;
        }
        // Clients are served one after another: a second client waits in the listen backlog until
        // the first one leaves.
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            converse(client);
            ::close(client);
        }
    }
}

// Reads the client's lines until it leaves or the server is stopped. After
// SPEAK, lines up to a lone "." are the message, with a leading ".." standing
// for "."; it has the priority last set, "MESSAGE" until one is.
void SpeechServer::converse(int client) {
    std::string pending;
    bool inMessage = false;
    std::string message;
    std::string priority = "MESSAGE";
    const std::string SET_PRIORITY = "SET SELF PRIORITY ";
    for (;;) {
        pollfd waiting[] = {{client, POLLIN, 0}, {wakeUp_[0], POLLIN, 0}};
        if (::poll(waiting, 2, -1) < 0 || (waiting[1].revents & POLLIN) != 0) {
            return;
        }
        char buffer[4096];
        const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
        if (n <= 0) {
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        // A line whose CRLF has not arrived yet stays in pending for the next recv, and one recv
        // may carry several lines.
        for (std::size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 2);
            if (inMessage) {
                if (line == ".") {
                    inMessage = false;
                    {
                        std::lock_guard<std::mutex> lock(mutex_);
                        heard_.push_back({message, priority});
                    }
                    sendAll(client, "225-1\r\n225 OK MESSAGE QUEUED\r\n");
                    continue;
                }
                // Dot unstuffing: a line sent as "..x" is stored as ".x".
                if (line.rfind("..", 0) == 0) {
                    line.erase(0, 1);
                }
                // Message lines are joined with newlines, with no leading newline.
                message += (message.empty() ? "" : "\n") + line;
                continue;
            }
            // Commands are upper-cased before they are stored and compared, so "set self priority
            // text" sets the priority to "TEXT".
            line = upper(line);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                commands_.push_back(line);
            }
            if (line.rfind(SET_PRIORITY, 0) == 0) {
                priority = line.substr(SET_PRIORITY.size());
            }
            if (line == "SPEAK") {
                inMessage = true;
                message.clear();
            }
            sendAll(client, answerTo(line));
        }
    }
}

}  // namespace e2e
