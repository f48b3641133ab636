// The plan row dialog: its controls by rows, the layout of the customer modes, the staged field
// checks, the product, recipe, pack and person checks, and the row record it reads and writes.
#include "production/plans/TRecChForm.h"

#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"

namespace production {

namespace {

// Edits one plan row held as a list of strings: FillFields spreads RetSud over the controls and
// FillRetSud rebuilds it when OK succeeds. FormShow reads the settings, picks the customer mode
// and shows its controls, and LayoutRows then places the visible ones. Visibility is also state,
// since the checks skip hidden fields. Entering a control passes its tag to ControlFields, which
// checks the fields that come before it and leaves the verdict in CanZapis. OK repeats the checks
// in full, product first, because the recipe lookups depend on it.
constexpr int kRecCheckAll = 999;
// The button tags sit outside the field order: 100 lets the focus reach OK with only the Godnost
// check, and 1001 lets it reach the exit button with no check. kRecCheckAll is above the field
// thresholds but below 1000, so it triggers all of them.
constexpr int kRecOkTag = 100, kRecCancelTag = 1001;
// Text of a masked Godnost in which nothing is typed. The placeholders make it non-empty, so
// ControlFields compares with this instead of testing for an empty string.
constexpr const char* kEmptyDateMask = "__.__.____";

// Reads a missing position as empty, so shorter rows can be loaded. The result is a reference into
// the row and is valid only while the row is unchanged.
const std::string& RecLine(const PlanRow& row, std::size_t k) {
    static const std::string empty;
    return k < row.size() ? row[k] : empty;
}

std::string RecFlag(bool on) {
    return on ? "True" : "False";
}

// Only the exact word written by RecFlag counts as set; "1", "true" or an empty string read as
// false.
bool RecIsTrue(const std::string& text) {
    return core::Trim(text) == "True";
}

// Products printed on film to be laminated: their codes begin with T or V.
bool RecLaminated(const std::string& product) {
    const std::string p = core::Trim(product);
    return !p.empty() && (p[0] == 'T' || p[0] == 'V');
}

// Splits a server answer whose fields are separated by NUL characters. The result has exactly
// count entries: an answer of A and B with a count of 4 gives A, B and two empty strings, so
// callers can index without checking.
std::vector<std::string> RecFields(const std::string& res, std::size_t count) {
    std::vector<std::string> out = core::Split(res, '\0');
    out.resize(count);
    return out;
}

// Recipe numbers allowed in one field; both ends are included.
struct RecipeRange {
    int lo, hi;
};

} // namespace

TRecChForm::TRecChForm(ui::Component* owner) : ui::Form(owner, "RecChForm") {
    SetCaption("Рецепти");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    // The tags give the order in which the fields are checked. Entering KolE (120) checks the
    // recipe, entering Paleti (130) also checks both quantities, and entering NRecE (110) checks
    // no more than Godnost. A new field needs a tag that fits the thresholds in ControlFields.
    const std::pair<ui::Control*, int> tags[] = {{&NMatE, 20},
                                                 {&Partida, 20},
                                                 {&BarCode, 20},
                                                 {&Godnost, 100},
                                                 {&NRecE, 110},
                                                 {&DblRecID, 115},
                                                 {&KolE, 120},
                                                 {&Kol2, 125},
                                                 {&Paleti, 130},
                                                 {&HFRecId, 135},
                                                 {&Lam2Rec, 136},
                                                 {&Mol, 140},
                                                 {&PackKode, 140},
                                                 {&HotFoilCh, 10},
                                                 {&Laminator2, 20},
                                                 {&OKBitBtn, kRecOkTag},
                                                 {&CancelBtn, kRecCancelTag}};
    for (const auto& [c, tag] : tags)
        c->SetTag(tag);
    Partida.SetReadOnly(true);
    BarCode.SetReadOnly(true);
    BarCode.SetTabStop(false);
    HotFoilCh.SetCaption("HOT Foil");
    Laminator2.SetCaption("Лам. 2");
    DoublePrint.SetCaption("Двоен печат");
    DoubleBobbin.SetCaption("Двойни бобини");
    NewProduct.SetCaption("Нов продукт");
    for (ui::CheckBox* c : {&DoublePrint, &NewProduct}) {
        ui::Font f = c->GetFont();
        f.FontColor = ui::clRed;
        c->SetFont(f);
    }
    OKBitBtn.SetCaption("OK");
    CancelBtn.SetCaption("&Изход");
    CancelBtn.SetCancel(true);
    CancelBtn.SetModalResult(ui::mrCancel);

    Label3.SetCaption("Партида:");
    Label4.SetCaption("Партида:");
    HFRecC.SetCaption("По рецепта:");
    Lam2RecLb.SetCaption("По рецепта Лам.2:");
    DblRecC.SetCaption("По рецепта:");
    BrLb.SetCaption("бр.");
    // The optional controls start hidden, and FormShow brings back those its mode uses. A control
    // missing from this list would show in each mode that doesn't hide it.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Godnost,      &BBL,       &Kol2,        &Mr2Cap,      &MolC,         &Mol,
             &MolName,      &BBinSetC,  &BBinSet,     &BrLb,        &PerforationC, &Perforation,
             &DoubleBobbin, &HotFoilCh, &HFRecC,      &HFRecId,     &HFRecName,    &Laminator2,
             &Lam2RecLb,    &Lam2Rec,   &Lam2RecName, &DoublePrint, &DblRecC,      &DblRecID,
             &DblRecCap,    &PackC,     &PackKode,    &PackName,    &NewProduct})
        c->SetVisible(false);
    // Becomes available when Perforation is left with some text, or when FillFields loads a row
    // that has it.
    DoubleBobbin.SetEnabled(false);
    LayoutRows();

    OnShow = [this](ui::Component&) { FormShow(); };
    // Enter moves to the next control. SetKeyPreview above is what lets the form see the key
    // before the focused control.
    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &NRecE, &KolE, &Kol2, &Paleti, &DblRecID, &Partida, &BarCode, &OKBitBtn, &CancelBtn})
        c->OnEnter = [this, c](ui::Component&) { ControlFields(c->Tag()); };
    // Wraps a pick action as an F10 handler. The key is cleared before the list opens, so that F10
    // doesn't also activate a menu.
    const auto f10 = [](std::function<void()> pick) {
        return [pick](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                pick();
            }
        };
    };
    NMatE.OnDblClick = [this](ui::Component&) { NMatEDblClick(); };
    NMatE.OnKeyDown = f10([this] { NMatEDblClick(); });
    NMatE.OnExit = [this](ui::Component&) { NMatEExit(); };
    // The recipe fields share their handlers and differ only by the edit passed on, from which
    // RecipeDblClick and RecipeExit derive the allowed numbers. Outside the Dunovarta mode leaving
    // a field checks nothing; the main recipe is then checked by ControlFields.
    for (ui::Edit* e : {&NRecE, &HFRecId, &Lam2Rec, &DblRecID}) {
        e->OnDblClick = [this, e](ui::Component&) { RecipeDblClick(*e); };
        e->OnKeyDown = f10([this, e] { RecipeDblClick(*e); });
        e->OnExit = [this, e](ui::Component&) {
            if (Dunovarta)
                RecipeExit(*e);
        };
    }
    PackKode.OnDblClick = [this](ui::Component&) { PackKodeDblClick(); };
    PackKode.OnKeyDown = f10([this] { PackKodeDblClick(); });
    PackKode.OnExit = [this](ui::Component&) { PackKodeExit(); };
    Mol.OnDblClick = [this](ui::Component&) { MolDblClick(); };
    Mol.OnKeyDown = f10([this] { MolDblClick(); });
    Mol.OnExit = [this](ui::Component&) { MolExit(); };
    Perforation.OnExit = [this](ui::Component&) {
        if (!core::Trim(Perforation.Text()).empty())
            DoubleBobbin.SetEnabled(true);
    };
    HotFoilCh.OnClick = [this](ui::Component&) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{&HFRecC, &HFRecId, &HFRecName})
            c->SetVisible(HotFoilCh.Checked());
    };
    Laminator2.OnClick = [this](ui::Component&) {
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&Lam2RecLb, &Lam2Rec, &Lam2RecName})
            c->SetVisible(Laminator2.Checked());
    };
    // The focus goes to the second recipe only when the main one is filled, because entering
    // DblRecID makes ControlFields look up the main recipe and complain about an empty one. The
    // Showing test keeps the focus alone while the field isn't on screen yet.
    DoublePrint.OnClick = [this](ui::Component&) {
        const bool on = DoublePrint.Checked();
        for (ui::Control* c : std::initializer_list<ui::Control*>{&DblRecC, &DblRecID, &DblRecCap})
            c->SetVisible(on);
        if (!on)
            DblRecCap.SetCaption("");
        else if (DblRecID.Showing())
            SetActiveControl(core::Trim(NRecE.Text()).empty() ? &NRecE : &DblRecID);
    };
    // Lets the user toggle the box with the plus key; clearing the key stops further handling.
    for (ui::CheckBox* c : {&HotFoilCh, &Laminator2})
        c->OnKeyPress = [c](ui::Component&, char32_t& key) {
            if (key == U'+') {
                key = 0;
                c->SetChecked(!c->Checked());
            }
        };
    OKBitBtn.OnClick = [this](ui::Component&) { OKBitBtnClick(); };
}

