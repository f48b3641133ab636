// The invoice file conversion: the file's columns in the sales import's fields, the line type by
// the article's group and the setting's mode, the discount amount, the document kind and
// counter, the columns kept after the built fields, and one preview line per invoice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/conversion/YoskConversion.h"

namespace exchange {
namespace yosk_conversion_test {

// A file line: number, customer, date, kind, payment, name, quantity, price, percent, code.
std::vector<std::string> FileLine(const std::string& number, const std::string& kind,
                                  const std::string& code, const std::string& qty,
                                  const std::string& price, const std::string& percent) {
    // Indexes count from 0, and the columns not set here stay empty. The customer's name and code
    // are both derived from the number, so lines with the same number belong to the same customer.
    std::vector<std::string> f(34);
    f[0] = number;
    f[1] = "Клиент " + number;
    f[2] = "15.03.2025";
    // One day later than column 2, so that a test can tell which of the two date columns was read.
    f[3] = "16.03.2025";
    f[4] = kind;
    f[7] = "1";
    f[9] = "BG123";
    f[10] = "София";
    f[11] = "K" + number;
    f[16] = "Стока " + code;
    f[17] = qty;
    f[18] = price;
    f[21] = percent;
    f[23] = code;
    f[24] = "Иван";
    f[25] = "1";
    return f;
}

// Stands in for the article catalogue: A1 is in group 10 and A2 in group 20. Any other code gives
// nullopt, meaning an article without a known group, which the line type cases rely on.
std::optional<std::string> Group(const std::string& code) {
    if (code == "A1")
        return std::string("10");
    if (code == "A2")
        return std::string("20");
    return std::nullopt;
}

TEST(YoskConversion, FieldsFromTheFilesColumns) {
    YoskSettings s;
    const auto out = ConvertYoskRows({FileLine("7", "1", "A1", "2", "10.50", "0")}, s, Group);
    ASSERT_EQ(out.size(), 1u);
    const auto& f = out[0];
    EXPECT_EQ(f[0], "7");
    EXPECT_EQ(f[1], "S");
    EXPECT_EQ(f[2], "1");
    EXPECT_EQ(f[3], "15.03.2025");
    EXPECT_EQ(f[4], "A1");
    EXPECT_EQ(f[5], "Стока A1");
    // No column of the file line holds 20; the conversion supplies it. The price, in contrast,
    // keeps its text 10.50 with the trailing zero.
    EXPECT_EQ(f[6], "20");
    EXPECT_EQ(f[7], "10.50");
    EXPECT_EQ(f[8], "2");
    // A discount of 0 % leaves the amount empty instead of writing 0.00.
    EXPECT_EQ(f[10], "");
    EXPECT_EQ(f[12], "Клиент 7");
    EXPECT_EQ(f[13], "BG123");
    EXPECT_EQ(f[14], "K7");
    EXPECT_EQ(f[15], "Иван");
    EXPECT_EQ(f[16], "София");
    EXPECT_EQ(f[17], "0");
    EXPECT_EQ(f[18], "1");
    EXPECT_EQ(f[19] + f[20], "11");
    // With the default settings nothing is written past field 20.
    for (std::size_t c = 21; c < f.size(); ++c)
        EXPECT_EQ(f[c], "") << c;
}

TEST(YoskConversion, DiscountKindCounterAndDate) {
    YoskSettings s;
    s.PerDocument = true;
    s.DateColumn3 = true;
    s.DiscountColumn19 = false;
    const auto out = ConvertYoskRows({FileLine("1", "99", "A1", "4", "2.50", "10"),
                                      FileLine("2", "95", "A1", "1", "1", "0"),
                                      FileLine("3", "1", "A1", "1", "1", "0")},
                                     s, Group);
    // With DiscountColumn19 off the percent is taken from column 21: 4 x 2.50 = 10.00, and 10 % of
    // that is 1.00.
    EXPECT_EQ(out[0][10], "1.00");
    // Kind 99 becomes 610 and kind 95 becomes 5, both with counter 1 under PerDocument, while kind
    // 1 stays 1 with counter 0.
    EXPECT_EQ(out[0][11] + "/" + out[0][17], "610/1");
    EXPECT_EQ(out[1][11] + "/" + out[1][17], "5/1");
    EXPECT_EQ(out[2][11] + "/" + out[2][17], "1/0");
    // DateColumn3 switches the document date from column 2 to column 3.
    EXPECT_EQ(out[0][3], "16.03.2025");
}

TEST(YoskConversion, LineTypeByModeAndGroups) {
    struct Case {
        int mode;
        std::vector<std::string> groups;
        const char* code;
        const char* typed; // file column 6
        const char* type;
    };
    // Mode 0 gives S. Modes 1 and 2 give M and P, except that an article whose group is listed
    // gives S, as A1 does in mode 1 with group 10. In mode 3 a type typed in the file wins;
    // without one a listed group gives S, another known group P, and an article with no group
    // leaves the type empty. An empty list in modes 1 and 2 matches no article.
    const Case cases[] = {
        {0, {}, "A1", "", "S"},     {1, {}, "A1", "", "M"},     {2, {}, "A1", "", "P"},
        {1, {"10"}, "A1", "", "S"}, {1, {"10"}, "A2", "", "M"}, {2, {"10"}, "X9", "", "P"},
        {3, {}, "A1", "U", "U"},    {3, {"10"}, "A1", "", "S"}, {3, {"10"}, "A2", "", "P"},
        {3, {"10"}, "X9", "", ""},
    };
    for (const Case& c : cases) {
        YoskSettings s;
        s.LineTypeMode = c.mode;
        s.Groups = c.groups;
        auto line = FileLine("1", "1", c.code, "1", "1", "0");
        line[6] = c.typed;
        // The mode and the code are printed on failure, because the cases share this one line.
        EXPECT_EQ(ConvertYoskRows({line}, s, Group)[0][1], c.type) << c.mode << " " << c.code;
    }
}

TEST(YoskConversion, TheSettingsKeepFields22And23) {
    YoskSettings s;
    // Each switch fills the field of its own number: field 22 from file column 5 and field 23 from
    // column 13. The empty fields 21 and 24 show that the neighbours do not shift.
    s.Field22 = true;
    s.Field23 = true;
    auto line = FileLine("1", "1", "A1", "1", "1", "0");
    line[5] = "пети";
    line[13] = "тринадесети";
    const auto f = ConvertYoskRows({line}, s, Group)[0];
    EXPECT_EQ(f[21], "");
    EXPECT_EQ(f[22], "пети");
    EXPECT_EQ(f[23], "тринадесети");
    EXPECT_EQ(f[24], "");
}

TEST(YoskConversion, OnePreviewLinePerInvoiceWithItsOwnAmount) {
    YoskSettings s;
    const auto converted = ConvertYoskRows({FileLine("7", "1", "A1", "2", "10.50", "0"),
                                            FileLine("7", "1", "A2", "3", "0.333", "0"),
                                            FileLine("8", "1", "A1", "1", "5", "0")},
                                           s, Group);
    const auto preview = YoskPreview(converted, s);
    ASSERT_EQ(preview.size(), 2u);
    EXPECT_EQ(preview[0].No, 1);
    EXPECT_EQ(preview[0].Number, "7");
    EXPECT_EQ(preview[0].Customer, "K7");
    EXPECT_EQ(preview[0].CustomerName, "Клиент 7");
    // 2 x 10.50 = 21.00 and 3 x 0.333 = 0.999, which together come to 22.00 after rounding to
    // cents, not 21.999.
    EXPECT_DOUBLE_EQ(preview[0].Amount, 22.0);
    EXPECT_EQ(preview[1].No, 2);
    // Invoice 8 starts from zero again; nothing of the 22.00 is carried over.
    EXPECT_DOUBLE_EQ(preview[1].Amount, 5.0);
}

// The preview's discounts are the sales import's scheme on cash invoices (payment "1"): the
// turnover's 10 % over the whole net replaces the other two; a small invoice keeps the cash
// discount and takes 1 %; twenty lines take the line-count discount; other payments and
// (262, 0, 3, 3) take none.
TEST(YoskConversion, ThePreviewsDiscountsAreTheImportsScheme) {
    GridRows rows;
    // Forty lines of 25 make 1000. That is also more than twenty lines, so the invoice shows that
    // the turnover discount displaces the line-count one as well as the cash one.
    for (int i = 0; i < 40; ++i)
        rows.push_back(FileLine("1", "1", "A1", "1", "25", "0"));
    rows.push_back(FileLine("2", "1", "A1", "1", "100", "0"));
    // Exactly twenty lines, 40 in all, so the line-count discount is checked at the count where it
    // must already apply.
    for (int i = 0; i < 20; ++i)
        rows.push_back(FileLine("3", "1", "A1", "1", "2", "0"));
    rows.push_back(FileLine("4", "1", "A1", "1", "100", "0"));
    // Changes the payment of the line just added, so it has to follow that push_back directly.
    rows.back()[7] = "2";
    YoskSettings s;
    auto preview = YoskPreview(ConvertYoskRows(rows, s, Group), s);
    ApplyYoskScheme(preview, s);
    ASSERT_EQ(preview.size(), 4u);
    struct Expected {
        const char *Cash, *Count, *Turnover;
        double Net, Vat, Total;
    };
    // Invoice 2: 2 % of 100 is 2.00, then 1 % of the remaining 98 is 0.98, which leaves 97.02; VAT
    // at 20 % is 19.40. Invoice 3: 2 % and 1 % are both taken from the full 40, 0.80 and 0.40,
    // which leaves 38.80. The line-count discount is therefore not reduced by the cash one, but
    // the turnover discount is.
    const Expected expected[] = {
        {"", "", "100.00  (10%)", 900, 180, 1080},
        {"2.00  (2%)", "", "0.98  (1%)", 97.02, 19.40, 116.42},
        {"0.80  (2%)", "0.40  (1% - бр.р. 20)", "", 38.80, 7.76, 46.56},
        {"", "", "", 100, 20, 120},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& p = preview[i];
        const auto& e = expected[i];
        EXPECT_EQ(p.CashText, e.Cash) << i;
        EXPECT_EQ(p.CountText, e.Count) << i;
        EXPECT_EQ(p.TurnoverText, e.Turnover) << i;
        EXPECT_NEAR(p.Net, e.Net, 1e-9) << i;
        EXPECT_NEAR(p.Vat, e.Vat, 1e-9) << i;
        EXPECT_NEAR(p.Total, e.Total, 1e-9) << i;
    }
    // Applied again to the same preview, the scheme must start from the invoice amount and clear
    // the old texts: 1000 plus 20 % VAT is 1200. Starting from the earlier net of 900 would give
    // 1080.
    s.NoDiscounts = true;
    ApplyYoskScheme(preview, s);
    EXPECT_EQ(preview[0].TurnoverText, "");
    EXPECT_NEAR(preview[0].Total, 1200, 1e-9);
}

} // namespace yosk_conversion_test
} // namespace exchange
