// TFR_M409 and TFR_M409_1: the goods invoiced and not issued, per customer and invoice (409) and
// per account and article (500), each row with its invoiced, issued and remaining quantity.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

// The kind of an account of the three: 30 materials, 33 goods, any other finished products.
struct InvoicedNotIssuedKinds {
    std::string Materials, Goods;
    // "M", "С", "ГП" (short) or "Mатериали", "Стоки", "Готова продукция".
    std::string Of(const std::string& account, bool shortName) const;
};

class TFR_M409 : public report::TFormR_M {
public:
    explicit TFR_M409(ui::Component* owner);

    // Cust, Fakt, Stoka, Smetka, ObDt, ObKt, Ost, KlT, StokaT, MrkaTT.
    data::MemTable Temp_409;
    InvoicedNotIssuedKinds Kinds;

    report::QRGroup CustGroup{this, "CustGroup", &R833};
    report::QRLabel CustL{this, "CustL", &CustGroup};
    report::QRLabel CustCap{this, "CustCap", &CustGroup};
    report::QRGroup FaktGroup{this, "FaktGroup", &R833};
    report::QRLabel FaktL{this, "FaktL", &FaktGroup};
    report::QRLabel FaktCap{this, "FaktCap", &FaktGroup};
    report::QRLabel KolHead{this, "KolHead", &FaktGroup};
    std::array<std::unique_ptr<report::QRLabel>, 7> Heads;
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    std::array<std::unique_ptr<report::QRLabel>, 7> Cells;
    report::QRBand FaktFooter{this, "FaktFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel FaktTotalL{this, "FaktTotalL", &FaktFooter};
    std::array<std::unique_ptr<report::QRLabel>, 3> Totals;
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel LegendL{this, "LegendL", &Summary};
    report::QRLabel Legend{this, "Legend", &Summary};

    void SetRows(data::DataSet& rows);

private:
    std::array<double, 3> sums_{};
};

class TFR_M409_1 : public report::TFormR_M {
public:
    explicit TFR_M409_1(ui::Component* owner);

    // Cust, Fakt, Stoka, Smetka, ObDt, ObKt, Ost, KlientText, StokaT, ordered by account,
    // article and invoice.
    data::MemTable Query1;
    InvoicedNotIssuedKinds Kinds;

    report::QRGroup SmetkaGroup{this, "SmetkaGroup", &R833};
    report::QRLabel KindCap{this, "KindCap", &SmetkaGroup};
    report::QRLabel KolHead{this, "KolHead", &SmetkaGroup};
    std::array<std::unique_ptr<report::QRLabel>, 6> Heads;
    report::QRGroup StokaGroup{this, "StokaGroup", &R833};
    report::QRLabel StokaCap{this, "StokaCap", &StokaGroup};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    std::array<std::unique_ptr<report::QRLabel>, 6> Cells;
    report::QRBand StokaFooter{this, "StokaFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel StokaTotalL{this, "StokaTotalL", &StokaFooter};
    std::array<std::unique_ptr<report::QRLabel>, 3> StokaTotals;
    report::QRBand SmetkaFooter{this, "SmetkaFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel SmetkaTotalL{this, "SmetkaTotalL", &SmetkaFooter};
    std::array<std::unique_ptr<report::QRLabel>, 3> SmetkaTotals;

    void SetRows(data::DataSet& rows);

private:
    std::array<double, 3> stoka_{}, smetka_{};
};

} // namespace trade
