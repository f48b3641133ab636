// The stock of a kind or an account for a month on both roads, read from the turnovers that
// stored documents leave, and the stock pick list over it.
#include <gtest/gtest.h>

#include <cstdio>

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/StockAvailability.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace stock_lookup_test {

constexpr int kNed = 9917;

// A row: debit path, credit path (account and levels 1 and 2), amount, quantity.
ledger::BuiltDocument Build(data::Session&, const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc;
    doc.Head.NDoc = "T";
    for (const auto& row : rows) {
        ledger::PostingLine p;
        p.SarN = row.No;
        p.Dt.Sm = row.Values.at(0);
        p.Dt.An[0] = row.Values.at(1);
        p.Dt.An[1] = row.Values.at(2);
        p.Kt.Sm = row.Values.at(3);
        p.Kt.An[0] = row.Values.at(4);
        p.Kt.An[1] = row.Values.at(5);
        p.SumDt = p.SumKt = std::stod(row.Values.at(6));
        p.KolDt = p.KolKt = std::stod(row.Values.at(7));
        doc.Postings.push_back(std::move(p));
    }
    return doc;
}

class StockLookup : public testkit::FirmModes {
protected:
    void SetUp() override {
        ledger::RegisterDocumentType({kNed, 0, 0, 0, &Build, {}, {}});
        FirmModes::SetUp();
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FlStop) VALUES ('100', 'Болт М8', '0'),"
             " ('101', 'Гайка М8', '1'), ('200', 'Шайба', '0');"
             "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES ('304', "
             "'S', 1, 2),"
             " ('302', 'M', 1, 2);");
    }
    // Stores one document of rows {dt, dtAn1, dtAn2, kt, ktAn1, ktAn2, sum, qty} on the day.
    void Post(int month, int day, const std::vector<std::vector<std::string>>& rows) {
        auto firm = Server().OpenFirm();
        ledger::SaveRequest r;
        r.Ned = kNed;
        r.User = 1;
        r.DataSch = core::EncodeDate(2024, month, day);
        std::int64_t no = 0;
        for (const auto& v : rows)
            r.Rows.push_back({++no, 2, v});
        ledger::DocumentStore(*firm).Save(r);
    }
    // Article 100: 10 received at 2.00 in March, 4 sold in April, warehouse 1.
    void ReceiveAndSell(const std::string& code) {
        Post(3, 5, {{"304", "1", code, "401", "", "", "20", "10"}});
        Post(4, 10, {{"702", "", "", "304", "1", code, "8", "4"}});
    }
    StockAvailabilityRequest Request(const std::string& kind, int month) {
        StockAvailabilityRequest r;
        r.Kind = kind;
        r.Year = 2024;
        r.Month = month;
        r.Warehouse = "1";
        return r;
    }
    static std::string Rows(data::MemTable& t) {
        std::string s;
        for (t.First(); !t.Eof(); t.Next()) {
            char buf[160];
            std::snprintf(
                buf, sizeof buf, "%s|%s|%s|%g|%.2f;", t.FieldByName("Cod").AsString().c_str(),
                t.FieldByName("Shiff").AsString().c_str(), t.FieldByName("Name").AsString().c_str(),
                t.FieldByName("Kol").AsFloat(), t.FieldByName("Stojn").AsFloat());
            s += buf;
        }
        return s;
    }
};

TEST_P(StockLookup, TheStockOfAKindAtTheMonthOfTheSale) {
    ReceiveAndSell("100");
    Post(4, 12, {{"304", "2", "200", "401", "", "", "5", "1"}}); // another warehouse
    data::MemTable t;
    ASSERT_TRUE(LoadStockAvailability(Request("S", 4), t));
    EXPECT_EQ(Rows(t), "304|100|Болт М8|6|12.00;");
    ASSERT_TRUE(LoadStockAvailability(Request("S", 3), t));
    EXPECT_EQ(Rows(t), "304|100|Болт М8|10|20.00;");
    // The account itself, every warehouse; quantities only.
    auto all = Request("304", 4);
    all.Warehouse.clear();
    all.KolOnly = true;
    ASSERT_TRUE(LoadStockAvailability(all, t));
    EXPECT_EQ(Rows(t), "304|100|Болт М8|6|0.00;304|200|Шайба|1|0.00;");
    // Another kind has nothing here.
    ASSERT_TRUE(LoadStockAvailability(Request("M", 4), t));
    EXPECT_EQ(t.RecordCount(), 0);
}

