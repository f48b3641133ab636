// The budget window on both roads: the grid's query from its options, the codes of rows added
// through the popup menu, the empty year's take-over, and the row editor's months and save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bank/BudgetGridQuery.h"
#include "bank/TBUJET_FRM.h"
#include "bank/TBUJLang_Frm.h"
#include "bank/TBujet_Row_Frm.h"
#include "common/ClientSession.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"

namespace bank {
namespace budget_window_test {

TEST(BudgetGridQuery, FieldsFollowTheOptions) {
    BudgetGridOptions month;
    month.MOCh = true;
    EXPECT_EQ(BudgetGridFields(month, 3),
              "OZN,BG_Name,RBUJSUM,RBJ_M3,Res_M3,DIF,ID,RTP,Rnum,rzd,Grp,SubGr");
    BudgetGridOptions all;
    all.Eng = all.Alt = all.Nastr = all.MOCumCh = true;
    EXPECT_EQ(BudgetGridFields(all, 12),
              "OZN,BG_Name,ENG_Name,ALT_Name,RBUJSUM,Nastr,CUMBJ,CumRes,CumDIF,ID,RTP,Rnum,rzd,"
              "Grp,SubGr");
    BudgetGridOptions months;
    months.Mrazp = true;
    const std::string f = BudgetGridFields(months, 1);
    EXPECT_NE(f.find(",RBJ_M1,RBJ_M2,"), std::string::npos);
    EXPECT_NE(f.find(",RBJ_M12,ID"), std::string::npos);
    for (const char* text : {"0", "13", "", "3a", "-1"})
        EXPECT_FALSE(BudgetMonth(text)) << text;
    EXPECT_EQ(BudgetMonth(" 12 "), 12);
}

TEST(BudgetGridQuery, DistributionAddsUpToTheYear) {
    const auto m = DistributeBudget(1000, 2);
    EXPECT_DOUBLE_EQ(m[0], 83.33);
    EXPECT_DOUBLE_EQ(m[10], 83.33);
    EXPECT_DOUBLE_EQ(m[11], 83.37);
    const auto even = DistributeBudget(1200, 2);
    for (double v : even)
        EXPECT_DOUBLE_EQ(v, 100);
}

class BudgetWindow : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.AddUser(14, "Петър", "x1234", false, {appserver::kDemoFirmId}, true);
        s.FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 14 AND ((Spotr_L1 = 4 AND "
                   "Spotr_L2 = 950) OR (Spotr_L1 = 3 AND Spotr_L2 = 955))");
    }
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2024;
        s.WorkMonth = 3;
        s.AmountMask = "0.00";
    }
    // The window on 2024; an empty year's question is answered No.
    ui::Owned<TBUJET_FRM> Open(bool empty) {
        // Shown, then leaving the year edit for the grid: each rebuild asks about an empty year.
        for (int i = 0; empty && i < 2; ++i)
            driver_.OnModal("MessageForm", driver_.PressButton("No"));
        auto w = ui::MakeForm<TBUJET_FRM>();
        w->Show();
        driver_.Focus(w->BJGrd);
        return w;
    }
    // Adds a row through the popup menu on the row with id (0: none), designated ozn.
    void AddOn(TBUJET_FRM& w, int id, ui::MenuItem& item, const std::string& ozn = "") {
        if (id != 0) {
            ASSERT_TRUE(w.BJQr && w.BJQr->Locate("ID", {data::Value(id)})) << id;
        }
        driver_.ContextMenu(w.BJGrd);
        driver_.OnModal("Bujet_Row_Frm", [this, ozn](ui::Form& f) {
            auto& e = static_cast<TBujet_Row_Frm&>(f);
            e.NUM.SetText(ozn);
            driver_.Click(e.BitBtn1);
        });
        driver_.ClickMenu(item);
    }
    std::string Ids() {
        return Value("SELECT COALESCE(GROUP_CONCAT(ID), '') FROM (SELECT ID FROM DBSys.BUJET "
                     "WHERE GOD = 2024 ORDER BY ID)")
            .AsString();
    }
};

