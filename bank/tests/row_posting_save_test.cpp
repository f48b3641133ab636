// One bank statement row posted to real accounts through the server on both roads: the bank
// path, the rows the dialog sends, the postings (through an intermediate account too), the
// statement row marked and read back, the refusals that store nothing and the reversal.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bank/RowPostingRecords.h"
#include "common/ClientSession.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "server/TServerMethods1Client.h"
#include "testing/BankStatementFirm.h"
#include "testing/FilledScreenRows.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"

namespace bank {
namespace row_posting_save_test {

// Row 2 of statement 12: 40.00 received.
PostedRow Received() {
    // The values are texts, as the dialog shows them. Account, date, statement number and row must
    // match the seeded statement, or the server does not find the row. The other rows below are
    // copies of this one with a few fields changed.
    PostedRow r;
    r.Sum = "40.00";
    r.Side = "Dt";
    r.BankName = "Банка Пример";
    r.BankAcc = "ACC1";
    r.DataIzv = "05.03.2024";
    r.Num = "12";
    r.Bank = "BNK";
    r.Valuta = "1";
    r.Red = "2";
    return r;
}

// Row 1 of statement 12: 150.00 paid out.
PostedRow Paid() {
    // Only the amount, the side and the row number differ; bank and statement stay those of
    // Received.
    PostedRow r = Received();
    r.Sum = "150.00";
    r.Side = "Kt";
    r.Red = "1";
    return r;
}

// Row 1 of currency statement 5: 50.00 EUR received, 97.79.
PostedRow CurrencyRow() {
    // The figures belong together: 50.000 at 1.95583 is 97.7915, rounded to 97.79. Kol and Sum are
    // both compared with the lines when the row is saved.
    PostedRow r = Received();
    r.Currency = true;
    r.Num = "5";
    r.Red = "1";
    r.Valuta = "2";
    r.ValutaName = "Евро";
    r.Kurs = "1.95583";
    r.Kol = "50.000";
    r.Sum = "97.79";
    return r;
}

CorrespondentLine Line(const std::string& smetka, double sum, const std::string& text = "",
                       double kolVal = 0, const std::string& through = "") {
    // `smetka` is a whole path, the account and five analytical levels parted by "/": "411/15////"
    // is account 411 with 15 on the first level and four empty ones. `through` names an
    // intermediate account and is empty for a direct posting.
    CorrespondentLine l;
    l.Smetka = smetka;
    l.Sum = sum;
    l.KolVal = kolVal;
    l.Text = text;
    l.MSmetka = through;
    return l;
}

// Fixture that saves rows without a window. Screen builds the records the dialog would send, Save
// passes them to the server, and Postings, Mark and Documents read back what was stored, so a test
// compares the database and not what was sent.
class RowPostingSave : public testkit::FirmModes {
protected:
    // The bank, its account and the statements must be in the database before a test resolves a
    // path or posts a row.
    void Prepare(testkit::TestServer& server) override { testkit::SeedBankStatementFirm(server); }
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        // The masks are set after the base has set up the session. They are the same ones Screen
        // uses unless a test asks for another.
        s.AmountMask = "0.00";
        s.QuantityMask = "0.000";
    }
    // Resolves the bank's own account path first, then writes the header and the lines into an
    // in-memory table and returns its rows.
    std::vector<testkit::ScreenRow> Screen(const PostedRow& row,
                                           const std::vector<CorrespondentLine>& lines,
                                           const std::string& amountMask = "0.00") {
        const auto path = ResolveBankPath(row);
        EXPECT_TRUE(path.Path) << path.Refusal;
        return testkit::FilledScreenRows([&](data::MemTable& records) {
            // A refused path has already been recorded as a failure above. The empty account keeps
            // this call from throwing, so the test goes on to report the rest.
            AppendRowPostingRecords(row, path.Path.value_or(data::RowAccount{}), lines, amountMask,
                                    "0.000", records);
        });
    }
    // Currency rows are saved as document 7096, leva rows as 7095. `sar1` and `sar2` receive the
    // numbers of the stored document, and `why`, when given, the text of a refusal.
    bool Save(const PostedRow& row, const std::vector<CorrespondentLine>& lines, std::int64_t& sar1,
              std::int64_t& sar2, std::string* why = nullptr) {
        return testkit::SaveThroughSobra(Ws().Proxy(), row.Currency ? 7096 : 7095,
                                         testkit::DocumentStream(Screen(row, lines)), sar1, sar2,
                                         why);
    }
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingLines(testkit::StoredPostings(*Server().OpenFirm(), sar1), true);
    }
    // Joins the mark and both numbers of a statement row: an open row reads "|0|0", a posted one
    // "Ц|" with its two numbers. In SQL a NULL in the join would make the whole text NULL, so
    // "|0|0" also shows that the numbers are real zeros. The row is found by statement number and
    // row alone.
    std::string Mark(const char* table, int red, const char* num = "12") {
        return Value(std::string("SELECT Done || '|' || SAR1 || '|' || SAR2 FROM DBSys.") + table +
                         " WHERE Num = ? AND Red = ?",
                     {std::string(num), red})
            .AsString();
    }
    // Counts the stored documents, so that a refusal can be shown to have left none behind.
    std::int64_t Documents() { return Value("SELECT count(*) FROM DbSysD.SYS_VD_D").AsLargeInt(); }
};

