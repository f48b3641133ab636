// The article-code generators' operations on both roads: serials reserved so that two sessions
// never share one, the packaging indexes, and the tape recipe written whole or not at all.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "custom/posting/ArticleCodeStore.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"

namespace custom {
namespace article_code_operations_test {

// Drives the serial, packaging index and tape recipe calls through a workstation's proxy, then
// reads the firm database directly to see what was really stored. The fixture supplies a second
// workstation for races and rights, the tape data, and Generate and Needs, which write a recipe
// and read it back. Expected quantities are worked out again in the tests, so a changed formula on
// the server shows up as a difference. Size descriptions are also parsed on their own, without a
// server.
class ArticleCodeOperations : public testkit::BothModes {
protected:
    // User 3 loses the right 4/702/755, which the refusal test depends on; user 2 keeps its rights
    // and acts as the second session.
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(2, "Склад", "x1234");
        server.AddUser(3, "Без права", "x1234");
        server.FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 3 AND Spotr_L1 = 4 AND "
                        "Spotr_L2 = 702 AND Spotr_L3 = 755");
    }
    void Exec(const std::string& sql) { Server().FirmExec(sql); }
    data::Value Value(const std::string& sql) {
        return Server().BorrowFirm()->Db().QueryValue(sql);
    }
    std::unique_ptr<testkit::Workstation> Other(int user) {
        // The second workstation joins the same server in the same mode as the test, so both
        // sessions work on one set of reservations.
        return std::make_unique<testkit::Workstation>(Server(), GetParam(),
                                                      testkit::Login{user, "x1234"});
    }
    // The tape settings, the articles and the tape of corner 1, colour 2.
    void TapeFirm() {
        // Settings 1, 2 and 4 name the glue article, the packing article and the glue coefficient.
        // No row goes into Kart_YulmoLenta: the test that needs a tape adds it, and the one about
        // a missing tape counts on its absence.
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('B1', 'Хартия', '5'), "
             "('L1', 'Лепило', '3'), ('T1', 'Лента', '2'), ('P1', 'Опаковка', '1');"
             "INSERT INTO DBKart.Size (Id, Text_Text) VALUES ('40', '19x66/GT3-21'), "
             "('41', '19x66/GT2-21'), ('42', 'без размер');"
             "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
             "(4, 540, 541, 1, 'L1'), (4, 540, 541, 2, 'P1'), (4, 540, 541, 4, '0.016');");
    }
    struct Need {
        int NoRed;
        std::string Id;
        double Kol;
    };
    // Read in NoRed order, so that the needs can be compared by position with the expected list.
    std::vector<Need> Needs(const std::string& product, const std::string& recipe) {
        std::vector<Need> needs;
        auto firm = Server().BorrowFirm();
        auto st = firm->Db().Prepare("SELECT NoRed, NeedId, Need_KolBrutto FROM DBProd.RECNEEDS "
                                     "WHERE IzdelieID = ?1 AND ReceptaID = ?2 ORDER BY NoRed");
        st.Bind(1, data::Value(product));
        st.Bind(2, data::Value(recipe));
        while (st.Step())
            needs.push_back(
                {static_cast<int>(st.ColumnInt(0)), st.ColumnText(1), st.ColumnDouble(2)});
        return needs;
    }
    std::string Generate(const std::string& size, const std::string& kind = "1",
                         const std::string& base = "B1", bool* written = nullptr) {
        std::string msg;
        // The result and the message are kept apart because a recipe can be written and still
        // carry a warning, as when the tape is missing.
        const bool ok =
            Ws().Proxy().GenerateTapeRecipe("1B1000000000000" + size, base, size, kind, msg);
        if (written)
            *written = ok;
        return msg;
    }
};

TEST_P(ArticleCodeOperations, TheSerialFollowsTheHighestCodeOfThePrefix) {
    EXPECT_EQ(Ws().Proxy().ReserveArticleSerial("10203"), "001"); // no code yet
    // For 10205 the code ending in 99 counts and the one ending in "abc" does not, so the next
    // serial is 99 + 1 = 100.
    Exec("INSERT INTO DBKart.Mat (Id) VALUES ('10204017'), ('10204003'), ('10204099.1'), "
         "('1020599'), ('10205abc'), ('1020a_1234');");
    const struct {
        std::string Prefix, Want;
    } cases[] = {
        {"10204", "018"},                      // the codes with "." are left out
        {"10205", "100"},  {"1020a_", "1235"}, // four digits kept whole; "_" matched as it stands
        {"1020a%", "001"}, {"10204", "019"},   // the last serial is held: the next one follows it
    };
    // The order of the cases matters: each call reserves a serial, so the second call for 10204
    // gives 019. "1020a%" gets 001 because "%" is no wildcard; as one it would have found
    // 1020a_1234.
    for (const auto& c : cases)
        EXPECT_EQ(Ws().Proxy().ReserveArticleSerial(c.Prefix), c.Want) << c.Prefix;
    // A stored code above the held serials takes over: 030 is higher than the reserved 019, so 031
    // follows.
    Exec("INSERT INTO DBKart.Mat (Id) VALUES ('10204030');");
    EXPECT_EQ(Ws().Proxy().ReserveArticleSerial("10204"), "031");
}