TEST_P(BudgetWindow, RowsAddedThroughThePopupMenuTakeTheirCodes) {
    auto w = Open(true);
    AddOn(*w, 0, w->N4, "R1");
    AddOn(*w, 1000000, w->N4);
    AddOn(*w, 1000000, w->N3);
    AddOn(*w, 1010000, w->N2);
    AddOn(*w, 1010100, w->N1);
    AddOn(*w, 1010000, w->N1);
    EXPECT_EQ(Ids(), "1000000,1010000,1010001,1010100,1010101,2000000");

    ASSERT_TRUE(w->BJQr->Locate("ID", {data::Value(1010000)}));
    driver_.ContextMenu(w->BJGrd);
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

    ASSERT_TRUE(w->BJQr->Locate("ID", {data::Value(1010000)}));
    driver_.ContextMenu(w->BJGrd);
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.ClickMenu(w->N6);
    EXPECT_EQ(Ids(), "1000000,2000000");
}

TEST_P(BudgetWindow, OptionsShapeTheGrid) {
    Exec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM, OZN) VALUES "
         "(2024, 1000000, 0, 1000000, 0, 0, 1000000, 'R1'),"
         "(2024, 1010000, 1, 1000000, 1010000, 0, 1010000, 'G1'),"
         "(2024, 1010001, 3, 1000000, 1010000, 1010000, 1010001, 'E1')");
    auto w = Open(false);
    EXPECT_EQ(w->BJQr->RecordCount(), 3);
    // Rows coloured and sized by kind: section, group, element.
    EXPECT_EQ(w->BJGrd.CellStyle(0, 1).BackColor, BudgetRowColour(kBudgetSection));
    EXPECT_EQ(w->BJGrd.CellStyle(0, 1).FontSize, 14);
    EXPECT_TRUE(w->BJGrd.CellStyle(0, 1).Bold);
    EXPECT_EQ(w->BJGrd.CellStyle(1, 1).FontSize, 12);
    EXPECT_EQ(w->BJGrd.CellStyle(2, 0).BackColor, BudgetRowColour(kBudgetElement));
    EXPECT_EQ(w->BJGrd.CellStyle(2, 0).FontSize, 8);
    driver_.Click(w->NoGrp);
    EXPECT_EQ(w->BJQr->RecordCount(), 1);
    driver_.Click(w->NoGrp);

    driver_.Click(w->MOCh);
    EXPECT_TRUE(w->BJQr->FindField("Res_M3") != nullptr);
    std::string title;
    for (const auto& c : w->BJGrd.Columns())
        if (c.FieldName == "Res_M3")
            title = c.Title;
    EXPECT_EQ(title, "Месечен отчет (лв.)\nМарт\nОтчет");
    driver_.Click(w->Mrazp);
    EXPECT_FALSE(w->MOCh.Checked());
    EXPECT_TRUE(w->BJQr->FindField("RBJ_M12") != nullptr);
    driver_.Click(w->MOCumCh);
    EXPECT_FALSE(w->Mrazp.Checked());

    driver_.Click(w->ENG);
    driver_.Click(w->BG);
    driver_.Click(w->ENG); // the last language stays checked
    EXPECT_TRUE(w->ENG.Checked());

    const auto shown = driver_.Messages().size();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.SetText(w->MesEd, "13");
    driver_.Focus(w->GodEd);
    ASSERT_GT(driver_.Messages().size(), shown);
    EXPECT_EQ(driver_.LastMessage(), "Невалидeн месец!");
    EXPECT_EQ(w->BJQr, nullptr);
}

