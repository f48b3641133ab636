// The produced items report on both roads: the items made on the requests for production by
// kind, summed or per order, by group and workshop; its parameter chain; and the wage export,
// asked only when the user's "TRZLINK" is on.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/posting/ProducedItems.h"
#include "reports/trade/production/ProducedItemsReport.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/PreviewPages.h"
#include "testing/StoredDocumentRows.h"

namespace trade {
namespace produced_items_test {

using Texts = std::vector<std::string>;

// Group and subgroup travel as one string with a tab between them. A subgroup without a group is
// dropped both when joining and when parsing.
TEST(ProducedItemsSelections, GroupAndSubgroupAsPlainValues) {
    EXPECT_EQ(ProducedItemsSelection("G1", "S1"), "G1\tS1");
    EXPECT_EQ(ProducedItemsSelection("", "S1"), "");
    std::string g, s;
    ParseProducedItemsSelection("G1\tS1", g, s);
    EXPECT_EQ(g + "|" + s, "G1|S1");
    // g and s still hold G1 and S1 here, so this also shows that parsing clears both outputs.
    ParseProducedItemsSelection("\tS1", g, s); // a subgroup only under its group
    EXPECT_EQ(g + "|" + s, "|");
    // Without a tab the whole text is the group. The leading space is trimmed and the rest is kept
    // as it stands.
    ParseProducedItemsSelection(" where (Gr='1') or 1=1", g, s); // a code, never a condition
    EXPECT_EQ(g, "where (Gr='1') or 1=1");
    // 31 characters are refused with core::Error, whereas the 21-character code above is accepted.
    EXPECT_THROW(ParseProducedItemsSelection(std::string(31, 'x'), g, s), core::Error);
}

// Fixture with four production orders, three in March 2026 and one in April. It also swaps in a
// settings store of its own, so that a test can switch "TRZLINK" without touching other settings.
class ProducedItems : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        testkit::SetFirmSetting(server, 1, 390, 3912, 122, "True");
    }
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().QuantityMask = "0.00";
        common::CurrentSession().AmountMask = "0.00";
        common::SetCatalogLookup(&lookup_);
        // The fixture's address is part of the name, so fixtures alive at the same time in one
        // process get separate directories.
        const std::string dir = core::TempRoot() + "/produced-items-" +
                                std::to_string(reinterpret_cast<std::uintptr_t>(this));
        std::filesystem::create_directories(dir);
        store_ = std::make_unique<core::SettingsStore>(dir + "/registry.ini");
        // Registered as a raw pointer while store_ keeps the ownership, so TearDown has to clear
        // it before store_ is destroyed.
        common::SetRegSettingsStore(store_.get());
        // The chair and the table share group G1 but differ in subgroup, so G1 with S2 must leave
        // the table alone.
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', 'брой',"
             " 'бр.');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, GrCh, FirstMr) VALUES"
             " ('I1', 'Стол', 'G1', 'S1', '1'), ('I2', 'Маса', 'G1', 'S2', '1'),"
             " ('P1', 'Седалка', 'G2', '', '1')");
        // Order 11 (items, workshop W1): 2 chairs for 50.00 and a table for 80.00; order 12
        // (items, W2): 3 chairs for 75.00; order 13: a semi-product; order 14 out of the period.
        Request(1, "11", "05.03.2026", "W1", "1", {{"I1", "2", "50"}, {"I2", "1", "80"}});
        Request(2, "12", "06.03.2026", "W2", "1", {{"I1", "3", "75"}});
        Request(3, "13", "07.03.2026", "W1", "0", {{"P1", "10", "20"}});
        // Both the order's own date and the stored date are in April. Its quantity of 100 would
        // stand out in any March total.
        Request(4, "14", "07.04.2026", "W1", "1", {{"I1", "100", "100"}}, "2026-04-07");
    }
    void TearDown() override {
        common::SetRegSettingsStore(nullptr);
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // One produced line, kept as text because stored rows hold strings. Value is the amount for
    // the whole quantity: 2 chairs for 50, not 50 each.
    struct Made {
        std::string Item, Kol, Value;
    };
    // Stores one order as a 3621 row for the header and a 3622 row for each item made. The fields
    // are positional, so the empty strings hold places and must stay. isProduct is "1" for items
    // and "0" for semi-products.
    void Request(std::int64_t sar, const std::string& number, const std::string& date,
                 const std::string& workshop, const std::string& isProduct,
                 const std::vector<Made>& made, const std::string& iso = "2026-03-05") {
        std::vector<testkit::StoredRow> rows{
            {3621, {date, number, "M", "", workshop, "", "G", "", isProduct}}};
        for (const Made& m : made)
            rows.push_back({3622, {"", m.Item, "", "", "", m.Kol, "", m.Value}});
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), 362, 2026, 3, sar, sar, iso, rows);
    }
    // Drops the pages of the previous run before arming the preview again, so a run that prints
    // nothing leaves no rows to compare.
    void CatchPreview() {
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    Texts Rows(const std::vector<std::string>& names) const {
        return testkit::PrintedRows(pages_, names);
    }
    // Vid 2 asks for items and 1 for semi-products. Whether rows are summed or split per order is
    // left to the caller.
    static ProducedItemsParams March() {
        ProducedItemsParams p;
        p.From = core::EncodeDate(2026, 3, 1);
        p.To = core::EncodeDate(2026, 3, 31);
        p.Vid = 2;
        return p;
    }

    common::CatalogLookupImpl lookup_;
    std::unique_ptr<core::SettingsStore> store_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(ProducedItems, ByKindOrderGroupAndWorkshop) {
    // In the summed cases An1 is empty, hence the leading "|"; per order it carries the order
    // number. The chairs are not merged into 5 for 125.00, because they were made in two
    // workshops.
    const struct {
        const char* what;
        int vid, ob;
        std::string group, subgroup, workshop;
        Texts rows; // An1|Mat|FirstKol|CenaSch
    } cases[] = {
        // Summed per item within its workshop (W1, then W2), as the layout groups them.
        {"items summed", 2, 1, "", "", "", {"|I1|2.00|50.00", "|I2|1.00|80.00", "|I1|3.00|75.00"}},
        {"items per order",
         2,
         2,
         "",
         "",
         "",
         {"11|I1|2.00|50.00", "11|I2|1.00|80.00", "12|I1|3.00|75.00"}},
        {"semi-products", 1, 1, "", "", "", {"|P1|10.00|20.00"}},
        {"a group and subgroup", 2, 1, "G1", "S2", "", {"|I2|1.00|80.00"}},
        {"a workshop", 2, 1, "", "", "W2", {"|I1|3.00|75.00"}},
        {"a group that is SQL", 2, 1, "G1') OR ('1'='1", "", "", {}},
    };
    for (const auto& c : cases) {
        CatchPreview();
        ProducedItemsParams p = March();
        p.Vid = c.vid;
        p.OB = c.ob;
        p.Group = c.group;
        p.Subgroup = c.subgroup;
        p.Workshop = c.workshop;
        // Queued before the build, because the message box waits for its button inside that call.
        if (c.rows.empty())
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        EXPECT_EQ(BuildProducedItemsReport(p), !c.rows.empty()) << c.what;
        // The group with SQL in it must find nothing; pasted into the query, it could have matched
        // every material.
        EXPECT_EQ(Rows({"An1", "Mat", "FirstKol", "CenaSch"}), c.rows) << c.what;
        if (c.rows.empty()) {
            EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!") << c.what;
        }
    }
}

// Through the steps, detailed with the cost by order: with "TRZLINK" off no export is asked
// and nothing but the report is shown; with it on the export is asked and, with no link to the
// wage system configured, says so and reports no success.
TEST_P(ProducedItems, StepsAndTheWageExport) {
    const auto ok = driver_.PressButton("BitBtn1");
    // Queues the answers for one whole run. The TWidDnevnikForm questions share a form name and
    // are told apart by their order alone, so the export question has to stay after the cost
    // question and before the summary.
    const auto steps = [&](bool exportAsked) {
        driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), "01.03.2026");
            driver_.SetText(*f.FindControl("Fin"), "31.03.2026");
            ok(f);
        });
        driver_.OnModal("TFormAcc", driver_.PressButton("BitBtn2")); // no account
        driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
            driver_.Select(*f.FindControl("RedRG"), 1); // "Изделия"
            ok(f);
        });
        driver_.OnModal("TFGrupa1", ok);    // all groups
        driver_.OnModal("TUniBoxForm", ok); // all workshops
        driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
            driver_.Select(*f.FindControl("RedRG"), 1); // "Подробна (по № ОП)"
            ok(f);
        });
        driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
            driver_.Select(*f.FindControl("RedRG"), 1); // "По заявка"
            ok(f);
        });
        if (exportAsked)
            driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
                driver_.Select(*f.FindControl("RedRG"), 1); // "ДА"
                ok(f);
            });
        driver_.OnModal("TFormSprCr", ok);
        CatchPreview();
    };
    // The run with the export off has to come first, as the setting written later stays in the
    // store for the rest of the test.
    steps(false);
    ReportProducedItems();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    // Order 13 is missing as a semi-product and order 14 because it is dated in April.
    EXPECT_EQ(Rows({"An1", "Mat"}), (Texts{"11|I1", "11|I2", "12|I1"}));
    EXPECT_EQ(Rows({"TITLE"}), Texts{"Произведени изделия"});
    EXPECT_EQ(Rows({"Period"}), Texts{"За периода 01.03.2026 - 31.03.2026"});

    // Goes to the store registered in SetUp, where the next run of the report finds it.
    common::WriteRegSetting("TRZLINK", "True");
    steps(true);
    // One more answer than in the first run, for the message about the wage link.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReportProducedItems();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(driver_.LastMessage(), "Връзката с ТРЗ не е настроена. Данните не са експортирани.");
    // Goes through every message and not just the last, so a success text shown earlier would be
    // caught too.
    for (const auto& m : driver_.Messages())
        EXPECT_EQ(m.Text.find("успешно"), std::string::npos) << m.Text;
}

// TEST_P bodies run only once they are instantiated, which happens here for both modes.
PELVA_BOTH_MODES(ProducedItems);

} // namespace produced_items_test
} // namespace trade
