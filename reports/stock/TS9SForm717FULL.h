// TS9SForm717FULL: the month-end stock grouped by warehouse and by the levels the user picks
// (group, subgroup, kind, location), with the totals of each; TS9SForm717Profit: the same frame
// over the gross profit by article.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

class TS9SForm717FULL : public ui::Form {
public:
    explicit TS9SForm717FULL(ui::Component* owner);

    data::MemTable CDS_Qr;

    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader{this, "PageHeader", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel QRLabel17{this, "QRLabel17", &PageHeader};
    report::QRLabel PageL{this, "PageL", &PageHeader};
    report::QRSysData PageNo{this, "PageNo", &PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PageHeader};
    // The column captions of the pages after the first.
    report::QRChildBand ChildBand1{this, "ChildBand1", &QuickRep1, &PageHeader};

    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel QRLabel1{this, "QRLabel1", &TitleBand};
    report::QRLabel YearL{this, "YearL", &TitleBand};
    report::QRLabel QRLabel3{this, "QRLabel3", &TitleBand};
    report::QRLabel MonthL{this, "MonthL", &TitleBand};
    report::QRLabel QRLabel5{this, "QRLabel5", &TitleBand};

    report::QRBand QRBand7{this, "QRBand7", &QuickRep1, report::BandType::ColumnHeader};

    report::QRGroup SkladGroup{this, "SkladGroup", &QuickRep1};
    report::QRLabel QRLabel6{this, "QRLabel6", &SkladGroup};
    report::QRGroup QRGroup1{this, "QRGroup1", &QuickRep1};
    report::QRLabel ClientL{this, "ClientL", &QRGroup1};
    report::QRExpr ClientExpr{this, "ClientExpr", &QRGroup1};
    report::QRGroup Grupa{this, "Grupa", &QuickRep1};
    report::QRLabel GrupaL{this, "GrupaL", &Grupa};
    report::QRExpr GrupaExpr{this, "GrupaExpr", &Grupa};
    report::QRGroup PodGrupa{this, "PodGrupa", &QuickRep1};
    report::QRLabel PodGrupaL{this, "PodGrupaL", &PodGrupa};
    report::QRExpr PodGrupaExpr{this, "PodGrupaExpr", &PodGrupa};
    report::QRGroup Vid{this, "Vid", &QuickRep1};
    report::QRLabel VidL{this, "VidL", &Vid};
    report::QRExpr VidExpr{this, "VidExpr", &Vid};
    report::QRGroup QRGroup2{this, "QRGroup2", &QuickRep1};
    report::QRLabel MiastoL{this, "MiastoL", &QRGroup2};
    report::QRDBText MiastoText{this, "MiastoText", &QRGroup2};

    report::QRBand Detail{this, "Detail", &QuickRep1, report::BandType::Detail};
    report::QRDBText NoMat{this, "NoMat", &Detail};
    report::QRDBText Mat_Name{this, "Mat_Name", &Detail};
    report::QRDBText Measurename{this, "Measurename", &Detail};
    report::QRExpr PriceExpr{this, "PriceExpr", &Detail};
    // The price column's captions, in the column header and its copy.
    std::vector<report::QRLabel*> PriceCaptions;
    report::QRDBText Amount{this, "Amount", &Detail};
    report::QRDBText Value{this, "Value", &Detail};

    // The footers, innermost first; each with its caption and the sums of Amount and Value.
    struct Footer {
        std::unique_ptr<report::QRBand> Band;
        std::unique_ptr<report::QRExpr> Caption, Amount, Value;
    };
    Footer QRBand8, FVid, FPodGrupa, FGrupa, QRBand6, QRBand5;

    report::QRBand SummaryBand{this, "SummaryBand", &QuickRep1, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    report::QRExpr SumKol{this, "SumKol", &SummaryBand};
    report::QRExpr SumSt{this, "SumSt", &SummaryBand};
    report::QRLabel SchetL{this, "SchetL", &SummaryBand};
    report::QRLabel FSchet_Text{this, "FSchet_Text", &SummaryBand};

    report::QRBand PageFooter{this, "PageFooter", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};

    // Takes a group band and its footer out of the report.
    static void RemoveGroup(report::QRGroup& group, Footer& footer);

protected:
    // withStockColumns: the price, quantity and value columns with their captions.
    TS9SForm717FULL(ui::Component* owner, std::string name, bool withStockColumns);
    report::QRLabel* Caption(report::QRBand& band, const std::string& text, int left, int top,
                             int width);

    std::vector<std::unique_ptr<report::QRLabel>> captions_;

private:
    // The quantity and value columns the rows and every total share.
    struct AmountColumns {
        int qtyLeft, qtyWidth, valueLeft, valueWidth;
    };
    void BuildTitle(int w);
    void BuildColumnHeads(int w, bool withStockColumns);
    void BuildGroups(int w);
    AmountColumns BuildDetail(int w, bool withStockColumns);
    void BuildFooters(const AmountColumns& amounts);
    void BuildSummary(int w, const AmountColumns& amounts, bool withStockColumns);
};

class TS9SForm717Profit : public TS9SForm717FULL {
public:
    explicit TS9SForm717Profit(ui::Component* owner);

    report::QRDBText Price{this, "Price", &Detail};
    report::QRExpr ProfitExpr{this, "ProfitExpr", &Detail};
    report::QRExpr PercentExpr{this, "PercentExpr", &Detail};
    report::QRExpr SumPrice{this, "SumPrice", &SummaryBand};
    report::QRExpr SumProfit{this, "SumProfit", &SummaryBand};
    report::QRExpr SumPercent{this, "SumPercent", &SummaryBand};

private:
    std::vector<std::unique_ptr<report::QRExpr>> footerSums_;
};

} // namespace stock
