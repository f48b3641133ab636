// The route card of an order: one card with a tear-off stub per goods row, for the products that
// follow the order through production. Reads the print tables: the head HDtb and the rows RPrn.
#pragma once
#include <string>

#include "platform/data/Table.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

class TPrnMarshrutnaKarta_Frm : public ui::Form {
public:
    explicit TPrnMarshrutnaKarta_Frm(ui::Component* owner);
    void OpenPrintTables(const std::string& headTable, const std::string& rowsTable);
    // The preview in the layout's own window with its print-history key; "Няма  данни" instead
    // without rows.
    bool PreviewDocument();

    std::string HStr;

    data::Table HDtb;
    data::Table RPrn;
    report::Report QRep{this, "QRep"};
    report::QRBand QRBand1{this, "QRBand1", &QRep, report::BandType::Detail};
    // The card.
    report::QRImage Fimg{this, "Fimg", &QRBand1};
    report::QRDBText CardId{this, "CardId", &QRBand1};
    report::QRExpr OrderNo{this, "OrderNo", &QRBand1};
    report::QRDBText DateDoc{this, "DateDoc", &QRBand1};
    report::QRDBText Nm1{this, "Nm1", &QRBand1};
    report::QRDBText Addr1{this, "Addr1", &QRBand1};
    report::QRDBText Mol1{this, "Mol1", &QRBand1};
    report::QRDBText Text{this, "Text", &QRBand1};
    report::QRDBText Kol1{this, "Kol1", &QRBand1};
    report::QRDBText SrokPl{this, "SrokPl", &QRBand1};
    report::QRLabel EngText_H{this, "EngText_H", &QRBand1};
    report::QRLabel EKV_H{this, "EKV_H", &QRBand1};
    report::QRLabel TextAlt_H{this, "TextAlt_H", &QRBand1};
    report::QRLabel Color_H{this, "Color_H", &QRBand1};
    report::QRLabel Size_H{this, "Size_H", &QRBand1};
    // The stub.
    report::QRDBText StubId{this, "StubId", &QRBand1};
    report::QRExpr StubOrderNo{this, "StubOrderNo", &QRBand1};
    report::QRDBText StubDateDoc{this, "StubDateDoc", &QRBand1};
    report::QRDBText StubNm1{this, "StubNm1", &QRBand1};
    report::QRDBText StubAddr1{this, "StubAddr1", &QRBand1};
    report::QRDBText StubMol1{this, "StubMol1", &QRBand1};
    report::QRDBText StubText{this, "StubText", &QRBand1};
    report::QRDBText StubSrokPl{this, "StubSrokPl", &QRBand1};
    report::QRLabel EngText_F{this, "EngText_F", &QRBand1};
    report::QRLabel EKV_F{this, "EKV_F", &QRBand1};
    report::QRLabel TextAlt_F{this, "TextAlt_F", &QRBand1};
    report::QRLabel Color_F{this, "Color_F", &QRBand1};
    report::QRLabel Size_F{this, "Size_F", &QRBand1};
    report::QRImage TImg{this, "TImg", &QRBand1};
    report::QRLabel FirmLine{this, "FirmLine", &QRBand1};

    // Loads "Tmp.Bmp" and "Wrr.Bmp" from the program's folder; a missing or broken file leaves
    // its picture empty and the cards print without it.
    void FormCreate();

private:
    // Goods rows only; the five catalogue values of the product on card and stub.
    void CardBeforePrint(bool& print);
};

} // namespace printing
