// TPoSkladRUF: the sales of goods and products by warehouse: per article the quantity, sales
// value, VAT, total, average issue and sale prices and net profit with its percent; each
// warehouse's totals and the report's.
#pragma once
#include <memory>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TPoSkladRUF : public report::TFormR_M {
public:
    explicit TPoSkladRUF(ui::Component* owner);

    // The rows of SpravkaPoSklad.
    data::MemTable SkladStoCDS;

    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel MesGodL{this, "MesGodL", &QRBand1};

    report::QRBand ColumnHeads{this, "ColumnHeads", &R833, report::BandType::ColumnHeader};
    report::QRGroup WarehouseGrp{this, "WarehouseGrp", &R833};
    report::QRLabel WarehouseCap{this, "WarehouseCap", &WarehouseGrp};
    report::QRExpr WarehouseL{this, "WarehouseL", &WarehouseGrp};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand WarehouseFooter{this, "WarehouseFooter", &R833, report::BandType::GroupFooter};
    report::QRExpr WarehouseTotalL{this, "WarehouseTotalL", &WarehouseFooter};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &Summary};
    report::QRLabel AccountantL{this, "AccountantL", &Summary};

    // The column headings, the detail's texts and the numbers of the detail and both footers.
    std::vector<std::unique_ptr<report::QRLabel>> Captions;
    std::vector<std::unique_ptr<report::QRDBText>> Texts;
    std::vector<std::unique_ptr<report::QRExpr>> Numbers;
};

} // namespace trade
