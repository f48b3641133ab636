// The remainders under protocols on both roads: per protocol and article, per currency, per
// customer and currency, the consignors' side printed positive, the protocols-only form, the
// steps with the protocol and price-list checks, and the registration of the menu targets.
#include <gtest/gtest.h>

#include <set>

#include "common/ClientSession.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/ConsignmentProtocolReport.h"
#include "reports/trade/TradeReportFeatures.h"
#include "testing/FirmModes.h"

namespace trade {
namespace protocol_debts_test {

using Texts = std::vector<std::string>;

class ProtocolDebts : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2024;
        s.AmountMask = "0.00";
        s.PriceMask = "0.00";
        s.QuantityMask = "0.000";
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
    void CatchPreview() {
        pages_.reset();
        reporting::InstallPreviewWindow();
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            pages_ = p.QR ? p.QR->Prepared() : nullptr;
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    Texts Printed(const std::string& name) const {
        Texts out;
        if (pages_)
            for (int p = 0; p < pages_->PageCount(); ++p)
                for (const report::PageItem* it : pages_->FindItems(p, name))
                    out.push_back(it->Text);
        return out;
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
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
    EXPECT_EQ(Printed("Mr2Cell4"), Texts{"2.000"});
    EXPECT_EQ(Printed("TotalSuma"), Texts{"8.00"});
    EXPECT_EQ(Printed("PathL"), Texts{"(3-400)№401 Задължения на клиенти по протоколи"});
    EXPECT_EQ(ui::ProgressForm(), nullptr);

    Balance("DbSysA.S_AMK_A", "304", "15-15", "E", "12", "1", "2", {{"KtM4", 4}});
    Ok();
    EXPECT_TRUE(Build(2024, 3, 0, 0, 0)); // March is as it was
    EXPECT_FALSE(Build(2024, 4, 0, 0, 0));
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    EXPECT_FALSE(pages_);
}

// A protocol in EUR beside it: 402 groups the currency with 4.50, 403 has one line per
// customer and currency; a protocol not in the register prints no caption of its own.
TEST_P(ProtocolDebts, PerCurrencyAndTotals) {
    Balance("DbSysD.S_AMK_D", "304", "15-15", "E", "13", "2", "1.5", {{"DtM2", 3}});
    ASSERT_TRUE(Build(2024, 3, 1, 0, 0)) << driver_.LastMessage();
    EXPECT_EQ(Printed("ValCap"), (Texts{"лв.", "EUR"}));
    EXPECT_EQ(Printed("ValTotalSuma"), (Texts{"8.00", "4.50"}));
    EXPECT_EQ(Printed("CustCap"), Texts{"Бета ООД"});

    ASSERT_TRUE(Build(2024, 3, 2, 0, 0));
    EXPECT_EQ(Printed("Cell1"), (Texts{"лв.", "EUR"}));
    EXPECT_EQ(Printed("Cell4"), (Texts{"8.00", "4.50"}));

    ASSERT_TRUE(Build(2024, 3, 0, 0, 0));
    EXPECT_EQ(Printed("ProtCap"), (Texts{"12 от Дата:14.03.2024  срок за плащане:21.03.2024", ""}));

    // The protocols-only form: one line per protocol with what is left to pay.
    ASSERT_TRUE(Build(2024, 3, 0, 0, 0, 2));
    EXPECT_EQ(Printed("ProtCap"), (Texts{"12 от Дата:14.03.2024  срок за плащане:21.03.2024   "
                                         "Остатък за плащане: 8.00",
                                         "   Остатък за плащане: 4.50"}));
    EXPECT_TRUE(Printed("Cell7").empty());
    EXPECT_EQ(Printed("TotalSuma"), Texts{"12.50"});
}

// 501: 20 of K received on consignment from supplier 7, 5 of them sold: 15 and 45.00, positive.
TEST_P(ProtocolDebts, ConsignorsRemainderIsPositive) {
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
    Exec("INSERT INTO DBKart.Prices (Id, val) VALUES ('3', '');"
         "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('E', '3', 2.5)");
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
    for (const char* number : {"99", "12"})
        driver_.OnModal("TFormNomProt", [&, number](ui::Form& f) {
            driver_.SetText(*f.FindControl("NomT"), number);
            ok("BitBtn1")(f);
        });
    Ok(); // "Несъществуващ номер протокол за избрания клиент!"
    driver_.OnModal("TWidDnevnikForm", ok("BitBtn1")); // detailed
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControl("RedRG"), 1); // by a price list
        ok("BitBtn1")(f);
    });
    for (const char* list : {"8", "3"})
        driver_.OnModal("TFVidCena", [&, list](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit"), list);
            ok("BitBtn1")(f);
        });
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        if (auto* w = reporting::ReportInfoWindow())
            for (int r = 0; r < w->InfoSG.RowCount(); ++r)
                summary.push_back(w->InfoSG.Cells(0, r) + "=" + w->InfoSG.Cells(1, r));
        ok("BitBtn1")(f);
    });
    CatchPreview();
    ReportConsignmentProtocols("Задължения на клиенти по протоколи", 0, 0, 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    Texts shown;
    for (const auto& m : driver_.Messages())
        shown.push_back(m.Text);
    // The price-list dialog refuses 8 itself and stays open.
    EXPECT_EQ(shown, (Texts{"Несъществуващ номер протокол за избрания клиент!",
                            "Номер:8 липсва в картотеката!"}));
    EXPECT_EQ(summary, (Texts{"Година=2024", "Месец=3", "Клиент=15", "Протокол - номер=12",
                              "Остойностени по=Ценова листа"}));
    EXPECT_EQ(Printed("Cell8"), Texts{"2.50"}); // the list's price
    EXPECT_EQ(Printed("Cell9"), Texts{"10.00"});
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

PELVA_BOTH_MODES(ProtocolDebts);

// Every target of the feature table that this folder builds is registered.
TEST(TradeReportFeatures, BuiltTargetsAreRegistered) {
    RegisterTradeReportFeatures();
    const std::set<std::string> built{"ReportConsignmentProtocols"};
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
