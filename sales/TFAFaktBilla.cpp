// The retail-chain sales invoice window.
#include "sales/TFAFaktBilla.h"

#include <initializer_list>
#include <string>

#include "common/DateTexts.h"
#include "common/LineKindMenu.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/StornoDocument.h"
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
    if (!TempCDS)
        return;
    for (;;) {
        const int kind = common::ChooseLineKind(true, true, true, false, false, true, true,
                                                "Продажба...", false, "", this);
        switch (kind) {
        case common::lkMaterials:
        case common::lkGoods:
        case common::lkProducts:
            AddBillaGoodsLines(kind, TFAFakt::kDocType, false);
            break;
        case common::lkServices:
            lines::AddServiceLines(*this);
            break;
        case common::lkFreeText:
            lines::FreeTextLine(*this, true);
            break;
        default:
            // "Изход", or a kind this menu does not offer.
            return;
        }
    }
}

void TFAFaktBilla::EdBtnClick() {
    if (LineCount() == 0)
        return;
    bool changed = false;
    switch (const int wath = TempCDS->FieldByName("Wath").AsInteger()) {
    case 200:
    case 205:
    case 210:
        changed = EditBillaGoodsLine(wath, TFAFakt::kDocType);
        break;
    case 300:
        changed = lines::EditServiceLine(*this);
        break;
    case 400:
        changed = lines::FreeTextLine(*this, false);
        break;
    default:
        return;
    }
    if (changed)
        CalcSum(false);
}

void TFAFaktBilla::btnStornoClick() {
    documents::StornoDocument(kDocType, false, 0, 0, 0, 0, core::DateTime());
}

void TFAFaktBilla::IzvlBitBtnClick() {
    if (documents::Services().ShowExtractDocument)
        documents::Services().ShowExtractDocument(kDocType, 0, 0, "", "", "");
    else
        documents::ShowExtractDocument(kDocType, 0, 0, "", "", "");
}

void RegisterBillaInvoiceWindow() {
    RegisterWindowForm<TFAFaktBilla>("TFAFaktBilla");
}

} // namespace sales
