// The journal window of entered documents on both roads: the filters as typed, the count, the
// period and filter refusals, the export into the chosen folder with the marks the server wrote,
// nothing written on a cancelled folder or for an exporter of 610 only, the packed archive
// mailed to To and Cc, the reversed rows in red and their reversal refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "admin/posting/ServiceAccessCode.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "common/TFormHelp.h"
#include "common/TSearchFrm.h"
#include "exchange/journal/TExpertExport_Frm.h"
#include "exchange/mail/DataMails.h"
#include "exchange/package/PackageArchive.h"
#include "exchange/package/PackageTables.h"
#include "platform/net/MimeMessage.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/ZipEntries.h"
#include "testing/servers/LocalSmtpServer.h"

namespace exchange {
namespace entered_journal_window_test {

namespace fs = std::filesystem;

// Drives the journal window as a user would, against a test server with four seeded documents, and
// checks the list, the messages, the written files and the server's tables. Journal opens the
// window, types the filters and loads the list; Listed reads what the window holds, while Marks
// reads what the server holds, so a test can tell a change of the list from a change of the data.
// Answers to modal windows are queued before the action that opens them, because that action does
// not return until the window is closed.
class EnteredJournalWindow : public testkit::FirmModes {
protected:
    // The base class comes first, since Server() and Exec need its running server.
    void SetUp() override {
        FirmModes::SetUp();
        // The call hands back the dialog set before, which TearDown puts back so that a scripted
        // folder answer does not reach later tests.
        dialog_ = ui::SetDirectoryDialog({});
        folder_ = Server().Dir() + "/journal-out";
        fs::create_directories(folder_);
        // March 2024 in the archive: 789 №5 (120-1, marked), №12 (121-1), №25 (640-1), 7073 №12
        // (122-1, reversed); each with a row and a posting.
        Exec("INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch, "
             "DataDoc, SPOT, BelStorno, ImpExpInd) VALUES (2024, 3, 789, 120, 1, '5', "
             "'2024-03-04', '2024-03-04', 1, 0, -1), (2024, 3, 789, 121, 1, '12', '2024-03-05', "
             "'2024-03-05', 1, 0, 0), (2024, 3, 789, 640, 1, '25', '2024-03-06', '2024-03-06', 1, "
             "0, 0), (2024, 3, 7073, 122, 1, '12', '2024-03-07', '2024-03-07', 1, 1, 0)");
        // Copied from the heads by SELECT, so it has to run after them and gives each document
        // exactly one row. The export test counts on this: two documents, two rows, two postings.
        Exec("INSERT INTO DbSysA.SYS_VR_A (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) "
             "SELECT Godina, Mesec, NED, SAR1, SAR2, 1, 1, 'x@@y' FROM DbSysA.SYS_VD_A");
        Exec("INSERT INTO DbSysA.SYS_VS_A (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, "
             "KtSm, SumDt, SumKt) SELECT Godina, Mesec, NED, SAR1, SAR2, 1, 1, '411', '702', 12, "
             "12 FROM DbSysA.SYS_VD_A");
    }
    void TearDown() override {
        ui::SetDirectoryDialog(dialog_);
        FirmModes::TearDown();
    }
    // Queues one press of OK for the next message window. Each expected message needs its own
    // call, made before the key or click that brings the message up.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // Loads the journal of March 2024. Empty arguments leave that filter empty, and docsOut turns
    // the document list from "only these" into "all but these". F12 does the loading, so a filter
    // changed by a test later has no effect until the key is pressed again.
    ui::Owned<TExpertExport_Frm> Journal(const std::string& docs = "", bool docsOut = false,
                                         const std::string& neds = "",
                                         const std::string& arh = "") {
        auto f = ui::MakeForm<TExpertExport_Frm>();
        f->Show();
        driver_.SetText(f->FromDate, "01.03.2024");
        driver_.SetText(f->ToDate, "31.03.2024");
        driver_.SetText(f->DocsLst, docs);
        if (docsOut)
            driver_.Click(f->DocOut);
        driver_.SetText(f->NedsLst, neds);
        driver_.SetText(f->ArhNom, arh);
        driver_.PressKey(*f, ui::VK_F12);
        return f;
    }
    // Gives the archive numbers in the order of the list, so a comparison checks the sorting as
    // well. The cursor ends on the first row, and tests that act on the current row after this
    // call rely on that. A table that is not open counts as an empty list.
    std::vector<std::string> Listed(TExpertExport_Frm& f) {
        std::vector<std::string> out;
        data::MemTable& tb = f.TBExport();
        if (!tb.Active())
            return out;
        for (tb.First(); !tb.Eof(); tb.Next())
            out.push_back(tb.FieldByName("Sar1").AsString() + "-" +
                          tb.FieldByName("Sar2").AsString());
        tb.First();
        return out;
    }
    // One text for all four documents in the order of SAR1, each as number:mark/user. The seed
    // reads "120:-1/0 121:0/0 122:0/0 640:0/0"; comparing the whole text also shows that documents
    // outside the action were left alone.
    std::string Marks() {
        return Value("SELECT group_concat(SAR1 || ':' || ImpExpInd || '/' || ImpExpUsr, ' ') FROM "
                     "(SELECT * FROM DbSysA.SYS_VD_A ORDER BY SAR1)")
            .AsString();
    }
    std::string folder_;
    ui::DirectoryDialog dialog_;
};

TEST_P(EnteredJournalWindow, TheFiltersAsTypedGiveTheRowsAndTheCount) {
    // NED 789 has the numbers 5, 12 and 25. The excluded list takes out 5 by value and 12 by the
    // range 10-20, which leaves 25, archived as 640-1.
    auto f = Journal("5,10-20", true, "789");
    EXPECT_EQ(Listed(*f), (std::vector<std::string>{"640-1"}));
    EXPECT_EQ(f->RecLb.Caption(), "Подготвени документи\r\n1 бр.");
    EXPECT_TRUE(f->SortSch.Checked());
    // Numbers 5 and 25 pass the list with archive numbers 120 and 640; "<500" then drops 640.
    auto g = Journal("5,25", false, "", "<500");
    EXPECT_EQ(Listed(*g), (std::vector<std::string>{"120-1"}));
    // Text without "-", "<" or ">" sends no archive filter.
    auto h = Journal("", false, "", "abc");
    EXPECT_EQ(Listed(*h).size(), 4u);
}

TEST_P(EnteredJournalWindow, ABadFilterOrPeriodIsSaidAndTheJournalStays) {
    auto f = Journal();
    ASSERT_EQ(Listed(*f).size(), 4u);
    // The part "abc-" is no number and no range, so the whole filter is refused, and the message
    // quotes it as typed.
    driver_.SetText(f->DocsLst, "5,abc-");
    Ok();
    driver_.PressKey(*f, ui::VK_F12);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден филтър: 5,abc-");
    EXPECT_EQ(Listed(*f).size(), 4u);
    // February has no 31st. The bad document filter is still in its field, yet the message is
    // about the period, so the period is checked first.
    driver_.SetText(f->FromDate, "31.02.2024");
    Ok();
    driver_.PressKey(*f, ui::VK_F12);
    EXPECT_EQ(driver_.LastMessage(), "Неправилен формат на периода");
    EXPECT_EQ(f->ActiveControl(), &f->FromDate);
    // A valid period without documents is not a refusal: the list is replaced by an empty one and
    // the count falls to 0.
    driver_.SetText(f->FromDate, "01.04.2024");
    driver_.SetText(f->ToDate, "30.04.2024");
    driver_.SetText(f->DocsLst, "");
    Ok();
    driver_.PressKey(*f, ui::VK_F12);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    EXPECT_EQ(f->RecLb.Caption(), "Подготвени документи\r\n0 бр.");
}

TEST_P(EnteredJournalWindow, TheExportWritesThePackageAndTheServerMarksEachDocument) {
    auto f = Journal("5,12", false, "789");
    ASSERT_EQ(Listed(*f), (std::vector<std::string>{"120-1", "121-1"}));
    // Two answers are queued for one click: the folder, then OK for the closing message.
    ui::ScriptFolderAnswer(folder_);
    Ok();
    driver_.Click(f->BitBtn2);
    EXPECT_EQ(driver_.LastMessage(),
              "Експортирането приключи успешно!\r\nЕкспортирани са 2 бр. док.");
    auto heads = ReadPackageTable(folder_, kPackageHeads, {"SAR1", "NED", "SPOT", "KWidDoc"}, {},
                                  "SAR1", 100);
    ASSERT_EQ(heads->RecordCount(), 2);
    EXPECT_EQ(heads->FieldByName("SAR1").AsInteger(), 120);
    EXPECT_EQ(ReadPackageTable(folder_, kPackageRows, {"SUD"}, {}, "", 100)->RecordCount(), 2);
    EXPECT_EQ(ReadPackageTable(folder_, kPackagePostings, {"DtSm"}, {}, "", 100)->RecordCount(), 2);
    // Document 120, marked -1 beforehand, goes to -2, and the unmarked 121 goes from 0 to 1, both
    // with user 1. Documents 122 and 640 were not in the list and keep their seeded marks.
    EXPECT_EQ(Marks(), "120:-2/1 121:1/1 122:0/0 640:0/0");
    EXPECT_EQ(common::ReadRegSetting("ExportPath"), folder_);
}

TEST_P(EnteredJournalWindow, ACancelledFolderWritesNothing) {
    auto f = Journal();
    // An empty answer stands for a cancelled dialog. No OK is queued, as no message is expected.
    ui::ScriptFolderAnswer(std::nullopt);
    driver_.Click(f->BitBtn2);
    EXPECT_FALSE(fs::exists(PackageTableFile(folder_, kPackageHeads)));
    EXPECT_EQ(Marks(), "120:-1/0 121:0/0 122:0/0 640:0/0");
}

TEST_P(EnteredJournalWindow, AnExporterOf610OnlyIsRefusedAndNothingIsWritten) {
    // The setting is written before the window is opened, so the window finds it however early it
    // reads it.
    common::SetNastr(5, 50, 555, 100, "4,1");
    auto f = Journal("", false, "789");
    // A folder is offered all the same, so the missing file shows that the refusal stopped the
    // export and not the lack of a place to write to.
    ui::ScriptFolderAnswer(folder_);
    Ok();
    driver_.Click(f->BitBtn2);
    EXPECT_EQ(driver_.LastMessage(), "Нямате право да експортирате документи различни от 610");
    EXPECT_FALSE(fs::exists(PackageTableFile(folder_, kPackageHeads)));
    EXPECT_EQ(Marks(), "120:-1/0 121:0/0 122:0/0 640:0/0");
}

TEST_P(EnteredJournalWindow, ThePackedArchiveGoesToTheFirstAddressWithTheRestInCc) {
    testkit::LocalSmtpServer smtp;
    common::SetNastr(500, 500, 500, 1, "127.0.0.1");
    common::SetNastr(500, 500, 500, 2, "klon@firma.bg");
    // The local server's port is known only once it runs, so the setting is taken from it.
    common::SetNastr(500, 500, 500, 4, std::to_string(smtp.Port()));
    common::WriteRegSetting(kSmtpPasswordValue, "smtp-secret", kMailPasswordKey);
    auto f = Journal("5,12", false, "789");
    driver_.Click(f->ChRar);
    driver_.Click(f->ChSEmail);
    // No folder is queued for this click: with the mail box ticked and the address field empty,
    // the export ends at the message and the focus goes to the empty field.
    Ok();
    driver_.Click(f->BitBtn2);
    EXPECT_EQ(driver_.LastMessage(), "Попълнете полето \"Изпращане не имейл\" за да продължите!");
    EXPECT_EQ(f->ActiveControl(), &f->Mail);
    driver_.SetText(f->Mail, "a@x.bg;b@x.bg");
    ui::ScriptFolderAnswer(folder_);
    Ok();
    driver_.Click(f->BitBtn2);
    EXPECT_EQ(driver_.LastMessage(), "Експортът е изпратен успешно!");
    // The name depends on the time, so it is built from the driver's clock and not from the
    // system's.
    const std::string name = PackageArchiveName(driver_.Clock().Now(), "");
    ASSERT_TRUE(fs::exists(folder_ + "/" + name));
    const auto stored = smtp.Messages();
    ASSERT_EQ(stored.size(), 1u);
    // The line break right after the address proves that To holds this one recipient only; the
    // second one has to appear in Cc.
    EXPECT_NE(stored[0].find("To: a@x.bg\n"), std::string::npos);
    EXPECT_NE(stored[0].find("Cc: b@x.bg"), std::string::npos);
    EXPECT_EQ(net::MimeMessage::Parse(stored[0]).Subject, name);
    const fs::path out = fs::path(folder_) / "unpacked";
    fs::create_directories(out);
    // Unpacking the archive must give the complete set of package tables, not only those with
    // rows.
    EXPECT_EQ(UnpackPackage(folder_ + "/" + name, out.string()), PackageTableFileNames());
    // A recipient's text that carries a header is refused by the sender.
    driver_.SetText(f->Mail, "a@b.bg\r\nBcc: x@y");
    ui::ScriptFolderAnswer(folder_);
    Ok();
    driver_.Click(f->BitBtn2);
    EXPECT_EQ(driver_.LastMessage(), "Грешка при изпращане!");
    // Still the one message of the earlier export: the refused one did not reach the server.
    EXPECT_EQ(smtp.Messages().size(), 1u);
}

TEST_P(EnteredJournalWindow, AReversedRowIsRedAndItsReversalRefused) {
    auto f = Journal("", false, "7073");
    ASSERT_EQ(Listed(*f), (std::vector<std::string>{"122-1"}));
    ui::DBGridCellStyle style;
    // The style is asked for directly by row and field, without painting the grid. Row 0 is the
    // only one listed, the document seeded with BelStorno 1.
    f->GRDGetCellStyle(0, "NDoc", style);
    EXPECT_EQ(style.FontColor, ui::clRed);
    Ok();
    // F6 acts on the current row, which Listed left on the reversed document.
    driver_.PressKey(*f, ui::VK_F6);
    EXPECT_EQ(driver_.LastMessage(),
              "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n"
              "Считано от 07.03.2014 г. операцията \"Сторно на сторното\" е забранена!");
    // The reversed rows leave the list; the posted documents stay.
    auto g = Journal();
    // One of the four documents is reversed, so three stay. N14 then keeps only the marked ones,
    // and of these three just 120 carries -1. The last check counts the server's table, where all
    // four are still present.
    g->N2Click();
    EXPECT_EQ(Listed(*g).size(), 3u);
    EXPECT_EQ(g->RecLb.Caption(), "Подготвени документи\r\n3 бр.");
    g->N14Click();
    EXPECT_EQ(Listed(*g), (std::vector<std::string>{"120-1"}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DbSysA.SYS_VD_A").AsInteger(), 4);
}

TEST_P(EnteredJournalWindow, AMarkIsWrittenOnTheServerAndInTheList) {
    auto f = Journal("12", false, "789");
    ASSERT_EQ(Listed(*f), (std::vector<std::string>{"121-1"}));
    // The handler is shared and the item passed to it decides the mark: N15 writes -1, N16 writes
    // 0.
    f->N15Click(f->N15);
    EXPECT_EQ(f->TBExport().FieldByName("ImpExpInd").AsInteger(), -1);
    EXPECT_EQ(Marks(), "120:-1/0 121:-1/1 122:0/0 640:0/0");
    f->N15Click(f->N16);
    // Unmarking resets the mark but not the user: 121 goes from 0/0 to -1/1 and then to 0/1.
    EXPECT_EQ(Marks(), "120:-1/0 121:0/1 122:0/0 640:0/0");
    EXPECT_EQ(f->TBExport().FieldByName("ImpExpInd").AsInteger(), 0);
}

TEST_P(EnteredJournalWindow, ThePrintShowsTheRowsUnderThePeriod) {
    auto f = Journal("5,12", false, "789");
    // The preview and the page catcher have to be in place before the click, which opens the
    // preview at once.
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    driver_.Click(f->PrnBtn);
    ASSERT_TRUE(pages);
    // The archive number appears joined, 120 and 1 as "120-1", and the stored 2024-03-04 as
    // 04.03.2024.
    EXPECT_EQ(testkit::PrintedRows(pages, {"ned", "Arh", "ndoc", "datasch"}),
              (std::vector<std::string>{"789|120-1|5|04.03.2024", "789|121-1|12|05.03.2024"}));
    EXPECT_EQ(
        testkit::PrintedTexts(pages, "FCap"),
        (std::vector<std::string>{"По счетоводна дата  за периода от 01.03.2024 до 31.03.2024"}));
    const auto path = testkit::PrintedTexts(pages, "PathL");
    ASSERT_FALSE(path.empty());
    // Only the beginning is compared, as the rest of the line comes from the caption with the
    // firm.
    EXPECT_EQ(path[0].rfind("(5-50)№555. ", 0), 0u);
}

TEST_P(EnteredJournalWindow, TheListGoesIntoAnXlsxFile) {
    auto f = Journal("5", false, "789");
    const std::string path = folder_ + "/journal.xlsx";
    std::string title, filter;
    // The request is copied out and checked after the click, while the answer names a file in the
    // test's folder.
    driver_.OnSaveFile([&](const ui::SaveFileRequest& r) {
        title = r.Title;
        filter = r.Filter;
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
    });
    // The closing message is a question here; "No" keeps the test from opening the file in another
    // program.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(f->XlsBtn);
    EXPECT_EQ(title, "Експортиране във файл");
    EXPECT_EQ(filter, "Excel Files (*.xlsx)|*.xlsx");
    EXPECT_EQ(driver_.LastMessage(),
              "Експортирането завърши успешно!\r\nЖелаете ли отваряне на файла?");
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::string texts;
    // An XLSX file is a ZIP archive whose workbook parts lie under "xl/". All of them are joined,
    // so the check does not depend on whether a heading is stored in the sheet or among the shared
    // strings.
    for (const std::string& entry : testkit::ZipNames(bytes))
        if (entry.rfind("xl/", 0) == 0)
            texts += testkit::ZipEntry(bytes, entry).value_or("");
    EXPECT_NE(texts.find("Стопанска операция"), std::string::npos);
    EXPECT_NE(texts.find("Година"), std::string::npos);
    // The time of entry must not be among the exported columns.
    EXPECT_EQ(texts.find("Час на въвеждане"), std::string::npos);
}

TEST_P(EnteredJournalWindow, TheMassReversalTakesTheFirmsServiceCode) {
    // The table gets the hash of the code, not the code itself, under the key made of the four
    // constants from the admin module.
    Exec("INSERT INTO DBSys.AdminSettings (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (" +
         std::to_string(admin::kServiceCodeVidRab) + ", " +
         std::to_string(admin::kServiceCodeSubRab) + ", " +
         std::to_string(admin::kServiceCodeNomer) + ", " +
         std::to_string(admin::kServiceCodeVidNastr) + ", '" + admin::HashServiceCode("482913") +
         "')");
    // Queues one answer for the password window. The pointer is used after this lambda returns,
    // which holds only because the callers pass string literals.
    const auto code = [this](const char* typed) {
        driver_.OnModal("PasswordDlg", [typed](ui::Form& f) {
            static_cast<ui::TInputForm&>(f).Value.SetText(typed);
            f.SetModalResult(ui::mrOk);
        });
    };
    auto f = Journal("5", false, "789");
    code("111111");
    f->N17Click();
    // Zero pending answers proves that the password window was really shown; without this check a
    // handler that did nothing would pass too. A wrong code ends without a message.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(driver_.Messages().empty());
    code("482913");
    // Both answers are for message windows and are used in the order queued: "Yes" for the
    // question, OK for the closing message.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    Ok();
    f->N17Click();
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши!");
    EXPECT_EQ(Value("SELECT BelStorno FROM DbSysA.SYS_VD_A WHERE SAR1 = 120").AsInteger(), 1);
}

// Ctrl+F (or Ctrl+Ф) finds the first row whose operation holds the text; F3 and F2 go on
// forwards and backwards, stopping after the last row or on the first.
TEST_P(EnteredJournalWindow, TheSearchWalksTheOperationsBothWays) {
    // Only 120 and 640 hold the searched word, with 121 between them and 122 after them, so both a
    // skipped row and a run past the last match can be seen.
    Exec("UPDATE DbSysA.SYS_VD_A SET StopOp = CASE SAR1 WHEN 120 THEN 'Продажба на стоки' WHEN "
         "121 THEN 'Наем' WHEN 640 THEN 'Продажба на услуги' ELSE 'Каса' END");
    auto f = Journal();
    ASSERT_EQ(Listed(*f), (std::vector<std::string>{"120-1", "121-1", "640-1", "122-1"}));
    const auto search = [this](const std::string& text) {
        // The text is captured by value, as the inner function runs only when the search window
        // opens, after this call has returned.
        driver_.OnModal("SearchFrm", [this, text](ui::Form& form) {
            auto& s = dynamic_cast<common::TSearchFrm&>(form);
            driver_.SetText(s.SText, text);
            driver_.Click(s.OkBtn);
        });
    };
    const auto current = [&] { return f->TBExport().FieldByName("Sar1").AsString(); };
    // Starting from the last row shows that Ctrl+F searches from the top and not from the current
    // row.
    f->TBExport().Last();
    search("Продажба");
    driver_.PressKey(*f, 'F', ui::ssCtrl);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(current(), "120");
    driver_.PressKey(*f, ui::VK_F3);
    EXPECT_EQ(current(), "640");
    // Nothing after 640 matches, so the search runs to the end of the table; F2 from there finds
    // 640 again.
    driver_.PressKey(*f, ui::VK_F3);
    EXPECT_TRUE(f->TBExport().Eof());
    driver_.PressKey(*f, ui::VK_F2);
    EXPECT_EQ(current(), "640");
    driver_.PressKey(*f, ui::VK_F2);
    EXPECT_EQ(current(), "120");
    // Backwards from the first match: no earlier row holds it, the first row stays.
    driver_.PressKey(*f, ui::VK_F2);
    EXPECT_EQ(current(), "120");
    search("Заплати");
    Ok();
    driver_.PressKey(*f, U'Ф', ui::ssCtrl);
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
    // The text is remembered even when no row holds it.
    EXPECT_EQ(f->SearchStr, "Заплати");
}

// F10 in a date field opens the calendar; a double click in Mail the e-mail catalogue, whose
// chosen address goes into Mail; N18 selects every row, which N1 then takes off the list.
TEST_P(EnteredJournalWindow, TheCalendarTheMailListAndTheWholeSelection) {
    Exec("INSERT INTO DBKart.Kart_EMail (Id, Text_Text, EMail) VALUES ('1', 'Склад Варна', "
         "'varna@x.bg'), ('2', 'Склад Русе', 'ruse@x.bg')");
    auto f = Journal();
    driver_.OnModal("Calendar_Frm", [this](ui::Form& c) {
        auto& calendar = static_cast<common::TCalendar_Frm&>(c).Calendar;
        driver_.SelectDay(calendar, core::StrToDate("10.03.2024"));
        driver_.SelectDay(calendar, core::StrToDate("10.03.2024"));
    });
    // The calendar serves the field that has the focus, so ToDate is focused before F10 and is the
    // one that changes.
    driver_.Focus(f->ToDate);
    driver_.PressKey(*f, ui::VK_F10);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->ToDate.Text(), "10.03.2024");
    driver_.OnModal("FormHelp", [this](ui::Form& form) {
        auto& w = dynamic_cast<common::TFormHelp&>(form);
        EXPECT_EQ(w.CDSHelp.RecordCount(), 2);
        // The second entry is chosen, so an address always taken from the first row would fail the
        // test.
        ASSERT_TRUE(w.CDSHelp.Locate("EMail", {data::Value("ruse@x.bg")}, {}));
        driver_.Click(w.OkBtn);
    });
    driver_.DblClick(f->Mail);
    EXPECT_EQ(f->Mail.Text(), "ruse@x.bg");
    f->N18Click();
    EXPECT_EQ(f->GRD.SelectedRows().size(), 4u);
    // All four rows leave the list, while the server's table, checked next, still has its four
    // documents.
    f->N1Click();
    EXPECT_EQ(f->RecLb.Caption(), "Подготвени документи\r\n0 бр.");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DbSysA.SYS_VD_A").AsInteger(), 4);
}

// User 3 in the personal mode (101 on, 105 off) sees the documents of users 3, 7 and 9.
class PersonalJournalWindow : public EnteredJournalWindow {
protected:
    // The user, the setting and the list of visible users belong to the server's data before
    // anyone logs in; WhoLogsIn has to name the same user and password as added here.
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(3, "Иван Иванов", "x3333");
        server.FirmExec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                        "(5, 50, 555, 101, 'True')");
        server.FirmExec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, VisibleUsers) VALUES (3, '7,9')");
    }
    testkit::Login WhoLogsIn() const override { return {3, "x3333", appserver::kDemoFirmId}; }
};

