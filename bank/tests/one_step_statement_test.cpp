// The bank statement entered in one step: the rows its window sends, the save and reversal on
// both roads with the register of its number, and the bounded draft file of an unfinished one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "bank/OneStepLines.h"
#include "bank/OneStepRecords.h"
#include "bank/StatementDraft.h"
#include "common/ServerTableSource.h"
#include "platform/core/DateTime.h"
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
namespace one_step_statement_test {

// Follows a one-step bank statement from its lines table to the rows sent, the stored postings and
// number register, and a draft file and back. Lines builds the table from these short records,
// Head supplies the matching totals, Screen turns both into rows and Save sends them to the
// server. Vid is 100 for a receipt and 200 for a payment, and it decides which side holds the bank
// account. The last tests fill the same table from dialog entries and compute the day's totals
// from it.
struct Line {
    int Red, Vid;
    std::string Counter, CounterAn;
    double Sum;
    std::string Text;
};

class OneStepStatement : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // The lines used here need these accounts. 999 is left out on purpose, as a refused save
        // relies on its absence.
        server.FirmExec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES"
                        " ('503', 'Разплащателна сметка в лева', 2), ('411', 'Клиенти', 1),"
                        " ('401', 'Доставчици', 1)");
    }
    void SetUp() override {
        FirmModes::SetUp();
        // The process id and the mode keep parallel runs, and the two modes, out of each other's
        // folder.
        dir_ = ::testing::TempDir() + "/one_step_" + std::to_string(::getpid()) + "_" +
               std::to_string(static_cast<int>(GetParam()));
        // Files left by an earlier run would otherwise turn up in FindDrafts.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        FirmModes::TearDown();
    }

    // The window's lines table, borrowed empty from the structure table.
    std::unique_ptr<data::MemTable> Lines(const std::vector<Line>& lines,
                                          const std::string& num = "15") {
        std::unique_ptr<data::MemTable> t;
        EXPECT_TRUE(common::BorrowServerTable(t, "SIzvlRed", true, 0));
        for (const auto& l : lines) {
            t->Append();
            // Any kind other than 100 is laid out as a payment, so the invalid kind 300 puts its
            // sum in Stoin2.
            const bool receipt = l.Vid == 100;
            // A receipt has the bank path on the debit side, a payment on the credit side.
            t->FieldByName(receipt ? "Smetka" : "SmetkaKT").SetAsString("503");
            t->FieldByName(receipt ? "A1" : "A1Kt").SetAsString("BNK");
            t->FieldByName(receipt ? "A2" : "A2Kt").SetAsString("ACC1");
            t->FieldByName(receipt ? "SmetkaKT" : "Smetka").SetAsString(l.Counter);
            t->FieldByName(receipt ? "A1Kt" : "A1").SetAsString(l.CounterAn);
            t->FieldByName(receipt ? "Stoin" : "Stoin2").SetAsFloat(l.Sum);
            t->FieldByName("Vid").SetAsInteger(l.Vid);
            t->FieldByName("Red").SetAsInteger(l.Red);
            t->FieldByName("Text").SetAsString(l.Text);
            // Number and date are repeated on each line; a draft stores only this table, and its
            // head is read back from there.
            t->FieldByName("NIzvl").SetAsString(num);
            t->FieldByName("OtData").SetAsDateTime(core::EncodeDate(2025, 2, 3));
            t->Post();
        }
        return t;
    }
    static std::vector<Line> Day() {
        // The receipt of 100 and the payment of 30 must match Prihod and Razhod in Head, or the
        // save is refused.
        return {{1, 100, "411", "15", 100, "Плащане"}, {2, 200, "401", "7", 30, "Доставка"}};
    }
    static OneStepHead Head() {
        OneStepHead h;
        h.Date = "03.02.2025";
        h.Num = "15";
        h.Bank = "BNK";
        h.BankAcc = "ACC1";
        h.OldSaldo = 1000;
        h.Prihod = 100;
        h.Razhod = 30;
        // 1000 + 100 - 30 = 1070.
        h.NewSaldo = 1070;
        return h;
    }
    std::vector<testkit::ScreenRow> Screen(const OneStepHead& h, data::MemTable& lines) {
        return testkit::FilledScreenRows(
            [&](data::MemTable& records) { AppendOneStepRecords(h, lines, records); });
    }
    bool Save(const OneStepHead& h, data::MemTable& lines, std::int64_t& sar1, std::int64_t& sar2,
              std::string* why = nullptr) {
        // 7099 is the currency statement and 7098 the other; the same numbers begin the draft file
        // names.
        return testkit::SaveThroughSobra(Ws().Proxy(), h.Currency ? 7099 : 7098,
                                         testkit::DocumentStream(Screen(h, lines)), sar1, sar2,
                                         why);
    }
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingMoves(testkit::StoredPostings(*Server().OpenFirm(), sar1), "0.##");
    }

    std::string dir_;
};

