// Reprints by number, with scripted report prompts and recorded prints.
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "common/ReportSteps.h"
#include "common/TDLGComboBox_Frm.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "printing/Reprints.h"
#include "printing/tests/ReportStepRecorder.h"
#include "testing/FirmModes.h"

namespace printing {

using namespace common;
namespace reprints_test {

using Items = std::vector<std::string>;

// Report prompts answered from scripts; every call and summary change is noted.
struct ScriptedSteps {
    std::deque<std::string> codes;  // numbers and codes; none left: cancel
    std::deque<int> steps;          // step results; none left: Exit
    std::deque<int> choices;        // values the step prompts write back
    std::deque<bool> confirmations; // none left: true
    // The hooks write into these lists by reference. calls keeps growing over several runs in one
    // test, so a test either clears it between runs or counts past the earlier entries.
    Items calls, summary;
    // 0 leaves the year that the caller passed in; any other value replaces it.
    int year = 0;

    // Starts from the recorder's hooks, which write to calls and summary, and replaces the prompts
    // that need an answer. The lambdas hold this, so the object must stay in place for as long as
    // the hooks are installed.
    ReportStepHooks Hooks() {
        ReportStepHooks h = layouttest::RecordingReportSteps(calls, summary);
        h.ConfirmReportCreation = [this] {
            calls.push_back("confirm");
            // Unlike the step prompts, an unscripted confirmation says yes, so a test about
            // numbers need not script it.
            if (confirmations.empty())
                return true;
            const bool c = confirmations.front();
            confirmations.pop_front();
            return c;
        };
        h.ConfirmReportCreationStep = [this](bool) { return Step("confirm-step"); };
        h.AskDocumentNumber = [this](const std::string& table, const std::string& title,
                                     std::string& number, bool required) {
            // The call is noted before the answer is looked up, so a cancelled prompt still
            // appears in calls.
            calls.push_back("number " + table + " " + title + (required ? " required" : ""));
            return Code(number);
        };
        h.AskCatalogCode = [this](std::string& code, const CatalogCodeQuery& q) {
            // The filter goes into the note as it was received, which lets a test check its
            // quoting.
            calls.push_back("code " + q.Alias + "." + q.Table + " " + q.Filter);
            return Code(code);
        };
        h.AskCatalogCodeEx = [this](std::string& code, const CatalogCodeQuery& q) {
            calls.push_back("code-ex " + q.Alias + "." + q.Table);
            return Code(code);
        };
        // This step takes its answer from codes and not from steps: a code gives srOk, an empty
        // queue gives srExit, and srBack cannot be scripted here.
        h.AskCatalogCodeExStep = [this](std::string& code, const CatalogCodeQuery& q, bool) {
            calls.push_back("code-step " + q.Table);
            return Code(code) ? srOk : srExit;
        };
        h.AskContragent = [this](const std::string& label, std::string& code) {
            calls.push_back("contragent " + label);
            return Code(code);
        };
        h.AskYear = [this](int& y) {
            calls.push_back("year");
            y = year ? year : y;
            return true;
        };
        h.AskMonth = [this](int& m) {
            calls.push_back("month");
            m = 3;
            return true;
        };
        h.AskRadioChoiceStep = [this](const std::string& q, const std::string&, const std::string&,
                                      const std::string&, int& index, bool) {
            // The choice is taken before the step result is known, so a visit that ends in Back or
            // Exit also uses up an entry of choices. The two copy prompts below work the same way.
            index = Choice(index);
            return Step("radio " + q);
        };
        h.AskOriginalCopyOrNoneStep = [this](int& choice, bool) {
            choice = Choice(choice);
            return Step("copy-or-none");
        };
        h.AskOriginalAndCopyStep = [this](int& mode, bool) {
            mode = Choice(mode);
            return Step("copies");
        };
        return h;
    }
    // Number, catalogue code and client prompts share this one queue, so codes must be listed in
    // the order in which the prompts come. On an empty queue out is left untouched and false means
    // cancel.
    bool Code(std::string& out) {
        if (codes.empty())
            return false;
        out = codes.front();
        codes.pop_front();
        return true;
    }
    int Step(const std::string& what) {
        calls.push_back(what);
        // Exit is the answer once the script runs out, so a flow that keeps returning to an
        // earlier prompt comes to an end instead of repeating it.
        if (steps.empty())
            return srExit;
        const int r = steps.front();
        steps.pop_front();
        return r;
    }
    // Without a scripted value the caller's own preset goes back unchanged, so a test can also
    // rely on the default choice.
    int Choice(int preset) {
        if (choices.empty())
            return preset;
        const int c = choices.front();
        choices.pop_front();
        return c;
    }
};

// Reprints of the document kinds that only note their arguments.
struct RecordedPrints {
    Items prints;
    // salesFound is what Sales returns after it has noted the call. fromEd set to true makes the
    // 787 handler succeed on its own, without reaching Sales.
    bool fromEd = false, salesFound = true;
    // Takes 64 bits so that a value such as 2147483648 is written in full.
    static std::string n(std::int64_t v) { return std::to_string(v); }
    // Notes the arguments as one line, for example "sales 11 12 mode 1 21.05.2019 kind 4 lang 2
    // 1000". The closing 1000 is fixed text and does not come from the document. The line is added
    // even when the result is false, so a failed print can still be told from one that was never
    // tried.
    bool Sales(const documents::PostedDocument& d) {
        prints.push_back("sales " + n(d.Sar1) + " " + n(d.Sar2) + " mode " + n(d.Copies) + " " +
                         core::DateToStr(d.Date) + " kind " + n(d.PrintKind) +
                         (d.NoOriginalOrCopy ? " neither" : "") + " lang " + d.Language + " 1000");
        return salesFound;
    }
    // The handlers hold this, so they must be gone before the object is. SetUp creates kinds_
    // before it calls this, and TearDown resets kinds_ while prints_ is still alive.
    void Register() {
        using documents::PostedDocument;
        using documents::RegisterDocumentKind;
        RegisterDocumentKind({.Ned = 7075, .Reprint = [this](const PostedDocument& d) {
                                  prints.push_back("rko " + n(d.Godina) + " " + n(d.Mesec) + " " +
                                                   n(d.Sar1) + " " + n(d.Sar2));
                                  return true;
                              }});
        RegisterDocumentKind({.Ned = 9716, .Reprint = [this](const PostedDocument& d) {
                                  // The 0 is fixed text; only the two Sar values and the date come
                                  // from the document.
                                  prints.push_back("protval " + n(d.Sar1) + " " + n(d.Sar2) +
                                                   " 0 " + core::DateToStr(d.Date));
                                  return true;
                              }});
        RegisterDocumentKind({.Ned = 9750, .Reprint = [this](const PostedDocument& d) {
                                  // Notes DateText, the date as text, where the protocol above
                                  // formats Date. The ConsiPrt register keeps its date in a text
                                  // column.
                                  prints.push_back("consi " + n(d.Godina) + " " + n(d.Mesec) + " " +
                                                   n(d.Sar1) + " " + n(d.Sar2) + " " + d.DateText);
                                  return true;
                              }});
        RegisterDocumentKind({.Ned = 9723, .Reprint = [this](const PostedDocument& d) {
                                  prints.push_back("izp " + n(d.Godina) + " " + n(d.Mesec) + " " +
                                                   n(d.Sar1) + " " + n(d.Sar2));
                                  return true;
                              }});
        // Two kinds share one handler body, so Ned is part of the note: the ending 9719 or 9755
        // tells which kind was reprinted.
        for (const int ned : {9719, 9755})
            RegisterDocumentKind({.Ned = ned, .Reprint = [this](const PostedDocument& d) {
                                      prints.push_back("back " + n(d.Godina) + " " + n(d.Mesec) +
                                                       " " + n(d.Sar1) + " " + n(d.Sar2) + " " +
                                                       n(d.Ned));
                                      return true;
                                  }});
        RegisterDocumentKind(
            {.Ned = 789, .Reprint = [this](const PostedDocument& d) { return Sales(d); }});
        // 787: from its posted rows first, then the sales document print.
        RegisterDocumentKind({.Ned = 787, .Reprint = [this](const PostedDocument& d) {
                                  prints.push_back("ed " + n(d.Sar1) + " " + n(d.Sar2) +
                                                   (d.Copies == 1 ? " original" : " copy"));
                                  // With fromEd false the call goes on to Sales, so one reprint
                                  // leaves two notes, "ed ..." and then "sales ...". Any Copies
                                  // value other than 1 is noted as a copy.
                                  return fromEd || Sales(d);
                              }});
    }
};

// Sar1 of the first invoice is 2147483648, one more than a signed 32-bit integer can hold, so a
// narrowing anywhere between the register and the print would change the expected text. The second
// invoice has Ned 787 and so reaches the other sales handler.
const char* const kRegisters =
    "CREATE TABLE DBPelva.F_PROD (NDoc VARCHAR(10) NOT NULL PRIMARY KEY, WidDoc INTEGER,"
    " Ned INTEGER, OtData DATE, Sar1 INTEGER, Sar2 INTEGER);"
    "INSERT INTO DBPelva.F_PROD VALUES ('0000000001', 1, 789, '2019-05-20', 2147483648, 7),"
    " ('0000000002', 81, 787, '2019-05-21', 11, 12);";

// Each test gets its own scripts, recorded prints and register rows. steps_ and prints_ are
// referred to by the installed hooks and handlers, which is why TearDown removes those before the
// members are destroyed.
class Reprints : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec(kRegisters);
        // The rows overlap on purpose. Cash order 12 exists in 2018 and in 2019, so the year has
        // to decide; protocol 1 exists for clients 300 and 400, so the client has to. One ConsiPrt
        // row has 'x' where a number is expected, and K7 is stored with a capital letter.
        Exec(
            "INSERT INTO DBSys.S_ProtVal (NProt, NCust, Godina, Mesec, Sar1, Sar2, DataDoc)"
            " VALUES ('5', '300', 2019, 4, 41, 42, '2019-04-30');"
            "INSERT INTO DBSys.S_PROtIzp VALUES ('8', 2019, 2, 81, 82);"
            "INSERT INTO DBSys.S_ProtBack VALUES ('9', '300', 2019, 1, 91, 92);"
            "CREATE TABLE DBSys.S_RKO (Nom INTEGER NOT NULL, Godina INTEGER NOT NULL,"
            " Mesec INTEGER, Sar1 INTEGER, Sar2 INTEGER, Suma FLOAT,"
            " PRIMARY KEY (Nom, Godina));"
            "INSERT INTO DBSys.S_RKO VALUES (12, 2018, 11, 121, 122, 1.5),"
            " (12, 2019, 1, 123, 124, 2.5);"
            "CREATE TABLE DBKart.ConsiPrt (NCust VARCHAR(20) NOT NULL, NProt VARCHAR(10)"
            " NOT NULL, Godina INTEGER, Mesec INTEGER, Sar1 VARCHAR(10), Sar2 VARCHAR(10),"
            " DateP VARCHAR(10), PRIMARY KEY (NCust, NProt));"
            "INSERT INTO DBKart.ConsiPrt VALUES ('300', '1', 2019, 6, '61', 'x', '05.06.2019'),"
            " ('400', '1', 2019, 7, '71', '72', '01.07.2019');"
            "INSERT INTO DBSys.ConsiProtBAck VALUES ('k1', 2019, 8, 1, 2), ('K7', 2019, 9, 3, 4);");
        SetReportStepHooks(steps_.Hooks());
        // Has to come before Register, so that the test's kinds are registered while the set-aside
        // object exists.
        kinds_.emplace();
        prints_.Register();
    }
    void TearDown() override {
        // Replaces the hooks with an empty set, so that nothing keeps pointing at steps_ once the
        // test object is gone.
        SetReportStepHooks({});
        kinds_.reset();
        FirmModes::TearDown();
    }
    ScriptedSteps steps_;
    RecordedPrints prints_;
    // Optional so that SetUp and TearDown decide when it starts and ends, not the construction of
    // the fixture.
    std::optional<documents::DocumentKindsSetAside> kinds_;
};

