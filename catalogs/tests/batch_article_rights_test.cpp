// A batch article made on both roads: only the holders of the article card's write right add one;
// a batch that already exists is named back to anyone.
#include <gtest/gtest.h>

#include "common/FreeNumbers.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace batch_article_rights_test {

class BatchArticleRights : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.AddUser(31, "Склададжия", "x1234", false);
        s.FirmExec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Мляко'),"
                   " ('M1.1', 'Мляко 1');"
                   // The article card (4/702/755) taken from the storekeeper.
                   "DELETE FROM DBPelva.Prava WHERE Spotr_Id = 31 AND Spotr_L1 = 4 AND"
                   " Spotr_L2 = 702 AND Spotr_L3 = 755;");
    }
    bool Exists(const std::string& id) {
        return !Value("SELECT 1 FROM DBKart.Mat WHERE Id = ?", {id}).IsNull();
    }
};

TEST_P(BatchArticleRights, OnlyTheCardsWriteRightAddsABatch) {
    std::string np;
    EXPECT_TRUE(common::CreateNewPartidaViaServer("M1.2", "M1", false, false, np));
    EXPECT_EQ(np, "M1.2");
    EXPECT_TRUE(Exists("M1.2"));

    Relogin({31, "x1234"});
    np = "stale";
    EXPECT_FALSE(common::CreateNewPartidaViaServer("M1.3", "M1", false, false, np));
    EXPECT_EQ(np, "");
    EXPECT_FALSE(Exists("M1.3"));
    // Nothing is written for a batch that is there already.
    EXPECT_TRUE(common::CreateNewPartidaViaServer("M1.1", "M1", false, false, np));
    EXPECT_EQ(np, "M1.1");
}

PELVA_BOTH_MODES(BatchArticleRights);

} // namespace batch_article_rights_test
} // namespace catalogs
