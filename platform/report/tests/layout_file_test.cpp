// Layouts kept as XML text: loading builds a report that runs over the caller's datasets, texts
// take variables and fields, conditions hide bands and components, drill-down groups collapse,
// and a text that is not a layout is refused with the name of what is wrong.
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/report/Barcode.h"
#include "platform/report/LayoutFile.h"
#include "platform/report/PreparedPages.h"

namespace report {
namespace layout_file_test {

// The three records behind most of the layout tests. The layout receives a pointer to Table, so a
// Rows must be declared before the layout that uses it and outlive it.
struct Rows {
    Rows() {
        Table.Name = "Table1";
        Table.AddFieldDef("Grupa", data::FieldType::String, 10);
        Table.AddFieldDef("Ime", data::FieldType::String, 20);
        Table.AddFieldDef("Suma", data::FieldType::Float);
        Table.CreateDataSet();
        // The records of one group stand next to each other. Their sums are 1 + 2 = 3 for group A
        // and 4 for group B, 7 in all, which are the totals the tests expect.
        Table.AppendRecord({"A", "едно", 1.0});
        Table.AppendRecord({"A", "две", 2.0});
        Table.AppendRecord({"B", "три", 4.0});
        Table.First();
    }
    data::MemTable Table;
    // Layouts refer to the table by this key, both in their dataset elements and in their
    // expressions; the table's own name, Table1, plays no part.
    LayoutDataSets Sets() { return {{"frxDBDataset1", &Table}}; }
};

// Every text printed, page by page, in the order of the items.
std::vector<std::string> Texts(Report& r) {
    std::vector<std::string> out;
    // Each call prepares the report again, so the result reflects the variables and the collapsed
    // state set just before it. Empty texts and items of other kinds are left out.
    auto pages = r.Prepare();
    for (int i = 0; i < pages->PageCount(); ++i)
        for (const PageItem& item : pages->Page(i)->Items)
            if (item.Kind == ItemKind::Text && !item.Text.empty())
                out.push_back(item.Text);
    return out;
}

// One drill-down group with its header, footer and records, then a summary. Both totals sum the
// same field: the one in the footer has reset="1" and starts over for each group, while the one in
// the summary runs through all records. The text "Dated" depends on a variable that the tests
// switch on and off.
const char* kGrouped = R"(<layout title="Списък">
  <page paper="A4" orientation="portrait" top="10" bottom="10" left="10" right="10"/>
  <dataset name="frxDBDataset1"/>
  <variable name="Spr_Name"/>
  <variable name="Prn_Data"/>
  <band type="pageheader" name="PageHeader1" height="20">
    <text name="Head" left="0" top="0" width="400" height="16">Справка: [Spr_Name]</text>
    <text name="Dated" left="400" top="0" width="100" height="16" visible="Prn_Data = '1'">дата</text>
  </band>
  <band type="groupheader" name="Group1" height="18" condition="frxDBDataset1.Grupa" drilldown="1" footer="Foot1">
    <text name="GroupName" width="200" height="16">Група [frxDBDataset1.Grupa]</text>
  </band>
  <band type="masterdata" name="Row" height="18" dataset="frxDBDataset1">
    <text name="Ime" width="200" height="16">[frxDBDataset1.Ime]</text>
    <expr name="Suma" left="300" width="80" height="16" mask="0.00">frxDBDataset1.Suma</expr>
  </band>
  <band type="groupfooter" name="Foot1" height="18">
    <expr name="GroupTotal" width="200" height="16" reset="1" mask="0.00">SUM(frxDBDataset1.Suma)</expr>
  </band>
  <band type="summary" name="Total" height="18">
    <expr name="All" width="200" height="16" mask="0.00">SUM(frxDBDataset1.Suma)</expr>
  </band>
</layout>)";

TEST(LayoutFileTest, ALoadedLayoutRunsOverTheCallersDataWithVariablesAndConditions) {
    Rows rows;
    auto layout = LoadLayout(kGrouped, rows.Sets());
    // Variables are declared in the layout but get their values after loading, so one loaded
    // layout can be run many times with different values.
    layout->SetVariable("Spr_Name", "Продажби");
    layout->SetVariable("Prn_Data", "1");
    EXPECT_EQ(layout->GetReport().ReportTitle, "Списък");
    // The footer of group A prints 1.00 + 2.00 = 3.00. Group B starts again from zero and prints
    // 4.00, and the summary prints 3.00 + 4.00 = 7.00.
    EXPECT_EQ(
        Texts(layout->GetReport()),
        (std::vector<std::string>{"Справка: Продажби", "дата", "Група A", "едно", "1.00", "две",
                                  "2.00", "3.00", "Група B", "три", "4.00", "4.00", "7.00"}));
    // Without the print date the condition leaves the text out on the next run.
    layout->SetVariable("Prn_Data", "0");
    // The second run uses the same layout and table; the table was read to its end by the first
    // one, yet the records are listed from the start again.
    const auto texts = Texts(layout->GetReport());
    EXPECT_EQ(texts.at(0), "Справка: Продажби");
    EXPECT_EQ(texts.at(1), "Група A");
}

TEST(LayoutFileTest, CollapsedDrillDownGroupsPrintOnlyTheirHeadersAndExpandAgain) {
    Rows rows;
    auto layout = LoadLayout(kGrouped, rows.Sets());
    ASSERT_EQ(layout->DrillDownGroups().size(), 1u);
    layout->SetAllCollapsed(true);
    // No variable is set here, so the heading ends after its colon and the conditional text stays
    // out. Collapsing hides the records and the group footers, but the hidden records still count
    // in the total of 7.00.
    EXPECT_EQ(Texts(layout->GetReport()),
              (std::vector<std::string>{"Справка: ", "Група A", "Група B", "7.00"}));
    layout->SetAllCollapsed(false);
    // These are the 13 texts of the full run less the conditional one.
    EXPECT_EQ(Texts(layout->GetReport()).size(), 12u);
}

TEST(LayoutFileTest, ACollapsedOuterGroupHidesItsInnerGroups) {
    Rows rows;
    const std::string text = R"(<layout><dataset name="frxDBDataset1"/>
      <band type="groupheader" name="Outer" condition="frxDBDataset1.Grupa" drilldown="1">
        <text name="O">[frxDBDataset1.Grupa]</text></band>
      <band type="groupheader" name="Inner" condition="frxDBDataset1.Ime">
        <text name="I">[frxDBDataset1.Ime]</text></band>
      <band type="masterdata" dataset="frxDBDataset1"><text name="R">ред</text></band>
    </layout>)";
    auto layout = LoadLayout(text, rows.Sets());
    // Inner is not a drill-down group itself. Its headers and the records vanish because they lie
    // inside the collapsed Outer, which leaves one header for A and one for B.
    layout->SetAllCollapsed(true);
    EXPECT_EQ(Texts(layout->GetReport()), (std::vector<std::string>{"A", "B"}));
}

