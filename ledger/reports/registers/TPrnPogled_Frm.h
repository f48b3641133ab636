// TPrnPogled_Frm: the portrait print of the account view: the account with its levels and the
// period, the opening, the year's and the month's turnovers and the balance now in values (and
// quantities when the view shows them), then one line per month with the period's totals.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

class TPrnPogled_Frm : public report::TFormR_M {
public:
    explicit TPrnPogled_Frm(ui::Component* owner);

    // The monthly lines: Klon (the month's name), Sdt, SKt, KDt, KKt.
    data::MemTable pogled;

    report::QRLabel Smetka{this, "Smetka", &QRBand1};
    report::QRLabel An1Name{this, "An1Name", &QRBand1};
    report::QRLabel An2Name{this, "An2Name", &QRBand1};
    report::QRLabel An3Name{this, "An3Name", &QRBand1};
    report::QRLabel An4Name{this, "An4Name", &QRBand1};
    report::QRLabel An5Name{this, "An5Name", &QRBand1};
    report::QRLabel Period{this, "Period", &QRBand1};

    report::QRChildBand TitleChild{this, "TitleChild", &R833, &QRBand1};
    report::QRLabel SDtH{this, "SDtH", &TitleChild};
    report::QRLabel SKtH{this, "SKtH", &TitleChild};
    report::QRLabel KDtH{this, "KDtH", &TitleChild};
    report::QRLabel KKtH{this, "KKtH", &TitleChild};
    report::QRLabel SNG_Dt{this, "SNG_Dt", &TitleChild};
    report::QRLabel SNG_KT{this, "SNG_KT", &TitleChild};
    report::QRLabel OBR_DT{this, "OBR_DT", &TitleChild};
    report::QRLabel OBR_KT{this, "OBR_KT", &TitleChild};
    report::QRLabel MOBR_DT{this, "MOBR_DT", &TitleChild};
    report::QRLabel MOBR_KT{this, "MOBR_KT", &TitleChild};
    report::QRLabel SLD_DT{this, "SLD_DT", &TitleChild};
    report::QRLabel SLD_KT{this, "SLD_KT", &TitleChild};
    report::QRLabel KSNG_Dt{this, "KSNG_Dt", &TitleChild};
    report::QRLabel KSNG_KT{this, "KSNG_KT", &TitleChild};
    report::QRLabel KOBR_DT{this, "KOBR_DT", &TitleChild};
    report::QRLabel KOBR_KT{this, "KOBR_KT", &TitleChild};
    report::QRLabel KMOBR_DT{this, "KMOBR_DT", &TitleChild};
    report::QRLabel KMOBR_KT{this, "KMOBR_KT", &TitleChild};
    report::QRLabel KSLD_DT{this, "KSLD_DT", &TitleChild};
    report::QRLabel KSLD_KT{this, "KSLD_KT", &TitleChild};

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRDBText Klon{this, "Klon", &Detail};
    report::QRDBText Sdt{this, "Sdt", &Detail};
    report::QRDBText SKt{this, "SKt", &Detail};
    report::QRDBText KDt{this, "KDt", &Detail};
    report::QRDBText KKt{this, "KKt", &Detail};
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel SumL{this, "SumL", &Summary};
    report::QRExpr SumSDt{this, "SumSDt", &Summary};
    report::QRExpr SumSKt{this, "SumSKt", &Summary};
    report::QRExpr SumKDt{this, "SumKDt", &Summary};
    report::QRExpr SumKKt{this, "SumKKt", &Summary};

    // Shows or hides every quantity heading, label and column.
    void SetQuantities(bool on);

private:
    std::vector<std::unique_ptr<report::QRLabel>> heads_;
    std::vector<report::QRCustomLabel*> quantityItems_;
};

// What the account view shows, as texts, and its monthly rows.
struct AccountViewPrint {
    int Year = 0, Month = 0;
    std::string Account; // the account and its name
    std::array<std::string, 5> Levels;
    // The opening, the year, the month and now: Dt and Kt of each.
    std::array<std::string, 8> Values;
    bool Quantities = false;
    std::array<std::string, 8> QuantityValues;
    struct MonthRow {
        std::string Name;
        double SDt = 0, SKt = 0, KDt = 0, KKt = 0;
    };
    std::vector<MonthRow> Months;
};

// The print previewed; "Няма  данни" without monthly rows.
void PrintAccountView(const AccountViewPrint& view);

} // namespace ledger
