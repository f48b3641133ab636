// The remainders under protocols on both roads: per protocol and article, per currency, per
// customer and currency, the consignors' side printed positive, the protocols-only form, the
// steps with the protocol and price-list checks, and the registration of the menu targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/ClientSession.h"
#include "common/WorkSession.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/data/Table.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/TradeReportFeatures.h"
#include "reports/trade/consignment/ConsignedGoodsStock.h"
#include "reports/trade/consignment/ConsignmentDocumentsCopy.h"
#include "reports/trade/consignment/ConsignmentProtocolReport.h"
#include "reports/trade/consignment/ConsignmentSoldUnpaidReport.h"
#include "reports/trade/consignment/GoodsInvoicedNotIssued.h"
#include "reports/trade/consignment/SupplierProtocolDebts.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace protocol_debts_test {

using Texts = std::vector<std::string>;

// Shared ground for the report tests: SetUp writes one customer protocol with a known remainder,
// Balance and Posting add further rows, and CatchPreview with Printed turns a report into lists of
// texts by item name. Tests either call a Build function with ready arguments or queue dialog
// answers and start the report from its steps.
class ProtocolDebts : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2024;
        s.AmountMask = "0.00";
        s.PriceMask = "0.00";
        s.QuantityMask = "0.000";
        // The accounts named here, 304, 409 and 9902, are the ones the balances below are written
        // on. E has a second unit with factor 0.5 and K has none. Protocol 12 is the only one
        // entered in the register, so protocols 13 and 14 of later tests exist as balances alone.
        Exec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (200, '304'), (20, '409');"
             "INSERT OR REPLACE INTO DBSys.ConsiNastr (Kod, Nastr, Smetka) VALUES ('3', '',"
             " '9902');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Бета ООД'),"
             " ('7', 'Доставчик 7');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, SecondMr, Koef) VALUES"
             " ('E', 'Стока Е', '1', '2', '0.5'), ('K', 'Стока К', '1', '', '');"
             "INSERT INTO DBSys.S_ProtVal (NProt, NCust, DataDoc, Padej) VALUES"
             " ('12', '15', '2024-03-14', '2024-03-21');");
        // Protocol 12 of customer 15: 10 of E at 2.00 handed over, 6 invoiced in March.
        Balance("DbSysD.S_AMK_D", "304", "15-15", "E", "12", "1", "2", {{"DtM3", 10}, {"KtM3", 6}});
    }
    // Inserts one balance row of 2024 with just the month columns given, such as DtM3 for the
    // March debit. The meaning of An1 to An5 depends on the account: 304 starts with the customer,
    // 9902 with the article, 409 with the supplier, and 3041 has the invoice second. Values go
    // into the SQL unescaped, so they must not hold an apostrophe.
    void Balance(const char* table, const char* account, const char* an1, const char* an2,
                 const char* an3, const char* an4, const char* an5,
                 const std::vector<std::pair<const char*, double>>& months) {
        std::string cols, vals;
        for (const auto& [c, v] : months) {
            cols += std::string(", ") + c;
            vals += ", " + std::to_string(v);
        }
        Exec(std::string("INSERT INTO ") + table + " (Godina, Smetka, An1, An2, An3, An4, An5" +
             cols + ") VALUES (2024, '" + account + "', '" + an1 + "', '" + an2 + "', '" + an3 +
             "', '" + an4 + "', '" + an5 + "'" + vals + ")");
    }
    // One posting line of an array.
    void Posting(const char* table, int n, const char* account, const char* an1, const char* an2,
                 const char* an3, const char* date, double sumDt, double sumKt, double kolDt,
                 double kolKt) {
        // The date has to be written yyyy-mm-dd: the month is cut from positions 5 and 6, so
        // 2024-03-05 gives 03, while the year column is fixed to 2024. The number n also fills
        // SAR1 and SAR2, and the callers give each line of a test its own n.
        const std::string d = date, sn = std::to_string(n);
        Exec(std::string("INSERT INTO ") + table +
             " (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, DataSch, SAR1, SAR2, SARN,"
             " NStat, SumDt, SumKt, KolDt, KolKt, KorSm) VALUES ('" +
             account + "', '" + an1 + "', '" + an2 + "', '" + an3 + "', 2024, " + d.substr(5, 2) +
             ", " + sn + ", 789, '" + d + "', " + sn + ", " + sn + ", 1, 1, " +
             std::to_string(sumDt) + ", " + std::to_string(sumKt) + ", " + std::to_string(kolDt) +
             ", " + std::to_string(kolKt) + ", '702')");
    }
    // Clears the pages of an earlier report first, so that a null pages_ after a build means that
    // no preview was shown.
    void CatchPreview() {
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }
    // Queues the answer to a message box; it has to be called before the step that raises the box.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // Arms the preview and builds in one call, so tests using it need no CatchPreview of their
    // own. As the tests use it, mode 0 lists by protocol and article, 1 by currency, 2 by customer
    // and currency, and 3 gives received, sold and available. A consi of 1 or 2 turns to the
    // consignors' goods, a dost of 20 to the suppliers' protocols, and kind 2 prints protocols
    // only.
    bool Build(int year, int month, int mode, int consi, int dost, int kind = 1,
               const std::string& customer = "", const std::string& protocol = "") {
        CatchPreview();
        return BuildConsignmentProtocolReport(year, month, customer, protocol, true, true, mode,
                                              consi, dost, "", kind);
    }

    std::shared_ptr<report::PreparedPages> pages_;
};

