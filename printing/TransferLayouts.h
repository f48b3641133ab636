// The transfer between warehouses for dot-matrix printers: the head, the rows and the firm from
// the caller's tables, a plain bordered grid, and its own shared preview window.
#pragma once

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

class TPrnMatrixSklRazp_Frm : public ui::Form {
public:
    explicit TPrnMatrixSklRazp_Frm(ui::Component* owner);
    // Head, RowTb and Firma with their fields and no rows (emptied when made before).
    void CreateTables();
    // The preview in a newly made shared window; the head and summary print over no rows too.
    bool PreviewDocument();

    // Head: NomDoc, Date, PrNoSkl, PrNameSkl, PrMol, PolNoZve, PolNameZve, PolMol (text).
    data::MemTable Head;
    // Rows: NoMat, NameMat, Mesure (text), Amount, Price, Value.
    data::MemTable RowTb;
    // The firm: F_text, City.
    data::MemTable Firma;
    report::Report QRep{this, "QRep"};
    report::QRBand Title{this, "Title", &QRep, report::BandType::Title};
    report::QRLabel DocType{this, "DocType", &Title};
    report::QRExpr FirmaE{this, "FirmaE", &Title};
    report::QRExpr NomE{this, "NomE", &Title};
    report::QRExpr PredalE{this, "PredalE", &Title};
    report::QRExpr PrielE{this, "PrielE", &Title};
    report::QRExpr PrMolE{this, "PrMolE", &Title};
    report::QRExpr PolMolE{this, "PolMolE", &Title};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &QRep, report::BandType::Detail};
    report::QRLabel Rnum{this, "Rnum", &Detail};
    report::QRDBText NoMat{this, "NoMat", &Detail};
    report::QRDBText NameMat{this, "NameMat", &Detail};
    report::QRDBText Mesure{this, "Mesure", &Detail};
    report::QRDBText Amount{this, "Amount", &Detail};
    report::QRDBText Price{this, "Price", &Detail};
    report::QRDBText Value{this, "Value", &Detail};
    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    report::QRExpr SumAmount{this, "SumAmount", &Summary};
    report::QRExpr SumValue{this, "SumValue", &Summary};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &Summary};
    report::QRLabel MakerL{this, "MakerL", &Summary};
    report::QRSysData Printed{this, "Printed", &Summary};
};

} // namespace printing
