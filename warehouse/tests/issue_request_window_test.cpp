// The issue request window on both roads: the cost code and its posting, the line dialog's stock
// less the document's own lines, its refusals and value, the rows the save writes with the
// low-value posting, the number, the save's refusals, the posted document and its extraction,
// and the whole-warehouse write-off.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/TStornoForm.h"
#include "platform/core/DateTime.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowMessages.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"
#include "testing/StockMovements.h"
#include "testing/WorkYear.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/requests/IssueRequestExtraction.h"
#include "warehouse/requests/IssueRequestSave.h"
#include "warehouse/requests/TIskaneForm.h"
#include "warehouse/requests/TIskaneFormRed.h"
#include "warehouse/tests/RecordRows.h"
#include "warehouse/tests/StockTable.h"
#include "warehouse/transfers/TPremFormRed.h"

namespace warehouse {
namespace issue_request_window_test {

// Drives the issue request window with scripted typing, focus moves and clicks, and checks what it
// shows, which rows it builds and what reaches the database. SetUp seeds catalogs and stock and
// replaces the posting scheme resolver; Ready fills in the header and EnterLine adds lines through
// the modal line dialog. Answers to modal forms are queued before the click that opens them, so
// PendingAnswers() at 0 proves that they were used up. The lines in MatTable and the shares in
// LimitTb must agree, so several tests read both.
class IssueRequestWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        // The year has to match the 2024 dates typed by the tests and the Year of the MIsk rows
        // they insert. The posting state and the contract start from fixed values, so that a path
        // read later comes from the test's own input.
        auto& s = testkit::UseWorkYear({.Year = 2024});
        s.Posting = {};
        s.CurrentContract = "0";
        // Later expectations lean on these rows. Warehouse 1 names MOL 3, which is where the
        // header's "3 Петров" comes from. Codes 12 and 13 share account 602 and scheme 1 and
        // differ in the correspondent 611, which VarMSm ties to scheme V611. Article 400 has
        // neither account nor scheme.
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text, IdMol) VALUES ('1', 'Централен', '3');"
             "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('3', 'Петров'), ('5', 'Иванов');"
             "INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('7', 'Цех');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Клиент');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', 'бр.');"
             "INSERT INTO DBKart.KodRaz (Id, Text_Text, Smetka, Vari, MSmetka) VALUES"
             " ('12', 'Материали за цеха', '602', '1', ''),"
             " ('13', 'Пренасяне', '602', '1', '611');"
             "INSERT INTO DBKart.VarMSm (Sm, Variant) VALUES ('611', 'V611');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Vari) VALUES"
             " ('100', 'Болт', 'бр', '302', 'V1'), ('200', 'Гайка', 'бр', '302', 'V1'),"
             " ('300', 'Шайба', 'бр', '302', 'V1'), ('400', 'Без сметка', 'бр', '', '');");
        // Quantity, then value, by account and levels: 10 worth 30 on 302 makes one piece of
        // article 100 cost 3.00, the price behind the sums below. On 3032 there is a single piece
        // worth 5.
        stock_ = {{"302/1/100/*/*/*", {10, 30}}, {"3032/1/100/*/*/*", {1, 5}}};
        test_stock::ReadStockFrom(stock_);
        // V1 keeps the context's path; V611 carries the expense to 611 and the unit.
        documents::Services().ResolvePostingScheme = [](const std::string& code, std::string& res) {
            auto& p = common::CurrentPostingContext();
            if (code == "V611") {
                // An1 holds the unit at this point, so cost code 13 for unit 7 gives "611/7".
                res = "611/" + p.An1;
                return;
            }
            // For article 100 in warehouse 1 the context holds 302, 1 and 100, which gives
            // "302/1/100". Other schemes, the cost codes' own "1" among them, come back empty.
            res = code == "V1" || code == "FIX" ? p.Acc + "/" + p.An1 + "/" + p.An2 : "";
        };
        RegisterIssueRequestExtraction();
    }
    // These hooks are reached through global accessors and outlive the fixture, while stock_ dies
    // with it. They are cleared first, so that no later test reads this one's stock or schemes.
    void TearDown() override {
        TransferStock() = nullptr;
        documents::Services().ResolvePostingScheme = nullptr;
        DocumentWindowModes::TearDown();
    }
    // Writes one firm setting under its four-number key. Values are text, so a switch is "1" or
    // "True" depending on the setting. The tests write their settings before they open the window
    // these affect.
    void Setting(int a, int b, int c, int d, const std::string& value) {
        testkit::SetFirmSetting(Server(), a, b, c, d, value);
    }

    // The window of the type shown with its header: 15.03.2024, warehouse 1 (MOL 3), unit 7,
    // receiving MOL 5 and, on 302, cost code 12.
    ui::Owned<TIskaneForm> Ready(int ned = kIssueRequestDoc, const std::string& costCode = "12") {
        auto f = ui::MakeForm<TIskaneForm>();
        // The document type travels in the tag and has to be there before Show, because the window
        // lays itself out by it: the samples type shows the customer field and hides the cost
        // code.
        f->SetTag(ned);
        f->Show();
        // Leaving a field is what runs its lookup or check, so typed values are followed by a move
        // of the focus. Setting the text alone would leave names such as "Централен" unresolved.
        driver_.SetText(f->MaskEdit2, "15.03.2024");
        driver_.Focus(f->NomDoc);
        driver_.SetText(f->MaskEdit1, "15.03.2024");
        driver_.Focus(f->Edit3);
        driver_.SetText(f->Edit3, "1");
        driver_.Focus(f->Edit1);
        driver_.SetText(f->ZvenoPol, "7");
        driver_.Focus(f->Edit10);
        driver_.SetText(f->Edit10, "5");
        // The samples type takes customer 15 where the others take a cost code; the costCode
        // argument has no effect on this branch.
        if (ned == kSamplesIssueDoc) {
            driver_.Focus(f->CustID);
            driver_.SetText(f->CustID, "15");
        } else {
            driver_.Focus(f->Edit5);
            driver_.SetText(f->Edit5, costCode);
        }
        // Leaves the last field, so the cost code or the customer is resolved before the caller
        // enters a line.
        driver_.Focus(f->BitBtn3);
        return f;
    }
    // Queues the body for the next line dialog. Call it before the click that opens the dialog,
    // since that click returns only once the dialog has closed. The body must close the dialog
    // itself, with BitBtn1 to confirm or BitBtn2 to cancel. A form of another class makes the
    // reference cast throw.
    void Dialog(std::function<void(TIskaneFormRed&)> body) {
        driver_.OnModal("IskaneFormRed",
                        [body](ui::Form& form) { body(dynamic_cast<TIskaneFormRed&>(form)); });
    }
    // One line of the code and quantity entered through "Въвеждане".
    void EnterLine(TIskaneForm& f, const std::string& code, const std::string& q) {
        Dialog([this, code, q](TIskaneFormRed& d) {
            driver_.SetText(d.Edit1, code);
            driver_.Focus(d.Edit2);
            driver_.SetText(d.Edit2, q);
            // Leaving the quantity is what works out the value: 2 out of 10 worth 30.00 come to
            // 6.00.
            driver_.Focus(d.Edit3);
            driver_.Click(d.BitBtn1);
        });
        driver_.Click(f.BitBtn3);
    }
    // Queues the answers to the two dialogs that follow a successful save, so it belongs before
    // the click on BitBtn1. Tests of refused saves leave it out: the dialogs would not open and
    // the answers would stay pending.
    void AfterSave() {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    }
    // Reads the record the table stands on, so position it first, usually with First(). The text
    // carries no display mask: a value of 6 reads "6", not "6.00".
    static std::string Field(TIskaneForm& f, const char* name) {
        return f.MatTable->FieldByName(name).AsString();
    }
    // Joins an account with its levels, building the field names from prefix, number and suffix:
    // "AN" and "_60" read AN1_60 to AN5_60. Empty levels are skipped, so 602 with 7 and 100 gives
    // "602/7/100", and a gap between two levels would not show in the result.
    static std::string Path(TIskaneForm& f, const char* acc, const char* an, const char* sfx) {
        std::string p = Field(f, acc);
        for (int i = 1; i <= 5; ++i) {
            const std::string v = Field(f, (std::string(an) + std::to_string(i) + sfx).c_str());
            if (!v.empty())
                p += "/" + v;
        }
        return p;
    }

    test_stock::StockTable stock_;
};