// 401: 4 of E left, 8.00, under customer 15 and protocol 12 with its dates; the second unit
// (factor 0.5) on its own line; once the other 4 are invoiced the month has nothing.
TEST_P(ProtocolDebts, PerProtocolUntilAllIsInvoiced) {
    ASSERT_TRUE(Build(2024, 3, 0, 0, 0)) << driver_.LastMessage();
    EXPECT_EQ(Printed("CustCap"), Texts{"15 - Бета ООД"});
    EXPECT_EQ(Printed("ProtCap"), Texts{"12 от Дата:14.03.2024  срок за плащане:21.03.2024"});
    EXPECT_EQ(Printed("Cell4"), Texts{"10.000"}); // received
    EXPECT_EQ(Printed("Cell6"), Texts{"6.000"});  // invoiced
    EXPECT_EQ(Printed("Cell7"), Texts{"4.000"});
    EXPECT_EQ(Printed("Cell9"), Texts{"8.00"});
    // The remainder in the second unit: 4 x 0.5 = 2.
    EXPECT_EQ(Printed("Mr2Cell4"), Texts{"2.000"});
    EXPECT_EQ(Printed("TotalSuma"), Texts{"8.00"});
    EXPECT_EQ(Printed("PathL"), Texts{"(3-400)№401 Задължения на клиенти по протоколи"});
    // The progress window must be gone once the report has returned.
    EXPECT_EQ(ui::ProgressForm(), nullptr);

    // The closing movement goes into the other array, so April comes to 10 - 6 - 4 = 0 only if
    // both arrays are added up.
    Balance("DbSysA.S_AMK_A", "304", "15-15", "E", "12", "1", "2", {{"KtM4", 4}});
    // Queued ahead of both builds; the March one succeeds and the April one raises the message.
    Ok();
    EXPECT_TRUE(Build(2024, 3, 0, 0, 0)); // March is as it was
    EXPECT_FALSE(Build(2024, 4, 0, 0, 0));
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    // Build cleared the pages before it started, so this shows that an empty month opens no
    // preview.
    EXPECT_FALSE(pages_);
}

// A protocol in EUR beside it: 402 groups the currency with 4.50, 403 has one line per
// customer and currency; a protocol not in the register prints no caption of its own.
TEST_P(ProtocolDebts, PerCurrencyAndTotals) {
    // Entered as a February movement, it still counts in March, because the remainder carries the
    // earlier months: 3 x 1.50 = 4.50.
    Balance("DbSysD.S_AMK_D", "304", "15-15", "E", "13", "2", "1.5", {{"DtM2", 3}});
    ASSERT_TRUE(Build(2024, 3, 1, 0, 0)) << driver_.LastMessage();
    EXPECT_EQ(Printed("ValCap"), (Texts{"лв.", "EUR"}));
    EXPECT_EQ(Printed("ValTotalSuma"), (Texts{"8.00", "4.50"}));
    // Customer 15 stands under both currencies, yet the caption is expected once.
    EXPECT_EQ(Printed("CustCap"), Texts{"Бета ООД"});

    ASSERT_TRUE(Build(2024, 3, 2, 0, 0));
    EXPECT_EQ(Printed("Cell1"), (Texts{"лв.", "EUR"}));
    // Cell names belong to the layout and not to a quantity: Cell4 held the received amount of
    // goods in the protocol form and holds money here.
    EXPECT_EQ(Printed("Cell4"), (Texts{"8.00", "4.50"}));

    ASSERT_TRUE(Build(2024, 3, 0, 0, 0));
    EXPECT_EQ(Printed("ProtCap"), (Texts{"12 от Дата:14.03.2024  срок за плащане:21.03.2024", ""}));

    // The protocols-only form: one line per protocol with what is left to pay.
    ASSERT_TRUE(Build(2024, 3, 0, 0, 0, 2));
    // Protocol 13 has no register row, so its text is just the separating blanks and the
    // remainder.
    EXPECT_EQ(Printed("ProtCap"), (Texts{"12 от Дата:14.03.2024  срок за плащане:21.03.2024   "
                                         "Остатък за плащане: 8.00",
                                         "   Остатък за плащане: 4.50"}));
    // Cell7 carries the remaining quantity of an article line, and this form prints no such lines.
    EXPECT_TRUE(Printed("Cell7").empty());
    // The grand total is the plain sum of the two protocols, 8.00 + 4.50, whatever their currency
    // kinds.
    EXPECT_EQ(Printed("TotalSuma"), Texts{"12.50"});

    // A currency kind the catalogue does not have heads its group with nothing.
    Balance("DbSysD.S_AMK_D", "304", "15-15", "E", "14", "9", "1", {{"DtM3", 3}});
    ASSERT_TRUE(Build(2024, 3, 1, 0, 0));
    EXPECT_EQ(Printed("ValCap"), (Texts{"лв.", "EUR", ""}));
}

