// The field forms of the older VAT files: MIK bytes, widths, cuts and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "vat/VatFileFields.h"

namespace vat {
namespace vat_file_fields_test {

using A = VatRecord::Align;

// The MIK letters asked for here run without a gap from А at 0x80 to я at 0xBF, capitals before
// small ones, so Т, the 19th capital, is 0x80 + 18 = 0x92. ASCII characters keep their own byte. A
// refusal is a result that tests false, so the first two checks can dereference theirs.
TEST(VatFileFields, MikBytesOfLettersDigitsAndBlanks) {
    EXPECT_EQ(*ToMikBytes("Ая Zz 09-/."), "\x80\xBF Zz 09-/.");
    EXPECT_EQ(*ToMikBytes("Тест ООД"), "\x92\xA5\xB1\xB2 \x8E\x8E\x84");
    // Neither a letter outside А..я nor a control character has a place in a MIK record.
    for (const char* bad : {"Ёж", "№5", "€", "Łódź", "a\tb", "a\r\nb", "中"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ToMikBytes(bad));
    }
}

TEST(VatFileFields, PaddingDatesAndAmounts) {
    EXPECT_EQ(ZeroPadding("123", 10), "0000000123");
    // Eleven characters in a width of ten come back whole: padding only adds zeros and does not
    // cut.
    EXPECT_EQ(ZeroPadding("12345678901", 10), "12345678901");
    EXPECT_EQ(ZeroPadding("", 3), "000");
    EXPECT_EQ(ZeroPadding("аб", 4), "00аб"); // characters, not bytes
    EXPECT_EQ(FormatVatFileDate(core::EncodeDate(2006, 5, 12)), "12/05/2006");
    // An unset date keeps the ten-character width and the slashes, so the fields after it stay in
    // place.
    EXPECT_EQ(FormatVatFileDate(core::DateTime()), "  /  /    ");
    struct Case {
        double value;
        const char* text;
    };
    // Each text is 15 characters wide, right-aligned. -0.001 rounds to zero and must lose its
    // minus sign. 0.125 is exact in binary, so it shows that a half goes away from zero, to 0.13.
    for (const Case& c : {Case{-1234.5, "       -1234.50"}, Case{0, "           0.00"},
                          Case{-0.001, "           0.00"}, Case{120, "         120.00"},
                          Case{0.125, "           0.13"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VatRecord("Р").Amount(c.value, "Сума").Line(), std::string(c.text) + "\r\n");
    }
}

TEST(VatFileFields, TextsAreCutAndValuesRefused) {
    // The fields join without separators: 245 right-aligned in six, kinds as two digits (01, 12),
    // the client cut to five characters with its blank kept, then аб padded on the right and on
    // the left. Free text goes in as given.
    const std::string line = VatRecord("ПРОДАЖБИ, ред 3")
                                 .Value("245", 6, A::Right, "№")
                                 .Kind(1, "Вид")
                                 .Kind(12, "Вид")
                                 .Text("Тест ООД", 5, A::Left, "Клиент")
                                 .Text("аб", 4, A::Left, "Предмет")
                                 .Text("аб", 4, A::Right, "Лице")
                                 .Free(" 9", "ДДС номер")
                                 .Blanks(2)
                                 .Line();
    EXPECT_EQ(line, "   2450112\x92\xA5\xB1\xB2 \xA0\xA1    \xA0\xA1 9  \r\n");

    try {
        VatRecord("ПОКУПКИ, ред 14").Value("1234567890123", 10, A::Right, "ДДС номер");
        // Reached only if nothing was thrown; without it a value that was silently accepted would
        // pass the test.
        FAIL();
    } catch (const VatFileError& e) {
        EXPECT_STREQ(e.what(), "ПОКУПКИ, ред 14: ДДС номер '1234567890123' е по-дълъг от 10 знака");
    }
    // A kind has two digits, so 100 does not fit. 1e14 with its decimals takes 18 characters
    // against the amount's 15.
    EXPECT_THROW(VatRecord("Р").Kind(100, "Вид"), VatFileError);
    EXPECT_THROW(VatRecord("Р").Amount(1e14, "Сума"), VatFileError);
    try {
        // The text is far shorter than 50, so only the character without a MIK code can cause the
        // refusal.
        VatRecord("ПРОДАЖБИ, ред 2").Text("Фирма №1", 50, A::Left, "Клиент");
        FAIL();
    } catch (const VatFileError& e) {
        EXPECT_STREQ(e.what(),
                     "ПРОДАЖБИ, ред 2: Клиент 'Фирма №1' съдържа знак без код в MIK: '№'");
    }
}

// Plain ASCII takes the same widths, cuts and refusals in both code pages as converted text; a
// control character or DEL is refused by its code.
TEST(VatFileFields, AsciiFieldsInBothCodePages) {
    for (const VatCodePage page : {VatCodePage::Mik, VatCodePage::Ansi}) {
        SCOPED_TRACE(page == VatCodePage::Mik ? "MIK" : "Windows-1251");
        EXPECT_EQ(VatRecord("Р", page)
                      .Text("ABCDEFG", 4, A::Left, "Клиент")
                      .Text("AB", 4, A::Right, "Лице")
                      .Text("", 2, A::Left, "Празно")
                      .Value("1234", 4, A::Left, "№")
                      .Value("7", 3, A::Left, "Клон")
                      .Line(),
                  "ABCD  AB  1234" + std::string("7  ") + "\r\n");
        // One character too many is refused in a value, while the same excess in a text is cut, as
        // ABCDEFG was above.
        EXPECT_THROW(VatRecord("Р", page).Value("12345", 4, A::Left, "№"), VatFileError);
        for (const char* bad : {"A\tB", "A\x7F"}) {
            try {
                VatRecord("Р", page).Text(bad, 10, A::Left, "Клиент");
                FAIL() << bad;
            } catch (const VatFileError& e) {
                EXPECT_NE(std::string(e.what()).find("съдържа знак без код"), std::string::npos)
                    << e.what();
            }
        }
    }
}

// The amount text is what "%.2f" writes of the amount rounded to cents, for halves, negatives,
// long fractions and amounts past what cents can hold exactly.
TEST(VatFileFields, AmountTextsAreThoseOfTheRoundedAmount) {
    // The reference rounds to cents first and prints afterwards. Printing the raw double could
    // differ, as "%.2f" alone gives 0.12 for 0.125.
    auto printed = [](double v) {
        double r = std::round(v * 100) / 100;
        // Negative zero also compares equal to 0, so this assignment drops the sign that would
        // print as -0.00.
        if (r == 0)
            r = 0;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", r);
        return std::string(buf);
    };
    // 1.005 * 100 falls just under 100.5 in binary, so 1.00 is expected. -3e17 in cents is beyond
    // a 64-bit integer.
    std::vector<double> values{0,     -0.0,   0.005,     -0.005,       0.004999,
                               1.005, -1.005, 2.675,     1e12 + 0.015, -9999999999.995,
                               1e16,  -3e17,  0.1 + 0.2, 123456.785};
    // The sweep adds 6001 amounts from 0 up to about 1.18 million; the negative ones come from the
    // list above.
    for (int i = -3000; i <= 3000; ++i)
        values.push_back(i * 0.0137 + i * i * 0.131);
    for (const double v : values)
        EXPECT_EQ(VatFileAmountText(v), printed(v)) << v;
}

} // namespace vat_file_fields_test
} // namespace vat
