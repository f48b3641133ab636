// The free-text line dialog on both roads: the placeholders of a standard text taken by its
// code, the line it writes or corrects, leaving it, and the purchase invoice's launcher.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "common/LineDialogLaunchers.h"
#include "common/LineDialogs.h"
#include "documents/TFmCust_M.h"
#include "documents/TFmtext.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"

namespace documents {
namespace free_text_line_test {

// Checks how placeholders in a standard text are filled and how the free-text dialog writes,
// corrects or abandons a document line. FillTextPlaceholders is tested alone first; the fixture
// then opens a document and hands its line table to EditFreeTextLine, with the user's typing
// queued beforehand through Answer. Inside the dialog a code followed by a plus sign is exchanged
// for the stored text, whose placeholders take the date passed to the call. The last test reaches
// the same dialog through the launcher of the purchase invoice, which works on a list of strings
// instead of a table.
TEST(FreeTextPlaceholders, FirstOfEachFromTheDocumentDate) {
    const core::DateTime date = core::EncodeDate(2012, 3, 14);
    const struct {
        const char* In;
        const char* Out;
    } cases[] = {{"^Month^ ^Year^", "Март 2012 г."},
                 {"^Month^ и ^Month^", "Март и ^Month^"},
                 {"от ^DataDoc^", "от 14.03.2012 г."},
                 {"без знаци", "без знаци"},
                 {"^Year^^Month^", "2012 г.Март"}};
    for (const auto& c : cases)
        EXPECT_EQ(FillTextPlaceholders(c.In, date), c.Out) << c.In;
    // December checks the upper end of the month names.
    EXPECT_EQ(FillTextPlaceholders("^Month^", core::EncodeDate(2012, 12, 1)), "Декември");
}

// Keeps an open document whose TempCDS receives the lines, and a standard text stored under code 5
// that consists of two placeholders.
class FreeTextLine : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = s.CurrencyAmountMask = "#,##0.00";
        Exec("INSERT INTO DBKart.SvobodenText (Id, Text_Text) VALUES ('5', '^Month^ ^Year^');");
        doc_ = ui::MakeForm<TFmCust_M>();
        doc_->Show();
        doc_->edID.SetText("0");
        ASSERT_TRUE(doc_->TempCDS);
    }
    void TearDown() override {
        // The document was made after the base class was set up, so it is released before the base
        // is torn down.
        doc_.reset();
        FirmModes::TearDown();
    }
    // The dialog gets keys typed into its text, then OK (or Esc when cancel).
    void Answer(const std::string& typed, bool cancel = false, std::string* seen = nullptr) {
        // The handler runs after Answer has returned, so the text and the flag are captured by
        // value; seen is a pointer, and the caller's string must live until the dialog closes.
        driver_.OnModal("Fmtext", [this, typed, cancel, seen](ui::Form& form) {
            auto& d = dynamic_cast<TFmtext&>(form);
            EXPECT_TRUE(d.edtext.Focused());
            if (seen)
                *seen = d.edtext.Text();
            // Keys are sent one after another instead of setting the text, so the plus sign
            // reaches the key handling that looks up the code. Typing continues behind the text
            // already there: "стар" and " нов" give "стар нов".
            driver_.TypeText(d, typed);
            if (cancel)
                driver_.PressKey(d, ui::VK_ESCAPE);
            else
                driver_.Click(d.OkBtn);
        });
    }
    data::MemTable& Lines() { return *doc_->TempCDS; }
    ui::Owned<TFmCust_M> doc_;
};