TEST_P(OneStepStatement, TheRowsTheWindowSends) {
    auto lines = Lines(Day());
    const auto rows = Screen(Head(), *lines);
    // One head row and one row for each of the two lines.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].TipRec, 70981);
    EXPECT_EQ(
        data::SudValues(rows[0].Sud),
        (std::vector<std::string>{"03.02.2025", "15", "BNK", "ACC1", "1000", "100", "30", "1070"}));
    EXPECT_EQ(rows[1].TipRec, 70982);
    // Rows are numbered from 1 with the head included, so the second line is row 3.
    EXPECT_EQ(rows[2].No, 3);
    // The order of values is fixed: debit account with five codes, credit account with five codes,
    // kind, amount, two quantities, text and entry number, then one closing value.
    EXPECT_EQ(data::SudValues(rows[1].Sud),
              (std::vector<std::string>{"503", "BNK", "ACC1", "", "", "", "411", "15", "", "", "",
                                        "", "100", "100", "0", "0", "Плащане", "1", "100"}));
    // In a payment the counter-account is on the debit side and the bank on the credit side. Its
    // amount comes from Stoin2 but takes the same position, 13, as a receipt's Stoin.
    const auto payment = data::SudValues(rows[2].Sud);
    ASSERT_EQ(payment.size(), 19u);
    EXPECT_EQ(payment[0] + "/" + payment[1] + "|" + payment[6] + "/" + payment[7] + "/" +
                  payment[8] + "|" + payment[12] + "|" + payment[13] + "|" + payment[17],
              "401/7|503/BNK/ACC1|200|30|2");

    OneStepHead currency = Head();
    currency.Currency = true;
    currency.Valuta = "2";
    currency.Kurs = "1.95583";
    // Lines fills no currency fields, so they are set here: 100 at 1.95583 is 51.13.
    lines->First();
    lines->Edit();
    lines->FieldByName("Prih").SetAsFloat(51.13);
    lines->FieldByName("KolDT").SetAsFloat(51.13);
    lines->Post();
    const auto c = Screen(currency, *lines);
    EXPECT_EQ(c[0].TipRec, 70991);
    // The currency head has two values more than the eight above, the rate being the last.
    EXPECT_EQ(data::SudValues(c[0].Sud).size(), 10u);
    EXPECT_EQ(data::SudValues(c[0].Sud)[9], "1.95583");
    const auto cl = data::SudValues(c[1].Sud);
    // A currency line has one value more than the 19 of an ordinary line.
    ASSERT_EQ(cl.size(), 20u);
    EXPECT_EQ(c[1].TipRec, 70992);
    EXPECT_EQ(cl[14] + "|" + cl[18] + "|" + cl[19], "51.13|51.13|0");
}

