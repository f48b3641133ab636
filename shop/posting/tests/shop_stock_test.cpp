// The shop's stock and its revaluation through the server in both modes: the balances of April
// 2024 after a delivery of 10 pieces of G12 into shop 7 and a return of 2, a value without a
// quantity, a VAT balance alone; the layout kept by MOL refused; the revaluation's records of
// kind 1070 with the material's own VAT rate, a decrease, a second run and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "shop/posting/ShopBalances.h"
#include "shop/posting/ShopRevaluation.h"
#include "shop/posting/ShopStock.h"
#include "testing/BothModes.h"
#include "testing/PostingMoves.h"
#include "testing/SavedDocuments.h"
#include "testing/StockMovements.h"

namespace shop {
namespace shop_stock_test {

class ShopStock : public testkit::BothModes {
protected:
    // The cards differ on purpose: G13 has no group, and G9 has a VAT rate of 9 % where the others
    // have 20 %. The stock and the revaluation below depend on these values.
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec(
            "INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('378', 'Търговска надценка');"
            "INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('5', 'Домакински');"
            "INSERT INTO DBKart.Mat (Id, Text_Text, Gr, PrDDS) VALUES ('G12', 'Стока G12', '5', "
            "20), ('G13', 'Стока G13', '', 20), ('G9', 'Стока G9', '5', 9);"
            "INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('7', 'Магазин Център')");
    }
    // The last two accounts, cash and revenue, stay empty: neither the stock nor the revaluation
    // needs them. The layout says what the levels of the shop account mean: 1 shop and material, 3
    // shop, MOL and material, 4 MOL alone.
    void SetAccounts(int layout = 1) {
        std::string msg;
        ASSERT_TRUE(Ws().Proxy().SetShopAccounts("3042", layout, "378", "4532", "", "", false, msg))
            << msg;
    }
    // Posts one movement, debit path first. The default date lies in April 2024, the month that
    // the tests ask for.
    void Move(const testkit::StockPath& dt, const testkit::StockPath& kt, double sum, double qty,
              const std::string& date = "10.04.2024") {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), dt, kt, sum, qty, date, &why)) << why;
    }
    // Into shop 7: 10 pieces of G12 for 120.00 (markup 20.00, VAT 20.00); back to warehouse 1:
    // 2 of them.
    void DeliverAndReturn() {
        // Only the goods movement has a quantity; markup and VAT add value alone, otherwise the
        // shop would show 30 pieces. What stays is 120 - 24 = 96 for 10 - 2 = 8 pieces, with
        // markup and VAT of 20 - 4 = 16 each.
        Move({"3042", "7", "G12"}, {"304", "1", "G12"}, 80, 10);
        Move({"3042", "7", "G12"}, {"378", "7", "G12"}, 20, 0);
        Move({"3042", "7", "G12"}, {"4532", "7", "G12"}, 20, 0);
        Move({"304", "1", "G12"}, {"3042", "7", "G12"}, 16, 2, "20.04.2024");
        Move({"378", "7", "G12"}, {"3042", "7", "G12"}, 4, 0, "20.04.2024");
        Move({"4532", "7", "G12"}, {"3042", "7", "G12"}, 4, 0, "20.04.2024");
    }
    // Returns null on a refusal, with the reason in msg. level is the place of the material in the
    // path, and offset says how many levels above it the holder stands: 2 - 1 gives the shop of
    // layout 1, while 3 - 2 gives the shop and 3 - 1 the MOL of layout 3.
    std::unique_ptr<data::MemTable> Stock(int month, const std::string& filter, std::string& msg,
                                          int level = 2, int offset = 1) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        if (!Ws().Proxy().BuildShopStock(2024, month, filter, level, offset, stream, size, msg))
            return nullptr;
        std::unique_ptr<data::MemTable> rows;
        EXPECT_TRUE(data::StreamToMemTable(stream, rows, size, true));
        return rows;
    }
    // Sends the new prices for shop 7 as the server takes them: a table of material and price,
    // saved to bytes. A refusal returns false with the reason in msg.
    bool Revalue(const std::vector<std::pair<std::string, double>>& prices, std::string& msg,
                 const std::string& date = "30.04.2024") {
        data::MemTable t;
        t.AddFieldDef("NoMat", data::FieldType::String, 30);
        t.AddFieldDef("Nova", data::FieldType::Float);
        // The fields have to be defined before the table is created, and the table created before
        // rows are added.
        t.CreateDataSet();
        for (const auto& [no, nova] : prices)
            t.AppendRecord({data::Value(no), data::Value(nova)});
        const data::Bytes bytes = data::SaveDataSetToBytes(t);
        return Ws().Proxy().GenerateShopRevaluation(*core::TryStrToDate(date), "7", "", bytes,
                                                    static_cast<std::int64_t>(bytes.size()), 4,
                                                    msg);
    }
    // The month's records of kind 1070: "n group Dt path Kt path sum".
    std::vector<std::string> Records(int month = 4) {
        // Reads the records in the order of NStat, so the tests can compare the numbering as well
        // as the contents.
        std::vector<std::string> out;
        auto db = Server().OpenFirm();
        auto st = db->Db().Prepare(
            "SELECT NStat, GroupInf, TextGroup, StopOp, SmDt || '/' || DTAn1 || '/' || DTAn2, "
            "SmKt || '/' || KTAn1 || '/' || KTAn2, SumDt, SumKt, TextInf FROM DBSys.MesO WHERE "
            "Godina = 2024 AND Mesec = ?1 AND NInf = '1070' ORDER BY NStat");
        st.Bind({data::Value(month)});
        while (st.Step()) {
            // What is the same in all records is checked here and left out of the text: the name
            // of the set, and a debit sum equal to the credit sum.
            EXPECT_EQ(st.ColumnText(8), "Преоценка на стоки");
            EXPECT_DOUBLE_EQ(st.ColumnValue(6).AsFloat(), st.ColumnValue(7).AsFloat());
            out.push_back(st.ColumnText(0) + " " + st.ColumnText(1) + " " + st.ColumnText(2) + " " +
                          st.ColumnText(3) + " Dt " + st.ColumnText(4) + " Kt " + st.ColumnText(5) +
                          " " + core::FormatFloat("0.00", st.ColumnValue(6).AsFloat()));
        }
        return out;
    }
};

