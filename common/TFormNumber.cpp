// The document-number prompt.
#include "common/TFormNumber.h"

#include "common/CatalogLookup.h"
#include "common/ClientSession.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"

namespace common {

TFormNumber::TFormNumber(ui::Component* owner) : PromptForm(owner, "FormNumber") {
    Label11.SetBounds(16, 4, 200, 14);
    TopL.SetCaption("Номер");
    TopL.SetBounds(16, 22, 70, 16);
    NomT.SetBounds(90, 18, 180, 21);
    SpeedButton1.SetBounds(276, 18, 23, 22);
    OkBtn.SetModalResult(ui::mrOk);
    NomT.OnExit = ui::Bind(this, &TFormNumber::NomTExit);
    NomT.OnDblClick = ui::Bind(this, &TFormNumber::NomTDblClick);
    NomT.OnKeyDown = ui::Bind(this, &TFormNumber::NomTKeyDown);
    NomT.OnKeyPress = ui::Bind(this, &TFormNumber::NomTKeyPress);
    SpeedButton1.OnClick = ui::Bind(this, &TFormNumber::SpeedButton1Click);
    // The number is typed first; the buttons come before it in the tab order.
    SetActiveControl(&NomT);
}

void TFormNumber::NomTExit() {
    std::string number = NomT.Text();
    if (number.empty() || core::Trim(TableName).empty())
        return;
    bool found = false;
    try {
        if (LocateFlag) {
            std::string result;
            found = RemoteFind("FBDATA", TableName, LocateField, number, LocateField, result);
        } else {
            found = GetCatalogLookup().KartNoToName("FBDATA", core::UpperCase(TableName), RetFlds,
                                                    number, RetStr);
        }
    } catch (const ui::ScriptError&) {
        throw;
    } catch (...) {
        return; // lookup errors are ignored
    }
    if (!found) {
        ui::ShowPlainMessage("Несъществуващ номер " + TopL.Caption());
        NomT.Clear();
        NomT.SetFocus();
    }
}

void TFormNumber::NomTDblClick() {
    CatalogLookup& lookup = GetCatalogLookup();
    if (ZHLPFL) {
        if (auto number = lookup.PickOpenDocument(HLPInd, HLPMat, CustFlt, ZHGod, ZHMes)) {
            NomT.SetText(*number);
            ZHGod = 0;
            ZHMes = 0;
        }
        return;
    }
    std::string table = !TableName.empty() ? TableName : !TBL.empty() ? TBL : "F_PROD";
    if (auto number = lookup.PickDocumentNumber(table))
        NomT.SetText(*number);
    if (NomT.Text().empty())
        return;
    OkBtn.SetFocus();
    // Leaving the field checks the number again; one found unknown is not confirmed.
    if (!NomT.Text().empty())
        SetModalResult(ui::mrOk);
}

void TFormNumber::NomTKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key == ui::VK_F10) {
        key = 0;
        NomTDblClick();
    } else if (key == ui::VK_F9) {
        key = 0;
        if (HLPInd != 1)
            return;
        HLPInd = 4;
        if (auto material = GetCatalogLookup().AskMaterial("Посочете \r\nматериал/стока"))
            HLPMat = *material;
        NomTDblClick();
    }
}

void TFormNumber::NomTKeyPress(ui::Component&, char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    FillNextProductionNumber();
}

void TFormNumber::SpeedButton1Click() {
    FillNextProductionNumber();
}

void TFormNumber::FillNextProductionNumber() {
    if (TableName != "F_Prod")
        return;
    std::string number;
    if (GetCatalogLookup().KartNoToName(
            CurrentSession().SysAliasName, "NumFakt_Prod",
            "[" + std::to_string(CurrentSession().ArhCounter + 1) + ":NumFakt]", "", number))
        NomT.SetText(number);
}

} // namespace common
