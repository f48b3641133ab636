// The two-step bank statements saved through the server on both roads: the rows the window
// sends, the off-balance postings, the statement tables, the reads the window makes of them,
// the refusals that store nothing and the reversal.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bank/StatementRecords.h"
#include "bank/posting/BankStatementRowViews.h"
#include "platform/core/Format.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "server/TServerMethods1Client.h"
#include "testing/FilledScreenRows.h"
#include "testing/FirmModes.h"
#include "testing/PostingMoves.h"
#include "testing/SavedDocuments.h"

namespace bank {
namespace statement_save_test {

// Statement 12 of BNK/ACC1 valued 05.03.2024: "Такса" 150.00 paid out, "Вноска" 40.00 received.
StatementEntry Leva() {
    StatementEntry s;
    s.Bank = "BNK";
    s.BankAcc = "ACC1";
    s.DataIzv = "05.03.2024";
    s.DataPosl = "04.03.2024";
    s.Num = "12";
    s.Valuta = "1";
    s.SmetkaZbanka = "991";
    s.SmetkaZobsta = "999";
    s.Lines = {{"Такса", 150, 0, 0, 0, "D"}, {"Вноска", 0, 40, 0, 0, "K"}};
    return s;
}

// Statement 5 in EUR at 1.95583: 100.00 EUR received, valued 195.58.
StatementEntry Currency() {
    StatementEntry s = Leva();
    s.Currency = true;
    s.Num = "5";
    s.Valuta = "2";
    s.Kurs = "1.95583";
    s.SmetkaZbanka = "992";
    s.SmetkaZobsta = "998";
    s.Lines = {{"Превод", 0, 195.58, 0, 100, "K"}};
    return s;
}

std::vector<testkit::ScreenRow> Screen(const StatementEntry& s) {
    return testkit::FilledScreenRows(
        [&](data::MemTable& records) { AppendStatementRecords(s, records); });
}

class StatementSave : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES"
                        " ('991', 'Банка в лева', 5), ('999', 'Кореспондираща', 0),"
                        " ('992', 'Банка във валута', 5), ('998', 'Кореспондираща вал.', 0)");
    }
    bool Save(const StatementEntry& s, std::int64_t& sar1, std::string* why = nullptr) {
        std::int64_t sar2 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), s.Currency ? 7092 : 7091,
                                         testkit::DocumentStream(Screen(s)), sar1, sar2, why);
    }
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingMoves(testkit::StoredPostings(*Server().OpenFirm(), sar1), "0.##");
    }
    std::int64_t Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
    // Everything a statement save writes.
    std::int64_t Stored() {
        return Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                     "DbSysD.SYS_VS_D) + (SELECT count(*) FROM DBSys.ABankIzvlLv) + (SELECT "
                     "count(*) FROM DBSys.ABankRedsLv) + (SELECT count(*) FROM DBSys.ABankIzvl) "
                     "+ (SELECT count(*) FROM DBSys.ABankReds)");
    }
};

TEST_P(StatementSave, TheRowsTheWindowSends) {
    StatementEntry s = Leva();
    s.Branch = "3";
    const auto rows = Screen(s);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(
        data::SudValues(rows[0].Sud),
        (std::vector<std::string>{"BNK", "ACC1", "05.03.2024", "04.03.2024", "12", "1", "1"}));
    EXPECT_EQ(rows[0].TipRec, 709101);
    EXPECT_EQ(rows[1].No, 2);
    EXPECT_EQ(rows[1].TipRec, 709111);
    EXPECT_EQ(data::SudValues(rows[1].Sud),
              (std::vector<std::string>{"BNK", "ACC1",  "05.03.2024", "04.03.2024", "12", "1",
                                        "1",   "Такса", "150",        "",           "1",  "999",
                                        "",    "",      "",           "",           "",   "991",
                                        "BNK", "ACC1",  "12",         "3",          "",   "D"}));
    // A row of the credit column has the bank path on its debit side.
    const auto second = data::SudValues(rows[2].Sud);
    ASSERT_EQ(second.size(), 24u);
    EXPECT_EQ(second[6] + "|" + second[8] + "|" + second[9] + "|" + second[11] + "|" + second[17] +
                  "|" + second[23],
              "2||40|991|999|K");

    const auto currency = Screen(Currency());
    ASSERT_EQ(currency.size(), 2u);
    EXPECT_EQ(currency[0].TipRec, 709201);
    EXPECT_EQ(data::SudValues(currency[0].Sud)[6], "1.95583");
    const auto line = data::SudValues(currency[1].Sud);
    ASSERT_EQ(line.size(), 28u);
    EXPECT_EQ(currency[1].TipRec, 709211);
    EXPECT_EQ(line[9] + "|" + line[11] + "|" + line[12], "195.58|100|1.95583");
    EXPECT_EQ(std::vector<std::string>(line.begin() + 15, line.begin() + 21),
              (std::vector<std::string>{"992", "BNK", "ACC1", "2", "5", ""}));
    EXPECT_EQ(line[21] + "|" + line[27], "998|K");
}

