// The layouts of the asset documents' prints, A4 portrait: the act of putting an asset into
// service (TRepAKT_DA) and the protocols of moving an asset (TRepPrem_DA) and of writing it off
// (TRepOTP_DA). Their one-row datasets carry the fields of the structures DA_AKT and DA_PremProt.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace assets {

// The act of putting an asset into service or of increasing its value, over ActCDS (DA_AKT).
class TRepAKT_DA : public ui::Form {
public:
    explicit TRepAKT_DA(ui::Component* owner);

    data::MemTable ActCDS;
    report::Report QRep{this, "QRep"};
    report::QRBand* CostBand = nullptr; // the cost components, for hand entry
    report::QRLabel* SubTitleL = nullptr;
    report::QRLabel* DataPVCap = nullptr;
    report::QRLabel* PStoinCap = nullptr;
    report::QRLabel* AmortCap = nullptr;
    report::QRDBText* AmortF = nullptr;
    report::QRLabel* ArhL = nullptr;
    report::QRLabel* NomL = nullptr;
    report::QRLabel* PragL = nullptr;
    report::QRLabel* ZvenoL = nullptr;
    report::QRLabel* MolL = nullptr;

    // The increase variant: its subtitle and column captions, no depreciation figure.
    void SetIncrease();

private:
    void BuildTitle();
    void BuildCostBand();
    void BuildSummary();
};

// The protocol of moving an asset (the form TRepPrem_DA) or of writing it off (TRepOTP_DA):
// Act_CDS (DA_PremProt) gives the asset's row, the report runs over the accessories PRN_CDS
// (Prin_N, Ime).
class TRepAssetProtocol : public ui::Form {
public:
    enum class Kind { Transfer, WriteOff };
    TRepAssetProtocol(ui::Component* owner, Kind kind);

    const Kind ProtocolKind;
    data::MemTable Act_CDS, PRN_CDS;
    report::Report QRep{this, "QRep"};
    report::QRBand* PrinBand = nullptr; // "ПРИНАДЛЕЖНОСТИ" and its column titles
    report::QRLabel* ArhL = nullptr;
    report::QRLabel* NomL = nullptr;
    report::QRLabel* DataL = nullptr;
    report::QRLabel* SchDataL = nullptr;
    // Write-off: the basis and the reason; the unit and person of the asset.
    report::QRLabel* OsnL = nullptr;
    report::QRLabel* PrichinaL = nullptr;
    report::QRLabel* ZvenoL = nullptr;
    report::QRLabel* MolL = nullptr;
    // Transfer: the unit and person that handed the asset over and those that took it.
    report::QRLabel* NewZvenoL = nullptr;
    report::QRLabel* NewMolL = nullptr;

    // The accessories band on when PRN_CDS has rows, off when it has none.
    void ShowAccessories();

private:
    int BuildTitleHead(report::QRBand& title);
    void BuildAccessories();
    void BuildSummary();
};

} // namespace assets