TEST(LayoutFileTest, ALayoutWithoutDrillDownGroupsHasNoneToCollapse) {
    Rows rows;
    auto layout = LoadLayout(R"(<layout><dataset name="frxDBDataset1"/>
      <band type="groupheader" condition="frxDBDataset1.Grupa"/>
      <band type="masterdata" dataset="frxDBDataset1"/></layout>)",
                             rows.Sets());
    // A plain group does not count: it takes the drilldown attribute to make a group collapsible.
    EXPECT_FALSE(layout->HasDrillDown());
}

TEST(LayoutFileTest, TextsThatAreNotLayoutsAreRefusedNamingTheFault) {
    Rows rows;
    // Some cases turn on a rule that the text alone does not show. A dataset handed over by the
    // caller still has to be declared in the layout. Names are compared without regard to case, so
    // "A" and "a" collide. A field list named F claims F_1 and so on for its columns, so another
    // element may not take that name. The cap of a field list refuses both 0 and 51.
    const struct {
        const char* text;
        // The part of the message that must point at the culprit, mostly the quoted name or value
        // as it stands in the text.
        const char* named;
    } cases[] = {
        {"<layout><band type=\"masterdata\"", "XML"},
        {"<report/>", "layout"},
        {"<layout><script>run()</script></layout>", "\"script\""},
        {"<layout><band type=\"title\"><script/></band></layout>", "\"script\""},
        {"<layout><band type=\"title\" onclick=\"x\"/></layout>", "\"onclick\""},
        {"<layout><band type=\"sidebar\"/></layout>", "\"sidebar\""},
        {"<layout><band type=\"title\" height=\"-5\"/></layout>", "\"-5\""},
        {"<layout><dataset name=\"frxDBDataset9\"/></layout>", "\"frxDBDataset9\""},
        {"<layout><band type=\"masterdata\" dataset=\"frxDBDataset1\"/></layout>",
         "\"frxDBDataset1\""},
        {"<layout><band type=\"title\"><text>[Nobody]</text></band></layout>", "Nobody"},
        {"<layout><band type=\"title\"><text>[1 +</text></band></layout>", "["},
        {"<layout><band type=\"groupheader\"/></layout>", "condition"},
        {"<layout><band type=\"groupheader\" condition=\"1\" footer=\"F\"/></layout>", "\"F\""},
        {"<layout><band type=\"title\" name=\"A\"/><band type=\"title\" name=\"a\"/></layout>",
         "\"a\""},
        {"<layout><band type=\"title\"><picture>zz</picture></band></layout>", "картина"},
        {"<layout><band type=\"title\"><fields><text/></fields></band></layout>", "\"text\""},
        {"<layout><band type=\"title\"><barcode type=\"qr\"/></band></layout>", "\"qr\""},
        {"<layout><band type=\"title\"><barcode align=\"left\"/></band></layout>", "\"align\""},
        {"<layout><band type=\"title\"><fields max=\"0\"/></band></layout>", "\"0\""},
        {"<layout><band type=\"title\"><fields max=\"51\"/></band></layout>", "\"51\""},
        {"<layout><band type=\"title\"><fields visible=\"1\"/></band></layout>", "\"visible\""},
        {"<layout><band type=\"title\"><fields dataset=\"frxDBDataset1\"/></band></layout>",
         "\"frxDBDataset1\""},
        {"<layout><band type=\"title\"><fields name=\"F\"/><text name=\"F_1\"/></band></layout>",
         "\"F_1\""},
        {"<layout><page paper=\"A5\"/></layout>", "\"A5\""},
        {"<layout><page paper=\"110x\"/></layout>", "\"110x\""},
        {"<layout><page paper=\"5x43\"/></layout>", "\"5x43\""},
        {"<layout><page paper=\"110x43mm\"/></layout>", "\"110x43mm\""},
    };
    for (const auto& c : cases) {
        try {
            LoadLayout(c.text, rows.Sets());
            // A layout that loads throws nothing, so without this line an accepted text would pass
            // unnoticed.
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const core::Error& e) {
            const std::string what = e.what();
            // A position of 0 means that the message starts with this sentence. No template name
            // is passed to LoadLayout here, so none appears between the opening words and the
            // reason.
            EXPECT_EQ(what.rfind("Шаблонът на справката не може да се зареди: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.named), std::string::npos) << c.text << " → " << what;
        }
    }
}

// A barcode element encodes its text with the row's values in it; a value the symbology cannot
// carry prints as text without bars.
TEST(LayoutFileTest, ABarcodeEncodesTheRowsValueInItsSymbology) {
    data::MemTable codes;
    codes.Name = "Codes";
    codes.AddFieldDef("Kod", data::FieldType::String, 20);
    codes.CreateDataSet();
    codes.AppendRecord({"590123412345"});
    codes.AppendRecord({"59012341234X"});
    codes.First();
    // The table is called Codes, but the layout finds it under the key given to LoadLayout.
    auto layout = LoadLayout(R"(<layout><dataset name="frxDBDataset1"/>
  <band type="masterdata" height="60" dataset="frxDBDataset1">
    <barcode name="Bars" type="ean13" width="200" height="50" size="8">[frxDBDataset1.Kod]</barcode>
  </band></layout>)",
                             {{"frxDBDataset1", &codes}});
    auto pages = layout->GetReport().Prepare();
    std::vector<const PageItem*> bars;
    for (int i = 0; i < pages->PageCount(); ++i)
        for (const PageItem& item : pages->Page(i)->Items)
            if (item.Kind == ItemKind::Barcode)
                bars.push_back(&item);
    // The value that cannot be encoded still produces its item; only the bars are missing from it.
    ASSERT_EQ(bars.size(), 2u);
    // The field holds 12 digits and the thirteenth is computed. The digits in odd places add up to
    // 17 and those in even places to 22; 17 + 3 * 22 = 83, and 7 more reach the next multiple of
    // ten.
    EXPECT_EQ(bars[0]->Text, "5901234123457");
    EXPECT_EQ(bars[0]->Modules, EncodeEan13Modules("590123412345"));
    EXPECT_EQ(bars[0]->Font.Size, 8);
    EXPECT_EQ(bars[1]->Text, "59012341234X");
    // An empty module list is how an item says that it has no bars to draw; its text is kept
    // unchanged.
    EXPECT_TRUE(bars[1]->Modules.empty());
}

// A label paper is its own size; each record's band on a new page makes one label a page.
TEST(LayoutFileTest, ALabelPaperHasItsOwnSizeAndEachRecordItsPage) {
    Rows rows;
    auto layout = LoadLayout(R"(<layout><page paper="110x43" top="1" bottom="1" left="1" right="1"/>
  <dataset name="frxDBDataset1"/>
  <band type="masterdata" height="150" newPage="1" dataset="frxDBDataset1">
    <text width="200" height="16">[frxDBDataset1.Ime]</text></band></layout>)",
                             rows.Sets());
    auto pages = layout->GetReport().Prepare();
    // Three records make exactly three pages, so newPage puts no blank page in front of the first
    // record.
    ASSERT_EQ(pages->PageCount(), 3);
    // The first page is checked for its width and the last for its height, as the size has to hold
    // for pages begun during the run too.
    EXPECT_NEAR(pages->PageWidthMm(0), 110, 0.01);
    EXPECT_NEAR(pages->PageHeightMm(2), 43, 0.01);
}

