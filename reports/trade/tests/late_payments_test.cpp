// The suppliers' overdue invoices and late payments on both roads: paid and remaining parts with
// the days of delay, the age columns, reversed and later payments left out, the captions of the
// suppliers' layouts and the messages when there is nothing to show.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/posting/SupplierLatePayments.h"
#include "reports/trade/settlements/SupplierLatePaymentsReport.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace late_payments_test {

using Texts = std::vector<std::string>;

// Checks what is still owed to suppliers at 31.03.2012 and how late it is, starting with the rule
// that turns days of delay into an age column. The fixture enters each invoice twice, in the
// register F_Dost with its due date and as a credit on account 401, and payments as debits against
// the invoice number. Build runs one of two layouts, kind 1 by invoice and kind 2 by age, and the
// tests read the pages it leaves in pages_. The last test feeds a damaged stream straight to the
// loader that fills the settlement rows.
TEST(LatePaymentColumns, ByDaysOfDelay) {
    // The pairs sit on both sides of each limit: not late is 0, 1 to 30 days 1, 31 to 60 days 2,
    // 61 to 90 days 3 and anything above 4.
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0},  {1, 1},  {30, 1}, {31, 2},
                                         {60, 2}, {61, 3}, {90, 3}, {91, 4}, {400, 4}};
    for (const auto& [days, column] : cases)
        EXPECT_EQ(LatePaymentColumn(days), column) << days;
}

class LatePayments : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The work year matches the year of all the postings below.
        common::CurrentSession().WorkYear = 2012;
        common::CurrentSession().AmountMask = "0.00";
        Exec("INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (3, '401:1,2');"
             "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (1, 'Лев');"
             "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('20', 'Доставчик 20'),"
             " ('21', 'Доставчик 21');");
        // D-1 of 100.00 due 01.02.2012, 40.00 paid on 15.03; a reversed payment of 5.00 and
        // one after the date. D-2 of 50.00 fully paid. D-3 due after the date.
        Invoice("20", "D-1", "2012-01-20", "2012-02-01", 1);
        Invoice("20", "D-2", "2012-01-25", "2012-03-31", 2);
        Invoice("21", "D-3", "2012-03-20", "2012-04-20", 3);
        // The sar given here equals the one of the invoice's register row, so both describe one
        // document.
        Posting(1, "20", "D-1", 1, "2012-01-20", 0, 100);
        Posting(2, "20", "D-2", 2, "2012-01-25", 0, 50);
        Posting(3, "21", "D-3", 3, "2012-03-20", 0, 70);
        Posting(4, "20", "D-1", 4, "2012-03-15", 40, 0);
        Posting(5, "20", "D-2", 5, "2012-03-16", 50, 0);
        // Were the reversed 5 counted, D-1 would show 45.00 paid instead of 40.00.
        Posting(6, "20", "D-1", 6, "2012-03-17", 5, 0, 1); // reversed
        Posting(7, "20", "D-1", 7, "2012-04-02", 10, 0);   // after the date
    }
    // Writes the register row only. Its sum is a plain 1, while the report prints 100.00 for D-1:
    // the value is taken from the posting on 401.
    void Invoice(const char* supplier, const char* ndoc, const char* date, const char* due,
                 int sar) {
        const std::string s = std::to_string(sar), d = date;
        Exec(std::string("INSERT INTO DBSys.F_Dost (NDost, NDoc, OtData, SrokPl, ObSuma, Valuta,"
                         " ValKurs, Godina, Mesec, Sar1, Sar2) VALUES ('") +
             supplier + "', '" + ndoc + "', '" + date + "', '" + due + "', 1, '1', 1, 2012, " +
             d.substr(5, 2) + ", " + s + ", " + s + ")");
    }
    // A document and its line on 401 (credit the invoice, debit a payment).
    void Posting(int no, const char* supplier, const char* invoice, int sar, const char* date,
                 double dt, double kt, int storno = 0) {
        const std::string d = date, s = std::to_string(sar), m = d.substr(5, 2);
        // A credit makes the line an invoice under its own number; a debit is a payment numbered
        // from its sar, such as "P4". Both keep the invoice number in An2, which ties the payment
        // to the invoice.
        const bool isInvoice = kt > 0;
        const std::string ndoc = isInvoice ? invoice : "P" + s;
        // The reversal mark is kept on the document and not on its line, so both rows are needed
        // and must share the sar.
        Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, DataSch,"
             " BelStorno) VALUES (2012, " +
             m + ", 7077, " + s + ", " + s + ", '" + ndoc + "', '" + d + "', '" + d + "', " +
             std::to_string(storno) + ")");
        Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc,"
             " DataSch, SAR1, SAR2, SARN, NStat, SumDt, SumKt) VALUES ('401', '" +
             std::string(supplier) + "', '" + invoice + "', 2012, " + m + ", " +
             std::to_string(no) + ", 7077, '" + ndoc + "', '" + d + "', " + s + ", " + s +
             ", 1, 1, " + std::to_string(dt) + ", " + std::to_string(kt) + ")");
    }
    // False means that the report had nothing to show. The date is fixed at 31.03.2012, on which
    // the expected days and columns depend.
    bool Build(int kind, const std::string& supplier = "", bool withoutPaid = false,
               bool summary = false) {
        // Clears the pages of an earlier build, so that a failed one leaves none to compare.
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
        return BuildSupplierLatePaymentsReport(supplier, kind, withoutPaid,
                                               core::EncodeDate(2012, 3, 31), 1, summary);
    }
    Texts Rows(const std::vector<std::string>& names) const {
        return testkit::PrintedRows(pages_, names);
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }

    std::shared_ptr<report::PreparedPages> pages_;
};

