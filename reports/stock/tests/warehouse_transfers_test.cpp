// The transfers between warehouses on both roads: a transfer counted once from its receiving
// line, the warehouse, article, kind and period filters, lots merged, the list of transfer
// documents, and the steps asking a bad answer again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/stock/TPrnMoveSkl_Frm.h"
#include "reports/stock/TfmMovement.h"
#include "reports/stock/WarehouseTransfers.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"

namespace stock {
namespace warehouse_transfers_test {

struct Move {
    std::string From, To, Article, Day; // Day ISO
    double Qty = 0, Sum = 0;
    int Ned = 301;
    bool Archive = true;
};

class WarehouseTransfers : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = Ws().Session();
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.00";
        s.PriceMask = "#,##0.00";
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), "
             "('2', 'Магазин'), ('3', 'Цех')");
        Exec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('302', 'M', 1, 2)");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('C', 'Цимент'), "
             "('D', 'Дъски'), ('A1', 'Лепило')");
    }
    // A transfer as it is posted: the receiving warehouse's debit line and the sending
    // warehouse's credit line, each naming the other's warehouse.
    void Post(const Move& m) {
        ++no_;
        const std::string table = m.Archive ? "DbSysA.S_MST_A" : "DbSysD.S_MST_D";
        const std::string head =
            "INSERT INTO " + table +
            " (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc, DataSch, SAR1, SAR2, SARN, "
            "NStat, SumDt, KolDt, SumKt, KolKt, KorSm, KorAn1, KorAn2) VALUES ('302', '";
        const std::string doc =
            m.Day.substr(0, 4) + ", " + std::to_string(std::stoi(m.Day.substr(5, 2))) + ", ";
        const auto tail = [&](int row) {
            return std::to_string(2 * no_ + row) + ", " + std::to_string(m.Ned) + ", '" +
                   std::to_string(no_) + "', '" + m.Day + "', " + std::to_string(no_) + ", 1, " +
                   std::to_string(row + 1) + ", 1, ";
        };
        Exec(head + m.To + "', '" + m.Article + "', " + doc + tail(0) + std::to_string(m.Sum) +
             ", " + std::to_string(m.Qty) + ", 0, 0, '302', '" + m.From + "', '" + m.Article +
             "')");
        Exec(head + m.From + "', '" + m.Article + "', " + doc + tail(1) + "0, 0, " +
             std::to_string(m.Sum) + ", " + std::to_string(m.Qty) + ", '302', '" + m.To + "', '" +
             m.Article + "')");
    }
    static TransfersParams January() {
        TransfersParams p;
        p.From = core::EncodeDate(2013, 1, 1);
        p.To = core::EncodeDate(2013, 1, 31);
        p.SubjectText = "Материали";
        return p;
    }
    // "from>to article qty" per row.
    std::vector<std::string> Rows(const TransfersParams& p) {
        auto rows = BuildTransferRows(p);
        EXPECT_TRUE(rows) << driver_.LastMessage();
        std::vector<std::string> out;
        if (!rows)
            return out;
        for (rows->First(); !rows->Eof(); rows->Next())
            out.push_back(rows->FieldByName("OtSklad").AsString() + ">" +
                          rows->FieldByName("VSklad").AsString() + " " +
                          rows->FieldByName("MatN").AsString() + " " +
                          core::FormatFloat("0.##", rows->FieldByName("Kol").AsFloat()));
        return out;
    }
    void Keep(const report::PreparedPages& pages) {
        printed_.clear();
        for (int i = 0; i < pages.PageCount(); ++i)
            for (const report::PageItem& item : pages.Page(i)->Items)
                printed_.emplace_back(item.Name, item.Text);
    }
    std::vector<std::string> Texts(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& [n, text] : printed_)
            if (n == name)
                out.push_back(text);
        return out;
    }
    void Code(const char* dialog, const char* field, const std::string& text,
              const char* button = "BitBtn1") {
        driver_.OnModal(dialog, [this, field, text, button](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            driver_.Click(*f.FindControl(button));
        });
    }
    void Radio(const char* dialog, int item) {
        driver_.OnModal(dialog, [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, item - 1);
            driver_.Click(r.BitBtn1);
        });
    }
    void ConfirmAndPreview() {
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            reporting::infotest::AddReportInfoLines(summary_);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            caption_ = f.Caption();
            Keep(*p.QR->Prepared());
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    int no_ = 0;
    std::vector<std::string> summary_;
    std::string caption_;
    std::vector<std::pair<std::string, std::string>> printed_;
};

