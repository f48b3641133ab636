// The customer's receivable and overdue invoices on both roads: the balances of both arrays
// summed with equal rows kept, the advance accounts by setting, the due dates of the invoice
// register, the refusals, and the sales invoice window that stops an overdue customer.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/net/NetErrors.h"
#include "platform/ui/Form.h"
#include "reports/trade/TradeServices.h"
#include "reports/trade/settlements/CustomerDebt.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"

namespace trade {
namespace customer_debt_test {

class CustomerDebt : public testkit::FirmModes {
protected:
    // Customer 15: invoice 1500 in the archive (due 01.03.2012), 1501 in the daily array (due
    // 31.03.2012), both 120.00 in February; an advance of 300.00 on 412 in January.
    void SetUp() override {
        FirmModes::SetUp();
        InstallCustomerDebt();
        Exec("INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (4, '411:1,2,3'),"
             " (6, ''), (8, '412:1,2,3'), (9, NULL);"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM2) VALUES"
             " (2012, '411', '15', '1500', 120);"
             "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, DtM2) VALUES"
             " (2012, '411', '15', '1501', 120);"
             "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, DtM1) VALUES"
             " (2012, '412', '15', '1502', 300);"
             "INSERT INTO DBSys.F_PROD (NDoc, NCUST, WidDoc, SrokPL) VALUES"
             " ('1500', '15', 1, '2012-03-01'), ('1501', '15', 1, '2012-03-31');");
    }
    void TearDown() override {
        documents::Services().GetCustomerDebt = nullptr;
        FirmModes::TearDown();
    }
    void Setting(int a, int b, int c, int d, const std::string& value) {
        testkit::SetFirmSetting(Server(), a, b, c, d, value);
    }
    // Through the documents' hook, as the sales windows ask.
    double Debt(int knd, bool& expired, const std::string& date = "15.03.2012",
                const std::string& cust = "15", bool addBonus = false, int bonus = 0) {
        return documents::GetCustomerDebt(cust, date, expired, knd, addBonus, bonus);
    }
};

TEST_P(CustomerDebt, BothArraysByCustomerAndByInvoice) {
    bool expired = false;
    EXPECT_DOUBLE_EQ(Debt(0, expired), 240.0) << "the equal rows of the two arrays both count";
    EXPECT_FALSE(expired) << "by customer only nothing is checked";
    EXPECT_DOUBLE_EQ(Debt(1, expired), 240.0);
    EXPECT_TRUE(expired) << "1500 was due on 01.03.2012";

    Setting(1, 703, 789, 328, "True");
    EXPECT_DOUBLE_EQ(Debt(0, expired), 540.0) << "with the advances of rows 8 and 9";
    EXPECT_DOUBLE_EQ(Debt(1, expired), 540.0);
    EXPECT_TRUE(expired);
}

TEST_P(CustomerDebt, WhatCountsAndWhatIsOverdue) {
    // A later month of the year counts; a row of another kind (BelS) and another year do not.
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM12) VALUES"
         " (2012, '411', '15', '1503', 10);"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, BelS, DtM2) VALUES"
         " (2012, '411', '15', '1500', 1, 500);"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM2) VALUES"
         " (2011, '411', '15', '1400', 70);");
    bool expired = false;
    EXPECT_DOUBLE_EQ(Debt(0, expired), 250.0);

    // 1500 paid in March: 1501 is not yet due, and a credit balance is never overdue.
    Exec("UPDATE DBSys.F_PROD SET SrokPL = '2012-02-01' WHERE NDoc = '1501';"
         "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, KtM3) VALUES"
         " (2012, '411', '15', '1500', 120);"
         "UPDATE DbSysD.S_AMS_D SET KtM3 = 130 WHERE An2 = '1501';");
    EXPECT_DOUBLE_EQ(Debt(1, expired), 0.0);
    EXPECT_FALSE(expired);

    // An open invoice due 01.03.2012 with bonus days: overdue only when the days run out
    // before the date.
    Exec("DELETE FROM DbSysD.S_AMS_D WHERE An2 = '1500';");
    struct Case {
        bool AddBonus;
        int Bonus;
        bool Expired;
    } cases[] = {{false, 20, true}, {true, 13, true}, {true, 14, false}, {true, 30, false}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Debt(1, expired, "15.03.2012", "15", c.AddBonus, c.Bonus), 120.0);
        EXPECT_EQ(expired, c.Expired) << c.AddBonus << " " << c.Bonus;
    }

    // No due date in the register, or no register row: not overdue.
    Exec("UPDATE DBSys.F_PROD SET SrokPL = NULL WHERE NDoc = '1500';");
    EXPECT_DOUBLE_EQ(Debt(1, expired), 120.0);
    EXPECT_FALSE(expired);
    Exec("DELETE FROM DBSys.F_PROD;");
    EXPECT_DOUBLE_EQ(Debt(1, expired), 120.0);
    EXPECT_FALSE(expired);
}

TEST_P(CustomerDebt, ValuesAreBoundAndBadDatesRefused) {
    // A formula item that looks like SQL is only an account name; a customer the same.
    Exec("UPDATE DBKart.ForFakt SET Formula = '411'') OR 1=1 OR (''x:1,2' WHERE Nom = 6;");
    bool expired = false;
    EXPECT_DOUBLE_EQ(Debt(0, expired), 240.0);
    EXPECT_DOUBLE_EQ(Debt(0, expired, "15.03.2012", "15' OR '1'='1"), 0.0);
    EXPECT_DOUBLE_EQ(Debt(0, expired, "15.03.2012", "16"), 0.0);

    // No account lists: nothing to read.
    Exec("DELETE FROM DBKart.ForFakt;");
    EXPECT_DOUBLE_EQ(Debt(1, expired), 0.0);
    EXPECT_FALSE(expired);

    for (const std::string date : {"", "32.03.2012", "15.03"})
        EXPECT_THROW(Debt(0, expired, date), net::RemoteError) << date;
    EXPECT_THROW(Debt(0, expired, "15.03.2012", std::string(31, '1')), net::RemoteError);
}

// The sales invoice window with the credit limit checked when the customer is entered and the
// invoices checked by due date: an overdue customer is refused.
TEST_P(CustomerDebt, InvoiceWindowStopsAnOverdueCustomer) {
    sales::salestest::HeaderSession("BGN", 2012, 2012);
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Strana) VALUES"
         " ('15', 'Алфа ООД', 'София', 'BG');"
         "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
         " (2012, 3, '2012-03-01', '2012-03-31');");
    Setting(1, 703, 789, 325, "True");
    Setting(1, 703, 789, 329, "True");
    Setting(1, 703, 789, 331, "False");
    auto f = ui::MakeForm<sales::TNewOtsFAFakt>();
    f->SetTag(789);
    f->Show();
    f->SchDate.SetText("15.03.2012");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    f->edID.SetText("15");
    f->edIDExit();
    EXPECT_EQ(driver_.LastMessage(), "Клиент:15 - Алфа ООД\r\nИма просрочени фактури!");
    EXPECT_EQ(f->edID.Text(), "");
    EXPECT_TRUE(f->edID.Focused());
}

PELVA_BOTH_MODES(CustomerDebt);

} // namespace customer_debt_test
} // namespace trade
