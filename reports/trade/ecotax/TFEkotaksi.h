// TFEkotaksi: the commercial packaging kinds, A4 portrait: per packaging its code, name and
// product tax, then its components with their unit, quantity and taxes.
#pragma once
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TFEkotaksi : public report::TFormR_M {
public:
    explicit TFEkotaksi(ui::Component* owner);

    // WTEkotaxi: OpakowkaID, NRed, OtpadakID, Ime, OEkotax, Kol, St, Text_Text, Mjarka, EkTak1.
    data::MemTable T1;
    report::QRLabel TitleL{this, "TitleL", &QRBand1};
    report::QRLabel SubTitleL{this, "SubTitleL", &QRBand1};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRGroup PackGroup{this, "PackGroup", &R833};
    report::QRLabel PackL{this, "PackL", &PackGroup};
    report::QRLabel PackTaxL{this, "PackTaxL", &PackGroup};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};

private:
    std::vector<report::QRLabel*> cells_;
};

} // namespace trade
