// Amounts in Bulgarian words with the currency names from the local catalogue and from the
// server (in-process on 127.0.0.1, port 0), and in English words.
#include <gtest/gtest.h>

#include "testing/RoadFixtures.h"
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "common/AmountInWords.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/net/RpcClient.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/ReadyDataDir.h"
#include "testing/ScopedSession.h"
#include "testing/ServerLogin.h"

namespace common {
namespace amount_in_words_test {

// Checks amounts spelled out in Bulgarian and English against exact texts, spaces included. The
// local tests read the currency names from a firm database that the fixture opens anew for each
// test. The server test asks for the same names through a logged-in client. Most cases go through
// Words, which takes the amount as text, so leading zeros and malformed numbers can be tested as
// well.
std::string TempDir(const char* what) {
    // The counter keeps folders apart within one process, as the process id does between
    // processes.
    static std::atomic<int> n{0};
    const std::string dir = core::TempRoot() + "/pelva-words-" + what + "-" +
                            std::to_string(::getpid()) + "-" + std::to_string(n++);
    std::filesystem::remove_all(dir);
    return dir;
}

// The result starts as "old", so a conversion that appended to it or left it alone would fail the
// comparison.
std::string Words(std::string_view amount, const std::string& currency = "1") {
    std::string res = "old";
    AmountInWords(amount, currency, res);
    return res;
}

// Gives each test a firm of its own, so a test may change the currency rows without touching the
// others.
class AmountInWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = TempDir("local");
        road_ = std::make_unique<testkit::LocalRoad>("amount_in_words");
        session_ = road_->Firm();
    }
    void TearDown() override {
        // The firm's session is closed before the road it came from is destroyed.
        session_.reset();
        road_.reset();
        std::filesystem::remove_all(dir_);
    }
    std::string dir_;
    std::unique_ptr<testkit::LocalRoad> road_;
    std::unique_ptr<data::Session> session_;
};

// The joining "и" stands before the last word of a three-digit group (1250: "двеста и петдесет")
// and before a final group of a single word (1200: "Хиляда и двеста"). Thousands are feminine and
// millions masculine: "Две хиляди" but "Два милиона". The singular "лев" belongs to the whole
// amount 1 alone, so 21 gives "един лева".
TEST_F(AmountInWordsTest, WorkedExamplesInLeva) {
    struct Case {
        const char* amount;
        const char* words;
    };
    // Stotinki always have two digits and are cut, not rounded: "1250.5" gives 50 and "12.345"
    // gives 34. A whole amount names none. A positive result starts with a space and a capital;
    // after "Минус" come two spaces and a small letter.
    for (const Case& c : {
             Case{"1250.5", " Хиляда двеста и петдесет лева и 50 стотинки"},
             Case{"1", " Един лев"},
             Case{"001", " Един лев"},
             Case{"2", " Два лева"},
             Case{"1.50", " Един лев и 50 стотинки"},
             Case{"0.01", " Нула лева и 01 стотинка"},
             Case{"21", " Двадесет и един лева"},
             Case{"101", " Сто и един лева"},
             Case{"1001", " Хиляда и един лева"},
             Case{"1021", " Хиляда двадесет и един лева"},
             Case{"1025", " Хиляда двадесет и пет лева"},
             Case{"1100", " Хиляда и сто лева"},
             Case{"1200", " Хиляда и двеста лева"},
             Case{"1005", " Хиляда и пет лева"},
             Case{"1250", " Хиляда двеста и петдесет лева"},
             Case{"2021", " Две хиляди двадесет и един лева"},
             Case{"5089.50", " Пет хиляди осемдесет и девет лева и 50 стотинки"},
             Case{"21000", " Двадесет и една хиляди лева"},
             Case{"2000", " Две хиляди лева"},
             Case{"1000", " Хиляда лева"},
             Case{"728065", " Седемстотин двадесет и осем хиляди шестдесет и пет лева"},
             Case{"1001000", " Един милион и хиляда лева"},
             Case{"1021000", " Един милион двадесет и една хиляди лева"},
             Case{"1100021", " Един милион сто хиляди двадесет и един лева"},
             Case{"1125000", " Един милион сто двадесет и пет хиляди лева"},
             Case{"1250000", " Един милион двеста и петдесет хиляди лева"},
             Case{"3000500", " Три милиона и петстотин лева"},
             Case{"2222222",
                  " Два милиона двеста двадесет и две хиляди двеста двадесет и два лева"},
             Case{"990204058", " Деветстотин и деветдесет милиона двеста и четири хиляди "
                               "петдесет и осем лева"},
             Case{"1000000000", " Един милиард лева"},
             Case{"1000000000000", " Един трилион лева"},
             Case{"2000000000001", " Два трилиона и един лева"},
             Case{"115", " Сто и петнадесет лева"},
             Case{"125", " Сто двадесет и пет лева"},
             Case{"11", " Единадесет лева"},
             Case{"-5", "Минус  пет лева"},
             Case{"-1", "Минус  един лев"},
             Case{"12.345", " Дванадесет лева и 34 стотинки"},
             Case{"0", " Нула лева"},
             Case{"0.5", " Нула лева и 50 стотинки"},
             Case{"-0.5", "Минус  нула лева и 50 стотинки"},
         })
        EXPECT_EQ(Words(c.amount), c.words) << c.amount;
}

