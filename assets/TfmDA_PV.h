// The initial entry of a fixed asset (1/710/713): the accounting date, the document, the way of
// acquisition, the tax category, the location, the pieces, the values by kind and the accounting
// depreciation method with its yearly rates; saved as document 713.
#pragma once
#include <optional>
#include <string>

#include "assets/AssetDocumentWindow.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"

namespace assets {

class TfmDA_PV : public AssetDocumentWindow {
public:
    explicit TfmDA_PV(ui::Component* owner);
    ~TfmDA_PV() override;

    ui::SpeedButton sbDataSch{this, "sbDataSch"};
    ui::SpeedButton sbDataDoc{this, "sbDataDoc"};
    ui::Label Ime{this, "Ime"};
    ui::Label lbCard{this, "lbCard"};
    ui::Label Card{this, "Card"};
    ui::Label lbKodPrid{this, "lbKodPrid"};
    ui::Edit KodPrid{this, "KodPrid"};
    ui::Label KodPridName{this, "KodPridName"};
    ui::Label lbBroi{this, "lbBroi"};
    ui::Edit Broi{this, "Broi"};
    ui::Label lbDanNorma{this, "lbDanNorma"};
    ui::Edit DanNorma{this, "DanNorma"};
    ui::Label DanNormaName{this, "DanNormaName"};
    ui::DBGrid ValuesGrid{this, "ValuesGrid"};
    ui::GroupBox gbPlace{this, "gbPlace"};
    ui::Label lbZveno{this, "lbZveno", &gbPlace};
    ui::Edit Zveno{this, "Zveno", &gbPlace};
    ui::Label ZvenoName{this, "ZvenoName", &gbPlace};
    ui::Label lbMol{this, "lbMol", &gbPlace};
    ui::Edit Mol{this, "Mol", &gbPlace};
    ui::Label MolName{this, "MolName", &gbPlace};
    ui::Label lbMetod{this, "lbMetod"};
    ui::Edit MetodEd{this, "MetodEd"};
    ui::Label MetodName{this, "MetodName"};

    // The values by kind (DA_VidDanni): ID, Ime, Danni.
    data::MemTable DA_vDanni;
    // The pending depreciation data of the asset: the number of rate lines, the lines and the
    // method; none until a method is chosen.
    struct Plan {
        int Srok = 0;
        std::string Danni, Metod;
    };
    std::optional<Plan> DA_AmortizTemp;
    std::optional<EntrySide> Kt; // the acquisition side

    void FormShow();
    void InvNExit();
    void KodPridExit();
    void BroiExit();
    void DanNormaExit();
    void ZvenoExit();
    void MolExit();
    void MetodEnter();
    void MetodExit();

private:
    void Save() override;
    EntryCard card_;
    bool accepted_ = false;
    double ValueOfRow(int n);
};

} // namespace assets
