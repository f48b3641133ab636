// The program message box: results by key, default and cancel buttons, caption rule, sizes.
#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace message_dialog_test {

// Shows message boxes under a scripted TestDriver, which acts as the front end and hands a modal
// form the answers queued for its name. An answer has to be queued with OnModal before the call
// that shows the box, because that call returns only when an answer has closed it. Tests of looks
// and sizes skip this: they build the box with CreateMessageDialog and read its controls by name
// without showing it. Boxes that were shown are then found in the driver's Messages list with
// text, caption and result.
int Width(const MessageForm& f, const char* name) {
    // The result of FindControl is used unchecked, and it is null for a control the box lacks, so
    // pass only names of buttons that were asked for.
    return f.FindControl(name)->Width();
}

TEST(MessageDialogTest, KeysAnswerWithTheDefaultAndCancelButtons) {
    struct Case {
        const char* name;
        MsgDlgButtons buttons;
        int key;
        int expected;
    };
    // Esc finds a way out even without a Cancel button: it answers OK when OK stands alone and No
    // for Yes/No. Enter need not take the first button: with Abort/Retry/Ignore it picks Retry.
    const Case cases[] = {
        {"OK alone: Enter", {mbOK}, VK_RETURN, mrOk},
        {"OK alone: Esc", {mbOK}, VK_ESCAPE, mrOk},
        {"Yes/No: Enter", {mbYes, mbNo}, VK_RETURN, mrYes},
        {"Yes/No: Esc", {mbYes, mbNo}, VK_ESCAPE, mrNo},
        {"Yes/No/Cancel: Esc", {mbYes, mbNo, mbCancel}, VK_ESCAPE, mrCancel},
        {"OK/Cancel: Enter", {mbOK, mbCancel}, VK_RETURN, mrOk},
        {"Abort/Retry/Ignore: Enter", {mbAbort, mbRetry, mbIgnore}, VK_RETURN, mrRetry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new driver for each case starts with an empty Messages list, so the count of 1 below
        // holds on every pass.
        TestDriver driver;
        // With one argument PressKey only makes an answer to be run once the form is up; the form
        // with two arguments, used further down, presses at once.
        driver.OnModal("MessageForm", driver.PressKey(c.key));
        EXPECT_EQ(ShowMessageDialog("Текст", mtWarning, "PELVA '98", c.buttons), c.expected);
        // Stops the test here when nothing was recorded, as the next line reads element 0.
        ASSERT_EQ(driver.Messages().size(), 1u);
        EXPECT_EQ(driver.Messages()[0].Result, c.expected);
    }
}

TEST(MessageDialogTest, AbortRetryIgnoreHasNoCancelButtonSoEscDoesNothing) {
    TestDriver driver;
    // Both answers serve the same box. Esc leaves it open, so the driver goes on to the second
    // answer, which presses Ignore. If Esc closed the box, the result would not be mrIgnore.
    driver.OnModal("MessageForm", driver.PressKey(VK_ESCAPE));
    driver.OnModal("MessageForm", driver.PressButton("Ignore"));
    EXPECT_EQ(ShowMessageDialog("?", mtError, "X", {mbAbort, mbRetry, mbIgnore}), mrIgnore);
}

TEST(MessageDialogTest, AnErrorWithTheProgramCaptionIsTitledGreshka) {
    TestDriver driver;
    // The title is replaced only when both conditions hold: the type is mtError and the caption is
    // the program's. Another caption ("Pelva") or another type (mtWarning) keeps the caption as
    // given.
    auto error = CreateMessageDialog("Невалидна година!", "PELVA '98", mtError, {mbOK});
    EXPECT_EQ(error->Caption(), "Грешка");
    EXPECT_EQ(CreateMessageDialog("x", "Pelva", mtError, {mbOK})->Caption(), "Pelva");
    EXPECT_EQ(CreateMessageDialog("x", "PELVA '98", mtWarning, {mbOK})->Caption(), "PELVA '98");

    driver.OnModal("MessageForm", driver.PressButton("OK"));
    // Mind the argument order: here the type comes before the caption, while CreateMessageDialog
    // takes the caption first.
    ShowMessageDialog("Невалидна година!", mtError, "PELVA '98", {mbOK});
    EXPECT_EQ(driver.Messages()[0].Caption, "Грешка");
    EXPECT_EQ(driver.LastMessage(), "Невалидна година!");
}

TEST(MessageDialogTest, ButtonsCarryTheirNamesCaptionsAndResultsInOrder) {
    TestDriver driver;
    // The buttons are asked for in exactly the reverse of the expected order, so the test passes
    // only if the box arranges them by its own order and not by the list.
    auto f = CreateMessageDialog("x", "c", mtConfirmation,
                                 {mbClose, mbHelp, mbYesToAll, mbNoToAll, mbAll, mbIgnore, mbRetry,
                                  mbAbort, mbCancel, mbOK, mbNo, mbYes});
    struct Expected {
        const char* name;
        const char* caption;
        int result;
    };
    // The order is that on screen, from left to right. The results do not rise with it: All gives
    // 12 while Close, the last, gives 8.
    const Expected expected[] = {
        {"Yes", "&Да", 6},
        {"No", "&Не", 7},
        {"OK", "ОK", 1},
        {"Cancel", "Отказ", 2},
        {"Abort", "Прекъсни", 3},
        {"Retry", "Отново", 4},
        {"Ignore", "Продължи", 5},
        {"All", "Всички", 12},
        {"NoToAll", "Не за всички", 13},
        {"YesToAll", "Да за всички", 14},
        {"Help", "&Помощ", 0},
        {"Close", "Затвори", 8},
    };
    auto buttons = f->Buttons();
    // The loop indexes the table with the button's number, so a thirteenth button would read past
    // its end; the assertion ends the test first.
    ASSERT_EQ(buttons.size(), 12u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->Name(), expected[i].name);
        EXPECT_EQ(buttons[i]->Caption(), expected[i].caption);
        EXPECT_EQ(buttons[i]->ModalResult(), expected[i].result);
        if (i > 0) {
            EXPECT_GT(buttons[i]->Left(), buttons[i - 1]->Left());
        }
    }
    // The Cyrillic letter takes two bytes in UTF-8, hence the length of 2; a Latin O would be the
    // single byte 4F and fail the comparison.
    EXPECT_EQ(std::string("ОK").substr(0, 2), "\xD0\x9E"); // Cyrillic О, then a Latin K
    // With all the buttons present, OK is the default although Yes stands first, and Cancel takes
    // Esc from No, which has it when there is no Cancel.
    EXPECT_TRUE(f->FindControlAs<Button>("OK")->Default());
    EXPECT_TRUE(f->FindControlAs<Button>("Cancel")->Cancel());
    EXPECT_FALSE(f->FindControlAs<Button>("No")->Cancel());
}

