// Amounts in Bulgarian words with the currency names from the local catalogue and from the
// server (in-process on 127.0.0.1, port 0), and in English words.
#include <gtest/gtest.h>

#include "common/tests/Fixtures.h"
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "admin/PasswordHash.h"
#include "appserver/AppServer.h"
#include "common/AmountInWords.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/net/RpcClient.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/ScopedSession.h"

namespace common {
namespace {

std::string TempDir(const char* what) {
    static std::atomic<int> n{0};
    const std::string dir = core::TempRoot() + "/pelva-words-" + what + "-" +
                            std::to_string(::getpid()) + "-" + std::to_string(n++);
    std::filesystem::remove_all(dir);
    return dir;
}

std::string Words(std::string_view amount, const std::string& currency = "1") {
    std::string res = "old";
    AmountInWords(amount, currency, res);
    return res;
}

class AmountInWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = TempDir("local");
        road_ = std::make_unique<fixtures::LocalRoad>("amount_in_words");
        session_ = road_->Firm();
    }
    void TearDown() override {
        session_.reset();
        road_.reset();
        std::filesystem::remove_all(dir_);
    }
    std::string dir_;
    std::unique_ptr<fixtures::LocalRoad> road_;
    std::unique_ptr<data::Session> session_;
};

TEST_F(AmountInWordsTest, WorkedExamplesInLeva) {
    struct Case {
        const char* amount;
        const char* words;
    };
    for (const Case& c : {
             Case{"1250.5", " Хиляда двеста и петдесет лева и 50 стотинки"},
             Case{"1200", " Хиляда и двеста лева"},
             Case{"1005", " Хиляда и пет лева"},
             Case{"1250", " Хиляда двеста и петдесет лева"},
             Case{"21000", " Двадесет и една хиляди лева"},
             Case{"2000", " Две хиляди лева"},
             Case{"1000", " Хиляда лева"},
             Case{"1001000", " Един милион и хиляда лева"},
             Case{"115", " Сто и петнадесет лева"},
             Case{"125", " Сто двадесет и пет лева"},
             Case{"-5", "Минус  пет лева"},
             Case{"12.345", " Дванадесет лева и 34 стотинки"},
             Case{"0", " Нула лева"},
             Case{"0.5", " Нула лева и 50 стотинки"},
             Case{"-0.5", "Минус  нула лева и 50 стотинки"},
             Case{"2", " Два лева"},
             Case{"11", " Единадесет лева"},
             Case{"101", " Сто и един лева"},
             Case{"2001", " Две хиляди и един лева"},
             Case{"2222222",
                  " Два милиона двеста двадесет и две хиляди двеста двадесет и два лева"},
             Case{"1000000000", " Един милиард лева"},
             Case{"3000500", " Три милиона и петстотин лева"},
         })
        EXPECT_EQ(Words(c.amount), c.words) << c.amount;
    EXPECT_EQ(Words("1250.5", "2"), " Хиляда двеста и петдесет евро и 50 евроцента");
}

TEST_F(AmountInWordsTest, UnknownCurrencyLeavesTheNamesEmpty) {
    EXPECT_EQ(Words("1250.5", "999"), " Хиляда двеста и петдесет  и 50 ");
    EXPECT_EQ(Words("7", ""), " Седем ");
}

TEST_F(AmountInWordsTest, TextThatIsNoNumberThrows) {
    for (const char* bad : {"", "-", "1 250", "12a", "1.2e5", "."})
        EXPECT_THROW(Words(bad), core::ConversionError) << bad;
}

TEST(AmountInWordsServerTest, CurrencyNamesComeFromTheServerInServerMode) {
    const std::string dir = TempDir("srv");
    appserver::ServerOptions o;
    o.DataDir = dir;
    o.ListenPort = 0;
    o.AdminPassword = "Админ-парола 1";
    o.PasswordCost = admin::PasswordCost::Minimum;
    {
        appserver::AppServer srv(o);
        srv.Open();
        srv.Start();
        net::RpcClient conn;
        conn.Connect("127.0.0.1", srv.Port(), std::string("1001") + '\0' + "1", o.AdminPassword,
                     5000);
        core::SettingsStore store(dir + "/registry.ini");
        TDataSnapClient_Frm dm(nullptr, dir + "/pelva", store);
        testkit::ScopedSession workstation;
        workstation.DataModule = &dm;
        dm.AppServer = std::make_unique<TServerMethods1Client>(conn);
        std::string session = "1001";
        std::int32_t lang = 0, last = 0, arh = 0, state = 0;
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        ASSERT_GT(dm.AppServer->UserInit("1", session, lang, last, stream, size), 0);
        std::string msg;
        ASSERT_TRUE(dm.AppServer->FirmaLogin(1, stream, size, arh, state, msg));
        EXPECT_EQ(Words("1250.5"), " Хиляда двеста и петдесет лева и 50 стотинки");
        EXPECT_EQ(Words("3", "3"), " Три щатски долара");
        dm.AppServer.reset();
    }
    std::filesystem::remove_all(dir);
}

TEST(AmountInEnglishWordsTest, WordsCurrencyAndCents) {
    std::string res;
    AmountInEnglishWords(1250.5, "USD", true, res);
    EXPECT_EQ(res, "ONE THOUSAND TWO HUNDRED FIFTY USD and FIFTY  CENTS");
    struct Case {
        double amount;
        const char* words;
    };
    for (const Case& c : {
             Case{1250.5, "One Thousand Two Hundred Fifty EUR and Fifty  Cents"},
             Case{21.05, "Twenty One EUR and Five Cents"},
             Case{12.345, "Twelve EUR and Thirty Four Cents"},
             Case{115, "One Hundred Fifteen EUR and "},
             Case{1000250, "One Million Two Hundred Fifty EUR and "},
             Case{2000000000, "Two Billion  EUR and "},
             Case{45123456, "Forty Five Million One Hundred Twenty Three Thousand Four Hundred "
                            "Fifty Six EUR and "},
             Case{-5, "Minus Five EUR and "},
         }) {
        AmountInEnglishWords(c.amount, "EUR", false, res);
        EXPECT_EQ(res, c.words) << c.amount;
    }
    EXPECT_THROW(AmountInEnglishWords(1e16, "EUR", false, res), core::ConversionError);
}

} // namespace
} // namespace common