// Must be called again after a change in which rows are visible, as FormShow and ApplyProductKind
// do.
void TRecChForm::LayoutRows() {
    // Only the rows of the fields the mode shows, one under the other.
    ui::RowLayout rows(*this);
    // Advances only when a row is placed, so a hidden field leaves no gap.
    int r = 0;
    rows.Place(NRC, "Номер ред:", NRL, 6, r++);
    rows.Place(NMatC, "N изделие:", {{&NMatE, 16}, {&NMatL, 40}}, r++);
    if (Partida.Visible())
        rows.Place(Label3, Label3.Caption(), Partida, 16, r++);
    // BarCode and Godnost share Label4 and therefore one row; BarCode takes it when both are
    // visible.
    if (BarCode.Visible())
        rows.Place(Label4, Label4.Caption(), BarCode, 24, r++);
    else if (Godnost.Visible())
        rows.Place(Label4, Label4.Caption(), Godnost, 12, r++);
    rows.Place(NRecC, "N рецепта:", {{&NRecE, 6}, {&NRecL, 40}}, r++);
    rows.Place(KolC, "Кол-во:", {{&KolE, 14}, {&MqrkaL, 8}}, r++);
    if (Kol2.Visible())
        rows.Place(BBL, "=  Бобини", {{&Kol2, 14}, {&Mr2Cap, 8}}, r++);
    if (Paleti.Visible())
        rows.Place(PaletiC, "Брой Палети:", Paleti, 8, r++);
    if (Mol.Visible())
        rows.Place(MolC, "МОЛ:", {{&Mol, 8}, {&MolName, 36}}, r++);
    if (BBinSet.Visible())
        rows.Place(BBinSetC, "Бобини/Сет:", {{&BBinSet, 6}, {&BrLb, 4}}, r++);
    if (Perforation.Visible())
        rows.Place(PerforationC, "Перфорация:", {{&Perforation, 30}, {&DoubleBobbin}}, r++);
    // A check box and the recipe it asks for on one row.
    if (HotFoilCh.Visible())
        rows.PlaceFree({{&HotFoilCh, 12}, {&HFRecC, 16}, {&HFRecId, 6}, {&HFRecName, 30}}, r++);
    // The recipe controls beside a check box are placed even while they are hidden, so a click on
    // the box only has to show them and needs no new layout.
    if (Laminator2.Visible())
        rows.PlaceFree({{&Laminator2, 12}, {&Lam2RecLb, 16}, {&Lam2Rec, 6}, {&Lam2RecName, 30}},
                       r++);
    if (DoublePrint.Visible())
        rows.PlaceFree({{&DoublePrint, 12}, {&DblRecC, 16}, {&DblRecID, 6}, {&DblRecCap, 30}}, r++);
    if (PackKode.Visible())
        rows.Place(PackC, "Вид пакетаж", {{&PackKode, 16}, {&PackName, 36}}, r++);
    if (NewProduct.Visible())
        rows.PlaceFree({{&NewProduct, 16}}, r++);
    rows.PlaceButtons({&OKBitBtn, &CancelBtn}, r);
    rows.SizeToFit(*this);
}

