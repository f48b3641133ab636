// The packing order through its window in both modes: the line dialog filled from a customer's
// order with one open line, the reels of a "T" product and the pallets; two lines stored with the
// packaging materials summed from their packing recipe; a repeated line, an earlier date, a
// missing recipe and the dialog's bad values refused with nothing stored.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "production/packing/TPackOrderInputRow_Frm.h"
#include "production/packing/TPackingOrder_Frm.h"
#include "production/posting/PackingOrderPosting.h"
#include "production/posting/PackingOrderRowViews.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"

namespace production {
namespace packing_order_window_test {

namespace pkr = packing_order_rows;

struct LineInput {
    std::string Cust, Order, Product, Reels, Max, Pack, Recipe;
};

class PackingOrderWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        testkit::FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .CurrencyAmounts = false}).QuantityMask = "0.000";
        // Order 9100 has one open line of T300, 9101 one of A300, 9102 is delivered in full.
        Exec("INSERT OR REPLACE INTO DBSys.DDS_Period VALUES (2024, 3, '2024-03-01', "
             "'2024-03-31');"
             "INSERT OR IGNORE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', 'брой', "
             "'бр.'), ('2', 'метър', 'м');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('40', 'Опаковки ООД');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Plus1, Gr) VALUES "
             "('T300', 'Фолио Т', '1', '400', ''), ('A300', 'Етикет', '1', '', ''), "
             "('PAC-1', 'Пакетаж палет', '1', '', 'PAC'), ('B-1', 'Кашон', '1', '', ''), "
             "('TP', 'Лента', '2', '', '');"
             "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_Text) VALUES "
             "('PAC-1', '1', 1, 'Палет');"
             "INSERT INTO DBProd.RecNeeds (IzdelieID, ReceptaID, NoRed, NeedId, Need_KolBrutto, "
             "PartFL) VALUES ('PAC-1', '1', 1, 'B-1', 1, 0), ('PAC-1', '1', 2, 'TP', 2, 1);"
             "INSERT INTO DBSys.F_Zaiavki (NDoc, Data, NCust, ZState, DeliveryDate) VALUES "
             "('9100', '2024-03-01', '40', 0, '2024-03-20'), ('9101', '2024-03-02', '40', 0, "
             "'2024-03-21'), ('9102', '2024-03-03', '40', 0, '2024-03-22');"
             "INSERT INTO DBSys.ZaiaveniKol (God, Mes, Cust, NDoc, Skl, Sm, St, ZKol, DKol, "
             "PackID) VALUES (2024, 3, '40', '9100', '2', '304', 'T300', 1300, 0, 'PAC-1'), "
             "(2024, 3, '40', '9101', '2', '304', 'A300', 24, 0, 'PAC-1'), "
             "(2024, 3, '40', '9102', '2', '304', 'A300', 10, 10, '');");
    }
    ui::Owned<TPackingOrder_Frm> Open(const std::string& date) {
        auto f = ui::MakeForm<TPackingOrder_Frm>();
        f->Show();
        driver_.SetText(f->SchData, date);
        return f;
    }
    // The customer and order left, so that the order's open line comes in.
    void TakeOrder(TPackOrderInputRow_Frm& d, const std::string& cust, const std::string& order) {
        driver_.Focus(d.CustId_ed);
        driver_.SetText(d.CustId_ed, cust);
        driver_.Focus(d.ZNum);
        driver_.SetText(d.ZNum, order);
        driver_.Focus(d.MatID_ed);
    }
    void Fill(TPackOrderInputRow_Frm& d, const LineInput& in) {
        TakeOrder(d, in.Cust, in.Order);
        if (!in.Product.empty())
            driver_.SetText(d.MatID_ed, in.Product);
        driver_.Focus(d.BBCount_ed);
        driver_.SetText(d.BBCount_ed, in.Reels);
        driver_.Focus(d.MaxOnPalet);
        driver_.SetText(d.MaxOnPalet, in.Max);
        driver_.Focus(d.PackID_ed);
        driver_.SetText(d.PackID_ed, in.Pack);
        driver_.Focus(d.RecNum);
        driver_.SetText(d.RecNum, in.Recipe);
    }
    // The lines entered through the dialog, which is then left.
    void EnterLines(TPackingOrder_Frm& f, const std::vector<LineInput>& lines) {
        for (const LineInput& in : lines)
            driver_.OnModal("PackOrderInputRow_Frm", [this, in](ui::Form& form) {
                auto& d = dynamic_cast<TPackOrderInputRow_Frm&>(form);
                Fill(d, in);
                driver_.Click(d.OKBtn);
            });
        driver_.OnModal("PackOrderInputRow_Frm", driver_.PressButton("CancelBtn"));
        driver_.Click(f.InputBtn);
    }
    std::int64_t StoredOrders() {
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 346").AsLargeInt();
    }
    const LineInput kFirst{"40", "9100", "", "27", "12", "PAC-1", "1"};
    const LineInput kSecond{"40", "9101", "", "24", "12", "PAC-1", "1"};
};

