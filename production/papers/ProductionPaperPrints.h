// The prints of the older production reports of main or auxiliary production (3811, 3812,
// TOPRUF: the products with the materials of each, grouped by material group) and of the
// receipt of finished goods (3818, on the warehouse receipt layout).
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace production {

// The product lines (ROP) and their material lines (ROPP), printed from their join (OPCds).
class TOPRUF : public ui::Form {
public:
    explicit TOPRUF(ui::Component* owner);
    void JoinLines();

    data::MemTable ROP, ROPP, OPCds;
    report::Report OPQR{this, "OPQR"};
    report::QRLabel *KindL = nullptr, *TitleL = nullptr, *DataL = nullptr, *NDocL = nullptr,
                    *SkladL = nullptr, *ZvenoL = nullptr, *SkladGPL = nullptr;
};

void PrintProductionReportOPSP(int Godina, int Mesec, int NED, std::int64_t Sar1,
                               std::int64_t Sar2);

// The receipt of finished goods of the date and archive numbers: "Складова разписка за
// заприхождаване на ГП - " and "ОП" or "СП" by the header's kind.
void PrintFinishedGoodsReceiptNote(int NED, std::int64_t Sar1, std::int64_t Sar2,
                                   core::DateTime Date);

// The prints of 3811, 3812 and 3818.
void RegisterProductionPaperPrints();

} // namespace production
