// The small card files of production (menu 4/330 and the resource groups 6/60/830): resource
// kinds, workers and groups of work places, base prices of materials, calculation items and the
// expense kind of each material group. Each is a plain card over its table with the name of each
// code shown beside it and a pick list on the code fields while a card is edited.
#pragma once
#include <string>
#include <vector>

#include "catalogs/CodeListCards.h"
#include "catalogs/TFmKart.h"

namespace production {

// A code field whose pick list offers the rows of a catalogue, the catalogue's name of the code
// shown beside it (or, Stored, written into a field of the card while it is edited).
struct CardLookup {
    ui::Edit* Code = nullptr;
    ui::Control* Name = nullptr;
    bool Stored = false;
    std::string Alias, Table, Key, Shown, Caption;
    int Menu1 = 999, Menu2 = 999, Feature = 999;
};

// A card whose code fields name rows of other catalogues.
class LookupCard : public catalogs::TFmKart {
public:
    LookupCard(ui::Component* owner, std::string name);

protected:
    // Double-click and F10 open the pick list while the field is editable; leaving the field or
    // choosing shows the name.
    void AddLookup(const CardLookup& lookup);
    void FieldsLoaded() override;
    static void PickCode(const CardLookup& lookup);
    static void ShowName(const CardLookup& lookup);

private:
    std::vector<CardLookup> lookups_;
};

// 4/330/331: the kinds of resources with their group and the production report flag.
class TFm_Needs : public LookupCard {
public:
    explicit TFm_Needs(ui::Component* owner);

    ui::Label lbText{this, "lbText"};
    ui::Edit TextE{this, "TextE"};
    ui::Label lbGroup{this, "lbGroup"};
    ui::Edit GroupE{this, "GroupE"};
    ui::Label GroupL{this, "GroupL"};
    ui::CheckBox InOtchProCB{this, "InOtchProCB"};
};

// The work places and their groups: a name, the unit, the price (and for a worker the group).
class WorkPlaceCard : public LookupCard {
public:
    WorkPlaceCard(ui::Component* owner, std::string name, const std::string& table, bool grouped);

    ui::Label lbText{this, "lbText"};
    ui::Edit TextE{this, "TextE"};
    ui::Label lbMqrka{this, "lbMqrka"};
    ui::Edit MqrkaE{this, "MqrkaE"};
    ui::Label MqrkaL{this, "MqrkaL"};
    ui::Label lbGroup{this, "lbGroup"};
    ui::Edit GroupE{this, "GroupE"};
    ui::Label GroupL{this, "GroupL"};
    ui::Label lbCena{this, "lbCena"};
    ui::Edit CenaE{this, "CenaE"};
};

// 4/330/341.
class TFmKart_Workers : public WorkPlaceCard {
public:
    explicit TFmKart_Workers(ui::Component* owner);
};

// 4/330/342.
class TFmKart_WrkGrps : public WorkPlaceCard {
public:
    explicit TFmKart_WrkGrps(ui::Component* owner);
};

// 4/330/200: the base price of a material and its currency.
class TFmKart_MatBCena : public LookupCard {
public:
    explicit TFmKart_MatBCena(ui::Component* owner);

    ui::Label MatL{this, "MatL"};
    ui::Label lbBCena{this, "lbBCena"};
    ui::Edit BCenaE{this, "BCenaE"};
    ui::Label lbValuta{this, "lbValuta"};
    ui::Edit ValutaE{this, "ValutaE"};
    ui::Label ValutaL{this, "ValutaL"};

    void edFindDblClick() override;
    void NumExit() override;

protected:
    void FieldsLoaded() override;

private:
    CardLookup material_;
};

// 6/60/830: the groups of resources and the catalogue each takes its resources from.
class TFmKart_NdsGrps : public LookupCard {
public:
    explicit TFmKart_NdsGrps(ui::Component* owner);

    ui::Label lbText{this, "lbText"};
    ui::Edit TextE{this, "TextE"};
    ui::Label lbAlias{this, "lbAlias"};
    ui::Edit AliasE{this, "AliasE"};
    ui::Label lbTable{this, "lbTable"};
    ui::Edit TableE{this, "TableE"};
    ui::Label lbFields{this, "lbFields"};
    ui::Edit FieldsE{this, "FieldsE"};
    ui::Label lbMqrka{this, "lbMqrka"};
    ui::Edit MqrkaE{this, "MqrkaE"};
};

// 4/330/361: the calculation items; the norms of the products and the coefficients of the
// workshops of the item shown open from it.
class TFmKart_StatCalc : public LookupCard {
public:
    explicit TFmKart_StatCalc(ui::Component* owner);

    ui::Label lbText{this, "lbText"};
    ui::Edit TextE{this, "TextE"};
    ui::Label lbSText{this, "lbSText"};
    ui::Edit STextE{this, "STextE"};
    ui::Label lbAntetText{this, "lbAntetText"};
    ui::Edit AntetTextE{this, "AntetTextE"};
    ui::Label lbKodPol{this, "lbKodPol"};
    ui::Edit KodPolE{this, "KodPolE"};
    ui::Label lbSborOtStat{this, "lbSborOtStat"};
    ui::Edit SborOtStatE{this, "SborOtStatE"};
    ui::Label lbVzemaSeOt{this, "lbVzemaSeOt"};
    ui::Edit VzemaSeOtE{this, "VzemaSeOtE"};
    ui::Label lbRazpredBaza{this, "lbRazpredBaza"};
    ui::Edit RazpredBazaE{this, "RazpredBazaE"};
    ui::CheckBox SmZvenaCB{this, "SmZvenaCB"};
    ui::Memo HelpM{this, "HelpM"};
    ui::Panel plItem{this, "plItem"};
    ui::Button NormBtn{this, "NormBtn", &plItem};
    ui::Button KoefBtn{this, "KoefBtn", &plItem};

    // "Норми на разход" and "Коеф. за разпред.": the norms or coefficients of the item shown.
    void NormBtnClick();
    void KoefBtnClick();
};

// 4/330/363: the expense kind of each material group. MSL1 is the first analytic level of the
// production account, whose codes are the expense kinds.
class TFmKart_Ukaz : public LookupCard {
public:
    explicit TFmKart_Ukaz(ui::Component* owner);

    ui::Label lbGrMat{this, "lbGrMat"};
    ui::Edit GrMatE{this, "GrMatE"};
    ui::Label lbMatText{this, "lbMatText"};
    ui::Edit MatTextE{this, "MatTextE"};
    ui::Label lbStatID{this, "lbStatID"};
    ui::Edit StatIDE{this, "StatIDE"};
    ui::Label lbStatText{this, "lbStatText"};
    ui::Edit StatTextE{this, "StatTextE"};

    std::string MSL1;

    void NumExit() override;
    void StatIDDblClick();
    void StatIDExit();
};

// 4/801/833: the kinds of monthly information (MesOKart), a number and its name.
class TFmKart_MesO : public catalogs::NamedCard {
public:
    explicit TFmKart_MesO(ui::Component* owner);
};

// The first analytic level of the production account of setting (6, 30, 311, 12); empty with
// "Липсва сметка " + the account when the chart has no such account.
std::string ProductionAccountLevel();

void RegisterProductionCards();

} // namespace production
