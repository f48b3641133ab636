// The proforma, offer and order window: its kinds, header fields and their rules, the
// accounting direction, the counters and the keys.
#include "sales/TProforma.h"

#include <initializer_list>
#include <utility>

#include "features/FeatureRegistry.h"
#include "platform/core/Text.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"

namespace sales {

ProformaKindTables ProformaTablesOf(int kind) {
    switch (kind) {
    case kOfferDoc:
        return {"F_Oferti", "num_oferti"};
    case kCustomerOrderDoc:
        return {"F_Zaiavki", "Num_Zaiavki"};
    case kExportNoteDoc:
        return {"F_ExpNote", "num_ExpNote"};
    case kProformaDoc:
        return {"F_Proformi", "numfakt_proformi"};
    case kSupplierOfferDoc:
        return {"F_DostOferti", "num_DostOferti"};
    case kSupplierOrderDoc:
        return {"F_DostZaiavki", "num_DostZaiavki"};
    default:
        return {"", ""};
    }
}

bool IsProformaCashScheme(const std::string& scheme) {
    return scheme == "20501" || scheme == "205019" || scheme == "20501USR" || scheme == "20501USR1";
}

TProforma::TProforma(ui::Component* owner, int kind) : documents::TFmCust_M(owner, "Proforma") {
    SetTag(kind);
    BuildProformaControls();
    BindProformaEvents();
}

TProforma::~TProforma() = default;

void TProforma::BuildProformaControls() {
    SetBounds(3, 10, 790, 630);
}

void TProforma::BindProformaEvents() {
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    Timer1.OnTimer = [this](ui::Component&) { Timer1Timer(); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ENDoc, &edValuta, &Sdel, &btnnew, &EdBtn, &NachPl, &edprice, &WidDoc, &Napr, &delBtn})
        c->OnEnter = [this](ui::Component& s) { globalenter(&s); };
    WidDoc.OnExit = [this](ui::Component&) { WidDocExit(); };
    WidDoc.OnDblClick = [this](ui::Component&) { WidDocDblClick(); };
    WidDoc.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { WidDocKeyUp(key); };
    Napr.OnExit = [this](ui::Component&) { NaprExit(); };
    Napr.OnDblClick = [this](ui::Component&) { NaprDblClick(); };
    Napr.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { NaprKeyUp(key); };
    Sdel.OnChange = [this](ui::Component&) { SdelChange(); };
    DataDanS.OnExit = [this](ui::Component&) { SrokPLExit(); };
    ENDoc.OnExit = [this](ui::Component&) { ENDocExit(); };
    ENDoc.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { ENDocKeyUp(key); };
    ENDoc.OnDblClick = [this](ui::Component&) { ENDocDblClick(); };
    Cnt1.OnClick = [this](ui::Component&) { Cnt1Click(); };
    Cnt2.OnClick = [this](ui::Component&) { Cnt2Click(); };
    DeliveryConditions.OnExit = [this](ui::Component&) { DeliveryConditionsExit(); };
    DeliveryConditions.OnDblClick = [this](ui::Component&) { DeliveryConditionsDblClick(); };
    CustOrder.OnExit = [this](ui::Component&) { CustOrderExit(); };
    CustODate.OnExit = [this](ui::Component&) { CustODateExit(); };
    DanSD.OnClick = [this](ui::Component&) { DanSDClick(); };
    PoProformaBtn.OnClick = [this](ui::Component& s) { PoProformaBtnClick(s); };
    PoOfertaBtn.OnClick = [this](ui::Component& s) { PoProformaBtnClick(s); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };

