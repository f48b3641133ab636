// The checks of a document's accounting date (allowed period, VAT period, closed VAT period)
// and of a typed value's kind.
#pragma once
#include <string>

namespace common {

// True when S does not convert: Kind 'D' a date in the process format, 'F' a floating-point
// number, 'I' an integer; any other Kind False. With ShowMessage the failure is reported.
bool CheckValueType(const std::string& S, char Kind, bool ShowMessage);

// True when the date of DateText may be used: inside WorkPeriodStart..WorkPeriodEnd, in a VAT
// period (whose PID goes into VatPeriodId) and, with CheckVatClosed, in one not closed yet.
// False with VatPeriodId -1 (not a date), -999 (outside the allowed period, or no VAT period
// that the user would create) or -99999 (no VAT period, or a closed one). Users with the
// period right may move the allowed period or create the missing VAT period on the spot.
bool CheckAccountingPeriod(const std::string& DateText, int& VatPeriodId, bool CheckVatClosed);
// The first half of CheckAccountingPeriod: a date inside the allowed period (which a user with
// the period right may move), the VAT periods left aside. False after the message.
bool CheckAllowedPeriod(const std::string& DateText);

} // namespace common
