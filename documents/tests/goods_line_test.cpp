// The goods line dialog of the sales documents on both roads: an appended line with its stock
// and sales paths, amounts and book value; cancel and unreadable numbers; the discount schemes;
// the excise mode; the credit-note limit; the stop of an import.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ClientSession.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TFmCust_M.h"
#include "ledger/AccountLookups.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/MaskedSession.h"

namespace documents {
namespace goods_line_test {

class GoodsLine : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::MaskedSession();
        s.RateMask = "#,##0.00000";
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, Gr, GrCh, FirstMr, PrDDS, Smetka304,"
             " Smetka304_pr) VALUES ('100', 'Болт', '5', '2', 'бр', 20, '304', '702');"
             "INSERT INTO DBKart.Prices (Id, Text_Text, val) VALUES ('1', 'Дребно', '1');"
             "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('100', '1', 10);"
             "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES"
             " ('304', 'M', 1, 2), ('702', 'M', 1, 2);");
        InstallMaterialAccountLookup();
        ledger::SetAccountStockAtDate(
            [](const std::string& path, core::DateTime, double& q, double& v) {
                q = path == "304/1/100/*/*/*" ? 8 : 0;
                v = path == "304/1/100/*/*/*" ? 33.35 : 0; // average price 4.16875
            });
        doc_ = ui::MakeForm<TFmCust_M>();
        doc_->Show();
        ASSERT_TRUE(doc_->TempCDS);
    }
    void TearDown() override {
        ledger::SetAccountStockAtDate(nullptr);
        ledger::SetMaterialAccountLookup(nullptr);
        doc_.reset();
        FirmModes::TearDown();
    }
    GoodsLineRequest Request() {
        GoodsLineRequest r;
        r.PriceList = "1";
        r.Vat = true;
        r.Warehouse = "1";
        r.Kind = 205;
        r.Customer = "3";
        r.Lines = doc_->TempCDS.get();
        r.Sign = 22;
        r.Date = core::EncodeDate(2012, 3, 5);
        r.Owner = doc_.get();
        return r;
    }
    // Enters the article and the quantity and presses OK.
    void Enter(const std::string& article, const std::string& qty, const std::string& price = "") {
        driver_.OnModal("AFOtsStoki", [=, this](ui::Form& form) {
            auto& d = dynamic_cast<TAFOtsStoki&>(form);
            driver_.SetText(d.edMat, article);
            driver_.Focus(d.mKol);
            driver_.SetText(d.mKol, qty);
            if (!price.empty()) {
                driver_.Focus(d.mPrice);
                driver_.SetText(d.mPrice, price);
            }
            driver_.Focus(d.mSum);
            driver_.Click(d.OkBtn);
        });
    }
    double Num(const char* f) { return doc_->TempCDS->FieldByName(f).AsFloat(); }
    std::string Text(const char* f) { return doc_->TempCDS->FieldByName(f).AsString(); }

    ui::Owned<TFmCust_M> doc_;
};

// The sales account's level whose catalogue is the customers' takes the document's customer; the
// warehouse and article keep theirs, and an account without such a level gets none.
TEST_P(GoodsLine, TheSalesAccountsCustomerLevelTakesTheCustomer) {
    const struct {
        const char* Levels; // MS_Levels, MS_L1..MS_L3 of 702
        const char* Customer;
        const char* Path;
    } cases[] = {
        {"3,SKL,MAT,KL", "3", "702/1/100/3"},
        {"3,SKL,MAT,KL", "", "702/1/100/"},
        {"2,SKL,MAT,0", "3", "702/1/100/"},
        {"3,SKL,MAT,DOC", "3", "702/1/100/"},
    };
    for (const auto& c : cases) {
        const auto v = core::Split(c.Levels, ',');
        Exec("UPDATE DBPelva.MS SET MS_Levels = " + v[0] + ", MS_L1 = '" + v[1] + "', MS_L2 = '" +
             v[2] + "', MS_L3 = '" + v[3] + "' WHERE Ms_id = '702'");
        Enter("100", "1");
        GoodsLineRequest r = Request();
        r.Customer = c.Customer;
        ASSERT_TRUE(CallEditInvoiceGoodsLine(r)) << c.Levels;
        doc_->TempCDS->Last();
        EXPECT_EQ(Text("Smetka_Pr") + "/" + Text("An1_Pr") + "/" + Text("An2_Pr") + "/" +
                      Text("An3_Pr"),
                  c.Path)
            << c.Levels << " " << c.Customer;
        EXPECT_EQ(Text("An3"), "") << c.Levels; // the stock account takes no customer
    }
}