TEST_P(FreeTextLine, StandardTextByCodeBecomesALine) {
    // Code 5 brings "^Month^ ^Year^", which the date 14.03.2012 turns into the text checked below.
    Answer("5+");
    ASSERT_TRUE(EditFreeTextLine(24, Lines(), true, core::EncodeDate(2012, 3, 14), doc_.get()));
    ASSERT_EQ(doc_->LineCount(), 1);
    auto& t = Lines();
    EXPECT_EQ(t.FieldByName("Text").AsString(), "Март 2012 г.");
    EXPECT_EQ(t.FieldByName("Sign").AsInteger(), 24);
    EXPECT_EQ(t.FieldByName("Wath").AsInteger(), 400);
    EXPECT_EQ(t.FieldByName("D3").AsString(), "_MANUAL");
    // A free-text line carries no value, so its quantities, price and amounts are written as
    // zeros.
    for (const char* f : {"Kol1", "Kol2", "EdCena", "Suma", "DDS", "SumaDDS"})
        EXPECT_EQ(t.FieldByName(f).AsFloat(), 0) << f;
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(FreeTextLine, UnknownCodeStaysWithoutThePlus) {
    Answer("999+");
    // No text has the code 999: the plus is dropped and the digits themselves become the line. The
    // call also works without an owner form, and the first argument ends up in Sign.
    ASSERT_TRUE(EditFreeTextLine(97212, Lines(), true, core::EncodeDate(2012, 3, 14), nullptr));
    EXPECT_EQ(Lines().FieldByName("Text").AsString(), "999");
    EXPECT_EQ(Lines().FieldByName("Sign").AsInteger(), 97212);
}

TEST_P(FreeTextLine, CorrectionRewritesOnlyTheTextFields) {
    auto& t = Lines();
    t.Append();
    t.FieldByName("Sign").SetAsInteger(24);
    t.FieldByName("Wath").SetAsInteger(400);
    t.FieldByName("Text").SetAsString("стар");
    t.FieldByName("Mat_Usl").SetAsString("X1");
    t.FieldByName("Suma").SetAsFloat(7);
    t.Post();
    std::string shown;
    Answer(" нов", false, &shown);
    ASSERT_TRUE(EditFreeTextLine(24, t, false, core::EncodeDate(2012, 3, 14), doc_.get()));
    EXPECT_EQ(shown, "стар");
    ASSERT_EQ(doc_->LineCount(), 1);
    EXPECT_EQ(t.FieldByName("Text").AsString(), "стар нов");
    EXPECT_EQ(t.FieldByName("Mat_Usl").AsString(), "X1");
    // The 7 is gone: a correction sets the amount to zero as well, while Mat_Usl keeps its value.
    EXPECT_EQ(t.FieldByName("Suma").AsFloat(), 0);
}

TEST_P(FreeTextLine, LeavingWritesNothing) {
    auto& t = Lines();
    t.Append();
    t.FieldByName("Text").SetAsString("стар");
    t.Post();
    // Abandoned after the code was already exchanged, so the stored line must still hold the old
    // text.
    Answer("5+", true);
    EXPECT_FALSE(EditFreeTextLine(24, t, false, core::EncodeDate(2012, 3, 14), doc_.get()));
    EXPECT_EQ(t.FieldByName("Text").AsString(), "стар");
    // The second round abandons a new line; the count of 1 shows that no half-made record is left
    // in the table.
    Answer("нещо", true);
    EXPECT_FALSE(EditFreeTextLine(24, t, true, core::EncodeDate(2012, 3, 14), doc_.get()));
    EXPECT_EQ(doc_->LineCount(), 1);
}

TEST_P(FreeTextLine, CentredOnItsOwner) {
    doc_->SetBounds(100, 50, 800, 600);
    driver_.OnModal("Fmtext", [this](ui::Form& form) {
        // The owner's centre lies at 50 + 600 / 2 from the top and 100 + 800 / 2 from the left,
        // and half of the dialog's own size is taken off.
        EXPECT_EQ(form.Top(), 50 + 300 - form.Height() / 2);
        EXPECT_EQ(form.Left(), 100 + 400 - form.Width() / 2);
        driver_.PressKey(form, ui::VK_ESCAPE);
    });
    EditFreeTextLine(24, Lines(), true, core::EncodeDate(2012, 3, 14), doc_.get());
}

TEST_P(FreeTextLine, PurchaseInvoiceOpensTheSameDialog) {
    // The factories are shared by the whole program, so the previous set is kept here and put back
    // at the end.
    const common::LineDialogFactories before = common::GetLineDialogFactories();
    InstallFreeTextLineDialog();
    driver_.OnModal("Fmtext", [this](ui::Form& form) {
        auto& d = dynamic_cast<TFmtext&>(form);
        EXPECT_EQ(d.edtext.Text(), "стар");
        d.edtext.SetText("нов");
        driver_.Click(d.OkBtn);
    });
    ui::StringList lines;
    lines.Assign({"3", "стар"});
    EXPECT_TRUE(common::ShowFreeTextLineDialog(3, lines));
    // The list is changed in place: still two items, with the text at index 1 replaced.
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[1], "нов");
    common::SetLineDialogFactories(before);
}

PELVA_BOTH_MODES(FreeTextLine);

} // namespace free_text_line_test
} // namespace documents
