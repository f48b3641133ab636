// The budget window on both roads: the grid's query from its options, the codes of rows added
// through the popup menu, the empty year's take-over, and the row editor's months and save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "bank/BudgetGridQuery.h"
#include "bank/TBUJColorSet_Frm.h"
#include "bank/TBUJET_FRM.h"
#include "bank/TBUJLang_Frm.h"
#include "bank/TBudgetGridPrintSetup.h"
#include "bank/TBujet_Row_Frm.h"
#include "bank/tests/BudgetModes.h"
#include "common/ClientSession.h"
#include "platform/core/Text.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TProgressForm.h"

namespace bank {
namespace budget_window_test {

// The field list is built from the options alone, so no window or database is needed. The run from
// ID to SubGr closes the list in both full comparisons, whatever is switched on before it.
TEST(BudgetGridQuery, FieldsFollowTheOptions) {
    BudgetGridOptions month;
    // With the month's option on, month 3 becomes part of the field names: RBJ_M3 and Res_M3.
    month.MOCh = true;
    EXPECT_EQ(BudgetGridFields(month, 3),
              "OZN,BG_Name,RBUJSUM,RBJ_M3,Res_M3,DIF,ID,RTP,Rnum,rzd,Grp,SubGr");
    BudgetGridOptions all;
    // The cumulative fields carry no month number, so the 12 passed below leaves no trace in the
    // names.
    all.Eng = all.Alt = all.Nastr = all.MOCumCh = true;
    EXPECT_EQ(BudgetGridFields(all, 12),
              "OZN,BG_Name,ENG_Name,ALT_Name,RBUJSUM,Nastr,CUMBJ,CumRes,CumDIF,ID,RTP,Rnum,rzd,"
              "Grp,SubGr");
    BudgetGridOptions months;
    months.Mrazp = true;
    // The month passed is 1, yet the fields run to RBJ_M12: the distribution by months ignores the
    // chosen month.
    const std::string f = BudgetGridFields(months, 1);
    EXPECT_NE(f.find(",RBJ_M1,RBJ_M2,"), std::string::npos);
    EXPECT_NE(f.find(",RBJ_M12,ID"), std::string::npos);
    // Gives an empty result outside 1 to 12 and for trailing text, so "3a" is not read as 3.
    // Spaces around a good number are accepted.
    for (const char* text : {"0", "13", "", "3a", "-1"})
        EXPECT_FALSE(BudgetMonth(text)) << text;
    EXPECT_EQ(BudgetMonth(" 12 "), 12);
}

TEST(BudgetGridQuery, DistributionAddsUpToTheYear) {
    // 1000 / 12 rounds to 83.33, and eleven of those make 916.63. The last month takes what is
    // left, 83.37, so the twelve add up to the year exactly.
    const auto m = DistributeBudget(1000, 2);
    EXPECT_DOUBLE_EQ(m[0], 83.33);
    EXPECT_DOUBLE_EQ(m[10], 83.33);
    EXPECT_DOUBLE_EQ(m[11], 83.37);
    const auto even = DistributeBudget(1200, 2);
    for (double v : even)
        EXPECT_DOUBLE_EQ(v, 100);
}

// Opens the budget window on seeded rows, works it as a user would and checks the grid, the
// messages and the stored table. Open settles the questions about an empty year, AddOn goes
// through the popup menu and the row editor, and Ids reads back the year's codes.
class BudgetWindow : public BudgetModes {
protected:
    // Adds a second user and takes two rights away from him. The captions test logs in as this
    // user, with the same number and password, to see a save refused.
    void Prepare(testkit::TestServer& s) override {
        s.AddUser(14, "Петър", "x1234", false, {appserver::kDemoFirmId}, true);
        s.FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 14 AND ((Spotr_L1 = 4 AND "
                   "Spotr_L2 = 950) OR (Spotr_L1 = 3 AND Spotr_L2 = 955))");
    }
    // The window on 2024; an empty year's question is answered No.
    ui::Owned<TBUJET_FRM> Open(bool empty) {
        // Shown, then leaving the year edit for the grid: each rebuild asks about an empty year.
        for (int i = 0; empty && i < 2; ++i)
            driver_.OnModal("MessageForm", driver_.PressButton("No"));
        // The caller owns the window, and it is destroyed when that variable goes out of scope.
        // This is why the tests here don't close it.
        auto w = ui::MakeForm<TBUJET_FRM>();
        w->Show();
        driver_.Focus(w->BJGrd);
        return w;
    }
    // Adds a row through the popup menu on the row with id (0: none), designated ozn.
    void AddOn(TBUJET_FRM& w, int id, ui::MenuItem& item, const std::string& ozn = "") {
        if (id != 0) {
            // The query can be null, as it is after an invalid month, so it is tested before the
            // search.
            ASSERT_TRUE(w.BJQr && w.BJQr->Locate("ID", {data::Value(id)})) << id;
        }
        // The menu is opened on the current row before its item is clicked, since the row's kind
        // decides which items are enabled.
        driver_.ContextMenu(w.BJGrd);
        driver_.OnModal("Bujet_Row_Frm", [this, ozn](ui::Form& f) {
            // The cast is unchecked and rests on the form name given to OnModal. Another form
            // under that name would be undefined behaviour.
            auto& e = static_cast<TBujet_Row_Frm&>(f);
            e.NUM.SetText(ozn);
            driver_.Click(e.BitBtn1);
        });
        driver_.ClickMenu(item);
    }
    std::string Ids() {
        // The inner query sorts the codes before they are joined. COALESCE turns the NULL that
        // GROUP_CONCAT gives for no rows into an empty text.
        return Value("SELECT COALESCE(GROUP_CONCAT(ID), '') FROM (SELECT ID FROM DBSys.BUJET "
                     "WHERE GOD = 2024 ORDER BY ID)")
            .AsString();
    }
};

TEST_P(BudgetWindow, RowsAddedThroughThePopupMenuTakeTheirCodes) {
    auto w = Open(true);
    // The codes show the level by their step: sections go up by 1000000, groups by 10000,
    // subgroups by 100 and elements by 1. So the six calls give 1000000, 2000000, 1010000,
    // 1010100, 1010101 and 1010001, the last being an element placed straight on the group.
    AddOn(*w, 0, w->N4, "R1");
    AddOn(*w, 1000000, w->N4);
    AddOn(*w, 1000000, w->N3);
    AddOn(*w, 1010000, w->N2);
    AddOn(*w, 1010100, w->N1);
    AddOn(*w, 1010000, w->N1);
    EXPECT_EQ(Ids(), "1000000,1010000,1010001,1010100,1010101,2000000");

    ASSERT_TRUE(w->BJQr->Locate("ID", {data::Value(1010000)}));
    driver_.ContextMenu(w->BJGrd);
    // The menu follows the row's level: a group takes elements, subgroups and further groups but
    // no section, while a section takes groups and further sections.
    EXPECT_TRUE(w->N1.Enabled() && w->N2.Enabled() && w->N3.Enabled());
    EXPECT_FALSE(w->N4.Enabled());
    ASSERT_TRUE(w->BJQr->Locate("ID", {data::Value(1000000)}));
    driver_.ContextMenu(w->BJGrd);
    EXPECT_FALSE(w->N1.Enabled() || w->N2.Enabled());
    EXPECT_TRUE(w->N3.Enabled() && w->N4.Enabled());

    // The grid's order: section, group, the element on the group, subgroup, its element.
    std::string order;
    for (w->BJQr->First(); !w->BJQr->Eof(); w->BJQr->Next())
        order += w->BJQr->FieldByName("ID").AsString() + ",";
    EXPECT_EQ(order, "1000000,1010000,1010001,1010100,1010101,2000000,");

    // The loop above ended past the last row, so the group must be made current again before the
    // menu opens.
    ASSERT_TRUE(w->BJQr->Locate("ID", {data::Value(1010000)}));
    driver_.ContextMenu(w->BJGrd);
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    // Deleting a group takes along what lies beneath it: its subgroup and both elements go, and
    // the two sections stay.
    driver_.ClickMenu(w->N6);
    EXPECT_EQ(Ids(), "1000000,2000000");
}

TEST_P(BudgetWindow, OptionsShapeTheGrid) {
    // RZD, GRP and SUBGR hold the codes of the row's parents. An element placed straight on a
    // group repeats the group's code in SUBGR, here 1010000, which sorts it ahead of the
    // subgroups.
    Exec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM, OZN) VALUES "
         "(2024, 1000000, 0, 1000000, 0, 0, 1000000, 'R1'),"
         "(2024, 1010000, 1, 1000000, 1010000, 0, 1010000, 'G1'),"
         "(2024, 1010001, 3, 1000000, 1010000, 1010000, 1010001, 'E1')");
    auto w = Open(false);
    EXPECT_EQ(w->BJQr->RecordCount(), 3);
    // The recalculation showed its progress window and closed it.
    const auto& forms = driver_.ShownForms();
    // The progress window must have been shown and be gone again; the null check after it covers
    // the second half.
    EXPECT_NE(std::find(forms.begin(), forms.end(), "ProgressForm"), forms.end());
    EXPECT_EQ(ui::ProgressForm(), nullptr);
    // Rows coloured and sized by kind: section, group, element.
    EXPECT_EQ(w->BJGrd.CellStyle(0, 1).BackColor, BudgetRowColour(kBudgetSection));
    EXPECT_EQ(w->BJGrd.CellStyle(0, 1).FontSize, 14);
    EXPECT_TRUE(w->BJGrd.CellStyle(0, 1).Bold);
    EXPECT_EQ(w->BJGrd.CellStyle(1, 1).FontSize, 12);
    EXPECT_EQ(w->BJGrd.CellStyle(2, 0).BackColor, BudgetRowColour(kBudgetElement));
    EXPECT_EQ(w->BJGrd.CellStyle(2, 0).FontSize, 8);
    driver_.Click(w->NoGrp);
    EXPECT_EQ(w->BJQr->RecordCount(), 1);
    // The second click brings all three rows back, so the checks below work on the full grid.
    driver_.Click(w->NoGrp);

