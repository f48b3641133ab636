// The analytic reports and cuts (837, 838, 839): the server's heads and lines of a cut in both
// modes, the zero-balance filters, the period, the keys of the codes, and the layout.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "ledger/reports/registers/AnalyticCutReports.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/report/TextFit.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/PreviewPages.h"

namespace ledger {
namespace analytic_cuts_test {

// Loads analytic cuts of account 411 and checks the heads, the lines and the printed report. SetUp
// seeds one customer with two invoices, one in the archive table and one in the daily table, and
// the expected figures are sums of those rows. Most tests start from Cut411, change a few
// arguments, call LoadAnalyticCut and read the two tables through Column and Value. The print
// tests call CatchPreview first and then read the caught pages by label name.
class AnalyticCuts : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().QuantityMask = "0.000";
        // 411 by customer and invoice: customer 15 with the invoice 1500 (120.00 debit in
        // February) and 1501 (80.00 debit and credit in April, still in the daily array).
        Exec("INSERT OR REPLACE INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip) VALUES "
             "('K', 'Клиент', 0), ('F', 'Фактура', 0)");
        Exec("INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, OtData) VALUES "
             "('1500', '15', 2012, 2, '2012-02-10')");
        Exec("UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = 'K', MS_L2 = 'F' WHERE Ms_id = '411'");
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM2) VALUES "
             "(2012, '411', '15', '1500', 120)");
        Exec("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, DtM4, KtM4) VALUES "
             "(2012, '411', '15', '1501', 80, 80)");
    }

    // The cut lists invoices under customers for April. Filter 1 keeps all lines, 2 drops old zero
    // balances and 3 drops every zero balance.
    AnalyticCutArgs Cut411(int filter) {
        AnalyticCutArgs a;
        a.Year = 2012;
        a.Month = 4;
        a.Account = "411";
        a.Cut = {"An1", "An2", "", "", ""};
        a.Filter = filter;
        return a;
    }
    // Values come in row order, so comparing the whole vector checks the sorting too. The cursor
    // is left at the end.
    static std::vector<std::string> Column(data::MemTable& rows, const std::string& field) {
        std::vector<std::string> out;
        for (rows.First(); !rows.Eof(); rows.Next())
            out.push_back(rows.FieldByName(field).AsString());
        return out;
    }
    static double Value(data::MemTable& rows, const std::string& key, const std::string& field,
                        const std::string& level = "An2") {
        // A fatal assertion cannot be used in a function that returns a value. When the key is not
        // found the test is marked as failed and goes on with whatever row is current.
        EXPECT_TRUE(rows.Locate(level, {data::Value(key)})) << key;
        return rows.FieldByName(field).AsFloat();
    }
    void CatchPreview() {
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_, &caption_);
    }
    static std::vector<std::string> Texts(const report::PreparedPages& pages,
                                          const std::string& name) {
        return testkit::PrintedTexts(pages, name);
    }

    std::shared_ptr<report::PreparedPages> pages_;
    std::string caption_;
};

TEST_P(AnalyticCuts, OneHeadPerCustomerAndTheFiltersOfZeroBalances) {
    std::unique_ptr<data::MemTable> heads, bodies;
    ASSERT_TRUE(LoadAnalyticCut(Cut411(1), heads, bodies));
    EXPECT_EQ(Column(*heads, "An1"), std::vector<std::string>{"15"});
    EXPECT_EQ(Column(*bodies, "An2"), (std::vector<std::string>{"1500", "1501"}));
    EXPECT_EQ(Column(*bodies, "An2KodText"), (std::vector<std::string>{"Фактура", "Фактура"}));
    // The invoice 1500 of the register is named by its date.
    EXPECT_EQ(Column(*bodies, "An2Text"), (std::vector<std::string>{" / 10.02.2012", ""}));
    EXPECT_EQ(Column(*heads, "An1KodText"), std::vector<std::string>{"Клиент"});
    // In the result DtM1 to DtM4 are not months but the opening balance, the turnover since
    // January, the turnover of the month asked for and the closing balance. Invoice 1500 was
    // debited in February, so in April its 120 is both opening and closing.
    EXPECT_DOUBLE_EQ(Value(*bodies, "1500", "DtM1"), 120);
    EXPECT_DOUBLE_EQ(Value(*bodies, "1500", "DtM4"), 120);
    EXPECT_DOUBLE_EQ(Value(*bodies, "1501", "DtM3"), 80);
    EXPECT_DOUBLE_EQ(Value(*bodies, "1501", "KtM3"), 80);
    // 80 debit and 80 credit in the same month leave nothing.
    EXPECT_DOUBLE_EQ(Value(*bodies, "1501", "DtM4"), 0);
    // The head adds up its invoices, 120 + 80.
    EXPECT_DOUBLE_EQ(Value(*heads, "15", "DtM2", "An1"), 200);

    // Without zero balances 1501 goes; without old zero balances it stays (April's turnover).
    ASSERT_TRUE(LoadAnalyticCut(Cut411(3), heads, bodies));
    EXPECT_EQ(Column(*bodies, "An2"), std::vector<std::string>{"1500"});
    EXPECT_DOUBLE_EQ(Value(*heads, "15", "DtM2", "An1"), 200); // summed before the filter
    ASSERT_TRUE(LoadAnalyticCut(Cut411(2), heads, bodies));
    EXPECT_EQ(bodies->RecordCount(), 2);
}

