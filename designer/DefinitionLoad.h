// The choice of a report and the loading of its definition from the server.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designer/posting/DefinitionRows.h"
#include "designer/posting/FormulaLists.h"
#include "designer/posting/ReportDefinition.h"

namespace designer {

constexpr const char* kBadReportNumber = "Невалиден номер на справка!";

// A whole number 0..999999 (blanks around allowed); nullopt otherwise.
std::optional<int> ParseReportNumber(std::string_view text);

// "Изберете справката" over GS_Spravka (the designer's list without contract reports); an empty
// answer is 0, nullopt when the choice is cancelled. A text that is not a report number is
// refused with kBadReportNumber and asked again.
std::optional<int> ChooseReport(bool forDesigner);
// The same over the contract reports (kind 10 and above).
std::optional<int> ChooseContractReport();

// The name and kind of a stored report; nullopt when it has no row.
struct ReportHeader {
    std::string Name;
    int VidInfo = 0;
};
std::optional<ReportHeader> FindReportHeader(int id);

// The operands of a report's formulas (L the text, R the class) and its cells that refer to
// other cells (by level, then cell), through GS_LoadOperands.
struct ReportOperands {
    std::vector<OperandEntry> Poleta;
    std::vector<AKletka> Kletki;
};
ReportOperands LoadReportOperands(int id);

// Through GS_LoadReport; throws core::Error when the definition cannot be read.
ReportDefinition LoadReportDefinition(int id);
// The four tables of a save through Import_GS_Spravka (kind "1"): the report row with its four
// grid texts, the borders (stored under `id`), the formula cells with their levels and the
// operands. Throws core::Error with the server's refusal; nothing is written then.
void SaveReportDefinition(int id, const std::string& name, int vidInfo, const std::string& spr,
                          const std::string& sprGB, const std::string& sprAlt,
                          const std::string& opz, const std::vector<BorderRow>& borders,
                          const DefinitionRows& rows);
// Deletes the report's rows on the server in one transaction; a refusal throws core::Error.
void DeleteReportDefinition(int id);

} // namespace designer
