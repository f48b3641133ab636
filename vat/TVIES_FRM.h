// The print of the VIES declaration (A4 portrait): the firm and the submitting person with the
// cross in their capacity, the period, the number of lines and the two totals, one line per
// customer VAT number, and the declaration.
#pragma once
#include "platform/data/MemTable.h"
#include "vat/VatLayoutBase.h"

namespace vat {

class TVIES_FRM : public VatLayoutBase {
public:
    explicit TVIES_FRM(ui::Component* owner);

    // Godina, Period, DanN, K3, DanOsn_3Str, DanOsn_Chl22; filled by the caller.
    data::MemTable RCDS;

    report::QRLabel F_VATNom{this, "F_VATNom", &QRBand1};
    report::QRLabel F_Name{this, "F_Name", &QRBand1};
    report::QRLabel F_Addr{this, "F_Addr", &QRBand1};
    report::QRLabel F_UpalnLice{this, "F_UpalnLice", &QRBand1};
    report::QRLabel F_UpanlEGN{this, "F_UpanlEGN", &QRBand1};
    report::QRLabel F_UpalnLiceAdrKores{this, "F_UpalnLiceAdrKores", &QRBand1};
    report::QRLabel F_UpalnLiceAddr{this, "F_UpalnLiceAddr", &QRBand1};
    report::QRLabel F_UpalnLiceCity{this, "F_UpalnLiceCity", &QRBand1};
    report::QRLabel F_UpalnLicePostCode{this, "F_UpalnLicePostCode", &QRBand1};
    report::QRShape Box1{this, "Box1", &QRBand1};
    report::QRShape LD1{this, "LD1", &QRBand1};
    report::QRShape RD1{this, "RD1", &QRBand1};
    report::QRShape Box2{this, "Box2", &QRBand1};
    report::QRShape LD2{this, "LD2", &QRBand1};
    report::QRShape RD2{this, "RD2", &QRBand1};
    report::QRLabel QRLN{this, "QRLN", &QRBand1};
    report::QRLabel RNCap{this, "RNCap", &QRBand1};
    report::QRLabel KL01{this, "KL01", &QRBand1};
    report::QRLabel KL17{this, "KL17", &QRBand1};
    report::QRLabel RazdelV{this, "RazdelV", &QRBand1};

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRLabel Cell_5Cap{this, "Cell_5Cap", &ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRLabel RN{this, "RN", &Detail};
    report::QRLabel DTCap{this, "DTCap", &Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel Deklarator{this, "Deklarator", &Summary};

    // The year's captions (from 2010 the services of art. 21(2)), the period label, the number
    // of lines and the totals.
    void Prepare(int Year, int Period, double Vod, double Chl22, double DS3);
};

} // namespace vat
