// Document 334 on both roads: the old material's recipe rows take the new material with its name
// and unit, other rows stay; the same material, an unknown new one or an unused old one refused
// with nothing written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "production/posting/RecipeMaterialReplacement.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"

namespace production {
namespace recipe_material_replacement_test {

class RecipeMaterialReplacement : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR IGNORE INTO DBKart.Mrka (Id, TextS_Text) VALUES ('кг', 'кг'),"
             " ('м', 'м')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES"
             " ('P-10', 'Стол', ''), ('P-11', 'Маса', ''), ('M-1', 'Дъска', 'м'),"
             " ('M-2', 'Лепило', 'кг'), ('M-9', 'Плоскост', 'кг')");
        Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Text, Rec_Kol) VALUES"
             " ('P-10', '2', 'Стол - основна', 1), ('P-11', '1', 'Маса', 1),"
             " ('P-11', '2', 'Маса - без дъска', 1)");
        Exec("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_Text,"
             " Need_MqrkaId, Need_KolBrutto) VALUES ('P-10', '2', 1, 'M-1', 'Дъска', 'м', 2),"
             " ('P-10', '2', 2, 'M-2', 'Лепило', 'кг', 0.1), ('P-11', '1', 1, 'M-1', 'Дъска',"
             " 'м', 4), ('P-11', '2', 1, 'M-2', 'Лепило', 'кг', 0.3)");
    }
    bool Replace(const std::string& from, const std::string& to, std::string& why) {
        std::int64_t sar1 = 0, sar2 = 0;
        const std::string sud =
            "15.03.2024\r\n20240315\r\n15.03.2024\r\n" + from + "\r\n" + to + "\r\nНово\r\n";
        return testkit::SaveThroughSobra(Ws().Proxy(), kReplaceMaterialNed,
                                         testkit::DocumentStream({{1, 3341, sud}}), sar1, sar2,
                                         &why);
    }
    std::string Needs() {
        return Value("SELECT group_concat(IzdelieID || '/' || ReceptaID || ' ' || NeedId || ' ' ||"
                     " Need_Text || ' ' || Need_MqrkaId || ' ' || Need_KolBrutto, ', ') FROM"
                     " (SELECT * FROM DBProd.RECNEEDS ORDER BY IzdelieID, ReceptaID, NoRed)")
            .AsString();
    }
};

TEST_P(RecipeMaterialReplacement, EveryRowOfTheOldMaterialTakesTheNewOne) {
    std::string why;
    ASSERT_TRUE(Replace("M-1", "M-9", why)) << why;
    EXPECT_EQ(Needs(), "P-10/2 M-9 Плоскост кг 2.0, P-10/2 M-2 Лепило кг 0.1,"
                       " P-11/1 M-9 Плоскост кг 4.0, P-11/2 M-2 Лепило кг 0.3");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 334"), 1);
}

TEST_P(RecipeMaterialReplacement, RefusalsWriteNothing) {
    const std::string before = Needs();
    struct Case {
        std::string From, To, Why;
    };
    for (const auto& c : std::vector<Case>{
             {"M-1", "M-1", "Материалът е същият!"},
             {"M-1", "M-77", "Липсва в картотеката!"},
             {"M-9", "M-1", "Не са отркрити рецепти съдържащи този материал!"},
         }) {
        std::string why;
        EXPECT_FALSE(Replace(c.From, c.To, why)) << c.From << " " << c.To;
        EXPECT_NE(why.find(c.Why), std::string::npos) << why;
        EXPECT_EQ(Needs(), before);
    }
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 334"), 0);
}

PELVA_BOTH_MODES(RecipeMaterialReplacement);

} // namespace recipe_material_replacement_test
} // namespace production
