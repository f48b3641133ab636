// Numbers of new sales documents drawn from the server's counters.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "sales/posting/InvoiceNumbers.h"

namespace sales {

// How many drawn numbers that the register already holds are passed over before giving up.
inline constexpr int kMaxTakenNumbers = 1000;

// The number of a new document: the next number of Counter (GetDocNumber with ActCnt, Res,
// Extra as the account text and DocDate), drawn again while RegisterTable holds it. Empty after
// the message when DocDate is earlier than the counter's last document, or when
// kMaxTakenNumbers numbers in a row are taken. Errors of the server reach the caller.
// Drawn, when given, receives the counter's number.
std::optional<std::string> DrawDocumentNumber(const std::string& Counter,
                                              const std::string& RegisterTable,
                                              const std::string& Prefix, int ActCnt, bool Res,
                                              const std::string& Extra, const std::string& DocDate,
                                              std::int64_t* Drawn = nullptr);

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
