// A drawn invoice number held for the window that shows it, given back when not stored.
#include "sales/InvoiceCounters.h"

#include "common/DocumentNumbers.h"

namespace sales {

void HeldNumber::Hold(const std::string& Counter, std::int64_t n) {
    Release();
    counter_ = Counter;
    n_ = n;
}

bool HeldNumber::Release() {
    if (n_ <= 0)
        return false;
    const std::int64_t n = n_;
    n_ = 0;
    try {
        common::GiveBackDocNumber(counter_, n);
    } catch (const std::exception&) {
    }
    return true;
}

} // namespace sales
