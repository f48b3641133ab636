// The shared code fields of the settings pages on both roads: the base currency of "Глобални"
// named after loading and an unknown code emptied, the deal kind and the document kind of the
// invoicing page checked against the deal's configured kinds with the deal bound as a value, the
// family table and the account-parameter label.
#include <gtest/gtest.h>

#include <string>

#include "admin/settings/SettingsCodeFields.h"
#include "admin/settings/TForm881.h"
#include "common/CatalogLookupImpl.h"
#include "platform/ui/Controls.h"
#include "testing/FirmModes.h"

namespace admin {
namespace settings_fields_test {

TEST(SettingsCodeFieldFamily, EveryMemberOnceWithItsCatalogue) {
    std::set<std::string> seen;
    for (const CatalogueField& f : CatalogueFields())
        for (const std::string& c : core::Split(f.Controls, ',')) {
            EXPECT_TRUE(seen.insert(c).second) << c;
            EXPECT_EQ(FindCatalogueField(c), &f) << c;
        }
    for (const char* member : {"NZvenoE1", "SemiMol", "PrcLst", "edprice", "Sdel", "NachPl",
                               "EdVal", "Napr", "Skl", "PotrFlt", "PlSebPl", "DostPlst"})
        EXPECT_NE(FindCatalogueField(member), nullptr) << member;
    EXPECT_TRUE(FindCatalogueField("EdVal")->NoF10);
    EXPECT_EQ(ParamAccountText({"411", "1", "", "7"}), "411/1/*/7/*/*");
}

class SettingsFields : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec(
            "INSERT INTO DBKart.Sdelki_Fakt (Sdelki, VidDoc) VALUES (1, 1) ON CONFLICT "
            "DO NOTHING; DELETE FROM DBKart.Sdelki_Fakt WHERE Sdelki = 1 AND VidDoc = 2");
    }
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    common::CatalogLookupImpl lookup_;
    ui::Form form_{nullptr, "Host"};
    ui::Edit sdel_{&form_, "Sdel"};
    ui::Label sdelL_{&form_, "SdelL"};
    ui::Edit widDoc_{&form_, "WidDoc"};
    ui::Label vidDL_{&form_, "VidDL"};
};

TEST_P(SettingsFields, TheBaseCurrencyIsNamedAndAnUnknownCodeEmptied) {
    const std::string lev =
        Value("SELECT Text_Text FROM DBKart.Wid_Valuta WHERE id = 1").AsString();
    ASSERT_FALSE(lev.empty());
    driver_.OnModal("Form881", [&](ui::Form& f) {
        auto& w = static_cast<TForm881&>(f);
        auto& edit = static_cast<ui::Edit&>(*w.Page(0).Find("EdValuta"));
        auto* name = static_cast<ui::Label*>(w.FindComponent("EdValutaL"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(edit.Text(), "1");
        EXPECT_EQ(name->Caption(), lev);
        edit.SetText("999");
        const CatalogueField* c = FindCatalogueField("EdValuta");
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(CheckCatalogueCode(*c, edit, name));
        EXPECT_EQ(edit.Text(), "");
        EXPECT_EQ(name->Caption(), "");
        f.SetModalResult(ui::mrCancel);
    });
    ui::MakeForm<TForm881>()->ShowModal();
    EXPECT_TRUE(driver_.LastMessage().empty()) << driver_.LastMessage();
}

TEST_P(SettingsFields, TheProductionWorkshopIsAUnitNotAWarehouse) {
    Exec("INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('7', 'Цех Тапицерия')");
    ui::Edit unit{&form_, "NZvenoE2"};
    ui::Label name{&form_, "NZvenoL2"};
    const CatalogueField* c = FindCatalogueField("NZvenoE2");
    ASSERT_NE(c, nullptr);
    unit.SetText("7");
    EXPECT_TRUE(CheckCatalogueCode(*c, unit, &name));
    EXPECT_EQ(name.Caption(), "Цех Тапицерия");
    unit.SetText("1"); // the seed's warehouse, no unit
    EXPECT_FALSE(CheckCatalogueCode(*c, unit, &name));
    EXPECT_EQ(driver_.LastMessage(), "N звено 1 не фигурира в картотеката.");
}

TEST_P(SettingsFields, TheDocumentKindMustBeConfiguredForTheDeal) {
    EXPECT_TRUE(DealTakesDocument("1", "1"));
    EXPECT_FALSE(DealTakesDocument("1", "2"));
    // The typed deal is a value, never text of the statement.
    EXPECT_FALSE(DealTakesDocument("1 OR 1=1", "2"));
    EXPECT_EQ(DealDocumentKinds("1) OR (1=1"), "");

    sdel_.SetText("1");
    widDoc_.SetText("2");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(CheckDealDocument(sdel_, widDoc_, vidDL_));
    EXPECT_EQ(driver_.LastMessage(), "Избрания вид документ е несъвместим с вида сделка!");
    EXPECT_EQ(widDoc_.Text(), "");

    widDoc_.SetText("1");
    EXPECT_TRUE(CheckDealDocument(sdel_, widDoc_, vidDL_));
    EXPECT_FALSE(vidDL_.Caption().empty());

    // No deal kind: the pick list does not open, both are emptied.
    sdel_.SetText("");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    PickDealDocument(sdel_, widDoc_, vidDL_);
    EXPECT_EQ(driver_.LastMessage(), "Не е избран вид сделка!");
    EXPECT_EQ(widDoc_.Text(), "");
    EXPECT_EQ(vidDL_.Caption(), "");
}

PELVA_BOTH_MODES(SettingsFields);

} // namespace settings_fields_test
} // namespace admin
