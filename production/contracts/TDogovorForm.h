// The production contracts window (353) "Договори (поръчки) за производство": the customer,
// the contract with its text and date, the product and the quantity agreed, the line's months
// through the month dialog, the save as a screen document and the erasure of the stored line.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"
#include "production/contracts/TRazbForm.h"

namespace production {

class TDogovorForm : public ui::Form {
public:
    explicit TDogovorForm(ui::Component* owner);

    ui::Label NKlientC{this, "NKlientC"};
    ui::Edit NKlientE{this, "NKlientE"};
    ui::Label NKlientL{this, "NKlientL"};
    ui::Label NDogovorC{this, "NDogovorC"};
    ui::Edit NDogovorE{this, "NDogovorE"};
    ui::Edit DogovorTextE{this, "DogovorTextE"};
    ui::Label DataC{this, "DataC"};
    ui::MaskEdit DataE{this, "DataE"};
    ui::Button DataSB{this, "DataSB"};
    ui::Label IzdelieC{this, "IzdelieC"};
    ui::Edit IzdelieIDE{this, "IzdelieIDE"};
    ui::Label IzdelieL{this, "IzdelieL"};
    ui::Label MqrkaC{this, "MqrkaC"};
    ui::Label MqrkaL{this, "MqrkaL"};
    ui::Label KolC{this, "KolC"};
    ui::Edit KolE{this, "KolE"};
    ui::Button RazbBtn{this, "RazbBtn"};
    ui::Button KorBtn{this, "KorBtn"};
    ui::Button EraseBtn{this, "EraseBtn"};
    ui::StringGrid RedSG{this, "RedSG"};
    ui::Label Label8{this, "Label8"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button ZalBtn{this, "ZalBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};

    // The month records of the line; grid row r + 1 shows Redove[r].
    std::vector<ContractMonth> Redove;
    std::string KodMqrka;
    bool CanZapis = false;

    void NewRed(const ContractMonth& RedSL);
    void UpdateRazbRed(int Index, const ContractMonth& RedSL);
    void NewRazbLL(const ContractMonth& RedSL);
    // The month dialog with row number NR over Sud; true with Sud filled on OK.
    bool AddRazb(int NR, ContractMonth& Sud);
    // The stored months of the line on screen.
    void FillDogovorRedove();
    // The stored line deleted through the server; false when it refused.
    bool EraseDogovorFromDisk();
    // The checks below the tag of the control entered; CanZapis when they pass.
    void ControlFields(int tag);

    void NKlientEDblClick();
    void NDogovorEDblClick();
    void NDogovorEExit();
    void IzdelieIDEDblClick();
    void IzdelieIDEExit();
    void RazbBtnClick();
    void KorBtnClick();
    void EraseBtnClick();
    void ZalBtnClick();
    // "ЗАПИС": true when the line was stored (the window is then closed).
    bool OkBtnClick();

private:
    // Index of another row holding the year and month of Row, or -1.
    int DuplicateOf(const ContractMonth& Row, int Except) const;
    void ShowRows();
    int CurrentIndex() const;
};

// Feature 1/300/353.
TDogovorForm& OpenProductionContractsForm(int FeatureTag, const std::string& Caption);
// The open contracts window closed and an empty one opened with the same title.
TDogovorForm& ReopenProductionContractsForm(TDogovorForm& Current);

void RegisterProductionContractsWindow();

} // namespace production