TEST_P(PersonalJournalWindow, TheUserFilterIsHisAndTheServerKeepsToIt) {
    // Document 120 stays with user 1, the only one outside 3, 7 and 9, so it is the one that has
    // to be missing from the list.
    Exec("UPDATE DbSysA.SYS_VD_A SET SPOT = CASE SAR1 WHEN 121 THEN 7 WHEN 640 THEN 9 WHEN 122 "
         "THEN 3 ELSE 1 END");
    // The login's filter row: VisibleUsers is its twelfth value.
    common::CurrentSession().UserFilter = std::string(11, '\0') + "7,9" + std::string(1, '\0');
    auto f = Journal();
    EXPECT_EQ(f->UserFilt.Text(), "3,7,9");
    EXPECT_FALSE(f->UserPanel.Visible());
    EXPECT_EQ(Listed(*f), (std::vector<std::string>{"121-1", "640-1", "122-1"}));
    // The filter changed by hand: the server still gives only his users' documents.
    f->UserFilt.SetText("1");
    driver_.PressKey(*f, ui::VK_F12);
    EXPECT_EQ(Listed(*f), (std::vector<std::string>{"121-1", "640-1", "122-1"}));
}

// Parameterised tests run only for a fixture instantiated like this. The tests belong to the
// fixture named in them, so the personal one needs its own line and does not repeat the tests of
// its base.
PELVA_BOTH_MODES(EnteredJournalWindow);
PELVA_BOTH_MODES(PersonalJournalWindow);

} // namespace entered_journal_window_test
} // namespace exchange
