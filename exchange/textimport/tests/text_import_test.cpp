// The text import on both roads: the kind list and the shared run (the count on field 0, the
// question, the closing message, the kinds without a handler, the separator); the revenue
// agency's purchase ledger (kind 10) with its firm, period and amount checks and the period's
// rows replaced or kept; the accounting entries 889 (kind 11) with their structure checks.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "common/TDLGComboBox_Frm.h"
#include "exchange/posting/ImportedEntryType.h"
#include "exchange/textimport/TextImport.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/ManualPostingRowViews.h"
#include "ledger/posting/PostingTypes.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"
#include "testing/ShownMessages.h"

namespace exchange {
namespace text_import_test {

using Texts = std::vector<std::string>;

// Shared ground of the three suites. TextImport runs modally, so a test first queues what the user
// would do (list choice, file, message buttons) on driver_ and only then calls it; the answers
// must be queued in the order the import asks for them. Afterwards the test reads the shown
// messages and the stored rows.
class TextImportTest : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBuiltInTextImportKinds();
        // The title made by LedgerFile carries the same number; a ledger file with another one is
        // refused before its rows are written.
        common::CurrentSession().FirmData["f_bulstat"] = "123456789";
    }
    // Binary mode keeps the line ends and the Windows-1251 bytes exactly as given. The stream is a
    // temporary, so the file is flushed and closed before the path is returned and the import
    // opens it.
    std::string File(const std::string& name, const std::string& text) {
        const std::string path = dir_.File(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // The kind chosen in the list (its index there) and the file in the open dialog.
    void Choose(int index, const std::string& path) {
        // Runs later, when the import opens the list. The index is a position, not a kind number:
        // 0 is kind 3, 5 is kind 10, 6 is kind 11.
        driver_.OnModal("DLGComboBox_Frm", [this, index](ui::Form& f) {
            auto& dlg = static_cast<common::TDLGComboBox_Frm&>(f);
            // A test may choose more than once; without clearing, the second list would be
            // appended to the first.
            kinds_.clear();
            for (int i = 0; i < dlg.CBox.Items().Count(); ++i)
                kinds_.push_back(dlg.CBox.Items()[i]);
            caption_ = f.Caption();
            label_ = dlg.Gr.Caption();
            dlg.CBox.SetItemIndex(index);
            dlg.OkBtn.Click();
        });
        // The path is captured by value because the handler runs after this method has returned.
        driver_.OnOpenFile([path](const ui::OpenFileRequest&) { return path; });
    }
    // One call answers one message box, so a run that shows two needs two calls.
    void Answer(const char* button) { driver_.OnModal("MessageForm", driver_.PressButton(button)); }
    Texts Shown() const { return testkit::MessageTexts(driver_); }

    reporttest::TempDir dir_;
    Texts kinds_;
    std::string caption_, label_;
};

// The agency's file of the firm 123456789 for January 2024, in Windows-1251.
std::string LedgerFile(const std::vector<std::string>& rows,
                       const std::string& title = "Дневник покупки, 123456789 , данъчен период "
                                                  "202401") {
    std::string text = title + "\r\nДДС номер;Име;Период;Вид;Номер;Дата;Предмет\r\n";
    for (const std::string& r : rows)
        text += r + "\r\n";
    return core::Utf8ToCp1251(text);
}

// The rows differ on purpose: the second writes its amounts with a decimal comma, belongs to a
// supplier known to the firm, and has a 1 in the field that ends up in Dost_0.
const std::vector<std::string> kTwoRows = {
    "BG111111111;Първи доставчик;202401;01;42;05-01-2024;Стоки;100.00;20.00;0;0;0;0;0;0;0",
    "BG222222222;Втори доставчик;202401;01;43;06-01-2024;Услуги;50,00;10,00;0;0;0;0;0;1;0"};

class PurchaseLedger : public TextImportTest {
protected:
    void SetUp() override {
        TextImportTest::SetUp();
        // The number is stored with a space after BG while the file has none; the second row must
        // still find this client and get IdCust 77. The first supplier has no such record and gets
        // its bare number, 111111111.
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, DanN) VALUES ('77', "
             "'Втори', 'BG 222222222')");
    }
    // Value returns a single value, so the rows are glued with a bar and split again. A NULL in
    // any listed column makes the whole row's text NULL, and group_concat skips it, so such a row
    // would be missing from the list rather than shown with a gap.
    Texts Rows() {
        return core::Split(
            Value("SELECT group_concat(r, '|') FROM (SELECT Godina || '/' || Period || ':' || "
                  "NDoc || ' ' || DataDoc || ' ' || IdCust || ' ' || RNom || ' ' || Dost_20 || "
                  "' ' || Dost_DDS20 || ' ' || Dost_0 || ' ' || CustName AS r FROM "
                  "DBSys.DDSPROD_EURO WHERE Vid = 9 ORDER BY RNom)")
                .AsString(),
            '|');
    }
    // An interactive import of the file, answered Yes to the count's question.
    void Import(const std::string& path) {
        Choose(5, path);
        Answer("Yes");
        Answer("OK");
        // An empty path and kind 0 make the import ask for both; the tests that pass a path and a
        // kind get no list and no file dialog.
        TextImport({}, 0, false);
    }
};

TEST_P(PurchaseLedger, TwoRowsOfThePeriodAndTheQuestionOnTheSecondImport) {
    const std::string path = File("nap.csv", LedgerFile(kTwoRows));
    Import(path);
    // Zero left over proves that the list, the question and the closing message all really
    // appeared.
    ASSERT_EQ(driver_.PendingAnswers(), 0) << testkit::ShownFormsAndMessages(driver_);
    // Traced for the first row: 202401 becomes 2024/1, number 42 is padded to ten digits,
    // 05-01-2024 is turned to year first, and RNom counts from 1 within the period. The name comes
    // from the file, even for the known client.
    const Texts want = {"2024/1:0000000042 2024-01-05 111111111 1 100.0 20.0 0.0 Първи доставчик",
                        "2024/1:0000000043 2024-01-06 77 2 50.0 10.0 1.0 Втори доставчик"};
    EXPECT_EQ(Rows(), want);
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0], "Във файл " + path + " са открити 2 документа!\r\n" +
                              "Желаете ли да бъдат импортирани?");
    // Only the part before the first CR CR LF is compared; what follows tells when the import
    // began and changes from run to run.
    EXPECT_EQ(Shown()[1].substr(0, Shown()[1].find("\r\r\n")),
              "Импортирането завърши успешно!\r\nОбщ брой: 2 документа!\r\nИмпортирани: 2 "
              "документа!");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.DDSPROD_EURO WHERE Vid <> 9").AsInteger(), 0);

    // Yes to the period's question: the two rows replaced, not doubled.
    std::string question;
    // Queued ahead of Import's own Yes and OK, because the period's question comes before the
    // question about the count.
    driver_.OnModal("MessageForm", [this, &question](ui::Form& f) {
        auto& box = dynamic_cast<ui::MessageForm&>(f);
        question = box.MessageText();
        ASSERT_NE(f.DefaultButton(), nullptr);
        // No is the default button, so a careless Enter keeps the stored rows.
        EXPECT_EQ(f.DefaultButton()->Name(), "No");
        driver_.Click(*f.FindControl("Yes"));
    });
    Import(path);
    EXPECT_EQ(question, "Съществуват данни за този данъчен период: 01 - 2024 !\r\nЖелаете ли да "
                        "препокриете наличните данни?");
    // The same list again, with RNom 1 and 2, shows that the old rows were removed and the
    // numbering started afresh.
    EXPECT_EQ(Rows(), want);

    // No: the import ends there; nothing is asked or written after it.
    const std::size_t shown = Shown().size();
    // This file has one row only, so a replacement made in spite of the No would leave one row
    // instead of two.
    Choose(5, File("more.csv", LedgerFile({kTwoRows[0]})));
    Answer("No");
    TextImport({}, 0, false);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The one added message is the period's question itself.
    EXPECT_EQ(Shown().size(), shown + 1);
    EXPECT_EQ(Rows(), want);
}