// Settles the mode once per showing. The modes exclude one another in the order tested: Dunovarta
// first, then KuvantFL, then the setting that only adds Mol and an editable Partida. FillFields
// should have run before, since the product code decides part of the layout.
void TRecChForm::FormShow() {
    // Godnost takes the place of BarCode and its label. The mask is optional, and ControlFields
    // judges the field differently with and without it.
    if (common::ReadBoolSetting(1, 390, 3912, 111)) {
        BarCode.SetVisible(false);
        if (common::ReadBoolSetting(1, 390, 3912, 112))
            Godnost.SetEditMask("!99/99/0000;1;_");
        Godnost.SetVisible(true);
        Label4.SetCaption("Годно до:");
    }
    // Both flags are members because the exit handlers and the checks read them later, long after
    // the form is shown.
    Dunovarta = common::ReadBoolSetting(1, 390, 3912, 114);
    KuvantFL = core::Trim(common::GetNastr(4, 702, 755, 99)) == "1";
    const auto show = [](std::initializer_list<ui::Control*> cs, bool on) {
        for (ui::Control* c : cs)
            c->SetVisible(on);
    };
    if (Dunovarta) {
        // Showing Kol2 also makes it mandatory, because ControlFields requires a quantity above
        // zero in it whenever it is visible.
        show({&MolC, &Mol, &MolName, &BBL, &Kol2, &Mr2Cap, &BBinSetC, &BBinSet, &BrLb, &HotFoilCh,
              &PackC, &PackKode, &PackName, &NewProduct, &DoublePrint},
             true);
        show({&PaletiC, &Paleti, &BarCode, &Label4}, false);
        Label3.SetCaption("Код от клиента:");
        Partida.SetReadOnly(false);
        // Has to follow the show calls: it adjusts the visibility they set, according to the
        // product code already in NMatE.
        ApplyProductKind();
    } else if (KuvantFL) {
        show({&BBL, &Kol2, &Mr2Cap, &MolC, &Mol, &MolName}, true);
        BarCode.SetVisible(false);
        Partida.SetReadOnly(false);
    } else if (common::ReadBoolSetting(1, 390, 3912, 110)) {
        show({&MolC, &Mol, &MolName}, true);
        Partida.SetReadOnly(false);
    }
    // Label4 belongs to both fields and would otherwise stand alone.
    if (!BarCode.Visible() && !Godnost.Visible())
        Label4.SetVisible(false);
    // Lays out whatever the branches above left visible, including when none of the modes applied.
    LayoutRows();
    SetActiveControl(&NMatE);
}