// D-1 is late from 01.02 to 31.03: 29 days to 01.03, as 2012 is a leap year, and 30 more make 59.
// D-2 falls due on the date itself and shows 0 days. D-3 is not due yet, so supplier 21 does not
// appear.
TEST_P(LatePayments, OverdueInvoicesWithPaidPartAndDelay) {
    ASSERT_TRUE(Build(1)) << driver_.LastMessage();
    // Invoice, due date, value, paid, remainder, days.
    EXPECT_EQ(Rows({"ColText1", "ColText3", "ColText5", "ColText6", "ColText7", "Late"}),
              (Texts{"D-1|01.02.2012|100.00|40.00|60.00|59", "D-2|31.03.2012|50.00|50.00|0.00|0"}));
    EXPECT_EQ(Printed("QRLabel10"), (Texts{"(3.330).3355 Просрочени задължения - по доставчици"}));
    EXPECT_EQ(Printed("QRLabel8"), (Texts{"Доставчик №"}));
    EXPECT_EQ(Printed("QRExpr10"), (Texts{"20 - Доставчик 20"}));
    EXPECT_EQ(Printed("QRLabel9"), (Texts{"Общо за доставчик №"}));
    EXPECT_EQ(Printed("Data"), (Texts{"към дата 31.03.2012 (стойности в лева)"}));
    EXPECT_EQ(Rows({"Sum1", "Sum2", "Sum3"}), (Texts{"150.00|90.00|60.00"}));
}

// The summary prints no invoice rows, hence no "Late" texts. Leaving out the paid D-2 takes 50
// from both the value and the paid part: 150 - 50 = 100 and 90 - 50 = 40, while the remainder
// stays 60.
TEST_P(LatePayments, WithoutPaidAndSummary) {
    ASSERT_TRUE(Build(1, "20", true, true)) << driver_.LastMessage();
    EXPECT_EQ(Printed("Late"), Texts{});
    EXPECT_EQ(Rows({"Sum1", "Sum2", "Sum3"}), (Texts{"100.00|40.00|60.00"}));
    EXPECT_EQ(Printed("Sum9"), (Texts{"60.00"}));
}

// The 59 days of D-1 fall in age column 2. Cell3 holds column 0, so the 60.00 stands in Cell5.
TEST_P(LatePayments, AgeColumnsLeaveThePaidInvoiceOut) {
    ASSERT_TRUE(Build(2)) << driver_.LastMessage();
    // Code, name, current, 30, 60, 90, over 90, total.
    EXPECT_EQ(Rows({"Cell1", "Cell2", "Cell3", "Cell4", "Cell5", "Cell6", "Cell7", "Cell8"}),
              (Texts{"20|Доставчик 20|0.00|0.00|60.00|0.00|0.00|60.00"}));
    EXPECT_EQ(Printed("QRLabel11"), (Texts{"(3.330).3356 Закъснели  плащания по доставчици "}));
    EXPECT_EQ(Printed("QRLabel2"), (Texts{"Доставчик - наименование"}));
    EXPECT_EQ(Printed("Total3"), (Texts{"60.00"}));
}

// Supplier 21 has only D-3, due after the date. The second text is compared whole as a supplier's
// code, and none has it. Each message uses up one queued answer, so "OK" is queued again.
TEST_P(LatePayments, NoRowsSaysSo) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(Build(2, "21"));
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(Build(1, "20' OR '1'='1"));
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

// A stream that cannot be loaded ends with its message: nothing loaded, nothing else shown.
TEST_P(LatePayments, AStreamCutShortLoadsNothing) {
    data::MemTable rows;
    rows.AddFieldDef("Cust", data::FieldType::String, 30);
    rows.CreateDataSet();
    rows.AppendRecord({data::Value("20")});
    data::Bytes bytes = data::SaveDataSetToBytes(rows);
    // Keeps the beginning of a valid stream and loses the rest, so loading starts on good data and
    // then runs out.
    bytes.resize(bytes.size() / 2);
    auto memory = std::make_unique<data::MemoryStream>();
    memory->Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    // Writing leaves the position at the end; without the return to the start there would be
    // nothing to read and the cut would not be tested.
    memory->Seek(0);
    // The loader is handed the owning pointer itself, so it has to be of the base stream type.
    std::unique_ptr<data::Stream> stream = std::move(memory);
    data::MemTable into;
    // The size passed is that of the shortened data, so it agrees with the stream and only the
    // content is incomplete.
    EXPECT_FALSE(LoadSettlementRows(stream, static_cast<std::int64_t>(bytes.size()), 0, into));
    EXPECT_EQ(driver_.LastMessage(), "Възникна грешка при изтегляне на данните от TStream!");
    // The target must stay closed, not open with part of the rows.
    EXPECT_FALSE(into.Active());
}

PELVA_BOTH_MODES(LatePayments);

} // namespace late_payments_test
} // namespace trade