    driver_.Click(w->MOCh);
    EXPECT_TRUE(w->BJQr->FindField("Res_M3") != nullptr);
    std::string band, title, monthBand;
    for (const auto& c : w->BJGrd.Columns()) {
        if (c.FieldName == "Res_M3")
            std::tie(band, title) = std::tie(c.Band, c.Title);
        if (c.FieldName == "DIF")
            monthBand = c.Band;
    }
    // The heading is the caption and the month's name, parted by a line break. Equal band texts
    // are what lets neighbouring columns share one merged cell.
    EXPECT_EQ(band, "Месечен отчет (лв.)\nМарт");
    EXPECT_EQ(title, "Отчет");
    EXPECT_EQ(monthBand, band); // one merged cell over the month's columns
    // The month, distribution and cumulative options exclude one another: ticking one clears the
    // one ticked before it.
    driver_.Click(w->Mrazp);
    EXPECT_FALSE(w->MOCh.Checked());
    EXPECT_TRUE(w->BJQr->FindField("RBJ_M12") != nullptr);
    driver_.Click(w->MOCumCh);
    EXPECT_FALSE(w->Mrazp.Checked());

    // Bulgarian is on from the start. English joins it, Bulgarian is switched off, and the third
    // click would leave no name column at all, so it has no effect.
    driver_.Click(w->ENG);
    driver_.Click(w->BG);
    driver_.Click(w->ENG); // the last language stays checked
    EXPECT_TRUE(w->ENG.Checked());

