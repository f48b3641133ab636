// TFRepKasKn: the portrait layout of the leva cash book of a day or a period: the opening row,
// the documents (optionally grouped by day with each day's opening and turnovers), the
// turnovers, the total receipts and the closing balance, the cashier and the accountant.
#pragma once
#include <map>
#include <utility>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace cash {

class TFRepKasKn : public ui::Form {
public:
    explicit TFRepKasKn(ui::Component* owner);

    // The server's rows: MD_Text, NDoc, Data, StopText, Prihod, Razhod, KWidDoc, NNDoc.
    data::MemTable QKasaCDS;
    report::Report KasKnQR{this, "KasKnQR"};

    report::QRBand QRBand4{this, "QRBand4", &KasKnQR, report::BandType::PageHeader};
    report::QRLabel PathL{this, "PathL", &QRBand4};
    report::QRLabel FText{this, "FText", &QRBand4};
    report::QRChildBand ChildBand1{this, "ChildBand1", &KasKnQR, &QRBand4};

    report::QRBand QRBand1{this, "QRBand1", &KasKnQR, report::BandType::Title};
    report::QRLabel AZagl{this, "AZagl", &QRBand1};
    report::QRLabel KasierL{this, "KasierL", &QRBand1};
    report::QRLabel LKlon{this, "LKlon", &QRBand1};
    report::QRLabel QTextNach{this, "QTextNach", &QRBand1};
    report::QRLabel SaldoPrihod{this, "SaldoPrihod", &QRBand1};
    report::QRLabel SaldoRazhod{this, "SaldoRazhod", &QRBand1};

    report::QRGroup DayBand{this, "DayBand", &KasKnQR};
    report::QRLabel DayCap{this, "DayCap", &DayBand};
    report::QRLabel DayDate{this, "DayDate", &DayBand};
    report::QRLabel DSaldoCap{this, "DSaldoCap", &DayBand};
    report::QRLabel DSaldo{this, "DSaldo", &DayBand};

    report::QRBand DetailBnd{this, "DetailBnd", &KasKnQR, report::BandType::Detail};
    report::QRDBText MD_Text{this, "MD_Text", &DetailBnd};
    report::QRDBText NDoc{this, "NDoc", &DetailBnd};
    report::QRLabel Data{this, "Data", &DetailBnd};
    report::QRDBText StopText{this, "StopText", &DetailBnd};
    report::QRLabel Prihod{this, "Prihod", &DetailBnd};
    report::QRLabel Razhod{this, "Razhod", &DetailBnd};

    report::QRBand FTBand{this, "FTBand", &KasKnQR, report::BandType::GroupFooter};
    report::QRLabel FTCap{this, "FTCap", &FTBand};
    report::QRLabel FTPrihod{this, "FTPrihod", &FTBand};
    report::QRLabel FTRazhod{this, "FTRazhod", &FTBand};

    report::QRBand QRBand2{this, "QRBand2", &KasKnQR, report::BandType::Summary};
    report::QRLabel QTextOb{this, "QTextOb", &QRBand2};
    report::QRLabel DayPrihod{this, "DayPrihod", &QRBand2};
    report::QRLabel DayRazhod{this, "DayRazhod", &QRBand2};
    report::QRLabel ObshtoCap{this, "ObshtoCap", &QRBand2};
    report::QRLabel ObshtoPrihod{this, "ObshtoPrihod", &QRBand2};
    report::QRLabel QTextKraj{this, "QTextKraj", &QRBand2};
    report::QRLabel Ostatak{this, "Ostatak", &QRBand2};
    report::QRLabel KasierCap{this, "KasierCap", &QRBand2};
    report::QRLabel KasierL1{this, "KasierL1", &QRBand2};
    report::QRLabel GlavSchetCap{this, "GlavSchetCap", &QRBand2};
    report::QRLabel GlavSchet{this, "GlavSchet", &QRBand2};

    report::QRBand QRBand5{this, "QRBand5", &KasKnQR, report::BandType::PageFooter};
    report::QRLabel MakerL{this, "MakerL", &QRBand5};
    report::QRSysData PrintedAt{this, "PrintedAt", &QRBand5};
    report::QRLabel ProductL{this, "ProductL", &QRBand5};

    // The four server figures; the six captions follow from them.
    void SetFigures(double saldoPrihod, double saldoRazhod, double prihod, double razhod);
    // The rows, indexed by the fields ("Data;KWidDoc;NNDoc"), with the day groups on or off.
    void SetRows(const data::DataSet& rows, const std::string& index, bool details, bool days);
    // The closing balance of the figures.
    double Closing() const { return closing_; }
    std::string PreviewCaption;

    void FormCreate();

private:
    void SetUpReport();
    void BuildPageHeader(int w);
    void BuildTitle(int w);
    void BuildDayBands();
    void BuildSummary(int w);

    double opening_ = 0, closing_ = 0;
    // Per day (as a date number): the receipts and payments of the day.
    std::map<long long, std::pair<double, double>> days_;
    long long currentDay_ = 0;
    double running_ = 0;
};

} // namespace cash
