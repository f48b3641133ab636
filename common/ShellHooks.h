// The application shell's services that the shared helpers call: opening a feature through the
// dispatcher and restarting the session countdown. The shell sits above this folder, so the
// program installs them here at start-up.
#pragma once
#include <functional>
#include <string>

namespace common {

using FeatureOpener =
    std::function<void(int menu1, int menu2, int feature, const std::string& caption)>;
// An empty function uninstalls.
void SetFeatureOpener(FeatureOpener opener);
// Opens the feature through the installed dispatcher; nothing when none is installed.
void OpenFeature(int Menu1, int Menu2, int Feature, const std::string& Caption);

void SetSessionClockReset(std::function<void()> reset);
// User activity: restarts the session countdown when one is installed.
void ResetSessionClock();

// The shell's coded message window: the text numbered Code, a blank and Extra. Without one
// installed the text is shown in the program's message box.
void SetCodedErrorShower(std::function<void(int code, const std::string& extra)> shower);
void ShowCodedError(int Code, const std::string& Extra);

// The main window's menu built again from the session's rights dataset, after the logged-in
// user's rights changed. Nothing when none is installed.
void SetMainMenuRebuild(std::function<void()> rebuild);
void RebuildMainMenu();

} // namespace common
