// The warehouse receipt window on both roads: the receipt code and the source field, the line
// dialog's batch codes and automatic filling, the rows of the save with and without low-value
// items, and the save, reversal and extraction of a stored receipt.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/PostingContext.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "server/TServerMethods1Client.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowMessages.h"
#include "testing/PostingMoves.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"
#include "warehouse/receipts/ReceiptBatchCodes.h"
#include "warehouse/receipts/ReceiptExtraction.h"
#include "warehouse/receipts/ReceiptSave.h"
#include "warehouse/receipts/TZaprihForm.h"
#include "warehouse/receipts/TZaprihFormRed.h"
#include "warehouse/receipts/TZaprihForm_2M.h"
#include "warehouse/tests/RecordRows.h"

namespace warehouse {
namespace receipt_window_test {

using test_records::Row;

// Fixture for the receipt tests. The base class supplies the driver, the database access and the
// main window. The fixture adds the catalogue rows and the posting answers the receipt relies on.
// Modal dialogs are answered from a queue, so a test registers each answer before the click or
// focus change that opens the dialog.
class ReceiptWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        auto& s = testkit::UseWorkYear({.Year = 2024, .FirstYear = 2012, .Quantity = "0.###"});
        s.Nastr_1_703_789_1000 = ".";
        // Puts the posting settings back to their defaults, so that a test starts from the same
        // state whatever stood there before.
        s.Posting = {};
        // The rows differ on purpose. Receipt code 5 has no variant and carries the correspondent
        // K1, while 98 and 1 have variants. Item 100 has no second unit, item 200 has one with the
        // coefficient 0.5, and item 300 has one with an empty coefficient. MAT1, P1 and ABC000120
        // serve as bases for batch codes and numbered cards.
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иванов');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Доставчик ООД');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', 'бр.');"
             "INSERT OR REPLACE INTO DBKart.KodPri (Id, Text_Text, Smetka, Vari, MSmetka) VALUES"
             " ('5', 'Покупка', '401', '', 'K1'), ('98', 'От доставчик', '401', '98', ''),"
             " ('1', 'От склад', '304', '1', '');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Vari, Smetka304, Vari304)"
             " VALUES ('100', 'Болт', 'бр', '304', 'V1', '304', 'V1'),"
             " ('MAT1', 'Брашно', 'бр', '304', 'V1', '', ''),"
             " ('P1', 'Захар', 'бр', '304', 'V1', '', ''),"
             " ('ABC000120', 'Шаблон', 'бр', '304', 'V1', '', '');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, SecondMr, Koef, Smetka, Vari) VALUES"
             " ('200', 'Брашно', 'бр', 'кг', '0.5', '304', 'V1'),"
             " ('300', 'Захар', 'бр', 'кг', '', '304', 'V1');");
        // Scheme V1 keeps the context; the posting dialog gives supplier 15 at level 1.
        documents::Services().ResolvePostingScheme = [](const std::string&, std::string& res) {
            // Just the account goes back through res; the analytic levels stay as they stand in
            // the context.
            res = common::CurrentPostingContext().Acc;
        };
        // The supplier is handed over twice, as level 1 of the shared context and as text in res,
        // so both have to change together if a test needs another supplier.
        documents::Services().AskPostingMethod = [](bool, std::string& res) {
            common::CurrentPostingContext().An1 = "15";
            res = "401/15";
        };
        // The lookup is installed by address and belongs to the fixture, so TearDown has to take
        // it out before the fixture is destroyed.
        common::SetCatalogLookup(&lookup_);
    }
    // The hooks and the lookup are global and would outlive the test. They are cleared first,
    // while the fixture is still whole, and the base class is torn down last.
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        documents::Services().ResolvePostingScheme = nullptr;
        documents::Services().AskPostingMethod = nullptr;
        DocumentWindowModes::TearDown();
    }
    // The four numbers together address one firm setting. A test that needs a setting at opening
    // time calls this before Open.
    void Setting(int a, int b, int c, int d, const std::string& value) {
        testkit::SetFirmSetting(Server(), a, b, c, d, value);
    }
    // The window with its header: 15.03.2024, warehouse 1, MOL 7 and receipt code `code`.
    ui::Owned<TZaprihForm> Open(const std::string& code = "5") {
        auto f = ui::MakeForm<TZaprihForm>();
        f->Show();
        driver_.SetText(f->MaskEdit2, "15.03.2024");
        driver_.SetText(f->MaskEdit1, "15.03.2024");
        driver_.SetText(f->Edit8, "1");
        driver_.SetText(f->Edit10, "7");
        driver_.SetText(f->Edit5, code);
        // Leaving the receipt code field is what starts its check, so the focus moves to the
        // button. The window may send it elsewhere: with code 98 it ends in Edit1.
        driver_.Focus(f->BitBtn3);
        return f;
    }
    // A line entered through "Въвеждане": the code, the quantity and the value.
    void EnterLine(TZaprihForm& f, const std::string& code, const std::string& q,
                   const std::string& v, std::function<void(TZaprihFormRed&)> more = nullptr) {
        // The answer is queued before the click at the end, because that click opens the dialog.
        // The texts are captured by value, so the queued body holds its own copies.
        Dialog([=, this](TZaprihFormRed& d) {
            driver_.SetText(d.EdMat, code);
            driver_.SetText(d.Edit2, q);
            driver_.SetText(d.Edit3, v);
            // The extra step runs after the three fields are typed and before the line is
            // confirmed, so it can still tick an option such as AutoFill.
            if (more)
                more(d);
            driver_.Click(d.BitBtn1);
        });
        driver_.Click(f.BitBtn3);
    }
    void Dialog(std::function<void(TZaprihFormRed&)> body) {
        // The cast is made to a reference, so a form of another type under this name throws
        // std::bad_cast instead of being used wrongly.
        driver_.OnModal("ZaprihFormRed",
                        [body](ui::Form& form) { body(dynamic_cast<TZaprihFormRed&>(form)); });
    }
    // Compares the whole text against all messages the driver has kept, so a match may come from
    // an earlier step of the test and not just from the last click.
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
    // Builds the document's rows straight from the open window without saving it, so a test can
    // look at the rows before and after a setting changes.
    std::vector<Row> Records(TZaprihForm& f) {
        return test_records::Written([&f](data::MemTable& records) {
            AppendReceiptRecords(f, ReceiptLowValueOf(f), records);
        });
    }
    // Queues the answers to the two dialogs that follow a successful save: the archive number is
    // closed and the next question gets No. It has to be called before the click on BitBtn1.
    void AfterSave() {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    }

    common::CatalogLookupImpl lookup_; // as the program installs it
};