TEST_P(OneStepStatement, SavingPostsTheLinesAndKeepsTheNumberUntilReversed) {
    auto lines = Lines(Day());
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(Head(), *lines, sar1, sar2, &why)) << why;
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{"Dt 503/BNK/ACC1 Kt 411/15 100.00 x0/0",
                                                        "Dt 401/7 Kt 503/BNK/ACC1 30.00 x0/0"}));
    // The first ten characters are the date without any time part; the head's 03.02.2025 is stored
    // with the year first.
    EXPECT_EQ(Value("SELECT DataSch FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1})
                  .AsString()
                  .substr(0, 10),
              "2025-02-03");
    // The register ties account, number and year to the saved document through NoIsk, which equals
    // sar1.
    EXPECT_EQ(Value("SELECT BankAcc || '|' || Num || '|' || Godina || '|' || NoIsk FROM "
                    "DBSys.MIzvl")
                  .AsString(),
              "ACC1|15|2025|" + std::to_string(sar1));
    // What the window reads when the number is left.
    EXPECT_EQ(OneStepNumberUsed(false, "ACC1", "15", 2025), std::optional<bool>(true));
    // The same number is free in another year, and also in the currency register asked for on the
    // next line.
    EXPECT_EQ(OneStepNumberUsed(false, "ACC1", "15", 2024), std::optional<bool>(false));
    EXPECT_EQ(OneStepNumberUsed(true, "ACC1", "15", 2025), std::optional<bool>(false));
    // The quotes must be compared as part of the number. Read as a condition, they would match the
    // row of number 15 and the answer would be true.
    EXPECT_EQ(OneStepNumberUsed(false, "ACC1", "15' OR '1'='1", 2025), std::optional<bool>(false));

    std::int64_t rev1 = 0, rev2 = 0;
    // The reversal needs both identifiers returned by the save, so it can only follow a successful
    // one.
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 7098, sar1, sar2, rev1, rev2));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.MIzvl").AsLargeInt(), 0);
    EXPECT_EQ(OneStepNumberUsed(false, "ACC1", "15", 2025), std::optional<bool>(false));
    // The debits of 100 and 30 must cancel out; COALESCE gives 0 if no rows remain to be summed.
    EXPECT_EQ(Value("SELECT COALESCE(SUM(SumDt), 0) FROM DbSysD.SYS_VS_D").AsFloat(), 0);
}

TEST_P(OneStepStatement, ACurrencyStatementGoesToItsOwnRegister) {
    // The line amount is in leva: 100 at 1.95583 is 195.58. The 100 itself goes into the quantity
    // and currency fields below.
    auto lines = Lines({{1, 100, "411", "15", 195.58, "Превод"}});
    lines->First();
    lines->Edit();
    lines->FieldByName("KolDT").SetAsFloat(100);
    lines->FieldByName("KolKT").SetAsFloat(100);
    lines->FieldByName("Prih").SetAsFloat(100);
    lines->Post();
    OneStepHead h = Head();
    h.Currency = true;
    h.Valuta = "2";
    h.Kurs = "1.95583";
    // The day's receipts of a currency statement include what was posted before: not checked.
    h.Prihod = 500;
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    ASSERT_TRUE(Save(h, *lines, sar1, sar2, &why)) << why;
    // x100/100 shows the debit and credit quantities, taken from KolDT and KolKT.
    EXPECT_EQ(Postings(sar1),
              (std::vector<std::string>{"Dt 503/BNK/ACC1 Kt 411/15 195.58 x100/100"}));
    // The number is recorded in MIzvlVal only, which keeps it free for an ordinary statement.
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.MIzvlVal").AsLargeInt(), 1);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.MIzvl").AsLargeInt(), 0);
}

