// The print of a posted breakdown from its stored rows, reached through the router: the head
// with the item, recipe, quantity, unit and warehouses, one line per component with its unit
// price, and the PDF it renders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "printing/BreakdownPrints.h"
#include "printing/PostedDocumentRouter.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"

namespace printing::layouttest {
namespace breakdown_prints_test {

using postedtest::StoredDocument;
using postedtest::Values;
using Strings = std::vector<std::string>;

// Fixture that ends a print in memory: the preview factory keeps the prepared pages in preview_
// and counts them in previews_, and the test then reads page items by name. The tests run once in
// each mode that PELVA_BOTH_MODES sets up.
class PostedBreakdownPrint : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            preview_ = source.Prepared();
            ++previews_;
        });
        // The component rows store only the unit id "1". The two texts differ so that the expected
        // "бр." can come from TextS_Text alone.
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('1', 'брой', 'бр.');");
    }
    // Reads page 0 only and dereferences preview_, so a test must first assert that a preview took
    // place.
    Strings Items(const std::string& name) { return Texts(*preview_, 0, name); }
};

// Item 100, 10 pieces worth 50.00, into 10 of 200 worth 20.00 and 20 of 300 worth 30.00.
TEST_P(PostedBreakdownPrint, TheRouterPrintsTheHeadAndOneLinePerComponent) {
    const documents::DocumentKindsSetAside kinds;
    InstallBreakdownPrints();
    // Each pair is a position in the stored row and its value; the first argument gives the row 28
    // positions.
    const std::string head = Values(28, {{0, "15.12.2026"},
                                         {1, "5"},
                                         {2, "15.12.2026"},
                                         {3, "1"},
                                         {4, "Централен"},
                                         {7, "2"},
                                         {8, "Цех"},
                                         {11, "100"},
                                         {12, "Руло хартия"},
                                         {13, "R1"},
                                         {14, "Рязане"},
                                         {16, "бр."},
                                         {18, "10"},
                                         {19, "50"}});
    const auto component = [](const std::string& code, const std::string& name,
                              const std::string& kol, const std::string& suma,
                              const std::string& price) {
        // The price is stored with the row and agrees with worth over quantity: 20 / 10 = 2 and 30
        // / 20 = 1.5.
        return Values(31, {{0, code}, {1, name}, {2, "1"}, {3, kol}, {4, suma}, {5, price}});
    };
    StoredDocument d;
    d.Ned = 315;
    d.Sar1 = 4;
    d.Sar2 = 21;
    d.Rows = {{3151, head},
              {3153, component("200", "Лента", "10", "20", "2")},
              {3153, component("300", "Отпадък", "20", "30", "1.5")}};
    StoreDocument(Server(), d);
    // The number 315 and the pair 4, 21 must equal those stored above, or the router has no rows
    // to print.
    PrintPostedDocument(315, 1, "5", core::EncodeDate(2026, 12, 15), 4, 21);
    ASSERT_EQ(previews_, 1);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    // Code and name are separate stored values, here 11 and 12, which the layout joins with " : ".
    EXPECT_EQ(Items("QRL_Mat"), Strings{"100 : Руло хартия"});
    EXPECT_EQ(Items("QRL_Recepta"), Strings{"R1 : Рязане"});
    EXPECT_EQ(Items("QRL_Skl_Pred"), Strings{"1 : Централен"});
    EXPECT_EQ(Items("Kod"), (Strings{"200", "300"}));
    EXPECT_EQ(Items("Miarka"), (Strings{"бр.", "бр."}));
    EXPECT_EQ(Items("Cena"), (Strings{"2.00", "1.50"}));
    std::string pdf;
    // The text of all pages is joined, so the checks below do not depend on where a page breaks.
    for (const std::string& p : PdfPages(*preview_, "breakdown"))
        pdf += p;
    for (const char* t :
         {"100 : Руло хартия", "Количество:      10.00", "Лента", "Отпадък", "2.00", "1.50"})
        EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
}

PELVA_BOTH_MODES(PostedBreakdownPrint);

} // namespace breakdown_prints_test
} // namespace printing::layouttest
