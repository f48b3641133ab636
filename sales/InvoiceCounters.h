// Numbers of new sales documents drawn from the server's counters: the shared drawing of
// common/DocumentNumbers under the names the sales windows use.
#pragma once

#include "common/DocumentNumbers.h"

#include "sales/posting/InvoiceNumbers.h"

namespace sales {

using common::DocumentNumberText;
using common::DrawDocumentNumber;
using common::kMaxTakenNumbers;

// A number a window drew from a counter that the server holds for the session (one kept without
// gaps): given back when the window lets it go unsaved (Release, or the holder's end), kept once
// a save stored it. Giving back never fails the window: what the session still holds when it
// ends is given back by the server.
class HeldNumber {
public:
    HeldNumber() = default;
    ~HeldNumber() { Release(); }
    HeldNumber(const HeldNumber&) = delete;
    HeldNumber& operator=(const HeldNumber&) = delete;

    // Holds n of Counter, giving back the number held before.
    void Hold(const std::string& Counter, std::int64_t n);
    void Stored() { n_ = 0; }
    // Gives the number back; true when one was held.
    bool Release();
    bool Held() const { return n_ > 0; }

private:
    std::string counter_;
    std::int64_t n_ = 0;
};

} // namespace sales
