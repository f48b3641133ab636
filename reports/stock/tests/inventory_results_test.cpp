// The inventory results and the protocols of shortages and surpluses on both roads: a debit
// balance of the inventory account a shortage, a credit balance a surplus, the balance rows of an
// article added up, each protocol only its own rows, no inventory account said and nothing read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/stock/InventoryResults.h"
#include "testing/FirmModes.h"

namespace stock {
namespace inventory_results_test {

class InventoryResults : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = Ws().Session();
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.00";
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), "
             "('2', 'Магазин')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('C', 'Цимент'), "
             "('D', 'Дъски')");
    }
    void InventoryAccount(const std::string& account) {
        Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
             "(4, 702, 800, 4, '" +
             account + "')");
    }
    // A March turnover of the inventory account: a positive quantity and value on the debit
    // side, a negative one on the credit side; An3 tells balance rows of one article apart.
    void Balance(const std::string& warehouse, const std::string& article, double qty, double value,
                 bool archive = true, const std::string& an3 = "") {
        const char* suffix = archive ? "A" : "D";
        const std::string alias = archive ? "DbSysA" : "DbSysD";
        const auto row = [&](const char* table, const char* mark, double v) {
            Exec("INSERT INTO " + alias + "." + table + suffix +
                 " (Godina, Smetka, An1, An2, An3, " + mark +
                 ", DtM3, KtM3) VALUES (2013, '609', '" + warehouse + "', '" + article + "', '" +
                 an3 + "', 0, " + std::to_string(v > 0 ? v : 0) + ", " +
                 std::to_string(v < 0 ? -v : 0) + ")");
        };
        row("S_AMK_", "BelK", qty);
        row("S_AMS_", "BelS", value);
    }
    // "warehouse article shortage/surplus value" per row.
    std::vector<std::string> Rows(int type, const std::string& warehouse = "") {
        InventoryParams p;
        p.Year = 2013;
        p.Month = 3;
        p.Type = type;
        p.Warehouse = warehouse;
        auto rows = BuildInventoryResults(p);
        EXPECT_TRUE(rows) << driver_.LastMessage();
        std::vector<std::string> out;
        if (!rows)
            return out;
        const auto n = [&rows](const char* f) {
            return core::FormatFloat("0.##", rows->FieldByName(f).AsFloat());
        };
        for (rows->First(); !rows->Eof(); rows->Next())
            out.push_back(rows->FieldByName("Sklad").AsString() + " " +
                          rows->FieldByName("Mat").AsString() + " " + n("Lipsa") + "/" +
                          n("Izlisak") + " " + n("Stoinost"));
        return out;
    }
    void Code(const char* dialog, const char* field, const std::string& text, const char* button) {
        driver_.OnModal(dialog, [this, field, text, button](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            driver_.Click(*f.FindControl(button));
        });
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
    std::vector<std::string> summary_;
    std::string caption_;
    std::vector<std::pair<std::string, std::string>> printed_;
};

// +3 of "C" (two balance rows of 1 and 2, one in each array) and −2 of "D" in warehouse 1.
TEST_P(InventoryResults, ShortageAndSurplusKeptAndRowsAddedUp) {
    InventoryAccount("609");
    Balance("1", "C", 1, 10);
    Balance("1", "C", 2, 20, false);
    Balance("1", "D", -2, -8);
    Balance("2", "D", 1, 4, true, "x");
    Balance("2", "D", -1, -4, true, "y"); // nets to nothing
    EXPECT_EQ(Rows(1), (std::vector<std::string>{"1 C 3/0 30", "1 D 0/2 8"}));
    EXPECT_EQ(Rows(2), std::vector<std::string>{"1 C 3/0 30"});
    EXPECT_EQ(Rows(3), std::vector<std::string>{"1 D 0/2 8"});
    EXPECT_EQ(Rows(1, "2"), std::vector<std::string>{});
}

