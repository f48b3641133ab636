// Report definitions on both roads: a stored definition opens with its grids (the English and
// alternative grids taken from the Bulgarian one when empty), a number without a row opens
// "НОВА", an unreadable grid and a bad number are refused; the designer and viewer entries on
// the seed; the dialog of a report's data.
#include <gtest/gtest.h>

#include <string>

#include "designer/DefinitionLoad.h"
#include "designer/DesignerFeatures.h"
#include "designer/TGSF_Danni.h"
#include "designer/TNast_GS.h"
#include "designer/TSpravka_GS.h"
#include "designer/tests/ViewerDataDir.h"
#include "platform/core/Error.h"
#include "platform/report/GridFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/TUniBoxForm.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace designer {
namespace report_definitions_test {

// The Bulgarian grid that several tests here store: it has widths and heights of its own, a merged
// caption of two runs, a formula and a header cell with stale text, so that one load shows what is
// kept and what is replaced.
std::string BulgarianGrid() {
    report::Grid g;
    g.Cols = 5;
    g.Rows = 4;
    g.ColWidth[0] = 50;
    g.ColWidth[2] = 140;
    g.RowHeight[1] = 30;
    report::GridFileCell caption;
    caption.Runs = {{"Актив", "", 0, true, false, "#FF0000"}, {" общо", "", 0, false, false, ""}};
    // The file counts the whole block, the loaded model the cells beyond the first: 3 by 2 here is
    // read back as CellSpanX 2 and CellSpanY 1.
    caption.SpanX = 3;
    caption.SpanY = 2;
    g.Cells[{1, 1}] = caption;
    report::GridFileCell formula;
    formula.Text = "1:1+2:1";
    g.Cells[{2, 3}] = formula;
    // Row 0 holds the column numbers, so the load has to replace this text with "1".
    g.Cells[{1, 0}].Text = "стар";
    return report::WriteGrid(g);
}

// The postfix form of the formula in 2:3, each token ended by a line break. It has 3 columns
// against 5 in the grid above, which shows that the loaded token grid takes the size of the shown
// one.
std::string TokenGrid() {
    report::Grid g;
    g.Cols = 3;
    g.Rows = 4;
    g.Cells[{2, 3}].Text = "1:1\n2:1\n+\n;\n";
    return report::WriteGrid(g);
}

class ReportDefinitions : public testkit::FirmModes {
protected:
    ViewerDataDir dataDir_; // the automatic workbooks of the viewer's openings
    // Writes the row straight into the firm's database, without the designer. Spr_Alt is always
    // empty, so the alternative grid has to come from the Bulgarian one.
    void Store(int id, const std::string& name, int kind, const std::string& spr,
               const std::string& gb, const std::string& opz) {
        auto db = Server().OpenFirm();
        db->Db().Execute(
            "INSERT INTO DBStruct.GS_Spravka (ID, Name, VidInfo, Spr, Spr_GB, Spr_Alt, "
            "OPZ) VALUES (?, ?, ?, ?, ?, '', ?)",
            {id, name, kind, spr, gb, opz});
    }
    // Answers the report choice with a number, or with Escape when empty.
    void AnswerChoice(const std::string& number) {
        // The handler is queued before the window opens and runs later, while it is open; that is
        // why number is captured by copy.
        driver_.OnModal("UniBoxForm", [this, number](ui::Form& f) {
            auto& box = dynamic_cast<reporting::TUniBoxForm&>(f);
            choiceLabel_ = box.KindL.Caption();
            if (number.empty()) {
                driver_.PressKey(f, ui::VK_ESCAPE);
                return;
            }
            box.Edit1.SetText(number);
            driver_.Click(box.BitBtn1);
        });
    }
    std::string choiceLabel_;
};

TEST_P(ReportDefinitions, AStoredDefinitionOpensWithItsGridsAndBorders) {
    Store(12, "Баланс", 1, BulgarianGrid(), "", TokenGrid());
    // The row of column 2 is stored before that of column 1, and one row belongs to report 13, so
    // the checks at the end cover both the sorting and the filter by report.
    Exec("INSERT INTO DBStruct.GS_Border (ID_Spr, C, R, Border, Border_Prn) VALUES "
         "(12, 2, 1, 3, 1), (12, 1, 1, 15, 15), (13, 1, 1, 1, 1)");
    const ReportDefinition d = LoadReportDefinition(12);
    EXPECT_EQ(d.ID, 12);
    EXPECT_EQ(d.NameSpr, "Баланс");
    EXPECT_EQ(d.VidSpr, 1);
    // The English grid was stored empty and so was the alternative one, therefore all three have
    // to pass the same checks.
    for (const GridModel* g : {&d.Bg, &d.Gb, &d.Alt}) {
        EXPECT_EQ(g->Cell("1:1"), "Актив общо");
        ASSERT_NE(g->FindCell(1, 1), nullptr);
        EXPECT_TRUE(g->FindCell(1, 1)->Runs[0].Bold);
        EXPECT_EQ(g->CellSpanX(1, 1), 2);
        EXPECT_EQ(g->CellSpanY(1, 1), 1);
        EXPECT_EQ(g->ColWidth(2), 140);
        EXPECT_EQ(g->RowHeight(1), 30);
        EXPECT_EQ(g->ColWidth(0), kHeaderColWidth);
        EXPECT_EQ(g->Cell("1:0"), "1");
        EXPECT_EQ(g->Cell("0:3"), "3");
        EXPECT_EQ(g->Cell("2:3"), "1:1+2:1");
    }
    EXPECT_EQ(d.Opz.ColCount(), 5);
    EXPECT_EQ(d.Opz.RowCount(), 4);
    EXPECT_EQ(d.Opz.Cell("2:3"), "1:1\n2:1\n+\n;\n");
    // Column 4 does not exist in the stored token grid; its number shows that the added columns
    // get headers too.
    EXPECT_EQ(d.Opz.Cell("4:0"), "4");
    ASSERT_EQ(d.Tb_Border.size(), 2u);
    EXPECT_EQ(d.Tb_Border[0].C, 1);
    EXPECT_EQ(d.Tb_Border[0].Border, 15);
    EXPECT_EQ(d.Tb_Border[1].C, 2);
    EXPECT_EQ(d.Tb_Border[1].Border_Prn, 1);
}

TEST_P(ReportDefinitions, UnknownNumbersOpenNewAndBadOnesAreRefused) {
    const ReportDefinition d = LoadReportDefinition(57);
    EXPECT_EQ(d.ID, 57);
    EXPECT_EQ(d.NameSpr, "НОВА");
    EXPECT_EQ(d.VidSpr, 0);
    EXPECT_TRUE(d.Tb_Border.empty());
    for (int bad : {-1, 1000000}) {
        try {
            LoadReportDefinition(bad);
            ADD_FAILURE() << bad;
        } catch (const core::Error& e) {
            EXPECT_STREQ(e.what(), "Невалиден номер на справка!");
        }
    }
    // These texts are refused for a letter, a sign, a hexadecimal prefix, a decimal point, a
    // seventh digit or for being empty, while spaces around a number are cut off.
    for (const char* text : {"12a", "", "-3", "1234567", "0x1", "1.5"})
        EXPECT_FALSE(ParseReportNumber(text).has_value()) << text;
    EXPECT_EQ(ParseReportNumber(" 42 "), 42);
}

TEST_P(ReportDefinitions, AnUnreadableGridIsReportedAndNoWindowOpens) {
    // The element macro is well-formed XML that the grid reader does not know, so the failure
    // comes from the reader, and its words end the message shown.
    Store(7, "Счупена", 0, "<gsgrid cols=\"2\" rows=\"2\"><macro/></gsgrid>", "", "");
    AnswerChoice("7");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_EQ(OpenReportViewer(), nullptr);
    EXPECT_EQ(driver_.LastMessage(), "Дефиницията на справка 7 не може да бъде прочетена: "
                                     "Таблицата на справката не може да се прочете: непознат "
                                     "елемент \"macro\"");
}

// The seed as a new installation has it: no report, no row needed.
TEST_P(ReportDefinitions, TheEntriesOnTheSeed) {
    AnswerChoice("1");
    TNast_GS* designer = OpenReportDesigner();
    ASSERT_NE(designer, nullptr);
    EXPECT_EQ(choiceLabel_, "Изберете справката");
    EXPECT_EQ(designer->Caption(), "НОВА");
    EXPECT_EQ(designer->ID(), 1);

    // Escape means different things at the two entries: the designer opens a new report with
    // number 0, the viewer opens nothing.
    AnswerChoice("");
    TNast_GS* fresh = OpenReportDesigner();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->ID(), 0);
    EXPECT_EQ(fresh->Caption(), "НОВА");

