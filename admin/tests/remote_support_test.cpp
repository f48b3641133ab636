// Remote support on both roads: nothing starts without the administrator's code, a configured
// program and the user's consent; "<code>/01" connects to the second host without asking for
// it; without an index the host is chosen in TConnect_Frm; an index beyond the list is refused.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"

#include <string>
#include <vector>

#include "admin/RemoteSupport.h"
#include "admin/posting/ServiceAccessCode.h"
#include "admin/posting/SystemSettings.h"
#include "common/Settings.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/TestDriver.h"
#include "testing/FirmModes.h"

namespace admin {
namespace remote_support_test {

struct Started {
    std::string Program;
    std::vector<std::string> Args;
};

class RemoteSupport : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false);
    }
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DBSys.AdminSettings (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (" +
             std::to_string(kServiceCodeVidRab) + ", " + std::to_string(kServiceCodeSubRab) + ", " +
             std::to_string(kServiceCodeNomer) + ", " + std::to_string(kServiceCodeVidNastr) +
             ", '" + HashServiceCode("482913") + "')");
        SetProgramStarter([this](const std::string& program, const std::vector<std::string>& a) {
            started_.push_back({program, a});
            return true;
        });
        SetProcessProbe([](const std::string&) { return true; });
    }
    void TearDown() override {
        SetProgramStarter({});
        SetProcessProbe({});
        FirmModes::TearDown();
    }
    void Configure(int vidNastr, const std::string& value) {
        Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (6, 999, "
             "9998, " +
             std::to_string(vidNastr) + ", '" + value + "')");
    }
    void Code(const std::string& typed) {
        driver_.OnModal("PasswordDlg", [typed](ui::Form& d) {
            static_cast<ui::TInputForm&>(d).Value.SetText(typed);
            d.SetModalResult(ui::mrOk);
        });
    }
    void Way(int choice) {
        driver_.OnModal("TWidDnevnikForm", [this, choice](ui::Form& f) {
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("RedRG"), choice - 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Answer(const char* button) { driver_.OnModal("MessageForm", driver_.PressButton(button)); }
    std::vector<Started> started_;
};

TEST_P(RemoteSupport, WithoutAConfiguredProgramNothingStarts) {
    Code("482913");
    Way(2);
    Answer("OK");
    StartRemoteSupport();
    EXPECT_EQ(driver_.LastMessage(), "Модулът за свързване не е инсталиран.");
    EXPECT_TRUE(started_.empty());
}

TEST_P(RemoteSupport, TheCodeWithAHostIndexConnectsToThatHostAfterTheConsent) {
    Configure(kVncServerProgram, "/bin/true");
    Configure(kSupportHosts, "support1.example.bg=Първи\nsupport2.example.bg=Втори");
    // refused consent: nothing starts
    Code("482913/01");
    Way(2);
    Answer("No");
    StartRemoteSupport();
    EXPECT_EQ(driver_.LastMessage(), "Ще бъде разрешен отдалечен достъп до този компютър от "
                                     "support2.example.bg. Продължаване?");
    EXPECT_TRUE(started_.empty());
    Code("482913/01");
    Way(2);
    Answer("Yes");
    StartRemoteSupport();
    ASSERT_EQ(started_.size(), 1u);
    EXPECT_EQ(started_[0].Program, "/bin/true");
    EXPECT_EQ(started_[0].Args,
              (std::vector<std::string>{"-connect", "support2.example.bg::5500"}));
    for (const auto& shown : driver_.ShownForms())
        EXPECT_NE(shown, "Connect_Frm");
}

// A VNC server that does not run yet is started in its service mode and given its time before
// it is told to connect; one that never comes up stops the support.
TEST_P(RemoteSupport, TheVncServerIsStartedAndAwaitedBeforeItConnects) {
    Configure(kVncServerProgram, "/bin/true");
    Configure(kSupportHosts, "support1.example.bg=Първи\nsupport2.example.bg=Втори");
    struct Case {
        int upAfterLooks; // the looks at the processes before it runs; -1 never
        std::vector<std::vector<std::string>> args;
        const char* message;
    } cases[] = {
        {2, {{"-run"}, {"-connect", "support1.example.bg::5500"}}, nullptr},
        {-1, {{"-run"}}, "Модулът за свързване не може да бъде стартиран."},
    };
    for (const Case& c : cases) {
        started_.clear();
        int looks = 0;
        std::int64_t firstConnectAt = -1, runAt = -1;
        SetProcessProbe([&](const std::string& name) {
            EXPECT_EQ(name, "true");
            if (runAt < 0 && !started_.empty())
                runAt = core::GetClock().TickMs();
            const bool up = c.upAfterLooks >= 0 && looks++ >= c.upAfterLooks;
            driver_.AdvanceClock(1000);
            return up;
        });
        SetProgramStarter([&](const std::string& program, const std::vector<std::string>& a) {
            if (a.size() == 2)
                firstConnectAt = core::GetClock().TickMs();
            started_.push_back({program, a});
            return true;
        });
        Code("482913/00");
        Way(2);
        Answer("Yes");
        if (c.message)
            Answer("OK");
        StartRemoteSupport();
        ASSERT_EQ(started_.size(), c.args.size()) << c.upAfterLooks;
        for (std::size_t i = 0; i < c.args.size(); ++i)
            EXPECT_EQ(started_[i].Args, c.args[i]);
        if (c.message)
            EXPECT_EQ(driver_.LastMessage(), c.message);
        else
            EXPECT_GE(firstConnectAt - runAt, kVncSettleMs);
    }
}

TEST_P(RemoteSupport, WithoutAnIndexTheHostIsChosenAndAWrongCodeOrIndexStopsEverything) {
    Configure(kVncServerProgram, "/bin/true");
    Configure(kSupportHosts, "support1.example.bg=Първи\nsupport2.example.bg=Втори");
    Code("482913");
    Way(2);
    driver_.OnModal("Connect_Frm", [this](ui::Form& f) {
        auto& c = static_cast<TConnect_Frm&>(f);
        EXPECT_EQ(c.Caption(), "Директно свързване");
        EXPECT_EQ(c.HostBox.Items().Strings(), (std::vector<std::string>{"Първи", "Втори"}));
        EXPECT_EQ(c.HostBox.ItemIndex(), 0);
        driver_.Click(c.BitBtn1);
    });
    Answer("Yes");
    StartRemoteSupport();
    ASSERT_EQ(started_.size(), 1u);
    EXPECT_EQ(started_[0].Args[1], "support1.example.bg::5500");

    Code("482913/02");
    Way(2);
    Answer("OK");
    StartRemoteSupport();
    EXPECT_EQ(driver_.LastMessage(), "Няма сървър за поддръжка с номер 2!");
    for (const char* wrong : {"111111", "482913/1x", "48291"}) {
        Code(wrong);
        Answer("OK");
        StartRemoteSupport();
        EXPECT_EQ(driver_.LastMessage(), "Грешен код за достъп!") << wrong;
    }
    EXPECT_EQ(started_.size(), 1u);
}

TEST_P(RemoteSupport, TheQuickSupportModuleStartsWithoutArguments) {
    Configure(kQuickSupportProgram, "/bin/true");
    Code("482913");
    Way(1);
    Answer("Yes");
    StartRemoteSupport();
    EXPECT_EQ(driver_.LastMessage(),
              "Ще бъде разрешен отдалечен достъп до този компютър от Орвантекс. Продължаване?");
    ASSERT_EQ(started_.size(), 1u);
    EXPECT_TRUE(started_[0].Args.empty());
}

TEST_P(RemoteSupport, OnlyAnAdministratorSetsTheProgramAndTheHosts) {
    Relogin({12, "x1234"});
    for (int kind : {kQuickSupportProgram, kVncServerProgram, kSupportHosts})
        EXPECT_THROW(common::SetNastr(6, 999, 9998, kind, "/bin/sh"), std::exception) << kind;
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.ASYS WHERE VidRab = 6 AND SubRab = 999 AND "
                     "Nomer = 9998"),
              0);
}

TEST(SupportHosts, LinesAreSplitAtTheirEqualsSign) {
    const auto hosts = ParseSupportHosts(" a.bg = Първи \n\nb.bg\r\n");
    ASSERT_EQ(hosts.size(), 2u);
    EXPECT_EQ(hosts[0].Host + "|" + hosts[0].Text, "a.bg|Първи");
    EXPECT_EQ(hosts[1].Host + "|" + hosts[1].Text, "b.bg|b.bg");
}

PELVA_BOTH_MODES(RemoteSupport);

} // namespace remote_support_test
} // namespace admin