// 501: 20 of K received on consignment from supplier 7, 5 of them sold: 15 and 45.00, positive.
TEST_P(ProtocolDebts, ConsignorsRemainderIsPositive) {
    // The sides are the reverse of account 304: goods received stand in credit and goods sold in
    // debit. Debit less credit would give 5 - 20 = -15; the report is expected to print 15, worth
    // 15 x 3.00 = 45.00.
    Balance("DbSysD.S_AMK_D", "9902", "K", "7", "5", "1", "3", {{"KtM3", 20}, {"DtM3", 5}});
    ASSERT_TRUE(Build(2024, 3, 0, 1, 0)) << driver_.LastMessage();
    EXPECT_EQ(Printed("CustCap"), Texts{"7 - Доставчик 7"});
    EXPECT_EQ(Printed("Cell4"), Texts{"20.000"});
    EXPECT_EQ(Printed("Cell6"), Texts{"5.000"});
    EXPECT_EQ(Printed("Cell7"), Texts{"15.000"});
    EXPECT_EQ(Printed("Cell9"), Texts{"45.00"});
    EXPECT_EQ(Printed("PathL"), Texts{"(3-500)№501 Задължения към доставчици по протоколи"});
    // 507: the same goods received, sold and available.
    ASSERT_TRUE(Build(2024, 3, 3, 2, 0));
    EXPECT_EQ(Printed("Cell4"), Texts{"20.000"});
    EXPECT_EQ(Printed("Cell6"), Texts{"5.000"});
    EXPECT_EQ(Printed("Cell10"), Texts{"15.000"});
}

