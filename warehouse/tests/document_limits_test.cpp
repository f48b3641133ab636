// The running totals of a warehouse document over the borrowed SLimits structure: confirmed
// lines add up per warehouse, article and kind, a released line comes off its row and a
// cancelled correction puts it back exactly.
#include <gtest/gtest.h>

#include <memory>

#include "common/ServerTableSource.h"
#include "platform/data/MemTable.h"
#include "testing/RoadFixtures.h"
#include "warehouse/DocumentLimits.h"

namespace warehouse {
namespace document_limits_test {

class DocumentLimits : public testkit::LocalFixture {
protected:
    void SetUp() override {
        LocalFixture::SetUp();
        ASSERT_TRUE(common::BorrowServerTable(limits_, "SLimits", true, 0));
    }
    LimitAmounts Taken(const LimitKey& key) { return TakenByDocument(*limits_, key); }

    std::unique_ptr<data::MemTable> limits_;
};

const LimitKey kFlour{"1", "100", 0};

TEST_F(DocumentLimits, ConfirmedLinesAddUpPerKey) {
    EXPECT_EQ(Taken(kFlour).Kol, 0);
    ChangeLimits(*limits_, kFlour, {3, 7.5}, LimitChange::Confirm);
    ChangeLimits(*limits_, kFlour, {2, 5}, LimitChange::Confirm);
    // The same article as goods, and from another warehouse, are rows of their own.
    ChangeLimits(*limits_, {"1", "100", 1}, {1, 4}, LimitChange::Confirm);
    ChangeLimits(*limits_, {"2", "100", 0}, {6, 9}, LimitChange::Confirm);
    EXPECT_EQ(limits_->RecordCount(), 3);
    EXPECT_EQ(Taken(kFlour).Kol, 5);
    EXPECT_EQ(Taken(kFlour).Sum, 12.5);
    EXPECT_EQ(Taken({"1", "100", 1}).Kol, 1);
    EXPECT_EQ(Taken({"2", "100", 0}).Sum, 9);
    EXPECT_EQ(Taken({"3", "100", 0}).Kol, 0);
}

TEST_F(DocumentLimits, ACancelledCorrectionPutsTheLineBack) {
    ChangeLimits(*limits_, kFlour, {3, 7.5}, LimitChange::Confirm);
    ChangeLimits(*limits_, kFlour, {2, 5}, LimitChange::Confirm);
    ChangeLimits(*limits_, kFlour, {2, 5}, LimitChange::Release);
    EXPECT_EQ(Taken(kFlour).Kol, 3);
    EXPECT_EQ(Taken(kFlour).Sum, 7.5);
    ChangeLimits(*limits_, kFlour, {2, 5}, LimitChange::AddBack);
    EXPECT_EQ(Taken(kFlour).Kol, 5);
    EXPECT_EQ(Taken(kFlour).Sum, 12.5);
    // Deleting every line leaves nothing taken.
    ChangeLimits(*limits_, kFlour, {3, 7.5}, LimitChange::Release);
    ChangeLimits(*limits_, kFlour, {2, 5}, LimitChange::Release);
    EXPECT_EQ(Taken(kFlour).Kol, 0);
    EXPECT_EQ(Taken(kFlour).Sum, 0);
}

// A line that never reached the totals (a filler's line) is released and put back without
// making a row, so the totals end as they began.
TEST_F(DocumentLimits, ALineWithoutARowLeavesTheTotalsAlone) {
    ChangeLimits(*limits_, kFlour, {3, 7.5}, LimitChange::Confirm);
    const LimitKey other{"1", "200", 0};
    ChangeLimits(*limits_, other, {2, 5}, LimitChange::Release);
    ChangeLimits(*limits_, other, {2, 5}, LimitChange::AddBack);
    EXPECT_EQ(limits_->RecordCount(), 1);
    EXPECT_EQ(Taken(other).Kol, 0);
    EXPECT_EQ(Taken(kFlour).Kol, 3);
}

} // namespace document_limits_test
} // namespace warehouse
