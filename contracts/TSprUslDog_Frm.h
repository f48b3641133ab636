// The report of running service contracts ("Договори по услуги"): one line per contract, by unit,
// customer and number. Portrait A4 over the dataset Dog.
#pragma once
#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace contracts {

class TSprUslDog_Frm : public ui::Form {
public:
    explicit TSprUslDog_Frm(ui::Component* owner);

    data::MemTable Dog;
    report::Report QRep{this, "QRep"};

    report::QRBand PageHeaderBand1{this, "PageHeaderBand1", &QRep, report::BandType::PageHeader};
    report::QRLabel QRLabel1{this, "QRLabel1", &PageHeaderBand1};
    report::QRLabel F_Text{this, "F_Text", &PageHeaderBand1};

    report::QRBand ColumnHeaderBand1{this, "ColumnHeaderBand1", &QRep,
                                     report::BandType::ColumnHeader};
    report::QRLabel QRLabel2{this, "QRLabel2", &ColumnHeaderBand1};
    report::QRLabel QRLabel3{this, "QRLabel3", &ColumnHeaderBand1};
    report::QRLabel QRLabel4{this, "QRLabel4", &ColumnHeaderBand1};
    report::QRLabel QRLabel5{this, "QRLabel5", &ColumnHeaderBand1};
    report::QRLabel QRLabel6{this, "QRLabel6", &ColumnHeaderBand1};
    report::QRLabel QRLabel7{this, "QRLabel7", &ColumnHeaderBand1};

    report::QRBand DetailBand1{this, "DetailBand1", &QRep, report::BandType::Detail};
    report::QRDBText DbID{this, "DbID", &DetailBand1};
    report::QRDBText DbData{this, "DbData", &DetailBand1};
    report::QRDBText DbKlient{this, "DbKlient", &DetailBand1};
    report::QRDBText DbText{this, "DbText", &DetailBand1};
    report::QRDBText DbZveno{this, "DbZveno", &DetailBand1};
    report::QRDBText DbSuma{this, "DbSuma", &DetailBand1};

    void QRepPreview();
};

} // namespace contracts
