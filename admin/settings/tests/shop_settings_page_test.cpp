// The page "Магазин" on both roads: the switches and the shop's one row of accounts, inserted on
// the first save and updated after, the names from the chart, and an account the chart lacks
// refused with nothing of the page written.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "admin/settings/TForm881.h"
#include "common/CatalogLookupImpl.h"
#include "platform/ui/Controls.h"
#include "testing/FirmModes.h"

namespace admin {
namespace shop_settings_page_test {

class ShopSettingsPage : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        // A markup account as a clerk opens it in the chart.
        Exec("INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('378', 'Търговска надценка')");
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // The dialog on the page "Магазин", `act` run on it, then closed.
    void OnShopPage(const std::function<void(TForm881&, SettingsPageView&)>& act) {
        driver_.OnModal("Form881", [act](ui::Form& form) {
            auto& f = static_cast<TForm881&>(form);
            f.ASelectPage(f.AFindPage("Магазин"));
            act(f, *f.PageByCaption("Магазин"));
            form.SetModalResult(ui::mrCancel);
        });
        ui::MakeForm<TForm881>()->ShowModal();
    }
    void Fill(SettingsPageView& p, const std::vector<std::string>& accounts, int layout) {
        const char* edits[] = {"MagSm", "NadSm", "DDSSm", "ZadSm", "PrihodiSm"};
        for (std::size_t i = 0; i < 5; ++i)
            driver_.SetText(*p.Find(edits[i]), accounts[i]);
        static_cast<ui::ComboBox&>(*p.Find("MagSmVid")).SetItemIndex(layout);
    }
    std::string Row() {
        const data::Value v = Value(
            "SELECT MagSmetka || '|' || NadcSmetka || '|' || DDSSmetka || '|' || ZadSmetka || '|' "
            "|| PrihodiSmetka || '|' || MagSmetkaVID || '|' || KolStoin FROM DBSys.Mag_params");
        return v.IsNull() ? "<none>" : v.AsString();
    }
    std::int64_t Rows() { return Value("SELECT COUNT(*) FROM DBSys.Mag_params").AsLargeInt(); }
    std::string Stored(int d) {
        const data::Value v = Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = "
                                    "706 AND Nomer = 306 AND VidNastr = ?",
                                    {d});
        return v.IsNull() ? "<none>" : v.AsString();
    }

    common::CatalogLookupImpl lookup_;
};

TEST_P(ShopSettingsPage, TheFirstSaveMakesTheOneRowAndTheNextUpdatesIt) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK")); // Saved
    OnShopPage([this](TForm881&, SettingsPageView& p) {
        for (const char* edit : {"MagSm", "NadSm", "DDSSm", "ZadSm", "PrihodiSm"})
            EXPECT_EQ(p.Find(edit)->Text(), "") << edit;
        // Layout 1, as the shop works without the row.
        EXPECT_EQ(static_cast<ui::ComboBox&>(*p.Find("MagSmVid")).ItemIndex(), 0);
        driver_.Click(static_cast<ui::CheckBox&>(*p.Find("MagAktiveCB")));
        Fill(p, {"3042", "378", "4532", "401", "702"}, 2);
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(driver_.LastMessage(), "Настройките \"Магазин\"  са записани!");
    EXPECT_EQ(Row(), "3042|378|4532|401|702|3|0");
    EXPECT_EQ(Stored(0), "1");
    EXPECT_EQ(Stored(1), "<none>"); // unchecked over an absent key

    // Shown again with the names of the chart; a second save changes the one row.
    Exec("UPDATE DBSys.Mag_params SET KolStoin = 1");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    OnShopPage([this](TForm881&, SettingsPageView& p) {
        EXPECT_EQ(p.Find("MagSm")->Text(), "3042");
        EXPECT_EQ(p.NameOf("MagSm")->Caption(), "Стоки в магазин");
        EXPECT_EQ(p.NameOf("NadSm")->Caption(), "Търговска надценка");
        EXPECT_EQ(p.NameOf("PrihodiSm")->Caption(), "Приходи от продажби на стоки");
        EXPECT_EQ(static_cast<ui::ComboBox&>(*p.Find("MagSmVid")).ItemIndex(), 2);
        EXPECT_TRUE(static_cast<ui::CheckBox&>(*p.Find("MagAktiveCB")).Checked());
        Fill(p, {"3042", "378", "4532", "", "702"}, 3);
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Row(), "3042|378|4532||702|4|1"); // KolStoin as stored
}

TEST_P(ShopSettingsPage, AnAccountTheChartLacksIsRefusedAndNothingOfThePageIsWritten) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    OnShopPage([this](TForm881& f, SettingsPageView& p) {
        driver_.Click(static_cast<ui::CheckBox&>(*p.Find("MagAktiveCB")));
        Fill(p, {"3042", "379", "4532", "", ""}, 0);
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(), "Не съществува такава сметка!");
        EXPECT_EQ(f.ActiveControl(), p.Find("NadSm"));
        driver_.OnModal("MessageForm", driver_.PressButton("Yes")); // leave the typed work
    });
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Stored(0), "<none>");
}

PELVA_BOTH_MODES(ShopSettingsPage);

} // namespace shop_settings_page_test
} // namespace admin
