// TFSpr308x859: the layout of the partial chronological register II (859): the account with its
// levels, user and correspondent account, the period's balances from the summary row TBM, a
// group per date and a line per posting that passes the amount and quantity bounds.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

class TFSpr308x859 : public report::TFormR_M {
public:
    explicit TFSpr308x859(ui::Component* owner);

    // The posting lines, named Table1: RepData, NPotr, Arh, StopOp, TextSt, TextStOp, NDoc,
    // NEkrDoc, KSm, SumDt, SumKt, KolDt, KolKt.
    data::MemTable Table1;
    // The one summary row: SNperDt, SNperKt, ObperDt, ObperKt, SEperDt, SEperKt and the same six
    // of quantities ending in K.
    data::MemTable TBM;
    // The amount bounds as typed; SetAmountBounds rounds them by the masks for the filter.
    double FSuma1 = 0, FSuma2 = 0;

    report::QRLabel PeriodL{this, "PeriodL", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRLabel ZaSuma{this, "ZaSuma", &QRBand1};

    // Printed once under the title (the master group's header).
    report::QRChildBand QRGrsM{this, "QRGrsM", &R833, &QRBand1};
    report::QRLabel AccL{this, "AccL", &QRGrsM};
    report::QRLabel AccZ{this, "AccZ", &QRGrsM};
    report::QRLabel AccT{this, "AccT", &QRGrsM};
    report::QRLabel QRLPtr{this, "QRLPtr", &QRGrsM};
    report::QRLabel QRPtr{this, "QRPtr", &QRGrsM};
    report::QRLabel QRK{this, "QRK", &QRGrsM};
    report::QRLabel KAccZ{this, "KAccZ", &QRGrsM};
    report::QRLabel KAccT{this, "KAccT", &QRGrsM};
    std::array<std::unique_ptr<report::QRLabel>, 5> AN, KAN;
    // QRSNDt, QRSNkt, QRODt, QROKt, QRSDt, QRSKt, then the same six ending in K.
    std::array<std::unique_ptr<report::QRDBText>, 12> SummaryTexts;
    report::QRLabel KorCap{this, "KorCap", &QRGrsM};
    report::QRLabel SDT{this, "SDT", &QRGrsM};
    report::QRLabel SKT{this, "SKT", &QRGrsM};
    report::QRLabel KDT{this, "KDT", &QRGrsM};
    report::QRLabel KKT{this, "KKT", &QRGrsM};
    report::QRLabel ksdt{this, "ksdt", &QRGrsM};
    report::QRLabel kskt{this, "kskt", &QRGrsM};
    report::QRLabel KKDT{this, "KKDT", &QRGrsM};
    report::QRLabel KKKT{this, "KKKT", &QRGrsM};

    // The column captions at the top of the second and later pages.
    report::QRChildBand Antet{this, "Antet", &R833, &QRBand2};

    report::QRGroup QRGroup2{this, "QRGroup2", &R833};
    report::QRLabel dateCh{this, "dateCh", &QRGroup2};
    report::QRDBText RepData{this, "RepData", &QRGroup2};
    // The column captions once, under the first date.
    report::QRChildBand ChildBand1{this, "ChildBand1", &R833, &QRGroup2};
    report::QRBand QRBand3{this, "QRBand3", &R833, report::BandType::Detail};
    std::array<std::unique_ptr<report::QRCustomLabel>, 10> Cells;
    report::QRBand QRBand4{this, "QRBand4", &R833, report::BandType::GroupFooter};
    std::array<std::unique_ptr<report::QRExpr>, 4> DateSums;
    report::QRBand QRBand6{this, "QRBand6", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &QRBand6};
    std::array<std::unique_ptr<report::QRExpr>, 4> ReportSums;

    // Takes the bounds and their roundings up by the amount and the quantity mask.
    void SetAmountBounds(double low, double high);
    // Both bounds differ from zero.
    bool AmountFilterOn() const { return FSuma1 != 0 && FSuma2 != 0; }
    // A line passes when its amount (rounded up by the amount mask) or its quantity (by the
    // quantity mask), debit or credit, lies within the rounded bounds, both included.
    bool Table1FilterRecord(data::DataSet& lines) const;
    // Shows or hides the correspondent turnovers and their captions.
    void ShowCorrespondentTurnovers(bool shown);

private:
    double lowAmount_ = 0, highAmount_ = 0, lowQty_ = 0, highQty_ = 0;
    std::vector<std::unique_ptr<report::QRLabel>> heads_;
    void Headings(report::QRBand& band, int top, const std::string& prefix);
    void DefineTables();
    void BuildTitle();
    void BuildAccountHead();
    void BuildBalances();
    void BuildCorrespondentTurnovers();
    void BuildDateGroups();
    void BuildRowsAndTotals();
};

} // namespace ledger
