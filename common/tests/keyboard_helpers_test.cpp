// The keyboard and code-field helpers of the entry windows, and the account and posting-variant
// checks, on the local data.
#include <gtest/gtest.h>

#include "testing/RoadFixtures.h"
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "common/CataloguePickLists.h"
#include "common/KeyboardHelpers.h"
#include "common/ShellHooks.h"
#include "common/TFormHelp.h"
#include "platform/core/Paths.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"

namespace common {
namespace keyboard_helpers_test {

// Checks the code-field helpers by driving a small entry window against a local firm database. The
// fixture builds a road, opens a firm session, loads a few catalogue rows, hooks the session clock
// reset and shows this form. The tests then type into the code field through the driver or the
// Check helper, and read the result from captions, focus, recorded messages or a one-row table.
// Helper results depend on the seeded rows, so changing a row there can change what several tests
// expect.
class TEntry : public ui::Form {
public:
    explicit TEntry(ui::Component* owner) : ui::Form(owner, "Entry") {}
    // The focus tests rely on this order of controls: moving on from CodeEdit is expected to land
    // on DateEdit, passing the two labels, and moving on from DateEdit to land on NextEdit.
    ui::Edit CodeEdit{this, "CodeEdit"};
    ui::Label NameL{this, "NameL"};
    ui::Label UnitL{this, "UnitL"};
    ui::MaskEdit DateEdit{this, "DateEdit"};
    ui::Edit NextEdit{this, "NextEdit"};
};

class KeyboardHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and this counter together make the directory name unique, so parallel
        // test processes and successive tests in one process don't share a path.
        static std::atomic<int> n{0};
        dir_ = core::TempRoot() + "/pelva-keys-" + std::to_string(::getpid()) + "-" +
               std::to_string(n++);
        std::filesystem::remove_all(dir_);
        road_ = std::make_unique<testkit::LocalRoad>("keyboard_helpers");
        session_ = road_->Firm();
        // The rows are chosen for their edge cases. M1 points to unit 1, which exists, while M2
        // points to unit 9, which doesn't. 1ABC starts with a digit and has no unit at all.
        session_->Db().ExecuteScript(
            "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', 'Брой', 'бр.'), "
            "('2', 'Килограм', 'кг');"
            "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('M1', 'Болт', '1'),"
            " ('M2', 'Брашно', '9'), ('1ABC', 'Код с цифра', NULL);"
            "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('5', 'Иван Петров');"
            "INSERT INTO DBKart.Variant VALUES ('1', 'Първи')");
        // The hook only counts, so a test can tell how many keys were treated as activity.
        SetSessionClockReset([this] { ++resets_; });
        form_ = ui::MakeForm<TEntry>();
        form_->Show();
    }
    // The order matters: the form goes first, then the hook, whose lambda holds this fixture, and
    // the session is released before the road it was opened from.
    void TearDown() override {
        form_.reset();
        SetSessionClockReset(nullptr);
        session_.reset();
        road_.reset();
        std::filesystem::remove_all(dir_);
    }
    // Focus is put on CodeEdit before each check, so the active control afterwards shows whether
    // the check moved on. Without withUnit the helper gets a null unit label.
    bool Check(int kind, const std::string& code, bool withUnit, bool moveNext, bool upCase) {
        form_->CodeEdit.SetText(code);
        form_->CodeEdit.SetFocus();
        return CheckCatalogueCode(kind, &form_->CodeEdit, &form_->NameL,
                                  withUnit ? &form_->UnitL : nullptr, moveNext, upCase);
    }

    // Declared first, so it exists before SetUp creates the form and is destroyed after the other
    // members.
    ui::TestDriver driver_;
    std::string dir_;
    std::unique_ptr<testkit::LocalRoad> road_;
    std::unique_ptr<data::Session> session_;
    ui::Owned<TEntry> form_;
    int resets_ = 0;
};

TEST_F(KeyboardHelpers, EnterMovesOnAsTabAndEveryKeyCountsAsActivity) {
    // The key is passed by reference, which lets the helper change it before the edit handles it.
    form_->CodeEdit.OnKeyPress = [](ui::Component& s, char32_t& k) { EnterAsTab(s, k); };
    driver_.Focus(form_->CodeEdit);
    driver_.PressKey(*form_, ui::VK_RETURN);
    EXPECT_EQ(form_->ActiveControl(), &form_->DateEdit);
    EXPECT_EQ(form_->CodeEdit.Text(), "");
    // Setting focus doesn't count as activity: the count is 1 after Enter and 2 after the letter.
    EXPECT_EQ(resets_, 1);
    driver_.Focus(form_->CodeEdit);
    driver_.TypeText(*form_, "a");
    EXPECT_EQ(form_->CodeEdit.Text(), "a"); // other keys pass unchanged
    EXPECT_EQ(form_->ActiveControl(), &form_->CodeEdit);
    EXPECT_EQ(resets_, 2);
}

