// TQValKasKn: the portrait layout of the currency cash book: the opening row, the orders in the
// currency's quantities with their correspondent accounts, the turnovers, the total receipts and
// the closing balance.
#pragma once
#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace cash {

// Holds the report, its bands and their cells as plain members, each tied to its parent by the
// pointer it is constructed with. A caller creates the form, passes the rows and the figures, sets
// any other caption through the public labels, and then runs QuickRep1. Declaration order matters:
// the table precedes the report that reads it, the report precedes its bands, and each band
// precedes its labels.
class TQValKasKn : public ui::Form {
public:
    explicit TQValKasKn(ui::Component* owner);

    // KWidDoc, NDoc, Data, StopText, Prihod, Razhod, Smetka.
    data::MemTable ValKasaCDS;
    // Declared after ValKasaCDS, so it is destroyed first and never outlives the table it points
    // to.
    report::Report QuickRep1{this, "QuickRep1"};

    report::QRBand PageHeaderBand1{this, "PageHeaderBand1", &QuickRep1,
                                   report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &PageHeaderBand1};
    report::QRLabel F_Text{this, "F_Text", &PageHeaderBand1};
    report::QRSysData PageNo{this, "PageNo", &PageHeaderBand1};

    report::QRBand TitleBand1{this, "TitleBand1", &QuickRep1, report::BandType::Title};
    report::QRLabel LText{this, "LText", &TitleBand1};
    report::QRLabel LValKasaZa{this, "LValKasaZa", &TitleBand1};
    report::QRLabel QRLabel30{this, "QRLabel30", &TitleBand1};
    report::QRLabel LSaldoP{this, "LSaldoP", &TitleBand1};
    report::QRLabel LSaldoR{this, "LSaldoR", &TitleBand1};

    // The detail band mixes two sorts of cell: QRDBText reads its field by itself, while the
    // QRLabel cells get their text in the band's BeforePrint handler.
    report::QRBand DetailBand1{this, "DetailBand1", &QuickRep1, report::BandType::Detail};
    report::QRLabel Kind{this, "Kind", &DetailBand1};
    report::QRDBText NDoc{this, "NDoc", &DetailBand1};
    report::QRLabel Data{this, "Data", &DetailBand1};
    report::QRDBText StopText{this, "StopText", &DetailBand1};
    report::QRLabel Prihod{this, "Prihod", &DetailBand1};
    report::QRLabel Razhod{this, "Razhod", &DetailBand1};
    report::QRDBText Smetka{this, "Smetka", &DetailBand1};

    report::QRBand SummaryBand1{this, "SummaryBand1", &QuickRep1, report::BandType::Summary};
    report::QRLabel QRLabel31{this, "QRLabel31", &SummaryBand1};
    report::QRLabel DayPrihod{this, "DayPrihod", &SummaryBand1};
    report::QRLabel DayRazhod{this, "DayRazhod", &SummaryBand1};
    report::QRLabel QRLabel32{this, "QRLabel32", &SummaryBand1};
    report::QRLabel ObshtoPrihod{this, "ObshtoPrihod", &SummaryBand1};
    report::QRLabel QRLabel33{this, "QRLabel33", &SummaryBand1};
    report::QRLabel Ostatak{this, "Ostatak", &SummaryBand1};
    report::QRLabel KasierCap{this, "KasierCap", &SummaryBand1};
    report::QRLabel GlavSchetCap{this, "GlavSchetCap", &SummaryBand1};
    report::QRLabel F_GlavSchet{this, "F_GlavSchet", &SummaryBand1};

    report::QRBand PageFooterBand1{this, "PageFooterBand1", &QuickRep1,
                                   report::BandType::PageFooter};
    report::QRLabel MakerL{this, "MakerL", &PageFooterBand1};
    report::QRSysData PrintedAt{this, "PrintedAt", &PageFooterBand1};
    report::QRLabel ProductL{this, "ProductL", &PageFooterBand1};

    // The four server figures in the quantity mask, and the six captions.
    void SetFigures(double saldoPrihod, double saldoRazhod, double prihod, double razhod);
    // Replaces the printed orders; the source must carry the fields listed at ValKasaCDS.
    void SetRows(const data::DataSet& rows);

    // Called by the constructor itself, so callers needn't call it.
    void FormCreate();
};

} // namespace cash
