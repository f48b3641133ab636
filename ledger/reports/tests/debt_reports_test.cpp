// The payables and receivables reports' server rows in both modes: by document in leva and in
// currency, the totals per contragent and the rows by account, the user's customer groups, and
// the formula items of ForFakt.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/ServerAccess.h"

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "ledger/posting/DebtTables.h"
#include "ledger/reports/debts/DebtCurrencyReports.h"
#include "ledger/reports/debts/DebtDocumentReports.h"
#include "ledger/reports/debts/DebtReportData.h"
#include "ledger/reports/debts/DebtReportSteps.h"
#include "ledger/reports/debts/DebtTotalReports.h"
#include "ledger/reports/debts/TZadaljPoValuti_Frm.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/report/TextFit.h"
#include "reporting/FixedCodeForms.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/StepDialog.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/settlements/SupplierDebtsByCurrency.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace ledger {
namespace debt_reports_test {

// Checks how the numbers after the colon map to positions: in "453:3,1,2" the contragent is level
// 3, the document level 1 and the currency level 2. "503:1" shows what a missing number gives:
// document 0, meaning no such level, and currency 3. An item without a colon, "411", yields an
// empty account instead of failing, so a caller has to expect that result.
TEST(DebtFormulaItems, LevelsAtTheirPositions) {
    struct Case {
        const char* Item;
        const char* Account;
        int Contragent, Document, Currency;
    } cases[] = {
        {"453:3,1,2", "453", 3, 1, 2}, {"503:1", "503", 1, 0, 3},       {"411:1,2", "411", 1, 2, 3},
        {"411", "", 0, 0, 3},          {"4111:2,4,5", "4111", 2, 4, 5},
    };
    for (const Case& c : cases) {
        const DebtFormulaItem item = ParseDebtFormulaItem(c.Item);
        EXPECT_EQ(item.Account, c.Account) << c.Item;
        EXPECT_EQ(item.Contragent, c.Contragent) << c.Item;
        EXPECT_EQ(item.Document, c.Document) << c.Item;
        EXPECT_EQ(item.Currency, c.Currency) << c.Item;
    }
}

// Spaces around a number are dropped and an empty text gives an empty list. One bad part refuses
// the whole list, including an empty part between two commas, so no caller gets a shortened list.
TEST(DebtContragentLists, WholeNumbersOnly) {
    EXPECT_EQ(ParseContragentList(" 15, 16"), (std::vector<std::string>{"15", "16"}));
    EXPECT_TRUE(ParseContragentList("").empty());
    for (const char* bad : {"15,a", "15,,16", "1' OR '1'='1"}) {
        try {
            ParseContragentList(bad);
            // Reached when the parser accepted the text. ADD_FAILURE doesn't leave the loop, so
            // the remaining bad inputs are still tried.
            ADD_FAILURE() << bad;
        } catch (const core::Error& e) {
            EXPECT_STREQ(e.what(), "Невалиден номер на контрагент!");
        }
    }
}

// Fixture with the users and the ledger rows that the expectations below are computed from. The
// shared figures are used by many tests, so a changed amount here moves totals in several of them;
// tests that need more rows insert their own.
class DebtReports : public testkit::FirmModes {
protected:
    // The remainders at the end of April are 120 - 20 = 100 for invoice 1500, 80 - 80 = 0 for
    // 1501, 50 for 1600 and 70 for 1700, together 220. Supplier 20 is owed 300 - 100 = 200. The
    // currency invoice 1502 leaves 600.00 in currency and 1955.83 - 782.33 = 1173.50 in leva.
    void Prepare(testkit::TestServer& server) override {
        // This user's groups are 2 and 9, so customers 15 and 17 are visible to it and customer 16
        // of group 5 is not.
        server.AddUser(4, "Мария Иванова", "x1234", false);
        // User 5 is restricted to customer groups but given none.
        server.AddUser(5, "Иван Петров", "x1234", false);
        server.FirmExec(
            "INSERT INTO DBPelva.FiltUsrSkl (UsrId, CustGroups) VALUES (4, '2,9'), (5, ' , ');"
            "INSERT INTO DBKart.Cust_grup (Id, Text_Text) VALUES ('2', 'Търговци'),"
            " ('5', 'Болници'), ('9', 'Училища');"
            "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa, Addr, bankCode) VALUES"
            " ('15', 'Алфа', '2', 'София', ''), ('16', 'Бета', '5', '', ''),"
            " ('17', 'Гама', '9', '', ''),"
            " ('20', 'Доставчик', '', 'Пловдив', 'BG80BNBG96611020345678');"
            "INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (3, '401:1,2'),"
            " (4, '411:1,2,3'), (5, '402:1,2,3'), (6, '412:1,2,3');"
            // Customer 15: 1500 raised in February and paid 20.00 in April (still daily),
            // 1501 raised and paid in March. Customers 16 and 17: one invoice each.
            "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM2, DtM3, KtM3) VALUES"
            " (2012, '411', '15', '1500', 120, 0, 0), (2012, '411', '15', '1501', 0, 80, 80),"
            " (2012, '411', '16', '1600', 50, 0, 0), (2012, '411', '17', '1700', 70, 0, 0);"
            "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, KtM4) VALUES"
            " (2012, '411', '15', '1500', 20);"
            // Supplier 20: invoice 77 of 300.00 in March, 100.00 paid in April.
            "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, KtM3) VALUES"
            " (2012, '401', '20', '77', 300);"
            "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, DtM4) VALUES"
            " (2012, '401', '20', '77', 100);"
            "INSERT INTO DBSys.F_Dost (NDost, NDoc, OtData, SrokPl, NachPl) VALUES"
            " ('20', '77', '2012-03-05', '2012-04-05', 'банка');"
            "INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, OtData, SrokPL) VALUES"
            " ('1500', '15', 2012, 2, '2012-02-10', '2012-03-10');"
            // Customer 15 in euro: 1000.00 EUR (1955.83 leva), 400.00 EUR (782.33) paid.
            "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtM2, KtM4) VALUES"
            " (2012, '412', '15', '1502', '2', 1955.83, 782.33);"
            "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, DtM2, KtM4) VALUES"
            " (2012, '412', '15', '1502', '2', 1000, 400);");
    }