// Switches the finishing fields by product. With code T120 the first box reads "Лам. 1",
// Laminator2 appears and the perforation row goes away; with A120 it is the other way round. It
// runs again whenever a product is accepted in the Dunovarta mode.
void TRecChForm::ApplyProductKind() {
    if (!Dunovarta)
        return;
    const bool laminated = RecLaminated(NMatE.Text());
    HotFoilCh.SetCaption(laminated ? "Лам. 1" : "HOT Foil");
    HFRecC.SetCaption(laminated ? "По рецепта Лам.1" : "По рецепта:");
    // Hiding the box doesn't clear its check mark, which is why OKBitBtnClick tests its visibility
    // too.
    Laminator2.SetVisible(laminated);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&PerforationC, &Perforation, &DoubleBobbin})
        c->SetVisible(!laminated);
    LayoutRows();
}

// The positions are a storage format of 26 entries, 0 to 25, shared with FillRetSud. Changing one
// side alone would put values into the wrong fields, so new entries belong at the end.
void TRecChForm::FillFields() {
    const PlanRow& r = RetSud;
    NRL.SetCaption(RecLine(r, 0));
    NMatE.SetText(RecLine(r, 1));
    Partida.SetText(RecLine(r, 2));
    NMatL.SetCaption(RecLine(r, 3));
    // Has no control of its own, like ZSmetka and ZSkl below. These members carry the values
    // through to FillRetSud; this one is replaced when a product is accepted.
    KodMqrka = RecLine(r, 4);
    MqrkaL.SetCaption(RecLine(r, 5));
    NRecE.SetText(RecLine(r, 6));
    NRecL.SetCaption(RecLine(r, 7));
    KolE.SetText(RecLine(r, 8));
    Paleti.SetText(RecLine(r, 9));
    Mol.SetText(RecLine(r, 10));
    Godnost.SetText(RecLine(r, 11));
    ZSmetka = RecLine(r, 12);
    ZSkl = RecLine(r, 13);
    Kol2.SetText(RecLine(r, 14));
    Perforation.SetText(RecLine(r, 15));
    BBinSet.SetText(RecLine(r, 16));
    HotFoilCh.SetChecked(RecIsTrue(RecLine(r, 17)));
    PackKode.SetText(RecLine(r, 18));
    DoubleBobbin.SetChecked(RecIsTrue(RecLine(r, 19)));
    NewProduct.SetChecked(RecIsTrue(RecLine(r, 20)));
    // Rows stored before the finishing details end here; the rest reads as empty.
    Laminator2.SetChecked(RecIsTrue(RecLine(r, 21)));
    HFRecId.SetText(RecLine(r, 22));
    Lam2Rec.SetText(RecLine(r, 23));
    DoublePrint.SetChecked(RecIsTrue(RecLine(r, 24)));
    DblRecID.SetText(RecLine(r, 25));
    // A box that is already checked stays enabled even without perforation text, so that the user
    // can still clear it.
    DoubleBobbin.SetEnabled(!core::Trim(Perforation.Text()).empty() || DoubleBobbin.Checked());
}

