// The layouts that reports of the analyses, fixed assets and data exchange print with: the list
// of entered documents (TDocOpisFrm), sales by customer and invoice (TZUQSaleCust), the fuel
// available (TSprGorivo), the analysis of sale prices (TPriceAnalizeFrm), the rankings of goods
// (TStockChartFrm) and customers (TCustChartFrm), the stock by supplier (TZUQNal) and the
// movement card of material stock (TLKDvij_Frm). The reports fill the data sets and the labels.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

// Landscape: per document two lines (type and archive number, kind, number, date, contragent,
// ground, total), the columns for notes and the signature left empty; the count and the total.
class TDocOpisFrm : public report::TFormR_M {
public:
    explicit TDocOpisFrm(ui::Component* owner);

    // NED, Description, CustID, CustName, StopOp, Sar1, Sar2, MDS_Text, NDoc, DataSch, ST.
    data::MemTable ResCDS;
    report::QRLabel SprNum{this, "SprNum", &QRBand1};
    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel NumberLine{this, "NumberLine", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRLabel UsrNam{this, "UsrNam", &QRBand1};
    report::QRLabel DocCap{this, "DocCap", &QRBand1};
    report::QRBand Captions{this, "Captions", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand SummaryBand{this, "SummaryBand", &R833, report::BandType::Summary};
    report::QRLabel CntCap{this, "CntCap", &SummaryBand};
    report::QRLabel Cnt{this, "Cnt", &SummaryBand};
    report::QRLabel SumCap{this, "SumCap", &SummaryBand};
    report::QRLabel SumST{this, "SumST", &SummaryBand};
    report::QRLabel TelefonL{this, "TelefonL", &PageFooterBand1};
    std::vector<report::QRLabel*> Line1, Line2;

    void SetRows(const data::DataSet& rows);

private:
    double total_ = 0;
};

// Portrait: per customer its invoices with the amounts, the cost, the difference and the markup.
class TZUQSaleCust : public report::TFormR_M {
public:
    explicit TZUQSaleCust(ui::Component* owner);

    // Cust, Cust_TXT, Nfakt, God, Mes, Suma, DDS, SUMDDS, Cost, Razl, Nadpr.
    data::MemTable Query1;
    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRGroup CustGroup{this, "CustGroup", &R833};
    report::QRLabel CustCap{this, "CustCap", &CustGroup};
    report::QRLabel CustL{this, "CustL", &CustGroup};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand CustFooter{this, "CustFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel FooterL{this, "FooterL", &CustFooter};
    std::vector<report::QRLabel*> Cells, Sums;

    // The lines of WS3139_2 (Cust, Nfakt, God, Mes, Sum, DDS, SUMDDS, Cost) summed per customer,
    // invoice, year and month, with the customers' names.
    void SetLines(const data::DataSet& lines);

private:
    std::array<double, 5> sums_{};
};

// The markup of sales over their cost in percent, 0 without sales.
double MarkupPercent(double sales, double cost);

// Landscape, nothing printed when empty: per unit and car the fuel at the start, loaded (own,
// other stations in the country, abroad), loaded in all, at the end and consumed.
class TSprGorivo : public report::TFormR_M {
public:
    explicit TSprGorivo(ui::Component* owner);

    // Zveno, Car, BegKol, BegSum, Kol1, Sum1, Kol2, Sum2, Kol3, Sum3, EndKol, EndSum.
    data::MemTable Fuell;
    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRBand Captions{this, "Captions", &R833, report::BandType::ColumnHeader};
    report::QRGroup UnitGroup{this, "UnitGroup", &R833};
    report::QRLabel UnitCap{this, "UnitCap", &UnitGroup};
    report::QRLabel ZvenoL{this, "ZvenoL", &UnitGroup};
    report::QRLabel ZvenoName{this, "ZvenoName", &UnitGroup};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand UnitFooter{this, "UnitFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel FooterL{this, "FooterL", &UnitFooter};
    std::vector<report::QRLabel*> Cells, Sums;

    void SetRows(const data::DataSet& rows);

private:
    std::array<double, 14> sums_{};
};

// Landscape: per group and subgroup of articles the minimum, maximum and average sale price with
// their quantities.
class TPriceAnalizeFrm : public report::TFormR_M {
public:
    explicit TPriceAnalizeFrm(ui::Component* owner);

    // ID, OldID, GRP1, Grp2, MinCen, MinKol, MaxCen, MaxKol, SrCen, SRKol.
    data::MemTable Table1;
    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRBand Captions{this, "Captions", &R833, report::BandType::ColumnHeader};
    report::QRGroup GroupBand{this, "GroupBand", &R833};
    report::QRLabel GroupL{this, "GroupL", &GroupBand};
    report::QRGroup SubgroupBand{this, "SubgroupBand", &R833};
    report::QRLabel SubgroupL{this, "SubgroupL", &SubgroupBand};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    std::vector<report::QRLabel*> Cells;

    void SetRows(const data::DataSet& rows);
};

// Portrait: the goods ranked by quantity or value, numbered by their place in the data set.
class TStockChartFrm : public report::TFormR_M {
public:
    explicit TStockChartFrm(ui::Component* owner);

    // ID, OldID, GRP1, Grp2, Grp3, Kol, Suma.
    data::MemTable Table1;
    report::QRLabel cap{this, "cap", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRLabel SklCap{this, "SklCap", &QRBand1};
    report::QRBand Captions{this, "Captions", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    std::vector<report::QRLabel*> Cells;

    void SetRows(const data::DataSet& rows);
};

// Portrait: the customers ranked by turnover within each group and subgroup of articles (or
// through the whole report with ChartVid 1), with the discounts and the period's totals.
class TCustChartFrm : public report::TFormR_M {
public:
    explicit TCustChartFrm(ui::Component* owner);

    // GRP1 (customer), Grp2, Grp3 (article group and subgroup), Suma, MinKol (discounts).
    data::MemTable Table1;
    int ChartNum = 0, ChartVid = 0;
    std::string GRP, SUBGR;
    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};
    report::QRBand Captions{this, "Captions", &R833, report::BandType::ColumnHeader};
    report::QRGroup GRR1{this, "GRR1", &R833};
    report::QRLabel GroupL{this, "GroupL", &GRR1};
    report::QRGroup GRR2{this, "GRR2", &R833};
    report::QRLabel SubgroupL{this, "SubgroupL", &GRR2};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand SummaryBand{this, "SummaryBand", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    std::vector<report::QRLabel*> Cells, Sums;

    void SetRows(const data::DataSet& rows);

private:
    double suma_ = 0, ots_ = 0;
};

// Landscape: the stock of goods per warehouse, group, subgroup and article by supplier, with the
// article's total when it has more than one supplier row.
class TZUQNal : public report::TFormR_M {
public:
    explicit TZUQNal(ui::Component* owner);

    // Sklad, Grupa, Podgr, NoMat, Miasto, NameMat, Cust, Amount, Value.
    data::MemTable Qr;
    bool DoPrn = false;
    std::string Prt;
    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel period{this, "period", &QRBand1};
    report::QRBand Captions{this, "Captions", &R833, report::BandType::ColumnHeader};
    report::QRGroup GroupBand{this, "GroupBand", &R833};
    report::QRLabel GroupL{this, "GroupL", &GroupBand};
    report::QRGroup SubgroupBand{this, "SubgroupBand", &R833};
    report::QRLabel SubgroupL{this, "SubgroupL", &SubgroupBand};
    report::QRGroup ArticleBand{this, "ArticleBand", &R833};
    report::QRLabel ArticleCode{this, "ArticleCode", &ArticleBand};
    report::QRLabel ArticleName{this, "ArticleName", &ArticleBand};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand ArticleFooter{this, "ArticleFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel FooterL{this, "FooterL", &ArticleFooter};
    std::vector<report::QRLabel*> Cells, Sums;

    void SetRows(const data::DataSet& rows);

private:
    double amount_ = 0, value_ = 0;
};

// Landscape: per warehouse the receipts and issues of material stock by document, at cost and
// at sale price, with the warehouse's totals.
class TLKDvij_Frm : public report::TFormR_M {
public:
    explicit TLKDvij_Frm(ui::Component* owner);

    // An1, SklName, NDoc, DataSch, Ned, An2, MatName, MrName, KolDt, SumDt, KolKt, SumKt, Prc.
    data::MemTable RepCDS;
    double PSum = 0;
    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel PerCap{this, "PerCap", &QRBand1};
    report::QRBand Captions{this, "Captions", &R833, report::BandType::ColumnHeader};
    report::QRGroup StoreGroup{this, "StoreGroup", &R833};
    report::QRLabel StoreL{this, "StoreL", &StoreGroup};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand StoreFooter{this, "StoreFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel FooterL{this, "FooterL", &StoreFooter};
    report::QRLabel PrSum{this, "PrSum", &StoreFooter};
    std::vector<report::QRLabel*> Cells, Sums;

    void SetRows(const data::DataSet& rows);

private:
    std::array<double, 5> sums_{};
};

// The issue at sale value that a movement row adds to the warehouse's total: for a transfer
// (301) price × quantity; otherwise that product, or the issue cost when it is 0.
double IssueAtSaleValue(int ned, double prc, double kolKt, double sumKt);

} // namespace trade
