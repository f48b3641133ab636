// The stock layouts filled with long values keep every text in its own box; the inventory list
// repeats its column captions under the page header from the second page, and a second run
// starts again like the first.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/report/LayoutSession.h"
#include "platform/report/PreparedPages.h"
#include "reports/stock/TNalKumDataFrm.h"
#include "reports/stock/TPartidiNal.h"
#include "reports/stock/TS9SForm700.h"
#include "reports/stock/TS9SForm715.h"
#include "reports/stock/TS9SForm717.h"
#include "reports/stock/TS9SForm717FULL.h"
#include "reports/stock/TS9SForm720.h"
#include "reports/stock/TfmOpisMat.h"
#include "testing/LayoutOverlaps.h"
#include "testing/ScopedSession.h"

namespace stock {
namespace stock_layouts_test {

using data::FieldType;

// The two box tests follow one path: make a form, fill its table, put long captions on its labels,
// call Prepare and expect an empty list from LayoutOverlaps. The tables are filled by FillList, by
// FillNamed or by rows appended in place, always before Prepare, so the pages are made from the
// long values. The fixture puts the same long text into the firm data and the support phone. The
// last test uses short texts and many rows, and compares the item names of the first two pages
// over two runs of one form.
const std::string kLong(200, 'W');

// The stock list's columns, with rows of long texts and large figures.
void FillList(data::MemTable& t, int rows, const std::string& text) {
    // The records below are positional, so a column added or moved here needs the same change in
    // AppendRecord.
    t.FieldDefs() = {{"Sklad", FieldType::String, 30},
                     {"SKLD_NAME", FieldType::String, 80},
                     {"Grupa", FieldType::String, 20},
                     {"grName", FieldType::String, 80},
                     {"NoMat", FieldType::String, 30},
                     {"MatName", FieldType::String, 250},
                     {"Measure_name", FieldType::String, 10},
                     {"Amount", FieldType::Float},
                     {"Value", FieldType::Float},
                     {"MinKol", FieldType::Float},
                     {"Measure2_name", FieldType::String, 10},
                     {"Koef", FieldType::Float},
                     {"Amount2", FieldType::Float},
                     {"Miasto", FieldType::String, 40},
                     {"NameMat", FieldType::String, 30},
                     {"SubGr", FieldType::String, 20}};
    t.CreateDataSet();
    // Texts are cut to the column width, while MatName takes the whole text, 200 characters of its
    // 250. NoMat keeps 29 characters and adds the last digit of the row number, so neighbouring
    // rows differ in their code: row 12 ends in 2. substr shortens nothing when the text is
    // already shorter than the limit.
    for (int i = 0; i < rows; ++i)
        t.AppendRecord({text.substr(0, 30), text.substr(0, 80), text.substr(0, 20),
                        text.substr(0, 80), text.substr(0, 29) + std::to_string(i % 10), text,
                        text.substr(0, 10), 123456789.125, 123456789012.5, 987654321.0,
                        text.substr(0, 10), 1234.5, 123456789.125, text.substr(0, 40),
                        text.substr(0, 30), text.substr(0, 20)});
    t.First();
}

// Text columns of long values (each cut to its width) and figure columns of large figures.
void FillNamed(data::MemTable& t, const std::vector<std::string>& texts,
               const std::vector<std::string>& figures, int rows, const std::string& text) {
    // The definitions go in as texts first, then figures, and every record is built in that order.
    // FillList assigns its whole definition list, whereas this adds field by field.
    for (const auto& f : texts)
        t.AddFieldDef(f, FieldType::String, 60);
    for (const auto& f : figures)
        t.AddFieldDef(f, FieldType::Float);
    t.CreateDataSet();
    for (int i = 0; i < rows; ++i) {
        std::vector<data::Value> values;
        // Cut to 59 characters plus one digit, a value just fills the 60 of its column. All text
        // columns of a row get the same value and all of them change with the next row, so a group
        // on any of these columns would break at each of the three records.
        for (std::size_t k = 0; k < texts.size(); ++k)
            values.emplace_back(text.substr(0, 59) + std::to_string(i % 10));
        // Each figure column is a multiple of the first, so they can be told apart on the page:
        // 123456789.125, then 246913578.25, then 370370367.375.
        for (std::size_t k = 0; k < figures.size(); ++k)
            values.emplace_back(123456789.125 * (k + 1));
        t.AppendRecord(values);
    }
    t.First();
}

// Google Test makes a new fixture object for each test, so session_ lives through SetUp and one
// test body, and the next test starts with its own.
class StockLayouts : public ::testing::Test {
protected:
    void SetUp() override {
        // Masks with grouping and decimals widen the figures. Under the quantity mask
        // 123456789.125 takes 15 characters: nine digits, two separators, the point and three
        // decimals.
        session_.AmountMask = "#,##0.00";
        session_.QuantityMask = "#,##0.000";
        session_.PriceMask = "#,##0.00";
        session_.FirmData["f_text"] = kLong;
        session_.FirmData["fschet_text"] = kLong;
        report::LayoutSession().SupportPhone = kLong;
    }
    testkit::ScopedSession session_;
};

TEST_F(StockLayouts, LongValuesStayInTheirBoxes) {
    // Arrangement 0 is the plain form with its KolsBand off, 1 is the minimum quantities layout
    // and 2 is the derived 717_2M form with the band on. The number is printed with a failure to
    // tell which one broke.
    for (int arrangement = 0; arrangement < 3; ++arrangement) {
        ui::Owned<TS9SForm717> f;
        if (arrangement == 2)
            f = ui::MakeForm<TS9SForm717_2M>();
        else
            f = ui::MakeForm<TS9SForm717>();
        FillList(f->Table1, 3, kLong);
        if (arrangement == 1) {
            f->ShowMinimums();
        } else {
            // Outside the minimums layout the title band is taken off the report, and the band
            // itself stays on just for the derived form.
            f->KolsBandTitle.SetReport(nullptr);
            f->KolsBand.SetEnabled(arrangement == 2);
        }
        // The captions are set after the layout has been arranged, so a caption written while
        // arranging can't replace the long one.
        for (report::QRLabel* l : {&f->QRLabel17, &f->QRLabel1, &f->QRLabel3, &f->QRLabel5})
            l->SetCaption(kLong);
        const auto pages = f->QuickRep1.Prepare();
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the entries that were found.
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{}) << arrangement;
    }
    for (bool byLocation : {false, true}) {
        auto f = ui::MakeForm<TfmOpisMat>();
        FillList(f->CDS_SQr, 3, kLong);
        // Arrange runs on the filled table and before the caption is set, and both values of
        // byLocation are laid out.
        f->Arrange(2, 2, byLocation);
        f->QRLabel3.SetCaption(kLong);
        const auto pages = f->QRep.Prepare();
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{}) << byLocation;
    }
    {
        auto f = ui::MakeForm<TPartidiNal>();
        // No columns are defined here: the form brings its own, and the 14 values must follow
        // their order. The row number i is the one value that differs between the three records.
        for (int i = 0; i < 3; ++i)
            f->Qr.AppendRecord({kLong.substr(0, 30), kLong, kLong.substr(0, 20), kLong,
                                kLong.substr(0, 20), kLong.substr(0, 30), kLong,
                                kLong.substr(0, 30), i, kLong.substr(0, 10), 123456789.125,
                                123456789.125, 123456789012.5, kLong.substr(0, 80)});
        f->Qr.First();
        const auto pages = f->QRep.Prepare();
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    }
    {
        auto f = ui::MakeForm<TS9SForm700>();
        f->MemTb.FieldDefs() = {
            {"Id", FieldType::String, 30},      {"Name", FieldType::String, 250},
            {"FirstMr", FieldType::String, 10}, {"MrName", FieldType::String, 10},
            {"Gr", FieldType::String, 20},      {"SubGr", FieldType::String, 20},
            {"Vid", FieldType::String, 20}};
        f->MemTb.CreateDataSet();
        // A single record is enough here, since its texts already fill their columns; Name gets
        // all 200 characters of its 250.
        f->MemTb.AppendRecord({kLong.substr(0, 30), kLong, kLong.substr(0, 10), kLong.substr(0, 10),
                               kLong.substr(0, 20), kLong.substr(0, 20), kLong.substr(0, 20)});
        f->MemTb.First();
        f->PathL.SetCaption(kLong);
        const auto pages = f->QuickRep1.Prepare();
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    }
}

