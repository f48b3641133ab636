// The balance sheet and the income statement built by the server and shown: the result rows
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
// Reports every line whose amounts the build left empty; true when there was one.
bool ReportIncompleteLines(data::MemTable& Rows);

// LanguageId: the setting's Lang (a record number of BalLang, "eng" or empty).
void PreviewBalanceSheet(int Year, int Month, const std::string& Branch, int SettingIndex,
                         int Language, const std::string& LanguageId);
void PreviewOlderBalanceSheet(int Year, int Month, const std::string& Branch,
                              const std::string& LanguageId);
void PreviewIncomeStatement(int Year, int Month, const std::string& Branch, int Kind, int Language,
                            const std::string& TableName);

} // namespace ledger
