// The Qt front end: the application object, text measures, and the forwarding to the bridge.
#include "platform/qt/QtFrontEnd.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTableView>
#include <QThread>
#include <QTranslator>
#include <QWidget>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/qt/Bridge.h"
#include "platform/qt/ControlView.h"
#include "platform/qt/FormView.h"
#include "platform/qt/MenuView.h"
#include "platform/qt/QtColorDialog.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Application.h"
#include "platform/ui/Menus.h"

namespace qtfe {

namespace {
// Connects the ui layer to Qt Widgets. Construction prepares the application object, style, font
// and translation, creates the bridge and then installs itself as the layer's front end;
// destruction takes these steps back. Window, menu and event work is handed to the bridge, while
// text measures, the clipboard and the screen size come straight from Qt. The file, folder and
// colour dialogs run through the bridge's ExecWithPump and wake it when they end. The later
// methods play the user: they flush pending work, find widgets through the bridge, send them key
// and mouse events, or answer the modal dialog that is open.
int g_argc = 1;
char g_arg0[] = "pelva";
// QApplication keeps referring to argc and argv while it lives, so the default constructor hands
// it data of static lifetime.
char* g_argv[] = {g_arg0, nullptr};
} // namespace

QtFrontEnd::QtFrontEnd() : QtFrontEnd(g_argc, g_argv) {}

// Arguments passed in must outlive the application object created from them. A running
// QApplication is used and not owned; a core application of another kind throws before Init, so
// nothing has been installed by then.
QtFrontEnd::QtFrontEnd(int& argc, char** argv) {
    if (!QCoreApplication::instance())
        ownApp_ = std::make_unique<QApplication>(argc, argv);
    else if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw core::Error("Графичният интерфейс изисква QApplication");
    Init();
}

void QtFrontEnd::Init() {
    // QApplication takes ownership of the style; when it cannot be created, the current one stays.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setFont(ToQFont(DefaultFont()));
    // Otherwise Qt would quit by itself once the last window is closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own dialogs and buttons speak Bulgarian too
    translator_ = std::make_unique<QTranslator>();
    if (translator_->load(QStringLiteral("qtbase_bg"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator_.get());
    else
        translator_.reset();
    // The bridge must exist before the front end is installed, since the forwarded calls use it
    // without a null test.
    bridge_ = std::make_unique<Bridge>();
    previous_ = ui::App().InstalledFrontEnd();
    ui::App().SetFrontEnd(this);
    // The chooser holds this object's pointer, so the destructor has to replace it with an empty
    // one.
    ui::SetFolderChooser([this](const ui::SelectFolderRequest& request) {
        std::optional<std::string> chosen =
            RunSelectFolderDialog(request, [this](QDialog& d) { return bridge_->ExecWithPump(d); });
        bridge_->Wake();
        return chosen;
    });
}

// The previous front end returns only if this one is still installed, so one installed later is
// left in place. The bridge is destroyed while the application object still exists: ownApp_ is the
// first member and therefore goes last.
QtFrontEnd::~QtFrontEnd() {
    if (ui::App().InstalledFrontEnd() == this)
        ui::App().SetFrontEnd(previous_);
    ui::SetFolderChooser({});
    bridge_.reset();
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

void QtFrontEnd::ShowForm(ui::Form& form) {
    bridge_->ShowForm(form);
}

void QtFrontEnd::HideForm(ui::Form& form) {
    bridge_->HideForm(form);
}

void QtFrontEnd::RunModal(ui::Form& form) {
    bridge_->RunModal(form);
}

void QtFrontEnd::RunMainLoop() {
    bridge_->RunMainLoop();
}

void QtFrontEnd::PropertyChanged(ui::Component& component, ui::Property p) {
    bridge_->PropertyChanged(component, p);
}

void QtFrontEnd::ComponentDestroyed(const ui::Component* component) {
    bridge_->ComponentDestroyed(component);
}

void QtFrontEnd::ShowPlainMessage(const std::string& caption, const std::string& text) {
    bridge_->ShowPlainMessage(caption, text);
}

void QtFrontEnd::ShowException(ui::Component* sender, const std::string& message) {
    (void)sender;
    bridge_->ShowException(message);
}

void QtFrontEnd::Popup(ui::PopupMenu& menu, int x, int y) {
    bridge_->Popup(menu, x, y);
}

void QtFrontEnd::Beep() {
    QApplication::beep();
}

ui::ScreenSize QtFrontEnd::Screen() const {
    QScreen* s = QGuiApplication::primaryScreen();
    // Without a screen a fixed size is answered, so callers still get usable numbers.
    if (!s)
        return {1024, 768};
    QRect r = s->availableGeometry();
    return {r.width(), r.height()};
}

ui::TextExtent QtFrontEnd::MeasureText(const ui::Font& font, std::string_view text,
                                       int maxWidth) const {
    QFontMetrics fm(ToQFont(font));
    QString q = ToQLines(text);
    // A box 1048576 pixels wide and high stands for no limit. With maxWidth 0 the text breaks just
    // at its own line ends; with 200 it also wraps between words, and a single word wider than 200
    // still gives a larger width.
    constexpr int kLarge = 1 << 20;
    int flags = Qt::TextExpandTabs | (maxWidth > 0 ? Qt::TextWordWrap : 0);
    QRect r = fm.boundingRect(QRect(0, 0, maxWidth > 0 ? maxWidth : kLarge, kLarge), flags, q);
    // The height is at least one line of the font, so empty text still takes up a line.
    return {r.width(), std::max(r.height(), fm.height())};
}

std::optional<std::string> QtFrontEnd::OpenFile(const ui::OpenFileRequest& request) {
    std::optional<std::string> chosen =
        RunOpenFileDialog(request, [this](QDialog& d) { return bridge_->ExecWithPump(d); });
    bridge_->Wake();
    return chosen;
}

std::optional<ui::SaveFileAnswer> QtFrontEnd::SaveFile(const ui::SaveFileRequest& request) {
    std::optional<ui::SaveFileAnswer> chosen =
        RunSaveFileDialog(request, [this](QDialog& d) { return bridge_->ExecWithPump(d); });
    bridge_->Wake();
    return chosen;
}

std::optional<ui::Color> QtFrontEnd::PickColor(ui::Color initial) {
    std::optional<ui::Color> chosen =
        RunColorDialog(initial, [this](QDialog& d) { return bridge_->ExecWithPump(d); });
    bridge_->Wake();
    return chosen;
}

std::string QtFrontEnd::ClipboardText() const {
    // Lines as the layer keeps them, whatever breaks the program that copied them used.
    return FromQLines(ToQLines(FromQ(QGuiApplication::clipboard()->text())));
}

void QtFrontEnd::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQLines(text));
}

void QtFrontEnd::Wake() {
    bridge_->Wake();
}

void QtFrontEnd::ProcessEvents() {
    bridge_->ProcessEvents();
}

QWidget* QtFrontEnd::WindowOf(const ui::Form& form) const {
    FormView* v = bridge_->FormViewOf(&form);
    return v ? v->Window() : nullptr;
}

bool QtFrontEnd::SaveWindowImage(const ui::Form& form, const std::string& path) {
    // Pending changes are applied first, or the picture would show the window before them.
    Flush();
    QWidget* w = WindowOf(form);
    return w != nullptr && w->grab().save(QString::fromStdString(path), "PNG");
}

QWidget* QtFrontEnd::WidgetOf(const ui::Control& control) const {
    ControlView* v = bridge_->ViewOf(&control);
    return v ? v->Widget() : nullptr;
}

QAction* QtFrontEnd::ActionOf(const ui::MenuItem& item) const {
    return bridge_->ActionOf(item);
}

void QtFrontEnd::Flush() {
    bridge_->Flush();
}

namespace {

// Letters and digits have the same codes in Qt ('A' is 65 in both), and F1 to F12 are moved by
// their distance from F1, so F5 becomes Key_F1 + 4. Other keys not listed give 0, and SendKey
// still sends them with that code.
int QtKeyOfVirtual(int vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return vk;
    if (vk >= ui::VK_F1 && vk <= ui::VK_F1 + 11)
        return Qt::Key_F1 + (vk - ui::VK_F1);
    switch (vk) {
    case ui::VK_RETURN:
        return Qt::Key_Return;
    case ui::VK_ESCAPE:
        return Qt::Key_Escape;
    case ui::VK_TAB:
        return Qt::Key_Tab;
    case ui::VK_BACK:
        return Qt::Key_Backspace;
    case ui::VK_UP:
        return Qt::Key_Up;
    case ui::VK_DOWN:
        return Qt::Key_Down;
    case ui::VK_LEFT:
        return Qt::Key_Left;
    case ui::VK_RIGHT:
        return Qt::Key_Right;
    case ui::VK_INSERT:
        return Qt::Key_Insert;
    case ui::VK_DELETE:
        return Qt::Key_Delete;
    case ui::VK_HOME:
        return Qt::Key_Home;
    case ui::VK_END:
        return Qt::Key_End;
    case ui::VK_SPACE:
        return Qt::Key_Space;
    default:
        return 0;
    }
}

// The walk starts at the widget itself, so a window lies within itself, and it goes on through
// parent windows, so a dialog whose parent is the window counts too. A null widget gives false.
bool WithinWindowOf(const QWidget* w, const QWidget* window) {
    for (; w != nullptr; w = w->parentWidget())
        if (w == window)
            return true;
    return false;
}

// The focused widget, as the keyboard reaches it: in the modal window that runs (or a window
// standing over it), which becomes the active one first.
QWidget* KeyReceiver() {
    QWidget* focus = QApplication::focusWidget();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && !WithinWindowOf(focus, modal)) {
        modal->activateWindow();
        // Lets the activation take effect without letting real keyboard or mouse input in between.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        focus = QApplication::focusWidget();
        // The window system may not have activated the window yet; then the modal window's own
        // remembered focus widget is taken, or the window itself.
        if (!WithinWindowOf(focus, modal))
            focus = modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
    }
    if (focus != nullptr)
        return focus;
    // This may be null too, in which case SendKeyEvents sends nothing.
    return QApplication::activeWindow();
}

void SendKeyEvents(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWidget* w = KeyReceiver();
    if (w == nullptr)
        return;
    // A handler may delete the widget, for example when the key closes its window, so the guarded
    // pointer is tested before each further event.
    QPointer<QWidget> target(w);
    // For real keys Qt sends ShortcutOverride ahead of the key press, which lets a widget claim
    // the key before short-cuts do; the same order is kept here.
    QKeyEvent over(QEvent::ShortcutOverride, qtKey, modifiers, text);
    QCoreApplication::sendEvent(w, &over);
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QCoreApplication::sendEvent(w, &press);
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QCoreApplication::sendEvent(w, &release);
}

void SendClick(QWidget* w, QPoint at, bool twice) {
    // A click activates the window it falls in.
    if (QWidget* window = w->window(); window != QApplication::activeWindow()) {
        window->activateWindow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    QPointer<QWidget> target(w);
    const QPointF local(at);
    const QPointF global(w->mapToGlobal(at));
    auto send = [&](QEvent::Type type) {
        if (!target)
            return;
        // On a release the button that caused it no longer counts among the pressed ones, hence
        // NoButton as the state.
        QMouseEvent e(type, local, global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    // A double click arrives as press, release, double click, release, so the widget sees a whole
    // single click first.
    if (twice) {
        send(QEvent::MouseButtonDblClick);
        send(QEvent::MouseButtonRelease);
    }
}

} // namespace

void QtFrontEnd::SendKey(int virtualKey, ui::ShiftState shift) {
    // The key must meet widgets that are up to date; the flush at the end applies what it changed
    // before the caller looks.
    Flush();
    Qt::KeyboardModifiers modifiers;
    if (shift & ui::ssShift)
        modifiers |= Qt::ShiftModifier;
    if (shift & ui::ssCtrl)
        modifiers |= Qt::ControlModifier;
    if (shift & ui::ssAlt)
        modifiers |= Qt::AltModifier;
    // Just these three keys carry text. Others go with an empty one, so typing letters is the work
    // of SendText, while this method suits short-cuts and navigation.
    QString text;
    if (virtualKey == ui::VK_RETURN)
        text = QStringLiteral("\r");
    else if (virtualKey == ui::VK_ESCAPE)
        text = QString(QChar(27));
    else if (virtualKey == ui::VK_TAB)
        text = QStringLiteral("\t");
    SendKeyEvents(QtKeyOfVirtual(virtualKey), modifiers, text);
    Flush();
}

void QtFrontEnd::SendText(std::string_view utf8) {
    Flush();
    // The receiver is looked up again for each character, so when one moves the focus, the rest go
    // to the newly focused widget.
    for (char32_t ch : core::ToU32(utf8)) {
        const QString text = QString::fromUcs4(&ch, 1);
        // The key is the upper-case letter and the text keeps the case: "a" is sent as key 65
        // without Shift, "A" as key 65 with Shift.
        const int key = ch < 128 ? QChar(static_cast<char16_t>(ch)).toUpper().unicode()
                                 : text.toUpper().at(0).unicode();
        SendKeyEvents(
            key, QChar(static_cast<char16_t>(ch)).isUpper() ? Qt::ShiftModifier : Qt::NoModifier,
            text);
    }
    Flush();
}

std::optional<std::string> QtFrontEnd::AnswerMessageBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr)
        return std::nullopt;
    // The text is copied before the box is answered, because answering may close and delete it.
    std::string text = FromQ(box->text());
    QAbstractButton* answer = box->defaultButton();
    // Without a default button the first one is clicked, and a box with no buttons is rejected, so
    // it is not left open.
    if (answer == nullptr && !box->buttons().isEmpty())
        answer = box->buttons().first();
    if (answer != nullptr)
        answer->click();
    else
        box->reject();
    return text;
}

bool QtFrontEnd::AnswerFolderDialog(const std::string& folder, const std::string& picture) {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->fileMode() != QFileDialog::Directory)
        return false;
    dialog->setDirectory(ToQ(folder));
    // Lets the dialog show the new folder before it is pictured and accepted.
    QCoreApplication::processEvents();
    if (!picture.empty())
        dialog->grab().save(ToQ(picture), "PNG");
    // QFileDialog makes accept() protected; through the base class it is public, and being virtual
    // it still runs the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept(); // "Избиране" on the folder shown
    return true;
}

namespace {

// The dialog on the file's folder, the name typed into its name field; true once the dialog
// names the file, its picture saved when asked for.
bool TypeFileName(QFileDialog& dialog, const QFileInfo& info, const QString& typed, bool focus,
                  const std::string& picture) {
    // A dialog already in the folder is left there. The paths are cleaned first, so "a/./b" and
    // "a/b" count as the same.
    if (QDir::cleanPath(dialog.directory().absolutePath()) !=
        QDir::cleanPath(info.absolutePath())) {
        dialog.setDirectory(info.absolutePath());
        QCoreApplication::processEvents();
    }
    // This is the name Qt gives the field inside its own dialog, which is one reason the dialogs
    // are created with DontUseNativeDialog; without the field the answer is false.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr)
        return false;
    if (focus)
        name->setFocus();
    name->setText(typed);
    QCoreApplication::processEvents();
    const QStringList chosen = dialog.selectedFiles();
    // The dialog must report exactly the wanted file. Otherwise false is returned before a picture
    // is saved, and the caller leaves the dialog open for another try.
    if (chosen.isEmpty() ||
        QDir::cleanPath(chosen.constFirst()) != QDir::cleanPath(info.absoluteFilePath()))
        return false;
    if (!picture.empty())
        dialog.grab().save(ToQ(picture), "PNG");
    return true;
}

} // namespace

bool QtFrontEnd::AnswerOpenFileDialog(const std::string& file, const std::string& picture) {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // A folder dialog is in open mode as well, so its file mode has to be ruled out separately.
    if (dialog == nullptr || dialog->acceptMode() != QFileDialog::AcceptOpen ||
        dialog->fileMode() == QFileDialog::Directory)
        return false;
    const QFileInfo info(ToQ(file));
    const QString pattern = QStringLiteral("*.") + info.suffix();
    // The first type that mentions the file's extension is selected, whatever the letter case: for
    // "x.PDF" it can be "Documents (*.pdf)". With no match the selected type stays.
    for (const QString& f : dialog->nameFilters())
        if (f.contains(pattern, Qt::CaseInsensitive)) {
            dialog->selectNameFilter(f);
            break;
        }
    // The name typed into the name field, as a user does; selectFile() would wait for the
    // dialog's listing.
    if (!TypeFileName(*dialog, info, info.absoluteFilePath(), false, picture))
        return false;
    // Not accept(): it checks the file again through the listing, which may not be read yet.
    static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    return true;
}

std::optional<std::string> QtFrontEnd::AnswerSaveFileDialog(const std::string& file,
                                                            const std::string& picture) {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->acceptMode() != QFileDialog::AcceptSave)
        return std::nullopt;
    const QFileInfo info(ToQ(file));
    // The name typed into the name field; the listing the dialog fills meanwhile may take it
    // back, so it is accepted only once the dialog names that file.
    if (!TypeFileName(*dialog, info, info.fileName(), true, picture))
        return std::nullopt;
    // Read before accepting, while the dialog is still open. Accepting a name that exists first
    // asks about replacing it, and accept() returns after that question is answered.
    std::string type = FromQ(dialog->selectedNameFilter());
    static_cast<QDialog*>(dialog)->accept(); // "Запазване" with the name typed
    return type;
}

