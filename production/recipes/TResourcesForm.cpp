// The recipe line dialog: its controls by rows, the checks of the kind, the resource, the
// numbers and the warehouse, the calculator and the two ways in.
#include "production/recipes/TResourcesForm.h"

#include <exception>
#include <memory>

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/Settings.h"
#include "documents/LineEntry.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "production/AltCodeSearch.h"
#include "production/recipes/TRecCalcMat_Frm.h"

namespace production {

namespace {

namespace le = documents::line_entry;

// Heading of the warnings this dialog raises, both those from WarnResource and the
// blocked-material message.
constexpr const char* kResourceCaption = "PELVA '98";
constexpr const char* kNoPointFilter = "(Not(id like '%.%'))";

// Unreadable text comes back as core::kNotANumber, an ordinary value compared with ==, so it must
// be tested for before any arithmetic.
double ReadLineField(const ui::Edit& e) {
    return core::ParseAmount(core::Trim(e.Text()));
}

std::string PlainNumber(double v) {
    return core::FloatToStr(v);
}

// Compares the first two characters without regard to case: ct120 gives CT and counts, while a
// one-character code can never match.
bool CoverageCode(const std::string& code) {
    const std::string head = core::UpperCase(core::Copy(code, 1, 2));
    return head == "CT" || head == "CF" || head == "CH" || head == "CS";
}

void WarnResource(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kResourceCaption, {ui::mbOK});
}

} // namespace

TResourcesForm::TResourcesForm(ui::Component* owner) : ui::Form(owner, "ResourcesForm") {
    SetCaption("Ресурси");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    // A field's tag equals the threshold of the check on the field before it, so entering a field
    // validates what precedes it and not the field itself. OKBtn's 100 lies above all thresholds
    // and ExitBtn's 1001 falls in the range that skips the checks. A new field needs a tag and a
    // threshold that keep this order.
    NeedIDE.SetTag(10);
    NResE.SetTag(20);
    KolE.SetTag(30);
    OtpadakE.SetTag(40);
    TockiE.SetTag(50);
    SpecSkladE.SetTag(60);
    OKBtn.SetTag(100);
    ExitBtn.SetTag(1001);
    OKBtn.SetCaption("OK");
    OKBtn.SetDefault(true);
    ExitBtn.SetCaption("&Изход");
    ExitBtn.SetModalResult(ui::mrCancel);
    ExitBtn.SetCancel(true);
    PartCB.SetCaption("Влага се по партиди");
    DescrM.SetMaxLength(2000);
    ui::RowLayout rows(*this);
    rows.Place(NRC, "Номер ред:", NRL, 6, 0);
    rows.Place(NeedIDC, "Вид ресурс:", {{&NeedIDE, 6}, {&NeedKindL, 30}}, 1);
    rows.Place(NResC, "N ресурс:", {{&NResE, 16}, {&NResL, 30}}, 2);
    rows.Place(KolC, "Кол. бруто:", {{&KolE, 14}, {&MqrkaL, 8}}, 3);
    rows.Place(OtpadakC, "Отпадък:", OtpadakE, 14, 4);
    rows.Place(NetoC, "Кол. Нето:", NetoL, 14, 5);
    rows.Place(TockiC, "Точки:", TockiE, 14, 6);
    rows.Place(SpecSkladC, "Спец. склад:", {{&SpecSkladE, 10}, {&SpecSkladL, 30}}, 7);
    rows.PlaceFree({{&PartCB}}, 8);
    rows.Place(DescrC, "Пояснения:", DescrM, 50, 9, 0, 3);
    rows.PlaceButtons({&OKBtn, &ExitBtn}, 12);
    SetBounds(0, 0, rows.Width(), rows.Height());
    // The warehouse controls stay hidden but still take part: FillFields loads the code,
    // CheckWarehouse tests it and FillRetSud writes it back, so a stored code survives an edit.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SpecSkladC), static_cast<ui::Control*>(&SpecSkladE),
          static_cast<ui::Control*>(&SpecSkladL)})
        c->SetVisible(false);
    // These settings decide visibility only. The hidden check box and memo are still filled from
    // the line and read back, so its batch flag and description are kept.
    const bool batches = common::ReadBoolSetting(1, 390, 3912, 107);
    PartCB.SetVisible(batches);
    const bool notes = common::ReadBoolSetting(1, 390, 3912, 126);
    DescrC.SetVisible(notes);
    DescrM.SetVisible(notes);

    // Enter moves on like Tab, except in the description, where it has to start a new line.
    OnKeyPress = [this](ui::Component& s, char32_t& key) {
        if (ActiveControl() != &DescrM)
            common::EnterAsTab(s, key);
    };
    // The pointer is captured by value because the loop variable is gone by the time the handler
    // runs. NeedIDE has no such handler, since no field comes before it.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&NResE), static_cast<ui::Control*>(&KolE),
          static_cast<ui::Control*>(&OtpadakE), static_cast<ui::Control*>(&TockiE)})
        c->OnEnter = [this, c](ui::Component&) { ControlFields(*c); };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
    NeedIDE.OnDblClick = [this](ui::Component&) { NeedIDEDblClick(); };
    NResE.OnDblClick = [this](ui::Component&) { NResEDblClick(); };
    // F10 acts like the double click. Zeroing the key swallows it, as Windows otherwise uses F10
    // to activate the menu.
    NeedIDE.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            NeedIDEDblClick();
        }
    };
    NResE.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            NResEDblClick();
        } else if (key == ui::VK_F11) {
            key = 0;
            // No code found leaves the field as it was. A found one is not checked here but when
            // the focus reaches the quantity.
            if (const auto code = SearchByAltCode())
                NResE.SetText(*code);
        }
    };
    NResE.OnKeyPress = [this](ui::Component&, char32_t& key) { NResEKeyPress(key); };
    KolE.OnKeyPress = [this](ui::Component&, char32_t& key) { KolEKeyPress(key); };
    // The net quantity follows the waste as it is typed; while either text is unreadable the last
    // net value stays. A changed gross quantity shows in the net once CheckWaste runs, for
    // instance on entering TockiE.
    OtpadakE.OnChange = [this](ui::Component&) {
        const double g = ReadLineField(KolE), w = ReadLineField(OtpadakE);
        if (g != core::kNotANumber && w != core::kNotANumber)
            NetoL.SetCaption(core::FormatFloat(le::QuantityMask(), g - w));
    };
}