    // Arguments for the leva receivables up to April 2012. Kind is the number of the row in
    // ForFakt, here 4 with account 411. A filter of 1 lists settled documents too, while 2 leaves
    // them out. Tests change single fields of the returned copy.
    static DebtsByDocumentArgs Customers(int filter) {
        DebtsByDocumentArgs a;
        a.Year = 2012;
        a.Month = 4;
        a.Kind = 4;
        a.PayFilter = filter;
        a.PayInfo = 1;
        return a;
    }
    // Reads one field from the rows in their present order, which lets the tests check the sorting
    // as well. A null table gives an empty list, so a comparison with an empty list can't tell "no
    // table" from "no rows". The cursor is left at the end; locate a row again before reading
    // fields.
    static std::vector<std::string> Column(data::MemTable* rows, const std::string& field) {
        std::vector<std::string> out;
        if (!rows)
            return out;
        for (rows->First(); !rows->Eof(); rows->Next())
            out.push_back(rows->FieldByName(field).AsString());
        return out;
    }
    // Moves the cursor to the row found and leaves it there. The plain FieldByName reads that
    // follow a call in the tests rely on this and refer to the same row. A missing key is reported
    // as a failure, but the test goes on.
    static double At(data::MemTable& rows, const std::string& field, const std::string& key,
                     const std::string& value) {
        EXPECT_TRUE(rows.Locate(key, {data::Value(value)})) << value;
        return rows.FieldByName(field).AsFloat();
    }
    // Returns the message of the core::Error raised by the call, or an empty string when it
    // returned normally. Exceptions of other types pass through and fail the test.
    static std::string Refusal(const std::function<void()>& call) {
        try {
            call();
        } catch (const core::Error& e) {
            return e.what();
        }
        return {};
    }
};

// Follows one customer through the payment filter and the month. Credits come from two tables: the
// 80.00 for 1501 is in S_AMS_A and the 20.00 for 1500 in S_AMS_D, and the report has to join both.
TEST_P(DebtReports, CustomerDocumentsWithThePaymentsOfTheMonth) {
    auto a = Customers(1);
    a.Contragent = "15";
    auto rows = LoadDebtsByDocument(a);
    ASSERT_TRUE(rows);
    EXPECT_EQ(Column(rows.get(), "An2"), (std::vector<std::string>{"1500", "1501"}));
    EXPECT_DOUBLE_EQ(At(*rows, "SumDt", "An2", "1500"), 120);
    // Still on invoice 1500, where At left the cursor. SumKt is what was paid up to the month and
    // PMKt what was paid within it; both are 20 because the single payment falls in April.
    EXPECT_DOUBLE_EQ(rows->FieldByName("SumKt").AsFloat(), 20);
    EXPECT_DOUBLE_EQ(rows->FieldByName("PMKt").AsFloat(), 20);
    EXPECT_EQ(rows->FieldByName("Text_Text").AsString(), "Алфа");
    EXPECT_EQ(rows->FieldByName("Grupa").AsString(), "2");
    EXPECT_EQ(rows->FieldByName("IntDoc").AsLargeInt(), 1500);
    EXPECT_EQ(rows->FieldByName("SrokPL").AsString(), "10.03.2012");
    EXPECT_DOUBLE_EQ(At(*rows, "SumDt", "An2", "1501") - rows->FieldByName("SumKt").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(rows->FieldByName("PMKt").AsFloat(), 0);

    // No contragent is given, so the three customers appear, and filter 2 drops invoice 1501,
    // whose 80 - 80 leaves nothing.
    rows = LoadDebtsByDocument(Customers(2));
    ASSERT_TRUE(rows);
    EXPECT_EQ(Column(rows.get(), "An2"), (std::vector<std::string>{"1500", "1600", "1700"}));
    // In March the payment of April has not come yet.
    a.Month = 3;
    // The arguments still ask for customer 15 with filter 1. With the month set to 3 the April
    // column is outside the period, so the credit of 1500 falls from 20 to 0.
    rows = LoadDebtsByDocument(a);
    EXPECT_DOUBLE_EQ(At(*rows, "SumKt", "An2", "1500"), 0);
}

// For suppliers the sides are reversed: the invoice is the credit, 300, and the payment the debit,
// 100, so the month's payment is read from PMDt. PayInfo chooses what PaymentType carries: 4 gives
// the bankCode of the supplier's Klienty row, 3 the NachPl text of the invoice in F_Dost.
TEST_P(DebtReports, SupplierDocumentWithItsPaymentInformation) {
    DebtsByDocumentArgs a = Customers(2);
    a.Kind = 3;
    a.Contragent = "20";
    a.PayInfo = 4;
    auto rows = LoadDebtsByDocument(a);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(rows->FieldByName("SumKt").AsFloat(), 300);
    EXPECT_DOUBLE_EQ(rows->FieldByName("SumDt").AsFloat(), 100);
    EXPECT_DOUBLE_EQ(rows->FieldByName("PMDt").AsFloat(), 100);
    EXPECT_EQ(rows->FieldByName("OtData").AsString(), "05.03.2012");
    EXPECT_EQ(rows->FieldByName("PaymentType").AsString(), "BG80BNBG96611020345678");
    a.PayInfo = 3;
    rows = LoadDebtsByDocument(a);
    EXPECT_EQ(rows->FieldByName("PaymentType").AsString(), "банка");
    // The amount filter leaves out the remainders below it.
    a.SumFilter = 250;
    // The filter is compared with the remainder, 300 - 100 = 200, and not with the invoice amount,
    // which would pass 250. When no row is left the loader returns null instead of an empty table.
    EXPECT_FALSE(LoadDebtsByDocument(a));
}

// One argument object is reused, so each filter is cleared before the next one is tried; a
// leftover Group or Word would narrow the later results as well.
TEST_P(DebtReports, TheFiltersOfTheCustomerReport) {
    auto a = Customers(1);
    a.Group = "5";
    EXPECT_EQ(Column(LoadDebtsByDocument(a).get(), "An1"), std::vector<std::string>{"16"});
    a.Group.clear();
    // The lower-case fragment finds "Гама", so the search ignores case and needs just a part of
    // the name.
    a.Word = "гам";
    EXPECT_EQ(Column(LoadDebtsByDocument(a).get(), "An1"), std::vector<std::string>{"17"});
    // A word that starts with a zero byte is a special form and selects customer 16 here. The
    // string is put together from two parts because a literal "\016" would be read as one octal
    // character, and a plain C string would end at the zero byte.
    a.Word = std::string(1, '\0') + "16";
    EXPECT_EQ(Column(LoadDebtsByDocument(a).get(), "An1"), std::vector<std::string>{"16"});
    a.Word.clear();
    a.Contragent = "15,a";
    // The list is checked before it is used as a filter, and the caller sees the same message that
    // ParseContragentList raises.
    EXPECT_EQ(Refusal([&] { LoadDebtsByDocument(a); }), "Невалиден номер на контрагент!");
    a.Contragent = "16,17";
    EXPECT_EQ(Column(LoadDebtsByDocument(a).get(), "An1"), (std::vector<std::string>{"16", "17"}));
}

// Without its row in ForFakt the report doesn't know which accounts to read. It must stop with an
// error, since an empty result would look like a firm without debts.
TEST_P(DebtReports, AMissingFormulaRefusesTheReport) {
    Exec("DELETE FROM DBKart.ForFakt WHERE Nom = 4");
    EXPECT_EQ(Refusal([&] { LoadDebtsByDocument(Customers(1)); }), "Грешка в таблицата FORFAKT.");
    DebtTotalsArgs t;
    t.Year = 2012;
    t.Month = 4;
    t.Kind = 4;
    EXPECT_EQ(Refusal([&] { LoadDebtTotals(t); }), "Грешка в таблицата FORFAKT.");
}

// The restriction has to hold in the three loaders separately: by document, totals and by account.
// User 4 sees 15 and 17; number 15 comes twice by document because that customer has two invoices,
// and once in the totals.
TEST_P(DebtReports, TheUsersGroupsBindEveryCustomerReport) {
    Relogin({4, "x1234"});
    // Whatever the workstation sends: no group, or a group outside the user's list.
    auto a = Customers(1);
    EXPECT_EQ(Column(LoadDebtsByDocument(a).get(), "An1"),
              (std::vector<std::string>{"15", "15", "17"}));
    // Group 5 exists and customer 16 owes 50.00 in it, so the null result comes from the user's
    // list and not from missing data.
    a.Group = "5";
    EXPECT_FALSE(LoadDebtsByDocument(a));
    DebtTotalsArgs t;
    t.Year = 2012;
    t.Month = 4;
    t.Kind = 4;
    EXPECT_EQ(Column(LoadDebtTotals(t).get(), "NDost"), (std::vector<std::string>{"15", "17"}));
    DebtsByAccountArgs b;
    b.Year = 2012;
    b.Month = 4;
    b.Kind = 4;
    EXPECT_EQ(Column(LoadDebtsByAccount(b).get(), "NDost"), (std::vector<std::string>{"15", "17"}));
    // Suppliers are not restricted by the customer groups.
    a = Customers(1);
    // Supplier 20 belongs to no group, so it would vanish if the list 2,9 were applied to
    // suppliers too.
    a.Kind = 3;
    EXPECT_EQ(Column(LoadDebtsByDocument(a).get(), "An1"), std::vector<std::string>{"20"});
}

TEST_P(DebtReports, AUserRestrictedToNoGroupSeesNoCustomer) {
    Relogin({5, "x1234"});
    // UserCustomerGroups returns an optional with two different "empty" states: a list without
    // entries means that no customer may be seen, while nullopt means no restriction. The stored
    // text " , " has a separator and gives the first. Confusing the two would open the customers
    // to this user.
    EXPECT_EQ(UserCustomerGroups(), std::vector<std::string>{});
    EXPECT_FALSE(LoadDebtsByDocument(Customers(1)));
    auto a = Customers(1);
    a.Contragent = "15";
    EXPECT_FALSE(LoadDebtsByDocument(a));
    DebtTotalsArgs t;
    t.Year = 2012;
    t.Month = 4;
    t.Kind = 4;
    // Column accepts a null table as well as an empty one, so the check holds for either form of
    // "no rows".
    EXPECT_TRUE(Column(LoadDebtTotals(t).get(), "NDost").empty());
    // A blank list restricts no one.
    Exec("UPDATE DBPelva.FiltUsrSkl SET CustGroups = '  ' WHERE UsrId = 5");
    // The changed list takes effect without a new login. Text of spaces alone gives nullopt, and
    // the four invoices are back.
    EXPECT_EQ(UserCustomerGroups(), std::nullopt);
    EXPECT_EQ(Column(LoadDebtsByDocument(Customers(1)).get(), "An1"),
              (std::vector<std::string>{"15", "15", "16", "17"}));
}

// One argument object runs through several kinds, so the order of the changes matters: the amount
// filter set near the end is still in force when the group is added.
TEST_P(DebtReports, TotalsPerContragent) {
    DebtTotalsArgs t;
    t.Year = 2012;
    t.Month = 4;
    t.Kind = 4;
    auto rows = LoadDebtTotals(t);
    ASSERT_TRUE(rows);
    EXPECT_EQ(Column(rows.get(), "NDost"), (std::vector<std::string>{"15", "16", "17"}));
    // The invoices of customer 15 are added together: 120 + 80 = 200 debit and 20 + 80 = 100
    // credit.
    EXPECT_DOUBLE_EQ(At(*rows, "SumDt", "NDost", "15"), 200);
    EXPECT_DOUBLE_EQ(rows->FieldByName("SumKt").AsFloat(), 100);
    EXPECT_EQ(rows->FieldByName("GrName").AsString(), "Търговци");
    EXPECT_EQ(rows->FieldByName("Addr").AsString(), "София");
    // Leva and currency receivables together; balances only.
    t.Kind = 146;
    rows = LoadDebtTotals(t);
    // The leva part leaves 200 - 100 = 100 and the currency part 1955.83 - 782.33 = 1173.50,
    // together 1273.50. The balance is placed on the debit side and the credit becomes 0, unlike
    // kind 4, which keeps the two turnovers.
    EXPECT_NEAR(At(*rows, "SumDt", "NDost", "15"), 1273.50, 1e-9);
    EXPECT_DOUBLE_EQ(rows->FieldByName("SumKt").AsFloat(), 0);
    // By months: April's payments in their own column.
    t.Kind = 14;
    rows = LoadDebtTotals(t);
    EXPECT_DOUBLE_EQ(At(*rows, "KtM4", "NDost", "15"), 20);
    EXPECT_DOUBLE_EQ(rows->FieldByName("DtM2").AsFloat(), 120);
    // The amount filter and a group.
    t.Kind = 4;
    t.SumFilter = 60;
    // The remainders are 100, 50 and 70, so a filter of 60 removes customer 16.
    EXPECT_EQ(Column(LoadDebtTotals(t).get(), "NDost"), (std::vector<std::string>{"15", "17"}));
    t.Group = "9";
    EXPECT_EQ(Column(LoadDebtTotals(t).get(), "NDost"), std::vector<std::string>{"17"});
    t.Kind = 7;
    // An unsupported kind must raise an error. The wording is left open; a non-empty message is
    // enough.
    EXPECT_NE(Refusal([&] { LoadDebtTotals(t); }), "");
}

// The reduction folds the months of the year into an opening column and a column for the chosen
// month's period, so a row holds fewer figures than the ledger tables do.
TEST_P(DebtReports, ByAccountReducedToTheMonth) {
    DebtsByAccountArgs b;
    b.Year = 2012;
    b.Month = 4;
    b.Kind = 0; // formulas 4 and 6
    b.Contragent = "15";
    auto rows = LoadDebtsByAccount(b);
    ASSERT_TRUE(rows);
    EXPECT_EQ(Column(rows.get(), "Smetka"), (std::vector<std::string>{"411", "412"}));
    rows->Locate("Smetka", {data::Value("411")});
    // The check adds the two columns and leaves open how the amount is divided between them. The
    // debit must come to 120 + 80 = 200, and the credit below to 20 + 80 = 100.
    EXPECT_DOUBLE_EQ(rows->FieldByName("DtNach").AsFloat() + rows->FieldByName("DtM2").AsFloat(),
                     200);
    EXPECT_DOUBLE_EQ(rows->FieldByName("KtNach").AsFloat() + rows->FieldByName("KtM2").AsFloat(),
                     100);
    EXPECT_EQ(rows->FieldByName("Text_Text").AsString(), "Алфа");
    EXPECT_FALSE(rows->FieldByName("Ms_Text").AsString().empty());
    b.Kind = 4;
    EXPECT_EQ(Column(LoadDebtsByAccount(b).get(), "Smetka"), std::vector<std::string>{"411"});
}

// Calls the server method directly, below the loaders used elsewhere. A query text in the last
// string argument has to be refused: the method returns false and the size stays 0.
TEST_P(DebtReports, ByAccountRefusesAQueryFromTheWorkstation) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    EXPECT_FALSE(common::ConnectedServer().DostawPoSmetki(
        2012, 4, 4, "", "", "1", "SELECT * FROM DBPelva.Users", stream, size, idx));
    EXPECT_EQ(size, 0);
}

// A currency invoice has two parallel sets of amounts: KolDt and KolKt in the currency, SumDt and
// SumKt in leva. They come from S_AMK_A and S_AMS_A under the same key, so both tables need the
// row.
TEST_P(DebtReports, CurrencyDocumentWithRateAndRemainders) {
    DebtsByDocumentArgs a = Customers(1);
    a.Kind = 6;
    a.Contragent = "15";
    a.Currency = "2";
    auto rows = LoadDebtsByDocument(a);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("An2").AsString(), "1502");
    EXPECT_EQ(rows->FieldByName("SText").AsString(), "EUR");
    // 1000 - 400 = 600 in the currency, and below it 1955.83 - 782.33 = 1173.50 in leva.
    EXPECT_DOUBLE_EQ(rows->FieldByName("KolDt").AsFloat() - rows->FieldByName("KolKt").AsFloat(),
                     600);
    EXPECT_NEAR(rows->FieldByName("SumDt").AsFloat() - rows->FieldByName("SumKt").AsFloat(),
                1173.50, 1e-9);
    // The expected rate equals 1955.83 / 1000. Dividing the remainders, 1173.50 / 600, would give
    // 1.9558333 and miss the tolerance.
    EXPECT_NEAR(rows->FieldByName("ValKurs").AsFloat(), 1.95583, 1e-9);
    a.Currency = "3";
    EXPECT_FALSE(LoadDebtsByDocument(a));
}

