// The produced items or semi-products of the production reports of a period (3381, 3382): the
// quantities summed per workshop and product (TProIRUF).
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace production {

class TProIRUF : public ui::Form {
public:
    explicit TProIRUF(ui::Component* owner);

    // NZveno, ZvenoText, NIzdelie, Izdelie, Mrka, Kol.
    data::MemTable ProITb;
    report::Report QRep{this, "QRep"};
    report::QRLabel *TitleUpL = nullptr, *TitleL = nullptr, *SrokL = nullptr;
};

// Kind 1 products, 0 semi-products; an empty unit is every workshop. "Няма  данни" and no
// preview when the period has none.
void PreviewProducedItems(const std::string& unit, int kind, core::DateTime start,
                          core::DateTime end);

void RunProducedItemsReport(int kind);

void RegisterProducedItemsReport();

} // namespace production
