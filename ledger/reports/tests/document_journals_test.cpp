// The journals of entered documents (845, 850, 855, 856) and the reprints (998, 999), read
// through the server in both modes and shown in their layouts.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "documents/DocumentServices.h"
#include "ledger/reports/DocumentReprints.h"
#include "ledger/reports/registers/EnteredDocumentJournals.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/report/TextFit.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/YearMonthAnswers.h"
#include "testing/day/TestDay.h"

namespace ledger {
namespace document_journals_test {

// Builds the journals and reprints from two seeded documents of March 2012 and compares what
// reaches the preview. Each caught preview is stored as a caption with its pages, in the order
// shown, and the tests read the printed texts by item name. Some tests first move the daily rows
// to the archive, by plain SQL or by the server's daily processing, to show that the reports still
// find them. Others read the server's rows without a layout, replace the print service, or answer
// a whole chain of input forms. An answer for a window must be queued before the call that opens
// it.
struct Shown {
    std::string Caption;
    std::shared_ptr<report::PreparedPages> Pages;
};

// Fixture with the seeded documents and the list of caught previews. The headers in SYS_VD_D and
// the entries in SYS_VS_D belong together by year, month, NED, SAR1 and SAR2, so a new document
// needs the same five values in both inserts.
class DocumentJournals : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The expected sums such as "194.00" depend on this mask.
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().QuantityMask = "0.000";
        // Gives the name for KWidDoc 1, which the invoice carries; the month journal prints it as
        // "1 - Фактура".
        Exec("INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура')");
        // March 2012: the invoice 789 (10-10) with three postings, and a manual posting 888
        // (11-11) that was reversed.
        Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, "
             "DataSch, KWidDoc, StopOp, SPOT, NPapka, BelStorno, DataW) VALUES "
             "(2012, 3, 789, 10, 10, '1500', '2012-03-05', '2012-03-05', 1, 'Продажба', 1, 4, "
             "0, '2012-03-05'), (2012, 3, 888, 11, 11, '7', '2012-03-06', '2012-03-06', 2, "
             "'Корекция', 1, 5, 1, '2012-03-06')");
        // The invoice's debit sums are 120 + 24 + 50 = 194 and the reversed posting's is 30. Many
        // expectations below count these rows: three without the reversed document, four with it.
        Exec("INSERT INTO DbSysD.SYS_VS_D (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, "
             "DtAN1, DtAN2, SumDt, KolDt, KtSm, KtAn1, SumKt, KolKt, Text) VALUES "
             "(2012, 3, 789, 10, 10, 1, 1, '411', '15', '1500', 120, 0, '702', '', 120, 0, "
             "'Стока'), "
             "(2012, 3, 789, 10, 10, 1, 2, '411', '15', '1500', 24, 0, '4532', '', 24, 0, "
             "'ДДС'), "
             "(2012, 3, 789, 10, 10, 2, 3, '702', '', '', 50, 0, '304', '7', 50, 2, 'Изписване'), "
             "(2012, 3, 888, 11, 11, 1, 1, '501', '', '', 30, 0, '411', '15', 30, 0, 'Каса')");
    }
    // The service outlives a test, and the reprint test gives it a lambda that refers to a local
    // vector. Left in place, it would refer to a vector that no longer exists.
    void TearDown() override {
        documents::Services().PrintPostedDocument = nullptr;
        FirmModes::TearDown();
    }

    // Queues the answer for one preview, so it is called again before each further report that
    // should show one. Pages is null when the form has no QR report, and the tests dereference it
    // without a check of their own.
    void CatchPreview() {
        reporting::InstallPreviewWindow();
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            shown_.push_back({f.Caption(), p.QR ? p.QR->Prepared() : nullptr});
            // Closes the preview so that the report call can return to the test.
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    static std::vector<std::string> Texts(const report::PreparedPages& pages,
                                          const std::string& name) {
        return testkit::PrintedTexts(pages, name);
    }
    // Copies both tables before emptying either. SELECT * matches columns by position, so the
    // daily and archive tables must keep the same column order.
    void MoveToArchive() {
        Exec("INSERT INTO DbSysA.SYS_VD_A SELECT * FROM DbSysD.SYS_VD_D;"
             "INSERT INTO DbSysA.SYS_VS_A SELECT * FROM DbSysD.SYS_VS_D;"
             "DELETE FROM DbSysD.SYS_VS_D; DELETE FROM DbSysD.SYS_VD_D");
    }
    // The rows of the period journal as the server returns them (none when it answers False).
    std::unique_ptr<data::MemTable> PeriodRows(bool all, const std::string& type,
                                               const std::string& account,
                                               const std::string& contragent) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        std::unique_ptr<data::MemTable> rows;
        // Array "D" and March 2012 are fixed here; the helper varies just the filters. When the
        // server answers False the pointer stays null, so callers assert it before counting rows.
        if (common::ConnectedServer().Rep_DVD_vl("D", "01.03.2012", "31.03.2012", all, stream, size,
                                                 idx, type, "", false, account, contragent)) {
            // EXPECT is used because the ASSERT macros cannot stand in a function that returns a
            // value.
            EXPECT_TRUE(data::StreamToClientDataSet(stream, rows, size, idx, true));
            rows->Open();
        }
        return rows;
    }

    // Grows with each caught preview and is not cleared within a test, so an unchanged size shows
    // that a call opened no preview.
    std::vector<Shown> shown_;
};

