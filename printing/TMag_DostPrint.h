// Layout of the shop's goods-money report: the shop, its person, the receiving shop and the
// receiving person in the head, the goods with price, quantity and value, the total and its
// words. It reads a work table of the session's Temp that its print fills, and prints its head
// over no rows too.
#pragma once
#include <map>
#include <string>

#include "platform/data/Table.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

// Over the caller's work table (NoMat, NameMat, Mesure, Amount, Value); the price is value /
// quantity, 0 for a quantity of 0, and the measure prints its short name.
class TMag_DostPrint : public ui::Form {
public:
    explicit TMag_DostPrint(ui::Component* owner);
    // Table1 over the work table `table` of Temp; the measures' short names read again.
    void OpenPrintTable(const std::string& table);

    data::Table Table1;
    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand PageHeader1{this, "PageHeader1", &QuickRep1, report::BandType::PageHeader};
    report::QRLabel ARHLabel{this, "ARHLabel", &PageHeader1};
    report::QRSysData PageNo{this, "PageNo", &PageHeader1};
    report::QRLabel F_Text{this, "F_Text", &PageHeader1};
    report::QRBand TitleBand1{this, "TitleBand1", &QuickRep1, report::BandType::Title};
    report::QRLabel NumLabel{this, "NumLabel", &TitleBand1};
    report::QRLabel DataLabel{this, "DataLabel", &TitleBand1};
    report::QRLabel MAGlabel{this, "MAGlabel", &TitleBand1};
    report::QRLabel MOLLabel{this, "MOLLabel", &TitleBand1};
    report::QRLabel MAGPri{this, "MAGPri", &TitleBand1};
    report::QRLabel MOLPri{this, "MOLPri", &TitleBand1};
    report::QRBand ColumnHeader1{this, "ColumnHeader1", &QuickRep1, report::BandType::ColumnHeader};
    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1, report::BandType::Detail};
    report::QRDBText NoMat{this, "NoMat", &DetailBand1};
    report::QRDBText NameMat{this, "NameMat", &DetailBand1};
    report::QRLabel MeasureName{this, "MeasureName", &DetailBand1};
    report::QRExpr PriceE{this, "PriceE", &DetailBand1};
    report::QRDBText Amount{this, "Amount", &DetailBand1};
    report::QRDBText Value{this, "Value", &DetailBand1};
    report::QRBand SummaryBand1{this, "SummaryBand1", &QuickRep1, report::BandType::Summary};
    report::QRLabel FSchet_Text{this, "FSchet_Text", &SummaryBand1};
    report::QRLabel SUMA{this, "SUMA", &SummaryBand1};
    report::QRLabel Slovom{this, "Slovom", &SummaryBand1};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &SummaryBand1};

private:
    // Short name of each measure code.
    std::map<std::string, std::string> measures_;
};

} // namespace printing
