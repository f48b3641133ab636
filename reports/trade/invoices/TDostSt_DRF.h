// TDostSt_DRF: the delivered goods and services of purchase invoices, grouped by supplier and
// then article (3370) or, after ByGoods, by article and then supplier (3380): per line the
// invoice, unit, quantity, price, value and date, with each group's totals.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TDostSt_DRF : public report::TFormR_M {
public:
    explicit TDostSt_DRF(ui::Component* owner);

    // NIzp, Izp, Vid, Kind, NMat, MatName, Mrka, NDoc, Data, Kol, EdCena, Stojn.
    data::MemTable FTTb;

    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel MesGodL{this, "MesGodL", &QRBand1};

    report::QRGroup QRGroup1{this, "QRGroup1", &R833};
    report::QRExpr Group1Cap{this, "Group1Cap", &QRGroup1};
    report::QRExpr Group1L{this, "Group1L", &QRGroup1};
    report::QRChildBand ColumnHeads{this, "ColumnHeads", &R833, &QRGroup1};
    report::QRGroup QRGroup2{this, "QRGroup2", &R833};
    report::QRExpr Group2Cap{this, "Group2Cap", &QRGroup2};
    report::QRExpr Group2L{this, "Group2L", &QRGroup2};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Group2Footer{this, "Group2Footer", &R833, report::BandType::GroupFooter};
    report::QRLabel Group2TotalL{this, "Group2TotalL", &Group2Footer};
    report::QRExpr Group2Kol{this, "Group2Kol", &Group2Footer};
    report::QRExpr Group2Sum{this, "Group2Sum", &Group2Footer};
    report::QRBand Group1Footer{this, "Group1Footer", &R833, report::BandType::GroupFooter};
    report::QRLabel Group1TotalL{this, "Group1TotalL", &Group1Footer};
    report::QRExpr Group1Kol{this, "Group1Kol", &Group1Footer};
    report::QRExpr Group1Sum{this, "Group1Sum", &Group1Footer};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel AccountantL{this, "AccountantL", &Summary};
    report::QRLabel TotalL{this, "TotalL", &Summary};
    report::QRExpr TotalSum{this, "TotalSum", &Summary};

    std::string PreviewCaption;

    // The detail's cells: invoice, unit, quantity, unit price, value, date.
    std::vector<report::QRLabel*> Cells;

    // The rows ordered by article, then supplier, with the quantities summed in the footers.
    void ByGoods();

private:
    void SetGroups(bool byGoods);
};

} // namespace trade
