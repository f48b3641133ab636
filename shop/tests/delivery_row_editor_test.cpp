// The delivery row editor on both roads: the markup proposed by material, then by group, the six
// linked amounts whichever is typed, the VAT of the firm's VAT window, and the refusals of bad
// input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentProcedures.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "shop/DeliveryRowAmounts.h"
#include "shop/TMag_DostFormRed.h"
#include "testing/MainWindowModes.h"
#include "testing/WorkYear.h"

namespace shop {
namespace delivery_row_editor_test {

class DeliveryRowEditor : public testkit::MainWindowModes {
protected:
    void SetUp() override {
        testkit::MainWindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .Prices = false});
        documents::InstallMaterialAccountLookup();
        // G12 with a markup of its own (30) in group G5 (50); M7 without one, in group G7 of a
        // fixed unit price 12.00.
        Exec("INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('G5', 'Напитки'), ('G7', 'Хляб');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, Gr, FirstMr, PrDDS, Smetka304, Vari304) "
             "VALUES ('G12', 'Стока G12', 'G5', '1', 20, '304', '10U'),"
             " ('M7', 'Хляб бял', 'G7', '1', 20, '304', '10U');"
             "INSERT INTO DBKart.mag_procenti (Stoka, Procent, Suma) VALUES ('G12', 30, 0);"
             "INSERT INTO DBKart.mag_Gr_Stoki (Gr, Procent, Suma) VALUES ('G5', 50, 0), "
             "('G7', 0, 12);");
        common::CurrentSession().FirmData["fddsposlreg"] = "01.01.2020";
        common::CurrentSession().FirmData["fddsposlprekr"] = "";
    }
    ui::Owned<TMag_DostFormRed> Editor(const std::string& accounting = "15.03.2024") {
        DeliveryRowContext c;
        c.Warehouse = "1";
        c.AccountingDate = *ledger::ParseDocumentDate(accounting);
        return ui::MakeForm<TMag_DostFormRed>(c);
    }
    static void Leave(ui::Edit& e, const std::string& text, ui::Form& f) {
        f.SetActiveControl(&e);
        e.SetText(text);
    }
    // Material, quantity and warehouse value typed and left.
    void Typed(TMag_DostFormRed& d, const std::string& material, const std::string& quantity,
               const std::string& stock) {
        d.Edit1.SetText(material);
        d.Edit1Exit();
        d.Edit2.SetText(quantity);
        d.Edit2Exit();
        d.Edit3Enter();
        d.Edit3.SetText(stock);
        d.Edit3Exit();
    }
    static double N(const ui::Edit& e) { return core::ParseAmount(e.Text()); }
};

// Tab runs material, quantity, warehouse value, markup percent, markup amount, sale value, "ОК",
// sale unit price, tax base; the VAT is never stepped on.
TEST_P(DeliveryRowEditor, TabRunsThroughOkBeforeTheUnitPrice) {
    auto d = Editor();
    d->Show();
    d->SetActiveControl(&d->Edit1);
    std::vector<std::string> order{d->ActiveControl()->Name()};
    for (int i = 0; i < 7; ++i) {
        d->SelectNext();
        order.push_back(d->ActiveControl()->Name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Edit1", "Edit2", "Edit3", "Edit8", "Edit9", "Edit7",
                                               "BitBtn1", "Edit4"}));
    // Leaving the unit price moves to "ОК" by itself; the tax base comes after it in the order.
    EXPECT_LT(d->Edit4.TabOrder(), d->Edit5.TabOrder());
    EXPECT_TRUE(d->Edit5.TabStop() && d->Edit5.ReadOnly());
    EXPECT_FALSE(d->Edit6.TabStop());
}

// Every key released in the material field stays there; F10 still opens its pick list.
TEST_P(DeliveryRowEditor, KeysReleasedInTheMaterialFieldAreConsumed) {
    auto d = Editor();
    d->Show();
    for (int key : {int('A'), ui::VK_RETURN, ui::VK_ESCAPE, ui::VK_F2}) {
        int k = key;
        d->Edit1.OnKeyUp(d->Edit1, k, ui::ssNone);
        EXPECT_EQ(k, 0) << key;
    }
    bool asked = false;
    driver_.OnModal("*", [&](ui::Form& f) {
        asked = true;
        f.SetModalResult(ui::mrCancel);
    });
    int f10 = ui::VK_F10;
    d->Edit1.OnKeyUp(d->Edit1, f10, ui::ssNone);
    EXPECT_TRUE(asked);
}

TEST_P(DeliveryRowEditor, TheMaterialsPercentGivesTheSaleAmountsAndATypedSaleValueSplitsBack) {
    auto d = Editor();
    Typed(*d, "G12", "4", "100");
    EXPECT_EQ(d->Label2.Caption(), "Стока G12");
    EXPECT_EQ(d->Edit8.Text(), "30"); // the material's own percent, not its group's
    d->Edit8Exit();
    EXPECT_EQ(d->Edit9.Text(), "30.00");
    d->Edit9Exit();
    EXPECT_EQ(d->Edit5.Text(), "130.00");
    EXPECT_EQ(d->Edit6.Text(), "26.00");
    EXPECT_EQ(d->Edit7.Text(), "156.00");
    EXPECT_EQ(N(d->Edit4), 39);

    d->Edit7Enter();
    d->Edit7.SetText("180.00");
    d->Edit7Exit();
    EXPECT_EQ(d->Edit6.Text(), "30.00");
    EXPECT_EQ(d->Edit5.Text(), "150.00");
    EXPECT_EQ(d->Edit9.Text(), "50.00");
    EXPECT_EQ(d->Edit8.Text(), "50");

    // Leaving the sale value unchanged changes nothing.
    d->Edit6.SetText("x");
    d->Edit7Enter();
    d->Edit7Exit();
    EXPECT_EQ(d->Edit6.Text(), "x");
}