using test_records::Rows;

// ---- Cost code and line ----

TEST_P(IssueRequestWindow, TheCostCodeGivesTheExpenseAndTheLineBothSides) {
    auto f = Ready();
    EXPECT_EQ(f->Label14.Caption(), "Материали за цеха");
    EXPECT_EQ(f->KodRazVari, "1");
    // Account, five levels and the correspondent account. Code 12 has no correspondent, so the
    // last one is empty. The unit is at level 1 already, while the article joins at level 2 only
    // when a line is entered.
    EXPECT_EQ(f->KodRazPosting, (CostCodePosting{"602", "7", "", "", "", "", ""}));
    EXPECT_TRUE(f->BitBtn3.Focused());
    EnterLine(*f, "100", "2");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(f->MatTable->RecordCount(), 1);
    f->MatTable->First();
    EXPECT_EQ(Path(*f, "Smetka", "AN", ""), "302/1/100");
    EXPECT_EQ(Path(*f, "Smetka60", "AN", "_60"), "602/7/100");
    EXPECT_EQ(Field(*f, "Mej_smetka60"), "");
    EXPECT_EQ(f->MatTable->FieldByName("Value").AsFloat(), 6);
    EXPECT_EQ(f->EdSuma.Text(), "6.00");
    EXPECT_EQ(f->EdKolSum.Text(), "2.000");

    // An unknown code is refused and the field cleared.
    driver_.Focus(f->Edit5);
    driver_.SetText(f->Edit5, "99");
    driver_.Focus(f->BitBtn3);
    EXPECT_EQ(driver_.LastMessage(), "Липсва такъв код!");
    // The two texts are joined so that one comparison shows both the code and its name to be
    // empty.
    EXPECT_EQ(f->Edit5.Text() + f->Label14.Caption(), "");
    // The driver had moved on to BitBtn3, so this proves that the refusal brings the focus back to
    // the field.
    EXPECT_TRUE(f->Edit5.Focused());
}