// The last argument true leaves out documents with BelStorno set, so 888 is missing from the first
// print and adds a fourth line and a second sum of 30.00 to the next.
TEST_P(DocumentJournals, MonthJournalWithoutReversedDocuments) {
    CatchPreview();
    BuildEnteredDocumentsJournal(2012, 3, true);
    ASSERT_EQ(shown_.size(), 1u);
    const auto& pages = *shown_[0].Pages;
    EXPECT_EQ(Texts(pages, "ArhNom"), (std::vector<std::string>{"10-10", "10-10", "10-10"}));
    EXPECT_EQ(Texts(pages, "WidDocCap"), std::vector<std::string>{"1 - Фактура"});
    EXPECT_EQ(Texts(pages, "NDoc"), std::vector<std::string>{"1500"});
    EXPECT_EQ(Texts(pages, "SumDtSum"), std::vector<std::string>{"194.00"});
    // An account is printed with five analytic levels, and the empty ones keep their slashes: 411
    // with 15 and 1500 gives "411/15/1500///", and 702 alone gives "702/////".
    EXPECT_EQ(Texts(pages, "DTSMAn"),
              (std::vector<std::string>{"411/15/1500///", "411/15/1500///", "702/////"}));
    // The heading carries the current day of the test clock, not the month asked for.
    EXPECT_EQ(Texts(pages, "QRL"),
              std::vector<std::string>{"ДНEВНИК НА ВЪВЕДЕНИТЕ ДОКУМЕНТИ за " +
                                       core::FormatDateTime("dd.mm.yyyy", testkit::Now())});
    EXPECT_EQ(shown_[0].Caption, "(3-308)№845 Дневник на въведените документи");
    EXPECT_TRUE(report::FindTextFaults(pages).empty())
        << report::DescribeFaults(report::FindTextFaults(pages));

    CatchPreview();
    BuildEnteredDocumentsJournal(2012, 3, false);
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_EQ(Texts(*shown_[1].Pages, "ArhNom").size(), 4u);
    EXPECT_EQ(Texts(*shown_[1].Pages, "SumDtSum"), (std::vector<std::string>{"194.00", "30.00"}));

    // April has no documents, so no preview answer is queued; the call ends in the message.
    BuildEnteredDocumentsJournal(2012, 4, false);
    EXPECT_EQ(shown_.size(), 2u);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

// The same document is asked for twice, first from the daily tables without a type (0), then from
// the archive with type 789. Both prints must agree in everything the loop compares.
TEST_P(DocumentJournals, EntriesOfOneDocumentInTheDailyArrayAndInTheArchive) {
    CatchPreview();
    ShowDocumentEntriesReport(2012, 3, 10, 10, 0, {});
    MoveToArchive();
    CatchPreview();
    ShowDocumentEntriesReport(2012, 3, 10, 10, 789, {});
    ASSERT_EQ(shown_.size(), 2u);
    for (const auto& s : shown_) {
        EXPECT_EQ(s.Caption, "СЧЕТОВОДНИ СТАТИИ ПО АРХИВЕН НОМЕР ДОКУМЕНТ");
        EXPECT_EQ(Texts(*s.Pages, "KtSmAn"),
                  (std::vector<std::string>{"702/////", "4532/////", "304/7////"}));
        EXPECT_EQ(Texts(*s.Pages, "PapkaL"), std::vector<std::string>{"Папка: 4"});
        EXPECT_EQ(Texts(*s.Pages, "DataL"),
                  std::vector<std::string>{"Счетоводна дата: 05.03.2012"});
    }
    // No document has these numbers, so the message appears and the two earlier previews remain
    // the last.
    ShowDocumentEntriesReport(2012, 3, 99, 99, 0, {});
    EXPECT_EQ(shown_.size(), 2u);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
    // Another type under the same numbers is no such document.
    ShowDocumentEntriesReport(2012, 3, 10, 10, 888, {});
    EXPECT_EQ(shown_.size(), 2u);
}

TEST_P(DocumentJournals, AfterTheDailyProcessingTheArchiveAndTheYesterdayCopiesAreRead) {
    // The first call copies the archive, the second adds the day into it.
    ASSERT_TRUE(common::ConnectedServer().NatrupDayToArh(true));
    ASSERT_TRUE(common::ConnectedServer().NatrupDayToArh(true));
    // Confirms that the processing emptied the daily headers; otherwise the prints below could
    // still be reading the daily rows.
    ASSERT_EQ(Number("SELECT count(*) FROM DbSysD.SYS_VD_D"), 0);
    CatchPreview();
    // Type 0 matches here as well, and the three entries now come from the archive.
    ShowDocumentEntriesReport(2012, 3, 10, 10, 0, {});
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(Texts(*shown_[0].Pages, "ArhNom").size(), 3u);
    // The yesterday journal applies the filter it asks.
    CatchPreview();
    BuildYesterdayDocumentsJournal(2012, 3, true);
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_EQ(Texts(*shown_[1].Pages, "ArhNom").size(), 3u);
    EXPECT_EQ(shown_[1].Caption, "(3-311)№813 Дневник на въведените документи - вчера");
    CatchPreview();
    BuildYesterdayDocumentsJournal(2012, 3, false);
    ASSERT_EQ(shown_.size(), 3u);
    EXPECT_EQ(Texts(*shown_[2].Pages, "ArhNom").size(), 4u);
    // Today's journal of the month is empty now.
    BuildEnteredDocumentsJournal(2012, 3, false);
    // The same call would list four entries before the processing; with the daily table empty it
    // shows no new preview.
    EXPECT_EQ(shown_.size(), 3u);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

// Counts entries, not documents. Here true means that reversed documents are included, the
// opposite of the flag in BuildEnteredDocumentsJournal, where true drops them: true gives 4 rows
// and false gives 3.
TEST_P(DocumentJournals, PeriodJournalFiltersAreBound) {
    auto rows = PeriodRows(true, "", "", "");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 4);
    rows = PeriodRows(false, "", "", "");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 3);
    // The account with its first level on either side; "*" and empty levels match any.
    rows = PeriodRows(true, "", "411,15,*,,,", "");
    ASSERT_TRUE(rows);
    // The first two entries of the invoice have 411/15 on the debit side and the entry of 888 has
    // it on the credit side, which makes three. The third entry, 702 against 304, does not match.
    EXPECT_EQ(rows->RecordCount(), 3);
    rows = PeriodRows(true, "789", "304", "");
    ASSERT_TRUE(rows);
    // Type and account apply together: 304 stands on the credit side of one entry of 789.
    EXPECT_EQ(rows->RecordCount(), 1);
    rows = PeriodRows(false, "", "", "15");
    ASSERT_TRUE(rows);
    // Contragent 15 occurs in three entries, but the one of 888 is reversed and left out by the
    // false flag.
    EXPECT_EQ(rows->RecordCount(), 2);
    // Quotes in the account or contragent must not widen the result: the server answers False and
    // the helper returns null.
    EXPECT_FALSE(PeriodRows(true, "", "411' OR '1'='1", ""));
    EXPECT_FALSE(PeriodRows(true, "", "", "' OR 1=1 --"));
    // A type that is not a number raises an error, where the two filters above give no rows.
    EXPECT_THROW(PeriodRows(true, "78x", "", ""), core::Error);
}