TEST_P(OneStepStatement, ARefusedSaveStoresNothing) {
    struct Case {
        const char* name;
        // Applied to a fresh Head in each round, so one case's change does not reach the next.
        std::function<void(OneStepHead&)> change;
        std::vector<Line> lines;
        std::string why;
    };
    // Each case breaks one rule and keeps the others, so the expected message is the one reached.
    // For kind 300 the line has a sum of 0 and Prihod is 0, so the totals still agree and the kind
    // itself is refused. Messages count the head as row 1, which makes the first line row 2.
    const std::vector<Case> cases = {
        {"receipts off by a cent", [](OneStepHead& h) { h.Prihod = 100.01; }, Day(),
         "Сумата на документа не съответства на редовете"},
        {"payments off", [](OneStepHead& h) { h.Razhod = 0; }, Day(),
         "Сумата на документа не съответства на редовете"},
        {"no number", [](OneStepHead& h) { h.Num = ""; }, Day(),
         "Не е въведен номер на банковото извлечение!"},
        {"no account", [](OneStepHead& h) { h.BankAcc = ""; }, Day(),
         "Липсва банка или банкова сметка на извлечението"},
        {"unknown account",
         [](OneStepHead&) {},
         {{1, 100, "999", "", 100, ""}, Day()[1]},
         "Несъществуваща сметка 999 на ред 2"},
        {"neither receipt nor payment",
         [](OneStepHead& h) { h.Prihod = 0; },
         {{1, 300, "411", "15", 0, ""}, Day()[1]},
         "Редът не е нито приход, нито разход на ред 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OneStepHead h = Head();
        c.change(h);
        auto lines = Lines(c.lines);
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        EXPECT_FALSE(Save(h, *lines, sar1, sar2, &why));
        EXPECT_EQ(why, c.why);
    }
    // Both counts are added, so a single 0 shows that none of the refused saves left a document or
    // a register row.
    EXPECT_EQ(Value("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                    "DBSys.MIzvl)")
                  .AsLargeInt(),
              0);
    // Within half a cent the sums agree.
    OneStepHead h = Head();
    // The difference of 0.004 is below 0.005, while the 100.01 above is off by a whole cent.
    h.Prihod = 100.004;
    auto lines = Lines(Day());
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    EXPECT_TRUE(Save(h, *lines, sar1, sar2, &why)) << why;
}

TEST_P(OneStepStatement, ADraftNameStaysInItsFolder) {
    const auto date = core::EncodeDate(2025, 2, 3);
    // The name is the statement kind, the number and the date, joined by underscores.
    EXPECT_EQ(DraftFileName(7098, "15", date), "7098_15_03.02.2025.bin");
    // Slashes and dots are written as codes, so a number cannot name another folder.
    EXPECT_EQ(DraftFileName(7098, "15/../x", date), "7098_15%2F%2E%2E%2Fx_03.02.2025.bin");
    // Letters, Cyrillic ones included, digits and the hyphen stay as typed; the space does not.
    EXPECT_EQ(DraftFileName(7099, "А-7 б", date), "7099_А-7%20б_03.02.2025.bin");
    // An underscore inside the number is encoded because the plain one separates the three parts.
    EXPECT_EQ(DraftFileName(7098, "a_b", date), "7098_a%5Fb_03.02.2025.bin");
}

TEST_P(OneStepStatement, ADraftComesBackWithItsHead) {
    // A payment first: the bank is on its credit side.
    auto lines = Lines({Day()[1], Day()[0]});
    const std::string path = dir_ + "/" + DraftFileName(7098, "15", core::EncodeDate(2025, 2, 3));
    WriteDraft(*lines, path);
    // Names come back without the folder, and only those of the requested kind.
    EXPECT_EQ(FindDrafts(dir_, 7098), (std::vector<std::string>{"7098_15_03.02.2025.bin"}));
    EXPECT_TRUE(FindDrafts(dir_, 7099).empty());

    // The draft is loaded into an empty table with the statement's own fields; a different field
    // list would be refused.
    auto back = Lines({});
    // No value means success; otherwise the result holds the message for the user.
    ASSERT_EQ(LoadDraft(path, *back), std::nullopt);
    EXPECT_EQ(back->RecordCount(), 2);
    const auto head = ReadDraftHead(*back);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->Number, "15");
    ASSERT_TRUE(head->Date);
    EXPECT_EQ(*head->Date, core::EncodeDate(2025, 2, 3));
    EXPECT_EQ(head->BankSide.Sm + "/" + head->BankSide.An[0] + "/" + head->BankSide.An[1],
              "503/BNK/ACC1");
    // With no lines there is nothing to take a head from, so the result is empty.
    EXPECT_FALSE(ReadDraftHead(*Lines({})));
}