// ---- The receipt code ----

TEST_P(ReceiptWindow, TheReceiptCodeAsksForItsSource) {
    {
        // Code 98 has the account 401 with the variant 98, so the window asks for a supplier. The
        // block ends the life of this window before the next one opens.
        auto f = Open("98");
        EXPECT_EQ(f->Label5.Caption(), "Доставчик");
        EXPECT_EQ(f->Edit1.Tag(), 1);
        EXPECT_TRUE(f->Edit1.Visible());
        // Open asked for the focus on BitBtn3, yet it stands in Edit1, because the window leads to
        // the source it still lacks.
        EXPECT_EQ(f->ActiveControl(), &f->Edit1);
        EXPECT_FALSE(f->Edit1.ReadOnly());
    }
    {
        // Code 1 has the account 304, so the source is another warehouse and the tag of Edit1
        // becomes 2 instead of 1.
        auto f = Open("1");
        EXPECT_EQ(f->Label5.Caption(), "Склад");
        EXPECT_EQ(f->Edit1.Tag(), 2);
    }
    // Without a variant on 401 the posting dialog's supplier becomes the source, locked.
    auto f = Open("5");
    // The 15 comes from the AskPostingMethod hook in SetUp, and the name beside it from the client
    // catalogue.
    EXPECT_EQ(f->Edit1.Text(), "15");
    EXPECT_EQ(f->Label16.Caption(), "Доставчик ООД");
    EXPECT_TRUE(f->Edit1.ReadOnly());
    // The posting kept with the code holds the account and level 1 from the dialog, and the
    // correspondent K1 from the MSmetka column of the code's row.
    EXPECT_EQ(f->KodPriPosting.Account + "/" + f->KodPriPosting.Levels[0] + " " +
                  f->KodPriPosting.Correspondent,
              "401/15 K1");
    // A code the catalogue lacks is refused and emptied.
    driver_.SetText(f->Edit5, "77");
    // The refusal comes when the field is left, not while typing, and then the focus goes back to
    // the emptied field.
    driver_.Focus(f->BitBtn3);
    EXPECT_TRUE(Shown("Липсва такъв код!"));
    EXPECT_EQ(f->Edit5.Text(), "");
    EXPECT_EQ(f->ActiveControl(), &f->Edit5);
}

