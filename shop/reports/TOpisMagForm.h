// TOpisMagForm: the printed inventory list of one shop or MOL by material group, with the empty
// columns the commission fills in while counting and its signature lines.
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

// Prints a counting sheet for a single holder: a title with the holder's line, rows grouped by
// material group with a sum after each, then a grand total and signature lines. The base class
// provides the report, its data table and the title band. The constructor builds the fixed layout
// through the three Build methods, and Arrange then fills in the period and the holder, so it has
// to be called before printing.
class TOpisMagForm : public ShopStockLayoutHead {
public:
    explicit TOpisMagForm(ui::Component* owner);

    // Sits on the title band and not in a group, so it is not repeated when the holder changes
    // between rows; the data should hold one holder at a time.
    report::QRExpr HolderExpr{this, "HolderExpr", &TitleBand};

    report::QRBand ColumnBand{this, "ColumnBand", &QRep, report::BandType::ColumnHeader};

    report::QRGroup GrupaGroup{this, "GrupaGroup", &QRep};
    report::QRExpr GrupaExpr{this, "GrupaExpr", &GrupaGroup};

    report::QRBand DetailBand{this, "DetailBand", &QRep, report::BandType::Detail};
    report::QRDBText NoMat{this, "NoMat", &DetailBand};
    report::QRDBText MatName{this, "MatName", &DetailBand};
    report::QRDBText Measure{this, "Measure", &DetailBand};
    // Computed from the row's value and quantity, so the data needs no price field.
    report::QRExpr PriceExpr{this, "PriceExpr", &DetailBand};
    report::QRDBText Amount{this, "Amount", &DetailBand};
    report::QRDBText Value{this, "Value", &DetailBand};

    report::QRBand GrupaFooter{this, "GrupaFooter", &QRep, report::BandType::GroupFooter};
    report::QRLabel GrupaTotalL{this, "GrupaTotalL", &GrupaFooter};
    // Covers one material group and is reset after each footer, unlike SumValue, which runs to the
    // end of the list.
    report::QRExpr GrupaValue{this, "GrupaValue", &GrupaFooter};

    report::QRBand SummaryBand{this, "SummaryBand", &QRep, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &SummaryBand};
    report::QRExpr SumValue{this, "SumValue", &SummaryBand};
    report::QRLabel KomisiaL{this, "KomisiaL", &SummaryBand};
    report::QRLabel ChairL{this, "ChairL", &SummaryBand};
    report::QRLabel MembersL{this, "MembersL", &SummaryBand};
    report::QRLabel Member1{this, "Member1", &SummaryBand};
    report::QRLabel Member2{this, "Member2", &SummaryBand};
    report::QRLabel SchetL{this, "SchetL", &SummaryBand};
    report::QRLabel F_Schet{this, "F_Schet", &SummaryBand};

    report::QRBand PageFooter{this, "PageFooter", &QRep, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter};
    report::QRLabel PrintedL{this, "PrintedL", &PageFooter};
    report::QRSysData PrintDate{this, "PrintDate", &PageFooter};
    report::QRLabel Tel{this, "Tel", &PageFooter};

    // The year, the month and the holder's caption ("Магазин" or "Мол").
    void Arrange(int year, int month, const std::string& holder);

private:
    // The Build methods are called once each from the constructor with the same printable width,
    // which keeps captions, rows and sums in line.
    void BuildTitle(int w);
    void BuildRows(int w);
    void BuildSummary(int w);
    // Owns the column captions that BuildTitle creates. Declared last, it is destroyed first,
    // while ColumnBand, which the labels were placed on, still exists.
    std::vector<std::unique_ptr<report::QRLabel>> captions_;
};

} // namespace shop