// The long number shortened by the setting; an amount that is no number refuses the file.
TEST_P(PurchaseLedger, TheShortenedNumberAndAnAmountThatIsNoNumber) {
    testkit::SetFirmSetting(Server(), 1, 805, 848, 522, "True");
    // Forgotten after the write, so that the import reads the value just stored.
    common::ForgetSetting(1, 805, 848, 522);
    // The number has twelve digits; the shortened one keeps the last ten, 4200000001.
    const std::string row = "BG111111111;Първи;202401;01;004200000001;05-01-2024;Стоки;1;0.2;0;0;"
                            "0;0;0;0;0";
    TextImport(File("long.csv", LedgerFile({row})), 10, false);
    EXPECT_EQ(Rows(), Texts{"2024/1:4200000001 2024-01-05 111111111 1 1.0 0.2 0.0 Първи"});
    // No answer was queued: with the kind and path preset, a successful ledger import shows
    // neither the count's question nor a closing message.
    EXPECT_TRUE(Shown().empty()) << testkit::ShownFormsAndMessages(driver_);

    // The last check expects an empty ledger, so the row of the first file has to go.
    Exec("DELETE FROM DBSys.DDSPROD_EURO");
    Answer("OK");
    TextImport(File("bad.csv", LedgerFile({"BG111111111;Първи;202401;01;1;05-01-2024;С;12,5x;0;"
                                           "0;0;0;0;0;0;0",
                                           kTwoRows[1]})),
               10, false);
    EXPECT_EQ(Shown(), Texts{"Невалидна сума на ред 3: 12,5x"});
    EXPECT_EQ(Rows(), Texts{});
}

