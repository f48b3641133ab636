// The scripted front end for tests: installs itself (and a manual clock), answers modal forms
// from a queue of scripted actions, records the messages and forms shown, and acts as a user
// (clicks, typing, keys, focus, choices) with the layer's event and exception routing.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Keys.h"

namespace ui {

class Control;
class Form;
class MenuItem;
class MonthCalendar;

class TestDriver final : public FrontEnd {
public:
    // Installs the driver as the front end and (unless installClock is false) a manual clock at
    // `start` (05.06.2019 12:00 by default) as the process clock, and resets the application.
    // The destructor resets the application and puts back the previous front end and clock.
    TestDriver();
    explicit TestDriver(core::DateTime start, bool installClock = true);
    ~TestDriver() override;
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    core::ManualClock& Clock() { return clock_; }

    using Action = std::function<void(Form&)>;
    // Queues the answer for the next modal form whose Name or class name equals nameOrClass
    // ("*" matches any). When the action leaves the form open, the next matching answer is
    // used; a modal form left without an answer throws ScriptError naming it and its texts.
    void OnModal(std::string nameOrClass, Action action);
    // Actions: click the form's control of that name (a message box's "Yes", "OK"...), or
    // press a key on the form.
    Action PressButton(std::string name);
    Action PressKey(int key, ShiftState shift = ssNone);
    int PendingAnswers() const { return static_cast<int>(answers_.size()); }

    // Queues the answer for the next open-file dialog: the chosen name, or nothing for Cancel.
    // A dialog without an answer throws ScriptError naming its title.
    using FileAnswer = std::function<std::optional<std::string>(const OpenFileRequest&)>;
    void OnOpenFile(FileAnswer answer);
    // Every open-file dialog asked for, in order (answered or not).
    const std::vector<OpenFileRequest>& FileRequests() const { return fileRequests_; }

    // Queues the answer for the next save-file dialog: the chosen name and type, or nothing for
    // Cancel. A dialog without an answer throws ScriptError naming its title.
    using SaveAnswer = std::function<std::optional<SaveFileAnswer>(const SaveFileRequest&)>;
    void OnSaveFile(SaveAnswer answer);
    // Every save-file dialog asked for, in order (answered or not).
    const std::vector<SaveFileRequest>& SaveRequests() const { return saveRequests_; }

    // Queues the answer for the next colour dialog: the chosen colour, or nothing for Cancel.
    // A dialog without an answer throws ScriptError.
    using ColorAnswer = std::function<std::optional<Color>(Color initial)>;
    void OnPickColor(ColorAnswer answer);
    // The colour proposed by every colour dialog asked for, in order.
    const std::vector<Color>& ColorRequests() const { return colorRequests_; }

    // A program message box, a Yes/No question (AskYesNo) or a plain message that was shown.
    struct ShownMessage {
        std::string Caption;
        std::string Text;
        bool Plain = false;
        int Result = 0;
    };
    const std::vector<ShownMessage>& Messages() const { return messages_; }
    // Text of the last message shown; empty when none.
    std::string LastMessage() const;
    // "Name" (or the class name when unnamed) of every form shown, modal or not, in order.
    const std::vector<std::string>& ShownForms() const { return shownForms_; }
    // Exceptions that reached the front end (no hook took them).
    const std::vector<std::string>& Exceptions() const { return exceptions_; }
    // When true (the default) such an exception throws ScriptError instead of being recorded.
    void SetFailOnException(bool on) { failOnException_ = on; }
    int Beeps() const { return beeps_; }

    // A user's actions; each is delivered like a real event (exceptions to the application's
    // hook) and followed by ProcessMessages. They throw ScriptError for something a user
    // cannot do: a control that is hidden, disabled or read-only.
    // Click: focuses a focusable control first; when its OnExit handlers keep the focus
    // elsewhere the click does not happen (as on the platform).
    void Click(Control& c);
    void DblClick(Control& c);
    // Focuses the control, then replaces its text (OnChange); an edit's MaxLength applies.
    void SetText(Control& c, std::string text);
    // Chooses an item of a combo box, list box or radio group, or a page of a page control.
    void Select(Control& c, int index);
    void SelectDay(MonthCalendar& calendar, core::DateTime day);
    void ClickMenu(MenuItem& item);
    // Right-clicks the control: focuses it as a click does, then shows the popup menu of the
    // control (or of its nearest parent that has one) after the menu's OnPopup, and returns it
    // for ClickMenu. Throws ScriptError when no menu is there or none was shown.
    PopupMenu& ContextMenu(Control& c);
    // Keys on the form; a character nobody consumed is typed into the focused edit.
    void PressKey(Form& form, int key, ShiftState shift = ssNone);
    void TypeText(Form& form, std::string_view text);
    void Focus(Control& c);
    // Moves the clock, firing every timer at the moment it falls due, and processes messages.
    void AdvanceClock(std::int64_t ms);
    void ProcessMessages();

    // FrontEnd
    void ShowForm(Form& form) override;
    void HideForm(Form&) override {}
    void RunModal(Form& form) override;
    void RunMainLoop() override;
    void PropertyChanged(Component&, Property) override {}
    void ShowPlainMessage(const std::string& caption, const std::string& text) override;
    void ShowException(Component* sender, const std::string& message) override;
    void Popup(PopupMenu& menu, int, int) override;
    void Beep() override { ++beeps_; }
    ScreenSize Screen() const override { return {1024, 768}; }
    TextExtent MeasureText(const Font& font, std::string_view text, int maxWidth) const override;
    std::optional<std::string> OpenFile(const OpenFileRequest& request) override;
    std::optional<SaveFileAnswer> SaveFile(const SaveFileRequest& request) override;
    std::optional<Color> PickColor(Color initial) override;
    // The clipboard is kept in memory, empty at first.
    std::string ClipboardText() const override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }

private:
    struct Answer {
        std::string pattern;
        Action action;
    };
    struct ModalRun {
        Form* form;
        bool ended;
    };
    // After each event: the innermost modal form ends as a real modal loop would end it.
    void CheckModalRun();
    void Deliver(Control* sender, const std::function<void()>& f);
    void TypeInto(Form& form, char32_t ch);
    void CheckUsable(const Control& c, const char* what) const;
    bool Ended(const Form& form) const;
    static std::string Describe(Form& form);

    core::ManualClock clock_;
    core::Clock* previousClock_ = nullptr;
    FrontEnd* previousFrontEnd_ = nullptr;
    std::deque<Answer> answers_;
    std::deque<FileAnswer> fileAnswers_;
    std::vector<OpenFileRequest> fileRequests_;
    std::deque<SaveAnswer> saveAnswers_;
    std::vector<SaveFileRequest> saveRequests_;
    std::deque<ColorAnswer> colorAnswers_;
    std::vector<Color> colorRequests_;
    std::vector<ModalRun> runs_;
    std::vector<ShownMessage> messages_;
    std::vector<std::string> shownForms_;
    std::vector<std::string> exceptions_;
    bool failOnException_ = true;
    int beeps_ = 0;
    PopupMenu* shownPopup_ = nullptr;
    std::string clipboard_;
};

} // namespace ui
