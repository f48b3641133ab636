// The simple article-code generators of schemes 0, 1, 2 and 4.
#include "custom/codes/TDoruvCode_frm.h"

#include "common/KeyboardHelpers.h"
#include "common/Settings.h"
#include "custom/codes/CodeSegments.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/RowLayout.h"

namespace custom {

namespace {

// Four small dialogs join short text segments into an article code and close with OK only when the
// materials card file does not hold it yet. Three share one set of six edits: the base class lays
// them out by a table of widths, fills them from remembered settings, joins the visible ones and
// stores them again once the code is accepted, while descendants change widths, focus or refill.
// The fourth stands apart, remembers nothing and checks its group when the edit is left. Handlers
// call virtual methods, so a descendant's override runs although the base constructor wired it.
constexpr const char* kGroupColumns = "Означение#80@Наименование#300";
constexpr const char* kPradulKinds =
    "01 - Квадратен клин\n02 - Висок клин\n03 - Равен фусбет\n04 - "
    "МСУ ток\n05 - МСУ платформа";

// The numbers 4, 702 and 755 must equal those in Remember, or a stored segment is not found again.
std::string Remembered(int kind) {
    return common::GetNastr(4, 702, 755, kind);
}

void SetUpDialog(ui::Form& form, ui::Button& ok) {
    form.SetBorderStyle(ui::BorderStyle::Dialog);
    form.SetPosition(ui::FormPosition::ScreenCenter);
    form.SetKeyPreview(true);
    ok.SetCaption("OK");
    ok.SetDefault(true);
    form.OnKeyPress = [&form](ui::Component&, char32_t& key) { common::EnterAsTab(form, key); };
}

} // namespace

TDoruvCode_frm::TDoruvCode_frm(ui::Component* owner, std::string name)
    : ui::Form(owner, std::move(name)) {
    SetCaption("Генериране на код");
    SetUpDialog(*this, OKBtn);
    for (ui::Edit* e : {&cust, &POL, &Art, &MOdel, &Col, &Razmer}) {
        e->OnDblClick = [this, e](ui::Component&) { SegmentDblClick(*e); };
        F10OpensPickList(*e, false);
    }
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    LayOut({3, 1, 2, 3, 2, 4});
}

// Can be called again with other widths, as the descendants do after the base constructor. The row
// number grows only for a visible edit, so hidden ones leave no gap: {0, 3, 2, 2, 3, 0} puts POL
// to Col on rows 0 to 3 and the button on row 4.
void TDoruvCode_frm::LayOut(const int (&widths)[6]) {
    ui::Label* labels[] = {&lbCust, &lbPOL, &lbArt, &lbMOdel, &lbCol, &lbRazmer};
    ui::Edit* edits[] = {&cust, &POL, &Art, &MOdel, &Col, &Razmer};
    const char* captions[] = {"Клиент", "Група", "Подгрупа", "Вид", "Цвят", "Размер"};
    ui::RowLayout rows(*this);
    int row = 0;
    for (int i = 0; i < 6; ++i) {
        edits[i]->SetMaxLength(widths[i]);
        edits[i]->SetVisible(widths[i] > 0);
        labels[i]->SetVisible(widths[i] > 0);
        if (widths[i] > 0)
            rows.Place(*labels[i], captions[i], *edits[i], widths[i] + 4, row++);
    }
    rows.PlaceButtons({&OKBtn}, row);
    rows.SizeToFit(*this);
}

// Hidden edits are skipped because they can still hold text: TOskevCode_frm refills cust but does
// not show it. With 001, 5, 02, 010, 07 and 0040 the code is 001502010070040.
std::string TDoruvCode_frm::Composed() const {
    std::string code;
    for (const ui::Edit* e : {&cust, &POL, &Art, &MOdel, &Col, &Razmer})
        if (e->Visible())
            code += e->Text();
    return code;
}

void TDoruvCode_frm::Refill() {
    cust.SetText(Remembered(101));
    POL.SetText(Remembered(102));
    Art.SetText(Remembered(103));
    MOdel.SetText(Remembered(104));
    Col.SetText(Remembered(105));
}

void TDoruvCode_frm::FormShow() {
    Refill();
    if (Razmer.CanFocus())
        Razmer.SetFocus();
}

void TDoruvCode_frm::Remember() const {
    common::SetNastr(4, 702, 755, 101, cust.Text());
    common::SetNastr(4, 702, 755, 102, POL.Text());
    common::SetNastr(4, 702, 755, 103, Art.Text());
    common::SetNastr(4, 702, 755, 104, MOdel.Text());
    common::SetNastr(4, 702, 755, 105, Col.Text());
}

void TDoruvCode_frm::OKBtnClick() {
    // The check comes first: a refused code leaves the dialog open and the settings as they were.
    if (RefuseExistingCode(Composed()))
        return;
    Remember();
    SetModalResult(ui::mrOk);
}

// Subgroup and kind lists are narrowed by the segments above them, so those must be filled first.
// A cancelled list gives an empty key and leaves the text alone.
void TDoruvCode_frm::SegmentDblClick(ui::Edit& edit) {
    std::string key;
    if (&edit == &cust)
        key = PickCustomer(edit, "№ Контрагент@Наименование");
    else if (&edit == &POL)
        key = PickSegment(edit, Segment::Group, "", "", kGroupColumns);
    else if (&edit == &Art)
        key = PickSegment(edit, Segment::Subgroup, POL.Text(), "", kGroupColumns);
    else if (&edit == &MOdel)
        key = PickSegment(edit, Segment::Kind, POL.Text(), Art.Text(), kGroupColumns);
    else if (&edit == &Col)
        key = PickSegment(edit, Segment::Colour, "", "", "Цвят №#100@Наименование#300");
    else
        key = PickSegment(edit, Segment::Size, "", "", "Размер#100@Наименование#300");
    if (!key.empty())
        edit.SetText(key); // taken whole: a longer key lengthens the code
}

TOskevCode_frm::TOskevCode_frm(ui::Component* owner) : TDoruvCode_frm(owner, "OskevCode_frm") {
    SetCaption("Генериране на съставен код");
    LayOut({0, 3, 2, 2, 3, 0});
}

// The base version would aim at Razmer, which this layout hides.
void TOskevCode_frm::FormShow() {
    Refill();
    if (POL.CanFocus())
        POL.SetFocus();
}

TPradulCodeNew_frm::TPradulCodeNew_frm(ui::Component* owner)
    : TDoruvCode_frm(owner, "PradulCodeNew_frm") {
    LayOut({0, 1, 3, 2, 2, 2});
    MOdel.OnExit = [this](ui::Component&) { MOdelExit(); };
    POL.OnChange = [this](ui::Component&) { POLChange(); };
}

void TPradulCodeNew_frm::Refill() {
    POL.SetText(Remembered(102));
    Art.SetText(Remembered(103));
    MOdel.SetText(Remembered(104));
    Col.SetText(Remembered(105));
    // Called outright so that the hint fits the refilled group even if setting the text raises no
    // change event.
    POLChange();
}

void TPradulCodeNew_frm::POLChange() {
    const auto group = core::TryStrToInt(core::Trim(POL.Text()));
    // Empty or non-numeric text gives no number and so no hint; 5 shows the list of kinds, 3
    // clears it. The list only informs, the kind is not checked against it.
    MOdel.SetHint(group && *group >= 4 && *group <= 7 ? kPradulKinds : "");
}

void TPradulCodeNew_frm::MOdelExit() {
    if (core::Trim(MOdel.Text()).empty())
        MOdel.SetText("00");
}

// The kind is filled again here because OK may come without the edit ever having been left: 1,
// 023, an empty kind, 05 and 38 give 1023000538, not 10230538.
void TPradulCodeNew_frm::OKBtnClick() {
    MOdelExit();
    TDoruvCode_frm::OKBtnClick();
}

TKuvantCode_frm::TKuvantCode_frm(ui::Component* owner) : ui::Form(owner, "KuvantCode_frm") {
    SetCaption("Генериране на код");
    SetUpDialog(*this, OKBtn);
    SGR.SetMaxLength(3);
    GR.SetMaxLength(1);
    Vid.SetMaxLength(1);
    Col.SetMaxLength(2);
    ui::RowLayout rows(*this);
    rows.Place(lbGR, "Група", GR, 5, 0);
    rows.Place(lbSGR, "Подгрупа", SGR, 7, 1);
    rows.Place(lbVid, "Вид", Vid, 5, 2);
    rows.Place(lbCol, "Цвят", Col, 6, 3);
    rows.PlaceButtons({&OKBtn}, 4);
    rows.SizeToFit(*this);
    for (ui::Edit* e : {&GR, &SGR, &Vid, &Col}) {
        e->OnDblClick = [this, e](ui::Component&) { SegmentDblClick(*e); };
        F10OpensPickList(*e, false);
    }
    GR.OnExit = [this](ui::Component&) { GRExit(); };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
}

std::string TKuvantCode_frm::Composed() const {
    return GR.Text() + SGR.Text() + Vid.Text() + Col.Text();
}

void TKuvantCode_frm::GRExit() {
    const auto name = SegmentName(Segment::Group, core::Trim(GR.Text()));
    if (name) {
        GR.SetHint(*name);
        return;
    }
    // Cleared first, so that the name of an earlier group does not remain on an unknown one.
    GR.SetHint("");
    CodeMessage("Липсва в картотеката!");
    if (GR.CanFocus())
        GR.SetFocus();
}

void TKuvantCode_frm::OKBtnClick() {
    if (RefuseExistingCode(Composed()))
        return;
    SetModalResult(ui::mrOk);
}

void TKuvantCode_frm::SegmentDblClick(ui::Edit& edit) {
    std::string key;
    if (&edit == &GR)
        key = PickSegment(edit, Segment::Group, "", "", kGroupColumns, "", 400);
    else if (&edit == &SGR)
        key = PickSegment(edit, Segment::Subgroup, GR.Text(), "", kGroupColumns);
    else if (&edit == &Vid)
        key = PickSegment(edit, Segment::Kind, GR.Text(), SGR.Text(), kGroupColumns);
    else
        key = PickSegment(edit, Segment::Colour, "", "", "Цвят №#100@Наименование#300");
    if (!key.empty())
        edit.SetText(key);
}

} // namespace custom