TEST_P(ShopStock, TheShopsGoodsAtTheMonthsEndWithTheirMarkupAndVat) {
    SetAccounts();
    DeliverAndReturn();
    // Five leva of value without a quantity; a VAT balance without a value balance.
    Move({"3042", "7", "G13"}, {"378", "7", "G13"}, 5, 0);
    // G9 gets balances on 378 and 4532 but none on 3042. The list starts from the shop account, so
    // G9 must not appear.
    Move({"378", "7", "G9"}, {"4532", "7", "G9"}, 3, 0);
    std::string msg;
    auto rows = Stock(4, "7", msg);
    ASSERT_TRUE(rows) << msg;
    // G13 and G12 only. A value without a quantity is enough to be listed, while a VAT balance
    // alone is not.
    ASSERT_EQ(rows->RecordCount(), 2);
    rows->First();
    EXPECT_EQ(rows->FieldByName("Magazin").AsString(), "7");
    EXPECT_EQ(rows->FieldByName("MagName").AsString(), "Магазин Център");
    EXPECT_EQ(rows->FieldByName("NoMat").AsString(), "G13");
    // The card of G13 has an empty group, which is shown as 0 and therefore sorts before group 5
    // of G12.
    EXPECT_EQ(rows->FieldByName("Grupa").AsString(), "0");
    EXPECT_DOUBLE_EQ(rows->FieldByName("Value").AsFloat(), 5);
    EXPECT_DOUBLE_EQ(rows->FieldByName("Amount").AsFloat(), 0);
    rows->Next();
    EXPECT_EQ(rows->FieldByName("NoMat").AsString(), "G12");
    EXPECT_EQ(rows->FieldByName("MatName").AsString(), "Стока G12");
    EXPECT_EQ(rows->FieldByName("Grupa").AsString(), "5");
    EXPECT_EQ(rows->FieldByName("GrName").AsString(), "Домакински");
    EXPECT_DOUBLE_EQ(rows->FieldByName("Value").AsFloat(), 96);
    EXPECT_DOUBLE_EQ(rows->FieldByName("Amount").AsFloat(), 8);
    // Markup and VAT have credit balances, and the columns show debit less credit: 4 - 20 = -16.
    EXPECT_DOUBLE_EQ(rows->FieldByName("DDS").AsFloat(), -16);
    EXPECT_DOUBLE_EQ(rows->FieldByName("Nadc").AsFloat(), -16);

    // Before the delivery's month there is nothing; another shop has nothing either.
    rows = Stock(3, "7", msg);
    ASSERT_TRUE(rows) << msg;
    EXPECT_EQ(rows->RecordCount(), 0);
    rows = Stock(4, "8", msg);
    ASSERT_TRUE(rows) << msg;
    EXPECT_EQ(rows->RecordCount(), 0);
    // An empty shop lists every shop.
    rows = Stock(4, "", msg);
    ASSERT_TRUE(rows) << msg;
    // Shop 7 is the only one with goods, so all shops together give the same two rows.
    EXPECT_EQ(rows->RecordCount(), 2);
}