// Another firm's file, a period that is no month, a date that is no date: told, nothing written.
TEST_P(PurchaseLedger, RefusedFilesWriteNothing) {
    // One OK for each refusal. The messages pile up in order and are compared together at the end.
    Answer("OK");
    TextImport(File("other.csv",
                    LedgerFile(kTwoRows, "Дневник покупки, 987654321 , данъчен период 202401")),
               10, false);
    Answer("OK");
    // The rows still say 202401, so it is the period in the title that is checked.
    TextImport(File("month.csv",
                    LedgerFile(kTwoRows, "Дневник покупки, 123456789 , данъчен период 202413")),
               10, false);
    Answer("OK");
    // Day 31 is possible in itself but not in February, so the date is tested against the calendar
    // and not just by the range of its parts.
    TextImport(File("date.csv", LedgerFile({"BG1;П;202401;01;1;31-02-2024;С;1;0;0;0;0;0;0;0;0"})),
               10, false);
    EXPECT_EQ(Shown(), (Texts{"Избраният файл не отговаря на текущата фирма (несъответстващ "
                              "ЕИК)!\r\nИмпортирането не може да продължи!",
                              "Невалиден данъчен период във файла: 202413",
                              "Невалидна дата на ред 3: 31-02-2024"}));
    EXPECT_EQ(Rows(), Texts{});
}

// A number that repeats in the period is refused by the server with its line; the rows before
// it roll back.
TEST_P(PurchaseLedger, ARowTheLedgerCannotTakeRollsTheFileBack) {
    Answer("OK");
    TextImport(File("twice.csv", LedgerFile({kTwoRows[0], kTwoRows[1], kTwoRows[0]})), 10, false);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("ред 5"), std::string::npos) << Shown()[0];
    EXPECT_EQ(Rows(), Texts{});
}

// TEST_P cases run only when their suite is instantiated, so each suite needs its own such line.
PELVA_BOTH_MODES(PurchaseLedger);

