// The print of a debts analysis level: the lines and places of the chosen widths with the last
// column stretched, the overdue line of the days filter, the layout's bands as the print fills
// them, and "Печат" in the window from the dialog to the preview, on both roads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/accounts/shared/FieldCaptions.h"
#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "analysis/trade/DebtLevelPrint.h"
#include "analysis/trade/TInteraktivZadal_frm.h"
#include "analysis/trade/TIntrZad.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"

namespace analysis {
namespace debt_level_print_test {

// Plans the columns by widths alone, with no window or database, so it is a plain TEST rather than
// one run in both modes.
TEST(DebtPrintPlan, ColumnsWrapAndTheLastStretchesToTheLineEnd) {
    const struct {
        std::vector<int> Widths;
        bool Landscape;
        int Lines;
        std::vector<PrintColumnPlace> Places;
    } cases[] = {
        {{300, 300, 200}, false, 2, {{1, 0, 300}, {1, 300, 300}, {2, 0, 718}}},
        {{300, 300, 200}, true, 1, {{1, 0, 300}, {1, 300, 300}, {1, 600, 448}}},
        {{900}, false, 1, {{1, 0, 718}}},
        {{100, 100}, false, 1, {{1, 0, 100}, {1, 100, 618}}},
    };
    for (const auto& c : cases) {
        const LevelPrintPlan plan = PlanDebtPrint(c.Widths, c.Landscape);
        EXPECT_EQ(plan.Lines, c.Lines) << c.Widths.size();
        // Stops the test before the loop would index a plan with fewer places than expected.
        ASSERT_EQ(plan.Places.size(), c.Places.size());
        for (std::size_t i = 0; i < c.Places.size(); ++i) {
            EXPECT_EQ(plan.Places[i].Line, c.Places[i].Line) << i;
            EXPECT_EQ(plan.Places[i].Left, c.Places[i].Left) << i;
            EXPECT_EQ(plan.Places[i].Width, c.Places[i].Width) << i;
        }
    }
    // The "&" of the filter becomes the word "и" in the printed line. The filter "*" gives an
    // empty text.
    EXPECT_EQ(DebtDaysText(">30 & <=60"), "Просрочения >30 и <=60 дни");
    EXPECT_EQ(DebtDaysText("*"), "");
}

class DebtLayout : public testkit::FirmModes {};

// Fills the layout from a small table built by hand, so band heights and positions follow from
// known widths instead of a user's settings.
TEST_P(DebtLayout, TwoLinesOfColumnsTheirSumsAndTheOverdueLine) {
    data::MemTable level;
    level.AddFieldDef("ID_Klient", data::FieldType::String, 20);
    level.AddFieldDef("Ime_Klient", data::FieldType::String, 120);
    level.AddFieldDef("Ostatyk", data::FieldType::Float);
    level.CreateDataSet();
    level.AppendRecord({"K1", "Клиент 1", 200.0});
    level.AppendRecord({"K2", "Клиент 2", 50.0});
    // The table's fields are created with names only; captions are applied before the layout is
    // filled.
    ApplyInteractiveFieldCaptions(level, "");
    auto layout = ui::MakeForm<TIntrZad>();
    // Takes all three columns in portrait with the widths of the first planning case, so the third
    // lands on a second line. The last of the texts is the days filter, which comes back as the
    // overdue line.
    FillDebtLayout(*layout, level, {0, 1, 2}, {300, 300, 200}, false,
                   {"Анализ на Вземанията", "Справка по Контрагенти",
                    "от: 01.03.2024 до: 31.03.2024", "", ">30 & <=60"});
    EXPECT_EQ(layout->QRBand2.Height(), 52);
    // Two data lines set 16 apart take 32, and the band is 2 higher.
    EXPECT_EQ(layout->QRBand3.Height(), 34);
    EXPECT_EQ(layout->QRLabel6.Caption(), "Просрочения >30 и <=60 дни");
    // The column controls are created during the fill and can only be reached by name; they are
    // numbered from 1.
    auto* third = layout->BalansQR.FindAs<report::QRDBText>("ColData3");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Top(), 16);
    // The planned width of 718 less a gap of 2.
    EXPECT_EQ(third->Width(), 718 - 2);
    // The amount column gets a sum and the client code does not: a text field has nothing to
    // total.
    EXPECT_NE(layout->BalansQR.FindAs<report::QRExpr>("ColSum3"), nullptr);
    EXPECT_EQ(layout->BalansQR.FindAs<report::QRExpr>("ColSum1"), nullptr);
    const auto pages = layout->BalansQR.Prepare();
    ASSERT_EQ(pages->PageCount(), 1);
    // An empty list means no two items cover each other on the prepared page, which is the risk
    // once columns wrap.
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

PELVA_BOTH_MODES(DebtLayout);

class DebtPrintWindow : public testkit::FirmModes {};

// Goes from the window through the dialog to the preview. One debit of 240 for client K1 is
// posted, so the level by counterparties has exactly one row to print.
TEST_P(DebtPrintWindow, PrintOffersEveryColumnThenThePreviewUnderTheTitle) {
    // Installed before printing, as the click on the print button ends in the preview form.
    reporting::InstallPreviewWindow();
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Клиент 1');"
         "INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc, "
         "DataSch, DataDoc, SAR1, SAR2, SARN, NStat, SumDt, SumKt, BelK) VALUES ('411', 'K1', "
         "'100', 2024, 3, 1, 7077, 'D1', '2024-03-01', '2024-03-01', 1, 1, 1, 1, 240, 0, 0)");
    auto f = ui::MakeForm<TInteraktivZadal_frm>();
    f->SetCaption("Вземания");
    f->SetVidSpr("Вземания");
    f->Show();
    driver_.SetText(f->Bdate, "01.03.2024");
    driver_.SetText(f->EDate, "31.03.2024");
    driver_.Select(f->RGVid, 0);
    driver_.Click(f->BitBtnSpr);
    ASSERT_EQ(f->DBGrid1.RowCount(), 1);
    std::vector<std::string> offered;
    // Both handlers are queued before the click: the button opens the column dialog first and the
    // preview after it, all within one call.
    driver_.OnModal("InteraktivProd_ModalFrm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TInteraktivProd_ModalFrm&>(form);
        for (int i = 0; i < d.ComponentCount(); ++i)
            if (auto* box = dynamic_cast<ui::CheckBox*>(d.Components(i)))
                offered.push_back(box->Caption());
        driver_.Click(d.Button1);
    });
    std::string caption;
    driver_.OnModal("Preview_form", [&](ui::Form& form) {
        caption = form.Caption();
        // Closes the preview, which would otherwise keep the click from returning.
        driver_.PressKey(form, ui::VK_ESCAPE);
    });
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The preview carries the title of the analysis, not the caption "Вземания" given to the
    // window above.
    EXPECT_EQ(caption, "Анализ на Вземанията");
    // One box for each field of the level's table.
    EXPECT_EQ(offered.size(), f->Level().FieldDefs().size());
}

PELVA_BOTH_MODES(DebtPrintWindow);

} // namespace debt_level_print_test
} // namespace analysis