TEST_P(Reprints, SalesInvoiceUnknownNumberSaysSoAndAsksNothingMore) {
    steps_.codes = {"0000000099"};
    ReprintSalesInvoiceByNumber("791. Фактура");
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв номер фактура!");
    // One number prompt and then close: after an unknown number neither the number nor the copies
    // are asked for.
    EXPECT_EQ(steps_.calls,
              (Items{"open 791. Фактура", "number F_Prod Фактура за продажба required", "close"}));
    EXPECT_TRUE(prints_.prints.empty());
}

TEST_P(Reprints, SalesInvoiceBackFromCopiesAndFromConfirmationReturnsToTheNumber) {
    // One number for each visit to the prompt. The first is a different invoice, so a leftover
    // from it would show in the summary or in the print.
    steps_.codes = {"0000000002", "0000000001", "0000000001"};
    // copies: Back; copies: OK (original and copy), confirmation: Back; copies OK, confirm OK.
    steps_.steps = {srBack, srOk, srBack, srOk, srOk};
    // One entry for each visit to the copies step. The 1 goes with the visit left by Back, the 2
    // with the one undone at the confirmation, and the last 1 is what prints as mode 1.
    steps_.choices = {1, 2, 1};
    ReprintSalesInvoiceByNumber("T");
    EXPECT_EQ(steps_.calls, (Items{"open T", "number F_Prod Фактура за продажба required", "copies",
                                   "number F_Prod Фактура за продажба required", "copies",
                                   "confirm-step", "number F_Prod Фактура за продажба required",
                                   "copies", "confirm-step", "close"}));
    // Going back to the number leaves no row of the earlier number behind.
    EXPECT_EQ(steps_.summary, (Items{"Фактура - номер=0000000001", "Отпечатване на=ОРИГИНАЛ"}));
    EXPECT_EQ(prints_.prints, (Items{"sales 2147483648 7 mode 1 20.05.2019 kind 0 lang 1 1000"}));
}

