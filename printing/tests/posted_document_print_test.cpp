// The shared steps of the posted-document prints, driven through a small print of the kind the
// members are: stored rows fetched into a dataset or the work table, rows walked by kind, lines
// converted, the layout prepared and previewed; pages read back from their PDF.
#include <gtest/gtest.h>

#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "printing/LayoutBuild.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"

namespace printing::layouttest {
namespace {

using postedtest::StoredDocument;
using postedtest::StoreDocument;

// The smallest layout the shared steps can work on: a title with an archive label, and one detail
// line per record of Rows. The print fills Rows after the form is made and before the report is
// prepared.
class TinyLayout : public ui::Form {
public:
    explicit TinyLayout(ui::Component* owner) : ui::Form(owner, "TinyLayout") {
        Rows.AddFieldDef("Text", data::FieldType::String, 60);
        Rows.AddFieldDef("Suma", data::FieldType::Float);
        Rows.CreateDataSet();
        Rows.Name = "Rows";
        QuickRep1.SetDataSet(&Rows);
        TitleBand.SetHeight(40);
        Cap(Head, "ДОКУМЕНТ ЗА ПРОБА", 0, 2, 250);
        // Left empty here; PrepareDocumentLayout is given this label and the archive numbers, and
        // the printed title then shows "Арх.№12-345".
        Cap(ArhL, "", 300, 2, 200);
        DetailBand1.SetHeight(20);
        Fld(Text, &Rows, "Text", 0, 2, 250);
        Fld(Suma, &Rows, "Suma", 300, 2, 100);
    }
    // Members are constructed in this order and destroyed in reverse. Rows therefore outlives the
    // report that points to it, and each band exists before the labels placed on it.
    data::MemTable Rows;
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel Head{this, "Head", &TitleBand};
    report::QRLabel ArhL{this, "ArhL", &TitleBand};
    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1, report::BandType::Detail};
    report::QRDBText Text{this, "Text", &DetailBand1};
    report::QRDBText Suma{this, "Suma", &DetailBand1};
};

class PostedDocumentPrint : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // Stands in for the preview window: instead of showing the pages it keeps the title and
        // the text read back from their PDF. The running number gives each preview its own file
        // name and lets a test check that none was opened.
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            title_ = source.Title();
            pages_ = PdfPages(*source.Prepared(), "posted" + std::to_string(++previews_));
        });
    }

    // A member in small: kind 1 rows print their text (line 0) and amount (line 1); kind 20
    // is a head it reads nothing from; any other kind is passed over.
    bool PrintTiny(std::int64_t sar1, std::int64_t sar2, bool workTable = false) {
        // The stored document must carry the same 7079 and archive numbers, otherwise the fetch
        // finds nothing and the print ends with the message for a missing document.
        const PostedDocumentKey key{2026, 12, 7079, sar1, sar2};
        std::unique_ptr<data::MemTable> rows;
        // Declared outside the branches because the rows are walked later. The work table lasts as
        // long as this object and is gone once PrintTiny returns.
        DocumentWorkTable table;
        const int found =
            workTable ? table.Fetch(key, "15.12.2026") : FetchDocumentRows(key, "15.12.2026", rows);
        // Leaves before any form is made, so a missing document opens no preview.
        if (found < 1) {
            ShowMissingDocument(MissingMessage::Plain);
            return false;
        }
        // The name is copied out because the table object ends with this method, while a test
        // later checks that no table of that name remains.
        if (workTable)
            workTableName_ = table.Name();
        auto layout = ui::MakeForm<TinyLayout>();
        AmountLines amounts("Документ " + ArchiveLabel(sar1, sar2));
        // The cast gives both branches of the conditional the type DataSet, so the walk gets a
        // reference to whichever source was fetched.
        WalkDocumentRows(workTable ? static_cast<data::DataSet&>(table.Rows()) : *rows,
                         [&](int kind, const ValueList& v, std::int64_t row) {
                             if (kind != 1)
                                 return;
                             layout->Rows.Append();
                             // Line(0) throws on an empty list, so this relies on the walk passing
                             // over rows whose text is empty.
                             layout->Rows.FieldByName("Text").SetValue(v.Line(0));
                             // A text that is no number yields no value: Suma stays unset and
                             // prints empty, and the fault is kept for the warning after the walk.
                             if (auto x = amounts.Read(v, 1, row))
                                 layout->Rows.FieldByName("Suma").SetValue(*x);
                             layout->Rows.Post();
                         });
        // Called once after the walk, so that several faulty amounts lead to a single message.
        amounts.WarnOnce();
        PrepareDocumentLayout(*layout, layout->QuickRep1, &layout->ArhL, sar1, sar2,
                              &layout->DetailBand1);
        // Read while the layout still exists; the form is destroyed when the method returns.
        detailOn_ = layout->DetailBand1.Enabled();
        PreviewUnderTitle(*layout, layout->QuickRep1, "Документ за проба");
        return true;
    }

    std::string title_, workTableName_;
    std::vector<std::string> pages_;
    bool detailOn_ = true;
};

