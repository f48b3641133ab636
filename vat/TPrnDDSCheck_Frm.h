// The print of the VAT ledgers' check: one row per finding with its ledger, document range and
// archive numbers, the amounts, and the rows of part 10 in red.
#pragma once
#include "platform/data/MemTable.h"
#include "vat/VatLayoutBase.h"

namespace vat {

class TPrnDDSCheck_Frm : public VatLayoutBase {
public:
    explicit TPrnDDSCheck_Frm(ui::Component* owner);

    // Skld, Mat_Usl, Text, Mrka1, Mrka2, Mrka1T, Mrka2T, An1, An2, FirstKol, FirstEdCena,
    // FirstEdCenaIzp, NoPart; filled by the caller.
    data::MemTable TB;

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel Percap{this, "Percap", &QRBand1};

    void DetailBeforePrint();
};

} // namespace vat