// Writes the entries in the order FillFields reads them. The main quantity is stored as a plain
// number and not in its display format, and a hidden Mol or Godnost is stored as "0". It expects
// the checks to have passed, so that KolE holds a readable quantity.
void TRecChForm::FillRetSud() {
    const double kol = core::ParseAmount(core::Trim(KolE.Text()));
    RetSud = {NRL.Caption(),
              NMatE.Text(),
              Partida.Text(),
              NMatL.Caption(),
              KodMqrka,
              MqrkaL.Caption(),
              NRecE.Text(),
              NRecL.Caption(),
              core::FloatToStr(kol),
              Paleti.Text(),
              Mol.Visible() ? Mol.Text() : std::string("0"),
              Godnost.Visible() ? Godnost.Text() : std::string("0"),
              ZSmetka,
              ZSkl,
              Kol2.Text(),
              Perforation.Text(),
              BBinSet.Text(),
              RecFlag(HotFoilCh.Checked()),
              PackKode.Text(),
              RecFlag(DoubleBobbin.Checked()),
              RecFlag(NewProduct.Checked()),
              RecFlag(Laminator2.Checked()),
              HFRecId.Text(),
              Lam2Rec.Text(),
              RecFlag(DoublePrint.Checked()),
              DblRecID.Text()};
}

// Accepts only a readable number above zero; otherwise it shows the message and returns the focus
// to the field.
bool TRecChForm::CheckQuantity(ui::Edit& field) {
    const double v = core::ParseAmount(core::Trim(field.Text()));
    if (v == core::kNotANumber || v <= 0) {
        ui::ShowPlainMessage(
            "Попълнете полето за да продължите!\r\n(трябва да съдържа кол-во >0 )");
        SetActiveControl(&field);
        return false;
    }
    // The accepted value is put back in the session's quantity format. FillRetSud later parses
    // this text, so the saved KolE has no more decimals than the mask shows.
    field.SetText(core::FormatFloat(common::CurrentSession().QuantityMask, v));
    return true;
}

void TRecChForm::ControlFields(int tag) {
    // The messages and focus changes below can make another control call this method. Such a
    // nested call returns at once and leaves CanZapis to the outer one.
    const ui::ReentryGuard guard(busy_);
    if (guard.Again())
        return;
    // Refused until proven otherwise, so each early return after a failed check leaves the row
    // unsaved.
    CanZapis = false;
    // The exit button gets here, so leaving the dialog isn't held up by an incomplete field.
    if (tag >= 1000) {
        CanZapis = true;
        return;
    }
    if (tag >= 100 && Godnost.Visible()) {
        // With a mask, any difference from the empty pattern counts as filled. Without one, at
        // least 4 characters are needed: "12" is refused and "1226" passes.
        const bool masked = !Godnost.EditMask().empty();
        const bool filled = masked ? Godnost.Text() != kEmptyDateMask
                                   : core::Length(core::Trim(Godnost.Text())) >= 4;
        if (!filled) {
            ui::ShowPlainMessage(
                "Попълнете полето за да продължите!\r\n(трябва да съдържа мин. 4 символа)");
            SetActiveControl(&Godnost);
            return;
        }
    }
    // Strictly above the tag of NRecE, so the user can enter the recipe field before a recipe
    // exists. The lookup needs both product and number, since a recipe number is searched within
    // its product.
    if (tag > 110) {
        const std::string number = core::Trim(NRecE.Text());
        std::string res;
        if (!common::ServerSqlFields(
                "SELECT Rec_Text, Rec_Kol FROM DBProd.Recepti WHERE "
                "IzdelieID = :p AND ReceptaID = :r",
                {{"p", data::Value(core::Trim(NMatE.Text()))}, {"r", data::Value(number)}},
                "Rec_Text,Rec_Kol", res) ||
            res.empty()) {
            ui::ShowPlainMessage("Не съществува N рецепта " + number);
            SetActiveControl(&NRecE);
            return;
        }
        const auto f = RecFields(res, 2);
        NRecL.SetCaption(f[0]);
        // Under this setting an empty quantity is filled from the recipe, while a typed one is
        // kept. It comes before the quantity check, so the filled value can satisfy it.
        if (common::ReadBoolSetting(1, 390, 3912, 113) && core::Trim(KolE.Text()).empty())
            KolE.SetText(f[1]);
    }
    // Strictly above 120, the tag of KolE, so that entering the field doesn't demand the value the
    // user is about to type.
    if (tag > 120 && !CheckQuantity(KolE))
        return;
    // Kol2 has tag 125, so its own entry skips this check, while Paleti (130) and kRecCheckAll
    // (999) run it.
    if (tag >= 126 && Kol2.Visible() && !CheckQuantity(Kol2))
        return;
    CanZapis = true;
}