// The steps: a protocol the customer does not have is asked again; a price list that does not
// exist is asked again; the summary holds what was answered.
TEST_P(ProtocolDebts, StepsAskAgainForUnknownProtocolAndPriceList) {
    // List 3 prices E at 2.50 against 2.00 in the protocol, so the printed value tells which price
    // was used.
    Exec("INSERT INTO DBKart.Prices (Id, val) VALUES ('3', '');"
         "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('E', '3', 2.5)");
    // Returns a handler that is either queued as it is or called at the end of a longer one, after
    // the fields are filled in.
    const auto ok = [this](const char* button) { return driver_.PressButton(button); };
    Texts summary;
    driver_.OnModal("TFormGod", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2024");
        ok("OkBtn")(f);
    });
    driver_.OnModal("TFormMes", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "3");
        ok("OkBtn")(f);
    });
    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NIzpE"), "15");
        ok("BitBtn1")(f);
    });
    // Two answers wait for the same form and are used in order: 99 is not a protocol of customer
    // 15, so the step comes back and takes 12. The number is captured by value because the handler
    // runs after the loop variable is gone.
    for (const char* number : {"99", "12"})
        driver_.OnModal("TFormNomProt", [&, number](ui::Form& f) {
            driver_.SetText(*f.FindControl("NomT"), number);
            ok("BitBtn1")(f);
        });
    Ok(); // the price-list dialog refuses 8 in a message box of its own
    // Two different steps open this same form class, so only the order of queuing tells them
    // apart.
    driver_.OnModal("TWidDnevnikForm", ok("BitBtn1")); // detailed
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("RedRG"), 1); // by a price list
        ok("BitBtn1")(f);
    });
    // The first number has no price list and the second is the one inserted above.
    for (const char* list : {"8", "3"})
        driver_.OnModal("TFVidCena", [&, list](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit"), list);
            ok("BitBtn1")(f);
        });
    // The summary lines are read while the confirming form is still open; once the report is done
    // the info window no longer exists.
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(summary);
        ok("BitBtn1")(f);
    });
    CatchPreview();
    ReportConsignmentProtocols("Задължения на клиенти по протоколи", 0, 0, 0);
    // Zero means that the queued answers were used up; a step that was skipped, or not asked a
    // second time, would leave one behind.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    Texts shown;
    for (const auto& m : driver_.Messages())
        shown.push_back(m.Text);
    // The price-list dialog refuses 8 itself and stays open.
    EXPECT_EQ(shown, (Texts{"Несъществуващ номер протокол за избрания клиент!",
                            "Номер:8 липсва в картотеката!"}));
    // The refused 99 leaves no trace: the summary shows the number that was accepted.
    EXPECT_EQ(summary, (Texts{"Година=2024", "Месец=3", "Клиент=15", "Протокол - номер=12",
                              "Остойностени по=Ценова листа"}));
    EXPECT_EQ(Printed("Cell8"), Texts{"2.50"}); // the list's price
    // The remainder of 4 at the list price, 4 x 2.50; at the protocol's own price it would be
    // 8.00.
    EXPECT_EQ(Printed("Cell9"), Texts{"10.00"});
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// 450: the protocol and the return of the registers with their rows, from either array, once
// each however often it runs; another document stays out.
TEST_P(ProtocolDebts, ConsignmentDocumentsCopiedOnceEachRun) {
    // Register and document rows share year, month, Sar1 and Sar2. Protocol 12 points at document
    // 5/5 in one array and return R1 at 6/6 in the other; document 7/7 has no register row and
    // must not be copied. The article rows carry letters in SUD so that their origin can be
    // recognised.
    Exec("UPDATE DBSys.S_ProtVal SET Godina = 2024, Mesec = 3, Sar1 = 5, Sar2 = 5;"
         "INSERT INTO DBSys.S_ProtBack (NProt, NCust, Godina, Mesec, Sar1, Sar2) VALUES"
         " ('R1', '15', 2024, 3, 6, 6);"
         "INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc) VALUES"
         " (2024, 3, 9716, 5, 5, '12'), (2024, 3, 789, 7, 7, '1500');"
         "INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, NDoc) VALUES"
         " (2024, 3, 9719, 6, 6, 'R1');"
         "INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES"
         " (2024, 3, 9716, 5, 5, 1, 97161, 'h'), (2024, 3, 9716, 5, 5, 2, 97162, 'g'),"
         " (2024, 3, 789, 7, 7, 1, 20, 'x');"
         "INSERT INTO DbSysA.SYS_VR_A (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES"
         " (2024, 3, 9719, 6, 6, 1, 97191, 'r');");
    // Opens the work table anew on each call, so the second run is read as it stands then. Sorting
    // makes the comparison independent of the order in which rows were copied.
    const auto column = [](const char* table, const char* field) {
        data::Table t(common::WorkSession(), "Temp", table);
        t.Open();
        Texts out;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(t.FieldByName(field).AsString());
        std::sort(out.begin(), out.end());
        return out;
    };
    // The second run must leave the same two documents and three rows; adding to the first run's
    // copy would give four and six.
    for (int run = 0; run < 2; ++run) {
        ExtractConsignmentDocuments("Извличане на протоколи за консигнация");
        // The message counts documents, not their rows.
        EXPECT_EQ(driver_.LastMessage(), "Извлечени протоколи за консигнация: 2.");
        EXPECT_EQ(column("ConsiHeads", "NDoc"), (Texts{"12", "R1"})) << run;
        EXPECT_EQ(column("ConsiRows", "SUD"), (Texts{"g", "h", "r"})) << run;
    }
}

