// The leva cash books of a day and of a period: their questions, the server's rows and figures
// in the layout TFRepKasKn, and the cash count opened after the preview when the firm asks.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace cash {

// The orders of the period book, by code 1..5.
inline constexpr const char* kCashBookOrders[] = {"Тип документ", "По хронология - обобщена",
                                                  "По хронология - подробна", "Обобщена - по дни",
                                                  "По вид документ"};

void AskCashBookDay(const std::string& Caption);
// The book from the server, shown (a warning when it has no data); true once shown.
bool PrintCashBookDay(const std::string& Account, const std::string& Code1,
                      const std::string& Code2, bool WithoutReversals, core::DateTime Date,
                      int Option);

void AskCashBookPeriod(const std::string& Caption);
bool PrintCashBookPeriod(const std::string& Account, const std::string& Code1,
                         const std::string& Code2, int Order, core::DateTime From,
                         core::DateTime To, int Option);

} // namespace cash
