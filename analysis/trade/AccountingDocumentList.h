// The list of the accounting documents entered in a period (3/308/820), asked step by step and
// previewed under TDocOpisFrm.
#pragma once
#include <string>

namespace analysis {

void ReportAccountingDocumentList(const std::string& Title);

// The feature procedure ReportAccountingDocumentList.
void InstallAccountingDocumentList();

} // namespace analysis