// The gender comes with the currency names: 1 is "Едно" for the euro, "Един" for the dollar and
// "Една" for the pound, also at the end of a larger number such as 21.
TEST_F(AmountInWordsTest, OneAndTwoAgreeWithTheCurrencysGender) {
    struct Case {
        const char* amount;
        const char* currency;
        const char* words;
    };
    // A cent amount of 01 takes the singular "евроцент", and 50 the plural "евроцента".
    for (const Case& c : {
             Case{"1", "2", " Едно евро"},
             Case{"2", "2", " Две евро"},
             Case{"21", "2", " Двадесет и едно евро"},
             Case{"1002", "2", " Хиляда и две евро"},
             Case{"1.01", "2", " Едно евро и 01 евроцент"},
             Case{"1250.5", "2", " Хиляда двеста и петдесет евро и 50 евроцента"},
             Case{"1", "3", " Един щатски долар"},
             Case{"1.5", "3", " Един щатски долар и 50 цента"},
             Case{"3", "3", " Три щатски долара"},
         })
        EXPECT_EQ(Words(c.amount, c.currency), c.words) << c.amount << " " << c.currency;

    // Names the caller passes: a feminine currency, and one without its singular forms.
    const CurrencyNames pound{"британски лири", "британска лира", Gender::Feminine, "пенса",
                              "пени"};
    // With the singular forms empty the plural ones are used, hence "Един лева и 01 стотинки" for
    // 1.01.
    const CurrencyNames bare{"лева", "", Gender::Masculine, "стотинки", ""};
    struct Given {
        const char* amount;
        // Only refers to the names declared above, which outlive the loop.
        const CurrencyNames& names;
        const char* words;
    };
    for (const Given& c : {
             Given{"1", pound, " Една британска лира"},
             Given{"2.01", pound, " Две британски лири и 01 пени"},
             Given{"21", pound, " Двадесет и една британски лири"},
             Given{"1.01", bare, " Един лева и 01 стотинки"},
         }) {
        std::string res;
        AmountInWords(c.amount, c.names, res);
        EXPECT_EQ(res, c.words) << c.amount;
    }
}

// The largest whole part has 15 digits; 1 followed by 15 zeros is the first to be refused.
TEST_F(AmountInWordsTest, AmountsBeyondTrillionsAreRefused) {
    const std::string nines = " деветстотин деветдесет и девет";
    // substr(3) drops the space and the two-byte small "д", so that the first group can start with
    // a capital.
    EXPECT_EQ(Words("999999999999999"), " Д" + nines.substr(3) + " трилиона" + nines + " милиарда" +
                                            nines + " милиона" + nines + " хиляди" + nines +
                                            " лева");
    EXPECT_THROW(Words("1000000000000000"), core::ConversionError);
    // Sixteen characters, yet accepted: leading zeros don't count towards the limit.
    EXPECT_EQ(Words("0001000000000000"), " Един трилион лева");
}

// An unknown or empty code is no error: the number is still spelled out, and the spaces around the
// missing names stay.
TEST_F(AmountInWordsTest, UnknownCurrencyLeavesTheNamesEmpty) {
    EXPECT_EQ(Words("1250.5", "999"), " Хиляда двеста и петдесет  и 50 ");
    EXPECT_EQ(Words("7", ""), " Седем ");
}

// Documents carry a currency by its short name or by the lev's own codes as well as by number.
TEST_F(AmountInWordsTest, ACurrencyIsFoundByNumberShortNameOrTheLevsCodes) {
    // The codes cover the row number, the short name, the lev's "BGN" in either case and its
    // numeric code "975", and a number with spaces around it.
    const struct {
        const char* code;
        const char* name;
    } cases[] = {{"1", "лева"},   {"EUR", "евро"}, {"USD", "щатски долара"},
                 {"BGN", "лева"}, {"bgn", "лева"}, {"975", "лева"},
                 {" 2 ", "евро"}, {"XYZ", ""},     {"", ""}};
    // Comparing the plural name is enough to tell which row was found; an empty one means none.
    for (const auto& c : cases)
        EXPECT_EQ(CurrencyNamesOf(c.code).Name, c.name) << c.code;
    EXPECT_EQ(Words("2", "BGN"), " Два лева");
}