TEST_P(GoodsLine, AppendsTheLineWithPathsAndAmounts) {
    Enter("100", "3");
    ASSERT_TRUE(CallEditInvoiceGoodsLine(Request()));
    ASSERT_EQ(doc_->LineCount(), 1);
    doc_->TempCDS->Last();
    EXPECT_EQ(Num("Sign"), 22);
    EXPECT_EQ(Num("Wath"), 205);
    EXPECT_EQ(Text("Skld"), "1");
    EXPECT_EQ(Text("Mat_Usl"), "100");
    EXPECT_EQ(Text("Smetka") + "/" + Text("An1") + "/" + Text("An2"), "304/1/100");
    EXPECT_EQ(Text("Smetka_Pr") + "/" + Text("An1_Pr") + "/" + Text("An2_Pr"), "702/1/100");
    EXPECT_DOUBLE_EQ(Num("Kol1"), 3);
    EXPECT_DOUBLE_EQ(Num("EdCena"), 10);
    EXPECT_DOUBLE_EQ(Num("Suma"), 30);
    EXPECT_DOUBLE_EQ(Num("DDS"), 6);
    EXPECT_DOUBLE_EQ(Num("SumaDDS"), 36);
    EXPECT_DOUBLE_EQ(Num("CenaSch"), 12.51); // 3 x 4.16875 rounded up
    // Without a column from the document the line takes "0", as a service line does, so that
    // goods and services of one column make one journal group.
    EXPECT_EQ(Text("DDSOsnovanie"), "0");
    // A second line goes after the first; a column the document gives is kept.
    Enter("100", "1");
    GoodsLineRequest second = Request();
    second.DefaultVatColumn = "5";
    ASSERT_TRUE(CallEditSalesGoodsLine(second));
    doc_->TempCDS->Last();
    EXPECT_EQ(doc_->LineCount(), 2);
    EXPECT_DOUBLE_EQ(Num("Kol1"), 1);
    EXPECT_EQ(Text("DDSOsnovanie"), "5");
}