TEST_P(DocumentJournals, SummaryPeriodJournalWithTheDeclaration) {
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (4, 802, 880, "
         "821, 'True')");
    CatchPreview();
    // The end of the period is passed before its start. Swapped dates would still compile; the
    // heading checked below, from 01.03 to 31.03, shows which is which.
    BuildEnteredDocumentsJournalForPeriod("D", true, "789", "", "", true, "1",
                                          core::EncodeDate(2012, 3, 31),
                                          core::EncodeDate(2012, 3, 1));
    ASSERT_EQ(shown_.size(), 1u);
    const auto& pages = *shown_[0].Pages;
    EXPECT_EQ(shown_[0].Caption, "(3-308)№855. Дневник на въведените документи *");
    // NDocR is printed for each entry in the detailed form, so its absence marks the summary; the
    // sum of 194.00 is still there.
    EXPECT_TRUE(Texts(pages, "NDocR").empty());
    EXPECT_EQ(Texts(pages, "SumDtSum"), std::vector<std::string>{"194.00"});
    EXPECT_EQ(Texts(pages, "NedL"), std::vector<std::string>{"(НЕД:789) № док:1500"});
    EXPECT_EQ(Texts(pages, "DateL"),
              std::vector<std::string>{"Документи въведени на 05.03.2012 г."});
    EXPECT_EQ(Texts(pages, "TitleL"),
              std::vector<std::string>{
                  "Декларация – опис на представени документи за счетоводно отразяване"});
    EXPECT_EQ(Texts(pages, "GodinaL"),
              std::vector<std::string>{"За периода от 01.03.2012 г. до 31.03.2012 г."});
    EXPECT_EQ(Texts(pages, "DeclarText").size(), 1u);
    EXPECT_TRUE(report::FindTextFaults(pages).empty())
        << report::DescribeFaults(report::FindTextFaults(pages));

    // The yesterday copies exist only after a daily processing.
    BuildEnteredDocumentsJournalForPeriod("DK", true, "", "", "", false, "",
                                          core::EncodeDate(2012, 3, 31),
                                          core::EncodeDate(2012, 3, 1));
    // The caption list still holds just the first print, so the "DK" array gave no preview.
    EXPECT_EQ(shown_.size(), 1u);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

// Puts a February document of folder 4 into the archive next to the March ones in the daily
// tables, so the list is right only if it joins both arrays. It reuses type 888 with other archive
// numbers, 3-3.
TEST_P(DocumentJournals, FolderListOfBothArrays) {
    Exec("INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch, SPOT, "
         "NPapka, DataW) VALUES (2012, 2, 888, 3, 3, '2', '2012-02-10', 1, 4, '2012-02-10')");
    Exec("INSERT INTO DbSysA.SYS_VS_A (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, SumDt, "
         "KtSm, SumKt) VALUES (2012, 2, 888, 3, 3, 1, 1, '602', 15, '401', 15)");
    CatchPreview();
    // As in the period journal, the end date comes before the start date; the caption prints them
    // in calendar order.
    BuildDocumentsByFolderList("4", core::EncodeDate(2012, 3, 31), core::EncodeDate(2012, 2, 1));
    ASSERT_EQ(shown_.size(), 1u);
    const auto& pages = *shown_[0].Pages;
    EXPECT_EQ(Texts(pages, "ArhL").size(), 2u); // 3-3 of February and 10-10 of March
    EXPECT_EQ(Texts(pages, "NPapka"), (std::vector<std::string>{"4", "4"}));
    EXPECT_EQ(shown_[0].Caption,
              "(3-308)№856. Списък на въведените документи по папки от 01.02.2012 до 31.03.2012");
    CatchPreview();
    BuildDocumentsByFolderList("", core::EncodeDate(2012, 3, 31), core::EncodeDate(2012, 2, 1));
    ASSERT_EQ(shown_.size(), 2u);
    // An empty folder number means all folders: the two documents of folder 4 and the one of
    // folder 5. The reversed 888 is listed too.
    EXPECT_EQ(Texts(*shown_[1].Pages, "ArhL").size(), 3u);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The folder must be a plain number. This text is refused with a message that needs its OK,
    // and no list is shown.
    BuildDocumentsByFolderList("4 OR 1=1", core::EncodeDate(2012, 3, 31),
                               core::EncodeDate(2012, 2, 1));
    EXPECT_EQ(shown_.size(), 2u);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден номер на папка!");
}

TEST_P(DocumentJournals, ReprintFindsTheDocumentAndHandsItToThePrintRouter) {
    struct Printed {
        std::int64_t Ned, Sar1, Sar2;
        core::DateTime Date;
    };
    std::vector<Printed> printed;
    // The service receives the date before the two archive numbers, while Printed stores it last,
    // so the order in the braces below differs from the parameter list on purpose.
    documents::Services().PrintPostedDocument = [&](std::int64_t ned, bool, const std::string&,
                                                    core::DateTime date, std::int64_t s1,
                                                    std::int64_t s2) {
        printed.push_back({ned, s1, s2, date});
    };
    ReprintPostedDocument(2012, 3, "789", 10, 10, "");
    // Finds the document by its number 1500 with both archive numbers 0 and blanks around the
    // type. The router must still get 789, 10 and 10, the values of the document found and not
    // those passed in.
    ReprintPostedDocument(2012, 3, " 789 ", 0, 0, "1500");
    ASSERT_EQ(printed.size(), 2u);
    for (const auto& p : printed) {
        EXPECT_EQ(p.Ned, 789);
        EXPECT_EQ(p.Sar1, 10);
        EXPECT_EQ(p.Sar2, 10);
        EXPECT_EQ(p.Date, core::EncodeDate(2012, 3, 5));
    }
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReprintPostedDocument(2012, 3, "78x", 10, 10, "");
    EXPECT_EQ(driver_.LastMessage(), "Невалиден номер на екранен документ!");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReprintPostedDocument(2012, 4, "789", 10, 10, "");
    EXPECT_EQ(driver_.LastMessage(), "Не съществува документ, извикан за отпечатване.");
    // Neither the malformed type nor the month without the document reached the print service.
    EXPECT_EQ(printed.size(), 2u);
}

// Goes back once from the archive number to the month. The year is answered a single time, so a
// step back that went as far as the year would leave the chain without an answer.
TEST_P(DocumentJournals, ArchiveEntryGoesBackAStepAndShowsTheDocument) {
    const auto month = [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "3");
        driver_.Click(*f.FindControl("OkBtn"));
    };
    testkit::AnswerYear(driver_, "2012");
    driver_.OnModal("TFormMes", month);
    driver_.OnModal("TFormArhNo", driver_.PressButton("BackBtn"));
    driver_.OnModal("TFormMes", month);
    driver_.OnModal("TFormArhNo", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "10");
        driver_.SetText(*f.FindControl("Edit2"), "10");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    std::vector<std::string> rows;
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        // The grid is read while the window is open; once the chain ends, ReportInfoWindow returns
        // null, as the last check shows.
        const auto& grid = reporting::ReportInfoWindow()->InfoSG;
        for (int r = 0; r < grid.RowCount(); ++r)
            rows.push_back(grid.Cells(0, r) + "=" + grid.Cells(1, r));
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    CatchPreview();
    AskDocumentEntriesByArchive("850. Счетоводни статии по архивен номер на документ");
    // Zero pending answers proves that every queued form was opened, including the second month
    // form.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(rows, (std::vector<std::string>{"Година=2012", "Месец=3", "Арх.1=10", "Арх.2=10"}));
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(Texts(*shown_[0].Pages, "ArhNom").size(), 3u);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

TEST_P(DocumentJournals, PeriodEntryStepsBackAsItsChainGoes) {
    std::vector<std::string> asked;
    // Both helpers write the form's class into asked before clicking, so the list records the real
    // order of the windows. They hold references to this test's locals and are used up before it
    // ends.
    const auto ok = [&](ui::Form& f) {
        asked.push_back(f.ClassName());
        driver_.Click(*f.FindControl("BitBtn1"));
    };
    const auto back = [&](ui::Form& f) {
        asked.push_back(f.ClassName() + " назад");
        driver_.Click(*f.FindControl("BackBtn"));
    };
    // The dates are typed first and ok is called last, because its click closes the form.
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2012");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
        ok(f);
    });
    driver_.OnModal("TFormPotr", ok);
    driver_.OnModal("TUniBoxForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "789");
        ok(f);
    });
    driver_.OnModal("TFormAccount", ok); // no account: the contragent is asked
    // Going back skips the form just before: from here the chain returns to TUniBoxForm and not to
    // TFormAccount, and from TWidDnevnikForm below it returns to TFormAccount and not to
    // TNDostForm. The forms in between are then asked again, which is why they are queued several
    // times.
    driver_.OnModal("TNDostForm", back); // back to the document type
    driver_.OnModal("TUniBoxForm", ok);  // the type typed stays
    driver_.OnModal("TFormAccount", ok);
    driver_.OnModal("TNDostForm", ok);
    driver_.OnModal("TWidDnevnikForm", back); // the filter goes back to the account
    driver_.OnModal("TFormAccount", ok);
    driver_.OnModal("TNDostForm", ok);
    // The same form class asks two questions in a row, so it needs two answers here besides the
    // one that went back.
    driver_.OnModal("TWidDnevnikForm", ok); // "Всички"
    driver_.OnModal("TWidDnevnikForm", ok); // "Подробна"
    driver_.OnModal("TFormSprCr", ok);
    CatchPreview();
    AskEnteredDocumentsJournalForPeriod("855. Дневник на въведените документи за период", "D");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // Fourteen windows, one for each answer queued above; the preview is answered as well but does
    // not write to this list.
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "TFormPeriodi", "TFormPotr", "TUniBoxForm", "TFormAccount",
                         "TNDostForm назад", "TUniBoxForm", "TFormAccount", "TNDostForm",
                         "TWidDnevnikForm назад", "TFormAccount", "TNDostForm", "TWidDnevnikForm",
                         "TWidDnevnikForm", "TFormSprCr"}));
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].Caption, "(3-308)№855. Дневник на въведените документи *");
    // All documents of type 789 in detail: the three lines of 1500.
    EXPECT_EQ(Texts(*shown_[0].Pages, "NDocR").size(), 3u);
}

// Runs each test of the fixture in both modes, so the expectations above must hold in either one.
PELVA_BOTH_MODES(DocumentJournals);

} // namespace document_journals_test
} // namespace ledger
