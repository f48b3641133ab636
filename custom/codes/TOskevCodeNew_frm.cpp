// The article-code generator of scheme 3: materials and finished products on two pages.
#include "custom/codes/TOskevCodeNew_frm.h"

#include <algorithm>

#include "common/KeyboardHelpers.h"
#include "common/Settings.h"
#include "custom/codes/CodeSegments.h"
#include "platform/core/Text.h"
#include "platform/ui/RowLayout.h"

namespace custom {

namespace {

// Builds a composed code on two pages, with materials joined plainly and finished products marked
// with #. Segment edits are prepared by SetUpEdit, whose tag later tells ProductExit which
// catalogue to search, and whose double click goes through the virtual SegmentDblClick, so a
// descendant can replace the lists. Opening the form restores the material segments but starts on
// the product page. OK asks the virtual Refused and closes the dialog only if it returns false.
constexpr const char* kAccountColumns = "Сметка#80@Наименование#300";
constexpr const char* kGroupHint = "7XX - Стока\n8XX - Ишлеме\n9XX - Продукция\n\nXX= М.Колекция";
constexpr const char* kFabricHint = "1 - Вълна\n2 - Памук\n3 - Лен\n4 - Вискоза\n5 - Полиамид\n6 - "
                                    "Полиестер\n7 - Полиакрил\n8 - Коприна\n9 - Кожа ";

} // namespace

TOskevCodeNew_frm::TOskevCodeNew_frm(ui::Component* owner, std::string name)
    : ui::Form(owner, std::move(name)) {
    SetCaption("Генериране на съставен код ");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    MatPage.SetCaption("Материали");
    ProdPage.SetCaption("Готова Продукция");
    OKBtn.SetCaption("OK");
    OKBtn.SetDefault(true);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetCancel(true);
    CancelBtn.SetModalResult(ui::mrCancel);
    cust.SetMaxLength(3);
    cust.SetVisible(false);
    SetUpEdit(POL, 3, 0);
    SetUpEdit(Art, 2, 0);
    SetUpEdit(MOdel, 2, 0);
    SetUpEdit(Col, 3, 0);
    SetUpEdit(Gr, 3, 10);
    SetUpEdit(SGR, 1, 20);
    SetUpEdit(Vid, 2, 30);
    SetUpEdit(VidPlat, 1, 40);
    SetUpEdit(Clr, 3, 50);
    SetUpEdit(Razmer, 2, 60);
    Gr.SetHint(kGroupHint);
    VidPlat.SetHint(kFabricHint);
    for (ui::Edit* e : {&Gr, &SGR, &Vid, &VidPlat, &Clr, &Razmer})
        e->OnExit = [this, e](ui::Component&) { ProductExit(*e); };
    CodeType.OnChange = [this](ui::Component&) {
        if (CodeType.ActivePage() == &ProdPage && Gr.CanFocus())
            Gr.SetFocus();
    };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { common::EnterAsTab(*this, key); };
    LayOutPages();
}

// The handler keeps a reference to the edit, so pass only an edit that lives as long as the form.
// A descendant may call this again to replace width and tag.
void TOskevCodeNew_frm::SetUpEdit(ui::Edit& edit, int width, int tag) {
    SetUpSegment(edit, width, tag);
    edit.OnDblClick = [this, &edit](ui::Component&) { SegmentDblClick(edit); };
    F10OpensPickList(edit, true);
}

void TOskevCodeNew_frm::LayOutPages() {
    ui::RowLayout mat(MatPage);
    mat.Place(lbPOL, "Група", POL, 7, 0);
    mat.Place(lbArt, "Подгрупа", Art, 6, 1);
    mat.Place(lbMOdel, "Вид", MOdel, 6, 2);
    mat.Place(lbCol, "Цвят", Col, 7, 3);
    ui::RowLayout prod(ProdPage);
    prod.Place(lbGr, "Група", Gr, 7, 0);
    prod.Place(lbSGR, "Подгрупа", SGR, 5, 1);
    prod.Place(lbVid, "Вид", Vid, 6, 2);
    prod.Place(lbVidPlat, "Материал на плата", VidPlat, 5, 3);
    prod.Place(lbClr, "Цвят", Clr, 7, 4);
    prod.Place(lbRazmer, "Размер", Razmer, 6, 5);
    // Wide enough for both tabs.
    prod.SetMinWidth(std::max(mat.Width(), 40 * mat.CharWidth()));
    prod.SizeToFit(CodeType);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&CodeType, ui::RowLayout::kOwnSize}}, 0, 0, prod.RowsFor(CodeType.Height()));
    rows.PlaceButtons({&OKBtn, &CancelBtn}, prod.RowsFor(CodeType.Height()));
    rows.SizeToFit(*this);
}