// 506: customer 15 sold 6 of E (30.00) and paid for 2 (10.00) up to the date, over both
// arrays; a later line and another branch's are left out when asked.
TEST_P(ProtocolDebts, ConsignedGoodsSoldAndNotPaid) {
    Exec("INSERT OR REPLACE INTO DBSys.ConsiNastr (Kod, Nastr, Smetka) VALUES ('8', '', '9908')");
    // Fixes account, customer and article, leaving the branch, the date and the amounts, which are
    // what the four lines differ in.
    const auto line = [this](const char* table, int n, const char* branch, const char* date,
                             double sumDt, double sumKt, double kolDt, double kolKt) {
        Posting(table, n, "9908", "15", "E", branch, date, sumDt, sumKt, kolDt, kolKt);
    };
    // Sold goods stand in credit and paid ones in debit. The first two lines leave 6 - 2 = 4
    // pieces and 30 - 10 = 20.00. Counting the branch 2 line would make it 5 pieces and 27.00, and
    // the April line would add another 10 pieces.
    line("DbSysA.S_MST_A", 1, "1", "2024-03-05", 0, 30, 0, 6);
    line("DbSysD.S_MST_D", 2, "1", "2024-03-20", 10, 0, 2, 0);
    line("DbSysD.S_MST_D", 3, "1", "2024-04-02", 0, 50, 0, 10); // after the date
    line("DbSysD.S_MST_D", 4, "2", "2024-03-03", 0, 7, 0, 1);   // branch 2
    CatchPreview();
    ASSERT_TRUE(BuildConsignmentSoldUnpaid("", "1", "", core::EncodeDate(2024, 3, 31),
                                           "Продадени стоки от консигнация(неплатени)"))
        << driver_.LastMessage();
    EXPECT_EQ(Printed("CustCap"), Texts{"15 - Бета ООД"});
    EXPECT_EQ(Printed("Kol"), Texts{"4.000"});
    // No price is stored in the lines; 5.00 is what the remainder gives, 20.00 / 4.
    EXPECT_EQ(Printed("Price"), Texts{"5.00"});
    EXPECT_EQ(Printed("Suma"), Texts{"20.00"});
    EXPECT_EQ(Printed("PeriodL"), Texts{"към дата 31.03.2024"});
    CatchPreview();
    // Customer 16 has no lines at all, so the build returns false and shows no preview.
    EXPECT_FALSE(BuildConsignmentSoldUnpaid("16", "", "", core::EncodeDate(2024, 3, 31), "506"));
    EXPECT_FALSE(pages_);
}

// 409: invoice 1500 of customer 15 for 8 of E with 5 issued leaves 3, its rows of both arrays
// summed once; invoice 1501 is dated in April and stays out of March, a zero row too. 500 keeps
// the later invoice and lists per account and article.
TEST_P(ProtocolDebts, GoodsInvoicedNotIssued) {
    // Three accounts are set up, but only 3041 and 3021 receive balances. The invoice dates matter
    // as much as the balances, because the March report is also limited by them.
    Exec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (30, '3021'), (33, '3041'),"
         " (35, '3031');"
         "INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, OtData) VALUES"
         " ('1500', '15', 2024, 3, '2024-03-10'), ('1501', '15', 2024, 4, '2024-04-02'),"
         " ('1502', '15', 2024, 2, '2024-02-10')");
    // The issued quantity is split over the arrays: 2 here and 3 in the next row, so 8 - 5 = 3 is
    // left. Both rows must end up under a single invoice caption.
    Balance("DbSysD.S_AMK_D", "3041", "15", "1500", "E", "", "", {{"DtM3", 8}, {"KtM3", 2}});
    Balance("DbSysA.S_AMK_A", "3041", "15", "1500", "E", "", "", {{"KtM3", 3}});
    // The balance itself is a March one; only the April date of the invoice keeps it out of report
    // 409.
    Balance("DbSysD.S_AMK_D", "3041", "15", "1501", "E", "", "", {{"DtM3", 4}});
    Balance("DbSysD.S_AMK_D", "3021", "15", "1502", "K", "", "", {{"DtM2", 1}, {"KtM2", 1}});
    CatchPreview();
    ASSERT_TRUE(BuildGoodsInvoicedNotIssued(2024, 3, "", false, "")) << driver_.LastMessage();
    EXPECT_EQ(Printed("FaktCap"), Texts{"1500"});
    EXPECT_EQ(Printed("Cell1"), Texts{"С"});
    EXPECT_EQ(Printed("Cell5"), Texts{"8.000"});
    EXPECT_EQ(Printed("Cell6"), Texts{"5.000"});
    EXPECT_EQ(Printed("Cell7"), Texts{"3.000"});
    EXPECT_EQ(Printed("PathL"),
              Texts{"(3-405)№409 Стоки, материали и ГП по фактури без изписване"});
    // "Всички" keeps the zero row of 1502.
    CatchPreview();
    // Asking for the zero rows lifts only that limit: 1501 is still left out because of its date.
    ASSERT_TRUE(BuildGoodsInvoicedNotIssued(2024, 3, "15", true, ""));
    EXPECT_EQ(Printed("FaktCap"), (Texts{"1500", "1502"}));

    CatchPreview();
    // The invoice date plays no part in this form, so 1501 appears with its 4, and the total is 3
    // + 4 = 7. Invoice 1502, on the other account and with nothing left, does not appear.
    ASSERT_TRUE(BuildGoodsInvoicedNotIssuedMonthly(2024, 3, "", 2, ""));
    EXPECT_EQ(Printed("KindCap"), Texts{"Стоки"});
    EXPECT_EQ(Printed("Cell1"), (Texts{"1500", "1501"}));
    EXPECT_EQ(Printed("Cell6"), (Texts{"3.000", "4.000"}));
    EXPECT_EQ(Printed("StokaTotal3"), Texts{"7.000"});
    EXPECT_EQ(Printed("PathL"),
              Texts{"(3-405)№500 Стоки, материали и ГП по фактури без изписване"});
}

