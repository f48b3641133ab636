// The roll labels of a material (the material label layout): previewed, or printed on the label
// printer, another printer or the default one.
#pragma once
#include <string>

namespace production {

// False when the material is not among the cards, or the print was left or failed (the failure
// shown); true otherwise. LengthMode 1 prints the length factor times Quantity, 0 the card's
// length. Printer: empty the label printer, "Default" the default printer, else that printer;
// ShowDialog asks for the printer before a print.
bool PrintRollLabels(const std::string& MatId, const std::string& Quantity, int LengthMode,
                     bool Print, const std::string& Printer, bool ShowDialog);

} // namespace production