TEST_P(PackingOrderWindow, TheOrdersOpenLineFillsTheDialogWithReelsAndPallets) {
    std::map<std::string, std::string> seen;
    driver_.OnModal("PackOrderInputRow_Frm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TPackOrderInputRow_Frm&>(form);
        TakeOrder(d, "40", "9100");
        seen["info"] = d.ZInfo.Caption();
        seen["quantity"] = d.BBCount_ed.Text();
        driver_.Focus(d.BBCount_ed);
        seen["product"] = d.MatID_ed.Text() + " " + d.MatName.Caption();
        seen["reels"] = d.BBCount_ed.Text();
        seen["pack"] = d.PackID_ed.Text();
        // Leaving the product again does not divide the reels a second time.
        driver_.Focus(d.MatID_ed);
        driver_.Focus(d.BBCount_ed);
        seen["again"] = d.BBCount_ed.Text();
        for (const char* reels : {"27", "24"}) {
            driver_.SetText(d.BBCount_ed, reels);
            driver_.Focus(d.MaxOnPalet);
            driver_.SetText(d.MaxOnPalet, "12");
            driver_.Focus(d.PackID_ed);
            seen[std::string("pallets ") + reels] = d.PaletCount.Text();
        }
        form.SetModalResult(ui::mrCancel);
    });
    auto f = Open("10.03.2024");
    driver_.Click(f->InputBtn);
    EXPECT_EQ(seen["info"], "От дата:01.03.2024 / Доставка:20.03.2024");
    EXPECT_EQ(seen["quantity"], "1300");
    EXPECT_EQ(seen["product"], "T300 Фолио Т");
    EXPECT_EQ(seen["reels"], "4");
    EXPECT_EQ(seen["again"], "4");
    EXPECT_EQ(seen["pack"], "PAC-1");
    EXPECT_EQ(seen["pallets 27"], "3");
    EXPECT_EQ(seen["pallets 24"], "2");
    EXPECT_TRUE(f->OrdRows.empty());
}

TEST_P(PackingOrderWindow, TwoLinesAreStoredWithTheMaterialsOfTheirPackingRecipe) {
    auto f = Open("10.03.2024");
    EnterLines(*f, {kFirst, kSecond});
    ASSERT_EQ(f->OrdRows.size(), 2u);
    EXPECT_EQ(f->OrdGrid.Cells(8, 1), "3");
    EXPECT_EQ(f->OrdGrid.Cells(8, 2), "2");
    EXPECT_EQ(f->OrdGrid.Cells(3, 2), "21.03.2024");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->ZapisBtn);
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), kPackingOrderNed);
    ASSERT_EQ(rows.size(), 5u);
    const pkr::HeaderRow head(rows[0]);
    EXPECT_EQ(head.CustID(), "40");
    EXPECT_EQ(head.MatID(), "T300");
    EXPECT_EQ(pkr::LineRow(rows[2]).MatID(), "A300");
    EXPECT_EQ(pkr::LineRow(rows[1]).PaletCount(), 3);
    std::map<std::string, double> materials;
    for (std::size_t i = 3; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].TipRec, pkr::kMaterial);
        const pkr::MaterialRow m(rows[i]);
        materials[m.MatID() + " " + m.MatName() + " " + m.Mrka()] = m.Kol();
    }
    const std::map<std::string, double> expected = {{"B-1 Кашон бр.", 5}, {"TP Лента м", 102}};
    EXPECT_EQ(materials, expected);
    EXPECT_EQ(Value("SELECT count(*) FROM DBProd.F_PackOrders WHERE NDoc = ?", {head.NDoc()})
                  .AsLargeInt(),
              2);
}

