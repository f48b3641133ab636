// The scanned codes of the product line: course codes with their refusals, batch-coded product
// barcodes and the label barcode, each bounded before it is read.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "production/papers/ProductScans.h"

namespace production {
namespace product_scans_test {

// Checks the three parsers for scanned text, each of which gives fields or nothing. A course code
// splits at / and also returns a message, so a refused scan can be told from text that is simply
// no course code. The batch and label barcodes split at @ and return an empty optional when
// refused.
TEST(ProductScans, ACourseCodeNeedsItsOrderAndCourseAndIsScannedOncePerDocument) {
    struct Case {
        std::string Text;
        std::vector<std::string> InDocument;
        std::optional<CourseCode> Code;
        std::string Message;
    };
    // Fields are trimmed and upper-cased, and one left empty after trimming spoils the code. The
    // check for a second scan compares the product alone and applies only to texts of four fields,
    // so a plain P-10 passes without a message.
    const Case cases[] = {
        {"p-10/2/9001/7", {}, CourseCode{"P-10", "2", "9001", "7"}, ""},
        {" P-10 / 2 / 9001 / 7 ", {"P-11"}, CourseCode{"P-10", "2", "9001", "7"}, ""},
        {"P-10/2//7", {}, std::nullopt, kBadCourseCode},
        {"P-10/2/9001/ ", {}, std::nullopt, kBadCourseCode},
        {"P-10/2/9001/7", {"P-10"}, std::nullopt, kScannedTwice},
        // Not of four fields: a product code, read as such.
        {"P-10/2/9001", {}, std::nullopt, ""},
        {"P-10", {"P-10"}, std::nullopt, ""},
        {std::string(201, 'A') + "/1/2/3", {}, std::nullopt, kScanTooLong},
    };
    for (const Case& c : cases) {
        const CourseScan s = ParseCourseCode(c.Text, c.InDocument);
        EXPECT_EQ(s.Message, c.Message) << c.Text;
        // Stops before the fields of a missing code are read.
        ASSERT_EQ(s.Code.has_value(), c.Code.has_value()) << c.Text;
        if (c.Code) {
            EXPECT_EQ(s.Code->Product, c.Code->Product);
            EXPECT_EQ(s.Code->Recipe, c.Code->Recipe);
            EXPECT_EQ(s.Code->Order, c.Code->Order);
            EXPECT_EQ(s.Code->Course, c.Code->Course);
        }
    }
}

TEST(ProductScans, ABatchBarcodeGivesItsFieldsAndShortCodesStayAsTyped) {
    struct Case {
        std::string Text;
        std::optional<BatchBarcode> Code;
    };
    // Fields after the fourth are dropped, and a missing order stays empty. With only two fields
    // the whole text becomes the product, @ included.
    const Case cases[] = {
        {"HF1@P-10@2@Z1", BatchBarcode{"HF1", "P-10", "2", "Z1"}},
        {"HF1@P-10@2@Z1@5@X", BatchBarcode{"HF1", "P-10", "2", "Z1"}},
        {"HF1@P-10@2", BatchBarcode{"HF1", "P-10", "2", ""}},
        {"P-10@2", BatchBarcode{"", "P-10@2", "", ""}},
        {"", std::nullopt},
        {std::string(201, 'A'), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto b = ParseBatchBarcode(c.Text);
        ASSERT_EQ(b.has_value(), c.Code.has_value()) << c.Text;
        if (c.Code) {
            EXPECT_EQ(b->Operation, c.Code->Operation) << c.Text;
            EXPECT_EQ(b->Product, c.Code->Product) << c.Text;
            EXPECT_EQ(b->Recipe, c.Code->Recipe) << c.Text;
            EXPECT_EQ(b->Order, c.Code->Order) << c.Text;
        }
    }
}

TEST(ProductScans, ALabelBarcodeCarriesAPositiveNumberOfPieces) {
    const auto ok = ParseLabelBarcode("P-10.2511170@2.5");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->Product, "P-10.2511170");
    EXPECT_DOUBLE_EQ(ok->Pieces, 2.5);
    // Refused in turn: zero, negative, no number, no @, no product, and a second @.
    for (const char* bad :
         {"P-10.2511170@0", "P-10.2511170@-1", "P-10.2511170@x", "P-10", "@4", "P-10@1@2"})
        EXPECT_FALSE(ParseLabelBarcode(bad)) << bad;
}

} // namespace product_scans_test
} // namespace production