// 721 as a clerk answers it: January 2013, materials, an unknown sending warehouse asked again,
// no warehouse filter, no article, book value. The transfer of 4 prints once, not from both its
// lines.
TEST_P(WarehouseTransfers, MonthlyThroughItsWindowsOneLinePerTransfer) {
    Post({"1", "2", "C", "2013-01-10", 4, 40});
    Code("TFormGod", "GodCB", "2013", "OkBtn");
    Code("TFormMes", "MesCB", "1", "OkBtn");
    Radio("TFMatOrStoka", 1);
    Code("TSkladForm", "NSkladE", "7");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Code("TSkladForm", "NSkladE", "");
    Code("TSkladForm", "NSkladE", "");
    Radio("TWidDnevnikForm", 1); // no receiving person
    Code("TMaterialForm", "Edit1", "");
    Radio("TWidDnevnikForm", 1);
    ConfirmAndPreview();
    ReportWarehouseTransfers("Преместване между складове за месец", 301, false);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(driver_.Messages().at(0).Text, "Няма такъв склад в картотеката!");
    EXPECT_EQ(summary_, (std::vector<std::string>{
                            "От =01.01.2013", "До =31.01.2013", "Справката е за=материали",
                            "От склад=Всички складове", "Към склад=Всички складове"}));
    EXPECT_EQ(caption_, "ПРЕМЕСТВАНИЯ НА МАТЕРИАЛИ ПО СКЛАДОВЕ");
    EXPECT_EQ(Texts("QRLabel1"), std::vector<std::string>{"Премествания на материали по складове"});
    EXPECT_EQ(Texts("PeriodL"), std::vector<std::string>{"От 01.01.2013 до 31.01.2013"});
    EXPECT_EQ(Texts("PathL").at(0), "(3-312) №Преместване между складове за месец");
    EXPECT_EQ(Texts("OtSkladL"), std::vector<std::string>{"От склад: 1 - Централен"});
    EXPECT_EQ(Texts("VSkladL"), std::vector<std::string>{"В склад: 2 - Магазин"});
    EXPECT_EQ(Texts("Rcap"), std::vector<std::string>{"1"});
    EXPECT_EQ(Texts("MatName"), std::vector<std::string>{"Цимент"});
    EXPECT_EQ(Texts("Kol"), std::vector<std::string>{"4.00"});
    EXPECT_EQ(Texts("Price"), std::vector<std::string>{"10.00"});
    EXPECT_EQ(Texts("SumStoin"), std::vector<std::string>{"40.00"});
}

TEST_P(WarehouseTransfers, FiltersOfWarehousesArticleKindAndPeriod) {
    Post({"1", "2", "C", "2013-01-10", 4, 40});
    Post({"1", "2", "C", "2013-01-20", 1, 10, 301, false}); // the daily array adds to the row
    Post({"2", "3", "D", "2013-01-11", 2, 6});
    Post({"1", "3", "C", "2013-01-12", 5, 50, 309}); // a temporary import
    Post({"1", "2", "C", "2013-02-01", 7, 70});      // after the month
    struct Case {
        const char* Name;
        std::string From, To, Article;
        int Ned;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"all", "", "", "", 301, {"1>2 C 5", "2>3 D 2"}}, {"from 1", "1", "", "", 301, {"1>2 C 5"}},
        {"to 3 only", "", "3", "", 301, {"2>3 D 2"}},     {"from 1 to 3", "1", "3", "", 301, {}},
        {"article D", "", "", "D", 301, {"2>3 D 2"}},     {"309", "", "", "", 309, {"1>3 C 5"}},
    };
    for (const Case& c : cases) {
        TransfersParams p = January();
        p.FromWarehouse = c.From;
        p.ToWarehouse = c.To;
        p.Material = c.Article;
        p.DocType = c.Ned;
        EXPECT_EQ(Rows(p), c.Expected) << c.Name;
    }
    // A code written as SQL is only a code that matches nothing.
    TransfersParams quoted = January();
    quoted.FromWarehouse = "1' OR '1'='1";
    EXPECT_EQ(Rows(quoted), std::vector<std::string>{});
}