// 3/410/403 and 404: supplier 7's purchase protocol 31, 10 of K received at 3.00 and 4
// invoiced: 6 left, 18.00; in 404 the remainder printed positive.
TEST_P(ProtocolDebts, SupplierProtocolDebts) {
    // As with the consignors, receipts are in credit and invoiced goods in debit: 10 - 4 = 6, and
    // 6 x 3.00 = 18.00.
    Balance("DbSysD.S_AMK_D", "409", "7", "K", "31", "1", "3", {{"KtM3", 10}, {"DtM3", 4}});
    CatchPreview();
    ASSERT_TRUE(BuildSupplierProtocolDebts(2024, 3, "7", "")) << driver_.LastMessage();
    EXPECT_EQ(Printed("CustCap"), Texts{"7 Доставчик 7"});
    EXPECT_EQ(Printed("ProtL"), Texts{"Протокол 31"});
    EXPECT_EQ(Printed("Cell4"), Texts{"10.000"});
    EXPECT_EQ(Printed("Cell5"), Texts{"4.000"});
    EXPECT_EQ(Printed("Cell6"), Texts{"6.000"});
    EXPECT_EQ(Printed("Cell8"), Texts{"18.00"});
    EXPECT_EQ(Printed("PathL"), Texts{"(3-400)№403 Задължения към доставчици по протоколи"});
    // The 20 matches the parameter number under which SetUp stored account 409. In this layout
    // Cell4 is the remainder, while in the supplier report above it was the received quantity.
    ASSERT_TRUE(Build(2024, 3, 1, 0, 20));
    EXPECT_EQ(Printed("Cell4"), Texts{"6.000"});
    Ok();
    CatchPreview();
    // Number 15 has balances as a customer but none on account 409, so the report finds nothing
    // and says so.
    EXPECT_FALSE(BuildSupplierProtocolDebts(2024, 3, "15", ""));
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
}

// 508: K received 10 (30.00) and 4 of it gone (12.00) up to the date, over both arrays: 6 at
// 3.00 under its group; E of the second account nets to nothing by the date and its April
// receipt is after it.
TEST_P(ProtocolDebts, ConsignedGoodsStockAtADate) {
    // Two accounts are set up so that the report has to gather the goods of both. Only K is given
    // a group, which is the single heading expected.
    Exec("INSERT OR REPLACE INTO DBSys.ConsiNastr (Kod, Nastr, Smetka) VALUES ('1', '', '9901'),"
         " ('2', '', '9903');"
         "UPDATE DBKart.Mat SET GR = 'G1' WHERE Id = 'K';"
         "INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('G1', 'Група едно')");
    // Quantity and value are netted separately, 10 - 4 = 6 and 30 - 12 = 18, and the printed price
    // is their quotient, 18 / 6 = 3.00.
    Posting("DbSysA.S_MST_A", 1, "9901", "K", "", "", "2024-03-05", 30, 0, 10, 0);
    Posting("DbSysD.S_MST_D", 2, "9901", "K", "", "", "2024-03-20", 0, 12, 0, 4);
    // Receipt and issue cancel out in quantity and value, so E must not appear at the end of
    // March.
    Posting("DbSysD.S_MST_D", 3, "9903", "E", "", "", "2024-03-01", 4, 4, 2, 2);
    Posting("DbSysD.S_MST_D", 4, "9903", "E", "", "", "2024-04-10", 10, 0, 5, 0);
    CatchPreview();
    ASSERT_TRUE(BuildConsignedGoodsStock(core::EncodeDate(2024, 3, 31), "", 1))
        << driver_.LastMessage();
    EXPECT_EQ(Printed("GrCap"), Texts{"G1 - Група едно"});
    EXPECT_EQ(Printed("Cell1"), Texts{"K"});
    EXPECT_EQ(Printed("Cell3"), Texts{"6.000"});
    EXPECT_EQ(Printed("Cell4"), Texts{"3.00"});
    EXPECT_EQ(Printed("Cell5"), Texts{"18.00"});
    EXPECT_EQ(Printed("period"), Texts{"Към дата 31.03.2024"});
    EXPECT_EQ(Printed("SprName"), Texts{"(3.500).508 Наличност на получени стоки на консигнация"});
    CatchPreview();
    // A month later the April receipt counts, and E shows 0 + 5 = 5. The last argument selects the
    // inventory list instead of the stock report.
    ASSERT_TRUE(BuildConsignedGoodsStock(core::EncodeDate(2024, 4, 30), "E", 2));
    EXPECT_EQ(Printed("Cell3"), Texts{"5.000"});
    EXPECT_EQ(Printed("GRNM"), Texts{"Клетка"});
    EXPECT_EQ(Printed("SprName"),
              Texts{"(3.500).509 Инвентаризационен опис - стоки получени на консигнация"});
}

