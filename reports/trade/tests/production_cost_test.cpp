// The cost of the produced items on both roads: quantity, direct, additional and full cost per
// unit and item from the main-production turnovers, the batches merged or not, the month range,
// the refusals, and the chain of its parameters under the summary window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/production/ProductionCost.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace production_cost_test {

using Texts = std::vector<std::string>;

// The mask gives the number of decimals: 10/3 is 3.33 with two and 3.333 with three. A quantity of
// zero yields 0 instead of a division, which the items with costs but no output rely on.
TEST(PerUnitValues, RoundedToThePriceMaskAndZeroWithoutQuantity) {
    EXPECT_DOUBLE_EQ(PerUnit(10, 3, "0.00"), 3.33);
    EXPECT_DOUBLE_EQ(PerUnit(10, 3, "#,##0.000"), 3.333);
    EXPECT_DOUBLE_EQ(PerUnit(10, 0, "0.00"), 0);
}

class ProductionCost : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Must match the year that Turnover writes into each row.
        common::CurrentSession().WorkYear = 2026;
        common::CurrentSession().PriceMask = "0.00";
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().QuantityMask = "0.00";
        // The session-wide lookup keeps pointing at a member of this fixture until TearDown clears
        // it.
        common::SetCatalogLookup(&lookup_);
        // Account 611 is the only production account added here. A.2 deliberately has no Mat row,
        // so its printed name is empty, while A is there for the name of the merged batches.
        Exec("INSERT OR REPLACE INTO DBProd.SmOsnPro (Smetka) VALUES ('611');"
             "INSERT OR REPLACE INTO DBKart.Zvena (Id, Text_Text) VALUES ('Z1', 'Шивашки цех');"
             "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', 'брой',"
             " 'бр.');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES"
             " ('A.1', 'Риза', '1'), ('A', 'Риза', '1'), ('B', 'Панталон', '1')");
        // A.1: 10 made in March for 100.00, 60.00 of it direct materials; A.2: 5 made for 40.00
        // without direct costs; B: 30.00 of direct costs and nothing made; April: 7 more of
        // A.1 for 70.00; an account outside the production is left out.
        Turnover("S_AMK_D", "611", "99", "A.1", "KtM3", 10);
        Turnover("S_AMS_D", "611", "99", "A.1", "KtM3", 100);
        // Direct costs are debits under An1 values 1 and 2, while the output and its full cost are
        // credits under 99. Additional cost is the remainder: 100.00-60.00=40.00 for A.1.
        Turnover("S_AMS_D", "611", "1", "A.1", "DtM3", 60);
        Turnover("S_AMK_D", "611", "99", "A.2", "KtM3", 5);
        Turnover("S_AMS_D", "611", "99", "A.2", "KtM3", 40);
        Turnover("S_AMS_D", "611", "2", "B", "DtM3", 30);
        // April sits in the tables ending in A and March in those ending in D, so a range over
        // both months has to add up the two sets.
        Turnover("S_AMK_A", "611", "99", "A.1", "KtM4", 7);
        Turnover("S_AMS_A", "611", "99", "A.1", "KtM4", 70);
        // If this account were counted, the March quantity of A.1 would be 1010 instead of 10.
        Turnover("S_AMK_D", "612", "99", "A.1", "KtM3", 1000);
    }
    void TearDown() override {
        // Cleared before the fixture and its lookup_ member are destroyed, otherwise the next test
        // would start with a dangling pointer.
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // Writes one turnover row for workshop Z1. The table name decides both the database and the
    // marker column, and the column name carries side and month, as KtM3 for a March credit.
    void Turnover(const std::string& table, const std::string& account, const std::string& an1,
                  const std::string& item, const std::string& column, double value) {
        const std::string alias = table.back() == 'A' ? "DbSysA." : "DbSysD.";
        const std::string mark = table.find("AMK") != std::string::npos ? "BelK" : "BelS";
        // Table and column names can't be bound as parameters, so they are joined into the text,
        // while the values go in through the placeholders.
        Server().OpenFirm()->Db().Execute("INSERT INTO " + alias + table +
                                              " (Godina, Smetka, An1, An2, An3, " + mark + ", " +
                                              column + ") VALUES (2026, ?, ?, 'Z1', ?, 0, ?)",
                                          {account, an1, item, value});
    }
    // IdMat|Kol|SumOsn|SumDop|SumVs|EdCenaOsn|EdCenaDop|EdCena
    static Texts Lines(data::MemTable& t) {
        Texts out;
        // Two fixed decimals make the comparison independent of floating-point noise such as
        // 60/22=2.7272..., which becomes 2.73.
        const auto n = [&t](const char* f) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f", t.FieldByName(f).AsFloat());
            return std::string(buf);
        };
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(t.FieldByName("IdMat").AsString() + "|" + n("Kol") + "|" + n("SumOsn") +
                          "|" + n("SumDop") + "|" + n("SumVs") + "|" + n("EdCenaOsn") + "|" +
                          n("EdCenaDop") + "|" + n("EdCena"));
        return out;
    }
    void CatchPreview() {
        // Dropping the old pages keeps an earlier print from satisfying the checks of a later one.
        // Call this before the report starts, because the preview is modal.
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    Texts Items(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(ProductionCost, CostsPerUnitAndItem) {
    // In the merged case A collects 10+5+7=22 pieces, 60.00 direct and 100+40+70=210.00 full cost,
    // so 150.00 is additional and the unit costs are 2.73, 6.82 and 9.55. B has direct costs
    // without output, which makes its additional cost 0-30=-30.00 and its unit costs zero.
    const struct {
        const char* what;
        int from, to;
        // When true, the part of the item number from the dot on is dropped, so A.1 and A.2 become
        // A, while B stays as it is.
        bool noLots;
        Texts lines;
    } cases[] = {
        {"March, batches apart",
         3,
         3,
         false,
         {"A.1|10.00|60.00|40.00|100.00|6.00|4.00|10.00",
          "A.2|5.00|0.00|40.00|40.00|0.00|8.00|8.00", "B|0.00|30.00|-30.00|0.00|0.00|0.00|0.00"}},
        {"March and April, batches merged",
         3,
         4,
         true,
         {"A|22.00|60.00|150.00|210.00|2.73|6.82|9.55", "B|0.00|30.00|-30.00|0.00|0.00|0.00|0.00"}},
        {"April alone reads only its columns",
         4,
         4,
         false,
         {"A.1|7.00|0.00|70.00|70.00|0.00|10.00|10.00"}},
        {"a month without turnover", 6, 6, false, {}},
    };
    for (const auto& c : cases) {
        ProductionCostQuery q;
        q.Year = 2026;
        q.FromMonth = c.from;
        q.ToMonth = c.to;
        q.NoLots = c.noLots;
        const auto rows = ProductionCostRows(q);
        // The table is read without a null check: a month without turnover has to give an empty
        // table, not a null pointer.
        EXPECT_EQ(Lines(*rows), c.lines) << c.what;
    }
}

TEST_P(ProductionCost, Refusals) {
    ProductionCostQuery q;
    q.Year = 2026;
    q.FromMonth = 5;
    q.ToMonth = 4;
    try {
        ProductionCostRows(q);
        // Reached only when nothing was thrown. ADD_FAILURE doesn't end the test, so the second
        // refusal is still tried.
        ADD_FAILURE() << "a period the wrong way";
    } catch (const core::Error& e) {
        EXPECT_STREQ(e.what(), "Невалиден период");
    }
    Exec("DELETE FROM DBProd.SmOsnPro");
    // January to April is a valid period again, which leaves the deleted accounts as the only
    // reason to refuse.
    q.FromMonth = 1;
    try {
        ProductionCostRows(q);
        ADD_FAILURE() << "no production accounts";
    } catch (const core::Error& e) {
        EXPECT_STREQ(e.what(), "Не е настоено производството 6.30.311");
    }
}

TEST_P(ProductionCost, StepsAndThePrint) {
    const auto ok = driver_.PressButton("BitBtn1");
    Texts summary;
    // The inner handler runs after this lambda has returned, so m is captured by value; a
    // reference to the parameter would dangle by then.
    const auto month = [&](const char* form, const char* m) {
        driver_.OnModal(form, [&, m](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), m);
            ok(f);
        });
    };
    driver_.OnModal("TFormGod", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2026");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    month("TFormMesFrom", "3");
    month("TFormMesTo", "3");
    // The parameter lines are collected while the summary window is open, before it is confirmed
    // and the report goes on to the preview.
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(summary);
        ok(f);
    });
    CatchPreview();
    ReportProductionCost("Себестойност на продукцията по звена");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(summary, (Texts{"Година=2026", "От месец=3", "До месец=3"}));
    EXPECT_EQ(Items("QRMemo1"), Texts{"СПРАВКА ЗА СЕБЕСТОЙНОСТТА НА ПРОИЗВЕДЕНАТА ПРОДУКЦИЯ"});
    EXPECT_EQ(Items("MesGodL"), Texts{"От Месец: 3  До Месец: 3  Година: 2026"});
    EXPECT_EQ(Items("ZvenoL"), Texts{"Звено №Z1-Шивашки цех"});
    EXPECT_EQ(Items("IDMat"), (Texts{"A.1", "A.2", "B"}));
    EXPECT_EQ(Items("ImeMat"), (Texts{"Риза", "", "Панталон"}));
    EXPECT_EQ(Items("EdCena"), (Texts{"10.00", "8.00", "0.00"}));
    // The workshop's full cost is 100.00+40.00+0.00, and the direct total below is 60.00+30.00.
    EXPECT_EQ(Items("ZvSumVs"), Texts{"140.00"});
    EXPECT_EQ(Items("TotSumOsn"), Texts{"90.00"});

    // A last month before the first ends the report.
    driver_.OnModal("TFormGod", [&](ui::Form& f) { driver_.Click(*f.FindControl("OkBtn")); });
    // No answer is prepared for the summary window or the preview, because the report must stop
    // right after the second month.
    month("TFormMesFrom", "5");
    month("TFormMesTo", "4");
    ReportProductionCost("Себестойност на продукцията по звена");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The steps refuse with their own message, ending in an exclamation mark, unlike the error
    // text that ProductionCostRows throws.
    EXPECT_EQ(driver_.LastMessage(), "Невалиден период!");
    // The refused run must not leave the summary window behind either.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

PELVA_BOTH_MODES(ProductionCost);

} // namespace production_cost_test
} // namespace trade