// The layouts of the reports by document, caught at their preview.
// The working tables of the debts, built on the firm's session.
TEST_P(DebtReports, WorkingTablesAddRowsOfOneKey) {
    // The builders take an open database, so this test calls them without going through the report
    // loaders and can look at their A and D tables separately.
    auto db = Server().OpenFirm();
    // Two items reach the same customer and invoice: 411 by levels 1 and 2, 413 by 2 and 1.
    Exec("UPDATE DBKart.ForFakt SET Formula = '411:1,2,3,413:2,1' WHERE Nom = 4;"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM1) VALUES"
         " (2012, '413', '1500', '15', 5);");
    DebtQuery q;
    q.Years = {2012};
    q.Contragents = {"15"};
    DebtTables t = BuildDebtsTable(*db, 4, q);
    // In account 413 the first level holds the document and the second the customer, so its row
    // 1500/15 gets the same key as 15/1500 of account 411. The amounts must meet in one row: 5
    // from 413 in DtM1 and 120 from 411 in DtM2.
    ASSERT_TRUE(t.A->Locate("NDost;NDoc", {data::Value("15"), data::Value("1500")}));
    EXPECT_DOUBLE_EQ(t.A->FieldByName("DtM1").AsFloat(), 5);
    EXPECT_DOUBLE_EQ(t.A->FieldByName("DtM2").AsFloat(), 120);
    // Table A is filled from S_AMS_A and table D from S_AMS_D. The April payment is stored in the
    // latter, so it must be found here.
    ASSERT_TRUE(t.D->Locate("NDost;NDoc", {data::Value("15"), data::Value("1500")}));
    EXPECT_DOUBLE_EQ(t.D->FieldByName("KtM4").AsFloat(), 20);

    // The currency tables add the rows of one key too (two items of the same account).
    Exec("UPDATE DBKart.ForFakt SET Formula = '412:1,2,3,412:1,2,3' WHERE Nom = 6");
    q.InCurrency = true;
    t = BuildYearCurrencyDebtsTables(*db, 6, 2012, q);
    ASSERT_EQ(t.A->RecordCount(), 1);
    // The same item stands twice in the formula, so the 1000.00 of the currency table is read
    // twice and added: 1000 + 1000 = 2000. A second row for the key, or an overwritten amount,
    // would show up here.
    EXPECT_DOUBLE_EQ(t.A->FieldByName("DtM2").AsFloat(), 2000);
    EXPECT_EQ(t.A->FieldByName("VidValuta").AsString(), "2");

    // Formula -1: one row per contragent and currency, the document "0".
    q.InCurrency = false;
    q.Contragents = {"20"};
    // Invoice 77 loses its number in this form, because the rows are gathered per contragent and
    // currency. The invoice of March stays in A and the payment of April in D.
    t = BuildCurrencyDebtsTable(*db, -1, q);
    ASSERT_EQ(t.A->RecordCount(), 1);
    EXPECT_EQ(t.A->FieldByName("NDoc").AsString(), "0");
    EXPECT_DOUBLE_EQ(t.A->FieldByName("KtM3").AsFloat(), 300);
    EXPECT_EQ(t.D->RecordCount(), 1);

    // The totals of a currency table, and the settled rows of a month's sheet.
    q.Contragents = {"15"};
    t = BuildCurrencyBalanceTables(*db, 4, 2012, q);
    auto sums = SumCurrencyBalanceTable(*t.A);
    ASSERT_EQ(sums->RecordCount(), 1);
    // The invoices of customer 15 are summed into one row; March has just the 80.00 of invoice
    // 1501.
    EXPECT_DOUBLE_EQ(sums->FieldByName("DtM3").AsFloat(), 80);
    t = BuildDebtsTable(*db, 4, q);
    // Settled rows can be recognised once the monthly figures are reduced to a balance, so this
    // loop must run before DeleteSettledRows. The amounts are copied out by the shared name list,
    // reduced as of March and written back between Edit and Post. The positions in DebtAmounts
    // must match those in DebtAmountNames.
    for (t.A->First(); !t.A->Eof(); t.A->Next()) {
        DebtAmounts a{};
        for (std::size_t i = 0; i < a.size(); ++i)
            a[i] = t.A->FieldByName(DebtAmountNames()[i]).AsFloat();
        ReduceDebtLineToMonth(a, 3);
        t.A->Edit();
        for (std::size_t i = 0; i < a.size(); ++i)
            t.A->FieldByName(DebtAmountNames()[i]).SetAsFloat(a[i]);
        t.A->Post();
    }
    EXPECT_EQ(DeleteSettledRows(*t.A), 1); // 1501, paid in March
    ASSERT_EQ(t.A->RecordCount(), 1);
    EXPECT_EQ(t.A->FieldByName("NDoc").AsString(), "1500");

    Exec("DELETE FROM DBKart.ForFakt WHERE Nom = 3");
    try {
        // Asked for by its own number, a missing formula is an error; the joined formula further
        // down tolerates the same gap.
        BuildDebtsTable(*db, 3, q);
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_STREQ(e.what(), "Грешка в таблицата FORFAKT.");
    }
    // A joined formula skips the missing row.
    EXPECT_EQ(BuildAccountDebtsTables(*db, -1, 2012, {}, "").A->RecordCount(), 0);
}

