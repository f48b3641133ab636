// The month's output of the production account by department and product (3/363/335, in
// quantities) and the direct costs put into each product (3/363/340, in values): TProIzdRUF.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace production {

class TProIzdRUF : public ui::Form {
public:
    explicit TProIzdRUF(ui::Component* owner);

    // ZvenoID, ZvenoText, IzdID, IzdText, Suma (the month's column).
    data::MemTable PITb;
    report::Report QRep{this, "QRep"};
    report::QRLabel *TitleL = nullptr, *MesGodL = nullptr, *SumL = nullptr;
    report::QRDBText* SumDB = nullptr;
    report::QRExpr *SumExpr = nullptr, *SumAllExpr = nullptr;
};

// Values false: the credit quantities of the month (335); true: the debit values (340). An
// empty unit is every department. "Няма  данни" and no preview when the month has none.
void PreviewProducedByUnit(int year, int month, const std::string& unit, bool values);

void RegisterProducedByUnitReports();

} // namespace production
