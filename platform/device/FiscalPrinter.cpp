// The workstation's current fiscal printer, set by the program once it knows the device, and
// the codes of its tax groups and payment types.
#include "platform/device/FiscalPrinter.h"

#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace device {

namespace {
// Turns tax group and payment type numbers into the letters used for the device and for people,
// and keeps the program's one current printer. A code for the device throws when the number is out
// of range, whereas the name functions answer "?" or -1.
const char* const kGroupNames[kTaxGroupCount] = {"А", "Б", "В", "Г"};
const char* const kGroupLower[kTaxGroupCount] = {"а", "б", "в", "г"};
// The position is the payment type, so 3 gives 'D'; the extra element holds the closing zero.
constexpr char kPaymentCodes[kPaymentTypeCount + 1] = "PNCDIJKL";
} // namespace

char TaxGroupCode(int group) {
    if (group < 0 || group >= kTaxGroupCount)
        throw core::Error("Няма такава данъчна група на фискалното устройство: " +
                          std::to_string(group));
    // A Latin letter: group 2 is 'C' here, though its name is the Cyrillic "В".
    return static_cast<char>('A' + group);
}

std::string TaxGroupName(int group) {
    if (group < 0 || group >= kTaxGroupCount)
        return "?";
    return kGroupNames[group];
}

int TaxGroupOfName(const std::string& name) {
    const std::string t = core::Trim(name);
    for (int g = 0; g < kTaxGroupCount; ++g)
        if (t == kGroupNames[g] || t == kGroupLower[g])
            return g;
    return -1;
}

char PaymentTypeCode(int type) {
    if (type < 0 || type >= kPaymentTypeCount)
        throw core::Error("Няма такъв вид плащане на фискалното устройство: " +
                          std::to_string(type));
    return kPaymentCodes[type];
}

namespace {
std::unique_ptr<FiscalPrinter>& Current() {
    static std::unique_ptr<FiscalPrinter> printer;
    return printer;
}
} // namespace

FiscalPrinter* CurrentFiscalPrinter() {
    return Current().get();
}

void SetCurrentFiscalPrinter(std::unique_ptr<FiscalPrinter> Printer) {
    // This destroys the previous printer, so pointers obtained earlier from CurrentFiscalPrinter()
    // must no longer be used.
    Current() = std::move(Printer);
}

} // namespace device
