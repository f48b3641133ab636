// The budget catalogues' cards on both roads: a new organisation and payment kind saved with the
// account kind chosen by its shown name, the code filter on the basis, the organisations' search
// of five columns, and the cards and the template editor from the menu.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "bank/BankFeatures.h"
#include "bank/BudgetCatalogCards.h"
#include "common/TFormHelp.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "testing/FirmModes.h"

namespace bank {
namespace budget_catalog_cards_test {

// Operates the organisation and payment kind cards through the test driver and checks what reaches
// the DBKart tables. SetUp registers the bank features and stores two account kinds, which the
// cards' combo boxes offer by short name while the saved rows keep the ID. The last test opens no
// form and looks the menu rows up in the built-in feature table.
class BudgetCatalogCards : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBankFeatures();
        Exec("INSERT INTO DBKart.Wid_Budj_Ska (ID, Text_Text, WSka) VALUES ('1', 'Републикански',"
             " 'РБ'), ('2', 'Общински', 'ОБ')");
    }
    // In standard SQL joining with a NULL gives NULL, so a single unsaved column makes the whole
    // joined text "(null)" and the comparison fails visibly.
    std::string Stored(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "(null)" : v.AsString();
    }
};

TEST_P(BudgetCatalogCards, NewCardsKeepTheAccountKindChosenByItsName) {
    auto org = ui::MakeForm<TFmBudj_Org>();
    org->Show();
    EXPECT_EQ(org->DBLookupComboBox4.Items().Strings(), (std::vector<std::string>{"РБ", "ОБ"}));
    driver_.Click(org->btnNew);
    driver_.SetText(org->Num, "10");
    // Index 1 is the second entry, ОБ, whose ID is 2; that ID is what Wid_Ska must hold below.
    driver_.Select(org->DBLookupComboBox4, 1);
    driver_.SetText(org->DBEdit2, "Столична община");
    driver_.SetText(org->DBEdit3, "СОБ");
    driver_.SetText(org->DBEdit4, "SOMBBGSF");
    driver_.SetText(org->DBEdit5, "BG11SOMB91308412345678");
    driver_.Click(org->btnOK);
    EXPECT_EQ(Stored("SELECT Wid_Ska || '/' || Text_Text || '/' || Banks || '/' || BIC || '/' || "
                     "IBAN FROM DBKart.Budj_Org WHERE ID = '10'"),
              "2/Столична община/СОБ/SOMBBGSF/BG11SOMB91308412345678");

    auto kind = ui::MakeForm<TFmWid_Pl>();
    kind->Show();
    driver_.Click(kind->btnNew);
    driver_.SetText(kind->Num, "442100");
    driver_.Select(kind->DBLookupComboBox4, 0);
    // The basis is typed key by key into the focused field, so that the form's character filter
    // sees it: the @ is stored as a hyphen.
    driver_.Focus(kind->DBEdit1);
    driver_.TypeText(*kind, "Данък@сгради");
    driver_.SetText(kind->DBEdit2, "за 2024");
    driver_.Click(kind->btnOK);
    EXPECT_EQ(Stored("SELECT Text_Text || '/' || Opisanie || '/' || Wid_Ska FROM DBKart.Wid_Pl "
                     "WHERE ID = '442100'"),
              "Данък-сгради/за 2024/1");
    // A stored kind shows its account kind's name again.
    kind->Close();
    // A fresh form has to find the name from the stored ID 1, so РБ cannot be left over from the
    // earlier selection.
    auto again = ui::MakeForm<TFmWid_Pl>();
    again->Show();
    EXPECT_EQ(again->DBLookupComboBox4.Text(), "РБ");
}

TEST_P(BudgetCatalogCards, TheOrganisationsSearchShowsFiveColumns) {
    // Two organisations with different account kinds: picking the second one shows that the search
    // returns the chosen row and not simply the first.
    Exec("INSERT INTO DBKart.Budj_Org (ID, Wid_Ska, Text_Text, Banks, BIC, IBAN) VALUES"
         " ('10', '2', 'Столична община', 'СОБ', 'SOMBBGSF', 'BG11'),"
         " ('20', '1', 'НАП', 'БНБ', 'BNBGBGSD', 'BG22')");
    auto org = ui::MakeForm<TFmBudj_Org>();
    org->Show();
    std::vector<std::string> titles;
    // Registered before the search opens, because a modal form holds up the caller until it
    // closes; the handler has to read the columns and press OK meanwhile.
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& help = dynamic_cast<common::TFormHelp&>(f);
        // Hidden columns are skipped, so the list compared below is what the user sees, in grid
        // order.
        for (const auto& c : help.HelpDbGrid.Columns())
            if (c.Visible)
                titles.push_back(c.Title);
        ASSERT_TRUE(help.CDSHelp.Locate("ID", {data::Value("20")}, {}));
        driver_.Click(help.OkBtn);
    });
    org->edFindDblClick();
    EXPECT_EQ(titles, (std::vector<std::string>{"Код", "Организация", "Банка", "BIC", "IBAN"}));
    // Choosing in the search fills the whole card, and the account kind appears by name: ID 1
    // shows as РБ.
    EXPECT_EQ(org->Num.Text(), "20");
    EXPECT_EQ(org->DBEdit2.Text(), "НАП");
    EXPECT_EQ(org->DBLookupComboBox4.Text(), "РБ");
}

TEST_P(BudgetCatalogCards, TheMenuRowsOfThePaymentOrdersAreBuilt) {
    for (const auto& [m1, m2, f] : std::vector<std::tuple<int, int, int>>{{1, 709, 7093},
                                                                          {1, 709, 7094},
                                                                          {1, 709, 7097},
                                                                          {4, 708, 7081},
                                                                          {4, 708, 7082},
                                                                          {4, 708, 7083}}) {
        const features::FeatureRow* row = features::FeatureTable::Builtin().Find(m1, m2, f);
        // Stops here on a missing row, since the next check dereferences the pointer.
        ASSERT_NE(row, nullptr) << f;
        EXPECT_TRUE(features::FeatureTargetBuilt(*row)) << f;
    }
    // The templates' editor is the program's table editor on "plt_budj".
    const features::FeatureRow* editor = features::FeatureTable::Builtin().Find(4, 708, 7084);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Target, "OpenTableEditor");
}

PELVA_BOTH_MODES(BudgetCatalogCards);

} // namespace budget_catalog_cards_test
} // namespace bank
