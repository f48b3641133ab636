// The lot pick list over a work table of lots: the alias's "@" dropped, the caller's filter
// bound, the rows by code and lot with the key as KF.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/HelpList.h"
#include "common/TFormHelp.h"
#include "ledger/reports/LotPickList.h"
#include "platform/data/Table.h"
#include "testing/FirmModes.h"

namespace ledger {
namespace lot_pick_list_test {

// Runs the real lot help window over a small temporary table and checks what it offers and
// returns. SetUp installs the list builder and fills the table with lots out of order. Pick then
// opens the window through ShowHelpListEx and answers it from a handler, which copies out the SQL
// and the keys while the window still exists and presses OK. A single call therefore gives the
// test the query, the offered keys and the chosen key.
class LotPickList : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        InstallLotPickList();
        common::CurrentSession().LotTracking = true;
        common::CreateTempTable(lots_, "LotNal", "NewSNal");
        // Inserted as M2.1, M1.2, M1.1, so a list left in insertion order fails. The tuple is key,
        // code, lot, but the record wants key, lot, code after its null first field.
        for (const auto& [shiff, cod, lot] :
             {std::tuple{"M2.1", "M2", "1"}, {"M1.2", "M1", "2"}, {"M1.1", "M1", "1"}})
            lots_->AppendRecord(
                {data::Value(), data::Value(shiff), data::Value(lot), data::Value(cod)});
    }
    void TearDown() override {
        // The builder is set through a free function, so it would outlast the fixture and reach
        // later tests.
        common::SetLotPickListBuilder(nullptr);
        lots_.reset();
        FirmModes::TearDown();
    }
    std::string Pick(const std::string& filter, std::string& sql, std::vector<std::string>& keys) {
        std::string extra, result;
        // Must be queued before ShowHelpListEx, which returns after the window has been answered.
        driver_.OnModal("FormHelp", [&](ui::Form& f) {
            auto& w = dynamic_cast<common::TFormHelp&>(f);
            sql = w.AllSQL;
            for (w.CDSHelp.First(); !w.CDSHelp.Eof(); w.CDSHelp.Next())
                keys.push_back(w.CDSHelp.FieldByName("KF").AsString());
            // The loop leaves the cursor past the last row; OK takes the current one, hence M1.1
            // as the result.
            w.CDSHelp.First();
            driver_.Click(w.OkBtn);
        });
        common::ShowHelpListEx("M1", "@Temp", "LotNal", "Shiff", "Cod,Partida", filter, "", extra,
                               0, 0, 0, "Партиди", -1, -1, -1, -1, false, "", "", "", "", true, "",
                               "", nullptr, result);
        return result;
    }
    std::unique_ptr<data::Table> lots_;
};

TEST_P(LotPickList, TheLotsOfTheFilterByCodeAndLot) {
    std::string sql;
    std::vector<std::string> keys;
    EXPECT_EQ(Pick("Cod = 'M1'", sql, keys), "M1.1");
    EXPECT_EQ(keys, (std::vector<std::string>{"M1.1", "M1.2"}));
    EXPECT_NE(sql.find("ORDER BY Cod, Partida"), std::string::npos) << sql;
    // The quoted value is absent from the SQL because it travels as a parameter.
    EXPECT_EQ(sql.find("'M1'"), std::string::npos) << sql;
    EXPECT_EQ(sql.find('@'), std::string::npos) << sql;

    // No lot of the work table: the window opens empty and nothing is chosen.
    keys.clear();
    EXPECT_EQ(Pick("Cod = 'M9'", sql, keys), "");
    EXPECT_TRUE(keys.empty());
}

PELVA_BOTH_MODES(LotPickList);

} // namespace lot_pick_list_test
} // namespace ledger