TEST_P(RowPostingSave, AReceivedRowPostsTheBankOnTheDebitAndIsMarked) {
    const auto rows = Screen(Received(), {Line("411/15////", 40, "Плащане по ф-ра 100")});
    // One header record, 709501, describes the statement row, and one record 709511 follows for
    // the single line.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].TipRec, 709501);
    EXPECT_EQ(data::SudValues(rows[0].Sud),
              (std::vector<std::string>{"40.00", "Dt", "Банка Пример", "ACC1", "05.03.2024", "12",
                                        "BNK", "", "2"}));
    EXPECT_EQ(rows[1].TipRec, 709511);
    // A line record carries both paths: the bank's 503/BNK/ACC1 near the front and the line's
    // 411/15 after the side "Dt". The server can therefore build the posting from this record.
    EXPECT_EQ(data::SudValues(rows[1].Sud),
              (std::vector<std::string>{
                  "0", "40.00", "503",  "BNK", "ACC1", "",   "", "", "Плащане по ф-ра 100",
                  "",  "",      "2",    "Dt",  "411",  "15", "", "", "",
                  "",  "0.000", "40.00"}));
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(Received(), {Line("411/15////", 40, "Плащане по ф-ра 100")}, sar1, sar2, &why))
        << why;
    // The side belongs to the bank account: "Dt" puts 503 on the debit and the line's account on
    // the credit. The paid row at the end of this test shows them changed over.
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{"Dt 503/BNK/ACC1 Kt 411/15 40.00"}));
    EXPECT_EQ(Value("SELECT DataSch FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1})
                  .AsString()
                  .substr(0, 10),
              "2024-03-05");
    EXPECT_EQ(Mark("ABankRedsLv", 2), "Ц|" + std::to_string(sar1) + "|" + std::to_string(sar2));
    // The client's own way of reading the numbers back must give the pair the save returned.
    EXPECT_EQ(ReadRowArchiveNumbers(Received()), std::make_pair(sar1, sar2));
    // Row 1 of the same statement stays open, so the mark goes to the row and not to the whole
    // statement.
    EXPECT_EQ(Mark("ABankRedsLv", 1), "|0|0");

    ASSERT_TRUE(Save(Paid(), {Line("629/////", 150)}, sar1, sar2, &why)) << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{"Dt 629 Kt 503/BNK/ACC1 150.00"}));
}

TEST_P(RowPostingSave, AmountsAreReadWithTheGroupBlanksOfTheirMask) {
    // The server compares the document's total with the stored statement row, so the row is raised
    // to 1234.50 before a document of that amount is sent.
    Exec("UPDATE DBSys.ABankRedsLv SET Sum = 1234.5 WHERE Red = 2");
    PostedRow row = Received();
    row.Sum = "1 234.50";
    // This mask writes 1234.5 as "1 234.50", with a blank between the groups. The check on the
    // posting below shows that the server reads it back as 1234.50.
    const auto rows = Screen(row, {Line("411/15////", 1234.5)}, "#,##0.00");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(data::SudValues(rows[1].Sud)[1], "1 234.50");
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    // The rows go to the server directly, because Save would build them again with the plain
    // "0.00" mask.
    ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), 7095, testkit::DocumentStream(rows), sar1,
                                          sar2, &why))
        << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{"Dt 503/BNK/ACC1 Kt 411/15 1234.50"}));
    // A value that is no number is refused naming it.
    auto bad = Screen(Paid(), {Line("629/////", 150)});
    // A valid document is built first and just one value is spoilt, the second of the line record.
    // The refusal counts the header as record 1, so it names record 2 and the field SumDt.
    auto values = data::SudValues(bad[1].Sud);
    values[1] = "1.2.3";
    std::string sud;
    // The values are put together again with a line break after each of them, which is how
    // SudValues takes them apart.
    for (const auto& v : values)
        sud += v + "\r\n";
    bad[1].Sud = sud;
    EXPECT_FALSE(testkit::SaveThroughSobra(Ws().Proxy(), 7095, testkit::DocumentStream(bad), sar1,
                                           sar2, &why));
    EXPECT_EQ(why, "Невалидно число \"1.2.3\" на ред 2, стойност SumDt");
    EXPECT_EQ(Mark("ABankRedsLv", 1), "|0|0");
}

