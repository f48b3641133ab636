// Typed document numbers read into a counter's spelling, and the refusal of texts that are no
// number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/posting/DocumentNumberText.h"

namespace document_number_text_test {

using namespace catalogs;

TEST(DocumentNumberSpelling, TypedNumbersTakeTheCountersSpelling) {
    const struct {
        const char* Prefix;
        std::string Typed;
        std::int64_t N;
        const char* Text;
    } cases[] = {
        {"000000000", "01", 1, "0000000001"},
        {"000000000", "+1", 1, "0000000001"},
        {"000000000", "00000000001", 1, "0000000001"},
        {"000000000", " 500", 500, "0000000500"},
        {"000000000", "0500\t", 500, "0000000500"},
        {"000000000", "9999999999", 9999999999, "9999999999"},
        {"", "+0500", 500, "500"},
        {"", "0000000500", 500, "0000000500"}, // the ten digits are kept
        {"", "000000000500", 500, "500"},
        {"ABCDEFGHI", "DEFGHI1234", 1234, "DEFGHI1234"},
        {"ABCDEFGHI", "01234", 1234, "DEFGHI1234"},
        {"2", "21", 1, "21"}, // the counter's own spelling before the plain digits
        {"2", "5", 5, "25"},
    };
    for (const auto& c : cases) {
        const auto n = ReadDocumentNumber(c.Prefix, c.Typed);
        ASSERT_TRUE(n) << c.Prefix << " [" << c.Typed << "]";
        EXPECT_EQ(n->N, c.N) << c.Typed;
        EXPECT_EQ(n->Text, c.Text) << c.Typed;
    }
}

TEST(DocumentNumberSpelling, TextsThatAreNoNumberAreRefusedNamingTheForm) {
    const std::vector<std::string> refused = {"",
                                              " ",
                                              "+",
                                              "++1",
                                              "-1",
                                              "0",
                                              "0000000000",
                                              "12345678901",
                                              "1 2",
                                              "12a",
                                              "A1",
                                              "1.0",
                                              "١٢",
                                              std::string(65, '1'),
                                              std::string(80, '0') + "1"};
    for (const auto& typed : refused)
        EXPECT_FALSE(ReadDocumentNumber("000000000", typed)) << "[" << typed << "]";
    EXPECT_FALSE(ReadDocumentNumber("ABCDEFGHI", "XYZ1234"));
    EXPECT_EQ(DocumentNumberFormError("000000000", " -5 "),
              "Невалиден номер \"-5\": номерът трябва да е цяло число от 1 до 10 цифри, във вида "
              "0000000001");
    EXPECT_EQ(DocumentNumberFormError("", "abc"),
              "Невалиден номер \"abc\": номерът трябва да е цяло число от 1 до 10 цифри");
}

} // namespace document_number_text_test
