// TRazrezSprUpiF: the UPI turnover report (landscape): per article, or per article and expense
// item, the opening balance, receipts, issues and closing balance in quantity and value, with
// the article's and the report's totals.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TRazrezSprUpiF : public report::TFormR_M {
public:
    explicit TRazrezSprUpiF(ui::Component* owner);

    // kod, ImeMat, [Razh, ImeRazh,] NachSt, PrSt, RazSt, EndSt, NachK, PrK, RazK, EndK.
    data::MemTable ATb;

    report::QRLabel ANTitleL{this, "ANTitleL", &QRBand1};
    report::QRLabel GodCap{this, "GodCap", &QRBand1};
    report::QRLabel GodL{this, "GodL", &QRBand1};
    report::QRLabel MesCap{this, "MesCap", &QRBand1};
    report::QRLabel MesL{this, "MesL", &QRBand1};
    report::QRLabel MesRCap{this, "MesRCap", &QRBand1};
    report::QRLabel MesR{this, "MesR", &QRBand1};
    report::QRBand Captions{this, "Captions", &R833, report::BandType::ColumnHeader};
    report::QRGroup QRGroup1{this, "QRGroup1", &R833};
    report::QRLabel UpiCap{this, "UpiCap", &QRGroup1};
    report::QRLabel An1QRE{this, "An1QRE", &QRGroup1};
    report::QRLabel GroupName{this, "GroupName", &QRGroup1};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRLabel ShiffDBT{this, "ShiffDBT", &Detail};
    report::QRLabel TextDBT{this, "TextDBT", &Detail};
    report::QRBand GroupFooter{this, "GroupFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel GroupTotalL{this, "GroupTotalL", &GroupFooter};
    report::QRBand SummaryBand{this, "SummaryBand", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};

    // The eight numbers of the detail, the group footer and the summary, in column order.
    std::vector<report::QRLabel*> Numbers, GroupSums, TotalSums;

    // Takes the rows; ByExpense: a group per article with one line per expense item.
    void SetRows(const data::DataSet& rows, bool ByExpense);

private:
    std::array<double, 8> group_{}, total_{};
    bool byExpense_ = false;
};

} // namespace trade
