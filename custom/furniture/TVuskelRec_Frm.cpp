// The upholstery choice dialog: the product and its colours checked against the catalogues, the
// fabric rows, the variant loaded through the recipe read and saved as document 333 without a
// number, which the server gives; a changed backing colour of a loaded variant written in place.
#include "custom/furniture/TVuskelRec_Frm.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/OrderLineVariantHook.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/Stream.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "production/posting/RecipeStore.h"
#include "production/recipes/RecipeLines.h"
#include "server/TServerMethods1Client.h"

namespace custom {

namespace {

// Lets the user put together one upholstery variant of a product and hands it back to the order
// line as a recipe number. InstallUpholsteryDialog fills in the product and, when the line has
// one, the recipe through LoadRec; the field and grid handlers then check codes against the
// catalogues and keep the fabric rows in MemTB. GenNewRec tells whether the content needs a new
// recipe: PrepareNewRec sets it after edits, LoadRec clears it, and SaveBtnClick writes only while
// it is set. SilentFL is on while code fills the controls, so that their handlers don't take this
// for user edits.
constexpr const char* kUpholsteryCaption = "Избор на дамаски ";
constexpr const char* kMissing = "Липсва в картотеката!";
constexpr const char* kAlert = "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n";
constexpr const char* kMatCaption = "Картотека - Материали и стоки";
constexpr const char* kMatColumns = "Означение#150@Наименование#500";
constexpr int kMatIDField = 1; // of MemTB

// Blank or non-numeric text counts as 0, so an empty field and a typed "0" compare as equal
// wherever the handlers look for a change.
int IntOf(const std::string& text) {
    return core::TryStrToInt(core::Trim(text)).value_or(0);
}

bool Ask(const std::string& text) {
    return ui::ShowMessageDialog(text, ui::mtConfirmation, kUpholsteryCaption,
                                 {ui::mbYes, ui::mbNo}) == ui::mrYes;
}

// The first field of a catalogue lookup ("" when the code is unknown).
bool Lookup(const std::string& table, const std::string& fields, const std::string& code,
            std::string& name, std::string* second = nullptr) {
    std::string res;
    if (!common::KartNoToName("FBDATA", table, fields, core::Trim(code), res, true))
        return false;
    // The requested fields come back in one string with a NUL between them: for
    // "Text_Text,FirstMr" parts[0] is the name and parts[1] the unit code. A missing second part
    // gives "", and further parts are ignored.
    const auto parts = core::Split(res, '\0');
    name = parts.empty() ? "" : parts[0];
    if (second)
        *second = parts.size() > 1 ? parts[1] : "";
    return true;
}

std::string UnitName(const std::string& id) {
    std::string name;
    return Lookup("MRKA", "TextS_Text", id, name) ? name : "";
}

// The product pick list's filter: the kind, the goods flag with (4, 702, 755, 605), no batches.
std::string ProductFilter(int kind) {
    // The conditions are glued together without spaces, each in its own brackets. Kind 200 with
    // the flag on gives "(D.Smetka is not null)And(FlMat=1)And((IsPartida<>1)And(Id not Like
    // '%.%'))"; a kind other than 200, 205 or 210 leaves just the batch condition.
    std::string filter;
    const bool flags = common::ReadBoolSetting(4, 702, 755, 605);
    if (kind == 200)
        filter = std::string("(D.Smetka is not null)") + (flags ? "And(FlMat=1)" : "");
    else if (kind == 205)
        filter = std::string("(D.Smetka304 is not null)") + (flags ? "And(FlStok=1)" : "");
    else if (kind == 210)
        filter = std::string("(D.Smetka303 is not null)") + (flags ? "And(FlGp=1)" : "");
    const std::string batches = "((IsPartida<>1)And(Id not Like '%.%'))";
    return filter.empty() ? batches : filter + "And" + batches;
}

// An empty string means that nothing was picked; the callers test for it and leave their field or
// row as it is.
std::string PickMat(const std::string& init, const std::string& filter) {
    std::string result;
    common::ShowHelpList(init, "FBDATA", "MAT", "Id", "Text_Text", "", "", filter, 0, 0, 0,
                         kMatCaption, kMatColumns, 0, result);
    return result;
}

} // namespace

TVuskelRec_Frm::TVuskelRec_Frm(ui::Component* owner) : ui::Form(owner, "VuskelRec_Frm") {
    SetCaption(kUpholsteryCaption);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(false);
    // The two colour edits share their handlers, which tell them apart by this tag: 100 for the
    // main colour, 200 for the backing. Changing a tag here means changing the tests in
    // ColourEnter and ColourExit.
    RColor.SetTag(100);
    ZDColor.SetTag(200);
    MemTB.Name = "MemTB";
    // The order of these fields is relied on elsewhere: kMatIDField is the position of MatID, and
    // LoadRec appends its records by position. A new field belongs at the end, or both places must
    // follow.
    MemTB.AddFieldDef("RNUM", data::FieldType::Integer);
    MemTB.AddFieldDef("MatID", data::FieldType::String, 20);
    MemTB.AddFieldDef("MatName", data::FieldType::String, 100);
    MemTB.AddFieldDef("Mrk", data::FieldType::String, 10);
    MemTB.AddFieldDef("Kol", data::FieldType::Float);
    MemTB.AddFieldDef("Desc", data::FieldType::Memo);
    MemTB.AddFieldDef("MrID", data::FieldType::String, 20);
    MemTB.CreateDataSet();
    const std::string mask = common::CurrentSession().QuantityMask;
    DBGrid1.SetColumns(
        {{"RNUM", "№ ред", 40, true, true},
         {"MatID", "Код / Означение", 110},
         {"MatName", "Наименование", 220, true, true},
         {"Mrk", "Мярка", 50, true, true},
         {"Kol", "Кол-во", 80, true, false, {}, false, mask.empty() ? "# ##0.0000" : mask}});
    DBGrid1.SetDataSet(&MemTB);
    SaveBtn.SetCaption("Запис");
    CalcelBtn.SetCaption("Отказ");
    CalcelBtn.SetModalResult(ui::mrCancel);
    PlaceControls();
    MatID.OnDblClick = [this](ui::Component&) { MatIDDblClick(); };
    MatID.OnExit = [this](ui::Component&) { MatIDExit(); };
    // Each handler keeps its own copy of the pointer e, which points to a member of the form and
    // so stays valid for as long as the handler does.
    for (ui::Edit* e : {&RColor, &ZDColor}) {
        e->OnDblClick = [this, e](ui::Component&) { ColourDblClick(*e); };
        e->OnEnter = [this, e](ui::Component&) { ColourEnter(*e); };
        e->OnExit = [this, e](ui::Component&) { ColourExit(*e); };
    }
    NrPilow.OnEnter = [this](ui::Component&) { NrPilowEnter(); };
    NrPilow.OnExit = [this](ui::Component&) { NrPilowExit(); };
    RecUID.OnDblClick = [this](ui::Component&) { RecUIDDblClick(); };
    // Editing the name, the description or a row's text detaches the content from a loaded recipe
    // without asking, unlike the main colour and the cushion count, which ask first.
    for (ui::Control* c : {static_cast<ui::Control*>(&RecName), static_cast<ui::Control*>(&RecDsc),
                           static_cast<ui::Control*>(&DBDesc)})
        c->OnChange = [this](ui::Component&) { PrepareNewRec(); };
    // Enter is swallowed when PostRow accepts the row, and also when there was nothing to post.
    // The plus key is taken over just while a row is being edited; in browse state it passes
    // through.
    DBGrid1.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_RETURN && PostRow())
            key = 0;
        else if (key == ui::VK_INSERT) {
            key = 0;
            NewRow();
        } else if (key == ui::VK_ADD && MemTB.State() != data::DataSetState::Browse) {
            key = 0;
            PlusKey();
        }
    };
    SaveBtn.OnClick = [this](ui::Component&) {
        SaveBtnClick();
        SetModalResult(ui::mrOk);
    };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F12) {
            key = 0;
            SaveBtnClick();
        }
    };
    // Closing asks first while there are rows that no successful save has covered; ResOK is what
    // marks them as saved.
    documents::AskBeforeDroppingWork(
        *this, [this] { return MemTB.RecordCount() > 0 && !ResOK; },
        [] {
            return Ask("Има набрана информация!\r\nСигурни ли сте че искате да затворите "
                       "формата?");
        });
}

