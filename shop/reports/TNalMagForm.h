// TNalMagForm: the printed stock of the shops by holder and material group, with each
// material's price, quantity and sale value; TNalMagFULLForm adds the markup, the VAT and the
// delivery value.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "shop/reports/ShopStockLayout.h"

namespace shop {

// Lays out a stock report as bands on QRep, which the base class provides. Rows are grouped by
// holder and by material group; only the material group has a footer band, so subtotals belong
// there and grand totals in the summary. The constructor's full flag tells the plain variant from
// the wider one, and Arrange supplies the texts that vary between printouts. Members are
// constructed in declaration order, so each band exists before the controls that take its address.
class TNalMagForm : public ShopStockLayoutHead {
public:
    explicit TNalMagForm(ui::Component* owner, bool full = false);

    report::QRBand ColumnBand{this, "ColumnBand", &QRep, report::BandType::ColumnHeader};

    report::QRGroup HolderGroup{this, "HolderGroup", &QRep};
    report::QRExpr HolderExpr{this, "HolderExpr", &HolderGroup};
    report::QRGroup GrupaGroup{this, "GrupaGroup", &QRep};
    report::QRExpr GrupaExpr{this, "GrupaExpr", &GrupaGroup};

    report::QRBand DetailBand{this, "DetailBand", &QRep, report::BandType::Detail};
    report::QRDBText NoMat{this, "NoMat", &DetailBand};
    report::QRDBText MatName{this, "MatName", &DetailBand};
    report::QRDBText Measure{this, "Measure", &DetailBand};
    report::QRExpr PriceExpr{this, "PriceExpr", &DetailBand};
    report::QRDBText Amount{this, "Amount", &DetailBand};
    report::QRDBText Value{this, "Value", &DetailBand};
    // This expression and the two after it exist in plain and full instances alike, as do their
    // sums in the footer and the summary; full_ can only decide what is done with them.
    report::QRExpr NadcExpr{this, "NadcExpr", &DetailBand};
    report::QRExpr DDSExpr{this, "DDSExpr", &DetailBand};
    report::QRExpr DostExpr{this, "DostExpr", &DetailBand};

    report::QRBand GrupaFooter{this, "GrupaFooter", &QRep, report::BandType::GroupFooter};
    report::QRLabel GrupaTotalL{this, "GrupaTotalL", &GrupaFooter};
    report::QRExpr GrupaValue{this, "GrupaValue", &GrupaFooter};
    report::QRExpr GrupaNadc{this, "GrupaNadc", &GrupaFooter};
    report::QRExpr GrupaDDS{this, "GrupaDDS", &GrupaFooter};
    report::QRExpr GrupaDost{this, "GrupaDost", &GrupaFooter};

    report::QRBand SummaryBand{this, "SummaryBand", &QRep, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    report::QRExpr SumValue{this, "SumValue", &SummaryBand};
    report::QRExpr SumNadc{this, "SumNadc", &SummaryBand};
    report::QRExpr SumDDS{this, "SumDDS", &SummaryBand};
    report::QRExpr SumDost{this, "SumDost", &SummaryBand};
    report::QRLabel SchetL{this, "SchetL", &SummaryBand};
    report::QRLabel F_Schet{this, "F_Schet", &SummaryBand};

    report::QRBand PageFooter{this, "PageFooter", &QRep, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};

    // The year, the month, the report's path line and the holder's caption ("Магазин" or
    // "Мол") in the holder's band.
    void Arrange(int year, int month, const std::string& path, const std::string& holder);

private:
    void BuildTitle(int w);
    void BuildDetail(int w);
    void BuildTotals(int w);
    // Has no default value, so the constructor must set it before anything reads it.
    bool full_;
    // Owns its labels. As the last member it is destroyed first, before the bands above and QRep
    // in the base.
    std::vector<std::unique_ptr<report::QRLabel>> captions_;
};

// Differs only in passing true for full. An override added here would not be reached while the
// base constructor runs, so layout differences made at that point have to go through the flag.
class TNalMagFULLForm : public TNalMagForm {
public:
    explicit TNalMagFULLForm(ui::Component* owner) : TNalMagForm(owner, true) {}
};

} // namespace shop