// An inventory moves its quantity on the stock account only, against the inventory account: a
// shortage of 3 "C" credited to 304 and a surplus of 2 "D" debited to it in March read as the
// inventory account's; another document's or April's lines against it do not count.
TEST_P(InventoryResults, AnInventorysStockLinesGiveItsDifferences) {
    InventoryAccount("609");
    Balance("1", "C", 0, 30);
    Balance("1", "D", 0, -8);
    struct StockLine {
        const char* Alias;
        int Month, Ned;
        const char* Article;
        double KolDt, KolKt;
    };
    int no = 0;
    for (const StockLine& l : {StockLine{"DbSysA.S_MST_A", 3, 313, "C", 0, 3},
                               StockLine{"DbSysD.S_MST_D", 3, 313, "D", 2, 0},
                               StockLine{"DbSysA.S_MST_A", 4, 313, "C", 0, 5},
                               StockLine{"DbSysA.S_MST_A", 3, 301, "C", 0, 7}})
        Exec(std::string("INSERT INTO ") + l.Alias +
             " (Smetka, An1, An2, Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN, NStat, KolDt, "
             "KolKt, KorSm, KorAn1, KorAn2) VALUES ('304', '1', '" +
             l.Article + "', 2013, " + std::to_string(l.Month) + ", " + std::to_string(++no) +
             ", " + std::to_string(l.Ned) + ", 1, 1, 1, 0, " + std::to_string(l.KolDt) + ", " +
             std::to_string(l.KolKt) + ", '609', '1', '" + l.Article + "')");
    EXPECT_EQ(Rows(1), (std::vector<std::string>{"1 C 3/0 30", "1 D 0/2 8"}));
    EXPECT_EQ(Rows(2, "1"), std::vector<std::string>{"1 C 3/0 30"});
    EXPECT_EQ(Rows(1, "2"), std::vector<std::string>{});
}

// 730 for every warehouse through its windows: the result's groups and totals.
TEST_P(InventoryResults, ResultThroughItsWindows) {
    InventoryAccount("609");
    Balance("1", "C", 3, 30);
    Balance("1", "D", -2, -8);
    Code("TFormGod", "GodCB", "2013", "OkBtn");
    Code("TFormMes", "MesCB", "3", "OkBtn");
    Code("TSkladForm", "NSkladE", "", "BitBtn1");
    ConfirmAndPreview();
    ReportInventoryResults("Резултат от инвентаризацията");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(summary_, (std::vector<std::string>{"Година=2013", "Месец=3",
                                                  "Склад=Общо - за всички складове"}));
    EXPECT_EQ(caption_, "Резултат от инвентаризацията");
    EXPECT_EQ(Texts("PathL").at(0), "(3-312) №730 Резултат от инвентаризацията");
    EXPECT_EQ(Texts("TitleL"), std::vector<std::string>{"РЕЗУЛТАТ ОТ ИНВЕНТАРИЗАЦИЯТА"});
    EXPECT_EQ(Texts("SkladExpr"), std::vector<std::string>{"№1-Централен"});
    EXPECT_EQ(Texts("Lipsa"), (std::vector<std::string>{"3.00", "0.00"}));
    EXPECT_EQ(Texts("Izlisak"), (std::vector<std::string>{"0.00", "2.00"}));
    EXPECT_EQ(Texts("SumLipsa"), std::vector<std::string>{"3.00"});
    EXPECT_EQ(Texts("SumIzlisak"), std::vector<std::string>{"2.00"});
    EXPECT_EQ(Texts("SumStoinost"), std::vector<std::string>{"38.00"});
}

// 732 asks again for an empty warehouse, then prints the surpluses of warehouse 1 only.
TEST_P(InventoryResults, SurplusProtocolNeedsAWarehouse) {
    InventoryAccount("609");
    Balance("1", "C", 3, 30);
    Balance("1", "D", -2, -8);
    Code("TFormGod", "GodCB", "2013", "OkBtn");
    Code("TFormMes", "MesCB", "3", "OkBtn");
    Code("TSkladForm", "NSkladE", "", "BitBtn1");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Code("TSkladForm", "NSkladE", "1", "BitBtn1");
    ConfirmAndPreview();
    ReportInventoryDifferences("Протокол за установени излишъци", false);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("PathL").at(0), "(3-312) №732 Протокол за установени излишъци");
    EXPECT_EQ(Texts("QRLabel1"), std::vector<std::string>{"ПРОТОКОЛ ЗА УСТАНОВЕНИ ИЗЛИШЪЦИ"});
    EXPECT_EQ(Texts("MatName"), std::vector<std::string>{"Дъски"});
    EXPECT_EQ(Texts("Kol"), std::vector<std::string>{"2.00"});
    EXPECT_EQ(Texts("SumKol"), std::vector<std::string>{"2.00"});
}

// No inventory account: the settings message and no report.
TEST_P(InventoryResults, NoInventoryAccountSaysWhereToSetIt) {
    Balance("1", "C", 3, 30);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    InventoryParams p;
    p.Year = 2013;
    p.Month = 3;
    PrintInventoryResults("Резултат от инвентаризацията", p);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(),
              "Липсва Сметка за Инвентаризация\n(4-702).800 Параметри на материалните запаси");
}

PELVA_BOTH_MODES(InventoryResults);

} // namespace inventory_results_test
} // namespace stock
