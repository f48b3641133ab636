// The accounting data of the ImportData folder (1/805/8109) on both roads: two prepared manual
// postings, one refused by the server, reported as a failure and not as success; a second run
// skips the posted one; a missing folder and a folder without the import tables are told.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "exchange/textimport/ImportDataFolder.h"
#include "ledger/posting/ManualPostingRowViews.h"
#include "platform/data/Database.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/ShownMessages.h"

namespace exchange {
namespace import_data_folder_test {

using Texts = std::vector<std::string>;
namespace mp = ledger::manual_posting_rows;

// Drives ImportAccountingDataFromFolder through its dialogs with scripted answers, against import
// files built in a temporary data folder. Each test queues the answers before the call, since the
// import blocks on its windows, and then checks the messages shown; the posting test also compares
// the number of posted documents before and after. The helpers write the import tables in the form
// the import reads, with a record's fields joined by "@@" in one text column. The fixture
// redirects the data folder through an environment variable and puts it back afterwards.
std::string AtAt(const data::RowWriter& w) {
    std::string s;
    for (std::size_t i = 0; i < w.Values().size(); ++i)
        s += (i ? "@@" : "") + w.Values()[i];
    return s;
}

// Document d of type 888 on the debit account given, 10.00 against 411.
void AddDocument(data::Database& db, int d, const std::string& debit) {
    mp::HeadWriter h;
    h.SetDataSch("05.06.2024").SetStopOp("Внос " + std::to_string(d)).SetNDoc(std::to_string(d));
    h.SetDataDoc("05.06.2024");
    mp::PostingWriter p;
    p.SetDtKSm(debit).SetDtKol(0).SetDtSum(10).SetDtAN1("0").SetDtAN2("0").SetDtAN3("0");
    p.SetDtAN4("0").SetDtAN5("0").SetKtKSm("411").SetKtKol(0).SetKtSum(10).SetKtAN1("0");
    p.SetKtAN2("0").SetKtAN3("0").SetKtAN4("0").SetKtAN5("0").SetText("Внос");
    // Year, month, document type and twice the document's number: the five leading columns that
    // tie the rows of both tables to one document.
    const std::vector<data::Value> key = {2024, 6, 888, d, d};
    // Adds the row number, the record type and the joined fields to the five key values, which
    // fills the eight columns of SYS_VR_X.
    auto row = [&](int sarn, std::int64_t belr, const std::string& sud) {
        std::vector<data::Value> v = key;
        v.insert(v.end(), {sarn, belr, sud});
        db.Execute("INSERT INTO SYS_VR_X VALUES (?, ?, ?, ?, ?, ?, ?, ?)", v);
    };
    // Row 1 is the heading and row 2 the posting; each carries its writer's own record type, so a
    // reader can tell which fields the text holds.
    row(1, h.TipRec(), AtAt(h));
    row(2, p.TipRec(), AtAt(p));
    std::vector<data::Value> line = key;
    // These 22 values after the five of the key make the 27 columns of SYS_VS_X. The account and
    // amounts repeat those of the posting record above, so a change to one belongs in the other
    // too.
    line.insert(line.end(), {1,   1,   debit, "0", "0", "0",  "0", "0",    10.0, 0.0, "411",
                             "0", "0", "0",   "0", "0", 10.0, 0.0, "Внос", 0,    0,   0});
    db.Execute("INSERT INTO SYS_VS_X VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
               "?, ?, ?, ?, ?, ?, ?, ?, ?)",
               line);
}

void CreateTables(data::Database& db) {
    // The inserts above name no columns, so the order here must match the order of their values.
    db.ExecuteScript(
        "CREATE TABLE SYS_VR_X (Godina INTEGER, Mesec INTEGER, NED INTEGER, SAR1 BIGINT,"
        " SAR2 BIGINT, SARN BIGINT, BelR BIGINT, SUD TEXT);"
        "CREATE TABLE SYS_VS_X (Godina INTEGER, Mesec INTEGER, NED INTEGER, SAR1 BIGINT,"
        " SAR2 BIGINT, SARN BIGINT, NStat INTEGER, DtSm TEXT, DtAN1 TEXT, DtAN2 TEXT, DtAN3 TEXT,"
        " DtAN4 TEXT, DtAn5 TEXT, SumDt REAL, KolDt REAL, KtSm TEXT, KtAn1 TEXT, KtAn2 TEXT,"
        " KtAn3 TEXT, KtAn4 TEXT, KtAn5 TEXT, SumKt REAL, KolKt REAL, Text TEXT, BelS INTEGER,"
        " BelK INTEGER, BelStorno INTEGER);");
}

class ImportDataFolderTest : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // saved_ stays empty when the variable was not set, which lets TearDown tell an unset
        // variable from one set to an empty text and remove it again.
        if (const char* was = std::getenv("PELVA_DATA_DIR"))
            saved_ = was;
        ::setenv("PELVA_DATA_DIR", dir_.Path().c_str(), 1);
    }
    void TearDown() override {
        if (saved_)
            ::setenv("PELVA_DATA_DIR", saved_->c_str(), 1);
        else
            ::unsetenv("PELVA_DATA_DIR");
        FirmModes::TearDown();
    }
    // Covers the two confirmation questions that open the import; "*" takes whatever window comes
    // next, so the order of the queued answers matters.
    void AnswerYesTwice() {
        driver_.OnModal("*", driver_.PressButton("YesBtn"));
        driver_.OnModal("*", driver_.PressButton("YesBtn"));
    }
    // Counts the manual postings that reached the ledger. The tests compare it with an earlier
    // count, so documents already there do not disturb them.
    std::int64_t Posted() {
        return Value("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 888").AsInteger();
    }

