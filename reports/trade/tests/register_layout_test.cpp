// The register layout filled with long values: every text stays in its box with the groups, the
// amounts still to pay, the closed orders' line, and without the basis column.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "reports/trade/invoices/TfmRepVavFakt.h"
#include "testing/LayoutOverlaps.h"
#include "testing/ScopedSession.h"

namespace trade {
namespace register_layout_test {

// A run of a very wide letter with no space to wrap at, so a text that is neither clipped nor
// given room runs into its neighbour.
const std::string kLong(120, 'W');

// Variant 0 is the plain grouped register, 1 adds the amounts still to pay, and 2 hides the basis
// column and turns on the closed orders' line. Each gets a new form, so one variant's switches do
// not carry over.
TEST(RegisterLayout, LongValuesStayInTheirBoxes) {
    testkit::ScopedSession session;
    session.AmountMask = "#,##0.00";
    for (const int variant : {0, 1, 2}) {
        auto f = ui::MakeOwned<TfmRepVavFakt>();
        data::MemTable rows;
        const struct {
            const char* name;
            data::FieldType type;
        } fields[] = {{"NDoc", data::FieldType::String},   {"DataDoc", data::FieldType::Date},
                      {"SrokPL", data::FieldType::Date},   {"NoKl", data::FieldType::String},
                      {"Klient", data::FieldType::String}, {"OsnNaDoc", data::FieldType::String},
                      {"PazSum", data::FieldType::Float},  {"DDSSum", data::FieldType::Float},
                      {"ObSum", data::FieldType::Float},   {"SAR1", data::FieldType::Integer},
                      {"SAR2", data::FieldType::Integer},  {"FlagStorno", data::FieldType::Integer},
                      {"Grupa", data::FieldType::String},  {"Saldo", data::FieldType::Float}};
        // String fields are 200 wide so that the 120 letters of kLong fit whole.
        for (const auto& fd : fields)
            rows.AddFieldDef(fd.name, fd.type, fd.type == data::FieldType::String ? 200 : 0);
        rows.CreateDataSet();
        const core::DateTime d = core::EncodeDate(2012, 3, 10);
        // Forty rows in two runs: i / 20 gives G0 for rows 0 to 19 and G1 for 20 to 39. FlagStorno
        // alternates between 0 and 9, so both kinds of row are laid out.
        for (int i = 0; i < 40; ++i)
            rows.AppendRecord({kLong, d, d, kLong, kLong, kLong, -123456789012.99, -123456789012.99,
                               -123456789012.99, std::int64_t{123456789}, std::int64_t{123456789},
                               std::int64_t{i % 2 ? 9 : 0}, "G" + std::to_string(i / 20),
                               -123456789012.99});
        f->LoadRows(rows);
        f->SetGrouping("Grupa", [](data::DataSet&) { return kLong; });
        if (variant == 1)
            f->ShowSaldo();
        if (variant == 2) {
            f->HideBasis();
            f->TitleChild.SetEnabled(true);
            f->ZCount.SetCaption(kLong);
        }
        f->TitleLabel.SetCaption(kLong);
        f->OtDoLabel.SetCaption(kLong);
        f->PathL.SetCaption(kLong);
        f->F_Text.SetCaption(kLong);
        const auto pages = f->R833.Prepare();
        // At least two pages are required, so the check also covers what is laid out after a page
        // break.
        ASSERT_GE(pages->PageCount(), 2);
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{}) << variant;
    }
}

} // namespace register_layout_test
} // namespace trade