// ---- Checks ------------------------------------------------------------------------------

bool TResourcesForm::CheckKind() {
    const std::string kind = core::Trim(NeedIDE.Text());
    std::optional<ResourceKind> k;
    // A failing lookup is turned into a warning and a failed check, so the exception does not
    // escape into the event handler.
    try {
        k = FindResourceKind(kind);
    } catch (const std::exception& e) {
        WarnResource(e.what());
        return false;
    }
    if (!k) {
        WarnResource("Не съществува вид ресурс " + kind);
        return false;
    }
    NeedKindL.SetCaption(k->Name);
    // CheckResource and the resource pick list both search this catalogue, which is why the kind
    // must be accepted before the code is looked at.
    catalogue_ = k->Catalogue;
    return true;
}

bool TResourcesForm::CheckResource() {
    const std::string code = core::Trim(NResE.Text());
    const auto card = FindResource(catalogue_, code);
    if (!card) {
        WarnResource("N ресурс " + code + " не фигурира в картотеката.");
        // An unknown code stops the shown dialog. For a loaded line checked unseen it passes: the
        // labels keep the name and unit stored in the line, and the checks of the numbers still
        // run.
        return !Shown;
    }
    if (card->Blocked) {
        ui::ShowMessageDialog("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nМатериал: " + code +
                                  " е БЛОКИРАН!",
                              ui::mtWarning, kResourceCaption, {ui::mbOK});
        // A blocked material can't be accepted in the shown dialog, but a line that already holds
        // it goes on and is refreshed after the warning.
        if (Shown)
            return false;
    }
    // Starts from the card's name and not from the label, which may already carry the coverage
    // suffix from the stored line, so repeated checks don't append it twice.
    std::string name = card->Name;
    if (common::ReadBoolSetting(1, 390, 3912, 114) && CoverageCode(code))
        name += " (Покривност:" + card->Coverage + ")";
    NResL.SetCaption(name);
    // These codes have no control, so they go straight into RetSud; FillRetSud does not write
    // them.
    RetSud.MrId = card->UnitCode;
    RetSud.GrID = card->GrID;
    RetSud.SGrID = card->SGrID;
    RetSud.VidID = card->VidID;
    MqrkaL.SetCaption(UnitShortName(card->UnitCode));
    return true;
}

bool TResourcesForm::CheckNumber(ui::Edit& field, const std::string& mask) {
    const double v = ReadLineField(field);
    if (v == core::kNotANumber)
        return false;
    // The text is rewritten through the mask and FillRetSud later parses that text, so decimals
    // the mask drops are dropped from the line too.
    field.SetText(core::FormatFloat(mask, v));
    return true;
}

bool TResourcesForm::CheckGross() {
    return CheckNumber(KolE, le::QuantityMask());
}

bool TResourcesForm::CheckWaste() {
    if (!CheckNumber(OtpadakE, le::QuantityMask()))
        return false;
    // Relies on CheckGross having passed earlier in the same run, so KolE is known to be readable
    // here. Gross 10 with waste 0.5 shows 9.5.
    NetoL.SetCaption(
        core::FormatFloat(le::QuantityMask(), ReadLineField(KolE) - ReadLineField(OtpadakE)));
    return true;
}