    // The count before the step proves that a new message appeared; LastMessage alone could return
    // an older one.
    const auto shown = driver_.Messages().size();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.SetText(w->MesEd, "13");
    // Typing alone does not check the month; leaving the field does, so the answer must already be
    // queued.
    driver_.Focus(w->GodEd);
    ASSERT_GT(driver_.Messages().size(), shown);
    EXPECT_EQ(driver_.LastMessage(), "Невалидeн месец!");
    // A bad month leaves the window without a query. Code that uses BJQr must allow for null.
    EXPECT_EQ(w->BJQr, nullptr);
}

TEST_P(BudgetWindow, AResizedMonthColumnGivesItsWidthToItsKindAndKeepsIt) {
    Exec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM, OZN) VALUES "
         "(2024, 1000000, 0, 1000000, 0, 0, 1000000, 'R1')");
    auto w = Open(false);
    driver_.Click(w->Mrazp);
    // Adds a second family of month columns, RDS_M, so the test can show that the two kinds keep
    // separate widths.
    driver_.Click(w->ExSum);
    // Collects the different widths of a column family. A set with one member therefore means that
    // all its columns are equally wide.
    const auto widths = [&](const std::string& prefix) {
        std::set<int> out;
        for (const auto& c : w->BJGrd.Columns())
            if (core::LowerCase(c.FieldName).rfind(prefix, 0) == 0)
                out.insert(c.Width);
        return out;
    };
    // The resize call counts the shown columns, so the position is looked up there and not among
    // all columns. A field that isn't shown gives -1.
    const auto shownIndex = [&](const std::string& field) {
        const auto cols = w->BJGrd.ShownColumns();
        for (std::size_t i = 0; i < cols.size(); ++i)
            if (cols[i].FieldName == field)
                return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(widths("rbj_m"), std::set<int>{70});
    // Dragging May alone moves the whole RBJ_M family to 95, while RDS_M stays at the starting 70.
    w->BJGrd.UserSetColumnWidth(shownIndex("RBJ_M5"), 95);
    EXPECT_EQ(widths("rbj_m"), std::set<int>{95});
    EXPECT_EQ(widths("rds_m"), std::set<int>{70});
    w->BJGrd.UserSetColumnWidth(shownIndex("RDS_M1"), 40);
    EXPECT_EQ(widths("rds_m"), std::set<int>{40});
    w->BJGrd.UserSetColumnWidth(1, 300); // the name column is its own
    EXPECT_EQ(w->BJGrd.ShownColumns()[1].Width, 300);
    EXPECT_EQ(widths("rbj_m"), std::set<int>{95});

    driver_.Click(w->NoGrp); // the next layout keeps the widths, at least 50
    EXPECT_EQ(widths("rbj_m"), std::set<int>{95});
    // The drag itself accepted 40; it is the rebuilt layout that raises it to the minimum of 50.
    EXPECT_EQ(widths("rds_m"), std::set<int>{50});
}

