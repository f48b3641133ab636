// The quick payment of liabilities on both roads: the twelve-month balances it reads, the
// customers' and the supplier's invoice lists, the spreading of a payment, the refusals that
// leave the lists as they were, and the document saved and posted with its register row.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "cash/TfmQuickPay.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Application.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/MainWindowModes.h"
#include "testing/SavedDocuments.h"
#include "testing/StoredDocumentRows.h"
#include "testing/TypedWorkCases.h"
#include "testing/WorkYear.h"

namespace cash {
namespace quick_payment_test {

class QuickPayment : public testkit::MainWindowModes {
protected:
    void SetUp() override {
        WindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2012, .Prices = false});
        // Customers and suppliers by customer and invoice; the cash account by cash desk.
        Exec("INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES"
             " ('K', 'Контрагент', 2, 'Klienty'), ('F', 'Фактура', 0, ''),"
             " ('C', 'Каса', 0, ''), ('V', 'Валута', 0, '');"
             "UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = 'K', MS_L2 = 'F' WHERE Ms_id IN"
             " ('411', '412', '401');"
             "UPDATE DBPelva.MS SET MS_Levels = 1, MS_L1 = 'C' WHERE Ms_id = '501';"
             "UPDATE DBPelva.MS SET MS_Levels = 3, MS_L1 = 'C', MS_L2 = 'V', MS_L3 = 'F'"
             " WHERE Ms_id = '503';"
             "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД'),"
             " ('20', 'Доставчик ЕООД');"
             "INSERT INTO DBSys.F_PROD (NDoc, NCUST, Ned, Godina, Mesec, Sar1, Sar2, OtData)"
             " VALUES ('1500', '15', 789, 2012, 3, 901, 901, '2012-03-01'),"
             " ('1502', '15', 789, 2012, 3, 902, 902, '2012-03-05');"
             "INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2012, 3, '2012-03-01', '2012-03-31');");
        // 1500 owed from February, 1501 paid in full in March, 1502 raised in March, 1503 on two
        // third levels; another customer; the supplier's invoices 123 and 45; last year and the
        // day's array.
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, DtM2, DtM3, KtM3)"
             " VALUES (2012, '411', '15', '1500', '', 0, 100, 0, 0),"
             " (2012, '411', '15', '1501', '', 0, 0, 80, 80),"
             " (2012, '411', '15', '1503', 'A', 0, 0, 10, 0),"
             " (2012, '411', '15', '1503', 'B', 0, 0, 20, 0),"
             " (2012, '411', '16', '1600', '', 0, 0, 999, 0),"
             " (2012, '412', '15', '7', '', 5, 0, 0, 0),"
             " (2011, '411', '15', '1400', '', 0, 0, 70, 0),"
             " (2012, '401', '20', '123', '', 0, 0, 0, 500),"
             " (2012, '401', '20', '45', '', 0, 0, 0, 40);"
             "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, DtM3) VALUES"
             " (2012, '411', '15', '1502', 50);");
        // The posted invoices name their payment methods: 1500 by bank, 1502 in cash.
        for (const auto& [sar, method] : {std::pair{901, "2"}, std::pair{902, "1"}}) {
            sales::invoice_rows::HeaderWriter h;
            h.SetNachPl(method);
            testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2012, 3, sar, sar,
                                       "2012-03-01", {{h.TipRec(), data::SudValues(h.Sud())}});
        }
        Exec("UPDATE DbSysD.SYS_VD_D SET SPOT = 1");
    }

    // The balances the operation answers, as "account/an1/an2/an3 opening|pair 3" per row.
    std::vector<std::string> Balances(const std::string& account, const std::string& more = "",
                                      bool* answered = nullptr) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool ok = Ws().Proxy().Get12SaldaForSmetka(2012, account, "", "", "", "", "", stream,
                                                         size, idx, false, false, more);
        if (answered)
            *answered = ok;
        std::vector<std::string> out;
        std::unique_ptr<data::MemTable> rows;
        if (!ok || !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
            return out;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            std::string path = rows->FieldByName("Smetka").AsString();
            for (const char* f : {"AN1", "AN2", "AN3"})
                path += "/" + rows->FieldByName(f).AsString();
            out.push_back(path + " " + core::FloatToStr(rows->FieldByName("DtNach").AsFloat()) +
                          "|" + core::FloatToStr(rows->FieldByName("DtM3").AsFloat()) + "-" +
                          core::FloatToStr(rows->FieldByName("KtM3").AsFloat()));
        }
        return out;
    }

    // The window with its customers' list of customer 15 at the end of March.
    ui::Owned<TfmQuickPay> CustomerList() {
        auto f = ui::MakeForm<TfmQuickPay>();
        f->Show();
        f->MaskEdit2.SetText("31.03.2012");
        f->MaskEdit1.SetText("31.03.2012");
        f->Edit1.SetText("411");
        f->Edit1Exit();
        f->KlEdit.SetText("15");
        f->KlEditExit();
        return f;
    }
    // "invoice suma/plateno" per row of a list.
    static std::vector<std::string> Rows(data::MemTable& list) {
        std::vector<std::string> out;
        for (list.First(); !list.Eof(); list.Next())
            out.push_back(list.FieldByName("Fakt").AsString() + " " +
                          core::FloatToStr(list.FieldByName("Suma").AsFloat()) + "/" +
                          core::FloatToStr(list.FieldByName("Plateno").AsFloat()));
        return out;
    }
};