TEST_P(DeliveryRowEditor, TheGroupsFixedPriceIsProposedAndGivesTheSaleValue) {
    auto d = Editor();
    Typed(*d, "M7", "5", "40");
    EXPECT_EQ(d->Edit8.Text(), "");
    EXPECT_EQ(N(d->Edit4), 12);
    EXPECT_EQ(d->ActiveControl(), &d->Edit4);
    d->Edit4Exit();
    EXPECT_EQ(d->Edit7.Text(), "60.00");
    EXPECT_EQ(d->Edit6.Text(), "10.00");
    EXPECT_EQ(d->Edit5.Text(), "50.00");
    EXPECT_EQ(d->Edit9.Text(), "10.00");
    EXPECT_EQ(d->Edit8.Text(), "25");
}

// VAT only strictly inside the firm's VAT window.
TEST_P(DeliveryRowEditor, VatOnlyInsideTheFirmsVatWindow) {
    struct Case {
        const char* what;
        const char* registered;
        const char* from;
        const char* to;
        const char* accounting;
        const char* vat;
        const char* sale;
    };
    const std::vector<Case> cases = {
        {"registered", "True", "01.01.2020", "", "15.03.2024", "26.00", "156.00"},
        {"not registered", "False", "01.01.2020", "", "15.03.2024", "0.00", "130.00"},
        {"on the registration day", "True", "15.03.2024", "", "15.03.2024", "0.00", "130.00"},
        {"on the deregistration day", "True", "01.01.2020", "15.03.2024", "15.03.2024", "0.00",
         "130.00"},
        {"the day before deregistration", "True", "01.01.2020", "16.03.2024", "15.03.2024", "26.00",
         "156.00"},
    };
    for (const Case& c : cases) {
        Exec(std::string("UPDATE DBSys.ASYS SET Nastr = '") + c.registered +
             "' WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 700 AND VidNastr = 3");
        common::CurrentSession().FirmData["fddsposlreg"] = c.from;
        common::CurrentSession().FirmData["fddsposlprekr"] = c.to;
        auto d = Editor(c.accounting);
        Typed(*d, "G12", "4", "100");
        d->Edit8Exit();
        d->Edit9Exit();
        EXPECT_EQ(d->Edit6.Text(), c.vat) << c.what;
        EXPECT_EQ(d->Edit7.Text(), c.sale) << c.what;
    }
}

TEST_P(DeliveryRowEditor, BadInputIsRefusedAndTheRowWaits) {
    auto d = Editor();
    Ok();
    d->Edit1.SetText("NOPE");
    d->Edit1Exit();
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
    EXPECT_EQ(d->ActiveControl(), &d->Edit1);

    Typed(*d, "G12", "4", "100");
    Ok();
    d->Edit8.SetText("-150");
    d->Edit8Exit();
    EXPECT_EQ(driver_.LastMessage(), "Невалиден процент!");
    EXPECT_EQ(d->Edit8.Text(), "");

    Ok();
    d->Edit4.SetText("1.2.3");
    d->Edit4Exit();
    EXPECT_EQ(driver_.LastMessage(), "Невалидни данни за числово поле!");
    EXPECT_EQ(d->Edit4.Text(), "");

    Ok();
    d->Edit7Enter();
    d->Edit7.SetText("1.2.3");
    d->Edit7Exit();
    EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност!");

    Ok();
    d->Edit2.SetText("");
    d->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Липсва количество!");
    EXPECT_NE(d->ModalResult(), ui::mrOk);
}

TEST_P(DeliveryRowEditor, OkStoresTheRowWithItsAccountAfterAskingAboutAQuantityAboveStock) {
    auto d = Editor();
    Typed(*d, "G12", "4", "100");
    d->Edit8Exit();
    d->Edit9Exit();
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    d->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(),
              "Количеството е по-голямо от наличното в склада! Желаете ли да продължите?");
    ASSERT_EQ(d->ModalResult(), ui::mrOk);
    const DeliveryRowValues& r = d->Row();
    EXPECT_EQ(r.MatNo, "G12");
    EXPECT_EQ(r.Amount, 4);
    EXPECT_EQ(r.Sklad_st, 100);
    EXPECT_EQ(r.Nadcenka, 30);
    EXPECT_EQ(r.DDS, 26);
    EXPECT_EQ(r.Value, 156);
    EXPECT_EQ(r.Smetka, "304");
    EXPECT_EQ(r.An[0], "1");
    EXPECT_EQ(r.An[1], "G12");
    EXPECT_TRUE(r.RegDDS);
}

PELVA_BOTH_MODES(DeliveryRowEditor);

// The arithmetic alone, where the dialog's steps meet their edge: a warehouse value of 0 leaves
// the percent undefined, and the split always balances to the stotinka.
TEST(DeliveryRowAmounts, SplitBalancesAndAZeroWarehouseValueHasNoPercent) {
    const SplitAmounts zero = SplitSale(120, 20, 0, 2);
    EXPECT_FALSE(zero.Percent);
    EXPECT_EQ(zero.Markup, 100);
    for (double sale : {0.01, 99.99, 100.0, 123.45, 1000.01}) {
        const SplitAmounts a = SplitSale(sale, 20, 37.13, 2);
        EXPECT_EQ(std::llround(sale * 100), std::llround(a.Vat * 100) +
                                                std::llround(a.Markup * 100) +
                                                std::llround(37.13 * 100))
            << sale;
    }
    EXPECT_EQ(RoundTo(2.675, 2), 2.68);
    EXPECT_EQ(MarkupOfPercent(100, 30, 2), 30);
}

} // namespace delivery_row_editor_test
} // namespace shop