// A path's balances of both arrays are one balance: the archive's opening with the daily month,
// a path whose two arrays cancel is left out, one in a single array stays, and two paths of one
// shop and material (other levels below) are summed.
TEST_P(ShopStock, ThePathsOfBothArraysAreOneBalance) {
    SetAccounts();
    {
        auto db = Server().OpenFirm();
        // The same statement fills both arrays, and the flag archive decides which sums a row gets
        // in which one. The balances are written directly, without documents.
        for (const char* array : {"DbSysA.S_AMS_A", "DbSysD.S_AMS_D"}) {
            auto st = db->Db().Prepare(std::string("INSERT INTO ") + array +
                                       " (Godina, Smetka, An1, An2, An3, DtNach, DtM4, KtM4) "
                                       "VALUES (2024, '3042', '7', ?1, ?2, ?3, ?4, ?5)");
            const bool archive = std::string(array).back() == 'A';
            // G12 has 50 as opening in the archive and 46 in the daily April, 96 together. G13 has
            // 10 against a credit of 10 and falls out. G14 is in the archive alone and G9 in the
            // daily array alone. G15 and G16 have two paths that differ in the third level, 3 + 4
            // = 7.
            for (const auto& [mat, an3, nach, dt, kt] :
                 std::vector<std::tuple<const char*, const char*, double, double, double>>{
                     {"G12", "", archive ? 50 : 0, archive ? 0 : 46, 0},
                     {"G13", "", archive ? 10 : 0, 0, archive ? 0 : 10},
                     {archive ? "G14" : "G9", "", 0, 7, 0},
                     {archive ? "G15" : "G16", "1", 0, 3, 0},
                     {archive ? "G15" : "G16", "2", 0, 4, 0}}) {
                // The statement is prepared once per array and has to be reset before new values
                // are bound.
                st.Reset();
                st.Bind({data::Value(mat), data::Value(an3), data::Value(nach), data::Value(dt),
                         data::Value(kt)});
                st.Run();
            }
        }
    }
    std::string msg;
    auto rows = Stock(4, "7", msg);
    ASSERT_TRUE(rows) << msg;
    std::vector<std::string> got;
    for (rows->First(); !rows->Eof(); rows->Next())
        got.push_back(rows->FieldByName("NoMat").AsString() + "=" +
                      core::FormatFloat("0.00", rows->FieldByName("Value").AsFloat()));
    // Sorted as text, so the check does not depend on the order of the server's rows; G9 comes
    // last because 9 is greater than 1.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"G12=96.00", "G14=7.00", "G15=7.00", "G16=7.00",
                                             "G9=7.00"}));
}

