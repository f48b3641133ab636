// The one-step bank statement window on both roads: the draft offered back or set aside, the
// day's figures, the entries numbered past deletions, the save with what it leaves behind, and
// the opening from the feature table.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "bank/BankFeatures.h"
#include "bank/OneStepLines.h"
#include "bank/OneStepRecords.h"
#include "bank/StatementDraft.h"
#include "bank/TfmIzvechenie.h"
#include "bank/TfmIzvlRed.h"
#include "cash/TFormSprrazchet.h"
#include "common/ClientSession.h"
#include "common/ServerTableSource.h"
#include "common/WorkSession.h"
#include "documents/DocumentKinds.h"
#include "documents/ExtractedDocuments.h"
#include "documents/TStornoForm.h"
#include "features/FeatureRegistry.h"
#include "ledger/OpenItemFetch.h"
#include "ledger/TIzvlForm.h"
#include "platform/core/DateTime.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/MainWindowMessages.h"
#include "testing/PickLists.h"
#include "testing/PostingLines.h"
#include "testing/ReversalAnswers.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"

namespace bank {
namespace one_step_window_test {

// The statement window with the row dialog's answers scripted.
class ScriptedStatement : public TfmIzvechenie {
public:
    using TfmIzvechenie::TfmIzvechenie;
    // Answers are used up from the front, one for each opening of the dialog. An empty queue
    // stands for a dialog closed with Cancel.
    std::deque<std::vector<DialogLine>> Answers;
    // Holds the lines handed to the dialog at each opening, in order, so a test can look at what a
    // correction was given to edit.
    std::vector<std::vector<DialogLine>> Asked;

protected:
    // Takes the place of the modal dialog: the window's buttons run to the end without a form
    // being shown. The entry kind in the first argument is ignored, so a test has to queue its
    // answers in the order it clicks.
    std::optional<std::vector<DialogLine>> EditEntry(int, std::vector<DialogLine> lines) override {
        // Recorded before the queue is looked at, so an opening that ends as cancelled is still
        // seen in Asked.
        Asked.push_back(std::move(lines));
        if (Answers.empty())
            return std::nullopt;
        // The answer is moved out before pop_front destroys the element it lived in.
        auto next = std::move(Answers.front());
        Answers.pop_front();
        return next;
    }
};

// A line in the shape the row dialog returns: the counter account on the debit side, the bank
// account 503/BNK/ACC1 on the credit side, for receipts and payments alike. The window turns the
// sides for a receipt, so Counter("411", "15", 100, ...) given to Receipt is posted as Dt
// 503/BNK/ACC1 Kt 411/15.
DialogLine Counter(const std::string& account, const std::string& code, double sum,
                   const std::string& text) {
    DialogLine l;
    l.Dt.Sm = account;
    l.Dt.An[0] = code;
    l.Kt.Sm = "503";
    l.Kt.An[0] = "BNK";
    l.Kt.An[1] = "ACC1";
    l.Stoin = sum;
    l.Text = text;
    return l;
}

// Fixture for the statement window: a firm with one bank account and two counter accounts, a
// session for 2025, an empty temp directory and a recording main window. Drafts live in the temp
// directory, so what one window leaves there is what the next one finds when it opens.
class OneStepWindow : public testkit::FirmModes {
protected:
    // Account 503 has two levels, while 411 and 401 have one each. Level kind '2' has a catalogue,
    // in which supplier 7 is the one code entered here; kind '1' has none, so code 15 under 411 is
    // accepted without a row of its own. OR REPLACE lets a row that is already there be
    // overwritten instead of failing the insert.
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec(
            "INSERT OR REPLACE INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip) VALUES"
            " ('1', 'Клиент', 0), ('2', 'Доставчик', 1);"
            "INSERT OR REPLACE INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text) VALUES"
            " ('2', '7', 'Доставчик 7');"
            "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels, MS_L1) VALUES"
            " ('503', 'Разплащателна сметка в лева', 2, '0'), ('411', 'Клиенти', 1, '1'),"
            " ('401', 'Доставчици', 1, '2');"
            "INSERT INTO DBKart.Banks (ID, Text_text) VALUES ('BNK', 'Банка Пример');"
            "INSERT INTO DBKart.BankSSm (Id, Text_text, Smetka, NivoBanka, NivoSmetka,"
            " NivoZaSaldo) VALUES ('ACC1', 'BNK', '503', 1, 2, 2);"
            "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
            " (2025, 2, '2025-02-01', '2025-02-28');");
    }
    // The base comes first, then the session is set. The mask decides the form of the figures the
    // tests compare, such as "1 070.00", and the work year has to cover the February 2025 dates
    // they type.
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::UseWorkYear({.Amount = "#,##0.00", .Prices = false});
        s.RateMask = "0.00000";
        s.WorkYear = 2025;
        s.WorkPeriodStart = core::EncodeDate(2025, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2025, 12, 31);
        // The process id and the mode are part of the name, so test processes running side by side
        // do not find each other's drafts.
        s.TempDir = ::testing::TempDir() + "/one_step_window_" + std::to_string(::getpid()) + "_" +
                    std::to_string(static_cast<int>(GetParam()));
        // Tests of one process and one mode share this directory. A draft left in it would make
        // the next window ask about it as it opens, with no answer prepared.
        std::filesystem::remove_all(s.TempDir);
        std::filesystem::create_directories(s.TempDir);
        main_ = ui::MakeForm<testkit::RecordingMainWindow>();
        ui::App().SetMainForm(main_.get());
    }
    // Undone in the reverse order of SetUp: the application lets go of the main form before the
    // form is destroyed, and the base goes last.
    void TearDown() override {
        ui::App().SetMainForm(nullptr);
        main_.reset();
        // The directory is removed while the session still holds its path; with the path cleared
        // first there would be nothing left to tell which directory to delete.
        std::filesystem::remove_all(common::CurrentSession().TempDir);
        common::CurrentSession().TempDir.clear();
        FirmModes::TearDown();
    }
    std::string Temp() const { return common::CurrentSession().TempDir; }

