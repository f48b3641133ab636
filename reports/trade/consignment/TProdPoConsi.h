// TProdPoConsi: the portrait layout of consigned goods sold and not paid: per customer the
// goods with the net quantity, the unit price (0 without quantity) and the value, the customer's
// totals and the total of all.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TProdPoConsi : public report::TFormR_M {
public:
    explicit TProdPoConsi(ui::Component* owner);

    // Cust, St, MatTxt, Mrk, SDT, SKT, KDT, KKT, ValTxt.
    data::MemTable RepMemTB;

    report::QRLabel PeriodL{this, "PeriodL", &QRBand1};

    report::QRGroup CustGroup{this, "CustGroup", &R833};
    report::QRChildBand CustChild{this, "CustChild", &R833, &CustGroup};
    report::QRLabel CustL{this, "CustL", &CustChild};
    report::QRLabel CustCap{this, "CustCap", &CustChild};
    std::array<std::unique_ptr<report::QRLabel>, 6> Heads;

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRDBText St{this, "St", &Detail};
    report::QRDBText MatTxt{this, "MatTxt", &Detail};
    report::QRDBText Mrk{this, "Mrk", &Detail};
    report::QRLabel Kol{this, "Kol", &Detail};
    report::QRLabel Price{this, "Price", &Detail};
    report::QRLabel Suma{this, "Suma", &Detail};

    report::QRBand CustFooter{this, "CustFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel CustTotalL{this, "CustTotalL", &CustFooter};
    report::QRLabel CustKol{this, "CustKol", &CustFooter};
    report::QRDBText ValTxt{this, "ValTxt", &CustFooter};
    report::QRLabel CustSuma{this, "CustSuma", &CustFooter};

    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &Summary};
    report::QRLabel TotalKol{this, "TotalKol", &Summary};
    report::QRLabel TotalSuma{this, "TotalSuma", &Summary};

    // The names of the customers by code (the code alone when none).
    std::map<std::string, std::string> CustomerNames;
    std::string PreviewCaption;

    void SetRows(const data::DataSet& rows);

private:
    double custKol_ = 0, custSuma_ = 0, totalKol_ = 0, totalSuma_ = 0;
};

} // namespace trade
