// The amount reader of the payment orders and the box rows of their bank forms: what a typed
// amount reads as, how it prints in its boxes, and how a text is cut to its row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/PaymentOrderBoxes.h"

namespace printing {
namespace payment_order_boxes_test {

std::string Joined(const std::vector<std::string>& boxes) {
    std::string out;
    for (const auto& b : boxes)
        out += b.empty() ? "_" : b;
    return out;
}

TEST(PaymentOrderAmount, ReadsOnlyGroupedDigitsWithOneDecimalPoint) {
    struct Case {
        const char* typed;
        std::optional<std::int64_t> cents;
    };
    const Case cases[] = {
        {"1000", 100000},
        {"100,50", 10050},
        {"100.5", 10050},
        {"5.5", 550},
        {"12,345.67", 1234567},
        {"1,234,567.00", 123456700},
        {"1 234,5", 123450},
        {"1.234", 123400},
        {".50", 50},
        {"0.5", 50},
        {"  7 ", 700},
        {"-5", -500},
        {"0", 0},
        {"1.2.3", std::nullopt},
        {"12,34,5", std::nullopt},
        {"1234,567.8", std::nullopt},
        {"", std::nullopt},
        {"абв", std::nullopt},
        {"12.", std::nullopt},
        {"1,2345", std::nullopt},
        {"-", std::nullopt},
        {"1234567890123456", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadOrderAmount(c.typed), c.cents) << c.typed;
}

TEST(PaymentOrderAmount, FormatsWithTwoDecimalsAndNoLeadingZero) {
    EXPECT_EQ(FormatOrderAmount(123450), "1234.50");
    EXPECT_EQ(FormatOrderAmount(50), ".50");
    EXPECT_EQ(FormatOrderAmount(100000), "1000.00");
    EXPECT_EQ(FormatOrderAmount(-500), "-5.00");
}

TEST(PaymentOrderBoxes, RowsTakeOneCharacterPerBox) {
    struct Case {
        std::vector<std::string> boxes;
        const char* printed;
    };
    const Case cases[] = {
        // Amounts, right-aligned after "x".
        {AmountBoxes("100,50", 12), "xxxxxxx10050"},
        {AmountBoxes("12,345.67", 12), "xxxxx1234567"},
        {AmountBoxes("1250.00", 12), "xxxxxx125000"},
        {AmountBoxes("5.5", 12), "xxxxxxxxx550"},
        {AmountBoxes("1,234,567.00", 12), "xxx123456700"},
        {AmountBoxes("1234,5", 12), "xxxxxx123450"},
        {AmountBoxes(".50", 12), "xxxxxxxxxx50"},
        {AmountBoxes("1234.5", 15), "xxxxxxxxx123450"},
        {AmountBoxes("", 12), "xxxxxxxxxxxx"},
        // Too long: the leading characters are lost.
        {AmountBoxes("123456789012.34", 12), "345678901234"},
        // Text rows: cut at the row, blanks after the text, Cyrillic counted in characters.
        {BoxRow("BG80BNBG96611020345678X", 22), "BG80BNBG96611020345678"},
        {BoxRow("Дана", 6), "Дана__"},
        {BoxRow("", 3), "___"},
        {BoxRow("ab", 4, BoxAlign::Right), "__ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Joined(c.boxes), c.printed);
    EXPECT_EQ(BoxRow("Дана", 6)[1], "а");
}

} // namespace payment_order_boxes_test
} // namespace printing