    // The question about a found draft comes up in here, so a test that expects it sets the answer
    // before calling Open.
    ui::Owned<ScriptedStatement> Open() {
        auto f = ui::MakeForm<ScriptedStatement>();
        f->Show();
        return f;
    }
    // Fills in the four fields an entry needs. The last step moves the focus to the receipt
    // button, so the number field is left the way a user would leave it and its exit handling has
    // run before any click.
    void Header(ScriptedStatement& f, const std::string& num, const std::string& date) {
        driver_.SetText(f.edBank, "BNK");
        driver_.SetText(f.edBankSm, "ACC1");
        driver_.SetText(f.MaskEdit1, date);
        driver_.SetText(f.NDocE, num);
        driver_.Focus(f.Button1);
    }
    // The answer is queued first because the click asks for the entry before it returns. The lines
    // given make up one entry.
    void Receipt(ScriptedStatement& f, std::vector<DialogLine> lines) {
        f.Answers.push_back(std::move(lines));
        driver_.Click(f.Button1);
    }
    // The same steps as Receipt on the payment button; the lines have the same shape, with the
    // counter account on the debit side.
    void Payment(ScriptedStatement& f, std::vector<DialogLine> lines) {
        f.Answers.push_back(std::move(lines));
        driver_.Click(f.Button2);
    }
    // A draft of statement 15 of 03.02.2025 whose first entry is a payment.
    std::string WriteDayDraft() {
        auto f = Open();
        Header(*f, "15", "03.02.2025");
        Payment(*f, {Counter("401", "7", 30, "Доставка")});
        Receipt(*f, {Counter("411", "15", 100, "Плащане")});
        // The draft's name is made of the document kind, the statement number and the date.
        // Callers use this path after the window is closed, so emptying the lines must leave the
        // file where it is.
        const std::string path = Temp() + "/7098_15_03.02.2025.bin";
        EXPECT_TRUE(std::filesystem::exists(path));
        f->Lines()->EmptyDataSet(); // nothing more written on close
        return path;
    }
    std::string Shown(ui::Label& l) { return l.Caption(); }

    // The application's main form during a test. Its Opened list keeps the requests to open a
    // feature, and a statement reopened by extraction is found among its components.
    ui::Owned<testkit::RecordingMainWindow> main_;
};

TEST_P(OneStepWindow, ADraftIsOfferedBackOrDeleted) {
    const std::string path = WriteDayDraft();
    // The answer has to be in place before Open, because the question is asked while the window is
    // being shown.
    driver_.OnModal("*", driver_.PressButton("Yes"));
    auto f = Open();
    EXPECT_EQ(driver_.LastMessage(), "Открито е незавършено извлечение №15 от дата 03.02.2025\r\n"
                                     "Желаете ли да използвате намерените данни?");
    EXPECT_EQ(f->Lines()->RecordCount(), 2);
    EXPECT_EQ(f->edBank.Text(), "BNK");
    EXPECT_EQ(f->edBankSm.Text(), "ACC1");
    EXPECT_EQ(f->NDocE.Text(), "15");
    EXPECT_EQ(f->MaskEdit1.Text(), "03.02.2025");
    // With no earlier statement the old balance is zero, so 100 received less 30 paid gives 70.00.
    // The figures are worked out again from the restored lines.
    EXPECT_EQ(Shown(f->NovoSaldo), "70.00");
    f.reset();

    driver_.OnModal("*", driver_.PressButton("No"));
    auto g = Open();
    // Answering No does more than skip the draft: the file is deleted, so the next window will not
    // ask about it.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(g->Lines()->IsEmpty());
}

