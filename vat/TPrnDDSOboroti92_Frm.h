// The print of the turnover of the last months split by the tax bases of the sales ledger: per
// tax period the total of the deals, the exports, the intra-Community supplies, the re-exports and
// all exports, with the exports' share, signed by the chief accountant and the manager.
#pragma once
#include "platform/data/MemTable.h"
#include "vat/VatLayoutBase.h"

namespace vat {

class TPrnDDSOboroti92_Frm : public VatLayoutBase {
public:
    explicit TPrnDDSOboroti92_Frm(ui::Component* owner);

    // PId, PYear, PStart, PFinish, Kl11, Kl17, Kl19, Kl20, Kl21, Kl22, Kl23, Kl25 and the sums
    // Ob6to, VOD, Vsi4ko; AddPeriod fills them.
    data::MemTable CDS;

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel Months{this, "Months", &QRBand1};
    report::QRLabel DDSData{this, "DDSData", &QRBand1};
    report::QRLabel F_VAT{this, "F_VAT", &QRBand1};
    report::QRLabel Mnum{this, "Mnum", &Detail};
    report::QRLabel Procent{this, "Procent", &Summary};
    report::QRLabel GLSchetName{this, "GLSchetName", &Summary};
    report::QRLabel BossName{this, "BossName", &Summary};

    // The eight boxes of the return, in the order Kl11, Kl17, Kl19, Kl20, Kl21, Kl22, Kl23, Kl25.
    struct Boxes {
        double Kl[8] = {};
    };
    // One period's row with its sums: Ob6to all eight, Vsi4ko all but Kl11 and Kl17, VOD Kl20,
    // Kl21, Kl22 and Kl25.
    void AddPeriod(int PId, int PYear, core::DateTime PStart, core::DateTime PFinish,
                   const Boxes& b);

private:
    double turnover_ = 0, exports_ = 0;
};

} // namespace vat
