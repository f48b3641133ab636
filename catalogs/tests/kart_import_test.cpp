// The card import on both roads: the key columns required, rows appended or corrected through
// the card's own post, the counts at the end, and the rejected rows saved as files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogs/KartImport.h"
#include "catalogs/TFmKart.h"
#include "catalogs/TfmKartImport.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace kart_import_test {

namespace fs = std::filesystem;

// Runs the import from a card's button to the stored rows, and also calls its reading and saving
// functions directly. PriceCard is a minimal card over a table made for the tests. RunImport shows
// it, answers the file dialog with csv_ and hands the import window to the test's action while
// that window is open. Counts and grid cells are therefore copied out inside the action and
// checked after the window has closed. The later tests need no window: they call ReadImportRows
// and SaveRejectedRows on files in dir_.
class PriceCard : public TFmKart {
public:
    explicit PriceCard(ui::Component* owner) : TFmKart(owner, "PriceCard") {
        // The table is named in the constructor, so the card already has it when it is shown.
        tbKart.TableName = "TestKart";
        SetCaption("Тестова картотека");
    }
};

std::string ReadText(const fs::path& p) {
    // Binary mode leaves the \r\n line ends as they are, because the CSV is compared whole.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class KartImport : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The process id and the mode number together give each mode of each running process its
        // own directory.
        dir_ = fs::temp_directory_path() /
               ("pelva_kart_import_" + std::to_string(::getpid()) + "_" +
                std::to_string(GetParam() == testkit::Mode::Local ? 0 : 1));
        fs::create_directories(dir_);
        // A numeric Cena makes a text such as "abc" a type problem; the primary key makes a
        // repeated Id a duplicate.
        Exec("CREATE TABLE DBKart.TestKart (Id VARCHAR(10) NOT NULL PRIMARY KEY,"
             " Text_Text VARCHAR(60), Cena REAL);"
             "INSERT INTO DBKart.TestKart VALUES ('A00001', 'Първа', 1.5),"
             " ('A00002', 'Втора', 2.5);");
        // Written before a card is shown, since RunImport requires the import button to be
        // visible.
        common::WriteRegSetting("ImportKart", "1");
        csv_ = (dir_ / "rows.csv").string();
        // The rows cover three outcomes: a key already in the table, a new key, and a new key
        // whose price is not a number. There is no heading line.
        std::ofstream(csv_) << "A00001;Обновена;4.5\r\nA00005;Нова;5\r\nA00006;Лоша;abc\r\n";
    }
    void TearDown() override {
        fs::remove_all(dir_);
        FirmModes::TearDown();
    }
    std::string Stored(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "(null)" : v.AsString();
    }
    // Opens the card, answers the file dialog with the CSV and runs the import window.
    void RunImport(const std::function<void(TfmKartImport&)>& action) {
        auto card = ui::MakeForm<PriceCard>();
        card->Show();
        // A failed ASSERT leaves only this helper. The action then never runs, and the caller goes
        // on with its initial values.
        ASSERT_TRUE(card->ImportBTN.Visible());
        driver_.OnOpenFile([this](const ui::OpenFileRequest&) { return csv_; });
        driver_.OnModal("fmKartImport", [&](ui::Form& f) {
            action(static_cast<TfmKartImport&>(f));
            // An action that leaves the window open gets a cancel here, so the modal loop can end.
            // A result already set by the import is kept.
            if (f.ModalResult() == ui::mrNone)
                f.SetModalResult(ui::mrCancel);
        });
        driver_.Click(card->ImportBTN);
    }

    fs::path dir_;
    std::string csv_;
};

