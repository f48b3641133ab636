// The deliveries and sales and the trade result by department and contract on both roads: the
// levels forDogovori names, the settlement and goods counterparts, the documents of the two
// arrays kept apart, and the steps.
#include <gtest/gtest.h>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/sales/DeptContractReports.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace dept_contract_reports_test {

using Texts = std::vector<std::string>;

std::string Num(data::DataSet& rows, const char* field) {
    return core::FormatFloat("0.##", rows.FieldByName(field).AsFloat());
}

class DeptContract : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().QuantityMask = "0.000";
        common::CurrentSession().PriceMask = "0.00";
        common::SetCatalogLookup(&lookup_);
        // Contract on level 1, department on 2, article on 3; 611 carries the levels too.
        Exec("INSERT INTO DBKont.forDogovori (Smetka, Dogovor, Zveno, Mat) VALUES"
             " ('304', 1, 2, 3), ('702', 1, 2, 3), ('611', 1, 2, 3);"
             "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Бета ООД');"
             "INSERT INTO DBKart.Dogovori (Id, Text_Text, Klient) VALUES"
             " ('C1', 'Доставка 2012', '15'), ('C2', 'Услуги', '15');"
             "INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('Z1', 'Търговия');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', 'брой', 'бр');"
             "INSERT INTO DBKart.Mat (Id, Text_text, FirstMr) VALUES ('E', 'Стока Е', '1')");
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // A posting line of document (sar1, sar2) in the daily ("D") or archive ("A") array.
    void Line(const char* arr, int no, const char* acc, const char* contract, const char* kor,
              const char* date, int sar, int sarn, double kolDt, double sumDt, double kolKt,
              double sumKt) {
        const std::string table = std::string(arr) == "D" ? "DbSysD.S_MST_D" : "DbSysA.S_MST_A";
        Exec("INSERT INTO " + table +
             " (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, NDoc, DataSch, DataDoc, SAR1,"
             " SAR2, SARN, NStat, KorSm, KolDt, SumDt, KolKt, SumKt) VALUES ('" +
             acc + "', '" + contract + "', 'Z1', 'E', 2012, 3, " + std::to_string(no) + ", 789, '" +
             std::to_string(1000 + sar) + "', '" + date + "', '" + date + "', " +
             std::to_string(sar) + ", " + std::to_string(sar) + ", " + std::to_string(sarn) +
             ", 1, '" + kor + "', " + std::to_string(kolDt) + ", " + std::to_string(sumDt) + ", " +
             std::to_string(kolKt) + ", " + std::to_string(sumKt) + ")");
    }
    DeptContractParams March() {
        DeptContractParams p;
        p.From = core::EncodeDate(2012, 3, 1);
        p.To = core::EncodeDate(2012, 3, 31);
        p.Contract = "0";
        p.Title = "Доставки и продажби по отдели и договори";
        return p;
    }
    void CatchPreview() {
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

// A delivery of 10 "E" for 30.00, a sale of 5 for 20.00 with its cost of 15.00 on the revenue
// account (no settlement counterpart: left out), a goods line against 601 (left out), a line of
// 611 against a supplier (a row with no quantities) and an April delivery (out of the period).
TEST_P(DeptContract, DeliveriesAndSalesOfTheListedAccounts) {
    Line("D", 1, "304", "C1", "401", "2012-03-05", 1, 1, 10, 30, 0, 0);
    Line("D", 2, "702", "C1", "411", "2012-03-06", 2, 1, 0, 0, 5, 20);
    Line("D", 3, "702", "C1", "304", "2012-03-06", 2, 1, 5, 15, 0, 0);
    Line("D", 4, "304", "C1", "601", "2012-03-07", 3, 1, 2, 6, 0, 0);
    Line("D", 5, "611", "C2", "401", "2012-03-08", 4, 1, 0, 7, 0, 0);
    Line("A", 6, "304", "C1", "401", "2012-04-02", 5, 1, 1, 3, 0, 0);
    auto rows = ReadDeliveriesAndSales(March());
    Texts got;
    for (rows->First(); !rows->Eof(); rows->Next())
        got.push_back(rows->FieldByName("Dogovor").AsString() + " " + Num(*rows, "Vid") + " " +
                      Num(*rows, "DostKol") + "/" + Num(*rows, "DostSum") + " " +
                      Num(*rows, "ProdKol") + "/" + Num(*rows, "ProdSum"));
    EXPECT_EQ(got, (Texts{"C1 2 10/30 0/0", "C1 1 0/0 5/20", "C2 0 0/0 0/0"}));

    CatchPreview();
    ASSERT_TRUE(BuildPurchasesSalesByDeptContract(March()));
    EXPECT_EQ(Printed("KlCap"), (Texts{"Клиент: 15-Бета ООД"}));
    EXPECT_EQ(Printed("OtdCap"), (Texts{"Отдел Z1-Търговия"}));
    EXPECT_EQ(Printed("DogCap"), (Texts{"Договор C1-Доставка 2012", "Договор C2-Услуги"}));
    EXPECT_EQ(Printed("StCell2"), (Texts{"Стока Е", "Стока Е"}));
    EXPECT_EQ(Printed("Cell4"), (Texts{"05.03.2012", "06.03.2012", "08.03.2012"}));
    EXPECT_EQ(Printed("Cell5"), (Texts{"1001", "1002", "1004"}));
    EXPECT_EQ(Printed("Cell9"), (Texts{"3.00", "0.00", "0.00"}));
    EXPECT_EQ(Printed("Cell12"), (Texts{"0.00", "4.00", "0.00"}));
    EXPECT_EQ(Printed("DogTotal"),
              (Texts{"Общо за договор: C1 Доставка 2012", "Общо за договор: C2 Услуги"}));
    EXPECT_EQ(Printed("KlientDostSum"), (Texts{"30.00"}));
    EXPECT_EQ(Printed("KlientProdSum"), (Texts{"20.00"}));
    EXPECT_EQ(Printed("PathL"), (Texts{"(3-313).3210 Доставки и продажби по отдели и договори"}));
    EXPECT_EQ(Printed("OtDoLabel"), (Texts{"От 01.03.2012 до 31.03.2012 г."}));
}

// Chosen contract, department or article narrow the rows; a code that is SQL finds nothing.
TEST_P(DeptContract, ChosenCodesNarrowTheRows) {
    Line("D", 1, "304", "C1", "401", "2012-03-05", 1, 1, 10, 30, 0, 0);
    Line("D", 2, "304", "C2", "401", "2012-03-06", 2, 1, 4, 8, 0, 0);
    const struct {
        const char* what;
        std::string DeptContractParams::*field;
        const char* code;
        int rows;
    } cases[] = {{"contract C2", &DeptContractParams::Contract, "C2", 1},
                 {"no contract", &DeptContractParams::Contract, "0", 2},
                 {"department Z1", &DeptContractParams::Department, "Z1", 2},
                 {"department Z2", &DeptContractParams::Department, "Z2", 0},
                 {"article E", &DeptContractParams::Article, "E", 2},
                 {"SQL", &DeptContractParams::Article, "E' OR '1'='1", 0}};
    for (const auto& c : cases) {
        DeptContractParams p = March();
        p.*c.field = c.code;
        EXPECT_EQ(ReadDeliveriesAndSales(p)->RecordCount(), c.rows) << c.what;
    }
}

// The sale of 5 "E" at 4.00 with an average accounting value of 3.00 gains 5.00; a sale below
// its value shows the loss under "_"; documents with the same numbers in the two arrays stay
// apart; an article that sold nothing does not print.
TEST_P(DeptContract, TradeResultPerDocumentAndArticle) {
    Line("D", 1, "702", "C1", "411", "2012-03-06", 2, 1, 0, 0, 5, 20);
    Line("D", 2, "702", "C1", "304", "2012-03-06", 2, 1, 5, 15, 0, 0);
    Line("A", 3, "702", "C1", "411", "2012-03-02", 2, 1, 0, 0, 1, 2);
    Line("A", 4, "702", "C1", "304", "2012-03-02", 2, 1, 1, 3, 0, 0);
    Line("D", 5, "702", "C2", "304", "2012-03-07", 7, 1, 2, 6, 0, 0);
    Line("D", 6, "304", "C1", "401", "2012-03-05", 1, 1, 10, 30, 0, 0);
    auto rows = ReadTradeResult(March());
    Texts got;
    for (rows->First(); !rows->Eof(); rows->Next())
        got.push_back(rows->FieldByName("Arr").AsString() + " " +
                      rows->FieldByName("Dogovor").AsString() + " " + Num(*rows, "ProdSum") + "-" +
                      Num(*rows, "DostSum"));
    EXPECT_EQ(got, (Texts{"A C1 2-3", "D C1 20-15", "D C2 0-6"}));

    // From the 3rd: the daily document alone gains 5.00; the whole month: 6 sold for 22.00
    // against 18.00; to the 3rd: the archive's document alone loses 1.00. C2 sold nothing.
    const struct {
        int from, to;
        Texts quantity, price, plus, minus, total;
    } periods[] = {{3, 31, {"5.000"}, {"4.00"}, {"5.00"}, {""}, {"5.00"}},
                   {1, 31, {"6.000"}, {"3.67"}, {"4.00"}, {""}, {"4.00"}},
                   {1, 3, {"1.000"}, {"2.00"}, {""}, {"1.00"}, {"0.00"}}};
    for (const auto& c : periods) {
        DeptContractParams p = March();
        p.From = core::EncodeDate(2012, 3, c.from);
        p.To = core::EncodeDate(2012, 3, c.to);
        CatchPreview();
        ASSERT_TRUE(BuildTradeResultByDeptContract(p)) << c.from;
        EXPECT_EQ(Printed("Cell4"), c.quantity) << c.from;
        EXPECT_EQ(Printed("Cell6"), c.price) << c.from;
        EXPECT_EQ(Printed("Cell9"), c.plus) << c.from;
        EXPECT_EQ(Printed("Cell10"), c.minus) << c.from;
        EXPECT_EQ(Printed("KlientPlus"), c.total) << c.from;
        EXPECT_EQ(Printed("DogCap"), (Texts{"Договор C1-Доставка 2012"})) << c.from;
    }
    EXPECT_EQ(Printed("PathL"),
              (Texts{"(3-313).3215 Резултат от търговската дейност по отдели и договори"}));

    // Nothing sold: "Няма  данни".
    DeptContractParams c2 = March();
    c2.Contract = "C2";
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildTradeResultByDeptContract(c2));
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

// The steps: a period that ends before it begins is refused by its window; the contract pick closed
// without a choice reports every contract.
TEST_P(DeptContract, StepsFromPeriodToArticle) {
    Line("D", 1, "304", "C1", "401", "2012-03-05", 1, 1, 10, 30, 0, 0);
    Texts atArticle;
    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "31.03.2012");
        driver_.SetText(*f.FindControl("Fin"), "01.03.2012");
        driver_.Click(*f.FindControl("BitBtn1"));
        EXPECT_EQ(driver_.LastMessage(), "Невалиден период!");
        driver_.SetText(*f.FindControl("Start"), "01.03.2012");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TUniABoxForm", driver_.PressButton("OkBtn"));   // every department
    driver_.OnModal("TUniABoxForm", driver_.PressButton("ExitBtn")); // no contract
    driver_.OnModal("TUniABoxForm", [&](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(atArticle);
        driver_.Click(*f.FindControl("OkBtn"));
    });
    CatchPreview();
    ReportPurchasesSalesByDeptContract("Доставки и продажби по отдели и договори");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(atArticle,
              (Texts{"От=01.03.2012", "До=31.03.2012", "Отдел=За всички", "Договор=За всички"}));
    EXPECT_EQ(Printed("Cell5"), (Texts{"1001"}));
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

PELVA_BOTH_MODES(DeptContract);

} // namespace dept_contract_reports_test
} // namespace trade
