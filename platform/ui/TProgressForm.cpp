// The step progress window and its program-wide reference.
#include "platform/ui/TProgressForm.h"

#include "platform/ui/Application.h"

namespace ui {

namespace {
// Keeps one progress window reachable through a program-wide reference. ShowProgress replaces the
// window, StepProgress advances it and closes it when the bar is full, and CloseProgress ends it
// early. Both ways of closing empty the reference before the window is hidden and released, so
// ProgressForm no longer returns a window on its way out.
Ref<TProgressForm> g_progress;

void CloseAndFree(TProgressForm* f) {
    f->Hide();
    f->Release();
}
} // namespace

TProgressForm::TProgressForm(Component* owner) : Form(owner, "ProgressForm") {
    SetCaption("PELVA '98");
    SetBorderStyle(BorderStyle::Dialog);
    SetBorderIcons(0);
    SetColor(clWhite);
    SetCursor(Cursor::HourGlass);
    SetPosition(FormPosition::ScreenCenter);
    SetBounds(0, 0, 360, 110);
    ProgressImage.SetBounds(16, 16, 32, 32);
    ProgressImage.SetResource("Progress");
    ProgressTitle.SetBounds(64, 24, 280, 16);
    PrBar.SetBounds(16, 72, 328, 18);
    PrBar.SetMin(0);
}

TProgressForm* ProgressForm() {
    return g_progress.get();
}

void ShowProgress(const std::string& title, int max) {
    // A window left open by an earlier call would stay on the screen with no way to close it.
    if (TProgressForm* old = g_progress.get())
        CloseAndFree(old);
    TProgressForm& f = CreateForm<TProgressForm>(App());
    g_progress = Ref<TProgressForm>(&f);
    f.ProgressTitle.SetCaption(title + " . . .");
    // A negative maximum counts as 0. The step size is then 0 too, so StepProgress returns before
    // its full-bar test.
    f.PrBar.SetRange(0, max < 0 ? 0 : max);
    f.PrBar.SetStep(1);
    f.PrBar.SetPosition(0);
    f.Show();
}

void StepProgress(int total, int count, const std::string& title) {
    try {
        App().ProcessMessages();
        // The reference is read after the messages have run, because a handler may have closed or
        // replaced the window.
        if (TProgressForm* f = g_progress.get()) {
            // The first step sets the title ahead of the early returns below, so it appears even
            // when no step size can be computed.
            if (!f->FinishDrawing) {
                if (!title.empty())
                    f->ProgressTitle.SetCaption(title);
                f->FinishDrawing = true;
            }
            if (total <= 0)
                return; // no step size
            // With Max 100 and total 20, perItem is 5. A count of 3 gives ratio 0 and five steps;
            // a count of 12 gives ratio 2 and one step if the position is even.
            int perItem = f->PrBar.Max() / total;
            if (perItem == 0)
                return;
            int ratio = count / perItem;
            if (ratio != 0) {
                if (f->PrBar.Position() % ratio == 0)
                    f->PrBar.StepIt();
            } else {
                for (int i = 0; i < perItem; ++i)
                    f->PrBar.StepIt();
            }
            if (!title.empty())
                f->ProgressTitle.SetCaption(title);
            if (f->PrBar.Position() >= f->PrBar.Max()) {
                g_progress.reset();
                CloseAndFree(f);
            }
        }
        App().ProcessMessages();
    } catch (const ScriptError&) {
        // Script errors pass through, so a test's missing answer is not swallowed with the rest.
        throw;
    } catch (...) {
        // a failing progress display never stops the work it reports on
    }
}

void CloseProgress() {
    try {
        if (TProgressForm* f = g_progress.get()) {
            g_progress.reset();
            CloseAndFree(f);
        }
    } catch (const ScriptError&) {
        throw;
    } catch (...) {
    }
}

} // namespace ui