// The output table is passed in twice. The second fill must replace the rows of the first, or the
// last check would find six names instead of three.
TEST_P(DebtReports, TheTemplateVariantGetsTheLoadedRows) {
    const auto rows = LoadDebtsByDocument(Customers(2));
    ASSERT_TRUE(rows);
    data::MemTable out;
    FillCustomerTemplateRows(*rows, 2, out);
    EXPECT_EQ(Column(&out, "NDost"), (std::vector<std::string>{"15", "16", "17"}));
    EXPECT_EQ(Column(&out, "Cgr"), (std::vector<std::string>{"2", "5", "9"}));
    EXPECT_EQ(Column(&out, "An2"), (std::vector<std::string>{"1500", "1600", "1700"}));
    FillCustomerTemplateRows(*rows, -1, out);
    EXPECT_EQ(Column(&out, "Text_Text"), (std::vector<std::string>{"Алфа", "Бета", "Гама"}));
}

// Runs the report windows with scripted answers. Answers to modal dialogs and the preview catcher
// have to be registered before the call that opens them, since that call returns after the dialogs
// are closed.
class DebtReportWindows : public DebtReports {
protected:
    void SetUp() override {
        DebtReports::SetUp();
        // The printed amounts are compared as text, such as "100.00", so the mask has to be fixed
        // before a report is built.
        common::CurrentSession().AmountMask = "0.00";
        reporting::InstallPreviewWindow();
    }
    // Stores the next preview's pages and its caption in the fixture. Tests that build two reports
    // call it again before the second one.
    void CatchPreview() { testkit::CatchPreviewPages(driver_, pages_, &caption_); }
    std::vector<std::string> Texts(const std::string& name) const {
        return testkit::PrintedTexts(pages_, name);
    }
    // Presses the dialog's confirming button.
    void Ok(ui::Form& f) {
        // The dialogs name their confirming button in one of two ways, so BitBtn1 is tried first
        // and OkBtn otherwise.
        ui::Control* b = f.FindControl("BitBtn1");
        driver_.Click(b ? *b : *f.FindControl("OkBtn"));
    }
    void Back(ui::Form& f) { driver_.Click(*f.FindControl("BackBtn")); }
    // The item is counted from 1 as in the visible list, while the radio group counts from 0:
    // Choose(f, 2) sets index 1. The cast to a reference throws if the dialog isn't a radio
    // choice.
    void Choose(ui::Form& f, int item) {
        dynamic_cast<reporting::RadioChoiceForm&>(f).Group.SetItemIndex(item - 1);
        Ok(f);
    }