TVuskelRec_Frm::~TVuskelRec_Frm() {
    // The grid merely points at MemTB, so the link is cut before the members are destroyed.
    DBGrid1.SetDataSet(nullptr);
}

// The last numbers are the starting row and the height: the description starts at row 2 and takes
// two rows, so the colour follows at 4, and the grid takes 8 to 15, so the row text starts at 16.
// Making one control taller means moving those below it.
void TVuskelRec_Frm::PlaceControls() {
    ui::RowLayout form(*this);
    form.Place(MatIDLb, "Изделие", {{&MatID, 14}, {&MatName, 40}}, 0);
    form.Place(RecNameLb, "Рец. Име", RecName, 40, 1);
    form.Place(RecDscLb, "Описание", RecDsc, 54, 2, 0, 2);
    form.Place(RColorLb, "Цвят", {{&RColor, 8}, {&CLRName, 40}}, 4);
    form.Place(ZDColorLb, "Задънка", {{&ZDColor, 8}, {&ZDColorName, 40}}, 5);
    form.Place(NrPilowLb, "Брой възглавници:", NrPilow, 6, 6);
    form.Place(RecUIDLb, "Рецепта", {{&RecUID, 10}, {&Label3, 20}}, 7);
    form.PlaceFree({{&DBGrid1, 70}}, 8, 0, 8);
    form.Place(DBDescLb, "Текст на реда", DBDesc, 54, 16, 0, 2);
    form.PlaceButtons({&SaveBtn, &CalcelBtn}, 18);
    form.SizeToFit(*this);
}

