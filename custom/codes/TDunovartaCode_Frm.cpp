// The packaging articles' code generator of scheme 8.
#include "custom/codes/TDunovartaCode_Frm.h"

#include <algorithm>

#include "common/ServerAccess.h"
#include "custom/codes/CodeSegments.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace custom {

namespace {

// Builds codes on three tab pages, for materials, finished products and printing cylinders; the
// active page decides which edits are joined and which check runs. The constructor resizes and
// retags edits the base class already set up, then wires exit handlers that adjust lengths, pad
// text and fetch names. On OK the base class calls Refused, which compares only the plain segments
// with the card file; for two material groups it first asks the server for an index and writes it
// into the form. Composed therefore gives their full code only after that check.
constexpr const char* kPackGroupColumns = "Означение#80@Наименование#300";
constexpr int kPackMaxCode = 20;

// "(ID='a')Or(ID='b')..." over the keys given.
std::string KeysIn(std::initializer_list<const char*> keys) {
    std::string list;
    for (const char* k : keys)
        list += (list.empty() ? "(ID=" : "Or(ID=") + Literal(k) + ")";
    return list;
}

bool StartsWithTvy(const std::string& group) {
    const std::string c = core::Copy(group, 1, 1);
    return c == "T" || c == "V" || c == "Y";
}

// Takes any control because SCR is a label and the other fields are edits.
std::string At(const ui::Control& c) {
    return "@" + c.Text();
}

} // namespace

TDunovartaCode_Frm::TDunovartaCode_Frm(ui::Component* owner)
    : TOskevCodeNew_frm(owner, "DunovartaCode_Frm") {
    SetCaption("Генериране на код");
    CilPage.SetCaption("Цилиндри");
    OKBtn.SetCaption("Генерирай");
    CancelBtn.SetCaption("Откажи");
    Gr.SetHint("");
    VidPlat.SetHint("");
    // The base constructor gave these edits other widths; SetUpEdit may run again for the same
    // edit and the later values hold. Art, MOdel and Vid keep their base width of 2.
    SetUpEdit(POL, 1, 0);
    SetUpEdit(Col, 4, 0);
    SetUpEdit(Gr, 1, 10);
    SetUpEdit(SGR, 3, 20);
    SetUpEdit(Clr, 1, 50);
    SetUpEdit(VidPlat, 4, 40);
    SetUpEdit(Razmer, 4, 60);
    SetUpEdit(CilGr, 2, 10);
    SetUpEdit(Dizain, 4, 20);
    PrintPos.SetMaxLength(1);
    PrnKomplekt.SetMaxLength(1);
    CilGr.SetHint("Вид цилиндри");
    Dizain.SetHint("Код на дизайна");
    PrintPos.SetHint("Позиция на печат");
    PrnKomplekt.SetHint("Номер комплект");
    Dost.SetMaxLength(1);
    Dost.SetReadOnly(true);
    Tic.SetMaxLength(1);
    Tic.SetReadOnly(true);
    Tic.SetVisible(false);
    Rotation.Items().Add("Left");
    Rotation.Items().Add("Right");
    Rotation.SetItemIndex(0);
    for (ui::Edit* e : {&DostID, &CilDost}) {
        e->OnDblClick = [this, e](ui::Component&) { SegmentDblClick(*e); };
        F10OpensPickList(*e, true);
    }
    POL.OnExit = [this](ui::Component&) { POLExit(); };
    Col.OnExit = [this](ui::Component&) { ColExit(); };
    Razmer.OnEnter = [this](ui::Component&) { RazmerEnter(); };
    Dizain.OnExit = [this](ui::Component&) { DizainExit(); };
    DostID.OnExit = [this](ui::Component&) { DostIDExit(); };
    CilDost.OnExit = [this](ui::Component&) { CilDostExit(); };
    // Has to run here: the cylinder page's members do not exist yet while the base constructor
    // lays out its two pages.
    LayOutAll();
}