    AnswerChoice("");
    EXPECT_EQ(OpenReportViewer(), nullptr);

    // A bad number brings the message and then the choice again, so a second answer is queued.
    // With no answers pending at the end, both were used.
    AnswerChoice("12a");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    AnswerChoice("");
    EXPECT_EQ(OpenReportViewer(), nullptr);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден номер на справка!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ReportDefinitions, TheViewerShowsTheStoredReport) {
    Store(31, "Отчет", 2, BulgarianGrid(), BulgarianGrid(), TokenGrid());
    AnswerChoice("31");
    driver_.OnModal("TFormData", [this](ui::Form& f) {
        f.FindControl("kasData")->SetText("31.05.2022");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    TSpravka_GS* viewer = OpenReportViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->Caption(), "Отчет");
    EXPECT_EQ(viewer->VidSpr(), 2);
    EXPECT_EQ(viewer->AdvStringGrid1.Cells(1, 1), "Актив общо");
    EXPECT_EQ(viewer->AdvStringGrid1.Cells(2, 0), "2");
}

TEST_P(ReportDefinitions, TheDataDialogLooksUpTheNumberAndRefusesABadOne) {
    Store(12, "Баланс", 2, BulgarianGrid(), "", "");
    auto f = ui::MakeForm<TGSF_Danni>();
    f->Show();
    EXPECT_EQ(f->ActiveControl(), &f->Edit1);
    EXPECT_EQ(f->GetBorderStyle(), ui::BorderStyle::Dialog);
    driver_.SetText(f->Edit1, "12");
    // Leaving Edit1 is what starts the lookup, so the focus is moved before the name and the kind
    // are read.
    driver_.Focus(f->Edit2);
    EXPECT_EQ(f->Edit2.Text(), "Баланс");
    EXPECT_EQ(f->RadioGroup1.ItemIndex(), 2);

    driver_.SetText(f->Edit1, "57");
    driver_.Focus(f->Edit2);
    // A number without a row gives "Нова" here, while the loaded definition is named "НОВА"; the
    // kind falls back from 2 to 0.
    EXPECT_EQ(f->Edit2.Text(), "Нова");
    EXPECT_EQ(f->RadioGroup1.ItemIndex(), 0);

    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.SetText(f->Edit1, "12a");
    driver_.Focus(f->Edit2);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден номер на справка!");
    // The refused number returns the focus to Edit1 and leaves the name of the previous lookup in
    // place.
    EXPECT_EQ(f->ActiveControl(), &f->Edit1);
    EXPECT_EQ(f->Edit2.Text(), "Нова");
}

TEST_P(ReportDefinitions, F10InTheDataDialogPicksAStoredReport) {
    Store(12, "Баланс", 2, BulgarianGrid(), "", "");
    Store(40, "Договори", 10, BulgarianGrid(), "", "");
    auto f = ui::MakeForm<TGSF_Danni>();
    f->Show();
    std::vector<std::string> offered;
    // The answer is queued before F10 is pressed; offered collects the id column of the list, then
    // the row with 12 is picked.
    testkit::AnswerPickList(driver_, "id", offered, data::Value(12));
    driver_.PressKey(*f, ui::VK_F10);
    EXPECT_EQ(offered, std::vector<std::string>({"12", "40"}));
    EXPECT_EQ(f->Edit1.Text(), "12");
    EXPECT_EQ(f->Edit2.Text(), "Баланс");
    EXPECT_EQ(f->RadioGroup1.ItemIndex(), 2);
}

TEST_P(ReportDefinitions, TheOperandsAndLevelsOfAReport) {
    // The cells come out by level and then by name: 2:1 and 3:1 of level 1, then 1:1 of level 2,
    // though they are stored the other way round. The rows of reports 13 and 14 must not appear.
    Exec("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (12, '2:1', 'Kletka'), "
         "(12, 'SD411', 'SSM'), (13, 'X', 'Label');"
         "INSERT INTO DBStruct.GS_Kletka (ID_Spr, CLL, CLR, Nivo) VALUES (12, '1:1', '', 2), "
         "(12, '3:1', '', 1), (12, '2:1', '', 1), (14, '1:1', '', 1)");
    const ReportOperands ops = LoadReportOperands(12);
    ASSERT_EQ(ops.Poleta.size(), 2u);
    ASSERT_EQ(ops.Kletki.size(), 3u);
    EXPECT_EQ(ops.Kletki[0].L, "2:1");
    EXPECT_EQ(ops.Kletki[1].L, "3:1");
    EXPECT_EQ(ops.Kletki[2].L, "1:1");
    EXPECT_EQ(ops.Kletki[2].Nivo, 2);
    EXPECT_TRUE(LoadReportOperands(57).Poleta.empty());
}

// A user without the designer's and the viewer's rights reads no definition.
class ReportDefinitionsWithoutRights : public ReportDefinitions {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(7, "Касиер", "x7777", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (7, 1, 707, 7073)");
    }
    // The number and the password have to be those given to AddUser in Prepare, or the login fails
    // before any right is checked.
    testkit::Login WhoLogsIn() const override { return {7, "x7777"}; }
};

TEST_P(ReportDefinitionsWithoutRights, AreRefused) {
    Store(12, "Баланс", 1, BulgarianGrid(), "", "");
    for (int call = 0; call < 2; ++call) {
        try {
            if (call == 0)
                LoadReportDefinition(12);
            else
                LoadReportOperands(12);
            ADD_FAILURE() << call;
        } catch (const core::Error& e) {
            EXPECT_NE(std::string(e.what()).find("Нямате право да четете дефинициите на справки"),
                      std::string::npos)
                << e.what();
        }
    }
}

PELVA_BOTH_MODES(ReportDefinitions);
// A TEST_P suite runs only when it is instantiated, and a derived fixture does not inherit that
// from its base; the tests of ReportDefinitions are not repeated for this user.
PELVA_BOTH_MODES(ReportDefinitionsWithoutRights);

} // namespace report_definitions_test
} // namespace designer
