// What a clerk types for the firm's first asset: the materiality threshold (4/901/779), an
// acquisition code (6/67/680) and a tax category (4/901/780) added to their lists, the year's
// tax group of that category (1/711/737), the asset's card (4/901/773) and the act that puts it
// into service (1/711/713) with its straight-line depreciation. The Qt day and the document walk
// type the same values, each through its driver.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets/TFmKart_DA.h"
#include "assets/TfmAmorEnter2.h"
#include "assets/TfmDA_PV2.h"
#include "assets/TfmDA_Params.h"
#include "platform/ui/Controls.h"

namespace app::first_asset {

// Types a text into a control as the driver does it.
using TypeText = std::function<void(ui::Control&, const std::string&)>;
using ListRow = std::vector<std::pair<std::string, std::string>>;

inline const ListRow kAcquisitionCode = {{"ID", "1"}, {"Ime", "Покупка"}, {"Smetka", "101"}};
inline const ListRow kTaxCategory = {{"ID", "4"}, {"Norma", "15"}, {"Text_Text", "Машини"}};
inline const ListRow kTaxGroup = {{"Grupa", "4"}, {"Ime", "Машини"}, {"Procent", "15"}};
inline constexpr const char* kAcquisitionCodeId = "1";
inline constexpr const char* kTaxCategoryId = "4";
inline constexpr const char* kBalanceAccount = "2041";

inline void FillThreshold(assets::TfmDA_Params& p, const TypeText& type) {
    type(p.ed5, "700.00");
}

// A lathe on the seed chart's 2041 with its depreciation on 2414, in the first unit of measure.
inline void FillAssetCard(assets::TFmKart_DA& c, const TypeText& type) {
    type(c.Ime, "Струг");
    type(c.BalSmetka.Code, kBalanceAccount);
    type(c.AmSmetka.Code, "2414");
    c.cbMiarka.UserSelect(0);
}

// The act's codes and values after its dates: the asset, worth 6000.00, bought, in the unit and
// in the person's charge, in the tax category, depreciated on a straight line.
inline void FillAct(assets::TfmDA_PV2& f, const TypeText& type, const std::string& asset,
                    const std::string& unit, const std::string& person) {
    type(f.InvN, asset);
    type(f.KodPrid, kAcquisitionCodeId);
    type(f.PStoinEd, "6000");
    type(f.Zveno, unit);
    type(f.Mol, person);
    type(f.DanGrupa, kTaxCategoryId);
    type(f.MetodEd, "1");
}

// Five years; the rate follows when the clerk moves on to it.
inline void FillStraightLine(assets::TfmAmorEnter2& d, const TypeText& type) {
    type(d.SrokEd, "5");
}

} // namespace app::first_asset