TEST_P(StockLookup, BatchesMasksAndBlockedArticles) {
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('100.7', 'Болт М8 партида 7')");
    ReceiveAndSell("100.7");
    Post(4, 11, {{"304", "1", "101", "401", "", "", "3", "3"}});
    data::MemTable t;
    auto r = Request("S", 4);
    ASSERT_TRUE(LoadStockAvailability(r, t));
    EXPECT_EQ(Rows(t), "304|100|Болт М8|6|12.00;304|101|Гайка М8|3|3.00;");
    r.PoPartidi = true;
    ASSERT_TRUE(LoadStockAvailability(r, t));
    EXPECT_EQ(Rows(t), "304|100.7|Болт М8 партида 7|6|12.00;304|101|Гайка М8|3|3.00;");
    r.PoPartidi = false;
    r.BlockedOnly = true;
    ASSERT_TRUE(LoadStockAvailability(r, t));
    EXPECT_EQ(Rows(t), "304|101|Гайка М8|3|3.00;");
    // Two patterns, as a caller that needs both passes them.
    r.BlockedOnly = false;
    r.MatMasks = {"101", "100.%"};
    ASSERT_TRUE(LoadStockAvailability(r, t));
    EXPECT_EQ(t.RecordCount(), 2);
    r.MatMasks = {"'); DROP TABLE Mat; --"};
    ASSERT_TRUE(LoadStockAvailability(r, t));
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.Mat"), 4);
}

TEST_P(StockLookup, NamesComeOnlyFromCardTables) {
    ReceiveAndSell("100");
    data::MemTable t;
    auto r = Request("S", 4);
    for (const auto& bad : std::vector<std::pair<std::string, std::string>>{
             {"DBSys", "Mat"}, {"DBKart", "Mat; DELETE FROM Mat"}, {"DBKart", "NoSuchTable"}}) {
        r.Alias = bad.first;
        r.TbName = bad.second;
        EXPECT_FALSE(LoadStockAvailability(r, t)) << bad.first << "." << bad.second;
        EXPECT_FALSE(driver_.LastMessage().empty());
    }
    r.Alias = "DBKart";
    r.TbName = "Mat";
    r.TextField = "Text_Text FROM Mat --";
    EXPECT_FALSE(LoadStockAvailability(r, t));
    r.TextField = "Text_Text";
    r.MatMasks.assign(ledger::kMaxStockMasks + 1, "1");
    EXPECT_FALSE(LoadStockAvailability(r, t));
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.Mat"), 3);
}

TEST_P(StockLookup, AStreamCutShortLoadsNothing) {
    data::MemTable rows;
    rows.AddFieldDef("Shiff", data::FieldType::String, 30);
    rows.CreateDataSet();
    rows.AppendRecord({data::Value("100")});
    data::Bytes bytes = data::SaveDataSetToBytes(rows);
    bytes.resize(bytes.size() / 2);
    auto memory = std::make_unique<data::MemoryStream>();
    memory->Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    memory->Seek(0);
    std::unique_ptr<data::Stream> stream = std::move(memory);
    data::MemTable t;
    EXPECT_FALSE(LoadStockStream(stream, static_cast<std::int64_t>(bytes.size()), 0, t));
    EXPECT_EQ(driver_.LastMessage(), "Възникна грешка при изтегляне на данните от TStream!");
}

TEST_P(StockLookup, ThePickListChoosesCancelsOrHasNothing) {
    ReceiveAndSell("100");
    driver_.OnModal("FormHelp",
                    [&](ui::Form& f) { driver_.Click(dynamic_cast<common::TFormHelp&>(f).OkBtn); });
    auto chosen = ShowStockLookupEx(Request("S", 4), "10");
    EXPECT_EQ(chosen.Status, StockLookupStatus::Chosen);
    EXPECT_EQ(chosen.Code, "100");
    EXPECT_EQ(chosen.Name, "Болт М8");
    EXPECT_EQ(chosen.Account, "304");

    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        driver_.Click(dynamic_cast<common::TFormHelp&>(f).ExitBtn);
    });
    std::string name = "x";
    EXPECT_EQ(ShowStockLookup(Request("S", 4), "", name), "");
    EXPECT_EQ(name, "");

    auto empty = Request("S", 4);
    empty.Warehouse = "9";
    EXPECT_EQ(ShowStockLookupEx(empty, "").Status, StockLookupStatus::NoData);
    auto injected = Request("S", 4);
    injected.MatMasks = {"'); DROP TABLE Mat; --"};
    EXPECT_EQ(ShowStockLookup(injected, "", name), "");
    EXPECT_EQ(ShowStockLookupEx(injected, "").Status, StockLookupStatus::NoData);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.Mat"), 3);
}

PELVA_BOTH_MODES(StockLookup);

} // namespace stock_lookup_test
} // namespace catalogs