// LimitTb keeps what the document's lines already take, and the dialog subtracts that from the
// stock. With 4 pieces worth 12.00 taken out of 10 worth 30.00, the next line may take 6 worth
// 18.00.
TEST_P(IssueRequestWindow, AvailabilityIsTheStockLessTheDocumentsOwnLines) {
    auto f = Ready();
    EnterLine(*f, "100", "4");
    // The second line of 100 sees 6 left worth 18.00; taking them all takes exactly that.
    Dialog([this](TIskaneFormRed& d) {
        driver_.SetText(d.Edit1, "100");
        driver_.Focus(d.Edit2);
        EXPECT_EQ(d.LBNalKol.Caption(), "6.000");
        EXPECT_EQ(d.Label13.Caption(), "18.00");
        driver_.SetText(d.Edit2, "6");
        driver_.Focus(d.Edit3);
        EXPECT_EQ(d.Edit3.Text(), "18.00");
        driver_.Click(d.BitBtn1);
    });
    driver_.Click(f->BitBtn3);
    // The shares of both lines add up, 4 + 6, and their values, 12.00 + 18.00, use up the stock to
    // the cent.
    EXPECT_EQ(TakenByDocument(*f->LimitTb, {"1", "100", 0}).Kol, 10);
    EXPECT_EQ(f->EdSuma.Text(), "30.00");
    // Deleting a line gives its share back.
    f->MatTable->First();
    // BitBtn4 deletes the current record. First() has put the table on the line of 4, so the line
    // of 6 worth 18.00 stays.
    driver_.Click(f->BitBtn4);
    EXPECT_EQ(TakenByDocument(*f->LimitTb, {"1", "100", 0}).Kol, 6);
    EXPECT_EQ(f->EdSuma.Text(), "18.00");
}