// The page footer prints on every page; with lastPageFooter="0" not on the last one.
TEST(LayoutFileTest, ThePageFooterCanBeLeftOffTheLastPage) {
    // The empty flag stands for a layout without the attribute, which fixes the default: the
    // footer also prints on the last page.
    for (const char* flag : {"", R"( lastPageFooter="0")"}) {
        Rows rows;
        auto layout = LoadLayout(std::string(R"(<layout><page paper="110x43" top="1" bottom="1")"
                                             R"( left="1" right="1")") +
                                     flag + R"(/>
  <dataset name="frxDBDataset1"/>
  <band type="masterdata" height="150" newPage="1" dataset="frxDBDataset1">
    <text width="200" height="16">[frxDBDataset1.Ime]</text></band>
  <band type="pagefooter" height="18"><text width="200" height="16">Стр. [PAGENUMBER]</text></band>
</layout>)",
                                 rows.Sets());
        const std::vector<std::string> texts = Texts(layout->GetReport());
        // The empty string is the first case, recognised by its terminating zero.
        const bool onLast = *flag == '\0';
        EXPECT_EQ(
            texts,
            (onLast ? std::vector<std::string>{"едно", "Стр. 1", "две", "Стр. 2", "три", "Стр. 3"}
                    : std::vector<std::string>{"едно", "Стр. 1", "две", "Стр. 2", "три"}))
            << flag;
    }
    Rows rows;
    // The attribute does not take any word for a yes or a no: an unknown value is refused at
    // loading rather than read as one of them.
    EXPECT_THROW(LoadLayout(R"(<layout><page lastPageFooter="maybe"/></layout>)", rows.Sets()),
                 core::Error);
}

