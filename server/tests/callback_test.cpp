// The callback channel: texts the server pushes arrive on the channel's thread, are queued to
// the main thread in order, and drive the progress window, the main window and the boxes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include <unistd.h>

#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/TValProgress.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/tests/StubServer.h"

namespace callback_test {

using servertest::StubServer;

// Processes queued work on the main thread until done() or ten seconds of real time pass.
template <class F> bool PumpUntil(ui::TestDriver& driver, F done) {
    // The steady clock keeps the limit independent of changes to the system time. The condition is
    // tested before the limit, so work finished in the last round still counts.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        // The short wait lets the condition be tested again even when no work is queued.
        ui::App().WaitForWork(50);
        driver.ProcessMessages();
    }
    return true;
}

// Connects a real client module to a StubServer in the same process and registers its callback
// channel, so a text pushed by a test takes the whole way to the main thread.
class CallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        dm = std::make_unique<TDataSnapClient_Frm>(nullptr, "/nonexistent/Pelva.exe", settings);
        dm->ClientSQLCon.SetParamValue("HostName", "127.0.0.1");
        dm->ClientSQLCon.SetParamValue("Port", std::to_string(srv.Port()));
        // The explicit length 6 keeps the NUL and the 7 after it, which the server's authenticator
        // compares.
        dm->ClientSQLCon.SetParamValue("DSAuthenticationUser", std::string("4711\0"
                                                                           "7",
                                                                           6));
        dm->ClientSQLCon.SetParamValue("DSAuthenticationPassword", "парола");
        dm->ClientSQLCon.Open();
        dm->DSCCBManager.ManagerId = "4711_SID";
        ASSERT_TRUE(
            dm->DSCCBManager.RegisterCallback("4711_SID", std::make_unique<TClientCallBack>()));
        // Known only once the connection is open; the tests use it to tell the server which
        // session to push to.
        token = dm->ClientSQLCon.DBXConnection().SessionToken();
    }
    void TearDown() override {
        // The hook may hold references to a test's local variables, so it must not outlive the
        // test.
        SetAdminMessageHook(nullptr);
        std::remove(settings.FilePath().c_str());
    }

    // Members are destroyed in reverse order: the client module goes first, while the server, the
    // settings it was given and the driver still exist.
    ui::TestDriver driver;
    StubServer srv;
    // The process number in the name keeps test processes running at the same time from sharing a
    // settings file.
    core::SettingsStore settings{core::TempRoot() + "/pelva_callback_test_" +
                                 std::to_string(::getpid()) + ".ini"};
    std::unique_ptr<TDataSnapClient_Frm> dm;
    std::string token;
};

TEST_F(CallbackTest, ServerDrivesTheProgressWindowOnTheMainThreadInOrder) {
    std::vector<std::string> seen;
    bool opened = false;
    // The handler stands in for the user while the window is modal: it pushes each step from
    // inside and pumps until it arrives, so the steps are handled while the window is open.
    driver.OnModal("ValProgress", [&](ui::Form& f) {
        auto& win = dynamic_cast<ui::TValProgress&>(f);
        opened = true;
        seen.push_back("open " + std::to_string(win.AdvPrg.Max()) + " " + f.Caption());
        for (int pos : {40, 120, 249}) {
            srv.rpc.Push(token, "#SysMsg_ProgresBarStep:" + std::to_string(pos));
            // A failed ASSERT leaves only this lambda, not the test; the comparison of seen at the
            // end then fails as well.
            ASSERT_TRUE(PumpUntil(driver, [&] { return win.AdvPrg.Position() == pos; }));
            EXPECT_TRUE(ui::App().IsMainThread());
            seen.push_back("step " + std::to_string(win.AdvPrg.Position()));
        }
        srv.rpc.Push(token, "#SysMsg_ProgresBarClose");
        ASSERT_TRUE(PumpUntil(driver, [&] { return ui::ValProgressForm() == nullptr; }));
        seen.push_back("closed");
    });
    srv.rpc.Push(token, "#SysMsg_CreateProgresBar:250@Обработка");
    // The form is also null before it has been created, so opened is needed to tell finished from
    // not yet started.
    ASSERT_TRUE(PumpUntil(driver, [&] { return opened && !ui::ValProgressForm(); }));
    EXPECT_EQ(seen, (std::vector<std::string>{"open 250 Обработка", "step 40", "step 120",
                                              "step 249", "closed"}));
}

TEST_F(CallbackTest, MessagesPushedTogetherKeepTheirOrder) {
    std::vector<std::string> admin;
    SetAdminMessageHook([&](const std::string& t) { admin.push_back(t); });
    int modalRuns = 0;
    driver.OnModal("ValProgress", [&](ui::Form& f) {
        ++modalRuns;
        EXPECT_EQ(f.Caption(), "Копиране");
        // Nothing is pushed from here: the steps and the close were sent without waiting for the
        // window, and must still reach it.
        ASSERT_TRUE(PumpUntil(driver, [&] { return ui::ValProgressForm() == nullptr; }));
    });
    // Pushed from the server through the session's own context, all at once.
    server::CallContext ctx;
    ctx.PushCallback = [&](const std::string& t) { srv.rpc.Push(token, t); };
    ctx.Push("#AdminMsg_първо");
    ctx.Push("#SysMsg_CreateProgresBar:3@Копиране");
    ctx.Push("#SysMsg_ProgresBarStep:1");
    ctx.Push("#SysMsg_ProgresBarStep:2");
    ctx.Push("#SysMsg_ProgresBarClose");
    ctx.Push("#AdminMsg_второ");
    // The second administrator text is pushed last, so once it has arrived in order the progress
    // messages before it have been handled.
    ASSERT_TRUE(PumpUntil(driver, [&] { return admin.size() == 2; }));
    EXPECT_EQ(admin, (std::vector<std::string>{"първо", "второ"}));
    EXPECT_EQ(modalRuns, 1);
    EXPECT_EQ(ui::ValProgressForm(), nullptr);
}

