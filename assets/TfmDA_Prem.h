// Moving a fixed asset to another unit or person (1/710/717): the asset in service, its balances
// at the accounting date, the new location and, when asked, a new balance account; saved as
// document 717.
#pragma once
#include <optional>
#include <string>

#include "assets/AssetDocumentWindow.h"
#include "platform/ui/Controls.h"

namespace assets {

class TfmDA_Prem : public AssetDocumentWindow {
public:
    explicit TfmDA_Prem(ui::Component* owner);

    ui::Label Ime{this, "Ime"};
    ui::Label lbCard{this, "lbCard"};
    ui::Label Card{this, "Card"};
    ui::Label lbOld{this, "lbOld"};
    ui::Label Old{this, "Old"};
    ui::Label lbPStoin{this, "lbPStoin"};
    ui::Label PStoin{this, "PStoin"};
    ui::Label lbNabrAmort{this, "lbNabrAmort"};
    ui::Label NabrAmort{this, "NabrAmort"};
    ui::Label lbLikvid{this, "lbLikvid"};
    ui::Label Likvid{this, "Likvid"};
    ui::Label lbRezerv{this, "lbRezerv"};
    ui::Label Rezerv{this, "Rezerv"};
    ui::GroupBox gbNew{this, "gbNew"};
    ui::Label lbZveno{this, "lbZveno", &gbNew};
    ui::Edit Zveno{this, "Zveno", &gbNew};
    ui::Label ZvenoName{this, "ZvenoName", &gbNew};
    ui::Label lbMol{this, "lbMol", &gbNew};
    ui::Edit Mol{this, "Mol", &gbNew};
    ui::Label MolName{this, "MolName", &gbNew};
    ui::CheckBox cbBal{this, "cbBal"};
    ui::Label lbBalSmetka{this, "lbBalSmetka"};
    ui::Edit BalSmetka{this, "BalSmetka"};
    ui::Label BalSmetkaName{this, "BalSmetkaName"};

    void FormShow();
    void InvNExit();
    void ZvenoExit();
    void MolExit();
    void cbBalClick();
    void BalSmetkaExit();

private:
    void Save() override;
    // The asset chosen: its card, balances and sides at the old location.
    struct Asset : AssetSides {
        EntryCard Card;
        std::string RezVari, Zveno, Mol;
        double PStoin = 0, NabrAmort = 0, PRezerv = 0;
    };
    std::optional<Asset> asset_;
};

} // namespace assets
