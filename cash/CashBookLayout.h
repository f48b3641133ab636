// The printed cash book of a day or a period, in leva (TKasKnRF, the 501 book) or in a currency
// (TQValKasKn): the opening row, the orders with their kind and correspondent accounts, the
// turnovers, the total receipts and the closing balance. The currency is an option of the one
// layout: its figures are in the quantity mask with zero cells left empty, and its kind column
// reads "ПКО" or "РКО" from the order's kind.
#pragma once
#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace cash {

enum class CashBookCurrency { Leva, Foreign };

// A column of a printed cash book: its left edge and width.
struct BookColumn {
    int Left, Width;
};

// A cell in its column at top, shrinking to fit; right-aligned for amounts.
void PlaceBookCell(report::QRCustomLabel& l, const BookColumn& c, int top, bool right = false);

// The heads over the first six columns of a cash book in the title band (Head1, Head2, ...):
// the document with its kind, number, date and text, the amount with its receipt and payment.
// Returns the number of heads placed.
int PlaceCashBookHeads(report::QRBand& band, const BookColumn (&cols)[6]);

class CashBookLayout : public ui::Form {
    // First, so that the parts below can take their names from it.
    const CashBookCurrency currency_;

public:
    CashBookLayout(ui::Component* owner, CashBookCurrency currency);

    bool InCurrency() const { return currency_ == CashBookCurrency::Foreign; }

    // The rows: MDS_Text, NDoc, Data, StopText, Prihod, Razhod, Smetka, KWidDoc.
    data::MemTable KasKnTb;
    report::Report KasKnQR{this, "KasKnQR"};

    report::QRBand QRBand4{this, "QRBand4", &KasKnQR, report::BandType::PageHeader};
    report::QRLabel FirmL{this, "FirmL", &QRBand4};
    report::QRLabel PathL{this, "PathL", &QRBand4};
    report::QRSysData PageNo{this, "PageNo", &QRBand4};

    report::QRBand QRBand1{this, "QRBand1", &KasKnQR, report::BandType::Title};
    report::QRLabel KasaZa{this, "KasaZa", &QRBand1};
    report::QRLabel MesGodL{this, "MesGodL", &QRBand1};
    report::QRLabel KasierL{this, "KasierL", &QRBand1};
    report::QRLabel NachCap{this, "NachCap", &QRBand1};
    report::QRLabel SaldoPrihod{this, "SaldoPrihod", &QRBand1};
    report::QRLabel SaldoRazhod{this, "SaldoRazhod", &QRBand1};

    report::QRBand QRBand3{this, "QRBand3", &KasKnQR, report::BandType::Detail};
    report::QRLabel Kind{this, InCurrency() ? "Kind" : "MDS_Text", &QRBand3};
    report::QRDBText NDoc{this, "NDoc", &QRBand3};
    report::QRLabel Data{this, "Data", &QRBand3};
    report::QRDBText StopText{this, "StopText", &QRBand3};
    report::QRLabel Prihod{this, "Prihod", &QRBand3};
    report::QRLabel Razhod{this, "Razhod", &QRBand3};
    report::QRDBText Smetka{this, "Smetka", &QRBand3};

    report::QRBand QRBand2{this, "QRBand2", &KasKnQR, report::BandType::Summary};
    report::QRLabel ObCap{this, "ObCap", &QRBand2};
    report::QRLabel DayPrihod{this, "DayPrihod", &QRBand2};
    report::QRLabel DayRazhod{this, "DayRazhod", &QRBand2};
    report::QRLabel ObshtoCap{this, "ObshtoCap", &QRBand2};
    report::QRLabel ObshtoPrihod{this, "ObshtoPrihod", &QRBand2};
    report::QRLabel KrajCap{this, "KrajCap", &QRBand2};
    report::QRLabel Ostatak{this, "Ostatak", &QRBand2};
    report::QRLabel KasierCap{this, "KasierCap", &QRBand2};
    report::QRLabel GlavSchetCap{this, "GlavSchetCap", &QRBand2};
    report::QRLabel FSchet_Text{this, "FSchet_Text", &QRBand2};

    report::QRBand QRBand5{this, "QRBand5", &KasKnQR, report::BandType::PageFooter};
    report::QRLabel MakerL{this, "MakerL", &QRBand5};
    report::QRSysData PrintedAt{this, "PrintedAt", &QRBand5};
    report::QRLabel ProductL{this, "ProductL", &QRBand5};

    // The four figures of the book: the openings, the turnovers, the total receipts and the
    // closing balance.
    void SetFigures(double saldoPrihod, double saldoRazhod, double prihod, double razhod);
    // The rows in date order.
    void SetRows(const data::DataSet& rows);

private:
    // A figure in the book's mask.
    std::string Figure(double v) const;
};

} // namespace cash