// ---- Batch codes ----

TEST_P(ReceiptWindow, PlusBuildsTheBatchCodeOfTheDay) {
    Setting(4, 802, 880, 769, "True");
    auto f = Open();
    // The dates of Open are typed over, because the expected code is built from the date of the
    // document.
    driver_.SetText(f->MaskEdit2, "15.03.2012");
    driver_.SetText(f->MaskEdit1, "15.03.2012");
    // Both values are copied out while the dialog is open, since the checks run after it has
    // closed.
    std::string code, focus;
    Dialog([&](TZaprihFormRed& d) {
        driver_.SetText(d.EdMat, "MAT1");
        char32_t plus = U'+';
        d.EdMatKeyPress(plus);
        code = d.EdMat.Text();
        focus = d.ActiveControl() ? d.ActiveControl()->Name() : "";
        driver_.Click(d.SpeedButton1);
    });
    driver_.Click(f->BitBtn3);
    // 15.03.2012 gives 120315, that is year 12, month 03 and day 15, placed after the base and the
    // dot.
    EXPECT_EQ(code, "MAT1.120315");
    // After the plus key the focus has moved on from the code to the Partida field.
    EXPECT_EQ(focus, "Partida");
    // The cancelled dialog leaves no line.
    EXPECT_EQ(f->MatTable->RecordCount(), 0);
}

TEST_P(ReceiptWindow, DatedBatchesTakeTheFirstFreeCandidate) {
    // Calls the generator without a window or database. The callback answers whether a code is
    // taken: the base P1 is taken in each run, and the list adds the candidates to be skipped.
    const auto run = [](const std::vector<std::string>& taken) {
        ReceiptBatchRequest r;
        r.Base = "P1";
        r.Separator = ".";
        r.Date = core::EncodeDate(2024, 10, 5);
        r.Dated = true;
        return NextReceiptBatch(r, [&taken](const std::string& c) {
            return c == "P1" || std::find(taken.begin(), taken.end(), c) != taken.end();
        });
    };
    // 05.10.2024 gives 4 for the year, 10 for the month and 05 for the day, and the closing 0 is
    // the first candidate: 4, 10, 05, 0.
    EXPECT_EQ(run({}).Code, "P1.410050");
    // With 0 and 1 taken the last digit moves on to 2.
    EXPECT_EQ(run({"P1.410050", "P1.410051"}).Code, "P1.410052");
    std::vector<std::string> all;
    // Takes up the last digits 0 to 9. One digit leaves room for ten candidates a day, so the
    // generator then returns an empty code and a message.
    for (int i = 0; i < 10; ++i)
        all.push_back("P1.41005" + std::to_string(i));
    const auto full = run(all);
    EXPECT_EQ(full.Code, "");
    EXPECT_EQ(full.Message, "ERROR GENPART!");
}