void TDunovartaCode_Frm::LayOutAll() {
    ui::RowLayout mat(MatPage);
    mat.Place(lbPOL, "Група", POL, 5, 0);
    mat.Place(lbArt, "Подгрупа", Art, 6, 1);
    mat.Place(lbMOdel, "Вид", MOdel, 6, 2);
    mat.Place(lbCol, "Размер / цвят", Col, 8, 3);
    mat.Place(lbDost, "Индекси", {{&Dost, 5}, {&Tic, 5}}, 4);
    mat.Place(lbThicknes, "Дебелина:", Thicknes, 12, 5);
    mat.Place(lbWeight, "Тегло / единица", Weight, 12, 6);
    mat.Place(lbMLenght, "Дължина:", MLenght, 12, 7);
    mat.Place(lbDostID, "Доставчик", {{&DostID, 10}, {&DostName, 30}}, 8);
    mat.PlaceFree({{&SCR, 40}}, 9);
    mat.Place(lbDostMatId, "Код на дост.", DostMatId, 20, 10);
    ui::RowLayout prod(ProdPage);
    prod.Place(lbGr, "Група", Gr, 5, 0);
    prod.Place(lbSGR, "Подгрупа", SGR, 7, 1);
    prod.Place(lbVid, "Вид", Vid, 6, 2);
    prod.Place(lbClr, "Цвят", Clr, 5, 3);
    prod.Place(lbVidPlat, "Сегмент", VidPlat, 8, 4);
    prod.Place(lbRazmer, "Ширина", Razmer, 8, 5);
    prod.Place(lbPThikness, "Дебелина", PThikness, 12, 6);
    prod.Place(lbPWeight, "Тегло (кг/кв.м)", PWeight, 12, 7);
    prod.Place(lbPLength, "Дължина", PLength, 12, 8);
    prod.Place(lbRotation, "Посока на навиване", Rotation, 10, 9);
    prod.Place(lbDiameter, "Диаметър шпула", Diameter, 12, 10);
    ui::RowLayout cil(CilPage);
    cil.Place(lbCilGr, "Код", {{&CilGr, 6}, {&Dizain, 8}, {&PrintPos, 5}, {&PrnKomplekt, 5}}, 0);
    cil.Place(lbDACode, "Код на метална база:", DACode, 20, 1);
    cil.Place(lbDesignName, "Дизайн име:", DesignName, 30, 2);
    cil.Place(lbCilObikolka, "Обиколка на печат", CilObikolka, 12, 3);
    cil.Place(lbCilDiameter, "Диаметър", CilDiameter, 12, 4);
    cil.Place(lbCilPlosht, "Площ на мастилото", CilPlosht, 12, 5);
    cil.Place(lbBrOpak, "Брой опаковки", BrOpak, 12, 6);
    cil.Place(lbBrPisti, "Брой писти", BrPisti, 12, 7);
    cil.Place(lbCilDost, "Доставчик", {{&CilDost, 10}, {&CilDostName, 30}}, 8);
    // The widest page sets the width of all three. The height comes from the material page, whose
    // 11 rows equal the product page's and exceed the cylinder page's 9.
    const int width = std::max({mat.Width(), prod.Width(), cil.Width()});
    for (ui::RowLayout* page : {&mat, &prod, &cil})
        page->SetMinWidth(width);
    mat.SizeToFit(CodeType);
    const int rows = mat.RowsFor(CodeType.Height());
    ui::RowLayout form(*this);
    form.PlaceFree({{&CodeType, ui::RowLayout::kOwnSize}}, 0, 0, rows);
    form.PlaceButtons({&OKBtn, &CancelBtn}, rows);
    form.SizeToFit(*this);
}

