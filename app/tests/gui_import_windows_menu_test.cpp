// The import windows from the main menu on the Qt front end (offscreen), on both roads: the
// price-list card 4/701/793's button opens "Импорт на продажни цени"; 1/705/3062 opens the
// open-file dialog and, with a reader file chosen, asks "Посочете разделител". Each is saved
// as a picture.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/ShellServices.h"
#include "app/tests/MenuWindowDesk.h"
#include "catalogs/TFmKart_price.h"
#include "exchange/TDocImport_Frm.h"
#include "exchange/gridimport/TImportPrice_Frm.h"
#include "exchange/gridimport/TImportVOPPrt_Frm.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "purchases/TFmPrtDost.h"
#include "reporting/RadioChoiceForms.h"
#include "testing/BothModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_import_windows_menu_test {

// Three parameterised tests reach import windows through MenuWindowDesk, once per testkit::Mode,
// and a plain test builds the document row import form directly. The desk hands modal forms to a
// callback, which picks its form out by dynamic_cast, works it and copies what it sees into
// locals. Those locals are declared outside the desk's block, so the expectations run after the
// desk is gone. The application object is shared by the tests, so each test resets it before
// opening windows and again at the end.
class GuiImportWindowsMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiImportWindowsMenu, ThePriceListCardsButtonOpensTheSalePriceImport) {
    const auto shots = apptests::MenuShots("import-windows-menu");
    testkit::TestServer server("gui-import-windows-prices");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption;
    bool buttonShown = false, shot = false, loadedShot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& modal) {
            // The callback is not told which form it got, so a form that is not the card is passed
            // over untouched.
            auto* card = dynamic_cast<catalogs::TFmKart_price*>(&modal);
            if (card == nullptr)
                return;
            buttonShown = card->btnImportPrices.Visible();
            card->btnImportPrices.Click();
            // The click hands back no window, so the import form is looked up by type among the
            // application's components. The count is read again on each pass because Close inside
            // the loop may change the list.
            for (int i = 0; i < ui::App().ComponentCount(); ++i)
                if (auto* w = dynamic_cast<exchange::TImportPrice_Frm*>(ui::App().Components(i))) {
                    // The caption and the first picture are taken before LoadRows, so they show
                    // the window as the button opened it.
                    caption = w->Caption();
                    fe.Flush();
                    shot = fe.SaveWindowImage(*w, (shots / "sale-price-import.png").string());
                    // A file's rows shown: the start row painted, the meanings in row 1.
                    w->LoadRows({{"IdMat", "Lst", "Цена"}, {"1", "1", "10.50"}, {"2", "1", "7"}},
                                "prices.csv");
                    fe.Flush();
                    loadedShot =
                        fe.SaveWindowImage(*w, (shots / "sale-price-import-loaded.png").string());
                    w->Close();
                }
        });
        desk.Run(4, 701, 793, "Вид цена");
    }
    ui::App().Reset();
    // An ASSERT, because front() on an empty vector is undefined; the test stops here when no
    // modal form was seen.
    ASSERT_FALSE(modals.empty());
    EXPECT_NE(modals.front().find("Вид цена"), std::string::npos) << modals.front();
    EXPECT_TRUE(buttonShown);
    EXPECT_EQ(caption, "Импорт на продажни цени");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(loadedShot);
}

TEST_P(GuiImportWindowsMenu, TheReaderFileConverterAsksTheFileThenTheSeparator) {
    const auto shots = apptests::MenuShots("import-windows-menu");
    reporttest::TempDir dir;
    const std::string file = dir.File("reader.csv");
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed before the dialog picks it. Binary mode keeps the CR LF exactly as given.
    std::ofstream(file, std::ios::binary) << "1,5\r\n";
    testkit::TestServer server("gui-import-windows-reader");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals, boxes, questions;
    bool fileShot = false, separatorShot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& modal) {
            auto* ask = dynamic_cast<reporting::RadioChoiceForm*>(&modal);
            if (ask == nullptr)
                return;
            // Both questions are recorded, but only the first is pictured: the size is 1 at the
            // separator question and 2 at the warehouse question, which returns below.
            questions.push_back(ask->Group.Caption());
            if (questions.size() > 1)
                return;
            fe.Flush();
            separatorShot =
                fe.SaveWindowImage(modal, (shots / "reader-file-separator.png").string());
        });
        // The open-file dialog and the program's closing box are Qt's own windows.
        ui::Timer answer(nullptr, "AnswerTheFileDialog");
        answer.SetInterval(40);
        // Run does not return while a dialog waits, so the answers have to come from a timer.
        // fileShot doubles as a latch: each tick tries the file dialog again until one call
        // returns true, and later ticks only look for a message box.
        answer.OnTimer = [&](ui::Component&) {
            if (!fileShot)
                fileShot =
                    fe.AnswerOpenFileDialog(file, (shots / "reader-file-open-dialog.png").string());
            // An empty optional means no box was answered on this tick, so boxes gains one entry
            // per answered box and the size check below counts them.
            if (auto text = fe.AnswerMessageBox())
                boxes.push_back(*text);
        };
        // Enabled before Run, since nothing after that call could answer the dialogs it opens.
        answer.SetEnabled(true);
        desk.Run(1, 705, 3062, "Конвертиране на файл от баркод четец");
        answer.SetEnabled(false);
    }
    ui::App().Reset();
    EXPECT_TRUE(fileShot);
    // Both questions left: the comma and no warehouse; the file is converted.
    EXPECT_EQ(questions, (std::vector<std::string>{"Посочете разделител", "Добавяне на склад"}));
    EXPECT_TRUE(separatorShot);
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test: it gives 0 when
    // the text begins with the phrase and npos otherwise, whatever follows the phrase.
    EXPECT_EQ(boxes.front().rfind("File is Converted!", 0), 0u) << boxes.front();
}

