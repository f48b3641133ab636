// The production reports of a period with the materials their products used (3371 products,
// 3372 semi-products): per report its warehouses and workshop, per product line its recipe and
// the recipe's needs scaled to the produced quantity (TOtchProVRUF).
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace production {

class TOtchProVRUF : public ui::Form {
public:
    explicit TOtchProVRUF(ui::Component* owner);

    // One row per need of each product line (a line without needs once, its need fields empty).
    data::MemTable OtPrNdsTb;
    report::Report QRep{this, "QRep"};
    report::QRLabel* TitleL = nullptr;
};

// Kind 1 products, 0 semi-products; an empty number is every report of the period.
void PreviewProductionReports(int kind, core::DateTime start, core::DateTime end,
                              const std::string& number);

void RegisterProductionReportPrint();

} // namespace production
