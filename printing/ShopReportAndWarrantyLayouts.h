// Layouts of the shop sales report and of the warranty card. Both read a work table of the
// session's Temp that their print fills, and print their head over no rows too.
#pragma once
#include <map>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

// The goods columns the shop reports share: code, name, the measure's short name, price as value
// / quantity (0 for a quantity of 0), quantity and value, in the session's masks; `measures`
// holds the short names by code and is read at each row.
struct ShopGoodsColumns {
    report::QRBand& Header;
    report::QRBand& Detail;
    data::DataSet& Rows;
    report::QRDBText& NoMat;
    report::QRDBText& NameMat;
    report::QRLabel& MeasureName;
    report::QRExpr& PriceE;
    report::QRDBText& Amount;
    report::QRDBText& Value;
    const std::map<std::string, std::string>& Measures;
};
void BuildShopGoodsColumns(ui::Component& form, const ShopGoodsColumns& c, int width);
// Opens the work table of Temp and reads the measures' short names again.
void OpenShopWorkTable(data::Table& table, const std::string& name,
                       std::map<std::string, std::string>& measures);

// The shop sales report over the caller's work table (Magazin, NoMat, NameMat, Mesure, Price,
// Amount, Value); the price is value / quantity, 0 for a quantity of 0, and the measure prints
// its short name.
class TMag_otchetfm : public ui::Form {
public:
    explicit TMag_otchetfm(ui::Component* owner);
    // Table1 over the work table `table` of Temp; the measures' short names read again.
    void OpenPrintTable(const std::string& table);
    // The preview in the shared window.
    bool PreviewDocument();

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
    report::QRLabel MOL_POL{this, "MOL_POL", &SummaryBand1};
    report::QRLabel SUMA{this, "SUMA", &SummaryBand1};
    report::QRLabel Slovom{this, "Slovom", &SummaryBand1};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &SummaryBand1};

private:
    // Short name of each measure code.
    std::map<std::string, std::string> measures_;
};

// The warranty card over the work table PGar_K of Temp (No, Text); the firm's name, address,
// town and telephones from qrFirma.
class TfmGar_Karta : public ui::Form {
public:
    explicit TfmGar_Karta(ui::Component* owner);
    // Table1 over the work table `table` of Temp.
    void OpenPrintTable(const std::string& table = "PGar_K");
    // The preview in the shared window.
    bool PreviewDocument();

    data::Table Table1;
    // One row: F_Text, FAddr_text, F_Tel, F_fax, F_Email, City of the firm.
    data::MemTable qrFirma;
    report::Report RepGar_Karta{this, "RepGar_Karta"};
    report::QRBand PageHeader1{this, "PageHeader1", &RepGar_Karta, report::BandType::PageHeader};
    report::QRDBText FirmName{this, "FirmName", &PageHeader1};
    report::QRDBText FirmAddr{this, "FirmAddr", &PageHeader1};
    report::QRDBText FirmCity{this, "FirmCity", &PageHeader1};
    report::QRExpr FirmPhones{this, "FirmPhones", &PageHeader1};
    report::QRBand TitleBand1{this, "TitleBand1", &RepGar_Karta, report::BandType::Title};
    report::QRLabel NomerL{this, "NomerL", &TitleBand1};
    report::QRLabel DataL{this, "DataL", &TitleBand1};
    report::QRLabel KlientL{this, "KlientL", &TitleBand1};
    report::QRLabel AdresL{this, "AdresL", &TitleBand1};
    report::QRLabel FakturaL{this, "FakturaL", &TitleBand1};
    report::QRBand ColumnHeader1{this, "ColumnHeader1", &RepGar_Karta,
                                 report::BandType::ColumnHeader};
    report::QRBand DetailBand1{this, "DetailBand1", &RepGar_Karta, report::BandType::Detail};
    report::QRDBText No{this, "No", &DetailBand1};
    report::QRDBText Text{this, "Text", &DetailBand1};
    report::QRBand SummaryBand1{this, "SummaryBand1", &RepGar_Karta, report::BandType::Summary};
    report::QRLabel RSvText{this, "RSvText", &SummaryBand1};
    report::QRChildBand ChildBand1{this, "ChildBand1", &RepGar_Karta, &SummaryBand1};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &ChildBand1};
};

} // namespace printing
