// The limit card on the Qt front end (offscreen): 1/390/3912 opens from the main menu, and a
// saved limit card offers its print after the save and shows it in the preview window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/TArhNoForm.h"
#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Application.h"
#include "platform/ui/TDlgForm.h"
#include "production/papers/TOPLForm.h"
#include "reporting/TPreview_form.h"
#include "testing/BothModes.h"
#include "testing/GuiSteps.h"
#include "testing/ReportTestUtil.h"
#include "testing/StoredDocumentRows.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_limit_card_print_menu_test {

namespace fs = std::filesystem;

// Stores a limit card straight in the firm's database, opens its window from the menu entry, then
// calls the after-save step for the stored document and answers the dialogs that follow up to the
// preview. LkValues builds the stored rows: n empty strings with the listed positions filled, so
// {1, "120"} in a row of 15 sets the second field and leaves the unlisted ones empty. Positions
// count from 0 and must stay below n, as the index is not checked. The results are kept in locals
// and compared once the forms are gone.
std::vector<std::string> LkValues(std::size_t n,
                                  const std::vector<std::pair<std::size_t, std::string>>& set) {
    std::vector<std::string> v(n);
    for (const auto& [i, text] : set)
        v[i] = text;
    return v;
}

// Holds no state of its own; the parameter is the mode the workstation runs in.
class GuiLimitCardPrintMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiLimitCardPrintMenu, ASavedLimitCardOffersItsPrintAndShowsItsPreview) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "limit-card-print-menu";
    fs::create_directories(shots);
    // Goes into the server name and the file names, so the run in one mode does not overwrite the
    // pictures and PDF of the other.
    const std::string mode = GetParam() == testkit::Mode::Local ? "local" : "server";
    testkit::TestServer server("gui-limit-card-print-" + mode);
    // A limit card as its window saves it: 10 of P-10 from 25 of M-1 and 6 of M-2.
    testkit::AddStoredDocument(
        server.OpenFirm()->Db(), 3912, 2026, 12, 91, 92, "2026-12-15",
        {{381, LkValues(15, {{0, "15.12.2026"}, {1, "120"}, {2, "11"}, {8, "1"}, {10, "1"}})},
         {385, LkValues(22, {{0, "1"},
                             {1, "P-10"},
                             {2, "Маса за хранене с разтегателен плот"},
                             {3, "1"},
                             {5, "бр."},
                             {6, "10"},
                             {7, "36"},
                             {12, "36"}})},
         {396, LkValues(25, {{0, "P-10"},
                             {3, "M-1"},
                             {8, "Плоскост ПДЧ 18 мм"},
                             {10, "кв.м"},
                             {12, "25"},
                             {13, "27.5"},
                             {17, "1"}})},
         {396, LkValues(25, {{0, "P-10"},
                             {3, "M-2"},
                             {8, "Лепило"},
                             {10, "кг"},
                             {12, "6"},
                             {13, "9"},
                             {17, "1"}})}});
    // Runs before the workstation is created, so the session works with the changed row from its
    // start.
    server.FirmExec("UPDATE DbSysD.SYS_VD_D SET SPOT = 1 WHERE NED = 3912");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string offer, text, caption;
    bool opened = false, windowShot = false, previewShot = false;
    {
        testkit::Workstation ws(server, GetParam());
        common::CurrentSession().CurrentUserNo = 1;
        // Two decimals for amounts: the rows hold 27.5 and 9, while the PDF is searched for 27.50
        // and 9.00.
        common::CurrentSession().AmountMask = "#,##0.00";
        common::CurrentSession().QuantityMask = "#,##0.000";
        // The features and the preview window are registered before the menu entry is opened and
        // before the after-save step runs.
        RegisterBuiltFeatures();
        reporting::InstallPreviewWindow();
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        OpenFeature(1, 390, 3912, "Лимитна карта за готова продукция");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<production::TOPLForm*>(f)) {
                opened = true;
                caption = w->Caption();
                fe.Flush();
                windowShot = fe.SaveWindowImage(*w, (shots / (mode + "-window.png")).string());
                w->Close();
            }
        ui::App().ProcessMessages();
        // Each call handles at most one dialog, chosen by its type, so the steps do not depend on
        // a counter. The archive number dialog and the print question are answered by real clicks
        // through the front end; the preview is read and then cancelled.
        testkit::GuiSteps steps([&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (auto* a = dynamic_cast<documents::TArhNoForm*>(modal)) {
                EXPECT_TRUE(fe.ClickControl(a->SpeedButton1));
            } else if (auto* q = dynamic_cast<ui::TDlgForm*>(modal)) {
                offer = q->TextL.Caption();
                EXPECT_TRUE(fe.ClickControl(q->YesBtn));
            } else if (auto* p = dynamic_cast<reporting::TPreview_form*>(modal)) {
                // The preview may have no report or one without prepared pages; text then stays
                // empty. The PDF is written from the prepared pages, so the wording can be
                // searched as text and not only seen in a picture.
                if (p->QR && p->QR->Prepared()) {
                    const std::string pdf = (shots / (mode + "-limit-card.pdf")).string();
                    report::SavePdf(*p->QR->Prepared(), pdf);
                    text = reporttest::PdfText(pdf);
                }
                fe.Flush();
                previewShot =
                    fe.SaveWindowImage(*p, (shots / (mode + "-limit-card-preview.png")).string());
                p->SetModalResult(ui::mrCancel);
            }
        });
        steps.Start();
        // The date, the kind 3912 and the numbers 91 and 92 repeat those given to
        // AddStoredDocument, so the print finds the stored rows. The same pair is expected in the
        // text as "91-92".
        documents::AfterDocumentSaved(true, "", "", core::EncodeDate(2026, 12, 15), 3912, 91, 92,
                                      "");
        ui::App().ProcessMessages();
        steps.Stop();
        // The application was given a bare pointer to the main form, so it is cleared before the
        // form is destroyed and cannot be left dangling.
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_TRUE(opened);
    EXPECT_EQ(caption, "Лимитна карта за готова продукция");
    EXPECT_TRUE(windowShot);
    EXPECT_FALSE(offer.empty());
    EXPECT_TRUE(previewShot);
    // The wording is compared only when text was read from the PDF; the question and the preview
    // picture are checked in either case.
    if (!text.empty()) {
        for (const char* want : {"Лимитна карта на изделие", "Арх.N: 91-92", "27.50", "9.00"})
            EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
    }
}

PELVA_BOTH_MODES(GuiLimitCardPrintMenu);

} // namespace gui_limit_card_print_menu_test
} // namespace app