TEST_P(OneStepWindow, ABadDraftIsSetAsideAndTheWindowStartsEmpty) {
    const std::string path = WriteDayDraft();
    // The file cut after its field list.
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        // The whole valid draft is kept in memory, since the file is about to be replaced by one
        // that serves to measure the header.
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::remove(path);
    auto table = std::unique_ptr<data::MemTable>();
    ASSERT_TRUE(common::BorrowServerTable(table, "SIzvlRed", true, 0));
    // An empty table with the draft's structure writes the field list and no rows, so the size of
    // this file is the offset at which the first row begins in the real draft.
    WriteDraft(*table, path);
    const auto header = std::filesystem::file_size(path);
    // Makes sure the real draft does have rows after its field list; otherwise the cut below would
    // not fall inside one.
    ASSERT_LT(header, bytes.size());
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // Three bytes past the field list end the file in the middle of the first row, which is
        // why the message names row 1. The stream closes with its block, so the bytes are on disk
        // before the window looks for drafts.
        out.write(bytes.data(), static_cast<std::streamsize>(header) + 3);
    }
    driver_.OnModal("*", driver_.PressButton("OK"));
    auto f = Open();
    // rfind with position 0 tests for a prefix: the reason after the colon is left open, while the
    // file name and the row must match.
    EXPECT_EQ(driver_.LastMessage().rfind(
                  "Файлът 7098_15_03.02.2025.bin не може да бъде прочетен (ред 1): ", 0),
              0u)
        << driver_.LastMessage();
    EXPECT_NE(driver_.LastMessage().find("7098_15_03.02.2025.bin.bad"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
    // The unreadable file is renamed and not deleted, so its contents can still be looked at, and
    // under the new name it is no longer offered as a draft.
    EXPECT_TRUE(std::filesystem::exists(path + ".bad"));
    EXPECT_TRUE(f->Lines()->IsEmpty());
}

TEST_P(OneStepWindow, ADraftNameKeepsTheNumberInsideTemp) {
    auto f = Open();
    Header(*f, "15/../x", "03.02.2025");
    // Slashes and dots of the number are written as %2F and %2E, so "/../" becomes "%2F%2E%2E%2F"
    // and the path cannot climb out of the temp directory. The dots of the date stay as they are.
    EXPECT_EQ(f->DraftPath(), Temp() + "/7098_15%2F%2E%2E%2Fx_03.02.2025.bin");
}

TEST_P(OneStepWindow, TheDayIsSavedAndTheWindowOpensAgain) {
    // Statement 14 of the day before brings the balance to 1,000.00.
    {
        auto f = Open();
        Header(*f, "14", "02.02.2025");
        Receipt(*f, {Counter("411", "15", 1000, "Вноска")});
        // Answers the questions that follow a save. They are asked inside the click, so this has
        // to stand before it.
        testkit::AnswerAfterSave(driver_);
        driver_.Click(f->BitBtn1);
    }
    // The first save also asked for the window to be opened again; clearing the list leaves the
    // second save's request alone for the check below.
    main_->Opened.clear();
    auto f = Open();
    Header(*f, "15", "03.02.2025");
    // The old balance comes from the statement saved for the day before, as soon as the bank
    // account and the date are known.
    EXPECT_EQ(Shown(f->StaroSaldo), "1 000.00");
    Receipt(*f, {Counter("411", "15", 100, "Плащане")});
    Payment(*f, {Counter("401", "7", 30, "Доставка")});
    EXPECT_EQ(Shown(f->PRIHCap), "100.00");
    EXPECT_EQ(Shown(f->RazhCap), "30.00");
    // 1,000.00 brought forward, plus 100.00 received, less 30.00 paid.
    EXPECT_EQ(Shown(f->NovoSaldo), "1 070.00");
    // Checked before the save, so that the file's absence afterwards shows that the save removed
    // it.
    ASSERT_TRUE(std::filesystem::exists(Temp() + "/7098_15_03.02.2025.bin"));

    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->BitBtn1);
    // One request to open the same window again, which gives the user an empty statement for the
    // next day.
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 709, 7098}}));
    EXPECT_FALSE(std::filesystem::exists(Temp() + "/7098_15_03.02.2025.bin"));
    EXPECT_TRUE(FindDrafts(Temp(), 7098).empty());
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MIzvl WHERE BankAcc = 'ACC1'"), 2);
    // The last stored document alone is read, so the 1,000.00 of statement 14 is not among the
    // lines. The receipt has the bank on the debit side, the payment on the credit side.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 7098)),
              (std::vector<std::string>{"Dt 503/BNK/ACC1 Kt 411/15 100.00",
                                        "Dt 401/7 Kt 503/BNK/ACC1 30.00"}));
}

TEST_P(OneStepWindow, AStoredStatementComesBackForASecondSave) {
    auto f = Open();
    Header(*f, "15", "03.02.2025");
    Receipt(*f, {Counter("411", "15", 100, "Плащане")});
    Payment(*f, {Counter("401", "7", 30, "Доставка")});
    // The head is filled in by hand with the figures that go with the two entries: 100 in, 30 out,
    // 70 as the new balance.
    OneStepHead h;
    h.Date = "03.02.2025";
    h.Num = "15";
    h.Bank = "BNK";
    h.BankAcc = "ACC1";
    h.Prihod = 100;
    h.Razhod = 30;
    h.NewSaldo = 70;
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    ASSERT_TRUE(data::CreateDocumentRecordSet(records, stream));
    // Puts the head and the lines into the stored form of the document without saving it, so the
    // loading can be tested apart from the register.
    AppendOneStepRecords(h, *f->Lines(), *records);
    // With the lines emptied the window writes no draft as it closes. The draft already written by
    // the two entries is removed after the window is gone; left there, it would be offered to the
    // next window.
    f->Lines()->EmptyDataSet();
    f.reset();
    std::filesystem::remove(Temp() + "/7098_15_03.02.2025.bin");

    RegisterBankFeatures();
    const auto* kind = documents::FindDocumentKind(7098);
    // The pointer is tested before its members are read, and the assertion stops the test here if
    // the registration gave the kind no loader.
    ASSERT_TRUE(kind != nullptr && kind->Extraction.Load);
    EXPECT_EQ(kind->Extraction.Feature, 7098);
    auto g = Open();
    ASSERT_TRUE(g->LoadStored(*records));
    EXPECT_EQ(g->edBank.Text(), "BNK");
    EXPECT_EQ(g->edBankSm.Text(), "ACC1");
    EXPECT_EQ(g->NDocE.Text(), "15");
    EXPECT_EQ(g->MaskEdit1.Text(), "03.02.2025");
    EXPECT_EQ(g->Lines()->RecordCount(), 2);
    EXPECT_EQ(g->PRIHCap.Caption(), "100.00");
    EXPECT_EQ(g->NovoSaldo.Caption(), "70.00");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(g->BitBtn1);
    // The loaded copy must post the same two lines as were typed, sides, codes and order included.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 7098)),
              (std::vector<std::string>{"Dt 503/BNK/ACC1 Kt 411/15 100.00",
                                        "Dt 401/7 Kt 503/BNK/ACC1 30.00"}));
}

TEST_P(OneStepWindow, EntriesAreNumberedPastDeletedOnes) {
    auto f = Open();
    Header(*f, "15", "03.02.2025");
    for (int i = 1; i <= 3; ++i)
        Receipt(*f, {Counter("411", "15", 10 * i, "Ред")});
    // The line of entry 2 deleted.
    f->Shown()->SetRecNo(2);
    // Deleting asks for confirmation, so the Yes is set before the click.
    driver_.OnModal("*", driver_.PressButton("Yes"));
    driver_.Click(f->Button3);
    Payment(*f, {Counter("401", "7", 5, "Такса")});
    auto& lines = *f->Lines();
    lines.Last();
    // Entries 1 and 3 are left after the deletion. The next number is one past the highest, 3 + 1
    // = 4; counting the entries would give 3 again and join the payment to an entry that exists.
    EXPECT_EQ(lines.FieldByName("Red").AsInteger(), 4);
    // The correction of entry 3 shows its one line.
    f->Shown()->SetRecNo(2);
    // No answer is queued, so the correction ends as cancelled and changes nothing; the test reads
    // what the dialog was given. With entry 2 gone, the second record is entry 3, the one of 30.
    driver_.Click(f->Button4);
    ASSERT_FALSE(f->Asked.empty());
    ASSERT_EQ(f->Asked.back().size(), 1u);
    EXPECT_DOUBLE_EQ(f->Asked.back()[0].Stoin, 30);
    // The line goes back to the dialog in the dialog's own shape, with the counter account on the
    // debit side although the receipt is kept with it on the credit side.
    EXPECT_EQ(f->Asked.back()[0].Dt.Sm, "411");
}

