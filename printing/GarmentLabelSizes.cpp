// The model, colour and sizes of a garment label read from the article code.
#include "printing/GarmentLabelSizes.h"

#include <array>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace printing {

// Splits a garment article code by position into model, colour and size, and writes the size in
// five scales for the caller to put on a label.
GarmentLabelSizes GarmentSizesOf(const std::string& code, bool plain) {
    GarmentLabelSizes s;
    s.Model = core::Copy(code, 1, 7);
    s.Color = core::Copy(code, 8, 3);
    const std::string sizeText = core::Copy(code, 11, 2);
    int n = 0;
    // Both characters must be digits, otherwise n stays 0: a code cut short or a size such as "4A"
    // leaves HasSize false and the scale texts empty.
    if (sizeText.size() == 2 && sizeText[0] >= '0' && sizeText[0] <= '9' && sizeText[1] >= '0' &&
        sizeText[1] <= '9')
        n = (sizeText[0] - '0') * 10 + (sizeText[1] - '0');
    static const std::array<const char*, 7> letters = {"S", "M", "L", "XL", "XXL", "3XL", "XS"};
    if (n > 10) {
        s.HasSize = true;
        // BGSize carries no mark in either mode, so plain changes only the other scales: size 44
        // gives "44", " D 36", "F-E 40", " GB 10".
        const auto mark = [plain](const char* m, int v) {
            return (plain ? std::string() : std::string(m)) + std::to_string(v);
        };
        s.BGSize = std::to_string(n);
        s.DSize = mark(" D ", n - 8);
        s.USASize = mark("F-E ", n - 4);
        s.UKSize = mark(" GB ", n - 34);
        s.EISize = mark(" I \r\n", n - 2);
    } else if (n >= 1 && n <= 7) {
        s.HasSize = true;
        // Size "07" reads letters[6], "XS".
        const std::string l = letters[n - 1];
        s.BGSize = l;
        s.DSize = plain ? l : " D \r\n" + l;
        s.USASize = plain ? l : " F-E " + l;
        s.UKSize = plain ? l : " GB " + l;
        s.EISize = plain ? l : " I \r\n" + l;
    }
    return s;
}

} // namespace printing
