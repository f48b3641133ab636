// TKlientiAvansFr: the advances per partner at a date: number, name, currency code and name,
// the amount in currency and the advance in leva, their totals, and the column numbers again
// from page 2. Without the currency columns the name takes their room.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TKlientiAvansFr : public report::TFormR_M {
public:
    explicit TKlientiAvansFr(ui::Component* owner);

    // IdKl, ImeKl, Val, ImeVal, Suma, Kol.
    data::MemTable CDS;

    report::QRLabel QRMemo1{this, "QRMemo1", &QRBand1};
    report::QRLabel MesGodL{this, "MesGodL", &QRBand1};

    report::QRChildBand ChildBand1{this, "ChildBand1", &R833, &QRBand2};
    report::QRGroup QRGroup1{this, "QRGroup1", &R833};
    report::QRLabel QRLabel30{this, "QRLabel30", &QRGroup1};
    report::QRLabel QRLabel4{this, "QRLabel4", &QRGroup1};
    report::QRLabel KodValCap{this, "KodValCap", &QRGroup1};
    report::QRLabel ZadaljCap{this, "ZadaljCap", &QRGroup1};
    report::QRLabel PlatenoCap{this, "PlatenoCap", &QRGroup1};
    report::QRLabel OstatukCap{this, "OstatukCap", &QRGroup1};

    report::QRBand DetailBnd{this, "DetailBnd", &R833, report::BandType::Detail};
    report::QRDBText IdKl{this, "IdKl", &DetailBnd};
    report::QRDBText ImeMat{this, "ImeMat", &DetailBnd};
    report::QRDBText Val{this, "Val", &DetailBnd};
    report::QRDBText ImeVal{this, "ImeVal", &DetailBnd};
    report::QRExpr QRExpr2{this, "QRExpr2", &DetailBnd};
    report::QRExpr QRExpr4{this, "QRExpr4", &DetailBnd};

    report::QRBand QRBand2F{this, "QRBand2F", &R833, report::BandType::GroupFooter};
    report::QRLabel TotalL{this, "TotalL", &QRBand2F};
    report::QRExpr QRExpr3{this, "QRExpr3", &QRBand2F};
    report::QRExpr QRExpr5{this, "QRExpr5", &QRBand2F};

    report::QRBand SummaryBnd{this, "SummaryBnd", &R833, report::BandType::Summary};
    report::QRLabel AccountantL{this, "AccountantL", &SummaryBnd};

    // The captions of a partner kind (1 customers .. 4 salaries).
    void SetPartnerKind(int kind);
    // Leaves out the currency columns; the name takes their room and the last column is "3".
    void HideCurrencyColumns();

private:
    // The column numbers of the header group and of the child band.
    std::array<std::unique_ptr<report::QRLabel>, 6> headNo_, pageNo_;
};

} // namespace trade
