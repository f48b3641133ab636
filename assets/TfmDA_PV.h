// The initial entry of a fixed asset (1/710/713): the accounting date, the document, the way of
// acquisition, the tax category, the location, the pieces, the values by kind and the accounting
// depreciation method with its yearly rates; saved as document 713.
#pragma once
#include <optional>
#include <string>

#include "assets/ServiceEntry.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

class TfmDA_PV : public ui::Form {
public:
    explicit TfmDA_PV(ui::Component* owner);
    ~TfmDA_PV() override;

    ui::Label lbDataSch{this, "lbDataSch"};
    ui::MaskEdit DataSch{this, "DataSch"};
    ui::SpeedButton sbDataSch{this, "sbDataSch"};
    ui::Label lbNDoc{this, "lbNDoc"};
    ui::Edit NDoc{this, "NDoc"};
    ui::Label lbDataDoc{this, "lbDataDoc"};
    ui::MaskEdit DataDoc{this, "DataDoc"};
    ui::SpeedButton sbDataDoc{this, "sbDataDoc"};
    ui::Label lbInvN{this, "lbInvN"};
    ui::Edit InvN{this, "InvN"};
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
    ui::Button Zapis{this, "Zapis"};
    ui::SpeedButton StornoBtn{this, "StornoBtn"};
    ui::SpeedButton Izhod{this, "Izhod"};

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
    void DataSchExit();
    void NDocExit();
    void DataDocExit();
    void InvNExit();
    void KodPridExit();
    void BroiExit();
    void DanNormaExit();
    void ZvenoExit();
    void MolExit();
    void MetodEnter();
    void MetodExit();
    void ZapisClick();
    void StornoBtnClick();
    void IzhodClick();

private:
    EntryCard card_;
    bool accepted_ = false;
    bool Missing(ui::Edit& field, const std::string& caption);
    double ValueOfRow(int n);
};

} // namespace assets
