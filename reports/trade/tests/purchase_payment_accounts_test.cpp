// The purchase payment accounts after the print of a cash payment order on both roads: one
// question per purchase from a private person the order pays (another deal or another seller is
// skipped), the account's template with the seller and the amount in words, and nothing asked
// with the setting off.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "cash/posting/CashOrderRowViews.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/report/PreviewModel.h"
#include "printing/CashOrderPrints.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "reporting/TPreviewFR_form.h"
#include "reports/trade/PurchasePaymentAccountPrint.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace purchase_payment_accounts_test {

using Texts = std::vector<std::string>;
namespace pay = cash::cash_order_rows;
namespace pis = purchases::protocol_rows;

// Each test starts from the same posted data: cash payment order 11-1 of kind 7077 and three
// purchase protocols of kind 9713. The tests print the order, the installed hook goes on to the
// purchases it pays, and driver_ answers the questions. previews_ counts the windows asked of the
// replaced factory and asked_ keeps the question texts in order.
class PurchasePaymentAccounts : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "#,##0.00";
        // The factory now only counts, so the order's own preview opens no window. The lambda
        // holds this, so TearDown has to take it out before the fixture is destroyed.
        report::SetPreviewWindowFactory(
            [this](ui::Component&, report::PageSource&) { ++previews_; });
        InstallPurchasePaymentAccountsPrint();
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, BulStat, "
             "PolfaktPass) VALUES ('K5', 'Петър Петров', 'Русе', 'ул. Липа 3', '7501011234', "
             "'645123987')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('B1', 'Бадеми')");
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('2', 'килограм', 'кг')");
        // Protocols 7 and 8 from the private person K5, 9 a deal of another kind.
        Protocol(21, "7", "K5", "19", "PIS-7");
        Protocol(22, "8", "K5", "19", "PIS-8");
        Protocol(23, "9", "K5", "1", "PIS-9");
        // The order pays 7, 8, 9 of K5 and 7 of another counterparty.
        std::vector<std::string> suds;
        // The header goes in first because Store pairs suds with kinds by position: 707701 belongs
        // to it and the four 707711 to the payment lines that follow.
        pay::PaymentHeadWriter h;
        h.SetNum_Doc("46").SetDateDoc("15.03.2024").SetSumaText("170");
        suds.push_back(h.Sud());
        for (const auto& [kl, doc, sum] : std::vector<std::tuple<std::string, std::string, double>>{
                 {"K5", "7", 50}, {"K5", "8", 60}, {"K5", "9", 40}, {"K9", "7", 20}}) {
            // The debit path names the counterparty and the document number, and both have to
            // match a protocol. K9 with "7" shares its number with PIS-7 but not its seller, and
            // "9" matches a protocol whose deal is "1", not "19", so two of the four lines lead to
            // a question.
            pay::PaymentLineWriter l;
            l.SetSumDt(sum).SetSumKt(sum).SetSmDtPath({"401", kl, doc, "", "", ""});
            l.SetSmKtPath({"501", "", "", "", "", ""});
            suds.push_back(l.Sud());
        }
        Store(7077, 11, "46", {707701, 707711, 707711, 707711, 707711}, suds);
    }
    void TearDown() override {
        // The hook, the factory and the setting outlive the fixture. The first test turns the
        // setting on, so it is blanked here for the tests that expect no questions.
        printing::SetPurchasePaymentAccountsPrint(nullptr);
        report::SetPreviewWindowFactory(nullptr);
        common::SetNastr(1, 707, 7077, 15, "");
        FirmModes::TearDown();
    }
    // Writes one SYS_VD_D row and one SYS_VR_D row per text, with SARN counted from 1. kinds needs
    // at least as many entries as suds. The texts are pasted into the SQL between quotes, so they
    // must hold no apostrophe.
    void Store(int ned, std::int64_t sar1, const std::string& number, const std::vector<int>& kinds,
               const std::vector<std::string>& suds) {
        Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES "
             "(2024, 3, " +
             std::to_string(ned) + ", " + std::to_string(sar1) + ", 1, '" + number +
             "', '2024-03-15')");
        for (std::size_t i = 0; i < suds.size(); ++i)
            Exec("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) "
                 "VALUES (2024, 3, " +
                 std::to_string(ned) + ", " + std::to_string(sar1) + ", 1, " +
                 std::to_string(i + 1) + ", " + std::to_string(kinds[i]) + ", '" + suds[i] + "')");
    }
    // A protocol is a header and one goods line of 5 at 10.00, which makes the 50 in the header.
    // number is what the payment line refers to, while pis is the separate number that the account
    // prints.
    void Protocol(std::int64_t sar1, const std::string& number, const std::string& seller,
                  const std::string& deal, const std::string& pis) {
        pis::HeaderWriter h;
        h.SetSchDate("14.03.2024").SetSdel(deal).SetENDoc(number).SetDocDate("14.03.2024");
        h.SetNDost(seller).SetSumText("50").SetDanakSumText("5").SetPIS_Num(pis);
        pis::GoodsWriter g(pis::kReceived);
        g.SetMat_Usl("B1").SetMrka1("2").SetKol1Text("5").SetEdCenaText("10").SetSumaText("50");
        Store(9713, sar1, number, {pis::kHeader, pis::kReceived}, {h.Sud(), g.Sud()});
    }
    // Queues the answer to one question, so it has to be called before the print, once per
    // expected question. The handler keeps the bare pointer, which is fine for the literals passed
    // here.
    void Question(const char* button) {
        driver_.OnModal("TDlgForm", [this, button](ui::Form& f) {
            asked_.push_back(driver_.LastMessage());
            driver_.PressButton(button)(f);
        });
    }

    int previews_ = 0;
    Texts asked_;
};

