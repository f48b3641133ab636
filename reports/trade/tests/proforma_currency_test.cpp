// The proformas' currency repair on both roads: each proforma takes the currency of its own
// posted proforma head (found by year, month and archive numbers, in either array); a head
// without a currency is named and its proforma left unchanged; only the right's holders run it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/trade/orders/ProformaReports.h"
#include "sales/posting/DirectionInvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/StoredDocumentRows.h"

namespace trade {
namespace proforma_currency_test {

class ProformaCurrency : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Без права", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 3, 313, 820)");
    }
    void SetUp() override {
        FirmModes::SetUp();
        // 41 and 42 share the archive numbers 1/1 in two months; 43 has a head without a
        // currency; 44 is kept in the archive; 45 has no posted document.
        Exec("INSERT INTO DBSys.F_Proformi (NDoc, NCust, Godina, Mesec, SAR1, SAR2, VidVal, Data)"
             " VALUES ('41', '15', 2026, 3, 1, 1, '', '2026-03-01'),"
             " ('42', '15', 2026, 4, 1, 1, '1', '2026-04-01'),"
             " ('43', '15', 2026, 3, 1, 2, '7', '2026-03-02'),"
             " ('44', '15', 2026, 3, 1, 3, '', '2026-03-03'),"
             " ('45', '15', 2026, 3, 1, 4, '9', '2026-03-04')");
        Proforma(3, 1, "2");
        Proforma(4, 1, "3");
        Proforma(3, 2, "");
        Proforma(3, 3, "5");
        // The archive's copy of 1/3: what the daily processing moves there.
        Exec("INSERT INTO DbSysA.SYS_VR_A (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD)"
             " SELECT Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD FROM DbSysD.SYS_VR_D"
             " WHERE SAR2 = 3;"
             "DELETE FROM DbSysD.SYS_VR_D WHERE SAR2 = 3");
    }
    void Proforma(int month, std::int64_t sar2, const char* currency) {
        sales::direction_invoice_rows::HeaderWriter h;
        h.SetDocDate("01.03.2026").SetCustId("15").SetValuta(currency);
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), 728, 2026, month, 1, sar2,
                                   "2026-03-01", {{h.TipRec(), data::SudValues(h.Sud())}});
    }
    void Run() {
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        SetProformaCurrencyKinds();
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
    std::string Currencies() {
        std::string got;
        for (const char* n : {"41", "42", "43", "44", "45"})
            got += std::string(got.empty() ? "" : " ") + n + ":" +
                   Value("SELECT VidVal FROM DBSys.F_Proformi WHERE NDoc = ?", {n}).AsString();
        return got;
    }
};

TEST_P(ProformaCurrency, EachProformaTakesTheCurrencyOfItsOwnHead) {
    Run();
    EXPECT_EQ(Currencies(), "41:2 42:3 43:7 44:5 45:9");
    EXPECT_NE(driver_.LastMessage().find("Не е зададен вид валута на проформа-фактури № 43"),
              std::string::npos)
        << driver_.LastMessage();
}

TEST_P(ProformaCurrency, WithEveryHeadReadItEndsWithSuccess) {
    Exec("DELETE FROM DBSys.F_Proformi WHERE NDoc = '43'");
    Run();
    EXPECT_EQ(driver_.LastMessage(), "Обработка завърши УСПЕШНО!");
}

TEST_P(ProformaCurrency, WithoutTheRightNothingIsWritten) {
    Relogin({12, "x1234"});
    Run();
    EXPECT_EQ(driver_.LastMessage(), "Нямате право за тази обработка!");
    EXPECT_EQ(Currencies(), "41: 42:1 43:7 44: 45:9");
}

PELVA_BOTH_MODES(ProformaCurrency);

} // namespace proforma_currency_test
} // namespace trade