bool TResourcesForm::CheckPoints() {
    return CheckNumber(TockiE, le::PriceMask());
}

bool TResourcesForm::CheckWarehouse() {
    const std::string code = core::Trim(SpecSkladE.Text());
    // Cleared first, so a rejected or emptied code never stands beside the name of the previous
    // warehouse.
    SpecSkladL.SetCaption("");
    if (code.empty())
        return true;
    std::string name;
    // The length is tested first, so a code over 20 characters is refused without a lookup.
    if (core::Length(code) > 20 ||
        !common::KartNoToName("FBDATA", "Skld", "Text_Text", code, name, true)) {
        WarnResource("N склад " + code + " не фигурира в картотеката." +
                     "(може да оставите полето празно, ако не искате да посочвате склад)");
        return false;
    }
    // Only the text before the first zero character is shown.
    SpecSkladL.SetCaption(core::Trim(core::Split(name, '\0').front()));
    return true;
}

// Runs the checks in order up to the sender's tag and stops at the first failure. After a field's
// OnEnter, CanZapis speaks only for the fields before it; only a run with OKBtn covers the whole
// line.
void TResourcesForm::ControlFields(ui::Control& Sender) {
    const int T = Sender.Tag();
    if (T >= 1000) {
        CanZapis = true;
        return;
    }
    // Focusing a failed field can fire its OnEnter, which leads back here. The nested call returns
    // before it touches CanZapis, so the outer result stands.
    const ui::ReentryGuard reset(busy_);
    if (reset.Again())
        return;
    CanZapis = false;
    using Check = bool (TResourcesForm::*)();
    const struct {
        int threshold;
        ui::Control* field;
        Check check;
    } checks[] = {{20, &NeedIDE, &TResourcesForm::CheckKind},
                  {30, &NResE, &TResourcesForm::CheckResource},
                  {40, &KolE, &TResourcesForm::CheckGross},
                  {50, &OtpadakE, &TResourcesForm::CheckWaste},
                  {60, &TockiE, &TResourcesForm::CheckPoints},
                  {70, &SpecSkladE, &TResourcesForm::CheckWarehouse}};
    for (const auto& c : checks) {
        // The table must stay in ascending order for this break to work. Entering KolE, tag 30,
        // runs the kind and resource checks and stops at threshold 40.
        if (T < c.threshold)
            break;
        if (!(this->*c.check)()) {
            // A form that was never shown has no focus to give.
            if (Shown)
                le::TryFocus(*c.field);
            return;
        }
    }
    CanZapis = true;
}

// ---- Line in and out ---------------------------------------------------------------------

void TResourcesForm::FillFields() {
    NRL.SetCaption(std::to_string(RetSud.No));
    NeedIDE.SetText(RetSud.Kind);
    NResE.SetText(RetSud.NeedID);
    NResL.SetCaption(RetSud.Name);
    MqrkaL.SetCaption(RetSud.MrName);
    KolE.SetText(PlainNumber(RetSud.Kol));
    OtpadakE.SetText(PlainNumber(RetSud.Waste));
    TockiE.SetText(PlainNumber(RetSud.Tochki));
    SpecSkladE.SetText(RetSud.SpecSklad);
    // An empty product or recipe number in the line leaves the value the caller set on the form; a
    // filled one replaces it.
    if (!RetSud.IzdelieID.empty())
        IzdelieID = RetSud.IzdelieID;
    if (!RetSud.RecNom.empty())
        RecNom = RetSud.RecNom;
    PartCB.SetChecked(RetSud.PartFl);
    DescrM.SetText(DescrFromStored(RetSud.Descr));
    // Comes last because the checks read the controls. OKBtn's tag makes all six run, which also
    // renews the name, unit and net quantity.
    ControlFields(OKBtn);
}

void TResourcesForm::FillRetSud() {
    RecipeLine& l = RetSud;
    // Falls back to the number already in the line when the caption is not an integer.
    l.No = core::TryStrToInt(NRL.Caption()).value_or(l.No);
    l.Kind = core::Trim(NeedIDE.Text());
    l.NeedID = core::Trim(NResE.Text());
    l.Name = NResL.Caption();
    l.MrName = MqrkaL.Caption();
    const auto number = [](const ui::Edit& e) {
        const double v = ReadLineField(e);
        // Unreadable text becomes 0, so the marker value never gets into the line's amounts.
        return v == core::kNotANumber ? 0 : v;
    };
    l.Kol = number(KolE);
    l.Waste = number(OtpadakE);
    l.Tochki = number(TockiE);
    l.NeedText = l.Name;
    l.SpecSklad = core::Trim(SpecSkladE.Text());
    l.Plus.assign(1, '+'); // not = "+": GCC 12 warns falsely (-Wrestrict) on that
    l.IzdelieID = IzdelieID;
    l.RecNom = RecNom;
    l.PartFl = PartCB.Checked();
    l.Descr = DescrToStored(DescrM.Text());
}

