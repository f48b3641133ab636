// The program on the demo firm (with its demo rows), on both roads: the features registered and
// the session's settings loaded as after a login. The base of the tests that walk a clerk's day
// through the windows.
#pragma once
#include <string>

#include "app/BuiltFeatures.h"
#include "app/SessionSettings.h"
#include "common/CatalogLookupImpl.h"
#include "common/ShellHooks.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "sales/SalesFeatures.h"
#include "testing/FirmModes.h"
#include "testing/day/TestDay.h"

namespace app {

class DemoFirmDay : public testkit::FirmModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    void SetUp() override {
        FirmModes::SetUp();
        LoadSessionSettings();
        RegisterBuiltFeatures();
        services_ = documents::Services();
        sales::RegisterSalesFeatures();
        documents::InstallMaterialAccountLookup();
        common::SetCatalogLookup(&lookup_);
        today_ = core::DateToStr(testkit::Today());
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        common::SetCodedErrorShower(nullptr); // a test that installed the shell's leaves it
        documents::Services() = services_;    // as the program's start left them
        FirmModes::TearDown();
    }
    // A window of type W the program opened: an MDI child, or owned by the application when no
    // main window is there.
    template <class W> static W* Opened() {
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<W*>(f))
                return w;
        for (int i = 0; i < ui::App().ComponentCount(); ++i)
            if (auto* w = dynamic_cast<W*>(ui::App().Components(i)))
                return w;
        return nullptr;
    }
    // Every message shown so far, one a line.
    std::string Shown() const {
        std::string all;
        for (const auto& m : driver_.Messages())
            all += m.Text + "\n";
        return all;
    }

    common::CatalogLookupImpl lookup_;
    std::string today_;
    documents::DocumentServices services_;
};

} // namespace app