// Fields behind @ are told apart by position alone, so an empty one still leaves its @. A product
// with T, 012, 03, A, 0100, length 500, width 0250, thickness 30, weight 28, diameter 76 and Right
// gives #T01203A0100@500@0250@30@28@76@1.
std::string TDunovartaCode_Frm::Composed() const {
    if (CodeType.ActivePage() == &MatPage)
        return POL.Text() + Art.Text() + MOdel.Text() + Col.Text() + Dost.Text() + Tic.Text() +
               At(MLenght) + At(Thicknes) + At(Weight) + At(DostID) + At(DostMatId) + At(SCR);
    if (CodeType.ActivePage() == &CilPage)
        return "§" + CilGr.Text() + Dizain.Text() + PrintPos.Text() + PrnKomplekt.Text() +
               At(DACode) + At(DesignName) + At(CilDiameter) + At(CilObikolka) + At(CilPlosht) +
               At(BrPisti) + At(BrOpak) + At(CilDost);
    // No chosen rotation counts as 0, the same as Left; Right is 1.
    return "#" + Gr.Text() + SGR.Text() + Vid.Text() + Clr.Text() + VidPlat.Text() + At(PLength) +
           At(Razmer) + At(PThikness) + At(PWeight) + At(Diameter) + "@" +
           std::to_string(std::max(0, Rotation.ItemIndex()));
}

bool TDunovartaCode_Frm::ColIsSize() const {
    const std::string g = core::Trim(POL.Text());
    return g != "3";
}

// Its own cases must come before the call to the base class: Art, MOdel, SGR, Vid and Razmer are
// left to that one, while POL, Gr, Col and Clr need other lists than there.
void TDunovartaCode_Frm::SegmentDblClick(ui::Edit& edit) {
    if (&edit == &POL)
        Pick(edit, PickSegment(edit, Segment::Group, "", "", kPackGroupColumns,
                               KeysIn({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})));
    else if (&edit == &Gr)
        Pick(edit, PickSegment(
                       edit, Segment::Group, "", "", kPackGroupColumns,
                       KeysIn({"K", "L", "C", "P", "E", "M", "S", "F", "I", "T", "V", "Y", "Z"})));
    else if (&edit == &CilGr)
        Pick(edit, PickSegment(edit, Segment::Group, "", "", kPackGroupColumns,
                               KeysIn({"CT", "CF", "CH", "CC", "CS"})));
    else if (&edit == &Dizain)
        Pick(edit, PickSegment(edit, Segment::Subgroup, CilGr.Text(), "", kPackGroupColumns));
    else if (&edit == &Col && ColIsSize())
        Pick(edit, PickSegment(edit, Segment::Size, "", "", kPackGroupColumns));
    else if (&edit == &Col)
        Pick(edit, PickSegment(edit, Segment::Colour, "", "", "Цвят №#100@Наименование#300",
                               "(Id Like " + Literal("__") + ")"));
    else if (&edit == &Clr)
        Pick(edit, PickSegment(edit, Segment::Colour, "", "", "Цвят №#100@Наименование#300",
                               StartsWithTvy(Gr.Text())
                                   ? KeysIn({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K",
                                             "L", "M", "N", "O", "P", "T"})
                                   : KeysIn({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})));
    else if (&edit == &DostID || &edit == &CilDost) {
        // A customer number is set whole, unlike the segments that Pick cuts, and the exit handler
        // is run at once so that the name appears without leaving the edit.
        const std::string key = PickCustomer(edit, "№ Контрагент@Наименование");
        if (!key.empty()) {
            edit.SetText(key);
            &edit == &DostID ? DostIDExit() : CilDostExit();
        }
    } else
        TOskevCodeNew_frm::SegmentDblClick(edit);
}

// Any other group keeps the width last set. Tic is emptied when hidden because Composed and
// MaterialRefused add its text whether it is visible or not.
void TDunovartaCode_Frm::POLExit() {
    const std::string g = core::Trim(POL.Text());
    if (g == "1" || g == "2")
        Col.SetMaxLength(4);
    else if (g == "3")
        Col.SetMaxLength(2);
    Tic.SetVisible(g == "1");
    if (g != "1")
        Tic.Clear();
}

// Relies on the width POLExit has set: 40 becomes 0040 for group 1, and 7 becomes 07 for group 3.
// Empty text stays empty.
void TDunovartaCode_Frm::ColExit() {
    if (!core::Trim(Col.Text()).empty())
        Col.SetText(ZeroPadLeft(core::Trim(Col.Text()), Col.MaxLength()));
}