TEST_P(KartImport, TheKeyColumnIsRequiredAndRefreshCorrectsTheExistingRow) {
    std::string caption;
    ImportOutcome outcome;
    int rejectedShown = 0;
    std::string rejectedKey;
    RunImport([&](TfmKartImport& imp) {
        caption = imp.Caption();
        EXPECT_EQ(imp.IdxFN, "Id");
        EXPECT_EQ(imp.IdxFC, 1);
        // Five rows are two heading rows and three file rows: row 0 holds the column check marks
        // and row 1 the field names. Cells takes the column first, so (1, 2) is the name in the
        // first file row.
        ASSERT_EQ(imp.TextGRID.RowCount(), 5);
        EXPECT_EQ(imp.TextGRID.Cells(0, 1), "Id");
        EXPECT_EQ(imp.TextGRID.Cells(2, 1), "Cena");
        EXPECT_EQ(imp.TextGRID.Cells(1, 2), "Обновена");

        // A click in row 0 toggles the column's mark, so the same call further down turns the key
        // column on again.
        imp.TextGRIDSelectCell(0, 0); // the key column unchecked
        driver_.Click(imp.btnImport);
        EXPECT_EQ(driver_.LastMessage(), "Няма избрани индексни полета от данните за импортиране");
        EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.TestKart"), "2");

        imp.TextGRIDSelectCell(0, 0);
        // With refresh on, A00001 corrects the stored row and isn't counted as a duplicate.
        imp.cbRefresh.SetChecked(true);
        driver_.Click(imp.btnImport);
        outcome = imp.Outcome();
        rejectedShown = imp.DupGRID.RowCount();
        rejectedKey = imp.DupGRID.Cells(0, 0);
    });
    EXPECT_EQ(caption, "ИМПОРТ на Тестова картотека");
    EXPECT_EQ(outcome.TypeProblems, 1);
    EXPECT_EQ(outcome.Duplicates, 0);
    // The corrected A00001 and the new A00005 make 2; A00006 with "abc" is the one type problem
    // and the only row in the rejected grid.
    EXPECT_EQ(outcome.Imported, 2);
    EXPECT_EQ(rejectedShown, 1);
    EXPECT_EQ(rejectedKey, "A00006");
    const std::string summary = driver_.Messages().back().Text;
    EXPECT_NE(summary.find("Импорирането завърши"), std::string::npos);
    EXPECT_NE(summary.find("Проблеми с типовете данни: 1"), std::string::npos);
    EXPECT_NE(summary.find("Повтарящи записи: 0"), std::string::npos);
    EXPECT_NE(summary.find("Импортирани записи: 2"), std::string::npos);
    // A00002 is not in the file and must keep its values. The joined text shows the REAL price 5
    // as 5.0.
    EXPECT_EQ(Stored("SELECT group_concat(Id || '=' || Text_Text || '/' || Cena, ' ') FROM "
                     "(SELECT * FROM DBKart.TestKart ORDER BY Id)"),
              "A00001=Обновена/4.5 A00002=Втора/2.5 A00005=Нова/5.0");
}

TEST_P(KartImport, WithoutRefreshAnExistingKeyIsARefusedRowAndACleanImportCloses) {
    ImportOutcome outcome;
    RunImport([&](TfmKartImport& imp) {
        // With the price column off, "abc" is never converted, so A00006 imports. Refresh is also
        // off, so A00001 is the one duplicate and A00005 and A00006 are the two imported rows.
        imp.TextGRIDSelectCell(2, 0); // the price column left out
        driver_.Click(imp.btnImport);
        outcome = imp.Outcome();
    });
    EXPECT_EQ(outcome.TypeProblems, 0);
    EXPECT_EQ(outcome.Duplicates, 1);
    EXPECT_EQ(outcome.Imported, 2);
    // a new row starts as a copy of the row current when the import began
    EXPECT_EQ(Stored("SELECT Cena FROM DBKart.TestKart WHERE Id = 'A00006'"), "1.5");
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.TestKart WHERE Id = 'A00001'"), "Първа");

    // The file is replaced by one row without problems, since a run with refused rows would not
    // show the window closing by itself.
    std::ofstream(csv_, std::ios::trunc) << "A00007;Седма;7\r\n";
    // -1 stands for "action not run", so an import window that never opened can't pass as mrOk.
    int result = -1;
    RunImport([&](TfmKartImport& imp) {
        driver_.Click(imp.btnImport);
        result = imp.ModalResult();
    });
    EXPECT_EQ(result, ui::mrOk);
    EXPECT_EQ(Stored("SELECT Cena FROM DBKart.TestKart WHERE Id = 'A00007'"), "7");
}

TEST_P(KartImport, RejectedRowsAreSavedAsCsvHtmlAndXlsx) {
    // The first row has characters that HTML must escape, and the second has one cell for three
    // titles, so it must be padded with empty cells, as in "A2;;".
    const TextRows rows = {{"A1", "<Име & Co>", "abc"}, {"A2"}};
    const std::vector<std::string> titles = {"Id", "Text_Text", "Cena"};
    SaveRejectedRows(rows, titles, (dir_ / "r.csv").string());
    EXPECT_EQ(ReadText(dir_ / "r.csv"), "Id;Text_Text;Cena\r\nA1;<Име & Co>;abc\r\nA2;;\r\n");
    SaveRejectedRows(rows, titles, (dir_ / "r.html").string());
    // The same name that stood unchanged in the CSV must have its <, > and & escaped here.
    const std::string html = ReadText(dir_ / "r.html");
    EXPECT_NE(html.find("<td>&lt;Име &amp; Co&gt;</td>"), std::string::npos);
    EXPECT_NE(html.find("<th>Cena</th>"), std::string::npos);
    SaveRejectedRows(rows, titles, (dir_ / "r.xlsx").string());
    EXPECT_GT(fs::file_size(dir_ / "r.xlsx"), 0u);
    // The target directory does not exist; saving must report this as an error and not create the
    // directory.
    EXPECT_THROW(SaveRejectedRows(rows, titles, (dir_ / "missing" / "r.csv").string()),
                 core::Error);
}

