// The stock of a kind of accounts from the month's value and quantity cuts of both arrays, the
// year rule, and the pick list of materials over it.
#include <gtest/gtest.h>

#include "common/TFormHelp.h"
#include "common/WorkSession.h"
#include "ledger/reports/registers/StockCuts.h"
#include "platform/data/Query.h"
#include "testing/FirmModes.h"

namespace ledger {
namespace stock_cuts_test {

class StockCuts : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("UPDATE DBSys.SchYearMon SET Year = 2012");
        Exec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind) VALUES ('302', 'm'), ('304', "
             "'S')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FlStop) VALUES "
             "('M1', 'Брашно', 0), ('M2', 'Захар', 1)");
        // M1: 10 at the opening, 4 in (February) and 6 out (April); M2 (stopped): 5 in
        // February. Values at 2 each.
        Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, DtNach, DtM2, KtM4) VALUES "
             "(2012, '302', 'M1', 10, 4, 6), (2012, '302', 'M2', 0, 5, 0), "
             "(2012, '304', 'G1', 7, 0, 0)");
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, DtNach, DtM2, KtM4) VALUES "
             "(2012, '302', 'M1', 20, 8, 12), (2012, '302', 'M2', 0, 10, 0)");
    }
    std::vector<std::string> Nal() {
        data::Query q(common::WorkSession());
        q.SetSQL("SELECT Shiff || ':' || Name || ':' || Kol || ':' || Stojn FROM Temp.Nal "
                 "ORDER BY Shiff");
        q.Open();
        std::vector<std::string> out;
        for (q.First(); !q.Eof(); q.Next())
            out.push_back(q.Fields(0).AsString());
        return out;
    }
};

TEST_P(StockCuts, StockOfTheKindAtTheEndOfTheMonth) {
    ASSERT_TRUE(BuildStockCutsByKind("M", 2012, 3, "An1", "", {}, {}));
    EXPECT_EQ(Nal(), (std::vector<std::string>{"M1:Брашно:14.0:28.0", "M2:Захар:5.0:10.0"}));
    ASSERT_TRUE(
        BuildStockCutsByKind("m", 2012, 4, "An1", "", {}, {"Mat", "ID", "Text_Text", true}));
    EXPECT_EQ(Nal(), std::vector<std::string>{"M1:Брашно:8.0:16.0"});
    // A list of accounts instead of a kind.
    ASSERT_TRUE(BuildStockCutsByKind("304", 2012, 1, "An1", "", {}, {}));
    EXPECT_EQ(Nal().size(), 1u);
}

TEST_P(StockCuts, TheNextYearStartsFromTheOldYearsStock) {
    ASSERT_TRUE(
        BuildStockCutsByKind("M", 2013, 1, "An1", "", {}, {"Mat", "ID", "Text_Text", true}));
    EXPECT_EQ(Nal(), std::vector<std::string>{"M1:Брашно:8.0:16.0"});
    // Two years on: the warning, and the old stock table stays.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildStockCutsByKind("M", 2014, 1, "An1", "", {}, {}));
    EXPECT_EQ(driver_.LastMessage(), "Счетоводна година: 2012\n\rГодина документа: 2014?!?");
    EXPECT_EQ(Nal(), std::vector<std::string>{"M1:Брашно:8.0:16.0"});
}

TEST_P(StockCuts, PickListOfTheMaterials) {
    std::string caption, result, extra;
    int width = 0, rows = 0;
    driver_.OnModal("TFormHelp", [&](ui::Form& f) {
        auto& help = dynamic_cast<common::TFormHelp&>(f);
        caption = help.WinName;
        width = f.Width();
        rows = help.CDSHelp.RecordCount();
        f.SetModalResult(ui::mrCancel);
    });
    PickMaterialFromStock("M", 2012, 3, "An1", "M", {}, {}, "", extra, result);
    EXPECT_EQ(caption, "Картотека на материалите");
    EXPECT_EQ(width, 695);
    EXPECT_EQ(rows, 2);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    result = "old";
    PickMaterialFromStock("M", 2015, 3, "An1", "", {}, {}, "", extra, result);
    EXPECT_TRUE(result.empty());
}

PELVA_BOTH_MODES(StockCuts);

} // namespace stock_cuts_test
} // namespace ledger
