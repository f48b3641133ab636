// The retail-chain sales invoice window.
#include "sales/TFAFaktBilla.h"

#include <initializer_list>
#include <string>

#include "common/DateTexts.h"
#include "common/Settings.h"
#include "documents/TAFOtsStoki.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "sales/InvoiceWindowCommands.h"
#include "sales/SecondInvoiceLineDialogs.h"

namespace sales {

namespace lines = second_invoice_lines;

TFAFaktBilla::TFAFaktBilla(ui::Component* owner) : TFAFakt(owner) {
    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    IzvlBitBtn.OnClick = [this](ui::Component&) { IzvlBitBtnClick(); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ENDoc, &edValuta, &Sdel, &NachPl, &edprice, &WidDoc, &Napr, &btnnew, &EdBtn, &delBtn})
        c->OnEnter = [this](ui::Component& s) {
            if (fillingDefaults_)
                StopFL = false;
            else
                globalenter(&s);
        };
    CheckBox1.SetBounds(700, 218, 16, 16);
    DBGrid1.SetColumns({{"Skld", "Склад", 40},
                        {"Mat_Usl", "Код", 70},
                        {"Text", "Наименование", 170},
                        {"Mrka1T", "Мярка", 40},
                        {"Kol1", "ПЕ", 55},
                        {"PE_DE", "ПЕ/ДЕ", 50},
                        {"DE", "ДЕ", 50},
                        {"EdCena", "Ед. цена", 60},
                        {"Suma", "Стойност", 70},
                        {"DDS", "ДДС", 55},
                        {"SumaDDS", "С-ст с ДДС", 75}});
}

void TFAFaktBilla::FormShow() {
    TFAFakt::FormShow();
    if (common::ReadBoolSetting(1, 703, 789, 904))
        HeaderDefaults();
    if (Visible() && edID.Visible())
        edID.SetFocus();
}

void TFAFaktBilla::HeaderDefaults() {
    // A setting with a value replaces the field's value and runs its check.
    const auto take = [](ui::Edit& field, int kind) {
        const std::string value = core::Trim(common::GetNastr(1, 703, 789, kind));
        if (!value.empty())
            field.SetText(value);
    };
    std::string today;
    common::FormatDateDMY(core::Date(), today);
    fillingDefaults_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{fillingDefaults_};
    {
        const SilentScope silent(*this);
        edID.SetText("0");
        SchDate.SetText(today);
        if (core::Date().value > core::EncodeDate(2006, 12, 31).value) {
            for (ui::Control* c :
                 {static_cast<ui::Control*>(&Sdel), static_cast<ui::Control*>(&Label11),
                  static_cast<ui::Control*>(&SdelL)})
                c->SetVisible(false);
            Sdel.SetText("1");
            SdelExit();
            if (core::Trim(WidDoc.Text()).empty()) {
                WidDoc.SetText("1");
                WidDocExit();
            }
        }
        MaskEditd.SetText(today);
        MaskEditdExit();
        take(Sdel, 910);
        SdelExit();
        take(WidDoc, 911);
        WidDocExit();
        take(NachPl, 912);
        NachPlExit();
    }
    // The currency's messages are shown.
    take(edValuta, 913);
    edValutaExit();
    {
        const SilentScope silent(*this);
        take(edprice, 914);
        edpriceExit();
        take(Napr, 915);
        NaprExit();
    }
    edID.Clear();
}

void TFAFaktBilla::AddBillaGoodsLines(int kind, int docType, bool priceFlag) {
    lines::AddGoodsLines(*this,
                         lines::GoodsRequest(*this, kind, docType, kGoodsSign, priceFlag, true),
                         &documents::EditBillaGoodsLine);
}

bool TFAFaktBilla::EditBillaGoodsLine(int kind, int docType) {
    return documents::EditBillaGoodsLine(
        lines::GoodsRequest(*this, kind, docType, kGoodsSign, true, false));
}

void TFAFaktBilla::btnnewClick() {
    lines::ChooseAndEnterLines(*this, "Продажба...", false, [this](int kind) {
        AddBillaGoodsLines(kind, TFAFakt::kDocType, false);
    });
}

void TFAFaktBilla::EdBtnClick() {
    if (lines::CorrectLine(
            *this, false, [this](int kind) { return EditBillaGoodsLine(kind, TFAFakt::kDocType); }))
        CalcSum(false);
}

void TFAFaktBilla::btnStornoClick() {
    ReverseDocumentOfType(kDocType);
}

void TFAFaktBilla::IzvlBitBtnClick() {
    ExtractDocumentOfType(kDocType);
}

void RegisterBillaInvoiceWindow() {
    RegisterWindowForm<TFAFaktBilla>("TFAFaktBilla");
}

} // namespace sales