    edBank.OnDblClick = [this](ui::Component&) { edBankDblClick(); };
    edBank.OnExit = [this](ui::Component&) { edBankExit(); };
    Strana.OnExit = [this](ui::Component&) { StranaExit(); };
    edPoluEGN.OnDblClick = [this](ui::Component&) { edPoluEGNDblClick(); };
    edPoluEGN.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        edPoluEGNKeyDown(key);
    };
    edPoluEGN.OnExit = [this](ui::Component&) { edPoluEGNExit(); };

    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    IzvlBitBtn.OnClick = [this](ui::Component&) { IzvlBitBtnClick(); };
    zaDost.OnClick = [this](ui::Component&) { zaDostClick(); };
    PBtn.OnClick = [this](ui::Component&) { PBtnClick(); };
    IntraBtn.OnClick = [this](ui::Component&) { IntraBtnClick(); };
    ImportBtn.OnClick = [this](ui::Component&) { ImportBtnClick(); };
    TempPrn.OnClick = [this](ui::Component&) { TempPrnClick(); };
    OtsZaDocument.OnClick = [this](ui::Component&) { OtsZaDocumentClick(); };
    OtsPoPos.OnClick = [this](ui::Component&) { OtsPoPosClick(); };
    OtsPoKlient.OnClick = [this](ui::Component& s) { OtsPoKlientClick(s); };
    PoStoki.OnClick = [this](ui::Component&) { PoStokiClick(); };
    for (ui::RadioButton* r : {&OtsZaDocument, &OtsPoPos, &OtsPoKlient, &PoStoki})
        r->OnDblClick = [this](ui::Component& s) { OtsZaDocumentDblClick(s); };
    KlOts.OnExit = [this](ui::Component&) { KlOtsExit(); };
    PrevB.OnClick = [this](ui::Component&) { PrevBClick(); };
    NextB.OnClick = [this](ui::Component&) { NextBClick(); };
    GrEdit.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState shift) {
        GrEditKeyUp(key, shift);
    };
}

void TProforma::FormCreate() {
    TFmCust_M::FormCreate();
}

void TProforma::FormShow() {
    TFmCust_M::FormShow();
}

void TProforma::FormClose(ui::CloseAction& action) {
    TFmCust_M::FormClose(action);
}

void TProforma::FormKeyDown(int&) {}
void TProforma::Timer1Timer() {}
void TProforma::globalenter(ui::Component*) {}
void TProforma::WidDocExit() {}
void TProforma::WidDocDblClick() {}
void TProforma::WidDocKeyUp(int&) {}
void TProforma::NaprExit() {}
void TProforma::NaprDblClick() {}
void TProforma::NaprKeyUp(int&) {}
void TProforma::SdelExit() {}
void TProforma::MaskEditdExit() {}
void TProforma::SrokPLExit() {}
void TProforma::edValutaExit() {}
void TProforma::LValExit() {}
void TProforma::edpriceExit() {}
void TProforma::NachPlExit() {}
void TProforma::ENDocExit() {}
void TProforma::ENDocKeyUp(int&) {}
void TProforma::ENDocDblClick() {}
void TProforma::Cnt1Click() {}
void TProforma::Cnt2Click() {}
void TProforma::DeliveryConditionsExit() {}
void TProforma::DeliveryConditionsDblClick() {}
void TProforma::CustOrderExit() {}
void TProforma::CustODateExit() {}
void TProforma::DanSDClick() {}
void TProforma::SpeedButton1Click() {}
void TProforma::PoProformaBtnClick(ui::Component&) {}
void TProforma::OkBtnClick() {}
void TProforma::ReportOrCollect(const std::string&) {}
int TProforma::CheckHeaderCodes() {
    return 0;
}
void TProforma::ResolveSalesPosting() {}
void TProforma::ClearDealKind() {}
void TProforma::ApplyKindCaptions() {}
void TProforma::ShowDeliveryConditions() {}
bool TProforma::CustomerOrderShown() const {
    return false;
}

void RegisterProformaWindow() {
    features::RegisterFeatureForm(
        "TProforma", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            TProforma* f = nullptr;
            if (owner != nullptr) {
                f = &ui::CreateForm<TProforma>(*owner, call.Feature);
                f->SetFormStyle(ui::FormStyle::MDIChild);
            } else {
                f = ui::MakeForm<TProforma>(call.Feature).release();
            }
            return *f;
        });
}

} // namespace sales
