// What the step chains of the payables and receivables reports share: the chain with its
// summary window, the contragent list step and the amount filter step.
#pragma once
#include <string>
#include <vector>

#include "reporting/ReportStepChain.h"

namespace ledger {

// The chain with its summary window, shared with the other reports.
using DebtReportSteps = reporting::ReportStepChain;

// The contragent step: a number or a list of numbers ("15,16"); a list with a value that is not
// a whole number is refused with "Невалиден номер на контрагент!" and asked again.
int AskContragentListStep(const std::string& label, std::string& code, const std::string& filter,
                          bool restrict);
// The amount filter "Филтър за сума ( 0 - без филтър )" with its label, preset "0.00": a text
// that is not a number is refused with "Невалидна сума!" and asked again.
int AskAmountFilterStep(const std::string& label, double& amount, std::string& text);

// The currency without rate ("Вид валута"): a code the currency catalogue lacks is refused with
// "Липсва такава валута!" and asked again; an empty code is all currencies. Name receives the
// currency's name.
int AskKnownCurrencyStep(std::string& code, std::string& name, bool allowBack);

} // namespace ledger