// The expense side by rule: the line dialog keeps the scheme "1" and charges samples to the
// customer, the write-off resolves every scheme, a "61110Z" scheme takes the unit, a "613"
// correspondent keeps the cost code's levels with the article at level 3, except in two
// measures.
TEST_P(IssueRequestWindow, TheExpenseSideOfEachRule) {
    // Ties the correspondent 6131 to scheme "613", which the cases with a carried expense go
    // through.
    Exec("INSERT INTO DBKart.VarMSm (Sm, Variant) VALUES ('6131', '613');");
    // Takes the place of the fixture's resolver for this test; TearDown clears it.
    documents::Services().ResolvePostingScheme = [](const std::string& code, std::string& res) {
        auto& p = common::CurrentPostingContext();
        // The "R" is a trace: it shows up at level 3 only if scheme "1" was really resolved. The
        // line dialog leaves "602/7/100///", the write-off gives "602/7/100/R//".
        if (code == "1")
            p.An3 = "R";
        res = code == "613" ? p.Acc + "/" + p.An1 + "/" + p.An2 + "/" + p.An3 : "";
    };
    const CostCodePosting plain{"602", "7", "", "", "", "", ""};
    // Levels 2 to 5 have distinct values, so the result shows which one gives way. In the carried
    // path the article replaces K3 and gives "6131/7/K2/100", while the expense side keeps all
    // four.
    const CostCodePosting carried{"602", "7", "K2", "K3", "K4", "K5", "6131"};
    // Paths are written with all five levels, empty ones included, so the trailing slashes count:
    // "602/7/100///" has levels 3 to 5 empty. The carried path comes from the resolver above and
    // stops at level 3.
    const struct {
        const char* what;
        CostCodePosting kp;
        const char* variant;
        ExpenseRule rule;
        bool samples;
        const char* path;
        const char* carried;
    } cases[] = {
        {"scheme 1 kept", plain, "1", ExpenseRule::LineDialog, false, "602/7/100///", ""},
        {"scheme 1 resolved", plain, "1", ExpenseRule::WriteOff, false, "602/7/100/R//", ""},
        {"the unit's scheme", plain, "61110Z", ExpenseRule::LineDialog, false, "602/9/100///", ""},
        {"samples",
         {"609", "", "", "", "", "", ""},
         "",
         ExpenseRule::LineDialog,
         true,
         "609/15/100/0/0/0",
         ""},
        {"613 correspondent", carried, "", ExpenseRule::LineDialog, false, "602/7/K2/K3/K4/K5",
         "6131/7/K2/100"},
        {"613 in two measures", carried, "", ExpenseRule::TwoMeasures, false, "602/7/K2/K3/K4/K5",
         "6131/9/100/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CostCodePosting kp = c.kp;
        // Article 100, unit 9, customer 15. The unit differs from the 7 in the cost code's posting
        // on purpose: "602/9/100" shows that the unit was taken from here, "602/7/100" that the
        // cost code's level was kept.
        const ExpenseSide side =
            ResolveExpenseSide(kp, c.variant, {"100", "9", "15", c.samples}, c.rule);
        std::string path = side.Path[0];
        for (std::size_t i = 1; i < 6; ++i)
            path += "/" + side.Path[i];
        EXPECT_EQ(path, c.path);
        EXPECT_EQ(side.Carried, c.carried);
    }
}

// A "6111ZDV" scheme takes level 1 from the scheme, the unit at level 2 and "0" at level 4 of
// an account with five levels; another the unit at level 1 only.
TEST_P(IssueRequestWindow, TheCostCodesPostingByItsScheme) {
    // The "0" at level 4 depends on the number of levels of the account, so 602 gets five of them
    // here.
    Exec("UPDATE DBPelva.MS SET MS_Levels = 5 WHERE Ms_id = '602';");
    // Stands in for the account dialog: it confirms at once and changes nothing, so the levels
    // under test come from the scheme and the context. It is set globally and has to be taken out
    // again at the end.
    common::SetPostingAccountDialog(
        [](const std::string&, ledger::AccountParts&, int, bool, bool) { return true; });
    CostCodePosting kp{};
    common::CurrentPostingContext().An3 = "3";
    // Traced for "6111ZDV,55": 55 after the comma goes to level 1, unit 7 to level 2, the 3 left
    // in the posting context to level 3 and "0" to level 4. The correspondent 611 ends up in the
    // last field.
    ASSERT_TRUE(CostCodePostingOf("602", "6111ZDV,55", "611", "7", true, kp));
    EXPECT_EQ(kp, (CostCodePosting{"602", "55", "7", "3", "0", "", "611"}));
    // The same kp is used again, so this also proves that levels 2 to 4 and the correspondent of
    // the first call are cleared and not left behind.
    ASSERT_TRUE(CostCodePostingOf("602", "6111ZDV,55", "", "7", false, kp));
    EXPECT_EQ(kp, (CostCodePosting{"602", "7", "", "", "", "", ""}));
    common::SetPostingAccountDialog(nullptr);
}

// A correction starts from the stock less the other lines; cancelled, it leaves the line and its
// share as they were; confirmed, it replaces both.
TEST_P(IssueRequestWindow, ACorrectionReplacesTheLineAndItsShare) {
    auto f = Ready();
    EnterLine(*f, "100", "4");
    f->MatTable->First();
    Dialog([this](TIskaneFormRed& d) {
        EXPECT_EQ(d.Edit1.Text(), "100");
        EXPECT_EQ(d.Edit2.Text(), "4.000");
        driver_.Focus(d.Edit2);
        // The whole stock of 10 and not 6: while a line is being corrected, its own 4 pieces do
        // not count as taken.
        EXPECT_EQ(d.LBNalKol.Caption(), "10.000");
        driver_.Click(d.BitBtn2);
    });
    // In the window BitBtn2 opens the correction of the current line; in the dialog BitBtn2
    // cancels it.
    driver_.Click(f->BitBtn2);
    EXPECT_EQ(TakenByDocument(*f->LimitTb, {"1", "100", 0}).Kol, 4);
    EXPECT_EQ(f->MatTable->FieldByName("Amount").AsFloat(), 4);
    Dialog([this](TIskaneFormRed& d) {
        driver_.Focus(d.Edit2);
        // 7 is more than the 6 left beside the old line, so it passes only because the line's own
        // 4 are given back first. The new value is 7 × 3.00 = 21.00.
        driver_.SetText(d.Edit2, "7");
        driver_.Focus(d.Edit3);
        driver_.Click(d.BitBtn1);
    });
    driver_.Click(f->BitBtn2);
    EXPECT_EQ(f->MatTable->RecordCount(), 1);
    EXPECT_EQ(f->MatTable->FieldByName("Amount").AsFloat(), 7);
    EXPECT_EQ(TakenByDocument(*f->LimitTb, {"1", "100", 0}).Kol, 7);
    EXPECT_EQ(f->EdSuma.Text(), "21.00");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Article 200 has no stock at all, so the setting alone decides its two cases. Semi-products, kind
// 4, are refused even with the setting on: 2 are asked for and account 3032 holds 1.
TEST_P(IssueRequestWindow, AQuantityAboveTheStockIsRefusedUnlessTheKindMayGoBelowZero) {
    const struct {
        const char* what;
        int kind;
        bool belowZeroAllowed;
        const char* code;
        bool refused;
    } cases[] = {
        {"material without stock", 0, false, "200", true},
        {"material, below zero allowed", 0, true, "200", false},
        {"semi-product above its stock", 4, true, "100", true},
    };
    // The first setting offers the semi-products as a kind and the second names their account.
    // With the first alone the window would close as it is shown.
    Setting(4, 702, 800, 9, "1");
    Setting(4, 702, 800, 8, "3032");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Setting(1, 703, 788, 101, c.belowZeroAllowed ? "True" : "False");
        auto f = Ready();
        driver_.Select(f->matOrStok, c.kind);
        driver_.Focus(f->BitBtn3);
        Dialog([&](TIskaneFormRed& d) {
            driver_.SetText(d.Edit1, c.code);
            driver_.Focus(d.Edit2);
            driver_.SetText(d.Edit2, "2");
            // The answer has to be waiting before the focus move that brings up the message. In
            // the allowed case no message comes, and a queued answer would fail the pending check
            // below.
            if (c.refused)
                Ok();
            driver_.Focus(d.Edit3);
            // Covers both outcomes: a refusal keeps the focus on the quantity, an accepted
            // quantity lets it go on to the value.
            EXPECT_EQ(d.Edit2.Focused(), c.refused);
            if (c.refused) {
                EXPECT_EQ(driver_.LastMessage(), "Наличното количество е по-малко!");
            }
            // Cancels in the accepted case too, which is why no line is expected in any of the
            // three.
            driver_.Click(d.BitBtn2);
        });
        driver_.Click(f->BitBtn3);
        EXPECT_EQ(f->MatTable->RecordCount(), 0);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
}

// An article without a stock account gives no line: the dialog stays with its message.
TEST_P(IssueRequestWindow, ALineWithoutAStockAccountIsRefused) {
    // Answers the question for a posting method with nothing, like a user who picks none, so
    // article 400 stays without an account.
    documents::Services().AskPostingMethod = [](bool, std::string& res) { res.clear(); };
    // Article 400 has no stock either. Unless going below zero is allowed, the quantity check
    // would stop the line before the account is looked at.
    Setting(1, 703, 788, 101, "True");
    auto f = Ready();
    Dialog([this](TIskaneFormRed& d) {
        driver_.SetText(d.Edit1, "400");
        driver_.Focus(d.Edit2);
        driver_.SetText(d.Edit2, "1");
        driver_.Focus(d.Edit3);
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), "Липсва сметка ");
        // A modal result of 0 means that the dialog is still open, so the test has to cancel it
        // itself.
        EXPECT_EQ(d.ModalResult(), 0);
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
    documents::Services().AskPostingMethod = nullptr;
    EXPECT_EQ(f->MatTable->RecordCount(), 0);
    EXPECT_EQ(TakenByDocument(*f->LimitTb, {"1", "400", 0}).Kol, 0);
}

// The samples for a customer: the customer in the cost code's place, the expense on the
// account of the settings with the customer's levels.
TEST_P(IssueRequestWindow, SamplesAreChargedToTheCustomer) {
    // The expense account for samples. The line's path becomes "609/15/100/0/0/0": the customer at
    // level 1, the article at level 2 and zeros in the rest.
    Setting(1, 705, 302, 103, "609");
    auto f = Ready(kSamplesIssueDoc);
    EXPECT_EQ(f->Label4.Caption(), "Клиент:");
    EXPECT_EQ(f->GroupBox2.Caption(), " Разход за звено: ");
    EXPECT_TRUE(f->CustID.Visible());
    EXPECT_FALSE(f->Edit5.Visible());
    EXPECT_FALSE(f->PanelMAL.Visible());
    // The hidden cost code field carries the word "samples" and its label the customer's name.
    // Both go into the header row in the places of the cost code and its name, as the rows below
    // show.
    EXPECT_EQ(f->Edit5.Text() + " " + f->Label14.Caption(), "samples Клиент");
    EnterLine(*f, "100", "2");
    ASSERT_EQ(f->MatTable->RecordCount(), 1);
    f->MatTable->First();
    EXPECT_EQ(Path(*f, "Smetka60", "AN", "_60"), "609/15/100/0/0/0");
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    ASSERT_TRUE(data::CreateDocumentRecordSet(records, stream));
    // No low-value posting is passed, so the result is just the header row and the row of the one
    // line.
    AppendIssueRequestRecords(*f, *records, std::nullopt);
    const auto rows = Rows(*records);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Values[11] + " " + rows[0].Values[12] + " " + rows[0].Values[13],
              "samples Клиент 3021");
    // "Сторно" reverses a document of the window's own type.
    driver_.OnModal("TStornoForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<documents::TStornoForm&>(form);
        EXPECT_EQ(d.NEDL.Text(), "3021");
        // Cancels, so nothing is reversed; the test needs only the type that the dialog was opened
        // with.
        driver_.Click(d.OtkazBtn);
    });
    driver_.Click(f->SpeedButton4);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Semi-products offered without their account: the window says so and closes.
TEST_P(IssueRequestWindow, SemiProductsWithoutTheirAccountCloseTheWindow) {
    Setting(4, 702, 800, 9, "1");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    auto f = ui::MakeForm<TIskaneForm>();
    f->Show();
    EXPECT_EQ(driver_.LastMessage(), "Липсва сметка  за полуфабрикати");
    // The window closes during Show, so code after Show cannot count on it being visible.
    EXPECT_FALSE(f->Visible());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    Setting(4, 702, 800, 8, "3032");
    auto g = ui::MakeForm<TIskaneForm>();
    g->Show();
    // The semi-products are the fifth entry, index 4, which is the kind the quantity test selects.
    EXPECT_EQ(g->matOrStok.Items().Count(), 5);
    EXPECT_EQ(g->SmetkaPolufab, "3032");
}

// ---- Rows and save ----

TEST_P(IssueRequestWindow, TheRowsWithTheLowValuePostingAndTheDrawnNumber) {
    // These values return in the 3024 row: 3029 and 609 are its two accounts, and scheme 1 spreads
    // its levels as MOL 5, article 100 and unit 7, filled up with zeros.
    Setting(4, 704, 705, 0, "1");
    Setting(4, 704, 705, 1, "3029");
    Setting(4, 704, 705, 2, "609");
    Setting(4, 704, 705, 3, "1");
    Setting(1, 703, 789, 925, "True");
    auto f = Ready();
    ASSERT_TRUE(f->PanelMAL.Visible());
    driver_.Click(f->MalCB);
    EnterLine(*f, "100", "2");
    // A free text line, kind 3, put straight into the table without the dialog. It has no article
    // or quantity, and its row 3023 carries nothing but the text.
    f->MatTable->Append();
    f->MatTable->FieldByName("MatDesc").SetAsString("Забележка");
    f->MatTable->FieldByName("Part").SetAsString("999999");
    f->MatTable->FieldByName("MatORstok").SetAsInteger(3);
    f->MatTable->Post();
    const auto low = FirmLowValuePosting("5", "7");
    ASSERT_TRUE(low.has_value());
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    ASSERT_TRUE(data::CreateDocumentRecordSet(records, stream));
    AppendIssueRequestRecords(*f, *records, low);
    const auto rows = Rows(*records);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].TipRec, 3021);
    ASSERT_EQ(rows[0].Values.size(), 14u);
    // The document type is the last of the 14 header values, after the cost code and its name.
    EXPECT_EQ(rows[0].Values[13], "302");
    EXPECT_EQ(rows[0].Values[11] + " " + rows[0].Values[12], "12 Материали за цеха");
    EXPECT_EQ(rows[1].TipRec, 3022);
    EXPECT_EQ(rows[1].Values.size(), 20u);
    EXPECT_EQ(rows[2].TipRec, 3024);
    // Debit account, its five levels, credit account, quantity, value and the article's name. The
    // levels are those of the receiving side, not those of the stock the article leaves.
    EXPECT_EQ(rows[2].Values, (std::vector<std::string>{"3029", "5", "100", "7", "0", "0", "609",
                                                        "2", "6", "Болт"}));
    EXPECT_EQ(rows[3].TipRec, 3023);
    EXPECT_EQ(rows[3].Values, std::vector<std::string>{"Забележка"});

    // The levels of each scheme; a scheme that is no number is scheme 0.
    EXPECT_EQ(LowValueLevels("0", "5", "7"), (std::array<std::string, 5>{"5", "0", "0", "0", "0"}));
    EXPECT_EQ(LowValueLevels("x", "5", "7"), (std::array<std::string, 5>{"5", "0", "0", "0", "0"}));
    EXPECT_EQ(LowValueLevels("2", "5", "7"), (std::array<std::string, 5>{"7", "0", "0", "0", "0"}));
    // Scheme 3 gives five empty strings, unlike the other schemes, which fill up with "0".
    EXPECT_EQ(LowValueLevels("3", "5", "7"), (std::array<std::string, 5>{}));

    // Saved with an empty number: the next counter value that MIsk does not hold.
    Exec("INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES ('MIskCount', 0, '', 40);"
         "INSERT INTO DBSys.MIsk (NoIsk, Year, Month) VALUES ('41', 2024, 3);");
    AfterSave();
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The counter stands at 40, so 41 comes first; the inserted row holds it for 2024, and the
    // save goes on to 42.
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.MIsk WHERE NoIsk = '42'").AsLargeInt(), 1);
    // A successful save asks the main window once to open an item; after a refusal by the server
    // this list stays empty.
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 705, 302}}));
    // Handles what the save left in the message queue while the window still exists.
    driver_.ProcessMessages();
}