TEST_P(OneStepStatement, ABadDraftIsRefusedWholeAndSetAside) {
    auto good = Lines(Day());
    const std::string path = dir_ + "/7098_15_03.02.2025.bin";
    WriteDraft(*good, path);
    // The bytes of a valid draft are kept, as several cases cut or enlarge them.
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto write = [&](const std::string& content) {
        std::filesystem::remove(path + ".bad");
        std::ofstream(path, std::ios::binary) << content;
    };
    // The field list ends where the rows start: find it from a table with no rows.
    auto empty = Lines({});
    WriteDraft(*empty, dir_ + "/empty.bin");
    // A draft without rows has one closing byte after its field list; dropping it gives the offset
    // where the rows begin in the full file.
    const auto fieldsEnd = std::filesystem::file_size(dir_ + "/empty.bin") - 1;

    struct Case {
        const char* name;
        std::function<void()> make;
        std::string message;
    };
    // The number after this text is the line at fault, counted from 1; 0 stands for a fault of the
    // file as a whole.
    const std::string prefix = "Файлът 7098_15_03.02.2025.bin не може да бъде прочетен (ред ";
    const std::vector<Case> cases = {
        {"cut after the field list", [&] { write(bytes.substr(0, fieldsEnd)); }, prefix + "1): "},
        {"cut in the second line", [&] { write(bytes.substr(0, bytes.size() - 3)); },
         prefix + "2): "},
        {"another table",
         [&] {
             data::MemTable other;
             // A single field is enough to differ from the statement's list, so the file is
             // refused before any line is read.
             other.FieldDefs() = {{"Red", data::FieldType::SmallInt}};
             other.Open();
             WriteDraft(other, path);
         },
         prefix + "0): полетата не са тези на извлечението"},
        {"a kind of line neither receipt nor payment",
         [&] {
             auto t = Lines(Day());
             t->Last();
             t->Edit();
             t->FieldByName("Vid").SetAsInteger(300);
             t->Post();
             WriteDraft(*t, path);
         },
         prefix + "2): видът на реда не е приход (100) или разход (200)"},
        {"an entry number of 0",
         [&] {
             auto t = Lines(Day());
             t->First();
             t->Edit();
             t->FieldByName("Red").SetAsInteger(0);
             t->Post();
             WriteDraft(*t, path);
         },
         prefix + "1): номерът на записа е извън 1..32767"},
        {"a text longer than its field",
         [&] {
             auto t = Lines(Day());
             t->First();
             t->Edit();
             // One character over the limit of 50. The table accepts it and WriteDraft writes it,
             // so the refusal comes when loading.
             t->FieldByName("Text").SetAsString(std::string(51, 'x'));
             t->Post();
             WriteDraft(*t, path);
         },
         prefix + "1): полето Text е по-дълго от 50 знака"},
        {"more than 10,000 lines",
         [&] {
             auto t = Lines({});
             // One line over the limit, each with a valid entry number and kind, so only the count
             // can be refused.
             for (int k = 1; k <= 10001; ++k) {
                 t->Append();
                 t->FieldByName("Red").SetAsInteger(1);
                 t->FieldByName("Vid").SetAsInteger(100);
                 t->Post();
             }
             WriteDraft(*t, path);
         },
         prefix + "1): Потокът с данни има 10001 реда"},
        {"larger than 16 MiB",
         [&] {
             write(bytes);
             // 16 MiB is 16,777,216 bytes, and the file gets one more. It still begins with a
             // valid draft, so its size alone is at fault.
             std::filesystem::resize_file(path, (16u << 20) + 1);
         },
         prefix + "0): файлът е по-голям от 16 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the file set aside by the previous case would satisfy the check for ".bad"
        // below.
        std::filesystem::remove(path + ".bad");
        c.make();
        // A line already in the table shows that a refused load neither adds to it nor clears it.
        auto lines = Lines({{1, 100, "411", "15", 5, "останал"}});
        const auto message = LoadDraft(path, *lines);
        ASSERT_TRUE(message);
        // Only the beginning is compared, since some cases leave the end of the message open.
        EXPECT_EQ(message->substr(0, c.message.size()), c.message) << *message;
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(std::filesystem::exists(path + ".bad"));
        // Nothing of the file is taken.
        EXPECT_EQ(lines->RecordCount(), 1);
    }
}

// One dialog line: the counter-account on the debit side, the bank path on the credit side.
DialogLine Dialog(const std::string& account, const std::string& code, double sum) {
    DialogLine d;
    d.Dt.Sm = account;
    d.Dt.An[0] = code;
    d.Kt.Sm = "503";
    // The bank is placed on the credit side even for receipts; TakeOverEntry swaps the sides when
    // the kind is 100.
    d.Kt.An = {"BNK", "ACC1", "", "", ""};
    d.Stoin = sum;
    return d;
}

TakeOverContext Context() {
    TakeOverContext ctx;
    ctx.Number = "15";
    ctx.Date = core::EncodeDate(2025, 2, 3);
    // These two callbacks answer without the server. Only 304 keeps quantities; 503 has two
    // levels, as in Prepare, and other accounts have one.
    ctx.KeepsQuantity = [](const std::string& account) { return account == "304"; };
    ctx.Levels = [](const std::string& account) { return account == "503" ? 2 : 1; };
    return ctx;
}

TEST_P(OneStepStatement, ANewEntryTakesTheNumberAfterTheLargest) {
    auto lines = Lines({});
    // Entries 1, 2 and 3 get the sums 10, 20 and 30, so a sum tells which entry a line belongs to.
    for (int k = 1; k <= 3; ++k)
        TakeOverEntry(*lines, 200, NextEntryNumber(*lines), {Dialog("401", "7", k * 10.0)},
                      Context());
    // The line of entry 2 goes: counting lines would give entry 3 again.
    ASSERT_TRUE(lines->Locate("Red", {data::Value(std::int64_t{2})}));
    lines->Delete();
    // The largest number left is 3, so the next is 4, although only two lines remain.
    EXPECT_EQ(NextEntryNumber(*lines), 4);
    TakeOverEntry(*lines, 100, NextEntryNumber(*lines), {Dialog("411", "15", 5)}, Context());
    // Entry 3 must still hold just its own line of 30, with the new receipt kept apart from it.
    const auto third = EntryLines(*lines, 3);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].Stoin, 30);

    // An entry of three lines keeps the other two when one goes.
    TakeOverEntry(*lines, 200, 5,
                  {Dialog("401", "7", 1), Dialog("401", "8", 2), Dialog("401", "9", 3)}, Context());
    // The entry number alone would find the first of three lines; for a payment the
    // counter-account's code in A1 singles out the second.
    ASSERT_TRUE(lines->Locate("Red;A1", {data::Value(std::int64_t{5}), data::Value("8")}));
    lines->Delete();
    const auto fifth = EntryLines(*lines, 5);
    ASSERT_EQ(fifth.size(), 2u);
    // The codes "7" and "9" remain, in their original order.
    EXPECT_EQ(fifth[0].Dt.An[0] + fifth[1].Dt.An[0], "79");
    DeleteEntry(*lines, 5);
    EXPECT_TRUE(EntryLines(*lines, 5).empty());
    // The lines of entries 1, 3 and 4 are left.
    EXPECT_EQ(lines->RecordCount(), 3);
}