    // Null until a preview has been caught; the tests use this to tell a printed report from a
    // refused or empty one.
    std::shared_ptr<report::PreparedPages> pages_;
    std::string caption_;
};

// The remainders are 120 - 20 = 100.00 and 80 - 80 = 0.00. The 80.00 paid for 1501 belongs to
// March, so the April payment column shows 0.00 for it.
TEST_P(DebtReportWindows, CustomerReportShowsRemaindersAndTheMonthsPayments) {
    driver_.OnModal("MessageForm", driver_.PressButton("No")); // the older layout
    CatchPreview();
    BuildCustomerReceivablesReport(2012, 4, "15", "", 1, 1, 0);
    ASSERT_TRUE(pages_);
    EXPECT_EQ(caption_, "Задължения на клиенти");
    EXPECT_EQ(Texts("An2"), (std::vector<std::string>{"1500", "1501"}));
    EXPECT_EQ(Texts("RestL"), (std::vector<std::string>{"100.00", "0.00"}));
    EXPECT_EQ(Texts("MonthPaidL"), (std::vector<std::string>{"20.00", "0.00"}));
    EXPECT_EQ(Texts("CustSum4"), std::vector<std::string>{"100.00"});
    EXPECT_EQ(Texts("PlateniLabel"), std::vector<std::string>{"(Всички)"});
    EXPECT_EQ(Texts("ContragentName"), std::vector<std::string>{"15 - Алфа"});
    EXPECT_TRUE(report::FindTextFaults(*pages_).empty())
        << report::DescribeFaults(report::FindTextFaults(*pages_));

    // Cleared so that the assertion after the second build can't be met by the pages of the first.
    pages_.reset();
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    CatchPreview();
    BuildCustomerReceivablesReport(2012, 4, "15", "", 2, 1, 0);
    ASSERT_TRUE(pages_);
    EXPECT_EQ(Texts("An2"), std::vector<std::string>{"1500"});
    EXPECT_EQ(Texts("PlateniLabel"), std::vector<std::string>{"(Без платените)"});
}