void TRecChForm::OKBitBtnClick() {
    // Every field is checked here, not only those below the button's tag.
    if (!NMatEExit(false))
        return;
    ControlFields(kRecCheckAll);
    if (!CanZapis)
        return;
    if (Dunovarta) {
        // The main recipe is required, and each further one only when its box is checked.
        // RecipeExit adds the number range and the blocked materials to what ControlFields tested.
        std::vector<ui::Edit*> recipes = {&NRecE};
        if (HotFoilCh.Checked())
            recipes.push_back(&HFRecId);
        if (Laminator2.Checked() && Laminator2.Visible())
            recipes.push_back(&Lam2Rec);
        if (DoublePrint.Checked())
            recipes.push_back(&DblRecID);
        for (ui::Edit* e : recipes)
            if (!RecipeExit(*e)) {
                CanZapis = false;
                return;
            }
    }
    // The pack and the person are optional: an empty field passes, but a filled one must exist in
    // its catalogue.
    if (PackKode.Visible() && !core::Trim(PackKode.Text()).empty() && !PackKodeExit())
        return;
    if (Mol.Visible() && !core::Trim(Mol.Text()).empty() && !MolExit())
        return;
    // Runs only after the last check, so a refused OK leaves RetSud as it was.
    FillRetSud();
    SetModalResult(ui::mrOk);
}

void TRecChForm::NMatEDblClick() {
    // Each setting contributes one bracketed condition. Two of them give "(FlGp=1) AND
    // (IsPartida<>1)", and none gives an empty filter.
    std::vector<std::string> conditions;
    if (common::ReadBoolSetting(4, 702, 755, 605))
        conditions.push_back("(FlGp=1)");
    if (common::ReadBoolSetting(4, 702, 755, 612))
        conditions.push_back("(IsPartida<>1)");
    if (common::ReadBoolSetting(1, 390, 3912, 127))
        conditions.push_back("(NOT (Id LIKE '%.%'))");
    std::string filter;
    for (const auto& c : conditions)
        filter += (filter.empty() ? "" : " AND ") + c;
    std::string chosen;
    common::ShowHelpList(NMatE.Text(), "FBDATA", "Mat", "Id", "Text_text", "", "", filter, 4, 702,
                         755, "755. Картотека - Материали", "Означение#150@Наименование#500", 0,
                         chosen);
    if (core::Trim(chosen).empty())
        return;
    NMatE.SetText(core::Trim(chosen));
    // The picked code goes through the same check as a typed one, and the focus moves on only when
    // it is accepted.
    if (NMatEExit())
        SelectNext(true);
}

// Checks the product and loads what depends on it: name, unit and bar code. A missing or stopped
// product clears the code and name and brings the focus back. The argument decides whether an
// existing batch is asked about.
bool TRecChForm::NMatEExit(bool askBatch) {
    const std::string code = core::Trim(NMatE.Text());
    std::string res;
    // An empty code is refused without a query to the server.
    const bool found = !code.empty() &&
                       common::ServerSqlFields("SELECT Text_Text, FirstMr, FlStop, DDSRejim FROM "
                                               "DBKart.Mat WHERE Id = :id",
                                               {{"id", data::Value(code)}},
                                               "Text_Text,FirstMr,FlStop,DDSRejim", res) &&
                       !res.empty();
    if (!found) {
        NMatL.SetCaption("");
        NMatE.SetText("");
        ui::ShowPlainMessage("Липсва в картотеката!");
        SetActiveControl(&NMatE);
        return false;
    }
    const auto f = RecFields(res, 4);
    const std::string stop = core::UpperCase(core::Trim(f[2]));
    // The stop flag is accepted both as a number and as a word, in upper or lower case.
    if (stop == "1" || stop == "TRUE") {
        NMatL.SetCaption("");
        NMatE.SetText("");
        ui::ShowPlainMessage("Този код: " + code + " е блокиран или забранен (спрян от употреба)!");
        SetActiveControl(&NMatE);
        return false;
    }
    NMatL.SetCaption(core::Trim(f[0]));
    KodMqrka = core::Trim(f[1]);
    std::string unit;
    common::KartNoToName("FBDATA", "Mrka", "TextS_Text", KodMqrka, unit, true);
    MqrkaL.SetCaption(core::Trim(unit));
    // Product and batch are joined without a separator: A12 with batch 7 gives A127.
    BarCode.SetText(code + core::Trim(Partida.Text()));
    // In this mode the main quantity is in metres, so the product's own unit moves beside Kol2.
    // BBinSet is overwritten only when the product has a value for it, and the layout is adapted
    // to the new code.
    if (Dunovarta) {
        MqrkaL.SetCaption("м.");
        Mr2Cap.SetCaption(core::Trim(unit));
        if (!core::Trim(f[3]).empty())
            BBinSet.SetText(core::Trim(f[3]));
        ApplyProductKind();
    } else if (const std::string batch = core::Trim(Partida.Text()); !batch.empty() && askBatch) {
        // A batch has its own catalogue record under the product code, a dot and the batch, such
        // as A12.7. Finding a name for that code means the batch already exists.
        std::string name;
        if (common::KartNoToName("FBDATA", "Mat", "Text_Text", code + "." + batch, name, true))
            ui::AskYesNo("Внимание! Тази партида вече съществува!\r\nЖелаете ли да продължите?");
    }
    return true;
}