TEST_P(Reprints, SalesInvoiceBackFromTheLanguageRemovesTheNumberRow) {
    // With this setting stored, the language question follows the number directly.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
         " (1, 703, 789, 946, 'True')");
    steps_.codes = {"0000000002"}; // then "Изход" on the number
    // Back on the language uses up the only step result. The second number prompt then finds codes
    // empty and cancels, which closes the run without a print.
    steps_.steps = {srBack};
    ReprintSalesInvoiceByNumber("T");
    EXPECT_EQ(steps_.calls, (Items{"open T", "number F_Prod Фактура за продажба required",
                                   "radio Изберете език за разпечатката",
                                   "number F_Prod Фактура за продажба required", "close"}));
    EXPECT_TRUE(steps_.summary.empty());
}

TEST_P(Reprints, SalesInvoicePrintKindBackRemovesTheRowAndReturnsToCopies) {
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
         " (1, 703, 789, 922, 'True'), (1, 703, 789, 3017, 'True'), (1, 703, 789, 946, 'True')");
    steps_.codes = {"0000000002"};
    // These three results cover the language and both visits to the copies question. A further
    // step prompt would be answered with Exit.
    steps_.steps = {srOk, srOk, srOk}; // language, copy-or-none twice
    steps_.choices = {2, 2, 1};        // English; copy; original
    int kindCalls = 0;
    // Serves both openings of the dialog and uses kindCalls to tell them apart: the first is left
    // by Back, the second picks entry 4 and confirms. The cast relies on the form name given to
    // OnModal.
    const auto answer = [&](ui::Form& f) {
        auto& d = static_cast<TDLGComboBox_Frm&>(f);
        ++kindCalls;
        EXPECT_EQ(d.CBox.Items().Count(), 11);
        EXPECT_EQ(d.CBox.Items()[8], "Фантастико");
        if (kindCalls == 1) {
            // Checked while the dialog is open, since Back removes the second row afterwards.
            // After choice 2 that row has nothing behind the equals sign.
            EXPECT_EQ(steps_.summary, (Items{"Фактура - номер=0000000002", "Отпечатване на="}));
            driver_.Click(d.BackBtn);
        } else {
            driver_.Select(d.CBox, 4);
            driver_.Click(d.OkBtn);
        }
    };
    // Registered twice, once for each expected opening of the dialog.
    driver_.OnModal("DLGComboBox_Frm", answer);
    driver_.OnModal("DLGComboBox_Frm", answer);
    prints_.fromEd = false;
    ReprintSalesInvoiceByNumber("T");
    EXPECT_EQ(kindCalls, 2);
    EXPECT_EQ(steps_.summary, (Items{"Фактура - номер=0000000002", "Отпечатване на=ОРИГИНАЛ"}));
    // A type 787 invoice is first tried from its posted rows.
    EXPECT_EQ(prints_.prints,
              (Items{"ed 11 12 original", "sales 11 12 mode 1 21.05.2019 kind 4 lang 2 1000"}));
}

