// The import files' reader: texts, values and whole numbers as the imports read them, absent
// children that stay absent, items in file order, and the files refused before anything is read.
#include <gtest/gtest.h>

#include <string>

#include "exchange/xmlimport/XmlBinding.h"
#include "platform/core/Error.h"

namespace exchange {
namespace xml_binding_test {

// Returns the refusal's message, or an empty string when the text parses. An exception of another
// type passes through and fails the test.
std::string Refusal(const std::string& text) {
    try {
        ParseImportXml(text);
    } catch (const core::Error& e) {
        return e.what();
    }
    return {};
}

// The same for a callable on a parsed file; whatever f returns is dropped, since the message alone
// matters.
template <class F> std::string Thrown(F f) {
    try {
        f();
    } catch (const core::Error& e) {
        return e.what();
    }
    return {};
}

TEST(XmlBinding, TextsValuesAndNumbers) {
    const XmlFile f = ParseImportXml(
        "<r a=\"x\"><NoSklad>12</NoSklad><Empty/><C><![CDATA[a<b]]></C><row>a<b/>c</row>"
        "<Bad>1.5</Bad><i>1</i><j>2</j><i>3</i></r>");
    const XmlNode r = f.Root();
    EXPECT_EQ(r.Name(), "r");
    EXPECT_EQ(r.Attr("a"), "x");
    EXPECT_EQ(r.Attr("b"), "");
    EXPECT_EQ(r.Child("NoSklad").IntValue(), 12);
    EXPECT_EQ(r.Child("C").Text(), "a<b");
    EXPECT_TRUE(r.Child("Empty").Value().IsNull());
    EXPECT_EQ(r.Child("Empty").Text(), "");
    // An absent child reads as empty and is not created.
    EXPECT_FALSE(r.Child("Missing").Exists());
    EXPECT_TRUE(r.Child("Missing").Value().IsNull());
    EXPECT_FALSE(r.Child("Missing").Child("Deeper").Exists());
    // Eight child elements: NoSklad, Empty, C, row, Bad, i, j and the second i. The attribute does
    // not count.
    EXPECT_EQ(r.Items().size(), 8u);
    // The element b splits the content of "row" into the texts "a" and "c", so there is no single
    // text to return, and Text throws instead of joining them.
    EXPECT_EQ(Thrown([&] { r.Child("row").Text(); }),
              "Елементът row не съдържа единичен текстов възел");
    // An empty element is null as a value and "" as a text, but it has no reading as a whole
    // number, so IntValue throws rather than give 0.
    EXPECT_EQ(Thrown([&] { r.Child("Empty").IntValue(); }), "Невалидно цяло число в елемент Empty");
    EXPECT_EQ(Thrown([&] { r.Child("Bad").IntValue(); }), "Невалидно цяло число в елемент Bad");
    std::string order;
    // The items come in file order, i, j, i, which gives "123". Grouped by the order of the names
    // asked for they would give "132".
    for (const XmlNode& n : r.Items({"i", "j"}))
        order += n.Text();
    EXPECT_EQ(order, "123");
}

TEST(XmlBinding, AnEmptyNumberNamesItsElement) {
    const XmlFile f = ParseImportXml("<r><NoSklad></NoSklad></r>");
    EXPECT_EQ(Thrown([&] { f.Root().Child("NoSklad").IntValue(); }),
              "Невалидно цяло число в елемент NoSklad");
}

TEST(XmlBinding, FilesRefusedBeforeReading) {
    // rfind with position 0 tests for a prefix, so the parser's own words after it are left open.
    EXPECT_EQ(Refusal("не е XML").rfind("Файлът не е валиден XML: ", 0), 0u);
    EXPECT_EQ(Refusal("<r><a></r>").rfind("Файлът не е валиден XML: ", 0), 0u);
    // A DTD with an entity that would grow without end.
    EXPECT_EQ(Refusal("<!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><r>&b;</r>"),
              "Файлът не е валиден XML: DTD не се допуска");
    // 70 nested elements pass the limit of 64, while the 60 built further down stay within it and
    // parse.
    std::string deep;
    for (int i = 0; i < 70; ++i)
        deep += "<a>";
    for (int i = 0; i < 70; ++i)
        deep += "</a>";
    EXPECT_EQ(Refusal(deep), "Файлът не е валиден XML: вложеност над 64 нива");
    std::string ok;
    for (int i = 0; i < 60; ++i)
        ok += "<a>";
    for (int i = 0; i < 60; ++i)
        ok += "</a>";
    EXPECT_EQ(Refusal(ok), "");
    EXPECT_EQ(Thrown([] { LoadImportXml("/nonexistent/Info6_Pelva.xml"); }),
              "Файлът не е валиден XML: файлът /nonexistent/Info6_Pelva.xml не може да бъде "
              "прочетен");
}

} // namespace xml_binding_test
} // namespace exchange
