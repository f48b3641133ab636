// The pyftpdlib test server.
#include "testing/servers/LocalFtpServer.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#ifndef PELVA_TESTING_DIR
#error "PELVA_TESTING_DIR names the folder of testing/servers/ftp_server.py"
#endif

namespace testkit {

LocalFtpServer::LocalFtpServer() : LocalFtpServer(Options{}) {}

LocalFtpServer::LocalFtpServer(Options options) : options_(std::move(options)) {
    char pattern[] = "/tmp/pelva-ftp-XXXXXX";
    if (!::mkdtemp(pattern))
        throw std::runtime_error("LocalFtpServer did not start: no temporary folder");
    dir_ = pattern;
    std::vector<std::string> argv;
    using DataMode = Options::DataMode;
    if (!options_.Certificate && options_.SizeSkew == 0 && options_.Data == DataMode::Any) {
        argv = {"/usr/bin/python3", "-m", "pyftpdlib", "-i", "127.0.0.1",   "-p",
                "{PORT}",           "-d", dir_,        "-u", options_.User, "-P",
                options_.Password,  "-w"};
    } else {
        argv = {"/usr/bin/python3",
                std::string(PELVA_TESTING_DIR) + "/ftp_server.py",
                "{PORT}",
                dir_,
                options_.User,
                options_.Password,
                std::to_string(options_.SizeSkew),
                options_.Data == DataMode::PassiveOnly  ? "passive"
                : options_.Data == DataMode::ActiveOnly ? "active"
                                                        : "any"};
        if (options_.Certificate)
            argv.insert(argv.end(),
                        {options_.Certificate->CertFile(), options_.Certificate->KeyFile()});
    }
    process_ = std::make_unique<LocalServerProcess>("LocalFtpServer (python3-pyftpdlib)", argv);
}

LocalFtpServer::~LocalFtpServer() {
    process_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

} // namespace testkit
