// The prints the router of posted documents reaches here: the protocol of changed settings
// (881), the texts of a document's garment barcode labels (3061) and the vehicle protocol (9101).
#pragma once
#include <cstdint>
#include <string>

namespace trade {

// One line of a settings-change document: "1.703.789.3053=0 -> 1".
struct SettingsChangeLine {
    std::string Key;      // the text before "=" ("" without one)
    std::string OldValue; // after "=" up to " -> ", trimmed
    std::string NewValue; // after " -> ", trimmed, at most 200 characters
};
SettingsChangeLine ParseSettingsChangeLine(const std::string& line);

// "Протокол за промяна на системни настройки" of the posted document; a missing document says
// "Не съществува документ, извикан за отпечатване.".
void PrintSettingsChangeProtocol(int year, int month, std::int64_t sar1, std::int64_t sar2,
                                 int ned);

// What a garment barcode label prints of its twelve-character article code.
struct BarcodeLabelTexts {
    std::string Model;   // characters 1-7
    std::string Color;   // 8-10
    std::string BGSize;  // 11-12
    std::string DSize;   // " D " + (size - 6)
    std::string USASize; // "USA " + (size - 36)
    std::string UKSize;  // "UK " + (size - 34)
    std::string EISize;  // "E-I " + (size - 2)
};
// The texts of the code; the converted sizes stay empty when characters 11-12 are no number.
BarcodeLabelTexts DecodeBarcodeLabel(const std::string& code);

// "Протокол МПС" of the vehicle protocol with the archive numbers: its lines in the service
// history with the date, number, supplier and invoice of its header, on the firm's template of
// 1/910/9101; "Няма  данни" when the protocol has no lines (a reversed one).
void PrintVehicleServiceProtocol(std::int64_t sar1, std::int64_t sar2);

// Completes the document kinds 881 and 9101 with these prints.
void RegisterRouterPrints();

} // namespace trade
