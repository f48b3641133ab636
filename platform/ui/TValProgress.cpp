// The value progress window and its program-wide reference.
#include "platform/ui/TValProgress.h"

#include "platform/ui/Application.h"

namespace ui {

namespace {
// Keeps one value progress window behind a program-wide reference. ShowValProgress replaces any
// open window, StepValProgress moves the bar or closes the window at the maximum, and
// CloseValProgress closes it on request. All closing goes through CloseAndFree.
Ref<TValProgress> g_valProgress;

// Closes the window and frees it; one in a modal run ends the run and is freed afterwards.
void CloseAndFree(TValProgress* f) {
    // Emptied before closing, so code that runs during the close finds no current window.
    g_valProgress.reset();
    if (f->Modal()) {
        f->Close();
        f->Release();
    } else {
        f->Hide();
        f->Release();
    }
}
} // namespace

TValProgress::TValProgress(Component* owner) : Form(owner, "ValProgress") {
    SetBorderStyle(BorderStyle::Dialog);
    SetBorderIcons(0);
    SetFormStyle(FormStyle::StayOnTop);
    SetPosition(FormPosition::MainFormCenter);
    SetBounds(0, 0, 400, 60);
    AdvPrg.SetBounds(8, 16, 384, 24);
    AdvPrg.SetColor(clNavy);
    AdvPrg.SetBarColors(clBlue, clBlue);
    Font f = AdvPrg.GetFont();
    f.FontColor = clWhite;
    AdvPrg.SetFont(f);
    // Shown last, when size, colours and font are already set.
    SetVisible(true);
}

TValProgress* ValProgressForm() {
    return g_valProgress.get();
}

void ShowValProgress(const std::string& caption, int max, int top, bool modal) {
    if (TValProgress* old = g_valProgress.get())
        CloseAndFree(old);
    TValProgress& f = CreateForm<TValProgress>(App());
    g_valProgress = Ref<TValProgress>(&f);
    if (top > 0)
        f.SetTop(top);
    f.SetCaption(caption);
    f.AdvPrg.SetRange(0, max < 0 ? 0 : max);
    if (modal) {
        // The constructor has already made the window visible, so it is hidden before the modal
        // run starts.
        f.Hide();
        f.ShowModal();
    }
}

void StepValProgress(int position) {
    try {
        TValProgress* f = g_valProgress.get();
        if (!f)
            return;
        // With a maximum of 100, position 99 moves the bar and 100 closes the window. With a
        // maximum of 0, position 0 already closes it.
        if (position >= f->AdvPrg.Max()) {
            CloseAndFree(f);
            return;
        }
        f->AdvPrg.SetPosition(position);
        App().ProcessMessages();
    } catch (const ScriptError&) {
        // Script errors raised while messages are processed still reach the caller.
        throw;
    } catch (...) {
    }
}

void CloseValProgress() {
    try {
        if (TValProgress* f = g_valProgress.get())
            CloseAndFree(f);
    } catch (const ScriptError&) {
        throw;
    } catch (...) {
    }
}

} // namespace ui
