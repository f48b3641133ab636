// The breakdowns of a period on both roads: the components of each broken-down article with
// their share and unit price, the filters by article prefix, contractor and lots, the chain of
// its parameters, and the operation's refusal of an over-long code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/production/BreakdownsForPeriodReport.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/StoredDocumentRows.h"

namespace trade {
namespace breakdowns_for_period_test {

using Texts = std::vector<std::string>;

// Checks the breakdown arithmetic by itself, then the printed report of a period over stored
// documents. The fixture's Breakdown stores one article with its parts, March gives the query for
// the whole month, and CatchPreview with Rows turns the caught pages into comparable texts. The
// tests vary the query's Item, Supplier and NoLots, and the last one reaches the same report
// through the dialog steps. Answers to modal windows have to be queued on driver_ before the call
// that opens them.
TEST(BreakdownDivisions, GuardedByTheirDivisor) {
    // The share is the part's quantity over the article's: 20 / 10 * 100 = 200, so it may pass 100
    // percent. A zero divisor yields 0 in both functions.
    EXPECT_DOUBLE_EQ(BreakdownSharePercent(20, 10), 200);
    EXPECT_DOUBLE_EQ(BreakdownSharePercent(5, 0), 0);
    EXPECT_DOUBLE_EQ(BreakdownPrice(60, 20), 3);
    EXPECT_DOUBLE_EQ(BreakdownPrice(10, 0), 0);
    EXPECT_EQ(WithoutLot("A.1"), "A");
    // Only the text after the last dot is cut, so a code with two dots keeps its first suffix.
    EXPECT_EQ(WithoutLot("A.1.2"), "A.1");
    EXPECT_EQ(WithoutLot("A"), "A");
}

// Holds the session masks, the catalogue rows and the lookup that the report needs, and the pages
// of the last preview.
class BreakdownsForPeriod : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().QuantityMask = "0.00";
        common::CurrentSession().AmountMask = "0.00";
        // The session gets a pointer to a member of this fixture, so TearDown has to take it back
        // before the fixture is destroyed.
        common::SetCatalogLookup(&lookup_);
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', 'брой',"
             " 'бр.');"
             "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('77', 'Доставчик ООД');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('P', 'Изделие П')");
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    struct Part {
        // Unit defaults to "1", the code SetUp stores as "брой", so the tests list just code,
        // quantity and value.
        std::string Code, Kol, Value, Unit = "1";
    };
    // A breakdown of kol pieces of the article (worth value) into its parts, dated on day of
    // March 2026; contractor in the head's 21st value.
    void Breakdown(std::int64_t sar, int ned, int day, const std::string& article,
                   const std::string& kol, const std::string& value, const std::vector<Part>& parts,
                   const std::string& contractor = "") {
        // The head is filled by position, and the indexes count from 0: article at 11, quantity at
        // 18, value at 19, contractor at 20. Without a contractor the head is cut to 20 values, so
        // the contractor's place is missing altogether and not merely empty.
        std::vector<std::string> head(28);
        head[1] = std::to_string(sar);
        head[11] = article;
        head[18] = kol;
        head[19] = value;
        if (!contractor.empty())
            head[20] = contractor;
        else
            head.resize(20);
        std::vector<testkit::StoredRow> rows{{3151, head}};
        for (const Part& p : parts)
            rows.push_back({3153, {p.Code, "Име " + p.Code, p.Unit, p.Kol, p.Value, ""}});
        auto firm = Server().OpenFirm();
        // Days below 10 need the added zero to stay ISO dates: 2 gives "2026-03-02" and 10 gives
        // "2026-03-10".
        const std::string d = (day < 10 ? "2026-03-0" : "2026-03-") + std::to_string(day);
        testkit::AddStoredDocument(firm->Db(), ned, 2026, 3, sar, sar, d, rows);
    }
    void CatchPreview() {
        // Dropping the old pages first means that a build ending in a message leaves none behind,
        // and the check for no rows sees no earlier report.
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    // The texts of the named items, row by row joined by "|".
    Texts Rows(const std::vector<std::string>& names) const {
        return testkit::PrintedRows(pages_, names);
    }
    static BreakdownPeriodQuery March() {
        BreakdownPeriodQuery q;
        q.From = core::EncodeDate(2026, 3, 1);
        q.To = core::EncodeDate(2026, 3, 31);
        return q;
    }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

// 10 of "P" into 20 of "C1" worth 60.00 and 10 of "C2" worth 40.00; "Z" broken down with
// quantity 0 and a part of quantity 0: their share and price print 0.00.
TEST_P(BreakdownsForPeriod, SharesAndUnitPricesPerArticle) {
    Breakdown(5, 314, 10, "P", "10", "100", {{"C1", "20", "60"}, {"C2", "10", "40"}});
    Breakdown(6, 315, 11, "Z", "0", "10", {{"C3", "5", "10"}, {"C4", "0", "3"}});
    CatchPreview();
    ASSERT_TRUE(BuildBreakdownsForPeriod(March())) << driver_.LastMessage();
    // C1 has share 20 / 10 * 100 = 200.00 and price 60 / 20 = 3.00. C3 keeps a price, 10 / 5 =
    // 2.00, though its share is 0.00, because the share divides by the article's quantity and the
    // price by the part's own. Documents 314 and 315 both appear.
    EXPECT_EQ(Rows({"ID_Mat", "Kol", "Stoinost", "Share", "UnitPrice", "Miarka"}),
              (Texts{"C1|20.00|60.00|200.00|3.00|брой", "C2|10.00|40.00|100.00|4.00|брой",
                     "C3|5.00|10.00|0.00|2.00|брой", "C4|0.00|3.00|0.00|0.00|брой"}));
    // "Z" is not in the catalogue, so its name prints empty but its row stays.
    EXPECT_EQ(Rows({"ID_Glava", "Glava", "Kol_Gl", "Stoinost_Gl"}),
              (Texts{"P|Изделие П|10.00|100.00", "Z||0.00|10.00"}));
}

// Runs one set of documents through different filters. The prefix is matched as text, so "12" also
// takes "123", and the rows sort as text too, with "12.5" before "123" because the dot comes
// before the digits.
TEST_P(BreakdownsForPeriod, FiltersByPrefixContractorLotsAndPeriod) {
    Breakdown(1, 314, 2, "12", "1", "1", {{"K", "1", "1"}});
    Breakdown(2, 314, 3, "123", "2", "2", {{"K", "2", "2"}});
    Breakdown(3, 315, 4, "12.5", "4", "4", {{"K", "4", "4"}}, "77");
    Breakdown(4, 314, 5, "13", "8", "8", {{"K", "8", "8"}}, "78");
    Breakdown(7, 314, 6, "A.1", "1", "5", {{"B.1", "2", "3"}});
    Breakdown(8, 314, 7, "A.2", "3", "7", {{"B.2", "1", "2"}});
    Breakdown(9, 314, 20, "12", "16", "16", {{"K", "16", "16"}});
    // Only DataSch moves to April, so the document drops out only if the period is taken from that
    // column. If it were let in, its quantity of 16 would show in the rows of "12".
    Exec("UPDATE DbSysD.SYS_VD_D SET DataSch = '2026-04-01' WHERE SAR1 = 9");
    const struct {
        const char* what;
        std::string item, supplier;
        bool noLots;
        Texts rows; // ID_Glava|Kol_Gl
    } cases[] = {
        {"prefix 12", "12", "", false, {"12|1.00", "12.5|4.00", "123|2.00"}},
        {"every article",
         "",
         "",
         false,
         {"12|1.00", "12.5|4.00", "123|2.00", "13|8.00", "A.1|1.00", "A.2|3.00"}},
        {"a contractor: a head without one is never chosen", "", "77", false, {"12.5|4.00"}},
        {"lots merged", "A", "", true, {"A|4.00"}},
        {"a code that is SQL", "12' OR '1'='1", "", false, {}},
    };
    for (const auto& c : cases) {
        CatchPreview();
        BreakdownPeriodQuery q = March();
        q.Item = c.item;
        q.Supplier = c.supplier;
        q.NoLots = c.noLots;
        // An OK is queued only where the message is expected; otherwise it would stay in the queue
        // for a later case.
        if (c.rows.empty())
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        EXPECT_EQ(BuildBreakdownsForPeriod(q), !c.rows.empty()) << c.what;
        EXPECT_EQ(Rows({"ID_Glava", "Kol_Gl"}), c.rows) << c.what;
        if (c.rows.empty()) {
            EXPECT_EQ(driver_.LastMessage(), "Няма  данни") << c.what;
        }
    }
    // The lots merged: B.1 and B.2 are one part B of A.
    CatchPreview();
    BreakdownPeriodQuery q = March();
    q.Item = "A";
    q.NoLots = true;
    ASSERT_TRUE(BuildBreakdownsForPeriod(q));
    // The parts add up to 2 + 1 = 3 and the article to 1 + 3 = 4, so the share is 3 / 4 * 100 =
    // 75.00, worked out after merging and not per lot.
    EXPECT_EQ(Rows({"ID_Mat", "Kol", "Share"}), (Texts{"B|3.00|75.00"}));
    // The contractor's line over the columns.
    CatchPreview();
    q = March();
    q.Supplier = "77";
    ASSERT_TRUE(BuildBreakdownsForPeriod(q));
    EXPECT_EQ(Rows({"Klient"}), (Texts{"Доставчик: 77: Доставчик ООД"}));
}

TEST_P(BreakdownsForPeriod, AnOverLongCodeIsRefusedByName) {
    BreakdownPeriodQuery q = March();
    // The parentheses matter: they give 31 times the character '1', while braces would make a
    // string of two characters.
    q.Item = std::string(31, '1');
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildBreakdownsForPeriod(q));
    EXPECT_NE(driver_.LastMessage().find("Твърде дълъг код"), std::string::npos)
        << driver_.LastMessage();
}

// From the steps: the period, the article, the contractor left out, without lots.
TEST_P(BreakdownsForPeriod, StepsUnderTheSummaryWindow) {
    Breakdown(5, 314, 10, "P", "10", "100", {{"C1", "20", "60"}, {"C2", "10", "40"}});
    const auto ok = driver_.PressButton("BitBtn1");
    Texts summary;
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2026");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2026");
        ok(f);
    });
    driver_.OnModal("TMaterialForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "P");
        ok(f);
    });
    // This button passes the step without a contractor, which is why the summary below has no row
    // for one.
    driver_.OnModal("TNDostForm", driver_.PressButton("BitBtn2")); // no contractor
    driver_.OnModal("TWidDnevnikForm", ok);
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        // Read at the confirmation, after the earlier steps have added their rows and before the
        // press that starts the report.
        reporting::infotest::AddReportInfoLines(summary);
        ok(f);
    });
    CatchPreview();
    ReportBreakdownsForPeriod("Разпад на стоки за период", 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(summary, (Texts{"От=01.03.2026", "До=31.03.2026", "Изделие №=P"}));
    // The shares equal those of the direct build from the same document, so the steps hand over
    // the same period and article.
    EXPECT_EQ(Rows({"ID_Mat", "Share"}), (Texts{"C1|200.00", "C2|100.00"}));
}

PELVA_BOTH_MODES(BreakdownsForPeriod);

} // namespace breakdowns_for_period_test
} // namespace trade
