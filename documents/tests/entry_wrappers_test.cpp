// The menu entries of cash, bank and print procedures, reached through the feature table's rows.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "documents/DocumentFeatures.h"
#include "documents/DocumentServices.h"
#include "documents/EntryWrappers.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/ui/TestDriver.h"

namespace documents {
namespace entry_wrappers_test {

using features::FeatureArg;

// Runs the row of the triple as the dispatcher does: its arguments resolved, its procedure
// called with the caption.
void Open(int menu1, int menu2, int feature, const std::string& caption) {
    const features::FeatureRow* row = features::FeatureTable::Builtin().Find(menu1, menu2, feature);
    ASSERT_NE(row, nullptr);
    features::FeatureCall call;
    call.Row = row;
    call.Menu1 = menu1;
    call.Menu2 = menu2;
    call.Feature = feature;
    call.Caption = caption;
    call.Target = row->Target;
    for (const FeatureArg& a : row->Args) {
        switch (a.kind) {
        case FeatureArg::Kind::Caption:
            call.Args.emplace_back(caption);
            break;
        case FeatureArg::Kind::Menu1:
            call.Args.emplace_back(static_cast<std::int64_t>(menu1));
            break;
        case FeatureArg::Kind::Menu2:
            call.Args.emplace_back(static_cast<std::int64_t>(menu2));
            break;
        case FeatureArg::Kind::Feature:
            call.Args.emplace_back(static_cast<std::int64_t>(feature));
            break;
        case FeatureArg::Kind::Bool:
            call.Args.emplace_back(a.Bool);
            break;
        default:
            call.Args.emplace_back(a.Int);
        }
    }
    const features::FeatureProcedure* proc = features::FindFeatureProcedure(row->Target);
    ASSERT_NE(proc, nullptr) << row->Target << " is not registered";
    (*proc)(call);
}

class EntryWrappers : public ::testing::Test {
protected:
    void SetUp() override { RegisterDocumentFeatures(); }
    void TearDown() override {
        EntryTargets() = MenuEntryTargets();
        Services() = DocumentServices();
    }
    // Every target records its name and what it was given.
    void InstallRecorders() {
        auto& t = EntryTargets();
        const auto rec = [this](const char* name) {
            return [this, name](const std::string& caption, int m1, int m2, int f) {
                seen.push_back(std::string(name) + " " + caption + " " + std::to_string(m1) + "/" +
                               std::to_string(m2) + "/" + std::to_string(f));
            };
        };
        t.ReprintProformaByNumber = [this](const std::string& caption) {
            seen.push_back("ReprintProformaByNumber " + caption);
        };
        t.ReprintCurrencyReceiptOrder = rec("ReprintCurrencyReceiptOrder");
        t.ReprintCurrencyPaymentOrder = rec("ReprintCurrencyPaymentOrder");
        t.ReprintReceiptOrderLv = rec("ReprintReceiptOrderLv");
        t.ReprintPaymentOrderLv = [this](const std::string& caption, int m1, int m2, int f,
                                         bool flag) {
            seen.push_back("ReprintPaymentOrderLv " + caption + " " + std::to_string(m1) + "/" +
                           std::to_string(m2) + "/" + std::to_string(f) +
                           (flag ? " true" : " false"));
        };
        t.AskCashBookDay = rec("AskCashBookDay");
        t.PrintCurrencyCashBook = rec("PrintCurrencyCashBook");
        t.ReportUnprocessedBankRowsLv = rec("ReportUnprocessedBankRowsLv");
        t.ReportUnprocessedBankRows = rec("ReportUnprocessedBankRows");
        t.RunProvisionsReport = rec("RunProvisionsReport");
        t.AskChronologicalRegister = rec("AskChronologicalRegister");
        t.AskPartialChronologicalRegister = rec("AskPartialChronologicalRegister");
        t.OpenBankSettings = rec("OpenBankSettings");
    }
    ui::TestDriver driver;
    std::vector<std::string> seen;
};

TEST_F(EntryWrappers, EachRowPassesCaptionAndTripleToItsTarget) {
    InstallRecorders();
    const struct {
        int M1, M2, F;
        const char* Want;
    } cases[] = {
        {3, 313, 792, "ReprintProformaByNumber К"},
        {3, 350, 352, "ReprintCurrencyReceiptOrder К 3/350/352"},
        {3, 350, 354, "ReprintCurrencyPaymentOrder К 3/350/354"},
        {3, 350, 355, "ReprintReceiptOrderLv К 3/350/355"},
        {3, 350, 356, "ReprintPaymentOrderLv К 3/350/356 false"},
        {3, 350, 357, "ReprintPaymentOrderLv К 3/350/357 true"},
        {3, 350, 360, "AskCashBookDay К 3/350/360"},
        {3, 350, 361, "PrintCurrencyCashBook К 3/350/361"},
        {3, 308, 900, "PrintCurrencyCashBook К 3/308/900"},
        {3, 351, 3511, "ReportUnprocessedBankRowsLv К 3/351/3511"},
        {3, 351, 3512, "ReportUnprocessedBankRows К 3/351/3512"},
        {6, 67, 695, "OpenBankSettings К 6/67/695"},
        {3, 305, 895, "RunProvisionsReport К 3/305/895"},
        {3, 308, 857, "AskChronologicalRegister К 3/308/857"},
        {3, 308, 859, "AskPartialChronologicalRegister К 3/308/859"},
    };
    for (const auto& c : cases) {
        seen.clear();
        Open(c.M1, c.M2, c.F, "К");
        ASSERT_EQ(seen.size(), 1u) << c.Want;
        EXPECT_EQ(seen[0], c.Want);
    }
    EXPECT_TRUE(driver.Messages().empty());
}

TEST_F(EntryWrappers, ATargetNotInstalledSaysTheFunctionIsNotAvailable) {
    const struct {
        int M1, M2, F;
        const char* Caption;
        const char* Want;
    } cases[] = {
        {3, 313, 792, "Повторен печат на проформа-фактура",
         "Функцията \"Повторен печат на проформа-фактура\" все още не е изградена."},
        {3, 350, 357, "Повторен печат", "Функцията \"Повторен печат\" все още не е изградена."},
        {6, 67, 695, "",
         "Функцията \"695. Настройки за банковите извлечения\" все още не е изградена."},
    };
    for (const auto& c : cases) {
        driver.OnModal("MessageForm", driver.PressButton("OK"));
        Open(c.M1, c.M2, c.F, c.Caption);
        EXPECT_EQ(driver.LastMessage(), c.Want);
    }
    EXPECT_EQ(driver.PendingAnswers(), 0);
}

// An entry counts as built only while its target is installed: the feature table's list of
// what is not built shows it until then.
TEST_F(EntryWrappers, AnEntryWithoutItsTargetCountsAsNotBuilt) {
    const auto& table = features::FeatureTable::Builtin();
    for (const auto& [m1, m2, f] :
         {std::array<int, 3>{3, 308, 857}, std::array<int, 3>{3, 350, 360},
          std::array<int, 3>{3, 313, 792}, std::array<int, 3>{3, 350, 357}}) {
        const features::FeatureRow* row = table.Find(m1, m2, f);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(features::FeatureTargetBuilt(*row)) << f;
    }
    InstallRecorders();
    for (const auto& [m1, m2, f] :
         {std::array<int, 3>{3, 308, 857}, std::array<int, 3>{3, 350, 360},
          std::array<int, 3>{3, 313, 792}, std::array<int, 3>{3, 350, 357}})
        EXPECT_TRUE(features::FeatureTargetBuilt(*table.Find(m1, m2, f))) << f;
}

} // namespace entry_wrappers_test
} // namespace documents