// A data band over a second dataset lists its records after the report's, in its place among
// the summary bands; a computed variable follows the record being printed.
TEST(LayoutFileTest, ASecondDataBandListsItsRecordsAmongTheSummaries) {
    // The second table is passed under a key of its own and has no name set. Both tables are
    // declared before the layout, which keeps pointers to them for every run.
    Rows rows;
    data::MemTable other;
    other.AddFieldDef("N", data::FieldType::Integer);
    other.CreateDataSet();
    for (int i = 1; i <= 3; ++i)
        other.AppendRecord({i});
    LayoutDataSets sets = rows.Sets();
    sets["frxList"] = &other;
    // The first summary stands above the record band in the text, yet it prints after the report's
    // records. What the order in the text decides is the place of the second data band, between
    // the two summaries.
    auto layout = LoadLayout(R"(<layout><dataset name="frxDBDataset1"/><dataset name="frxList"/>
  <variable name="Twice"/>
  <band type="summary" height="18"><text width="200" height="16">Списък</text></band>
  <band type="masterdata" name="Row" height="18" dataset="frxDBDataset1">
    <text width="200" height="16">[frxDBDataset1.Ime]</text></band>
  <band type="masterdata" name="Listed" height="18" dataset="frxList">
    <text width="200" height="16">№ [frxList.N] [Twice]</text></band>
  <band type="summary" height="18"><text width="200" height="16">Край</text></band>
</layout>)",
                             sets);
    // The function is called while the records print, not when it is set, so it sees the current
    // record of the list: 1, 2, 3 give 2, 4, 6. It holds the table by reference, and the table has
    // to live as long as the layout is run.
    layout->SetComputedVariable(
        "Twice", [&] { return std::to_string(other.FieldByName("N").AsInteger() * 2); });
    EXPECT_EQ(Texts(layout->GetReport()),
              (std::vector<std::string>{"едно", "две", "три", "Списък", "№ 1 2", "№ 2 4", "№ 3 6",
                                        "Край"}));
    // An empty list prints nothing of its band.
    other.EmptyDataSet();
    // The same layout runs again over the emptied table; the summaries around the missing list
    // print as before.
    EXPECT_EQ(Texts(layout->GetReport()),
              (std::vector<std::string>{"едно", "две", "три", "Списък", "Край"}));
}