TEST_P(PurchasePaymentAccounts, OneQuestionPerPurchaseFromAPrivatePerson) {
    common::SetNastr(1, 707, 7077, 15, "True");
    // Protocols 7 and 8 each raise a question. Yes to the first and No to the second leave a
    // single account to print, so one PreviewFR_form handler is enough.
    Question("YesBtn");
    Question("NoBtn");
    Texts vars, goods;
    driver_.OnModal("PreviewFR_form", [&](ui::Form& f) {
        auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
        // Without a layout both lists stay empty and the comparisons below fail, instead of the
        // handler reading through a null pointer.
        if (w.Layout()) {
            for (const char* v : {"SumaPl", "Slovom", "Nomer", "DataSpr", "ImeKl", "Sity", "Adr",
                                  "EGN", "LK", "Suma", "Danyk"})
                vars.push_back(w.Layout()->Variable(v));
            goods = testkit::PrintedRows(w.Layout()->GetReport().Prepared(),
                                         {"IdMat", "ImeMat", "ImeMrk", "Kol", "RowSuma"});
        }
        driver_.PressButton("BitBtn1")(f);
    });
    printing::PrintCashPaymentOrder(2024, 3, 11, 1, core::EncodeDate(2024, 3, 15));
    // Zero pending answers shows that both questions and the preview really came up; a step left
    // out would leave its handler in the queue.
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(previews_, 1); // the order itself
    EXPECT_EQ(asked_.size(), 2u);
    // The values follow the order of the variable names above. The third is PIS-7, not the
    // document number 7, and the last two are the header's sum 50 and its tax 5.
    EXPECT_EQ(vars, (Texts{"50", " Петдесет лева", "PIS-7", "14.03.2024", "Петър Петров", "Русе",
                           "ул. Липа 3", "7501011234", "645123987", "50", "5"}));
    EXPECT_EQ(goods, Texts{"B1|Бадеми|кг|5.000|50.00"});
}

TEST_P(PurchasePaymentAccounts, NothingAskedWithTheSettingOff) {
    // No handler is queued and the setting is left blank, so the order's preview is the one window
    // expected.
    printing::PrintCashPaymentOrder(2024, 3, 11, 1, core::EncodeDate(2024, 3, 15));
    EXPECT_EQ(previews_, 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(PurchasePaymentAccounts, AnUnknownOrderHasNoData) {
    PrintPurchasePaymentAccounts(99, 9);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    // The message count stays at 1, the one from the call above, which shows that the single
    // account says nothing when its protocol is not found.
    PrintPurchasePaymentAccount("10", "K5", "404"); // no such protocol: silent
    EXPECT_EQ(driver_.Messages().size(), 1u);
}

// The TEST_P bodies above run only once they are instantiated, and this line does that for the
// modes of FirmModes.
PELVA_BOTH_MODES(PurchasePaymentAccounts);

} // namespace purchase_payment_accounts_test
} // namespace trade