TEST_F(StockLayouts, StockAtDateLayoutsKeepLongValuesInTheirBoxes) {
    {
        auto f = ui::MakeForm<TNalKumDataFrm>();
        // Eleven text columns and three figures; NalEdc, the third figure, gets the largest value,
        // 370370367.375.
        FillNamed(f->CDS_Qr,
                  {"An1", "An2", "Mat", "Skld", "Mrka", "Gr", "GrCh", "GrChCh", "Ime_Gr",
                   "Ime_GrCh", "Ime_GrChCh"},
                  {"NalKol", "NalSum", "NalEdc"}, 3, kLong);
        f->Cap.SetCaption(kLong);
        f->period.SetCaption(kLong);
        const auto pages = f->QRep.Prepare();
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    }
    {
        auto f = ui::MakeForm<TS9SForm715>();
        FillNamed(f->Table1, {"An1", "SklName"}, {"NalKol", "NalSum"}, 3, kLong);
        for (report::QRLabel* l : {&f->QRLabel14, &f->MatNameLB, &f->QRLabel16, &f->QRLabel3,
                                   &f->QRLabel6, &f->QRLabel7})
            l->SetCaption(kLong);
        const auto pages = f->QuickRep1.Prepare();
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    }
    // One column list serves both forms below, so the plain and the profit layout are checked with
    // the same data.
    const std::vector<std::string> levelTexts = {
        "Sklad",     "NoMat",        "Mat_Name",        "Measurename",
        "Grupa",     "PodGrupa",     "PodPodGrupa",     "Miasto",
        "SKLD_Name", "MatGrupaName", "MatPodGrupaName", "MatPodPodGrupaName",
        "KL_NAME",   "Godnost"};
    for (bool profit : {false, true}) {
        ui::Owned<TS9SForm717FULL> f;
        if (profit)
            f = ui::MakeForm<TS9SForm717Profit>();
        else
            f = ui::MakeForm<TS9SForm717FULL>();
        FillNamed(f->CDS_Qr, levelTexts, {"Amount", "Value", "Price"}, 3, kLong);
        for (report::QRLabel* l : {&f->QRLabel17, &f->QRLabel1, &f->QRLabel3, &f->QRLabel5})
            l->SetCaption(kLong);
        const auto pages = f->QuickRep1.Prepare();
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{}) << profit;
    }
    {
        auto f = ui::MakeForm<TS9SForm720>();
        FillNamed(f->Table1, {"Sklad", "NoMat", "NameMat", "Grupa", "GrupName", "MiarkaName"},
                  {"Amount", "Value"}, 3, kLong);
        f->QRLabel3.SetCaption(kLong);
        f->QRLabel5.SetCaption(kLong);
        const auto pages = f->QuickRep1.Prepare();
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    }
}