class AccountingEntries : public TextImportTest {
protected:
    // Builds 19 fields: number, date, debit account with six zeros and its sum, credit account
    // with six zeros and its sum, then the description. The amount is cut to a whole number, 10.7
    // giving 10, and used on both sides, so the line balances.
    std::string Line(const std::string& number, const std::string& text, double amount = 10) {
        const std::string sum = std::to_string(static_cast<int>(amount));
        return number + ";05.06.2024;501;0;0;0;0;0;0;" + sum + ";411;0;0;0;0;0;0;" + sum + ";" +
               text;
    }
    // One stored document flattened to text, so that a whole entry can be compared at once.
    struct Entry {
        std::string Head;
        std::vector<std::string> Postings;
    };
    // The stored 889 documents in archive order, read through the manual posting's views.
    std::vector<Entry> Entries() {
        namespace mp = ledger::manual_posting_rows;
        // A document is a run of rows with the same SAR1; the ordering keeps them together, and a
        // change of SAR1 opens a new Entry. The starting -1 differs from the stored numbers, so
        // the first row opens one too and out.back() never meets an empty vector.
        std::vector<Entry> out;
        auto firm = Server().BorrowFirm();
        // Declared after firm and therefore destroyed before it, so the statement does not outlive
        // the borrowed connection.
        auto st = firm->Db().Prepare("SELECT SAR1, SARN, BelR, SUD FROM DbSysD.SYS_VR_D WHERE "
                                     "NED = 889 ORDER BY SAR1, SARN");
        std::int64_t sar1 = -1;
        while (st.Step()) {
            const ledger::DocumentRow row{st.ColumnInt(1), st.ColumnInt(2),
                                          ledger::SplitStoredValues(st.ColumnText(3))};
            if (st.ColumnInt(0) != sar1) {
                sar1 = st.ColumnInt(0);
                out.emplace_back();
            }
            if (mp::HeadRow::IsKind(row.TipRec)) {
                const mp::HeadRow h(row);
                out.back().Head = h.NDoc() + " " + h.KWidDoc() + " " + h.StopOp() + " " +
                                  h.DataSch() + " " + h.DataDoc();
            } else {
                // Gives for example "2:501>411 Първа": row number, debit account, credit account,
                // description.
                const mp::PostingRow p(row);
                out.back().Postings.push_back(std::to_string(row.No) + ":" + p.DtKSm() + ">" +
                                              p.KtKSm() + " " + p.Text());
            }
        }
        return out;
    }
};

TEST_P(AccountingEntries, ConsecutiveLinesOfANumberAreOneDocument) {
    Texts log;
    Answer("OK");
    // Kind 11 with a preset path asks nothing but, unlike the ledger, still shows its closing
    // message, hence the single OK.
    TextImport(File("e.csv", Line("7", "Първа") + "\r\n" + Line("7", "Втора") + "\r\n" +
                                 Line("8", "Трета") + "\r\n"),
               11, false, [&log](const std::string& l) { log.push_back(l); });
    EXPECT_EQ(Shown(), Texts{"Импортирането приключи!\r\nИмпортирани документи:2"});
    const std::vector<Entry> e = Entries();
    ASSERT_EQ(e.size(), 2u);
    // The document's head takes its description from the first of its lines; the second line's
    // text appears only in its own posting.
    EXPECT_EQ(e[0].Head, "7 9 Първа 05.06.2024 05.06.2024");
    // The postings are numbered from 2 because the head is the document's first row.
    EXPECT_EQ(e[0].Postings, (Texts{"2:501>411 Първа", "3:501>411 Втора"}));
    EXPECT_EQ(e[1].Head, "8 9 Трета 05.06.2024 05.06.2024");
    EXPECT_EQ(e[1].Postings, Texts{"2:501>411 Трета"});
    ASSERT_EQ(log.size(), 2u);
    // A result of 0 from rfind means the line starts with this text; the archive number after it
    // is not fixed.
    EXPECT_EQ(log[0].rfind("Imported: NED:889  NDoc:7   Arh:", 0), 0u) << log[0];
    EXPECT_EQ(log[1].rfind("Imported: NED:889  NDoc:8   Arh:", 0), 0u) << log[1];

    // 7, 8, 7: three documents; a line of 18 fields has no description.
    Choose(6, File("f.csv", Line("7", "А") + "\n" + Line("8", "Б") + "\n" +
                                Line("7", "").substr(0, Line("7", "").size() - 1)));
    Answer("OK");
    TextImport({}, 0, false);
    EXPECT_EQ(driver_.LastMessage(), "Импортирането приключи!\r\nИмпортирани документи:3");
    // Two documents from the first file and three from this one.
    ASSERT_EQ(Entries().size(), 5u);
    // The two spaces in a row are the place of the missing description.
    EXPECT_EQ(Entries()[4].Head, "7 9  05.06.2024 05.06.2024");
}