// Each case starts from a window that could be saved and spoils one thing. The message and the
// focus then show which check stopped the save.
TEST_P(IssueRequestWindow, ARefusedSaveSendsNothingAndKeepsTheLines) {
    const struct {
        const char* what;
        int ned;
        std::function<void(TIskaneForm&)> change;
        const char* message;
        // The lambdas below spell out their return type, because a deduced one would drop the
        // reference and try to copy the control.
        std::function<ui::Control&(TIskaneForm&)> focus;
    } cases[] = {
        {"no accounting date", kIssueRequestDoc, [](TIskaneForm& f) { f.MaskEdit2.SetText(""); },
         "Липсва дата!", [](TIskaneForm& f) -> ui::Control& { return f.MaskEdit2; }},
        {"no receiving MOL", kIssueRequestDoc, [](TIskaneForm& f) { f.Edit10.SetText(""); },
         "Има непопълнени полета!", [](TIskaneForm& f) -> ui::Control& { return f.Edit10; }},
        {"samples without a customer", kSamplesIssueDoc,
         [](TIskaneForm& f) { f.CustID.SetText(""); }, "Има непопълнени полета!",
         [](TIskaneForm& f) -> ui::Control& { return f.CustID; }},
        {"a typed number that is used", kIssueRequestDoc,
         [this](TIskaneForm& f) {
             Exec("INSERT INTO DBSys.MIsk (NoIsk, Year, Month) VALUES ('9', 2024, 3);");
             f.NomDoc.SetText("9");
         },
         "Съществува документ с номер 9", [](TIskaneForm& f) -> ui::Control& { return f.NomDoc; }},
    };
    // The samples' expense account.
    Setting(1, 705, 302, 103, "609");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = Ready(c.ned);
        EnterLine(*f, "100", "1");
        ASSERT_EQ(f->MatTable->RecordCount(), 1);
        c.change(*f);
        // Of these cases only the used number is given an answer to a message box. For the others
        // the answer would stay queued and fail the pending check.
        if (c.ned == kIssueRequestDoc && std::string(c.what).starts_with("a typed"))
            Ok();
        driver_.Click(f->BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), c.message);
        EXPECT_TRUE(c.focus(*f).Focused());
        EXPECT_EQ(f->MatTable->RecordCount(), 1);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        // The row inserted for number 9 is in MIsk, so any record found here would come from the
        // save itself.
        EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D").AsLargeInt(), 0);
    }
}

