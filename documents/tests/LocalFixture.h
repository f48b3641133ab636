// A workstation in local mode for the tests: a data directory with the registered tables, or,
// where the test logs in, a test server in this process with the demo firm and its
// administrator logged in (Db() is then the firm's data as the server keeps it); the scripted
// front end, a session object of the test's own, and the document services emptied again
// afterwards.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "platform/core/Paths.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/ScopedSession.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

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
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        if (LoggedIn()) {
            server_ = std::make_unique<testkit::TestServer>("documents-" + name.substr(0, 40));
            dir_ = server_->Dir();
            ws_ = std::make_unique<testkit::Workstation>(*server_, testkit::Mode::Local);
            session_ = server_->OpenFirm();
        } else {
            dir_ = FreshDir(name);
            data::DatabaseOptions options;
            options.Durable = false; // the folder does not outlive the test
            session_ = std::make_unique<data::Session>(dir_, options);
            if (WithTables())
                data::ApplyRegisteredMigrations(*session_);
        }
        common::CurrentSession().CurrentUserNo = 1;
        driver_ = std::make_unique<ui::TestDriver>();
    }
    void TearDown() override {
        driver_.reset();
        Services() = DocumentServices();
        session_.reset();
        ws_.reset();
        if (server_)
            server_.reset();
        else
            std::filesystem::remove_all(dir_);
    }

    // Whether the data directory gets the registered tables (the tests that make their own
    // tables say no).
    virtual bool WithTables() const { return true; }
    // Whether the administrator is logged in on the road of local mode (the server in this
    // process), for the helpers that read settings and catalogues through it; otherwise the
    // tests script their own server or none.
    virtual bool LoggedIn() const { return false; }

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

    // The session of the tests that do not log in; a logged-in workstation installs its own.
    testkit::ScopedSession ownSession_;
    std::string dir_;
    std::unique_ptr<testkit::TestServer> server_;
    std::unique_ptr<testkit::Workstation> ws_;
    std::unique_ptr<data::Session> session_;
    std::unique_ptr<ui::TestDriver> driver_;
};

} // namespace documents::test
