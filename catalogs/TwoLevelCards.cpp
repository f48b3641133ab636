// The two-level card files.
#include "catalogs/TwoLevelCards.h"

#include <string>

#include "catalogs/KartFields.h"

namespace catalogs {

namespace {

// Configures four card windows that share the two-level base class and differ only in tables,
// keys, captions and fields. Each constructor names its own table in tbKart, describes the first
// level through Level0, sets the two second-level key names and then places its edits with the
// columns they show. The constructors only fill in settings and place controls; no rows are read
// here.
void Level0(TFmKartDbl& card, const char* caption, const char* table, const char* key,
            const char* text) {
    card.Label0.SetCaption(caption);
    card.Label0.SetBounds(240, 48, 70, 16);
    card.N0TbName = table;
    card.N0KF = key;
    card.N0TextFields = text;
}

} // namespace

TKart_Podelenia_Frm::TKart_Podelenia_Frm(ui::Component* owner)
    : TFmKartDbl(owner, "Kart_Podelenia_Frm") {
    SetCaption("Картотека - Поделения");
    tbKart.TableName = "Podelenia";
    Level0(*this, "Контрагент", "Klienty", "Id", "Text_Text");
    N1KF1 = "CuId";
    N1KF2 = "Id";
    Label1.SetCaption("Поделение");
    PlaceKartField(*this, lbName, "Наименование", edName, "Text_Text", 0);
    // City and Tel share row 1 as places 0 and 1, as BULSTAT and Mol share row 3.
    PlaceKartField(*this, lbCity, "Град", edCity, "City", 1, 0, true);
    PlaceKartField(*this, lbTel, "Телефон", edTel, "Tel", 1, 1, true);
    PlaceKartField(*this, lbAddr, "Адрес", edAddr, "Addr", 2);
    PlaceKartField(*this, lbBULSTAT, "ЕИК/БУЛСТАТ", edBULSTAT, "BULSTAT", 3, 0, true);
    PlaceKartField(*this, lbMol, "МОЛ", edMol, "Mol", 3, 1, true);
    PlaceKartField(*this, lbBanka, "Банка", edBanka, "Banka", 4);
    PlaceKartField(*this, lbBSmetka, "Банкова сметка", edBSmetka, "BSmetka", 5);
}

TDictionary_Frm::TDictionary_Frm(ui::Component* owner) : TFmKartDbl(owner, "Dictionary_Frm") {
    SetCaption("Речник");
    tbKart.TableName = "Dictionary";
    Level0(*this, "Дума", "DictWords", "Id", "Text_Text");
    N1KF1 = "Id";
    N1KF2 = "Lang";
    Label1.SetCaption("Език");
    PlaceKartField(*this, lbPrice, "Превод", edPrice, "Price", 0);
}

TKartOtstupki::TKartOtstupki(ui::Component* owner) : TFmKartDbl(owner, "KartOtstupki") {
    SetCaption("Отстъпки");
    tbKart.TableName = "Otstupki";
    Level0(*this, "Група", "GrpOtstupki", "GRP", "Text");
    N1KF1 = "Grp";
    N1KF2 = "Mat";
    Label1.SetCaption("Материал");
    // Holds references to the form's own controls, so the table below can be local to the
    // constructor while the placed controls live on as members.
    struct Tier {
        ui::Label& LbOt;
        ui::Edit& Ot;
        ui::Label& LbPrc;
        ui::Edit& Prc;
    };
    // The order matters: the position in this list, not the control's name, decides the row and
    // the column names.
    const Tier tiers[] = {{lbOt1, Ot1, lbPrc1, Prc1}, {lbOt2, Ot2, lbPrc2, Prc2},
                          {lbOt3, Ot3, lbPrc3, Prc3}, {lbOt4, Ot4, lbPrc4, Prc4},
                          {lbOt5, Ot5, lbPrc5, Prc5}, {lbOt6, Ot6, lbPrc6, Prc6},
                          {lbOt7, Ot7, lbPrc7, Prc7}, {lbOt8, Ot8, lbPrc8, Prc8},
                          {lbOt9, Ot9, lbPrc9, Prc9}, {lbOt10, Ot10, lbPrc10, Prc10}};
    int row = 0;
    for (const Tier& t : tiers) {
        // Rows count from 0 and columns from 1: the third tier has row 2 and is bound to Ot3 and
        // Prc3.
        const std::string n = std::to_string(row + 1);
        PlaceKartField(*this, t.LbOt, "От " + n, t.Ot, "Ot" + n, row, 0, true);
        PlaceKartField(*this, t.LbPrc, "Отстъпка " + n, t.Prc, "Prc" + n, row, 1, true);
        ++row;
    }
    // After the loop row is the number of rows placed, 10 here, not the index of the last one.
    FitKartRows(*this, row);
}

TFmKart_SmPoZvena::TFmKart_SmPoZvena(ui::Component* owner) : TFmKartDbl(owner, "FmKart_SmPoZvena") {
    SetCaption("Сметки по звена");
    tbKart.TableName = "SmPoZvena";
    Level0(*this, "Сметка", "MS", "Ms_id", "MS_Text");
    N1KF1 = "Smetka";
    N1KF2 = "Zveno";
    Label1.SetCaption("Звено");
    PlaceKartField(*this, lbSmetkaZ, "Сметка на звеното", edSmetkaZ, "SmetkaZ", 0);
}

} // namespace catalogs
