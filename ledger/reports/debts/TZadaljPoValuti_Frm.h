// TZadaljPoValuti_Frm: the print of the suppliers' closing balances per currency: per supplier
// one line per currency with the amount in currency, its value in leva and the rate between
// them, the supplier's total in leva and the report's.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

class TZadaljPoValuti_Frm : public report::TFormR_M {
public:
    explicit TZadaljPoValuti_Frm(ui::Component* owner);

    // CustSum (leva) and, per the same Godina, NDost, NDoc and VidValuta, CustKol (currency).
    data::MemTable DostObTb, KolTb;

    report::QRLabel MesGodL{this, "MesGodL", &QRBand1};
    report::QRBand ColumnHeads{this, "ColumnHeads", &R833, report::BandType::ColumnHeader};
    report::QRGroup SupplierBand{this, "SupplierBand", &R833};
    report::QRLabel SupplierL{this, "SupplierL", &SupplierBand};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRLabel CurrencyL{this, "CurrencyL", &Detail};
    report::QRLabel AmountL{this, "AmountL", &Detail};
    report::QRLabel ValueL{this, "ValueL", &Detail};
    report::QRLabel RateL{this, "RateL", &Detail};
    report::QRBand SupplierFooter{this, "SupplierFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel SupplierTotalL{this, "SupplierTotalL", &SupplierFooter};
    report::QRLabel SupplierSum{this, "SupplierSum", &SupplierFooter};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &Summary};
    report::QRLabel TotalSum{this, "TotalSum", &Summary};
    report::QRLabel AccountantL{this, "AccountantL", &Summary};

    std::string PreviewCaption = "Задължения към доставчици - по валути";

    // The amount in currency, the value in leva and the rate of the current row: the net credit
    // balance of both tables; the rate 1 and the leva value as the amount without a currency row.
    struct Line {
        double Amount = 0, Value = 0, Rate = 1;
    };
    Line CurrentLine();

private:
    double supplier_ = 0, total_ = 0;
    std::map<std::string, std::string> names_;
    std::vector<std::unique_ptr<report::QRLabel>> heads_;
    std::string Name(const std::string& table, const std::string& field, const std::string& id);
};

// Builds the balances (year, month, supplier; formulas 3 and 5) and previews them when there are
// any.
void PreviewSupplierDebtsByCurrency(int Year, int Month, const std::string& Supplier);

} // namespace ledger
