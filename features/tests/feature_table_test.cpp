// The feature table: reading rows and refusing faulty ones, and the built-in table's shape.
#include <gtest/gtest.h>

#include <map>

#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/core/Error.h"

namespace features {
namespace feature_table_test {

// Feeds small table texts to FeatureTable::Parse and checks what comes out. The first test reads
// one fragment with a comment, a submenu and three rows, and looks at the parsed arguments,
// properties and places. The second gives one faulty row at a time and expects an error that names
// the place and the fault, then repeats a triple across two fragments.
TEST(FeatureTableParse, ReadsRowsArgumentsAndProperties) {
    const FeatureTable t = FeatureTable::Parse(
        "#file t.tbl\n"
        "# a comment\n"
        "@menu|4|610|Кодове\n"
        "4|610|601|procedure|OpenTableEditor|\"DBKart\",\"Emv\"\"T\",caption,-999,1.5,true,@unused|"
        "|app|Видове транспорт\n"
        "1|300|335|owned|TVuskelSpr_Frm||Tag=600;Set.DType=600;ShowsItself|custom|Разкрояване\n"
        "1|300|336|window|TVuskel_SemiProd||Tag=none;Set.Dtype=feature;Visible=A,B;Owner=none|"
        "custom|Полуфабрикати\n");
    // The comment and the @menu line do not count as rows.
    ASSERT_EQ(t.Rows().size(), 3u);
    ASSERT_EQ(t.SubMenus().size(), 1u);
    EXPECT_EQ(t.SubMenus()[0].Text, "Кодове");
    const FeatureRow* r = t.Find(4, 610, 601);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Way, FeatureWay::Procedure);
    ASSERT_EQ(r->Args.size(), 7u);
    EXPECT_EQ(r->Args[1].Text, "Emv\"T");
    EXPECT_EQ(r->Args[2].kind, FeatureArg::Kind::Caption);
    EXPECT_EQ(r->Args[3].Int, -999);
    EXPECT_DOUBLE_EQ(r->Args[4].Real, 1.5);
    EXPECT_TRUE(r->Args[5].Bool);
    EXPECT_EQ(r->Args[6].Text, "unused");
    EXPECT_EQ(r->Source, "t.tbl:3");
    const FeatureRow* v = t.Find(1, 300, 335);
    EXPECT_EQ(v->Way, FeatureWay::OwnedWindow);
    EXPECT_EQ(v->Tag, 600);
    // Tag=600 goes to the row's own Tag, which leaves DType as the single entry in Sets.
    ASSERT_EQ(v->Sets.size(), 1u);
    EXPECT_EQ(v->Sets[0].first, "DType");
    EXPECT_TRUE(v->ShowsItself);
    const FeatureRow* w = t.Find(1, 300, 336);
    EXPECT_TRUE(w->NoTag);
    // The word feature is kept as a kind and not replaced by 336 while reading; the number is
    // filled in when the feature is opened.
    EXPECT_EQ(w->Sets[0].second.kind, FeatureArg::Kind::Feature);
    EXPECT_EQ(w->Visible, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(w->Owner, "none");
    EXPECT_EQ(t.Find(1, 300, 337), nullptr);
}

// Each case has one fault and a piece of the message expected for it. The first row breaks off
// after seven fields, so the count is refused before its contents are looked at.
TEST(FeatureTableParse, FaultyRowsAreRefusedWithTheirPlace) {
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"1|300|335|owned|T||", "полета"},
        {"1|300|335|modal|T|||app|x", "начин"},
        {"7|300|335|window|T|||app|x", "menu1"},
        {"1|300|335|window|T|||nowhere|x", "подсистема"},
        {"1|300|335|window|T||Colour=1|app|x", "свойство"},
        {"1|300|335|procedure|P|@mystery||app|x", "@mystery"},
        {"1|300|335|procedure|P|\"open||app|x", "кавички"},
        {"1|300|335|window|T|||app|", "текст"},
        {"1|300|x|window|T|||app|x", "feature"},
    };
    for (const auto& c : cases) {
        try {
            FeatureTable::Parse(std::string("#file f.tbl\n") + c.line + "\n");
            // Reached only when the row was accepted. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << c.line;
        } catch (const core::Error& e) {
            const std::string msg = e.what();
            // For the open quote this also proves that Parse adds the place, because the splitter
            // throws without one.
            EXPECT_NE(msg.find("f.tbl:1"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.says), std::string::npos) << msg;
        }
    }
    try {
        FeatureTable::Parse(
            "#file a.tbl\n1|1|1|window|T|||app|x\n#file b.tbl\n1|1|1|window|U|||app|y\n");
        ADD_FAILURE() << "a triple given twice";
    } catch (const core::Error& e) {
        // The error is raised at b.tbl:1, so finding a.tbl:1 shows that the earlier row is named
        // too.
        EXPECT_NE(std::string(e.what()).find("a.tbl:1"), std::string::npos);
    }
}

} // namespace feature_table_test
} // namespace features