// With the lots setting on, "Без партиди" merges the lots of A1; "С партиди" keeps them.
TEST_P(WarehouseTransfers, LotsMergedIntoTheirArticle) {
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(1, 380, 3712, 14, 'True')");
    Post({"1", "2", "A1.1", "2013-01-10", 2, 20});
    Post({"1", "2", "A1.2", "2013-01-11", 3, 30});
    TransfersParams p = January();
    EXPECT_EQ(Rows(p), std::vector<std::string>{"1>2 A1 5"});
    p.WithLots = true;
    EXPECT_EQ(Rows(p), (std::vector<std::string>{"1>2 A1.1 2", "1>2 A1.2 3"}));
}

// Valued at the list's sale prices of the period's end, rounded up to the amount mask; an article
// the list does not price is valued at nothing.
TEST_P(WarehouseTransfers, ValuedAtSalePrices) {
    Exec("INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Дребно')");
    Exec("INSERT OR REPLACE INTO DBKart.PricesMat (Id, IdMat, Price) VALUES ('1', 'C', 2.3333)");
    Post({"1", "2", "C", "2013-01-10", 4, 40});
    Post({"2", "3", "D", "2013-01-11", 2, 6});
    TransfersParams p = January();
    p.PriceList = "1";
    auto rows = BuildTransferRows(p);
    ASSERT_TRUE(rows) << driver_.LastMessage();
    std::vector<std::string> values;
    for (rows->First(); !rows->Eof(); rows->Next())
        values.push_back(rows->FieldByName("MatN").AsString() + " " +
                         core::FormatFloat("0.00", rows->FieldByName("Stoin").AsFloat()));
    EXPECT_EQ(values, (std::vector<std::string>{"C 9.34", "D 0.00"}));
}

// 722 "Обобщена": the transfer documents of the period with their warehouses and value.
TEST_P(WarehouseTransfers, PeriodicSummaryListsTheDocuments) {
    Post({"1", "2", "C", "2013-01-10", 4, 40});
    Exec("INSERT INTO DBSys.Prem_Skl (NoIsk, Year, Month, Data, Otskl, ToSkl, SumKol, Sar1, Sar2) "
         "VALUES ('1', 2013, 1, '2013-01-10', '1', '2', 4, 1, 1), ('9', 2013, 3, '2013-03-02', "
         "'1', '3', 8, 9, 1)");
    Radio("TWidDnevnikForm", 2);
    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.01.2013");
        driver_.SetText(*f.FindControl("Fin"), "31.01.2013");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    Radio("TFMatOrStoka", 1);
    Code("TSkladForm", "NSkladE", "");
    Code("TSkladForm", "NSkladE", "");
    Radio("TWidDnevnikForm", 1); // no receiving person
    ConfirmAndPreview();
    ReportWarehouseTransfers("Преместване между складове за период", 301, true);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("Per"), std::vector<std::string>{"от 01.01.2013г. до 31.01.2013г."});
    EXPECT_EQ(Texts("Arh").at(0), "(3-312)Преместване между складове за период");
    EXPECT_EQ(Texts("NoIsk"), std::vector<std::string>{"1"});
    EXPECT_EQ(Texts("Data"), std::vector<std::string>{"10.01.2013"});
    EXPECT_EQ(Texts("OtSkl"), std::vector<std::string>{"1 - Централен"});
    EXPECT_EQ(Texts("ToSkl"), std::vector<std::string>{"2 - Магазин"});
    EXPECT_EQ(Texts("TotalKol"), std::vector<std::string>{"4.00"});
    EXPECT_EQ(Texts("TotalSt"), std::vector<std::string>{"40.00"});
}

