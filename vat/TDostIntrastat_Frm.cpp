// The dialog "Данни за интрастат": its fields and labels, the checks of the codes on leaving
// them, the pick lists by double-click or F10, and its use by the documents.
#include "vat/TDostIntrastat_Frm.h"

#include <initializer_list>
#include <utility>

#include "common/KeyboardHelpers.h"
#include "documents/DocumentServices.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace vat {

TDostIntrastat_Frm::TDostIntrastat_Frm(ui::Component* owner)
    : ui::Form(owner, "DostIntrastat_Frm") {
    SetCaption("Данни за интрастат");
    SetPosition(ui::FormPosition::MainFormCenter);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetKeyPreview(true);
    SetBounds(0, 0, 560, 330);
    struct Line {
        ui::Label& Label;
        const char* Caption;
        ui::Edit& Field;
        ui::Label* Name;
    };
    const Line lines[] = {
        {Label1, "Страна на изпращане", SndCntr, &SndCap},
        {Label2, "Вид на сделката", VidSd, &SdelCap},
        {Label3, "Стат. процедура", StatPrc, &ProcCap},
        {Label4, "Условия на доставка", UslDost, &UslCap},
        {Label5, "Вид транспорт", Transport, &TRCap},
        {Label6, "Националност на транспортното с-во", NacTR, &TrNacCap},
        {Label13, "Регион на потребление", Region, &RegCap},
        {Label7, "Количествово буто:", EdBrutto, nullptr},
        {Label8, "Брой палети:", EdBrPaleti, nullptr},
    };
    int y = 12;
    for (const Line& l : lines) {
        l.Label.SetCaption(l.Caption);
        l.Label.SetBounds(8, y + 3, 230, 16);
        l.Field.SetBounds(244, y, 70, 22);
        if (l.Name != nullptr)
            l.Name->SetBounds(322, y + 3, 230, 16);
        y += 28;
    }
    OKBtn.SetCaption("OK");
    OKBtn.SetModalResult(ui::mrOk);
    OKBtn.SetBounds(340, 280, 100, 30);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetModalResult(ui::mrCancel);
    CancelBtn.SetCancel(true);
    CancelBtn.SetBounds(448, 280, 100, 30);

    // Codes of the upper-case fields are kept in upper case however they are typed.
    for (ui::Edit* e : {&SndCntr, &UslDost, &NacTR, &Region, &EdBrutto, &EdBrPaleti})
        e->OnChange = [e](ui::Component&) {
            const std::string upper = core::UpperCase(e->Text());
            if (upper != e->Text())
                e->SetText(upper);
        };
    for (ui::Edit* e : {&SndCntr, &VidSd, &StatPrc, &UslDost, &Transport, &NacTR, &Region}) {
        e->OnKeyUp = [this, e](ui::Component&, int& key, ui::ShiftState) { NacTRKeyUp(*e, key); };
        e->OnExit = [this, e](ui::Component&) { SndCntrExit(*e); };
        e->OnDblClick = [this, e](ui::Component&) { DblClickOf(*e); };
    }
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    FormCreate();
}

void TDostIntrastat_Frm::FormCreate() {
    HLPFL = true;
}

void TDostIntrastat_Frm::FormKeyPress(char32_t& key) {
    if (ui::Control* c = ActiveControl())
        common::EnterAsTab(*c, key);
}

void TDostIntrastat_Frm::NacTRKeyUp(ui::Edit& field, int& key) {
    HLPFL = true;
    if (key == ui::VK_F10) {
        key = 0;
        DblClickOf(field);
    }
}

void TDostIntrastat_Frm::SndCntrExit(ui::Edit& field) {
    HLPFL = false;
    DblClickOf(field);
}

void TDostIntrastat_Frm::DblClickOf(ui::Edit& field) {
    if (&field == &SndCntr || &field == &NacTR)
        SndCntrDblClick(field);
    else if (&field == &VidSd)
        VidSdDblClick();
    else if (&field == &StatPrc)
        StatPrcDblClick();
    else if (&field == &UslDost)
        UslDostDblClick();
    else if (&field == &Region)
        RegionDblClick();
    else if (&field == &Transport)
        TransportDblClick();
}

void TDostIntrastat_Frm::Lookup(ui::Edit& field, ui::Label& name, IntrastatCodes list,
                                bool country) {
    if (HLPFL)
        field.SetText(
            PickIntrastatCode(list, country ? core::UpperCase(field.Text()) : field.Text()));
    const std::string found = IntrastatCodeName(list, field.Text());
    name.SetCaption(found);
    if (country && found.empty()) {
        ui::ShowMessageDialog("Липсва в картотеката!", ui::mtWarning, "PELVA '98", {ui::mbOK});
        SetActiveControl(&field);
    }
    HLPFL = true;
}

void TDostIntrastat_Frm::SndCntrDblClick(ui::Edit& field) {
    Lookup(field, &field == &NacTR ? TrNacCap : SndCap, IntrastatCodes::Countries, true);
}

void TDostIntrastat_Frm::VidSdDblClick() {
    Lookup(VidSd, SdelCap, IntrastatCodes::Deals, false);
}

void TDostIntrastat_Frm::StatPrcDblClick() {
    Lookup(StatPrc, ProcCap, IntrastatCodes::Procedures, false);
}

void TDostIntrastat_Frm::UslDostDblClick() {
    Lookup(UslDost, UslCap, IntrastatCodes::Terms, false);
}

void TDostIntrastat_Frm::RegionDblClick() {
    Lookup(Region, RegCap, IntrastatCodes::Regions, false);
}

void TDostIntrastat_Frm::TransportDblClick() {
    Lookup(Transport, TRCap, IntrastatCodes::Transports, false);
}

void EditIntrastatData(documents::IntrastatData& data) {
    auto f = ui::MakeForm<TDostIntrastat_Frm>();
    if (!data.CountryCaption.empty())
        f->Label1.SetCaption(data.CountryCaption);
    if (!data.RegionCaption.empty())
        f->Label13.SetCaption(data.RegionCaption);
    const std::pair<std::string*, ui::Edit*> codes[] = {
        {&data.SndCntr, &f->SndCntr}, {&data.VidSd, &f->VidSd},   {&data.StatPrc, &f->StatPrc},
        {&data.UslDost, &f->UslDost}, {&data.Region, &f->Region}, {&data.Transport, &f->Transport},
        {&data.NacTR, &f->NacTR},
    };
    for (const auto& [value, field] : codes)
        if (!value->empty()) {
            field->SetText(*value);
            f->SndCntrExit(*field);
        }
    f->EdBrutto.SetText(data.EdBrutto);
    f->EdBrPaleti.SetText(data.EdBrPaleti);
    // Cancelled or closed otherwise: the document keeps what it had.
    if (f->ShowModal() != ui::mrOk)
        return;
    for (const auto& [value, field] : codes)
        *value = field->Text();
    data.EdBrutto = f->EdBrutto.Text();
    data.EdBrPaleti = f->EdBrPaleti.Text();
}

} // namespace vat