TEST_P(OneStepStatement, TakingAReceiptPutsTheBankOnTheDebitAndDropsHiddenCodes) {
    auto lines = Lines({});
    DialogLine d = Dialog("411", "15", 100);
    d.Dt.An[1] = "стар код"; // 411 shows one level
    d.Kt.An[2] = "скрит";    // 503 shows two
    d.KolDT = 3;             // 411 keeps no quantities
    TakeOverEntry(*lines, 100, 1, {d}, Context());
    lines->First();
    // The path ends with an empty A3: the third code is dropped because 503 has two levels.
    EXPECT_EQ(lines->FieldByName("Smetka").AsString() + "/" + lines->FieldByName("A1").AsString() +
                  "/" + lines->FieldByName("A2").AsString() + "/" +
                  lines->FieldByName("A3").AsString(),
              "503/BNK/ACC1/");
    EXPECT_EQ(lines->FieldByName("SmetkaKT").AsString() + "/" +
                  lines->FieldByName("A1Kt").AsString() + "/" +
                  lines->FieldByName("A2Kt").AsString(),
              "411/15/");
    EXPECT_EQ(lines->FieldByName("Stoin").AsFloat(), 100);
    // The payment column stays null, not zero, on a receipt.
    EXPECT_TRUE(lines->FieldByName("Stoin2").IsNull());
    EXPECT_EQ(lines->FieldByName("KolDT").AsFloat(), 0);
    EXPECT_EQ(lines->FieldByName("Vid").AsInteger(), 100);
    EXPECT_EQ(lines->FieldByName("NIzvl").AsString(), "15");
    // Read back for a correction, the sides are the dialog's again.
    const auto back = EntryLines(*lines, 1);
    // EntryLines undoes the swap, so taking the entry over again does not exchange the sides
    // twice.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].Dt.Sm + "|" + back[0].Kt.Sm, "411|503");

    // A currency entry keeps its currency amount.
    TakeOverContext ctx = Context();
    ctx.Currency = true;
    ctx.Valuta = "2";
    ctx.Kurs = "1.95583";
    // KeepsQuantity answers true for 304, unlike 411 above; the 100 entered as KolDT is expected
    // in Prih.
    DialogLine c = Dialog("304", "", 195.58);
    c.KolDT = 100;
    TakeOverEntry(*lines, 100, 2, {c}, ctx);
    EXPECT_EQ(lines->FieldByName("Prih").AsFloat(), 100);
    EXPECT_EQ(lines->FieldByName("IzvlKurs").AsString(), "1.95583");
}

