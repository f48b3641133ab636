// ApplyReportNumberMasks: masks by Tag and component kind, and the code-column widening.
#include <gtest/gtest.h>

#include "platform/core/Amount.h"
#include "platform/report/NumberMasks.h"
#include "platform/report/Report.h"

namespace report {
namespace masks_test {

// With these arguments AmountMask has two decimals and PriceMask four, as checked at the end of
// the first test. Different numbers of decimals let a mix-up between masks show.
const core::DisplayMasks kMasks = core::BuildDisplayMasks(2, 3, 4, 5, 1);

class MaskedForm : public ui::Component {
public:
    MaskedForm() : ui::Component(nullptr, "MaskedForm") {}
    // Declared before Row, which takes its address.
    Report QRep{this, "QRep"};
    QRBand Row{this, "Row", &QRep};
};

TEST(NumberMasksTest, ExpressionsAndDataTextsTakeTheMaskOfTheirTag) {
    struct Case {
        int tag;
        bool expr; // QRExpr, else QRDBText
        std::string expected;
    };
    const std::string keep = "##0.0#";
    // Sevens belong to expressions and nines to data texts, and the number of digits picks the
    // mask: one for price, two for quantity, three for amount, four for currency amount, five for
    // rate. A tag of the other kind, such as 999 on an expression, changes nothing.
    const Case cases[] = {
        {7, true, kMasks.PriceMask},
        {7, false, keep},
        {9, false, kMasks.PriceMask},
        {9, true, keep},
        {77, true, kMasks.QuantityMask},
        {99, false, kMasks.QuantityMask},
        {777, true, kMasks.AmountMask},
        {999, false, kMasks.AmountMask},
        {999, true, keep},
        {7777, true, kMasks.CurrencyAmountMask},
        {9999, false, kMasks.CurrencyAmountMask},
        {77777, true, kMasks.RateMask},
        {99999, false, kMasks.RateMask},
        {0, true, keep},
        {8, false, keep},
    };
    MaskedForm form;
    // Declared after the form, so the components are destroyed before the form and band they point
    // to.
    std::vector<std::unique_ptr<QRCustomLabel>> made;
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "C" + std::to_string(n++);
        if (c.expr)
            made.push_back(std::make_unique<QRExpr>(&form, name, &form.Row));
        else
            made.push_back(std::make_unique<QRDBText>(&form, name, &form.Row));
        made.back()->SetTag(c.tag);
        // Each component starts with a mask no tag yields, so an untouched one can be told from
        // one that was set.
        made.back()->SetMask(keep);
    }
    ApplyReportNumberMasks(form, kMasks, false);
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i]->Mask(), cases[i].expected)
            << "tag " << cases[i].tag << (cases[i].expr ? " expression" : " data text");
    EXPECT_EQ(kMasks.AmountMask, "#,##0.00");
    EXPECT_EQ(kMasks.PriceMask, "#,##0.0000");
}

TEST(NumberMasksTest, LongCodesWidenTheCodeColumnIntoHalfOfTheRoomUpToTheNameColumnsEnd) {
    MaskedForm form;
    QRDBText code(&form, "Code", &form.Row);
    code.SetTag(33);
    // The code column spans 11 to 61 and the name column 70 to 270.
    code.SetBounds(11, 0, 50, 16);
    QRDBText name(&form, "NameCol", &form.Row);
    name.SetTag(44);
    name.SetBounds(70, 0, 200, 16);

    ApplyReportNumberMasks(form, kMasks, false);
    EXPECT_EQ(code.Width(), 50) << "the flag off leaves the columns";
    EXPECT_EQ(name.Left(), 70);

    ApplyReportNumberMasks(form, kMasks, true);
    // (270 - 11) / 2 = 129 rounded towards zero; the name column keeps its right edge 270.
    EXPECT_EQ(code.Width(), 129);
    // The name column starts 5 pixels after the widened code column, at 145, and shrinks from 200
    // to 125.
    EXPECT_EQ(name.Left(), 11 + 129 + 5);
    EXPECT_EQ(name.Width(), 270 - 145);
    EXPECT_EQ(name.Left() + name.Width(), 270);
}

TEST(NumberMasksTest, WithoutANameColumnTheVisitEndsAtTheFirstCodeColumn) {
    MaskedForm form;
    // Creation order matters: one expression is made before the code column and one after it,
    // which shows where the visit stops.
    QRExpr before(&form, "Before", &form.Row);
    before.SetTag(777);
    QRLabel code(&form, "Code", &form.Row);
    code.SetTag(33);
    code.SetBounds(10, 0, 40, 16);
    QRExpr after(&form, "After", &form.Row);
    after.SetTag(777);
    after.SetMask("0.0");

    ApplyReportNumberMasks(form, kMasks, true);
    EXPECT_EQ(before.Mask(), kMasks.AmountMask);
    EXPECT_EQ(after.Mask(), "0.0");
    // With no Tag 44 column there is no right edge to measure the room by, so the width stays.
    EXPECT_EQ(code.Width(), 40);

    ApplyReportNumberMasks(form, kMasks, false);
    EXPECT_EQ(after.Mask(), kMasks.AmountMask) << "with the flag off Tag 33 is ignored";
}

} // namespace masks_test
} // namespace report
