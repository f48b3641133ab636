// A workstation in local mode for the shell's tests: a seeded store in a temporary data
// directory, the settings store, the data module and user 12 (Иван Петров) logged in.
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "admin/FirmSeed.h"
#include "admin/PasswordHash.h"
#include "common/LocalSession.h"
#include "common/SessionValues.h"
#include "common/Settings.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/Session.h"
#include "server/TDataSnapClient_Frm.h"

namespace app::testing {

// Builds a local-mode workstation on construction and dismantles it in reverse on destruction. The
// seeded session and the settings store are registered with common as raw pointers while this
// object keeps ownership, and the data module is created last, on top of them. The destructor
// clears both registrations, so two overlapping instances would disturb each other.
class LocalWorkstation {
public:
    explicit LocalWorkstation(const char* what) {
        static std::atomic<int> n{0};
        // The process id separates parallel test runs and the counter instances within one: the
        // third "menu" in process 4321 gets pelva-menu-4321-2.
        dir_ = core::TempRoot() + "/pelva-" + what + "-" + std::to_string(::getpid()) + "-" +
               std::to_string(n++);
        // A killed run may leave a directory under a reused process id; seeding must start without
        // it.
        std::filesystem::remove_all(dir_);
        session_ = std::make_unique<data::Session>(dir_);
        admin::FirmSeed seed;
        seed.FirmName = "Демо фирма";
        seed.Users.push_back(
            {12, "Иван Петров", admin::HashPassword("x1234", admin::PasswordCost::Minimum), false});
        admin::SeedFirmData(*session_, seed);
        common::SetLocalSession(session_.get());
        ServerMode = false;
        store_ = std::make_unique<core::SettingsStore>(dir_ + "/registry.ini");
        common::SetRegSettingsStore(store_.get());
        common::CurrentUserNo = 12;
        dm_ = std::make_unique<TDataSnapClient_Frm>(nullptr, dir_ + "/pelva", *store_);
    }
    ~LocalWorkstation() {
        // The module goes first, while the store it was given still exists; the registrations are
        // cleared before their objects die.
        dm_.reset();
        common::SetRegSettingsStore(nullptr);
        common::SetLocalSession(nullptr);
        store_.reset();
        session_.reset();
        std::error_code ec;
        // With the error code a failed removal does not throw out of the destructor.
        std::filesystem::remove_all(dir_, ec);
    }
    LocalWorkstation(const LocalWorkstation&) = delete;
    LocalWorkstation& operator=(const LocalWorkstation&) = delete;

    data::Session& Store() { return *session_; }
    TDataSnapClient_Frm& Module() { return *dm_; }

private:
    std::string dir_;
    std::unique_ptr<data::Session> session_;
    std::unique_ptr<core::SettingsStore> store_;
    std::unique_ptr<TDataSnapClient_Frm> dm_;
};

} // namespace app::testing