// A data band marked first lists its dataset before the report's records, whose groups stay
// theirs; a text may print in a colour.
TEST(LayoutFileTest, AFirstDataBandListsItsRecordsBeforeTheGroupedRecords) {
    Rows rows;
    data::MemTable other;
    other.AddFieldDef("N", data::FieldType::Integer);
    other.CreateDataSet();
    for (int i = 1; i <= 2; ++i)
        other.AppendRecord({i});
    LayoutDataSets sets = rows.Sets();
    sets["frxList"] = &other;
    // Listed names a dataset other than the one the group condition reads. Its records must come
    // out before the first group header and must not open a group themselves.
    auto layout = LoadLayout(R"(<layout><dataset name="frxDBDataset1"/><dataset name="frxList"/>
  <band type="masterdata" name="Listed" height="18" dataset="frxList" first="1">
    <text width="200" height="16">№ [frxList.N]</text></band>
  <band type="groupheader" name="G" height="18" condition="frxDBDataset1.Grupa">
    <text width="200" height="16">Група [frxDBDataset1.Grupa]</text></band>
  <band type="masterdata" name="Row" height="18" dataset="frxDBDataset1">
    <text name="Ime" width="200" height="16" color="red">[frxDBDataset1.Ime]</text></band>
</layout>)",
                             sets);
    // Both list records come first, with no group header above them; the groups then open on the
    // report's own records as usual.
    EXPECT_EQ(Texts(layout->GetReport()),
              (std::vector<std::string>{"№ 1", "№ 2", "Група A", "едно", "две", "Група B", "три"}));
    auto pages = layout->GetReport().Prepare();
    // The flag stays false if the text is not found on the page at all, so a missing item fails
    // the check as well as a wrong colour does.
    bool red = false;
    for (const PageItem& item : pages->Page(0)->Items)
        if (item.Kind == ItemKind::Text && item.Text == "едно")
            red = item.Font.FontColor == ui::clRed;
    EXPECT_TRUE(red);
    // A band marked first has to name its dataset. Declaring one in the layout is not enough.
    EXPECT_THROW(LoadLayout(R"(<layout><dataset name="frxList"/>
  <band type="masterdata" first="1"/></layout>)",
                            sets),
                 core::Error);
    // Colour names come from a known set: "red" loads above, "pink" is refused.
    EXPECT_THROW(LoadLayout(R"(<layout><dataset name="frxDBDataset1"/>
  <band type="masterdata" dataset="frxDBDataset1"><text color="pink">x</text></band></layout>)",
                            sets),
                 core::Error);
}

// The heading list names its dataset because its band has none, while the list in the data band
// takes the dataset of that band. The mask given for the whole list shapes the numbers and leaves
// the texts alone.
const char* kFieldList = R"(<layout><dataset name="frxDBDataset1"/>
  <band type="columnheader" height="18">
    <fields name="Titles" dataset="frxDBDataset1" titles="1" height="16" bold="1"/></band>
  <band type="masterdata" height="18" dataset="frxDBDataset1">
    <fields name="Cells" height="16" mask="0.00"/></band>
</layout>)";

// A dataset the layout does not know prints its fields as columns under their titles.
TEST(LayoutFileTest, AFieldListPrintsEveryFieldUnderItsTitle) {
    Rows rows;
    auto layout = LoadLayout(kFieldList, rows.Sets());
    Report& r = layout->GetReport();
    EXPECT_EQ(Texts(r), (std::vector<std::string>{"Grupa", "Ime", "Suma", "A", "едно", "1.00", "A",
                                                  "две", "2.00", "B", "три", "4.00"}));
    // Reads the pages left by the run inside Texts instead of preparing the report again.
    const auto pages = r.Prepared();
    for (int col = 1; col <= 3; ++col) {
        // The columns of a field list are named after the list with a number counted from 1:
        // Titles_1, Titles_2 and so on.
        const auto title = pages->FindItems(0, "Titles_" + std::to_string(col));
        const auto cells = pages->FindItems(0, "Cells_" + std::to_string(col));
        ASSERT_EQ(title.size(), 1u);
        ASSERT_EQ(cells.size(), 3u);
        // The two lists are separate elements in separate bands, so their columns line up only if
        // both divide the width in the same way.
        EXPECT_DOUBLE_EQ(cells[0]->Left, title[0]->Left) << col;
        EXPECT_DOUBLE_EQ(cells[0]->Width, title[0]->Width) << col;
        EXPECT_TRUE(title[0]->Font.Bold);
    }
    // The third field is a number and goes to the right; the second is a string and stays on the
    // left.
    EXPECT_EQ(pages->FindItems(0, "Cells_3")[0]->Alignment, ui::TextAlignment::Right);
    EXPECT_EQ(pages->FindItems(0, "Cells_2")[0]->Alignment, ui::TextAlignment::Left);
    // The table has three fields, so there is no fourth column.
    EXPECT_TRUE(pages->FindItems(0, "Cells_4").empty());
}