int QtFrontEnd::EventLoops() {
    // Counts the loops of the calling thread, so ask on the thread that runs the forms.
    return QThread::currentThread()->loopLevel();
}

bool QtFrontEnd::ShowsWhole(const ui::Control& control) const {
    QWidget* w = WidgetOf(control);
    // Width alone is compared with the size hint; height plays no part.
    return w != nullptr && w->isVisible() && w->width() >= w->sizeHint().width();
}

bool QtFrontEnd::ClickControl(const ui::Control& control, bool twice) {
    Flush();
    QWidget* w = WidgetOf(control);
    if (w == nullptr || !w->isVisible())
        return false;
    // The click may delete the widget, so w is not used after it.
    SendClick(w, w->rect().center(), twice);
    Flush();
    return true;
}

bool QtFrontEnd::CloseWindow(const ui::Form& form) {
    Flush();
    QWidget* w = WindowOf(form);
    if (w == nullptr)
        return false;
    // The form may refuse to close, so true means that the window was asked, not that it is gone.
    w->close();
    Flush();
    return true;
}

bool QtFrontEnd::ClickGridCell(const ui::Control& grid, int row, int column, bool twice) {
    Flush();
    auto* view = qobject_cast<QAbstractItemView*>(WidgetOf(grid));
    if (view == nullptr || view->model() == nullptr || !view->isVisible())
        return false;
    const QModelIndex index = view->model()->index(row, column);
    // A row or column outside the model gives an invalid index and ends here.
    if (!index.isValid())
        return false;
    // Scrolling comes first, because the cell's rectangle depends on the scroll position.
    view->scrollTo(index);
    // An item view takes mouse events for its cells on the viewport, and visualRect is in the
    // viewport's coordinates.
    SendClick(view->viewport(), view->visualRect(index).center(), twice);
    Flush();
    return true;
}

std::pair<int, int> QtFrontEnd::DrawnGridSize(const ui::Control& grid) const {
    auto* view = qobject_cast<QTableView*>(WidgetOf(grid));
    if (view == nullptr || view->model() == nullptr)
        return {0, 0};
    // These are the sections of the headers, so rows scrolled out of sight count too.
    return {view->verticalHeader()->count(), view->horizontalHeader()->count()};
}

} // namespace qtfe