// Lists the recipes of the current product. In the Dunovarta mode the list is narrowed to the
// numbers meant for the field: 20 to 24 for DblRecID, 25 to 29 for Lam2Rec, and for HFRecId 10 to
// 19 when the product is laminated or 5 to 9 when it is not.
void TRecChForm::RecipeDblClick(ui::Edit& field) {
    std::string sql = "SELECT ReceptaID, Rec_Text FROM DBProd.Recepti WHERE IzdelieID = :p";
    common::SqlValues values = {{"p", data::Value(core::Trim(NMatE.Text()))}};
    if (Dunovarta) {
        const bool laminated = RecLaminated(NMatE.Text());
        const RecipeRange r = &field == &NRecE      ? RecipeRange{INT_MIN, 4}
                              : &field == &DblRecID ? RecipeRange{20, 24}
                              : &field == &Lam2Rec  ? RecipeRange{25, 29}
                              : laminated           ? RecipeRange{10, 19}
                                                    : RecipeRange{5, 9};
        // The cast makes the comparison numeric; compared as text, "10" would come before "5".
        sql += " AND CAST(ReceptaID AS INTEGER) BETWEEN :lo AND :hi";
        values.push_back({"lo", data::Value(static_cast<std::int64_t>(r.lo))});
        values.push_back({"hi", data::Value(static_cast<std::int64_t>(r.hi))});
    }
    // Owns the rows shown by the list, which receives only a pointer, so it has to live until the
    // list has closed.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql + " ORDER BY ReceptaID", values, 1, rows) || !rows)
        return;
    std::string extra, chosen;
    common::ShowHelpListEx(field.Text(), "LocalCDS", "Recepti", "ReceptaID", "Rec_Text", "", "",
                           extra, 999, 999, 9, "", 500, 350, -1, -1, true,
                           "Рецепта №#80@ Рецепта - наименование#350", "", "", "", false, "", "",
                           rows.get(), chosen);
    if (core::Trim(chosen).empty())
        return;
    field.SetText(core::Trim(chosen));
    // A recipe refused here already has the focus back on its field, so the moves below must be
    // skipped.
    if (Dunovarta && !RecipeExit(field))
        return;
    // Goes on to the field that follows: the second recipe when it is on screen, otherwise the
    // quantity.
    if (&field == &NRecE)
        SetActiveControl(DblRecID.Showing() ? static_cast<ui::Control*>(&DblRecID) : &KolE);
    else if (&field == &DblRecID && core::Trim(KolE.Text()).empty())
        SetActiveControl(&KolE);
}

