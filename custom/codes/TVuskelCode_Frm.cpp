// The group-serial article-code generators of schemes 9 and 10.
#include "custom/codes/TVuskelCode_Frm.h"

#include <algorithm>

#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "custom/codes/CodeSegments.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace custom {

// Builds an article code from segments typed or picked on a materials page and a products page,
// and returns it with the segment names behind "@". An edit's tag (10, 20, 30) selects its pick
// list and its exit check, while its parent page decides which set of edits supplies the group and
// subgroup. A passed check stores the segment's name; in the base form a passed kind also reserves
// a serial for the prefix. The descendant shares the check, but its product codes take a colour
// and a size from the catalogue instead of a serial.
TVuskelCode_Frm::TVuskelCode_Frm(ui::Component* owner, std::string name)
    : ui::Form(owner, std::move(name)) {
    SetCaption("Генериране на код");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    MatPage.SetCaption("Материали");
    ProdPage.SetCaption("Продукция");
    OKBtn.SetCaption("OK");
    OKBtn.SetDefault(true);
    OKBtn.SetModalResult(ui::mrOk);
    SetUpSegment(Gr, 1, 10);
    SetUpSegment(SGR, 2, 20);
    SetUpSegment(Vid, 2, 30);
    SetUpSegment(UID, 3);
    SetUpSegment(PGr, 1, 10);
    SetUpSegment(PSGr, 3, 20);
    SetUpSegment(PVid, 2, 30);
    // The serials come from the server through TakeSerial, so the user can't type them. The
    // descendant opens PUID again because there it holds a size.
    UID.SetReadOnly(true);
    PUID.SetReadOnly(true);
    PColor.SetVisible(false);
    lbPColor.SetVisible(false);
    // The lambdas call virtual methods when the event fires, so the descendant's GrDblClick and
    // GrExit run although the handlers are attached here. The pointer is captured by value because
    // the loop variable is gone by then.
    for (ui::Edit* e : {&Gr, &SGR, &Vid, &PGr, &PSGr, &PVid}) {
        e->OnDblClick = [this, e](ui::Component&) { GrDblClick(*e); };
        e->OnExit = [this, e](ui::Component&) { GrExit(*e); };
        F10OpensPickList(*e, true);
    }
    OnKeyPress = [this](ui::Component&, char32_t& key) { common::EnterAsTab(*this, key); };
    LayOutPages(false);
}

// Called with false by the base constructor and again with true by the descendant's, which places
// the same controls anew with the colour row added.
void TVuskelCode_Frm::LayOutPages(bool grelmudin) {
    ui::RowLayout mat(MatPage);
    mat.Place(lbGr, "Група", Gr, 5, 0);
    mat.Place(lbSGR, "Подгрупа", SGR, 6, 1);
    mat.Place(lbVid, "Вид", Vid, 6, 2);
    mat.Place(lbUID, "Пореден номер", UID, 7, 3);
    ui::RowLayout prod(ProdPage);
    prod.Place(lbPGr, "Група", PGr, 6, 0);
    prod.Place(lbPSGr, "Подгрупа", PSGr, 7, 1);
    prod.Place(lbPVid, "Вид", PVid, 6, 2);
    // Without a colour, PUID takes row 3; with one, the colour takes row 3 and PUID moves to row
    // 4.
    int row = 3;
    if (grelmudin)
        prod.Place(lbPColor, "Цвят", PColor, 6, row++);
    prod.Place(lbPUID, grelmudin ? "Размер" : "Пореден номер", PUID, 8, row);
    // Wide enough for both tabs.
    prod.SetMinWidth(std::max(mat.Width(), 34 * mat.CharWidth()));
    // The product page sizes the shared page control because it never has fewer rows than the
    // materials page: 4 or 5 against 4.
    prod.SizeToFit(CodeType);
    // The page control's height is converted to rows of the form so that the OK button lands below
    // it.
    const int rows = prod.RowsFor(CodeType.Height());
    ui::RowLayout form(*this);
    form.PlaceFree({{&CodeType, ui::RowLayout::kOwnSize}}, 0, 0, rows);
    form.PlaceButtons({&OKBtn}, rows);
    form.SizeToFit(*this);
}

// Materials "8", "01", "02" and serial "003" give "80102003" followed by the three names. An empty
// name still gets its "@", so each name keeps its place in the result.
std::string TVuskelCode_Frm::Composed() const {
    const std::string names = "@" + GroupName + "@" + SubgroupName + "@" + KindName;
    if (CodeType.ActivePage() == &ProdPage)
        return "#" + PGr.Text() + PSGr.Text() + PVid.Text() + PUID.Text() + names;
    return Gr.Text() + SGR.Text() + Vid.Text() + UID.Text() + names;
}

