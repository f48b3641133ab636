// The commands of the account turnover window over documents saved through the real save: the
// document row's popup (its services recorded), the reversal through its dialog and the
// documents level without the reversed pair, the search, and "Печат" by level: the turnover
// sheet in its layout with the panel's totals, level 4 the entries report of its document.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/accounts/TInteraktivSpr_frm.h"
#include "analysis/accounts/TurnoverPrint.h"
#include "analysis/accounts/tests/TurnoverFirm.h"
#include "common/ClientSession.h"
#include "common/TCalendar_Frm.h"
#include "common/TSearchFrm.h"
#include "documents/TStornoForm.h"
#include "ledger/posting/ManualPosting.h"
#include "platform/core/Paths.h"
#include "platform/report/Output.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"

namespace analysis {
namespace turnover_commands_test {

class TurnoverCommands : public turnovertest::TurnoverFirm {
protected:
    void SetUp() override {
        turnovertest::TurnoverFirm::SetUp();
        reporting::InstallPreviewWindow();
    }
    // March: 411 debited 120 and credited 50.
    ui::Owned<TInteraktivSpr_frm> OpenMarch() {
        Post("411", "702", "120", "01.03.2024");
        Post("501", "411", "50", "15.03.2024");
        return OpenMonth(2024, 3);
    }
    static int RowOf(TInteraktivSpr_frm& f, const std::string& field, const std::string& value) {
        for (int r = 0; r < f.Obrgrd.RowCount(); ++r)
            if (f.Obrgrd.FieldTextAt(r, field) == value)
                return r + 1;
        return 0;
    }
    void DocumentsOf411(TInteraktivSpr_frm& f) {
        f.Obrgrd.UserSelectRow(RowOf(f, "Smetka", "411"));
        driver_.Click(f.BtDoc);
        ASSERT_EQ(f.Level, 3);
    }
    // The text of the preview the next click opens ("" when none opened).
    std::string PreviewTextOf(ui::Control& button, std::string* caption = nullptr,
                              const std::string& pdf = {}) {
        std::string text;
        driver_.OnModal("Preview_form", [&](ui::Form& form) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(form);
            if (caption)
                *caption = form.Caption();
            report::PageSource* source = p.QR;
            if (source) {
                const auto pages = source->Prepared() ? source->Prepared() : source->Prepare();
                for (int i = 0; i < pages->PageCount(); ++i)
                    text += pages->PageText(i) + "\n";
                if (!pdf.empty())
                    report::SavePdf(*pages, pdf);
            }
            driver_.PressKey(form, ui::VK_ESCAPE);
        });
        driver_.Click(button);
        return text;
    }
};

TEST_P(TurnoverCommands, PopupActsOnTheDocumentRowAndLeavesReversedOnesAlone) {
    auto f = OpenMarch();
    for (ui::MenuItem* item : {&f->N1, &f->N2, &f->N4, &f->N5, &f->N7})
        EXPECT_FALSE(item->Enabled()) << item->Caption();
    std::vector<std::string> done;
    auto record = [&done](const char* what) {
        return [&done, what](const AnalysisDocument& d) {
            done.push_back(std::string(what) + " " + std::to_string(d.NED) + " " +
                           std::to_string(d.Year()) + "." + std::to_string(d.Month()) + " " +
                           std::to_string(d.Sar1) + "-" + std::to_string(d.Sar2));
        };
    };
    f->Commands.PrintPostedDocument = record("print");
    f->Commands.ShowEntries = record("entries");
    f->Commands.Reverse = record("reverse");
    f->Commands.Extract = record("extract");
    DocumentsOf411(*f);
    for (ui::MenuItem* item : {&f->N1, &f->N2, &f->N4, &f->N5, &f->N7})
        EXPECT_TRUE(item->Enabled()) << item->Caption();
    f->Obrgrd.UserSelectRow(1);
    const std::string sar =
        f->Obrgrd.FieldTextAt(0, "Sar1") + "-" + f->Obrgrd.FieldTextAt(0, "Sar2");
    common::CurrentSession().WorkMonth = 1;
    for (ui::MenuItem* item : {&f->N1, &f->N2, &f->N4, &f->N5})
        driver_.ClickMenu(*item);
    const std::string doc = " 888 2024.3 " + sar;
    EXPECT_EQ(done, (std::vector<std::string>{"print" + doc, "entries" + doc, "reverse" + doc,
                                              "extract" + doc}));
    // The extraction moves the program's working month to the document's.
    EXPECT_EQ(common::CurrentSession().WorkMonth, 3);

    // A reversed document (mark 1) is left alone, and prints in red.
    done.clear();
    f->Rows()->Edit();
    f->Rows()->FieldByName("BelStorno").SetAsInteger(1);
    f->Rows()->Post();
    driver_.ClickMenu(f->N4);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(f->Obrgrd.CellStyle(0, 0).FontColor, ui::clRed);
    EXPECT_NE(f->Obrgrd.CellStyle(1, 0).FontColor, ui::clRed);
}

TEST_P(TurnoverCommands, RemovingTheReversalsDropsTheReversedPairFromTheDocuments) {
    auto f = OpenMarch();
    DocumentsOf411(*f);
    const int row = RowOf(*f, "SumDt", f->Obrgrd.FieldTextAt(0, "SumDt"));
    ASSERT_EQ(f->Edit3.Text(), "120");
    ASSERT_EQ(f->Edit4.Text(), "50");
    // The 120 on 411's debit reversed through the reversal dialog.
    f->Obrgrd.UserSelectRow(row);
    ASSERT_EQ(f->Obrgrd.FieldTextAt(row - 1, "SumDt"), "120");
    driver_.OnModal("TStornoForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<documents::TStornoForm&>(form);
        EXPECT_EQ(d.NEDL.Text(), "888");
        driver_.SetText(d.PrichinaMemo, "Грешка");
        driver_.Click(d.StornoBtn);
    });
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    common::CurrentSession().WorkPeriodStart = core::EncodeDate(2024, 1, 1);
    common::CurrentSession().WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
    driver_.ClickMenu(f->N4);
    EXPECT_EQ(driver_.LastMessage(), "Печат на Сторно-документ");

