// TPoValuti: the total remainder under protocols per customer and currency.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TPoValuti : public report::TFormR_M {
public:
    explicit TPoValuti(ui::Component* owner);

    // The table ObPoValuti: Cust, WidVal, suma, with CustTxt, ValTxt (name) and ValS (short).
    data::MemTable Rows;

    report::QRGroup CustGroup{this, "CustGroup", &R833};
    report::QRChildBand CustChild{this, "CustChild", &R833, &CustGroup};
    report::QRLabel CustL{this, "CustL", &CustChild};
    report::QRLabel CustCap{this, "CustCap", &CustChild};
    std::array<std::unique_ptr<report::QRLabel>, 4> Heads;
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    std::array<std::unique_ptr<report::QRLabel>, 4> Cells;

    std::string PreviewCaption;
    // The currencies' names by kind.
    std::map<std::string, std::string> CurrencyNames;

    // One row per customer and currency of the work table, suma the sum of Kol x ValCena.
    void SetRows(data::DataSet& rows);
};

} // namespace trade