// The result is false on purpose, so that a check can show its message and fail in one statement.
// The focus test matters because MatIDExit also runs before the dialog is shown.
bool TVuskelRec_Frm::Says(const std::string& text, ui::Control* focus) {
    ui::ShowMessageDialog(text, ui::mtWarning, kUpholsteryCaption, {ui::mbOK});
    if (focus && focus->CanFocus())
        focus->SetFocus();
    return false;
}

void TVuskelRec_Frm::MatIDDblClick() {
    const std::string code = PickMat(MatID.Text(), ProductFilter(RType));
    if (code.empty())
        return;
    // The check is called directly after the code is filled in, so the name, unit and cushion
    // count are there before the caret moves to the grid; an unknown code keeps the caret in the
    // field.
    MatID.SetText(code);
    if (MatIDExit() && DBGrid1.CanFocus())
        DBGrid1.SetFocus();
}

bool TVuskelRec_Frm::MatIDExit() {
    std::string name, unit;
    if (core::Trim(MatID.Text()).empty() ||
        !Lookup("MAT", "Text_Text,FirstMr,Cena", MatID.Text(), name, &unit)) {
        MatName.SetCaption("");
        return Says(kMissing, &MatID);
    }
    MatName.SetCaption(name);
    // The unit code is kept for the head of the recipe, where SaveBtnClick stores it as MrId.
    IzdMrId = unit;
    IzdMrk = UnitName(unit);
    // A product brings its own cushion count, read from Cena, but only when the field has no
    // positive number yet, so a typed count survives leaving the product field. The cast drops
    // decimals: "3,9" or "3.9", once parsed, gives 3, and unreadable text gives 0.
    if (IntOf(NrPilow.Text()) <= 0) {
        std::string res;
        if (common::KartNoToName("FBDATA", "MAT", "Cena", core::Trim(MatID.Text()), res, true))
            NrPilow.SetText(
                std::to_string(static_cast<int>(core::ParseAmountDef(core::Trim(res), 0))));
    }
    return true;
}

