// The customers' late payments on both roads: the steps with their refusals, the age columns
// with and without the paid invoices, the overdue invoices with their delay, the amount and
// group filters, customers the catalogue lacks, and the report after the print of an invoice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/LatePaymentsReport.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/TestDriver.h"
#include "printing/SalesDocumentPrint.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/SavedDocuments.h"
#include "testing/Workstation.h"

namespace analysis {
namespace late_payments_report_test {

using Texts = std::vector<std::string>;
namespace ir = sales::invoice_rows;

// Looks through the whole list of messages, since one run of the steps can give several refusals
// and LastMessage would show just the latest. The match is exact, so a changed letter or sign in
// the text counts as not said.
bool Said(const ui::TestDriver& driver, const std::string& text) {
    for (const auto& m : driver.Messages())
        if (m.Text == text)
            return true;
    return false;
}

// Holds one small set of invoices and payments and the helpers that answer the dialogs. The
// expected ages rest on the report date 15.04.2024, so a change of that date or of a due date in
// SetUp shifts the delays and columns in several tests.
class CustomerLatePayments : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The expected texts carry two decimals, as in "150.00"; this mask gives the session that
        // form.
        common::CurrentSession().AmountMask = "0.00";
        reporting::InstallPreviewWindow();
        // The value is the NED under which Invoice writes its documents. NoInvoiceTypesNoData
        // blanks it and then gets no rows at all.
        common::SetNastr(1, 313, 3139, 1, "789");
        // The formula for customers names account 411, and Line posts there with the customer in
        // An1 and the invoice in An2. Customer 99 is left out of Klienty on purpose for the row
        // without a name.
        Exec("INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (4, '411:1,2');"
             "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (1, 'Лев');"
             "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES"
             " ('15', 'Бета ООД', '5'), ('16', 'Гама ЕТ', '7');");
        // F1 of 180.00 due 01.03.2024, 30.00 paid; a payment after the date and a reversed one.
        // F2 paid in full. F3 not yet due. F4 of a customer the catalogue lacks, 5 days late.
        Invoice(1, "15", "F1", "2024-02-01", "2024-03-01", 180);
        // Due on 10.03 and paid on 05.03, so nothing remains at 15.04; it prints only when paid
        // invoices are asked for.
        Invoice(2, "16", "F2", "2024-02-05", "2024-03-10", 50);
        // Due on 01.05, after the report date: its 70.00 stands in the current column of the ages
        // and is absent from the overdue list.
        Invoice(3, "15", "F3", "2024-04-01", "2024-05-01", 70);
        Invoice(4, "99", "F4", "2024-03-11", "2024-04-10", 40);
        Payment(5, "15", "F1", "2024-03-20", 30);
        Payment(6, "16", "F2", "2024-03-05", 50);
        // Paid five days after the report date, so F1 still shows 30.00 paid and not 40.00.
        Payment(7, "15", "F1", "2024-04-20", 10);
        // Lies before the report date, so just the reversal set below keeps its 20.00 out of the
        // paid sum.
        Payment(8, "15", "F1", "2024-03-25", 20);
        Exec("UPDATE DbSysD.SYS_VD_D SET BelStorno = 1 WHERE SAR1 = 8");
    }
    // Writes the head of a document, with SAR1 and SAR2 equal. The month is cut from the date,
    // "2024-03-20" giving 03, while the year is fixed, so dates must be ISO text within 2024.
    // BelStorno is not written here; a reversed document needs an UPDATE afterwards, as payment 8
    // gets.
    void Head(int sar, int ned, const std::string& ndoc, const std::string& date, int currency = 1,
              double rate = 1) {
        const std::string s = std::to_string(sar);
        Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, DataSch,"
             " KVidVal, VKurs) VALUES (2024, " +
             date.substr(5, 2) + ", " + std::to_string(ned) + ", " + s + ", " + s + ", '" + ndoc +
             "', '" + date + "', '" + date + "', " + std::to_string(currency) + ", " +
             std::to_string(rate) + ")");
    }
    // Posts one line on account 411. The invoice number goes into An2 and NDoc alike, so the line
    // of a payment carries the invoice it pays, while its head carries the payment's own number.
    void Line(int sar, int ned, const std::string& customer, const std::string& invoice,
              const std::string& date, double dt, double kt) {
        const std::string s = std::to_string(sar);
        Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc,"
             " DataSch, SAR1, SAR2, SARN, NStat, SumDt, SumKt) VALUES ('411', '" +
             customer + "', '" + invoice + "', 2024, " + date.substr(5, 2) + ", " + s + ", " +
             std::to_string(ned) + ", '" + invoice + "', '" + date + "', " + s + ", " + s +
             ", 1, 1, " + std::to_string(dt) + ", " + std::to_string(kt) + ")");
    }
    // An invoice takes three rows under one sar: the F_PROD row with due date and total, the head,
    // and the debit line on 411. The total is written to both F_PROD and the line, so the two
    // agree.
    void Invoice(int sar, const std::string& customer, const std::string& ndoc,
                 const std::string& date, const std::string& due, double total) {
        const std::string s = std::to_string(sar);
        Exec("INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, OtData, SrokPL, Sar1, Sar2,"
             " ObSuma, Ned) VALUES ('" +
             ndoc + "', '" + customer + "', 2024, " + date.substr(5, 2) + ", '" + date + "', '" +
             due + "', " + s + ", " + s + ", " + std::to_string(total) + ", 789)");
        Head(sar, 789, ndoc, date);
        Line(sar, 789, customer, ndoc, date, total, 0);
    }
    // A payment has a head and a credit line but no F_PROD row. An2 ties it to its invoice:
    // payment 5 has the head "P5" and a line of 30.00 against "F1".
    void Payment(int sar, const std::string& customer, const std::string& invoice,
                 const std::string& date, double amount) {
        Head(sar, 7073, "P" + std::to_string(sar), date);
        Line(sar, 7073, customer, invoice, date, 0, amount);
    }

    // The confirming button is BitBtn1 on some of the dialogs and OkBtn on the others. The form
    // must have one of the two.
    void Ok(ui::Form& f) {
        ui::Control* b = f.FindControl("BitBtn1");
        driver_.Click(b ? *b : *f.FindControl("OkBtn"));
    }
    // The item counts from 1 as the tests write it, the group's index from 0: Choose(f, 2) selects
    // index 1. The reference cast throws std::bad_cast if the step opened another kind of form, so
    // a wrong step does not pass quietly.
    void Choose(ui::Form& f, int item) {
        dynamic_cast<reporting::RadioChoiceForm&>(f).Group.SetItemIndex(item - 1);
        Ok(f);
    }
    // Queues the answer for a dialog that opens later, so the text is captured by value. Only the
    // pointer of the control's name is kept, which is enough for the literals passed here. Two
    // answers for one form are used in the order they were queued.
    void Answer(const char* form, const char* control, const std::string& text) {
        driver_.OnModal(form, [this, control, text](ui::Form& f) {
            driver_.SetText(*f.FindControl(control), text);
            Ok(f);
        });
    }
    // Drops the pages of an earlier run first, so a null pages_ afterwards means that this run
    // opened no preview. It has to be called before the report is built.
    void CatchPreview() {
        pages_.reset();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    // Calls the report without its dialogs, at 15.04.2024 and with values in leva. Kind 1 lists
    // the overdue invoices, kind 2 the age columns. The result is false when there is nothing to
    // print. The report itself takes the customer before the kind, unlike this helper.
    bool Build(int kind, bool withoutPaid, const std::string& customer = "",
               const std::string& group = "", const std::string& amount = "0.00") {
        CatchPreview();
        return BuildCustomerLatePaymentsReport(customer, kind, group, core::EncodeDate(2024, 4, 15),
                                               withoutPaid, 1, false, amount);
    }
    Texts Rows(const std::vector<std::string>& names) const {
        return testkit::PrintedRows(pages_, names);
    }
    // The age decides the column: F4, 5 days late, falls in Cell4, and F1, 45 days late, in Cell5.
    // Amounts not yet due stay in Cell3.
    Texts AgeRows() const {
        // Code, name, current, 30, 60, 90, over 90, total.
        return Rows({"Cell1", "Cell2", "Cell3", "Cell4", "Cell5", "Cell6", "Cell7", "Cell8"});
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }

    // Null until a preview has been caught; the helpers that read rows and texts expect a report
    // that did print.
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(CustomerLatePayments, StepsRefuseABadDateAndAmountAndHonourThePaidChoice) {
    // Choice 2 leaves the paid invoices out and choice 1 keeps them. The second pass goes through
    // all the steps again, refusals included.
    for (const int paid : {2, 1}) {
        Texts asked;
        // February has no 31st, so the date is refused and the same form opens again, which is why
        // a second answer for it follows.
        Answer("TFormData", "kasData", "31.02.2024");
        Answer("TFormData", "kasData", "15.04.2024");
        driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) { Choose(f, 1); });
        // An empty code stands for all customers and shows as "Клиент=Всички" in the list of
        // choices.
        Answer("TNDostForm", "NIzpE", "");
        driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) { Choose(f, 1); });
        // Text that is no number is refused like the bad date, and the amount is asked once more.
        Answer("TFormNumber", "NomT", "abc");
        Answer("TFormNumber", "NomT", "0.00");
        driver_.OnModal("TWidDnevnikForm", [&, paid](ui::Form& f) { Choose(f, paid); });
        // The choices are read while this last form is open, because the information window is
        // gone once the report has ended.
        driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
            const auto& grid = reporting::ReportInfoWindow()->InfoSG;
            for (int r = 0; r < grid.RowCount(); ++r)
                asked.push_back(grid.Cells(0, r) + "=" + grid.Cells(1, r));
            Ok(f);
        });
        CatchPreview();
        ReportLatePayments("Закъснели плащания по клиенти", 2, 1);
        // Zero pending answers proves that each queued dialog did open; a skipped step would leave
        // its answer waiting.
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_TRUE(Said(driver_, "Некоректно въведена дата"));
        EXPECT_TRUE(Said(driver_, "Невалидна сума!"));
        EXPECT_EQ(asked,
                  (Texts{"Закъснения към=15.04.2024", "Клиент=Всички", "Стойности =В лева",
                         "Суми над=0.00",
                         std::string("Ограничение=") + (paid == 2 ? "Без платените" : "Всички")}));
        ASSERT_TRUE(pages_) << driver_.LastMessage();
        // 150.00 of F1 45 days late, F3 not yet due; F2 paid in full only with "Всички"; the
        // customer the catalogue lacks stays in the totals.
        Texts expected{"15|Бета ООД|70.00|0.00|150.00|0.00|0.00|220.00"};
        // Rows come in the order of the customer codes, so the zero row of 16 must be added
        // between those of 15 and 99.
        if (paid == 1)
            expected.push_back("16|Гама ЕТ|0.00|0.00|0.00|0.00|0.00|0.00");
        expected.push_back("99||0.00|40.00|0.00|0.00|0.00|40.00");
        EXPECT_EQ(AgeRows(), expected);
        // The total of the column with F1: 0.00 or nothing from 16 and 0.00 from 99 leave 150.00,
        // the same in both passes.
        EXPECT_EQ(Printed("Total3"), Texts{"150.00"});
        EXPECT_EQ(Printed("Data"), Texts{"към дата 15.04.2024 (стойности в лева)"});
        EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    }
}