TEST_P(BudgetWindow, TheWindowTakesTheMainWindowsWidthWithinTheScreen) {
    auto main = ui::MakeForm<ui::Form>();
    ui::App().SetMainForm(main.get());
    // The window is 10 narrower than the smaller of the main window and the screen: 800 gives 790,
    // and 1600 is cut to 1024 and gives 1014.
    for (const auto& [mainWidth, width] : {std::pair{800, 790}, std::pair{1600, 1014}}) {
        main->SetWidth(mainWidth); // the test screen is 1024 wide
        EXPECT_EQ(Open(true)->Width(), width) << mainWidth;
    }
    // The application keeps a plain pointer to the main form, so it is cleared before main is
    // destroyed at the end of the test.
    ui::App().SetMainForm(nullptr);
}

TEST_P(BudgetWindow, AnEmptyYearTakesOverThePreviousOne) {
    Exec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM, OZN) VALUES "
         "(2024, 1000000, 0, 1000000, 0, 0, 1000000, 'R1')");
    auto w = Open(false);
    // Answers are used in the order they are queued: Yes to the take-over question, then OK to the
    // message that it succeeded.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.SetText(w->GodEd, "2025");
    // The new year takes effect when its field is left, so this is the step that raises the
    // question.
    driver_.Focus(w->MesEd);
    const auto& m = driver_.Messages();
    // Guards the index below: with fewer than two messages, size() - 2 would wrap round to a huge
    // unsigned number.
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[m.size() - 2].Text, "              Липсва настройка за 2025г.\r\nЖелаете ли да "
                                    "се наследи настройката от предходната година?");
    EXPECT_EQ(m.back().Text, "Настройките са прехвърлени успешно!!!");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.BUJET WHERE GOD = 2025"), 1);
}

