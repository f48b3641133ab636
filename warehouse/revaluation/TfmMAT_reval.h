// TfmMAT_reval: the statement of the revaluation of the material inventories, grouped by
// account: per material its quantity, unit price, value, new unit price and difference.
#pragma once
#include <array>
#include <memory>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace warehouse {

class TfmMAT_reval : public ui::Form {
public:
    explicit TfmMAT_reval(ui::Component* owner);

    // The revalued rows, ordered by account (fields of the revaluation window's table).
    data::MemTable Table1;

    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader{this, "PageHeader", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel FirmL{this, "FirmL", &PageHeader};
    report::QRLabel FeatureL{this, "FeatureL", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel QRLabel1{this, "QRLabel1", &TitleBand};
    report::QRLabel QRLabel2{this, "QRLabel2", &TitleBand};
    report::QRLabel QRLabel3{this, "QRLabel3", &TitleBand};
    report::QRBand HeadBand{this, "HeadBand", &QuickRep1, report::BandType::ColumnHeader};
    std::array<std::unique_ptr<report::QRLabel>, 7> Heads;
    report::QRGroup AccountGroup{this, "AccountGroup", &QuickRep1};
    report::QRLabel AccountL{this, "AccountL", &AccountGroup};
    report::QRBand DetailBand{this, "DetailBand", &QuickRep1, report::BandType::Detail};
    std::array<std::unique_ptr<report::QRLabel>, 7> Cells;
    report::QRBand Summary{this, "Summary", &QuickRep1, report::BandType::Summary};
    report::QRLabel AccountantL{this, "AccountantL", &Summary};
    report::QRLabel ManagerL{this, "ManagerL", &Summary};
};

} // namespace warehouse
