// The installed customer prints.
#include "printing/CustomerPrintSlots.h"

#include <utility>

namespace printing {

namespace {

// Keeps one slot for each group of installed prints, as a static inside a function, so it exists
// from the first call on, even if that comes during start-up. Setters replace the content and
// getters return a reference to the same slot.
PackagingPrints& Packaging() {
    static PackagingPrints prints;
    return prints;
}

LoadingOrderPrint& LoadingOrder() {
    static LoadingOrderPrint print;
    return print;
}

InvoiceTextExport& TextExport() {
    static InvoiceTextExport exporter;
    return exporter;
}

} // namespace

void SetPackagingPrints(PackagingPrints prints) {
    Packaging() = std::move(prints);
}

// The reference shows later installs too. A caller must test a member before calling it, since an
// empty std::function throws.
const PackagingPrints& InstalledPackagingPrints() {
    return Packaging();
}

void SetLoadingOrderPrint(LoadingOrderPrint print) {
    LoadingOrder() = std::move(print);
}

const LoadingOrderPrint& InstalledLoadingOrderPrint() {
    return LoadingOrder();
}

void SetInvoiceTextExport(InvoiceTextExport exporter) {
    TextExport() = std::move(exporter);
}

const InvoiceTextExport& InstalledInvoiceTextExport() {
    return TextExport();
}

} // namespace printing