TEST_P(OneStepStatement, TheDayTotalsAndTheBalancePath) {
    auto lines = Lines(Day());
    const auto t = ComputeDayTotals(*lines, false, 1000, 0, 0);
    // Totals are whole numbers of ten-thousandths, so they compare exactly: 100 is 1000000, and
    // 1000 + 100 - 30 = 1070 is 10700000.
    EXPECT_EQ(t.Receipts, 1000000);
    EXPECT_EQ(t.Payments, 300000);
    EXPECT_EQ(t.NewSaldo, 10700000);
    // Turnover posted earlier the same day counts too.
    EXPECT_EQ(ComputeDayTotals(*lines, false, 1000, 0.01, 0.02).NewSaldo, 10699900);
    // Without lines or earlier turnover the opening balance is carried over unchanged.
    EXPECT_EQ(ComputeDayTotals(*Lines({}), false, 5, 0, 0).NewSaldo, 50000);

    const std::array<std::string, 5> codes = {"BNK", "ACC1", "EUR", "", ""};
    // The path has six slashes whatever the level count; codes beyond it are left blank, so EUR is
    // missing at two levels and present at three.
    EXPECT_EQ(BalancePath("503", codes, 2), "503/BNK/ACC1////");
    EXPECT_EQ(BalancePath("503", codes, 3), "503/BNK/ACC1/EUR///");
    EXPECT_EQ(BalancePath("503", codes, 0), "503//////");
}

PELVA_BOTH_MODES(OneStepStatement);

} // namespace one_step_statement_test
} // namespace bank