TEST_P(BudgetWindow, AnEmptyYearTakesOverThePreviousOne) {
    Exec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM, OZN) VALUES "
         "(2024, 1000000, 0, 1000000, 0, 0, 1000000, 'R1')");
    auto w = Open(false);
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.SetText(w->GodEd, "2025");
    driver_.Focus(w->MesEd);
    const auto& m = driver_.Messages();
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
        const auto cell = [&](data::MemTable& t, int c) {
            return t.FieldByName("C" + std::to_string(c)).AsString();
        };
        e.BMR.SetSelectedIndex(0);
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        driver_.SetText(e.BMR, "1200");
        EXPECT_EQ(cell(e.BMRData, 1), "100.00");
        EXPECT_EQ(cell(e.BMRData, 12), "100.00");
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        driver_.SetText(e.BMR, "1000");
        EXPECT_EQ(cell(e.BMRData, 11), "83.33");
        EXPECT_EQ(cell(e.BMRData, 12), "83.37");
        driver_.OnModal("MessageForm", driver_.PressButton("No"));
        driver_.SetText(e.BMR, "5");
        EXPECT_EQ(cell(e.BMRData, 0), "1000.00");
        for (int c = 1; c <= 12; ++c) {
            e.BMR.SetSelectedIndex(c);
            driver_.SetText(e.BMR, c <= 3 ? std::to_string(c * 100) : "");
        }
        EXPECT_EQ(cell(e.BMRData, 0), "600.00");
        e.RDS.SetSelectedIndex(2);
        driver_.SetText(e.RDS, "abc");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(e.BitBtn1); // refused: not a number
        EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност в колона 2");
        driver_.SetText(e.RDS, "7");
        driver_.Click(e.BitBtn1);
    });
    driver_.Focus(w->BJGrd);
    driver_.PressKey(*w, ui::VK_RETURN);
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
        driver_.SetText(e.Nastr, "E1-E2");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.PressKey(f, ui::VK_F10);
        EXPECT_EQ(driver_.LastMessage(), "600");
        driver_.Click(e.BitBtn2);
    });
    w->EditRow();
}

TEST_P(BudgetWindow, TheGridIsSavedAsSpreadsheetOrCsv) {
    Exec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM, OZN, BG_NAME) VALUES "
         "(2024, 1000000, 0, 1000000, 0, 0, 1000000, 'R1', 'Приходи \"А\"')");
    auto w = Open(false);
    const std::string dir =
        ::testing::TempDir() + "/budget_grid_" + std::to_string(static_cast<int>(GetParam()));
    std::filesystem::create_directories(dir);
    driver_.OnSaveFile([&](const ui::SaveFileRequest& r) -> std::optional<ui::SaveFileAnswer> {
        EXPECT_EQ(r.Title, "Запис във фаил ...");
        return ui::SaveFileAnswer{dir + "/b.csv", 4};
    });
    driver_.Click(w->SpeedButton2);
    std::ifstream in(dir + "/b.csv");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\"R1\";\"Приходи \"\"А\"\"\""), std::string::npos) << text.str();
    driver_.OnSaveFile([&](const ui::SaveFileRequest&) -> std::optional<ui::SaveFileAnswer> {
        return ui::SaveFileAnswer{dir + "/b.xls", 1};
    });
    driver_.Click(w->SpeedButton2);
    EXPECT_TRUE(std::filesystem::exists(dir + "/b.xlsx"));
}

TEST_P(BudgetWindow, CaptionsOfBothLanguagesAreStored) {
    {
        auto f = ui::MakeForm<TBUJLang_Frm>();
        f->Show();
        driver_.SetText(*f->Eng[5], "Budget");
        driver_.SetText(*f->Alt[0], "Firma AD");
        driver_.Click(f->BitBtn1);
        EXPECT_EQ(f->ModalResult(), ui::mrOk);
    }
    EXPECT_EQ(Value("SELECT BUJET FROM DBSys.BUJLang WHERE ID = 1").AsString(), "Budget");
    EXPECT_EQ(Value("SELECT Firma FROM DBSys.BUJLang WHERE ID = 2").AsString(), "Firma AD");

    Relogin({14, "x1234"});
    auto f = ui::MakeForm<TBUJLang_Frm>();
    f->Show();
    EXPECT_EQ(f->Eng[5]->Text(), "Budget");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.LastMessage(), "Грешка при запис на настройките на Английски! ");
}

PELVA_BOTH_MODES(BudgetWindow);

} // namespace budget_window_test
} // namespace bank