// The last argument, 2, turns on the group bands. Each group has one customer with a debt here, so
// the group sums are the customers' own remainders, and 100 + 50 + 70 = 220.
TEST_P(DebtReportWindows, CustomerGroupsPrintTheirBands) {
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    CatchPreview();
    BuildCustomerReceivablesReport(2012, 4, "", "", 2, 1, 2);
    ASSERT_TRUE(pages_);
    EXPECT_EQ(Texts("GrCap"), (std::vector<std::string>{"Група контрагенти: 2 - Търговци",
                                                        "Група контрагенти: 5 - Болници",
                                                        "Група контрагенти: 9 - Училища"}));
    EXPECT_EQ(Texts("GrSum4"), (std::vector<std::string>{"100.00", "50.00", "70.00"}));
    EXPECT_EQ(Texts("TotalSum4"), std::vector<std::string>{"220.00"});
}

// The invoice amount is taken from the credit side and the payment from the debit side. If they
// weren't swapped, the report would show 100.00 invoiced and 300.00 paid.
TEST_P(DebtReportWindows, SupplierReportSwapsTheSides) {
    CatchPreview();
    BuildSupplierPayablesReport(2012, 4, "20", 1, 4, 1);
    ASSERT_TRUE(pages_);
    EXPECT_EQ(caption_, "Задължения на доставчици");
    EXPECT_EQ(Texts("AmountL"), std::vector<std::string>{"300.00"});
    EXPECT_EQ(Texts("PaidL"), std::vector<std::string>{"100.00"});
    EXPECT_EQ(Texts("RestL"), std::vector<std::string>{"200.00"});
    EXPECT_EQ(Texts("ContragentL"), std::vector<std::string>{"Доставчик:"});
    EXPECT_EQ(Texts("TCap9"), std::vector<std::string>{"IBAN на доставчика"});
    EXPECT_EQ(Texts("DescrExpr"), std::vector<std::string>{"BG80BNBG96611020345678"});
    EXPECT_EQ(Texts("QRL"), std::vector<std::string>{"ЗАДЪЛЖЕНИЯ КЪМ ДОСТАВЧИЦИ"});
    // Without payment information the column keeps its caption and stays empty.
    pages_.reset();
    CatchPreview();
    BuildSupplierPayablesReport(2012, 4, "20", 1, 1, 1);
    EXPECT_EQ(Texts("TCap9"), std::vector<std::string>{"Платено през месеца:"});
    EXPECT_EQ(Texts("DescrExpr"), std::vector<std::string>{""});
}

// The ledger rows are all of 2012, so 2011 is empty. A message replaces the preview.
TEST_P(DebtReportWindows, NoRowsSaysSo) {
    BuildSupplierPayablesReport(2011, 4, "20", 1, 1, 1);
    EXPECT_FALSE(pages_);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

// Walks the whole chain of dialogs. The answers are queued in the expected order, and two answers
// for one form mean that the form must come up twice: the customer dialog after the bad list, the
// paid filter and the payment information after going back.
TEST_P(DebtReportWindows, CustomerChainRefusesABadListAndGoesBackToTheFilter) {
    std::vector<std::string> asked;
    driver_.OnModal("TFormGod", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2012");
        Ok(f);
    });
    driver_.OnModal("TFormMes", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "4");
        Ok(f);
    });
    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NIzpE"), "15,a");
        Ok(f);
    });
    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NIzpE"), "15");
        Ok(f);
    });
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) { Choose(f, 2); }); // Без платените
    driver_.OnModal("TStojnKolForm", [&](ui::Form& f) { Choose(f, 1); });
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        // The information window lists the choices made so far, name in column 0 and value in
        // column 1. It is read while the confirmation is open, because it is gone once the chain
        // ends.
        const auto& grid = reporting::ReportInfoWindow()->InfoSG;
        for (int r = 0; r < grid.RowCount(); ++r)
            asked.push_back(grid.Cells(0, r) + "=" + grid.Cells(1, r));
        Back(f);
    });
    // Back from the confirmation: the paid filter again, its rows gone.
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        const auto& grid = reporting::ReportInfoWindow()->InfoSG;
        // Three rows are left: year, month and customer. Without the removal, the repeated choices
        // would be listed twice.
        asked.push_back(std::to_string(grid.RowCount()));
        Choose(f, 2);
    });
    driver_.OnModal("TStojnKolForm", [&](ui::Form& f) { Choose(f, 1); });
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) { Ok(f); });
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    CatchPreview();
    AskCustomerReceivablesReport();
    // No answer left over proves that the dialogs came up as often as they were queued.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.Messages().front().Text, "Невалиден номер на контрагент!");
    EXPECT_EQ(asked, (std::vector<std::string>{"Година=2012", "Месец=4", "N клиент=15",
                                               "Ограничение=Без платените",
                                               "Инф. за плащанията=Включена", "3"}));
    ASSERT_TRUE(pages_);
    EXPECT_EQ(Texts("An2"), std::vector<std::string>{"1500"});
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// The refusal already happens in the customer dialog, before a report is built. Both an empty
// field, meaning all customers, and a single number must be refused.
TEST_P(DebtReportWindows, ACustomerChoiceOfAUserWithoutGroupsIsRefused) {
    Relogin({5, "x1234"});
    driver_.OnModal("TFormGod", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2012");
        Ok(f);
    });
    driver_.OnModal("TFormMes", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "4");
        Ok(f);
    });
    // All customers, then one of them (each refused, the dialog stays), then "Изход".
    std::string filter;
    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        filter = dynamic_cast<reporting::TNDostForm&>(f).WStr;
        Ok(f);
        driver_.SetText(*f.FindControl("NIzpE"), "15");
        Ok(f);
        driver_.Click(*f.FindControl("BitBtn2"));
    });
    AskCustomerReceivablesReport();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(filter, "(1=0)"); // the pick list offers no customer
    // Counts the refusals by their text: one for each of the two confirmations pressed in the
    // dialog.
    EXPECT_EQ(std::count_if(driver_.Messages().begin(), driver_.Messages().end(),
                            [](const auto& m) { return m.Text == "Ограничен достъп!"; }),
              2);
    EXPECT_FALSE(pages_);
}