// With the local setting 4/802/880/803 the invoice's VAT ledger text follows its date: from the
// ledger of 2007 on for a later invoice, from the older ledger for one of 2006.
TEST_P(AnalyticCuts, InvoiceNamesCarryTheVatLedgerTextWhenSet) {
    // The pair Sar1 and Sar2 on each invoice matches the ledger row inserted for it: 7 and 1 for
    // 2012, 8 and 2 for 2006.
    Exec("UPDATE DBSys.F_PROD SET Sar1 = 7, Sar2 = 1 WHERE NDoc = '1500'");
    Exec("INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, OtData, Sar1, Sar2) VALUES "
         "('1501', '15', 2006, 12, '2006-12-20', 8, 2)");
    Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, NDoc, Sar1, Sar2, VidStok) VALUES "
         "(2012, 2, 1, '1500', 7, 1, 'Стоки по договор')");
    Exec("INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, SAR1, SAR2, PredmSd) VALUES "
         "(2006, 12, 1, 1, 8, 2, 'Услуги')");
    std::unique_ptr<data::MemTable> heads, bodies;
    ASSERT_TRUE(LoadAnalyticCut(Cut411(1), heads, bodies));
    EXPECT_EQ(Column(*bodies, "An2Text"),
              (std::vector<std::string>{" / 10.02.2012", " / 20.12.2006"})); // the setting off
    // The same arguments are loaded again, so the setting alone accounts for the longer names.
    testkit::SetFirmSetting(Server(), 4, 802, 880, 803, "1");
    ASSERT_TRUE(LoadAnalyticCut(Cut411(1), heads, bodies));
    EXPECT_EQ(Column(*bodies, "An2Text"),
              (std::vector<std::string>{" / 10.02.2012 Стоки по договор", " / 20.12.2006 Услуги"}));
}

TEST_P(AnalyticCuts, ThePeriodEndsAtItsOwnMonth) {
    AnalyticCutArgs a = Cut411(1);
    // With Period set, Month is the first month and MonthTo the last.
    a.Period = true;
    a.Month = 2;
    a.MonthTo = 4;
    std::unique_ptr<data::MemTable> heads, bodies;
    ASSERT_TRUE(LoadAnalyticCut(a, heads, bodies));
    EXPECT_DOUBLE_EQ(Value(*bodies, "1500", "DtM3"), 120);
    EXPECT_DOUBLE_EQ(Value(*bodies, "1501", "DtM3"), 80);
    a.MonthTo = 3;
    ASSERT_TRUE(LoadAnalyticCut(a, heads, bodies));
    EXPECT_DOUBLE_EQ(Value(*bodies, "1501", "DtM3"), 0);
    // The turnover since January also stops at MonthTo, so April's 80 is missing here as well.
    EXPECT_DOUBLE_EQ(Value(*bodies, "1501", "DtM2"), 0);
    a.Month = 3;
    a.MonthTo = 4;
    ASSERT_TRUE(LoadAnalyticCut(a, heads, bodies));
    EXPECT_DOUBLE_EQ(Value(*bodies, "1500", "DtM1"), 120); // the balance at the start
    // The debit of February lies before a period that starts in March. It counts in the opening
    // and in the turnover since January, but not in the turnover of the period.
    EXPECT_DOUBLE_EQ(Value(*bodies, "1500", "DtM3"), 0);
    EXPECT_DOUBLE_EQ(Value(*bodies, "1500", "DtM2"), 120);
}