// 3/410/403 from its steps: a protocol number of another supplier is asked again; an empty one
// takes all of the supplier's protocols.
TEST_P(ProtocolDebts, SupplierProtocolStepsCheckTheSuppliersProtocol) {
    // Protocol 31 exists but belongs to supplier 8, so the check has to look at the supplier
    // together with the number.
    Exec("INSERT INTO DBSys.PrtDost (NDost, NDoc) VALUES ('8', '31'), ('7', '32')");
    Balance("DbSysD.S_AMK_D", "409", "7", "K", "32", "1", "3", {{"KtM3", 2}});
    const auto ok = [this](const char* button) { return driver_.PressButton(button); };
    driver_.OnModal("TFormGod", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2024");
        ok("OkBtn")(f);
    });
    driver_.OnModal("TFormMes", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "3");
        ok("OkBtn")(f);
    });
    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NIzpE"), "7");
        ok("BitBtn1")(f);
    });
    // The empty second answer is accepted and sets no limit; the report then finds protocol 32 by
    // itself.
    for (const char* number : {"31", ""})
        driver_.OnModal("TFormNumber", [&, number](ui::Form& f) {
            driver_.SetText(*f.FindControl("NomT"), number);
            ok("OkBtn")(f);
        });
    driver_.OnModal("TFormSprCr", ok("BitBtn1"));
    CatchPreview();
    ReportSupplierProtocolDebts("Задължения по протоколи за доставка");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // An assertion and not an expectation, because front() on an empty list is undefined.
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.Messages().front().Text,
              "Несъществуващ номер протокол за избрания доставчик!");
    EXPECT_EQ(Printed("ProtL"), Texts{"Протокол 32"});
    EXPECT_EQ(Printed("Cell6"), Texts{"2.000"});
}

