// The pick lists in server mode against the application server in-process: the rows come from
// the firm's databases with the filter's values bound, and the Temp lists stay local.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "common/CataloguePickLists.h"
#include "common/HelpList.h"
#include "common/ShellHooks.h"
#include "common/TFormHelp.h"
#include "common/WorkSession.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/Session.h"
#include "platform/net/RpcClient.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/ServerLogin.h"

namespace common {
namespace help_list_server_test {

// Runs the pick lists through a logged-in connection to an application server and checks which
// rows reach the window and which key comes back. The fixture fills the firm's tables through
// FirmExec and then logs in. A test registers a handler for the modal window first and calls the
// launcher after it, because the launcher returns when the handler has closed the window. Keys
// reads the rows by index, so the comparison leaves the current row, and with it the later choice,
// where it was.
std::vector<std::string> Keys(TFormHelp& w) {
    std::vector<std::string> out;
    const int at = w.CDSHelp.FieldByName("KF").Index();
    for (int i = 0; i < w.CDSHelp.RecordCount(); ++i)
        out.push_back(w.CDSHelp.RowAt(i)[static_cast<std::size_t>(at)].AsString());
    return out;
}

class HelpListServer : public testkit::ServerOverNetwork {
protected:
    void SetUp() override {
        StartServer("pelva-help-srv-");
        // The customers differ in group and in BlockFl, with one NULL among the flags, and the
        // variants go in out of order so that sorting shows.
        FirmExec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), ('2', 'Цех');"
                 "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa, BlockFl) VALUES"
                 " ('100', 'Алфа', '3', 0), ('200', 'Бета', '3', 1), ('300', 'Гама', '4', 0),"
                 " ('400', 'Делта', '3', NULL);"
                 "INSERT INTO DBKart.Variant VALUES ('10', 'Десети'), ('2', 'Втори'),"
                 " ('1', 'Първи');");
        LogIn();
    }
    void TearDown() override {
        // The opener set by a test captures the fixture, so it is removed before the server and
        // the fixture go away.
        SetFeatureOpener(nullptr);
        ServerOverNetwork::TearDown();
    }

    ui::TestDriver driver_;
    ui::Edit edit_{nullptr, "Edit1"};
};

TEST_F(HelpListServer, CataloguesComeFromTheServerWithTheFilterBound) {
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        // Group 3 has 100, 200 and 400. Customer 200 drops out as blocked, while the NULL flag of
        // 400 counts as not blocked.
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"100", "400"}));
        w.CDSHelp.Last();
        driver_.Click(w.OkBtn);
    });
    std::string result;
    ShowCustomerHelp(edit_, "Grupa='3'", result);
    EXPECT_EQ(result, "400");

    // Posting variants of DBKart in the order of their numbers.
    data::MemTable doc;
    doc.AddFieldDef("Vari", data::FieldType::String, 10);
    doc.CreateDataSet();
    doc.AppendRecord({""});
    ui::Edit vari{nullptr, "VariEdit"};
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        // Ordered as text the keys would be 1, 10, 2.
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"1", "2", "10"}));
        driver_.Click(w.OkBtn);
    });
    PickPostingVariant(doc, vari, "Vari");
    EXPECT_EQ(doc.FieldByName("Vari").AsString(), "1");

    // A filter's text stays a value on the server too.
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        EXPECT_EQ(dynamic_cast<TFormHelp&>(f).CDSHelp.RecordCount(), 0);
        driver_.Click(*f.FindControl("ExitBtn"));
    });
    // The doubled quotes make one literal, x' OR '1'='1, which equals no customer's name. The
    // window still opens, with no rows.
    ShowCustomerHelp(edit_, "Text_Text='x'' OR ''1''=''1'", result);
    EXPECT_EQ(result, "");
}

TEST_F(HelpListServer, TheCatalogueButtonReadsTheListAgainFromTheServer) {
    // The catalogue button needs a row in this rights table for the list's three menu numbers,
    // here 4, 702, 756.
    dm_->CDSPrava = std::make_unique<data::MemTable>();
    for (int level = 1; level <= 3; ++level)
        dm_->CDSPrava->AddFieldDef("SVIRAL" + std::to_string(level) + "_id",
                                   data::FieldType::Integer);
    dm_->CDSPrava->CreateDataSet();
    dm_->CDSPrava->AppendRecord({4, 702, 756});
    SetFeatureOpener([&](int, int, int, const std::string&) {
        FirmExec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('7', 'Склад 7')");
        // The key left here tells the list which card to stand on after reading again, which is
        // why OK returns "7".
        CurrentSession().LastCardKey = "7";
    });
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"1", "2"}));
        driver_.Click(w.KartBitBtn);
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"1", "2", "7"}));
        driver_.Click(w.OkBtn);
    });
    std::string result;
    ShowWarehouseHelp(edit_, result);
    EXPECT_EQ(result, "7");
}

TEST_F(HelpListServer, TempListsAreReadLocally) {
    // The workstation's own work tables.
    data::Session& s = WorkSession();
    // The drop comes first so that a Spr1 left in the same session does not make the creation
    // fail.
    s.Db().ExecuteScript("DROP TABLE IF EXISTS temp.Spr1; CREATE TABLE temp.Spr1 (Id VARCHAR(10), "
                         "Text_Text VARCHAR(20));"
                         "INSERT INTO temp.Spr1 VALUES ('5', 'Пет'), ('12', 'Дванайсет')");
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        // The keys are compared as numbers; as text "12" would come before "5".
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"5", "12"}));
        driver_.Click(w.OkBtn);
    });
    std::string result;
    ShowHelpList("", "Temp", "Spr1", "Id", "Text_Text", "", "", "", 4, 702, 1, "", "", 320, result);
    EXPECT_EQ(result, "5");
}

TEST_F(HelpListServer, NothingFromTheServerOpensNoWindow) {
    // The server refuses a list over a table it does not have: no window, an empty result.
    std::string result = "x";
    ShowHelpList("", "FBDATA", "NoSuchTable", "Id", "Text_Text", "", "", "", 4, 702, 1, "", "", 320,
                 result);
    // The result started as "x", so the launcher has cleared it.
    EXPECT_EQ(result, "");
    EXPECT_EQ(driver_.LastMessage(), "Няма данни!");
    EXPECT_TRUE(driver_.ShownForms().empty());
    // The attempt that opened no window must not keep a nesting level occupied.
    EXPECT_EQ(OpenPickListCount(), 0);
}

} // namespace help_list_server_test
} // namespace common