TEST_P(QuickPayment, TwelveMonthBalancesOfAnAccountPattern) {
    EXPECT_EQ(Balances("41%"), (std::vector<std::string>{
                                   "411/15/1500/ 0|0-0",
                                   "411/15/1501/ 0|80-80",
                                   "411/15/1502/ 0|50-0",
                                   "411/15/1503/A 0|10-0",
                                   "411/15/1503/B 0|20-0",
                                   "411/16/1600/ 0|999-0",
                                   "412/15/7/ 5|0-0",
                               }));
    EXPECT_EQ(Balances("401").size(), 2u);
    // The pattern is a bound value: a quote in it matches nothing and breaks nothing.
    EXPECT_TRUE(Balances("4' OR '1'='1%").empty());
    bool answered = true;
    EXPECT_TRUE(Balances("41%", "1=1) OR (1=1", &answered).empty());
    EXPECT_FALSE(answered);
}

TEST_P(QuickPayment, CustomerListFromTheBalancesAtTheEndOfTheMonth) {
    auto f = CustomerList();
    // 1501 paid in full is left out; 1503's two third levels make one row.
    EXPECT_EQ(Rows(f->TB()), (std::vector<std::string>{"1500 100/0", "1502 50/0", "1503 30/0"}));
    EXPECT_EQ(f->SumaL.Caption(), "180.00");
    EXPECT_TRUE(f->KlEdit.Visible());
    EXPECT_FALSE(f->AN3.Visible());
    f->TB().First();
    EXPECT_EQ(core::DateToStr(f->TB().FieldByName("OtData").AsDateTime()), "01.03.2012");
    // A receiving account of three levels shows three caption/value pairs and focuses the first.
    f->smE.SetText("503");
    f->smEExit(0);
    EXPECT_EQ(f->L1.Caption() + "|" + f->L2.Caption() + "|" + f->L3.Caption(),
              "Каса|Валута|Фактура");
    EXPECT_TRUE(f->Zip3.Visible());
    EXPECT_FALSE(f->Zip4.Visible());
    EXPECT_EQ(f->ActiveControl(), &f->Zip1);
}

TEST_P(QuickPayment, FilterByPaymentMethodKeepsTheInvoicesPostedWithIt) {
    auto f = ui::MakeForm<TfmQuickPay>();
    f->Show();
    f->MaskEdit2.SetText("31.03.2012");
    f->Edit1.SetText("411");
    f->Edit1Exit();
    driver_.Click(f->CB_Filtyr);
    EXPECT_TRUE(f->Edit3.Visible());
    f->Edit3.SetText("2");
    f->KlEdit.SetText("15");
    f->KlEditExit();
    // 1502 was posted in cash; 1503 is not in the register.
    EXPECT_EQ(Rows(f->TB()), (std::vector<std::string>{"1500 100/0"}));
    EXPECT_EQ(f->SumaL.Caption(), "100.00");
}

TEST_P(QuickPayment, SpreadingInListOrderAndTheRefusalsThatKeepIt) {
    auto f = CustomerList();
    // Leaving the customer for the amount builds the list once more.
    driver_.Focus(f->SumaE);
    f->SumaE.SetText("120");
    f->SumaEExit(false);
    EXPECT_EQ(Rows(f->TB()), (std::vector<std::string>{"1500 100/100", "1502 50/20", "1503 30/0"}));
    struct Case {
        const char* Typed;
        const char* Message;
    } refused[] = {{"180.01", "Некоректно въведена сума!"},
                   {"12а3", "Невалидни данни за числово поле!"}};
    for (const Case& c : refused) {
        Ok();
        f->SumaE.SetText(c.Typed);
        f->SumaEExit(false);
        EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Typed;
        EXPECT_EQ(f->SumaE.Text(), "") << c.Typed;
        EXPECT_EQ(Rows(f->TB()),
                  (std::vector<std::string>{"1500 100/100", "1502 50/20", "1503 30/0"}));
    }
    // 0 leaves the earlier spread; the whole total pays every invoice.
    f->SumaE.SetText("0");
    f->SumaEExit(false);
    EXPECT_EQ(Rows(f->TB())[1], "1502 50/20");
    f->SumaE.SetText("180");
    f->SumaEExit(false);
    EXPECT_EQ(Rows(f->TB()),
              (std::vector<std::string>{"1500 100/100", "1502 50/50", "1503 30/30"}));
}

