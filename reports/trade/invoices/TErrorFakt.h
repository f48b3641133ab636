// TErrorFakt: the layout of the sales invoices that hold a row of kind 29: per invoice its
// number, date, document type, archive numbers, customer and total.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TErrorFakt : public report::TFormR_M {
public:
    explicit TErrorFakt(ui::Component* owner);

    // The invoices' head rows: SARN (number), SUD (date), NED, SAR1, SAR2, BelR (customer) and
    // the total as Godina (its whole part, with the sign) and Mesec (its hundredths).
    data::MemTable TB;

    report::QRLabel Titl{this, "Titl", &QRBand1};
    report::QRLabel per{this, "per", &QRBand1};

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRLabel SarnL{this, "SarnL", &Detail};
    report::QRLabel SudL{this, "SudL", &Detail};
    report::QRLabel NedL{this, "NedL", &Detail};
    report::QRLabel ArchiveL{this, "ArchiveL", &Detail};
    report::QRLabel CustomerL{this, "CustomerL", &Detail};
    report::QRLabel TotalL{this, "TotalL", &Detail};

    std::string PreviewCaption;

    // Takes the rows; the customers' names are read from the customer catalogue as they print.
    void SetRows(const data::DataSet& rows);
};

// The total kept as its whole part and hundredths, as the layout prints it: "1234.05", "-12.50".
std::string InvoiceTotalText(long long whole, long long hundredths);

} // namespace trade
