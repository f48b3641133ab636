// TProizvSpr: the items or semi-products made in a period: order number and date, item code
// and name, quantity with its unit and value, with the report's totals.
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
    report::QRLabel KolCap{this, "KolCap", &ColumnsGrp};
    report::QRLabel UnitCap{this, "UnitCap", &ColumnsGrp};
    report::QRLabel ValueCap{this, "ValueCap", &ColumnsGrp};

    report::QRBand DetailBnd{this, "DetailBnd", &R833, report::BandType::Detail};
    report::QRDBText An1{this, "An1", &DetailBnd};
    report::QRDBText An4{this, "An4", &DetailBnd};
    report::QRDBText Mat{this, "Mat", &DetailBnd};
    report::QRDBText ImeMat{this, "ImeMat", &DetailBnd};
    report::QRDBText FirstKol{this, "FirstKol", &DetailBnd};
    report::QRDBText Mrka1t{this, "Mrka1t", &DetailBnd};
    report::QRDBText CenaSch{this, "CenaSch", &DetailBnd};

    report::QRBand TotalFooter{this, "TotalFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel TotalL{this, "TotalL", &TotalFooter};
    report::QRExpr SumKol{this, "SumKol", &TotalFooter};
    report::QRExpr SumValue{this, "SumValue", &TotalFooter};
};

} // namespace trade
