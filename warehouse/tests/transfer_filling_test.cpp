// The transfer's fillers on both roads: the whole warehouse, customer orders, the distribution
// of orders over batches, production orders and the collector file, with what they leave in the
// lines and the document limits.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "testing/CustomerOrders.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ProductionOrders.h"
#include "testing/StockMovements.h"
#include "testing/WorkYear.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TPrem_form.h"

namespace warehouse {
namespace transfer_filling_test {

class TransferFilling : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::UseWorkYear({.Year = 2012});
        s.FixedWarehouse.clear();
        s.UserFilter.clear();
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), ('2', 'Втори');"
             "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иванов');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', 'бр.');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka304) VALUES"
             " ('100', 'Болт', 'бр', '304'), ('200', 'Гайка', 'бр', '304'),"
             " ('300', 'Шайба', 'бр', '304');"
             "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('304', 'S', 1, 2);");
    }
    void TearDown() override {
        TransferStock() = nullptr;
        documents::Services().ResolvePostingScheme = nullptr;
        documents::Services().AskPostingMethod = nullptr;
        FirmModes::TearDown();
    }
    // The stock the line dialog and the order read: quantity and value by article of 304/1.
    void Stock(std::map<std::string, std::pair<double, double>> stock) {
        TransferStock() = [stock](const std::string& path, core::DateTime, double& q, double& v,
                                  double& p) {
            q = v = p = 0;
            for (const auto& [mat, s] : stock)
                if (path == "304/1/" + mat + "/*/*/*") {
                    q = s.first;
                    v = s.second;
                    p = q == 0 ? 0 : v / q;
                }
        };
    }
    // The window with the dates 31.03.2012, from warehouse 1 (person 7) to 2 (person 7), kind 1.
    ui::Owned<TPrem_form> Open() {
        auto f = ui::MakeForm<TPrem_form>();
        f->Show();
        f->DataSch.SetText("31.03.2012");
        f->DataDoc.SetText("31.03.2012");
        f->FromSKL.SetText("1");
        f->FromSKLMOL.SetText("7");
        f->ToSKL.SetText("2");
        f->ToSKLMOL.SetText("7");
        f->matOrStok.SetItemIndex(1);
        return f;
    }
    void Move(const testkit::StockPath& dt, const testkit::StockPath& kt, double sum, double qty,
              const std::string& date = "01.03.2012") {
        std::string why;
        ASSERT_TRUE(
            testkit::PostStockMovement(common::ConnectedServer(), dt, kt, sum, qty, date, &why))
            << why;
    }
    void Receive(const std::string& mat, double sum, double qty) {
        Move({"304", "1", mat}, {"401", "", ""}, sum, qty);
    }
    void Issue(const std::string& mat, double sum, double qty) {
        Move({"702", "", ""}, {"304", "1", mat}, sum, qty, "02.03.2012");
    }
    void Setting(int a, int b, int c, int d, const std::string& value) {
        testkit::SetFirmSetting(Server(), a, b, c, d, value);
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // The choice of AskTwoOptions (1 or 2), or Esc with 0.
    void TwoOptions(int choice) {
        driver_.OnModal("TWidDnevnikForm", [this, choice](ui::Form& f) {
            if (choice == 0) {
                driver_.PressKey(f, ui::VK_ESCAPE);
                return;
            }
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("RedRG"), choice - 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // Each line as "MatNo name unit amount price value account/AN1/AN2 kind".
    static std::string Lines(TPrem_form& f) {
        std::string s;
        auto& t = *f.TempCDS;
        for (t.First(); !t.Eof(); t.Next()) {
            char buf[300];
            std::snprintf(
                buf, sizeof buf, "%s %s %s %g %.2f %.2f %s/%s/%s %d;",
                t.FieldByName("MatNo").AsString().c_str(),
                t.FieldByName("MatDesc").AsString().c_str(),
                t.FieldByName("Mesure").AsString().c_str(), t.FieldByName("Amount").AsFloat(),
                t.FieldByName("Price").AsFloat(), t.FieldByName("Value").AsFloat(),
                t.FieldByName("Smetka").AsString().c_str(), t.FieldByName("AN1").AsString().c_str(),
                t.FieldByName("AN2").AsString().c_str(), t.FieldByName("MatORstok").AsInteger());
            s += buf;
        }
        return s;
    }
    // The order-number prompt answered with the number and the button.
    void Prompt(const std::string& number, const char* button = "OkBtn") {
        driver_.OnModal("TFormNumber", [this, number, button](ui::Form& p) {
            driver_.SetText(*p.FindControl("NomT"), number);
            driver_.Click(*p.FindControl(button));
        });
    }
    void Order(const std::string& number, const std::vector<testkit::OrderLineSpec>& lines) {
        testkit::StoreCustomerOrder(Server(), number, "15", core::EncodeDate(2012, 3, 5), lines);
    }
    static std::string Marks(TPrem_form& f) {
        std::string s;
        auto& t = *f.TempCDS;
        for (t.First(); !t.Eof(); t.Next())
            s += t.FieldByName("Zgod").AsString() + "/" + t.FieldByName("ZMes").AsString() + "/" +
                 t.FieldByName("ZNom").AsString() + "/" + t.FieldByName("ZCust").AsString() + "/" +
                 t.FieldByName("ZSkl").AsString() + ";";
        return s;
    }
    // The step dialogs of the distribution: the period, a catalogue code, the warehouse.
    void Period(const std::string& from, const std::string& to) {
        driver_.OnModal("TFormPeriodi", [this, from, to](ui::Form& p) {
            driver_.SetText(*p.FindControl("Start"), from);
            driver_.SetText(*p.FindControl("Fin"), to);
            driver_.Click(*p.FindControl("BitBtn1"));
        });
    }
    void CatalogCode(const std::string& code, const char* button = "BitBtn1") {
        driver_.OnModal("TUniBoxForm", [this, code, button](ui::Form& p) {
            driver_.SetText(*p.FindControl("Edit1"), code);
            driver_.Click(*p.FindControl(button));
        });
    }
    void WarehouseStep(const std::string& code, const char* button = "BitBtn1") {
        driver_.OnModal("TSkladForm", [this, code, button](ui::Form& p) {
            driver_.SetText(*p.FindControl("NSkladE"), code);
            driver_.Click(*p.FindControl(button));
        });
    }
    static LimitAmounts Taken(TPrem_form& f, const std::string& mat, int kind = 1) {
        return TakenByDocument(*f.LimitTB, {"1", mat, kind});
    }
};

// ---- The whole warehouse ----

TEST_P(TransferFilling, WholeWarehousePositiveOrAllNonZeroRows) {
    Receive("100", 10, 5);
    Issue("200", 4, 2);
    Receive("300", 3, 1);
    Issue("300", 2, 1);
    Setting(1, 705, 301, 313, "True");
    const struct {
        int Choice;
        std::string Lines;
    } cases[] = {
        {2, "100 Болт бр. 5 2.00 10.00 304/1/100 1;"},
        {1, "100 Болт бр. 5 2.00 10.00 304/1/100 1;200 Гайка бр. -2 2.00 -4.00 304/1/200 1;"},
        {0, ""},
    };
    for (const auto& c : cases) {
        auto f = Open();
        TwoOptions(c.Choice);
        if (c.Choice)
            Ok();
        driver_.Click(f->MoveAllBtn);
        EXPECT_EQ(Lines(*f), c.Lines) << c.Choice;
        if (c.Choice) {
            EXPECT_EQ(driver_.LastMessage(), "Попълването на данните приключи");
            EXPECT_EQ(Taken(*f, "100").Kol, 5);
            EXPECT_EQ(Taken(*f, "100").Sum, 10);
        }
        EXPECT_EQ(Taken(*f, "200").Kol, c.Choice == 1 ? -2 : 0);
    }
}

TEST_P(TransferFilling, WholeWarehouseWithoutStockLeavesTheLines) {
    Setting(1, 705, 301, 313, "True");
    auto f = Open();
    f->FromSKL.SetText("2");
    TwoOptions(1);
    Ok();
    driver_.Click(f->MoveAllBtn);
    EXPECT_EQ(driver_.LastMessage(), "Няма наличност в избрания склад!");
    EXPECT_EQ(f->TempCDS->RecordCount(), 0);
}

// ---- Customer orders ----

TEST_P(TransferFilling, AFulfilledOrderIsRefusedWithASingleNo) {
    Order("40", {{"1", "100", "304", 10, 3, "бр"}});
    Exec("UPDATE DBSys.ZaiaveniKol SET DKol = 10 WHERE NDoc = '40'");
    auto f = Open();
    Prompt("40");
    driver_.OnModal("MessageForm", [this](ui::Form& m) {
        EXPECT_EQ(m.FindControl("Yes"), nullptr);
        driver_.Click(*m.FindControl("No"));
    });
    driver_.Click(f->PoZaiavka);
    EXPECT_EQ(driver_.LastMessage(), "Тази заявка вече е изпълнена !!!");
    EXPECT_EQ(f->TempCDS->RecordCount(), 0);
    EXPECT_EQ(f->PoZaiavki, "");
}

TEST_P(TransferFilling, OrderLinesTakeWhatIsLeftWithinTheStock) {
    Stock({{"100", {20, 40}}, {"200", {10, 25}}});
    Order("40", {{"1", "100", "304", 10, 3, "бр"},
                 {"1", "200", "304", 12, 3, "бр"},
                 {"1", "300", "304", 5, 3, "бр"}});
    Exec("UPDATE DBSys.ZaiaveniKol SET DKol = 4 WHERE St = '100';"
         "UPDATE DBSys.ZaiaveniKol SET DKol = 5 WHERE St = '300'");
    auto f = Open();
    // An empty number asks again; the order then fills the lines.
    Prompt("");
    Ok();
    Prompt("40");
    Ok(); // more ordered than in stock
    driver_.Click(f->PoZaiavka);
    EXPECT_EQ(Lines(*f), "100 Болт бр. 6 2.00 12.00 304/1/100 1;"
                         "200 Гайка бр. 10 2.50 25.00 304/1/200 1;");
    EXPECT_EQ(Marks(*f), "2012/3/40/15/1;2012/3/40/15/1;");
    EXPECT_EQ(driver_.LastMessage(), "Въведеното количество е по-голямо от наличното! за код:200"
                                     "\r\nЗаявено кол-во:12.000   Налично кол-во:10.000");
    EXPECT_EQ(Taken(*f, "100").Kol, 6);
    EXPECT_EQ(Taken(*f, "200").Sum, 25);

    Order("41", {{"1", "100", "304", 1, 3, "бр"}});
    Prompt("41");
    driver_.Click(f->PoZaiavka);
    EXPECT_EQ(f->PoZaiavki, "40,41");
    EXPECT_EQ(f->TempCDS->RecordCount(), 3);
    EXPECT_EQ(Taken(*f, "100").Kol, 7);

    // A prompt left without OK pulls nothing.
    Prompt("40", "ExitBtn");
    driver_.Click(f->PoZaiavka);
    EXPECT_EQ(f->PoZaiavki, "40,41");
    EXPECT_EQ(f->TempCDS->RecordCount(), 3);
}

TEST_P(TransferFilling, AnOrderLineWithoutStockIsDroppedOrCorrected) {
    Stock({});
    Order("40", {{"1", "100", "304", 3, 3, "бр"}});
    auto f = Open();
    // Yes drops the line.
    Prompt("40");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(f->PoZaiavka);
    EXPECT_EQ(f->TempCDS->RecordCount(), 0);
    EXPECT_NE(driver_.LastMessage().find("Има недостиг на количество."), std::string::npos);
    // No opens the correction; leaving it drops the line too.
    Prompt("40");
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.OnModal("PremFormRed", driver_.PressButton("BitBtn2"));
    driver_.Click(f->PoZaiavka);
    EXPECT_EQ(f->TempCDS->RecordCount(), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // With the setting no question is asked.
    Setting(1, 705, 303, 73, "True");
    Prompt("40");
    driver_.Click(f->PoZaiavka);
    EXPECT_EQ(f->TempCDS->RecordCount(), 0);
    EXPECT_EQ(f->LimitTB->RecordCount(), 0);
}

// ---- Customer orders distributed over the batches ----

TEST_P(TransferFilling, DistributionTakesTheBatchesOneAfterAnother) {
    Setting(1, 705, 301, 326, "True");
    Receive("100.1", 12, 6);
    Receive("100.2", 24, 8);
    Order("40", {{"1", "100", "304", 10, 3, "бр"}});
    testkit::StoreCustomerOrder(Server(), "41", "15", core::EncodeDate(2012, 3, 20),
                                {{"1", "100", "304", 4, 3, "бр"}});
    auto f = Open();
    // Back from the warehouse returns to the group; no group, then warehouse 1.
    Period("01.03.2012", "10.03.2012");
    CatalogCode("");
    WarehouseStep("", "BackBtn");
    CatalogCode("");
    WarehouseStep("1");
    driver_.Click(f->PoDistrib);
    EXPECT_EQ(Lines(*f), " По заявка номер:40 от 05.03.2012  0 0.00 0.00 // 1;"
                         "100.1 Болт бр. 6 2.00 12.00 304/1/100.1 1;"
                         "100.2 Болт бр. 4 3.00 12.00 304/1/100.2 1;");
    EXPECT_EQ(Marks(*f), "////;2012/3/40/15/1;2012/3/40/15/1;");
    // Order 41: batch 100.1 is taken whole, 100.2 has 4 left.
    Period("15.03.2012", "31.03.2012");
    CatalogCode("");
    WarehouseStep("1");
    driver_.Click(f->PoDistrib);
    f->TempCDS->Last();
    EXPECT_EQ(f->TempCDS->FieldByName("MatNo").AsString(), "100.2");
    EXPECT_EQ(f->TempCDS->FieldByName("Amount").AsFloat(), 4);
    EXPECT_EQ(f->TempCDS->FieldByName("Value").AsFloat(), 12);
    EXPECT_EQ(Taken(*f, "100.2").Kol, 8);
    EXPECT_EQ(Taken(*f, "100.1").Kol, 6);
}

TEST_P(TransferFilling, GroupedDistributionTakesTheStockAndIgnoreEndsIt) {
    Receive("100", 6, 3);
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES ('15', 'Клиент', '3'),"
         " ('16', 'Друг', '4');"
         "INSERT INTO DBKart.Cust_grup (Id, Text_Text) VALUES ('3', 'Търговци');");
    Order("40", {{"1", "100", "304", 5, 3, "бр"}, {"1", "200", "304", 1, 3, "бр"}});
    testkit::StoreCustomerOrder(Server(), "42", "16", core::EncodeDate(2012, 3, 6),
                                {{"1", "300", "304", 1, 3, "бр"}});
    auto f = Open();
    // Group 3 (customer 15 only), no subgroup; grouped by article, so no heading and no marks.
    Period("01.03.2012", "31.03.2012");
    CatalogCode("3");
    CatalogCode("");
    WarehouseStep("");
    driver_.OnModal("MessageForm", driver_.PressButton("Ignore"));
    driver_.Click(f->PoDistrib);
    // The stock's 3 are taken; the 2 left find nothing, and Ignore ends the distribution before
    // article 200.
    EXPECT_NE(driver_.LastMessage().find("Заявено кол-во:2.000   Налично кол-во:0.000"),
              std::string::npos);
    EXPECT_EQ(Lines(*f), "100 Болт бр. 3 2.00 6.00 304/1/100 1;");
    EXPECT_EQ(Marks(*f), "////;");
    EXPECT_EQ(f->LimitTB->RecordCount(), 1);
}

// ---- Production orders ----

TEST_P(TransferFilling, ProductionOrderProposesEachNeedInTheLineDialog) {
    Setting(1, 705, 301, 101, "True");
    Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol) VALUES ('P1', '1', 2);"
         "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_KolBrutto) VALUES"
         " ('P1', '1', 1, '100.5', 1.5), ('P1', '1', 2, '200', 0.25);");
    testkit::StoreProductionOrder(Server(), "7", core::EncodeDate(2012, 3, 10),
                                  {{"P1", "1", 4}, {"P2", "9", 1}});
    auto f = Open();
    CatalogCode("7");
    std::vector<std::string> proposed;
    for (int i = 0; i < 2; ++i)
        driver_.OnModal("PremFormRed", [this, &proposed](ui::Form& d) {
            proposed.push_back(d.FindControl("MatID")->Text() + " " +
                               d.FindControl("Kol1")->Text());
            driver_.Click(*d.FindControl("BitBtn2"));
        });
    Ok(); // the product without a recipe
    driver_.Click(f->PoDistrib);
    // 4 to make of a recipe yielding 2: twice each need.
    EXPECT_EQ(proposed, (std::vector<std::string>{"100 3.000", "200 0.500"}));
    EXPECT_EQ(driver_.LastMessage(), "Не е намерена рецепта!");
    EXPECT_EQ(f->PoZaiavki, "7 от 10.03.2012");
    EXPECT_EQ(f->matOrStok.ItemIndex(), 0);
    EXPECT_EQ(f->TempCDS->RecordCount(), 0);
}

TEST_P(TransferFilling, TheDialogComesAgainUntilTheNeedIsCovered) {
    Setting(1, 705, 301, 101, "True");
    Exec("UPDATE DBKart.Mat SET Smetka = '302', Vari = 'V1' WHERE Id = '100';"
         "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol) VALUES ('P1', '1', 1);"
         "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_KolBrutto) VALUES"
         " ('P1', '1', 1, '100', 3);");
    documents::Services().ResolvePostingScheme = [](const std::string&, std::string& res) {
        res = "302/1";
    };
    documents::Services().AskPostingMethod = [](bool, std::string& res) { res.clear(); };
    TransferStock() = [](const std::string&, core::DateTime, double& q, double& v, double& p) {
        q = 10;
        v = 20;
        p = 2;
    };
    testkit::StoreProductionOrder(Server(), "8", core::EncodeDate(2012, 3, 10), {{"P1", "1", 1}});
    auto f = Open();
    CatalogCode("8");
    std::vector<std::string> proposed;
    driver_.OnModal("PremFormRed", [this, &proposed](ui::Form& d) {
        proposed.push_back(d.FindControl("Kol1")->Text());
        driver_.SetText(*d.FindControl("Kol1"), "1");
        driver_.Focus(*d.FindControl("Suma"));
        driver_.Click(*d.FindControl("BitBtn1"));
    });
    driver_.OnModal("PremFormRed", [this, &proposed](ui::Form& d) {
        proposed.push_back(d.FindControl("Kol1")->Text());
        driver_.Click(*d.FindControl("BitBtn2"));
    });
    driver_.Click(f->PoDistrib);
    EXPECT_EQ(proposed, (std::vector<std::string>{"3.000", "2.000"}));
    EXPECT_EQ(Lines(*f), "100 Болт бр. 1 2.00 2.00 302/1/100 0;");
}

PELVA_BOTH_MODES(TransferFilling);

} // namespace transfer_filling_test
} // namespace warehouse