TEST_P(GuiImportWindowsMenu, TheProtocolsImportButtonOpensTheLineImport) {
    const auto shots = apptests::MenuShots("import-windows-menu");
    testkit::TestServer server("gui-import-windows-protocol");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, kinds;
    bool shot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& modal) {
            auto* w = dynamic_cast<exchange::TImportVOPPrt_Frm*>(&modal);
            if (w == nullptr)
                return;
            kinds = w->RowType.Items().Text();
            w->LoadRows({{"1", "1", "2", "100"}, {"1", "1", "3", "60"}}, "lines.csv");
            // Read after LoadRows because the expected caption carries the name of the loaded
            // file.
            caption = w->Caption();
            fe.Flush();
            shot = fe.SaveWindowImage(*w, (shots / "protocol-line-import.png").string());
        });
        InstallShellServices(); // as the program's start does: the line import installed
        // Two callbacks work together here: this one fills the protocol and clicks, and the import
        // form that the click opens as a modal goes to the desk's callback above.
        desk.Open<purchases::TFmPrtDost>(1, 973, 9713, "Стоки получени с протокол",
                                         [&](purchases::TFmPrtDost& p) {
                                             p.edValuta.SetText("1");
                                             p.edvalK.SetText("1");
                                             p.ImportXLS.Click();
                                             ui::App().ProcessMessages();
                                         });
    }
    ui::App().Reset();
    // If the import form never came up, the caption stays empty and the printed list shows which
    // modal forms did.
    EXPECT_EQ(caption, "Импортиране от файл.   файл: lines.csv")
        << ::testing::PrintToString(modals);
    // Each item in the list's text ends with CR LF, the last one included, so two kinds give two
    // line ends.
    EXPECT_EQ(kinds, "Материали\r\nСтоки\r\n");
    EXPECT_TRUE(shot);
}

// The document row import, placed by rows: each caption before its field, the grid below the
// head, the price list and the buttons below the grid.
TEST(GuiDocumentRowImport, ItsCaptionsSitBeforeTheirFields) {
    const auto shots = apptests::MenuShots("import-windows-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    {
        auto w = ui::MakeForm<exchange::TDocImport_Frm>();
        w->Show();
        w->LoadRows({{"Код", "Кол", "Цена"}, {"1", "5", "2.40"}});
        fe.Flush();
        EXPECT_TRUE(fe.SaveWindowImage(*w, (shots / "document-row-import.png").string()));
        // True when the caption ends at or before the field's left edge and their vertical spans
        // overlap. A caption at left 10, width 60 needs a field at left 70 or more; with caption
        // top 20, height 13 and field top 18, height 21, both 20 < 39 and 18 < 33 hold.
        const auto before = [](const ui::Control& caption, const ui::Control& field) {
            return caption.Left() + caption.Width() <= field.Left() &&
                   caption.Top() < field.Top() + field.Height() &&
                   field.Top() < caption.Top() + caption.Height();
        };
        EXPECT_TRUE(before(w->SklLb, w->Skld));
        EXPECT_TRUE(before(w->StRowLb, w->StRow));
        EXPECT_TRUE(before(w->PriceLb, w->EdPrice));
        // The top is compared with the bottom edge of the panel above, so touching is allowed and
        // overlapping by one pixel fails.
        EXPECT_GE(w->TextGRID.Top(), w->SklPan.Top() + w->SklPan.Height());
        EXPECT_GE(w->BitBtn2.Top(), w->TextGRID.Top() + w->TextGRID.Height());
        w->Close();
    }
    ui::App().Reset();
}

// The empty first argument leaves the suite without a prefix. The three TEST_P bodies run twice
// each, while the plain TEST above runs once.
INSTANTIATE_TEST_SUITE_P(, GuiImportWindowsMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_import_windows_menu_test
} // namespace app