TEST_P(KartImport, FilesThatCannotBeReadAreRefused) {
    EXPECT_THROW(ReadImportRows((dir_ / "none.csv").string()), core::Error);
    const std::string bad = (dir_ / "bad.xls").string();
    std::ofstream(bad) << "not a spreadsheet";
    EXPECT_THROW(ReadImportRows(bad), core::Error);
    // a Windows-1251 file is read as Cyrillic
    const std::string cp = (dir_ / "cp.csv").string();
    // These four bytes spell "Нова" in Windows-1251 and are not valid UTF-8, so the reader can't
    // take the file for UTF-8.
    std::ofstream(cp, std::ios::binary) << "A1;\xCD\xEE\xE2\xE0\r\n";
    const auto rows = ReadImportRows(cp);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], "Нова");
}

// The file's encoding is told by the file: UTF-16 by its mark and UTF-8 by its mark give the
// same letters as plain UTF-8; a UTF-8 file with a Windows-1251 line is refused at that line.
TEST_P(KartImport, EachEncodingGivesTheSameLettersAndMixedTextIsRefusedWithItsLine) {
    const std::u16string utf16 = u"A00007;Гайка М8 „Ек“\r\nA00008;Шайба\r\n";
    // FF FE is the mark of little-endian UTF-16, which is why the loop below writes the low byte
    // of each unit before the high one.
    std::string le = "\xFF\xFE";
    for (char16_t c : utf16) {
        le.push_back(static_cast<char>(c & 0xFF));
        le.push_back(static_cast<char>(c >> 8));
    }
    const std::string plain = "A00007;Гайка М8 „Ек“\r\nA00008;Шайба\r\n";
    // The first cell is compared with plain "A00007", so a mark left in the text would fail the
    // test.
    for (const std::string& bytes : {le, "\xEF\xBB\xBF" + plain, plain}) {
        const std::string path = (dir_ / "enc.csv").string();
        std::ofstream(path, std::ios::binary) << bytes;
        const auto rows = ReadImportRows(path);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"A00007", "Гайка М8 „Ек“"}));
        EXPECT_EQ(rows[1], (std::vector<std::string>{"A00008", "Шайба"}));
    }
    const std::string mixed = (dir_ / "mixed.csv").string();
    std::ofstream(mixed, std::ios::binary) << plain << "A00009;\xCD\xEE\xE2\xE0\r\n";
    try {
        ReadImportRows(mixed);
        // Reached only when nothing was thrown, which would otherwise let the test pass unnoticed.
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_EQ(e.Message(),
                  "Текстът на ред 3 не е UTF-8 като останалия файл (смесени кодировки)");
    }
}

// A file of empty cells as large as an import file may be is refused once its cells pass the
// budget, long before it is held whole as cells.
TEST_P(KartImport, AFileOfEmptyCellsIsRefusedWithinTheBudget) {
    const std::string path = (dir_ / "empty.csv").string();
    {
        // 999 separators make 1000 empty cells, and with the line end each line takes 1000 bytes.
        const std::string line = std::string(999, ';') + "\n";
        // The stream lives in this inner block, so it is flushed and closed before the file is
        // measured and read.
        std::ofstream out(path, std::ios::binary);
        // The loop stops before a line would pass the limit, so the file is not refused for its
        // size in bytes, and the cell budget has to catch it.
        for (std::size_t size = 0; size + line.size() <= kMaxImportFileBytes; size += line.size())
            out << line;
    }
    ASSERT_GT(fs::file_size(path), kMaxImportFileBytes - 1000);
    try {
        ReadImportRows(path);
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_EQ(e.Message(), "Файлът е твърде голям за импортиране: до ред 2001 има повече от "
                               "2000000 клетки");
    }
}

// The tests above are parameterized and run only through an instantiation such as this one; the
// mode it passes is what GetParam() returns in SetUp.
PELVA_BOTH_MODES(KartImport);

} // namespace kart_import_test
} // namespace catalogs