TEST_P(OneStepWindow, ARequiredFieldLeftEmptyRefusesTheEntry) {
    auto f = Open();
    driver_.SetText(f->edBank, "BNK");
    driver_.OnModal("*", driver_.PressButton("OK"));
    // An answer is ready, so the empty table at the end comes from the refusal and not from a
    // dialog that was cancelled.
    f->Answers.push_back({Counter("411", "15", 10, "Ред")});
    driver_.Click(f->Button1);
    EXPECT_EQ(driver_.LastMessage(), "Има непопълнени полета!");
    EXPECT_TRUE(f->Lines()->IsEmpty());
}

// A bank or an account not in its catalogue is refused by name and code.
TEST_P(OneStepWindow, ACodeNotInItsCatalogueIsRefusedByName) {
    auto f = Open();
    driver_.OnModal("*", driver_.PressButton("OK"));
    driver_.SetText(f->edBank, "XYZ");
    // The code is checked when its field is left, so moving the focus is what brings up the
    // message.
    driver_.Focus(f->edBankSm);
    EXPECT_EQ(driver_.LastMessage(), "Няма банка с код XYZ в картотеката!");
    driver_.OnModal("*", driver_.PressButton("OK"));
    // The bank is put right first, so that the second message can be about the account alone.
    driver_.SetText(f->edBank, "BNK");
    driver_.Focus(f->edBankSm);
    driver_.SetText(f->edBankSm, "NOACC");
    driver_.Focus(f->NDocE);
    EXPECT_EQ(driver_.LastMessage(), "Няма банкова сметка с код NOACC в картотеката!");
}

TEST_P(OneStepWindow, TheFeatureTableOpensBothWindows) {
    RegisterBankFeatures();
    for (const auto& [name, ned] :
         {std::pair{"TfmIzvechenie", 7098}, std::pair{"TfmIzvechenieVal", 7099}}) {
        const auto* factory = features::FindFeatureForm(name);
        ASSERT_NE(factory, nullptr) << name;
        features::FeatureCall call;
        ui::Form& form = (*factory)(nullptr, call);
        // The form was made without an owner and comes back as a plain reference, so the test
        // takes it over to have it destroyed at the end of the round, also when an expectation
        // fails.
        std::unique_ptr<ui::Form> owned(&form);
        EXPECT_EQ(form.Tag(), ned);
    }
}

// A reversal takes the statement out of the statement register and adds a document of its own; the
// original stays in the document register.
TEST_P(OneStepWindow, StornoFromTheWindowReversesTheStatement) {
    auto f = Open();
    Header(*f, "15", "03.02.2025");
    Receipt(*f, {Counter("411", "15", 100, "Плащане")});
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->BitBtn1);
    ASSERT_EQ(Number("SELECT COUNT(*) FROM DBSys.MIzvl WHERE BankAcc = 'ACC1'"), 1);
    // The two halves of the document number are read from the register, where this is the one
    // document of its kind so far. They are joined with a dash and split again below to be typed
    // into the reversal window.
    const std::string sar = Value("SELECT SAR1 || '-' || SAR2 FROM DbSysD.SYS_VD_D"
                                  " WHERE NED = 7098")
                                .AsString();
    const std::string sar1 = sar.substr(0, sar.find('-'));
    const std::string sar2 = sar.substr(sar.find('-') + 1);
    driver_.OnModal("TStornoForm", [&](ui::Form& form) {
        auto& d = dynamic_cast<documents::TStornoForm&>(form);
        testkit::FillReversal(driver_, d, {"03.02.2025", "2025", "2", sar1, sar2, "Грешна сума"});
    });
    // The reversal is saved as a document too, so its own questions need a second set of answers.
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->SpeedButton4);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MIzvl WHERE BankAcc = 'ACC1'"), 0);
    // The original and its reversal.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 7098"), 2);
    // The reversal repeats the posting on the same sides with a negative amount; it does not swap
    // debit and credit.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 7098)),
              (std::vector<std::string>{"Dt 503/BNK/ACC1 Kt 411/15 -100.00"}));
}

