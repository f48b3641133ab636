// TProizvSpr: the items or semi-products made in a period by workshop and material group: order
// number and date, item code and name, recipe, both quantities with their units, value and unit
// price, with the totals of each group, workshop and the report.
#pragma once
#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TProizvSpr : public report::TFormR_M {
public:
    explicit TProizvSpr(ui::Component* owner);

    // The rows of FindProizv.
    data::MemTable MemTable;

    report::QRLabel TITLE{this, "TITLE", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};

    report::QRGroup ColumnsGrp{this, "ColumnsGrp", &R833};
    report::QRLabel OrderCap{this, "OrderCap", &ColumnsGrp};
    report::QRLabel DateCap{this, "DateCap", &ColumnsGrp};
    report::QRLabel IzdCap{this, "IzdCap", &ColumnsGrp};
    report::QRLabel NameCap{this, "NameCap", &ColumnsGrp};
    report::QRLabel RecipeCap{this, "RecipeCap", &ColumnsGrp};
    report::QRLabel KolCap{this, "KolCap", &ColumnsGrp};
    report::QRLabel UnitCap{this, "UnitCap", &ColumnsGrp};
    report::QRLabel Kol2Cap{this, "Kol2Cap", &ColumnsGrp};
    report::QRLabel Unit2Cap{this, "Unit2Cap", &ColumnsGrp};
    report::QRLabel ValueCap{this, "ValueCap", &ColumnsGrp};
    report::QRLabel PriceCap{this, "PriceCap", &ColumnsGrp};

    report::QRGroup SKLD{this, "SKLD", &R833};
    report::QRExpr SkldL{this, "SkldL", &SKLD};
    report::QRGroup Gr{this, "Gr", &R833};
    report::QRExpr GrL{this, "GrL", &Gr};

    report::QRBand DetailBnd{this, "DetailBnd", &R833, report::BandType::Detail};
    report::QRDBText An1{this, "An1", &DetailBnd};
    report::QRDBText An4{this, "An4", &DetailBnd};
    report::QRDBText Mat{this, "Mat", &DetailBnd};
    report::QRDBText ImeMat{this, "ImeMat", &DetailBnd};
    report::QRDBText An2{this, "An2", &DetailBnd};
    report::QRDBText FirstKol{this, "FirstKol", &DetailBnd};
    report::QRDBText Mrka1t{this, "Mrka1t", &DetailBnd};
    report::QRDBText FirstEdCena{this, "FirstEdCena", &DetailBnd};
    report::QRDBText Mrka2{this, "Mrka2", &DetailBnd};
    report::QRDBText CenaSch{this, "CenaSch", &DetailBnd};
    report::QRDBText EdCena{this, "EdCena", &DetailBnd};

    report::QRBand GrFooter{this, "GrFooter", &R833, report::BandType::GroupFooter};
    report::QRExpr GrTotalL{this, "GrTotalL", &GrFooter};
    report::QRBand SkldFooter{this, "SkldFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel SkldTotalL{this, "SkldTotalL", &SkldFooter};
    report::QRBand TotalFooter{this, "TotalFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel TotalL{this, "TotalL", &TotalFooter};
    report::QRExpr SumKol{this, "SumKol", &TotalFooter};
    report::QRExpr SumValue{this, "SumValue", &TotalFooter};

    // The sums of FirstKol, FirstEdCena and CenaSch on the group and workshop footers.
    std::vector<std::unique_ptr<report::QRExpr>> Sums;
};

} // namespace trade
