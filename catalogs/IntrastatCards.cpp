// The card files of the foreign-trade code lists.
#include "catalogs/IntrastatCards.h"

#include "catalogs/KartFields.h"

namespace catalogs {

// Builds seven card windows, each a NamedCard handed its window name and its table. The
// constructors set the captions, and three of them also place fields of their own from row 2 down,
// each bound to the table field named in the call. The other four add only a caption.
TFmKart_3StIntra::TFmKart_3StIntra(ui::Component* owner)
    : NamedCard(owner, "FmKart_3StIntra", "Intrastat_3Strana") {
    SetCaption("Картотека - Трети страни");
    Label1.SetCaption("Номер");
    PlaceKartField(*this, lbLice, "Лице за контакт", edLice, "Lice", 2);
    PlaceKartField(*this, lbTel, "Телефон", edTel, "Tel", 3);
    PlaceKartField(*this, lbFlag, "Вид на номера", edFlag, "Flag", 4, 0, true);
    lbFlagKinds.SetCaption("0 БУЛСТАТ, 1 ЕГН, 2 ЛНЧ, 3 НАП, 4 ЕИК");
    // Flag is placed in two columns, so its edit spans 130 to 270 and leaves this note room from
    // 290. The note's top is read from the edit (200 on row 4, so 204 here), which is why the
    // field must be placed first.
    lbFlagKinds.SetBounds(290, edFlag.Top() + 4, 260, 16);
}

TFmKart_Strana::TFmKart_Strana(ui::Component* owner) : NamedCard(owner, "FmKart_Strana", "Strana") {
    SetCaption("Картотека - Държави");
    PlaceKartField(*this, lbOpisanie, "Описание", edOpisanie, "Opisanie", 2);
    PlaceKartCheck(*this, cbEuro, "Държава от ЕС", "Euro", 3);
}

TFmKart_Region::TFmKart_Region(ui::Component* owner) : NamedCard(owner, "FmKart_Region", "Region") {
    SetCaption("Картотека - Региони");
}

TFmKart_VSd::TFmKart_VSd(ui::Component* owner) : NamedCard(owner, "FmKart_VSd", "Vid_Sdelka") {
    SetCaption("Картотека - Вид сделка");
}

TFmKart_StatProc::TFmKart_StatProc(ui::Component* owner)
    : NamedCard(owner, "FmKart_StatProc", "StatProc") {
    SetCaption("Картотека - Статистически процедури");
}

TFmKart_UslDost::TFmKart_UslDost(ui::Component* owner)
    : NamedCard(owner, "FmKart_UslDost", "Usl_Dost") {
    SetCaption("Картотека - Условия на доставка");
}

TFmKart_VidTransport::TFmKart_VidTransport(ui::Component* owner)
    : NamedCard(owner, "FmKart_VidTransport", "Vid_Transport") {
    SetCaption("Картотека - Вид транспорт");
    PlaceKartField(*this, lbEngText, "Текст (англ.)", edEngText, "Eng_Text", 2);
}

} // namespace catalogs
