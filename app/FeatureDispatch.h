// The door to the feature dispatcher: every menu leaf, tool button, extra icon and message
// 2015-2020 opens its feature through OpenFeature. The dispatcher is installed by the program;
// until one is, a feature opens a message that names it.
#pragma once
#include <functional>
#include <string>

namespace app {

using FeatureOpener =
    std::function<void(int menu1, int menu2, int feature, const std::string& caption)>;

// Records the feature as the current one, restarts the session countdown and hands it to the
// installed dispatcher.
void OpenFeature(int menu1, int menu2, int feature, const std::string& caption);
// Installs the dispatcher (an empty function removes it).
void SetFeatureOpener(FeatureOpener opener);

} // namespace app
