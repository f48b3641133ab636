// A test server run as a child process on 127.0.0.1: a free port is chosen, the program started,
// and the port waited for; stopped by its process id with the object. A server that does not
// start throws, naming it, so the test fails by name.
#pragma once
#include <string>
#include <vector>

#include <sys/types.h>

namespace testkit {

class LocalServerProcess {
public:
    // argv[0] is the program; "{PORT}" in an argument becomes the chosen port.
    LocalServerProcess(std::string name, std::vector<std::string> argv);
    ~LocalServerProcess();
    LocalServerProcess(const LocalServerProcess&) = delete;
    LocalServerProcess& operator=(const LocalServerProcess&) = delete;

    int Port() const { return port_; }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// A free port of 127.0.0.1 at this moment.
int FreeLoopbackPort();

// A self-signed certificate and key for 127.0.0.1 in a temporary folder (made by the openssl
// program); removed with the object.
class TestCertificate {
public:
    TestCertificate();
    ~TestCertificate();
    const std::string& CertFile() const { return cert_; }
    const std::string& KeyFile() const { return key_; }

private:
    std::string dir_, cert_, key_;
};

} // namespace testkit
