// A web service stand-in for tests: an HTTP server on 127.0.0.1 (a free port) that answers each
// request with what the test's handler returns, or never answers. Bounded: requests of at most
// 1 MiB, and it stops with the object.
#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testkit {

class StubHttpServer {
public:
    struct Answer {
        int Status = 200;
        std::string Body;
        std::string ContentType = "text/xml; charset=utf-8";
    };
    // Handler: the request's body to the answer. Silent: the server reads the request and
    // never answers it.
    using Handler = std::function<Answer(const std::string& body)>;
    explicit StubHttpServer(Handler handler, bool silent = false);
    ~StubHttpServer();
    StubHttpServer(const StubHttpServer&) = delete;
    StubHttpServer& operator=(const StubHttpServer&) = delete;

    // "http://127.0.0.1:PORT".
    std::string Address() const;
    // The head lines and bodies of the requests received so far.
    std::vector<std::string> Heads() const;
    std::vector<std::string> Bodies() const;

private:
    void Serve();
    void Reply(int fd);

    Handler handler_;
    bool silent_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex m_;
    std::vector<std::string> heads_, bodies_;
    std::thread thread_;
};

} // namespace testkit