// The server refuses a cost code whose account is not in the chart: the window stays with its
// lines and their shares, and can send again.
TEST_P(IssueRequestWindow, ARequestTheServerRefusesKeepsItsLines) {
    // The window takes code 14, since it is in the cost code catalog. That 998 is missing from the
    // chart comes out only when the request is saved.
    Exec("INSERT INTO DBKart.KodRaz (Id, Text_Text, Smetka, Vari, MSmetka) VALUES"
         " ('14', 'Без сметка в сметкоплана', '998', '1', '');");
    auto f = Ready(kIssueRequestDoc, "14");
    f->NomDoc.SetText("22");
    EnterLine(*f, "100", "2");
    std::string shown;
    // Queues the answer and collects the refusal's text in shown, so it comes before the click.
    testkit::AnswerRefusal(driver_, shown);
    driver_.Click(f->BitBtn1);
    // Only the end of the text is compared. Row 2 agrees with the order of the rows: the header
    // first, the article line second.
    EXPECT_TRUE(shown.ends_with("Несъществуваща сметка 998 на ред 2")) << shown;
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D").AsLargeInt(), 0);
    // The save button must work again and the share of 2 must stay; otherwise the request could
    // not be sent again, or further lines would see too much stock.
    EXPECT_TRUE(f->BitBtn1.Enabled());
    EXPECT_EQ(f->MatTable->RecordCount(), 1);
    EXPECT_EQ(TakenByDocument(*f->LimitTb, {"1", "100", 0}).Kol, 2);
    EXPECT_TRUE(main_->Opened.empty());
}

