// The contract reports from the main menu on the Qt front end (offscreen): with contract report
// 500 (a label cell and a formula over it) and contract "D-17", 3/955/9556 opens "Данни за
// договора" with only the label cell editable, and 3/955/9557 shows the contract's panel and the
// formula's result; both saved as pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "app/tests/MenuWindowDesk.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/TUniABoxForm.h"
#include "designer/TLabel_Dog.h"
#include "designer/TSpravka_GS.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Timer.h"
#include "reporting/TUniBoxForm.h"
#include "testing/ContractReports.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_contract_reports_menu_test {

// Follows one contract through two windows: the first edits its label values, the second shows the
// report calculated from them. Both are opened through OpenFeature and found by type among the MDI
// children. A timer answers the questions asked on the way, since the test's own code cannot go on
// while a modal form waits. The report number 500, the contract D-17 and the cell positions must
// agree between the inserted rows, the timer's answers and the checks.
template <class W> W* Child() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* w = dynamic_cast<W*>(f))
            return w;
    return nullptr;
}

// Adds what report 500 needs to be run for a contract: a customer, the contract pointing to him
// through Klient = '15', and the contract's own value 1000 for the label cell. The cell is stored
// as '2:3', the same cell the test later edits as (2, 3).
void AddContractReport(testkit::TestServer& server) {
    testkit::AddContractReport500(server);
    server.FirmExec(
        "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД');"
        "INSERT INTO DBKart.Dogovori (Id, Text_Text, Klient, Data) VALUES ('D-17', 'Сграда А', "
        "'15', '2023-02-01');"
        "INSERT INTO DBStruct.GS_Label (ID_Spr, DOGOVOR, CLL, Stoinost) VALUES (500, 'D-17', "
        "'2:3', '1000')");
}

TEST(GuiContractReportsMenu, TheDataWindowEditsOnlyTheLabelAndTheViewerShowsTheResult) {
    const std::filesystem::path shots = apptests::MenuShots("contract-reports-menu");
    testkit::TestServer server("gui-contract-reports");
    AddContractReport(server);
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string caption, result, customer, dataShot, viewerShot;
    // formulaEditable starts as true, so the check that expects false passes only after the edit
    // has really been refused.
    bool labelEditable = false, formulaEditable = true, panel = false;
    bool shot1 = false, shot2 = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        // Declared before the main form, so it is destroyed after it. SetCatalogLookup is given
        // only its address, which is why it is set back to null before the block ends.
        common::CatalogLookupImpl lookup; // the contract's code checked in its catalogue
        common::SetCatalogLookup(&lookup);
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        ui::Timer answer(nullptr, "AnswerTheQuestions");
        answer.SetInterval(40);
        // Tells the questions apart by form type: the report number, the contract's code, or a
        // message that just gets OK. With no modal form up, the casts give null and the tick does
        // nothing.
        answer.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (auto* box = dynamic_cast<reporting::TUniBoxForm*>(modal)) {
                box->Edit1.SetText("500");
                box->BitBtn1.Click();
            } else if (auto* c = dynamic_cast<common::TUniABoxForm*>(modal)) {
                c->Edit1.SetText("D-17");
                c->OkBtn.Click();
            } else if (auto* m = dynamic_cast<ui::MessageForm*>(modal)) {
                m->SetModalResult(ui::mrOk);
            }
        };
        answer.SetEnabled(true);

        OpenFeature(3, 955, 9556, "Данни за договора");
        ui::App().ProcessMessages();
        auto* data = Child<designer::TLabel_Dog>();
        ASSERT_NE(data, nullptr);
        caption = data->Caption();
        // Types the value the cell already has, so the edit shows that the cell is open without
        // changing what the formula works from.
        labelEditable = data->AdvStringGrid1.UserEditCell(2, 3, "1000");
        formulaEditable = data->AdvStringGrid1.UserEditCell(3, 3, "5");
        fe.Flush();
        fe.ProcessEvents();
        shot1 = fe.SaveWindowImage(*data, (shots / "contract-data-9556.png").string());
        // The data window is closed and its messages handled before the second feature is opened.
        data->Close();
        ui::App().ProcessMessages();

        OpenFeature(3, 955, 9557, "Справки по договори");
        ui::App().ProcessMessages();
        auto* viewer = Child<designer::TSpravka_GS>();
        ASSERT_NE(viewer, nullptr);
        panel = viewer->Panel1.Visible();
        // The name is reached through the contract: D-17 has Klient '15', which is "Алфа ООД" in
        // Klienty.
        customer = viewer->L_Klient.Caption();
        // The same cell (3, 3) that refused the edit above. With the label at 1000 it must show
        // 1200; a result built on the refused "5" would differ.
        result = viewer->AdvStringGrid1.Cells(3, 3);
        fe.Flush();
        fe.ProcessEvents();
        shot2 = fe.SaveWindowImage(*viewer, (shots / "contract-viewer-9557.png").string());
        answer.SetEnabled(false);
        viewer->Close();
        ui::App().ProcessMessages();
        // The application holds a plain pointer to the main form, so it is cleared before the form
        // is destroyed.
        ui::App().SetMainForm(nullptr);
        main.reset();
        common::SetCatalogLookup(nullptr);
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Данни за договора");
    EXPECT_TRUE(labelEditable);
    EXPECT_FALSE(formulaEditable);
    EXPECT_TRUE(panel);
    EXPECT_EQ(customer, "Алфа ООД");
    EXPECT_EQ(result, "1200");
    EXPECT_TRUE(shot1);
    EXPECT_TRUE(shot2);
}

} // namespace gui_contract_reports_menu_test
} // namespace app
