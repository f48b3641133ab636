// The delivery goods line dialog on both roads: a line with its stock, list price, second unit,
// amounts and account path; the amount rules; refusals of bad input; the correction that can
// only be confirmed; a batch of an article; new batches and the case of none free; Intrastat
// codes; the consignment kinds; weighing with the scale's reading.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "documents/TFmStoki_Dost.h"
#include "ledger/AccountLookups.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/MaskedSession.h"

namespace documents {
namespace delivery_goods_line_test {

std::unique_ptr<data::MemTable> LineTable() {
    auto t = std::make_unique<data::MemTable>();
    for (const char* f :
         {"Skld",         "Mat_Usl",   "Text",         "NoPart",  "mrka1",        "mrka2",
          "Mrka1T",       "Mrka2T",    "SecMqrkaFlag", "Smetka",  "An1",          "An2",
          "An3",          "An4",       "An5",          "MSmetka", "IntraSndCntr", "IntraMdCntr",
          "IntraStatPrc", "IntraCode", "ConsiFL",      "DE",      "PE_DE",        "CSTSM",
          "CKLSM",        "MSSM",      "D1",           "D2",      "RS",           "Smetka_Pr",
          "An1_Pr",       "An2_Pr",    "An3_Pr",       "An4_Pr",  "An5_Pr",       "Protocol"})
        t->AddFieldDef(f, data::FieldType::String, 60);
    for (const char* f : {"Sign", "Wath"})
        t->AddFieldDef(f, data::FieldType::Integer);
    for (const char* f : {"Koef", "Kol1", "Kol2", "EdCena", "Suma", "DDS", "SumaDDS", "CenaSch",
                          "DanOsnova", "DDSPrc", "IntraStojn", "FirstKol", "FirstEdCena"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->CreateDataSet();
    return t;
}

class DeliveryLine : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::MaskedSession();
        s.RateMask = "#,##0.00000";
        s.Nastr_1_703_789_1000 = ".";
        s.Posting = {};
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), ('2', 'Втори'),"
             " ('7', 'Кантар');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES"
             " ('кг', 'килограм', 'кг.'), ('чув', 'чувал', 'чув.');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, Gr, FirstMr, SecondMr, KolMr2, Koef, PrDDS,"
             " Teglo, KodMItnica, Smetka, MSmetka, Vari, Smetka304, MSmetka304, Vari304) VALUES"
             " ('MAT1', 'Брашно', '7', 'кг', 'чув', 1, 0.04, 20, 1.5, '1101', '302', '401', 'V2',"
             "  '304', '401', 'V2'),"
             " ('100', 'Болт', '5', 'кг', '', 0, 0, 20, 0, '', '', '', '', '304', '401', '');"
             "INSERT INTO DBKart.Prices (Id, Text_Text, val) VALUES ('1', 'Доставни', '1');"
             "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('MAT1', '1', 2.5);"
             "INSERT INTO DBKart.Strana (Id, Text_Text) VALUES ('DE', 'Германия');"
             "INSERT INTO DBKart.StatProc (Id, Text_Text) VALUES ('1', 'Пристигане');"
             "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES"
             " ('302', 'M', 1, 2), ('304', 'M', 1, 2);"
             "INSERT INTO DBSys.ConsiNastr (Kod, Smetka) VALUES ('1', '3021'), ('2', '3041'),"
             " ('3', '4011'), ('4', '4012'), ('7', '4019');");
        InstallMaterialAccountLookup();
        ledger::SetAccountStockAtDate(
            [this](const std::string& path, core::DateTime, double& q, double& v) {
                stockPaths_.push_back(path);
                q = path == "302/1/MAT1/*/*/*" ? 8 : 0;
                v = q * 2;
            });
        Services().ResolvePostingScheme = [this](const std::string& code, std::string& res) {
            schemes_.push_back(code);
            common::CurrentPostingContext().An3 = "R3";
            res = "path";
        };
        Services().AskPostingMethod = [this](bool, std::string& res) {
            ++asked_;
            res.clear();
        };
        lines_ = LineTable();
    }
    void TearDown() override {
        DeliveryScalePort() = nullptr;
        ledger::SetAccountStockAtDate(nullptr);
        ledger::SetMaterialAccountLookup(nullptr);
        Services().ResolvePostingScheme = nullptr;
        Services().AskPostingMethod = nullptr;
        FirmModes::TearDown();
    }
    void Setting(int a, int b, int c, int d, const std::string& value) {
        Server().OpenFirm()->Db().Execute("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab,"
                                          " Nomer, VidNastr, Nastr) VALUES (?, ?, ?, ?, ?)",
                                          {a, b, c, d, value});
    }
    DeliveryLineRequest Request() {
        DeliveryLineRequest r;
        r.Currency = "1";
        r.Vat = true;
        r.Sign = 97132;
        r.Date = core::EncodeDate(2012, 3, 15);
        r.Lines = lines_.get();
        r.Kind = 200;
        r.Warehouse = "1";
        r.PriceList = "1";
        return r;
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // Runs the dialog with the script; the dialog is handed over typed.
    void Script(std::function<void(TFmStoki_Dost&)> body) {
        driver_.OnModal("FmStoki_Dost",
                        [body](ui::Form& form) { body(dynamic_cast<TFmStoki_Dost&>(form)); });
    }
    double Num(const char* f) { return lines_->FieldByName(f).AsFloat(); }
    std::string Text(const char* f) { return lines_->FieldByName(f).AsString(); }
    std::string Path() {
        return Text("Smetka") + "/" + Text("An1") + "/" + Text("An2") + "/" + Text("An3");
    }

    std::unique_ptr<data::MemTable> lines_;
    std::vector<std::string> stockPaths_, schemes_;
    int asked_ = 0;
};

TEST_P(DeliveryLine, WritesTheLineWithStockPriceSecondUnitAndPath) {
    Script([this](TFmStoki_Dost& d) {
        EXPECT_EQ(d.Caption(), "Доставка на материали");
        EXPECT_EQ(d.lSkld.Caption(), "Централен");
        EXPECT_TRUE(d.edMat.Focused());
        driver_.SetText(d.edMat, "MAT1");
        driver_.Focus(d.edKol);
        EXPECT_EQ(d.lmat.Caption(), "Брашно");
        EXPECT_EQ(d.LMrka.Caption(), "кг.");
        EXPECT_EQ(d.LKol.Caption(), "8.000");
        EXPECT_EQ(d.Lcena.Caption(), "2.00");
        EXPECT_EQ(d.EdCenaEd.Text(), "2.50"); // the list price
        EXPECT_TRUE(d.edKol2.Visible());
        EXPECT_EQ(d.LMrka2.Caption(), "чув.");
        driver_.SetText(d.edKol, "100");
        driver_.Focus(d.EdCenaEd);
        EXPECT_EQ(d.edKol.Text(), "100.000");
        EXPECT_EQ(d.edKol2.Text(), "4.000"); // 100 x 0.04
        EXPECT_EQ(d.Kol2.Text(), "150.000"); // 100 x 1.5 kg
        driver_.Focus(d.SumL);
        EXPECT_EQ(d.SumL.Text(), "250.00");
        driver_.SetText(d.Dscr, "от склад Русе");
        driver_.Click(d.OkBtn);
    });
    ASSERT_TRUE(EditPurchaseGoodsLine(Request()));
    ASSERT_EQ(lines_->RecordCount(), 1);
    EXPECT_EQ(Text("Skld"), "1");
    EXPECT_EQ(Text("Mat_Usl"), "MAT1");
    EXPECT_EQ(Text("Text"), "Брашно");
    EXPECT_EQ(Text("mrka1") + "/" + Text("mrka2"), "кг/чув");
    EXPECT_EQ(Text("Mrka1T") + "/" + Text("Mrka2T"), "кг./чув.");
    EXPECT_DOUBLE_EQ(Num("Kol1"), 100);
    EXPECT_DOUBLE_EQ(Num("Kol2"), 4);
    EXPECT_DOUBLE_EQ(Num("EdCena"), 2.5);
    EXPECT_DOUBLE_EQ(Num("Suma"), 250);
    EXPECT_DOUBLE_EQ(Num("DanOsnova"), 250);
    EXPECT_DOUBLE_EQ(Num("DDS"), 50);
    EXPECT_DOUBLE_EQ(Num("SumaDDS"), 300);
    EXPECT_DOUBLE_EQ(Num("CenaSch"), 250);
    EXPECT_EQ(Path(), "302/1/MAT1/R3");
    EXPECT_EQ(schemes_, std::vector<std::string>{"V2"});
    EXPECT_EQ(Text("MSmetka"), "401");
    EXPECT_EQ(Num("Sign"), 97132);
    EXPECT_EQ(Num("Wath"), 200);
    EXPECT_EQ(Text("D1"), "False");
    EXPECT_EQ(Text("RS"), "от склад Русе");
    EXPECT_EQ(Text("IntraSndCntr") + Text("IntraMdCntr") + Text("IntraStatPrc"), "000");
    EXPECT_EQ(Text("IntraCode"), "1101");
    EXPECT_EQ(Text("SecMqrkaFlag"), "");
    EXPECT_EQ(Text("ConsiFL"), "");
}

TEST_P(DeliveryLine, AmountRules) {
    const struct {
        const char* Qty;
        const char* Price; // typed and left; "" when not
        const char* Amount;
        bool Vat;
        const char* ShownPrice;
        const char* ShownAmount;
        const char* ShownVat;
    } cases[] = {
        {"10", "", "*2.5", true, "2.50", "25.00", "5.00"},    // a unit price in the amount
        {"0.007", "1", "0.01", true, "1.00", "0.01", "0.00"}, // unchanged: the price is kept
        {"0.007", "1", "0.02", true, "2.86", "0.02", "0.00"}, // another amount: amount / qty
        {"4", "", "30", false, "7.50", "30.00", "0.00"},      // no VAT on the document
        {"0", "", "5", true, "0.00", "5.00", "1.00"},         // no division by zero
        {"3", "", "abc", true, "", "0", "0.00"},              // refused and reset
    };
    for (const auto& c : cases) {
        ui::Owned<TFmStoki_Dost> d = ui::MakeForm<TFmStoki_Dost>();
        d->FlDDS = c.Vat;
        d->rPrDDS = 20;
        d->edKol.SetText(c.Qty);
        d->edKolExit();
        if (*c.Price) {
            d->EdCenaEd.SetText(c.Price);
            d->EdCenaEdExit();
        }
        d->SumL.SetText(c.Amount);
        if (std::string(c.Amount) == "abc")
            Ok();
        d->SumLExit();
        EXPECT_EQ(d->EdCenaEd.Text(), c.ShownPrice) << c.Amount;
        EXPECT_EQ(d->SumL.Text(), c.ShownAmount) << c.Amount;
        EXPECT_EQ(d->DDSL.Caption(), c.ShownVat) << c.Amount;
    }
    EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(DeliveryLine, BadInputIsRefusedAndCancelWritesNothing) {
    Script([this](TFmStoki_Dost& d) {
        driver_.Focus(d.edSkld);
        Ok();
        driver_.SetText(d.edSkld, "9");
        driver_.Focus(d.edMat);
        EXPECT_EQ(driver_.LastMessage(), "Липсва!");
        EXPECT_EQ(d.edSkld.Text(), "");
        EXPECT_TRUE(d.edSkld.Focused());
        Ok();
        driver_.Focus(d.edMat); // no warehouse
        EXPECT_EQ(driver_.LastMessage(), "Липсва номер склад!");
        EXPECT_TRUE(d.edSkld.Focused());
        driver_.SetText(d.edSkld, "2");
        Ok();
        driver_.Focus(d.edKol); // no article
        EXPECT_EQ(driver_.LastMessage(), "Липсва номер материал!");
        EXPECT_TRUE(d.edMat.Focused());
        driver_.SetText(d.edMat, "НЯМА");
        Ok();
        driver_.Focus(d.edKol);
        EXPECT_EQ(driver_.LastMessage(), "Няма такъв материал в картотеката!");
        EXPECT_EQ(d.edMat.Text(), "");
        driver_.SetText(d.edMat, "MAT1");
        driver_.Focus(d.edKol);
        driver_.SetText(d.edKol, "12x");
        Ok();
        driver_.Focus(d.EdCenaEd);
        EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
        EXPECT_EQ(d.edKol.Text(), "0");
        driver_.SetText(d.edKol, "");
        Ok();
        driver_.Click(d.OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Не е въведено количество!");
        EXPECT_TRUE(d.edKol.Focused());
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(EditPurchaseGoodsLine(Request()));
    EXPECT_EQ(lines_->RecordCount(), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // A warehouse outside the allowed list.
    Script([this](TFmStoki_Dost& d) {
        EXPECT_EQ(d.edSkld.Text(), "");
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    auto r = Request();
    r.AllowedWarehouses = "2, 7";
    Ok();
    EXPECT_FALSE(EditPurchaseGoodsLine(r));
    EXPECT_EQ(driver_.Messages().back().Text, "Нямате необходимите права за работа с този склад!");
}

TEST_P(DeliveryLine, CorrectionCanOnlyBeConfirmed) {
    Script([this](TFmStoki_Dost& d) {
        driver_.SetText(d.edMat, "MAT1");
        driver_.Focus(d.edKol);
        driver_.SetText(d.edKol, "2");
        driver_.Click(d.OkBtn);
    });
    ASSERT_TRUE(EditPurchaseGoodsLine(Request()));
    int beforeDelete = 0;
    lines_->BeforeDelete = [&beforeDelete](data::DataSet&) { ++beforeDelete; };
    Script([this](TFmStoki_Dost& d) {
        EXPECT_EQ(d.edSkld.Text(), "1");
        EXPECT_EQ(d.edMat.Text(), "MAT1");
        EXPECT_EQ(d.edKol.Text(), "2.000");
        EXPECT_EQ(d.SumL.Text(), "5.00");
        EXPECT_FALSE(d.CancelBtn.Enabled());
        driver_.PressKey(d, ui::VK_ESCAPE); // stays open
        EXPECT_TRUE(d.Showing());
        driver_.Focus(d.edKol);
        driver_.SetText(d.edKol, "3");
        driver_.Focus(d.EdCenaEd);
        driver_.Click(d.OkBtn);
    });
    auto r = Request();
    r.Append = false;
    r.PriceList.clear();
    lines_->First();
    ASSERT_TRUE(EditPurchaseGoodsLine(r));
    EXPECT_EQ(lines_->RecordCount(), 1);
    EXPECT_EQ(beforeDelete, 1);
    EXPECT_DOUBLE_EQ(Num("Kol1"), 3);
    EXPECT_DOUBLE_EQ(Num("Suma"), 7.5);
}

TEST_P(DeliveryLine, BatchOfAnArticleShowsTheArticlesStock) {
    Script([this](TFmStoki_Dost& d) {
        driver_.SetText(d.edMat, "MAT1.77");
        driver_.Focus(d.edKol);
        EXPECT_EQ(d.lmat.Caption(), "Брашно");
        EXPECT_EQ(d.LKol.Caption(), "8.000");
        driver_.SetText(d.edKol, "1");
        driver_.Click(d.OkBtn);
    });
    ASSERT_TRUE(EditPurchaseGoodsLine(Request()));
    EXPECT_EQ(stockPaths_, std::vector<std::string>{"302/1/MAT1/*/*/*"});
    EXPECT_EQ(Text("Mat_Usl"), "MAT1.77");
    EXPECT_EQ(Path(), "302/1/MAT1.77/R3");
}

TEST_P(DeliveryLine, PricesFromTheListOnly) {
    auto& s = common::CurrentSession();
    s.Nastr_1_703_789_3009 = true;
    s.Nastr_1_703_789_3001 = true;
    Script([this](TFmStoki_Dost& d) {
        EXPECT_EQ(d.Caption(), "Доставка на Стоки");
        EXPECT_FALSE(d.EdCenaEd.Visible());
        EXPECT_FALSE(d.SumL.Visible());
        driver_.SetText(d.edMat, "100");
        Ok();
        driver_.Focus(d.edKol);
        EXPECT_EQ(driver_.LastMessage(), "Не е заложена доставна цена!");
        EXPECT_TRUE(d.edMat.Focused());
        driver_.SetText(d.edMat, "MAT1");
        driver_.Focus(d.edKol);
        EXPECT_EQ(d.EdCenaEd.Text(), "2.50");
        EXPECT_TRUE(d.EdCenaEd.ReadOnly());
        driver_.SetText(d.edKol, "4");
        driver_.Click(d.OkBtn);
    });
    auto r = Request();
    r.Kind = 205;
    const bool ok = EditPurchaseGoodsLine(r);
    s.Nastr_1_703_789_3009 = false;
    s.Nastr_1_703_789_3001 = false;
    ASSERT_TRUE(ok);
    EXPECT_DOUBLE_EQ(Num("Suma"), 10);
    EXPECT_DOUBLE_EQ(Num("SumaDDS"), 12);
    EXPECT_EQ(Path(), "304/1/MAT1/R3");
    EXPECT_EQ(Num("Wath"), 205);
}

TEST(DeliveryBatchCode, CandidatesInOrder) {
    const auto day = core::EncodeDate(2012, 3, 15);
    const struct {
        std::string Sep;
        bool Long, TwoDigits;
        int Taken; // the first candidates taken
        const char* Expected;
    } cases[] = {
        {".", false, false, 0, "A.203150"},   {".", false, false, 9, "A.203159"},
        {"/", false, true, 1, "A/1203151"},   {".", true, false, 0, "A.20315000"},
        {".", true, true, 12, "A.120315012"}, {".", false, false, 10, nullptr},
    };
    for (const auto& c : cases) {
        int asked = 0;
        const auto code = FreeBatchCode("A", c.Sep, day, c.Long, c.TwoDigits,
                                        [&](const std::string&) { return ++asked <= c.Taken; });
        if (c.Expected)
            EXPECT_EQ(code.value_or("-"), c.Expected);
        else
            EXPECT_FALSE(code.has_value());
    }
}

TEST_P(DeliveryLine, NewBatchTakesTheFirstFreeCode) {
    Setting(4, 802, 880, 769, "True");
    // Counters 0 to 5 are articles, 6 to 8 lines of this document.
    for (int i = 0; i <= 5; ++i)
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('MAT1.20315" + std::to_string(i) +
             "', 'Брашно');");
    for (int i = 6; i <= 8; ++i) {
        lines_->Append();
        lines_->FieldByName("Mat_Usl").SetAsString("MAT1.20315" + std::to_string(i));
        lines_->FieldByName("Wath").SetAsInteger(200);
        lines_->Post();
    }
    Script([this](TFmStoki_Dost& d) {
        ASSERT_TRUE(d.NewPartBtn.Visible());
        driver_.SetText(d.edMat, "MAT1");
        driver_.Click(d.NewPartBtn);
        EXPECT_EQ(d.edMat.Text(), "MAT1.203159");
        EXPECT_EQ(d.EdPart.Text(), "203159");
        EXPECT_EQ(d.OLDP, "MAT1");
        EXPECT_TRUE(d.edKol.Focused());
        driver_.SetText(d.edKol, "1");
        driver_.Click(d.OkBtn);
    });
    ASSERT_TRUE(EditPurchaseGoodsLine(Request()));
    lines_->Last();
    EXPECT_EQ(Text("Mat_Usl"), "MAT1.203159");
    EXPECT_EQ(Text("NoPart"), "203159");
    EXPECT_EQ(Text("D1"), "True");
    EXPECT_EQ(Path(), "302/1/MAT1.203159/R3");
    // A correction keeps the line's new batch.
    Script([this](TFmStoki_Dost& d) {
        EXPECT_EQ(d.EdPart.Text(), "203159");
        driver_.Focus(d.edKol);
        driver_.SetText(d.edKol, "2");
        driver_.Click(d.OkBtn);
    });
    auto r = Request();
    r.Append = false;
    ASSERT_TRUE(EditPurchaseGoodsLine(r));
    EXPECT_EQ(Text("NoPart") + "/" + Text("D1"), "203159/True");
    EXPECT_DOUBLE_EQ(Num("Kol1"), 2);
}

TEST_P(DeliveryLine, NoFreeBatchRefusesTheLineUntilAnotherArticle) {
    Setting(4, 802, 880, 769, "True");
    for (int i = 0; i <= 9; ++i)
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, Smetka, Vari) VALUES ('MAT1.20315" +
             std::to_string(i) + "', 'Брашно', '302', 'V2');");
    Script([this](TFmStoki_Dost& d) {
        driver_.SetText(d.edMat, "MAT1");
        driver_.Focus(d.edKol);
        driver_.SetText(d.edKol, "1");
        driver_.Focus(d.edMat);
        Ok();
        driver_.TypeText(d, "+"); // the key makes a new batch
        EXPECT_EQ(driver_.LastMessage(), "ERROR GENPART!");
        EXPECT_EQ(d.edMat.Text(), "MAT1");
        EXPECT_EQ(d.EdPart.Text(), "");
        EXPECT_FALSE(d.NewP);
        EXPECT_TRUE(d.edMat.Focused());
        Ok();
        driver_.Click(d.OkBtn);
        EXPECT_EQ(driver_.Messages().back().Text, "ERROR GENPART!");
        EXPECT_TRUE(d.Showing());
        driver_.SetText(d.edMat, "MAT1.203155"); // a batch of its own
        driver_.Click(d.OkBtn);
    });
    ASSERT_TRUE(EditPurchaseGoodsLine(Request()));
    EXPECT_EQ(Text("Mat_Usl"), "MAT1.203155");
    EXPECT_EQ(Text("NoPart"), "");
    EXPECT_EQ(Text("D1"), "False");
}

TEST_P(DeliveryLine, IntrastatCodes) {
    auto r = Request();
    r.ShowIntrastat = true;
    r.SendCountry = "de";
    r.OriginCountry = "DE";
    r.StatProcedure = "1";
    Script([this](TFmStoki_Dost& d) {
        EXPECT_TRUE(d.IntrPan.Visible());
        EXPECT_EQ(d.SndCntr.Text(), "DE");
        EXPECT_EQ(d.SndCap.Caption(), "Германия");
        EXPECT_EQ(d.MadeCap.Caption(), "Германия");
        EXPECT_EQ(d.StatCap.Caption(), "Пристигане");
        driver_.SetText(d.edMat, "MAT1");
        driver_.Focus(d.edKol);
        EXPECT_EQ(d.MitCode.Text(), "1101");
        driver_.SetText(d.edKol, "2");
        driver_.Focus(d.EdCenaEd);
        driver_.Focus(d.MadeInCntr);
        driver_.SetText(d.MadeInCntr, "");
        Ok();
        driver_.Focus(d.StatSt);
        EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
        EXPECT_TRUE(d.MadeInCntr.Focused());
        driver_.SetText(d.MadeInCntr, "DE");
        driver_.Focus(d.StatSt);
        driver_.TypeText(d, "+");
        EXPECT_EQ(d.StatSt.Text(), "5.00");
        driver_.Click(d.OkBtn);
    });
    ASSERT_TRUE(EditPurchaseGoodsLine(r));
    EXPECT_EQ(Text("IntraSndCntr") + Text("IntraMdCntr") + Text("IntraStatPrc"), "DEDE1");
    EXPECT_DOUBLE_EQ(Num("IntraStojn"), 5);
    EXPECT_EQ(Text("IntraCode"), "1101");
}

TEST_P(DeliveryLine, SecondUnitCoefficientFromTheQuantities) {
    auto r = Request();
    r.RecalcKoef = true;
    r.RecalcGroups = "3, 7";
    Script([this](TFmStoki_Dost& d) {
        driver_.SetText(d.edMat, "MAT1");
        driver_.Focus(d.edKol);
        driver_.SetText(d.edKol, "10");
        driver_.Focus(d.edKol2);
        EXPECT_EQ(d.edKol2.Text(), ""); // not proposed from the fixed coefficient
        Ok();
        driver_.Focus(d.EdCenaEd);
        EXPECT_EQ(driver_.LastMessage(), "Попълнете полето за да продължите!");
        EXPECT_TRUE(d.edKol2.Focused());
        driver_.SetText(d.edKol2, "0.5");
        driver_.Click(d.OkBtn);
    });
    ASSERT_TRUE(EditPurchaseGoodsLine(r));
    EXPECT_DOUBLE_EQ(Num("Koef"), 0.05);
    EXPECT_EQ(Text("SecMqrkaFlag"), "True");
    EXPECT_DOUBLE_EQ(Num("Kol2"), 0.5);
}

TEST_P(DeliveryLine, ConsignmentKindsPostOnTheConsignmentAccounts) {
    const struct {
        int Kind;
        const char* Acc;
        const char* Liability;
    } cases[] = {{9751, "3021", "4011"}, {9752, "3041", "4012"}};
    for (const auto& c : cases) {
        schemes_.clear();
        Script([this](TFmStoki_Dost& d) {
            EXPECT_FALSE(d.edSkld.Enabled());
            EXPECT_EQ(d.edSkld.Text(), "K15");
            driver_.SetText(d.edMat, "MAT1");
            driver_.Focus(d.edKol);
            driver_.SetText(d.edKol, "4");
            driver_.Focus(d.EdCenaEd);
            driver_.SetText(d.EdCenaEd, "3");
            driver_.Click(d.OkBtn);
        });
        ConsignmentDeliveryRequest r;
        r.Currency = "1";
        r.Date = core::EncodeDate(2012, 3, 15);
        r.Lines = lines_.get();
        r.Kind = c.Kind;
        r.Sign = 9751;
        r.DocumentNumber = "0000000042";
        r.SecondCurrency = "EUR";
        r.CallerCustomer = "K15";
        EditConsignmentDeliveryLine(r);
        lines_->Last();
        EXPECT_EQ(Text("Smetka"), c.Acc);
        EXPECT_EQ(Text("MSmetka"), "4019");
        EXPECT_EQ(Text("Smetka_Pr"), c.Liability);
        EXPECT_EQ(Text("An1") + "/" + Text("An2"), "K15/MAT1");
        EXPECT_EQ(schemes_, std::vector<std::string>{"1"});
        EXPECT_EQ(Text("An1_Pr") + "|" + Text("An2_Pr") + "|" + Text("An3_Pr") + "|" +
                      Text("An4_Pr") + "|" + Text("An5_Pr"),
                  "MAT1|K15|0000000042|EUR|3.00");
        EXPECT_EQ(Text("Protocol"), "0000000042");
        EXPECT_EQ(Text("mrka1") + "/" + Text("Mrka2T"), "кг/чув.");
        EXPECT_DOUBLE_EQ(Num("Suma"), 12);
        EXPECT_EQ(Num("Sign"), 9751);
    }
    EXPECT_EQ(lines_->RecordCount(), 2);
}

TEST_P(DeliveryLine, WeighingRefusesASecondWeightAboveTheFirst) {
    Setting(1, 973, 9713, 70, "True");
    auto r = Request();
    r.Warehouse.clear();
    Script([this](TFmStoki_Dost& d) {
        driver_.SetText(d.edMat, "MAT1");
        driver_.Focus(d.Kantar_Kol1);
        driver_.SetText(d.Kantar_Kol1, "2x");
        Ok();
        driver_.Focus(d.Kantar_Kol2);
        EXPECT_EQ(driver_.LastMessage(), "Невалидни данни за числово поле!");
        EXPECT_TRUE(d.Kantar_Kol1.Focused());
        driver_.SetText(d.Kantar_Kol1, "250");
        driver_.Focus(d.Kantar_Kol2);
        driver_.SetText(d.Kantar_Kol2, "1000");
        Ok();
        driver_.Focus(d.OtbivPrc);
        EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност!");
        EXPECT_TRUE(d.Kantar_Kol2.Focused());
        EXPECT_EQ(d.DiffKol.Text(), "");
        driver_.PressKey(d, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(EditPurchaseGoodsLine(r));
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(DeliveryLine, WeighingGivesTheNetQuantity) {
    Setting(1, 973, 9713, 70, "True");
    Setting(1, 973, 9713, 71, "6091");
    Exec("UPDATE DBKart.Mat SET KolMr2 = 0 WHERE Id = 'MAT1';");
    std::function<void(const std::string&)> received;
    int opened = 0;
    DeliveryScalePort() = [&](std::function<void(const std::string&)> onReceived) {
        ++opened;
        received = std::move(onReceived);
        return std::make_shared<int>(0);
    };
    auto r = Request();
    r.Warehouse.clear();
    Script([&](TFmStoki_Dost& d) {
        EXPECT_TRUE(d.KantarPan.Visible());
        EXPECT_TRUE(d.Otbiv_pan.Visible());
        EXPECT_FALSE(d.IntrPan.Visible());
        EXPECT_EQ(d.Label12.Caption(), "Първо тегло:");
        EXPECT_TRUE(d.edMat.Focused());
        driver_.SetText(d.edMat, "MAT1");
        driver_.Focus(d.Kantar_Kol1);
        EXPECT_EQ(d.edSkld.Text(), "7"); // the article's group
        EXPECT_EQ(d.lSkld.Caption(), "Кантар");
        driver_.SetText(d.Kantar_Kol1, "1000");
        driver_.Focus(d.Kantar_Kol2);
        driver_.SetText(d.Kantar_Kol2, "250");
        driver_.Focus(d.OtbivPrc); // the second weight's exit moves on to the difference
        EXPECT_TRUE(d.DiffKol.Focused());
        EXPECT_EQ(d.DiffKol.Text(), "750.000");
        driver_.Focus(d.OtbivPrc);
        driver_.SetText(d.OtbivPrc, "2");
        driver_.Focus(d.KolNetto);
        EXPECT_EQ(d.OtbivKol.Text(), "15.000");
        EXPECT_EQ(d.KolNetto.Text(), "735.000");
        EXPECT_EQ(d.edKol.Text(), "735.000");
        EXPECT_TRUE(d.EdCenaEd.Focused());
        // The scale's reading is shown as received.
        driver_.Click(d.Button1);
        driver_.Click(d.Button1);
        ASSERT_TRUE(received);
        received("ST,GS,  12.5kg");
        EXPECT_EQ(d.Izmereno.Caption(), "ST,GS,  12.5kg");
        EXPECT_EQ(d.Kantar_Kol1.Text(), "1 000.000");
        EXPECT_EQ(d.KolNetto.Text(), "735.000");
        driver_.Focus(d.EdCenaEd);
        driver_.SetText(d.EdCenaEd, "2");
        driver_.Click(d.OkBtn);
    });
    ASSERT_TRUE(EditPurchaseGoodsLine(r));
    EXPECT_EQ(opened, 1);
    EXPECT_DOUBLE_EQ(Num("Kol1"), 735);
    EXPECT_DOUBLE_EQ(Num("Suma"), 1470);
    EXPECT_EQ(Text("Skld"), "7");
    EXPECT_EQ(Text("ConsiFL"), "True");
    EXPECT_EQ(Text("DE"), "2");
    EXPECT_EQ(Text("PE_DE"), "15.000");
    EXPECT_EQ(Text("CSTSM"), "6091");
    EXPECT_DOUBLE_EQ(Num("FirstKol"), 1000);
    EXPECT_DOUBLE_EQ(Num("FirstEdCena"), 250);
    EXPECT_EQ(Text("CKLSM").size(), 19u);
    EXPECT_EQ(Text("MSSM").size(), 19u);
}

PELVA_BOTH_MODES(DeliveryLine);

} // namespace delivery_goods_line_test
} // namespace documents
