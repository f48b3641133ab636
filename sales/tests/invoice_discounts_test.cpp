// The sales invoice's discount panel on both roads: the customer's percent from the card or
// typed, the discounts by goods groups, the toggle by double click, the discount groups and
// the special scheme's panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace sales {
namespace invoice_discounts_test {

class InvoiceDiscounts : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterSalesFeatures();
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, ProcentTo) VALUES ('15', 'Алфа ООД', 7.5),"
             " ('16', 'Бета ООД', 0);");
    }
    ui::Owned<TNewOtsFAFakt> Open() {
        auto f = ui::MakeForm<TNewOtsFAFakt>();
        f->SetTag(789);
        f->Show();
        f->edID.SetText("0"); // left alone when the focus leaves it
        // Away from the customer's field, whose exit loads the customer again.
        f->KlOts.SetFocus();
        return f;
    }
    static void ExpectState(const TNewOtsFAFakt& f, bool flag, bool byGroups, double discount) {
        EXPECT_EQ(f.DiscountFlg, flag);
        EXPECT_EQ(f.StokDiscount, byGroups);
        EXPECT_DOUBLE_EQ(f.Discount, discount);
    }
};

TEST_P(InvoiceDiscounts, CustomerPercentFromTheCard) {
    auto f = Open();
    f->edID.SetText("15");
    f->OtsPoKlient.Click();
    ExpectState(*f, true, false, -7.5);
    EXPECT_EQ(f->KlOts.Text(), "7.5");
    EXPECT_TRUE(driver_.Messages().empty());

    // A customer without a percent: the choice stays, with no discount.
    f->OtsPoKlient.SetChecked(false);
    f->Discount = 0;
    f->edID.SetText("16");
    f->OtsPoKlient.Click();
    EXPECT_EQ(driver_.LastMessage(), "Не е зададена отстъпка за този клиент");
    EXPECT_TRUE(f->OtsPoKlient.Checked());
    EXPECT_DOUBLE_EQ(f->Discount, 0);

    // No such customer: the button is left unchecked.
    f->OtsPoKlient.SetChecked(false);
    f->edID.SetText("99");
    f->OtsPoKlient.Click();
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за този клиент!!!");
    EXPECT_TRUE(driver_.Messages().back().Plain);
    EXPECT_FALSE(f->OtsPoKlient.Checked());
}

TEST_P(InvoiceDiscounts, TypedPercent) {
    auto f = Open();
    f->edID.SetText("16");
    // The header is not filled: the entry check of "Въвеждане" stays out of the way.
    f->btnnew.SetEnabled(false);
    f->OtsPoKlient.SetChecked(true);
    const struct {
        const char* typed;
        bool flag;
        double discount;
    } cases[] = {{"4", true, -4},
                 {"0", false, 0},
                 {"-3", false, 0},
                 {"abc", false, 0},
                 {"12.5", true, -12.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        f->StokDiscount = true;
        driver_.SetText(f->KlOts, c.typed);
        driver_.Focus(f->OtsPoKlient);
        ExpectState(*f, c.flag, false, c.discount);
    }
    // Without the customer choice a typed percent is no discount.
    f->OtsPoPos.SetChecked(true);
    driver_.SetText(f->KlOts, "5");
    driver_.Focus(f->OtsPoKlient);
    ExpectState(*f, false, false, 0);
}

TEST_P(InvoiceDiscounts, GoodsGroupsAndTheToggle) {
    auto f = Open();
    f->PoStoki.Click();
    ExpectState(*f, true, true, -1e-11);
    // A double click on the checked button clears all three.
    f->KlOts.SetText("3");
    f->PoStoki.DblClick();
    EXPECT_FALSE(f->PoStoki.Checked());
    EXPECT_EQ(f->KlOts.Text(), "0");
    ExpectState(*f, false, false, 0);
    // On an unchecked button it checks it and runs its click.
    f->PoStoki.DblClick();
    EXPECT_TRUE(f->PoStoki.Checked());
    ExpectState(*f, true, true, -1e-11);
}

TEST_P(InvoiceDiscounts, WholeDocumentTakesTheGroups) {
    Exec("INSERT INTO DBKart.GrpOtstupki (GRP, Text) VALUES (3, 'Три'), (5, 'Пет');");
    auto f = Open();
    EXPECT_FALSE(f->GrEdit.Enabled());
    EXPECT_FALSE(f->NextB.Enabled());
    f->OtsZaDocument.Click();
    EXPECT_TRUE(f->GrEdit.Enabled());
    ExpectState(*f, true, false, 3);
    EXPECT_EQ(f->GrpText.Text(), "Три");
    f->NextB.Click();
    EXPECT_DOUBLE_EQ(f->Discount, 5);
    f->NextB.Click();
    EXPECT_DOUBLE_EQ(f->Discount, 5) << "the last group stays";
    f->PrevB.Click();
    EXPECT_DOUBLE_EQ(f->Discount, 3);
    EXPECT_EQ(f->GrEdit.Text(), "3");

    f->OtsPoPos.Click();
    EXPECT_FALSE(f->GrEdit.Enabled());
    ExpectState(*f, true, false, 0);
}

// F9 on the group's field picks a group: it becomes the discount and the place the paging goes on
// from.
TEST_P(InvoiceDiscounts, PickedGroupIsWherePagingGoesOn) {
    Exec("INSERT INTO DBKart.GrpOtstupki (GRP, Text) VALUES (3, 'Три'), (5, 'Пет'), (7, 'Седем');");
    auto f = Open();
    f->OtsZaDocument.Click();
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "GRP", offered, data::Value(5));
    int key = ui::VK_F9;
    f->GrEditKeyUp(key, {});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->GrEdit.Text(), "5");
    ExpectState(*f, true, false, 5);
    f->NextB.Click();
    EXPECT_DOUBLE_EQ(f->Discount, 7);
    EXPECT_EQ(f->GrpText.Text(), "Седем");
}

TEST_P(InvoiceDiscounts, NoGroupIsNoDiscount) {
    auto f = Open();
    f->OtsZaDocument.Click();
    EXPECT_EQ(f->GrEdit.Text(), "");
    ExpectState(*f, true, false, 0);
    f->NextB.Click();
    EXPECT_DOUBLE_EQ(f->Discount, 0);
}

TEST_P(InvoiceDiscounts, SpecialSchemePanelFollowsTheChoice) {
    auto f = Open();
    f->YOSKFlag = true;
    f->NachPl.SetText("1");
    f->NoYOSKDiscount.Show();
    f->NoYOSKDiscount.SetChecked(true);
    EXPECT_TRUE(f->NoYOSKDiscountFL);
    EXPECT_FALSE(f->ExtPanDiscount.Visible());
    f->NoYOSKDiscount.SetChecked(false);
    EXPECT_FALSE(f->NoYOSKDiscountFL);
    EXPECT_TRUE(f->ExtPanDiscount.Visible());

    f->PoStoki.SetChecked(true);
    EXPECT_FALSE(f->ExtPanDiscount.Visible());
    // Unchecked, the panel shows again even with "Без отстъпки" checked.
    f->NoYOSKDiscount.SetChecked(true);
    f->PoStoki.SetChecked(false);
    f->PoStokiClick();
    EXPECT_TRUE(f->ExtPanDiscount.Visible());

    // Another payment way: never.
    f->NachPl.SetText("2");
    f->NoYOSKDiscount.SetChecked(false);
    EXPECT_FALSE(f->ExtPanDiscount.Visible());
}

PELVA_BOTH_MODES(InvoiceDiscounts);

} // namespace invoice_discounts_test
} // namespace sales