TEST_P(BudgetWindow, TheEditorDistributesAndStoresTheMonths) {
    Exec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM, OZN) VALUES "
         "(2024, 1000000, 0, 1000000, 0, 0, 1000000, 'R1'),"
         "(2024, 1010000, 1, 1000000, 1010000, 0, 1010000, 'G1'),"
         "(2024, 1010001, 3, 1000000, 1010000, 1010000, 1010001, 'E1')");
    auto w = Open(false);
    ASSERT_TRUE(w->BJQr->Locate("ID", {data::Value(1010001)}));
    driver_.OnModal("Bujet_Row_Frm", [this](ui::Form& f) {
        auto& e = static_cast<TBujet_Row_Frm&>(f);
        // C0 is the year's total and C1 to C12 are the months, so a column's index is also its
        // month.
        const auto cell = [&](data::MemTable& t, int c) {
            return t.FieldByName("C" + std::to_string(c)).AsString();
        };
        e.BMR.SetSelectedIndex(0);
        // A new total asks whether to spread it over the months. Yes replaces all twelve: 1200
        // gives 100.00 in each.
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        driver_.SetText(e.BMR, "1200");
        EXPECT_EQ(cell(e.BMRData, 1), "100.00");
        EXPECT_EQ(cell(e.BMRData, 12), "100.00");
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        // Does not divide evenly, so the twelfth month takes the difference, as in
        // DistributeBudget.
        driver_.SetText(e.BMR, "1000");
        EXPECT_EQ(cell(e.BMRData, 11), "83.33");
        EXPECT_EQ(cell(e.BMRData, 12), "83.37");
        // With No the typed 5 is dropped and the total goes back to 1000.00, so it can't disagree
        // with its months.
        driver_.OnModal("MessageForm", driver_.PressButton("No"));
        driver_.SetText(e.BMR, "5");
        EXPECT_EQ(cell(e.BMRData, 0), "1000.00");
        // Works the other way round: typing the months updates the total. 100, 200 and 300 with
        // the rest emptied give 600.00.
        for (int c = 1; c <= 12; ++c) {
            e.BMR.SetSelectedIndex(c);
            driver_.SetText(e.BMR, c <= 3 ? std::to_string(c * 100) : "");
        }
        EXPECT_EQ(cell(e.BMRData, 0), "600.00");
        e.RDS.SetSelectedIndex(2);
        // Text that isn't a number is accepted while typing and refused on saving. The editor
        // stays open, so the same cell can be corrected and saved again.
        driver_.SetText(e.RDS, "abc");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(e.BitBtn1); // refused: not a number
        EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност в колона 2");
        driver_.SetText(e.RDS, "7");
        driver_.Click(e.BitBtn1);
    });
    driver_.Focus(w->BJGrd);
    driver_.PressKey(*w, ui::VK_RETURN);
    // The CB_ and CD_ fields hold running sums, not single months. 100, 200 and 300 are stored as
    // 100, 300 and 600, and the 600 carries on to month 12; the single 7 in month 2 gives 0, then
    // 7 to the end.
    const std::pair<const char*, double> cases[] = {
        {"BUJSUM", 600}, {"CB_M1", 100}, {"CB_M2", 300}, {"CB_M3", 600},
        {"CB_M12", 600}, {"CD_M1", 0},   {"CD_M2", 7},   {"CD_M12", 7}};
    for (const auto& [field, value] : cases)
        EXPECT_DOUBLE_EQ(
            Number(std::string("SELECT ") + field + " FROM DBSys.BUJET WHERE ID = 1010001"), value)
            << field;
}

