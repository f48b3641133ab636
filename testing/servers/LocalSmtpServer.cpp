// The aiosmtpd test server.
#include "testing/servers/LocalSmtpServer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testkit {

namespace fs = std::filesystem;

// Runs aiosmtpd as a child process over a fresh temporary folder and hands the test what it
// stored. The constructor makes the folder and builds the argument list, in which
// LocalServerProcess fills in the port. Messages reads the Maildir straight from disk, without
// asking the server.
LocalSmtpServer::LocalSmtpServer(const TestCertificate* certificate) {
    char pattern[] = "/tmp/pelva-smtp-XXXXXX";
    if (!::mkdtemp(pattern))
        throw std::runtime_error("LocalSmtpServer did not start: no temporary folder");
    dir_ = pattern;
    std::vector<std::string> argv = {"/usr/bin/python3", "-m", "aiosmtpd", "-n", "-l",
                                     "127.0.0.1:{PORT}"};
    if (certificate) {
        argv.insert(argv.end(),
                    {"--tlscert", certificate->CertFile(), "--tlskey", certificate->KeyFile()});
    }
    argv.insert(argv.end(), {"-c", "aiosmtpd.handlers.Mailbox", dir_ + "/Maildir"});
    process_ = std::make_unique<LocalServerProcess>("LocalSmtpServer (python3-aiosmtpd)", argv);
}

LocalSmtpServer::~LocalSmtpServer() {
    // The process is stopped before its folder goes, so it cannot write there during the removal.
    process_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

std::vector<std::string> LocalSmtpServer::Messages() const {
    std::vector<std::pair<fs::file_time_type, std::string>> files;
    std::error_code ec;
    for (const char* sub : {"new", "cur"}) {
        const fs::path folder = fs::path(dir_) / "Maildir" / sub;
        // A subfolder that does not exist is skipped, so without mail the list is empty.
        if (!fs::is_directory(folder, ec))
            continue;
        for (const auto& e : fs::directory_iterator(folder, ec))
            files.emplace_back(fs::last_write_time(e.path(), ec), e.path().string());
    }
    // Pairs sort by write time, then by path when times are equal.
    std::sort(files.begin(), files.end());
    std::vector<std::string> out;
    for (const auto& [when, path] : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        out.push_back(text.str());
    }
    return out;
}

} // namespace testkit
