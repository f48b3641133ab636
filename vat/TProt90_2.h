// The protocol under art. 90(2): the goods of a month grouped by material with their purchase
// and sales values, the difference and the VAT, and the firm's identifiers.
#pragma once
#include "platform/data/DataForward.h"
#include "platform/data/MemTable.h"
#include "vat/VatLayoutBase.h"

namespace vat {

class TProt90_2 : public VatLayoutBase {
public:
    explicit TProt90_2(ui::Component* owner);

    // The grouped rows: ID_Mat, Mat, Kol, Dost, Prod, Pech, DDS.
    data::MemTable BTb;

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel NomL{this, "NomL", &QRBand1};
    report::QRLabel MesL{this, "MesL", &QRBand1};
    report::QRLabel FSchet_Text{this, "FSchet_Text", &Summary};

    // The caller's working rows (ID_Mat, Mat, Kol, Dost, Prod, Pech, DDS) grouped by ID_Mat: the
    // first name in the order of ID_Mat and the sums.
    void LoadRows(data::DataSet& Prot90_2);
};

} // namespace vat
