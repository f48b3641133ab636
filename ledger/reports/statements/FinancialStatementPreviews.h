// The balance sheet, the income statement, the cash flow and a unit's results built by the
// server and shown: the result rows
// loaded, the lines the build could not evaluate reported, the captions of the chosen language
// filled in and the preview opened.
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
}

namespace ledger {

// The balance sheet's rows (CalcBalans); Title the setting's heading. False, with the error
// shown, when the build was refused or its rows did not load.
bool LoadBalanceSheet(int Year, int Month, const std::string& Branch, int SettingIndex,
                      int Language, std::unique_ptr<data::MemTable>& Rows, std::string& Title);
// The income statement's rows (CalcOtchetPR).
bool LoadIncomeStatement(int Year, int Month, const std::string& Branch, int Kind, int Language,
                         const std::string& TableName, std::unique_ptr<data::MemTable>& Rows);
// The cash-flow statement's rows (CalcOtchetPP); Kind 1 the current kind, 0 the older kind.
bool LoadCashFlowStatement(int Year, int Month, const std::string& Branch, int Kind,
                           std::unique_ptr<data::MemTable>& Rows);
// The rows of a unit's economic results (CalcUnitResults) over the definition table of the
// workstation's setting 4.802.Kind/1 (Kind 831 or 832).
bool LoadUnitResults(int Year, int Month, const std::string& Unit, int Kind,
                     std::unique_ptr<data::MemTable>& Rows);
// Reports every line whose amounts the build left empty; true when there was one.
bool ReportIncompleteLines(data::MemTable& Rows);

// LanguageId: the setting's Lang (a record number of BalLang, "eng" or empty).
void PreviewBalanceSheet(int Year, int Month, const std::string& Branch, int SettingIndex,
                         int Language, const std::string& LanguageId);
void PreviewOlderBalanceSheet(int Year, int Month, const std::string& Branch,
                              const std::string& LanguageId);
void PreviewIncomeStatement(int Year, int Month, const std::string& Branch, int Kind, int Language,
                            const std::string& TableName);

// Kind 1 the current layout (receipts and payments), otherwise the older one.
void PreviewCashFlowStatement(int Year, int Month, const std::string& Branch, int Kind);

void PreviewUnitResults(int Year, int Month, const std::string& Unit, int Kind);

} // namespace ledger
