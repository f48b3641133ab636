// TPrnEkopakSpr_Frm: the packaging put on the market with the goods sold, A4 landscape: per
// packaging category and subcategory the quantities of the period, of the year and the forecast.
#pragma once
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TPrnEkopakSpr_Frm : public report::TFormR_M {
public:
    explicit TPrnEkopakSpr_Frm(ui::Component* owner);

    // ekosprtb: Grp, SubGrp, Ime, VStok, PIzd, RC, NGVS, NGPI, PrOP, PrRC.
    data::MemTable ETB;
    report::QRLabel EkoId{this, "EkoId", &QRBand1};
    report::QRLabel Contakt{this, "Contakt", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};

private:
    std::vector<report::QRLabel*> cells_;
};

} // namespace trade
