// The plain rules of the packing by customer order: the customer's order number and call-off,
// the production date of a batch, the scanned reel barcodes, the compact reel list of a pallet,
// the pallet barcodes by buyer and the packaging materials' need and cost spread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "warehouse/packaging/PackingRules.h"

namespace warehouse {
namespace packing_rules_test {

// Checks the packing rules as plain functions: each takes values and returns a result, so no form,
// dataset or report is needed. Most tests walk a table of inputs with literal expected results.
// Input that cannot be used is reported in the result, as an empty text, a missing date or an
// error message, and the tests pin that down beside the normal cases.
TEST(PackingRules, CustomerOrderNumberAndCallOff) {
    // The "!" separates the order from the call-off. The order is padded with zeros to ten
    // characters and the call-off to two; an eleven-digit order is kept whole, and without a "!"
    // the call-off stays empty.
    const struct {
        const char* ppc;
        const char* order;
        const char* callOff;
    } cases[] = {{"123456!2", "0000123456", "02"},
                 {"123", "0000000123", ""},
                 {"12345678901!07", "12345678901", "07"}};
    for (const auto& c : cases) {
        const CustomerOrderNumber n = SplitCustomerOrder(c.ppc);
        EXPECT_EQ(n.Order, c.order) << c.ppc;
        EXPECT_EQ(n.CallOff, c.callOff) << c.ppc;
    }
}

// The first three characters hold the date: the last digit of the year, the month with A, B and C
// for 10 to 12, and the day with letters from 10 on, so V is 31. For 5A3 and a document of 2
// October 2025, 3 October 2025 is still ahead, so the year falls back ten years to 2015; one day
// later it is 2025.
TEST(PackingRules, TheBatchGivesTheLatestProductionDateNotAfterTheDocument) {
    const struct {
        const char* batch;
        core::DateTime doc;
        const char* date; // "" for none
    } cases[] = {
        {"5A301231", core::EncodeDate(2024, 6, 1), "03.10.2015"},
        {"5A301231", core::EncodeDate(2026, 1, 15), "03.10.2025"},
        {"5A301231", core::EncodeDate(2025, 10, 3), "03.10.2025"},
        {"5A301231", core::EncodeDate(2025, 10, 2), "03.10.2015"},
        {"7A3", core::EncodeDate(2017, 12, 1), "03.10.2017"},
        {"4CV", core::EncodeDate(2024, 12, 31), "31.12.2024"},
        {"5D3", core::EncodeDate(2024, 6, 1), ""}, // month 13
        {"5A", core::EncodeDate(2024, 6, 1), ""},  // too short
        {"X13", core::EncodeDate(2024, 6, 1), ""}, // no year digit
    };
    for (const auto& c : cases) {
        const auto d = BatchProductionDate(c.batch, c.doc);
        // A missing date is turned into an empty text, so one comparison serves valid and invalid
        // batches alike.
        EXPECT_EQ(d ? core::DateToStr(*d) : std::string(), c.date) << c.batch;
    }
}

TEST(PackingRules, ScannedReelBarcodes) {
    using K = ReelScan::Kind;
    // Lookup results carry a customer code and a batch, the last being 4A5R3071 in each such row.
    // ReelCode results carry the code itself, and Caret fills nothing. Lower-case letters are
    // removed, not raised: "ab C-.4A5 R3/071" leaves "C.4A5R3071". For buyer 1124 the leading
    // 1234567 is rewritten with dots as "12.34567.".
    const struct {
        const char* what;
        const char* text;
        K kind;
        const char *code, *customer, *batch;
    } cases[] = {
        {"GS1 with the customer's item code", "24012345678104A5R3071", K::Lookup, "", "12345678",
         "4A5R3071"},
        {"GS1 with a leading symbology mark", "]C1012345678104A5R3071", K::Lookup, "", "12345678",
         "4A5R3071"},
        {"a plain reel code", "ABC.4A5R3071", K::ReelCode, "ABC.4A5R3071", "", ""},
        {"blanks, dashes and lower case go", "ab C-.4A5 R3/071", K::ReelCode, "C.4A5R3071", "", ""},
        {"a prefix up to the mark", "XYZ!ABC.4A5R3071", K::ReelCode, "ABC.4A5R3071", "", ""},
        {"buyer 1301", "AB123#95V77#XXXX4A5R3071", K::Lookup, "", "123", "4A5R3071"},
        {"buyer 1124", "12345671234567890124A5R3071A", K::Lookup, "", "12.34567.", "4A5R3071"},
        {"one character", "Q", K::ReelCode, "Q", "", ""},
        {"to be worked further", "^ABC.1", K::Caret, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ReelScan s =
            ReadReelScan(c.text, std::string(c.what) == "buyer 1124" ? "" : "12345678", "V77");
        EXPECT_EQ(s.What, c.kind);
        EXPECT_EQ(s.ReelCode, c.code);
        EXPECT_EQ(s.Customer, c.customer);
        EXPECT_EQ(s.Batch, c.batch);
    }
}

TEST(PackingRules, CompactReelListOfAPallet) {
    // The product code is the same for all batches of one call; a mixed pallet is built by joining
    // several calls.
    const auto reels = [](std::vector<std::string> batches, const std::string& code = "P") {
        std::vector<PalletReel> out;
        for (const auto& b : batches)
            out.push_back({code, b});
        return out;
    };
    // 5A301231 splits into the day 5A3 for the header, the group 0123 for the line and the final 1
    // for the list. The finals 1, 2, 3 and 5 shorten to 1-3,5.
    EXPECT_EQ(CompactReelList(reels({"5A301231", "5A301232", "5A301233", "5A301235"})),
              "P5A3:\r\n0123/1-3,5");
    // Two neighbours are enough for a range, hence 5-6 and not 5,6.
    EXPECT_EQ(CompactReelList(reels({"5A301231", "5A301232", "5A301233", "5A301235", "5A301236"})),
              "P5A3:\r\n0123/1-3,5-6");
    EXPECT_EQ(CompactReelList(reels({"5A301237"})), "P5A3:\r\n0123/7");
    // Ranges go on by character code: 9 followed by A starts a new one.
    EXPECT_EQ(CompactReelList(reels({"5A301238", "5A301239", "5A30123A"})), "P5A3:\r\n0123/8-9,A");
    // A new group opens a line; a new production day or product opens a header.
    std::vector<PalletReel> mixed = reels({"5A301231", "5A301232", "5A301241"});
    for (const auto& r : reels({"5A401231"}))
        mixed.push_back(r);
    for (const auto& r : reels({"5A401231"}, "Q"))
        mixed.push_back(r);
    // Group 0123 is written again under each new header, and the text ends without a line break.
    EXPECT_EQ(CompactReelList(mixed),
              "P5A3:\r\n0123/1-2\r\n0124/1\r\nP5A4:\r\n0123/1\r\nQ5A4:\r\n0123/1");
    EXPECT_EQ(CompactReelList({}), "");
}

TEST(PackingRules, PalletBarcodesByBuyer) {
    // From the left the digits weigh 3, 1, 3 and so on. The first number sums to 72, and 8 is
    // missing to 80. The third sums to 10, already a multiple of ten, so the digit is 0 and not
    // 10.
    EXPECT_EQ(Gs1CheckDigit("3801234567001"), 8);
    EXPECT_EQ(Gs1CheckDigit("0000000000000"), 0);
    EXPECT_EQ(Gs1CheckDigit("3100000000000"), 0);
    PalletCodeInput in;
    in.Buyer = "1124";
    in.Vdr = "V77";
    in.OrderNum = "40";
    in.MFBatchID = "40";
    in.PMICode = "12.345.67";
    in.PStatus = "00";
    in.PMIOrder = "0000123456";
    in.CallOff = "02";
    in.PID = 7;
    in.PDate = core::EncodeDate(2024, 10, 5);
    in.ShelfDays = 180;
    in.Kol = 12;
    in.Neto = 250;
    in.Bruto = 275.4;
    PalletCodes c = MakePalletCodes(in);
    // The item code goes in without its dots, and the end is call-off 02 followed by pallet 7 as
    // 007.
    EXPECT_EQ(c.BC_I, "I1234567000000012345602007");
    // 051024 is the pallet date; 180 days later is 3 April 2025, written as 0425.
    EXPECT_EQ(c.BC_H, "H00V770510240425"
                      "40");
    EXPECT_EQ(c.BC_Q, "Q0000120"
                      "0250"
                      "0275"
                      "01");
    EXPECT_EQ(c.Error, "");
    // A value too long for its place stops with a message naming the pallet.
    in.Bruto = 12000;
    c = MakePalletCodes(in);
    EXPECT_EQ(c.BC_Q, "");
    EXPECT_NE(c.Error.find("Палет № 7"), std::string::npos);
    in.Bruto = 275;

    in.Buyer = "1525";
    in.Gs1Number = "3801234567";
    c = MakePalletCodes(in);
    // 3801234567 is extended with 001 and the check digit 8 computed above. The date after 15 is
    // the same 3 April 2025, here as 250403.
    EXPECT_EQ(c.BC_I, "&FNC1;02"
                      "38012345670018"
                      "&FNC1;15250403&FNC1;10"
                      "40");
    EXPECT_EQ(c.BC_H, "&FNC1;3700012000");
    EXPECT_EQ(c.BC_Q, "&FNC1;0013801234567");
    in.ShelfDays = 0;
    EXPECT_NE(MakePalletCodes(in).BC_I.find("&FNC1;150000&FNC1;10"), std::string::npos);

    in.Buyer = "1505";
    c = MakePalletCodes(in);
    EXPECT_EQ(c.BC_I, "&FNC1;0013801234567");
    // Buyer 1505 keeps the dots of the item code, unlike 1124, and gets no third barcode.
    EXPECT_EQ(c.BC_H, "&FNC1;24012.345.67&FNC1;1040&FNC1;3012");
    EXPECT_EQ(c.BC_Q, "");
}

TEST(PackingRules, PackagingNeedAndCostSpread) {
    // The flags choose the multiplier: 2 × 3 without them, 0.5 × 12 with both, 0.01 × 40.5 with
    // only the first. The result is rounded up to the given format, so 0.3333 becomes 0.34.
    EXPECT_DOUBLE_EQ(PackagingNeed(2, false, false, 3, 12, 40, "0.000"), 6);
    EXPECT_DOUBLE_EQ(PackagingNeed(0.5, true, true, 3, 12, 40, "0.000"), 6);
    EXPECT_DOUBLE_EQ(PackagingNeed(0.01, true, false, 3, 12, 40.5, "0.000"), 0.405);
    EXPECT_DOUBLE_EQ(PackagingNeed(0.3333, false, false, 1, 0, 0, "0.00"), 0.34);

    const struct {
        double total;
        std::vector<double> weights;
        std::vector<double> shares;
    } cases[] = {
        {10, {1, 1, 1}, {3.34, 3.34, 3.32}},
        {10, {2, 1, 1}, {5, 2.5, 2.5}},
        // Rounding up never takes more than is left.
        {0.01, {1, 1, 1}, {0.01, 0, 0}},
        {4, {1}, {4}},
    };
    for (const auto& c : cases) {
        const std::vector<double> s = SpreadPackagingCost(c.total, c.weights, "0.00");
        ASSERT_EQ(s.size(), c.shares.size());
        for (std::size_t i = 0; i < s.size(); ++i)
            EXPECT_NEAR(s[i], c.shares[i], 1e-9) << c.total << " row " << i;
    }
    // With no weights there is nothing to share between, and the result is an empty list.
    EXPECT_TRUE(SpreadPackagingCost(5, {}, "0.00").empty());
}

} // namespace packing_rules_test
} // namespace warehouse
