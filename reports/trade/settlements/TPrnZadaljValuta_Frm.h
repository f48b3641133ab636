// TPrnZadaljValuta_Frm: the landscape layout of debts in currency by invoice: per contragent its
// invoices with the currency, the currency amount, the rate and the leva value, the paid and the
// remainder in currency and in leva, the contragent's and the report's six sums. Designed for
// customers (the invoice on the debit); SwapSides gives the suppliers' form.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TPrnZadaljValuta_Frm : public report::TFormR_M {
public:
    explicit TPrnZadaljValuta_Frm(ui::Component* owner);

    // An1, An2, Text_Text, OtData, SrokPl, SText, ValKurs, KolDt, KolKt, SumDt, SumKt.
    data::MemTable MemTB;

    report::QRLabel MesGodL{this, "MesGodL", &QRBand1};
    report::QRLabel VidValutaL{this, "VidValutaL", &QRBand1};
    report::QRLabel FilterCap{this, "FilterCap", &QRBand1};
    report::QRLabel ObhvatL{this, "ObhvatL", &QRBand1};
    report::QRBand ColumnHeads{this, "ColumnHeads", &R833, report::BandType::ColumnHeader};

    report::QRGroup ContragentBand{this, "ContragentBand", &R833};
    report::QRLabel ContragentCap{this, "ContragentCap", &ContragentBand};
    report::QRLabel ContragentL{this, "ContragentL", &ContragentBand};

    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRDBText An2{this, "An2", &Detail};
    report::QRLabel OtDataL{this, "OtDataL", &Detail};
    report::QRLabel SrokPlL{this, "SrokPlL", &Detail};
    report::QRDBText SText{this, "SText", &Detail};
    report::QRLabel FktVal{this, "FktVal", &Detail};
    report::QRLabel ValKursL{this, "ValKursL", &Detail};
    report::QRLabel LevovaRSt{this, "LevovaRSt", &Detail};
    report::QRLabel PlatenoVal{this, "PlatenoVal", &Detail};
    report::QRLabel PlatenoLV{this, "PlatenoLV", &Detail};
    report::QRLabel OstVal{this, "OstVal", &Detail};
    report::QRLabel OstLv{this, "OstLv", &Detail};

    report::QRBand ContragentFooter{this, "ContragentFooter", &R833, report::BandType::GroupFooter};
    report::QRLabel FooterCap{this, "FooterCap", &ContragentFooter};
    // VSum, LvSum, VPlOb, LvPlSum, VOst, OstLvSum.
    std::array<std::unique_ptr<report::QRLabel>, 6> FooterSums;
    report::QRBand Summary{this, "Summary", &R833, report::BandType::Summary};
    report::QRLabel SummaryCap{this, "SummaryCap", &Summary};
    // ObValSum, ObLvSum, ObPlValSum, ObPlLvSum, ObOstValSum, ObOstLvSum.
    std::array<std::unique_ptr<report::QRLabel>, 6> SummarySums;
    report::QRLabel AccountantL{this, "AccountantL", &Summary};

    std::string PreviewCaption;

    // The suppliers' sides: the invoice on the credit (KolKt, SumKt), the payments on the debit.
    void SwapSides() { swapped_ = true; }
    void SetRows(const data::DataSet& rows, const std::string& order);

private:
    bool swapped_ = false;
    using Sums = std::array<double, 6>;
    Sums contragent_{}, total_{};
    std::vector<std::unique_ptr<report::QRLabel>> heads_;
};

} // namespace trade
