// The batch codes the production report gives its products: dated by the report's day, or in
// the batch barcodes mode prefixed by the day, the operation and the machine and numbered on
// past the cards that exist.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "production/papers/ProductBatches.h"

namespace production {
namespace {

// Checks the production report's batch codes, labels, scanned order codes and line marks on plain
// values. The batch tests give NextProductBatch a request and two callbacks that stand for the
// card file, so the callbacks alone decide which codes are taken. A result carries either a code
// or a message, and the other stays empty. The remaining tests call one function each and compare
// what it returns.
struct BatchCase {
    const char* name;
    ProductBatchRequest request;
    std::set<std::string> cards;
    std::string code, message;
};

TEST(ProductBatches, CodesFollowTheDateTheOperationAndTheCardsTaken) {
    // In barcodes mode a month or day takes one character, and from 10 on that is a letter counted
    // from A. September is still the digit 9, October is A and December C; day 15 is F and day 31
    // is V.
    const core::DateTime sep15 = core::EncodeDate(2023, 9, 15);
    const core::DateTime oct15 = core::EncodeDate(2023, 10, 15);
    const core::DateTime dec31 = core::EncodeDate(2023, 12, 31);
    // Without barcodes a code is year digit, month, day and a number from 0: 3, 09, 15, 0. The
    // last request field is the server's free batch, kept only if it carries the day asked for, so
    // 309152 stays and 308311 gives way to 309150. With barcodes the day is followed by the
    // operation letter, the machine and three digits: 3AF, H, 2, 001.
    const BatchCase cases[] = {
        {"a free batch of the day is used as it is",
         {"ABC", ".", sep15, false, false, 0, "", 0, "ABC.309152"},
         {"ABC"},
         "ABC.309152",
         ""},
        {"a free batch of another day gives the day's first",
         {"ABC", ".", sep15, false, false, 0, "", 0, "ABC.308311"},
         {"ABC"},
         "ABC.309150",
         ""},
        {"the long date code",
         {"ABC", ".", sep15, false, true, 0, "", 0, "ABC.1"},
         {"ABC"},
         "ABC.2309150",
         ""},
        {"barcodes on 17.11.2025: year 5, month B, day H",
         {"ABC", ".", core::EncodeDate(2025, 11, 17), true, false, 1, "", 0, ""},
         {"ABC"},
         "ABC.5BHH0001",
         ""},
        {"the long date code on 17.11.2025",
         {"ABC", ".", core::EncodeDate(2025, 11, 17), false, true, 0, "", 0, ""},
         {"ABC"},
         "ABC.2511170",
         ""},
        {"no free batch from the server",
         {"ABC", ".", sep15, false, false, 0, "", 0, ""},
         {"ABC"},
         "ABC.309150",
         ""},
        {"a base without any card",
         {"XYZ", ".", sep15, false, false, 0, "", 0, "XYZ.1"},
         {"ABC"},
         "",
         "Липсва такъв материал/стока в картотеката (код XYZ.)"},
        {"barcodes: operation 1 on machine 2 from 001",
         {"ABC", ".", oct15, true, false, 1, "", 2, ""},
         {"ABC"},
         "ABC.3AFH2001",
         ""},
        {"barcodes: numbered past the cards taken",
         {"ABC", ".", dec31, true, false, 3, "", 1, ""},
         {"ABC", "ABC.3CVI1001", "ABC.3CVI1002"},
         "ABC.3CVI1003",
         ""},
        {"barcodes: operation 0 by the third character of the scanned code",
         {"ABC", "-", sep15, true, false, 0, "LM2", 4, ""},
         {"ABC"},
         "ABC-39FQ4001",
         ""},
        {"barcodes: a base without a card",
         {"XYZ", ".", oct15, true, false, 1, "", 2, ""},
         {"ABC"},
         "",
         "Липсва такъв материал/стока в картотеката (код XYZ.)"},
        {"barcodes: an operation without a letter",
         {"ABC", ".", sep15, true, false, 0, "HF", 1, ""},
         {"ABC"},
         "",
         "Не е определен вид на партидата за операция 0!"},
    };
    for (const BatchCase& c : cases) {
        const auto exists = [&c](const std::string& code) { return c.cards.count(code) > 0; };
        // Matches by prefix. A card shorter than the stem cannot match, so the bare ABC does not
        // count as a batch of ABC followed by a separator.
        const auto anyBatch = [&c](const std::string& stem) {
            for (const auto& card : c.cards)
                if (card.compare(0, stem.size(), stem) == 0)
                    return true;
            return false;
        };
        const ProductBatch r = NextProductBatch(c.request, exists, anyBatch);
        EXPECT_EQ(r.Code, c.code) << c.name;
        EXPECT_EQ(r.Message, c.message) << c.name;
    }
}

TEST(ProductBatches, AllNumbersOfADayTakenStopsWithItsMessage) {
    std::set<std::string> cards{"ABC"};
    // Any code starting with ABC.3AFH2 counts as taken, whatever its number, so the search can end
    // only at its own upper limit. With free numbers the same request gives ABC.3AFH2001.
    const auto exists = [&cards](const std::string& code) {
        return code == "ABC" || code.rfind("ABC.3AFH2", 0) == 0;
    };
    const ProductBatch r =
        NextProductBatch({"ABC", ".", core::EncodeDate(2023, 10, 15), true, false, 1, "", 2, ""},
                         exists, [](const std::string&) { return true; });
    EXPECT_EQ(r.Code, "");
    EXPECT_EQ(r.Message, "Достигнат е максималният брой м.роли/сетове!");
}

TEST(ProductBatches, TheLabelsCountTheUnitsAndDateTheBatchAYearOn) {
    // Ratio 0.5 times quantity 5 is 2.5 units, rounded up to 3 labels. The number after @ is what
    // one full unit holds, 1 / 0.5 = 2.
    const ProductLabels l =
        BuildProductLabels("ABC.2403140", ".", "Маса", "Голям", 0.5, 5, "0.000");
    EXPECT_EQ(l.Count, 3); // 2.5 units
    EXPECT_EQ(l.Row.BCType, "MAT");
    EXPECT_EQ(l.Row.MatId, "ABC");
    EXPECT_EQ(l.Row.MatName, "Маса");
    // This field carries a date: batch 2403140 reads as 14.03.2024, and a year is added.
    EXPECT_EQ(l.Row.Supplier, "14.03.2025");
    EXPECT_EQ(l.Row.DostPart, "2403140");
    EXPECT_EQ(l.Row.BarCode, "ABC.2403140@2");
    EXPECT_EQ(l.Row.PacksNum, "Голям");
    // A quantity up to one unit is one label; a card without a ratio counts its own unit.
    EXPECT_EQ(BuildProductLabels("ABC.2403140", ".", "", "", 0.5, 1, "0.000").Count, 1);
    // Ratio 0 cannot be divided by, so the quantity itself is the count and the barcode says 1.
    // Without a separator there is no batch, hence no date.
    const ProductLabels noRatio = BuildProductLabels("ABC", ".", "", "", 0, 4, "0.000");
    EXPECT_EQ(noRatio.Count, 4);
    EXPECT_EQ(noRatio.Row.BarCode, "ABC@1");
    EXPECT_EQ(noRatio.Row.Supplier, "");
}

TEST(ProductBatches, AnOrderCodeIsTakenOnlyInItsFormAndOfItsOperations) {
    struct Case {
        const char* text;
        bool taken;
        const char* product;
        const char* order;
        const char* recipe;
    };
    // Four fields are taken, or five when a recipe follows the order; three and six are refused.
    // SL1 has the right form but is not an accepted operation.
    const Case cases[] = {
        {"HF@P-10@5@Z1", true, "P-10", "Z1", ""}, {"LM2@P-10@5@Z1@2", true, "P-10", "Z1", "2"},
        {"SL1@P-10@5@Z1", false, "", "", ""},     {"HF@P-10@5", false, "", "", ""},
        {"HF@P-10@5@Z1@2@X", false, "", "", ""},  {"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        const auto code = ParseProductionOrderCode(c.text);
        EXPECT_EQ(code.has_value(), c.taken) << c.text;
        if (!code)
            continue;
        EXPECT_EQ(code->Product, c.product) << c.text;
        EXPECT_EQ(code->Order, c.order) << c.text;
        EXPECT_EQ(code->Recipe, c.recipe) << c.text;
    }
}

TEST(ProductBatches, TheLineMarkFollowsPackagingByOperationElseCourse) {
    EXPECT_EQ(ProductLineMark(false, false, 1), "!");
    EXPECT_EQ(ProductLineMark(false, true, 1), "#");
    // With the first flag on, operations 0 to 3 give 1, 2, 1, 2, even though the second flag is on
    // too and would give # by itself.
    const char* byOperation[] = {"1", "2", "1", "2"};
    for (int op = 0; op < 4; ++op)
        EXPECT_EQ(ProductLineMark(true, true, op), byOperation[op]) << op;
    EXPECT_EQ(ProductLineMark(true, false, 4), "!");
}

} // namespace
} // namespace production