TEST_P(AnalyticCuts, CodesAreKeysAsTheyAreAndTheCutMayBeReversed) {
    // Codes that differ only by a leading blank stay two lines; none is dropped.
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM1) VALUES "
         "(2012, '411', '16', '7', 10), (2012, '411', '16', ' 7', 20)");
    AnalyticCutArgs a = Cut411(1);
    // Invoices become the heads and customers the lines, so each of the four invoices has one
    // line.
    a.Cut = {"An2", "An1", "", "", ""};
    std::unique_ptr<data::MemTable> heads, bodies;
    const auto messages = driver_.Messages().size();
    ASSERT_TRUE(LoadAnalyticCut(a, heads, bodies));
    EXPECT_EQ(driver_.Messages().size(), messages);
    // This is not plain text order, which would put 1500 before 7.
    EXPECT_EQ(Column(*heads, "An2"), (std::vector<std::string>{"7", " 7", "1500", "1501"}));
    EXPECT_EQ(Column(*bodies, "An1"), (std::vector<std::string>{"16", "16", "15", "15"}));
    // A cut deeper than the account's levels lists nothing.
    a.Cut = {"An1", "An2", "An3", "", ""};
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(LoadAnalyticCut(a, heads, bodies));
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
    // No level at all is refused before the server is asked.
    a.Cut = {"", "", "", "", ""};
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(LoadAnalyticCut(a, heads, bodies));
    EXPECT_EQ(driver_.LastMessage(), "Не е зададено нито едно аналитично ниво.");
    // The first load of this test filled heads, so a null here shows that the refused loads leave
    // no old rows behind.
    EXPECT_FALSE(heads);
}

TEST_P(AnalyticCuts, CutIsPrintedWithItsHeadsAndTotals) {
    common::CurrentSession().FirmData["fschet_text"] = "Мария Петрова";
    CatchPreview();
    RunAnalyticCutReport(Cut411(3));
    ASSERT_TRUE(pages_);
    EXPECT_EQ(caption_, "АНАЛИТИЧНА СПРАВКА - ДРУГ РАЗРЕЗ");
    EXPECT_EQ(Texts(*pages_, "LevelL"), std::vector<std::string>{"II НИВО"});
    EXPECT_EQ(Texts(*pages_, "AccountL"),
              std::vector<std::string>{"Счетоводна сметка: 411 - Клиенти"});
    EXPECT_EQ(Texts(*pages_, "FilterCap"), std::vector<std::string>{"(БЕЗ НУЛЕВИ САЛДА)"});
    // Invoice 1501 closes at zero and is filtered out, yet its 80 is still in the 200.00 of
    // Total2.
    EXPECT_EQ(Texts(*pages_, "Code"), std::vector<std::string>{"1500"});
    EXPECT_EQ(Texts(*pages_, "SumDtM4"), std::vector<std::string>{"120.00"});
    EXPECT_EQ(Texts(*pages_, "Total2"), std::vector<std::string>{"200.00"}); // the year's debit
    EXPECT_EQ(Texts(*pages_, "ChiefL").size(), 1u);
    EXPECT_TRUE(report::FindTextFaults(*pages_).empty())
        << report::DescribeFaults(report::FindTextFaults(*pages_));

    // Both kinds: every amount twice.
    Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtM2) VALUES "
         "(2012, '411', '15', '1500', 3)");
    AnalyticCutArgs a = Cut411(1);
    // Kind 3 prints the quantity under the plain name and the amount under the name ending in St:
    // 3.000 from S_AMK_A and 120.00 from S_AMS_A.
    a.Kind = 3;
    CatchPreview();
    RunAnalyticCutReport(a);
    ASSERT_TRUE(pages_);
    EXPECT_EQ(Texts(*pages_, "DtM4").front(), "3.000");
    EXPECT_EQ(Texts(*pages_, "DtM4St").front(), "120.00");
    EXPECT_TRUE(report::FindTextFaults(*pages_).empty())
        << report::DescribeFaults(report::FindTextFaults(*pages_));
}

PELVA_BOTH_MODES(AnalyticCuts);

} // namespace analytic_cuts_test
} // namespace ledger
