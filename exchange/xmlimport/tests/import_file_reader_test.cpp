// The parts both XML files share: the row texts cut at the separator of setting 262/0/1/8, the
// tabular documents, and a file refused that lacks its root or its two parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/xmlimport/ImportFileA.h"
#include "platform/core/Error.h"

namespace exchange {
namespace import_file_reader_test {

using Values = std::vector<std::string>;

// Each case pairs a row text and a separator with the values expected. An empty piece between two
// separators is kept, so "5,,7" gives three values, but the empty piece after a closing separator
// is dropped, so "5,7," gives two. An empty text gives no values rather than one empty value. With
// ";" as separator the comma in "1,5;2" stays inside its value.
TEST(ImportFileReader, RowTextsCutAtTheSeparator) {
    const struct {
        std::string text, sep;
        Values values;
    } cases[] = {
        {"5,,7", ",", {"5", "", "7"}}, {"5,7,", ",", {"5", "7"}},
        {"1,5;2", ";", {"1,5", "2"}},  {"", ",", {}},
        {"a@@b@@", "@@", {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitImportRow(c.text, c.sep), c.values) << c.text;
}

// The separator given to the constructor cuts the field list, the head and the body rows alike.
// "m2;;" loses one closing separator and so becomes "m2" and an empty value.
TEST(ImportFileReader, TabularDocumentsAndTheKindsInFileOrder) {
    const ImportFileA f(
        ParseImportXml("<index-6_export_to_Pelva><documents><doctype_protocol/>"
                       "<doctype_recipe><doc_fields>A;STORNOFLAG;DOC_ID</doc_fields><other/>"
                       "<docnumber1><dochead><row>1;0;77</row></dochead><docbody><records>"
                       "<row>m1;2</row><row>m2;;</row></records></docbody></docnumber1>"
                       "</doctype_recipe></documents><masterdatatables/>"
                       "</index-6_export_to_Pelva>"),
        ";");
    const XmlNode kind = f.Documents().Child("doctype_recipe");
    EXPECT_EQ(f.DocFields(kind), (Values{"A", "STORNOFLAG", "DOC_ID"}));
    const auto docs = f.TabularDocuments(kind);
    // The empty element "other" lies beside docnumber1 and is not taken for a document.
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(f.TabularHead(docs[0]), (Values{"1", "0", "77"}));
    EXPECT_EQ(f.TabularRows(docs[0]), (std::vector<Values>{{"m1", "2"}, {"m2", ""}}));
    EXPECT_EQ(ImportFileA::StructuredItems("doctype_supply_koop"),
              (Values{"supply", "supply_koop"}));
}

TEST(ImportFileReader, AFileWithoutItsPartsIsRefused) {
    // An accepted file gives an empty string, so a refusal that does not come fails the
    // comparison.
    const auto refusal = [](const std::string& text) {
        try {
            ImportFileA f(ParseImportXml(text), ",");
        } catch (const core::Error& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(refusal("<index-6_export_to_Pelva><documents/></index-6_export_to_Pelva>"),
              "Файлът не е файл за импорт: липсва елемент \"masterdatatables\".");
    // Both parts are present here, which leaves the root's name as the sole reason to refuse.
    EXPECT_EQ(refusal("<other><masterdatatables/><documents/></other>"),
              "Файлът не е файл за импорт: кореновият елемент е \"other\" вместо "
              "\"index-6_export_to_Pelva\".");
}

} // namespace import_file_reader_test
} // namespace exchange
