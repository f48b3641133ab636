// Two local-mode workstations started over one data folder: each runs its own server in its
// process over the same files. The second start is not refused; both draw numbers from one
// counter and post to one account at the same time, and each number, each document and each
// quantity is there once, seen alike from both.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ledger/BalancesAtDate.h"
#include "platform/core/DateTime.h"
#include "platform/ui/SessionObject.h"
#include "server/TServerMethods1Client.h"
#include "testing/StockMovements.h"
#include "testing/TestServer.h"
#include "testing/WorkYear.h"
#include "testing/Workstation.h"
#include "testing/day/TestDay.h"

namespace app {
namespace shared_data_folder_test {

constexpr int kEach = 12;

struct Drawn {
    std::vector<std::int64_t> Numbers, Archive;
    std::vector<std::string> Refusals;
};

// kEach numbers of the counter and kEach receipts of one piece of M-1 into warehouse 1.
void Work(testkit::Workstation& ws, Drawn& out) {
    for (int i = 0; i < kEach; ++i) {
        out.Numbers.push_back(ws.Proxy().GetNumDoc("MPreCount", 0, false, "", ""));
        std::string why;
        std::int64_t sar1 = 0, sar2 = 0;
        if (testkit::PostStockMovement(ws.Proxy(), {"302", "1", "M-1"}, {"401", "", ""}, 2, 1,
                                       testkit::TodayText(), &why, &sar1, &sar2))
            out.Archive.push_back(sar1 * 1000000 + sar2);
        else
            out.Refusals.push_back(why);
    }
}

double StockSeenBy(testkit::Workstation& ws) {
    ui::SessionScope scope(ws.Session());
    testkit::UseWorkYear({.Year = core::DecodeDate(testkit::Today()).year});
    double qty = 0, value = 0, price = 0;
    ledger::GetAccountQtyValuePrice("302/1/M-1", qty, value, testkit::Today(), price, false, false);
    return qty;
}

TEST(SharedDataFolder, TwoLocalWorkstationsOnOneFolderWorkSafelyAtOnce) {
    testkit::TestServer first("shared-folder");
    first.FirmExec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
                   "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka) VALUES "
                   "('M-1', 'Гранулат', '1', '302');"
                   "INSERT OR IGNORE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
                   "('302', '0', 1, 2);");
    // The second workstation's start over the folder the first has open.
    testkit::TestServer second(testkit::TestServer::SameFolder{}, first);
    testkit::Workstation a(first, testkit::Mode::Local);
    testkit::Workstation b(second, testkit::Mode::Local);

    Drawn byA, byB;
    std::thread other([&] { Work(b, byB); });
    Work(a, byA);
    other.join();

    EXPECT_TRUE(byA.Refusals.empty()) << ::testing::PrintToString(byA.Refusals);
    EXPECT_TRUE(byB.Refusals.empty()) << ::testing::PrintToString(byB.Refusals);
    std::set<std::int64_t> numbers(byA.Numbers.begin(), byA.Numbers.end());
    numbers.insert(byB.Numbers.begin(), byB.Numbers.end());
    ASSERT_EQ(numbers.size(), 2u * kEach) << "a number was given twice";
    EXPECT_EQ(*numbers.rbegin() - *numbers.begin(), 2 * kEach - 1) << "the numbers have a gap";
    std::set<std::int64_t> archive(byA.Archive.begin(), byA.Archive.end());
    archive.insert(byB.Archive.begin(), byB.Archive.end());
    EXPECT_EQ(archive.size(), byA.Archive.size() + byB.Archive.size())
        << "two documents share archive numbers";
    EXPECT_DOUBLE_EQ(StockSeenBy(a), 2.0 * kEach);
    EXPECT_DOUBLE_EQ(StockSeenBy(b), 2.0 * kEach);
    // What one writes next is what the other reads at its next call.
    std::string why;
    ASSERT_TRUE(testkit::PostStockMovement(a.Proxy(), {"302", "1", "M-1"}, {"401", "", ""}, 2, 1,
                                           testkit::TodayText(), &why))
        << why;
    EXPECT_DOUBLE_EQ(StockSeenBy(b), 2.0 * kEach + 1);
    EXPECT_EQ(b.Proxy().GetNumDoc("MPreCount", 0, false, "", ""), *numbers.rbegin() + 1);
}

} // namespace shared_data_folder_test
} // namespace app