TEST_P(RowPostingSave, ALineWithAnIntermediateAccountPostsThroughIt) {
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    // One line through 499 gives two postings, and 499 gets 40.00 on the credit and 40.00 on the
    // debit, so it ends at zero.
    ASSERT_TRUE(Save(Received(), {Line("411/15////", 40, "", 0, "499")}, sar1, sar2, &why)) << why;
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{"Dt 503/BNK/ACC1 Kt 499 40.00", "Dt 499 Kt 411/15 40.00"}));
    ASSERT_TRUE(Save(Paid(), {Line("629/////", 150, "", 0, "499")}, sar1, sar2, &why)) << why;
    // For money paid out the intermediate account stands between the same two ends the other way
    // round: 629 on the debit and the bank on the credit.
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{"Dt 629 Kt 499 150.00", "Dt 499 Kt 503/BNK/ACC1 150.00"}));
}

TEST_P(RowPostingSave, ACurrencyRowNeedsTheAmountInTheCurrencyToo) {
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    // The leva value is right, but the line has 49 in the currency where the row has 50, and that
    // alone is enough to refuse it.
    EXPECT_FALSE(Save(CurrencyRow(), {Line("411/15////", 97.79, "", 49)}, sar1, sar2, &why));
    EXPECT_EQ(why, "Сумата на документа не съответства на реда от извлечението!");
    // Both totals agree: 58.67 and 39.12 make 97.79, 30 and 20 make 50. The bank's path ends in 2,
    // the row's currency.
    ASSERT_TRUE(Save(CurrencyRow(),
                     {Line("411/15////", 58.67, "", 30), Line("411/16////", 39.12, "", 20)}, sar1,
                     sar2, &why))
        << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{"Dt 504/BNK/ACC1/2 Kt 411/15 58.67",
                                                        "Dt 504/BNK/ACC1/2 Kt 411/16 39.12"}));
    EXPECT_EQ(Value("SELECT group_concat(KolDt, ' ') FROM DbSysD.SYS_VS_D WHERE SAR1 = ?", {sar1})
                  .AsString(),
              "30.0 20.0");
    // Currency rows are kept in ABankReds and leva rows in ABankRedsLv, so the table has to be
    // named here.
    EXPECT_EQ(Mark("ABankReds", 1, "5"), "Ц|" + std::to_string(sar1) + "|" + std::to_string(sar2));
}