// An empty key means nothing was picked: the edit keeps its text and the result is still true. A
// key that is too long is cut here, whereas the descendant refuses it.
bool TVuskelCode_Frm::TakePick(ui::Edit& edit, const std::string& key) {
    if (!key.empty())
        edit.SetText(CutToEdit(edit, key));
    return true;
}

void TVuskelCode_Frm::GrDblClick(ui::Edit& edit) {
    std::string key;
    switch (edit.Tag()) {
    case 10:
        // The two pages divide the groups between them: 8 and 9 are offered for materials, all
        // others for products.
        key =
            PickSegment(edit, Segment::Group, "", "", "Група#80@Наименование#300",
                        OnProducts(edit) ? "(ID<>" + Literal("8") + ")And(ID<>" + Literal("9") + ")"
                                         : "(ID=" + Literal("8") + ")Or(ID=" + Literal("9") + ")");
        break;
    // The list depends on the group already entered, and the kind's list on group and subgroup, so
    // the segments have to be filled in from left to right.
    case 20:
        key = PickSegment(edit, Segment::Subgroup, GroupOf(edit).Text(), "",
                          "Подгрупа#80@Наименование#300");
        break;
    case 30:
        key = PickSegment(edit, Segment::Kind, GroupOf(edit).Text(), SubgroupOf(edit).Text(),
                          "Вид#80@Наименование#300");
        break;
    default:
        return;
    }
    TakePick(edit, key);
}

// An empty message returns the focus silently, which is how a blank segment is handled. CanFocus
// is asked first so that an edit unable to take the focus is left alone.
void TVuskelCode_Frm::Stay(ui::Edit& edit, const std::string& message) {
    if (!message.empty())
        CodeMessage(message);
    if (edit.CanFocus())
        edit.SetFocus();
}

bool TVuskelCode_Frm::CheckSegment(ui::Edit& edit) {
    // Trimming serves only the test for blanks; the lookup gets the text exactly as typed.
    const std::string v = edit.Text();
    if (core::Trim(v).empty()) {
        Stay(edit, "");
        return false;
    }
    // No value means the segment is unknown, while an empty name still counts as found. The stored
    // name is replaced only after a successful lookup, so a refused segment leaves the previous
    // one.
    std::optional<std::string> name;
    if (edit.Tag() == 10)
        name = SegmentName(Segment::Group, v);
    else if (edit.Tag() == 20)
        name = SegmentName(Segment::Subgroup, v, GroupOf(edit).Text());
    else
        name = SegmentName(Segment::Kind, v, GroupOf(edit).Text(), SubgroupOf(edit).Text());
    if (!name) {
        Stay(edit, "Липсва в картотеката!");
        return false;
    }
    (edit.Tag() == 10 ? GroupName : edit.Tag() == 20 ? SubgroupName : KindName) = *name;
    return true;
}

// CheckSegment runs first, so a blank or unknown kind never reserves a serial.
void TVuskelCode_Frm::GrExit(ui::Edit& edit) {
    if (CheckSegment(edit) && edit.Tag() == 30)
        TakeSerial(edit);
}

void TVuskelCode_Frm::TakeSerial(ui::Edit& edit) {
    ui::Edit& serial = OnProducts(edit) ? PUID : UID;
    // The same three segments that open the code, without the "#" of products: "8", "01", "02"
    // give "80102".
    const std::string prefix = GroupOf(edit).Text() + SubgroupOf(edit).Text() + edit.Text();
    // Leaving the kind again with an unchanged prefix must not reserve another number. The test
    // for an empty serial matters because both pages share reservedPrefix_ but have separate
    // serial edits.
    if (prefix == reservedPrefix_ && !serial.Text().empty())
        return; // this prefix's serial is already held
    try {
        serial.SetText(common::ConnectedServer().ReserveArticleSerial(prefix));
        // Set only after the server has answered, so a failed reservation is tried again the next
        // time the kind is left.
        reservedPrefix_ = prefix;
    } catch (const core::Error& e) {
        CodeMessage(e.what()); // the serial stays as it was
    }
}