TEST_P(StatementSave, ALevaStatementPostsOffBalanceAndFillsTheStatementTables) {
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(Leva(), sar1, &why)) << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{"Dt 999 Kt 991/BNK/ACC1/12 150.00 x0/0",
                                                        "Dt 991/BNK/ACC1/12 Kt 999 40.00 x0/0"}));
    EXPECT_EQ(Value("SELECT Godina || '|' || Num || '|' || Bank || '|' || BankAcc || '|' || "
                    "DataIzv || '|' || DataPosl FROM DBSys.ABankIzvlLv")
                  .AsString(),
              "2024|12|BNK|ACC1|2024-03-05|2024-03-04");
    EXPECT_EQ(Value("SELECT group_concat(Red || ':' || Text || ':' || Dt_Kt || ':' || Sum || ':' "
                    "|| Done || ':' || ADate, ' ') FROM (SELECT * FROM DBSys.ABankRedsLv ORDER "
                    "BY Red)")
                  .AsString(),
              "1:Такса:K:150.0::2024-03-05 2:Вноска:D:40.0::2024-03-05");
    EXPECT_EQ(Value("SELECT DataSch FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1})
                  .AsString()
                  .substr(0, 10),
              "2024-03-05");

    // What the window reads back: the list, the number check, the stored statement.
    const auto list = ReadStatementList(false, "BNK", "ACC1");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].DataIzv + " " + (*list)[0].Num, "05.03.2024 12");
    EXPECT_EQ(StatementNumberUsed(false, "BNK", "ACC1", "12", 2024), std::optional<bool>(true));
    EXPECT_EQ(StatementNumberUsed(false, "BNK", "ACC1", "12", 2023), std::optional<bool>(false));
    EXPECT_EQ(StatementNumberUsed(false, "BNK", "ACC2", "12", 2024), std::optional<bool>(false));
    // A quote in a typed number is a value, not SQL.
    EXPECT_EQ(StatementNumberUsed(false, "BNK", "ACC1", "12' OR '1'='1", 2024),
              std::optional<bool>(false));
    const auto stored = ReadStoredStatement(false, "BNK", "ACC1", 2024, "12");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->HeaderFound);
    EXPECT_EQ(stored->DataIzv + " " + stored->DataPosl, "05.03.2024 04.03.2024");
    ASSERT_EQ(stored->Lines.size(), 2u);
    // The row stored "D" (money received) shows in the credit column again.
    EXPECT_EQ(stored->Lines[0].Text + " " + stored->Lines[0].Dt_Kt, "Такса D");
    EXPECT_EQ(stored->Lines[0].SumDt, 150);
    EXPECT_EQ(stored->Lines[1].Text + " " + stored->Lines[1].Dt_Kt, "Вноска K");
    EXPECT_EQ(stored->Lines[1].SumKt, 40);
}

TEST_P(StatementSave, ACurrencyStatementCarriesTheAmountInTheCurrency) {
    std::int64_t sar1 = 0;
    std::string why;
    ASSERT_TRUE(Save(Currency(), sar1, &why)) << why;
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{"Dt 992/BNK/ACC1/2/5 Kt 998 195.58 x100/100"}));
    EXPECT_EQ(Value("SELECT WidValuta || '|' || ValKurs FROM DBSys.ABankIzvl").AsString(),
              "2|1.95583");
    EXPECT_EQ(Value("SELECT Dt_Kt || '|' || Sum || '|' || Kol FROM DBSys.ABankReds").AsString(),
              "D|195.58|100.0");
    const auto stored = ReadStoredStatement(true, "BNK", "ACC1", 2024, "5");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->WidValuta, "2");
    ASSERT_EQ(stored->Lines.size(), 1u);
    EXPECT_EQ(stored->Lines[0].KolKt, 100);
}

