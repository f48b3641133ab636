// An FTP server for tests: Debian's python3-pyftpdlib on 127.0.0.1 and a free port over a folder
// with one user who may write; with a certificate it speaks FTPS (AUTH TLS, required) through
// the small script testing/servers/ftp_server.py over pyftpdlib's handler classes, which also gives
// the faults tests need and data connections of one mode only. Stopped by its process id with the
// object.
#pragma once
#include <memory>
#include <string>

#include "testing/servers/LocalServerProcess.h"

namespace testkit {

class LocalFtpServer {
public:
    struct Options {
        std::string User = "ftpuser", Password = "ftp-secret";
        const TestCertificate* Certificate = nullptr; // FTPS
        // SIZE answers this many bytes more than the file holds.
        long SizeSkew = 0;
        // The data connections the server takes: both modes, or passive (PASV/EPSV) or active
        // (PORT/EPRT) only, the other refused with 502.
        enum class DataMode { Any, PassiveOnly, ActiveOnly } Data = DataMode::Any;
    };
    LocalFtpServer();
    explicit LocalFtpServer(Options options);
    ~LocalFtpServer();

    int Port() const { return process_->Port(); }
    // The served folder.
    const std::string& Dir() const { return dir_; }
    const Options& Settings() const { return options_; }

private:
    Options options_;
    std::string dir_;
    std::unique_ptr<LocalServerProcess> process_;
};

} // namespace testkit
