// The session texts that report layouts print, set once the user has logged in.
#pragma once
#include <string>

namespace report {

struct LayoutSessionTexts {
    std::string FirmName;     // the firm's name (field F_Text of the firm data)
    std::string SupportPhone; // the maker's contact line printed in the page footers
};

// The process-wide texts; empty until the login sets them.
LayoutSessionTexts& LayoutSession();

} // namespace report
