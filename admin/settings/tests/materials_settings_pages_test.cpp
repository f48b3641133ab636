// The materials pages and the small extra pages on both roads: a switch stored "True" by an
// older version reads checked and is saved "1", the minimum-quantity tracking switched at once,
// the warehouse edits that follow their boxes, the list left as stored at "789" and the navy of a
// colour that is no number.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "admin/settings/TForm881.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/ui/Controls.h"
#include "testing/FirmModes.h"

namespace admin {
namespace materials_settings_pages_test {

// The tests set up what they need through common::SetNastr and check the outcome straight in the
// table, so the reading and writing by the page are judged by something other than the page
// itself.
class MaterialsSettingsPages : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void OnPage(const std::string& caption,
                const std::function<void(TForm881&, SettingsPageView&)>& act) {
        driver_.OnModal("Form881", [caption, act](ui::Form& form) {
            auto& f = static_cast<TForm881&>(form);
            f.ASelectPage(f.AFindPage(caption));
            act(f, *f.PageByCaption(caption));
            // Drops what was typed and not saved, so closing asks nothing. Some tests here click
            // boxes without saving and register no answer for that question.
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

TEST_P(MaterialsSettingsPages, AnOlderTrueReadsCheckedAndIsSavedAsOne) {
    common::SetNastr(4, 702, 800, 3, "True");
    // Cleared first, so that the true expected at the end can come only from saving the page,
    // without a new login.
    common::CurrentSession().MinQuantityTracking = false;
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    OnPage("Материални ресурси", [this](TForm881&, SettingsPageView& p) {
        EXPECT_TRUE(Box(p, "RedMovement").Checked());
        driver_.Click(Box(p, "MinKolsCB"));
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(driver_.LastMessage(), "Настройките \"Материални ресурси\"  са записани!");
    // RedMovement was not touched, yet its "True" has become "1": the save writes the box in its
    // own form even when the user has not changed it.
    EXPECT_EQ(Stored(4, 702, 800, 3), "1");
    EXPECT_EQ(Stored(4, 702, 800, 5), "1");
    EXPECT_TRUE(common::CurrentSession().MinQuantityTracking);
}

TEST_P(MaterialsSettingsPages, TheWarehouseEditFollowsItsBoxAndAnEmptyKindSelectsMaterial) {
    common::SetNastr(1, 705, 301, 315, "True");
    common::SetNastr(1, 705, 301, 316, "7");
    OnPage("Доп. настройки на мат. ресурси", [this](TForm881&, SettingsPageView& p) {
        ui::Control& warehouse = *p.Find("MoveToMatSkl");
        EXPECT_EQ(warehouse.Text(), "7");
        EXPECT_TRUE(warehouse.Enabled());
        // Unticking blanks and disables the edit without touching the stored "7". Nothing is saved
        // between the two clicks, so the next one can bring the number back.
        driver_.Click(Box(p, "MoveToMat"));
        EXPECT_EQ(warehouse.Text(), "");
        EXPECT_FALSE(warehouse.Enabled());
        driver_.Click(Box(p, "MoveToMat"));
        EXPECT_EQ(warehouse.Text(), "7");
        EXPECT_TRUE(warehouse.Enabled());
        // No kind was stored by this test; the list then shows "Материал" and not an empty line.
        EXPECT_EQ(static_cast<ui::ComboBox&>(*p.Find("PremDefResurs")).Text(), "Материал");
        driver_.Click(Box(p, "HideValNal"));
        driver_.Click(Box(p, "Arange301"));
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(p.SaveBtn);
    });
    // Boxes of one and the same page are stored in different forms, "1" here and "True" below. A
    // change that makes them alike would alter the stored data.
    EXPECT_EQ(Stored(4, 702, 800, 10), "1");
    EXPECT_EQ(Stored(1, 705, 301, 300), "True");
}

TEST_P(MaterialsSettingsPages, TheListAt789IsNotWrittenAndAColourThatIsNoNumberShowsNavy) {
    common::SetNastr(2, 810, 605, 100, "789,790");
    common::SetNastr(4, 802, 900, 6, "abc");
    OnPage("Обработки", [this](TForm881&, SettingsPageView& p) {
        EXPECT_EQ(p.Find("Ned_2810605")->Text(), "789,790");
        // Typing exactly "789" and saving leaves the older "789,790" in the table: this value is
        // the one the page does not write.
        driver_.SetText(*p.Find("Ned_2810605"), "789");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(2, 810, 605, 100), "789,790");
    OnPage("Допълнителни Глобални настройки", [this](TForm881&, SettingsPageView& p) {
        // 8388608 is hexadecimal 800000. With blue in the high byte, as in the platform's colour
        // values, that is blue 128, green 0, red 0: navy. "abc" cannot be read as a number and
        // falls back to it.
        EXPECT_EQ(p.Find("ColorMainFrm")->Text(), "8388608");
        driver_.Click(Box(p, "CompatibilityModeWaitWrite"));
        driver_.Click(Box(p, "UseDedicatedSAVAR"));
        EXPECT_FALSE(Box(p, "CompatibilityModeWaitWrite").Checked());
    });
    // The pages without a confirmation say nothing on "Запис".
    const std::size_t shown = driver_.Messages().size();
    OnPage("Валутен отчет", [this](TForm881&, SettingsPageView& p) {
        driver_.SetText(*p.Find("ValOtchSmetka"), "502");
        driver_.Click(p.SaveBtn);
    });
    // No answer was registered for a message and the count has not moved, yet the account below is
    // stored: the silence does not mean that the save failed.
    EXPECT_EQ(driver_.Messages().size(), shown);
    EXPECT_EQ(Stored(4, 702, 7078, 1), "502");
}

PELVA_BOTH_MODES(MaterialsSettingsPages);

} // namespace materials_settings_pages_test
} // namespace admin
