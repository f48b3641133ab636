// The handlers of the settings pages of the tools: the main window's extra icons, the monthly
// statements' layouts, the FTP server, the logos, the chief accountant's folder, the analyses'
// delay days and the small pages that confirm no save. Each wires the pages of its own, found by
// their captions, and leaves any other page alone.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace admin {

class SettingsPageView;

// Every handler below.
void WireToolSettingsPages(SettingsPageView& page);

// "Допълнителни икони" (IconSettingsPage.cpp).
void WireIconSettingsPage(SettingsPageView& page);
// "Месечни отчети" (MonthlySettingsPage.cpp).
void WireMonthlySettingsPage(SettingsPageView& page);
// "Лого" (LogoSettingsPage.cpp).
void WireLogoSettingsPage(SettingsPageView& page);
// "Интерактивен Анализ" with its delay-day grid and "Протокол по чл.90 ал.2", which saves it
// (AnalysisSettingsPages.cpp).
void WireAnalysisSettingsPages(SettingsPageView& page);

// The largest picture of an extra icon, in points.
inline constexpr int kIconPictureSize = 20;
// The bytes of a file; none when it cannot be read.
std::vector<std::uint8_t> ReadPictureFile(const std::string& path);
// Whether the bytes are a picture of at most kIconPictureSize by kIconPictureSize points.
bool FitsIcon(const std::vector<std::uint8_t>& bytes);
// The text of the menu item of levels 1..3 ("" for an unknown one); level 1 takes only menu1.
std::string MenuItemText(int level, int menu1, int menu2, int menu3);

// Whether a layout names a table of the firm's settings: a name of letters, digits and "_" that
// the server reads.
bool LayoutTableExists(const std::string& table);

// The user's own settings that keep the FTP password of the data exchange.
inline constexpr const char* kFtpSubKey = "Ftp";
inline constexpr const char* kFtpPasswordValue = "FtpPassword";

} // namespace admin
