// The dialog that adds batches to a customer order, on both roads: a line of 10 taken as 6 and
// 4 from two batches and reposted under the order's number, the rest left on the order's code,
// a quantity above the line's refused in the row dialog, and an order already executed.
#include <gtest/gtest.h>

#include <string>

#include "analysis/trade/TZaqvka2Partidi.h"
#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "reporting/FixedCodeForms.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/CustomerOrders.h"
#include "testing/StockLedger.h"
#include "warehouse/transfers/TPremFormRed.h"

namespace analysis {
namespace order_batches_window_test {

// Each test queues its answers on driver_ before the step that opens a modal window, because Show
// or Click does not return until that window is closed.
class OrderBatchesWindow : public testkit::StockLedgerModes {
protected:
    void SetUp() override {
        testkit::StockLedgerModes::SetUp();
        // M1 is the ordered article, and M1.1 and M1.2 are its batches. The three share unit,
        // accounts and the scheme V1, so a line can be moved from the article to a batch without a
        // change in its posting.
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Клиент "
             "едно');"
             "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('01', 'Централен');"
             "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text) VALUES ('бр', 'брой');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Smetka304, "
             "Vari304) VALUES ('M1', 'Стока едно', 'бр', '302', '304', 'V1'), ('M1.1', 'Стока "
             "едно П1', 'бр', '302', '304', 'V1'), ('M1.2', 'Стока едно П2', 'бр', '302', "
             "'304', 'V1')");
        testkit::StoreCustomerOrder(Server(), "20", "K1", core::EncodeDate(2024, 3, 5),
                                    {{"01", "M1", "304", 10, 2.5, "бр"}});
        // Any article in any warehouse gets the same stock, 100 pieces worth 250 at 2.5 each. That
        // is well above the 10 ordered, so stock does not limit the quantities tried here.
        warehouse::TransferStock() = [](const std::string&, core::DateTime, double& q, double& v,
                                        double& p) {
            q = 100;
            v = 250;
            p = 2.5;
        };
        // V1 resolves to account and first analytic of the posting under way, joined by a slash;
        // any other code resolves to an empty text.
        documents::Services().ResolvePostingScheme = [](const std::string& code, std::string& res) {
            res = code == "V1" ? common::CurrentPostingContext().Acc + "/" +
                                     common::CurrentPostingContext().An1
                               : "";
        };
    }
    // Both hooks outlive the test object, so they are emptied before the base tears down.
    // Otherwise the next test in the process would run on the stock and schemes set here.
    void TearDown() override {
        warehouse::TransferStock() = nullptr;
        documents::Services().ResolvePostingScheme = nullptr;
        testkit::StockLedgerModes::TearDown();
    }
    // Reads one of the two numbers that identify the order's posted document. A column name cannot
    // be bound, so it is chosen from two fixed texts; any i other than 1 gives Sar2.
    std::int64_t Sar(int i) {
        return Value(std::string("SELECT Sar") + (i == 1 ? "1" : "2") +
                     " FROM DBSys.F_Zaiavki WHERE NDoc = '20'")
            .AsLargeInt();
    }
    // Passes on what the dialog has to know before Show: the document's numbers as stored now, and
    // the year, month, order number and date of order 20. Because Sar reads the table on each
    // call, a dialog made after a save points at the new document.
    ui::Owned<TZaqvka2Partidi> Dialog() {
        auto f = ui::MakeForm<TZaqvka2Partidi>();
        f->Sar1 = Sar(1);
        f->Sar2 = Sar(2);
        f->God = 2024;
        f->Mes = 3;
        f->ZN = "20";
        f->DataDoc = "05.03.2024";
        return f;
    }
    // Queues the choice of warehouse 01, the one the order's line is on.
    void Warehouse() {
        driver_.OnModal("TSkladForm", [this](ui::Form& form) {
            auto& d = static_cast<reporting::TSkladForm&>(form);
            EXPECT_EQ(d.Caption(), "Изберете склад с наличностите.");
            driver_.SetText(d.NSkladE, "01");
            driver_.Click(d.BitBtn1);
        });
    }
    // The row dialog takes the batch and the quantity.
    void Batch(const std::string& code, const std::string& qty) {
        // The code and quantity are captured by copy, because the handler runs later, when Batch
        // has returned and references to its arguments could be gone.
        driver_.OnModal("PremFormRed", [this, code, qty](ui::Form& form) {
            auto& d = dynamic_cast<warehouse::TPremFormRed&>(form);
            driver_.SetText(d.MatID, code);
            // Moving the focus leaves the box just typed in, as a user would before pressing the
            // button: first the article's, then the quantity's.
            driver_.Focus(d.Kol1);
            driver_.SetText(d.Kol1, qty);
            driver_.Focus(d.Suma);
            driver_.Click(d.BitBtn1);
        });
    }
    void Answer(const char* button) { driver_.OnModal("MessageForm", driver_.PressButton(button)); }
    // The order's lines: "St ZKol DKol" each, by article.
    std::string Lines() {
        // The inner query sorts by article before the rows are joined, so the text can be compared
        // whole. Quantities are stored as real numbers and print as "6.0".
        return Value("SELECT group_concat(r, '; ') FROM (SELECT St || ' ' || ZKol || ' ' || DKol "
                     "AS r FROM DBSys.ZaiaveniKol WHERE NDoc = '20' ORDER BY St)")
            .AsString();
    }
    // The list's rows: "old code > new code quantity" each.
    static std::string List(TZaqvka2Partidi& f) {
        // Walks the list to its end, so the list's cursor is left past the last row.
        std::string out;
        for (f.TempCDS->First(); !f.TempCDS->Eof(); f.TempCDS->Next())
            out += (out.empty() ? "" : "; ") + f.TempCDS->FieldByName("AN1_60").AsString() + ">" +
                   f.TempCDS->FieldByName("MatNo").AsString() + " " +
                   f.TempCDS->FieldByName("Amount").AsString();
        return out;
    }
};

// The answers follow the dialog's steps: warehouse, 6 from the first batch, Yes to go on with the
// remaining 4, then 4 from the second. After that 10 - 6 - 4 leaves nothing, so no second question
// is answered.
TEST_P(OrderBatchesWindow, TwoBatchesRepostTheOrderUnderItsNumber) {
    // The document's numbers are kept from before the save, to show below that the order got a new
    // posting.
    const std::int64_t sar1 = Sar(1), sar2 = Sar(2);
    auto f = Dialog();
    Warehouse();
    Batch("M1.1", "6");
    Answer("Yes");
    Batch("M1.2", "4");
    f->Show();
    EXPECT_EQ(f->CustField("CustCode").Text(), "K1");
    EXPECT_EQ(f->NomDoc.Text(), "20");
    EXPECT_EQ(List(*f), "M1>M1.1 6; M1>M1.2 4");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    EXPECT_EQ(f->ModalResult(), ui::mrOk);
    // One of the two numbers may stay the same after reposting, so a change in either is enough.
    // The dialog must then hold the numbers now stored for order 20.
    EXPECT_TRUE(f->Sar1 != sar1 || f->Sar2 != sar2);
    EXPECT_EQ(f->Sar1, Sar(1));
    EXPECT_EQ(f->Sar2, Sar(2));
    // The single line of M1 has become two batch lines, each with its delivered quantity equal to
    // the ordered one.
    EXPECT_EQ(Lines(), "M1.1 6.0 6.0; M1.2 4.0 4.0");

    // Once more: the order is executed.
    auto again = Dialog();
    Answer("No");
    again->Show();
    EXPECT_EQ(driver_.LastMessage(), "Тази заявка вече е изпълнена !!!");
    EXPECT_EQ(again->NewCDS.RecordCount(), 0);
}

// The 4 pieces left after the batch stay on M1 with All and are dropped with No. One header row
// plus two lines or one line gives 3 or 2 rows. OkBtn is not pressed, so the order stays
// unexecuted for the second case.
TEST_P(OrderBatchesWindow, TheRestStaysOnTheOrdersCodeOrIsDropped) {
    const struct {
        const char* Button;
        std::string List;
        int Rows; // header and lines sent
    } cases[] = {{"All", "M1>M1.1 6; M1>M1 4", 3}, {"No", "M1>M1.1 6", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        auto f = Dialog();
        Warehouse();
        Batch("M1.1", "6");
        Answer(c.Button);
        f->Show();
        EXPECT_EQ(List(*f), c.List);
        EXPECT_EQ(f->NewCDS.RecordCount(), c.Rows);
    }
}

TEST_P(OrderBatchesWindow, TheRowDialogRefusesMoreThanTheLineAndIgnoreEndsAll) {
    auto f = Dialog();
    Warehouse();
    driver_.OnModal("PremFormRed", [this](ui::Form& form) {
        auto& d = dynamic_cast<warehouse::TPremFormRed&>(form);
        driver_.SetText(d.MatID, "M1.1");
        driver_.Focus(d.Kol1);
        driver_.SetText(d.Kol1, "11");
        driver_.Focus(d.Suma);
        Answer("OK");
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), "Количеството е повече от заявеното!");
        // The row dialog has to stay open after the refusal: 11 is more than the line's 10. The
        // quantity is then corrected to 6 in the same dialog and accepted.
        EXPECT_EQ(d.ModalResult(), ui::mrNone);
        driver_.SetText(d.Kol1, "6");
        driver_.Focus(d.Suma);
        driver_.Click(d.BitBtn1);
    });
    // Ignore at the question about the rest gives up the whole work, including the batch already
    // accepted. The dialog ends as cancelled with nothing to send.
    Answer("Ignore");
    f->Show();
    EXPECT_EQ(f->ModalResult(), ui::mrCancel);
    EXPECT_EQ(f->NewCDS.RecordCount(), 0);
    // Pressing OK afterwards must write nothing: the line is still 10 ordered and 0 delivered.
    driver_.Click(f->OkBtn);
    EXPECT_EQ(Lines(), "M1 10.0 0.0");
}

// Tests written with TEST_P run only for a suite that is instantiated, which is done here for both
// modes.
PELVA_BOTH_MODES(OrderBatchesWindow);

} // namespace order_batches_window_test
} // namespace analysis
