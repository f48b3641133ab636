// The layout of the invoices with rows of kind 29 filled with long values: every text stays in its
// box, and the row's values print in their columns.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "reports/trade/invoices/TErrorFakt.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"

namespace trade {
namespace error_fakt_layout_test {

// Fills the invoice form with values far longer than usual, prepares its pages without showing
// them and checks the printed texts and that no boxes overlap.
class ErrorFaktLayout : public testkit::FirmModes {};

TEST_P(ErrorFaktLayout, LongValuesStayInTheirBoxes) {
    const std::string kLong(120, 'W');
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('123456789', '" + kLong +
         "');");
    data::MemTable rows;
    rows.AddFieldDef("NED", data::FieldType::Integer);
    for (const char* f : {"Godina", "Mesec", "SAR1", "SAR2", "SARN", "BelR"})
        rows.AddFieldDef(f, data::FieldType::LargeInt);
    rows.AddFieldDef("SUD", data::FieldType::String, 250);
    rows.CreateDataSet();
    // The total is printed from two fields, Godina before the point and Mesec after it:
    // -123456789012 and -99 become -123456789012.99, with a single sign. BelR holds the customer's
    // code, matching the catalogue row inserted above.
    rows.AppendRecord({std::int64_t{789}, std::int64_t{-123456789012}, std::int64_t{-99},
                       std::int64_t{123456789012}, std::int64_t{123456789012},
                       std::int64_t{123456789012}, std::int64_t{123456789}, kLong});
    auto f = ui::MakeOwned<TErrorFakt>();
    f->SetRows(rows);
    f->Titl.SetCaption(kLong);
    // All captions are set before Prepare, which lays out the pages from them.
    f->per.SetCaption("За периода: " + kLong);
    f->PathL.SetCaption(f->PathL.Caption() + kLong);
    f->F_Text.SetCaption(kLong);
    const auto pages = f->R833.Prepare();
    const auto total = pages->FindItems(0, "TotalL");
    // A hard stop, as the next line reads the first item.
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0]->Text, "-123456789012.99");
    ASSERT_EQ(pages->FindItems(0, "CustomerL").size(), 1u);
    EXPECT_EQ(pages->FindItems(0, "CustomerL")[0]->Text, "123456789-" + kLong);
    // Comparing with an empty list makes a failure print the overlaps themselves.
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

PELVA_BOTH_MODES(ErrorFaktLayout);

} // namespace error_fakt_layout_test
} // namespace trade
