// Opening and filling the sales invoice window, its calls counted on the wire: the settings of the
// window asked in one call and then kept for the session (the callback channel's notices keep
// them current), the header's catalogues asked ahead as the last exit of the kind read them.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/net/RpcClient.h"
#include "platform/ui/Form.h"
#include "platform/ui/SessionObject.h"
#include "sales/SalesFeatures.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/tests/SalesTestFirm.h"
#include "server/ReadAhead.h"
#include "server/SettingsCache.h"
#include "server/TClientCallBack.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/InvoiceHeaderFill.h"
#include "testing/MainWindowMessages.h"
#include "testing/MaskedSession.h"

namespace sales {
namespace invoice_window_calls_test {

using TMainWindow = testkit::RecordingMainWindow;

class InvoiceWindowCalls : public salestest::MainWindowFirm<TMainWindow> {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("UPDATE DBSys.ASYS SET Nastr = 'False' WHERE VidRab = 4 AND SubRab = 802 AND"
             " Nomer = 700 AND VidNastr = 3");
        SessionValues();
        RegisterSalesFeatures();
        Exec(salestest::kInvoiceDeal1);
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, BulStat, Molfakt, Polfakt,"
             " PolfaktPass) VALUES ('15', 'Алфа ООД', 'София', 'ул. Шипка 5', '123456789',"
             " 'Иван', 'Петър', '123');"
             "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2026, 3, '2026-03-01', '2026-03-31');");
        OpenMainWindow();
    }
    static void SessionValues() {
        auto& s = testkit::MaskedSession();
        s.Nastr_4_802_700_5 = "BGN";
        s.Posting = {};
        s.WorkYear = 2026;
        s.WorkPeriodStart = core::EncodeDate(2026, 3, 1);
        s.WorkPeriodEnd = core::EncodeDate(2026, 3, 31);
    }
    // The callback channel, as the main window opens it after the login.
    net::RpcClient& OpenChannel() {
        TDataSnapClient_Frm& dm = *DataModule();
        dm.DSCCBManager.SetConnection(&dm.ClientSQLCon);
        dm.DSCCBManager.RegisterCallback("settings", std::make_unique<TClientCallBack>());
        return dm.ClientSQLCon.DBXConnection();
    }
    // The window opened from its row and filled as the clerk does: the header of customer 15,
    // a service line, then on to "Запис".
    ui::Owned<TNewOtsFAFakt> OpenAndFill() {
        auto f = ui::MakeForm<TNewOtsFAFakt>();
        f->SetTag(789);
        f->Show();
        testkit::FillInvoiceHeaderOfCustomer15(*f);
        salestest::AppendServiceLine(*f->TempCDS, 30, 6,
                                     {{"DanOsnova", 30.0}, {"DDSOsnovanie", "13"}});
        driver_.Focus(f->OkBtn);
        return f;
    }
    // The calls of one opening and filling; the window is checked by check before it goes.
    std::uint64_t CallsToOpen(net::RpcClient& link,
                              const std::function<void(TNewOtsFAFakt&)>& check = {}) {
        const auto before = link.CallCount();
        auto f = OpenAndFill();
        const auto calls = link.CallCount() - before;
        EXPECT_EQ(f->NaprL.Caption(), "По сметка");
        EXPECT_EQ(f->edNm.Text(), "Алфа ООД");
        if (check)
            check(*f);
        return calls;
    }
};

// In a firm where the window was never opened (nothing learnt of its exits), the first opening
// asks the window's settings with its line structure in one call, its card arrays in another,
// and the header's reads as its exits make them with the direction's (57 calls before, 17 while
// the exits' reads were only learnt); the later ones read the settings and the line structure
// kept, and the header's catalogues in one batch per exit (16 before).
TEST_P(InvoiceWindowCalls, LaterOpeningsReadKeptSettingsAndBatchedCatalogues) {
    server::ReadAhead::ForgetAll();
    net::RpcClient& link = OpenChannel();
    EXPECT_LE(CallsToOpen(link), 5u) << "the first opening in the firm";
    for (int i = 2; i <= 4; ++i)
        EXPECT_LE(CallsToOpen(link), 2u) << "opening " << i;
    DataModule()->DSCCBManager.CloseClientChannel();
}