TEST_P(CustomerLatePayments, OverdueInvoicesWithTheirDelay) {
    // Each delay runs from the due date to 15.04: F1 has 31 days to 01.04 and 14 more, 45; F4 has
    // 5. The remainder is value less paid, 180.00 - 30.00 = 150.00.
    ASSERT_TRUE(Build(1, true)) << driver_.LastMessage();
    // Invoice, due date, value, paid, remainder, days; F3 is not due, F2 paid.
    EXPECT_EQ(Rows({"ColText1", "ColText3", "ColText5", "ColText6", "ColText7", "Late"}),
              (Texts{"F1|01.03.2024|180.00|30.00|150.00|45", "F4|10.04.2024|40.00|0.00|40.00|5"}));
    // One heading for each customer. With no catalogue name the code and the dash still print, so
    // the trailing blank in "99 - " counts.
    EXPECT_EQ(Printed("QRExpr10"), (Texts{"15 - Бета ООД", "99 - "}));
    EXPECT_EQ(Printed("QRLabel10"), (Texts{"(3.3122).3270 Просрочени задължения - по клиенти"}));
    // Sums per customer, not for the whole report. Those of 15 hold F1 alone; the 70.00 of F3, not
    // yet due, is not added.
    EXPECT_EQ(Rows({"Sum1", "Sum2", "Sum3"}), (Texts{"180.00|30.00|150.00", "40.00|0.00|40.00"}));
    // Kept when asked: the paid invoice with no delay.
    ASSERT_TRUE(Build(1, false, "16"));
    // The due date 10.03 is 36 days before the report date, yet the delay prints as 0 because
    // nothing remains to be paid.
    EXPECT_EQ(Rows({"ColText1", "ColText7", "Late"}), (Texts{"F2|0.00|0"}));
}

