// The list of land owners: by name alone, or by municipality for one or all of them.
#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/leasing/OwnersList.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace owners_list_test {

using Texts = std::vector<std::string>;

// Sort, Municipality and Preview each queue the answer to one form, so a test calls them in the
// order in which the forms open and calls PrintOwnersList last. The printed texts are then read
// from pages_.
class OwnersList : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The owners are inserted out of alphabetical order, so the sorting shows. Municipality 99
        // of owner 4 has no catalogue row, which gives a group with a code and no name.
        Exec("INSERT INTO DBKart.ob6tini (num, name) VALUES (12, 'Враца'), (14, 'Мездра');"
             "INSERT INTO DBKart.Owners (Num, Ime, EGN, Adres, ObsId) VALUES"
             " (1, 'Петър Петров', '7001011234', 'ул. Първа 1', 14),"
             " (2, 'Иван Иванов', '6505051234', 'ул. Втора 2', 12),"
             " (3, 'Асен Асенов', '8012121234', 'ул. Трета 3', 12),"
             " (4, 'Борис Борисов', '', '', 99)");
        reporting::InstallPreviewWindow();
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void Sort(int item) {
        // The handler runs after Sort has returned, so item is captured by value.
        driver_.OnModal("TWidDnevnikForm", [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            // item counts from 1 and the radio group from 0: Sort(2) selects index 1.
            driver_.Select(r.Group, item - 1);
            driver_.Click(r.BitBtn1);
        });
    }
    void Municipality(const std::string& code) {
        driver_.OnModal("TUniABoxForm", [this, code](ui::Form& f) {
            // Records that the form opened, which lets a test prove that it was not asked for.
            asked_ = true;
            EXPECT_EQ(f.FindControl("KindL")->Caption(), "За община №");
            driver_.SetText(*f.FindControl("Edit1"), code);
            driver_.Click(*f.FindControl("OkBtn"));
        });
    }
    void Preview() { testkit::CatchPreviewPages(driver_, pages_); }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }

    common::CatalogLookupImpl lookup_;
    bool asked_ = false;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(OwnersList, ByOwnerAloneAsksNoMunicipalityAndPrintsNoGroups) {
    Sort(2);
    Preview();
    PrintOwnersList("(4-567)№Картотекирани собственици");
    EXPECT_FALSE(asked_);
    EXPECT_EQ(Printed("ColText2"),
              (Texts{"Асен Асенов", "Борис Борисов", "Иван Иванов", "Петър Петров"}));
    EXPECT_TRUE(Printed("ObsText").empty());
    EXPECT_EQ(Printed("Description"), (Texts{"(4-567)№Картотекирани собственици"}));
}

TEST_P(OwnersList, OneMunicipalityOrAllOfThemGrouped) {
    Sort(1);
    Municipality("12");
    Preview();
    PrintOwnersList("");
    EXPECT_TRUE(asked_);
    EXPECT_EQ(Printed("ColText2"), (Texts{"Асен Асенов", "Иван Иванов"}));
    EXPECT_EQ(Printed("ObsText"), (Texts{"12 - Враца"}));
    // An empty title is replaced by the report's own caption, while the other test's title is
    // printed as passed.
    EXPECT_EQ(Printed("Description"), (Texts{"(4.560).561 Картотека - собственици"}));

    Sort(1);
    // An empty code stands for all municipalities.
    Municipality("");
    Preview();
    PrintOwnersList("");
    // Groups follow the code, and names are sorted inside a group: Борис of 99 comes after Петър
    // of 14, although his name sorts earlier.
    EXPECT_EQ(Printed("ObsText"), (Texts{"12 - Враца", "14 - Мездра", "99 - "}));
    EXPECT_EQ(Printed("ColText2"),
              (Texts{"Асен Асенов", "Иван Иванов", "Петър Петров", "Борис Борисов"}));
}

PELVA_BOTH_MODES(OwnersList);

} // namespace owners_list_test
} // namespace trade
