// The workstation's registry of settings for one test: a fresh folder of the test's own under the
// temporary folder, whose registry.ini the program uses until the registry is given up; the
// folder goes with it.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/Settings.h"
#include "platform/core/SettingsStore.h"

namespace testkit {

class TestRegistry {
public:
    // The folder is named after `name`, the process and the test's mode, so that tests running at
    // once never share one.
    TestRegistry(const std::string& name, int mode)
        : dir_(testing::TempDir() + "/" + name + std::to_string(::getpid()) + "_" +
               std::to_string(mode)) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        store_ = std::make_unique<core::SettingsStore>(dir_ + "/registry.ini");
        common::SetRegSettingsStore(store_.get());
    }
    ~TestRegistry() {
        common::SetRegSettingsStore(nullptr);
        store_.reset();
        std::filesystem::remove_all(dir_);
    }
    TestRegistry(const TestRegistry&) = delete;
    TestRegistry& operator=(const TestRegistry&) = delete;

    const std::string& Dir() const { return dir_; }

private:
    std::string dir_;
    std::unique_ptr<core::SettingsStore> store_;
};

} // namespace testkit
