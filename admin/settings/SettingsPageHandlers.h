// The handlers the settings pages share, found by their controls' names: the check boxes that
// enable or exclude other controls, the multi-line texts in which Enter starts a new line, and
// the box of the additional VAT levels that only the users of its list may change.
#pragma once
#include <string>
#include <vector>

namespace admin {

class SettingsPageView;

// A check box and what its state does to other controls of its page.
struct SettingsInterlock {
    const char* Box = "";
    enum class Effect {
        Enables,  // the controls are enabled while the box is checked
        Excludes, // checking the box unchecks the other box
    } What = Effect::Enables;
    std::vector<const char*> Controls;
};
const std::vector<SettingsInterlock>& SettingsInterlocks();

// The memos in which Enter starts a new line instead of moving on.
const std::vector<const char*>& SettingsMemos();

// The additional VAT levels (1.703.789/411) and the list of the users who may change it
// (55.55.55/55, user numbers separated by commas; empty: everyone).
inline constexpr int kVatLevelsKey[] = {1, 703, 789, 411};
inline constexpr int kVatLevelsUsersKey[] = {55, 55, 55, 55};
// Whether the user is one of a list of user numbers "1,5, 12"; an empty list lets everyone.
bool ListedUser(const std::string& list, int user);

// Wires the page's controls that the tables above name. ExitFl is the dialog's: true while the
// focus is in one of the memos.
void WirePageHandlers(SettingsPageView& page, bool& ExitFl);

} // namespace admin
