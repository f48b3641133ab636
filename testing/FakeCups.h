// Fake CUPS tools first in PATH while the object lives: lpstat lists the given queues with their
// descriptions, lp records what it was asked to print (or refuses with a given exit code).
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

class FakeCups {
public:
    // Name and description of each queue.
    using Queues = std::vector<std::pair<std::string, std::string>>;
    // lpExit: the exit code of lp.
    explicit FakeCups(const Queues& queues, int lpExit = 0) {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("pelva-fake-cups-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::string list, names;
        for (const auto& [name, description] : queues) {
            list +=
                "printf 'printer " + name + " is idle.\\n\\tDescription: " + description + "\\n'\n";
            names += name + "\\n";
        }
        Script("lpstat", "#!/bin/sh\nif [ \"$1 $2\" = '-l -p' ]; then\n" + list + "else printf '" +
                             names + "'; fi\n");
        // The last argument of lp is the file: its text is kept after the arguments.
        Script("lp", "#!/bin/sh\necho \"$@\" >> \"" + Calls() +
                         "\"\nfor f; do :; done\ncat \"$f\" >> \"" + Calls() + "\"\nexit " +
                         std::to_string(lpExit) + "\n");
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        ::setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeCups() {
        ::setenv("PATH", oldPath_.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    FakeCups(const FakeCups&) = delete;
    FakeCups& operator=(const FakeCups&) = delete;

    std::string Calls() const { return (dir_ / "lp-calls.txt").string(); }
    // What lp was given: its arguments and the printed files, in order.
    std::string Printed() const {
        std::ifstream in(Calls());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    void Script(const std::string& name, const std::string& text) {
        const std::string p = (dir_ / name).string();
        std::ofstream(p) << text;
        ::chmod(p.c_str(), 0755);
    }
    std::filesystem::path dir_;
    std::string oldPath_;
};

} // namespace testkit