// Leaving the recipe: a "V" product takes the pallet's maximum from the recipe's points, another
// product from the points of the recipe's per-reel line; the maximum is then locked. Without
// points the typed maximum stays open.
TEST_P(PackingOrderWindow, TheRecipeSetsThePalletsMaximumByTheProduct) {
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Plus1, Gr) VALUES "
         "('V300', 'Фолио V', '1', '400', '');"
         "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_Text, Rec_Tochki) VALUES "
         "('PAC-1', '2', 1, 'Палет голям', 8), ('PAC-1', '3', 1, 'Палет без точки', 0);"
         "UPDATE DBProd.RecNeeds SET Need_Tocki = 5 WHERE IzdelieID = 'PAC-1' AND NoRed = 2;"
         "INSERT INTO DBProd.RecNeeds (IzdelieID, ReceptaID, NoRed, NeedId, Need_KolBrutto, "
         "PartFL, Need_Tocki) VALUES ('PAC-1', '2', 1, 'TP', 1, 1, 6);");
    const struct {
        const char* product;
        const char* recipe;
        const char* max;
        bool locked;
    } cases[] = {
        {"V300", "2", "8", true},   {"T300", "2", "6", true},   {"T300", "1", "5", true},
        {"V300", "1", "12", false}, {"V300", "3", "12", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.recipe);
        std::string max;
        bool locked = false;
        driver_.OnModal("PackOrderInputRow_Frm", [&](ui::Form& form) {
            auto& d = dynamic_cast<TPackOrderInputRow_Frm&>(form);
            Fill(d, {"40", "9100", c.product, "27", "12", "PAC-1", c.recipe});
            driver_.Focus(d.CustId_ed);
            max = d.MaxOnPalet.Text();
            locked = d.MaxOnPalet.ReadOnly();
            form.SetModalResult(ui::mrCancel);
        });
        auto f = Open("10.03.2024");
        driver_.Click(f->InputBtn);
        EXPECT_EQ(max, c.max);
        EXPECT_EQ(locked, c.locked);
    }
}

TEST_P(PackingOrderWindow, ARepeatedLineEndsTheEntryWithoutBeingAdded) {
    auto f = Open("10.03.2024");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EnterLines(*f, {kFirst, kFirst});
    EXPECT_EQ(driver_.LastMessage(), "Дублиране на кода!");
    EXPECT_EQ(f->OrdRows.size(), 1u);
}

TEST_P(PackingOrderWindow, AnEarlierDateThanTheLastOrdersIsRefusedAtTheSave) {
    {
        auto first = Open("10.03.2024");
        EnterLines(*first, {kFirst});
        testkit::AnswerAfterSave(driver_);
        ASSERT_TRUE(first->ZapisBtnClick());
    }
    auto f = Open("01.03.2024");
    EnterLines(*f, {kSecond});
    std::string shown;
    testkit::AnswerRefusal(driver_, shown);
    EXPECT_FALSE(f->ZapisBtnClick());
    EXPECT_NE(shown.find("Датата е по-ранна от датата на последната поръчка за опаковане!"),
              std::string::npos)
        << shown;
    EXPECT_EQ(StoredOrders(), 1);
    EXPECT_EQ(f->OrdRows.size(), 1u); // the line stays for another date
}