    // The documents again: the reversal stands beside the original.
    driver_.Click(f->BackBtn);
    DocumentsOf411(*f);
    EXPECT_EQ(f->Obrgrd.RowCount(), 3);
    EXPECT_EQ(f->Edit3.Text(), "0");
    EXPECT_TRUE(f->N7.Enabled());
    driver_.ClickMenu(f->N7);
    EXPECT_EQ(f->Level, 3);
    EXPECT_EQ(f->Obrgrd.RowCount(), 1);
    EXPECT_EQ(f->Obrgrd.FieldTextAt(0, "SumKt"), "50");
    EXPECT_EQ(f->Edit3.Text(), "0");
    EXPECT_EQ(f->Edit4.Text(), "50");
    EXPECT_FALSE(f->N7.Enabled());
    EXPECT_TRUE(f->BtDoc.Enabled());
    // Back returns to the documents with the pair; "по документи" shows all of them again.
    driver_.Click(f->BackBtn);
    EXPECT_EQ(f->Obrgrd.RowCount(), 3);
    driver_.ClickMenu(f->N7);
    driver_.Click(f->BtDoc);
    EXPECT_EQ(f->Obrgrd.RowCount(), 3);
    EXPECT_TRUE(f->N7.Enabled());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(TurnoverCommands, SearchSelectsTheRowOfTheTextAndADateIsPicked) {
    auto f = OpenMarch();
    common::CurrentSession().Nastr_4_802_880_813 = false;
    driver_.OnModal("TSearchFrm", [this](ui::Form& form) {
        auto& s = dynamic_cast<common::TSearchFrm&>(form);
        driver_.SetText(s.SText, "501");
        driver_.PressKey(form, ui::VK_RETURN);
    });
    driver_.PressKey(*f, 'F', ui::ssCtrl);
    EXPECT_EQ(f->Obrgrd.Row(), RowOf(*f, "Smetka", "501"));
    EXPECT_EQ(f->Rows()->FieldByName("Smetka").AsString(), "501");
    // A date picked from the calendar by a double click.
    driver_.OnModal("Calendar_Frm", [this](ui::Form& c) {
        auto& calendar = static_cast<common::TCalendar_Frm&>(c).Calendar;
        driver_.SelectDay(calendar, core::EncodeDate(2024, 3, 10));
        driver_.SelectDay(calendar, core::EncodeDate(2024, 3, 10));
    });
    driver_.DblClick(f->Bdate);
    EXPECT_EQ(f->Bdate.Text(), "10.03.2024");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(TurnoverCommands, ExportWritesTheShownColumnsAndOpensTheFileWhenAsked) {
    auto f = OpenMarch();
    std::vector<std::string> opened;
    f->OpenExported = [&](const std::string& p) { opened.push_back(p); };
    const std::string path = core::TempRoot() + "/turnover-export-" +
                             std::to_string(static_cast<int>(GetParam())) + ".xlsx";
    for (const bool yes : {false, true}) {
        std::remove(path.c_str());
        driver_.OnSaveFile([&](const ui::SaveFileRequest&) {
            return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
        });
        driver_.OnModal("MessageForm", driver_.PressButton(yes ? "Yes" : "No"));
        driver_.Click(f->XlsBtn);
        EXPECT_EQ(driver_.LastMessage(),
                  "Експортирането завърши успешно!\r\nЖелаете ли отваряне на файла в Excel?");
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    EXPECT_EQ(opened, std::vector<std::string>{path});
    // A dialog left writes nothing and asks nothing.
    std::remove(path.c_str());
    const std::size_t messages = driver_.Messages().size();
    driver_.OnSaveFile([](const ui::SaveFileRequest&) { return std::nullopt; });
    driver_.Click(f->XlsBtn);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(driver_.Messages().size(), messages);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(TurnoverCommands, PrintOfTheTurnoverSheetCarriesThePeriodAndThePanelsTotals) {
    auto f = OpenMarch();
    std::string caption;
    const std::string pdf =
        reporttest::OutputDir() + "/turnover_sheet_" + (Local() ? "local" : "server") + ".pdf";
    const std::string text = PreviewTextOf(f->PrintBtn, &caption, pdf);
    EXPECT_NE(text.find("Оборотна ведомост"), std::string::npos) << text;
    // The PDF carries the title, the period and the firm as text.
    if (const std::string printed = reporttest::PdfText(pdf); !printed.empty()) {
        for (const std::string& want :
             {std::string("Оборотна ведомост"), std::string("За периода 01.03.2024 - 31.03.2024"),
              std::string("Общо за периода")})
            EXPECT_NE(printed.find(want), std::string::npos) << want << "\n" << printed;
    }
    EXPECT_NE(text.find("За периода 01.03.2024 - 31.03.2024"), std::string::npos) << text;
    EXPECT_NE(text.find(common::FirmText("f_text")), std::string::npos);
    // The summary's sums are the panel's.
    EXPECT_EQ(f->Edit3.Text(), "170");
    std::string sums = "Общо за периода";
    for (ui::Edit* e : {&f->Edit1, &f->Edit2, &f->Edit3, &f->Edit4, &f->Edit5, &f->Edit6})
        sums += "\n" + e->Text();
    EXPECT_NE(text.find(sums), std::string::npos) << sums << "\n---\n" << text;
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(TurnoverCommands, PrintOfADocumentsEntriesOpensItsEntriesReport) {
    auto f = OpenMarch();
    DocumentsOf411(*f);
    const int row = RowOf(*f, "SumKt", "50");
    ASSERT_GT(row, 0);
    f->Obrgrd.UserSelectRow(row);
    const std::string sar1 = f->Obrgrd.FieldTextAt(row - 1, "Sar1");
    driver_.Click(f->BtSchet);
    ASSERT_EQ(f->Level, 4);
    const std::string text = PreviewTextOf(f->PrintBtn);
    EXPECT_NE(text.find("СЧЕТОВОДНИ СТАТИИ ПО АРХИВЕН НОМЕР ДОКУМЕНТ"), std::string::npos) << text;
    EXPECT_NE(text.find(sar1), std::string::npos) << text;
    EXPECT_NE(text.find("501"), std::string::npos) << text;
}

TEST_P(TurnoverCommands, SectionsAndTheAnalyticSheetPrintUnderTheirOwnTitles) {
    auto f = OpenMarch();
    // The sections: the sheet's titles appended to, the section's columns printed.
    f->Obrgrd.UserSelectRow(RowOf(*f, "Smetka", "411"));
    driver_.Click(f->BtRazdel);
    ASSERT_EQ(f->Level, 20);
    const std::string sections = PreviewTextOf(f->PrintBtn);
    EXPECT_NE(sections.find("Оборотна ведомост  по раздели"), std::string::npos) << sections;
    EXPECT_NE(sections.find("Оборотна ведомост за период по раздели"), std::string::npos);
    EXPECT_NE(sections.find("Наименование на раздела"), std::string::npos);
    EXPECT_NE(sections.find("\n" + f->Obrgrd.FieldTextAt(0, "razdel") + "\n"), std::string::npos)
        << sections;
    driver_.Click(f->BackBtn);
    ASSERT_EQ(f->Level, 1);

    // The analytic sheet of 411: its title, the period line, a group for the account.
    f->Obrgrd.UserSelectRow(RowOf(*f, "Smetka", "411"));
    driver_.OnModal("InputForm", [](ui::Form& form) {
        auto& input = static_cast<ui::TInputForm&>(form);
        input.Value.SetText("1");
        input.OKBtn.Click();
    });
    driver_.Click(f->BtAnObo);
    ASSERT_EQ(f->Level, 13);
    std::string caption;
    const std::string sheet = PreviewTextOf(f->PrintBtn, &caption);
    EXPECT_EQ(caption, "Анализ на оборотите по сметки");
    EXPECT_NE(sheet.find("АНАЛИТИЧНА ОБОРОТНА ВЕДОМОСТ\nОт:01.03.2024 До:31.03.2024"),
              std::string::npos)
        << sheet;
    EXPECT_NE(sheet.find("Сметка:\n411"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("ВСИЧКО:"), std::string::npos) << sheet;
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST(TurnoverPrintLines, PeriodLineFromTheSavedState) {
    EXPECT_EQ(PeriodLine("a@b@411@01.03.2024@31.03.2024@@411@"), "От:01.03.2024 До:31.03.2024");
    EXPECT_EQ(PeriodLine("@@@01.01.2024@31.12.2024"), "От:01.01.2024 До:31.12.2024");
    EXPECT_EQ(PeriodLine(""), "От: До:");
}

TEST(TurnoverPrintLines, FilterLineAfterTheDatesOnly) {
    const std::string old = "1001/ /@2002@702@01.03.2024@31.03.2024@@411@";
    const struct {
        std::string entry, selSm, old, want;
    } cases[] = {
        // Entered from the turnover sheet (flag 0) or the dates (flag 1): the month line.
        {"1", "411", old, "за месец:3.2024"},
        {std::to_string((0 * 128 + 1) * 32 + 2), "411", old, "за месец:3.2024"},
        // From the ledger (flag 2): every part of the saved state.
        {std::to_string((0 * 128 + 2) * 32 + 10), "411", old, "Филтър по: 411/1001/ / - 702/2002"},
        // Empty parts add nothing, not even their separators.
        {std::to_string((1 * 128 + 6) * 32 + 12), "", "@@@01.03.2024@31.03.2024", "Филтър по: "},
        {std::to_string((0 * 128 + 16) * 32 + 14), "411", "@@702@@", "Филтър по: 411 - 702"},
        // An unreadable entry keeps the month line.
        {"x", "411", old, "за месец:3.2024"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterLine("за месец:3.2024", c.entry, c.selSm, c.old), c.want) << c.entry;
}

PELVA_BOTH_MODES(TurnoverCommands);

} // namespace turnover_commands_test
} // namespace analysis
