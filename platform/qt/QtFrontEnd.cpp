// The Qt front end: the application object, text measures, and the forwarding to the bridge.
#include "platform/qt/QtFrontEnd.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

#include "platform/core/Error.h"
#include "platform/qt/Bridge.h"
#include "platform/qt/ControlView.h"
#include "platform/qt/FileDialog.h"
#include "platform/qt/FormView.h"
#include "platform/qt/MenuView.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Application.h"
#include "platform/ui/Menus.h"

namespace qtfe {

namespace {
int g_argc = 1;
char g_arg0[] = "pelva";
char* g_argv[] = {g_arg0, nullptr};
} // namespace

QtFrontEnd::QtFrontEnd() : QtFrontEnd(g_argc, g_argv) {}

QtFrontEnd::QtFrontEnd(int& argc, char** argv) {
    if (!QCoreApplication::instance())
        ownApp_ = std::make_unique<QApplication>(argc, argv);
    else if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw core::Error("Графичният интерфейс изисква QApplication");
    Init();
}

void QtFrontEnd::Init() {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setFont(ToQFont(DefaultFont()));
    QApplication::setQuitOnLastWindowClosed(false);
    bridge_ = std::make_unique<Bridge>();
    previous_ = ui::App().InstalledFrontEnd();
    ui::App().SetFrontEnd(this);
}

QtFrontEnd::~QtFrontEnd() {
    if (ui::App().InstalledFrontEnd() == this)
        ui::App().SetFrontEnd(previous_);
    bridge_.reset();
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
    if (!s)
        return {1024, 768};
    QRect r = s->availableGeometry();
    return {r.width(), r.height()};
}

ui::TextExtent QtFrontEnd::MeasureText(const ui::Font& font, std::string_view text,
                                       int maxWidth) const {
    QFontMetrics fm(ToQFont(font));
    QString q = ToQLines(text);
    constexpr int kLarge = 1 << 20;
    int flags = Qt::TextExpandTabs | (maxWidth > 0 ? Qt::TextWordWrap : 0);
    QRect r = fm.boundingRect(QRect(0, 0, maxWidth > 0 ? maxWidth : kLarge, kLarge), flags, q);
    return {r.width(), std::max(r.height(), fm.height())};
}

std::optional<std::string> QtFrontEnd::OpenFile(const ui::OpenFileRequest& request) {
    std::optional<std::string> chosen = RunOpenFileDialog(request);
    bridge_->Wake();
    return chosen;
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

} // namespace qtfe