TEST_P(DebtReportWindows, CustomerTotalsOrderedByGroupThenName) {
    // Customer 14 of group 2 is named after customer 15 of the same group.
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES ('14', 'Яна', '2');"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM1) VALUES"
         " (2012, '411', '14', '1400', 90);");
    CatchPreview();
    // The last argument is the amount filter. Customer 16 owes exactly 50.00 and stays, so the
    // comparison includes the limit. The sum of the printed remainders is 100 + 90 + 50 + 70 =
    // 310.
    BuildCustomerReceivablesTotals(2012, 4, "", false, "#", 4, 1, 50);
    ASSERT_TRUE(pages_);
    EXPECT_EQ(caption_, "Клиенти общо");
    // By group, then name: Алфа before Яна in group 2; a remainder equal to the filter stays.
    EXPECT_EQ(Texts("NDost"), (std::vector<std::string>{"15", "14", "16", "17"}));
    EXPECT_EQ(Texts("FiltCap"), std::vector<std::string>{"(филтриранo за суми над 50)"});
    EXPECT_EQ(Texts("CgExpr"), (std::vector<std::string>{"Група контрагенти: 2 - Търговци",
                                                         "Група контрагенти: 5 - Болници",
                                                         "Група контрагенти: 9 - Училища"}));
    EXPECT_EQ(Texts("QRExpr4"), (std::vector<std::string>{"100.00", "90.00", "50.00", "70.00"}));
    EXPECT_EQ(Texts("TotalSum3"), std::vector<std::string>{"310.00"});
    // Without a filter no label.
    pages_.reset();
    CatchPreview();
    BuildCustomerReceivablesTotals(2012, 4, "", false, "", 4, 2, 0);
    EXPECT_TRUE(Texts("FiltCap").empty());
    // With the other ordering argument the list follows the customer numbers, so 14 now comes
    // before 15.
    EXPECT_EQ(Texts("NDost"), (std::vector<std::string>{"14", "15", "16", "17"}));
}

// Supplier 20 is moved to group 5, and two more suppliers share group 9, so one footer has to add
// several rows: 40 + 60 = 100, against 300 - 100 = 200 for group 5. TotalSum1 adds the invoiced
// amounts, 300 + 40 + 60 = 400, not the remainders.
TEST_P(DebtReportWindows, SupplierTotalsByGroupHaveAFooterPerGroup) {
    Exec("UPDATE DBKart.Klienty SET Grupa = '5' WHERE Id = '20';"
         "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES ('21', 'Втори', '9'),"
         " ('22', 'Трети', '9');"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, KtM1) VALUES"
         " (2012, '401', '21', '5', 40), (2012, '401', '22', '6', 60);");
    CatchPreview();
    BuildSupplierPayablesTotals(2012, 4, "", "", 0, 2, 3, 1);
    ASSERT_TRUE(pages_);
    EXPECT_EQ(caption_, "Доставчици общо");
    EXPECT_EQ(Texts("CgTotalL"),
              (std::vector<std::string>{"Общо за групата:", "Общо за групата:"}));
    EXPECT_EQ(Texts("GroupSum3"), (std::vector<std::string>{"200.00", "100.00"}));
    EXPECT_EQ(Texts("TotalL"), std::vector<std::string>{"Общо:"});
    EXPECT_EQ(Texts("TotalSum1"), std::vector<std::string>{"400.00"});
    // Without the grouping: no group footers.
    pages_.reset();
    CatchPreview();
    BuildSupplierPayablesTotals(2012, 4, "", "", 0, 1, 3, 1);
    EXPECT_TRUE(Texts("CgTotalL").empty());
    EXPECT_EQ(Texts("TotalL"), std::vector<std::string>{"Общо:"});
}

TEST_P(DebtReportWindows, CustomersByAccountWithTheCurrencyAccountsAndPageNumbers) {
    common::WriteBoolSetting(1, 703, 789, 4013, true);
    std::string many;
    // Sixty customers, 100 to 159, with 10.00 each. They add 600.00 to account 411 and make the
    // list long enough for a second page.
    for (int i = 100; i < 160; ++i)
        many += std::string(many.empty() ? "" : ",") + "(2012, '411', '" + std::to_string(i) +
                "', '9', 10)";
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM1) VALUES " + many);
    CatchPreview();
    BuildCustomerReceivablesByAccount(2012, 4, "", "");
    ASSERT_TRUE(pages_);
    EXPECT_EQ(caption_, "Задължения на клиенти по сметки");
    // Fatal on purpose, since page index 1 is read next. Pages are counted from 0 here, so index 0
    // is page 1.
    ASSERT_GE(pages_->PageCount(), 2);
    // The column numbers again from page 2 on, not on page 1.
    EXPECT_EQ(pages_->FindItems(0, "PageNo1").size(), 0u);
    EXPECT_EQ(pages_->FindItems(1, "PageNo1").size(), 1u);
    const auto sums = Texts("AccountSum3");
    ASSERT_EQ(sums.size(), 2u);   // 411 and the currency account 412
    EXPECT_EQ(sums[0], "820.00"); // 100 + 50 + 70 + the 600.00 of the others
    EXPECT_EQ(sums[1], "1173.50");
    EXPECT_TRUE(report::FindTextFaults(*pages_).empty())
        << report::DescribeFaults(report::FindTextFaults(*pages_));
}

// The supplier has debts in two currencies, through account 401 without a currency level and
// account 402 with one. The form is created without being shown; its two tables receive the
// balances and the currency amounts, and CurrentLine combines them for the row under the cursor.
TEST_P(DebtReportWindows, SupplierBalancesPerCurrencyWithTheirRate) {
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, KtM2) VALUES"
         " (2012, '402', '20', '78', '2', 1955.83);"
         "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, KtM2) VALUES"
         " (2012, '402', '20', '78', '2', 1000);");
    TZadaljPoValuti_Frm f(nullptr);
    trade::BuildSupplierDebtsByCurrency(2012, 4, "20", 0, f.DostObTb, f.KolTb);
    ASSERT_EQ(f.DostObTb.RecordCount(), 2);
    ASSERT_TRUE(f.DostObTb.Locate("VidValuta", {data::Value("2")}));
    // The amount 1000 comes from the currency table and the value 1955.83 from the leva table; the
    // rate is their quotient. Locate has to come first, since the line follows the cursor.
    auto line = f.CurrentLine();
    EXPECT_NEAR(line.Amount, 1000, 1e-9);
    EXPECT_NEAR(line.Value, 1955.83, 1e-9);
    EXPECT_NEAR(line.Rate, 1.95583, 1e-9);
    // The leva account has no currency row: its value stands as the amount, at the rate 1.
    ASSERT_TRUE(f.DostObTb.Locate("VidValuta", {data::Value("1")}));
    line = f.CurrentLine();
    EXPECT_NEAR(line.Amount, 200, 1e-9);
    EXPECT_NEAR(line.Rate, 1, 1e-12);
    // In March the April payment has not come: 300.00 owed.
    trade::BuildSupplierDebtsByCurrency(2012, 3, "20", 0, f.DostObTb, f.KolTb);
    ASSERT_TRUE(f.DostObTb.Locate("VidValuta", {data::Value("1")}));
    EXPECT_NEAR(f.CurrentLine().Value, 300, 1e-9);

    CatchPreview();
    PreviewSupplierDebtsByCurrency(2012, 4, "20");
    ASSERT_TRUE(pages_);
    EXPECT_EQ(Texts("SupplierTotalL"), std::vector<std::string>{"Общо за доствачика:"});
    // The total is in leva across the currencies: 200 for the leva account plus 1955.83 for the
    // currency one.
    EXPECT_EQ(Texts("TotalSum"), std::vector<std::string>{"2155.83"});
    EXPECT_EQ(Texts("CurrencyL").front(), "1 - лв. (лева)");
}