// The base constructor has already attached the handlers for tags 10 to 30; here the widths change
// and colour and size are added. A full product code is 2+2+2+2+4 = 12 characters, 13 with the
// "#".
TGrelmudinCode_Frm::TGrelmudinCode_Frm(ui::Component* owner)
    : TVuskelCode_Frm(owner, "GrelmudinCode_Frm") {
    SetUpSegment(PGr, 2, 10);
    SetUpSegment(PSGr, 2, 20);
    SetUpSegment(PVid, 2, 30);
    SetUpSegment(PColor, 2);
    SetUpSegment(PUID, 4);
    PUID.SetReadOnly(false);
    PColor.SetVisible(true);
    lbPColor.SetVisible(true);
    PColor.OnDblClick = [this](ui::Component&) { PColorDblClick(); };
    PColor.OnExit = [this](ui::Component&) { PColorExit(); };
    PUID.OnDblClick = [this](ui::Component&) { PUIDDblClick(); };
    PUID.OnExit = [this](ui::Component&) { PUIDExit(); };
    F10OpensPickList(PColor, true);
    F10OpensPickList(PUID, true);
    LayOutPages(true);
}

// A product carries five names, the last two being colour and size; a material goes through the
// base method and carries three.
std::string TGrelmudinCode_Frm::Composed() const {
    if (CodeType.ActivePage() != &ProdPage)
        return TVuskelCode_Frm::Composed();
    return "#" + PGr.Text() + PSGr.Text() + PVid.Text() + PColor.Text() + PUID.Text() + "@" +
           GroupName + "@" + SubgroupName + "@" + KindName + "@" + ColorName + "@" + SizeCap;
}

// The key must fill the edit exactly, since cutting it would give a different segment. For a width
// of 2, "05" is accepted, while "5" and "051" bring the message and leave the old text.
bool TGrelmudinCode_Frm::TakePick(ui::Edit& edit, const std::string& key) {
    const std::string choice = core::Trim(key);
    if (choice.empty())
        return false;
    if (core::Length(choice) != edit.MaxLength()) {
        Stay(edit, "Невалидна стойност!\nЗа избраното поле!");
        return false;
    }
    edit.SetText(choice);
    return true;
}

// The group list has no filter here, so both pages offer the same groups.
void TGrelmudinCode_Frm::GrDblClick(ui::Edit& edit) {
    std::string key;
    if (edit.Tag() == 10)
        key = PickSegment(edit, Segment::Group, "", "", "Група#80@Наименование#300");
    else if (edit.Tag() == 20)
        key = PickSegment(edit, Segment::Subgroup, GroupOf(edit).Text(), "",
                          "Подгрупа#80@Наименование#300");
    else
        key = PickSegment(edit, Segment::Kind, GroupOf(edit).Text(), SubgroupOf(edit).Text(),
                          "Вид#80@Наименование#300");
    TakePick(edit, key);
}

// Replaces the base method without calling it, so no serial is reserved; an accepted product kind
// passes the focus to the colour.
void TGrelmudinCode_Frm::GrExit(ui::Edit& edit) {
    if (CheckSegment(edit) && edit.Tag() == 30 && OnProducts(edit) && PColor.CanFocus())
        PColor.SetFocus();
}

void TGrelmudinCode_Frm::PColorDblClick() {
    const std::string key =
        core::Trim(PickSegment(PColor, Segment::Colour, "", "", "Код#80@Наименование#300", "", 320,
                               "792. Групи материали и стоки"));
    if (key.empty())
        return;
    PColor.SetText(CutToEdit(PColor, key));
    // Run directly so that a picked colour gets its name and moves the focus on just as a typed
    // one does.
    PColorExit();
}

void TGrelmudinCode_Frm::PColorExit() {
    const auto name = SegmentName(Segment::Colour, PColor.Text());
    if (!name) {
        // Unlike the segments of CheckSegment, a refused colour is erased; ColorName keeps its
        // last accepted value.
        PColor.Clear();
        Stay(PColor, "Липсва в картотеката!");
        return;
    }
    ColorName = *name;
    if (PUID.CanFocus())
        PUID.SetFocus();
}

void TGrelmudinCode_Frm::PUIDDblClick() {
    const std::string key =
        core::Trim(PickSegment(PUID, Segment::Size, "", "", "Размер#100@Наименование#300", "", 320,
                               "792. Групи материали и стоки"));
    if (key.empty())
        return;
    PUID.SetText(CutToEdit(PUID, key));
    PUIDExit();
}

void TGrelmudinCode_Frm::PUIDExit() {
    // Copied before the lookup because the edit is cleared on refusal and the message still has to
    // show what was typed.
    const std::string typed = PUID.Text();
    const auto name = SegmentName(Segment::Size, typed);
    if (!name) {
        PUID.Clear();
        Stay(PUID, typed + "\nЛипсва в картотеката!");
        return;
    }
    SizeCap = *name;
    if (OKBtn.CanFocus())
        OKBtn.SetFocus();
}

} // namespace custom