// 2 of material 100 worth 6.00 on cost code 13, whose correspondent 611 carries the expense on:
// posted from the window, then extracted back into it.
TEST_P(IssueRequestWindow, ASavedRequestPostsAndExtractsIntoTheWindow) {
    {
        auto f = Ready(kIssueRequestDoc, "13");
        f->NomDoc.SetText("21");
        EnterLine(*f, "100", "2");
        f->MatTable->First();
        // Cost code 13 names 611, VarMSm gives it scheme V611, and the resolver adds unit 7.
        EXPECT_EQ(Field(*f, "Mej_smetka60"), "611/7");
        AfterSave();
        driver_.Click(f->BitBtn1);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        driver_.ProcessMessages();
    }
    // The document just saved has the highest archive number of type 302. With no document at all
    // COALESCE gives 0, and the assertion below stops the test.
    const std::int64_t sar1 =
        Value("SELECT COALESCE(MAX(SAR1), 0) FROM DbSysD.SYS_VD_D WHERE NED = 302").AsLargeInt();
    ASSERT_GT(sar1, 0);
    // The first posting takes 2 pieces at 3.00 out of stock into the expense; the second carries
    // the same 6.00 on to 611, without a quantity.
    EXPECT_EQ(testkit::PostingLines(testkit::StoredPostings(*Server().OpenFirm(), sar1), true),
              (std::vector<std::string>{"Dt 602/7/100 Kt 302/1/100 6.00 x2",
                                        "Dt 611/7 Kt 602/7/100 6.00"}));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.MIsk WHERE NoIsk = '21'").AsLargeInt(), 1);

    ASSERT_TRUE(documents::LoadExtractedDocument(
        302, 2024, 3, std::to_string(sar1),
        Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1}).AsString(), ""));
    // The load reports only success or failure, so the new window is looked up among the main
    // window's components. The pointer does not own the form.
    TIskaneForm* g = nullptr;
    for (int i = 0; i < main_->ComponentCount(); ++i)
        if (auto* t = dynamic_cast<TIskaneForm*>(main_->Components(i)))
            g = t;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetFormStyle(), ui::FormStyle::StayOnTop);
    // One comparison covers the whole header. The names between the codes show that the lookups
    // ran during the load too, although nobody moved through the fields.
    EXPECT_EQ(g->MaskEdit2.Text() + " " + g->NomDoc.Text() + " " + g->MaskEdit1.Text() + " " +
                  g->Edit3.Text() + " " + g->Label15.Caption() + " " + g->Edit1.Text() + " " +
                  g->Label16.Caption() + " " + g->ZvenoPol.Text() + " " + g->Label17.Caption() +
                  " " + g->Edit10.Text() + " " + g->Label18.Caption() + " " + g->Edit5.Text() +
                  " " + g->Label14.Caption(),
              "15.03.2024 21 15.03.2024 1 Централен 3 Петров 7 Цех 5 Иванов 13 Пренасяне");
    ASSERT_EQ(g->MatTable->RecordCount(), 1);
    g->MatTable->First();
    EXPECT_EQ(Path(*g, "Smetka60", "AN", "_60"), "602/7/100");
    EXPECT_EQ(g->MatTable->FieldByName("Amount").AsFloat(), 2);
    // The shares are rebuilt with the lines, so a line added to the extracted document would see
    // the stock less these 2 pieces.
    EXPECT_EQ(TakenByDocument(*g->LimitTb, {"1", "100", 0}).Sum, 6);
    // The document's lines are in the window: leaving asks.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    // The answer is queued first because Close asks at once; ProcessMessages then handles what
    // closing leaves in the queue.
    g->Close();
    driver_.ProcessMessages();
}