TEST_F(CallbackTest, ClosedChannelReceivesNothing) {
    dm->DSCCBManager.CloseClientChannel();
    srv.rpc.Push(token, "никой не чака");
    // Gives a stray text 300 ms to arrive before its absence is checked.
    ui::App().WaitForWork(300);
    driver.ProcessMessages();
    EXPECT_TRUE(driver.Messages().empty());
    // Closing the callback channel must leave the connection for ordinary calls open.
    EXPECT_TRUE(dm->ClientSQLCon.Connected());
}

TEST(ServerMessageTest, KindsOfMessages) {
    ui::TestDriver driver;
    std::vector<std::string> admin;

    // Before the main window sets its hook an administrator text goes to a plain box.
    HandleServerMessage("#AdminMsg_Сървърът ще бъде спрян в 18:00");
    // ASSERT rather than EXPECT, because the next lines index the first message.
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_TRUE(driver.Messages()[0].Plain);
    EXPECT_EQ(driver.Messages()[0].Text, "Сървърът ще бъде спрян в 18:00");

    SetAdminMessageHook([&](const std::string& t) { admin.push_back(t); });
    // Alternates one-byte and two-byte letters: 250 characters are 375 bytes in UTF-8. The limit
    // of 200 must count characters, here 300 bytes, and must not cut a letter in half.
    std::string longText;
    for (int i = 0; i < 250; ++i)
        longText += (i % 2) ? "я" : "z";
    HandleServerMessage("#AdminMsg_" + longText);
    ASSERT_EQ(admin.size(), 1u);
    EXPECT_EQ(core::Length(admin[0]), 200);
    EXPECT_EQ(admin[0], core::Copy(longText, 1, 200));

    // Texts that must change nothing.
    for (const char* t :
         {"#SysMsg_Unknown:5", "#SysMsg_CreateProgresBar:0@Нищо",
          "#SysMsg_CreateProgresBar:-4@Нищо", "#SysMsg_CreateProgresBar:250",
          "#SysMsg_ProgresBarStep:abc", "#SysMsg_ProgresBarStep:0", "#SysMsg_ProgresBarClose"})
        HandleServerMessage(t);
    // The counts are the same as before the loop, so none of these texts opened a window, showed a
    // box or reached the hook.
    EXPECT_TRUE(driver.ShownForms().empty());
    EXPECT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(admin.size(), 1u);

    // Anything else is shown as it stands.
    HandleServerMessage("Моля, излезте от програмата.");
    ASSERT_EQ(driver.Messages().size(), 2u);
    EXPECT_TRUE(driver.Messages()[1].Plain);
    EXPECT_EQ(driver.Messages()[1].Text, "Моля, излезте от програмата.");
    SetAdminMessageHook(nullptr);
}

TEST(ServerMessageTest, MessagesQueuedInOneBatchReachTheModalWindow) {
    ui::TestDriver driver;
    int modalRuns = 0;
    // The maximum 10 comes from the number before the @ in the create message.
    driver.OnModal("ValProgress", [&](ui::Form& f) {
        ++modalRuns;
        EXPECT_EQ(dynamic_cast<ui::TValProgress&>(f).AdvPrg.Max(), 10);
        driver.ProcessMessages(); // the modal loop runs the steps and the close
        EXPECT_EQ(ui::ValProgressForm(), nullptr);
    });
    TClientCallBack cb;
    // Execute is called on another thread, as the channel does. Joining before the main thread
    // processes anything guarantees that all the texts are already queued when the window opens.
    std::thread channel([&] {
        for (const char* t : {"#SysMsg_CreateProgresBar:10@Пренос", "#SysMsg_ProgresBarStep:4",
                              "#SysMsg_ProgresBarStep:7", "#SysMsg_ProgresBarClose", "край"})
            cb.Execute(t);
    });
    channel.join();
    driver.ProcessMessages(); // all five wait in one batch
    EXPECT_EQ(modalRuns, 1);
    EXPECT_EQ(ui::ValProgressForm(), nullptr);
    // The text after the close must come out as one box; the progress messages themselves leave
    // none.
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Text, "край");
}

TEST(ServerMessageTest, RemoteShutdownClosesTheMainWindowAndEndsTheRun) {
    ui::TestDriver driver;
    ui::Form& main = ui::CreateForm<ui::Form>(ui::App());
    ui::App().SetMainForm(&main);
    main.Show();
    bool closed = false;
    // Closing is recorded separately from termination, so the test shows that the main window was
    // closed and the run did not merely end.
    main.OnClose = [&](ui::Component&, ui::CloseAction&) { closed = true; };
    TClientCallBack cb;
    std::thread channel([&] { EXPECT_TRUE(cb.Execute("#SysMsg_RemoteShutDown:admin")); });
    channel.join();
    EXPECT_FALSE(ui::App().Terminated()); // nothing happens on the channel's thread
    driver.ProcessMessages();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(ui::App().Terminated());
}

} // namespace callback_test
