// The print-fields dialog by its modes: the tags of the ticked boxes in the order they were added
// with their widths, the orientation, the report kind and the row print; the unticked tags of
// the column chooser; nothing written when the dialog is left.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "platform/ui/TestDriver.h"

namespace analysis {
namespace print_fields_dialog_test {

class PrintFieldsDialog : public ::testing::Test {
protected:
    // Three fields tagged 7, 2 and 5 (all ticked), then `act`, then OK.
    PrintFieldsChoice Run(int spr, const std::function<void(TInteraktivProd_ModalFrm&)>& act,
                          int* result = nullptr) {
        auto d = ui::MakeForm<TInteraktivProd_ModalFrm>();
        d->Spr = spr;
        d->AddField("Клиент", 7, true, 250);
        d->AddField("Стока", 2, true);
        d->AddField("Кол.", 5, true, 40);
        driver_.OnModal("InteraktivProd_ModalFrm", [&](ui::Form&) {
            act(*d);
            if (d->ModalResult() == ui::mrNone)
                driver_.Click(d->Button1);
        });
        const int r = d->ShowModal();
        if (result)
            *result = r;
        return d->Result;
    }
    ui::CheckBox& Box(TInteraktivProd_ModalFrm& d, int tag) {
        for (int i = 0; i < d.ComponentCount(); ++i)
            if (auto* b = dynamic_cast<ui::CheckBox*>(d.Components(i)); b && b->Tag() == tag)
                return *b;
        throw std::logic_error("no box");
    }
    ui::TestDriver driver_;
};

TEST_F(PrintFieldsDialog, ThePrintGetsTheTickedTagsInTheirOrderWithTheirWidths) {
    const PrintFieldsChoice c = Run(1, [&](TInteraktivProd_ModalFrm& d) {
        driver_.Click(Box(d, 2)); // unticked
        driver_.Click(Box(d, 2)); // ticked again: the order stays the order added
        driver_.Click(Box(d, 5));
        driver_.Select(d.RadioGroup1, 1);
    });
    EXPECT_EQ(c.PrintPole, (std::vector<int>{7, 2}));
    EXPECT_EQ(c.WPrintPole, (std::vector<int>{250, 100}));
    EXPECT_EQ(c.RazpolStr, 1);
    EXPECT_TRUE(c.StrL.empty());
}

TEST_F(PrintFieldsDialog, ModesWithoutWidthsOrWithTheirOwnChoices) {
    struct Case {
        int spr;
        bool widths;
    };
    for (const Case& m : {Case{2, false}, Case{3, true}, Case{4, true}, Case{5, true},
                          Case{6, true}, Case{7, false}, Case{10, true}}) {
        const PrintFieldsChoice c = Run(m.spr, [&](TInteraktivProd_ModalFrm& d) {
            EXPECT_EQ(d.WidthBox(7) != nullptr, m.widths) << m.spr;
            d.RadioGroup2.SetItemIndex(1);
        });
        EXPECT_EQ(c.PrintPole, (std::vector<int>{7, 2, 5})) << m.spr;
        EXPECT_EQ(c.WPrintPole.size(), m.widths ? 3u : 0u) << m.spr;
        EXPECT_EQ(c.VidSpr, m.spr == 2 ? 1 : 0) << m.spr;
        EXPECT_FALSE(c.PrnRed) << m.spr;
    }
    const PrintFieldsChoice none = Run(1, [&](TInteraktivProd_ModalFrm& d) {
        for (int tag : {7, 2, 5})
            driver_.Click(Box(d, tag));
    });
    EXPECT_TRUE(none.PrintPole.empty());
    EXPECT_TRUE(none.WPrintPole.empty());
    EXPECT_TRUE(Run(3, [](TInteraktivProd_ModalFrm&) {}).PrnRed);
}

TEST_F(PrintFieldsDialog, TheColumnChooserGetsTheUntickedTags) {
    EXPECT_TRUE(Run(0, [](TInteraktivProd_ModalFrm&) {}).StrL.empty());
    for (int spr : {0, 8, 9, 11}) {
        const PrintFieldsChoice c = Run(spr, [&](TInteraktivProd_ModalFrm& d) {
            for (int tag : {7, 2, 5})
                driver_.Click(Box(d, tag));
        });
        EXPECT_EQ(c.StrL, (std::vector<int>{7, 2, 5})) << spr;
        EXPECT_TRUE(c.PrintPole.empty()) << spr;
    }
}

TEST_F(PrintFieldsDialog, WidthsStayWithinTheirRangeAndEscLeavesWithoutAChoice) {
    const PrintFieldsChoice c = Run(1, [&](TInteraktivProd_ModalFrm& d) {
        driver_.SetText(*d.WidthBox(7), "1500");
        driver_.SetText(*d.WidthBox(2), "0");
        driver_.SetText(*d.WidthBox(5), "abc");
    });
    EXPECT_EQ(c.WPrintPole, (std::vector<int>{1000, 1, 1}));
    int result = 0;
    const PrintFieldsChoice left = Run(
        1, [&](TInteraktivProd_ModalFrm& d) { driver_.PressKey(d, ui::VK_ESCAPE); }, &result);
    EXPECT_NE(result, ui::mrOk);
    EXPECT_TRUE(left.PrintPole.empty());
}

} // namespace print_fields_dialog_test
} // namespace analysis
