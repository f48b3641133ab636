// TDostSmRF and TKlientiSmRF: the layouts of payables and receivables by account: per account
// its contragents with the debt, the paid and the remainder up to the month (DtNach + DtM2 and
// KtNach + KtM2 of the month's turnover sheet), the account's totals and the report's.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TDostSmRF : public report::TFormR_M {
public:
    explicit TDostSmRF(ui::Component* owner);

    // Smetka, Ms_Text, NDost, Text_Text, Addr, DtNach, KtNach, DtM2, KtM2.
    data::MemTable DostSmTb;

    report::QRLabel MesGodL{this, "MesGodL", &QRBand1};
    report::QRChildBand ChildBand1{this, "ChildBand1", &R833, &QRBand2};

    report::QRGroup AccountBand{this, "AccountBand", &R833};
    report::QRLabel AccountL{this, "AccountL", &AccountBand};

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRDBText NDost{this, "NDost", &Detail};
    report::QRDBText Text_Text{this, "Text_Text", &Detail};
    report::QRDBText Addr{this, "Addr", &Detail};
    report::QRLabel DebtL{this, "DebtL", &Detail};
    report::QRLabel PaidL{this, "PaidL", &Detail};
    report::QRLabel RestL{this, "RestL", &Detail};

    report::QRBand AccountFooter{this, "AccountFooter", &R833, report::BandType::GroupFooter};
    std::array<std::unique_ptr<report::QRLabel>, 3> AccountSums;
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel TotalL{this, "TotalL", &Summary};
    std::array<std::unique_ptr<report::QRLabel>, 3> TotalSums;
    report::QRLabel AccountantL{this, "AccountantL", &Summary};

    std::string PreviewCaption;

    void SetRows(const data::DataSet& rows);

protected:
    TDostSmRF(ui::Component* owner, std::string name, bool customers);

private:
    bool customers_;
    std::array<double, 3> account_{}, total_{};
    std::vector<std::unique_ptr<report::QRLabel>> captions_;
    void Build();
};

// The customers' form: receivable = DtNach + DtM2, paid = KtNach + KtM2, and the column numbers
// repeated from page 2.
class TKlientiSmRF : public TDostSmRF {
public:
    explicit TKlientiSmRF(ui::Component* owner);
};

} // namespace trade
