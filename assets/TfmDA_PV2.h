// The act of putting an asset into service (1/711/713): the asset's location, values, tax group
// and accounting method with its depreciation plans, or, with acquisition code "12", an
// increase of the value of an asset in service; saved as document 713.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "assets/AssetDocumentWindow.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"

namespace assets {

// Keeps the controls, the working values behind them and the plan table in one window object, so
// that the field handlers and Save share the same state. DataSchExit and Save override virtual
// methods of the base window; the other handlers are plain methods that run only when bound to an
// event or called directly. Declaration order matters: the panel and each group box come before
// the controls that take their address.
class TD_Activ;
class DepreciationCaches;

class TfmDA_PV2 : public AssetDocumentWindow {
public:
    explicit TfmDA_PV2(ui::Component* owner);
    // DActiv is a unique_ptr to a type that is only declared in this header, so the destructor
    // must be defined where TD_Activ is complete; an inline default here would not compile.
    ~TfmDA_PV2() override;

    ui::SpeedButton sbDataSch{this, "sbDataSch"};
    ui::SpeedButton sbDataDoc{this, "sbDataDoc"};
    ui::Label lbKodPrid{this, "lbKodPrid"};
    ui::Edit KodPrid{this, "KodPrid"};
    ui::Label KodPridName{this, "KodPridName"};
    // The card, read-only.
    ui::Panel plCard{this, "plCard"};
    // The third argument is the parent. Members are built in declaration order, so plCard already
    // exists when its labels receive its address.
    ui::Label lbIme{this, "lbIme", &plCard};
    ui::Label Ime{this, "Ime", &plCard};
    ui::Label lbEkos{this, "lbEkos", &plCard};
    ui::Label Ekos{this, "Ekos", &plCard};
    ui::Label lbFabrN{this, "lbFabrN", &plCard};
    ui::Label FabrN{this, "FabrN", &plCard};
    ui::Label lbMejdN{this, "lbMejdN", &plCard};
    ui::Label MejdN{this, "MejdN", &plCard};
    ui::Label lbDarjava{this, "lbDarjava", &plCard};
    ui::Label Darjava{this, "Darjava", &plCard};
    ui::Label lbBalSmetka{this, "lbBalSmetka", &plCard};
    ui::Label BalSmetka{this, "BalSmetka", &plCard};
    // The values.
    ui::GroupBox gbValues{this, "gbValues"};
    ui::Label lbPStoin{this, "lbPStoin", &gbValues};
    ui::Edit PStoinEd{this, "PStoinEd", &gbValues};
    ui::Label lbNabrAmort{this, "lbNabrAmort", &gbValues};
    ui::Edit NabrAmortEd{this, "NabrAmortEd", &gbValues};
    ui::Label lbPRezerv{this, "lbPRezerv", &gbValues};
    ui::Edit PRezervEd{this, "PRezervEd", &gbValues};
    ui::Label lbLikvid{this, "lbLikvid", &gbValues};
    ui::Edit LikvidEd{this, "LikvidEd", &gbValues};
    // The location.
    ui::GroupBox gbPlace{this, "gbPlace"};
    ui::Label lbZveno{this, "lbZveno", &gbPlace};
    ui::Edit Zveno{this, "Zveno", &gbPlace};
    ui::Label ZvenoName{this, "ZvenoName", &gbPlace};
    ui::Label lbMol{this, "lbMol", &gbPlace};
    ui::Edit Mol{this, "Mol", &gbPlace};
    ui::Label MolName{this, "MolName", &gbPlace};
    // The group, the method and the threshold.
    ui::GroupBox gbNorms{this, "gbNorms"};
    ui::Label lbDanGrupa{this, "lbDanGrupa", &gbNorms};
    ui::Edit DanGrupa{this, "DanGrupa", &gbNorms};
    ui::Label DanGrupaName{this, "DanGrupaName", &gbNorms};
    ui::Label lbMetod{this, "lbMetod", &gbNorms};
    ui::Edit MetodEd{this, "MetodEd", &gbNorms};
    ui::Label MetodName{this, "MetodName", &gbNorms};
    ui::Label lbPrag{this, "lbPrag", &gbNorms};
    ui::Edit Prag{this, "Prag", &gbNorms};
    ui::DBGrid PlanGrid{this, "PlanGrid"};
    ui::CheckBox cbTaxOnly{this, "cbTaxOnly"};
    // The increase.
    ui::GroupBox gbIncrease{this, "gbIncrease"};
    ui::Label lbUvelichenie{this, "lbUvelichenie", &gbIncrease};
    ui::Edit Uvelichenie{this, "Uvelichenie", &gbIncrease};
    ui::GroupBox gbCircumstances{this, "gbCircumstances"};
    ui::Edit Obstoiatelstva{this, "Obstoiatelstva", &gbCircumstances};

    // The plan grid (the structure of DA_Razl, never stored).
    data::MemTable TbDanni;

    // Working values.
    std::string Metod;
    int Godina = 0;
    bool IsMetodChanged = false;
    // In the transfer window TD_Activ gets its balances as a raw pointer from a smart pointer; if
    // the same is done here, their owner must outlive the calls made through this object.
    std::unique_ptr<TD_Activ> DActiv;
    std::string VariantDt, AmVari, PreSmetka;
    // An empty optional means that no side is held, which differs from a side whose account is
    // blank; test it before reading.
    std::optional<EntrySide> Kt; // the acquisition side

    void FormShow();
    void DataSchExit() override;
    void InvNExit();
    void KodPridExit();
    void ZvenoExit();
    void MolExit();
    // Takes the edit as a parameter, so one method can serve several value fields; the reference
    // is not const, so it may rewrite the text.
    void ValueExit(ui::Edit& field);
    void DanGrupaExit();
    // The method field is the one field here with a handler for entering as well as for leaving.
    void MetodEnter();
    void MetodExit();

private:
    void Save() override;
    bool Increase() const;
    bool accepted_ = false; // an inventory number was accepted
    // Belongs with accepted_: the flag tells whether a number was accepted, this tells which one,
    // so change the two together.
    std::string acceptedInvN_;
    EntryCard card_;
    double threshold_ = 0;
    // A shared_ptr can be held with the type only declared, because its deleter is fixed when the
    // object is created.
    std::shared_ptr<DepreciationCaches> caches_;
    void ClearAsset();
    void RebuildGrid(bool tax);
    void ShowIncrease(bool on);
    void PlaceGroups();
    void PlaceRows();
    void BuildPlanGrid();
    void BindEvents();
    void BindPicks();
};

} // namespace assets
