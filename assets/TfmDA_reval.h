// TfmDA_reval: the comparative inventory statement of the revaluation of the fixed assets, per
// asset its coefficient and its value and depreciation before, after and their differences.
#pragma once
#include <array>
#include <memory>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace assets {

class TfmDA_reval : public ui::Form {
public:
    explicit TfmDA_reval(ui::Component* owner);

    // The revaluation's rows (the fields of the window's table).
    data::MemTable Table1;
    void SetYear(int year);

    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader{this, "PageHeader", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel FirmL{this, "FirmL", &PageHeader};
    report::QRLabel FeatureL{this, "FeatureL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &TitleBand};
    report::QRLabel YearL{this, "YearL", &TitleBand};
    report::QRBand HeadBand{this, "HeadBand", &QuickRep1, report::BandType::ColumnHeader};
    report::QRBand DetailBand{this, "DetailBand", &QuickRep1, report::BandType::Detail};
    std::array<std::unique_ptr<report::QRLabel>, 10> Cells;
    report::QRBand Summary{this, "Summary", &QuickRep1, report::BandType::Summary};
    report::QRLabel AccountantL{this, "AccountantL", &Summary};
    report::QRLabel ManagerL{this, "ManagerL", &Summary};
    report::QRLabel CommissionL{this, "CommissionL", &Summary};
    report::QRBand PageFooter{this, "PageFooter", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel MakerL{this, "MakerL", &PageFooter};
    report::QRSysData PrintedAt{this, "PrintedAt", &PageFooter};
    report::QRLabel ProductL{this, "ProductL", &PageFooter};
};

} // namespace assets