// "BGN" is the lev's only where the firm's lev row is the lev.
TEST_F(AmountInWordsTest, TheLevsCodesNeedTheLevsRow) {
    // Turns row 1 into another currency. "BGN" then finds nothing although the row is still there,
    // while the new short name finds it.
    session_->Db().Execute("UPDATE DBKart.Wid_Valuta SET SText = 'CHF', Text_Text = 'франка' "
                           "WHERE Id = 1");
    EXPECT_EQ(CurrencyNamesOf("BGN").Name, "");
    EXPECT_EQ(CurrencyNamesOf("CHF").Name, "франка");
}

// Neither a thousands space nor an exponent is accepted, and a lone sign or point is no number.
TEST_F(AmountInWordsTest, TextThatIsNoNumberThrows) {
    for (const char* bad : {"", "-", "1 250", "12a", "1.2e5", "."})
        EXPECT_THROW(Words(bad), core::ConversionError) << bad;
}

// Repeats a few local cases through an in-process server, so only the source of the currency names
// differs.
TEST(AmountInWordsServerTest, CurrencyNamesComeFromTheServerInServerMode) {
    const std::string dir = TempDir("srv");
    appserver::ServerOptions o = testkit::TestServerOptions(dir, "Админ-парола 1");
    // The prepared data must be in the folder before the server opens it.
    testkit::CopyReadyDataDir(o);
    {
        appserver::AppServer srv(o);
        srv.Open();
        srv.Start();
        net::RpcClient conn;
        conn.Connect("127.0.0.1", srv.Port(), std::string("1001") + '\0' + "1", o.AdminPassword,
                     5000);
        core::SettingsStore store(dir + "/registry.ini");
        TDataSnapClient_Frm dm(nullptr, dir + "/pelva", store);
        // Declared after dm, so it is destroyed first and doesn't point at a module that is gone.
        testkit::ScopedSession workstation;
        workstation.DataModule = &dm;
        dm.AppServer = std::make_unique<TServerMethods1Client>(conn);
        // The names can be read only after the login, so a failure ends the test here.
        ASSERT_TRUE(testkit::LogInUser1(*dm.AppServer));
        EXPECT_EQ(Words("1250.5"), " Хиляда двеста и петдесет лева и 50 стотинки");
        EXPECT_EQ(Words("3", "3"), " Три щатски долара");
        EXPECT_EQ(Words("1", "2"), " Едно евро");
        // The method client works over conn and is dropped while that connection still exists.
        dm.AppServer.reset();
    }
    std::filesystem::remove_all(dir);
}

// The flag puts the words and "CENTS" in capitals; without it each word only starts with one.
TEST(AmountInEnglishWordsTest, WordsCurrencyAndCents) {
    std::string res;
    AmountInEnglishWords(1250.5, "USD", true, res);
    EXPECT_EQ(res, "ONE THOUSAND TWO HUNDRED FIFTY USD and FIFTY CENTS");
    struct Case {
        double amount;
        const char* words;
    };
    // Cents are cut here too, so 12.345 gives "Thirty Four"; 1.01 takes the singular "Cent".
    // Without cents the text still ends in "and " with its space, which the expected strings must
    // keep.
    for (const Case& c : {
             Case{1250.5, "One Thousand Two Hundred Fifty EUR and Fifty Cents"},
             Case{21.05, "Twenty One EUR and Five Cents"},
             Case{12.345, "Twelve EUR and Thirty Four Cents"},
             Case{0.5, "Zero EUR and Fifty Cents"},
             Case{0, "Zero EUR and "},
             Case{1.01, "One EUR and One Cent"},
             Case{115, "One Hundred Fifteen EUR and "},
             Case{1000000, "One Million EUR and "},
             Case{1000250, "One Million Two Hundred Fifty EUR and "},
             Case{2000000000, "Two Billion EUR and "},
             Case{45123456, "Forty Five Million One Hundred Twenty Three Thousand Four Hundred "
                            "Fifty Six EUR and "},
             Case{-5, "Minus Five EUR and "},
         }) {
        // res is reused from case to case, so each call has to replace the earlier text.
        AmountInEnglishWords(c.amount, "EUR", false, res);
        EXPECT_EQ(res, c.words) << c.amount;
    }
    // The English words have an upper limit as well, and an amount past it throws instead of
    // giving a partial text.
    EXPECT_THROW(AmountInEnglishWords(1e16, "EUR", false, res), core::ConversionError);
}

} // namespace amount_in_words_test
} // namespace common
