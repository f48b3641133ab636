// The handlers of the page "Автоматично архивиране": the module's state button, the start mode,
// the schedule (every N-th day or on chosen weekdays), the archiver's file and the folder.
#pragma once
#include <array>
#include <string>

namespace admin {

class SettingsPageView;

// The weekdays Monday to Saturday of the stored text: "1" ticks a day, a missing character
// counts as "0".
std::array<bool, 6> ArchiveWeekdays(const std::string& text);
// The seven characters stored for the ticked days; Sunday is always "0".
std::string ArchiveWeekdaysText(const std::array<bool, 6>& days);
// Whether an archive folder holds a blank, "!", "*" or "?".
bool BadArchiveFolder(const std::string& path);
// Whether the path names an existing file that may be run.
bool RunnableFile(const std::string& path);

// Wires the page when it is "Автоматично архивиране"; any other page is left alone.
void WireArchivePage(SettingsPageView& page);

} // namespace admin