TEST_P(OneStepWindow, ExtractionFromTheWindowReopensTheSavedStatement) {
    // Registration gives kind 7098 its loader, which extraction needs to bring the document back
    // into a window.
    RegisterBankFeatures();
    auto f = Open();
    Header(*f, "15", "03.02.2025");
    Receipt(*f, {Counter("411", "15", 100, "Плащане")});
    Payment(*f, {Counter("401", "7", 30, "Доставка")});
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->BitBtn1);
    const std::string sar = Value("SELECT SAR1 || '-' || SAR2 FROM DbSysD.SYS_VD_D"
                                  " WHERE NED = 7098")
                                .AsString();
    driver_.OnModal("IzvlForm", [&](ui::Form& form) {
        auto& d = dynamic_cast<ledger::TIzvlForm&>(form);
        driver_.SetText(d.GodE, "2025");
        driver_.SetText(d.MesE, "2");
        driver_.SetText(d.ANE1, sar.substr(0, sar.find('-')));
        driver_.SetText(d.ANE2, sar.substr(sar.find('-') + 1));
        // Moves the focus off the second number field, so that it has been left before the button
        // is pressed.
        driver_.Focus(d.ANE1);
        driver_.Click(d.IzvlB);
    });
    // Statement 15 is in the register: the number is named once, nothing is refused.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The program's extraction window, as the program installs it.
    documents::SetExtractWindowFactory([](documents::ExtractWindowValues& v) {
        return ledger::AskExtractedDocumentNumbers(v.NED, v.Year, v.Month, v.Sar1, v.Sar2);
    });
    driver_.Click(f->SpeedButton5);
    // The factory is global to the program, so it is taken out again and later tests do not
    // inherit it.
    documents::SetExtractWindowFactory(nullptr);
    TfmIzvechenie* back = nullptr;
    // The reopened statement is a new window owned by the main form, separate from f, so it is
    // looked up among the main form's components.
    for (int i = 0; i < main_->ComponentCount(); ++i)
        if (auto* w = dynamic_cast<TfmIzvechenie*>(main_->Components(i)))
            back = w;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->MaskEdit1.Text(), "03.02.2025");
    EXPECT_EQ(back->NDocE.Text(), "15");
    EXPECT_EQ(back->edBank.Text(), "BNK");
    EXPECT_EQ(back->edBankSm.Text(), "ACC1");
    EXPECT_EQ(back->Lines()->RecordCount(), 2);
    // Totals are whole numbers in ten-thousandths, so 100.00 is held as 1,000,000.
    EXPECT_EQ(back->Totals().Prihod, 100 * 10000);
    EXPECT_EQ(back->Totals().Razhod, 30 * 10000);
    // The stored statement stays posted until its reversal: its copy in the window stands in
    // its place, so it counts once.
    EXPECT_EQ(back->PRIHCap.Caption(), "100.00");
    EXPECT_EQ(back->RazhCap.Caption(), "30.00");
    EXPECT_EQ(back->StaroSaldo.Caption(), "0.00");
    EXPECT_EQ(back->NovoSaldo.Caption(), "70.00");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(back->BitBtn1);
    // The second save adds a new document beside the first one; it does not overwrite it.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 7098"), 2);
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 7098)),
              (std::vector<std::string>{"Dt 503/BNK/ACC1 Kt 411/15 100.00",
                                        "Dt 401/7 Kt 503/BNK/ACC1 30.00"}));
}

// The row dialog as the statement window opens it for a receipt.
class RowDialog : public OneStepWindow {
protected:
    // Hides the Open of the base fixture: a test here that wants the statement window has to write
    // OneStepWindow::Open(). The kind is set before Prepare, and Prepare comes before Show. The
    // last argument is the bank account with its levels, the unused ones left empty.
    ui::Owned<TfmIzvlRed> Open() {
        auto d = ui::MakeForm<TfmIzvlRed>();
        d->Vid = 100;
        d->Prepare("Банка Пример", "ACC1", "03.02.2025", "15", "503/BNK/ACC1///");
        d->Show();
        return d;
    }
    // Enters one line from start to finish. Return on the account must come before the code,
    // because the level fields follow from the account just confirmed.
    void Line(TfmIzvlRed& d, const std::string& account, const std::string& code,
              const std::string& sum) {
        driver_.Click(d.BitBtn2);
        driver_.SetText(d.smE, account);
        driver_.PressKey(d, ui::VK_RETURN);
        driver_.SetText(d.EEE[0], code);
        driver_.SetText(d.edSum, sum);
        driver_.Click(d.BitBtn5);
    }
};

TEST_P(RowDialog, OkOnlyWhenTheLinesMakeTheStatedAmount) {
    auto d = Open();
    driver_.SetText(d->Edit1, "100");
    // 60 of the stated 100 leaves 40 open, so OK stays off; the next line of 40 closes the gap and
    // switches it on.
    Line(*d, "411", "15", "60");
    EXPECT_FALSE(d->OKBtn.Enabled());
    Line(*d, "401", "7", "40");
    EXPECT_TRUE(d->OKBtn.Enabled());
    const auto lines = d->Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].Dt.Sm, "401");
    EXPECT_EQ(lines[1].Dt.An[0], "7");
    // The user typed the counter account alone; the bank side comes from the account string given
    // to Prepare.
    EXPECT_EQ(lines[1].Kt.Sm, "503");
    EXPECT_EQ(lines[1].Kt.An[1], "ACC1");

    auto e = Open();
    driver_.SetText(e->Edit1, "100");
    Line(*e, "411", "15", "60");
    driver_.OnModal("*", driver_.PressButton("OK"));
    // 60 + 40.01 = 100.01, one hundredth over the stated amount, is already refused, so there is
    // no tolerance upwards.
    Line(*e, "401", "7", "40.01");
    EXPECT_EQ(driver_.LastMessage(), "Надхвъляте посочената сума (100.00)!!!");
    EXPECT_FALSE(e->OKBtn.Enabled());
}

TEST_P(RowDialog, ACodeOfACatalogueLevelMustBeInIt) {
    auto d = Open();
    driver_.SetText(d->Edit1, "100");
    driver_.Click(d->BitBtn2);
    driver_.SetText(d->smE, "401");
    driver_.PressKey(*d, ui::VK_RETURN);
    EXPECT_EQ(d->LLL[0].Caption(), "Доставчик");
    // A code with quotes in it has to be looked up as plain text. Pasted into the SQL its
    // condition would hold for any row, and the missing code would pass as found.
    driver_.SetText(d->EEE[0], "7' OR '1'='1");
    driver_.OnModal("*", driver_.PressButton("OK"));
    driver_.Focus(d->edSum);
    EXPECT_EQ(driver_.LastMessage(), "Доставчик с код 7' OR '1'='1 липсва в картотеката!");
    driver_.SetText(d->EEE[0], "7");
    driver_.Focus(d->edSum);
    EXPECT_EQ(d->TTT[0].Caption(), "Доставчик 7");
    // No line has been taken yet, so the whole stated amount is proposed.
    EXPECT_EQ(d->edSum.Text(), "100");
}

