// The contract pick list on both roads: the prompt over the contracts, the number chosen or "0",
// and the session's last contract.
#include <gtest/gtest.h>

#include <string>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/TUniABoxForm.h"
#include "documents/DocumentServices.h"
#include "platform/ui/Form.h"
#include "reports/trade/TradeServices.h"
#include "testing/FirmModes.h"

namespace trade {
namespace contract_pick_test {

// Each test drives the pick through the documents hook: a modal answer is queued first, then
// PickContract opens the prompt and the queued handler fills it in and closes it.
class ContractPick : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        InstallContractPick();
        Exec("INSERT INTO DBKart.Dogovori (Id, Text_Text, Klient) VALUES"
             " ('17', 'Доставка 2012', '15');");
    }
    // The hook and the lookup pointer outlive a single test, while lookup_ dies with the fixture,
    // so both are cleared here before the base teardown.
    void TearDown() override {
        documents::Services().PickContract = nullptr;
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // Types the number and closes the prompt with the button.
    void Answer(const std::string& typed, const char* button) {
        // The handler runs only later, when the prompt opens, so it captures the typed text by
        // value.
        driver_.OnModal("TUniABoxForm", [this, typed, button](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), typed);
            driver_.Click(*f.FindControl(button));
        });
    }

    common::CatalogLookupImpl lookup_; // as the program installs it
};

TEST_P(ContractPick, ChosenNumberOrZero) {
    driver_.OnModal("TUniABoxForm", [this](ui::Form& f) {
        auto& box = dynamic_cast<common::TUniABoxForm&>(f);
        EXPECT_EQ(box.KindL.Caption(), "N Договор");
        EXPECT_EQ(box.AliasName, "DBKart");
        EXPECT_EQ(box.TableName, "Dogovori");
        EXPECT_EQ(box.IdField, "ID");
        EXPECT_EQ(box.TextField, "Text_text");
        EXPECT_EQ(box.ATitles, "№ договор@Наименование");
        EXPECT_EQ(box.filt, "");
        // Packs three numbers into one check: 4 * 1000000 + 702 * 1000 + 793 = 4702793, so L1 = 4,
        // L2 = 702 and L3 = 793 pass.
        EXPECT_EQ(box.L1 * 1000000 + box.L2 * 1000 + box.L3, 4702793);
        driver_.SetText(box.Edit1, "17");
        driver_.Click(box.OkBtn);
    });
    EXPECT_EQ(documents::PickContract(), "17");
    EXPECT_EQ(common::CurrentSession().LastContractId, "17");

    // OK with an empty number counts as no choice, and the exit button discards even a typed 17.
    struct Case {
        const char* Typed;
        const char* Button;
    } cases[] = {{"", "OkBtn"}, {"17", "ExitBtn"}, {"", "ExitBtn"}};
    for (const auto& c : cases) {
        // Set again on each pass, because the pass before leaves "0" and the check below would
        // then hold even if nothing were written.
        common::CurrentSession().LastContractId = "17";
        Answer(c.Typed, c.Button);
        EXPECT_EQ(documents::PickContract(), "0") << c.Typed << " " << c.Button;
        EXPECT_EQ(common::CurrentSession().LastContractId, "0");
    }
    // No answer left over means the prompt opened for all four calls, including those that
    // returned "0".
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(ContractPick);

} // namespace contract_pick_test
} // namespace trade
