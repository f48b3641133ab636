// TPrnEkoTaxi_Frm: the monthly packaging declaration, A4 portrait: per row of Spr_Ekopak its
// running number, invoice and date, quantity and product tax; the total and the signatures.
#pragma once
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TPrnEkoTaxi_Frm : public report::TFormR_M {
public:
    explicit TPrnEkoTaxi_Frm(ui::Component* owner);

    // The declaration's rows: Data, NDoc, Cust, ID, EdCena, Kol, Dop, Suma.
    data::MemTable QR;
    report::QRLabel NomDt{this, "NomDt", &QRBand1};
    report::QRLabel Per{this, "Per", &QRBand1};
    report::QRLabel CName{this, "CName", &QRBand1};
    report::QRLabel DanNom{this, "DanNom", &QRBand1};
    report::QRLabel BulS{this, "BulS", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel utv{this, "utv", &Summary};
    report::QRExpr TotalSuma{this, "TotalSuma", &Summary};
    // The detail's running number: Cnt shows Cn, which counts from 1.
    report::QRLabel* Cnt = nullptr;
    int Cn = 1;

    void Preview();

private:
    std::vector<report::QRLabel*> cells_;
};

} // namespace trade
