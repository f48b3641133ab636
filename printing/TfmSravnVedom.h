// The comparison sheet of a stock count: for every item the quantity and value in the books
// beside what was found, the shortages and surpluses derived from them, and their totals, on A4
// landscape in a preview window of its own.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

class TfmSravnVedom : public ui::Form {
public:
    explicit TfmSravnVedom(ui::Component* owner);

    // Table1 with the fields of `structure` and those the sheet reads: NoMat, NameMat, Mesure,
    // Res1 (text), Amount, Price, Value, Price2 (float); open and empty.
    void CreateTable(const data::DataSet& structure);
    // The preview of QuickRep1 (its head and totals over no rows too); a run that fails shows
    // its message. True when the preview opened.
    bool PreviewDocument();

    void FormCreate();
    void QuickRep1Preview();
    // QRExpr1, QRExpr13 and QRExpr4: the figure as a positive number.
    void QRExpr1Print(report::QRPrintable& sender, std::string& value);
    void NamerenaSumaPrint(std::string& value);
    void QRExpr2Print(std::string& value);
    void QRExpr9Print(std::string& value);

    // Amount: quantity in the books, Price2: value in the books, Price: quantity found, Value:
    // found and surplus value of the items with Res1 "True".
    data::MemTable Table1;
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader1{this, "PageHeader1", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel HeadLabel{this, "HeadLabel", &PageHeader1};
    report::QRSysData PageNo{this, "PageNo", &PageHeader1};
    report::QRLabel ArhNL{this, "ArhNL", &PageHeader1};
    report::QRLabel F_Text{this, "F_Text", &PageHeader1};
    report::QRBand TitleBand1{this, "TitleBand1", &QuickRep1, report::BandType::Title};
    report::QRLabel QRLabel3{this, "QRLabel3", &TitleBand1};
    report::QRLabel QRLabel5{this, "QRLabel5", &TitleBand1};
    report::QRLabel QRLabel37{this, "QRLabel37", &TitleBand1};
    report::QRBand ColumnHeader1{this, "ColumnHeader1", &QuickRep1, report::BandType::ColumnHeader};
    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1, report::BandType::Detail};
    report::QRDBText NoMat{this, "NoMat", &DetailBand1};
    report::QRDBText NameMat{this, "NameMat", &DetailBand1};
    report::QRDBText Mesure{this, "Mesure", &DetailBand1};
    report::QRDBText Amount{this, "Amount", &DetailBand1};
    report::QRDBText Price2{this, "Price2", &DetailBand1};
    report::QRDBText Price{this, "Price", &DetailBand1};
    report::QRExpr NamerenaSuma{this, "NamerenaSuma", &DetailBand1};
    report::QRExpr QRExpr1{this, "QRExpr1", &DetailBand1};
    report::QRExpr QRExpr13{this, "QRExpr13", &DetailBand1};
    report::QRExpr QRExpr6{this, "QRExpr6", &DetailBand1};
    report::QRExpr IzlishakSuma{this, "IzlishakSuma", &DetailBand1};
    report::QRBand SummaryBand1{this, "SummaryBand1", &QuickRep1, report::BandType::Summary};
    report::QRExpr SumAmount{this, "SumAmount", &SummaryBand1};
    report::QRExpr SumPrice2{this, "SumPrice2", &SummaryBand1};
    report::QRExpr SumPrice{this, "SumPrice", &SummaryBand1};
    report::QRExpr SumNamerena{this, "SumNamerena", &SummaryBand1};
    report::QRExpr QRExpr4{this, "QRExpr4", &SummaryBand1};
    report::QRExpr QRExpr2{this, "QRExpr2", &SummaryBand1};
    report::QRExpr QRExpr11{this, "QRExpr11", &SummaryBand1};
    report::QRExpr QRExpr9{this, "QRExpr9", &SummaryBand1};
    report::QRLabel Glav_Schet{this, "Glav_Schet", &SummaryBand1};
    report::QRBand PageFooter1{this, "PageFooter1", &QuickRep1, report::BandType::PageFooter};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PageFooter1};
    report::QRLabel Tel{this, "Tel", &PageFooter1};
    report::QRSysData Printed{this, "Printed", &PageFooter1};
    report::QRLabel MakerL{this, "MakerL", &PageFooter1};
};

} // namespace printing
