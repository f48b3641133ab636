// The values of a report's account terms for a period, as the viewer loads them into its table
// "TablOb_Temp" before it fills its values: one call for the whole report, or one call per term
// when the setting (3, 315, 1, 2) is on; both give the same values.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace designer {

struct ReportTermsRequest {
    int ID = 0;
    std::string NameSpr;            // how the message names the report
    std::vector<std::string> Terms; // the report's SSM and Label operands
    core::DateTime DataB, DataE;
    int VidSpr = 0;
    std::string Dog;
    int BelS = 0;
    bool MinusAllowed = false;
};

// The value of every term by its exact text. When a value cannot be computed the message
// "Грешка при изчисление на %s: %s" is shown once (naming the term, or the report when the call
// failed as a whole) and nothing is returned: the report is not shown.
std::optional<std::map<std::string, double>> LoadServerReportValues(const ReportTermsRequest& r);

} // namespace designer