    reporttest::TempDir dir_;
    std::optional<std::string> saved_;
};

TEST_P(ImportDataFolderTest, ARefusedDocumentIsNoSuccess) {
    std::filesystem::create_directories(ImportDataFolder());
    {
        // The inner block closes the database before the import opens the same file.
        data::Database db(ImportDataFile());
        CreateTables(db);
        AddDocument(db, 1, "501");
        AddDocument(db, 2, "999999"); // no such account
    }
    const std::int64_t before = Posted();
    std::vector<std::string> questions;
    driver_.OnModal("*", [&](ui::Form& f) {
        questions.push_back(f.Caption());
        driver_.Click(*f.FindControl("YesBtn"));
    });
    driver_.OnModal("*", driver_.PressButton("YesBtn"));
    // Together with the two questions this makes five answers, and the check for no pending
    // answers below proves that all five windows appeared.
    for (int i = 0; i < 3; ++i)
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ImportAccountingDataFromFolder();
    ASSERT_EQ(driver_.PendingAnswers(), 0) << testkit::ShownFormsAndMessages(driver_);
    const Texts shown = testkit::MessageTexts(driver_);
    // A fatal check, because the lines below index the first two and the last two messages; four
    // are needed for these not to overlap.
    ASSERT_GE(shown.size(), 4u) << testkit::ShownFormsAndMessages(driver_);
    EXPECT_EQ(shown[0], "За успешно изпълнение на тази обработка е необходимо в директория " +
                            ImportDataFolder() +
                            "/ да са копирани необходимите файлове! Извършване на обработката?");
    EXPECT_EQ(shown[1], "Сигурни ли сте, че желаете изпълнение на тази обработка!");
    EXPECT_EQ(shown[shown.size() - 2], "Грешка при изпълнение на обработката!");
    EXPECT_EQ(shown.back(), "Обработката приключи с грешки: 1 неосчетоводени документа.");
    // Document 1 is posted although document 2 is refused: one bad document does not undo the
    // other.
    EXPECT_EQ(Posted(), before + 1);

    // Again: the posted one skipped, the refused one refused again.
    AnswerYesTwice();
    for (int i = 0; i < 3; ++i)
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ImportAccountingDataFromFolder();
    EXPECT_EQ(driver_.LastMessage(), "Обработката приключи с грешки: 1 неосчетоводени документа.");
    // Still one more than at the start, so the second run did not post document 1 again.
    EXPECT_EQ(Posted(), before + 1);
}

// No folder; a folder without the import file; an import file without the tables; No to the
// second question.
TEST_P(ImportDataFolderTest, AFolderWithoutTheTablesIsTold) {
    const std::string folder = ImportDataFolder();
    // Both questions come before the folder is looked at, so they need answers even when the
    // folder is missing.
    AnswerYesTwice();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ImportAccountingDataFromFolder();
    EXPECT_EQ(driver_.LastMessage(),
              "Не съществува директория '" + folder + "' - обработката не може да продължи");
    std::filesystem::create_directories(folder);
    AnswerYesTwice();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ImportAccountingDataFromFolder();
    EXPECT_EQ(driver_.LastMessage(), "Липсват файловете за импорт в '" + folder + "'");
    { data::Database db(ImportDataFile()); }
    // The import file now exists but holds no tables, and the message is the same as for a missing
    // file.
    AnswerYesTwice();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ImportAccountingDataFromFolder();
    EXPECT_EQ(driver_.LastMessage(), "Липсват файловете за импорт в '" + folder + "'");
    const std::size_t shown = driver_.Messages().size();
    driver_.OnModal("*", driver_.PressButton("YesBtn"));
    driver_.OnModal("*", driver_.PressButton("NoBtn"));
    ImportAccountingDataFromFolder();
    // Exactly two more messages: the questions themselves, with nothing shown after the No.
    EXPECT_EQ(driver_.Messages().size(), shown + 2);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// TEST_P bodies run only once the suite is instantiated, so without this line no test here would
// execute.
PELVA_BOTH_MODES(ImportDataFolderTest);

} // namespace import_data_folder_test
} // namespace exchange
