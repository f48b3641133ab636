// The label of a reel or a cylinder of material for the thermal label printer, sent as ZPL to
// a printer queue or written to a file.
#pragma once
#include <optional>
#include <string>

#include "printing/ProductLabels.h"

namespace printing {

struct MaterialLabelRow {
    std::string BCType; // "CYL" for a cylinder, "MAT" otherwise
    std::string MatId, MatName, Supplier, MatLength, BrPisti, MatWeight, MatThickness, DostID,
        PacksNum, DostPart, BarCode;
    double Step = 0;
};

// The label row of the material; nullopt when it is not among the material cards. LengthMode
// 0 prints the card's length, 1 the length factor times Quantity.
std::optional<MaterialLabelRow> BuildMaterialLabelRow(const std::string& MatId,
                                                      const std::string& Quantity, int LengthMode);

std::string MaterialLabelZpl(const MaterialLabelRow& row);

// False when the material is not found; otherwise the label goes to the output (a failure of
// the output throws core::Error).
bool PrintRollLabels(const std::string& MatId, const std::string& Quantity, int LengthMode,
                     const LabelOutput& output);

} // namespace printing
