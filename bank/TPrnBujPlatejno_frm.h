// The bank's two-part form of a payment to or from the state budget: two identical copies of
// 14 rows of one-character boxes side by side, and the print that fills it from the window.
#pragma once
#include <string>

#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace bank {

// The values of a budget payment order as the window holds them.
struct BudgetOrder {
    std::string DoBanka, DoKlon, Adres;
    std::string PlateteNa, SmPol, KodBankaPol, ImeBankaPol, Paragraf, Valuta, Suma, Slovom;
    std::string Osnovanie, Desc;
    std::string VidDok; // the chosen entry of the document kinds; empty for none
    std::string DocNum, DocData, PerOt, PerDo;
    std::string ZadLice, Bulstat, EGN, LN4, Nar, PlSis, Taksi, DIzpal, VidPl, BSM, Bkod;
    std::string Schet, Kasier;
    bool NoColor = false;
};

// Geometry of one copy, in millimetres from the band's top left corner.
constexpr double kBudjColumn1 = 6.84, kBudjColumnStep = 3.766;
constexpr double kBudjRow1 = 24.9, kBudjRowStep = 7.0;
constexpr double kBudjBoxWidth = 3.1, kBudjBoxHeight = 3.3;
constexpr double kBudjCopyOffset = 134.5;

// One title band Qrep's QRBand1 of 276.9 x 189.8 mm: the boxes R101... (row, then column), the
// labels BankaName, KlonName, AdresCp, SchetC, KasC and the 16 shaded rectangles; the right
// copy's names have a leading A.
class TPrnBujPlatejno_frm : public ui::Form {
public:
    explicit TPrnBujPlatejno_frm(ui::Component* owner);

    report::Report Qrep{this, "Qrep"};
    report::QRBand QRBand1{this, "QRBand1", &Qrep, report::BandType::Title};

    void Fill(const BudgetOrder& order);
    report::QRCustomLabel* Element(const std::string& name) const;
    // Runs the report; its preview handler opens the shared preview window.
    void QrepPreview();
};

// The names of the shaded rectangles: the left copy's eight, then the right copy's.
extern const char* const kBudjShadedAreas[16];

// Creates a layout owned by the application, fills it and previews it, not modally.
TPrnBujPlatejno_frm& PrintBudgetOrder(const BudgetOrder& order);

} // namespace bank
