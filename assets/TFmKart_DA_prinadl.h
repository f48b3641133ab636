// The accessories card "Картотека - Принадлежности на ДА" of one asset, opened modally from the
// asset card: the rows of DA_Prinadlej of that asset, numbered from 1 within it.
#pragma once
#include <string>

#include "catalogs/TFmKart.h"

namespace assets {

class TFmKart_DA_prinadl : public catalogs::TFmKart {
public:
    TFmKart_DA_prinadl(ui::Component* owner, std::string invN, std::string assetName);

    ui::GroupBox gbAsset{this, "gbAsset"};
    ui::Label lbInvN{this, "lbInvN", &gbAsset};
    ui::Label InvN{this, "InvN", &gbAsset};
    ui::Label lbAssetName{this, "lbAssetName", &gbAsset};
    ui::Label AssetName{this, "AssetName", &gbAsset};
    ui::Label lbIme{this, "lbIme"};
    ui::Edit Ime{this, "Ime"};
    ui::Label lbOpis{this, "lbOpis"};
    ui::Edit Opis{this, "Opis"};
    ui::Label lbFabr_N{this, "lbFabr_N"};
    ui::Edit Fabr_N{this, "Fabr_N"};
    ui::Label lbStoinost{this, "lbStoinost"};
    ui::Edit Stoinost{this, "Stoinost"};

    const std::string& Asset() const { return invN_; }

    void FormCreate() override;
    void btnNewClick() override;
    void NumExit() override;
    void edFindDblClick() override;

private:
    std::string invN_;
};

// The smallest whole number from 1 that no accessory of the asset uses, as text.
std::string NextAccessoryNumber(const std::string& invN);

} // namespace assets