void TResourcesForm::OKBtnClick() {
    ControlFields(OKBtn);
    if (!CanZapis)
        return;
    // RetSud must be complete before the modal result is set, because the caller copies it as soon
    // as ShowModal returns.
    FillRetSud();
    SetModalResult(ui::mrOk);
}

// ---- Pick lists and keys -----------------------------------------------------------------

void TResourcesForm::NeedIDEDblClick() {
    std::string chosen;
    common::ShowHelpList(NeedIDE.Text(), "DBProd", "Needs", "Id", "Text_text", "", "", "", 4, 330,
                         331, "331. Видове ресурси", "", 0, chosen);
    if (chosen.empty())
        return;
    NeedIDE.SetText(chosen);
    // Checked at once so that catalogue_ matches the new kind before a resource is picked.
    if (CheckKind())
        le::TryFocus(NResE);
}

void TResourcesForm::NResEDblClick() {
    const std::string filter = common::ReadBoolSetting(1, 300, 333, 1) ? kNoPointFilter : "";
    // The first of the comma-separated fields is taken as the name column: "A,B" gives A.
    const std::string nameField = core::Trim(core::Split(catalogue_.Fields, ',').front());
    std::string chosen;
    common::ShowHelpList(NResE.Text(), "FBDATA", catalogue_.Table, "Id", nameField, "", "", filter,
                         4, 702, 755, "", "Означение#150@Наименование#500", 0, chosen);
    if (chosen.empty())
        return;
    NResE.SetText(chosen);
    // Moving to the quantity runs the kind and resource checks through its OnEnter.
    le::TryFocus(KolE);
}

void TResourcesForm::NResEKeyPress(char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    // Plus replaces the whole field with the code last accepted, as handed over by the caller; the
    // zeroed key keeps the sign itself out of the text.
    NResE.SetText(DFRes);
}

void TResourcesForm::KolEKeyPress(char32_t& key) {
    if (key != U'+')
        return;
    key = 0;
    OpenCalculator();
}

void TResourcesForm::OpenCalculator() {
    auto calc = ui::MakeForm<TRecCalcMat_Frm>();
    // Centred over the dialog and just above it: with Left 200, Width 600 and a calculator 400
    // wide, its left edge is 300.
    calc->SetBounds(Left() + (Width() - calc->Width()) / 2, Top() - calc->Height() - 5,
                    calc->Width(), calc->Height());
    // An index outside 0 to 5 falls back to the first kind.
    calc->CalcType.SetItemIndex(LastRCIdx >= 0 && LastRCIdx < 6 ? LastRCIdx : 0);
    calc->CalcTypeClick();
    if (calc->ShowModal() != ui::mrOk)
        return;
    KolE.SetText(core::FormatFloat(le::QuantityMask(), calc->Result()));
    // On OK the calculator's description replaces whatever the memo held; any other result leaves
    // quantity, description and remembered kind unchanged.
    DescrM.SetText(calc->Description());
    LastRCIdx = calc->CalcType.ItemIndex();
}

// ---- The two ways in ---------------------------------------------------------------------

bool ShowRecipeResourceDialog(int No, int& Res, RecipeLine& Lines, const std::string& RecNom,
                              const std::string& IzdelieID, std::string& DFRes) {
    auto f = ui::MakeForm<TResourcesForm>();
    if (!IzdelieID.empty())
        f->IzdelieID = IzdelieID;
    if (!RecNom.empty())
        f->RecNom = RecNom;
    f->DFRes = DFRes;
    // The dialog edits a copy, so Lines, Res and DFRes stay untouched unless OK is accepted.
    f->RetSud = Lines;
    f->RetSud.No = No;
    f->NRL.SetCaption(std::to_string(No));
    // A new line has no code yet; filling it would run every check on empty fields before the user
    // has typed anything.
    if (!Lines.NeedID.empty())
        f->FillFields();
    f->LastRCIdx = Res;
    if (f->ShowModal() != ui::mrOk)
        return false;
    Res = f->LastRCIdx;
    Lines = f->RetSud;
    DFRes = Lines.NeedID;
    return true;
}

bool RefreshRecipeLine(int No, RecipeLine& Lines) {
    auto f = ui::MakeForm<TResourcesForm>();
    // Must be cleared before FillFields, which already runs the checks that depend on it.
    f->Shown = false;
    f->RetSud = Lines;
    f->RetSud.No = No;
    f->FillFields();
    // Fields without a control keep their stored values, since RetSud began as a copy of the line.
    // The function returns true on every path.
    f->FillRetSud();
    Lines = f->RetSud;
    return true;
}

} // namespace production
