// The checks of the VAT ledgers on both roads: the ledger against the postings on the VAT
// accounts, the invoice numbering check, the comparison with the revenue agency's ledger written
// as a spreadsheet, and the two procedures the server refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/ShownMessages.h"
#include "testing/YearMonthAnswers.h"
#include "vat/VatLedgerReconciliations.h"
#include "vat/posting/VatLedgerChecks.h"

namespace vat {
namespace vat_ledger_checks_test {

// Runs the ledger checks and the two server-refused operations through their windows, with answers
// queued beforehand and results read from messages, printed pages, a spreadsheet or a result
// table. Row and Posting build the data: a ledger row and its posting meet through the archive
// number, which Row hands out by counting calls. The order of the Row calls in a test therefore
// decides which sar a Posting must name. Queued answers are used up as the windows open, and a
// pending count of zero at the end shows that the expected windows did appear.
class VatLedgerChecks : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Ws().Session().AmountMask = "0.00";
        Ws().Session().Nastr_4_802_700_3 = true;
        // The customer's VAT number is the one the agency rows carry in VATIN, so both sides can
        // be matched. The day state '809' lets the posting comparison run; a test changes it later
        // to see the call stopped.
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, DanN) VALUES"
             " ('15', 'Първи ООД', 'BG111111111');"
             "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2013, 6, '2013-06-01', '2013-06-30'), (2013, 7, '2013-07-01', '2013-07-31');"
             "DELETE FROM DBSys.DayState; INSERT INTO DBSys.DayState (State) VALUES ('809');"
             "INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (1, '4532'), (3, '4531')");
    }
    // The extra columns and values are pasted into the statement as they stand, so both lists must
    // be given together and in the same order. Sar1 is 1 for the first call of a test, 2 for the
    // second and so on, and Sar2 stays 1. DataDoc is 10 June 2013 whatever the period.
    void Row(int period, int vid, const std::string& ndoc, const std::string& columns = "",
             const std::string& values = "") {
        Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, NDoc, IdCust, DataDoc, Sar1,"
             " Sar2" +
             (columns.empty() ? "" : ", " + columns) + ") VALUES (2013, " + std::to_string(period) +
             ", " + std::to_string(vid) + ", '" + ndoc + "', '15'," + " '2013-06-10', " +
             std::to_string(++sar_) + ", 1" + (values.empty() ? "" : ", " + values) + ")");
    }
    // A posting line of the archive on the account for the document of archive number sar.
    void Posting(const std::string& account, int sar, double debit, double credit) {
        // The month is fixed at 6 and SAR2 at 1, which fits the rows that Row writes for period 6.
        // The growing line number keeps the lines of a test apart.
        Exec("INSERT INTO DBSysA.S_MST_A (Smetka, Godina, Mesec, No, NED, SAR1, SAR2, SARN, NStat,"
             " SumDt, SumKt) VALUES ('" +
             account + "', 2013, 6, " + std::to_string(++line_) + ", 1, " + std::to_string(sar) +
             ", 1, 1, 1, " + std::to_string(debit) + ", " + std::to_string(credit) + ")");
    }
    void AnswerYearAndPeriod(int period) {
        testkit::AnswerYear(driver_, "2013");
        testkit::AnswerVatPeriod(driver_, std::to_string(period));
    }
    void AnswerPeriodOfDates(const std::string& from, const std::string& to) {
        // The dates are captured by value because the handler runs when the window opens, after
        // this function has returned and its parameters are gone.
        driver_.OnModal("TFormPeriodi", [this, from, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), from);
            driver_.SetText(*f.FindControl("Fin"), to);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    std::vector<std::string> MessagesShown() const { return testkit::MessageTexts(driver_); }
    int sar_ = 0, line_ = 0;
};