// ---- Whole-warehouse write-off ----

// Stock of warehouse 1 on 302: 100 (5 worth 10.00), 200 (0 worth 1.50), 300 (-2 worth -4.00).
TEST_P(IssueRequestWindow, TheWriteOffTakesTheStockLessWhatTheRequestHolds) {
    // Tells the server where account 302 keeps its analyses: the warehouse at level 1 and the
    // article at level 2, as in the path 302/1/100.
    Exec("INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
         "('302', 'M', 1, 2);");
    auto& proxy = common::ConnectedServer();
    std::string why;
    // Posts a receipt with the stock on the debit side, or an issue with the two sides swapped;
    // 401 is the other account in both. The date is before the request's 15.03.2024, so the
    // movements count as stock.
    const auto move = [&](const std::string& mat, double amount, double qty, bool in) {
        const testkit::StockPath stock{"302", "1", mat}, other{"401", "", ""};
        ASSERT_TRUE(testkit::PostStockMovement(proxy, in ? stock : other, in ? other : stock,
                                               amount, qty, "01.03.2024", &why))
            << why;
    };
    move("100", 10, 5, true);
    move("200", 3, 1, true);
    // The quantity comes to 1 - 1 = 0 while the value keeps 3.00 - 1.50 = 1.50, the case that the
    // zero quantities setting decides.
    move("200", 1.5, 1, false);
    move("300", 4, 2, false);
    Setting(1, 705, 302, 100, "True");
    for (const bool zeroQuantities : {false, true}) {
        SCOPED_TRACE(zeroQuantities);
        // With this setting on, an article without quantity but with a value left is written off
        // as well.
        Setting(1, 705, 301, 323, zeroQuantities ? "True" : "False");
        auto f = Ready();
        ASSERT_TRUE(f->AllBtn.Visible());
        Ok();
        driver_.Click(f->AllBtn);
        EXPECT_EQ(driver_.LastMessage(), "Попълването на данните приключи");
        std::vector<std::string> lines;
        for (f->MatTable->First(); !f->MatTable->Eof(); f->MatTable->Next())
            lines.push_back(Field(*f, "MatNo") + " " + Field(*f, "Amount") + " " +
                            Field(*f, "Value") + " " + Field(*f, "Price") + " " +
                            Path(*f, "Smetka", "AN", "") + " " + Path(*f, "Smetka60", "AN", "_60"));
        // Article, quantity, value, price and the two paths. The price is value by quantity: 10 /
        // 5 = 2 and -4 / -2 = 2. Article 200 has no quantity to divide by, so its price is empty
        // and two spaces remain.
        const std::vector<std::string> expected =
            zeroQuantities ? std::vector<std::string>{"100 5 10 2 302/1/100 602/7/100",
                                                      "200 0 1.5  302/1/200 602/7/200",
                                                      "300 -2 -4 2 302/1/300 602/7/300"}
                           : std::vector<std::string>{"100 5 10 2 302/1/100 602/7/100",
                                                      "300 -2 -4 2 302/1/300 602/7/300"};
        EXPECT_EQ(lines, expected);
        // A second run adds nothing.
        Ok();
        // The first run's lines now count as taken: 5 - 5 for article 100 and -2 - (-2) for
        // article 300 leave nothing to write off.
        driver_.Click(f->AllBtn);
        EXPECT_EQ(f->MatTable->RecordCount(), static_cast<int>(expected.size()));
        // Free text is no kind of stock.
        driver_.Select(f->matOrStok, 3);
        driver_.Focus(f->BitBtn3);
        driver_.Click(f->AllBtn);
        EXPECT_EQ(driver_.LastMessage(), "Неразпознат вид материални ресурси");
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
}

// Supplies the parameter of the tests above; without an instantiation the TEST_P bodies would not
// run.
PELVA_BOTH_MODES(IssueRequestWindow);

} // namespace issue_request_window_test
} // namespace warehouse