TEST_P(GoodsLine, CancelAndBadInputWriteNothing) {
    driver_.OnModal("AFOtsStoki", [this](ui::Form& form) {
        auto& d = dynamic_cast<TAFOtsStoki&>(form);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.SetText(d.edMat, "999");
        driver_.Focus(d.mKol);
        EXPECT_EQ(driver_.LastMessage(), "Няма такава стока в картотеката!");
        EXPECT_TRUE(d.edMat.Focused());
        driver_.SetText(d.edMat, "100");
        driver_.Focus(d.mKol);
        driver_.SetText(d.mKol, "3x");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(d.OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
        EXPECT_TRUE(d.mKol.Focused());
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(EditInvoiceGoodsLine(Request()));
    EXPECT_EQ(doc_->LineCount(), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(GoodsLine, DiscountBySchemeOfTheDocument) {
    Exec("INSERT INTO DBKart.OtsPoStoki_kart (CustID, MatGr, Prc) VALUES ('3', '5', 5);"
         "INSERT INTO DBKart.GrpOtstupki (GRP, Text_Text, Vid, Kod) VALUES (4, 'Едро', 1, 2);"
         "INSERT INTO DBKart.Otstupki (Grp, Mat, Ot1, Prc1, Ot2, Prc2) VALUES"
         " (4, '100', 10, 3, 50, 6);");
    const struct {
        const char* Sub; // the customer's subgroup row, when any
        double Discount;
        bool ByGroups;
        const char* Qty;
        double Prc;
    } cases[] = {
        {"0", -1e-11, true, "1", 5},  {"7", -1e-9, true, "1", 7},  {nullptr, -7.5, false, "1", 7.5},
        {nullptr, 4, false, "12", 3}, {nullptr, 4, false, "9", 0},
    };
    for (const auto& c : cases) {
        Exec("DELETE FROM DBKart.OtsPoStokiSub_kart;");
        if (c.Sub)
            Exec(std::string("INSERT INTO DBKart.OtsPoStokiSub_kart (Cust, Gr, SubGr, Prc) VALUES"
                             " ('3', '5', '2', ") +
                 c.Sub + ");");
        doc_->DiscountFlg = true;
        doc_->StokDiscount = c.ByGroups;
        doc_->Discount = c.Discount;
        Enter("100", c.Qty);
        ASSERT_TRUE(EditInvoiceGoodsLine(Request()));
        doc_->TempCDS->Last();
        const double gross = 10 * std::stod(c.Qty);
        EXPECT_DOUBLE_EQ(std::stod(Text("OtsSumPrc")), c.Prc) << c.Discount;
        EXPECT_DOUBLE_EQ(Num("OtsStoinost"), gross * c.Prc / 100) << c.Discount;
        EXPECT_DOUBLE_EQ(Num("Suma"), gross - gross * c.Prc / 100) << c.Discount;
    }
}

TEST_P(GoodsLine, ExciseFromTheRate) {
    doc_->VidAkciz = 0;
    Exec("INSERT INTO DBKart.Akcizi (Id, Suma) VALUES ('100', 0.30);");
    Enter("100", "4", "12.50");
    ASSERT_TRUE(EditExciseGoodsLine(Request()));
    doc_->TempCDS->Last();
    EXPECT_DOUBLE_EQ(Num("Akciz"), 1.2);
    EXPECT_DOUBLE_EQ(Num("Suma"), 48.8);
    Exec("DELETE FROM DBKart.Akcizi;");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Enter("100", "4", "12.50");
    ASSERT_TRUE(EditExciseGoodsLine(Request()));
    EXPECT_EQ(driver_.Messages().back().Text,
              "За 100 няма посочен акциз. По подразбиране акциз = 0.");
    doc_->TempCDS->Last();
    EXPECT_DOUBLE_EQ(Num("Akciz"), 0);
    EXPECT_DOUBLE_EQ(Num("Suma"), 50);
}

TEST_P(GoodsLine, CreditNoteReturnsAtMostTheDelivered) {
    auto rows = std::make_unique<data::MemTable>();
    rows->AddFieldDef("Smetka", data::FieldType::String, 20);
    rows->AddFieldDef("Shiff", data::FieldType::String, 30);
    rows->AddFieldDef("Kol", data::FieldType::Float);
    rows->CreateDataSet();
    rows->Append();
    rows->FieldByName("Smetka").SetAsString("304");
    rows->FieldByName("Shiff").SetAsString("100");
    rows->FieldByName("Kol").SetAsFloat(5);
    rows->Post();
    doc_->KrIzvFakt_Nal = std::move(rows);
    doc_->KreditnoIzv = true;
    driver_.OnModal("AFOtsStoki", [this](ui::Form& form) {
        auto& d = dynamic_cast<TAFOtsStoki&>(form);
        driver_.SetText(d.edMat, "100");
        driver_.Focus(d.mKol);
        driver_.SetText(d.mKol, "6");
        driver_.Focus(d.mSum);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(d.OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Въведеното количество е по-голямо от наличното!");
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(EditInvoiceGoodsLine(Request()));
    EXPECT_EQ(doc_->LineCount(), 0);
    Enter("100", "5");
    EXPECT_TRUE(EditInvoiceGoodsLine(Request()));
    EXPECT_EQ(doc_->LineCount(), 1);
}

TEST_P(GoodsLine, ImportStopReachesTheOwner) {
    auto r = Request();
    r.ImportCode = "100";
    r.ImportQuantity = 2;
    r.Import = true;
    driver_.OnModal("AFOtsStoki", [this](ui::Form& form) {
        auto& d = dynamic_cast<TAFOtsStoki&>(form);
        EXPECT_TRUE(d.StopBtn.Visible());
        EXPECT_EQ(d.mKol.Text(), "2.000");
        driver_.Click(d.StopBtn);
    });
    EXPECT_FALSE(CallEditInvoiceGoodsLine(r));
    EXPECT_TRUE(doc_->StopFL);
    EXPECT_EQ(doc_->LineCount(), 0);
}

TEST_P(GoodsLine, FedRowIsWrittenWithoutTheDialog) {
    auto r = Request();
    r.ImportCode = "100";
    r.ImportQuantity = 2;
    r.Silent = true;
    ASSERT_TRUE(CallEditInvoiceGoodsLine(r));
    doc_->TempCDS->Last();
    EXPECT_DOUBLE_EQ(Num("Suma"), 20);
    EXPECT_DOUBLE_EQ(Num("SumaDDS"), 24);
    for (const auto& f : driver_.ShownForms())
        EXPECT_NE(f, "AFOtsStoki");
    r.ImportCode = "999";
    driver_.OnModal("MessageForm", driver_.PressButton("OK")); // unknown article
    driver_.OnModal("MessageForm", driver_.PressButton("OK")); // refused on the check
    EXPECT_FALSE(CallEditInvoiceGoodsLine(r));
    EXPECT_EQ(doc_->LineCount(), 1);
}

TEST_P(GoodsLine, TypedAmountGivesThePriceAndEditKeepsTheRow) {
    common::CurrentSession().Nastr_1_703_789_720 = true;
    driver_.OnModal("AFOtsStoki", [this](ui::Form& form) {
        auto& d = dynamic_cast<TAFOtsStoki&>(form);
        driver_.SetText(d.edMat, "100");
        driver_.Focus(d.mKol);
        driver_.SetText(d.mKol, "4");
        driver_.Focus(d.mSum);
        driver_.SetText(d.mSum, "16");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Focus(d.DDSPrc);
        EXPECT_EQ(driver_.LastMessage(), "Ед. цена е под счетоводната!!!!!"); // 4.00 < 4.17
        EXPECT_EQ(d.mPrice.Text(), "4.00");
        driver_.Click(d.OkBtn);
    });
    ASSERT_TRUE(EditSalesGoodsLine(Request()));
    common::CurrentSession().Nastr_1_703_789_720 = false;
    EXPECT_DOUBLE_EQ(Num("Suma"), 16);
    EXPECT_DOUBLE_EQ(Num("SumaDDS"), 19.2);
    // Correcting the row changes it in place; the grid's last row is a row like any other.
    driver_.OnModal("AFOtsStoki", [this](ui::Form& form) {
        auto& d = dynamic_cast<TAFOtsStoki&>(form);
        EXPECT_EQ(d.edMat.Text(), "100");
        driver_.Focus(d.mKol);
        driver_.SetText(d.mKol, "5");
        driver_.Focus(d.mPrice);
        driver_.Click(d.OkBtn);
    });
    auto r = Request();
    r.Append = false;
    doc_->TempCDS->Last();
    ASSERT_TRUE(EditSalesGoodsLine(r));
    EXPECT_EQ(doc_->LineCount(), 1);
    EXPECT_DOUBLE_EQ(Num("Suma"), 20);
}

TEST_P(GoodsLine, ProtocolModeTakesTheConsigneeAnalytic) {
    Exec("UPDATE DBKart.Mat SET Smetka = '304', Smetka_pr = '702' WHERE Id = '100';");
    Enter("100", "2");
    auto r = Request();
    r.Kind = 900;
    r.Warehouse = "K15"; // no warehouse of the catalogue
    ASSERT_TRUE(CallEditSalesGoodsLine(r));
    EXPECT_EQ(Num("Wath"), 900);
    EXPECT_EQ(Text("Skld"), "K15");
    EXPECT_EQ(Text("Smetka") + "/" + Text("An1") + "/" + Text("An2"), "304/K15/100");
    EXPECT_EQ(Text("Smetka_Pr") + "/" + Text("An1_Pr") + "/" + Text("An2_Pr"), "702/K15/100");
}

TEST_P(GoodsLine, RetailChainConsumerUnits) {
    driver_.OnModal("AFOtsStoki", [this](ui::Form& form) {
        auto& d = dynamic_cast<TAFOtsStoki&>(form);
        EXPECT_TRUE(d.edPeDe.Visible());
        driver_.SetText(d.edMat, "100");
        driver_.Focus(d.edPeDe);
        driver_.SetText(d.edPeDe, "12");
        driver_.Focus(d.edDe);
        driver_.SetText(d.edDe, "2");
        driver_.Focus(d.mKol);
        EXPECT_EQ(d.mKol.Text(), "24.000");
        driver_.Focus(d.mSum);
        driver_.Click(d.OkBtn);
    });
    auto r = Request();
    r.Sign = 49;
    ASSERT_TRUE(EditBillaGoodsLine(r));
    EXPECT_EQ(Num("Sign"), 49);
    EXPECT_DOUBLE_EQ(Num("PE_DE"), 12);
    EXPECT_DOUBLE_EQ(Num("DE"), 2);
    EXPECT_DOUBLE_EQ(Num("Kol1"), 24);
    EXPECT_DOUBLE_EQ(Num("Suma"), 240);
}

PELVA_BOTH_MODES(GoodsLine);

} // namespace goods_line_test
} // namespace documents
