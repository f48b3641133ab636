// A fresh data directory for one test, removed afterwards.
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "platform/core/Paths.h"

namespace testutil {

class TestDir {
public:
    TestDir() {
        static std::atomic<int> counter{0};
        path_ = core::TempRoot() + "/pelva-data-test-" + std::to_string(::getpid()) + "-" +
                std::to_string(counter++);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

} // namespace testutil