TEST_P(ReceiptWindow, AllCandidatesTakenLeavesTheTypedCode) {
    Setting(4, 802, 880, 769, "True");
    // These two settings are on here and not in the test of MAT1.120315; with them the window
    // offers the dated candidates that end in a counting digit.
    Setting(1, 380, 3712, 14, "True");
    Setting(1, 380, 3712, 28, "True");
    // Stores the ten candidates of 05.10.2024 as real cards, so the window finds them taken
    // through the catalogue.
    for (int i = 0; i < 10; ++i)
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('P1.41005" + std::to_string(i) +
             "', 'Партида')");
    auto f = Open();
    // The date has to match the 41005 in the stored codes, otherwise the candidates would be free.
    driver_.SetText(f->MaskEdit2, "05.10.2024");
    driver_.SetText(f->MaskEdit1, "05.10.2024");
    std::string code;
    Dialog([&](TZaprihFormRed& d) {
        driver_.SetText(d.EdMat, "P1");
        char32_t plus = U'+';
        d.EdMatKeyPress(plus);
        // Read after the key press: the generator's empty code must not overwrite what the user
        // typed.
        code = d.EdMat.Text();
        driver_.Click(d.SpeedButton1);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_TRUE(Shown("ERROR GENPART!"));
    EXPECT_EQ(code, "P1");
}

TEST_P(ReceiptWindow, AMissingBatchCardIsCopiedFromItsBase) {
    Setting(4, 802, 880, 769, "True");
    auto f = Open();
    // MAT1.7 has no card, but its part before the dot does. Confirming the line creates the card,
    // which takes its name from MAT1.
    EnterLine(*f, "MAT1.7", "2", "4");
    ASSERT_EQ(f->MatTable->RecordCount(), 1);
    EXPECT_EQ(Value("SELECT Text_Text FROM DBKart.Mat WHERE Id = 'MAT1.7'").AsString(), "Брашно");
    f->MatTable->First();
    EXPECT_EQ(f->MatTable->FieldByName("MatNo").AsString(), "MAT1.7");
    // The stock path carries the full batch code and not the base, so the stock of MAT1.7 is kept
    // apart from that of MAT1.
    EXPECT_EQ(f->MatTable->FieldByName("AN2").AsString(), "MAT1.7");
}

// ---- Value, price and correction ----

TEST_P(ReceiptWindow, AnAsteriskTakesAUnitPriceAndACorrectionIsPostedAgain) {
    auto f = Open();
    std::string value, price, refusedValue;
    Dialog([&](TZaprihFormRed& d) {
        driver_.SetText(d.EdMat, "100");
        driver_.SetText(d.Edit2, "4");
        // Queued before the wrong text is typed, because the message opens as soon as the focus
        // leaves the value field.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.SetText(d.Edit3, "abc");
        driver_.Focus(d.EdMat);
        // The refused text stays in the field, so the user can correct it rather than type it
        // again.
        refusedValue = d.Edit3.Text();
        driver_.SetText(d.Edit3, "*2.50");
        driver_.Focus(d.BitBtn1);
        // The asterisk marks a price for one unit: 4 x 2.50 gives the value 10.00, and the label
        // shows 2.50. The quantity has to be entered first for this product.
        value = d.Edit3.Text();
        price = d.Label6.Caption();
        driver_.Click(d.BitBtn1);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_TRUE(Shown("Полето е числово!"));
    EXPECT_EQ(refusedValue, "abc");
    EXPECT_EQ(value + " " + price, "10.00 2.50");
    ASSERT_EQ(f->MatTable->RecordCount(), 1);
    // The correction gets the document's warehouse and the line's kind: the line keeps its
    // stock path and its credit side.
    f->matOrStok.SetItemIndex(1);
    // The kind chosen in the window was just changed to 1, yet the dialog must show 0, the kind
    // stored with the line. Taking the window's choice would post the line on another path.
    Dialog([&](TZaprihFormRed& d) {
        EXPECT_EQ(d.EdMat.Text(), "100");
        EXPECT_EQ(d.MOSItemIndex, 0);
        EXPECT_EQ(d.SZSKL, "1");
        driver_.SetText(d.Edit2, "5");
        driver_.SetText(d.Edit3, "12");
        driver_.Click(d.BitBtn1);
    });
    // BitBtn2 opens the current line for correction. The count stays 1, as the line is replaced
    // and not added again.
    driver_.Click(f->BitBtn2);
    ASSERT_EQ(f->MatTable->RecordCount(), 1);
    auto& l = *f->MatTable;
    l.First();
    EXPECT_EQ(l.FieldByName("Amount").AsFloat(), 5);
    EXPECT_EQ(l.FieldByName("Value").AsFloat(), 12);
    // The debit path is account 304, warehouse 1 and item 100; the credit side is still the
    // supplier's 401/15 from the header.
    EXPECT_EQ(l.FieldByName("Smetka").AsString() + "/" + l.FieldByName("AN1").AsString() + "/" +
                  l.FieldByName("AN2").AsString() + " " + l.FieldByName("Smetka60").AsString() +
                  "/" + l.FieldByName("AN1_60").AsString(),
              "304/1/100 401/15");
    // The totals follow the correction: quantity 4 becomes 5 and value 10.00 becomes 12.00.
    EXPECT_EQ(f->SKol.Caption() + " " + f->SSum.Caption(), "5 12.00");
    // Deleting the only line sets the totals to zero.
    driver_.Click(f->BitBtn4);
    EXPECT_EQ(f->SKol.Caption() + " " + f->SSum.Caption(), "0 0.00");
}

// ---- Automatic filling ----

TEST_P(ReceiptWindow, AutomaticFillingNumbersCardsAndSplitsTheValue) {
    Setting(1, 705, 303, 80, "True");
    auto f = Open();
    // The option is ticked inside the dialog, so the quantity 3 is read as three cards of one
    // piece each.
    EnterLine(*f, "ABC000120", "3", "30", [](TZaprihFormRed& d) { d.AutoFill.SetChecked(true); });
    ASSERT_EQ(f->MatTable->RecordCount(), 3);
    std::vector<std::string> lines;
    for (f->MatTable->First(); !f->MatTable->Eof(); f->MatTable->Next())
        lines.push_back(f->MatTable->FieldByName("MatNo").AsString() + " " +
                        core::FormatFloat("0.##", f->MatTable->FieldByName("Amount").AsFloat()) +
                        " " +
                        core::FormatFloat("0.00", f->MatTable->FieldByName("Value").AsFloat()) +
                        " " + f->MatTable->FieldByName("Smetka").AsString() + "/" +
                        f->MatTable->FieldByName("AN2").AsString());
    // The number at the end of the code counts up from the typed one, and 30 is split into three
    // values of 10.00. Each line posts to its own card in AN2.
    EXPECT_EQ(lines, (std::vector<std::string>{"ABC000120 1 10.00 304/ABC000120",
                                               "ABC000121 1 10.00 304/ABC000121",
                                               "ABC000122 1 10.00 304/ABC000122"}));
    // The first card comes from SetUp; the other two were created by the filling.
    EXPECT_EQ(Value("SELECT count(*) FROM DBKart.Mat WHERE Id LIKE 'ABC0001%'").AsLargeInt(), 3);
    // The number keeps its width. After X999999 a further digit would be needed, so two codes come
    // back although three were asked for, and a caller has to go by the size of the result.
    EXPECT_EQ(NumberedCodes("X999998", 3), (std::vector<std::string>{"X999998", "X999999"}));
    // 10 / 3 is rounded to 3.33, and the last part takes the remainder: 10 - 2 x 3.33 = 3.34. The
    // parts add up to the full value.
    EXPECT_EQ(SplitValue(10, 3, "0.00"), (std::vector<double>{3.33, 3.33, 3.34}));
}

// ---- Rows ----

TEST_P(ReceiptWindow, LowValueRowsFollowEachLine) {
    // These settings are written before the window opens, as its low-value panel is shown
    // according to them. The accounts 3032 and 602 come back in the rows below.
    Setting(4, 704, 705, 0, "1");
    Setting(4, 704, 705, 1, "3032");
    Setting(4, 704, 705, 2, "602");
    Setting(4, 704, 705, 3, "0");
    auto f = Open();
    EXPECT_TRUE(f->PanelMAL.Visible());
    // The person is not chosen: "0".
    driver_.OnModal("TUniABoxForm", driver_.PressButton("ExitBtn"));
    driver_.Click(f->MalCB);
    // Leaving the person box without a choice does not untick the option; the person is then
    // stored as 0.
    EXPECT_TRUE(f->MalCB.Checked());
    EXPECT_EQ(f->Label11.Caption(), "0");
    driver_.OnModal("TUniABoxForm", [this](ui::Form& box) {
        driver_.SetText(*box.FindControl("Edit1"), "7");
        driver_.Click(*box.FindControl("OkBtn"));
    });
    // Calls the handler directly: a click would also switch the tick off, while here just the
    // person is chosen again.
    f->MalCBClick();
    EXPECT_EQ(f->Label11.Caption(), "7");
    EnterLine(*f, "100", "10", "20");
    // With this kind the same button opens a text box instead of the line dialog, and the text
    // becomes a row of its own.
    f->matOrStok.SetItemIndex(4);
    driver_.OnModal("InputForm", [this](ui::Form& box) {
        driver_.SetText(*box.FindControl("Value"), "Забележка");
        driver_.Click(*box.FindControl("OKBtn"));
    });
    driver_.Click(f->BitBtn3);
    auto rows = Records(*f);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].TipRec, 3031);
    EXPECT_EQ(rows[0].Values.size(), 15u);
    // The last two values of the header are the low-value option and the chosen person.
    EXPECT_EQ(rows[0].Values[13] + " " + rows[0].Values[14], "True 7");
    EXPECT_EQ(rows[1].TipRec, 3032);
    EXPECT_EQ(rows[1].Values.size(), 23u);
    EXPECT_EQ(rows[1].Values[6] + "/" + rows[1].Values[7] + "/" + rows[1].Values[8], "304/1/100");
    // Positions 13 and 14 hold the credit side and 19 the correspondent, all three from the
    // receipt code.
    EXPECT_EQ(rows[1].Values[13] + "/" + rows[1].Values[14] + " " + rows[1].Values[19],
              "401/15 K1");
    EXPECT_EQ(rows[2].TipRec, 3034);
    // The low-value row puts the item on the person: account 3032, person 7, item 100, with the
    // quantity 10 and the value 20 of the line before it.
    EXPECT_EQ(rows[2].Values,
              (std::vector<std::string>{"3032", "7", "100", "0", "0", "0", "10", "20"}));
    EXPECT_EQ(rows[3].TipRec, 3033);
    EXPECT_EQ(rows[3].Values, (std::vector<std::string>{"Забележка"}));

    // Without balance item: 3035 in place of the line, its number left unused.
    Setting(4, 704, 705, 4, "True");
    // The same window is read again without being reopened, so the setting is looked up when the
    // rows are built.
    rows = Records(*f);
    ASSERT_EQ(rows.size(), 3u);
    // The second row in the list carries the number 3, so row numbers may have gaps and must not
    // be used as positions.
    EXPECT_EQ(rows[1].No, 3);
    EXPECT_EQ(rows[1].TipRec, 3035);
    EXPECT_EQ(rows[1].Values.size(), 14u);
    // The value goes to the expense account 602 from the settings, with the supplier 15 beside it.
    EXPECT_EQ(rows[1].Values[6] + " " + rows[1].Values[9], "602 15");
    EXPECT_EQ(rows[2].TipRec, 3033);
}

TEST_P(ReceiptWindow, TheHeaderLeavesTheLowValuePersonEmptyWhenTheBoxWasNeverTicked) {
    auto f = Open();
    EnterLine(*f, "100", "1", "2");
    const auto rows = Records(*f);
    ASSERT_EQ(rows.size(), 2u);
    // The bar between the values makes the empty person visible. It differs from the 0 that is
    // stored when the box was ticked and no person chosen.
    EXPECT_EQ(rows[0].Values[13] + "|" + rows[0].Values[14], "False|");
}

// ---- Save, reversal and extraction ----

TEST_P(ReceiptWindow, ASavedReceiptPostsItsStockAndComesBackByExtraction) {
    // Registers the receipt with the extraction, which LoadExtractedDocument needs further down to
    // open a stored document of kind 303.
    RegisterReceiptExtraction();
    // The counter stands at 6, but number 7 is already in the register, so the receipt has to skip
    // it and be saved as 8.
    Exec("INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES ('MSkrCount', 0, '', 6);"
         "INSERT INTO DBSys.MSkr (NoIsk, Year, Month) VALUES ('7', 2024, 3);");
    auto f = Open();
    EnterLine(*f, "100", "10", "20");
    EXPECT_EQ(f->SKol.Caption() + " " + f->SSum.Caption(), "10 20.00");
    AfterSave();
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // SAR1 links the stored document, its postings and its register entry; the checks below all
    // start from it.
    const std::int64_t sar1 =
        Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 303 AND NDoc = '8'").AsLargeInt();
    ASSERT_NE(sar1, 0);
    const auto postings =
        testkit::PostingMoves(testkit::StoredPostings(*Server().OpenFirm(), sar1));
    // One posting: debit of the stock path, credit of the supplier, 20.00 in value, with the
    // quantity 10 on the debit side and 0 on the credit side.
    EXPECT_EQ(postings, (std::vector<std::string>{"Dt 304/1/100 Kt 401/15 20.00 x10/0"}));
    EXPECT_EQ(Value("SELECT ArhNo1 FROM DBSys.MSkr WHERE NoIsk = '8'").AsLargeInt(), sar1);
    // The main window was asked once to open the receipt feature again after the save.
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 705, 303}}));

    const std::string sar2 =
        Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1}).AsString();
    // The stored document is addressed by its kind, year, month and both keys, which are passed as
    // text.
    ASSERT_TRUE(documents::LoadExtractedDocument(303, 2024, 3, std::to_string(sar1), sar2, ""));
    TZaprihForm* g = nullptr;
    // The loader does not hand back its window, so it is looked up among the child windows. The
    // loop has no break: of several receipts the last in the list is taken.
    for (ui::Form* child : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<TZaprihForm*>(child))
            g = t;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->NumDoc.Text() + " " + g->MaskEdit2.Text() + " " + g->Edit8.Text() + " " +
                  g->Label17.Caption() + " " + g->Edit5.Text() + " " + g->Edit1.Text(),
              "8 15.03.2024 1 Централен 5 15");
    ASSERT_EQ(g->MatTable->RecordCount(), 1);
    EXPECT_EQ(g->MatTable->FieldByName("Smetka60").AsString(), "401");
    EXPECT_EQ(g->ActiveControl(), &g->NumDoc);
    // The lines in the window are asked about before they go.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    g->Close();
    // Lets the window finish what its closing has queued before the reversal starts.
    driver_.ProcessMessages();

    std::int64_t rev1 = 0, rev2 = 0;
    // The reversal gets the same two keys, here as numbers, and returns the keys of the new
    // document in rev1 and rev2.
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 303, sar1, std::stoll(sar2), rev1, rev2));
    // The receipt and its reversal must cancel out on 304/1/100. COALESCE turns the NULL of an
    // empty sum into 0.
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3) - SUM(KtM3), 0) FROM DbSysD.S_AMS_D WHERE "
                     "Smetka = '304' AND An1 = '1' AND An2 = '100'"),
              0);
}

