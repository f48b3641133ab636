// Settings kept by the workstation while its callback channel runs: a value another workstation
// writes is read after the server's notice without a call, on both roads.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "common/Settings.h"
#include "platform/net/RpcClient.h"
#include "platform/ui/SessionObject.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/BothModes.h"

namespace common {
namespace kept_settings_test {

class KeptSettingsTest : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false);
    }
    void OpenChannel() {
        auto& dm = Ws().Module();
        dm.DSCCBManager.SetConnection(&dm.ClientSQLCon);
        ASSERT_TRUE(dm.DSCCBManager.RegisterCallback("ws", std::make_unique<TClientCallBack>()));
    }
    std::uint64_t Calls() { return Ws().Module().ClientSQLCon.DBXConnection().CallCount(); }
    // Reads until the value is expected or a generous wait is over (the notice travels on the
    // channel's own thread).
    std::string ReadUntil(const std::string& expected) {
        std::string v;
        for (int i = 0; i < 2000; ++i) {
            v = GetNastr(1, 703, 789, 3013);
            if (v == expected)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return v;
    }
};

TEST_P(KeptSettingsTest, AnotherWorkstationsWriteIsReadAfterTheNoticeWithoutACall) {
    OpenChannel();
    testkit::Workstation other(Server(), GetParam(), {12, "x1234", 1});
    ui::SessionScope back{Ws().Session()}; // this test's workstation reads

    other.Proxy().SetNastrX(1, 703, 789, 3013, "1");
    EXPECT_EQ(ReadUntil("1"), "1");
    const auto calls = Calls();
    EXPECT_EQ(GetNastr(1, 703, 789, 3013), "1");
    EXPECT_EQ(GetNastr(1, 703, 789, 3013), "1");
    EXPECT_EQ(Calls(), calls) << "a kept setting is read without a call";

    other.Proxy().SetNastrX(1, 703, 789, 3013, "ред 1\r\nред=2");
    EXPECT_EQ(ReadUntil("ред 1\r\nред=2"), "ред 1\r\nред=2");
    EXPECT_EQ(Calls(), calls) << "the notice carried the value";

    // The workstation's own write is read back from the server once, then kept.
    SetNastr(1, 703, 789, 3013, "3");
    const auto afterWrite = Calls();
    EXPECT_EQ(GetNastr(1, 703, 789, 3013), "3");
    EXPECT_EQ(GetNastr(1, 703, 789, 3013), "3");
    EXPECT_EQ(Calls(), afterWrite + 1);
}

TEST_P(KeptSettingsTest, WithoutTheChannelEveryReadAsksTheServer) {
    OpenChannel();
    EXPECT_EQ(GetNastr(1, 703, 789, 3013), "");
    Ws().Module().DSCCBManager.CloseClientChannel();
    testkit::Workstation other(Server(), GetParam(), {12, "x1234", 1});
    ui::SessionScope back{Ws().Session()};
    other.Proxy().SetNastrX(1, 703, 789, 3013, "5");
    const auto calls = Calls();
    EXPECT_EQ(GetNastr(1, 703, 789, 3013), "5");
    EXPECT_EQ(Calls(), calls + 1);
}

// Settings read ahead are asked in one call, kept, and not asked again; one read alone, or
// without the channel, asks nothing ahead.
TEST_P(KeptSettingsTest, SettingsReadAheadAreAskedInOneCallAndKept) {
    Ws().Proxy().SetNastrX(1, 703, 789, 3013, "7");
    OpenChannel();
    const std::vector<std::array<std::int32_t, 4>> keys{
        {1, 703, 789, 3013}, {1, 703, 789, 3014}, {1, 703, 789, 3013}, {4, 802, 880, 859}};
    auto calls = Calls();
    ReadSettingsAhead(keys);
    EXPECT_EQ(Calls(), calls + 1);
    EXPECT_EQ(GetNastr(1, 703, 789, 3013), "7");
    EXPECT_EQ(GetNastr(1, 703, 789, 3014), "");
    EXPECT_EQ(GetNastr(4, 802, 880, 859), "");
    EXPECT_EQ(Calls(), calls + 1) << "each read from the kept settings";
    ReadSettingsAhead(keys);
    ReadSettingsAhead({{1, 703, 789, 3013}, {1, 703, 789, 3015}});
    EXPECT_EQ(Calls(), calls + 1) << "kept, or one read alone: nothing asked ahead";

    Ws().Module().DSCCBManager.CloseClientChannel();
    calls = Calls();
    ReadSettingsAhead({{1, 703, 789, 3016}, {1, 703, 789, 3017}});
    EXPECT_EQ(Calls(), calls);
}

PELVA_BOTH_MODES(KeptSettingsTest);

} // namespace kept_settings_test
} // namespace common
