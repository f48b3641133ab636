// A data directory of the test's own with the registered tables, removed after the test.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace ledger::test {

class MigratedSession : public ::testing::Test {
protected:
    // A new directory named after what, the process and a running number.
    void OpenMigrated(const std::string& what) {
        static std::atomic<int> n{0};
        dir_ = core::TempRoot() + "/pelva-" + what + "-" + std::to_string(::getpid()) + "-" +
               std::to_string(n++);
        std::filesystem::remove_all(dir_);
        data::DatabaseOptions options;
        options.Durable = false; // the folder does not outlive the test
        session_ = std::make_unique<data::Session>(dir_, options);
        data::ApplyRegisteredMigrations(*session_);
    }
    void TearDown() override {
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    data::Database& Db() { return session_->Db(); }

    std::string dir_;
    std::unique_ptr<data::Session> session_;
};

} // namespace ledger::test