TEST_P(CustomerLatePayments, AmountAndGroupFilters) {
    // With the limit at 100 the remainder of 150.00 stays and the 40.00 of F4 drops out.
    ASSERT_TRUE(Build(1, true, "", "", "100"));
    EXPECT_EQ(Printed("ColText1"), Texts{"F1"});
    // Group 5 holds customer 15. Customer 99 has no catalogue row and so no group, and its 40.00
    // disappears under a group filter.
    ASSERT_TRUE(Build(2, true, "", "5"));
    EXPECT_EQ(AgeRows(), (Texts{"15|Бета ООД|70.00|0.00|150.00|0.00|0.00|220.00"}));
    pages_.reset();
    // Group 7 has just customer 16, whose one invoice is paid. Without the paid ones nothing is
    // left: the call returns false, no preview opens and the message tells why.
    EXPECT_FALSE(Build(1, true, "", "7"));
    EXPECT_FALSE(pages_);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

TEST_P(CustomerLatePayments, TheUsersCustomerGroupsHoldOnTheServer) {
    // The limit is tied to the number of the session's current user and must be stored before the
    // report is built.
    Exec("INSERT OR REPLACE INTO DBPelva.FiltUsrSkl (UsrId, CustGroups) VALUES (" +
         std::to_string(Ws().Session().CurrentUserNo) + ", '7')");
    // No group is asked for, yet only the customer of group 7 comes back; 99, who belongs to no
    // group, is held back too.
    ASSERT_TRUE(Build(2, false));
    EXPECT_EQ(AgeRows(), (Texts{"16|Гама ЕТ|0.00|0.00|0.00|0.00|0.00|0.00"}));
    // Naming customer 15 outright does not widen the user's groups: F1 is overdue, but the answer
    // is that there is no data.
    EXPECT_FALSE(Build(1, true, "15"));
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

TEST_P(CustomerLatePayments, NoInvoiceTypesNoData) {
    // Replaces the value from SetUp while the invoices stay in the tables. Even with the paid ones
    // included, no row is taken.
    common::SetNastr(1, 313, 3139, 1, "");
    EXPECT_FALSE(Build(2, false));
    EXPECT_FALSE(pages_);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

TEST_P(CustomerLatePayments, BackFromTheGroupReturnsToTheFilter) {
    Texts asked;
    Answer("TFormData", "kasData", "15.04.2024");
    // The second choice of the filter leads to the form for the group, where the first choice led
    // to the customer's code.
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) { Choose(f, 2); });
    // Notes how many rows of choices the information window has at this step, then goes back
    // without choosing a group.
    driver_.OnModal("TUniBoxForm", [&](ui::Form& f) {
        asked.push_back(std::to_string(reporting::ReportInfoWindow()->InfoSG.RowCount()));
        driver_.Click(*f.FindControl("BackBtn"));
    });
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        asked.push_back(std::to_string(reporting::ReportInfoWindow()->InfoSG.RowCount()));
        driver_.Click(*f.FindControl("BackBtn"));
    });
    // Back from the filter: the date again, then the end.
    driver_.OnModal("TFormData", [&](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn2")); });
    ReportLatePayments("Просрочени вземания от клиенти", 1, 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // Two rows at the group, one after the return to the filter: going back takes away the row of
    // the step that was left, so it is not listed twice when the step is taken again.
    EXPECT_EQ(asked, (Texts{"2", "1"}));
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

TEST_P(CustomerLatePayments, ByCurrencyTheRateComesFromThePayments) {
    // F9 of 200 euro on the currency account, 100 euro paid for 195.58 leva.
    Exec("INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (6, '412:1,2,3');"
         "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (2, 'Евро');"
         "INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, OtData, SrokPL, Sar1, Sar2,"
         " ObSuma, Ned) VALUES ('F9', '15', 2024, 2, '2024-02-01', '2024-03-01', 9, 9, 391.16,"
         " 789);"
         "INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, NDoc,"
         " DataSch, SAR1, SAR2, SARN, NStat, SumDt, SumKt, KolDt, KolKt) VALUES"
         " ('412', '15', 'F9', '2', 2024, 2, 9, 789, 'F9', '2024-02-01', 9, 9, 1, 1, 391.16, 0,"
         " 200, 0),"
         " ('412', '15', 'F9', '2', 2024, 3, 10, 7073, 'P10', '2024-03-20', 10, 10, 1, 1, 0,"
         " 195.58, 0, 100)");
    // The invoice's head is in euro, while the payment's head below keeps the default currency 1
    // at rate 1. The 195.58 leva taken at that head's own rate would not give the expected 100.00.
    Head(9, 789, "F9", "2024-02-01", 2, 1.95583);
    Head(10, 7073, "P10", "2024-03-20");
    CatchPreview();
    // Called directly because Build fixes the values in leva; the 2 after the paid choice asks for
    // each invoice in its own currency.
    ASSERT_TRUE(BuildCustomerLatePaymentsReport("15", 1, "", core::EncodeDate(2024, 4, 15), true, 2,
                                                false, "0.00"))
        << driver_.LastMessage();
    // F9 shows its euro amounts, 200.00 - 100.00 = 100.00, and F1, a leva invoice, prints as it
    // does in the other reports.
    EXPECT_EQ(Rows({"ColText1", "ColText4", "ColText5", "ColText6", "ColText7"}),
              (Texts{"F1|Лев|180.00|30.00|150.00", "F9|Евро|200.00|100.00|100.00"}));
    // The note about values in leva is absent, since the rows are now in different currencies.
    EXPECT_EQ(Printed("Data"), Texts{"към дата 15.04.2024"});
}

TEST_P(CustomerLatePayments, AnInvoiceOfBothArraysIsListedOnceWithTheArchivesHead) {
    // F5 of 200 euro with a head in the archive and another in the daily array; its sale in the
    // archive, a payment of 50 euro in the daily array under the number with a trailing blank,
    // and a reversed payment in the archive.
    Exec("INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (6, '412:1,2,3');"
         "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (2, 'Евро');"
         "INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, OtData, SrokPL, Sar1, Sar2,"
         " ObSuma, Ned) VALUES ('F5', '16', 2024, 2, '2024-02-01', '2024-03-01', 11, 11, 391.16,"
         " 789);"
         "INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, DataSch,"
         " KVidVal, VKurs, BelStorno) VALUES (2024, 2, 789, 11, 11, 'F5', '2024-02-01',"
         " '2024-02-01', 2, 1.95583, 0), (2024, 3, 7073, 13, 13, 'P13', '2024-03-22',"
         " '2024-03-22', 1, 1, 1);"
         "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, NDoc,"
         " DataSch, SAR1, SAR2, SARN, NStat, SumDt, SumKt, KolDt, KolKt) VALUES"
         " ('412', '16', 'F5', '2', 2024, 2, 11, 789, 'F5', '2024-02-01', 11, 11, 1, 1, 391.16,"
         " 0, 200, 0),"
         " ('412', '16', 'F5', '2', 2024, 3, 13, 7073, 'P13', '2024-03-22', 13, 13, 1, 1, 0,"
         " 60, 0, 30);"
         "INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, NDoc,"
         " DataSch, SAR1, SAR2, SARN, NStat, SumDt, SumKt, KolDt, KolKt) VALUES"
         " ('412', '16', 'F5 ', '2', 2024, 3, 12, 7073, 'P12', '2024-03-20', 12, 12, 1, 1, 0,"
         " 97.79, 0, 50)");
    // This second head of F5 has the default currency 1, while the archive's has 2. "Евро" in the
    // expected row therefore shows which head was used, and the single row shows that two heads do
    // not double the invoice.
    Head(11, 789, "F5", "2024-02-01");
    Head(12, 7073, "P12", "2024-03-20");
    // Values are in leva: 391.16 less the 97.79 paid leaves 293.37. The payment counts although
    // its An2 is "F5 " with a blank; the reversed 60 would have raised the paid sum to 157.79. F2
    // of the same customer is paid and stays out.
    ASSERT_TRUE(Build(1, true, "16")) << driver_.LastMessage();
    EXPECT_EQ(Rows({"ColText1", "ColText4", "ColText5", "ColText6", "ColText7", "Late"}),
              (Texts{"F5|Евро|391.16|97.79|293.37|45"}));
}

TEST_P(CustomerLatePayments, TheSuppliersStepsAskNoAmountAndOpenTheirLayout) {
    // A supplier's invoice lies in F_Dost and on the credit side of account 401, the reverse of a
    // customer's debit on 411. Its SAR1 is 8, as is that of the reversed payment in SetUp; the two
    // heads differ in NED, 725 against 7073.
    Exec("INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (3, '401:1,2');"
         "INSERT INTO DBSys.F_Dost (NDost, NDoc, OtData, SrokPl, ObSuma, Valuta, ValKurs, Godina,"
         " Mesec, Sar1, Sar2) VALUES ('16', 'D-1', '2024-02-01', '2024-03-01', 90, '1', 1, 2024,"
         " 2, 8, 8);"
         "INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, DataSch)"
         " VALUES (2024, 2, 725, 8, 8, 'D-1', '2024-02-01', '2024-02-01');"
         "INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc, DataSch,"
         " SAR1, SAR2, SARN, NStat, SumDt, SumKt) VALUES ('401', '16', 'D-1', 2024, 2, 8, 725,"
         " 'D-1', '2024-02-01', 8, 8, 1, 1, 0, 90)");
    Texts asked;
    // No answer is queued for the amount form TFormNumber, as this road does not open it; after
    // the currency comes the kind of the report.
    Answer("TFormData", "kasData", "15.04.2024");
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) { Choose(f, 1); });
    Answer("TNDostForm", "NIzpE", "16");
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) { Choose(f, 1); });
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) { Choose(f, 1); }); // Подробна
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        const auto& grid = reporting::ReportInfoWindow()->InfoSG;
        for (int r = 0; r < grid.RowCount(); ++r)
            asked.push_back(grid.Cells(0, r) + "=" + grid.Cells(1, r));
        Ok(f);
    });
    CatchPreview();
    // The last argument, 2, chooses the suppliers; the customers' tests pass 1.
    ReportLatePayments("Просрочени задължения към доставчици", 1, 2);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // Four rows, without "Суми над" and "Ограничение". The code of the supplier is still listed
    // under the word "Клиент".
    EXPECT_EQ(asked, (Texts{"Закъснения към=15.04.2024", "Клиент=16", "Стойности =В лева",
                            "Справка=Подробна"}));
    ASSERT_TRUE(pages_) << driver_.LastMessage();
    EXPECT_EQ(Printed("QRLabel10"), (Texts{"(3.330).3355 Просрочени задължения - по доставчици"}));
    // Nothing has been paid, so the remainder is the full 90.00, again with a due date 45 days
    // back.
    EXPECT_EQ(Rows({"ColText1", "ColText7", "Late"}), (Texts{"D-1|90.00|45"}));
}

