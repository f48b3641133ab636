// The feature dispatcher: every menu leaf, tool button, extra icon, message 2015-2020 and the
// "new" buttons of other windows open their feature through OpenFeature, which applies the
// program-wide rules and performs the feature table's row of the triple.
#pragma once
#include <functional>
#include <string>

namespace ui {
class Form;
}

namespace app {

// The main window as the dispatcher sees it. The main window installs itself when it is created
// and removes itself when it goes.
class FeatureShell {
public:
    // The owner of the windows opened as the main window's.
    virtual ui::Form& ShellWindow() = 0;
    // False when a window of the feature is open.
    virtual bool FeatureWindowFree(int feature) const = 0;
    // Restarts the session countdown.
    virtual void ResetSessionClock() = 0;

protected:
    ~FeatureShell() = default;
};
void SetFeatureShell(FeatureShell* shell);
// Removes the shell when it is the one set.
void ForgetFeatureShell(FeatureShell* shell);

// Opens the feature (menu1, menu2, feature) with the caption its window gets: reopens the local
// settings (local mode), records the current feature, restarts the session countdown, re-applies
// the number and date formats, refuses a second window of a group-1 kind, reports the feature
// to the server, shows the group-1 reminders, and performs the row. A triple without a row does
// nothing more; a row whose target is not built yet shows a message naming it. Exceptions of
// the feature's form or procedure reach the caller.
void OpenFeature(int menu1, int menu2, int feature, const std::string& caption);

// Tests replace the whole dispatcher with a recorder (an empty function puts it back).
using FeatureOpener =
    std::function<void(int menu1, int menu2, int feature, const std::string& caption)>;
void SetFeatureOpener(FeatureOpener opener);

} // namespace app