TEST_P(BudgetWindow, F9ShowsTheSettingsActualsOfTheWindowsMonth) {
    Exec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM, OZN, NASTR) VALUES "
         "(2024, 1000000, 0, 1000000, 0, 0, 1000000, 'R1', ''),"
         "(2024, 1000001, 3, 1000000, 0, 0, 1000001, 'E1', '702');"
         "INSERT INTO DbSysD.S_OV_D (Godina, Smetka, DtM3) VALUES (2024, '702', 120)");
    auto w = Open(false);
    ASSERT_TRUE(w->BJQr->Locate("ID", {data::Value(1000001)}));
    driver_.OnModal("Bujet_Row_Frm", [this](ui::Form& f) {
        auto& e = static_cast<TBujet_Row_Frm&>(f);
        driver_.Focus(e.Nastr);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.PressKey(f, ui::VK_F9);
        EXPECT_EQ(driver_.LastMessage(),
                  "Резултат към 3.2024г.\r\n    Месечен:120.00\r\nКумулативен:120.00");
        // The editor is modal, so the handler has to close it before EditRow can return.
        driver_.Click(e.BitBtn2);
    });
    w->EditRow();
}

TEST_P(BudgetWindow, F10TakesTheDesignationsOfTheWindowsYear) {
    // Elements keep their amounts through the window's recalculation (sections take their sums);
    // 2023's E1 comes first in the table and would give 5 - 400.
    Exec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM, OZN, BUJSUM) VALUES "
         "(2023, 1000001, 3, 1000000, 0, 0, 1000001, 'E1', 5),"
         "(2024, 1000000, 0, 1000000, 0, 0, 1000000, 'R1', 0),"
         "(2024, 1000001, 3, 1000000, 0, 0, 1000001, 'E1', 1000),"
         "(2024, 1000002, 3, 1000000, 0, 0, 1000002, 'E2', 400)");
    auto w = Open(false);
    ASSERT_TRUE(w->BJQr->Locate("ID", {data::Value(1000000)}));
    driver_.OnModal("Bujet_Row_Frm", [this](ui::Form& f) {
        auto& e = static_cast<TBujet_Row_Frm&>(f);
        driver_.Focus(e.Nastr);
        // The setting is worked out from the text in the editor, with no save before it: E1 - E2
        // is 1000 - 400 = 600.
        driver_.SetText(e.Nastr, "E1-E2");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.PressKey(f, ui::VK_F10);
        EXPECT_EQ(driver_.LastMessage(), "600");
        driver_.Click(e.BitBtn2);
    });
    w->EditRow();
}