TEST(MessageDialogTest, LongerCaptionsMakeWiderButtons) {
    TestDriver driver;
    auto f = CreateMessageDialog("x", "c", mtWarning,
                                 {mbOK, mbAbort, mbRetry, mbIgnore, mbNoToAll, mbYesToAll});
    // The other widths are compared with this one, so the test checks only the extra pixels. Were
    // OK 75 wide, YesToAll would be 95 and Retry 90, side by side in one box.
    int ok = Width(*f, "OK");
    EXPECT_EQ(Width(*f, "NoToAll"), ok + 20);
    EXPECT_EQ(Width(*f, "YesToAll"), ok + 20);
    EXPECT_EQ(Width(*f, "Abort"), ok + 15);
    EXPECT_EQ(Width(*f, "Retry"), ok + 15);
    EXPECT_EQ(Width(*f, "Ignore"), ok + 15);
}

TEST(MessageDialogTest, SizesFollowTheAverageCharacterAndTheText) {
    TestDriver driver; // 6 x 13 pixel characters on a 1024 x 768 screen
    auto small = CreateMessageDialog("Запис?", "c", mtConfirmation, {mbYes, mbNo});
    // cx 6, cy 13: margins 12 and 13, spacing 15 and 16, buttons 75 x 26 with a gap of 6.
    EXPECT_EQ(Width(*small, "Yes"), 75);
    EXPECT_EQ(small->FindControl("Yes")->Height(), 26);
    // The button row decides the width: 150 + 6 + 24 = 180. The icon and text need less, 32 + 15 +
    // 6 characters of 6 pixels = 83 against 156 for the buttons.
    EXPECT_EQ(small->ClientWidth(), 2 * 75 + 6 + 2 * 12);
    // 26 + 32 + 16 + 26 = 100; one line of text is only 13 high, less than the icon.
    EXPECT_EQ(small->ClientHeight(), 26 + 32 + 16 + 2 * 13); // the icon makes the text 32 high
    EXPECT_EQ(small->FindControl("Image")->Left(), 12);
    EXPECT_EQ(small->FindControl("Message")->Left(), 12 + 32 + 15);
    EXPECT_EQ(small->FindControl("Yes")->Top(), 13 + 32 + 16);
    EXPECT_EQ(small->Left(), (1024 - small->Width()) / 2);

    std::string longText;
    // 40 words of 7 characters make 280 characters, or 1680 pixels at 6 each, far more than the
    // 512 allowed below, so the text has to wrap.
    for (int i = 0; i < 40; ++i)
        longText += "думата ";
    auto wrapped = CreateMessageDialog(longText, "c", mtCustom, {mbOK});
    const Control* label = wrapped->FindControl("Message");
    // mtCustom has no icon, so the label's height takes the place of the 32 in the height sum.
    EXPECT_EQ(wrapped->FindControl("Image"), nullptr);
    EXPECT_LE(label->Width(), 512);
    EXPECT_GT(label->Height(), 13); // wrapped into several lines
    EXPECT_EQ(wrapped->ClientHeight(), 26 + label->Height() + 16 + 2 * 13);
}