TEST_F(KeyboardHelpers, KeypadPlusWritesTodayIntoADateField) {
    form_->DateEdit.SetFocus();
    EXPECT_FALSE(PlusKeyToday(&form_->DateEdit, ui::VK_OEM_PLUS)); // "+" of the main keyboard
    EXPECT_EQ(form_->DateEdit.Text(), "");
    // A missing control is refused with false, even for the right key.
    EXPECT_FALSE(PlusKeyToday(nullptr, ui::VK_ADD));
    EXPECT_TRUE(PlusKeyToday(&form_->DateEdit, ui::VK_ADD));
    EXPECT_EQ(form_->DateEdit.Text(), "05.06.2019"); // the test clock's day
    EXPECT_EQ(form_->ActiveControl(), &form_->NextEdit);
}

TEST_F(KeyboardHelpers, CodeCheckShowsTheNameAndTheUnit) {
    // The unit comes through two tables: M1 has FirstMr 1, and row 1 of Mrka gives the short text
    // "бр.".
    EXPECT_TRUE(Check(kKindMaterial, "M1", true, false, false));
    EXPECT_EQ(form_->NameL.Caption(), "Болт");
    EXPECT_EQ(form_->UnitL.Caption(), "бр.");
    // A unit the units' catalogue lacks leaves the unit label as it was.
    EXPECT_TRUE(Check(kKindMaterial, "M2", true, false, false));
    EXPECT_EQ(form_->NameL.Caption(), "Брашно");
    EXPECT_EQ(form_->UnitL.Caption(), "бр.");
    // Cleared first, so a unit written despite the null label would show here.
    form_->UnitL.SetCaption("");
    EXPECT_TRUE(Check(kKindMaterial, "M1", false, false, false));
    EXPECT_EQ(form_->NameL.Caption(), "Болт");
    EXPECT_EQ(form_->UnitL.Caption(), "");
    EXPECT_TRUE(Check(kKindMol, "5", true, false, false)); // a unit label of another kind
    EXPECT_EQ(form_->NameL.Caption(), "Иван Петров");
    EXPECT_EQ(form_->ActiveControl(), &form_->CodeEdit);
    EXPECT_TRUE(Check(kKindMol, "5", false, true, false));
    EXPECT_EQ(form_->ActiveControl(), &form_->DateEdit);
}

TEST_F(KeyboardHelpers, CodeCheckUpperCasesOnlyALatinFirstLetter) {
    struct Case {
        const char* typed;
        const char* after;
        bool found;
    };
    for (const Case& c :
         {Case{"m1", "M1", true}, Case{"1abc", "1abc", false}, Case{"мм", "мм", false}}) {
        // "m1" becomes "M1" and is found. "1abc" keeps its case because it starts with a digit, so
        // it doesn't match the stored 1ABC. The Cyrillic text is left alone too.
        driver_.SetFailOnException(true);
        const bool found = Check(kKindMaterial, c.typed, false, false, true);
        EXPECT_EQ(found, c.found) << c.typed;
        EXPECT_EQ(form_->CodeEdit.Text(), c.after) << c.typed;
    }
}

TEST_F(KeyboardHelpers, CodeCheckReportsAnEmptyFieldAndAnUnknownCode) {
    // An old name is put in the label to prove that a failed check clears it, so the window never
    // shows the name of an earlier code beside a bad one.
    form_->NameL.SetCaption("стар");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(Check(kKindWarehouse, "", false, true, false));
    EXPECT_EQ(driver_.LastMessage(), "Не сте попълнили полето");
    EXPECT_EQ(driver_.Messages().back().Caption, "PELVA '98");
    EXPECT_EQ(form_->NameL.Caption(), "");
    EXPECT_EQ(form_->ActiveControl(), &form_->CodeEdit); // no move on, even with MoveNext

    form_->NameL.SetCaption("стар");
    // A recognisable value, because the message for an unknown code quotes the current operation
    // as "ProdOP: 3".
    road_->Ws.Module().ProdOperation = 3;
    EXPECT_FALSE(Check(kKindMaterial, "X9", false, true, false));
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката! Mat\r\nID: X9\r\nProdOP: 3");
    EXPECT_TRUE(driver_.Messages().back().Plain);
    EXPECT_EQ(form_->NameL.Caption(), "");
    EXPECT_EQ(form_->ActiveControl(), &form_->CodeEdit);
    // Without an edit there is nothing to check: the result is false even with both options on.
    EXPECT_FALSE(CheckCatalogueCode(kKindMaterial, nullptr, nullptr, nullptr, true, true));
}

