// TREP835Form: the layout of the general ledger of a month (835): per account its balances and
// its turnovers with every corresponding account for the day, the month and the year to date.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

class TREP835Form : public report::TFormR_M {
public:
    explicit TREP835Form(ui::Component* owner);

    data::MemTable CDS_GK; // the ledger lines
    data::MemTable CDS_OV; // the balances of the accounts

    report::QRLabel BulstatL{this, "BulstatL", &QRBand1};

    // A page that begins inside an account starts with the column headings.
    report::QRChildBand HeadingsChild{this, "HeadingsChild", &R833, &QRBand2};

    report::QRGroup AccountGroup{this, "AccountGroup", &R833};
    report::QRLabel AccountCap{this, "AccountCap", &AccountGroup};
    report::QRDBText AccSm{this, "AccSm", &AccountGroup};
    report::QRLabel AccText{this, "AccText", &AccountGroup};
    report::QRLabel SNYCap{this, "SNYCap", &AccountGroup};
    report::QRLabel SNYDt{this, "SNYDt", &AccountGroup};
    report::QRLabel SNYKt{this, "SNYKt", &AccountGroup};
    report::QRLabel SNMCap{this, "SNMCap", &AccountGroup};
    report::QRLabel SNMDt{this, "SNMDt", &AccountGroup};
    report::QRLabel SNMKt{this, "SNMKt", &AccountGroup};
    report::QRLabel SNDayCap{this, "SNDayCap", &AccountGroup};
    report::QRLabel SNDayDt{this, "SNDayDt", &AccountGroup};
    report::QRLabel SNDayKt{this, "SNDayKt", &AccountGroup};
    report::QRLabel SEDayCap{this, "SEDayCap", &AccountGroup};
    report::QRLabel SEDayDt{this, "SEDayDt", &AccountGroup};
    report::QRLabel SEDayKt{this, "SEDayKt", &AccountGroup};

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRDBText SmK{this, "SmK", &Detail};
    report::QRDBText LineText{this, "text", &Detail};
    std::array<std::unique_ptr<report::QRDBText>, 6> Amounts;

    report::QRBand AccountFooter{this, "AccountFooter", &R833, report::BandType::GroupFooter};
    std::array<std::unique_ptr<report::QRExpr>, 6> Sums;

    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel ChiefCap{this, "ChiefCap", &Summary};
    report::QRLabel GLSchet{this, "GLSchet", &Summary};

    // The ledger is taken at the end of the month: no day opening, the closing of the month.
    void UseMonthEnd();

private:
    // The column headings on band at top.
    void AddHeadings(report::QRBand& band, int top, const std::string& prefix);
    std::vector<std::unique_ptr<report::QRLabel>> headings_;
    bool insideAccount_ = false;
};

} // namespace ledger