// The layout by shop and MOL: the stock by shop sums a material of the shop's two MOLs, the stock
// by MOL keeps them apart, a MOL's filter takes its own.
TEST_P(ShopStock, TheLayoutByShopAndMolSumsByTheHolderAsked) {
    // In layout 3 the second level is the MOL and the third the material, so the rows below fill
    // An2 and An3 accordingly.
    SetAccounts(3);
    {
        auto db = Server().OpenFirm();
        // S_AMS_D takes the values and S_AMK_D the quantities, with the same paths in both.
        for (const char* table : {"DbSysD.S_AMS_D", "DbSysD.S_AMK_D"}) {
            auto st = db->Db().Prepare(std::string("INSERT INTO ") + table +
                                       " (Godina, Smetka, An1, An2, An3, DtM4) VALUES (2024, "
                                       "'3042', '7', ?1, ?2, ?3)");
            const bool value = std::string(table).find("AMS") != std::string::npos;
            for (const auto& [mol, mat, sum] :
                 std::vector<std::tuple<const char*, const char*, double>>{
                     {"1", "G12", 24}, {"1", "G13", 5}, {"2", "G12", 36}}) {
                st.Reset();
                // The quantity is the value at 12.00 a piece: 24 gives 2 and 36 gives 3. For G13
                // it is 5 / 12, about 0.42, which the format without decimals shows as x0.
                st.Bind({data::Value(mol), data::Value(mat), data::Value(value ? sum : sum / 12)});
                st.Run();
            }
        }
    }
    // offset 2 asks for the stock by shop, offset 1 by MOL; the material stays on level 3.
    const auto stock = [this](const std::string& filter, int offset) {
        std::string msg;
        auto rows = Stock(4, filter, msg, 3, offset);
        EXPECT_TRUE(rows) << msg;
        std::vector<std::string> out;
        for (rows->First(); rows && !rows->Eof(); rows->Next())
            out.push_back(rows->FieldByName("Magazin").AsString() + " " +
                          rows->FieldByName("NoMat").AsString() + " " +
                          core::FormatFloat("0.00", rows->FieldByName("Value").AsFloat()) + " x" +
                          core::FormatFloat("0", rows->FieldByName("Amount").AsFloat()));
        return out;
    };
    // G13 has no group ("0"), so it comes before G12 of group 5.
    EXPECT_EQ(stock("7", 2), (std::vector<std::string>{"7 G13 5.00 x0", "7 G12 60.00 x5"}));
    // By MOL the column Magazin has the number of the MOL. The rows go by holder first and by
    // group within it, so G12 of MOL 1 stands before G12 of MOL 2.
    EXPECT_EQ(stock("7", 1),
              (std::vector<std::string>{"1 G13 5.00 x0", "1 G12 24.00 x2", "2 G12 36.00 x3"}));
    // The filter joins the shop and the MOL with a tab.
    EXPECT_EQ(stock("7\t2", 1), std::vector<std::string>{"2 G12 36.00 x3"});
}

// A stock of many materials takes their cards as one by one: name, group, unit and VAT rate, a
// code without a card in group "0" at 20 %.
TEST_P(ShopStock, ManyMaterialsHaveTheirOwnCards) {
    SetAccounts();
    constexpr int kMany = 1200;
    {
        auto db = Server().OpenFirm();
        // One transaction holds all 2401 inserts; without the Commit at the end of the block they
        // would be rolled back.
        data::Transaction t(db->Db());
        auto mat = db->Db().Prepare("INSERT INTO DBKart.Mat (Id, Text_Text, Gr, PrDDS) VALUES "
                                    "(?1, ?2, '5', ?3)");
        auto bal = db->Db().Prepare("INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, DtM4) "
                                    "VALUES (2024, '3042', '7', ?1, ?2)");
        // The loop runs one step past the cards: M1200 gets a balance of 1201.00 but no card.
        for (int i = 0; i <= kMany; ++i) {
            const std::string id = "M" + std::to_string(i);
            if (i < kMany) {
                mat.Reset();
                // Odd numbers get 9 % and even ones 20 %, and the name has the code in it, so a
                // card given to a wrong material would show.
                mat.Bind(
                    {data::Value(id), data::Value("Стока " + id), data::Value(i % 2 ? 9 : 20)});
                mat.Run();
            }
            bal.Reset();
            bal.Bind({data::Value(id), data::Value(1.0 + i)});
            bal.Run();
        }
        t.Commit();
    }
    std::string msg;
    auto rows = Stock(4, "7", msg);
    ASSERT_TRUE(rows) << msg;
    EXPECT_EQ(rows->RecordCount(), kMany + 1);
    // The balance is the number plus one: 8.00 for M7 and 1001.00 for M1000. M1200 has neither a
    // name nor a group name, yet its rate is 20.
    for (const auto& [id, card] : std::vector<std::pair<std::string, std::string>>{
             {"M7", "Стока M7|5|Домакински|9|8.00"},
             {"M1000", "Стока M1000|5|Домакински|20|1001.00"},
             {"M1200", "|0||20|1201.00"}}) {
        // Finds the row by its code, so the order of the list does not matter here.
        ASSERT_TRUE(rows->Locate("NoMat", {data::Value(id)}, {})) << id;
        EXPECT_EQ(rows->FieldByName("MatName").AsString() + "|" +
                      rows->FieldByName("Grupa").AsString() + "|" +
                      rows->FieldByName("GrName").AsString() + "|" +
                      core::FormatFloat("0", rows->FieldByName("ProcDDS").AsFloat()) + "|" +
                      core::FormatFloat("0.00", rows->FieldByName("Value").AsFloat()),
                  card);
    }
}

