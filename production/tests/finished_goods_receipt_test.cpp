// The receipt of finished goods on the workstation in both modes: the work-in-progress stock a
// row is taken from, the row's value at the average price or the whole stock, the save that
// draws the number, and the stock check that refuses a quantity above the stock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "production/papers/FinishedGoodsReceipt.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/ShownMessages.h"
#include "testing/StockMovements.h"

namespace production {
namespace finished_goods_receipt_test {

class FinishedGoodsReceipt : public testkit::FirmModes {
protected:
    void SetUp() override {
        testkit::FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.QuantityMask = "0.000";
        s.AmountMask = "0.00";
        s.PriceMask = "0.00000";
        s.WorkYear = 2024;
        s.Nastr_1_703_788_788 = 5;
        // The work in progress kept per warehouse, product and branch.
        Exec("UPDATE DBPelva.MS SET MS_Levels = 4 WHERE Ms_id = '611'");
        // 12 pieces of P-10 worth 150.00 in the work in progress of warehouse 8.
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"611", "8", "P-10"}, {"601", "", ""},
                                               150, 12, "10.03.2024", &why))
            << why;
    }
    static core::DateTime Day() { return core::EncodeDate(2024, 3, 20); }
    static ReceiptStock Stock() {
        return ReadReceiptStock(WorkInProgressPath("611", "8", "P-10", 0), Day());
    }
    static ReceiptHeader Header(const std::string& number) {
        ReceiptHeader h;
        h.DataSch = h.Data = "20.03.2024";
        h.NDoc = number;
        h.PredalSkl = "8";
        h.PoluchilSkl = "3";
        h.SmIzp = "611";
        return h;
    }
    // qty of P-10 at its value from the stock, as the row dialog makes it.
    static ReceiptRow Row(double qty) {
        const ReceiptStock stock = Stock();
        ReceiptProduct p;
        p.Code = "P-10";
        p.Name = "Изделие";
        p.Posting = {"303", "3", "P-10", "", "", ""};
        return MakeReceiptRow(1, p, stock.Price, qty, ReceiptRowValue(qty, stock, false), "611",
                              "8", 0);
    }
    double Stored(const std::string& sql) { return Number(sql); }
};

TEST_P(FinishedGoodsReceipt, TheWholeStockTakesItsWholeValueAndTheNumberIsDrawn) {
    // The branch is carried at 0 as well: the path the save posts and checks.
    EXPECT_EQ(WorkInProgressPath("611", "8", "P-10", 0), "611/8/P-10/0");
    const ReceiptStock stock = Stock();
    EXPECT_EQ(stock.Qty, 12);
    EXPECT_EQ(stock.Value, 150);
    EXPECT_EQ(stock.Price, 12.5);
    EXPECT_EQ(Row(12)[7], "150");
    EXPECT_EQ(Row(12)[5], "12.5");
    EXPECT_EQ(Row(12)[19], "0");

    ReceiptHeader h = Header("");
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(SaveFinishedGoodsReceipt(h, {Row(12)}, 3818, sar1, sar2))
        << ::testing::PrintToString(testkit::MessageTexts(driver_));
    EXPECT_FALSE(h.NDoc.empty());
    EXPECT_EQ(
        Stored("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 3818 AND NDoc = '" + h.NDoc + "'"),
        1);
    const ReceiptStock after = Stock();
    EXPECT_EQ(after.Qty, 0);
    EXPECT_EQ(after.Value, 0);
}

TEST_P(FinishedGoodsReceipt, ASecondReceiptTakesTheRemainingValueExactly) {
    // 5 pieces at 12.50; the 7 left take the 87.50 left.
    EXPECT_EQ(ReceiptRowValue(5, Stock(), false), 62.5);
    ReceiptHeader first = Header("41");
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(SaveFinishedGoodsReceipt(first, {Row(5)}, 3818, sar1, sar2));
    EXPECT_EQ(Row(7)[7], "87.5");
    ReceiptHeader second = Header("42");
    ASSERT_TRUE(SaveFinishedGoodsReceipt(second, {Row(7)}, 3818, sar1, sar2));
    EXPECT_EQ(Stock().Qty, 0);
    EXPECT_EQ(Stock().Value, 0);
}

TEST_P(FinishedGoodsReceipt, AQuantityAboveTheStockIsRefusedAndNothingIsStored) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReceiptHeader h = Header("43");
    ReceiptRow row = Row(12);
    row[6] = "13";
    std::int64_t sar1 = 0, sar2 = 0;
    EXPECT_FALSE(SaveFinishedGoodsReceipt(h, {row}, 3818, sar1, sar2));
    const auto shown = testkit::MessageTexts(driver_);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "Има недостиг на количество. Корегирайте някой от редовете.");
    EXPECT_EQ(Stored("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 3818"), 0);
    EXPECT_EQ(Stock().Qty, 12);
}

PELVA_BOTH_MODES(FinishedGoodsReceipt);

} // namespace finished_goods_receipt_test
} // namespace production
