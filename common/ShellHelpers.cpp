// Small shell helpers.
#include "common/ShellHelpers.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace common {

// Splits dates into parts, checks the order of a period, builds small texts and asks the system
// for the host name and home folder. Nothing is kept between calls. Where a result goes into a
// reference parameter, its old content is replaced, not added to.
std::uint16_t YearOfDate(core::DateTime d) {
    return static_cast<std::uint16_t>(core::DecodeDate(d).year);
}
std::uint16_t MonthOfDate(core::DateTime d) {
    return static_cast<std::uint16_t>(core::DecodeDate(d).month);
}
std::uint16_t DayOfDate(core::DateTime d) {
    return static_cast<std::uint16_t>(core::DecodeDate(d).day);
}

bool CheckPeriodOrder(core::DateTime bDate, core::DateTime eDate) {
    // Equal dates pass, so a period of one day is valid.
    if (bDate > eDate) {
        ui::ShowPlainMessage("Невалиден период!");
        return false;
    }
    return true;
}

void MakeBlanks(int count, std::string& s) {
    s.assign(count > 0 ? static_cast<size_t>(count) : 0, ' ');
}

std::string MakeBlanks(int count) {
    std::string s;
    MakeBlanks(count, s);
    return s;
}

void RemoveChar(std::string_view s, char32_t ch, std::string& res) {
    // The work is done on whole characters, so a Cyrillic letter of two bytes is removed as one.
    // The text is copied first, so res may be the string that s views.
    std::u32string text = core::ToU32(s);
    std::erase(text, ch);
    res = core::FromU32(text);
}

void JoinWithDashes(int a, int b, int c, std::string& res) {
    res = std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c);
}

void GetComputerNameText(std::string& name) {
    char buffer[256] = {};
    // The last byte stays zero, so a name that fills the buffer still ends.
    if (gethostname(buffer, sizeof buffer - 1) != 0) {
        name.clear();
        return;
    }
    name = core::Trim(buffer);
}

void GetWindowsDir(std::string& dir) {
    std::string home;
    // An empty HOME counts as missing and leads to the password entry.
    if (const char* env = std::getenv("HOME"); env && *env) {
        home = env;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    }
    home = core::Trim(home);
    // "/home/u//" becomes "/home/u", while a lone "/" is kept by the size test.
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    dir = home.empty() ? "/" : home;
}

} // namespace common
