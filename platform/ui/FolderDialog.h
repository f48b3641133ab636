// The platform's folder dialog: the installed chooser shows it (the Qt front end installs its
// own); the test driver answers it from a script, as it answers the other dialogs.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// A question for an existing folder.
struct SelectFolderRequest {
    std::string Title;
    // The folder shown first; may be empty.
    std::string Folder;
};

// Shows the question and returns the chosen folder; nothing when the user cancels.
using FolderChooser = std::function<std::optional<std::string>(const SelectFolderRequest&)>;
// Installs the chooser (empty: none, as without a screen) and returns the one before.
FolderChooser SetFolderChooser(FolderChooser chooser);

// Asks for an existing folder, starting at `folder`. True with the chosen folder in it; false
// (unchanged) when the user cancels or there is no screen.
bool SelectFolderDialog(const std::string& title, std::string& folder);
// The drive and folder chooser starting at `start`: the chosen folder, empty on cancel. The
// installed directory dialog asks; without one, the folder chooser above.
std::string SelectDirectoryDialog(const std::string& start);
// The program's directory dialog behind SelectDirectoryDialog.
using DirectoryDialog = std::function<std::string(const std::string& start)>;
// Installs it (empty: none) and returns the one before.
DirectoryDialog SetDirectoryDialog(DirectoryDialog dialog);

// The test driver's script (installed while a driver lives): the next folder dialog gets this
// answer, nothing standing for Cancel; a dialog without an answer throws ScriptError naming its
// title.
void ScriptFolderAnswer(std::optional<std::string> folder);
// Every folder dialog asked for under the script, in order (answered or not).
const std::vector<SelectFolderRequest>& ScriptedFolderRequests();
// Installs the script's chooser with no answers queued (on), or puts back the chooser it
// replaced (off).
void UseScriptedFolderAnswers(bool on);

} // namespace ui
