// The application object: posted and sent messages, work from other threads, timers on the
// test clock, the exception hook.
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Timer.h"

namespace ui {
namespace application_test {

class TMainWindow : public Form {
public:
    explicit TMainWindow(Component* owner) : Form(owner, "MainForm") {
        OnMessage = [this](Form&, Message& m) {
            if (m.Msg >= 2015 && m.Msg <= 2020) {
                opened.push_back(
                    {m.Msg - 2014, static_cast<int>(m.WParam), static_cast<int>(m.LParam)});
                m.Result = 1;
            }
        };
        SaveBtn.OnClick = [this](Component&) {
            App().PostMessage(*this, 2017, 805, 888);
            openedWhenPosting = opened.size();
        };
    }
    struct Feature {
        int menu1, menu2, feature;
        bool operator==(const Feature&) const = default;
    };
    std::vector<Feature> opened;
    size_t openedWhenPosting = 99;
    Button SaveBtn{this, "SaveBtn"};
};

TEST(ApplicationTest, APostedMessageIsHandledAfterThePosterReturns) {
    TestDriver driver;
    auto& main = CreateForm<TMainWindow>(App());
    App().SetMainForm(&main);
    main.Show();
    driver.Click(main.SaveBtn);
    EXPECT_EQ(main.openedWhenPosting, 0u);
    ASSERT_EQ(main.opened.size(), 1u);
    EXPECT_EQ(main.opened[0], (TMainWindow::Feature{3, 805, 888}));
    EXPECT_EQ(App().SendMessage(main, 2015, 50, 555), 1);
    EXPECT_EQ(main.opened.back(), (TMainWindow::Feature{1, 50, 555}));
}

TEST(ApplicationTest, AMessageToAFreedFormIsDropped) {
    TestDriver driver;
    auto& f = CreateForm<TMainWindow>(App());
    auto& other = CreateForm<TMainWindow>(App());
    std::vector<int> handled; // outlives the form
    f.OnMessage = [&handled](Form&, Message& m) { handled.push_back(m.Msg); };
    Ref<Form> alive(&f);
    App().PostMessage(f, 2015, 1, 2);
    f.Release();
    App().PostMessage(f, 2016, 1, 2); // queued behind the release
    App().PostMessage(other, 2017, 3, 4);
    driver.ProcessMessages();
    EXPECT_FALSE(alive);
    EXPECT_EQ(handled, std::vector<int>{2015});
    // The queue goes on past the dropped message.
    EXPECT_EQ(other.opened, (std::vector<TMainWindow::Feature>{{3, 3, 4}}));
}

TEST(ApplicationTest, WorkQueuedFromOtherThreadsRunsInOrderOnTheMainThread) {
    TestDriver driver;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 5; ++i)
            App().QueueFromThread([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        EXPECT_THROW(App().ProcessMessages(), core::Error); // only the main thread runs it
    });
    worker.join();
    EXPECT_TRUE(order.empty());
    driver.ProcessMessages();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    for (auto id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(ApplicationTest, TimersFireOnTheTestClockOnTheMainThread) {
    TestDriver driver;
    auto& f = CreateForm<TMainWindow>(App());
    Timer& timer = f.Make<Timer>("LockTimer");
    std::vector<std::int64_t> ticks;
    std::vector<std::thread::id> threads;
    timer.OnTimer = [&](Component&) {
        ticks.push_back(core::GetClock().TickMs());
        threads.push_back(std::this_thread::get_id());
    };
    driver.AdvanceClock(999);
    EXPECT_TRUE(ticks.empty());
    driver.AdvanceClock(4001);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000, 2000, 3000, 4000, 5000}));
    for (auto id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());
    // A plain advance of the manual clock delivers every missed tick too.
    driver.Clock().Advance(3000);
    driver.ProcessMessages();
    EXPECT_EQ(ticks.size(), 8u);
    timer.SetEnabled(false);
    driver.AdvanceClock(5000);
    EXPECT_EQ(ticks.size(), 8u);
    timer.SetInterval(500);
    timer.SetEnabled(true); // counts from now
    driver.AdvanceClock(1000);
    EXPECT_EQ(ticks.size(), 10u);
}

TEST(ApplicationTest, ATimerMayFreeItselfInItsHandler) {
    TestDriver driver;
    auto& f = CreateForm<TMainWindow>(App());
    Timer& timer = f.Make<Timer>("Once");
    int fired = 0;
    timer.OnTimer = [&](Component& sender) {
        ++fired;
        f.DestroyComponent(&sender);
    };
    driver.AdvanceClock(5000);
    EXPECT_EQ(fired, 1);
}

TEST(ApplicationTest, HandlerExceptionsReachTheHookWithTheirSender) {
    TestDriver driver;
    auto& f = CreateForm<TMainWindow>(App());
    f.Show();
    std::string sender, message;
    App().OnException = [&](Component* s, const std::exception& e) {
        sender = s ? s->Name() : "(none)";
        message = e.what();
    };
    f.SaveBtn.OnClick = [](Component&) { throw core::Error("Липсва склад!"); };
    driver.Click(f.SaveBtn);
    EXPECT_EQ(sender, "SaveBtn");
    EXPECT_EQ(message, "Липсва склад!");

    Timer& timer = f.Make<Timer>("Tick");
    timer.OnTimer = [](Component&) { throw std::runtime_error("tick failed"); };
    driver.AdvanceClock(1000);
    EXPECT_EQ(sender, "Tick");
    timer.SetEnabled(false);

    f.OnMessage = [](Form&, Message&) { throw core::Error("posted failed"); };
    App().PostMessage(f, 2015);
    driver.ProcessMessages();
    EXPECT_EQ(sender, "MainForm");
    EXPECT_EQ(message, "posted failed");

    App().QueueFromThread([] { throw core::Error("queued failed"); });
    driver.ProcessMessages();
    EXPECT_EQ(sender, "(none)");
}

TEST(ApplicationTest, WithoutAHookAnExceptionFailsTheTestOrIsRecorded) {
    TestDriver driver;
    auto& f = CreateForm<TMainWindow>(App());
    f.Show();
    f.SaveBtn.OnClick = [](Component&) { throw core::Error("Грешка при запис"); };
    EXPECT_THROW(driver.Click(f.SaveBtn), ScriptError);
    driver.SetFailOnException(false);
    driver.Click(f.SaveBtn);
    ASSERT_EQ(driver.Exceptions().size(), 1u);
    EXPECT_EQ(driver.Exceptions()[0], "SaveBtn: Грешка при запис");
}

TEST(ApplicationTest, ResetFreesTheApplicationsForms) {
    Ref<Form> kept;
    {
        TestDriver driver;
        auto& f = CreateForm<TMainWindow>(App());
        App().SetMainForm(&f);
        kept = Ref<Form>(&f);
    }
    EXPECT_FALSE(kept);
    EXPECT_EQ(App().MainForm(), nullptr);
}

} // namespace application_test
} // namespace ui