TEST_P(ReceiptWindow, TheSaveStopsAtAnEmptyFieldOrATakenNumber) {
    // Number 9 is taken in the month of the document date, March 2024.
    Exec("INSERT INTO DBSys.MSkr (NoIsk, Year, Month) VALUES ('9', 2024, 3);");
    auto f = Open();
    driver_.Click(f->BitBtn1);
    EXPECT_TRUE(Shown("Няма въведени редове!"));
    EnterLine(*f, "100", "1", "2");
    // A number typed and saved without leaving the field is checked at the save.
    f->NumDoc.SetText("9");
    // This refusal waits for a button, so it needs an answer; the other refusals in this test are
    // met without one.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->BitBtn1);
    EXPECT_TRUE(Shown("Съществува документ с номер 9"));
    // The taken number is emptied, but the entered line stays, so the user loses just the number.
    EXPECT_EQ(f->NumDoc.Text(), "");
    EXPECT_EQ(f->MatTable->RecordCount(), 1);
    f->Edit10.SetText("");
    driver_.Focus(f->BitBtn3);
    // The number is still empty at this point and does not stop the save, which gets as far as the
    // missing MOL.
    driver_.Click(f->BitBtn1);
    EXPECT_TRUE(Shown("Не е въведен МОЛ"));
    // An empty document date stops the save at its check.
    f->Edit10.SetText("7");
    // The MOL was filled in again just before, so that the date is the first thing the save finds
    // missing.
    f->MaskEdit1.SetText("");
    driver_.Focus(f->BitBtn3);
    driver_.Click(f->BitBtn1);
    EXPECT_TRUE(Shown("Липсва дата на документа!"));
    EXPECT_EQ(f->ActiveControl(), &f->MaskEdit1);
    // None of the four refused saves may have stored a document.
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 303").AsLargeInt(), 0);
}