// Many wide fields: as many columns as fit 60 px each, at most max, never past the right
// margin; titles from DisplayLabel.
TEST(LayoutFileTest, AFieldListFitsThePageAndStopsAtItsCap) {
    data::MemTable wide;
    for (int i = 1; i <= 30; ++i)
        wide.AddFieldDef("Pole" + std::to_string(i), data::FieldType::String, 40);
    // The label is set on the definition before the table is created from it, and the heading must
    // show it in place of the field name.
    wide.FieldDefs()[0].DisplayLabel = "Първо поле";
    wide.CreateDataSet();
    wide.Append();
    // The values are numbered from 1 like the columns, so the text of a cell tells which field it
    // came from.
    for (int i = 0; i < 30; ++i)
        wide.Fields(i).SetValue(std::string("стойност ") + std::to_string(i + 1));
    wide.Post();
    // The first pass leaves the cap out, so the page width alone limits the columns; the second
    // allows 5, fewer than would fit.
    for (const char* max : {"", " max=\"5\""}) {
        const std::string text = std::string(R"(<layout><dataset name="frxDBDataset1"/>
          <band type="title"><fields name="T" dataset="frxDBDataset1" titles="1")") +
                                 max + R"(/></band>
          <band type="masterdata" dataset="frxDBDataset1"><fields name="C")" +
                                 max + R"(/></band></layout>)";
        auto layout = LoadLayout(text, {{"frxDBDataset1", &wide}});
        Report& r = layout->GetReport();
        const auto pages = r.Prepare();
        int columns = 0;
        for (const PageItem& it : pages->Page(0)->Items) {
            // Skips the headings and counts the cells of the single record, one for each column
            // that was kept.
            if (it.Name.rfind("C_", 0) != 0)
                continue;
            ++columns;
            EXPECT_GE(it.Width, 1) << it.Name;
            // The right edge of the printable area is the left margin plus the printable width,
            // both in pixels; no column may cross it.
            EXPECT_LE(it.Left + it.Width, r.MarginPx(r.Page.LeftMargin) + r.PrintableWidth())
                << it.Name;
        }
        // Of the 30 fields, 11 are printed without a cap and 5 with it. The first character of max
        // is zero only for the empty string.
        EXPECT_EQ(columns, *max ? 5 : 11) << max; // 11 columns of 60 px fit
        EXPECT_EQ(pages->FindItems(0, "T_1")[0]->Text, "Първо поле");
        // Dropping fields that do not fit must not shift the rest: the second column still shows
        // the second field.
        EXPECT_EQ(pages->FindItems(0, "C_2")[0]->Text, "стойност 2");
    }
}

TEST(LayoutFileTest, AnOversizedTextIsRefusedBeforeParsing) {
    Rows rows;
    std::string text = "<layout>";
    // The padding alone uses up the whole limit, and the 17 bytes of the two tags take the text
    // over it. The result is well-formed XML.
    text.append(kMaxLayoutBytes, ' ');
    text += "</layout>";
    EXPECT_THROW(LoadLayout(text, rows.Sets()), core::Error);
}

// A layout with one text whose "[...]" holds the expression.
std::string WithExpression(const std::string& expression) {
    // The expression goes into the XML without escaping, so callers must not pass angle brackets
    // or ampersands.
    return "<layout><band type=\"title\"><text>[" + expression + "]</text></band></layout>";
}

