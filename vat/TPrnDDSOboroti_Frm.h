// The print of the taxable turnover and the exports of the last months: one row per tax period,
// the totals and the exports' share, signed by the chief accountant and the manager.
#pragma once
#include "platform/data/MemTable.h"
#include "vat/VatLayoutBase.h"

namespace vat {

class TPrnDDSOboroti_Frm : public VatLayoutBase {
public:
    explicit TPrnDDSOboroti_Frm(ui::Component* owner);

    // M8Peri_Id, M8Peri_Year, M8Peri_Start, M8Peri_Finish, PSum, SumaIznos; filled by the caller.
    data::MemTable CDS;

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel Months{this, "Months", &QRBand1};
    report::QRLabel DDSData{this, "DDSData", &QRBand1};
    report::QRLabel F_VAT{this, "F_VAT", &QRBand1};
    report::QRLabel Mnum{this, "Mnum", &Detail};
    report::QRLabel Percent{this, "Percent", &Summary};
    report::QRLabel FGLSchet{this, "FGLSchet", &Summary};
    report::QRLabel FBoss{this, "FBoss", &Summary};

    // "25.00%": the exports' share of the turnover; "0.00%" without turnover.
    static std::string ExportShare(double turnover, double exports);

private:
    double turnover_ = 0, exports_ = 0;
};

} // namespace vat
