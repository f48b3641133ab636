// The print of an analysis level: the lines and places of the chosen widths, the layout's bands
// and columns as the print fills them, a long caption wrapping in its frame, and "Печат" in the
// sales analysis from the dialog to the preview, on both roads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/accounts/shared/FieldCaptions.h"
#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "analysis/accounts/shared/TIntrProd.h"
#include "analysis/trade/LevelPrint.h"
#include "analysis/trade/TInteraktivProd_frm.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"

namespace analysis {
namespace level_print_test {

// One row of the table: the chosen widths with the orientation, and the plan expected from them.
// Places has one entry for each width, in the same order, as line (from 1), left edge and width.
struct PlanCase {
    std::vector<int> Widths;
    bool Landscape;
    int Lines;
    std::vector<PrintColumnPlace> Places;
};

TEST(LevelPrintPlan, LinesAndPlacesOfTheChosenWidths) {
    // The money columns take 210: 718 - 508 upright, 1048 - 838 in landscape. The landscape cases
    // follow from that: 500 + 400 + 210 = 1110 passes 1048, so the last field fills its line to
    // 548 and the money goes below; 300 + 200 + 210 = 710 fits, so the last field stretches to
    // 838, a width of 538.
    const PlanCase cases[] = {
        // 500, then 750 > 718 starts line 2 at 250; 250 + 210 fits: two lines. The last field
        // reaches the money columns.
        {{250, 250, 250}, false, 2, {{1, 0, 250}, {1, 250, 250}, {2, 0, 508}}},
        {{100}, false, 1, {{1, 0, 508}}},
        // A last field wider than what the money columns leave takes the line; they go below.
        {{600}, false, 2, {{1, 0, 718}}},
        {{500, 400}, true, 2, {{1, 0, 500}, {1, 500, 548}}},
        {{300, 200}, true, 1, {{1, 0, 300}, {1, 300, 538}}},
    };
    for (const PlanCase& c : cases) {
        const LevelPrintPlan plan = PlanLevelPrint(c.Widths, c.Landscape);
        EXPECT_EQ(plan.LineWidth, c.Landscape ? 1048 : 718);
        EXPECT_EQ(plan.Lines, c.Lines) << c.Widths.size() << " widths from " << c.Widths[0];
        // Stops the test here on a wrong count, since the loop below indexes both lists by the
        // same number.
        ASSERT_EQ(plan.Places.size(), c.Places.size());
        for (std::size_t i = 0; i < c.Places.size(); ++i) {
            EXPECT_EQ(plan.Places[i].Line, c.Places[i].Line) << i;
            EXPECT_EQ(plan.Places[i].Left, c.Places[i].Left) << i;
            EXPECT_EQ(plan.Places[i].Width, c.Places[i].Width) << i;
        }
    }
}

class LevelLayout : public testkit::FirmModes {
protected:
    // Fills a level with two texts, a quantity and three money fields; the tests name the printed
    // fields by their index here, so 2 is RKol. The captions are set last, and a test that wants
    // its own label must set it after this call.
    void Level(data::MemTable& t, const std::string& name, int rows) {
        t.AddFieldDef("ID_Klient", data::FieldType::String, 20);
        t.AddFieldDef("Ime_Klient", data::FieldType::String, 120);
        t.AddFieldDef("RKol", data::FieldType::Float);
        t.AddFieldDef("Suma", data::FieldType::Float);
        t.AddFieldDef("DDS", data::FieldType::Float);
        t.AddFieldDef("Obshto", data::FieldType::Float);
        t.CreateDataSet();
        for (int i = 0; i < rows; ++i)
            t.AppendRecord({"K" + std::to_string(i), name, 12.5, 100.0, 20.0, 120.0});
        ApplyInteractiveFieldCaptions(t, "");
    }
};

TEST_P(LevelLayout, ThreeColumnsOnTwoLinesWithTheMoneyColumnsOnTheLast) {
    data::MemTable level;
    Level(level, "Фирма", 3);
    // A caption too long for one row of its frame, so the overlap check at the end also covers the
    // wrapped heading.
    level.FieldDefs()[0].DisplayLabel = "No контр. на дълъг клиентски номер за проверка";
    auto layout = ui::MakeForm<TIntrProd>();
    FillLevelLayout(*layout, level, {0, 1, 2}, {250, 250, 250}, false,
                    {"Анализ на Продажбите",
                     "от: 01.03.2024 до: 31.03.2024",
                     "Справка по Контрагенти",
                     "Всичко",
                     {}});
    EXPECT_EQ(layout->QRBand2.Height(), 52);
    // Two lines of 17 each. The items on the second line stand at 16, as the checks of Top show.
    EXPECT_EQ(layout->QRBand3.Height(), 34);
    EXPECT_EQ(layout->QRBand1.Height(), 94); // no pre-filter line
    EXPECT_EQ(layout->QRLabel18.Top(), 74);
    EXPECT_EQ(layout->QRShape9.Top(), 26);
    EXPECT_EQ(layout->QRLabel6.Top(), 31);
    EXPECT_EQ(layout->QRDBText1.Top(), 16);
    // The first line's sums would cross "ВСИЧКО:": every sum goes a row lower.
    EXPECT_EQ(layout->QRExpr1.Top(), 18 + 18);
    // The columns are made while the layout is filled and have no member in the form, so they are
    // found by name, numbered from 1 in the order of the chosen fields.
    auto* third = layout->BalansQR.FindAs<report::QRDBText>("ColData3");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Left(), 0);
    EXPECT_EQ(third->Top(), 16);
    EXPECT_EQ(third->Width(), 508 - 2);
    EXPECT_EQ(third->Tag(), 99); // a quantity
    auto* qtySum = layout->BalansQR.FindAs<report::QRExpr>("ColSum3");
    ASSERT_NE(qtySum, nullptr);
    EXPECT_EQ(qtySum->Tag(), 77);
    EXPECT_EQ(layout->BalansQR.FindAs<report::QRExpr>("ColSum1"), nullptr); // a text
    EXPECT_EQ(layout->QRLabel4.Caption(), "Анализ на Продажбите");

