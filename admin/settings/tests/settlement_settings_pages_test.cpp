// The customs and special settlement pages on both roads: the customs switches checked only by a
// stored "1", the protocol print stored as "2" or empty, the hidden protocol switch kept through
// a save, and the account parameter buttons showing their rows of ParamAcc.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "admin/settings/TForm881.h"
#include "common/CatalogLookupImpl.h"
#include "common/Settings.h"
#include "platform/ui/Controls.h"
#include "testing/FirmModes.h"

namespace admin {
namespace settlement_settings_pages_test {

// Opens the settings dialog modally, runs a case's steps on one page and then reads the stored
// values back with SQL, so loading and saving are checked together. A second OnPage builds a new
// dialog, and what it shows must have come from storage. An answer to a message box has to be
// queued before the click that raises the box.
class SettlementSettingsPages : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        // SetUp registered the address of a member, so it is withdrawn before the fixture and its
        // lookup are destroyed.
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void OnPage(const std::string& caption,
                const std::function<void(TForm881&, SettingsPageView&)>& act) {
        driver_.OnModal("Form881", [caption, act](ui::Form& form) {
            auto& f = static_cast<TForm881&>(form);
            f.ASelectPage(f.AFindPage(caption));
            act(f, *f.PageByCaption(caption));
            f.ForgetTypedWork();
            form.SetModalResult(ui::mrCancel);
        });
        ui::MakeForm<TForm881>()->ShowModal();
    }
    ui::CheckBox& Box(SettingsPageView& p, const char* name) {
        return static_cast<ui::CheckBox&>(*p.Find(name));
    }
    std::string Stored(int a, int b, int c, int d) {
        const data::Value v = Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? "
                                    "AND Nomer = ? AND VidNastr = ?",
                                    {a, b, c, d});
        return v.IsNull() ? "<none>" : v.AsString();
    }

    common::CatalogLookupImpl lookup_;
};

TEST_P(SettlementSettingsPages, TheCustomsSwitchesAreCheckedOnlyByOne) {
    // The word "True" is stored on purpose: this page must show it as unchecked, and the save then
    // turns it into "0", while the "1" of the other switch survives.
    common::SetNastr(1, 704, 736, 12, "True");
    common::SetNastr(1, 704, 736, 16, "1");
    OnPage("Митнически декларации", [this](TForm881&, SettingsPageView& p) {
        EXPECT_FALSE(Box(p, "TretoNivoFaktura").Checked());
        EXPECT_TRUE(Box(p, "FixNivaDDS").Checked());
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(1, 704, 736, 12), "0");
    EXPECT_EQ(Stored(1, 704, 736, 16), "1");
}

TEST_P(SettlementSettingsPages, TheProtocolPrintIsTwoOrEmptyAndTheHiddenSwitchIsKept) {
    common::SetNastr(1, 971, 9711, 555, "2");
    common::SetNastr(1, 971, 9711, 10, "True");
    Exec("UPDATE DBSys.ParamAcc SET Sm = '304', An1 = 'SKL' WHERE No = 205");
    OnPage("Специални разчети с клиенти I", [this](TForm881& form, SettingsPageView& p) {
        EXPECT_FALSE(p.Find("R1NProtCB")->Visible());
        EXPECT_TRUE(Box(p, "PrnExtProto").Checked());
        auto* label = dynamic_cast<ui::Label*>(form.FindComponent("LK1Stoki"));
        ASSERT_NE(label, nullptr);
        // rfind with position 0 can match just at the start, so this is a prefix test; the rest of
        // the caption is left open.
        EXPECT_EQ(label->Caption().rfind("304", 0), 0u) << label->Caption();
        driver_.Click(Box(p, "PrnExtProto"));
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(1, 971, 9711, 555), "");
    EXPECT_EQ(Stored(1, 971, 9711, 10), "True");
    OnPage("Специални разчети с клиенти I", [this](TForm881&, SettingsPageView& p) {
        EXPECT_FALSE(Box(p, "PrnExtProto").Checked());
    });
    // "Специални разчети с клиенти II" saves without a confirmation.
    const std::size_t shown = driver_.Messages().size();
    OnPage("Специални разчети с клиенти II", [this](TForm881&, SettingsPageView& p) {
        driver_.Click(Box(p, "AvEnb"));
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(driver_.Messages().size(), shown);
    // This page stores a ticked box as "True", unlike the "1" of the customs switches.
    EXPECT_EQ(Stored(4, 972, 1, 1), "True");
}

PELVA_BOTH_MODES(SettlementSettingsPages);

} // namespace settlement_settings_pages_test
} // namespace admin
