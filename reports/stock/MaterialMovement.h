// The movement of materials for a month, for a range of months (by warehouse or summed, with the
// content and grouping levels chosen) and for one account: the steps, the build through DvijMat
// on either road and the print on TDvijMatRF.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Form.h"

namespace data {
class MemTable;
}

namespace stock {

class TDvijMatRF;

void ReportMaterialMovementMonth(bool SecondMeasure, bool ByLots);
void ReportMaterialMovementPeriod(bool ByWarehouse, bool SecondMeasure);
void ReportMaterialMovementByAccount(bool ByWarehouse, bool SecondMeasure);

struct MaterialMovementParams {
    int Year = 0, MonthFrom = 1, MonthTo = 12;
    bool Period = false; // false: the one month MonthFrom
    int BalanceFilter = 1, Subject = 1;
    std::string Warehouse, Account, SubjectText;
    bool ByWarehouse = true, Detail = true, ByLots = false, SecondMeasure = false;
    // The grouping levels of a summed report.
    bool GroupLevel = true, SubgroupLevel = false, KindLevel = false;
    std::string Group, Subgroup;
};

// The rows DvijMat returns; null (the message shown) when there are none or the answer cannot be
// read.
std::unique_ptr<data::MemTable> BuildMaterialMovementRows(const MaterialMovementParams& p);

// The layout filled with the rows and arranged for the parameters.
ui::Owned<TDvijMatRF> MakeMaterialMovementLayout(const MaterialMovementParams& p,
                                                 const data::MemTable& rows);

// The rows built and previewed with the caption "ДВИЖЕНИЕ НА " + the subject, or the message
// that there are none.
void BuildMaterialMovement(const MaterialMovementParams& p);

} // namespace stock