// Accepts a recipe in three steps: it exists for the product, its number fits the field, and it
// contains no blocked material. The return value lets OKBitBtnClick stop at the first refusal.
bool TRecChForm::RecipeExit(ui::Edit& field) {
    const std::string product = core::Trim(NMatE.Text());
    const std::string number = core::Trim(field.Text());
    // Shared ending of the failed checks: the message, the focus back to the field, and false for
    // the caller to return.
    const auto refuse = [this, &field](const std::string& text, bool programBox) {
        if (programBox)
            ui::ShowMessageDialog(text, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
        else
            ui::ShowPlainMessage(text);
        SetActiveControl(&field);
        return false;
    };
    std::string res;
    if (!common::ServerSqlFields("SELECT Rec_Text FROM DBProd.Recepti WHERE IzdelieID = :p AND "
                                 "ReceptaID = :r",
                                 {{"p", data::Value(product)}, {"r", data::Value(number)}},
                                 "Rec_Text", res) ||
        res.empty())
        return refuse("Не е намерена рецепта с номер: " + number + "\r\n за изделие: " + product,
                      false);
    const bool laminated = RecLaminated(product);
    // Text that isn't a number becomes 0, which lies outside all the ranges below and is therefore
    // refused.
    const int n = core::TryStrToInt(number).value_or(0);
    // The defaults are those of NRecE; the other fields replace both the range and the label that
    // shows the name. For example, 12 in HFRecId passes for product T120, where 10 to 19 apply,
    // but not for A120, where the range is 5 to 9.
    RecipeRange range{1, 4};
    ui::Label* name = &NRecL;
    bool allowed = true;
    if (&field == &DblRecID) {
        range = {20, 24};
        name = &DblRecCap;
    } else if (&field == &HFRecId) {
        range = laminated ? RecipeRange{10, 19} : RecipeRange{5, 9};
        name = &HFRecName;
    } else if (&field == &Lam2Rec) {
        range = {25, 29};
        name = &Lam2RecName;
        // A second lamination recipe is refused for a product that isn't laminated, whatever its
        // number.
        allowed = laminated;
    }
    if (!allowed || n < range.lo || n > range.hi)
        return refuse("Невалидна стойност!", true);
    name->SetCaption(core::Trim(RecFields(res, 1)[0]));
    std::string blocked;
    // Looks for a component of the recipe whose own catalogue record is stopped. An empty answer
    // means there is none; otherwise its code and name go into the message.
    if (common::ServerSqlFields(
            "SELECT rn.NeedId, rn.Need_Text FROM DBProd.RECNEEDS rn JOIN DBKart.Mat m ON m.Id = "
            "rn.NeedId WHERE rn.IzdelieID = :p AND rn.ReceptaID = :r AND m.FlStop = 1",
            {{"p", data::Value(product)}, {"r", data::Value(number)}}, "NeedId,Need_Text",
            blocked) &&
        !blocked.empty()) {
        const auto f = RecFields(blocked, 2);
        return refuse("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nИзбраната рецепта съдържа блокиран "
                      "материал:\r\n" +
                          core::Trim(f[0]) + " - " + core::Trim(f[1]),
                      false);
    }
    return true;
}

void TRecChForm::PackKodeDblClick() {
    std::string chosen;
    // The list is limited to codes that begin with PAC. PackKodeExit doesn't test for that prefix,
    // so a typed code only has to exist in the catalogue.
    common::ShowHelpList(PackKode.Text(), "FBDATA", "Mat", "Id", "Text_text", "", "",
                         "(Id LIKE 'PAC%')", 4, 702, 755, "755. Картотека - Материали",
                         "Означение#150@Наименование#500", 0, chosen);
    if (core::Trim(chosen).empty())
        return;
    PackKode.SetText(core::Trim(chosen));
    PackKodeExit();
}

bool TRecChForm::PackKodeExit() {
    const std::string code = core::Trim(PackKode.Text());
    // An empty code is valid; clearing the name removes what an earlier code left there.
    if (code.empty()) {
        PackName.SetCaption("");
        return true;
    }
    std::string name;
    if (!common::KartNoToName("FBDATA", "Mat", "Text_Text", code, name, true)) {
        PackName.SetCaption("");
        ui::ShowPlainMessage("Липсва в картотеката!");
        SetActiveControl(&PackKode);
        return false;
    }
    PackName.SetCaption(core::Trim(name));
    return true;
}

void TRecChForm::MolDblClick() {
    std::string chosen;
    common::ShowMolHelp(Mol, "", chosen);
    if (core::Trim(chosen).empty())
        return;
    Mol.SetText(core::Trim(chosen));
    MolExit();
}

bool TRecChForm::MolExit() {
    const std::string code = core::Trim(Mol.Text());
    // Nobody has to be chosen: an empty field passes and its old name is cleared.
    if (code.empty()) {
        MolName.SetCaption("");
        return true;
    }
    std::string name;
    if (!common::KartNoToName("FBDATA", "MOL", "Text_Text", code, name, true)) {
        MolName.SetCaption("");
        ui::ShowPlainMessage("Не съществува МОЛ с този номер!");
        SetActiveControl(&Mol);
        // Selects the wrong number, so that the next typing replaces it.
        Mol.SelectAll();
        return false;
    }
    MolName.SetCaption(core::Trim(name));
    return true;
}

} // namespace production