TEST_P(RowDialog, AnAmountWithAStarBecomesItsVatAndTwinLinesAreRefused) {
    auto d = Open();
    driver_.SetText(d->Edit1, "100");
    Line(*d, "411", "15", "120*");
    ASSERT_EQ(d->Lines().size(), 1u);
    // The star treats the amount as one with VAT in it: 120 holds 100 net and 20 tax at 20%, and
    // the line keeps the 20.
    EXPECT_DOUBLE_EQ(d->Lines()[0].Stoin, 20);
    // Account and code repeat the first line while the amount differs, 10 against 20, and the line
    // is still refused: the amount does not make two lines distinct.
    Line(*d, "411", "15", "10");
    EXPECT_EQ(driver_.LastMessage(), "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n"
                                     "Дублиран ред - този документ вече е обработен !");
    EXPECT_EQ(d->Lines().size(), 1u);
    driver_.OnModal("*", driver_.PressButton("OK"));
    driver_.OnModal("*", driver_.PressButton("OK"));
    // Leaving the field may bring up more than one message, so the count is kept and the first new
    // one is checked, not the last.
    const auto before = driver_.Messages().size();
    driver_.SetText(d->Edit1, "abc");
    driver_.Focus(d->BitBtn2);
    ASSERT_GT(driver_.Messages().size(), before);
    EXPECT_EQ(driver_.Messages()[before].Text, "Невалидни данни за числово поле!");
    EXPECT_EQ(d->Edit1.Text(), "");
}

TEST_P(RowDialog, TheStatementTakesTheDialogsLinesWithTheBankSide) {
    // The plain window, not the scripted one, so the click opens the real row dialog and the
    // handler below works in it.
    auto f = ui::MakeForm<TfmIzvechenie>();
    f->Show();
    driver_.SetText(f->edBank, "BNK");
    driver_.SetText(f->edBankSm, "ACC1");
    driver_.SetText(f->MaskEdit1, "03.02.2025");
    driver_.SetText(f->NDocE, "15");
    driver_.Focus(f->Button1);
    driver_.OnModal("fmIzvlRed", [this](ui::Form& form) {
        auto& d = static_cast<TfmIzvlRed&>(form);
        EXPECT_EQ(d.LNapr.Caption().rfind("503/BNK/ACC1", 0), 0u) << d.LNapr.Caption();
        driver_.SetText(d.Edit1, "100");
        Line(d, "411", "15", "100");
        driver_.Click(d.OKBtn);
    });
    driver_.Click(f->Button1);
    auto& lines = *f->Lines();
    ASSERT_EQ(lines.RecordCount(), 1);
    lines.First();
    // The dialog returns the bank on the credit side; for a receipt the window stores it on the
    // debit side, with 411 as the credit account.
    EXPECT_EQ(lines.FieldByName("Smetka").AsString(), "503");
    EXPECT_EQ(lines.FieldByName("A2").AsString(), "ACC1");
    EXPECT_EQ(lines.FieldByName("SmetkaKT").AsString(), "411");
    EXPECT_EQ(lines.FieldByName("A1Kt").AsString(), "15");
    EXPECT_DOUBLE_EQ(lines.FieldByName("Stoin").AsFloat(), 100);
    EXPECT_EQ(f->PRIHCap.Caption(), "100.00");
}

TEST_P(RowDialog, F11OffersTheDirectionsOfTheMovementsKind) {
    // The directions are kept in two tables, one for each kind of movement. Row '9' stands in the
    // other table and must not show up in the list for a receipt.
    Exec("INSERT INTO DBKart.Bank1LvNprDt (Id, Text_text, Smetka, MSmetka) VALUES"
         " ('1', 'Плащане от клиент', '411', ''), ('2', 'Лихва', '401', '');"
         "INSERT INTO DBKart.Bank1LvNprKt (Id, Text_text, Smetka, MSmetka) VALUES"
         " ('9', 'Такса', '401', '');");
    auto d = Open();
    driver_.SetText(d->Edit1, "100");
    driver_.Click(d->BitBtn2);
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "Id", offered, data::Value("1"));
    int key = ui::VK_F11;
    d->smEKeyUp(key);
    EXPECT_EQ(offered, (std::vector<std::string>{"1", "2"}));
    // The chosen direction brings its account with it: the name and the level field appear as if
    // the account had been typed and confirmed.
    EXPECT_EQ(d->smE.Text(), "411");
    EXPECT_EQ(d->smL.Caption(), "Клиенти");
    EXPECT_TRUE(d->EEE[0].Visible());
}

TEST_P(RowDialog, ARecalledAccountAndCodeComeBackWithPlus) {
    auto d = Open();
    driver_.SetText(d->Edit1, "100");
    // The first line gives the dialog an account and a code to recall.
    Line(*d, "401", "7", "60");
    driver_.Click(d->BitBtn2);
    char32_t plus = U'+';
    d->smEKeyPress(plus);
    EXPECT_EQ(d->smE.Text(), "401");
    // The handler gets the variable itself, so the character is set afresh before each call.
    plus = U'+';
    d->ZipKeyPress(0, plus);
    EXPECT_EQ(d->EEE[0].Text(), "7");
    EXPECT_EQ(d->TTT[0].Caption(), "Доставчик 7");
    // The rest of the stated amount is proposed; "+" in the text names the code.
    EXPECT_EQ(d->edSum.Text(), "40");
    plus = U'+';
    d->edTextKeyPress(plus);
    EXPECT_EQ(d->edText.Text(), "7 - Доставчик 7 ф.№");
}