// The names of the items of a page.
std::set<std::string> Names(const report::PreparedPages& pages, int page) {
    // A set, because an item of a detail band can appear once for each row and only its presence
    // on the page matters here.
    std::set<std::string> out;
    for (const report::PageItem& it : pages.Page(page)->Items)
        out.insert(it.Name);
    return out;
}

TEST_F(StockLayouts, InventoryListRepeatsItsColumnCaptionsFromThePageAfterTheFirst) {
    auto f = ui::MakeForm<TfmOpisMat>();
    // The short article name and 120 rows are there to run past one page, not to press on the
    // boxes.
    FillList(f->CDS_SQr, 120, "Артикул");
    f->Arrange(2, 2, false);
    // The same form is prepared twice without being filled or arranged again, so anything the
    // first run leaves switched over for later pages would show on page 0 of the second.
    for (int run = 0; run < 2; ++run) {
        const auto pages = f->QRep.Prepare();
        // Fatal on purpose: the checks below read page index 1, which exists only with at least
        // two pages. Page indexes start at 0.
        ASSERT_GE(pages->PageCount(), 2) << run;
        // Head0 and ChildHead0 must take turns: the first page has Head0 alone, the second
        // ChildHead0 alone.
        EXPECT_TRUE(Names(*pages, 0).count("Head0")) << run;
        EXPECT_FALSE(Names(*pages, 0).count("ChildHead0")) << run;
        EXPECT_FALSE(Names(*pages, 1).count("Head0")) << run;
        EXPECT_TRUE(Names(*pages, 1).count("ChildHead0")) << run;
    }
}

} // namespace stock_layouts_test
} // namespace stock
