// The Qt 6 Widgets front end of the ui layer: shows forms as windows (an MDI main window with
// its menu bar, MDI child windows, top-level windows and modal dialogs), keeps widgets and
// controls in step both ways, routes keys and focus through the layer, and runs the event loop
// with the layer's posted messages, queued work and timers.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/FrontEnd.h"
#include "platform/ui/Keys.h"

class QAction;
class QApplication;
class QTranslator;
class QWidget;

namespace ui {
class Control;
class MenuItem;
} // namespace ui

namespace qtfe {

class Bridge;

class QtFrontEnd final : public ui::FrontEnd {
public:
    // Uses the running QApplication or creates one (kept until the front end goes), sets
    // DejaVu Sans as the application font, and installs itself as the application's front end.
    // Must be created on the thread that runs the ui layer.
    QtFrontEnd();
    QtFrontEnd(int& argc, char** argv);
    ~QtFrontEnd() override;
    QtFrontEnd(const QtFrontEnd&) = delete;
    QtFrontEnd& operator=(const QtFrontEnd&) = delete;

    // ui::FrontEnd
    void ShowForm(ui::Form& form) override;
    void HideForm(ui::Form& form) override;
    void RunModal(ui::Form& form) override;
    void RunMainLoop() override;
    void PropertyChanged(ui::Component& component, ui::Property p) override;
    void ComponentDestroyed(const ui::Component* component) override;
    void ShowPlainMessage(const std::string& caption, const std::string& text) override;
    void ShowException(ui::Component* sender, const std::string& message) override;
    void Popup(ui::PopupMenu& menu, int x, int y) override;
    void Beep() override;
    ui::ScreenSize Screen() const override;
    ui::TextExtent MeasureText(const ui::Font& font, std::string_view text,
                               int maxWidth) const override;
    std::optional<std::string> OpenFile(const ui::OpenFileRequest& request) override;
    std::optional<ui::SaveFileAnswer> SaveFile(const ui::SaveFileRequest& request) override;
    std::optional<ui::Color> PickColor(ui::Color initial) override;
    // The system's clipboard.
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    void Wake() override;
    void ProcessEvents() override;

    // The window of a form (the main window, an MDI sub-window or a top-level window) and the
    // widget of a control; nullptr while they have none.
    QWidget* WindowOf(const ui::Form& form) const;
    QWidget* WidgetOf(const ui::Control& control) const;
    // The action of an item of a form's main menu; nullptr when it is not shown.
    QAction* ActionOf(const ui::MenuItem& item) const;
    // Writes a picture of the form's window as it is drawn now to a PNG file; false when the
    // form has no window or the file cannot be written.
    bool SaveWindowImage(const ui::Form& form, const std::string& path);
    // Applies pending window work now (new controls, layouts, focus, grids) instead of at the
    // next turn of the event loop.
    void Flush();
    // How many event loops run now, one inside another (the main window's, each modal window's
    // and dialog's); events let through by a handler meanwhile run in none of their own.
    static int EventLoops();

    // Input as the keyboard and the mouse give it (end-to-end tests): the events go through Qt
    // to the focused widget, or to the control's widget, as a user's do. Keys by their virtual
    // key code; text character by character, each with the key that types it.
    void SendKey(int virtualKey, ui::ShiftState shift = ui::ssNone);
    void SendText(std::string_view utf8);
    // A mouse click (or double click) in the middle of the control's widget, or of a grid's
    // cell (0-based row among the shown rows, 0-based column); false when it is not shown.
    bool ClickControl(const ui::Control& control, bool twice = false);
    // Whether the control is shown at least as wide as its content asks (a label's whole text).
    bool ShowsWhole(const ui::Control& control) const;
    bool ClickGridCell(const ui::Control& grid, int row, int column, bool twice = false);
    // The × of the form's title bar: its window is asked to close, as a user's click asks; false
    // when the form has no window.
    bool CloseWindow(const ui::Form& form);
    // The rows and columns of a grid's table as drawn, without the fixed ones (its headers);
    // {0, 0} when the control has no table.
    std::pair<int, int> DrawnGridSize(const ui::Control& grid) const;
    // The text of the plain message box open now (one the front end shows itself, not a form
    // of the layer), answered with its default button; nullopt when none is open.
    std::optional<std::string> AnswerMessageBox();
    // The folder dialog open now, browsed to `folder` as a user does, pictured into the PNG file
    // `picture` (when given) and accepted; false when none is open.
    bool AnswerFolderDialog(const std::string& folder, const std::string& picture);
    // The open-file dialog open now, browsed to the file's folder, the file chosen under the
    // type that shows it, pictured into the PNG file `picture` (when given) and accepted; false
    // when none is open or it does not choose that file.
    bool AnswerOpenFileDialog(const std::string& file, const std::string& picture);
    // The save-file dialog open now, given the file's full name as a user types it, pictured
    // into `picture` (when given) and accepted with the type it offers; the name of that type.
    // Nullopt when none is open or it does not name the file yet (asked again, it tries again).
    std::optional<std::string> AnswerSaveFileDialog(const std::string& file,
                                                    const std::string& picture);

private:
    void Init();

    std::unique_ptr<QApplication> ownApp_;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<Bridge> bridge_;
    ui::FrontEnd* previous_ = nullptr;
};

} // namespace qtfe
