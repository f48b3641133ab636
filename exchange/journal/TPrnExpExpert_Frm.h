// The print of the journal of entered documents: landscape, the list's columns under their
// headings, the rows shaded in turn.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace exchange {

// Holds both the rows and the layout of one print: TB is the data, QRep the report that reads it,
// and the bands and printables below are its parts. After construction the layout is complete but
// the table and some captions are empty, so the user of the form fills TB through CopyJournal,
// sets PathL and FCap, and then calls Preview.
class TPrnExpExpert_Frm : public ui::Form {
public:
    explicit TPrnExpExpert_Frm(ui::Component* owner);

    // The journal's rows into TB (the archive numbers joined by "-").
    void CopyJournal(data::DataSet& journal);
    void Preview();

    // Declared before QRep, which keeps a pointer to it: members are destroyed in reverse order,
    // so the report goes before its table.
    data::MemTable TB;
    report::Report QRep{this, "QRep"};
    report::QRBand PHD{this, "PHD", &QRep, report::BandType::PageHeader};
    report::QRLabel F_Text{this, "F_Text", &PHD};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PHD};
    report::QRSysData PageNo{this, "PageNo", &PHD};
    report::QRLabel PathL{this, "PathL", &PHD};
    report::QRBand TitleBnd{this, "TitleBnd", &QRep, report::BandType::Title};
    report::QRLabel TitleL{this, "TitleL", &TitleBnd};
    report::QRLabel FCap{this, "FCap", &TitleBnd};
    report::QRBand ColBnd{this, "ColBnd", &QRep, report::BandType::ColumnHeader};
    report::QRBand DtBnd{this, "DtBnd", &QRep, report::BandType::Detail};
    // The name strings of the detail fields match TB's columns, and the tests look printed values
    // up by these names.
    report::QRDBText godina{this, "godina", &DtBnd};
    report::QRDBText mesec{this, "mesec", &DtBnd};
    report::QRDBText ned{this, "ned", &DtBnd};
    report::QRDBText Arh{this, "Arh", &DtBnd};
    report::QRDBText UserID{this, "UserID", &DtBnd};
    report::QRDBText Real_DT{this, "Real_DT", &DtBnd};
    report::QRDBText VidDoc{this, "VidDoc", &DtBnd};
    report::QRDBText ndoc{this, "ndoc", &DtBnd};
    report::QRDBText datadoc{this, "datadoc", &DtBnd};
    report::QRDBText datasch{this, "datasch", &DtBnd};
    report::QRDBText npapka{this, "npapka", &DtBnd};
    report::QRDBText Storno{this, "Storno", &DtBnd};
    report::QRDBText VidVal{this, "VidVal", &DtBnd};
    report::QRDBText vkurs{this, "vkurs", &DtBnd};
    report::QRDBText StArh{this, "StArh", &DtBnd};
    report::QRDBText mas{this, "mas", &DtBnd};
    report::QRBand PFt{this, "PFt", &QRep, report::BandType::PageFooter};
    report::QRSysData Printed{this, "Printed", &PFt};

    bool CFl = false; // the next row shaded
};

} // namespace exchange