TEST_P(ArticleCodeOperations, TwoSessionsAtOnceNeverGetTheSameSerial) {
    Exec("INSERT INTO DBKart.Mat (Id) VALUES ('80203017'), ('80203005');");
    auto other = Other(2);
    std::string a, b;
    // Each thread has its own proxy; the strings are read after both joins, so they need no lock.
    std::thread t1([&] { a = Ws().Proxy().ReserveArticleSerial("80203"); });
    std::thread t2([&] { b = other->Proxy().ReserveArticleSerial("80203"); });
    t1.join();
    t2.join();
    // Compared as a set, since either thread may come first and get 018.
    EXPECT_EQ(std::set<std::string>({a, b}), std::set<std::string>({"018", "019"}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBKart.ArticleSerialReservations WHERE Prefix = "
                    "'80203'")
                  .AsInteger(),
              2);
}

// The throw alone would not show that the right is checked before the writing, so the empty tables
// are checked as well.
TEST_P(ArticleCodeOperations, WithoutTheCardsRightNothingIsReservedOrWritten) {
    TapeFirm();
    auto none = Other(3);
    EXPECT_THROW(none->Proxy().ReserveArticleSerial("80203"), core::Error);
    std::string msg;
    EXPECT_THROW(none->Proxy().GenerateTapeRecipe("1B1000000000000000040", "B1", "40", "1", msg),
                 core::Error);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBKart.ArticleSerialReservations").AsInteger(), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBProd.Recepti").AsInteger(), 0);
}

TEST_P(ArticleCodeOperations, TheRecipeNeedsInTheirOrder) {
    TapeFirm();
    // Recipes 1 and 2 exist already, so the generated one must become 3. The tape's corner 1 and
    // colour 2 come from the "21" that ends the size text 19x66/GT3-21.
    Exec("INSERT INTO DBKart.Kart_YulmoLenta (CID, Nom, Cod, Name) VALUES ('1', '2', 'T1', "
         "'Лента');"
         "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID) VALUES ('1B1000000000000000040', "
         "'1'), ('1B1000000000000000040', '2');");
    bool written = false;
    EXPECT_EQ(Generate("000040", "1", "B1", &written), "");
    EXPECT_TRUE(written);
    EXPECT_EQ(Value("SELECT Rec_Text || '|' || Rec_Kol || '|' || Rec_MqrkaID FROM DBProd.Recepti "
                    "WHERE IzdelieID = '1B1000000000000000040' AND ReceptaID = '3'")
                  .AsString(),
              "Рецепта за производство: 3|1.0|5");
    // The size 19x66 is turned from millimetres into metres: E = 0.019 and G = 0.019 * 0.066 *
    // 1.08 = 0.00135432. The glue need is then 0.019 * 0.016 = 0.000304, with 0.016 taken from
    // setting 4.
    const double E = 0.019, G = E * 0.066 * 1.08, L = E * 0.145 / 0.1;
    const auto needs = Needs("1B1000000000000000040", "3");
    const std::vector<std::pair<std::string, double>> want = {
        {"B1", G}, {"L1", E * 0.016}, {"T1", L * 1.2669}, {"P1", G * 0.05}};
    // An assertion that stops the test, because the loop below indexes needs by the size of want.
    ASSERT_EQ(needs.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(needs[i].NoRed, static_cast<int>(i + 1));
        EXPECT_EQ(needs[i].Id, want[i].first);
        EXPECT_NEAR(needs[i].Kol, want[i].second, 1e-12) << want[i].first;
    }
    EXPECT_EQ(Value("SELECT Need_Text || '|' || Need_MqrkaId || '|' || GroupNeeds FROM "
                    "DBProd.RECNEEDS WHERE NeedId = 'B1'")
                  .AsString(),
              "Хартия|5|1");
}

TEST_P(ArticleCodeOperations, ARefusedRecipeWritesNothing) {
    TapeFirm();
    const struct {
        std::string Size, Base, Want;
    } cases[] = {
        {"000040", "B9", "Липсва основният материал в картотеката!"},
        {"000042", "B1", "Размерът няма първо измерение!"}, // no "x"
        {"000099", "B1", "Размерът няма първо измерение!"}, // no such size
    };
    for (const auto& c : cases) {
        // Starts as true, so the false expected below must come from the call itself.
        bool written = true;
        EXPECT_EQ(Generate(c.Size, "1", c.Base, &written), c.Want) << c.Size;
        EXPECT_FALSE(written);
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBProd.Recepti").AsInteger(), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBProd.RECNEEDS").AsInteger(), 0);
}

