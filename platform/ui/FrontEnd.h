// The interface through which forms reach a screen. The Qt front end implements it; without one
// the application uses its headless front end (Application.h) that draws nothing and refuses
// modal runs.
#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/ui/Graphics.h"
#include "platform/ui/Property.h"

namespace ui {

class Component;
class Form;
class PopupMenu;

struct ScreenSize {
    int Width = 0;
    int Height = 0;
};

struct TextExtent {
    int Width = 0;
    int Height = 0;
};

// A question for the name of a file to open (OpenFileDialog).
struct OpenFileRequest {
    std::string Title;
    // Pairs of description and patterns, all separated by "|" ("BMP|*.bmp|All Files|*.*"); a
    // description may list several patterns separated by ";".
    std::string Filter;
    bool MustExist = true;
    // The name proposed at first; may be empty.
    std::string FileName;
};

// A question for the name and type of a file to write (SaveFileDialog).
struct SaveFileRequest {
    std::string Title;
    // As OpenFileRequest's; each pair is one file type, numbered from 1.
    std::string Filter;
    // The type shown first (1-based).
    int FilterIndex = 1;
    // Added to a chosen name that has no extension.
    std::string DefaultExt;
    // The name proposed at first; may be empty.
    std::string FileName;
};

// The chosen file and the file type it was chosen under (1-based).
struct SaveFileAnswer {
    std::string FileName;
    int FilterIndex = 1;
};

// An error of a test script (a modal form nobody answers, a click on a disabled button). The
// layer's exception hook never swallows it, so it reaches the test.
class ScriptError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // A form became visible (not modally) or was hidden.
    virtual void ShowForm(Form& form) = 0;
    virtual void HideForm(Form& form) = 0;
    // Shows the form modally and returns once form.CheckModalEnd() answers true (call it after
    // every event delivered while the form is up) or the application is terminated. The form
    // is already marked visible and focused by Form::ShowModal.
    virtual void RunModal(Form& form) = 0;
    // Runs until the application is terminated, calling Application::ProcessMessages as work
    // arrives and timers fall due.
    virtual void RunMainLoop() = 0;

    // A property of a component changed; a destroyed component's address (not to be used).
    virtual void PropertyChanged(Component& component, Property p) = 0;
    virtual void ComponentDestroyed(const Component* component) { (void)component; }

    // The platform's plain message box (only OK), used before the main window exists.
    virtual void ShowPlainMessage(const std::string& caption, const std::string& text) = 0;
    // An exception no handler caught and no hook took.
    virtual void ShowException(Component* sender, const std::string& message) = 0;
    virtual void Popup(PopupMenu& menu, int x, int y) = 0;
    virtual void Beep() = 0;

    virtual ScreenSize Screen() const = 0;
    // The size of a text in a font; with maxWidth > 0 the text is word-wrapped within that
    // width (tabs expanded), otherwise it is one line per line break.
    virtual TextExtent MeasureText(const Font& font, std::string_view text, int maxWidth) const = 0;

    // Asks the user for a file to open; nothing when cancelled. Without a screen: nothing.
    virtual std::optional<std::string> OpenFile(const OpenFileRequest& request) {
        (void)request;
        return std::nullopt;
    }

    // Asks the user for a file to write, asking before an existing file is replaced; nothing
    // when cancelled. Without a screen: nothing.
    virtual std::optional<SaveFileAnswer> SaveFile(const SaveFileRequest& request) {
        (void)request;
        return std::nullopt;
    }

    // Asks the user for a colour, proposing `initial`; nothing when cancelled. Without a
    // screen: nothing.
    virtual std::optional<Color> PickColor(Color initial) {
        (void)initial;
        return std::nullopt;
    }

    // The text on the platform's clipboard (lines joined by CR LF); empty when it holds no
    // text. Without a screen nothing is kept.
    virtual std::string ClipboardText() const { return {}; }
    virtual void SetClipboardText(const std::string& text) { (void)text; }

    // Work was queued from another thread; may be called on any thread.
    virtual void Wake() {}
    // Lets the window system catch up (painting, its timers) while a handler runs long work;
    // Application::ProcessMessages calls it first, on the main thread.
    virtual void ProcessEvents() {}
};

// Word-wrapping measure with a fixed character cell, shared by the headless front end and the
// test driver.
TextExtent MeasureFixed(std::string_view text, int maxWidth, int charWidth, int lineHeight);

} // namespace ui