void TVuskelRec_Frm::ColourDblClick(ui::Edit& edit) {
    std::string result;
    common::ShowHelpList(edit.Text(), "FBDATA", "Color", "id", "TExt_Text", "", "", "", 0, 0, 0,
                         "Картотека Цветове", "Цвят №#100@Наименование#300", 0, result);
    if (!result.empty())
        edit.SetText(result);
}

// Remembers the value the edit had on entry, as RecColor or ZDC by its tag. ColourExit compares
// with it to see whether the user changed anything and puts it back when the change is declined.
void TVuskelRec_Frm::ColourEnter(ui::Edit& edit) {
    (edit.Tag() == 100 ? RecColor : ZDC) = IntOf(edit.Text());
}

// First resolves the code to a name, for both edits alike; an unknown or blank code clears the
// label and stops before any question is asked. LoadRec calls this with SilentFL on, just to get
// the name shown.
bool TVuskelRec_Frm::ColourExit(ui::Edit& edit) {
    ui::Label& label = edit.Tag() == 100 ? CLRName : ZDColorName;
    std::string name;
    if (core::Trim(edit.Text()).empty() || !Lookup("Color", "Text_Text", edit.Text(), name)) {
        label.SetCaption("");
        return Says(kMissing, &edit);
    }
    label.SetCaption(name);
    const int value = IntOf(edit.Text());
    // The backing colour of a stored recipe is changed in place, so the recipe keeps its number
    // and GenNewRec isn't touched. Without a recipe number there is nothing to update yet, and the
    // colour goes in with the next save.
    if (edit.Tag() == 200 && !SilentFL && !core::Trim(RecUID.Text()).empty() && value != ZDC) {
        if (Ask(std::string(kAlert) + "Променен е цветът на задънката.\r\nЖелате ли промяната да "
                                      "бъде запаметена?")) {
            std::string msg;
            // ZDC moves on only after the server has accepted the value, so the same colour isn't
            // offered for writing again on the next exit.
            if (common::ConnectedServer().SetVariantBackingColour(
                    core::Trim(MatID.Text()), core::Trim(RecUID.Text()), value, msg))
                ZDC = value;
            else
                Says(msg.empty() ? "Цветът на задънката не е записан!" : msg, nullptr);
        } else {
            edit.SetText(std::to_string(ZDC));
        }
    }
    // The main colour is part of what makes a variant: a confirmed change drops the link to the
    // loaded recipe, and the save then creates another one.
    if (edit.Tag() == 100 && !SilentFL && value != RecColor) {
        if (Ask(std::string(kAlert) + "Променили сте цветът, което ще генерира нова рецепта.\r\n"
                                      "Желате ли да продължите?"))
            PrepareNewRec();
        else
            edit.SetText(std::to_string(RecColor));
    }
    return true;
}

void TVuskelRec_Frm::NrPilowEnter() {
    NP = IntOf(NrPilow.Text());
}

void TVuskelRec_Frm::NrPilowExit() {
    // Both sides are compared as numbers, so rewriting "2" as "02" is no change and raises no
    // question.
    if (SilentFL || IntOf(NrPilow.Text()) == NP)
        return;
    if (Ask(std::string(kAlert) + "Променен е броя на възглавниците, което ще генерира нова "
                                  "рецепта.\r\nЖелате ли да продължите?"))
        PrepareNewRec();
    else
        NrPilow.SetText(std::to_string(NP));
}