TEST_P(PackingOrderWindow, ARecipeMissingAtTheSaveStopsItWithNothingStored) {
    auto f = Open("10.03.2024");
    EXPECT_FALSE(f->ZapisBtnClick());
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
    EnterLines(*f, {kFirst});
    f->OrdRows.front().RecId = "9";
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(f->ZapisBtnClick());
    ASSERT_GE(driver_.Messages().size(), 2u);
    const auto& shown = driver_.Messages();
    EXPECT_EQ(shown[shown.size() - 2].Text, "Несъществуващ номер рецепта: 9 за изделие: PAC-1");
    EXPECT_EQ(shown.back().Text, "Грешка при изчисляване материалите!");
    EXPECT_EQ(StoredOrders(), 0);
}

TEST_P(PackingOrderWindow, TheDialogsBadValuesKeepTheFocus) {
    struct Case {
        LineInput in;
        std::string message;
        std::string field;
    };
    const std::vector<Case> cases = {
        {{"99", "9100", "", "27", "12", "PAC-1", "1"},
         "Липсва в картотеката на контрагентите!",
         "CustId_ed"},
        {{"40", "9999", "", "27", "12", "PAC-1", "1"},
         "Не съществува документ с номер  9999",
         "ZNum"},
        {{"40", "9100", "X-0", "27", "12", "PAC-1", "1"},
         "Няма такъв материал в картотеката!",
         "MatID_ed"},
        {{"40", "9100", "", "27", "0", "PAC-1", "1"}, "Невалидна стойност!", "MaxOnPalet"},
        {{"40", "9100", "", "27", "12", "B-1", "1"},
         "Избраният код не е съвместим (не е пакетаж)!",
         "PackID_ed"},
        {{"40", "9100", "", "27", "12", "PAC-1", "9"}, "Липсва в картотеката!", "RecNum"},
    };
    auto f = Open("10.03.2024");
    for (const Case& c : cases) {
        std::string focused;
        bool ok = true;
        driver_.OnModal("PackOrderInputRow_Frm", [&](ui::Form& form) {
            auto& d = dynamic_cast<TPackOrderInputRow_Frm&>(form);
            Fill(d, c.in);
            ok = d.OKBtnClick();
            focused = form.ActiveControl() ? form.ActiveControl()->Name() : "";
            form.SetModalResult(ui::mrCancel);
        });
        driver_.Click(f->InputBtn);
        EXPECT_FALSE(ok) << c.message;
        EXPECT_EQ(driver_.LastMessage(), c.message);
        EXPECT_EQ(focused, c.field) << c.message;
    }
    EXPECT_TRUE(f->OrdRows.empty());
}

TEST_P(PackingOrderWindow, ADeliveredOrderAsksAndThenTakesItsFirstProduct) {
    for (const bool yes : {false, true}) {
        std::string product, focused;
        driver_.OnModal("PackOrderInputRow_Frm", [&](ui::Form& form) {
            auto& d = dynamic_cast<TPackOrderInputRow_Frm&>(form);
            driver_.OnModal("MessageForm", driver_.PressButton(yes ? "Yes" : "No"));
            TakeOrder(d, "40", "9102");
            product = d.MatID_ed.Text();
            focused = form.ActiveControl() ? form.ActiveControl()->Name() : "";
            form.SetModalResult(ui::mrCancel);
        });
        auto f = Open("10.03.2024");
        driver_.Click(f->InputBtn);
        EXPECT_NE(driver_.LastMessage().find("Избраната заявка вече е изпълнена!"),
                  std::string::npos);
        EXPECT_EQ(product, yes ? "A300" : "") << yes;
        EXPECT_EQ(focused, yes ? "MatID_ed" : "ZNum") << yes;
    }
}

PELVA_BOTH_MODES(PackingOrderWindow);

} // namespace packing_order_window_test
} // namespace production