// ---- The receipt in two measures ----

TEST_P(ReceiptWindow, TheTwoMeasureReceiptWritesTheSecondQuantity) {
    auto f = ui::MakeForm<TZaprihForm_2M>();
    f->Show();
    // The tag is the document kind of this window; the saved document is looked up under the same
    // 3035 at the end.
    EXPECT_EQ(f->Tag(), 3035);
    // In this window the name Edit2 belongs to the number field, while in the line dialog Edit2 is
    // the quantity.
    EXPECT_EQ(f->FindControl("Edit2"), &f->NumDoc);
    driver_.SetText(f->MaskEdit2, "15.03.2024");
    driver_.SetText(f->MaskEdit1, "15.03.2024");
    driver_.SetText(f->Edit8, "1");
    driver_.SetText(f->Edit10, "7");
    driver_.SetText(f->Edit5, "5");
    driver_.Focus(f->BitBtn3);
    // An item without a second unit is refused in the code field.
    std::string focus;
    driver_.OnModal("ZaprihFormRed", [&](ui::Form& form) {
        auto& d = dynamic_cast<TZaprihFormRed_2M&>(form);
        // Queued from inside the dialog's own answer, because the message opens on top of it when
        // the code field is left.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.SetText(d.EdMat, "100");
        driver_.Focus(d.Edit2);
        // The focus was sent to the quantity, but the refused code pulls it back to EdMat.
        focus = d.ActiveControl() ? d.ActiveControl()->Name() : "";
        driver_.Click(d.SpeedButton1);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_TRUE(Shown("За №100 не е въведена втора мярка в картотеката"));
    EXPECT_EQ(focus, "EdMat");
    EXPECT_EQ(f->MatTable->RecordCount(), 0);
    // With a coefficient the second quantity is computed; without it is typed.
    const auto line = [&](const std::string& code, const std::string& kol2) {
        // The texts are copied into the queued answer. An empty kol2 means that the second
        // quantity is left to the window to compute.
        driver_.OnModal("ZaprihFormRed", [=, this](ui::Form& form) {
            auto& d = dynamic_cast<TZaprihFormRed_2M&>(form);
            driver_.SetText(d.EdMat, code);
            driver_.SetText(d.Edit2, "4");
            driver_.SetText(d.Edit3, "8");
            if (!kol2.empty())
                driver_.SetText(d.Edit4, kol2);
            driver_.Click(d.BitBtn1);
        });
        driver_.Click(f->BitBtn3);
    };
    // 4 x 0.5 gives the second quantity 2 for item 200. The card of item 300 has no coefficient,
    // so its 3 is typed by hand.
    line("200", "");
    line("300", "3");
    ASSERT_EQ(f->MatTable->RecordCount(), 2);
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    // The record set and its stream are created together and both stay with the test while the
    // rows are read.
    ASSERT_TRUE(data::CreateDocumentRecordSet(records, stream));
    f->AppendRecords(*records);
    std::vector<std::string> rows;
    for (records->First(); !records->Eof(); records->Next()) {
        // The values of a row are packed in one field. The header has 13 of them, so position 20
        // is read just when the row is long enough.
        const auto values = data::SudValues(records->FieldByName("SUD").AsString());
        rows.push_back(std::to_string(records->FieldByName("TipRec").AsLargeInt()) + ":" +
                       std::to_string(values.size()) + ":" +
                       (values.size() > 20 ? values[0] + "/" + values[20] : ""));
    }
    // Each line ends with its second quantity. The further 30325 row follows item 300 alone, the
    // one with the typed quantity and no coefficient.
    EXPECT_EQ(rows, (std::vector<std::string>{"3031:13:", "3032:21:200/2", "3032:21:300/3",
                                              "30325:21:300/3"}));

    AfterSave();
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 3035").AsLargeInt(), 1);
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 705, 3035}}));
}

// Gives the TEST_P cases their parameter values, one run for each mode; without an instantiation
// GoogleTest has no values to run them with.
PELVA_BOTH_MODES(ReceiptWindow);

} // namespace receipt_window_test
} // namespace warehouse
