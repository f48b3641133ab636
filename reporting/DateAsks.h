// The asking operations for years, months, periods, VAT periods and dates. Plain variants return
// true on "ОК"; step variants return the modal result (1 "ОК", 2 "Изход", 4 "Назад") with "Назад"
// enabled by AllowBack. "always" operations write the field whatever ended the dialog (a field
// that is not a number leaves the variable as it was); the others write only after "ОК".
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace reporting {

bool AskYear(int& Year);
int AskYearStep(int& Year, bool AllowBack);
bool AskMonth(int& Month);
int AskMonthStep(int& Month, bool AllowBack);
bool AskPeriod(core::DateTime& StartDate, core::DateTime& EndDate, bool WithTime,
               const std::string& LabelText);
int AskPeriodStep(core::DateTime& StartDate, core::DateTime& EndDate, bool AllowBack, bool WithTime,
                  const std::string& LabelText);
bool AskVatPeriod(int Year, int& Period);
bool AskVatPeriodDates(int Year, int& Period, std::string& StartText, std::string& EndText);
int AskVatPeriodDatesStep(int Year, int& Period, std::string& StartText, std::string& EndText,
                          bool AllowBack);
bool AskDate(core::DateTime& Date);
int AskDateStep(core::DateTime& Date, bool AllowBack);
bool AskDateText(std::string& DateText);
int AskDateTextStep(std::string& DateText, bool AllowBack, int StornoInf);
bool AskAccountingDate(std::string& DateText, int StornoInf);
bool AskDateTextLabeled(std::string& DateText, const std::string& LabelText);
bool AskMonthFrom(int& Month);
int AskMonthFromStep(int& Month, bool AllowBack);
bool AskMonthTo(int& Month);
int AskMonthToStep(int& Month, bool AllowBack);

} // namespace reporting
