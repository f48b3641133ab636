// The current VAT ledger layouts filled with long values: every text stays in its box, with the
// customer group on and with the copy of the headings of an empty ledger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "vat/TFDDSS_Pok_2007.h"
#include "vat/TFDDSS_Prod_2007.h"
#include "vat/TPrnDDS_Pok_2014.h"
#include "vat/TPrnDSS_Prod_2014.h"

namespace vat {
namespace current_ledger_layouts_test {

// Fills four VAT ledger layouts with oversized text and amounts and expects no overlap reported on
// the prepared pages. The rows are built once as a memory table and handed to each layout through
// the Overlaps template, which prepares the report without a database read or a preview window. A
// second pass uses a table with the same fields and no rows.
class CurrentLedgerLayouts : public testkit::FirmModes {};

// Two rows of every text field long and every amount large, as the read would give them.
void LongRows(data::MemTable& rows) {
    // 120 characters fit the 250 given to the text fields below, so a row holds the whole value.
    const std::string kLong(120, 'W');
    const char* texts[] = {"Klon",     "VidDoc",  "NDoc", "FNDoc",   "DataDoc",   "IdCust",
                           "CustName", "VidStok", "DanN", "BulStat", "Dost_163a", "VAT"};
    const char* amounts[] = {
        "RNom",         "ObDanOsn",   "ObDDS",       "DanOsn20",      "DDS20",
        "DanOsnVOP",    "DanOsn82",   "DDSVop82",    "DDSDR",         "DanOsn7",
        "DDS7",         "DanOsn_GL3", "DanOsnVOD",   "DanOsn_Chl140", "DanOsn_Chl22",
        "DanOsn_Chl69", "DanOsn_VOP", "DanOsn_3str", "Dost_0",        "Dost_20",
        "Dost_DDS20",   "Dost_Ch",    "Dost_DDSCh",  "Dost_GodKor",   "Dost_3Strana"};
    for (const char* t : texts)
        rows.AddFieldDef(t, data::FieldType::String, 250);
    for (const char* a : amounts)
        rows.AddFieldDef(a, data::FieldType::Float);
    rows.AddFieldDef("FlagStorno", data::FieldType::Integer);
    // The field definitions come first, because the rows appended below look their fields up by
    // name.
    rows.CreateDataSet();
    for (int r = 0; r < 2; ++r) {
        rows.Append();
        for (const char* t : texts)
            rows.FieldByName(t).SetAsString(kLong);
        // The minus sign and twelve digits before the point make the formatted amount wide.
        for (const char* a : amounts)
            rows.FieldByName(a).SetAsFloat(-123456789012.99);
        rows.FieldByName("FlagStorno").SetAsInteger(9);
        rows.Post();
    }
}

template <class Layout> std::vector<std::string> Overlaps(const data::MemTable& rows) {
    const std::string kLong(200, 'W');
    // A fresh form for each call keeps the captions and rows of one layout out of the next check.
    auto f = ui::MakeForm<Layout>();
    f->LoadRows(rows);
    f->EnableCustomerGroup();
    f->QRLabel6.SetCaption("Данъчен период: " + kLong);
    f->Mon.SetCaption(kLong);
    f->PathL.SetCaption(kLong);
    f->F_Text.SetCaption(kLong);
    const auto pages = f->R833.Prepare();
    // EXPECT is used because the function returns a value, and ASSERT needs a void one. The check
    // also keeps an empty report from passing as one without overlaps.
    EXPECT_GT(pages->PageCount(), 0);
    return testkit::LayoutOverlaps(*pages);
}

TEST_P(CurrentLedgerLayouts, LongValuesStayInTheirBoxes) {
    Ws().Session().AmountMask = "#,##0.00";
    data::MemTable rows, none;
    LongRows(rows);
    // Copying the structure gives the empty ledger the same fields, so LoadRows meets the same
    // names in both passes.
    none.CopyStructure(rows);
    none.CreateDataSet();
    for (const data::MemTable* r : std::vector<const data::MemTable*>{&rows, &none}) {
        EXPECT_EQ(Overlaps<TFDDSS_Prod_2007>(*r), std::vector<std::string>{});
        EXPECT_EQ(Overlaps<TPrnDSS_Prod_2014>(*r), std::vector<std::string>{});
        EXPECT_EQ(Overlaps<TFDDSS_Pok_2007>(*r), std::vector<std::string>{});
        EXPECT_EQ(Overlaps<TPrnDDS_Pok_2014>(*r), std::vector<std::string>{});
    }
}

// A TEST_P body runs only when its suite is instantiated, which this line does.
PELVA_BOTH_MODES(CurrentLedgerLayouts);

} // namespace current_ledger_layouts_test
} // namespace vat