std::string Repeated(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Expressions nested or chained past their bounds are refused, naming the template, before the
// parser or the evaluation runs out of stack; what stays inside the bounds loads.
TEST(LayoutFile, ExpressionsNestedTooDeepOrTooLongAreRefused) {
    Rows rows;
    // The parentheses are balanced, so the depth is the only thing wrong with the expression.
    const std::string parens = Repeated("(", 12000) + "1" + Repeated(")", 12000);
    // The bounds must hold wherever an expression may stand: in a bracketed text, in a condition
    // and in an expr element. Signs, NOT and function calls nest just as parentheses do. The last
    // case has no nesting at all, only 20001 terms in a row, and is refused for its length with a
    // different reason.
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {WithExpression(parens), "твърде дълбоко влагане"},
        {"<layout><band type=\"title\" visible=\"" + parens + "\"/></layout>",
         "твърде дълбоко влагане"},
        {"<layout><band type=\"title\"><expr>" + parens + "</expr></band></layout>",
         "твърде дълбоко влагане"},
        {WithExpression(Repeated("-", 5000) + "1"), "твърде дълбоко влагане"},
        {WithExpression(Repeated("NOT ", 5000) + "1"), "твърде дълбоко влагане"},
        {WithExpression(Repeated("UPPER(", 5000) + "'a'" + Repeated(")", 5000)),
         "твърде дълбоко влагане"},
        {WithExpression("1" + Repeated("+1", 20000)), "твърде дълъг израз"},
    };
    for (const auto& c : cases) {
        try {
            // The third argument is the template's name, which the message quotes so that the user
            // can tell which layout failed.
            LoadLayout(c.text, rows.Sets(), "Оборотна ведомост");
            ADD_FAILURE() << c.why;
        } catch (const core::Error& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("Шаблонът на справката \"Оборотна ведомост\" не може да се "
                                 "зареди: Грешка в израза ",
                                 0),
                      0u)
                << what;
            EXPECT_NE(what.find(c.why), std::string::npos) << what;
            // The expressions run to thousands of characters, so a message that repeated one in
            // full would exceed this bound.
            EXPECT_LT(what.size(), 1000u) << "the message quotes the start of the expression";
        }
    }
    // Stays inside both bounds at once: 40 levels around 1+1, then 500 further additions, so 2 +
    // 500 = 502.
    auto layout = LoadLayout(
        WithExpression(Repeated("(", 40) + "1+1" + Repeated(")", 40) + Repeated("+1", 500)),
        rows.Sets());
    EXPECT_EQ(Texts(layout->GetReport()), std::vector<std::string>{"502"});
}

// Writes the highest byte first, the order PNG uses for its numbers: 16000 is 0x3E80 and goes out
// as 00 00 3E 80.
void PutBig32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// A chunk is its length, a type of four letters, the data and a checksum. The length counts the
// data only, while the checksum covers the type as well, which is why the two are joined first.
void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = type + data;
    out += body;
    PutBig32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                   static_cast<uInt>(body.size()))));
}