void TDunovartaCode_Frm::RazmerEnter() {
    Razmer.SetMaxLength(StartsWithTvy(Gr.Text()) ? 4 : 2);
}

// A found name overwrites DesignName, which Composed sends along; an unknown design leaves the old
// name and takes the focus back.
void TDunovartaCode_Frm::DizainExit() {
    const auto name = SegmentName(Segment::Subgroup, Dizain.Text(), CilGr.Text());
    if (name) {
        DesignName.SetText(*name);
        return;
    }
    CodeMessage("Липсва в картотеката!");
    if (Dizain.CanFocus())
        Dizain.SetFocus();
}

// An unknown number blanks the name and SCR, so Composed carries no SCR of an earlier supplier.
// The tag is 0 for a known supplier and 10 otherwise.
void TDunovartaCode_Frm::DostIDExit() {
    std::string delo;
    const auto name = CustomerName(DostID.Text(), &delo);
    DostName.SetCaption(name.value_or(""));
    SCR.SetCaption(name ? delo : "");
    DostID.SetTag(name ? 0 : 10);
}

void TDunovartaCode_Frm::CilDostExit() {
    CilDostName.SetCaption(CustomerName(CilDost.Text()).value_or(""));
}

// The index asked for is left out of the text sent, so pressing OK again does not build on the
// last answer: group 7 sends the prefix and fills Dost, group 1 sends prefix and Dost and fills
// Tic. For 7, 01, 02, 0040 and index 3 the code checked is 7010200403.
bool TDunovartaCode_Frm::MaterialRefused() {
    const std::string prefix = POL.Text() + Art.Text() + MOdel.Text() + Col.Text();
    const std::string group = core::Trim(POL.Text());
    if (group == "7" || group == "1") {
        std::string index;
        bool exists = false;
        try {
            exists = common::ConnectedServer().NextPackagingIndex(
                group, group == "7" ? prefix : prefix + Dost.Text(), DostID.Text(), Thicknes.Text(),
                index);
        } catch (const core::Error& e) {
            CodeMessage(e.what());
            return true;
        }
        if (!index.empty())
            (group == "7" ? Dost : Tic).SetText(index);
        if (exists) {
            CodeMessage("Съществуващ код");
            return true;
        }
    }
    // Joined only now, because the steps above may have changed Dost or Tic. A code of 20
    // characters passes, 21 is refused; the data behind @ does not count.
    const std::string code = prefix + Dost.Text() + Tic.Text();
    if (core::Length(code) > kPackMaxCode) {
        CodeMessage("Невалиден код! Максималната дължина е 20 символа!");
        return true;
    }
    return RefuseExistingCode(code);
}

// The first empty field, in code order, gets the focus and refuses the code; no message is shown.
bool TDunovartaCode_Frm::CylinderRefused() {
    for (ui::Edit* e : {&CilGr, &Dizain, &PrintPos, &PrnKomplekt}) {
        if (!core::Trim(e->Text()).empty())
            continue;
        if (e->CanFocus())
            e->SetFocus();
        return true;
    }
    return RefuseExistingCode(CilGr.Text() + Dizain.Text() + PrintPos.Text() + PrnKomplekt.Text());
}

bool TDunovartaCode_Frm::Refused() {
    if (CodeType.ActivePage() == &MatPage)
        return MaterialRefused();
    if (CodeType.ActivePage() == &CilPage)
        return CylinderRefused();
    // Width, length and the other data are left out, so products differing only in those count as
    // the same code.
    const std::string code = Gr.Text() + SGR.Text() + Vid.Text() + Clr.Text() + VidPlat.Text();
    if (core::Length(code) > kPackMaxCode) {
        CodeMessage("Невалиден код! Максималната дължина е 20 символа!");
        return true;
    }
    return RefuseExistingCode(code);
}

} // namespace custom
