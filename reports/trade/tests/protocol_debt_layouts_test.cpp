// The protocol debt reports' layouts filled with long values: every text stays in its box, with
// the second unit's line, the protocols-only form, the supplier side and both monthly forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "reports/trade/consignment/TConsiNal.h"
#include "reports/trade/consignment/TFR_M1.h"
#include "reports/trade/consignment/TFR_M2.h"
#include "reports/trade/consignment/TFR_M409.h"
#include "reports/trade/consignment/TNewCDvijFrm.h"
#include "reports/trade/consignment/TPoValuti.h"
#include "reports/trade/consignment/TPoValutiFRM.h"
#include "testing/LayoutOverlaps.h"
#include "testing/ScopedSession.h"

namespace trade {
namespace protocol_debt_layouts_test {

const std::string kLong(120, 'W');
// Prints as -123,456,789,012.99 with the amount mask, 19 characters including the sign, and one
// more with the three decimals of the quantity mask.
constexpr double kBig = -123456789012.99;

// A table of the text fields and the number fields, rows rows of long texts and big numbers;
// the texts named in keys vary by row so that groups break.
std::unique_ptr<data::MemTable> Rows(std::initializer_list<const char*> texts,
                                     std::initializer_list<const char*> numbers, int rows) {
    // The table is handed over to the caller, who has to keep it as long as a layout reads from
    // it.
    auto holder = std::make_unique<data::MemTable>();
    data::MemTable& t = *holder;
    for (const char* n : texts)
        t.AddFieldDef(n, data::FieldType::String, 200);
    for (const char* n : numbers)
        t.AddFieldDef(n, data::FieldType::Float);
    t.CreateDataSet();
    for (int i = 0; i < rows; ++i) {
        t.Append();
        // Integer division gives three neighbouring rows the same ending, so 30 rows form ten
        // groups, numbered 0 to 9. All text fields of a row get the same value and therefore
        // change together.
        for (const char* n : texts)
            t.FieldByName(n).SetAsString(kLong + std::to_string(i / 3));
        for (const char* n : numbers)
            t.FieldByName(n).SetAsFloat(kBig);
        t.Post();
    }
    return holder;
}

// These names and the number fields after them are the shape shared by the layouts on the
// remainder rows. A field missing here would be missing in all of those tables.
const std::initializer_list<const char*> kRemainderTexts{
    "Cust", "NProt", "Stoka", "WidVal", "Smetka", "CustName", "StokaName", "ValutaName", "MrkName"};
const std::initializer_list<const char*> kRemainderNumbers{
    "ValCena", "Kol",       "ObDt",      "ObKt",    "Saldo",    "InputKol", "CCPol",
    "VKurs",   "KolChoice", "NewEdCena", "Vurnati", "PlToDost", "ObPl"};

// A template, because it needs only that a layout has F_Text, PathL and R833. Rows and captions
// must be set before the call, since the pages are prepared inside it.
template <class Layout> void ExpectNoOverlaps(Layout& f, const char* what) {
    f.F_Text.SetCaption(kLong);
    // The long text is added to the layout's own caption, so the real path label is measured too.
    f.PathL.SetCaption(f.PathL.Caption() + kLong);
    const auto pages = f.R833.Prepare();
    // A report without pages has no overlaps and would pass the next check unnoticed. A failed
    // ASSERT leaves only this helper, so the remaining layouts are still tried.
    ASSERT_GE(pages->PageCount(), 1) << what;
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{}) << what;
}

TEST(ProtocolDebtLayouts, EveryLayoutWithLongValues) {
    testkit::ScopedSession session;
    session.AmountMask = session.PriceMask = "#,##0.00";
    session.QuantityMask = "#,##0.000";
    auto rows = Rows(kRemainderTexts, kRemainderNumbers, 30);
    // Each variant starts from a new form, so the supplier side and the protocols-only form are
    // never set together, and 0 tests the layout as it is built.
    for (const int variant : {0, 1, 2}) {
        auto f = ui::MakeOwned<TFR_M1>();
        if (variant == 1)
            f->SetSupplierSide();
        if (variant == 2)
            f->SetProtocolsOnly();
        // The key equals the texts of rows 0 to 2 only, so the first group prints with a second
        // unit and a protocol caption and the other nine without.
        f->SecondUnits[kLong + "0"] = {kLong, 2.5};
        f->ProtocolCaptions[{kLong + "0", kLong + "0"}] = kLong;
        f->SetRows(*rows);
        ExpectNoOverlaps(*f, "TFR_M1");
    }
    {
        auto f = ui::MakeOwned<TPoValutiFRM>();
        // Built separately from the shared table, so nothing done to it here can reach the layouts
        // that follow.
        auto positive = Rows(kRemainderTexts, kRemainderNumbers, 30);
        f->SetRows(*positive, true);
        ExpectNoOverlaps(*f, "TPoValutiFRM");
    }
    {
        auto f = ui::MakeOwned<TPoValuti>();
        f->SetRows(*rows);
        ExpectNoOverlaps(*f, "TPoValuti");
    }
    // The grouped form has to be chosen before the rows are set, and the plain one is tried first
    // on its own form.
    for (const bool groups : {false, true}) {
        auto f = ui::MakeOwned<TNewCDvijFrm>();
        if (groups)
            f->SetByGroups();
        f->SetRows(*rows);
        ExpectNoOverlaps(*f, "TNewCDvijFrm");
    }
    {
        auto f = ui::MakeOwned<TFR_M2>();
        // The table is a temporary that ends with this statement, so SetRows must have finished
        // with it before the pages are prepared.
        f->SetRows(
            *Rows({"Cust", "CustName", "NProt", "Stoka", "StokaName", "MrkName", "ValutaName"},
                  {"VALCena", "OBdT", "ObKt"}, 30));
        ExpectNoOverlaps(*f, "TFR_M2");
    }
    // One table serves both monthly forms below, so it is declared outside their blocks and
    // outlives them.
    auto invoiced =
        Rows({"Cust", "Fakt", "Stoka", "Smetka", "KlT", "StokaT", "MrkaTT", "KlientText"},
             {"ObDt", "ObKt", "Ost"}, 30);
    {
        auto f = ui::MakeOwned<TFR_M409>();
        f->SetRows(*invoiced);
        ExpectNoOverlaps(*f, "TFR_M409");
    }
    {
        auto f = ui::MakeOwned<TFR_M409_1>();
        f->SetRows(*invoiced);
        ExpectNoOverlaps(*f, "TFR_M409_1");
    }
    {
        auto f = ui::MakeOwned<TConsiNal>();
        f->SetRows(*Rows({"GR", "GRName", "An1", "Name"}, {"valcena", "Nal"}, 30));
        // The shared helper doesn't know this label, so its long text is set here before the pages
        // are made.
        f->period.SetCaption(kLong);
        ExpectNoOverlaps(*f, "TConsiNal");
    }
}

} // namespace protocol_debt_layouts_test
} // namespace trade
