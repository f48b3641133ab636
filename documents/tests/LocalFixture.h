// A workstation in local mode for the tests: a data directory with the registered tables, the
// local session of the shared helpers, the scripted front end, and the document services
// emptied again afterwards.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/LocalSession.h"
#include "common/SessionValues.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "platform/core/Paths.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"

namespace documents::test {

inline std::string FreshDir(const std::string& what) {
    const std::string dir =
        core::TempRoot() + "/pelva-documents-" + what + "-" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    return dir;
}

class LocalFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        session_ = std::make_unique<data::Session>(dir_);
        if (WithTables())
            data::ApplyRegisteredMigrations(*session_);
        ::ServerMode = false;
        common::SetLocalSession(session_.get());
        common::CurrentUserNo = 1;
        driver_ = std::make_unique<ui::TestDriver>();
    }
    void TearDown() override {
        driver_.reset();
        Services() = DocumentServices();
        common::SetLocalSession(nullptr);
        common::CurrentUserNo = -1;
        session_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Whether the data directory gets the registered tables (the tests that make their own
    // tables say no).
    virtual bool WithTables() const { return true; }

    data::Session& Db() { return *session_; }
    ui::TestDriver& Driver() { return *driver_; }
    std::string Text(const std::string& sql) {
        const data::Value v = session_->Db().QueryValue(sql);
        return v.IsNull() ? "<null>" : v.AsString();
    }
    // The names of the forms shown so far.
    bool Shown(const std::string& name) const {
        for (const auto& f : driver_->ShownForms())
            if (f == name)
                return true;
        return false;
    }

    std::string dir_;
    std::unique_ptr<data::Session> session_;
    std::unique_ptr<ui::TestDriver> driver_;
};

} // namespace documents::test
