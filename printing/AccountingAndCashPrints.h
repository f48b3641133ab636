// The accounting note (memorial order, 888, 889 and 999), the advance reports in leva (7079) and in
// currency (7078) and the copy of a cash receipt slip (800) printed from their posted rows.
#pragma once
#include <cstdint>

namespace printing {

// The note of document type NED: one line per posting with its accounts and analytic codes.
void PrintMemorialOrder(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2, int NED);

// The advance report of an accountable person in leva, on TfmRepAVOtchet.
void PrintAdvanceReport(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2);

// The advance report in currency, on TfmRepValOtchet.
void PrintCurrencyAdvanceReport(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2);

// The cash slip under the workstation's title (setting 1/703/800/6, "Касова бележка" unless
// set); "Няма  данни за справката!" when it has no rows.
void PrintCashReceiptSlip(int Godina, int Mesec, std::int32_t Sar1, std::int32_t Sar2);

// Registers the kinds of these prints (800, 888, 889, 999, 7078, 7079) and of the accounting papers
// whose prints are not built yet (the fixed-asset acts 713, 715, 717, the settings protocol 881).
void InstallAccountingAndCashPrints();

} // namespace printing
