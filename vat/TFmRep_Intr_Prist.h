// The Intrastat journals (TFmRep_Intr_Prist arrivals, TFmRep_Intr_Izpr dispatches): one line per
// row of the month's flow with its values as stored, the totals of weight, value and statistical
// value, and the chief accountant and the manager. The dispatches have no country of origin.
#pragma once
#include "platform/data/MemTable.h"
#include "vat/VatLayoutBase.h"

namespace vat {

class IntrastatJournalLayout : public VatLayoutBase {
public:
    IntrastatJournalLayout(ui::Component* owner, std::string name, bool arrivals);

    // The rows of INTRASTAT, filled by the caller.
    data::MemTable RCDS;

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel FSchet_Name{this, "FSchet_Name", &Summary};
    report::QRLabel FBoss_Post{this, "FBoss_Post", &Summary};
    report::QRLabel FBoss_Name{this, "FBoss_Name", &Summary};
};

class TFmRep_Intr_Prist : public IntrastatJournalLayout {
public:
    explicit TFmRep_Intr_Prist(ui::Component* owner)
        : IntrastatJournalLayout(owner, "FmRep_Intr_Prist", true) {}
};

class TFmRep_Intr_Izpr : public IntrastatJournalLayout {
public:
    explicit TFmRep_Intr_Izpr(ui::Component* owner)
        : IntrastatJournalLayout(owner, "FmRep_Intr_Izpr", false) {}
};

} // namespace vat