void TVuskelRec_Frm::PrepareNewRec() {
    if (SilentFL)
        return;
    // The content on screen stays and becomes the starting point of a new variant; just its
    // identity is dropped. Clearing RecUID also matters to ColourExit, which would otherwise write
    // a backing colour into the recipe loaded before.
    GenNewRec = true;
    RecUID.SetText("");
    RecID.clear();
    Label3.SetCaption("");
    SaveBtn.SetCaption("Запис");
}

void TVuskelRec_Frm::RecUIDDblClick() {
    const std::string product = core::Trim(MatID.Text());
    if (product.empty())
        return;
    // The query offers recipes of this product with a six-character number and Rec_Brak 0. The
    // table is handed to the pick list as a raw pointer, so rows must live until the list has
    // closed.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT ReceptaID AS ID, Rec_Text FROM Recepti WHERE IzdelieId = "
                                ":product AND LENGTH(ReceptaID) = 6 AND Rec_Brak = 0",
                                {{"product", data::Value(product)}}, 1, rows) ||
        !rows)
        return;
    std::string chosen, extra;
    common::ShowHelpListEx(RecUID.Text(), "", "", "ID", "Rec_Text", "", "", extra, 0, 0, 0,
                           "Търсене в рецепти", 500, 350, -1, -1, true,
                           "Означение#150@Наименование#550@", "", "", "", false, "", "", rows.get(),
                           chosen);
    if (chosen.empty())
        return;
    // Loading replaces the rows, hence the question; with an empty table there is nothing to lose
    // and the choice is taken at once.
    if (MemTB.RecordCount() > 0 &&
        !Ask("Внимание! При зареждане на избраният шаблон ще препокриете текущата кобминация!"
             "\r\nСигурни ли сте, че желаете да продължите???"))
        return;
    RecUID.SetText(chosen);
    MemTB.EmptyDataSet();
    LoadRec(product, chosen);
}

// Fills the dialog from a stored recipe. The head has no fields of its own for upholstery, so
// Tochki carries the cushions, PieceRate the main colour and NormTime the backing colour;
// SaveBtnClick writes the same mapping, and the two must change together.
void TVuskelRec_Frm::LoadRec(const std::string& IzdID, const std::string& RecNom) {
    production::LoadedRecipe r;
    // A failed read and a recipe without a head both leave the dialog as it was, because no
    // control is touched before this point is passed.
    try {
        r = production::LoadStoredRecipe(core::Trim(IzdID), core::Trim(RecNom));
    } catch (const std::exception&) {
        return;
    }
    if (!r.Head)
        return;
    SilentFL = true;
    MatID.SetText(core::Trim(IzdID));
    // Runs before the cushion count is set: MatIDExit may fill that field from the product, and
    // the recipe's own count has to win.
    MatIDExit();
    RecID = core::Trim(RecNom);
    RecUID.SetText(RecID);
    RecName.SetText(r.Head->RecName);
    RecDsc.SetText(production::DescrFromStored(r.Head->Descr));
    NrPilow.SetText(std::to_string(static_cast<int>(r.Head->Tochki)));
    RColor.SetText(std::to_string(static_cast<int>(r.Head->PieceRate)));
    ColourExit(RColor);
    ZDColor.SetText(std::to_string(static_cast<int>(r.Head->NormTime)));
    ColourExit(ZDColor);
    // The remembered values are brought in line with the loaded ones, so the exit handlers measure
    // later changes against the recipe.
    RecColor = IntOf(RColor.Text());
    ZDC = IntOf(ZDColor.Text());
    NP = IntOf(NrPilow.Text());
    MemTB.EmptyDataSet();
    // The values follow the order of the field definitions in the constructor. The unit's name
    // isn't taken from the line but looked up from its code; an unknown code leaves it blank.
    for (const auto& l : r.Lines)
        MemTB.AppendRecord({MemTB.RecordCount() + 1, l.NeedID, l.NeedText, UnitName(l.MrId), l.Kol,
                            l.Descr, l.MrId});
    MemTB.First();
    SaveBtn.SetCaption("OK");
    GenNewRec = false;
    SilentFL = false;
}

