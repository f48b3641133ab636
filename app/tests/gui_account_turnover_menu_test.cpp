// The account turnover analysis from the main menu on the Qt front end (offscreen): row
// 3/310/3101 opens "Анализ на оборотите по сметки"; F2 builds the working month's turnover sheet
// with its two heading rows, and the window is saved as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/accounts/TInteraktivSpr_frm.h"
#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "app/BuiltFeatures.h"
#include "app/tests/MenuWindowDesk.h"
#include "common/ClientSession.h"
#include "ledger/posting/ManualPosting.h"
#include "platform/core/Format.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/SavedDocuments.h"

namespace app {
namespace gui_account_turnover_menu_test {

// One manual posting on 12.03.2024: 411 debited 1200 against 702 and credited 450.50 by 501.
bool SaveMarchEntries(testkit::TestServer& server) {
    // Five blanks go with each account of the entries, so the postings carry no further detail
    // than account and sum.
    const std::vector<std::string> none{"", "", "", "", ""};
    std::int64_t sar1 = 0, sar2 = 0;
    // The workstation lives only until the function returns, so the document is stored and its
    // connection gone before a test builds its menu desk.
    testkit::Workstation ws(server, testkit::Mode::Local);
    // Both entries go into one document. The turnover is 1200 + 450.50 = 1650.50 on the debit side
    // and the same on the credit side, spread over the accounts 411, 501 and 702. The result tells
    // whether the save succeeded; sar1 and sar2 are needed for the call but not read afterwards.
    return testkit::SaveThroughSobra(ws.Proxy(), ledger::kManualPostingNed,
                                     testkit::DocumentStream(testkit::ManualPostingDocument(
                                         {{{"411", "1200", none}, {"702", "1200", none}},
                                          {{"501", "450.5", none}, {"411", "450.5", none}}},
                                         "12.03.2024")),
                                     sar1, sar2);
}

// The working month's turnover sheet built by F2, the grid on 411; false when 411 is not shown.
bool SheetAt411(analysis::TInteraktivSpr_frm& w) {
    // The sheet is empty of the month's rows until F2 is handled, so the key and the pending
    // messages come before the search.
    w.PressKey(ui::VK_F2);
    ui::App().ProcessMessages();
    // The row is looked up by account instead of by a fixed position, so callers do not depend on
    // how many accounts come before 411.
    for (int r = 0; r < w.Obrgrd.RowCount(); ++r)
        if (w.Obrgrd.FieldTextAt(r, "Smetka") == "411") {
            w.Obrgrd.SetFocus();
            // FieldTextAt counts data rows from 0 while UserSelectRow counts them from 1, hence r
            // + 1: an account found at r = 0 is selected as row 1.
            w.Obrgrd.UserSelectRow(r + 1);
            return true;
        }
    return false;
}

// Everything to be checked is copied into locals while the window is open, and compared after the
// desk is gone. The sheet and the drill-down into documents share one grid, Obrgrd, so each value
// must be read before the next click refills it.
TEST(GuiAccountTurnoverMenu, OpensAndBuildsTheWorkingMonthWithTwoHeadingRows) {
    // The tests of this group use the same picture directory, so each picture needs a file name of
    // its own; the server names differ per test as well.
    const auto shots = apptests::MenuShots("account-turnover-menu");
    testkit::TestServer server("gui-account-turnover-menu");
    qtfe::QtFrontEnd fe;
    // ui::App() is shared by the tests of the process; it is reset before the desk is built and
    // again after the desk's block ends, so no state passes from one test to the next.
    ui::App().Reset();
    // The desk is handed this list and the checks read it after the desk is destroyed, so it must
    // be declared outside the inner block.
    std::vector<std::string> modals;
    std::string caption, level, turnoverDt, turnoverKt, band;
    bool bands = false, shot = false, saved = false;
    int rows = 0, documents = 0;
    // Starts as true, the opposite of what is expected, so the check fails if the window callback
    // never runs.
    bool documentBands = true;
    {
        saved = SaveMarchEntries(server);
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        RegisterBuiltFeatures();
        // The working period must be set before the window opens: F2 builds the sheet for it, and
        // the posting of 12.03.2024 falls only into March 2024.
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        desk.Open<analysis::TInteraktivSpr_frm>(
            3, 310, 3101, "Анализ на оборотите по сметки", [&](analysis::TInteraktivSpr_frm& w) {
                caption = w.Caption();
                w.PressKey(ui::VK_F2);
                ui::App().ProcessMessages();
                level = w.LSpr.Caption();
                turnoverDt = w.Edit3.Text();
                turnoverKt = w.Edit4.Text();
                rows = w.Obrgrd.RowCount();
                bands = w.Obrgrd.HasHeadingBands();
                // The band is taken from the debit turnover column; if that column is not shown,
                // band stays empty and the comparison below fails.
                for (const auto& c : w.Obrgrd.ShownColumns())
                    if (c.FieldName == "DV_DT_St")
                        band = c.Band;
                // Pending painting is finished first, so that the picture shows the sheet as it
                // was just built.
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "account-turnover.png").string());
                // The first account's documents, one heading row.
                w.Obrgrd.SetFocus();
                w.Obrgrd.UserSelectRow(1);
                EXPECT_TRUE(fe.ClickControl(w.BtDoc));
                ui::App().ProcessMessages();
                documents = w.Obrgrd.RowCount();
                documentBands = w.Obrgrd.HasHeadingBands();
                fe.Flush();
                // The && keeps an earlier failure: if the first picture was not saved, this one is
                // not attempted and shot stays false.
                shot = shot && fe.SaveWindowImage(w, (shots / "account-documents.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_TRUE(saved);
    EXPECT_EQ(caption, "Анализ на оборотите по сметки");
    EXPECT_EQ(level, "ОБОРОТНА ВЕДОМОСТ");
    EXPECT_EQ(turnoverDt, "1650.5");
    EXPECT_EQ(turnoverKt, "1650.5");
    // One row for each account touched by the posting: 411, 501 and 702.
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(bands);
    EXPECT_EQ(band, "Обороти за периода");
    // The two entries were saved as a single document, so the drill-down lists one row, whichever
    // of the three accounts stands first.
    EXPECT_EQ(documents, 1);
    EXPECT_FALSE(documentBands);
    EXPECT_TRUE(shot);
    // An unexpected message or dialog would leave an entry here, so an empty list means the whole
    // path ran without one.
    EXPECT_TRUE(modals.empty());
}

// The general ledger of 411 from the turnover sheet lists its correspondent accounts.
TEST(GuiAccountTurnoverMenu, LedgerOfAnAccountListsItsCorrespondents) {
    const auto shots = apptests::MenuShots("account-turnover-menu");
    testkit::TestServer server("gui-account-turnover-ledger");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string ledger;
    std::vector<std::string> correspondents;
    bool saved = false, shot = false;
    {
        saved = SaveMarchEntries(server);
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        RegisterBuiltFeatures();
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        desk.Open<analysis::TInteraktivSpr_frm>(
            3, 310, 3101, "Анализ на оборотите по сметки", [&](analysis::TInteraktivSpr_frm& w) {
                // ASSERT leaves only this callback, not the test; the checks after the block still
                // run and fail on the empty ledger caption.
                ASSERT_TRUE(SheetAt411(w));
                EXPECT_TRUE(fe.ClickControl(w.BtGK));
                ui::App().ProcessMessages();
                ledger = w.LSpr.Caption();
                // KorSm holds the other side of each entry of 411: 702 from the 1200 debit and 501
                // from the 450.50 credit.
                for (int r = 0; r < w.Obrgrd.RowCount(); ++r)
                    correspondents.push_back(w.Obrgrd.FieldTextAt(r, "KorSm"));
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "account-ledger.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_TRUE(saved);
    EXPECT_EQ(ledger, "ГЛАВНА КНИГА");
    // The vectors are compared element by element, so the order by account number is checked too,
    // not just the presence of both.
    EXPECT_EQ(correspondents, (std::vector<std::string>{"501", "702"}));
    EXPECT_TRUE(shot);
    EXPECT_TRUE(modals.empty());
}

// Full-size figures fit their columns at the turnover sheet and at the account's documents.
TEST(GuiAccountTurnoverMenu, FullSizeFiguresFitTheirColumns) {
    const auto shots = apptests::MenuShots("account-turnover-menu");
    testkit::TestServer server("gui-account-turnover-figures");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    bool saved = false, shot = false;
    std::vector<std::pair<std::string, bool>> fits;
    {
        const std::vector<std::string> none{"", "", "", "", ""};
        std::int64_t sar1 = 0, sar2 = 0;
        {
            // An inner block ends the workstation before the desk is opened on the same server.
            testkit::Workstation ws(server, testkit::Mode::Local);
            saved = testkit::SaveThroughSobra(
                ws.Proxy(), ledger::kManualPostingNed,
                testkit::DocumentStream(testkit::ManualPostingDocument(
                    {{{"411", "9999999999.99", none}, {"702", "9999999999.99", none}}},
                    "12.03.2024")),
                sar1, sar2);
        }
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        RegisterBuiltFeatures();
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        desk.Open<analysis::TInteraktivSpr_frm>(
            3, 310, 3101, "Анализ на оборотите по сметки", [&](analysis::TInteraktivSpr_frm& w) {
                // Finds the column by field name and uses its position among the shown columns to
                // read the first row's displayed text. A column that is not shown adds nothing to
                // fits, which the size check after the run catches.
                const auto check = [&](const char* field) {
                    const auto columns = w.Obrgrd.ShownColumns();
                    for (std::size_t c = 0; c < columns.size(); ++c)
                        if (columns[c].FieldName == field) {
                            const std::string text = w.Obrgrd.CellText(0, static_cast<int>(c));
                            // The text is measured in the grid's own font and must be strictly
                            // narrower than the column; an equal width counts as not fitting.
                            fits.emplace_back(text,
                                              fe.MeasureText(w.Obrgrd.GetFont(), text, 0).Width <
                                                  columns[c].Width);
                        }
                };
                w.PressKey(ui::VK_F2);
                ui::App().ProcessMessages();
                check("DV_DT_St");
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "account-full-size.png").string());
                w.Obrgrd.SetFocus();
                w.Obrgrd.UserSelectRow(1);
                EXPECT_TRUE(fe.ClickControl(w.BtDoc));
                ui::App().ProcessMessages();
                check("SumDt");
                fe.Flush();
                shot = shot &&
                       fe.SaveWindowImage(w, (shots / "account-full-size-documents.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_TRUE(saved);
    // One result from the turnover sheet and one from the documents. ASSERT is used because with
    // fewer entries the loop below would pass without having checked both columns.
    ASSERT_EQ(fits.size(), 2u);
    for (const auto& [text, fit] : fits) {
        // Proves that the measured cell held the large figure, since an empty or small text would
        // fit any column. Three nines are found whether or not the amount is shown with thousands
        // separators.
        EXPECT_NE(text.find("999"), std::string::npos) << text;
        EXPECT_TRUE(fit) << text;
    }
    EXPECT_TRUE(shot);
    EXPECT_TRUE(modals.empty());
}

// "Печат" at the turnover sheet opens the preview of the sheet with the period and the totals.
TEST(GuiAccountTurnoverMenu, PrintOfTheTurnoverSheetOpensItsPreview) {
    const auto shots = apptests::MenuShots("account-turnover-menu");
    testkit::TestServer server("gui-account-turnover-print");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string page, turnover;
    bool saved = false, shot = false;
    {
        saved = SaveMarchEntries(server);
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form& modal) {
            // The callback gets each modal window of the desk; only a preview is read, and
            // page.empty() keeps the text and picture of the first one that has text.
            if (auto* p = dynamic_cast<reporting::TPreview_form*>(&modal); p && page.empty()) {
                page = p->QRPreview1.Model().Pages()->PageText(0);
                fe.Flush();
                shot = fe.SaveWindowImage(modal, (shots / "account-turnover-print.png").string());
            }
        });
        RegisterBuiltFeatures();
        reporting::InstallPreviewWindow();
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        desk.Open<analysis::TInteraktivSpr_frm>(
            3, 310, 3101, "Анализ на оборотите по сметки", [&](analysis::TInteraktivSpr_frm& w) {
                w.PressKey(ui::VK_F2);
                ui::App().ProcessMessages();
                // The panel's sum as the print's amount mask shows it.
                turnover = core::FormatFloat(common::CurrentSession().AmountMask,
                                             std::stod(w.Edit3.Text()));
                EXPECT_TRUE(fe.ClickControl(w.PrintBtn));
                ui::App().ProcessMessages();
            });
    }
    ui::App().Reset();
    EXPECT_TRUE(saved);
    // Exactly one modal is allowed, so a message shown before or after the preview fails the test.
    // The blank at the end belongs to the expected caption.
    EXPECT_EQ(modals, std::vector<std::string>{"Preview_form: Преглед "});
    for (const std::string& want :
         {std::string("Оборотна ведомост"), std::string("За периода 01.03.2024 - 31.03.2024"),
          std::string("Общо за периода"), turnover})
        EXPECT_NE(page.find(want), std::string::npos) << want << "\n" << page;
    EXPECT_TRUE(shot);
}

// "Печат" at an account's documents opens the print-fields dialog and then the preview of the
// chosen columns left of the turnovers.
TEST(GuiAccountTurnoverMenu, PrintOfTheDocumentsAsksTheFieldsThenPreviews) {
    const auto shots = apptests::MenuShots("account-turnover-menu");
    testkit::TestServer server("gui-account-turnover-fields");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string page;
    int offered = 0;
    bool saved = false, dialogShot = false, previewShot = false;
    {
        saved = SaveMarchEntries(server);
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form& modal) {
            fe.Flush();
            if (auto* d = dynamic_cast<analysis::TInteraktivProd_ModalFrm*>(&modal)) {
                // Counts the check boxes among the dialog's components: each comparison adds 1 or
                // 0. The test asks only that at least one field is offered, not for a fixed
                // number.
                for (int i = 0; i < d->ComponentCount(); ++i)
                    offered += dynamic_cast<ui::CheckBox*>(d->Components(i)) != nullptr;
                dialogShot = fe.SaveWindowImage(*d, (shots / "account-print-fields.png").string());
                // The dialog is accepted with its fields as they stand. The click's result is not
                // checked here, but without it the preview would not follow and the count of two
                // modals would fail.
                fe.ClickControl(d->Button1);
            } else if (auto* p = dynamic_cast<reporting::TPreview_form*>(&modal)) {
                page = p->QRPreview1.Model().Pages()->PageText(0);
                previewShot =
                    fe.SaveWindowImage(modal, (shots / "account-documents-print.png").string());
            }
        });
        RegisterBuiltFeatures();
        reporting::InstallPreviewWindow();
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 3;
        desk.Open<analysis::TInteraktivSpr_frm>(3, 310, 3101, "Анализ на оборотите по сметки",
                                                [&](analysis::TInteraktivSpr_frm& w) {
                                                    ASSERT_TRUE(SheetAt411(w));
                                                    EXPECT_TRUE(fe.ClickControl(w.BtDoc));
                                                    ui::App().ProcessMessages();
                                                    // Confirms that the window is at the document list
                                                    // before printing, because the same button prints
                                                    // the turnover sheet directly, without asking for
                                                    // fields, when pressed at that level.
                                                    ASSERT_EQ(w.Level, 3);
                                                    EXPECT_TRUE(fe.ClickControl(w.PrintBtn));
                                                    ui::App().ProcessMessages();
                                                });
    }
    ui::App().Reset();
    EXPECT_TRUE(saved);
    // The entries are indexed next, so the count is asserted first; their order also shows that
    // the dialog came before the preview.
    ASSERT_EQ(modals.size(), 2u);
    EXPECT_EQ(modals[0], "InteraktivProd_ModalFrm: Да се отпечатат полетата");
    // rfind with position 0 tests for a prefix, so the caption after the form's name may vary.
    EXPECT_EQ(modals[1].rfind("Preview_form: ", 0), 0u) << modals[1];
    EXPECT_GT(offered, 0);
    for (const std::string& want :
         {std::string("СПРАВКА ПО ДОКУМЕНТИ"), std::string("Дата счет."), std::string("ВСИЧКО:")})
        EXPECT_NE(page.find(want), std::string::npos) << want << "\n" << page;
    EXPECT_TRUE(dialogShot);
    EXPECT_TRUE(previewShot);
}

} // namespace gui_account_turnover_menu_test
} // namespace app
