// The bank pages on both roads: an account the chart lacks is cleared with the focus kept, the
// save checks the accounts and the layout in order with nothing written, a stored "1" selects
// "С-ка #".
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "admin/settings/TForm881.h"
#include "common/CatalogLookupImpl.h"
#include "common/Settings.h"
#include "platform/ui/Controls.h"
#include "testing/FirmModes.h"

namespace admin {
namespace bank_settings_pages_test {

// Drives the bank pages through the settings form itself and then reads the stored settings back
// from the database. OnPage queues the work on a page before the modal form opens, and the form
// runs it and closes. Keys gives one layout's settings as a single text, so a test can compare all
// of them at once, either with their state before the save or with the expected result.
class BankSettingsPages : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        // The lookup is a member of the fixture, so its pointer is taken back before the object
        // goes away.
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void OnPage(const std::string& caption,
                const std::function<void(TForm881&, SettingsPageView&)>& act) {
        // The handler has to be queued first, because ShowModal returns only after the form has
        // closed.
        driver_.OnModal("Form881", [caption, act](ui::Form& form) {
            auto& f = static_cast<TForm881&>(form);
            f.ASelectPage(f.AFindPage(caption));
            act(f, *f.PageByCaption(caption));
            f.ForgetTypedWork();
            form.SetModalResult(ui::mrCancel);
        });
        ui::MakeForm<TForm881>()->ShowModal();
    }
    ui::ComboBox& Combo(SettingsPageView& p, const char* name) {
        return static_cast<ui::ComboBox&>(*p.Find(name));
    }
    std::string Keys(int nomer) {
        // The inner query sorts the rows, so the joined text follows VidNastr, as in "0=504
        // 1=996".
        return Value("SELECT group_concat(VidNastr || '=' || Nastr, ' ') FROM (SELECT * FROM "
                     "DBSys.ASYS WHERE VidRab = 1 AND SubRab = 709 AND Nomer = ? ORDER BY "
                     "VidNastr)",
                     {nomer})
            .AsString();
    }

    common::CatalogLookupImpl lookup_;
};

TEST_P(BankSettingsPages, AllAccountsWithoutALayoutNameTheLayoutAndStoreNothing) {
    // With the layout's row gone the combo box has no selection, which the last check of the save
    // needs.
    Exec("DELETE FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 709 AND Nomer = 7091 AND "
         "VidNastr = 3");
    const std::string before = Keys(7091);
    OnPage("Банка", [this](TForm881& f, SettingsPageView& p) {
        EXPECT_EQ(Combo(p, "RGBankLv").ItemIndex(), -1);
        driver_.SetText(*p.Find("EBankLv"), "503");
        driver_.SetText(*p.Find("EBankZLv"), "");
        // The press of OK is queued before the click, since the message opens while the click is
        // still running.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(), "Не е въведена сметка \nза левови банкови извлечения!");
        EXPECT_EQ(f.ActiveControl(), p.Find("EBankZLv"));
        // Filling the second account lets the next save pass the account checks and reach the
        // missing layout.
        driver_.SetText(*p.Find("EBankZLv"), "991");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(),
                  " Не е зададена настройка на сметка банкова сметка в  лева!");
        EXPECT_EQ(f.ActiveControl(), p.Find("RGBankLv"));
    });
    // Although both accounts were filled by then, the two stopped saves left the stored settings
    // as they were.
    EXPECT_EQ(Keys(7091), before);
}

TEST_P(BankSettingsPages, AnUnknownAccountIsClearedWithTheFocusKeptAndAStoredOneSelectsTheSecond) {
    // The stored number is an index from 0, so "1" selects the second item.
    common::SetNastr(1, 709, 7092, 3, "1");
    OnPage("Валутна банка", [this](TForm881& f, SettingsPageView& p) {
        EXPECT_EQ(Combo(p, "RGValBank").ItemIndex(), 1);
        EXPECT_EQ(p.NameOf("EValBank")->Caption(),
                  Value("SELECT MS_Text FROM DBPelva.MS WHERE Ms_id = '504'").AsString());
        driver_.Focus(*p.Find("EValIzvl"));
        driver_.SetText(*p.Find("EValIzvl"), "99999");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        // The exit handler is called directly, so the message, the cleared text and the kept focus
        // can be checked at once.
        p.Find("EValIzvl")->OnExit(*p.Find("EValIzvl"));
        EXPECT_EQ(driver_.LastMessage(), "Не съществува такава сметка!");
        EXPECT_EQ(p.Find("EValIzvl")->Text(), "");
        EXPECT_EQ(f.ActiveControl(), p.Find("EValIzvl"));
        driver_.SetText(*p.Find("EValIzvl"), "992");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(), "Настройките \"Валутна банка\"  са записани!");
    });
    // Only key 2 holds a newly typed value, 992; the 1 under key 3 was stored at the start and the
    // refused 99999 appears nowhere.
    EXPECT_EQ(Keys(7092), "0=504 1=996 2=992 3=1");
}

PELVA_BOTH_MODES(BankSettingsPages);

} // namespace bank_settings_pages_test
} // namespace admin