    // The checks above look at single items; this one prepares the real page and finds items that
    // cover each other.
    const auto pages = layout->BalansQR.Prepare();
    ASSERT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

TEST_P(LevelLayout, LandscapeMovesTheRightColumnsAndAnEmptyLevelPrintsNoPage) {
    data::MemTable level;
    // No rows at all: the layout must still be filled and placed, and just the page count shows
    // the empty level.
    Level(level, "Фирма", 0);
    auto layout = ui::MakeForm<TIntrProd>();
    FillLevelLayout(*layout, level, {0, 1}, {100, 300}, true,
                    {"Анализ на Продажбите", "", "", "", "Постоянен филтър - Контрагент: 7 / А"});
    EXPECT_EQ(layout->BalansQR.Page.PageOrientation, report::Orientation::Landscape);
    // The shift of 330 is the gain of landscape over upright, 1048 - 718. Items at the right move
    // by it, and the title grows by it.
    EXPECT_EQ(layout->QRShape9.Left(), 509 + 330);
    EXPECT_EQ(layout->QRLabel1.Left(), 5 + 330);
    EXPECT_EQ(layout->QRLabel4.Width(), 715 + 330);
    // The fifth title, the fixed filter, has text here and the band is 122 high; with that title
    // empty it is 94 in the test above.
    EXPECT_EQ(layout->QRBand1.Height(), 122);
    EXPECT_EQ(layout->QRLabel8.Caption(), "Постоянен филтър - Контрагент: 7 / А");
    EXPECT_EQ(layout->BalansQR.Prepare()->PageCount(), 0);
}

TEST_P(LevelLayout, TheFixedBlockClosesTheLastLineAndTakesTheLandscapeWidthLeftOfIt) {
    data::MemTable level;
    level.AddFieldDef("NDoc", data::FieldType::String, 20);
    for (const char* name : {"ZKol", "DKol", "Ostatyk"})
        level.AddFieldDef(name, data::FieldType::Float);
    level.CreateDataSet();
    level.AppendRecord({"15", 10.0, 4.0, 6.0});
    level.AppendRecord({"16", 3.0, 3.0, 0.0});
    // The last three labels return in FixedColumns below and must match them word for word, since
    // the block's columns are given by caption and not by index.
    const char* labels[] = {"No док.", "Кол. заявено", "Кол. доставено", "Остатък"};
    for (std::size_t i = 0; i < 4; ++i) {
        level.FieldDefs()[i].DisplayLabel = labels[i];
        level.FieldDefs()[i].Tag = i == 0 ? 0 : 99;
    }
    LevelPrintTitles titles{"Анализ на Заявките", "", "", "", {}};
    // Without the money columns the right end of the last line belongs to the fixed block: three
    // columns of 76, together 228.
    titles.MoneyBlock = false;
    titles.FixedColumns = {"Кол. заявено", "Кол. доставено", "Остатък"};
    // Upright, 718 - 228 = 490 is left beside the block: 100 fits and 600 does not. In landscape
    // 1048 - 228 = 820 is left, and 600 fits again.
    const struct {
        bool Landscape;
        std::vector<int> Widths;
        int Lines, BlockLeft;
    } cases[] = {{false, {100}, 1, 718 - 228}, // the block fits beside the column
                 {false, {600}, 2, 718 - 228}, // it does not: a line of its own
                 {true, {600}, 1, 1048 - 228}};
    for (const auto& c : cases) {
        // Width 600 comes in two cases, so landscape adds 10000 to tell 10600 from 600 in a
        // failure.
        SCOPED_TRACE(c.Widths[0] + (c.Landscape ? 10000 : 0));
        auto layout = ui::MakeForm<TIntrProd>();
        // Only field 0 is chosen. The three fields of the block come in by themselves and take the
        // next numbers, ColData2 to ColData4.
        FillLevelLayout(*layout, level, {0}, c.Widths, c.Landscape, titles);
        EXPECT_EQ(layout->QRBand3.Height(), 17 * c.Lines);
        for (int k = 0; k < 3; ++k) {
            const std::string n = std::to_string(2 + k);
            auto* value = layout->BalansQR.FindAs<report::QRDBText>("ColData" + n);
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->DataField(), level.FieldDefs()[std::size_t(1 + k)].Name);
            EXPECT_EQ(value->Left(), c.BlockLeft + 76 * k);
            EXPECT_EQ(value->Top(), 16 * (c.Lines - 1));
        }
        auto* doc = layout->BalansQR.FindAs<report::QRDBText>("ColData1");
        ASSERT_NE(doc, nullptr);
        // The 2 is the gap kept inside a place. On a shared line the document's column stretches
        // to the block's left edge; on a line of its own it runs to the full width.
        EXPECT_EQ(doc->Left() + doc->Width() + 2,
                  c.Lines == 1 ? c.BlockLeft : 718 + (c.Landscape ? 330 : 0));
        const auto pages = layout->BalansQR.Prepare();
        ASSERT_EQ(pages->PageCount(), 1);
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
        std::vector<std::string> sums;
        for (const char* name : {"ColSum2", "ColSum3", "ColSum4"})
            for (const report::PageItem* it : pages->FindItems(0, name))
                sums.push_back(it->Text);
        // The sums of the two records: 10 + 3, 4 + 3 and 6 + 0, in the order in which the names
        // were searched.
        EXPECT_EQ(sums, (std::vector<std::string>{"13", "7", "6"}));
    }
}

PELVA_BOTH_MODES(LevelLayout);

class LevelPrintWindow : public testkit::FirmModes {};

TEST_P(LevelPrintWindow, PrintOpensTheFieldsDialogThenThePreviewUnderTheTitle) {
    reporting::InstallPreviewWindow();
    auto f = ui::MakeForm<TInteraktivProd_frm>();
    f->SetVidSpr("Продажби");
    f->Show();
    driver_.SetText(f->Bdate, "01.03.2024");
    driver_.SetText(f->EDate, "31.03.2024");
    driver_.Select(f->RGVid, 0);
    // Opens the first level before the row is added by hand below, which gives a known row in the
    // period without any sales in the database.
    driver_.Click(f->BitBtnSpr);
    data::MemTable& t = f->AnalysisRows();
    t.Append();
    // The date lies within the period typed above, and the amounts agree: 100 and 20 of VAT make
    // 120.
    t.FieldByName("ID").SetValue(data::Value(std::int64_t{1}));
    t.FieldByName("Data").SetValue(data::Value(core::EncodeDate(2024, 3, 15)));
    t.FieldByName("ID_Klient").SetAsString("K1");
    t.FieldByName("Ime_Klient").SetAsString("Клиент едно");
    t.FieldByName("REd_Cena").SetAsFloat(100);
    t.FieldByName("RDDS").SetAsFloat(20);
    t.FieldByName("RStoinost").SetAsFloat(120);
    t.FieldByName("Kurs").SetAsFloat(1);
    t.FieldByName("RKol").SetAsFloat(1);
    t.FieldByName("BelStorno").SetValue(data::Value(std::int64_t{0}));
    t.Post();
    // Changing the level and clicking again builds the grid from the row just added, so exactly
    // one line is expected.
    driver_.Select(f->RGVid, 3);
    driver_.Click(f->BitBtnSpr);
    ASSERT_EQ(f->DBGrid1.RowCount(), 1);

    std::vector<std::string> offered;
    int nameWidth = 0;
    // Queued before the print button is clicked, since the dialog runs inside that click. The
    // check boxes are found by walking the components, and the Tag of each leads to its width box.
    driver_.OnModal("InteraktivProd_ModalFrm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TInteraktivProd_ModalFrm&>(form);
        EXPECT_EQ(d.Caption(), "Да се отпечатат полетата");
        for (int i = 0; i < d.ComponentCount(); ++i)
            if (auto* box = dynamic_cast<ui::CheckBox*>(d.Components(i))) {
                offered.push_back(box->Caption());
                EXPECT_TRUE(box->Checked());
                ASSERT_NE(d.WidthBox(box->Tag()), nullptr) << box->Caption();
                if (box->Caption() == "Клиент")
                    nameWidth = d.WidthBox(box->Tag())->Value();
            }
        // A width typed beyond the box's range is kept within it.
        driver_.SetText(*d.WidthBox(0), "5000");
        EXPECT_EQ(d.WidthBox(0)->Value(), 1000);
        driver_.Click(d.Button1);
    });
    std::string caption;
    // The caption is read while the preview is open; Escape then closes it and lets the click
    // return.
    driver_.OnModal("Preview_form", [&](ui::Form& form) {
        caption = form.Caption();
        driver_.PressKey(form, ui::VK_ESCAPE);
    });
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(caption, "Анализ на Продажбите");
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Клиент"), offered.end());
    // The money columns are printed in any case as the block at the right, so the dialog does not
    // offer them as a choice.
    for (const char* money : {"Сума", "ДДС", "Общо"})
        EXPECT_EQ(std::find(offered.begin(), offered.end(), money), offered.end()) << money;
    // The grid column's width is offered.
    for (const ui::DBGridColumn& c : f->DBGrid1.ShownColumns())
        if (c.Title == "Клиент") {
            // The dialog starts from the width on the screen, so a column resized in the grid is
            // offered for print at that width.
            EXPECT_EQ(nameWidth, c.Width);
        }
}

PELVA_BOTH_MODES(LevelPrintWindow);

} // namespace level_print_test
} // namespace analysis