TEST_P(Reprints, SalesInvoiceExitAndTheNotFoundPrint) {
    steps_.codes = {"0000000001"};
    ReprintSalesInvoiceByNumber("T"); // Exit on the copies step
    EXPECT_TRUE(prints_.prints.empty());
    steps_.codes = {"0000000001"};
    // One result for the copies step and one for the confirmation, so this run gets as far as
    // printing.
    steps_.steps = {srOk, srOk};
    steps_.choices = {0};
    prints_.salesFound = false;
    ReprintSalesInvoiceByNumber("T");
    EXPECT_EQ(prints_.prints, (Items{"sales 2147483648 7 mode 0 20.05.2019 kind 0 lang 1 1000"}));
    // A print that reports failure ends in the same message as a number missing from the register.
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв номер фактура!");
    EXPECT_EQ(steps_.summary.back(), "Отпечатване на=КОПИЕ");
}

TEST_P(Reprints, ProtocolsByNumber) {
    steps_.codes = {"5", "6"};
    ReprintSalesProtocolByNumber("440");
    EXPECT_EQ(prints_.prints, (Items{"protval 41 42 0 30.04.2019"}));
    // The answer to the message box is queued first, because the next call does not return until
    // the box is closed.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReprintSalesProtocolByNumber("440");
    EXPECT_EQ(driver_.LastMessage(), "Липсва такъв протокол!!!");

    prints_.prints.clear();
    steps_.codes = {"8", "0"};
    ReprintIssueProtocolByNumber();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReprintIssueProtocolByNumber();
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв номер протокол");
    EXPECT_EQ(prints_.prints, (Items{"izp 2019 2 81 82"}));

    prints_.prints.clear();
    steps_.calls.clear();
    // codes is empty by now, so the number step answers Exit.
    ReprintReturnProtocolByNumber("449"); // Exit in the number step: nothing more is asked
    EXPECT_EQ(steps_.calls, (Items{"open 449", "code-step S_ProtBack", "close"}));
    steps_.codes = {"9", "10"};
    ReprintReturnProtocolByNumber("449");
    ReprintReturnProtocolByNumber("449"); // unknown: nothing
    EXPECT_EQ(prints_.prints, (Items{"back 2019 1 91 92 9719"}));
}

