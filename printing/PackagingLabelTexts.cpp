// The computed texts of the packaging production's labels and packing lists.
#include "printing/PackagingLabelTexts.h"

#include "platform/core/Text.h"

namespace printing {

namespace {

// The marker as written in the barcode text: six ordinary characters, not a control code, so plain
// string search and replace can find it.
constexpr const char* kFnc1 = "&FNC1;";

} // namespace

std::string ReelBarcodeLine(const std::string& barcode, const std::string& pmiCode,
                            const std::string& vendor) {
    const std::string gs1 = std::string(kFnc1) + "240" + pmiCode + kFnc1 + "10";
    // An empty pmiCode is ruled out because the prefix would still match without an item. With
    // "AB1", "&FNC1;240AB1&FNC1;10L77&FNC1;305" reads "(240)AB1(10)L77(30)5".
    if (!pmiCode.empty() && barcode.rfind(gs1, 0) == 0) {
        // A count (30) may follow the batch.
        const std::string rest =
            core::StringReplace(barcode.substr(gs1.size()), std::string(kFnc1) + "30", "(30)");
        return "(240)" + pmiCode + "(10)" + core::StringReplace(rest, kFnc1, "");
    }
    // For vendor "V7", "01123#95V7#10B5" reads "(01)123(95)V7(10)B5". The size test ensures two
    // leading characters.
    if (barcode.size() > 1 && barcode.find("#95" + vendor + "#", 1) != std::string::npos) {
        std::string out = "(" + barcode.substr(0, 2) + ")";
        for (std::size_t i = 2; i < barcode.size(); ++i) {
            if (barcode[i] == '#') {
                out += "(" + barcode.substr(i + 1, 2) + ")";
                i += 2;
            } else {
                out += barcode[i];
            }
        }
        return out;
    }
    return core::StringReplace(barcode, kFnc1, "");
}

std::string DateWithLastDigitRaised(const std::string& date) {
    std::string out = date;
    // Works on digits as text, with no calendar: "31.12.2019" gives "31.12.2020". The carry passes
    // over separators, and "99" becomes "00" because no digit is left to raise.
    for (std::size_t i = out.size(); i-- > 0;) {
        if (out[i] < '0' || out[i] > '9')
            continue;
        if (out[i] != '9') {
            ++out[i];
            break;
        }
        out[i] = '0';
    }
    return out;
}

std::vector<std::pair<int, int>> PackingOrderPalletRows(int palCount) {
    std::vector<std::pair<int, int>> rows;
    if (palCount <= 0)
        return rows;
    if (palCount <= 9) {
        for (int i = 1; i <= palCount; ++i)
            rows.emplace_back(i, 0);
    } else if (palCount <= 20) {
        for (int i = 1; i <= 10; ++i)
            rows.emplace_back(i, i + 10);
    } else {
        // Rounded up, so an odd count leaves the last right cell empty: 21 pallets give 11 rows,
        // ending with (11, 0).
        const int half = (palCount + 1) / 2;
        for (int i = 1; i <= half; ++i)
            rows.emplace_back(i, i + half <= palCount ? i + half : 0);
    }
    return rows;
}

} // namespace printing