// 3/405/409 from its steps: "Всички", customer 15 and any invoice; the summary holds them.
TEST_P(ProtocolDebts, GoodsInvoicedNotIssuedFromItsSteps) {
    Exec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm) VALUES (33, '3041');"
         "INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, OtData) VALUES"
         " ('1500', '15', 2024, 3, '2024-03-10')");
    Balance("DbSysD.S_AMK_D", "3041", "15", "1500", "E", "", "", {{"DtM3", 8}, {"KtM3", 5}});
    const auto ok = [this](const char* button) { return driver_.PressButton(button); };
    Texts summary;
    driver_.OnModal("TFormGod", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2024");
        ok("OkBtn")(f);
    });
    driver_.OnModal("TFormMes", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "3");
        ok("OkBtn")(f);
    });
    // Confirmed without a choice, so the summary shows what the form offers at the start, the
    // option that keeps zero rows too.
    driver_.OnModal("TVsSaldaForm", ok("BitBtn1"));
    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NIzpE"), "15");
        ok("BitBtn1")(f);
    });
    // Left empty on purpose: the summary then has the invoice line with nothing after the equals
    // sign, and the report is not limited to one invoice.
    driver_.OnModal("TFormNumber", ok("OkBtn"));
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(summary);
        ok("BitBtn1")(f);
    });
    CatchPreview();
    ReportGoodsInvoicedNotIssued("Стоки, материали и ГП по фактури без изписване");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(summary, (Texts{"Година=2024", "Месец=3", "Ограничение=Всички", "Клиент=15",
                              "Фактура - номер="}));
    EXPECT_EQ(Printed("Cell7"), Texts{"3.000"});
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// 3/500/506 from its steps: a date that is not one is asked again; customer 15, every branch
// and the article E; the summary holds them.
TEST_P(ProtocolDebts, ConsignedGoodsSoldAndNotPaidFromItsSteps) {
    Exec("INSERT OR REPLACE INTO DBSys.ConsiNastr (Kod, Nastr, Smetka) VALUES ('8', '', '9908')");
    Posting("DbSysD.S_MST_D", 1, "9908", "15", "E", "1", "2024-03-05", 0, 30, 0, 6);
    const auto ok = [this](const char* button) { return driver_.PressButton(button); };
    Texts summary;
    // The first date has the right form but names a day February does not have, so checking the
    // pattern alone would let it through.
    for (const char* date : {"31.02.2024", "31.03.2024"})
        driver_.OnModal("TFormData", [&, date](ui::Form& f) {
            driver_.SetText(*f.FindControl("kasData"), date);
            ok("BitBtn1")(f);
        });
    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NIzpE"), "15");
        ok("BitBtn1")(f);
    });
    // Confirmed without choosing a branch, which leaves the branch line of the summary empty.
    driver_.OnModal("TUniBoxForm", ok("BitBtn1"));
    driver_.OnModal("TMaterialForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "E");
        ok("BitBtn1")(f);
    });
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(summary);
        ok("BitBtn1")(f);
    });
    CatchPreview();
    ReportConsignmentSoldUnpaid("Продадени стоки от консигнация(неплатени)");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(summary, (Texts{"Към дата=31.03.2024", "Клиент=15", "Клон=", "Материал/Стока=E"}));
    // Nothing has been paid here, so the whole quantity sold, 6, remains.
    EXPECT_EQ(Printed("Kol"), Texts{"6.000"});
    EXPECT_EQ(Printed("PeriodL"), Texts{"към дата 31.03.2024"});
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// 3/500/509 from its steps: the date, the article step left without one (every article); the
// inventory list's heading.
TEST_P(ProtocolDebts, ConsignedGoodsStockFromItsSteps) {
    Exec("INSERT OR REPLACE INTO DBSys.ConsiNastr (Kod, Nastr, Smetka) VALUES ('1', '', '9901')");
    Posting("DbSysD.S_MST_D", 1, "9901", "K", "", "", "2024-03-05", 30, 0, 10, 0);
    const auto ok = [this](const char* button) { return driver_.PressButton(button); };
    Texts summary;
    driver_.OnModal("TFormData", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("kasData"), "31.03.2024");
        ok("BitBtn1")(f);
    });
    // Leaves the step by the other button, without naming an article. Unlike the empty branch or
    // invoice number in the tests above, this puts no line of its own in the summary.
    driver_.OnModal("TMaterialForm", ok("BitBtn2"));
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(summary);
        ok("BitBtn1")(f);
    });
    CatchPreview();
    ReportConsignedGoodsStock("Наличност на стоки на консигнация по клетки", 2);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(summary, Texts{"Към Дата=31.03.2024"});
    // The single receipt of 10 with nothing gone, printed for K although no article was named.
    EXPECT_EQ(Printed("Cell3"), Texts{"10.000"});
    EXPECT_EQ(Printed("CAP"), Texts{"Инвентаризационен опис - стоки получени на консигнация"});
}

PELVA_BOTH_MODES(ProtocolDebts);

// Every target of the feature table that this folder builds is registered.
TEST(TradeReportFeatures, BuiltTargetsAreRegistered) {
    // Has to come before the loop, which asks for each listed target whether it is built.
    RegisterTradeReportFeatures();
    const std::set<std::string> built{"ReportConsignmentProtocols",
                                      "ExtractConsignmentDocuments",
                                      "ReportConsignmentSoldUnpaid",
                                      "ReportGoodsInvoicedNotIssued",
                                      "ReportGoodsInvoicedNotIssuedMonthly",
                                      "ReportSupplierProtocolDebts",
                                      "ReportConsignedGoodsStock"};
    // Collects the listed targets met in the table. The check inside the loop cannot notice a
    // target that has no row at all; the comparison at the end does. A set also lets several rows
    // share one target.
    std::set<std::string> found;
    for (const features::FeatureRow& r : features::FeatureTable::Builtin().Rows()) {
        if (!built.count(r.Target))
            continue;
        found.insert(r.Target);
        EXPECT_TRUE(features::FeatureTargetBuilt(r)) << r.Source << ": " << r.Target;
    }
    EXPECT_EQ(found, built);
}

} // namespace protocol_debts_test
} // namespace trade
