// The folder dialog through the installed chooser, and the test driver's scripted answers.
#include "platform/ui/FolderDialog.h"

#include <deque>
#include <utility>

#include "platform/ui/FrontEnd.h"

namespace ui {

namespace {

// A function-local static is built on first use, so a chooser can be installed even during static
// initialization. The reference lets SetFolderChooser swap it in place.
FolderChooser& Chooser() {
    static FolderChooser chooser;
    return chooser;
}

DirectoryDialog& TheDirectoryDialog() {
    static DirectoryDialog dialog;
    return dialog;
}

struct Script {
    std::deque<std::optional<std::string>> Answers;
    std::vector<SelectFolderRequest> Requests;
    FolderChooser Before; // put back when the script goes
    bool On = false;
};

Script& TheScript() {
    static Script script;
    return script;
}

std::optional<std::string> ScriptedAnswer(const SelectFolderRequest& request) {
    Script& s = TheScript();
    // Recorded before the answer is looked up, so a dialog that ends in ScriptError is listed too.
    s.Requests.push_back(request);
    if (s.Answers.empty())
        throw ScriptError("folder dialog \"" + request.Title + "\" has no scripted answer");
    // An entry holding nothing is a scripted Cancel; only an empty queue counts as a missing
    // answer.
    std::optional<std::string> answer = std::move(s.Answers.front());
    s.Answers.pop_front();
    return answer;
}

} // namespace

FolderChooser SetFolderChooser(FolderChooser chooser) {
    return std::exchange(Chooser(), std::move(chooser));
}

bool SelectFolderDialog(const std::string& title, std::string& folder) {
    if (!Chooser())
        return false;
    // A copy: the chooser may replace itself while its dialog is up.
    const FolderChooser chooser = Chooser();
    std::optional<std::string> chosen = chooser(SelectFolderRequest{title, folder});
    if (!chosen)
        return false;
    folder = std::move(*chosen);
    return true;
}

DirectoryDialog SetDirectoryDialog(DirectoryDialog dialog) {
    return std::exchange(TheDirectoryDialog(), std::move(dialog));
}

std::string SelectDirectoryDialog(const std::string& start) {
    if (TheDirectoryDialog()) {
        // Copied so that the running dialog survives if it installs another one.
        const DirectoryDialog dialog = TheDirectoryDialog();
        return dialog(start);
    }
    std::string folder = start;
    // On cancel `folder` still holds `start`, so the empty result has to be given explicitly.
    return SelectFolderDialog("Изберете папка", folder) ? folder : std::string();
}

void ScriptFolderAnswer(std::optional<std::string> folder) {
    // Queue answers after the script is turned on: switching it either way empties the queue.
    TheScript().Answers.push_back(std::move(folder));
}

const std::vector<SelectFolderRequest>& ScriptedFolderRequests() {
    return TheScript().Requests;
}

void UseScriptedFolderAnswers(bool on) {
    Script& s = TheScript();
    // Without this a second "on" would save ScriptedAnswer itself as the chooser to put back.
    if (on == s.On)
        return;
    // s.Before must be read here, since the next statement resets the whole script.
    FolderChooser before = SetFolderChooser(on ? FolderChooser(&ScriptedAnswer) : s.Before);
    s = Script{};
    s.On = on;
    if (on)
        s.Before = std::move(before);
}

} // namespace ui
