// The installed customer prints.
#include "printing/CustomerPrintSlots.h"

#include <utility>

namespace printing {

namespace {

PackagingPrints& Packaging() {
    static PackagingPrints prints;
    return prints;
}

InvoiceTextExport& TextExport() {
    static InvoiceTextExport exporter;
    return exporter;
}

} // namespace

void SetPackagingPrints(PackagingPrints prints) {
    Packaging() = std::move(prints);
}

const PackagingPrints& InstalledPackagingPrints() {
    return Packaging();
}

void SetInvoiceTextExport(InvoiceTextExport exporter) {
    TextExport() = std::move(exporter);
}

const InvoiceTextExport& InstalledInvoiceTextExport() {
    return TextExport();
}

} // namespace printing
