// The layouts of the item profitability (TPRentabilnost) and of the sales turnover per day
// (TPrnSprProdOboroti_Frm).
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

// Portrait: per article (a group of its lots, or one line per article when the group is off)
// the received and issued quantities and the issued share, with the group's and report's totals.
class TPRentabilnost : public report::TFormR_M {
public:
    explicit TPRentabilnost(ui::Component* owner);

    // An2Full, An2, ImeIzdelie, Mqrka, KPr, KRz, Pr.
    data::MemTable Query2;

    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel OTData{this, "OTData", &QRBand1};
    report::QRLabel DoData{this, "DoData", &QRBand1};
    report::QRBand Captions{this, "Captions", &R833, report::BandType::ColumnHeader};
    report::QRGroup QRGroup1{this, "QRGroup1", &R833};
    report::QRLabel GroupCode{this, "GroupCode", &QRGroup1};
    report::QRLabel GroupName{this, "GroupName", &QRGroup1};
    report::QRBand DataBand{this, "DataBand", &R833, report::BandType::Detail};
    report::QRBand GroupFooter{this, "GroupFooter", &R833, report::BandType::GroupFooter};
    report::QRBand SummaryBand{this, "SummaryBand", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};

    std::vector<report::QRLabel*> Cells, GroupSums, TotalSums; // quantities and share

    // Takes the rows; PerArticle: one line per article, no group band.
    void SetRows(const data::DataSet& rows, bool PerArticle);

private:
    double group_[2]{}, total_[2]{};
    bool perArticle_ = false;
};

// Portrait: one line per day with the quantity, turnover without VAT, VAT, total and discounts;
// the totals, the number of days and the averages per day.
class TPrnSprProdOboroti_Frm : public report::TFormR_M {
public:
    explicit TPrnSprProdOboroti_Frm(ui::Component* owner);

    // Data, Br, Suma1, Suma2, OtsSum; ordered by Data.
    data::MemTable PrnTB;
    core::DateTime DData{}, OData{};
    double SM1 = 0, Sm2 = 0;
    int ODays = 0;

    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRLabel SklCap{this, "SklCap", &QRBand1};
    report::QRBand Captions{this, "Captions", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand SummaryBand{this, "SummaryBand", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    report::QRLabel DaysLabel{this, "DaysLabel", &SummaryBand};
    report::QRLabel AvProd{this, "AvProd", &SummaryBand};
    report::QRLabel SrObrL{this, "SrObrL", &SummaryBand};
    report::QRLabel SrObr{this, "SrObr", &SummaryBand};

    std::vector<report::QRLabel*> Cells, Sums;

    void SetRows(const data::DataSet& rows);

private:
    double sums_[5]{};
};

} // namespace trade