TEST(MessageDialogTest, PositionGivenByTheCaller) {
    TestDriver driver;
    // The position is checked inside the answer, while the box is still up. The answer must set a
    // result, or the modal run would fail as unanswered.
    driver.OnModal("MessageForm", [](Form& f) {
        EXPECT_EQ(f.Left(), 10);
        EXPECT_EQ(f.Top(), (768 - f.Height()) / 2);
        f.SetModalResult(mrOk);
    });
    // 10 is used as the left edge, while -1 for the top leaves the box centred vertically.
    MessageDialogPos("x", "c", mtWarning, {mbOK}, 0, 10, -1, "");
}

TEST(MessageDialogTest, AskYesNoAndThePlainBox) {
    TestDriver driver;
    driver.OnModal("TDlgForm", [&](Form& f) {
        // The cast to a reference throws if the form is of another type, so no null check is
        // needed.
        auto& dlg = dynamic_cast<TDlgForm&>(f);
        EXPECT_EQ(dlg.TextL.Caption(), "Сигурни ли сте, че желаете изход?");
        EXPECT_EQ(dlg.Caption(), "PELVA '98");
        driver.PressKey(f, VK_RETURN);
    });
    EXPECT_EQ(AskYesNo("Сигурни ли сте, че желаете изход?"), mrYes);
    driver.OnModal("TDlgForm", driver.PressButton("NoBtn"));
    EXPECT_EQ(AskYesNo("?"), mrNo);
    driver.OnModal("TDlgForm", driver.PressKey(VK_ESCAPE)); // Esc answers No
    EXPECT_EQ(AskYesNo("?"), mrNo);
    ASSERT_EQ(driver.Messages().size(), 3u);
    EXPECT_EQ(driver.Messages()[0].Text, "Сигурни ли сте, че желаете изход?");
    EXPECT_EQ(driver.Messages()[0].Result, mrYes);
    App().SetTitle("Pelva");
    // No answer is queued for this box, yet the call returns and is recorded: a plain message does
    // not wait for the script. Its caption is the application title, which is why the title is set
    // just before.
    ShowPlainMessage("Липсва номер потребител ");
    ASSERT_EQ(driver.Messages().size(), 4u);
    EXPECT_TRUE(driver.Messages()[3].Plain);
    EXPECT_EQ(driver.Messages()[3].Caption, "Pelva");
}

// A long question makes the window taller: the whole text shown, the buttons under it.
TEST(MessageDialogTest, AskYesNoFitsALongQuestion) {
    TestDriver driver;
    std::string question = "Сигурни ли сте, че желаете извършване на обработката";
    for (int i = 0; i < 6; ++i)
        question += " за папка /home/счетоводство/фирма/архив/" + std::to_string(i);
    int shortHeight = 0;
    // The short question is shown first to record the usual height; the second answer compares
    // with it, so the two calls cannot change places.
    driver.OnModal("TDlgForm", [&](Form& f) {
        shortHeight = f.Height();
        f.SetModalResult(mrNo);
    });
    AskYesNo("?");
    driver.OnModal("TDlgForm", [&](Form& f) {
        auto& dlg = dynamic_cast<TDlgForm&>(f);
        // Measured with the label's own font and wrapped at its width, so the height is what this
        // text really needs there.
        const TextExtent text =
            App().GetFrontEnd().MeasureText(dlg.TextL.GetFont(), question, dlg.TextL.Width());
        EXPECT_GE(dlg.TextL.Height(), text.Height);
        EXPECT_GE(dlg.YesBtn.Top(), dlg.TextL.Top() + dlg.TextL.Height());
        EXPECT_EQ(dlg.NoBtn.Top(), dlg.YesBtn.Top());
        EXPECT_GT(f.Height(), shortHeight);
        // The buttons have moved down with the text, so their lower edge must still lie within the
        // window.
        EXPECT_LE(dlg.YesBtn.Top() + dlg.YesBtn.Height(), f.Height());
        f.SetModalResult(mrYes);
    });
    EXPECT_EQ(AskYesNo(question), mrYes);
}

} // namespace message_dialog_test
} // namespace ui