// TEST_P only defines the test bodies; they run through an instantiation such as this one.
PELVA_BOTH_MODES(CustomerLatePayments);

// A sales invoice saved through the server and printed with 1/703/789/4032 on: "Да" opens the
// late payments of its customer at the invoice's date.
class InvoicePrintLatePayments : public testkit::FirmModes {};

TEST_P(InvoicePrintLatePayments, TheInvoiceCustomersReportFollowsThePrint) {
    common::CurrentSession().AmountMask = "0.00";
    reporting::InstallPreviewWindow();
    // Done before the print, since it is the print that goes on to this report.
    InstallLatePaymentsReport();
    common::SetNastr(1, 313, 3139, 1, "789");
    common::SetNastr(1, 703, 789, 4032, "1");
    Exec("INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (4, '411:1,2');"
         "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('1', 'Демо клиент ООД')");
    ir::HeaderWriter h;
    h.SetSchDate("14.06.2019").SetSdel("1").SetWidDoc("1").SetENDoc("1").SetDocDate("14.06.2019");
    h.SetNachPl("2").SetGSmetka("411").SetGAn1("1").SetCustId("1").SetCustName("Демо клиент ООД");
    h.SetSumText("100").SetDDSText("20").SetSumDDSText("120").SetTaxEventDate("14.06.2019");
    // Earlier than the invoice's own date of 14.06.2019, so the invoice is already 13 days late at
    // the moment it is printed.
    h.SetDueDate("01.06.2019");
    ir::ServiceWriter s;
    s.SetMat_Usl("1").SetKol1Text("1").SetEdCenaText("100").SetSumaText("100").SetDDSText("20");
    s.SetSmetka("703").SetOrdinal("1");
    ir::VatLedgerWriter v;
    v.SetSchDate("14.06.2019").SetOne("1").SetENDoc("1").SetBaseText("100").SetVATText("20");
    v.SetTotalText("120").SetVatAccount("4532").AddVatGroup("5#100#20");
    // The three writers make one document: a header of 120, a service of 100 with 20 VAT, and the
    // VAT row with the same amounts.
    const data::Bytes stream = testkit::DocumentStream(std::vector<testkit::ScreenRow>{
        {1, ir::kHeader, h.Sud()}, {2, ir::kService, s.Sud()}, {3, ir::kVatLedger, v.Sud()}});
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), 789, stream, sar1, sar2, &why)) << why;
    // The number is not among the values sent, so it is read back by the Sar1 that the save
    // returned. The update below needs it to tie the posting to the invoice.
    const std::string number =
        Value("SELECT NDoc FROM DBSys.F_PROD WHERE Sar1 = ?", {data::Value(sar1)}).AsString();
    // The invoice's own document level is its number.
    Exec("UPDATE DbSysD.S_MST_D SET An2 = '" + number + "' WHERE Smetka = '411'");

    std::shared_ptr<report::PreparedPages> invoice, late;
    // The order of the next three lines is the order of the windows: the invoice's preview, the
    // question, the preview of the late payments. Both previews are caught in the same way, so
    // only the order tells which pages go to which pointer.
    testkit::CatchPreviewPages(driver_, invoice);
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    testkit::CatchPreviewPages(driver_, late);
    ASSERT_TRUE(printing::PrintSalesDocument(sar1, sar2, 1, core::EncodeDate(2019, 6, 14), false, 0,
                                             0, false, "", 0));
    EXPECT_TRUE(Said(driver_, "Желаете ли отпечатване на справка за просрочените фактури?"));
    ASSERT_TRUE(late) << driver_.LastMessage();
    // From 01.06 to 14.06 are 13 days: the delay is counted to the invoice's date and not to the
    // present day.
    EXPECT_EQ(testkit::PrintedTexts(late, "Late"), Texts{"13"});
    EXPECT_EQ(testkit::PrintedTexts(late, "QRExpr10"), Texts{"1 - Демо клиент ООД"});
    EXPECT_EQ(testkit::PrintedTexts(late, "Data"), Texts{"към дата 14.06.2019 (стойности в лева)"});
    // Turned off again, so the question after the print does not stay on beyond this test.
    common::SetNastr(1, 703, 789, 4032, "");
}

PELVA_BOTH_MODES(InvoicePrintLatePayments);

} // namespace late_payments_report_test
} // namespace analysis