// Each ledger row whose document VAT differs from its postings on the VAT account is one message;
// the accounts are the firm's parameter accounts; rows without postings are passed over.
TEST_P(VatLedgerChecks, LedgerAgainstPostings) {
    // The documents themselves carry VAT too: 50 and 20 for the two sales, 20 for the purchase.
    // These are the same amounts as in the ledger rows below.
    Exec("INSERT INTO DBSys.F_PROD (NDoc, DDS) VALUES ('77', 50), ('78', 20);"
         "INSERT INTO DBSys.F_Dost (NDost, NDoc, DDS) VALUES ('15', '300', 20)");
    Row(6, 1, "77", "ObDDS", "50"); // sar 1
    Row(6, 1, "78", "ObDDS", "20"); // sar 2
    Row(6, 2, "300", "Dost_DDS20", "20");
    Row(6, 1, "79", "ObDDS", "5");       // sar 4, no postings
    Row(6, 9, "301", "Dost_DDS20", "1"); // the imported ledger has no account of its own
    Posting("4532", 1, 0, 45);
    Posting("4532", 2, 0, 20);
    Posting("4531", 3, 18, 0);
    Posting("4531", 5, 7, 0);
    // Sale 77 has 50 against 45 posted and purchase 300 has 20 against 18, so both are reported.
    // Sale 78 agrees at 20, 79 has no posting, and the Vid 9 row stays silent although 7 is posted
    // for its number.
    EXPECT_EQ(VatLedgerPostingDifferences(2013, 6),
              (std::vector<std::string>{"4532 77- DDS:50 mst:45", "4531 300- DDS:20 mst:18"}));

    AnswerYearAndPeriod(6);
    driver_.OnModal("TFormSprCr",
                    [this](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    CompareVatLedgerWithPostings("Сравнение");
    EXPECT_EQ(MessagesShown(),
              (std::vector<std::string>{"4532 77- DDS:50 mst:45", "4531 300- DDS:20 mst:18"}));
    // The year, period and TFormSprCr answers have all been used, so nothing is left over that
    // could answer a window in the second part.
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    // An interrupted daily processing: nothing is asked.
    Exec("UPDATE DBSys.DayState SET State = '8062'");
    // No answers are queued for this call; the day state has to stop it before the year and period
    // are asked.
    CompareVatLedgerWithPostings("Сравнение");
    EXPECT_EQ(driver_.LastMessage(),
              "Необходимо е първо да стартирате всекидневни обработки - (2.890.800)!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Gaps and repeats of the own invoice numbers print as red findings; a clean period has none.
TEST_P(VatLedgerChecks, NumberingCheck) {
    // The number 3 is missing and 5 occurs twice, which gives one gap and two repeat findings, one
    // for each of the two rows.
    for (const char* n : {"1", "2", "4", "5", "5"})
        Row(6, 1, n, "ObDanOsn, ObDDS", "100, 20");
    // Invoice 6 exists as a document dated in June but has no ledger row, which is a finding of
    // its own kind.
    Exec("INSERT INTO DBSys.F_PROD (NDoc, OtData, ObSuma, DDS) VALUES ('6', '2013-06-20', 12, 2)");
    // A lone invoice in July. The jump from 5 or 6 in June to 8 must not count as a gap, since
    // July is expected to come out with no findings.
    Row(7, 1, "8");
    AnswerYearAndPeriod(6);
    std::vector<std::pair<std::string, bool>> texts;
    std::vector<std::string> ranges, percap;
    // Reads the prepared pages while the preview is open and then closes it with Escape so that
    // the print call can return. Capturing by reference works because the vectors outlive that
    // call. The cast to a reference throws if another kind of form arrives.
    driver_.OnModal("Preview_form", [&](ui::Form& f) {
        const auto pages = dynamic_cast<reporting::TPreview_form&>(f).QR->Prepared();
        for (int i = 0; i < pages->PageCount(); ++i)
            for (const report::PageItem& item : pages->Page(i)->Items) {
                if (item.Name == "QText")
                    texts.emplace_back(item.Text, item.Font.FontColor == ui::clRed);
                if (item.Name == "QRange")
                    ranges.push_back(item.Text);
                if (item.Name == "Percap")
                    percap.push_back(item.Text);
            }
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    PrintVatLedgerCheck("Проверка на дневниците по ЗДДС");
    EXPECT_EQ(texts, (std::vector<std::pair<std::string, bool>>{{"Липсващи номера", true},
                                                                {"Повторен номер", true},
                                                                {"Повторен номер", true},
                                                                {"Няма ред в дневника", true}}));
    // The ranges stand in the same order as the texts above: the gap 3 - 3, the repeated 5 twice,
    // then the unlisted 6.
    EXPECT_EQ(ranges, (std::vector<std::string>{"3 - 3", "5 - 5", "5 - 5", "6 - 6"}));
    EXPECT_EQ(percap, std::vector<std::string>{"За периода 01.06.2013 до 30.06.2013"});

    AnswerYearAndPeriod(7);
    PrintVatLedgerCheck("Проверка на дневниците по ЗДДС");
    // With no findings a message takes the place of the preview, so no preview handler is queued
    // for this run.
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// A purchase whose VAT differs from the agency's row is written to the chosen spreadsheet.
TEST_P(VatLedgerChecks, RevenueAgencyDifferencesGoToASpreadsheet) {
    // Our row has VAT 24 and the agency's 20. The numbers "0000000300" and "300" and the two
    // spellings of the VAT number must be taken as equal; otherwise the pair would fall apart into
    // two one-sided differences instead of the one counted below.
    Row(6, 2, "0000000300", "Dost_20, Dost_DDS20", "120, 24");
    Row(6, 9, "300", "Dost_20, Dost_DDS20, SFL, VATIN", "120, 20, 1, 'bg111111111'");
    Row(7, 2, "301", "Dost_20, Dost_DDS20", "120, 24");
    // 24 against 24.004 is less than a cent apart and must not be reported.
    Row(7, 9, "301", "Dost_20, Dost_DDS20, SFL, VATIN", "120, 24.004, 1, 'BG111111111'");
    // The process id and the mode are part of the name, so parallel runs and the two modes do not
    // write to the same file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("nap-diff-" + std::to_string(::getpid()) + "-" +
                               std::to_string(static_cast<int>(GetParam())) + ".xlsx"))
                                 .string();
    AnswerPeriodOfDates("01.06.2013", "30.06.2013");
    driver_.OnSaveFile([path](const ui::SaveFileRequest& r) {
        EXPECT_NE(r.Filter.find("*.xlsx"), std::string::npos);
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
    });
    CheckRevenueAgencyData();
    EXPECT_EQ(MessagesShown(),
              (std::vector<std::string>{"ВНИМАНИЕ! Открити са 1 разлики.\r\nМоля посочете файл в "
                                        "който да се запишат.",
                                        "Данните са записани успешно!"}));
    // A spreadsheet may keep cell text in the shared strings or directly in the sheet, so both
    // parts are searched together.
    const std::string strings = reporttest::ZipEntry(path, "xl/sharedStrings.xml") +
                                reporttest::ZipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_NE(strings.find("Разлика"), std::string::npos);
    EXPECT_NE(strings.find("BG111111111"), std::string::npos);
    std::filesystem::remove(path);

    AnswerPeriodOfDates("01.07.2013", "31.07.2013");
    CheckRevenueAgencyData();
    EXPECT_EQ(driver_.LastMessage(), "Не са открити разлики!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Rows on one side only are differences of their own; a range that runs backwards is refused.
TEST_P(VatLedgerChecks, RevenueAgencyRowsOnOneSide) {
    // The numbers 1 and 2 have no partner on the other side, so each yields a row saying where it
    // is missing: ours at the agency, theirs with us.
    Row(6, 2, "1", "Dost_20, Dost_DDS20", "10, 2");
    Row(6, 9, "2", "Dost_20, Dost_DDS20, SFL, VATIN", "10, 2, 1, 'BG111111111'");
    data::MemTable out;
    BuildRevenueAgencyDifferences(*Server().OpenFirm(), "01.06.2013", "30.06.2013", out);
    std::vector<std::string> kinds;
    for (out.First(); !out.Eof(); out.Next())
        kinds.push_back(out.FieldByName("NDoc").AsString() + " " +
                        out.FieldByName("Razlika").AsString());
    EXPECT_EQ(kinds, (std::vector<std::string>{"1 Липсва в НАП", "2 Липсва при нас"}));
    EXPECT_THROW(
        BuildRevenueAgencyDifferences(*Server().OpenFirm(), "30.06.2013", "01.06.2013", out),
        core::Error);
    // 31 February is no calendar date and "x" is no date at all; the call must throw instead of
    // building a result.
    EXPECT_THROW(BuildRevenueAgencyDifferences(*Server().OpenFirm(), "31.02.2013", "x", out),
                 core::Error);
}

// The collected-VAT import and the branch merge have no rule on the server: the refusal is
// shown, then the failure; a closed month refuses the merge before the server is asked.
TEST_P(VatLedgerChecks, ImportAndMergeReportTheServersRefusal) {
    testkit::AnswerYearAndMonth(driver_, "2013", "6");
    driver_.OnModal("TFormSprCr",
                    [this](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    ImportIncasoVat();
    // Two messages in a fixed order: the server's reason first, then the general failure text of
    // the calling window.
    EXPECT_EQ(MessagesShown(),
              (std::vector<std::string>{kOperationWithoutRule,
                                        "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nВъзникна грешка "
                                        "при  обработката!"}));

    // Queues the answers for one merge: the year, the month, then one answer for every code given.
    // The inner handlers copy month and code, because they run after this lambda has returned and
    // the loop variable is gone.
    auto merge = [this](int month, const std::vector<std::string>& codes) {
        testkit::AnswerYear(driver_, "2013");
        driver_.OnModal("TFormMes", [this, month](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), std::to_string(month));
            driver_.Click(*f.FindControl("OkBtn"));
        });
        for (const std::string& code : codes)
            driver_.OnModal("TFormNomProt", [this, code](ui::Form& f) {
                driver_.SetText(*f.FindControl("NomT"), code);
                driver_.Click(*f.FindControl("BitBtn1"));
            });
    };
    // All three codes are used up, so the window came back after "1" and after "123" and went on
    // with "01".
    merge(6, {"1", "123", "01"});
    MergeVatLedgersOfBranch(false);
    EXPECT_EQ(driver_.LastMessage(), "Възникна грешка при  обработката!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    // The closing belongs to month 5 although its date lies in June. The merge is refused for the
    // month, and the message is put together from this row: document 900, its date and the archive
    // numbers 40-2.
    Exec("INSERT INTO DBSys.DDSFINISH (God, Mes, Data, NDoc, Sar1, Sar2) VALUES"
         " (2013, 5, '2013-06-14', '900', 40, 2)");
    merge(5, {"01"});
    MergeVatLedgersOfBranch(true);
    EXPECT_EQ(driver_.LastMessage(),
              "Този ДДС период е приключен!\r\nДокумент: 900 от 14.06.2013\r\nАрх.ном: 40-2");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(VatLedgerChecks);

} // namespace vat_ledger_checks_test
} // namespace vat
