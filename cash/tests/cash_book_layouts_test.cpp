// The cash books', the unprocessed bank rows' and the provisions report's layouts filled with long
// values: no text prints over another.
#include <gtest/gtest.h>

#include <string>

#include "cash/TASpr3511.h"
#include "cash/TFRepKasKn.h"
#include "cash/TFSprSchProv.h"
#include "cash/TKasKnRF.h"
#include "cash/TQValKasKn.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Form.h"
#include "testing/LayoutOverlaps.h"

namespace cash {
namespace cash_book_layouts_test {

// Fills the printed layouts with 120 wide letters per text and nine-digit amounts, prepares their
// pages and requires LayoutOverlaps to find no text over another. FillLongRows supplies the
// one-row table shared by three cash books, while the bank rows and the provisions report build
// their own data. Where a test looks for a row's field before the overlap check, it does so
// because a page without rows would pass for nothing.
const std::string kLong(120, 'W');

void FillLongRows(data::MemTable& rows) {
    // The width of 200 leaves room for the 120 letters, so the table does not shorten them.
    // AppendRecord fills the fields by position, so a new field needs its value at the same place
    // there.
    for (const char* f : {"MD_Text", "MDS_Text", "NDoc", "StopText", "Smetka"})
        rows.AddFieldDef(f, data::FieldType::String, 200);
    rows.AddFieldDef("Data", data::FieldType::Date);
    rows.AddFieldDef("Prihod", data::FieldType::Float);
    rows.AddFieldDef("Razhod", data::FieldType::Float);
    rows.AddFieldDef("KWidDoc", data::FieldType::Integer);
    rows.AddFieldDef("NNDoc", data::FieldType::LargeInt);
    rows.CreateDataSet();
    rows.AppendRecord({kLong, kLong, kLong, kLong, kLong, core::DateTime(40983.0), 123456789.12,
                       987654321.98, 24, std::int64_t{1}});
    rows.First();
}

TEST(CashBookLayouts, LongValuesStayInTheirBoxes) {
    data::MemTable rows;
    FillLongRows(rows);
    {
        // Each layout lives in its own block, so it is gone before the next one takes the same
        // rows.
        auto f = ui::MakeOwned<TFRepKasKn>();
        f->SetRows(rows, "Data;KWidDoc;NNDoc", true, true);
        f->SetFigures(123456789.12, 987654321.98, 123456789.12, 987654321.98);
        f->AZagl.SetCaption("Каса за периода: " + kLong);
        f->KasierL.SetCaption("Касиер: " + kLong);
        f->LKlon.SetCaption("Клон: " + kLong);
        f->KasierL1.SetCaption(kLong);
        f->GlavSchet.SetCaption(kLong);
        f->FText.SetCaption(kLong);
        const auto pages = f->KasKnQR.Prepare();
        ASSERT_FALSE(pages->FindItems(0, "StopText").empty()); // the row printed
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    }
    {
        auto f = ui::MakeOwned<TQValKasKn>();
        f->SetRows(rows);
        f->SetFigures(123456789.12, 987654321.98, 123456789.12, 987654321.98);
        f->LText.SetCaption(kLong);
        f->F_Text.SetCaption(kLong);
        f->F_GlavSchet.SetCaption(kLong);
        EXPECT_EQ(testkit::LayoutOverlaps(*f->QuickRep1.Prepare()), std::vector<std::string>{});
    }
    {
        auto f = ui::MakeOwned<TKasKnRF>();
        // This layout prints from a table of its own: the rows are copied into it and its cursor
        // is set to the first before the report is prepared.
        f->KasKnTb.CopyDataSet(rows, true);
        f->KasKnTb.First();
        f->SetFigures(123456789.12, 987654321.98, 123456789.12, 987654321.98);
        f->KasierL.SetCaption(kLong);
        f->MesGodL.SetCaption("15.03.2012");
        f->FirmL.SetCaption(kLong);
        f->FSchet_Text.SetCaption(kLong);
        EXPECT_EQ(testkit::LayoutOverlaps(*f->KasKnQR.Prepare()), std::vector<std::string>{});
    }
}

TEST(CashBookLayouts, UnprocessedBankRowsKeepLongValuesInTheirBoxes) {
    data::MemTable rows;
    for (const char* f :
         {"ADate", "Bank", "BankAcc", "Num", "Text", "Dt_Kt", "BankTxt", "Text_Text"})
        rows.AddFieldDef(f, data::FieldType::String, 200);
    rows.AddFieldDef("Red", data::FieldType::Integer);
    rows.AddFieldDef("Sum", data::FieldType::Float);
    rows.AddFieldDef("Kol", data::FieldType::Float);
    rows.CreateDataSet();
    // One row for each side, D and K, so that both forms of a row are printed on the page.
    for (const char* side : {"D", "K"})
        rows.AppendRecord({"2012-03-10", kLong, kLong, kLong, kLong, side, kLong, kLong, 32767,
                           987654321.98, 987654321.98});
    for (const bool currency : {false, true}) {
        // Both branches have to yield the same owner type. The derived form is therefore released
        // and wrapped again as the base, which leaves exactly one owner.
        ui::Owned<TASpr3511> f = currency
                                     ? ui::Owned<TASpr3511>(ui::MakeOwned<TASpr3512>().release())
                                     : ui::MakeOwned<TASpr3511>();
        f->SetRows(rows);
        f->F_Text.SetCaption(kLong);
        f->LZaPeriod.SetCaption(kLong);
        const auto pages = f->QuickRep1.Prepare();
        // Looks for a field of the row first, since an empty page has no overlaps either.
        ASSERT_FALSE(pages->FindItems(0, "TextL").empty());
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{}) << currency;
    }
}

TEST(CashBookLayouts, ProvisionsReportKeepsLongValuesInItsBoxes) {
    ProvisionLine line;
    line.Smetka = "491";
    // The same long text is used below as the key of the group and customer names, so the lookups
    // find a name and print it at full length too.
    line.NDost = line.NDoc = line.GrupaProv = kLong;
    line.Grupa = 4;
    line.Prov0 = line.Prov1 = 987654321.98;
    // A minus sign makes the widest form of the amount.
    line.Razlika = -987654321.98;
    line.View = true;
    TFSprSchProv::Names names;
    names.Kinds[4] = kLong;
    names.Groups[kLong] = {kLong, 12.5};
    names.Customers[kLong] = kLong;
    auto f = ui::MakeOwned<TFSprSchProv>();
    // The line is given twice so that neighbouring rows are checked against each other as well.
    f->SetLines({line, line}, names);
    f->F_Text.SetCaption(kLong);
    f->LZaPeriod.SetCaption(kLong);
    const auto pages = f->QuickRep1.Prepare();
    ASSERT_FALSE(pages->FindItems(0, "KlientL").empty());
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

} // namespace cash_book_layouts_test
} // namespace cash
