// Numbers of new sales documents drawn from the server's counters.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace sales {

// How many drawn numbers that the register already holds are passed over before giving up.
inline constexpr int kMaxTakenNumbers = 1000;

// N in decimal after the prefix, the prefix losing as many leading characters as needed for
// both to have at most 10 characters.
std::string DocumentNumberText(const std::string& Prefix, std::int64_t N);

// The number of a new document: the next number of Counter (GetDocNumber with ActCnt, Res,
// Extra as the account text and DocDate), drawn again while RegisterTable holds it. Empty after
// the message when DocDate is earlier than the counter's last document, or when
// kMaxTakenNumbers numbers in a row are taken. Errors of the server reach the caller.
std::optional<std::string> DrawDocumentNumber(const std::string& Counter,
                                              const std::string& RegisterTable,
                                              const std::string& Prefix, int ActCnt, bool Res,
                                              const std::string& Extra, const std::string& DocDate);

} // namespace sales