void TVuskelRec_Frm::NewRow() {
    if (core::Trim(MatID.Text()).empty()) {
        Says("Не сте попълнили полето: Изделие", &MatID);
        return;
    }
    // A row still being edited has to pass PostRow first; if it is refused, no new one is started
    // and the user stays on it.
    if (MemTB.State() != data::DataSetState::Browse && !PostRow())
        return;
    MemTB.Append();
    MemTB.FieldByName("RNUM").SetAsInteger(MemTB.RecordCount() + 1);
    DBGrid1.SetSelectedIndex(1);
    // Cancelling the list leaves the new row open without a fabric. PostRow later drops such a
    // row, so no blank line reaches the recipe.
    std::string code = PickMat(core::Trim(MatID.Text()), "((GR='8')Or(GR='9'))");
    if (!code.empty())
        TakeFabric(code);
}

bool TVuskelRec_Frm::TakeFabric(const std::string& code) {
    std::string name, unit;
    if (!Lookup("MAT", "Text_Text,FirstMr", code, name, &unit)) {
        MemTB.FieldByName("MatName").SetAsString("");
        return Says(kMissing, &DBGrid1);
    }
    const std::string fabric = core::Trim(code);
    // A row being inserted isn't among the posted ones, so -1 excludes none. When an existing row
    // is edited, its own index is skipped, or it would count as its own duplicate: RecNo 3 gives
    // index 2.
    const int here =
        MemTB.State() == data::DataSetState::Insert ? -1 : MemTB.RecNo() - 1; // 0-based
    bool twice = false;
    for (int i = 0; i < static_cast<int>(MemTB.RecordCount()); ++i)
        if (i != here && core::Trim(MemTB.ValueAt(i, kMatIDField).AsString()) == fabric)
            twice = true;
    // A fabric may occur once per variant. The code is emptied, so the row can't be posted until
    // another fabric is chosen.
    if (twice) {
        MemTB.FieldByName("MatID").SetAsString("");
        return Says("Тази дамаска вече е въведена!", &DBGrid1);
    }
    MemTB.FieldByName("MatID").SetAsString(fabric);
    MemTB.FieldByName("MatName").SetAsString(name);
    MemTB.FieldByName("MrID").SetAsString(unit);
    MemTB.FieldByName("Mrk").SetAsString(UnitName(unit));
    // Column 4 is the quantity, counting from 0 in the column list of the constructor.
    DBGrid1.SetSelectedIndex(4);
    return true;
}

bool TVuskelRec_Frm::PostRow() {
    if (MemTB.State() == data::DataSetState::Browse)
        return true;
    // A row without a fabric is thrown away, whereas one with a wrong quantity stays open below,
    // so the chosen fabric isn't lost.
    if (core::Trim(MemTB.FieldByName("MatID").AsString()).empty()) {
        MemTB.Cancel();
        Says("Невалиден ред!", &DBGrid1);
        return false;
    }
    const data::Field& kol = MemTB.FieldByName("Kol");
    // Written as a negation so that a value which isn't a number is refused too, along with null,
    // zero and negative ones.
    if (kol.IsNull() || !(kol.AsFloat() > 0))
        return Says("Невалидно количество!", &DBGrid1);
    MemTB.Post();
    AfterRowChange();
    return true;
}

void TVuskelRec_Frm::PlusKey() {
    if (PostRow() && MemTB.RecordCount() > 0 && DBDesc.CanFocus())
        DBDesc.SetFocus();
}

void TVuskelRec_Frm::AfterRowChange() {
    if (!SilentFL)
        PrepareNewRec();
}