TEST_P(BudgetWindow, TheColourDialogPaintsTheChosenColourAndKeepsNothing) {
    auto w = Open(true);
    // Reads the four colours in the order section, group, subgroup, element, the same order as the
    // fixed list below.
    const auto colours = [](TBUJColorSet_Frm& f) {
        std::vector<unsigned> out;
        for (int r = 0; r < 4; ++r)
            out.push_back(f.RowColor(r));
        return out;
    };
    const std::vector<unsigned> fixed = {
        BudgetRowColour(kBudgetSection), BudgetRowColour(kBudgetGroup),
        BudgetRowColour(kBudgetSubgroup), BudgetRowColour(kBudgetElement)};
    driver_.OnModal("BUJColorSet_Frm", [&](ui::Form& f) {
        auto& d = static_cast<TBUJColorSet_Frm&>(f);
        EXPECT_EQ(d.ColorGrd.CellText(2, 0), "Подгрупи");
        EXPECT_EQ(colours(d), fixed);
        driver_.OnPickColor([](ui::Color) { return std::optional<ui::Color>(ui::clRed); });
        // The click counts the heading row and RowColor does not: cell row 3 is colour row 2, the
        // subgroups. In the same way, row 1 further down is the sections.
        d.ColorGrd.UserSelectCell(3, 1);
        driver_.DblClick(d.ColorGrd);
        EXPECT_EQ(d.RowColor(2), ui::clRed);
        EXPECT_EQ(d.ColorGrd.CellStyle(2, 1).BackColor, ui::clRed);
        // The colour picker is opened on the row's present colour, so the request holds the old
        // colour and not the red that was chosen.
        EXPECT_EQ(driver_.ColorRequests().back(), BudgetRowColour(kBudgetSubgroup));
        // An empty answer stands for a cancelled picker.
        driver_.OnPickColor([](ui::Color) { return std::optional<ui::Color>(); });
        d.ColorGrd.UserSelectCell(1, 1);
        driver_.PressKey(f, ui::VK_RETURN); // cancelled: the colour stays
        EXPECT_EQ(d.RowColor(0), fixed[0]);
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    driver_.Click(w->ColorSetUpBtn);
    // Two requests, one from the double click and one from Return, show that both ways open the
    // picker.
    EXPECT_EQ(driver_.ColorRequests().size(), 2u);
    // A second dialog starts from the fixed colours again, so the red lived in the first dialog
    // alone.
    driver_.OnModal("BUJColorSet_Frm", [&](ui::Form& f) {
        EXPECT_EQ(colours(static_cast<TBUJColorSet_Frm&>(f)), fixed);
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    driver_.Click(w->ColorSetUpBtn);
}

TEST_P(BudgetWindow, TheGridsPreviewFollowsItsHeadingsRowsAndPrintSettings) {
    Exec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM, OZN, BG_NAME, BUJSUM, "
         "BJ_M1) VALUES "
         "(2024, 1000000, 0, 1000000, 0, 0, 1000000, 'R1', 'Приходи', 0, 0),"
         "(2024, 1000001, 3, 1000000, 0, 0, 1000001, 'E1', 'Стоки', 1200, 1200)");
    std::shared_ptr<report::PreparedPages> printed;
    report::SetPreviewWindowFactory(
        [&](ui::Component&, report::PageSource& source) { printed = source.Prepared(); });
    // The factory refers to the local variable printed. The guard removes it even when an ASSERT
    // leaves the test early, and because it is declared after printed, it is destroyed before it.
    struct Restore {
        ~Restore() { report::SetPreviewWindowFactory(nullptr); }
    } restore;
    auto w = Open(false);
    // Splits the pages into lines so that whole lines are compared. Otherwise the search for "I"
    // would also find "II" and "XII".
    const auto texts = [&] {
        std::vector<std::string> out;
        for (int p = 0; p < printed->PageCount(); ++p)
            for (const auto& line : core::Split(printed->PageText(p), '\n'))
                out.push_back(line);
        return out;
    };
    const auto count = [](const std::vector<std::string>& v, const std::string& t) {
        return std::count(v.begin(), v.end(), t);
    };

    driver_.Click(w->MOCh);
    driver_.Click(w->PreviewBtn);
    ASSERT_NE(printed, nullptr);
    auto t = texts();
    EXPECT_EQ(count(t, w->Firma + "  Бюджет 2024"), 2) << printed->PageText(0); // title, band
    EXPECT_EQ(count(t, "Разшифровка"), 1);
    EXPECT_EQ(count(t, "Отчет"), 1);
    EXPECT_EQ(count(t, "Стоки"), 1);
    EXPECT_EQ(count(t, "1200.00"), 2); // the element's and the section's sum
    std::size_t month = 0;             // the month's heading once, over its three columns
    // The heading holds a line break and is split by texts(), so its first part is searched for
    // instead of a whole equal line.
    for (const auto& line : t)
        month += line.find("Месечен отчет (лв.)") != std::string::npos;
    EXPECT_EQ(month, 1u);

    // Portrait without fitting leaves out the months past the page.
    driver_.Click(w->Mrazp);
    // The setup dialog changes the settings and prints nothing itself; the preview opened
    // afterwards picks them up.
    driver_.OnModal("BudgetGridPrintSetup", [this, &w](ui::Form& f) {
        auto& d = static_cast<TBudgetGridPrintSetup&>(f);
        EXPECT_EQ(d.TitleEd.Text(), w->Firma + "  Бюджет 2024");
        EXPECT_TRUE(d.FitCh.Checked());
        driver_.Select(d.OrientRg, 0);
        driver_.Click(d.FitCh);
        driver_.SetText(d.TitleEd, "Бюджет на фирмата");
        driver_.Click(d.BitBtn1);
    });
    driver_.Click(w->PrintBtn);
    // Drops the first preview's pages, so the null check below proves that a new preview was made.
    printed.reset();
    driver_.Click(w->PreviewBtn);
    ASSERT_NE(printed, nullptr);
    t = texts();
    // The typed title replaces the title line but not the band, so it is found once where the
    // default text was found twice.
    EXPECT_EQ(count(t, "Бюджет на фирмата"), 1);
    EXPECT_EQ(count(t, "I"), 1);
    EXPECT_EQ(count(t, "XII"), 0);

    driver_.OnModal("BudgetGridPrintSetup", [this](ui::Form& f) {
        auto& d = static_cast<TBudgetGridPrintSetup&>(f);
        // FitCh is still off from the last visit, so one click turns it on again. With fitting,
        // the twelfth month comes back onto the paper.
        driver_.Click(d.FitCh);
        driver_.Click(d.BitBtn1);
    });
    driver_.Click(w->PrintBtn);
    printed.reset();
    driver_.Click(w->PreviewBtn);
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(count(texts(), "XII"), 1);
}

TEST_P(BudgetWindow, TheGridIsSavedAsSpreadsheetOrCsv) {
    Exec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM, OZN, BG_NAME) VALUES "
         "(2024, 1000000, 0, 1000000, 0, 0, 1000000, 'R1', 'Приходи \"А\"')");
    auto w = Open(false);
    // The test's mode is part of the folder name, so the two runs don't read each other's files.
    const std::string dir =
        ::testing::TempDir() + "/budget_grid_" + std::to_string(static_cast<int>(GetParam()));
    std::filesystem::create_directories(dir);
    driver_.OnSaveFile([&](const ui::SaveFileRequest& r) -> std::optional<ui::SaveFileAnswer> {
        // The second member of the answer is the chosen file type: 4 saves as CSV here, and 1
        // further down saves as a spreadsheet.
        EXPECT_EQ(r.Title, "Запис във фаил ...");
        return ui::SaveFileAnswer{dir + "/b.csv", 4};
    });
    driver_.Click(w->SpeedButton2);
    std::ifstream in(dir + "/b.csv");
    std::stringstream text;
    text << in.rdbuf();
    // Fields are quoted and parted by semicolons, and a quote inside a field is doubled, so the
    // name's own quotes don't end it early.
    EXPECT_NE(text.str().find("\"R1\";\"Приходи \"\"А\"\"\""), std::string::npos) << text.str();
    driver_.OnSaveFile([&](const ui::SaveFileRequest&) -> std::optional<ui::SaveFileAnswer> {
        return ui::SaveFileAnswer{dir + "/b.xls", 1};
    });
    driver_.Click(w->SpeedButton2);
    // The name was given with .xls, but the file is written with the .xlsx ending.
    EXPECT_TRUE(std::filesystem::exists(dir + "/b.xlsx"));
}

TEST_P(BudgetWindow, CaptionsOfBothLanguagesAreStored) {
    {
        auto f = ui::MakeForm<TBUJLang_Frm>();
        f->Show();
        // The two columns of edits go to separate rows of the table: Eng to ID 1 and Alt to ID 2.
        // Index 5 is the BUJET caption and index 0 is Firma.
        driver_.SetText(*f->Eng[5], "Budget");
        driver_.SetText(*f->Alt[0], "Firma AD");
        driver_.Click(f->BitBtn1);
        EXPECT_EQ(f->ModalResult(), ui::mrOk);
    }
    EXPECT_EQ(Value("SELECT BUJET FROM DBSys.BUJLang WHERE ID = 1").AsString(), "Budget");
    EXPECT_EQ(Value("SELECT Firma FROM DBSys.BUJLang WHERE ID = 2").AsString(), "Firma AD");

    // The first window is already destroyed by the block above, so the new session starts with
    // none open. This user may still read the captions, but the save must be refused.
    Relogin({14, "x1234"});
    auto f = ui::MakeForm<TBUJLang_Frm>();
    f->Show();
    EXPECT_EQ(f->Eng[5]->Text(), "Budget");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.LastMessage(), "Грешка при запис на настройките на Английски! ");
}

// Runs the TEST_P cases above in both modes; without an instantiation they would not run. The
// BudgetGridQuery tests are plain TESTs and run once.
PELVA_BOTH_MODES(BudgetWindow);

} // namespace budget_window_test
} // namespace bank