TEST_P(StatementSave, TheSameNumberOfTheAccountInTheSameYearIsRefused) {
    std::int64_t sar1 = 0;
    ASSERT_TRUE(Save(Leva(), sar1));
    const auto before = Stored();
    std::string why;
    EXPECT_FALSE(Save(Leva(), sar1, &why));
    EXPECT_EQ(why, "За тази банка, банков код и година \r\nсъществува този номер извлечение!");
    EXPECT_EQ(Stored(), before);
    StatementEntry earlier = Leva();
    earlier.DataIzv = "05.01.2023";
    EXPECT_TRUE(Save(earlier, sar1, &why)) << why;
    StatementEntry other = Leva();
    other.BankAcc = "ACC2";
    EXPECT_TRUE(Save(other, sar1, &why)) << why;
}

TEST_P(StatementSave, RefusalsStoreNothingAndSayWhy) {
    const struct {
        const char* what;
        std::function<void(StatementEntry&)> change;
        std::string why;
    } cases[] = {
        {"no correspondent account", [](StatementEntry& s) { s.SmetkaZobsta = ""; },
         "Липсва сметка на ред 2"},
        {"unknown bank account", [](StatementEntry& s) { s.SmetkaZbanka = "9919"; },
         "Несъществуваща сметка 9919 на ред 2"},
        {"both amounts", [](StatementEntry& s) { s.Lines[1].SumDt = 5; },
         "Редът трябва да има сума или в дебит, или в кредит на ред 3"},
        {"no amount", [](StatementEntry& s) { s.Lines[0].SumDt = 0; },
         "Редът трябва да има сума или в дебит, или в кредит на ред 2"},
        {"a number too long", [](StatementEntry& s) { s.Num = std::string(21, '7'); },
         "Номерът на извлечението е по-дълъг от 20 знака"},
        {"no rate",
         [](StatementEntry& s) {
             s = Currency();
             s.Kurs = "0";
         },
         "Не е въведен валутен курс!"},
        {"a rate that is no number",
         [](StatementEntry& s) {
             s = Currency();
             s.Kurs = "abc";
         },
         "Не е въведен валутен курс!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StatementEntry s = Leva();
        c.change(s);
        std::int64_t sar1 = 0;
        std::string why;
        EXPECT_FALSE(Save(s, sar1, &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(Stored(), 0);
    }
    // A sum that is no number, as a row sent past the window carries it.
    auto rows = Screen(Leva());
    const auto line = statement_rows::LevaLineRow::FromSud(rows[1].TipRec, 2, rows[1].Sud);
    rows[1].Sud = statement_rows::LevaLineWriter(line).SetSumDtText("x").Sud();
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    EXPECT_FALSE(testkit::SaveThroughSobra(Ws().Proxy(), 7091, testkit::DocumentStream(rows), sar1,
                                           sar2, &why));
    EXPECT_EQ(why.rfind("Невалидно число \"x\" на ред 2", 0), 0u) << why;
    EXPECT_EQ(Stored(), 0);
}

TEST_P(StatementSave, AReversalRemovesTheStatementUnlessARowIsPosted) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), 7091,
                                          testkit::DocumentStream(Screen(Leva())), sar1, sar2));
    Exec("UPDATE DBSys.ABankRedsLv SET Done = 'Ц' WHERE Red = 1");
    std::int64_t rev1 = 0, rev2 = 0;
    // The step's refusal is the server's answer, which the reversal dialog shows.
    try {
        Ws().Proxy().MakeStorno("", 7091, sar1, sar2, rev1, rev2);
        ADD_FAILURE() << "reversed";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(),
                     "Извлечението има обработени редове - първо сторнирайте техните документи!");
    }
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ABankRedsLv"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE BelStorno <> 0"), 0);

    Exec("UPDATE DBSys.ABankRedsLv SET Done = ''");
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 7091, sar1, sar2, rev1, rev2));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ABankIzvlLv"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ABankRedsLv"), 0);
    EXPECT_EQ(Value("SELECT COALESCE(SUM(SumDt), 0) FROM DbSysD.SYS_VS_D").AsFloat(), 0);
    EXPECT_EQ(ReadStatementList(false, "BNK", "ACC1")->size(), 0u);
}

PELVA_BOTH_MODES(StatementSave);

} // namespace statement_save_test
} // namespace bank