void TOskevCodeNew_frm::FormShow() {
    // With HideLast set the edits stay as they are. The settings are the ones TDoruvCode_frm
    // stores, so this dialog starts from the values last accepted there; it does not write them
    // itself.
    if (!HideLast) {
        cust.SetText(common::GetNastr(4, 702, 755, 101));
        POL.SetText(common::GetNastr(4, 702, 755, 102));
        Art.SetText(common::GetNastr(4, 702, 755, 103));
        MOdel.SetText(common::GetNastr(4, 702, 755, 104));
        Col.SetText(common::GetNastr(4, 702, 755, 105));
    }
    // The page must be active before the focus is set, as an edit on a hidden page cannot take it.
    CodeType.SetActivePage(&ProdPage);
    if (Gr.CanFocus())
        Gr.SetFocus();
}

// 701, 01, 05 and 120 on the material page give 7010105120; 901, 2, 04, 1, 120 and 38 on the
// product page give #901204112038. The hidden cust is not part of it.
std::string TOskevCodeNew_frm::Composed() const {
    if (CodeType.ActivePage() == &MatPage)
        return POL.Text() + Art.Text() + MOdel.Text() + Col.Text();
    return "#" + Gr.Text() + SGR.Text() + Vid.Text() + VidPlat.Text() + Clr.Text() + Razmer.Text();
}

// Strips one leading mark: #901204112038 becomes 901204112038, the form in which Refused looks it
// up. Positions start at 1, and asking for the full length from position 2 simply takes the rest.
std::string TOskevCodeNew_frm::CodeWithoutMark() const {
    const std::string code = Composed();
    const std::string head = core::Copy(code, 1, 1);
    if (head == "#" || head == "§")
        return core::Copy(code, 2, core::Length(code));
    return code;
}

bool TOskevCodeNew_frm::Refused() {
    return RefuseExistingCode(CodeWithoutMark());
}

void TOskevCodeNew_frm::OKBtnClick() {
    if (!Refused())
        SetModalResult(ui::mrOk);
}

// An empty key means the list was cancelled and the text stays. A longer key is cut to the edit's
// width, so it cannot push the later segments along.
void TOskevCodeNew_frm::Pick(ui::Edit& edit, const std::string& key) {
    if (!key.empty())
        edit.SetText(CutToEdit(edit, key));
}

void TOskevCodeNew_frm::SegmentDblClick(ui::Edit& edit) {
    // The page of the edit decides whether group and subgroup come from the product or the
    // material edits. VidPlat has no branch below, so its double click changes nothing.
    const bool prod = edit.Parent() == &ProdPage;
    const std::string group = prod ? Gr.Text() : POL.Text();
    const std::string subgroup = prod ? SGR.Text() : Art.Text();
    if (&edit == &POL || &edit == &Gr)
        Pick(edit, PickSegment(edit, Segment::Group, "", "", kAccountColumns));
    else if (&edit == &Art || &edit == &SGR)
        Pick(edit, PickSegment(edit, Segment::Subgroup, group, "", kAccountColumns));
    else if (&edit == &MOdel || &edit == &Vid)
        Pick(edit, PickSegment(edit, Segment::Kind, group, subgroup, kAccountColumns));
    else if (&edit == &Col || &edit == &Clr)
        Pick(edit, PickSegment(edit, Segment::Colour, "", "", "Цвят №#100@Наименование#300"));
    else if (&edit == &Razmer)
        Pick(edit, PickSegment(edit, Segment::Size, "", "", "Размер#100@Наименование#300"));
    else if (&edit == &cust)
        Pick(edit, PickCustomer(edit, "№ Контрагент#100@Наименование"));
}

// Empty text returns the focus without a message, an unknown key with one. VidPlat, tag 40, falls
// to default and passes with any text that is not blank. Subgroup and kind are looked up under the
// segments above them, so a changed group can make them unknown.
void TOskevCodeNew_frm::ProductExit(ui::Edit& edit) {
    if (HideLast)
        return;
    const std::string v = core::Trim(edit.Text());
    bool known = !v.empty();
    if (known) {
        switch (edit.Tag()) {
        case 10:
            known = SegmentName(Segment::Group, v).has_value();
            break;
        case 20:
            known = SegmentName(Segment::Subgroup, v, Gr.Text()).has_value();
            break;
        case 30:
            known = SegmentName(Segment::Kind, v, Gr.Text(), SGR.Text()).has_value();
            break;
        case 50:
            known = SegmentName(Segment::Colour, v).has_value();
            break;
        case 60:
            known = SegmentName(Segment::Size, v).has_value();
            break;
        default:
            break;
        }
        if (!known)
            CodeMessage("Липсва в картотеката!");
    }
    if (!known && edit.CanFocus())
        edit.SetFocus();
}

} // namespace custom
