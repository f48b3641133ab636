// The protocol of the month-end revaluation of currency accounts ("Ведомост"): the paths of the
// result list with their balances, rates and differences, A4 landscape.
#pragma once
#include <vector>

#include "ledger/reports/closing/CurrencyRevaluation.h"
#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace ledger {

class TfmVal_Preoc : public ui::Form {
public:
    explicit TfmVal_Preoc(ui::Component* owner);

    report::Report QuickRep1{this, "QuickRep1"};
    data::MemTable ReportTb;
    report::QRLabel* GodinaL = nullptr;
    report::QRLabel* MesecL = nullptr;

    // The year, the month as a number and the rows in list order, the number masks applied.
    void Fill(int year, int month, const std::vector<RevaluationPath>& rows);

private:
    void Build();
};

} // namespace ledger