void TVuskelRec_Frm::SaveBtnClick() {
    if (MemTB.State() != data::DataSetState::Browse && !PostRow())
        return;
    const std::string product = core::Trim(MatID.Text());
    if (MemTB.RecordCount() == 0 || product.empty()) {
        Says("Не са въведени данни!", nullptr);
        return;
    }
    if (!GenNewRec)
        return;
    // Keeps control changes during the save from reaching PrepareNewRec, which would clear RecID.
    SilentFL = true;
    production::RecipeHead head;
    head.IzdelieID = product;
    head.MrId = IzdMrId;
    head.RecName = RecName.Text();
    // The fabrics are stored for one piece of the product. The colours and cushions go into the
    // same head fields from which LoadRec reads them.
    head.Kol = 1;
    head.NormTime = IntOf(ZDColor.Text());
    head.PieceRate = IntOf(RColor.Text());
    head.Tochki = IntOf(NrPilow.Text());
    head.Descr = production::DescrToStored(RecDsc.Text());
    std::vector<production::RecipeLine> lines;
    for (MemTB.First(); !MemTB.Eof(); MemTB.Next()) {
        production::RecipeLine l;
        // Lines are numbered afresh from 1 in table order, whatever RNUM shows.
        l.No = static_cast<int>(lines.size()) + 1;
        l.NeedID = core::Trim(MemTB.FieldByName("MatID").AsString());
        l.Name = l.NeedText = MemTB.FieldByName("MatName").AsString();
        l.MrId = MemTB.FieldByName("MrID").AsString();
        l.MrName = MemTB.FieldByName("Mrk").AsString();
        l.Kol = MemTB.FieldByName("Kol").AsFloat();
        l.IzdelieID = product;
        l.Descr = production::DescrToStored(MemTB.FieldByName("Desc").AsString());
        lines.push_back(std::move(l));
    }
    try {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (data::CreateDocumentRecordSet(records, stream)) {
            production::AppendRecipeRecords(head, lines, *records);
            const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
            std::int64_t sar1 = 0, sar2 = 0;
            ResOK = documents::SaveDocumentViaServer(
                *stream, common::CurrentSession().CurrentUserNo, production::kRecipeNed, size, sar1,
                sar2, 0, ZaData, 0, 0, nullptr, 0, false, 0, core::DateTime());
            // The save returns sar1 and sar2, which identify the stored document; the recipe
            // number given by the server is then read back through them into RecID.
            if (ResOK)
                common::ServerSqlFields("SELECT ReceptaID FROM Recepti WHERE SAR1 = :sar1 AND "
                                        "SAR2 = :sar2",
                                        {{"sar1", data::Value(sar1)}, {"sar2", data::Value(sar2)}},
                                        "ReceptaID", RecID);
        }
    } catch (const std::exception& e) {
        ResOK = false;
        Says(e.what(), nullptr);
    }
    if (ResOK) {
        // Once saved, the content no longer counts as unsaved typing, so closing raises no
        // question.
        ForgetTypedWork();
        RecUID.SetText(RecID);
        Label3.SetCaption(RecID);
    }
    SilentFL = false;
}

void InstallUpholsteryDialog() {
    documents::SetOrderLineVariantDialog([](ui::Form&, documents::OrderLineVariant& v) {
        ui::Owned<TVuskelRec_Frm> d = ui::MakeForm<TVuskelRec_Frm>();
        d->RType = v.RType;
        d->CustID = v.CustID;
        d->ZaData = v.ZaData;
        // The product is set and checked before the recipe, so the dialog shows its name even when
        // the line has no recipe. LoadRec then repeats the check for the recipe's product.
        d->MatID.SetText(v.MatID);
        d->MatIDExit();
        if (!core::Trim(v.RecID).empty())
            d->LoadRec(v.MatID, v.RecID);
        d->ShowModal();
        // The line's fields are written back only after a successful save; otherwise v keeps its
        // values and just Saved is false.
        v.Saved = d->ResOK;
        if (!v.Saved)
            return;
        v.MatID = core::Trim(d->MatID.Text());
        v.RecID = d->RecID;
        v.NrPilow = IntOf(d->NrPilow.Text());
        v.RColor = IntOf(d->RColor.Text());
    });
}

} // namespace custom
