// The print of the month's cost calculation (3/333/3510, 3/363/360): the cost lines by
// department, product and item (TSebRUF), then the totals per department and item (TSebObRUF).
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace production {

// What the two layouts differ in: the product group with its column headings, the subtitle.
struct CostPrintShape {
    std::string Layout;
    std::string Subtitle;
    bool ByProduct = false;
};
const CostPrintShape& TSebRUF();
const CostPrintShape& TSebObRUF();

class CostCalculationLayout : public ui::Form {
public:
    CostCalculationLayout(ui::Component* owner, const CostPrintShape& shape);

    // ZvenoID, ZvenoText, StatID, AntetText, Obshto; by product also IzdelieID, IzdelieText,
    // Kol, Mrka, Argument, Edenica.
    data::MemTable SebTB;
    report::Report QRep{this, "QRep"};
    report::QRLabel *GodL = nullptr, *MesL = nullptr;
};

// The cost lines of the year and month in the layout's shape, each layout in its own preview;
// "Няма  данни" and no preview when the month has none.
void PreviewCostPriceCalculation(int year, int month);

void RegisterCostPricePrint();

} // namespace production
