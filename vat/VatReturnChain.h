// The report-parameter chain of the VAT return (menu 3/308, features 896 and 897): the year, the
// period or the whole year, the counter filter and the confirmation, then the build of the
// year's return form.
#pragma once
#include <string>

namespace vat {

// PeriodMode 0: the return of a period; −999: the annual return.
void AskVatReturn(const std::string& Title, int PeriodMode);

} // namespace vat
