// The asking operations for number ranges, invoice, protocol, tax and document numbers, values
// and proforma numbers. Plain variants return true on "ОК"; step variants return the modal
// result (1, 2, 4) with "Назад" enabled by AllowBack.
#pragma once
#include <cstdint>
#include <string>

namespace reporting {

bool AskArchiveRange(std::int64_t& FromNo, std::int64_t& ToNo);
int AskArchiveRangeStep(std::int64_t& FromNo, std::int64_t& ToNo, bool AllowBack,
                        const std::string& Label, bool WithKinds, int Category);
int AskArchiveRangeKindStep(std::int64_t& FromNo, std::int64_t& ToNo, std::int64_t& Kind,
                            bool AllowBack, const std::string& Label, bool WithKinds, int Category);
bool AskNumberRange(const std::string& Label, std::string& FromText, std::string& ToText);
int AskNumberRangeStep(const std::string& Label, std::string& FromText, std::string& ToText,
                       bool AllowBack);
bool AskJournalRows(int& FromRow, int& ToRow);
bool AskInvoiceNumber(std::string& Number);
int AskInvoiceNumberStep(std::string& Number, bool AllowBack);
bool AskNumberValue(double& Value, bool IsQuantity, const std::string& Label);
bool AskProtocolNumber(const std::string& Label, std::string& Number);
int AskProtocolNumberStep(const std::string& Label, std::string& Number, bool AllowBack);
bool AskNewTaxNumber(std::string& Number);
// A number of TableName's register through the document-number prompt; with Required an empty
// number after "ОК" is reported ("Не е въведен номер " + What) and asked again.
bool AskDocumentNumber(const std::string& TableName, const std::string& What, std::string& Number,
                       bool Required, const std::string& FieldLabel, bool LocateFlag,
                       const std::string& LocateField);
int AskDocumentNumberStep(const std::string& TableName, const std::string& What,
                          std::string& Number, bool Required, bool AllowBack,
                          const std::string& FieldLabel, bool Tall);
// With WithDate the number is followed by the character #0 and the proforma's date.
bool AskProformaNumber(const std::string& Caption, std::string& Number, bool WithDate);

} // namespace reporting
