// The preliminary plan's reads through the operations in both modes: a level's rows exploded
// with their coefficient, names and recipe flag, a recipe for 0 refused for its row only, a batch
// that cannot be read counted as 1; the stocks and prices read, a price list not stored refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"

namespace production {
namespace plan_explosion_test {

class PlanExplosion : public testkit::BothModes {
protected:
    // The base class is set up first, because the server is used right after it. T-1 is made in
    // batches of 4 from S-1 and M-1; S-1 has a recipe of its own and M-1 has none. Z-1 has a batch
    // of 0, and X-1 has needs but no recipe head, and its need M-9 is left out of the materials.
    void SetUp() override {
        testkit::BothModes::SetUp();
        Server().FirmExec(
            "INSERT OR IGNORE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', 'брой', "
            "'бр.');"
            "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka) VALUES ('T-1', 'Маса', '1', "
            "''), ('S-1', 'Плот', '1', ''), ('M-1', 'Дъска', '1', '302');"
            "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_Text) VALUES "
            "('T-1', '1', 4, 'Маса'), ('S-1', '1', 1, 'Плот'), ('Z-1', '1', 0, 'Нищо');"
            "INSERT INTO DBProd.RecNeeds (IzdelieID, ReceptaID, NoRed, NeedId, Need_KolBrutto) "
            "VALUES ('T-1', '1', 1, 'S-1', 2), ('T-1', '1', 2, 'M-1', 3), ('Z-1', '1', 1, "
            "'M-1', 1), ('X-1', '1', 1, 'M-9', 2);"
            "INSERT INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Продажна');"
            "INSERT INTO DBKart.PricesMat (Id, IdMat, Price) VALUES ('1', 'M-1', 1.5)");
    }
    // Turns the returned stream into a table that can be walked. The check is an EXPECT because a
    // function that returns a value cannot use ASSERT.
    std::unique_ptr<data::MemTable> Rows(std::unique_ptr<data::Stream>& stream, std::int64_t size) {
        std::unique_ptr<data::MemTable> rows;
        std::int64_t idx = 0;
        EXPECT_TRUE(data::StreamToClientDataSet(stream, rows, size, idx, true));
        return rows;
    }
    // Each input row is code, recipe and quantity as text; the quantity must be readable by
    // std::stod, which throws otherwise. The answer is flattened to one string per exploded line,
    // so a test compares the whole level at once.
    std::vector<std::string> Explode(const std::vector<std::vector<std::string>>& in,
                                     std::string& msg) {
        data::MemTable t;
        t.AddFieldDef("Src", data::FieldType::LargeInt);
        t.AddFieldDef("Code", data::FieldType::String, 60);
        t.AddFieldDef("Recipe", data::FieldType::String, 60);
        t.AddFieldDef("Kol", data::FieldType::Float);
        t.CreateDataSet();
        std::int64_t src = 0;
        // Src is the position of the row in the input, from 0. It comes back on each exploded line
        // and shows which asked row the line belongs to.
        for (const auto& r : in)
            t.AppendRecord({src++, r[0], r[1], std::stod(r[2])});
        const data::Bytes bytes = data::SaveDataSetToBytes(t);
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        EXPECT_TRUE(Ws().Proxy().Prod_ExplodeLevel(bytes, static_cast<std::int64_t>(bytes.size()),
                                                   stream, size, msg));
        // The lines keep the order in which the server returned them, so the comparison checks the
        // order too.
        std::vector<std::string> out;
        auto rows = Rows(stream, size);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const auto f = [&rows](const char* n) { return rows->FieldByName(n).AsString(); };
            out.push_back(f("Src") + " " + f("ZID") + ">" + f("ID") + " k" + f("Koef") + " n" +
                          f("NKol") + " " + f("MatName") + " " + f("MrName") + " s" + f("SFL") +
                          " m" + f("InMat"));
        }
        return out;
    }
};

TEST_P(PlanExplosion, ALevelExplodesWithItsCoefficientNamesAndRecipeFlags) {
    std::string msg;
    // For T-1 the coefficient is 12 / 4 = 3, so the needs of 2 and 3 become 6 and 9. For X-1 it is
    // 2 / 1 = 2, and the need of 2 becomes 4. Z-1 was asked second, so the results go from Src 0
    // to Src 2. The flag s1 marks S-1, which can be exploded further, and m0 marks M-9.
    const auto lines = Explode({{"T-1", "1", "12"}, {"Z-1", "1", "5"}, {"X-1", "1", "2"}}, msg);
    const std::vector<std::string> expected = {
        "0 T-1>S-1 k3 n6 Плот бр. s1 m1",
        "0 T-1>M-1 k3 n9 Дъска бр. s0 m1",
        // No recipe head: the batch counts as 1; M-9 is in no catalogue.
        "2 X-1>M-9 k2 n4   s0 m0",
    };
    EXPECT_EQ(lines, expected);
    // The call still succeeds: the zero batch is reported through the message while the other rows
    // are exploded.
    EXPECT_EQ(msg, "Рецепта Z-1/1 има количество 0!");
}

TEST_P(PlanExplosion, StocksAndPricesAreReadAndAPriceListNotStoredIsRefused) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    std::string msg;
    ASSERT_TRUE(
        Ws().Proxy().Prod_PlanStocks(core::EncodeDate(2024, 3, 31), "", "", "1", stream, size, msg))
        << msg;
    auto rows = Rows(stream, size);
    std::vector<std::string> prices;
    // The answer holds rows of several kinds in one table, told apart by Kind; only the prices,
    // marked "P", are compared here.
    for (rows->First(); !rows->Eof(); rows->Next())
        if (rows->FieldByName("Kind").AsString() == "P")
            prices.push_back(rows->FieldByName("Code").AsString() + "=" +
                             rows->FieldByName("Value").AsString());
    EXPECT_EQ(prices, std::vector<std::string>{"M-1=1.5"});
    // The list must match a stored one as a whole. Text that merely begins with the stored 1 is
    // refused with the same message as the unknown list 2.
    for (const char* list : {"1 OR 1=1", "2"}) {
        EXPECT_FALSE(Ws().Proxy().Prod_PlanStocks(core::EncodeDate(2024, 3, 31), "", "", list,
                                                  stream, size, msg));
        EXPECT_EQ(msg, "Липсва такъв вид цена!") << list;
    }
}

PELVA_BOTH_MODES(PlanExplosion);

} // namespace plan_explosion_test
} // namespace production
