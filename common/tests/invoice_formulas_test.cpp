// The field names of the invoice print formulas, read from the firm in both modes.
#include <gtest/gtest.h>

#include "common/InvoiceFormulas.h"
#include "platform/ui/StringList.h"
#include "testing/FirmModes.h"

namespace common {
namespace invoice_formulas_test {

class InvoiceFormulas : public testkit::FirmModes {};

TEST_P(InvoiceFormulas, PrintFormulaFieldNames) {
    ui::TestDriver& driver = driver_;
    Exec("INSERT OR REPLACE INTO DBKart.ForFakt VALUES (3, 'Sum:A+B,Dds:Sum*0.2,Bare'), (4, ''),"
         " (8, 'X:1,,Y:2,');");
    ui::StringList list;
    list.Add("first");
    LoadForFaktFields(true, list);
    EXPECT_EQ(list.Strings(), (std::vector<std::string>{"first", "Sum", "Dds", ""}));
    list.Clear();
    LoadForFaktFields(false, list); // an empty formula adds nothing
    EXPECT_TRUE(list.Empty());
    // An empty item between commas adds the empty text; a final comma adds nothing.
    LoadForFaktFieldsExtra(true, list);
    EXPECT_EQ(list.Strings(), (std::vector<std::string>{"X", "", "Y"}));
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    LoadForFaktFieldsExtra(false, list); // row 7 is missing
    EXPECT_EQ(list.Strings(), (std::vector<std::string>{"X", "", "Y"}));
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Text, "Грешка в таблицата FORFAKT!");
}

PELVA_BOTH_MODES(InvoiceFormulas);

} // namespace invoice_formulas_test
} // namespace common
