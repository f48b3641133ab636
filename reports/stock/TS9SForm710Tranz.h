// TS9SForm710Tranz: the printed stock movement card by transactions: the title with the
// warehouse, the article, the period and the opening; one line per transaction, optionally
// grouped by accounting date; the totals of the period and the closing.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace stock {

class TS9SForm710Tranz : public ui::Form {
public:
    explicit TS9SForm710Tranz(ui::Component* owner);

    // The card's rows, ordered by the accounting date.
    data::MemTable RepCDS;

    report::Report QuickRep1{this, "QuickRep1"};
    report::QRBand TitleBand{this, "TitleBand", &QuickRep1, report::BandType::Title};
    report::QRLabel QRLabel1{this, "QRLabel1", &TitleBand};
    report::QRLabel SKL{this, "SKL", &TitleBand};
    report::QRLabel MatN{this, "MatN", &TitleBand};
    report::QRLabel OtL{this, "OtL", &TitleBand};
    report::QRLabel OTData{this, "OTData", &TitleBand};
    report::QRLabel DoL{this, "DoL", &TitleBand};
    report::QRLabel DoData{this, "DoData", &TitleBand};
    report::QRLabel BegL{this, "BegL", &TitleBand};
    report::QRLabel KOlBeg{this, "KOlBeg", &TitleBand};
    report::QRLabel StoBeg{this, "StoBeg", &TitleBand};
    report::QRLabel EdCenaNach{this, "EdCenaNach", &TitleBand};

    report::QRBand HeadBand{this, "HeadBand", &QuickRep1, report::BandType::ColumnHeader};
    std::array<std::unique_ptr<report::QRLabel>, 8> Heads;
    report::QRGroup DateBand{this, "DateBand", &QuickRep1};
    report::QRBand DataBand{this, "DataBand", &QuickRep1, report::BandType::Detail};
    report::QRLabel DateL{this, "DateL", &DataBand};
    report::QRLabel NedL{this, "NedL", &DataBand};
    report::QRLabel DocL{this, "DocL", &DataBand};
    report::QRLabel PrihKol{this, "PrihKol", &DataBand};
    report::QRLabel PrihStoin{this, "PrihStoin", &DataBand};
    report::QRLabel RazhKol{this, "RazhKol", &DataBand};
    report::QRLabel RazhStoin{this, "RazhStoin", &DataBand};
    report::QRLabel DescrL{this, "DescrL", &DataBand};
    report::QRBand DateFooter{this, "DateFooter", &QuickRep1, report::BandType::GroupFooter};
    report::QRLabel DateSumPrih{this, "DateSumPrih", &DateFooter};
    report::QRLabel DateSumRazh{this, "DateSumRazh", &DateFooter};
    report::QRBand Summary{this, "Summary", &QuickRep1, report::BandType::Summary};
    report::QRLabel NoMoveL{this, "NoMoveL", &Summary};
    report::QRLabel SumPrih{this, "SumPrih", &Summary};
    report::QRLabel SumRazh{this, "SumRazh", &Summary};
    report::QRLabel EndL{this, "EndL", &Summary};
    report::QRLabel KolEnd{this, "KolEnd", &Summary};
    report::QRLabel StoEnd{this, "StoEnd", &Summary};
    report::QRLabel EdCenaKrai{this, "EdCenaKrai", &Summary};

    // The band of "no movements": the summary says so when the card has no rows.
    bool NoMoveBand = false;
    // Quantities only: the value items print nothing.
    bool ValuesHidden = false;

private:
    double dayIn_[2] = {0, 0}, dayOut_[2] = {0, 0}, in_[2] = {0, 0}, out_[2] = {0, 0};
};

} // namespace stock
