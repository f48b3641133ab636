// The stay-on-top notice window: the disconnect countdown and the notice mode.
#include "common/notice/THaltWarningFrm.h"

#include <algorithm>
#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/RowLayout.h"

namespace common {

// Shows a window that either counts down to the end of the program or just displays a text,
// depending on SFL when it is shown. Showing it runs FormShow, which starts both timers in
// countdown mode: TM repaints the remaining time and HTime ends it all. NoticeWindow wraps the
// text mode, holding the form through a reference that it clears on closing. Min or SFL must
// therefore be set before Show.
THaltWarningFrm::THaltWarningFrm(ui::Component* owner) : ui::Form(owner, "HaltWarningFrm") {
    SetCaption("Предупреждение.......");
    SetFormStyle(ui::FormStyle::StayOnTop);
    SetBorderIcons(0);
    SetPosition(ui::FormPosition::MainFormCenter);
    Label1.SetAlignment(ui::TextAlignment::Center);
    Ltime.SetAlignment(ui::TextAlignment::Center);
    // The countdown's timers start only in countdown mode.
    HTime.SetEnabled(false);
    TM.SetEnabled(false);
    TM.SetInterval(1000);
    OnShow = [this](ui::Component&) { FormShow(); };
    TM.OnTimer = [this](ui::Component&) { TMTimer(); };
    HTime.OnTimer = [this](ui::Component&) { HTimeTimer(); };
    LayOut();
}

void THaltWarningFrm::FormShow() {
    if (SFL) {
        // Notice mode leaves before the timers are started and keeps the text and layout its
        // opener set.
        Ltime.SetCaption("");
        return;
    }
    Label1.SetCaption("         Вие сте принудително изключен от системата!!!           "
                      "Разполагате с " +
                      std::to_string(Min) + " мин. за приключване на работа!!!");
    // The end comes four seconds per minute after the countdown shows zero.
    HTime.SetInterval(Min * 64000);
    // The first tick comes a second after showing and still displays the full time, so Min = 1
    // shows "1:00" at 1 s and "0:01" at 60 s.
    Msec = Min * 60000;
    LayOut();
    HTime.SetEnabled(true);
    TM.SetEnabled(true);
}

void THaltWarningFrm::TMTimer() {
    if (Msec > 0) {
        const int seconds = Msec / 1000;
        const int rest = seconds % 60;
        Ltime.SetCaption(std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") +
                         std::to_string(rest));
        // Lowered after the display, so with Min = 1 the tick at 61 s is the first to find 0 and
        // put up the final warning, 3 s before HTime fires.
        Msec -= 1000;
        return;
    }
    Ltime.SetCaption("");
    Label1.SetCaption("ВНИМАНИЕ - ИЗКЛЮЧВАНЕ!!!");
}

void THaltWarningFrm::HTimeTimer() {
    // Both timers stop first, so neither can fire again while the windows close.
    TM.SetEnabled(false);
    HTime.SetEnabled(false);
    Close();
    // Closing the main window ends the program.
    if (ui::Form* main = ui::App().MainForm(); main != nullptr && main != this)
        main->Close();
}

// Sizes the labels from the text's line count and its longest line in bytes. A longest line of 120
// bytes gives 120 / 2 + 6 = 66 characters; a short one is raised to 40 and a very long one held at
// 90.
void THaltWarningFrm::LayOut() {
    const std::string& text = Label1.Caption();
    int lines = 1;
    std::size_t longest = 0, from = 0;
    // The "<=" lets an empty text pass once and counts the empty line after a final newline; from
    // = size + 1 then ends the loop.
    while (from <= text.size()) {
        auto at = text.find('\n', from);
        if (at == std::string::npos)
            at = text.size();
        longest = std::max(longest, at - from);
        if (at < text.size())
            ++lines;
        from = at + 1;
    }
    ui::RowLayout rows(*this, 12);
    // Cyrillic letters take two bytes each.
    const int chars = std::clamp(static_cast<int>(longest / 2) + 6, 40, 90);
    rows.PlaceFree({{&Label1, chars}}, 0, 0, lines);
    rows.PlaceFree({{&Ltime, chars}}, lines);
    rows.SizeToFit(*this);
}

NoticeWindow::NoticeWindow(const std::string& text) {
    if (text.empty())
        return;
    THaltWarningFrm& f = ui::CreateForm<THaltWarningFrm>(ui::App());
    form_ = ui::Ref<THaltWarningFrm>(&f);
    // Must precede Show, whose OnShow would otherwise start the countdown.
    f.SFL = true;
    f.SetCaption("Внимание ...");
    f.Label1.SetCaption(text);
    f.LayOut();
    f.Show();
    ProcessMessages();
}

NoticeWindow::~NoticeWindow() {
    try {
        Close();
    } catch (...) {
        // a destructor never throws; the test driver's error was already recorded
    }
}

void NoticeWindow::Close() {
    try {
        if (THaltWarningFrm* f = form_.get()) {
            // Cleared before hiding, so a second Close, such as the destructor's after an explicit
            // one, finds nothing to do.
            form_ = {};
            f->Hide();
            f->Release();
        }
    } catch (const ui::ScriptError&) {
        // Script errors of the test driver reach an explicit caller; in the destructor they are
        // caught.
        throw;
    } catch (...) {
        // closing the notice never fails the work it announced
    }
}

void NoticeWindow::ProcessMessages() {
    try {
        ui::App().ProcessMessages();
    } catch (const ui::ScriptError&) {
        throw;
    } catch (...) {
    }
}

} // namespace common