// A line of 17 fields, a blank line, a debit that is not the credit: the line told, nothing
// posted.
TEST_P(AccountingEntries, TheStructureIsCheckedBeforeAnythingIsPosted) {
    // Cutting from the last sum on removes the credit sum and the description, 19 fields less 2.
    const std::string seventeen = Line("8", "x").substr(0, Line("8", "x").rfind(";10;x"));
    struct Case {
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {Line("7", "a") + "\r\n" + seventeen + "\r\n",
         "Нарушена структура на файла - липсват колони (ред №2)!\r\nИмпортирането ще бъде "
         "прекратено!"},
        {Line("7", "a") + "\r\n\r\n" + Line("8", "b") + "\r\n",
         "Нарушена структура на файла - липсват колони (ред №2)!\r\nИмпортирането ще бъде "
         "прекратено!"},
        {Line("7", "a") + "\r\n" + core::StringReplace(Line("8", "b"), ";0;10;b", ";0;10.001;b") +
             "\r\n",
         "Нарушена структура на файла - има разминаване м/у сумите по Дт./Кт. (ред №2)!\r\n"
         "Импортирането ще бъде прекратено!"},
    };
    for (const Case& c : cases) {
        Answer("OK");
        TextImport(File("s.csv", c.file), 11, false);
        EXPECT_EQ(driver_.LastMessage(), c.message) << c.file;
    }
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_TRUE(Entries().empty());
}

PELVA_BOTH_MODES(AccountingEntries);

// Adds nothing to the base; it gives the tests of the shared run a suite name of their own to
// instantiate.
class TextImportRunTest : public TextImportTest {};

