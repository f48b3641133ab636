// Furniture variants as document 333 sent without a number, on both roads: the number Y M D NNN
// taken in the save's transaction per product and date, two sessions getting two numbers, the
// counter's end refused, a numbered recipe kept as sent, and the backing colour changed in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "production/posting/ProductionPapersRowViews.h"
#include "production/posting/RecipeStore.h"
#include "production/posting/RecipeVariants.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"
#include "testing/Workstation.h"

namespace production {
namespace recipe_variants_test {

namespace pr = paper_rows;

TEST(VariantPrefix, MonthsAndDaysPastNineAreLetters) {
    struct Case {
        int Y, M, D;
        std::string Prefix;
    };
    for (const auto& c : std::vector<Case>{{2025, 3, 5, "535"},
                                           {2025, 12, 31, "5CV"},
                                           {2026, 10, 14, "6AE"},
                                           {2030, 1, 1, "011"},
                                           {2026, 11, 10, "6BA"}})
        EXPECT_EQ(VariantPrefix(core::EncodeDate(c.Y, c.M, c.D)), c.Prefix) << c.Prefix;
}

class RecipeVariants : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", true);
    }
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES"
             " ('D-1', 'Диван', '1'), ('F-8', 'Дамаска синя', '5'), ('P-1', 'Фотьойл', '1')");
    }
    // A variant of `product` with one fabric, sent with `number` (empty: a new variant) for an
    // order of `date`.
    bool Save(TServerMethods1Client& proxy, const std::string& product, const std::string& date,
              std::string* why = nullptr, const std::string& number = "", int user = 1) {
        pr::RecipeHeaderWriter h;
        h.SetIzdelieID(product).SetMrId("1").SetRecNom(number).SetRecName("Вариант");
        h.SetKol(1).SetNormTime(7).SetPieceRate(3).SetWaste(0).SetTochki(2);
        h.SetEmpty10("").SetEmpty11("").SetEmpty12("").SetDescr("ред 1^^ред 2");
        pr::RecipeLineWriter l;
        l.SetNoRed(1).SetGroupNeeds("1").SetNeedID("F-8").SetNeedName("Дамаска синя");
        l.SetMrId("5").SetMrName("кв.м").SetKolBrutto(2.5).SetOtpadak(0).SetTochki(0);
        l.SetNeedText("Дамаска синя").SetSpecSklad("").SetPlus("+").SetIzdelieID(product);
        l.SetRecNom(number).SetPartFl("False").SetDescr("");
        const data::Bytes stream =
            testkit::DocumentStream({{1, h.TipRec(), h.Sud()}, {2, l.TipRec(), l.Sud()}});
        std::int64_t sar1 = 0, sar2 = 0;
        try {
            return proxy.SOBRA(stream, static_cast<std::int64_t>(stream.size()), user, kRecipeNed,
                               sar1, sar2, 0, date, 0, 0, {}, 0, false, 0, "");
        } catch (const std::exception& e) {
            if (why)
                *why = e.what();
            return false;
        }
    }
    std::string Numbers(const std::string& product) {
        return Value("SELECT group_concat(ReceptaID, ' ') FROM (SELECT ReceptaID FROM "
                     "DBProd.Recepti WHERE IzdelieID = ?1 ORDER BY ReceptaID)",
                     {product})
            .AsString();
    }
};

TEST_P(RecipeVariants, NumberedPerProductAndDayInTheSave) {
    ASSERT_TRUE(Save(Ws().Proxy(), "D-1", "14.10.2026"));
    ASSERT_TRUE(Save(Ws().Proxy(), "D-1", "14.10.2026"));
    ASSERT_TRUE(Save(Ws().Proxy(), "P-1", "14.10.2026"));
    ASSERT_TRUE(Save(Ws().Proxy(), "D-1", "15.10.2026"));
    EXPECT_EQ(Numbers("D-1"), "6AE001 6AE002 6AF001");
    EXPECT_EQ(Numbers("P-1"), "6AE001");
    EXPECT_EQ(Value("SELECT group_concat(NeedID || ' ' || Need_KolBrutto, ', ') FROM "
                    "DBProd.RECNEEDS WHERE IzdelieID = 'D-1' AND ReceptaID = '6AE002'")
                  .AsString(),
              "F-8 2.5");
    EXPECT_EQ(Value("SELECT Rec_Normovreme || '/' || Rec_Rascenka || '/' || Rec_Tochki || '/' || "
                    "\"DESC\" FROM DBProd.Recepti WHERE ReceptaID = '6AE001' AND IzdelieID = "
                    "'D-1'")
                  .AsString(),
              "7.0/3.0/2.0/ред 1^^ред 2");
}

TEST_P(RecipeVariants, TwoSessionsGetTwoNumbers) {
    testkit::Workstation other(Server(), GetParam(), {12, "x1234", 1});
    std::string why;
    ASSERT_TRUE(Save(other.Proxy(), "D-1", "14.10.2026", &why, "", 12)) << why;
    ui::SessionScope back{Ws().Session()};
    ASSERT_TRUE(Save(Ws().Proxy(), "D-1", "14.10.2026", &why)) << why;
    EXPECT_EQ(Numbers("D-1"), "6AE001 6AE002");
}

TEST_P(RecipeVariants, PastTheLastCounterNothingIsWritten) {
    Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Text, Rec_Kol) VALUES ('D-1', "
         "'6AE999', 'Последен', 1)");
    std::string why;
    EXPECT_FALSE(Save(Ws().Proxy(), "D-1", "14.10.2026", &why));
    EXPECT_NE(why.find(kVariantsUsedUp), std::string::npos) << why;
    EXPECT_EQ(Numbers("D-1"), "6AE999");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 333"), 0);
}

TEST_P(RecipeVariants, ANumberSentIsKept) {
    ASSERT_TRUE(Save(Ws().Proxy(), "D-1", "14.10.2026", nullptr, "R7"));
    EXPECT_EQ(Numbers("D-1"), "R7");
}

TEST_P(RecipeVariants, BackingColourChangedInPlace) {
    ASSERT_TRUE(Save(Ws().Proxy(), "D-1", "14.10.2026"));
    std::string msg;
    EXPECT_TRUE(Ws().Proxy().SetVariantBackingColour("D-1", "6AE001", 12, msg)) << msg;
    EXPECT_EQ(Numbers("D-1"), "6AE001");
    EXPECT_EQ(Number("SELECT Rec_Normovreme FROM DBProd.Recepti WHERE IzdelieID = 'D-1'"), 12);
    EXPECT_FALSE(Ws().Proxy().SetVariantBackingColour("D-1", "6AE009", 12, msg));
    EXPECT_NE(msg.find("не е намерена"), std::string::npos) << msg;
}

PELVA_BOTH_MODES(RecipeVariants);

} // namespace recipe_variants_test
} // namespace production
