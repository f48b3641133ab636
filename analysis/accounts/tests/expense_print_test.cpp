// "Печат" of the expenses window on both roads: the materials of a cost unit with the quantity and
// the sum issued, the expense report (one analytic level, then the units beside it on a
// landscape page), the dates level in its own layout, and which print a dates level takes by its
// path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/accounts/TInteraktivRazhodi_El_frm.h"
#include "analysis/accounts/TurnoverPrint.h"
#include "analysis/accounts/shared/FieldCaptions.h"
#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "analysis/accounts/tests/ExpenseFirm.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "reporting/TPreview_form.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"

namespace analysis {
namespace expense_print_test {

class ExpensePrint : public expensetest::ExpenseFirm {
protected:
    void SetUp() override {
        expensetest::ExpenseFirm::SetUp();
        reporting::InstallPreviewWindow();
    }
    // The print-fields dialog answered with every offered box ticked; what it offered and
    // whether it showed the report kind are recorded.
    void AnswerAllFields() {
        driver_.OnModal("InteraktivProd_ModalFrm", [this](ui::Form& form) {
            auto& d = dynamic_cast<TInteraktivProd_ModalFrm&>(form);
            dialogShown_ = true;
            kindShown_ = d.RadioGroup2.Visible();
            for (int i = 0; i < d.ComponentCount(); ++i)
                if (auto* box = dynamic_cast<ui::CheckBox*>(d.Components(i))) {
                    offered_.push_back(box->Caption());
                    box->SetChecked(true);
                }
            driver_.Click(d.Button1);
        });
    }
    testkit::PreviewPages Print(TInteraktivRazhodi_El_frm& f) {
        testkit::PreviewPages pages;
        testkit::CatchPreviewPages(driver_, pages);
        driver_.Click(f.PrintBtn);
        if (!pages)
            ADD_FAILURE() << "no preview: " << driver_.LastMessage();
        return pages;
    }
    // The units' report of March: U1 400, U2 50.
    ui::Owned<TInteraktivRazhodi_El_frm> Units() {
        IssueMaterials();
        auto f = Open("611");
        driver_.Click(f->BtZv);
        return f;
    }
    static double Number(const std::string& text) {
        std::string plain;
        for (char c : text)
            if (c != ' ' && c != ',')
                plain += c;
        return plain.empty() ? 0 : std::stod(plain);
    }
    bool Offered(const std::string& caption) const {
        return std::find(offered_.begin(), offered_.end(), caption) != offered_.end();
    }