TEST_P(RowPostingSave, TheBankPathFollowsTheSettingsAndTheBankAccount) {
    // A case holds its change as a function, which runs when its turn comes and not when the table
    // is built. Otherwise all the changes would be in force at once.
    const struct {
        const char* what;
        std::function<void()> change;
        bool currency;
        std::string path; // "" when refused
        std::string refusal;
    } cases[] = {
        {"layout 0", [] {}, false, "503/BNK/ACC1///", ""},
        {"the branch on",
         [this] {
             // With this setting on, the current branch, 3, fills the third analytical level after
             // the bank and its account.
             testkit::SetFirmSetting(Server(), 4, 802, 700, 15, "1");
             common::CurrentSession().CurrentBranch = 3;
         },
         false, "503/BNK/ACC1/3//", ""},
        {"the bank account's own account",
         [this] {
             testkit::SetFirmSetting(Server(), 4, 802, 700, 15, "1");
             common::CurrentSession().CurrentBranch = 3;
             Exec("UPDATE DBKart.BankSSm SET Smetka = '5031'");
         },
         false, "5031/BNK/ACC1/3//", ""},
        {"one sub-account per bank account",
         [this] {
             // The bank account's Num is added to the account number: 503 and 12 give 50312. That
             // account has to exist in the chart, and the path then carries no analytical levels.
             testkit::SetFirmSetting(Server(), 1, 709, 7091, 3, "1");
             Exec("UPDATE DBKart.BankSSm SET Num = '12';"
                  "INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('50312', 'ACC1')");
         },
         false, "50312/////", ""},
        {"a sub-account not in the chart",
         [this] {
             // Here 5031 and 123 give 5031123, which the chart lacks, so the path is refused with
             // the full number in the text.
             testkit::SetFirmSetting(Server(), 1, 709, 7091, 3, "1");
             Exec("UPDATE DBKart.BankSSm SET Num = '123', Smetka = '5031'");
         },
         false, "", "Сметка 5031123 на банкова сметка ACC1 не съществува в сметкоплана!"},
        {"no leva account", [this] { testkit::SetFirmSetting(Server(), 1, 709, 7091, 0, ""); },
         false, "", "Не е зададена сметка за левова банкова сметка!"},
        {"currency layout 0", [] {}, true, "504/BNK/ACC1/2//", ""},
        {"currency layout 1", [this] { testkit::SetFirmSetting(Server(), 1, 709, 7092, 3, "1"); },
         true, "504/2/BNK/ACC1//", ""},
        {"no currency account", [this] { testkit::SetFirmSetting(Server(), 1, 709, 7092, 0, ""); },
         true, "", "Не е зададена сметка за валутна банкова сметка!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const auto r = ResolveBankPath(c.currency ? CurrencyRow() : Received());
        std::string path;
        if (r.Path) {
            path = r.Path->Sm;
            // Joins the account and its levels with "/", empty ones included, so that an expected
            // path shows on which level a value stands.
            for (const auto& an : r.Path->An)
                path += "/" + an;
        }
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(r.Refusal, c.refusal);
        // Back to the firm as seeded.
        testkit::SetFirmSetting(Server(), 4, 802, 700, 15, "0");
        testkit::SetFirmSetting(Server(), 1, 709, 7091, 3, "");
        testkit::SetFirmSetting(Server(), 1, 709, 7092, 3, "");
        testkit::SetFirmSetting(Server(), 1, 709, 7091, 0, "503");
        testkit::SetFirmSetting(Server(), 1, 709, 7092, 0, "504");
        Exec("UPDATE DBKart.BankSSm SET Smetka = NULL, Num = NULL");
    }
}

TEST_P(RowPostingSave, RefusalsStoreNothingAndLeaveTheRowOpen) {
    const struct {
        const char* what;
        PostedRow row;
        std::vector<CorrespondentLine> lines;
        std::string why;
    } cases[] = {
        {"another total",
         Received(),
         {Line("411/15////", 39.99)},
         "Сумата на документа не съответства на реда от извлечението!"},
        {"the other side",
         [] {
             // The row is made by a lambda called on the spot, so that one field can be changed
             // inside the table.
             PostedRow r = Received();
             r.Side = "Kt";
             return r;
         }(),
         {Line("411/15////", 40)},
         "Сумата на документа не съответства на реда от извлечението!"},
        {"no such row",
         [] {
             PostedRow r = Received();
             r.Red = "9";
             return r;
         }(),
         {Line("411/15////", 40)},
         "Редът на извлечението не е намерен!"},
        {"a statement of another year",
         [] {
             PostedRow r = Received();
             // Number and row exist, but the statement's year comes from this date, so nothing is
             // found for 2023.
             r.DataIzv = "05.03.2023";
             return r;
         }(),
         {Line("411/15////", 40)},
         "Редът на извлечението не е намерен!"},
        {"an unknown account",
         Received(),
         {Line("4119/15////", 40)},
         "Несъществуваща сметка 4119 на ред 2"},
        {"no lines", Received(), {}, "Не са въведени данни!"},
        {"a number too long",
         [] {
             PostedRow r = Received();
             // Twenty characters are the limit; 21 are refused and not cut short.
             r.Num = std::string(21, '7');
             return r;
         }(),
         {Line("411/15////", 40)},
         "Номерът на извлечението е по-дълъг от 20 знака"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        EXPECT_FALSE(Save(c.row, c.lines, sar1, sar2, &why));
        EXPECT_EQ(why, c.why);
        // Checked after each case. As a refusal leaves no document and the row open, the cases
        // need no clearing up in between.
        EXPECT_EQ(Documents(), 0);
        EXPECT_EQ(Mark("ABankRedsLv", 2), "|0|0");
    }
}

TEST_P(RowPostingSave, ARowIsPostedOnceAndOpenAgainAfterTheReversal) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(Received(), {Line("411/15////", 40)}, sar1, sar2));
    std::int64_t again1 = 0, again2 = 0;
    std::string why;
    // The refusal comes from the mark the first save left on the row. Separate variables keep sar1
    // and sar2 for the reversal below.
    EXPECT_FALSE(Save(Received(), {Line("411/15////", 40)}, again1, again2, &why));
    EXPECT_EQ(why, "Този ред вече е обработен!");
    EXPECT_EQ(Documents(), 1);

    std::int64_t rev1 = 0, rev2 = 0;
    // The reversal names the posted document by its number and both archive numbers, and the
    // server then clears the mark on the statement row.
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 7095, sar1, sar2, rev1, rev2));
    EXPECT_EQ(Mark("ABankRedsLv", 2), "|0|0");
    // The reopened row takes a new posting.
    ASSERT_TRUE(Save(Received(), {Line("411/15////", 40)}, again1, again2, &why)) << why;
    // The row now carries the numbers of the second document, not those of the reversed one.
    EXPECT_EQ(Mark("ABankRedsLv", 2), "Ц|" + std::to_string(again1) + "|" + std::to_string(again2));
}

PELVA_BOTH_MODES(RowPostingSave);

} // namespace row_posting_save_test
} // namespace bank
