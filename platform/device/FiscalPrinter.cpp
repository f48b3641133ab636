// The workstation's current fiscal printer, set by the program once it knows the device.
#include "platform/device/FiscalPrinter.h"

#include <utility>

namespace device {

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
    Current() = std::move(Printer);
}

} // namespace device
