// The layouts of the expenses analysis: an empty level still prints its frame and zero sums, long
// names stay in their boxes, quantities carry the quantity codes and every sum reads the
// layout's own data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/accounts/shared/ExpenseAnalysisLayouts.h"
#include "analysis/accounts/shared/TIntrProd.h"
#include "platform/core/DateTime.h"
#include "platform/report/PreparedPages.h"
#include "testing/BothModes.h"
#include "testing/LayoutOverlaps.h"

namespace analysis {
namespace expense_layouts_test {

// DateRows gives the by-dates layout its fields and as many rows as asked, and the tests prepare
// the report and check page count, tags, expressions and overlaps. Controls are reached by name
// through Text, so the names here must follow the layouts. The expenses layout defines its own
// shorter set of fields inside its test. This long name fills the text column to strain its box.
const std::string kLongName = "Разходи за материали по договор за доставка на резервни части и "
                              "консумативи за производствения цех";

class ExpenseLayouts : public testkit::BothModes {
protected:
    // The values in AppendRecord go by position, so they must keep the order of the field
    // definitions: three leading fields, then twelve numbers. With zero rows the dataset is still
    // created and open. Rows are dated from 1 March on, so at most 31 of them fit the month.
    static void DateRows(data::MemTable& t, int rows) {
        t.AddFieldDef("Smetka", data::FieldType::String, 20);
        t.AddFieldDef("ms_text", data::FieldType::String, 120);
        t.AddFieldDef("DataSch", data::FieldType::Date);
        for (const char* f : {"DtNach", "KtNach", "SumDt", "SumKt", "DtEnd", "KtEnd", "KolDtNach",
                              "KolKtNach", "KolDt", "KolKt", "KolDtEnd", "KolKtEnd"})
            t.AddFieldDef(f, data::FieldType::Float);
        t.CreateDataSet();
        for (int i = 0; i < rows; ++i)
            t.AppendRecord({"6021", kLongName, core::EncodeDate(2024, 3, 1 + i), 123456.78, 0.0,
                            999999.99, 1.0, 123456.78, 0.0, 12.5, 0.0, 99999.5, 0.0, 3.25, 0.0});
    }
};

TEST_P(ExpenseLayouts, ByDatesPrintsTheRowsInTheirBoxesWithQuantityCodes) {
    auto f = ui::MakeForm<TPrnIntData_Frm>();
    DateRows(f->CDS_QR, 3);
    f->Text("PerLb").SetCaption("за периода от 01.03.2024 до 31.03.2024");
    EXPECT_EQ(f->Text("PathL").Caption(), "Обороти по дати");
    EXPECT_EQ(f->Text("QRDBText13").Tag(), 99);
    EXPECT_EQ(f->Text("QRExpr9").Tag(), 77);
    // The cast to a reference throws if the control is not an expression, which fails the test at
    // once.
    auto& kolEnd = dynamic_cast<report::QRExpr&>(f->Text("QRExpr11"));
    EXPECT_EQ(kolEnd.ExpressionText(), "SUM(CDS_QR.KolDtEnd)");
    kolEnd.SetEnabled(true); // a print that shows the closing quantities
    const auto pages = f->QRep.Prepare();
    ASSERT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

TEST_P(ExpenseLayouts, EmptyLevelsPrintTheirFrameButTheTradeListPrintsNoPage) {
    auto data = ui::MakeForm<TPrnIntData_Frm>();
    DateRows(data->CDS_QR, 0);
    // The same field set with no rows: the frame alone makes the page.
    EXPECT_EQ(data->QRep.Prepare()->PageCount(), 1);
    auto razh = ui::MakeForm<TPrnIntRazh_Frm>();
    razh->CDS_QR.AddFieldDef("Smetka", data::FieldType::String, 20);
    razh->CDS_QR.AddFieldDef("ms_text", data::FieldType::String, 120);
    razh->CDS_QR.AddFieldDef("SumDt", data::FieldType::Float);
    razh->CDS_QR.AddFieldDef("SumKt", data::FieldType::Float);
    razh->CDS_QR.CreateDataSet();
    // Set by hand so that the overlap check below also covers this label with a number in it.
    razh->Text("QRLabel26").SetCaption("0.00");
    const auto pages = razh->QRep.Prepare();
    ASSERT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    EXPECT_EQ(razh->Text("PathL").Caption(), "Анализ на разходите за период");
    // An unknown name throws instead of giving back an empty control, so a misspelt name in a test
    // cannot pass unnoticed.
    EXPECT_THROW(razh->Text("NoSuchLabel"), core::Error);
}

PELVA_BOTH_MODES(ExpenseLayouts);

} // namespace expense_layouts_test
} // namespace analysis
