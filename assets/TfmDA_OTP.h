// The write-off of a fixed asset (1/710/715): the asset in service, its balances from the ledger
// at the accounting date, the basis document, the write-off code and its posting sides; saved as
// document 715.
#pragma once
#include <optional>
#include <string>

#include "assets/AssetDocumentWindow.h"
#include "platform/ui/Controls.h"

namespace assets {

class TfmDA_OTP : public AssetDocumentWindow {
public:
    explicit TfmDA_OTP(ui::Component* owner);

    ui::Label Ime{this, "Ime"};
    ui::Label lbPStoin{this, "lbPStoin"};
    ui::Label PStoin{this, "PStoin"};
    ui::Label lbNabrAmort{this, "lbNabrAmort"};
    ui::Label NabrAmort{this, "NabrAmort"};
    ui::Label lbLikvid{this, "lbLikvid"};
    ui::Label Likvid{this, "Likvid"};
    ui::Label lbRezerv{this, "lbRezerv"};
    ui::Label Rezerv{this, "Rezerv"};
    ui::GroupBox gbOsn{this, "gbOsn"};
    ui::Label lbOsnVid{this, "lbOsnVid", &gbOsn};
    ui::Edit OsnVid{this, "OsnVid", &gbOsn};
    ui::Label OsnVidName{this, "OsnVidName", &gbOsn};
    ui::Label lbOsnNomer{this, "lbOsnNomer", &gbOsn};
    ui::Edit OsnNomer{this, "OsnNomer", &gbOsn};
    ui::Label lbOsnData{this, "lbOsnData", &gbOsn};
    ui::MaskEdit OsnData{this, "OsnData", &gbOsn};
    ui::Label lbKodOtpis{this, "lbKodOtpis"};
    ui::Edit KodOtpis{this, "KodOtpis"};
    ui::Label KodOtpisName{this, "KodOtpisName"};

    void FormShow();
    void DateExit(ui::MaskEdit& field);
    void InvNExit();
    void OsnVidExit();
    void KodOtpisExit();

private:
    void Save() override;
    // The asset chosen, with its resolved sides and balances.
    struct Asset : AssetSides {
        EntryCard Card;
        double PStoin = 0, NabrAmort = 0, Reserve = 0;
        std::string Broi;
    };
    // The write-off code chosen, with its sides.
    struct Code {
        std::string Id;
        bool Daa = false;
        EntrySide Otp;
        std::optional<EntrySide> Preh;
        std::string MSmetka;
    };
    std::optional<Asset> asset_;
    std::optional<Code> code_;
    bool ReadCode(const std::string& id);
};

} // namespace assets
