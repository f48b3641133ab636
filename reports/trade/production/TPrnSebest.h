// TPrnSebest: the cost of the produced items per production unit and item, landscape: quantity,
// unit, and the unit price and amount of the direct materials, the additional costs and the full
// cost, with the unit's and the report's totals.
#pragma once
#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TPrnSebest : public report::TFormR_M {
public:
    explicit TPrnSebest(ui::Component* owner);

    // The fields of ProductionCostRows.
    data::MemTable TbSeb;

    report::QRLabel QRMemo1{this, "QRMemo1", &QRBand1};
    report::QRLabel MesGodL{this, "MesGodL", &QRBand1};
    report::QRChildBand ChildBand1{this, "ChildBand1", &R833, &QRBand2};

    report::QRGroup QRGroup1{this, "QRGroup1", &R833};
    report::QRGroup DostGrpBnd{this, "DostGrpBnd", &R833};
    report::QRLabel ZvenoL{this, "ZvenoL", &DostGrpBnd};

    report::QRBand DetailBnd{this, "DetailBnd", &R833, report::BandType::Detail};
    report::QRDBText IDMat{this, "IDMat", &DetailBnd};
    report::QRDBText ImeMat{this, "ImeMat", &DetailBnd};
    report::QRDBText Kol{this, "Kol", &DetailBnd};
    report::QRDBText ImeMqrka{this, "ImeMqrka", &DetailBnd};
    report::QRDBText EdCenaOsn{this, "EdCenaOsn", &DetailBnd};
    report::QRDBText SumOsn{this, "SumOsn", &DetailBnd};
    report::QRDBText EdCenaDop{this, "EdCenaDop", &DetailBnd};
    report::QRDBText SumDop{this, "SumDop", &DetailBnd};
    report::QRDBText EdCena{this, "EdCena", &DetailBnd};
    report::QRDBText SumVs{this, "SumVs", &DetailBnd};

    report::QRBand ZvenoFooter{this, "ZvenoFooter", &R833, report::BandType::GroupFooter};
    report::QRExpr ZvKol{this, "ZvKol", &ZvenoFooter};
    report::QRExpr ZvSumOsn{this, "ZvSumOsn", &ZvenoFooter};
    report::QRExpr ZvSumDop{this, "ZvSumDop", &ZvenoFooter};
    report::QRExpr ZvSumVs{this, "ZvSumVs", &ZvenoFooter};

    report::QRBand TotalFooter{this, "TotalFooter", &R833, report::BandType::GroupFooter};
    report::QRExpr TotKol{this, "TotKol", &TotalFooter};
    report::QRExpr TotSumOsn{this, "TotSumOsn", &TotalFooter};
    report::QRExpr TotSumDop{this, "TotSumDop", &TotalFooter};
    report::QRExpr TotSumVs{this, "TotSumVs", &TotalFooter};

    report::QRBand SummaryBnd{this, "SummaryBnd", &R833, report::BandType::Summary};
    report::QRLabel AccountantL{this, "AccountantL", &SummaryBnd};
    report::QRLabel BossL{this, "BossL", &SummaryBnd};

private:
    // The column captions and the footers' captions.
    std::vector<std::unique_ptr<report::QRLabel>> captions_;
};

} // namespace trade