TEST_P(ShopStock, TheLayoutByMolAloneAndUnsetAccountsAreRefused) {
    std::string msg;
    // Asked before SetAccounts on purpose: the first refusal is the one for accounts that are not
    // set.
    EXPECT_FALSE(Stock(4, "7", msg));
    EXPECT_EQ(msg, kShopAccountsMissing);
    SetAccounts(4);
    EXPECT_FALSE(Stock(4, "7", msg));
    EXPECT_EQ(msg, kShopStockByMolRefused);
    // The revaluation refuses this layout with the same message as the stock, and leaves no
    // records.
    EXPECT_FALSE(Revalue({{"G12", 13.5}}, msg));
    EXPECT_EQ(msg, kShopStockByMolRefused);
    EXPECT_TRUE(Records().empty());
}

TEST_P(ShopStock, TheRevaluationBooksTheDifferenceWithTheMaterialsOwnVatRate) {
    SetAccounts();
    DeliverAndReturn();
    // One piece of G9 at 10.00, VAT 9 %.
    Move({"3042", "7", "G9"}, {"304", "1", "G9"}, 10, 1);
    std::string msg;
    // G12 stands at 96 / 8 = 12.00. At 13.50 its value is 108, a rise of 12.00, of which 12 * 20 /
    // 120 = 2.00 is VAT and 10.00 markup. G9 rises by 10.90, of which 10.9 * 9 / 109 = 0.90 is
    // VAT. G13 has no stock and adds no record.
    ASSERT_TRUE(Revalue({{"G12", 13.5}, {"G9", 20.9}, {"G13", 0}}, msg)) << msg;
    // Two records per material, markup in group 1 and VAT in group 2, numbered through without a
    // break between the materials.
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "1 1 Първа статия Преоценка Dt 3042/7/G12 Kt 378/7/G12 10.00",
                             "2 2 Втора статия ДДС Dt 3042/7/G12 Kt 4532/7/G12 2.00",
                             "3 1 Първа статия Преоценка Dt 3042/7/G9 Kt 378/7/G9 10.00",
                             "4 2 Втора статия ДДС Dt 3042/7/G9 Kt 4532/7/G9 0.90",
                         }));

    // The monthly posting of kind 1070 books the set.
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Ws().Proxy().Osche_MonthInfo(2024, 4, "1070", "30.04.2024", sar1, sar2));
    // The posting goes by group and not by record number: both markups come first, then both VAT
    // sums. The quantities are zero because a new price moves no goods.
    EXPECT_EQ(testkit::PostingMoves(testkit::StoredPostings(*Server().OpenFirm(), sar1)),
              (std::vector<std::string>{
                  "Dt 3042/7/G12/0/0/0 Kt 378/7/G12/0/0/0 10.00 x0/0",
                  "Dt 3042/7/G9/0/0/0 Kt 378/7/G9/0/0/0 10.00 x0/0",
                  "Dt 3042/7/G12/0/0/0 Kt 4532/7/G12/0/0/0 2.00 x0/0",
                  "Dt 3042/7/G9/0/0/0 Kt 4532/7/G9/0/0/0 0.90 x0/0",
              }));

    // A second run replaces the set; from the booked 13.50 a lower price gives negative sums.
    ASSERT_TRUE(Revalue({{"G12", 10.5}}, msg)) << msg;
    EXPECT_EQ(Records(), (std::vector<std::string>{
                             "1 1 Първа статия Преоценка Dt 3042/7/G12 Kt 378/7/G12 -20.00",
                             "2 2 Втора статия ДДС Dt 3042/7/G12 Kt 4532/7/G12 -4.00",
                         }));
}

TEST_P(ShopStock, ANegativePriceWritesNothing) {
    SetAccounts();
    DeliverAndReturn();
    std::string msg;
    // A valid run comes first, so that there are records which the refused run could damage.
    ASSERT_TRUE(Revalue({{"G12", 13.5}}, msg)) << msg;
    // One negative price refuses the whole list, the good price of G12 included, even though G13
    // has no stock in the shop.
    EXPECT_FALSE(Revalue({{"G12", 15}, {"G13", -1}}, msg));
    EXPECT_NE(msg.find(kNegativeShopPrice), std::string::npos) << msg;
    // The two records of the first run, markup and VAT of G12, are still there.
    EXPECT_EQ(Records().size(), 2u);
}

// Without this line the TEST_P bodies above would have no instances to run.
PELVA_BOTH_MODES(ShopStock);

} // namespace shop_stock_test
} // namespace shop
