// The material label row and its ZPL.
#include "printing/MaterialLabels.h"

#include <cmath>

#include "common/KartLookup.h"
#include "common/Tokens.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace printing {

using namespace common;

namespace {

// Compares exactly and by case, so the caller trims the group first: "CT" matches, "ct" and "CT "
// do not.
bool IsCylinderGroup(const std::string& gr) {
    for (const char* g : {"CT", "CF", "CH", "CC", "CS"})
        if (gr == g)
            return true;
    return false;
}

// Field data for ^FH_: the characters ZPL reads as commands written as hexadecimal.
std::string ZplText(const std::string& text) {
    // The underscore is written as hexadecimal too, since ^FH_ makes it the escape sign: "A_B^2"
    // becomes "A_5FB_5E2".
    std::string data;
    for (char c : text)
        data += c == '^'   ? std::string("_5E")
                : c == '~' ? std::string("_7E")
                : c == '_' ? std::string("_5F")
                           : std::string(1, c);
    return data;
}

// The same h sets the height and the width of the font. ^FH_ has to stand before ^FD for the
// escapes of ZplText to be decoded.
std::string ZplField(int x, int y, int h, const std::string& text) {
    return "^FO" + std::to_string(x) + "," + std::to_string(y) + "^A0N," + std::to_string(h) + "," +
           std::to_string(h) + "^FH_^FD" + ZplText(text) + "^FS\n";
}

} // namespace

std::optional<MaterialLabelRow> BuildMaterialLabelRow(const std::string& MatId,
                                                      const std::string& Quantity, int LengthMode) {
    std::string card;
    if (!KartNoToName("FBDATA", "MAT",
                      "MEOpak,Thickness,Teglo,Partida,ALTNum,Text_Text,Koef,GR,SchetNapr,DDSRejim,"
                      "Size,Cena",
                      MatId, card, true))
        return std::nullopt;
    // Index i counts the field list above from 0 (0 MEOpak, 5 Text_Text, 7 GR, 11 Cena), so a
    // field put in the middle of that list shifts the indexes after it.
    const auto tok = [&card](int i) { return Qstr(card, i, U'\0'); };
    MaterialLabelRow r;
    r.MatId = MatId;
    r.MatName = tok(5);
    r.Supplier = tok(3);
    std::string customer;
    // Supplier holds the code; the name is joined to it when the lookup succeeds, else the code
    // prints alone.
    if (!r.Supplier.empty() &&
        KartNoToName("FBDATA", "Klienty", "Text_Text", r.Supplier, customer, true))
        r.Supplier += " - " + customer;
    // For these groups the card's fields fill other label values: SchetNapr the length, Thickness
    // the weight, Size the number of packs, Cena the DostPart.
    if (IsCylinderGroup(core::Trim(tok(7)))) {
        r.BCType = "CYL";
        r.MatLength = tok(8);
        r.BrPisti = tok(9);
        r.MatWeight = tok(1);
        r.DostID = tok(4);
        r.PacksNum = tok(10);
        r.DostPart = tok(11);
        const double packs = core::ParseAmount(r.PacksNum);
        // Length over packs: 1200 over 4 gives 300. Zero packs give 0 instead of a division by
        // zero.
        r.Step = packs != 0 ? core::ParseAmount(r.MatLength) / packs : 0;
        r.BarCode = MatId + "@CYL";
        return r;
    }
    r.BCType = "MAT";
    // With Koef 2.5 and Quantity 3 the product 7.5 prints as "8 м."; any other mode takes MEOpak
    // as it stands.
    if (LengthMode == 1)
        r.MatLength = core::FormatFloat("0", std::round(core::ParseAmount(tok(6)) *
                                                        core::ParseAmount(Quantity))) +
                      " м.";
    else
        r.MatLength = tok(0) + " м.";
    r.MatThickness = tok(1);
    r.MatWeight = tok(2);
    r.DostID = tok(4);
    std::string extended;
    if (KartNoToName("FBDATA", "ExtendMat", "E4,E6", MatId, extended, true))
        r.DostPart = Qstr(extended, 0, U'\0');
    r.BarCode = MatId + "@" + Quantity;
    return r;
}

std::string MaterialLabelZpl(const MaterialLabelRow& r) {
    std::string zpl = "^XA\n^CI28\n";
    zpl += ZplField(20, 20, 32, r.MatName);
    zpl += ZplField(20, 64, 26, r.Supplier);
    zpl += ZplField(20, 98, 26, r.MatLength + "  " + r.MatThickness + "  " + r.MatWeight);
    zpl += ZplField(20, 132, 26, r.DostID + "  " + r.DostPart);
    if (r.BCType == "CYL")
        zpl += ZplField(20, 166, 26,
                        r.BrPisti + "  " + r.PacksNum + "  " + core::FormatFloat("0.##", r.Step));
    // Code 128, 90 dots high, with its readable text; it starts at 210, below the cylinder's fifth
    // line at 166.
    zpl += "^FO20,210^BY2^BCN,90,Y,N,N^FH_^FD" + ZplText(r.BarCode) + "^FS\n^XZ\n";
    return zpl;
}

bool PrintRollLabels(const std::string& MatId, const std::string& Quantity, int LengthMode,
                     const LabelOutput& output) {
    const auto row = BuildMaterialLabelRow(MatId, Quantity, LengthMode);
    if (!row)
        return false;
    SendLabels(MaterialLabelZpl(*row), output, kRollLabels);
    return true;
}

} // namespace printing