TEST_P(QuickPayment, SupplierListPaddedInNumericOrder) {
    auto f = ui::MakeForm<TfmQuickPay>();
    f->Show();
    f->MaskEdit2.SetText("31.03.2012");
    f->Edit11.SetText("401");
    f->Edit11Exit();
    f->DostEditEnter();
    f->DostEdit.SetText("20");
    f->DostEditExit();
    EXPECT_EQ(Rows(f->TBDost()), (std::vector<std::string>{"        45 40/0", "       123 500/0"}));
    EXPECT_EQ(f->SumaDostL.Caption(), "540.00");
    // A row taken off the list leaves the total of the rest.
    f->TBDost().First();
    f->TBDost().Delete();
    EXPECT_EQ(f->SumaDostL.Caption(), "500.00");
}

TEST_P(QuickPayment, SavedAndPostedWithItsRegisterRow) {
    auto f = CustomerList();
    f->smE.SetText("501");
    f->smEExit(0);
    ASSERT_TRUE(f->Zip1.Visible());
    EXPECT_FALSE(f->Zip2.Visible());
    f->Zip1.SetText("7");
    f->SumaE.SetText("120");
    f->SumaEExit(false);
    f->PageControl1.SetActivePage(&f->TabSheet2);
    f->smEKt.SetText("501");
    f->smEExit(5);
    f->Zip6.SetText("7");
    f->Edit11.SetText("401");
    f->Edit11Exit();
    f->DostEditEnter();
    f->DostEdit.SetText("20");
    f->DostEditExit();
    f->SumaDostE.SetText("200");
    f->SumaDostE.SetText("200");
    f->SumaEExit(true);
    f->Edit2.SetText("9");
    AfterSave();
    f->BitBtn1Click();
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 7080);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].Values, (std::vector<std::string>{"31.03.2012", "9", "31.03.2012"}));
    EXPECT_EQ(rows[1].Values[10], "0");
    EXPECT_EQ(rows[3].Values[8], "45");
    EXPECT_EQ(
        testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 7080)),
        (std::vector<std::string>{"Dt 501/7 Kt 411/15/1500 100.00", "Dt 501/7 Kt 411/15/1502 20.00",
                                  "Dt 401/20/45 Kt 501/7 40.00", "Dt 401/20/123 Kt 501/7 160.00"}));
    EXPECT_EQ(Value("SELECT NDoc || '|' || Godina || '|' || Mesec || '|' || DataDoc FROM "
                    "DBSys.MQuickPay")
                  .AsString(),
              "9|2012|3|2012-03-31");
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 707, 7080}}));

    // The same number again is refused at the save, not only when its field is left.
    auto again = CustomerList();
    driver_.Focus(again->SumaE);
    again->smE.SetText("501");
    again->smEExit(0);
    again->SumaE.SetText("10");
    again->SumaEExit(false);
    again->Edit2.SetText("9");
    Ok();
    again->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Съществува документ с номер 9");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.MQuickPay").AsLargeInt(), 1);
}

TEST_P(QuickPayment, NothingPaidOrAPageWithoutItsAccountIsRefused) {
    auto f = CustomerList();
    Ok();
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Не са въведени данни!");
    f->SumaE.SetText("50");
    f->SumaEExit(false);
    Ok();
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Има непопълнени полета!");
    EXPECT_TRUE(testkit::LastStoredRows(*Server().OpenFirm(), 7080).empty());
}

// Typed work asks on the exit button; "Не" keeps the window, "Да" lets it go; untouched it
// closes without a question.
TEST_P(QuickPayment, TheExitAsksBeforeTypedWorkIsLost) {
    testkit::CheckTypedWorkRule(driver_,
                                {"quick payment", testkit::ShownWindow<TfmQuickPay>(), nullptr,
                                 "31.03.2012", testkit::ClickOn(&TfmQuickPay::SpeedButton3)});
}

PELVA_BOTH_MODES(QuickPayment);

} // namespace quick_payment_test
} // namespace cash