TEST_P(Reprints, CashOrderConsignmentProtocolAndReturn) {
    steps_.codes = {"12"};
    // Picks the second of the two orders numbered 12: Sar values 123 and 124 instead of 121 and
    // 122.
    steps_.year = 2019;
    ReprintCashPaymentOrderByNumber("353");
    EXPECT_EQ(prints_.prints, (Items{"rko 2019 1 123 124"}));
    EXPECT_EQ(steps_.summary, (Items{"РКО - номер=12", "Година=2019"}));
    // A number the register does not hold prints nothing and says so.
    steps_.codes = {"77"};
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReprintCashPaymentOrderByNumber("353");
    EXPECT_EQ(driver_.LastMessage(), "Липсва такъв Разходен касов ордер!");
    EXPECT_EQ(prints_.prints, (Items{"rko 2019 1 123 124"}));

    prints_.prints.clear();
    steps_.calls.clear();
    // Client and protocol for the first run, then client and protocol for the second.
    steps_.codes = {"300", "1", "3'00", "1"};
    ReprintConsignmentProtocolByNumber("504");
    // Sar2 is stored as 'x', which is no number, and arrives as 0.
    EXPECT_EQ(prints_.prints, (Items{"consi 2019 6 61 0 05.06.2019"}));
    EXPECT_EQ(steps_.calls[2], "code FBDATA.ConsiPrt (NCust='300')");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReprintConsignmentProtocolByNumber("504");
    EXPECT_EQ(driver_.LastMessage(), "Липсва такъв протокол!!!");
    // Index 7 is the third call of the second run, after the five calls of the first. The quote in
    // the client code is doubled, so it stays inside the SQL text literal.
    EXPECT_EQ(steps_.calls[7], "code FBDATA.ConsiPrt (NCust='3''00')");

    prints_.prints.clear();
    // "k7" must find the stored K7, while "x" matches no row and adds no print.
    steps_.codes = {"k7", "x"};
    ReprintConsignmentReturnByNumber("505");
    ReprintConsignmentReturnByNumber("505");
    EXPECT_EQ(prints_.prints, (Items{"back 2019 9 3 4 9755"})); // the number in any case
}

TEST_P(Reprints, NoConfirmationNoPrint) {
    steps_.codes = {"5"};
    // The number is found and only the confirmation is refused, so the missing print is due to the
    // refusal. The closing call still has to come.
    steps_.confirmations = {false};
    ReprintSalesProtocolByNumber("440");
    EXPECT_TRUE(prints_.prints.empty());
    EXPECT_EQ(steps_.calls.back(), "close");
}

TEST_P(Reprints, TheInvoiceRegisterComesFromTheServerWithTheNumberBound) {
    // Bound as a parameter, the whole text is compared with NDoc as one value and matches nothing.
    // Were it pasted into the statement, its OR condition would match the rows of the register.
    steps_.codes = {"0000000001' OR '1'='1"};
    ReprintSalesInvoiceByNumber("T");
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв номер фактура!");
    steps_.codes = {"0000000001"};
    steps_.steps = {srOk, srOk};
    steps_.choices = {1};
    ReprintSalesInvoiceByNumber("T");
    EXPECT_EQ(prints_.prints, (Items{"sales 2147483648 7 mode 1 20.05.2019 kind 0 lang 1 1000"}));
}

// The cases above are parameterised and need an instantiation to run; this line supplies it for
// the fixture.
PELVA_BOTH_MODES(Reprints);

} // namespace reprints_test
} // namespace printing
