// The list of entered accounting documents from the main menu on the Qt front end (offscreen),
// on both roads: 3/308/820 asks the period beside its summary window ("от дата:", "до дата:"),
// the date, the kind and the user, and previews the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/AssetReportMenuRun.h"
#include "app/tests/MenuWindowDesk.h"
#include "common/TUniABoxForm.h"
#include "reporting/TFormDateGrp.h"
#include "reporting/TFormPeriodi.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_document_list_menu_test {

// Leads one report from its menu row to the preview and checks both the steps on the way and the
// page at the end. The shared run opens the row and offers each modal window to the test's own
// handler, which fills in the ones it knows and returns false for the others. The summary window
// is not modal, so the handler reads it while a step is open beside it. One document is stored
// beforehand, dated inside the period that is typed, so that the list has something to show.
class GuiDocumentListMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiDocumentListMenu, ThePeriodStepsLeadToThePreview) {
    const auto shots = apptests::MenuShots("document-list-menu");
    testkit::TestServer server("gui-document-list-menu");
    // The date 2024-03-05 lies between 01.03.2024 and 31.03.2024, the period typed below. The
    // number and the text of this row are looked for on the page.
    server.FirmExec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc,"
                    " DataSch, KWidDoc, StopOp, SPOT) VALUES (2024, 3, 789, 41, 41, '0000000041',"
                    " '2024-03-05', '2024-03-05', 1, 'Продажба на услуги', 1)");
    std::vector<std::string> summary;
    const auto own = [&](ui::Form& modal, qtfe::QtFrontEnd& fe, apptests::MenuReportSeen&) {
        if (auto* p = dynamic_cast<reporting::TFormPeriodi*>(&modal)) {
            p->Start.SetText("01.03.2024");
            p->Fin.SetText("31.03.2024");
            // At the period step the title is taken; the dates are not in yet.
            if (auto* info = reporting::ReportInfoWindow())
                summary.push_back(info->SpravkaTitle.Caption());
            fe.ClickControl(p->BitBtn1);
            return true;
        }
        if (auto* g = dynamic_cast<reporting::TFormDateGrp*>(&modal)) {
            // By this step the period has been accepted, so the rows are read now. The two columns
            // are joined: "от дата:" and "01.03.2024" give "от дата:01.03.2024".
            if (auto* info = reporting::ReportInfoWindow())
                for (int r = 0; r < info->InfoSG.RowCount(); ++r)
                    summary.push_back(info->InfoSG.Cells(0, r) + info->InfoSG.Cells(1, r));
            g->DateS.SetChecked(true);
            fe.ClickControl(g->BitBtn1);
            return true;
        }
        // Comes up twice in the expected steps, and both times what it offers is accepted.
        if (auto* box = dynamic_cast<common::TUniABoxForm*>(&modal)) {
            fe.ClickControl(box->OkBtn);
            return true;
        }
        // Leaves the window to the shared run, as with FormSprCr and Preview_form in the steps
        // below.
        return false;
    };
    const auto seen = apptests::RunAssetReportFromMenu(
        server, GetParam(), 3, 308, 820, "Опис на въведените счетоводни документи",
        (shots / ("document-list-preview-" + testkit::ModeName(GetParam()) + ".png")).string(),
        own);
    EXPECT_EQ(seen.messages, std::vector<std::string>{});
    // The order counts as well as the names: a step that is skipped or asked twice fails here.
    EXPECT_EQ(seen.steps, (std::vector<std::string>{"FormPeriodi", "FormDateGrp", "UniABoxForm",
                                                    "UniABoxForm", "FormSprCr", "Preview_form"}));
    EXPECT_EQ(summary, (std::vector<std::string>{"Опис на въведените счетоводни документи",
                                                 "от дата:01.03.2024", "до дата:31.03.2024"}));
    EXPECT_EQ(seen.summaryCaption, "Опис на въведените счетоводни документи");
    // Looks for parts of the page, not the whole text, so the rest of the layout may change. On a
    // failure the whole page is printed.
    for (const char* want : {"Опис на въведените(издадените) счетоводни документи", "0000000041",
                             "Продажба на услуги", "За периода 01.03.2024 - 31.03.2024"})
        EXPECT_NE(seen.page.find(want), std::string::npos) << want << "\n" << seen.page;
    EXPECT_TRUE(seen.shot);
}

INSTANTIATE_TEST_SUITE_P(, GuiDocumentListMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_document_list_menu_test
} // namespace app