TEST_F(KeyboardHelpers, PickListByKind) {
    form_->CodeEdit.SetText("5");
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        EXPECT_EQ(w.WinName, "788. Картотека - Материално-отговорни лица");
        EXPECT_EQ(w.t3, 788);
        driver_.Click(w.OkBtn);
    });
    std::string result;
    ShowHelpByKind(kKindMol, form_->CodeEdit, "", result);
    EXPECT_EQ(result, "5");
    // Materials take the filter.
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        EXPECT_EQ(w.CDSHelp.RecordCount(), 1);
        driver_.Click(w.OkBtn);
    });
    // The filter leaves one of the three materials, so OK returns M1 although the code field still
    // holds 5.
    ShowHelpByKind(kKindMaterial, form_->CodeEdit, "Text_Text='Болт'", result);
    EXPECT_EQ(result, "M1");
    // Filled beforehand to show that an unknown kind empties the result instead of leaving the
    // previous choice.
    result = "x";
    ShowHelpByKind(7000, form_->CodeEdit, "", result);
    EXPECT_EQ(result, "");
    const auto& shown = driver_.ShownForms();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "FormHelp"), 2); // none for kind 7000
}

TEST_F(KeyboardHelpers, FreeText) {
    // The text goes in as the starting value of the prompt and comes back changed only when OK is
    // pressed.
    std::string text = "начало";
    driver_.OnModal("InputForm", [&](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "Свободен текст");
        EXPECT_EQ(f.FindControl("Value")->Text(), "начало");
        driver_.SetText(*f.FindControl("Value"), "нов");
        driver_.Click(*f.FindControl("OKBtn"));
    });
    EXPECT_TRUE(AskFreeText(text));
    EXPECT_EQ(text, "нов");
    driver_.OnModal("InputForm", driver_.PressButton("CancelBtn"));
    EXPECT_FALSE(AskFreeText(text));
    EXPECT_EQ(text, "нов");
}

TEST_F(KeyboardHelpers, AccountAndPostingVariantChecks) {
    data::MemTable doc;
    doc.AddFieldDef("Sm", data::FieldType::String, 20);
    doc.AddFieldDef("Vari", data::FieldType::String, 10);
    doc.CreateDataSet();
    // The checks work on the current record, so the table needs one row before it can be edited.
    doc.AppendRecord({"", ""});
    // Puts the same text in the edit and the posted field, runs the check, and returns what the
    // field holds afterwards: the text itself if accepted, empty if refused.
    const auto check = [&](auto fn, const char* field, const std::string& text) {
        form_->CodeEdit.SetText(text);
        doc.Edit();
        doc.FieldByName(field).SetAsString(text);
        doc.Post();
        fn(doc, form_->CodeEdit, field);
        return doc.FieldByName(field).AsString();
    };
    // FIX12 is accepted although the Variant table holds only row 1.
    EXPECT_EQ(check(CheckPostingVariant, "Vari", "FIX12"), "FIX12"); // a fixed scheme
    EXPECT_EQ(check(CheckPostingVariant, "Vari", "1"), "1");
    EXPECT_TRUE(driver_.Messages().empty());
    EXPECT_EQ(check(CheckPostingVariant, "Vari", "77"), "");
    EXPECT_EQ(driver_.LastMessage(), "Несъществуващ вариант за осчетоводяване!");
    // A refusal clears the edit as well as the field, so the two stay equal.
    EXPECT_EQ(form_->CodeEdit.Text(), "");
    EXPECT_EQ(check(CheckAccountForDBEdit, "Sm", "101"), "101");
    EXPECT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(check(CheckAccountForDBEdit, "Sm", "999"), "");
    EXPECT_EQ(driver_.LastMessage(), "Липсва ");
    // An empty text: no lookup, no message.
    check(CheckAccountForDBEdit, "Sm", "");
    check(CheckPostingVariant, "Vari", "");
    // The two messages are those for 77 and 999; the accepted and empty texts added none.
    EXPECT_EQ(driver_.Messages().size(), 2u);

    // The account pick list writes a choice into the field; a cancel leaves it.
    form_->CodeEdit.SetText("10");
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        // The list opens on account 101 for the typed "10", so OK takes that row without any
        // further search.
        EXPECT_EQ(w.CDSHelp.FieldByName("KF").AsString(), "101");
        driver_.Click(w.OkBtn);
    });
    PickAccountForDBEdit(doc, form_->CodeEdit, "Sm");
    EXPECT_EQ(doc.FieldByName("Sm").AsString(), "101");
    doc.Post();
    driver_.OnModal("FormHelp", driver_.PressButton("ExitBtn"));
    PickAccountForDBEdit(doc, form_->CodeEdit, "Sm");
    EXPECT_EQ(doc.FieldByName("Sm").AsString(), "101");
}

} // namespace keyboard_helpers_test
} // namespace common