// After a login nothing is kept: the settings and the line structure are asked again in one
// call, the card arrays of the header opened in another, and the catalogues of each exit read
// ahead in one batch as the openings before the login read them.
TEST_P(InvoiceWindowCalls, TheFirstOpeningAfterALoginAsksTheSettingsInOneCall) {
    OpenChannel();
    OpenAndFill();
    DataModule()->DSCCBManager.CloseClientChannel();
    Relogin({});
    SessionValues();
    net::RpcClient& link = OpenChannel();
    EXPECT_LE(CallsToOpen(link), 5u) << "the first opening after the login";
    EXPECT_LE(CallsToOpen(link), 2u) << "the second";
    DataModule()->DSCCBManager.CloseClientChannel();
}

// A new invoice starts in the firm's currency, named, at the rate 1. The name is asked with the
// opening's settings and kept for the session: a later opening reads nothing for it, and a
// rename of the currency's card reaches it by the catalogue's notice (one read at the next
// opening).
TEST_P(InvoiceWindowCalls, TheFirmsCurrencyIsPresetWithItsNameKeptForTheSession) {
    Exec("INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text, SText) VALUES"
         " ('1', 'Лев', 'лв.')");
    testkit::MaskedSession().Nastr_4_802_700_5 = "1";
    net::RpcClient& link = OpenChannel();
    auto open = [&link](const std::string& name) {
        const auto before = link.CallCount();
        auto f = ui::MakeForm<TNewOtsFAFakt>();
        f->SetTag(789);
        f->Show();
        EXPECT_EQ(f->edValuta.Text(), "1");
        EXPECT_EQ(f->ValutaL.Caption(), name);
        EXPECT_EQ(core::ParseAmount(f->LVal.Text()), 1.0);
        return link.CallCount() - before;
    };
    EXPECT_LE(open("Лев"), 2u) << "the settings with the name, the card arrays";
    EXPECT_EQ(open("Лев"), 0u);

    ASSERT_TRUE(common::ConnectedServer().PostFieldsToTable(
        "FBDATA", "Wid_Valuta", common::TypedKeyString({common::KeyValue::Unicode("1")}),
        "Text_Text", "Български лев", false, ";"));
    // The notice travels on the channel's own thread.
    SettingsCache* kept = DataModule()->DSCCBManager.LiveSettings();
    ASSERT_NE(kept, nullptr);
    for (int i = 0; i < 2000 && kept->Name({"Wid_Valuta", "Text_Text", "1"}); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(open("Български лев"), 1u);
    EXPECT_EQ(open("Български лев"), 0u);
    DataModule()->DSCCBManager.CloseClientChannel();
}

// A setting another user changes reaches the kept settings by the notice: the next opening
// follows it without reading it again.
TEST_P(InvoiceWindowCalls, AKeptSettingFollowsAnotherUsersChange) {
    net::RpcClient& link = OpenChannel();
    CallsToOpen(link, [](TNewOtsFAFakt& f) { EXPECT_FALSE(f.TegloCap.Visible()); });
    const std::uint64_t kept = CallsToOpen(link);

    Server().AddUser(2, "Втори", "втора парола");
    testkit::Workstation other(Server(), GetParam(), {2, "втора парола"});
    ui::SessionScope mine(Ws().Session());
    other.Proxy().SetNastrX(1, 703, 789, 4007, "True");
    // The notice travels on the channel's own thread.
    std::string value;
    for (int i = 0; i < 2000 && value != "True"; ++i) {
        value = common::GetNastr(1, 703, 789, 4007);
        if (value != "True")
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(value, "True");
    EXPECT_EQ(CallsToOpen(link, [](TNewOtsFAFakt& f) { EXPECT_TRUE(f.TegloCap.Visible()); }), kept);
    DataModule()->DSCCBManager.CloseClientChannel();
}

// Without the callback channel nothing is kept: every opening reads the window's settings.
TEST_P(InvoiceWindowCalls, WithoutTheChannelTheSettingsAreReadAtEachOpening) {
    net::RpcClient& link = DataModule()->ClientSQLCon.DBXConnection();
    CallsToOpen(link);
    Setting(1, 703, 789, 4007, "True");
    EXPECT_GT(CallsToOpen(link, [](TNewOtsFAFakt& f) { EXPECT_TRUE(f.TegloCap.Visible()); }), 20u);
}

PELVA_BOTH_MODES(InvoiceWindowCalls);

} // namespace invoice_window_calls_test
} // namespace sales
