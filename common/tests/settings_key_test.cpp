// Settings by four-integer key in local mode (ASYS of the local DBSys) and in server mode (the
// server in-process on 127.0.0.1, port 0), the boolean reader's rule and the registry values.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/net/RpcClient.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/BothModes.h"

namespace common {
namespace settings_key_test {

// Runs most settings checks through one parameterised fixture, so the same assertions must hold on
// both roads. The calls under test go through the free functions, while session_, opened on the
// server's own data, lets a test look at the table rows those calls leave behind. The registry
// test works on a store in a folder named by TempDir and lends its address to the reader and
// writer, so it has to withdraw it at the end. The last test runs its own server and inspects the
// data after the workstation has gone.
std::string TempDir(const char* what) {
    static std::atomic<int> n{0};
    const std::string dir = core::TempRoot() + "/pelva-settings-" + what + "-" +
                            std::to_string(::getpid()) + "-" + std::to_string(n++);
    // The process id and the counter keep names apart; a folder left by an earlier process with
    // the same id is removed. The folder is not created here, the caller does that.
    std::filesystem::remove_all(dir);
    return dir;
}

// The settings on both roads; session_ is the firm's data as the server keeps it.
class LocalSettingsTest : public testkit::BothModes {
protected:
    void SetUp() override {
        testkit::BothModes::SetUp();
        dir_ = Server().Dir();
        session_ = Server().OpenFirm();
    }
    void TearDown() override {
        // Released before the base tear-down, since the member itself would otherwise live until
        // the fixture is destroyed.
        session_.reset();
        testkit::BothModes::TearDown();
    }
    // Counts rows of the one key 1, 703, 789, 3013, the four integers in the order the setting
    // calls take them.
    std::int64_t Rows() {
        return session_->Db()
            .QueryValue("SELECT count(*) FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 703 AND "
                        "Nomer = 789 AND VidNastr = 3013")
            .AsLargeInt();
    }
    std::string dir_;
    std::unique_ptr<data::Session> session_;
};

TEST_P(LocalSettingsTest, WrittenTextReadsBackAndAKeyKeepsOneRow) {
    EXPECT_EQ(GetNastr(1, 703, 789, 3013), "");
    // A key that was never written reads as an empty text and as false, not as an error.
    EXPECT_FALSE(ReadBoolSetting(1, 703, 789, 3013, 0));
    SetNastr(1, 703, 789, 3013, "1");
    EXPECT_EQ(GetNastr(1, 703, 789, 3013), "1");
    SetNastr(1, 703, 789, 3013, "2");
    EXPECT_EQ(GetNastr(1, 703, 789, 3013), "2");
    // The second write must replace the first row; an added row would make this 2.
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(GetNastrLocal(1, 703, 789, 3013), "2");
    // Differs from the written key in the last integer alone, so all of the key has to take part
    // in the search.
    EXPECT_EQ(GetNastr(1, 703, 789, 3012), "");
    EXPECT_NO_THROW(ReopenNastrTable());
}

TEST_P(LocalSettingsTest, BooleanTextForms) {
    WriteBoolSetting(4, 802, 700, 15, true, 1);
    EXPECT_EQ(GetNastr(4, 802, 700, 15), "1");
    // The same key, 4, 802, 700, 15, drives this switch.
    EXPECT_TRUE(IsBranchExprOn());
    WriteBoolSetting(4, 802, 700, 15, false, 0);
    EXPECT_EQ(GetNastr(4, 802, 700, 15), "False");
    EXPECT_FALSE(ReadBoolSetting(4, 802, 700, 15, 1));
    // The last argument picks the stored form: true with 1 gave "1", false with 0 gave "False",
    // and 5 leaves an empty text even for true, replacing the "False" written before.
    WriteBoolSetting(4, 802, 700, 15, true, 5);
    EXPECT_EQ(GetNastr(4, 802, 700, 15), "");
}

TEST(SettingTextToBoolTest, TheConversionRule) {
    // Letter case does not matter, and an integer other than 0 counts as true, -1 and 2 included.
    for (const char* t : {"True", "TRUE", "true", "-1", "2", "1"})
        EXPECT_TRUE(SettingTextToBool(t)) << t;
    for (const char* t : {"0", "false", "FALSE", ""})
        EXPECT_FALSE(SettingTextToBool(t)) << t;
    // Other texts raise an error instead of reading as false: "T" is no short form of "True", and
    // the digit in " 1x" does not save it.
    for (const char* t : {"да", "yes", "T", " 1x"})
        EXPECT_THROW(SettingTextToBool(t), core::ConversionError) << t;
}

TEST_P(LocalSettingsTest, CurrencyCashModes) {
    EXPECT_EQ(GetNastr7072Mode(), 1); // empty
    // The setter stores "1" for a mode it does not know, so 5 never reaches the table.
    SetNastr7072Mode(5);
    EXPECT_EQ(GetNastr(1, 707, 7072, 0), "1");
    SetNastr7072Mode(4); // the fourth layout is kept
    EXPECT_EQ(GetNastr(1, 707, 7072, 0), "4");
    EXPECT_EQ(GetNastr7072Mode(), 4);
    SetNastr7072Mode(3);
    EXPECT_EQ(GetNastr7072Mode(), 3);
    // Written past the setter, to show that the reader checks the range too: " 5 " is accepted as
    // a number despite its blanks, and then falls back to 1.
    SetNastr(1, 707, 7072, 0, " 5 ");
    EXPECT_EQ(GetNastr7072Mode(), 1);
    SetNastr(1, 707, 7072, 0, "абв");
    EXPECT_THROW(GetNastr7072Mode(), core::ConversionError);
    // The second mode has its own key, ending in 2, and a narrower range: 3 is kept by the first
    // mode but becomes "1" here, while 2 is kept.
    SetNastr7072Mode2(3);
    EXPECT_EQ(GetNastr(1, 707, 7072, 2), "1");
    SetNastr7072Mode2(2);
    EXPECT_EQ(GetNastr7072Mode2(), 2);
}

TEST_P(LocalSettingsTest, CurrencyCashAccountsGoIntoTheirTables) {
    auto& db = session_->Db();
    // The seed's rows: three cash accounts, two accounts of accountable persons, four directions.
    SetNastr7072Account("5022/1/EUR");
    EXPECT_EQ(GetNastr7072Account(), "5022/1/EUR");
    // The setting keeps the full text, but the rows take the account without its currency:
    // "5022/1/EUR" becomes "5022/1" in all three.
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM DBKart.PKOValNpr502 WHERE Smetka = '5022/1'")
                  .AsLargeInt(),
              3);
    SetNastr7072Account2("4222/3");
    EXPECT_EQ(GetNastr7072Account2(), "4222/3");
    EXPECT_EQ(db.QueryValue("SELECT group_concat(Smetka, ',') FROM DBKart.PKOValNprKt").AsString(),
              "4222/3,4222/3");
    // Only the first two directions follow the account; 411 and 504 must stay. The inner ORDER BY
    // fixes the order of the joined text.
    EXPECT_EQ(db.QueryValue("SELECT group_concat(Smetka, ',') FROM (SELECT Smetka FROM "
                            "DBKart.NprVPKO ORDER BY Id)")
                  .AsString(),
              "4222/3,4222/3,411,504");
}

TEST_P(LocalSettingsTest, StatementSetupNameIsStoredByKind) {
    ui::TestDriver driver;
    struct Case {
        int kind;
        const char* typed; // nullptr: cancel
        int nomer;         // 0: nothing stored
        int subRab;
    };
    // The kind chooses the key. Kinds 2, 3 and 10 lie at 3069 plus the kind under 307 (3071, 3072,
    // 3079), while kind 1 has a key of its own under 802.
    const Case cases[] = {{1, "Баланс", 822, 802},
                          {2, "ОПР", 3071, 307},
                          {10, "Последна", 3079, 307},
                          {11, "Нищо", 0, 0},
                          {3, nullptr, 3072, 307}};
    for (const auto& c : cases) {
        if (c.typed)
            driver.OnModal("InputForm", [&](ui::Form& f) {
                driver.SetText(*f.FindControl("Value"), c.typed);
                driver.Click(*f.FindControl("OKBtn"));
            });
        else
            driver.OnModal("InputForm", driver.PressButton("CancelBtn"));
        // Both answers are queued before the call, because it shows its dialogs modally and
        // returns only after they close.
        driver.OnModal("MessageForm", driver.PressButton("OK"));
        std::string name = "Стара";
        AskStatementSetupName(name, c.kind);
        const std::string expected = c.typed ? c.typed : "Стара";
        EXPECT_EQ(name, expected) << c.kind;
        if (c.nomer) {
            // Cancelling keeps the old name but still stores it: kind 3 finds "Стара" under its
            // key.
            EXPECT_EQ(GetNastr(4, c.subRab, c.nomer, 1), expected) << c.kind;
        }
        EXPECT_EQ(driver.Messages().back().Text, "Промяната е извършена успешно!");
    }
    // 3069 + 11 = 3080 is where kind 11 would land by the pattern of the others.
    EXPECT_EQ(GetNastr(4, 307, 3080, 1), ""); // kind 11 stored nothing
}

TEST(RegSettingsTest, ModesAndSubKeys) {
    const std::string dir = TempDir("reg");
    std::filesystem::create_directories(dir);
    core::SettingsStore store(dir + "/registry.ini");
    SetRegSettingsStore(&store);
    EXPECT_EQ(ReadRegSetting("KantarNom", "", 1), "False");
    EXPECT_EQ(ReadRegSetting("KantarNom", "", 2), "False");
    WriteRegSetting("KantarNom", "5");
    EXPECT_EQ(ReadRegSetting("KantarNom", "", 0), "5");
    // The mode shapes the answer for the same stored "5": 0 gives the text, 1 gives "True" and 2
    // gives an empty text, although 1 and 2 both gave "False" while the value was missing.
    EXPECT_EQ(ReadRegSetting("KantarNom", "", 1), "True");
    EXPECT_EQ(ReadRegSetting("KantarNom", "", 2), "");
    WriteRegSetting("VDoc", "7", "\\Fakt");
    // The writer takes the sub-key with a leading backslash, the reader without it. The value
    // stays under that sub-key and is not seen from the root.
    EXPECT_EQ(ReadRegSetting("VDoc", "Fakt"), "7");
    EXPECT_EQ(ReadRegSetting("VDoc"), "");
    // The store is a local object, so its address is withdrawn before it is destroyed.
    SetRegSettingsStore(nullptr);
    std::filesystem::remove_all(dir);
}

PELVA_BOTH_MODES(LocalSettingsTest);

TEST(ServerSettingsTest, SettingGoesToTheServerInServerMode) {
    testkit::TestServer srv("settings-srv");
    {
        // The inner block ends the workstation before the firm is opened directly for the count.
        testkit::Workstation ws(srv, testkit::Mode::Server);
        EXPECT_EQ(GetNastr(1, 703, 789, 3013), "");
        SetNastr(1, 703, 789, 3013, "1");
        EXPECT_EQ(GetNastr(1, 703, 789, 3013), "1");
        // Writing the same text again must not add a second row either.
        SetNastr(1, 703, 789, 3013, "1");
        WriteBoolSetting(4, 802, 700, 15, true, 0);
        EXPECT_TRUE(IsBranchExprOn());
    }
    EXPECT_EQ(srv.OpenFirm()
                  ->Db()
                  .QueryValue("SELECT count(*) FROM DBSys.ASYS WHERE SubRab = 703 AND "
                              "Nomer = 789 AND VidNastr = 3013")
                  .AsLargeInt(),
              1);
}

} // namespace settings_key_test
} // namespace common
