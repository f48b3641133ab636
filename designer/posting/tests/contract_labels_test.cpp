// The label values of a contract report on both roads: a contract's values replace its rows in
// one call, refusals write nothing, and the report's values take them for that contract only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"

namespace designer {
namespace contract_labels_test {

// Writes a contract's label values through Import_GS_Spravka and checks them in two places, the
// rows of GS_Label and the output of GS_CALCSM. SetUp seeds two contracts, a report 500 with one
// label operand and a report 501 of another kind. Save packs pairs of cell and value into a
// dataset stream and sends it, Stored reads the rows back as one string, and Values calculates the
// report and lists its operands. Stored and Values look at report 500 only, whatever id Save was
// given.
class ContractLabels : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        Server().FirmExec("INSERT INTO DBKart.Dogovori (Id, Text_Text, Klient) VALUES "
                          "('D-17', 'Сграда А', '1'), ('D-18', 'Сграда Б', '1')");
        // VidInfo is what separates the two reports: 500 with 10 accepts contract values, 501 with
        // 0 is refused as not being a contract report.
        Server().FirmExec("INSERT INTO DBStruct.GS_Spravka (ID, Name, VidInfo) VALUES "
                          "(500, 'По договор', 10), (501, 'Обикновена', 0)");
        // The cell address 2:3 sits inside the operand text and has to match the CLL that Save
        // sends, or the report would find no value for it.
        Server().FirmExec("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (500, "
                          "':Label:2:3:Стойност по договор', 'Label')");
    }
    // A refusal arrives as an exception carrying the message, not as a false result, so callers
    // need both the ASSERT_TRUE and the try forms used below.
    bool Save(int id, const std::string& contract,
              const std::vector<std::pair<std::string, std::string>>& values) {
        data::MemTable t;
        t.AddFieldDef("CLL", data::FieldType::String, 20);
        t.AddFieldDef("Stoinost", data::FieldType::Memo);
        t.CreateDataSet();
        for (const auto& [cll, value] : values)
            t.AppendRecord({cll, value});
        data::Bytes bytes = data::SaveDataSetToBytes(t);
        // The size is read before the move, because afterwards bytes no longer reliably holds the
        // data.
        const auto size = static_cast<std::int64_t>(bytes.size());
        std::unique_ptr<data::Stream> s = std::make_unique<data::MemoryStream>(std::move(bytes));
        return Ws().Proxy().Import_GS_Spravka(std::to_string(id), contract, "10", 5, s, size);
    }
    // The inner query sorts by CLL so that the joined text can be compared as a whole: 2:3 with
    // 900 and 4:4 with an empty value give "2:3=900;4:4=". A NULL Stoinost would make its row drop
    // out of the text.
    std::string Stored(const std::string& contract) {
        return Server()
            .OpenFirm()
            ->Db()
            .QueryValue("SELECT group_concat(CLL || '=' || Stoinost, ';') FROM (SELECT * FROM "
                        "DBStruct.GS_Label WHERE ID_Spr = 500 AND DOGOVOR = ?1 ORDER BY CLL)",
                        {data::Value(contract)})
            .AsString();
    }
    // The report's operand values for the contract, as "term=value".
    std::vector<std::string> Values(const std::string& contract) {
        std::unique_ptr<data::Stream> stream;
        std::string failedTerm, failure;
        EXPECT_TRUE(Ws().Proxy().GS_CALCSM(500, core::EncodeDate(2023, 2, 1),
                                           core::EncodeDate(2023, 12, 31), 10, contract, 0, false,
                                           stream, failedTerm, failure))
            << failure;
        const std::int64_t size = stream->Size();
        std::string bytes(static_cast<std::size_t>(size), '\0');
        // Rewinds first, so that the read covers the stream from its first byte wherever the
        // position was left.
        stream->Seek(0);
        stream->Read(bytes.data(), size);
        data::MemTable rows;
        data::LoadDataSetFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size(), rows);
        std::vector<std::string> out;
        for (rows.First(); !rows.Eof(); rows.Next())
            out.push_back(rows.FieldByName("STR").AsString() + "=" +
                          rows.FieldByName("Stoinost").AsString());
        return out;
    }
};

TEST_P(ContractLabels, AContractsValuesReplaceItsRowsAndReachTheReportsValues) {
    ASSERT_TRUE(Save(500, "D-17", {{"2:3", "900"}, {"4:4", ""}}));
    EXPECT_EQ(Stored("D-17"), "2:3=900;4:4=");
    // The second save leaves out 4:4 and that row must go, which tells replacement of the whole
    // set from an update cell by cell.
    ASSERT_TRUE(Save(500, "D-17", {{"2:3", "1000"}}));
    EXPECT_EQ(Stored("D-17"), "2:3=1000");
    EXPECT_EQ(Values("D-17"), std::vector<std::string>{":Label:2:3:Стойност по договор=1000"});
    // Another contract has no value: no row, its cells stay empty.
    EXPECT_EQ(Values("D-18"), std::vector<std::string>{});
}

TEST_P(ContractLabels, RefusalsNameTheirReasonAndWriteNothing) {
    ASSERT_TRUE(Save(500, "D-17", {{"2:3", "1000"}}));
    struct Case {
        int id;
        const char* contract;
        std::string cell, value, why;
    } cases[] = {
        {500, "D-17", "2:3", std::string(101, '7'),
         "Стойността в клетка 2:3 е по-дълга от 100 знака!"},
        {500, "D-99", "2:3", "1", "Договор D-99 не е намерен!"},
        {501, "D-17", "2:3", "1", "Справка №501 не е справка по договор!"},
        {500, "D-17", "2:3') --", "1", "Невалидна клетка: 2:3') --"},
    };
    for (const Case& c : cases) {
        try {
            // The valid pair 4:4 comes before the refused one, so a row written ahead of the check
            // would show up in Stored.
            Save(c.id, c.contract, {{"4:4", "5"}, {c.cell, c.value}});
            ADD_FAILURE() << c.why;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.why);
        }
        // Reads the rows of D-17 even when the case saved under D-99 or to report 501.
        EXPECT_EQ(Stored("D-17"), "2:3=1000") << c.why;
    }
}

PELVA_BOTH_MODES(ContractLabels);

} // namespace contract_labels_test
} // namespace designer
