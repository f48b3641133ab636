// The card files of the code lists that labels and documents name.
#include "catalogs/LabelAndDocumentCards.h"

#include "catalogs/KartFields.h"

namespace catalogs {

TBarCodeLang_Frm::TBarCodeLang_Frm(ui::Component* owner)
    : NamedCard(owner, "BarCodeLang_Frm", "BarCode_Lang", false) {
    SetCaption("Езици на баркод етикетите");
    lbName.SetCaption("Език");
}

TKartContent_Frm::TKartContent_Frm(ui::Component* owner)
    : NamedCard(owner, "KartContent_Frm", "Content") {
    SetCaption("Картотека - Съдържание");
    lbName.SetCaption("Съдържание");
    lbNameGB.SetCaption("Съдържание (англ.)");
    PlaceKartField(*this, lbTreatCH, "Символи за поддръжка", edTreatCH, "TreatCH", 2);
}

TKart_MadeIn_Frm::TKart_MadeIn_Frm(ui::Component* owner)
    : NamedCard(owner, "Kart_MadeIn_Frm", "Kart_MadeIn", false) {
    SetCaption("Картотека - Произход");
    PlaceKartField(*this, lbNameEng, "Наименование (англ.)", edNameEng, "TextEng_Text", 1);
}

TKart_Papki_Frm::TKart_Papki_Frm(ui::Component* owner) : TFmKart(owner, "Kart_Papki_Frm") {
    SetCaption("Картотека - папки");
    tbKart.TableName = "Papki";
    Label1.SetCaption("Папка");
    PlaceKartField(*this, lbName, "Наименование", edName, "Name", 0);
}

TKartVidDoc_Frm::TKartVidDoc_Frm(ui::Component* owner) : TFmKart_MD(owner) {
    SetName("KartVidDoc_Frm");
    SetCaption("Видове първични документи");
}

TKart_DDSRejim_Frm::TKart_DDSRejim_Frm(ui::Component* owner)
    : NamedCard(owner, "Kart_DDSRejim_Frm", "DDSRejim") {
    SetCaption("Режими облагане по ЗДДС");
}

TKartSvText_Frm::TKartSvText_Frm(ui::Component* owner)
    : NamedCard(owner, "KartSvText_Frm", "SvobodenText") {
    SetCaption("Свободни текстове");
    lbName.SetCaption("Текст");
    lbNameGB.SetCaption("Текст (англ.)");
}

} // namespace catalogs