TEST_P(RowDialog, TheCurrencyDialogComparesTheCurrencyQuantities) {
    auto d = ui::MakeForm<TfmIzvlRedVal>();
    d->Vid = 100;
    d->Prepare("Банка Пример", "ACC1", "03.02.2025", "15", "503/BNK/ACC1///");
    d->PrepareCurrency("Евро", "1.95583");
    d->Show();
    driver_.SetText(d->Edit2, "1000");
    driver_.Focus(d->BitBtn2);
    EXPECT_EQ(d->Edit2.Text(), "1 000.00");
    // 1,000 at 1.95583 is 1,955.83. Both fields are filled when the quantity field is left, which
    // is why the focus moves first.
    EXPECT_EQ(d->Edit1.Text(), "1 955.83");
    EXPECT_FALSE(d->Edit1.Visible());
    // A line in currency: the rate is the dialog's, the leva value follows the quantity.
    auto line = [&](const std::string& code, const std::string& kol) {
        driver_.Click(d->BitBtn2);
        driver_.SetText(d->smE, "411");
        driver_.PressKey(*d, ui::VK_RETURN);
        EXPECT_TRUE(d->edKol.Visible());
        EXPECT_EQ(d->ValKurs.Text(), "1.95583");
        driver_.SetText(d->EEE[0], code);
        driver_.SetText(d->edKol, kol);
        // Leaving the quantity field works out the leva value, so this has to come before the line
        // is taken.
        driver_.Focus(d->edText);
        driver_.Click(d->BitBtn5);
    };
    line("15", "600");
    EXPECT_FALSE(d->OKBtn.Enabled());
    // Another code than in the first line, since two lines with the same account and code would be
    // refused as twins.
    line("16", "400");
    EXPECT_TRUE(d->OKBtn.Enabled());
    const auto lines = d->Lines();
    ASSERT_EQ(lines.size(), 2u);
    // 600 × 1.95583 = 1,173.498, rounded to 1,173.50. The quantity is put on both sides of the
    // line.
    EXPECT_DOUBLE_EQ(lines[0].Stoin, 1173.50);
    EXPECT_DOUBLE_EQ(lines[0].KolKT, 600);
    EXPECT_DOUBLE_EQ(lines[0].KolDT, 600);
    EXPECT_EQ(d->DBText1.Caption(), "1 000.00");
    // The rounded lines add up to the stated value: 1,173.50 + 782.33 = 1,955.83.
    EXPECT_EQ(d->DBText2.Caption(), "1 955.83");
    driver_.OnModal("*", driver_.PressButton("OK"));
    // The lines already make 1,000.00 in currency, so one more hundredth is too much. The limit is
    // checked and named in currency, not in leva.
    line("17", "0.01");
    EXPECT_EQ(driver_.LastMessage(), "Надхвъляте посоченото кол. валута (1 000.00)!!!");
    EXPECT_FALSE(d->OKBtn.Enabled());
}

TEST_P(RowDialog, TheCurrencyStatementTakesItsEntriesFromTheCurrencyDialog) {
    Exec("INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text, SText) VALUES"
         " (2, 'Евро', 'EUR')");
    auto f = ui::MakeForm<TfmIzvechenieVal>();
    f->Show();
    driver_.SetText(f->edBank, "BNK");
    driver_.SetText(f->edBankSm, "ACC1");
    driver_.SetText(f->MaskEdit1, "03.02.2025");
    driver_.SetText(f->edValuta, "2");
    driver_.SetText(f->edKurs, "1.95583");
    driver_.SetText(f->NDocE, "15");
    driver_.Focus(f->Button1);
    // Kept outside the handler because the dialog is gone once the click returns.
    std::string caption;
    driver_.OnModal("fmIzvlRed", [&](ui::Form& form) {
        auto& d = dynamic_cast<TfmIzvlRedVal&>(form);
        caption = d.Caption();
        EXPECT_EQ(d.KursL.Text(), "1.95583");
        driver_.SetText(d.Edit2, "1000");
        driver_.Click(d.BitBtn2);
        driver_.SetText(d.smE, "411");
        driver_.PressKey(d, ui::VK_RETURN);
        driver_.SetText(d.EEE[0], "15");
        driver_.SetText(d.edKol, "1000");
        driver_.Focus(d.edText);
        driver_.Click(d.BitBtn5);
        driver_.Click(d.OKBtn);
    });
    driver_.Click(f->Button1);
    EXPECT_EQ(caption, "Приход");
    auto& lines = *f->Lines();
    ASSERT_EQ(lines.RecordCount(), 1);
    lines.First();
    // The leva value and the currency quantity are stored side by side: Stoin holds 1,955.83, Prih
    // holds 1,000. The day's figures in the window are added up in currency.
    EXPECT_DOUBLE_EQ(lines.FieldByName("Stoin").AsFloat(), 1955.83);
    EXPECT_DOUBLE_EQ(lines.FieldByName("Prih").AsFloat(), 1000);
    EXPECT_EQ(lines.FieldByName("IzvlKurs").AsString(), "1.95583");
    EXPECT_EQ(f->PRIHCap.Caption(), "1 000.00");

    // The correction states the entry by its currency quantity.
    std::string stated;
    std::size_t shown = 0;
    driver_.OnModal("fmIzvlRed", [&](ui::Form& form) {
        auto& d = dynamic_cast<TfmIzvlRedVal&>(form);
        stated = d.Edit2.Text();
        shown = d.Lines().size();
        // Closes the dialog without taking anything over, so the statement must still have its one
        // entry afterwards.
        driver_.Click(d.BitBtn7);
    });
    // The correction works on the current row, so the cursor is set before the click.
    f->Shown()->First();
    driver_.Click(f->Button4);
    EXPECT_EQ(stated, "1 000.00");
    EXPECT_EQ(shown, 1u);
    EXPECT_EQ(f->Lines()->RecordCount(), 1);
}

// A supplier account kept by settlements (credit balance proposed) with a posted balance.
class SettlementDialog : public RowDialog {
protected:
    // The base goes first: the update needs the row of account 401 to be there already.
    void Prepare(testkit::TestServer& server) override {
        RowDialog::Prepare(server);
        server.FirmExec("UPDATE DBPelva.MS SET MS_Raz = 2 WHERE Ms_id = '401'");
    }
};