// A white PNG of one bit a point: small however large it says it is.
std::string MakeBlankPng(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutBig32(header, width);
    PutBig32(header, height);
    // The length is given explicitly because the bytes contain zeros; without it the string would
    // end after the first byte.
    header += std::string("\x01\x00\x00\x00\x00", 5); // 1 bit, grey, no interlace
    PutChunk(png, "IHDR", header);
    z_stream z{};
    // All rows go through one compressor, since the image data of a PNG is a single zlib stream.
    deflateInit(&z, Z_BEST_COMPRESSION);
    // A row is one filter byte, zero for no filter, and the points packed eight to a byte and
    // rounded up: 16000 points take 1 + 2000 bytes.
    const std::string row(1 + (width + 7) / 8, '\0');
    std::string data;
    char out[65536];
    for (std::uint32_t y = 0; y < height; ++y) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        z.avail_in = static_cast<uInt>(row.size());
        // The stream is closed together with the last row, so the height must be at least 1.
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer may mean that more output is waiting, so the same call is
        // repeated until some room is left.
        do {
            z.next_out = reinterpret_cast<Bytef*>(out);
            z.avail_out = sizeof out;
            deflate(&z, flush);
            data.append(out, sizeof out - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    PutChunk(png, "IDAT", data);
    PutChunk(png, "IEND", "");
    return png;
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // Taking the bytes as unsigned keeps values from 0x80 up from turning into negative indexes;
    // 0x89 gives "89".
    for (unsigned char b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

// A 16000 x 16000 picture of a few kilobytes is refused from its header, naming the template;
// a small one of the same making loads.
TEST(LayoutFile, APictureLargerThanAllowedIsRefusedBeforeDecoding) {
    Rows rows;
    const auto layout = [](const std::string& png) {
        return "<layout><band type=\"title\" height=\"40\"><picture name=\"Logo\" width=\"40\" "
               "height=\"40\">" +
               Hex(png) + "</picture></band></layout>";
    };
    const std::string huge = MakeBlankPng(16000, 16000);
    // Confirms that the file itself is small, so what gets refused is the size stated in the
    // picture's header.
    ASSERT_LT(huge.size(), 200000u);
    try {
        LoadLayout(layout(huge), rows.Sets(), "Фактура с лого");
        ADD_FAILURE();
    } catch (const core::Error& e) {
        // Both sides of 16000 are within the 16384 allowed, but together they make 256 million
        // points against a limit of 16 million.
        EXPECT_EQ(std::string(e.what()),
                  "Шаблонът на справката \"Фактура с лого\" не може да се зареди: Картината не "
                  "може да бъде прочетена: PNG 16000x16000 точки е по-голяма от допустимото (до 16 "
                  "милиона точки, до 16384 на страна)");
    }
    // The opposite case: only 40000 points in all, but one side is longer than 16384.
    EXPECT_THROW(LoadLayout(layout(MakeBlankPng(20000, 2)), rows.Sets()), core::Error);
    EXPECT_NO_THROW(LoadLayout(layout(MakeBlankPng(64, 32)), rows.Sets()));
}

// A picture of a dataset field prints each record's bytes; a null field, bytes that are no
// picture and a picture too large to decode print nothing, and the records after them print
// their own again.
TEST(LayoutFile, APictureOfAFieldPrintsEachRecordsPicture) {
    data::MemTable pics;
    pics.AddFieldDef("Id", data::FieldType::String, 10);
    pics.AddFieldDef("PIC", data::FieldType::Blob);
    pics.CreateDataSet();
    const auto blob = [](const std::string& s) {
        return data::Value(data::Bytes(s.begin(), s.end()));
    };
    // Good pictures stand first and last, with the three that cannot print between them. The last
    // one shows that a failed record neither stops the run nor leaves its state behind.
    pics.AppendRecord({"wide", blob(MakeBlankPng(30, 10))});
    pics.AppendRecord({"none", data::Value()});
    pics.AppendRecord({"text", blob("not a picture at all")});
    // The same size is refused at loading when the picture is part of the layout; coming from a
    // record, it must leave only that record without a picture.
    pics.AppendRecord({"huge", blob(MakeBlankPng(16000, 16000))});
    pics.AppendRecord({"tall", blob(MakeBlankPng(10, 20))});
    pics.First();
    auto l = LoadLayout(R"(<layout>
  <dataset name="CDSImg"/>
  <band type="masterdata" name="Row" height="40" dataset="CDSImg">
    <text name="Id" width="100" height="16">[CDSImg.Id]</text>
    <picture name="Img" field="CDSImg.PIC" left="120" width="40" height="40"/>
  </band>
</layout>)",
                        {{"CDSImg", &pics}});
    auto pages = l->GetReport().Prepare();
    std::vector<std::string> printed;
    // Remembers the last Id seen. The Id text comes before the picture in the band, so a picture
    // is always paired with the Id of its own record.
    std::string id;
    for (int i = 0; i < pages->PageCount(); ++i)
        for (const PageItem& item : pages->Page(i)->Items)
            if (item.Name == "Id")
                id = item.Text;
            else if (item.Kind == ItemKind::Image && item.Image)
                printed.push_back(id + " " + std::to_string(item.Image->Width()) + "x" +
                                  std::to_string(item.Image->Height()));
    // The sizes prove that each record printed its own bytes: 30 by 10 for the first and 10 by 20
    // for the last.
    EXPECT_EQ(printed, (std::vector<std::string>{"wide 30x10", "tall 10x20"}));
}

// The field names a dataset of the layout, and a picture is either a field's or its own bytes.
TEST(LayoutFile, APictureFieldMustNameADeclaredDataSet) {
    Rows rows;
    // Declares a single dataset and puts the picture under test in a title band.
    const auto layout = [](const std::string& picture) {
        return "<layout><dataset name=\"frxDBDataset1\"/><band type=\"title\" height=\"40\">" +
               picture + "</band></layout>";
    };
    // The three ways to get it wrong: a field without its dataset in front, a dataset that the
    // layout does not declare, and a picture that has both a field and bytes of its own.
    for (const auto& [picture, why] : std::vector<std::pair<std::string, std::string>>{
             {"<picture field=\"Ime\"/>", "невалидна стойност \"Ime\""},
             {"<picture field=\"Other.Ime\"/>", "\"Other\" в \"picture\" не е описан"},
             {"<picture name=\"P\" field=\"frxDBDataset1.Ime\">00FF</picture>",
              "има и поле, и данни"}}) {
        SCOPED_TRACE(picture);
        try {
            LoadLayout(layout(picture), rows.Sets());
            ADD_FAILURE();
        } catch (const core::Error& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
        }
    }
    // Ime is a string field, so loading checks the reference to the dataset but does not insist on
    // a field that holds bytes.
    EXPECT_NO_THROW(LoadLayout(layout("<picture field=\"frxDBDataset1.Ime\"/>"), rows.Sets()));
}

} // namespace layout_file_test
} // namespace report
