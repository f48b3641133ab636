// The barcode label print from the main menu on the Qt front end (offscreen): row 1/705/3061
// opens the window; under the garment scheme kind "1" previews the garment label with the parts
// of the article's code, kind "3" shows the price fields and kind "2" hides them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Application.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmSettings.h"
#include "testing/GuiSteps.h"
#include "testing/ReportTestUtil.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"
#include "warehouse/labels/TPrnBarcode_Frm.h"

namespace app {
namespace gui_barcode_labels_menu_test {

namespace fs = std::filesystem;

// Runs a garment label from the menu row to its printed text. OpenFeature leaves the label window
// among the MDI children, where Child finds it by type, and the test then fills its fields and
// calls its handlers directly. The preview is modal, so the GuiSteps callback reads and closes it
// while PreviewBtnClick is still running. What is seen goes into locals declared outside the inner
// block, and the checks run on them once the windows are gone.
template <class T> T* Child() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<T*>(f))
            return t;
    return nullptr;
}

TEST(GuiBarcodeLabelsMenu, TheGarmentLabelShowsTheArticlesCodeParts) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // PELVA_TEST_OUT names the folder that receives the PDF and the picture; without it they go
    // under the temporary root.
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "barcode-labels-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-barcode-labels-menu");
    testkit::SetFirmSetting(server, 4, 702, 755, 99, "3");
    // The article is tied to its composition through ExtendMat.Content = 'C1', and the dictionary
    // holds a GB word for each fibre named there. The code ABCDEFG12344 is looked for on the label
    // in three parts: ABCDEFG, 123 and 44.
    server.FirmExec(
        "INSERT INTO DBKart.Mat (Id, Text_Text, FLGp) VALUES ('ABCDEFG12344', 'Рокля', 0);"
        "INSERT INTO DBKart.BarcodeType (Id, Text_Text) VALUES ('1', 'Дреха'), ('2', 'Пране'),"
        " ('3', 'Малък');"
        "INSERT INTO DBKart.BarCode_Lang (ID, Text_Text) VALUES ('BG', 'Български'),"
        " ('GB', 'Английски');"
        "INSERT INTO DBKart.ExtendMat (ID, E2, Content) VALUES ('ABCDEFG12344', "
        "'5901234123457', 'C1');"
        "INSERT INTO DBKart.Content (Id, Text_Text, TreatCH) VALUES ('C1', "
        "'80% памук, 20% вискоза', 'AB');"
        "INSERT INTO DBKart.Dictionary (Id, Lang, Price) VALUES ('памук', 'GB', 'cotton'),"
        " ('вискоза', 'GB', 'viscose');"
        "INSERT INTO DBKart.Kart_MadeIn (Id, Text_Text, TextEng_Text) VALUES ('BG', "
        "'България', 'Bulgaria')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string caption, label;
    // priceForCare starts as true because it is expected to end as false; left untouched, it would
    // fail the check instead of passing it.
    bool opened = false, shot = false, priceForSmall = false, priceForCare = true;
    bool originAfterCare = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // The callback does nothing until a preview is the active modal form, so it may run at
        // other moments too.
        testkit::GuiSteps steps([&] {
            auto* p = dynamic_cast<reporting::TPreview_form*>(ui::App().ActiveModalForm());
            if (p == nullptr)
                return;
            // Without prepared pages the label stays empty and the text checks at the end fail.
            if (p->QR && p->QR->Prepared()) {
                const std::string pdf = (shots / "garment-label.pdf").string();
                report::SavePdf(*p->QR->Prepared(), pdf);
                label = reporttest::PdfText(pdf);
            }
            fe.Flush();
            shot = fe.SaveWindowImage(*p, (shots / "garment-label-preview.png").string());
            // Ends the modal preview, which lets PreviewBtnClick return and the test go on to the
            // other kinds.
            p->SetModalResult(ui::mrCancel);
        });
        steps.Start();
        OpenFeature(1, 705, 3061, "Отпечатване на баркод етикети");
        ui::App().ProcessMessages();
        if (auto* f = Child<warehouse::TPrnBarcode_Frm>()) {
            opened = true;
            caption = f->Caption();
            // Ticks every language row; each change needs its own Edit and Post around the field.
            for (f->LangCDS->First(); !f->LangCDS->Eof(); f->LangCDS->Next()) {
                f->LangCDS->Edit();
                f->LangCDS->FieldByName("Checked").SetAsBoolean(true);
                f->LangCDS->Post();
            }
            f->Mat.SetText("ABCDEFG12344");
            // SetText is followed by a direct call of the field's exit handler, standing in for
            // the user leaving the field. The same pairing is used for the origin and the kind.
            f->MatExit();
            f->MadeInId.SetText("BG");
            f->MadeInIdExit();
            f->BCtype.SetText("1");
            f->BCtypeExit();
            f->PreviewBtnClick();
            ui::App().ProcessMessages();
            f->BCtype.SetText("3");
            f->BCtypeExit();
            // Both price fields must show for kind 3, hence the "and". For kind 2 the "or" below
            // makes one field left visible enough to fail the check.
            priceForSmall = f->PrcLst.Visible() && f->Price.Visible();
            f->BCtype.SetText("2");
            f->BCtypeExit();
            priceForCare = f->PrcLst.Visible() || f->Price.Visible();
            // After leaving the kind field with "2", the focus is expected on the origin field.
            originAfterCare = f->ActiveControl() == &f->MadeInId;
            f->Close();
            ui::App().ProcessMessages();
        }
        steps.Stop();
        main.reset();
    }
    ui::App().Reset();
    // Asserted only after the windows are closed and the application is reset, so stopping here
    // leaves nothing open.
    ASSERT_TRUE(opened);
    EXPECT_EQ(caption, "Отпечатване на баркод етикети");
    EXPECT_TRUE(priceForSmall);
    EXPECT_FALSE(priceForCare);
    EXPECT_TRUE(originAfterCare);
    // The label text is read with pdftotext, so without the tool the test ends here as skipped;
    // the checks above have already counted.
    if (reporttest::FindTool("pdftotext").empty())
        GTEST_SKIP() << "pdftotext is missing";
    EXPECT_TRUE(shot);
    // The Italian size stands under its mark.
    EXPECT_TRUE(std::regex_search(label, std::regex(R"( I\s+42)"))) << label;
    // The leading spaces in " D 36" and " GB 10" keep the marks from matching the tail of a longer
    // word.
    for (const char* part : {"ABCDEFG", "123", "44", " D 36", "F-E 40", " GB 10"})
        EXPECT_NE(label.find(part), std::string::npos) << part << "\n" << label;
}

} // namespace gui_barcode_labels_menu_test
} // namespace app
