// The layouts of the goods sold to customers: TFmSprKlienty1 the lines by customer, article and
// invoice; TFmSprKlienty3 per customer its articles with their share of the total quantity, or
// (AsSums) one line of sums per customer.
#pragma once
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

// The shared parts: the title with the period, the customer group and its footer's sums.
class TFmSprKlienty : public report::TFormR_M {
public:
    // Cust, KlT, Id, IdText, MatT, MrkaT, NFakt, Kol, EdCena, Sum, DDS, SumDDS, Procent.
    data::MemTable Query1;

    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel PeriodL{this, "PeriodL", &QRBand1};
    report::QRLabel CGrCap{this, "CGrCap", &QRBand1};
    report::QRGroup CustGrp{this, "CustGrp", &R833};
    report::QRExpr CustL{this, "CustL", &CustGrp};

    // The detail's cells in column order, and the sums of the customer's footer.
    std::vector<report::QRLabel*> Cells;
    std::vector<report::QRExpr*> CustSums;

protected:
    TFmSprKlienty(ui::Component* owner, const char* name);
    // The columns on header (the customer group's child or a column header) and detail; the
    // customer footer's caption and sums of the columns from firstSum on.
    void Place(report::QRBand& header, report::QRBand& detail, report::QRBand& footer,
               report::QRLabel& footerCap, std::size_t firstSum, bool withPercent);
};

class TFmSprKlienty1 : public TFmSprKlienty {
public:
    explicit TFmSprKlienty1(ui::Component* owner);

    report::QRChildBand ColumnHeads{this, "ColumnHeads", &R833, &CustGrp};
    report::QRGroup ArticleGrp{this, "ArticleGrp", &R833};
    report::QRExpr ArticleL{this, "ArticleL", &ArticleGrp};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand ArticleFooter{this, "ArticleFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel ArticleTotalL{this, "ArticleTotalL", &ArticleFooter};
    report::QRBand CustFooter{this, "CustFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel CustTotalL{this, "CustTotalL", &CustFooter};
    std::vector<report::QRExpr*> ArticleSums;
};

class TFmSprKlienty3 : public TFmSprKlienty {
public:
    explicit TFmSprKlienty3(ui::Component* owner);

    report::QRBand ColumnHeads{this, "ColumnHeads", &R833, report::BandType::ColumnHeader};
    report::QRBand DBnd{this, "DBnd", &R833, report::BandType::Detail};
    report::QRBand CustFooter{this, "CustFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel CustTotalL{this, "CustTotalL", &CustFooter};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    std::vector<report::QRExpr*> TotalSums;

    // One line of sums per customer: the detail prints nothing.
    void AsSums();
};

} // namespace trade