TEST_P(ArticleCodeOperations, AMissingTapeLeavesOnlyTheTapeOut) {
    TapeFirm();
    bool written = false;
    // The tape's absence is a warning: the call still returns true and the other needs are stored.
    EXPECT_EQ(Generate("000040", "1", "B1", &written), "Липсва лента за ъгъл 1 и цвят 2!");
    EXPECT_TRUE(written);
    std::vector<std::string> ids;
    for (const auto& n : Needs("1B1000000000000000040", "1"))
        ids.push_back(n.Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"B1", "L1", "P1"}));
}

TEST_P(ArticleCodeOperations, GlueClassTwoWidensAndAStrangeKindWeighsNothing) {
    TapeFirm();
    EXPECT_EQ(Generate("000041", "1"), ""); // glue class 2: no tape asked for
    auto needs = Needs("1B1000000000000000041", "1");
    ASSERT_EQ(needs.size(), 3u);
    // Glue class 2 computes with a width of 66.01 instead of 66.
    EXPECT_NEAR(needs[0].Kol, 0.019 * (66.01 / 1000) * 1.08, 1e-12);
    EXPECT_EQ(needs[2].Id, "P1");
    // The second call for the same product adds recipe 2 beside recipe 1. Kind 4 gives the base
    // material a quantity of 0, and the packing need, being 0.05 of it, becomes 0 too.
    EXPECT_EQ(Generate("000041", "4"), "");
    needs = Needs("1B1000000000000000041", "2");
    ASSERT_EQ(needs.size(), 3u);
    EXPECT_EQ(needs[0].Kol, 0);
    EXPECT_EQ(needs[2].Kol, 0);
}

TEST_P(ArticleCodeOperations, ThePackagingIndexes) {
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('55', 'Доставчик');"
         "INSERT INTO DBKart.Mat (Id, Partida, Thickness) VALUES "
         "('7010200151', '11', ''), ('7010200152', '12', ''), ('7010200154', '14', ''), "
         "('1010200401', '', '20'), ('1010200402', '', '25');");
    std::string index;
    EXPECT_FALSE(Ws().Proxy().NextPackagingIndex("7", "70102009", "55", "", index));
    EXPECT_EQ(index, "1"); // no material of the prefix
    // Supplier 12 is found in the Partida of the card ending in 2, so that card's index comes
    // back.
    Ws().Proxy().NextPackagingIndex("7", "701020015", "12", "", index);
    EXPECT_EQ(index, "2"); // the supplier's variant
    Ws().Proxy().NextPackagingIndex("7", "701020015", "55", "", index);
    EXPECT_EQ(index, "5"); // 3 rows + 1 is the last row's index: one more
    // No card has the thickness 30, so the index is the 2 cards of the prefix + 1 = 3.
    EXPECT_FALSE(Ws().Proxy().NextPackagingIndex("1", "101020040", "", "30", index));
    EXPECT_EQ(index, "3");
    // Thicknesses are compared as numbers: "25,0" finds the card that holds '25'.
    EXPECT_TRUE(Ws().Proxy().NextPackagingIndex("1", "101020040", "", "25,0", index));
    EXPECT_EQ(index, "2");
}

// Colour and edge are the last two characters whatever the text is, so "25x50" gives 5 and 0. They
// are whole characters, not bytes, as the Cyrillic case shows. A missing first number does not
// stop the second from being read.
TEST(TapeSize, TheDescriptionsParts) {
    const struct {
        std::string Text;
        double First, Second;
        bool HasFirst;
        std::string Glue, Colour, Edge;
    } cases[] = {
        {"19x66/GT3-21", 19, 66, true, "3", "2", "1"},
        {"25x50", 25, 50, true, "", "5", "0"},
        {"x66/GT1-13", 0, 66, false, "1", "1", "3"},
        {"без размер", 0, 0, false, "", "е", "р"},
    };
    for (const auto& c : cases) {
        const TapeSize s = ParseTapeSize(c.Text);
        EXPECT_EQ(s.HasFirst, c.HasFirst) << c.Text;
        EXPECT_EQ(s.First, c.First) << c.Text;
        EXPECT_EQ(s.Second, c.Second) << c.Text;
        EXPECT_EQ(s.Glue + "|" + s.Colour + "|" + s.Edge, c.Glue + "|" + c.Colour + "|" + c.Edge)
            << c.Text;
    }
}

PELVA_BOTH_MODES(ArticleCodeOperations);

} // namespace article_code_operations_test
} // namespace custom
