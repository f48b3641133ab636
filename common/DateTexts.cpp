// Date parts and texts.
#include "common/DateTexts.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace common {

namespace {

// Builds date texts and reads the parts of a date back out of its formatted text. DecodeDateDMY is
// the base for the variants without leading zeros, while the fixed-width ones format directly.
int NumberAt(const std::string& text, int index, int count, int def) {
    return core::TryStrToInt(core::Copy(text, index, count)).value_or(def);
}

} // namespace

void DecodeDateDMY(int& Year, int& Month, int& Day, core::DateTime Date) {
    // The quoted dots are literal whatever the process separator is, which keeps the 1-based
    // positions below fixed: 05.03.2021 gives 05, 03 and 2021.
    const std::string text = core::FormatDateTime("dd'.'mm'.'yyyy", Date);
    Day = NumberAt(text, 1, 2, 1);
    Month = NumberAt(text, 4, 2, 1);
    Year = NumberAt(text, 7, 4, 1900);
}

void DecodeDateToStrings(std::string& Year, std::string& Month, std::string& Day,
                         core::DateTime Date) {
    int y = 0, m = 0, d = 0;
    DecodeDateDMY(y, m, d, Date);
    Year = std::to_string(y);
    Month = std::to_string(m);
    Day = std::to_string(d);
}

std::string DateToMDY(core::DateTime Date) {
    int y = 0, m = 0, d = 0;
    DecodeDateDMY(y, m, d, Date);
    return std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y);
}

std::string DateToDDMMYYYY(core::DateTime Date) {
    return core::FormatDateTime("ddmmyyyy", Date);
}

int DaysInMonth(int Month, int Year) {
    switch (Month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        // The order of the tests matters: 2000 stops here with 29, 1900 stops at the next test
        // with 28, and 2024 reaches the last with 29.
        if (Year % 400 == 0)
            return 29;
        if (Year % 100 == 0)
            return 28;
        return Year % 4 == 0 ? 29 : 28;
    // A month outside 1..12 also ends here.
    default:
        return 31;
    }
}

void FormatDateDMY(core::DateTime D, std::string& Res) {
    Res = core::FormatDateTime("dd/mm/yyyy", D);
}

} // namespace common