// "5o" ends in a letter, not a zero. The number must be refused as a whole and not read as 5,
// after which the step asks again and takes the second answer.
TEST_P(DebtReportWindows, AmountFilterRefusesWhatIsNotANumber) {
    driver_.OnModal("TFormNumber", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NomT"), "5o");
        Ok(f);
    });
    driver_.OnModal("TFormNumber", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NomT"), "50");
        Ok(f);
    });
    double amount = 0;
    std::string text;
    EXPECT_EQ(AskAmountFilterStep(" Сума >", amount, text), reporting::kStepOk);
    EXPECT_EQ(driver_.LastMessage(), "Невалидна сума!");
    EXPECT_DOUBLE_EQ(amount, 50);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The report shows both remainders of invoice 1502: 1000 - 400 = 600.00 in the currency and
// 1955.83 - 782.33 = 1173.50 in leva. The amount filter is 0, so no caption for it is printed.
TEST_P(DebtReportWindows, CustomerInvoicesInCurrency) {
    CatchPreview();
    BuildCustomerReceivablesCurrency(2012, 4, "15", "", "2", 1, 2, 0);
    ASSERT_TRUE(pages_);
    EXPECT_EQ(caption_, "Задължения на клиенти - валута");
    EXPECT_EQ(Texts("An2"), std::vector<std::string>{"1502"});
    EXPECT_EQ(Texts("OstVal"), std::vector<std::string>{"600.00"});
    EXPECT_EQ(Texts("OstLv"), std::vector<std::string>{"1173.50"});
    EXPECT_EQ(Texts("ValKursL"), std::vector<std::string>{"1.95583"});
    EXPECT_EQ(Texts("VidValutaL"), std::vector<std::string>{"Само в евро"});
    EXPECT_EQ(Texts("FooterCap"), std::vector<std::string>{"Общо за клиента:"});
    EXPECT_TRUE(Texts("FilterCap").empty());
    EXPECT_TRUE(report::FindTextFaults(*pages_).empty())
        << report::DescribeFaults(report::FindTextFaults(*pages_));
}

// Both ledgers get the invoice on the credit side and the payment on the debit side. The remainder
// in leva is 1955.83 - 391.17 = 1564.66. Empty currency and group texts mean no restriction, and
// the labels have to say so.
TEST_P(DebtReportWindows, SupplierInvoicesInCurrencySwapTheSides) {
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, KtM2, DtM4) VALUES"
         " (2012, '402', '20', '78', '2', 1955.83, 391.17);"
         "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, KtM2, DtM4) VALUES"
         " (2012, '402', '20', '78', '2', 1000, 200);");
    CatchPreview();
    BuildSupplierPayablesCurrency(2012, 4, "20", "", "", 1, 1);
    ASSERT_TRUE(pages_);
    EXPECT_EQ(caption_, "Задължения на доставчици - валута");
    EXPECT_EQ(Texts("FktVal"), std::vector<std::string>{"1000.00"});
    EXPECT_EQ(Texts("PlatenoVal"), std::vector<std::string>{"200.00"});
    EXPECT_EQ(Texts("OstLvSum"), std::vector<std::string>{"1564.66"});
    EXPECT_EQ(Texts("VidValutaL"), std::vector<std::string>{"Всички валути"});
    EXPECT_EQ(Texts("ObhvatL"), std::vector<std::string>{"(ВСИЧКИ)"});
    // No rows: said so, nothing previewed.
    pages_.reset();
    BuildSupplierPayablesCurrency(2012, 4, "21", "", "", 1, 1);
    EXPECT_FALSE(pages_);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

// The figures checked come in pairs, the currency first and the leva after it: Pair1 with Pair2
// for the debt raised, Pair5 with Pair6 for the remainder.
TEST_P(DebtReportWindows, CustomerCurrencyTotalsInCurrencyAndLeva) {
    CatchPreview();
    BuildCustomerReceivablesCurrencyTotals(2012, 4, "15");
    ASSERT_TRUE(pages_);
    EXPECT_EQ(Texts("CurrencyL"), std::vector<std::string>{"2 - EUR"});
    EXPECT_EQ(Texts("Pair1"), std::vector<std::string>{"1000.00"});
    EXPECT_EQ(Texts("Pair2"), std::vector<std::string>{"1955.83"});
    EXPECT_EQ(Texts("Pair5"), std::vector<std::string>{"600.00"});
    EXPECT_EQ(Texts("Pair6"), std::vector<std::string>{"1173.50"});
    EXPECT_EQ(Texts("CustomerName"), std::vector<std::string>{"15 Алфа"});
    EXPECT_TRUE(Texts("SCena").empty()); // no detail line
}

// An unknown code is refused with a message and the dialog is opened again. The step ends with the
// second answer, and both the code and the name it returns belong to that one.
TEST_P(DebtReportWindows, AnUnknownCurrencyIsAskedAgain) {
    driver_.OnModal("TVidValutaForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("VidValutaE"), "77");
        Ok(f);
    });
    driver_.OnModal("TVidValutaForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("VidValutaE"), "2");
        Ok(f);
    });
    std::string code, name;
    EXPECT_EQ(AskKnownCurrencyStep(code, name, true), reporting::kStepOk);
    EXPECT_EQ(driver_.Messages().front().Text, "Липсва такава валута!");
    EXPECT_EQ(code, "2");
    EXPECT_EQ(name, "евро");
}

// A parameterised suite has to be instantiated under its own name. The derived fixture doesn't
// inherit the modes given to its base, so both need a line here for their tests to run.
PELVA_BOTH_MODES(DebtReports);
PELVA_BOTH_MODES(DebtReportWindows);

} // namespace debt_reports_test
} // namespace ledger