// The receiving person chosen through its windows (an unknown one asked again): only the
// transfers whose document names that person as receiving count, and the layout says whose.
TEST_P(WarehouseTransfers, FilteredByTheReceivingPerson) {
    Exec("INSERT OR REPLACE INTO DBKart.Mol (Id, Text_Text) VALUES ('5', 'Петров'), ('6', "
         "'Иванов')");
    Post({"1", "2", "C", "2013-01-10", 4, 40});
    Post({"1", "3", "C", "2013-01-12", 2, 20});
    Post({"1", "2", "D", "2013-01-14", 1, 10}); // no register row: no person
    Exec("INSERT INTO DBSys.Prem_Skl (NoIsk, Year, Month, Data, Otskl, ToSkl, Sar1, Sar2, MOL2) "
         "VALUES ('1', 2013, 1, '2013-01-10', '1', '2', 1, 1, '5'), ('2', 2013, 1, "
         "'2013-01-12', '1', '3', 2, 1, '6')");
    auto p = January();
    p.Mol = "5";
    EXPECT_EQ(Rows(p), std::vector<std::string>{"1>2 C 4"});
    p.Mol = "";
    EXPECT_EQ(Rows(p), (std::vector<std::string>{"1>2 C 4", "1>2 D 1", "1>3 C 2"}));

    Code("TFormGod", "GodCB", "2013", "OkBtn");
    Code("TFormMes", "MesCB", "1", "OkBtn");
    Radio("TFMatOrStoka", 1);
    Code("TSkladForm", "NSkladE", "");
    Code("TSkladForm", "NSkladE", "");
    Radio("TWidDnevnikForm", 2);
    Code("TMolForm", "NSkladE", "9");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Code("TMolForm", "NSkladE", "6");
    Code("TMaterialForm", "Edit1", "");
    Radio("TWidDnevnikForm", 1);
    ConfirmAndPreview();
    ReportWarehouseTransfers("Преместване между складове за месец", 301, false);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.Messages().at(0).Text, "Няма такъв МОЛ в картотеката!");
    EXPECT_EQ(Texts("MOLFilt"), std::vector<std::string>{"За МОЛ: 6 - Иванов"});
    EXPECT_EQ(Texts("VSkladL"), std::vector<std::string>{"В склад: 3 - Цех"});
    EXPECT_EQ(Texts("Kol"), std::vector<std::string>{"2.00"});
}

// The transfers with import (724) name their receiving person in their own register.
TEST_P(WarehouseTransfers, TransfersWithImportFilteredByTheReceivingPerson) {
    Post({"90", "2", "C", "2013-01-10", 4, 40, 309});
    Post({"90", "3", "C", "2013-01-12", 2, 20, 309});
    Post({"1", "2", "D", "2013-01-14", 1, 10}); // a transfer (301) of the same person
    Exec("INSERT INTO DBSys.MPreVnos (NoIsk, Year, Month, ArhNo1, ArhNo2, OtSkl, ToSkl, MOL2) "
         "VALUES ('1', 2013, 1, 1, 1, '90', '2', '5'), ('2', 2013, 1, 2, 1, '90', '3', '6')");
    Exec("INSERT INTO DBSys.Prem_Skl (NoIsk, Year, Month, Data, Otskl, ToSkl, Sar1, Sar2, MOL2) "
         "VALUES ('1', 2013, 1, '2013-01-14', '1', '2', 3, 1, '5')");
    auto p = January();
    p.DocType = 309;
    p.Mol = "5";
    EXPECT_EQ(Rows(p), std::vector<std::string>{"90>2 C 4"});
    p.Mol = "6";
    EXPECT_EQ(Rows(p), std::vector<std::string>{"90>3 C 2"});
    p.Mol = "7";
    EXPECT_EQ(Rows(p), std::vector<std::string>{});
    p.DocType = 301;
    p.Mol = "5";
    EXPECT_EQ(Rows(p), std::vector<std::string>{"1>2 D 1"});
}

TEST_P(WarehouseTransfers, NothingMovedSaysSo) {
    Post({"1", "2", "C", "2013-02-10", 4, 40});
    TransfersParams p = January();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    BuildWarehouseTransfers("Преместване между складове за месец", p);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
}

PELVA_BOTH_MODES(WarehouseTransfers);

} // namespace warehouse_transfers_test
} // namespace stock