TEST_P(SettlementDialog, AnAccountOfKindTwoProposesItsCreditBalance) {
    {
        auto f = OneStepWindow::Open();
        // A receipt against 401/7 credits the supplier with 500. It has to be saved, as the
        // balance proposed later is taken from what is posted.
        Header(*f, "14", "02.02.2025");
        Receipt(*f, {Counter("401", "7", 500, "Аванс")});
        testkit::AnswerAfterSave(driver_);
        driver_.Click(f->BitBtn1);
    }
    auto d = ui::MakeForm<TfmIzvlRed>();
    d->Vid = 200;
    d->Prepare("Банка Пример", "ACC1", "03.02.2025", "15", "503/BNK/ACC1///");
    d->Show();
    driver_.SetText(d->Edit1, "800");
    driver_.Click(d->BitBtn2);
    driver_.SetText(d->smE, "401");
    driver_.PressKey(*d, ui::VK_RETURN);
    driver_.SetText(d->EEE[0], "7");
    driver_.Focus(d->edText);
    // The posted credit balance of 500 is proposed, not the stated 800 that an account without
    // settlements would get.
    EXPECT_EQ(d->edSum.Text(), "500");
}

// The line panel shows quantity and rate only for an account kept with quantities; the
// currency dialog always shows them.
TEST_P(RowDialog, QuantityAndRateFollowTheAccountExceptInTheCurrencyDialog) {
    auto d = Open();
    driver_.SetText(d->Edit1, "100");
    driver_.Click(d->BitBtn2);
    // Checked before an account is entered and again after 411, which is not kept with quantities:
    // the fields stay hidden both times.
    EXPECT_FALSE(d->edKol.Visible());
    EXPECT_FALSE(d->ValKurs.Visible());
    driver_.SetText(d->smE, "411");
    driver_.PressKey(*d, ui::VK_RETURN);
    EXPECT_FALSE(d->edKol.Visible());

    auto c = ui::MakeForm<TfmIzvlRedVal>();
    c->Vid = 100;
    c->Prepare("Банка Пример", "ACC1", "03.02.2025", "15", "503/BNK/ACC1///");
    c->PrepareCurrency("Евро", "1.95583");
    c->Show();
    driver_.SetText(c->Edit2, "100");
    driver_.Click(c->BitBtn2);
    // Shown as soon as the line is opened, before any account is known.
    EXPECT_TRUE(c->edKol.Visible());
    EXPECT_TRUE(c->ValKurs.Visible());
    EXPECT_TRUE(c->LKol.Visible());
}

// A customer account kept by open items at its invoice level.
class OpenItemDialog : public RowDialog {
protected:
    // The base rows come first, then 411 is given a second level for the invoice, and settlements
    // are switched on for that level and off for the customer level.
    void Prepare(testkit::TestServer& server) override {
        RowDialog::Prepare(server);
        server.FirmExec("INSERT OR REPLACE INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip) VALUES"
                        " ('F', 'Фактура', 0);"
                        "UPDATE DBPelva.MS SET MS_Levels = 2, MS_L2 = 'F', MS_Raz = 1"
                        " WHERE Ms_id = '411';"
                        "INSERT OR REPLACE INTO DBKont.AccRazchet (Smetka, L1, L2) VALUES"
                        " ('411', 'False', 'True');");
    }
};

// F9 on the invoice level: the server's open items of the customer on either road, the item's
// remainder as the amount.
TEST_P(OpenItemDialog, F9OnTheInvoiceLevelOffersTheOpenItems) {
    {
        auto firm = Server().OpenFirm();
        // Invoice 1500 has 120 on the debit side and 20 on the credit side, so 100 is open.
        // Invoice 1501 has 80 against 80, is closed, and must not be offered.
        for (const testkit::PostingLine& l : std::vector<testkit::PostingLine>{
                 {"411", "15", "1500", "", "", "", "2025-01-10", 120, 0},
                 {"411", "15", "1500", "", "", "", "2025-01-20", 0, 20},
                 {"411", "15", "1501", "", "", "", "2025-01-12", 80, 0},
                 {"411", "15", "1501", "", "", "", "2025-01-25", 0, 80}})
            testkit::AddPostingLine(firm->Db(), l);
    }
    auto d = Open();
    driver_.SetText(d->Edit1, "500");
    driver_.Click(d->BitBtn2);
    driver_.SetText(d->smE, "411");
    driver_.PressKey(*d, ui::VK_RETURN);
    ASSERT_TRUE(d->EEE[1].Visible());
    driver_.SetText(d->EEE[0], "15");
    // F9 works on the field that has the focus, so the invoice field is entered first; the
    // customer typed before it narrows the list.
    driver_.Focus(d->EEE[1]);
    std::vector<std::string> offered;
    driver_.OnModal("FormSprrazchet", [&](ui::Form& f) {
        auto& w = dynamic_cast<cash::TFormSprrazchet&>(f);
        for (w.DSrc().First(); !w.DSrc().Eof(); w.DSrc().Next())
            offered.push_back(w.DSrc().FieldByName("Id").AsString());
        // The loop above leaves the cursor past the last row, so the wanted item is found again
        // before it is chosen.
        ASSERT_TRUE(w.DSrc().Locate("Id", {data::Value("1500")}));
        driver_.Click(w.BitBtn1);
    });
    driver_.PressKey(*d, ui::VK_F9);
    EXPECT_EQ(offered, (std::vector<std::string>{"1500"}));
    EXPECT_EQ(d->EEE[1].Text(), "1500");
    // The remainder of the chosen invoice, 120 - 20, takes precedence over the 500 stated for the
    // movement.
    EXPECT_EQ(d->edSum.Text(), "100");
}

// A parameterized test runs for the fixture it is written for, and a derived fixture does not
// bring its base's tests along, so each of the four needs its own line here.
PELVA_BOTH_MODES(OneStepWindow);
PELVA_BOTH_MODES(RowDialog);
PELVA_BOTH_MODES(SettlementDialog);
PELVA_BOTH_MODES(OpenItemDialog);

} // namespace one_step_window_test
} // namespace bank