    bool dialogShown_ = false, kindShown_ = false;
    std::vector<std::string> offered_;
};

TEST_P(ExpensePrint, TheMaterialsOfAUnitPrintTheirQuantityAndSum) {
    auto f = Units();
    ASSERT_EQ(f->Level, 12);
    f->Obrgrd.UserSelectRow(RowOf(*f, "An2", "U1"));
    driver_.Click(f->BtMat);
    ASSERT_EQ(f->Level, 15);
    AnswerAllFields();
    const testkit::PreviewPages pages = Print(*f);
    ASSERT_TRUE(pages);
    EXPECT_TRUE(dialogShown_);
    EXPECT_FALSE(kindShown_);
    EXPECT_FALSE(Offered("Кол.")) << "the fixed columns are not offered again";
    EXPECT_FALSE(Offered("Сума"));
    EXPECT_TRUE(Offered("мат./усл."));
    EXPECT_EQ(testkit::PrintedTexts(pages, "QRLabel4"),
              std::vector<std::string>{"РАЗХОДИ ПО МАТЕРИАЛИ"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "QRLabel8"), std::vector<std::string>{"Кол."});
    EXPECT_EQ(testkit::PrintedTexts(pages, "QRLabel6"), std::vector<std::string>{"Сума"});
    const std::vector<std::string> sums = testkit::PrintedTexts(pages, "QRDBText1");
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_DOUBLE_EQ(Number(sums[0]), 300);
    EXPECT_DOUBLE_EQ(Number(sums[1]), 100);
    const std::vector<std::string> total = testkit::PrintedTexts(pages, "QRExpr1");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_DOUBLE_EQ(Number(total[0]), 400);
    EXPECT_EQ(total[0], f->Edit3.Text());
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

TEST_P(ExpensePrint, TheReportByOneLevelCarriesThePanelsSumOnAPortraitPage) {
    IssueMaterials();
    auto f = Open("611");
    ASSERT_EQ(f->Level, 12);
    ASSERT_EQ(f->AnNivo, 1);
    const testkit::PreviewPages pages = Print(*f);
    ASSERT_TRUE(pages);
    EXPECT_FALSE(dialogShown_);
    EXPECT_LT(pages->PageWidthMm(0), pages->PageHeightMm(0));
    EXPECT_EQ(testkit::PrintedTexts(pages, "QRLabel15"),
              std::vector<std::string>{"Анализ на разходите"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "PerLb"),
              std::vector<std::string>{"За периода 01.03.2024 - 31.03.2024"});
    const std::vector<std::string> account = testkit::PrintedTexts(pages, "SmLb");
    ASSERT_EQ(account.size(), 1u);
    EXPECT_EQ(account[0].rfind("по сметка: 611 - ", 0), 0u) << account[0];
    const std::vector<std::string> sums = testkit::PrintedTexts(pages, "QRDBText8");
    ASSERT_EQ(sums.size(), 1u);
    EXPECT_DOUBLE_EQ(Number(sums[0]), 450);
    EXPECT_EQ(testkit::PrintedTexts(pages, "QRLabel10"), std::vector<std::string>{"Сума"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "QRLabel27"), std::vector<std::string>{f->Edit3.Text()});
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

// "Звена" adds the units' level to the first: a landscape page, the first level's code and
// name by their fields, the units in a column of their own.
TEST_P(ExpensePrint, TheUnitsAddTheirColumnsOnALandscapePage) {
    auto f = Units();
    ASSERT_EQ(f->Level, 12);
    ASSERT_EQ(f->AnNivo, 3);
    const testkit::PreviewPages pages = Print(*f);
    ASSERT_TRUE(pages);
    EXPECT_GT(pages->PageWidthMm(0), pages->PageHeightMm(0));
    EXPECT_EQ(testkit::PrintedTexts(pages, "QRLabel1"), std::vector<std::string>{"Ан1"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "ColData2Code"), (std::vector<std::string>{"U1", "U2"}));
    const std::vector<std::string> sums = testkit::PrintedTexts(pages, "QRDBText8");
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_DOUBLE_EQ(Number(sums[0]), 400);
    EXPECT_DOUBLE_EQ(Number(sums[1]), 50);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

TEST_P(ExpensePrint, TheDatesFromTheReportPrintTheirOwnLayoutWithoutTheDialog) {
    IssueMaterials();
    auto f = Open("611");
    f->Obrgrd.UserSelectRow(1);
    driver_.Click(f->BtDate);
    ASSERT_EQ(f->Level, 2);
    const testkit::PreviewPages pages = Print(*f);
    ASSERT_TRUE(pages);
    EXPECT_FALSE(dialogShown_);
    EXPECT_EQ(testkit::PrintedTexts(pages, "QRLabel15"),
              std::vector<std::string>{"Обороти по дати"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "PerLb"),
              std::vector<std::string>{"От:01.03.2024 До:31.03.2024"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "QRDBText7").size(), 3u);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

PELVA_BOTH_MODES(ExpensePrint);

// A dates level reached through the warehouse step takes the field-selection print with the
// report kind; the quantity and the sum issued are offered there.
TEST(ExpensePrintRoute, DatesAfterTheWarehouseStepAskForTheFields) {
    ui::TestDriver driver;
    reporting::InstallPreviewWindow();
    data::MemTable rows;
    rows.AddFieldDef("DataSch", data::FieldType::Date);
    rows.AddFieldDef("RKol", data::FieldType::Float);
    rows.AddFieldDef("Suma", data::FieldType::Float);
    rows.CreateDataSet();
    rows.AppendRecord({core::EncodeDate(2024, 3, 5), 2.0, 300.0});
    ApplyInteractiveFieldCaptions(rows, "");
    bool kind = false;
    std::vector<std::string> offered;
    driver.OnModal("InteraktivProd_ModalFrm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TInteraktivProd_ModalFrm&>(form);
        kind = d.RadioGroup2.Visible();
        for (int i = 0; i < d.ComponentCount(); ++i)
            if (auto* box = dynamic_cast<ui::CheckBox*>(d.Components(i)))
                offered.push_back(box->Caption());
        driver.PressKey(form, ui::VK_ESCAPE);
    });
    TurnoverPrintLevel level;
    level.Expenses = true;
    level.Level = 2;
    level.Flag = 8 | 1;
    level.Rows = &rows;
    level.Choice.PrintPole = {7};
    PrintTurnoverLevel(level);
    EXPECT_TRUE(kind);
    EXPECT_EQ(offered, (std::vector<std::string>{"Дата счет.", "Кол.", "Сума"}));
    // Left by Esc: nothing printed, the last choice kept.
    EXPECT_EQ(level.Choice.PrintPole, std::vector<int>{7});
}

} // namespace expense_print_test
} // namespace analysis