// Lines are split at @@ and counted from 0. An empty text has no lines and an empty middle part is
// kept, but an empty last part reads as one blank: "a@@" gives "a" and " ". The index equal to the
// count is the first invalid one: Has is false, Line throws and LineOr gives its fallback.
TEST(PostedDocumentValues, ValueListsAndConversions) {
    struct Case {
        std::string sud;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a@@b@@c", {"a", "b", "c"}},
        {"a@@@@c", {"a", "", "c"}},
        {"a@@", {"a", " "}},
        {"едно", {"едно"}},
    };
    for (const Case& c : cases) {
        const ValueList v(c.sud);
        ASSERT_EQ(v.Count(), c.lines.size()) << c.sud;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(v.Line(i), c.lines[i]) << c.sud;
        EXPECT_FALSE(v.Has(c.lines.size()));
        EXPECT_THROW(v.Line(c.lines.size()), std::exception) << c.sud;
        EXPECT_EQ(v.LineOr(c.lines.size(), "x"), "x");
    }
    EXPECT_EQ(ArchiveLabel(12, 345), "Арх.№12-345");
    EXPECT_EQ(DocumentDateText(core::EncodeDate(2007, 1, 1)), "01.01.2007");
    EXPECT_TRUE(BoolText("True"));
    EXPECT_TRUE(BoolText("true"));
    EXPECT_FALSE(BoolText("False"));
    EXPECT_FALSE(BoolText(""));
    EXPECT_FALSE(BoolText("1"));
    // The length 5 is needed because a string built from the bare literal would stop at the first
    // NUL and hold only "a". Parts count from 0, so part 1 is "b".
    EXPECT_EQ(NulPart(std::string("a\0b\0c", 5), 1), "b");
}

TEST_P(PostedDocumentPrint, PrintsRowsOfKnownKindsWithTheArchiveLabelUnderTheTitle) {
    StoredDocument d;
    d.Ned = 7079;
    d.Sar1 = 12;
    d.Sar2 = 345;
    d.Rows = {{20, "глава@@x"},
              {1, "Първи ред@@12.50"},
              {77, "Непознат ред@@1"},
              {1, ""},
              {1, "Втори ред@@3"}};
    StoreDocument(Server(), d);
    for (bool workTable : {false, true}) {
        SCOPED_TRACE(workTable ? "work table" : "dataset");
        ASSERT_TRUE(PrintTiny(12, 345, workTable));
        EXPECT_EQ(title_, "Документ за проба");
        ASSERT_EQ(pages_.size(), 1u);
        EXPECT_NE(pages_[0].find("Арх.№12-345"), std::string::npos) << pages_[0];
        EXPECT_NE(pages_[0].find("Първи ред"), std::string::npos);
        EXPECT_NE(pages_[0].find("Втори ред"), std::string::npos);
        EXPECT_EQ(pages_[0].find("Непознат ред"), std::string::npos);
        EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    }
    // The work table went with the print.
    EXPECT_EQ(workTableName_, "SM_7079_" + std::to_string(common::CurrentSession().CurrentUserNo));
    // The last pass used the work table, so the name kept is that of a real table; the dataset
    // pass never sets it.
    data::Table t(common::WorkSession());
    t.SetDatabaseName("Temp");
    t.SetTableName(workTableName_);
    EXPECT_FALSE(t.Exists());
}

// Rows with empty text add no record, so the detail band is switched off, yet the document counts
// as found and its title still prints.
TEST_P(PostedDocumentPrint, EmptyRowsPrintTheHeaderWithTheDetailBandOff) {
    StoredDocument d;
    d.Ned = 7079;
    d.Sar1 = 5;
    d.Sar2 = 6;
    d.Rows = {{1, ""}, {1, ""}};
    StoreDocument(Server(), d);
    ASSERT_TRUE(PrintTiny(5, 6));
    EXPECT_FALSE(detailOn_);
    ASSERT_EQ(pages_.size(), 1u);
    EXPECT_NE(pages_[0].find("ДОКУМЕНТ ЗА ПРОБА"), std::string::npos) << pages_[0];
    EXPECT_NE(pages_[0].find("Арх.№5-6"), std::string::npos);
}

TEST_P(PostedDocumentPrint, MissingDocumentShowsTheMessageAndNoForm) {
    EXPECT_FALSE(PrintTiny(99, 98));
    EXPECT_FALSE(PrintTiny(99, 98, true));
    ASSERT_EQ(driver_.Messages().size(), 2u);
    EXPECT_EQ(driver_.Messages()[0].Text, "Документът не е намерен в SYS_VR!!!");
    EXPECT_EQ(previews_, 0);
}

// The warning quotes the first faulty row, the second stored one, with its text. The third row is
// faulty too but brings no second message.
TEST_P(PostedDocumentPrint, AmountThatIsNoNumberPrintsEmptyWithOneWarning) {
    StoredDocument d;
    d.Ned = 7079;
    d.Sar1 = 7;
    d.Sar2 = 8;
    d.Rows = {{1, "Добър@@4.25"}, {1, "Лош@@abc"}, {1, "Също лош@@x1"}};
    StoreDocument(Server(), d);
    driver_.OnModal("*", driver_.PressButton("OK"));
    ASSERT_TRUE(PrintTiny(7, 8));
    ASSERT_EQ(driver_.Messages().size(), 1u);
    const std::string& w = driver_.Messages()[0].Text;
    EXPECT_NE(w.find("Арх.№7-8"), std::string::npos) << w;
    EXPECT_NE(w.find("ред 2"), std::string::npos) << w;
    EXPECT_NE(w.find("\"abc\""), std::string::npos) << w;
    ASSERT_EQ(pages_.size(), 1u);
    EXPECT_NE(pages_[0].find("4.25"), std::string::npos) << pages_[0];
    // The faulty row's line has its text and no number.
    const std::size_t at = pages_[0].find("Лош");
    ASSERT_NE(at, std::string::npos);
    // Cuts out the printed line from the match to the line break; without a break substr stops at
    // the end of the text. The search is case-sensitive, so "Също лош" is not matched by mistake.
    const std::string line = pages_[0].substr(at, pages_[0].find('\n', at) - at);
    EXPECT_EQ(line.find_first_of("0123456789"), std::string::npos) << line;
}

// GoogleTest runs TEST_P bodies only for an instantiated suite, which this line provides.
PELVA_BOTH_MODES(PostedDocumentPrint);

} // namespace
} // namespace printing::layouttest