// The list offers the seven kinds with handling; kind 3 through a test handler: 40 lines of 6
// documents counted on field 0, asked, every line handed over, the closing message.
TEST_P(TextImportRunTest, TheListAndTheCountOnFieldZero) {
    Texts seen;
    std::set<std::string> sessions;
    TextImportHandler h;
    // Counts every line as imported, which is why the closing message tells of 40 imported beside
    // a total of 6 documents.
    h.Line = [&seen, &sessions](TextImportRun& run, const std::string& line, int lineNo) {
        seen.push_back(std::to_string(lineNo) + ":" + line.substr(0, line.find(';')));
        sessions.insert(run.SessionId);
        ++run.Imported;
        return true;
    };
    RegisterTextImportHandler(3, h);
    // The shared run cuts field 0 off with this separator and refuses to start when it is empty.
    testkit::SetFirmSetting(Server(), 262, 0, 1, 8, ";");
    common::ForgetSetting(262, 0, 1, 8);
    std::string text;
    const int firstOf[] = {1, 8, 15, 22, 29, 36};
    for (int line = 1, doc = 0; line <= 40; ++line) {
        // The test on doc comes first because at 5 the next element would lie past the end of
        // firstOf.
        if (doc < 5 && line == firstOf[doc + 1])
            ++doc;
        text += std::to_string(100 + doc) + ";ред " + std::to_string(line) + "\r\n";
    }
    const std::string path = File("k3.txt", text);
    Choose(0, path);
    Answer("Yes");
    Answer("OK");
    TextImport({}, 0, false);
    EXPECT_EQ(caption_, "Импортиране на данни");
    EXPECT_EQ(label_, "Вид на импорта");
    // The trailing spaces belong to the captions and are compared too.
    EXPECT_EQ(kinds_,
              (Texts{"Импорт на фактури (Стандартни) ", "Импорт на фактури (PPC/PDA)",
                     "Импорт на наличност от PPC/PDA", "Импорт на фактури доставки (НЕД 725) ",
                     "Импорт продажби(789) Zimmelhorf ", "Импорт на дневник покупки от НАП",
                     "Импорт счет. статии - НЕД 889"}));
    ASSERT_EQ(driver_.FileRequests().size(), 1u);
    EXPECT_EQ(driver_.FileRequests()[0].Filter,
              "Coma Separated (*.csv)|*.csv|Text files |*.txt|Spreadsheet files "
              "(*.xls;*.xlsx)|*.xls;*.xlsx");
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0], "Във файл " + path +
                              " са открити 6 документа!\r\nЖелаете ли да бъдат "
                              "импортирани?");
    EXPECT_EQ(Shown()[1].substr(0, Shown()[1].find("\r\r\n")),
              "Импортирането завърши успешно!\r\nОбщ брой: 6 документа!\r\nИмпортирани: 40 "
              "документа!");
    EXPECT_NE(Shown()[1].find("\r\r\nИмпортирането е започнало в "), std::string::npos);
    ASSERT_EQ(seen.size(), 40u);
    EXPECT_EQ(seen[39], "40:105");
    EXPECT_EQ(sessions.size(), 40u); // each line its own work tables
    // The progress form must be gone once the run is over.
    EXPECT_EQ(ui::ProgressForm(), nullptr);

    // Field 0 "abc" on line 4: refused by the count, nothing handed over.
    seen.clear();
    Answer("OK");
    TextImport(File("abc.txt", "1;a\n1;b\n2;c\nabc;d\n3;e\n"), 3, false);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден номер на документ на ред 4: abc");
    EXPECT_TRUE(seen.empty());
}

// A preset kind without a handler, and a kind whose separator is not set: told, nothing read.
TEST_P(TextImportRunTest, AKindWithoutHandlerOrSeparatorReadsNothing) {
    const std::string path = File("k.txt", "1;a\n");
    Answer("OK");
    // Kind 9 is refused by its number alone, although the file exists and is well formed.
    TextImport(path, 9, false);
    EXPECT_EQ(driver_.LastMessage(), "Видът импорт 9 не се поддържа.");
    int lines = 0;
    TextImportHandler h;
    // The counter proves that the missing separator stops the run before the handler sees a line.
    h.Line = [&lines](TextImportRun&, const std::string&, int) { return ++lines > 0; };
    RegisterTextImportHandler(7, h);
    testkit::SetFirmSetting(Server(), 262, 0, 1, 8, "");
    common::ForgetSetting(262, 0, 1, 8);
    Answer("OK");
    TextImport(path, 7, false);
    EXPECT_EQ(driver_.LastMessage(), "Не е зададен разделител за импорт (262-0-1-8)!");
    EXPECT_EQ(lines, 0);
    // Leaving the list or the file dialog ends the import without a word.
    driver_.OnModal("DLGComboBox_Frm", [](ui::Form& f) {
        static_cast<common::TDLGComboBox_Frm&>(f).CancelBtn.Click();
    });
    TextImport({}, 0, false);
    // Still the two refusals from above, so the cancelled list added no message.
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(TextImportRunTest);

} // namespace text_import_test
} // namespace exchange
