// The small card files of production and their registration.
#include "production/ProductionCards.h"

#include "catalogs/KartFields.h"
#include "common/AccountPickers.h"
#include "common/EditHelpers.h"
#include "common/FreeNumbers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "production/ProductionSettings.h"
#include "production/norms/TFmKart_NormRazh.h"

namespace production {

// An empty result means nothing was chosen, and the code in the field stays. A read-only field
// does not open the list at all.
void LookupCard::PickCode(const CardLookup& l) {
    if (l.Code->ReadOnly())
        return;
    std::string result;
    common::ShowHelpList(l.Code->Text(), l.Alias, l.Table, l.Key, l.Shown, "", "", "", l.Menu1,
                         l.Menu2, l.Feature, l.Caption, "", 0, result);
    if (result.empty())
        return;
    l.Code->SetText(result);
}

// A stored name is a field of the row itself, so it is rewritten only while the code can be
// edited. A name that is not stored is only a display and is refreshed even on a read-only card. A
// lookup without a name control is allowed and does nothing here.
void LookupCard::ShowName(const CardLookup& l) {
    if (l.Name == nullptr || (l.Stored && l.Code->ReadOnly()))
        return;
    std::string name;
    common::KartNoToName(l.Alias, l.Table, l.Shown, core::Trim(l.Code->Text()), name, true);
    l.Name->SetText(name);
}

LookupCard::LookupCard(ui::Component* owner, std::string name)
    : catalogs::TFmKart(owner, std::move(name)) {}

void LookupCard::AddLookup(const CardLookup& lookup) {
    // The lookup is kept so that FieldsLoaded can refresh the name when another row is shown. It
    // holds plain pointers to controls, which must live as long as the card.
    lookups_.push_back(lookup);
    ui::Edit& code = *lookup.Code;
    // The handler copies the lookup, since the parameter is a reference that may be gone by the
    // time of the click. It does not capture the card, so PickCode and ShowName have to remain
    // static.
    code.OnDblClick = [lookup](ui::Component&) {
        PickCode(lookup);
        ShowName(lookup);
    };
    code.OnKeyDown = &common::F10AsDblClick;
    // Covers a code typed by hand, which does not pass through the pick list.
    code.OnExit = [lookup](ui::Component&) {
        if (!lookup.Code->ReadOnly())
            ShowName(lookup);
    };
}

// Stored names arrive with the row. Looking them up here would replace the saved text on screen
// with the catalogue's present one merely by viewing the row.
void LookupCard::FieldsLoaded() {
    for (const auto& l : lookups_)
        if (!l.Stored)
            ShowName(l);
}

TFm_Needs::TFm_Needs(ui::Component* owner) : LookupCard(owner, "Fm_Needs") {
    SetCaption("Видове ресурси");
    tbKart.DatabaseName = "DBProd";
    tbKart.TableName = "Needs";
    KartAlias = "DBProd";
    using catalogs::PlaceKartField;
    PlaceKartField(*this, lbText, "Наименование:", TextE, "Text_text", 0);
    PlaceKartField(*this, lbGroup, "Група ресурси:", GroupE, "GroupID", 1, 0, true);
    catalogs::PlaceKartName(GroupL, 1);
    catalogs::PlaceKartCheck(*this, InOtchProCB, "Участва в отчета за производство", "InOtchPro",
                             2);
    // The group's name is not a field of this table, so it is looked up in NdsGrps for each row
    // shown.
    AddLookup({.Code = &GroupE,
               .Name = &GroupL,
               .Alias = "DBProd",
               .Table = "NdsGrps",
               .Key = "GroupID",
               .Shown = "Text_Text",
               .Caption = "",
               .Menu1 = 6,
               .Menu2 = 60,
               .Feature = 830});
}

// Shared layout of the workers' and the work place groups' cards. The two differ in the table and
// in whether a row belongs to a group.
WorkPlaceCard::WorkPlaceCard(ui::Component* owner, std::string name, const std::string& table,
                             bool grouped)
    : LookupCard(owner, std::move(name)) {
    tbKart.DatabaseName = "DBProd";
    tbKart.TableName = table;
    KartAlias = "DBProd";
    using catalogs::PlaceKartField;
    PlaceKartField(*this, lbText, "Наименование:", TextE, "Text_Text", 0);
    PlaceKartField(*this, lbMqrka, "Мярка:", MqrkaE, "MqrkaID", 1, 0, true);
    catalogs::PlaceKartName(MqrkaL, 1);
    AddLookup({.Code = &MqrkaE,
               .Name = &MqrkaL,
               .Alias = "DBKart",
               .Table = "Mrka",
               .Key = "Id",
               .Shown = "Text_Text",
               .Caption = "Видове мерки",
               .Menu1 = 4,
               .Menu2 = 701,
               .Feature = 791});
    // The price goes on the first free row: row 3 on a grouped card, where the group takes row 2,
    // and row 2 otherwise.
    int row = 2;
    if (grouped) {
        PlaceKartField(*this, lbGroup, "Група:", GroupE, "GroupID", row, 0, true);
        catalogs::PlaceKartName(GroupL, row);
        AddLookup({.Code = &GroupE,
                   .Name = &GroupL,
                   .Alias = "DBProd",
                   .Table = "WrkGrps",
                   .Key = "ID",
                   .Shown = "Text_Text",
                   .Caption = "Групи работни места",
                   .Menu1 = 4,
                   .Menu2 = 330,
                   .Feature = 342});
        ++row;
    } else {
        // The group controls are members of the class and exist on both cards, so the ungrouped
        // one has to hide them. They are bound to no field there.
        lbGroup.SetVisible(false);
        GroupE.SetVisible(false);
        GroupL.SetVisible(false);
    }
    PlaceKartField(*this, lbCena, "Цена:", CenaE, "Cena", row, 0, true);
}

TFmKart_Workers::TFmKart_Workers(ui::Component* owner)
    : WorkPlaceCard(owner, "FmKart_Workers", "WORKERS", true) {
    SetCaption("Работници");
}

TFmKart_WrkGrps::TFmKart_WrkGrps(ui::Component* owner)
    : WorkPlaceCard(owner, "FmKart_WrkGrps", "WRKGRPS", false) {
    SetCaption("Групи работни места");
}

TFmKart_MatBCena::TFmKart_MatBCena(ui::Component* owner) : LookupCard(owner, "FmKart_MatBCena") {
    SetCaption("Базови цени на материалите");
    tbKart.DatabaseName = "DBKart";
    tbKart.TableName = "MatBCena";
    Label1.SetCaption("Материал");
    using catalogs::PlaceKartField;
    // The material is this card's key, so its name stands on row 0 beside the code and the fields
    // begin at row 1.
    catalogs::PlaceKartName(MatL, 0);
    PlaceKartField(*this, lbBCena, "Базова цена:", BCenaE, "BCena", 1, 0, true);
    PlaceKartField(*this, lbValuta, "Валута:", ValutaE, "VidValuta", 2, 0, true);
    catalogs::PlaceKartName(ValutaL, 2);
    AddLookup({.Code = &ValutaE,
               .Name = &ValutaL,
               .Alias = "DBKart",
               .Table = "Wid_Valuta",
               .Key = "Id",
               .Shown = "Text_Text",
               .Caption = "Вид Валута",
               .Menu1 = 4,
               .Menu2 = 701,
               .Feature = 711});
    // The material's code: its pick list, and its name beside it.
    material_ = {.Code = &Num,
                 .Name = &MatL,
                 .Alias = "DBKart",
                 .Table = "Mat",
                 .Key = "Id",
                 .Shown = "Text_Text",
                 .Caption = "755. Картотека - Материали",
                 .Menu1 = 4,
                 .Menu2 = 702,
                 .Feature = 755};
    // The material does not go through AddLookup, which would also set an OnExit handler. Leaving
    // the key field is the work of NumExit, overridden below. The handlers capture the card
    // because they read its material_ member.
    Num.OnDblClick = [this](ui::Component&) {
        PickCode(material_);
        ShowName(material_);
    };
    Num.OnKeyDown = &common::F10AsDblClick;
}

// The base goes first, so the name shown belongs to the code that its handling leaves in the
// field.
void TFmKart_MatBCena::NumExit() {
    LookupCard::NumExit();
    ShowName(material_);
}

// The base refreshes only the lookups added with AddLookup. material_ is not among them and needs
// its own call, or the name of the previous row's material would stay on screen.
void TFmKart_MatBCena::FieldsLoaded() {
    LookupCard::FieldsLoaded();
    ShowName(material_);
}

// Picks a material to go to, not a value to store: the chosen code moves the card to that row.
// Nothing happens without rows or while Fl is set.
void TFmKart_MatBCena::edFindDblClick() {
    if (!HasRows() || Fl)
        return;
    std::string result;
    common::ShowHelpList(edFind.Text(), "DBKart", "Mat", "Id", "Text_Text", "", "", "", 4, 702, 755,
                         "755. Картотека - Материали", "", 0, result);
    if (result.empty())
        return;
    GoToKey(result);
}

// The row describes where a resource group's items are found: a database, a table and the names of
// its fields, all as plain text. The card adds no lookups, so the inherited FieldsLoaded has no
// names to refresh.
TFmKart_NdsGrps::TFmKart_NdsGrps(ui::Component* owner) : LookupCard(owner, "FmKart_NdsGrps") {
    SetCaption("Групи ресурси");
    tbKart.DatabaseName = "DBProd";
    tbKart.TableName = "NdsGrps";
    KartAlias = "DBProd";
    using catalogs::PlaceKartField;
    PlaceKartField(*this, lbText, "Наименование:", TextE, "Text_Text", 0);
    PlaceKartField(*this, lbAlias, "База данни:", AliasE, "TableAlias", 1, 0, true);
    PlaceKartField(*this, lbTable, "Таблица:", TableE, "TableName", 1, 1, true);
    PlaceKartField(*this, lbFields, "Полета:", FieldsE, "Text_Field", 2);
    PlaceKartField(*this, lbMqrka, "Поле мярка:", MqrkaE, "Mqrka_Field", 3, 0, true);
}

TFmKart_MesO::TFmKart_MesO(ui::Component* owner)
    : catalogs::NamedCard(owner, "FmKart_MesO", "MesOKart", false) {
    SetCaption("Видове месечна информация");
}

TFmKart_StatCalc::TFmKart_StatCalc(ui::Component* owner) : LookupCard(owner, "FmKart_StatCalc") {
    SetCaption("Калкулационни статии");
    tbKart.DatabaseName = "DBKart";
    tbKart.TableName = "StatCalc";
    KartAlias = "DBKart";
    KartTableName = "StatCalc";
    using catalogs::PlaceKartField;
    PlaceKartField(*this, lbText, "Пълен текст:", TextE, "Text", 0);
    PlaceKartField(*this, lbSText, "Кратък текст:", STextE, "SText", 1, 0, true);
    PlaceKartField(*this, lbAntetText, "Текст за антетката:", AntetTextE, "AntetText", 1, 1, true);
    PlaceKartField(*this, lbKodPol, "Код на получаемост:", KodPolE, "KodPol", 2, 0, true);
    PlaceKartField(*this, lbSborOtStat, "Сборна от статии:", SborOtStatE, "SborOtStat", 2, 1, true);
    PlaceKartField(*this, lbVzemaSeOt, "Взема се от:", VzemaSeOtE, "VzemaSeOt", 3);
    PlaceKartField(*this, lbRazpredBaza, "Разпределя се на база:", RazpredBazaE, "RazpredBaza", 4,
                   0, true);
    catalogs::PlaceKartCheck(*this, SmZvenaCB, "Разхода е по звена", "SmZvena", 4, 1);
    // The text explains the codes entered in KodPol and RazpredBaza above it. It is only shown, so
    // it must be kept in step by hand with the meaning the codes have in the calculation.
    HelpM.SetText("Код на получаемост:\r\n"
                  "- 0 – за материалните разходи – пряко в производството\r\n"
                  "- 15 – разпределя на основа НОРМИ на РАЗХОДИ за ед. произв. продукция.\r\n"
                  "- 20 – разпределя се въз основа на произведено количество, други статии\r\n"
                  "- 50 – сборна от предишни статии, посочени в списък със запетайки\r\n"
                  "Разпределя се на база\r\n"
                  "- номер на предишна статия , която служи за база на разпределяне\r\n"
                  "-  три букви на латиница, които означават – например:\r\n"
                  "KOL – произведено количество\r\n"
                  "PRO – продажна стойност на произведеното\r\n"
                  "OBM – общи материални разходи");
    HelpM.SetReadOnly(true);
    HelpM.SetTabStop(false);
    // Fills rows 5 to 9 and stops 6 units above row 10, where the button panel begins.
    HelpM.SetBounds(16, catalogs::KartRowTop(5), 528,
                    catalogs::KartRowTop(10) - catalogs::KartRowTop(5) - 6);
    NormBtn.SetCaption("Норми на разход");
    KoefBtn.SetCaption("Коеф. за разпред.");
    // The order matters: the buttons get their captions, then the layout places them, and only
    // then are its width and height read for the panel.
    ui::RowLayout buttons(plItem, 4);
    buttons.PlaceFree({{&NormBtn, 0}, {&KoefBtn, 0}}, 0);
    plItem.SetBounds(8, catalogs::KartRowTop(10), buttons.Width(), buttons.Height());
    // The panel's height is rounded up to whole rows of 30: a height of 30 adds 1 and a height of
    // 35 adds 2, for 12 or 13 rows in all. The panel must have its bounds by now, since its height
    // is read here.
    catalogs::FitKartRows(*this, 11 + (plItem.Height() + 29) / 30);
    NormBtn.OnClick = [this](ui::Component&) { NormBtnClick(); };
    KoefBtn.OnClick = [this](ui::Component&) { KoefBtnClick(); };
}

// Opens the values of the current row's item, so it needs a row and does nothing while Fl is set.
// The false tells norms from the coefficients, which KoefBtnClick opens with true.
void TFmKart_StatCalc::NormBtnClick() {
    if (!HasRows() || Rows().IsEmpty() || Fl)
        return;
    OpenItemValuesCard("Норми на разход", false, Rows().FieldByName("ID").AsString(),
                       Rows().FieldByName("Text").AsString());
}

void TFmKart_StatCalc::KoefBtnClick() {
    if (!HasRows() || Rows().IsEmpty() || Fl)
        return;
    OpenItemValuesCard("Коефиценти за разпределяне", true, Rows().FieldByName("ID").AsString(),
                       Rows().FieldByName("Text").AsString());
}

TFmKart_Ukaz::TFmKart_Ukaz(ui::Component* owner) : LookupCard(owner, "FmKart_Ukaz") {
    SetCaption("Видове разходи");
    tbKart.DatabaseName = "DBProd";
    tbKart.TableName = "UkazMS";
    KartAlias = "DBProd";
    KartTableName = "UkazMS";
    using catalogs::PlaceKartField;
    PlaceKartField(*this, lbGrMat, "Група материали:", GrMatE, "GrMat", 0, 0, true);
    PlaceKartField(*this, lbMatText, "", MatTextE, "MatText", 1);
    PlaceKartField(*this, lbStatID, "Вид разход:", StatIDE, "StatID", 2, 0, true);
    PlaceKartField(*this, lbStatText, "", StatTextE, "StatText", 3);
    // The only lookup on these cards marked as stored: the group's name is saved in MatText with
    // the row. It is therefore rewritten when the code is picked or edited, and not when a row is
    // merely shown.
    AddLookup({.Code = &GrMatE,
               .Name = &MatTextE,
               .Stored = true,
               .Alias = "DBKart",
               .Table = "MatGr",
               .Key = "Id",
               .Shown = "Text_Text",
               .Caption = ""});
    // The kind of expense cannot use AddLookup, because its codes depend on MSL1, which is set
    // only after the card is created. The handlers capture the card and read MSL1 at the time of
    // use.
    StatIDE.OnDblClick = [this](ui::Component&) { StatIDDblClick(); };
    StatIDE.OnKeyDown = &common::F10AsDblClick;
    StatIDE.OnExit = [this](ui::Component&) { StatIDExit(); };
}

// Takes the place of the inherited check and does not call it. It acts only when the code can be
// typed and KartState is not 0; an empty or unused code passes without a message.
void TFmKart_Ukaz::NumExit() {
    if (Num.ReadOnly() || !HasRows() || KartState == 0)
        return;
    const std::string code = core::Trim(Num.Text());
    if (code.empty() || !CodeExists(code))
        return;
    ui::ShowPlainMessage("Съществуващ код");
    // A code already in use is replaced by the first free number. The value -1 means none was
    // found, and then the typed code stays in the field.
    common::GetFirstFreeNumber(ServerAlias(), KartTableName, razriad, Prefix, MinID, MaxID, FFree);
    if (FFree != "-1")
        Num.SetText(FFree);
    // The user is sent back to the code to confirm or change it. The test guards against setting
    // the focus on a control that cannot take it at that moment.
    if (Num.CanFocus())
        Num.SetFocus();
}

// Works like StatIDExit apart from the last argument, true here and false on leaving the field.
// Both can also fill the name in StatTextE.
void TFmKart_Ukaz::StatIDDblClick() {
    if (StatIDE.ReadOnly())
        return;
    common::PickAnalyticCode(MSL1, StatIDE, &StatTextE, true);
}

void TFmKart_Ukaz::StatIDExit() {
    if (StatIDE.ReadOnly())
        return;
    common::PickAnalyticCode(MSL1, StatIDE, &StatTextE, false);
}

// Takes the production account from the settings and reads its MS_L1 from the chart, using the
// name lookup to fetch that column. An empty setting is tested first, so no lookup is made for it.
// The user is told here, and callers need only treat an empty result as a refusal.
std::string ProductionAccountLevel() {
    const std::string account = core::Trim(ReadProductionSetting(kProductionAccount));
    std::string level;
    if (account.empty() || !common::KartNoToName("FBDATA", "MS", "MS_L1", account, level, true) ||
        core::Trim(level).empty()) {
        ui::ShowPlainMessage("Липсва сметка " + account);
        return {};
    }
    return core::Trim(level);
}

namespace {

template <class T> void RegisterProductionCard(const char* name) {
    features::RegisterFeatureWindow<T>(name);
}

// Keys under which the BeforeOpen stage leaves values for AfterCreate. The form does not exist yet
// at the first stage, so the values travel in the call's ProgramValues.
constexpr const char* kNormsItem = "NormsItem";
constexpr const char* kNormsItemText = "NormsItemText";
constexpr const char* kLevel = "ProductionLevel";

} // namespace

// Each string is the name a window is registered under, separate from the C++ class name even
// where the two are spelled alike.
void RegisterProductionCards() {
    RegisterProductionCard<TFm_Needs>("TFm_Needs");
    RegisterProductionCard<TFmKart_Workers>("TFmKart_Workers");
    RegisterProductionCard<TFmKart_WrkGrps>("TFmKart_WrkGrps");
    RegisterProductionCard<TFmKart_MatBCena>("TFmKart_MatBCena");
    RegisterProductionCard<TFmKart_StatCalc>("TFmKart_StatCalc");
    RegisterProductionCard<TFmKart_NdsGrps>("TFmKart_NdsGrps");
    RegisterProductionCard<TFmKart_Ukaz>("TFmKart_Ukaz");
    RegisterProductionCard<TFmKart_NormRazh>("TFmKart_NormRazh");
    RegisterProductionCard<TFmKart_MesO>("TFmKart_MesO");
    // 4/330/363 opens only with the production account in the chart, its level the kinds.
    features::RegisterFeatureHandler(
        "RequireProductionAccount", [](features::HandlerStage stage, features::FeatureCall& call) {
            if (stage == features::HandlerStage::BeforeOpen) {
                const std::string level = ProductionAccountLevel();
                // An empty level cancels the opening. The message was already shown by
                // ProductionAccountLevel, so none is added here.
                call.Cancelled = level.empty();
                call.ProgramValues[kLevel] = data::Value(level);
            } else if (stage == features::HandlerStage::AfterCreate) {
                // The cast lets the handler ignore any other form it may be attached to. Without
                // MSL1 the card's kind of expense would have no level to pick from.
                if (auto* card = dynamic_cast<TFmKart_Ukaz*>(call.Form))
                    card->MSL1 = call.ProgramValues[kLevel].AsString();
            }
        });
    // 4/330/366 asks for the item first: the card never writes a norm without one.
    features::RegisterFeatureHandler(
        "AskNormsItem", [](features::HandlerStage stage, features::FeatureCall& call) {
            if (stage == features::HandlerStage::BeforeOpen) {
                std::string text;
                const std::string id = AskNormsItem(text);
                // An empty id means no item was chosen, so the card does not open. The text is
                // kept beside the id because SetItem needs both.
                call.Cancelled = id.empty();
                call.ProgramValues[kNormsItem] = data::Value(id);
                call.ProgramValues[kNormsItemText] = data::Value(text);
            } else if (stage == features::HandlerStage::AfterCreate) {
                // The card receives its item only here, since the window registration creates it
                // without arguments.
                if (auto* card = dynamic_cast<TFmKart_NormRazh*>(call.Form))
                    card->SetItem(call.ProgramValues[kNormsItem].AsString(),
                                  call.ProgramValues[kNormsItemText].AsString());
            }
        });
}

} // namespace production
