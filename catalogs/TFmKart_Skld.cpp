// The card file of the warehouses: the code tied to a unit unless codes are free, the MOL
// checked against its catalogue, the e-mail address beside its id, the restrictions and the
// colour editable only on a card being edited, and the units list beside the card.
#include "catalogs/TFmKart_Skld.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "catalogs/KartFields.h"
#include "common/CataloguePickLists.h"
#include "common/FeatureRights.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace catalogs {

namespace {

// The main catalogue alias the card's lookups go through.
constexpr const char* kCatalogueAlias = "FBDATA";

// Clears the field as well as reporting, so a refused value cannot stay on the card. Focus is set
// only if the field can take it, for example not while it is disabled or hidden.
void Refuse(const std::string& text, ui::MsgDlgType type, ui::Edit& field) {
    ui::ShowMessageDialog(text, type, ui::kProgramCaption, {ui::mbOK});
    field.SetText("");
    if (field.CanFocus())
        field.SetFocus();
}

} // namespace

TFmKart_Skld::TFmKart_Skld(ui::Component* owner) : TFmKart(owner, "FmKart_Skld") {
    SetCaption("Картотека - Складове");
    tbKart.TableName = "Skld";
    PlaceKartField(*this, lbName, "Текст", DBEdit2, "Text_Text", 0);
    PlaceKartField(*this, lbIdMol, "МОЛ", IdMol, "IdMol", 1, 0, true);
    PlaceAfterField(IdMol, molname, 260);
    molname.SetTag(100);
    BindField(molname, "MOL");
    PlaceKartField(*this, lbMail, "Email", DBEdit3, "Mail", 2, 0, true);
    PlaceAfterField(DBEdit3, DBText1, 260);
    lbColor.SetCaption("Цвят");
    lbColor.SetBounds(lbMail.Left(), KartRowTop(3) + 4, lbMail.Width(), 16);
    SklColor.SetCaption("Избор на цвят");
    SklColor.SetBounds(DBEdit3.Left(), KartRowTop(3), DBEdit3.Width(), 24);
    InTabOrder(*this, SklColor);

    // The restrictions: the box that turns them on, then the kinds the warehouse may hold.
    const std::pair<ui::CheckBox*, const char*> boxes[] = {{&DBCheckBox1, "Lock"},
                                                           {&DBCheckBox2, "Mat"},
                                                           {&DBCheckBox3, "Stock"},
                                                           {&DBCheckBox4, "GP"},
                                                           {&DBCheckBox5, "MPS"}};
    // The captions are matched to the boxes by index, so both arrays must keep the same order and
    // length.
    const char* captions[] = {"Ограничения за ползване ", "Материали", "Стоки", "Готова продукция",
                              "Склад - МПС"};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        boxes[i].first->SetCaption(captions[i]);
        boxes[i].first->SetTag(300);
        BindField(*boxes[i].first, boxes[i].second);
    }
    LockPan.SetCaption("");
    ui::RowLayout lock(LockPan, 16);
    lock.PlaceFree({{&DBCheckBox1}}, 0);
    lock.PlaceFree({{&DBCheckBox2}}, 1);
    lock.PlaceFree({{&DBCheckBox3}}, 1, 1);
    lock.PlaceFree({{&DBCheckBox4}}, 2);
    lock.PlaceFree({{&DBCheckBox5}}, 2, 1);
    lock.SizeToFit(LockPan);
    LockPan.SetBounds(lbName.Left(), KartRowTop(4), LockPan.Width(), LockPan.Height());
    InTabOrder(*this, LockPan);

    // The units.
    const int unitsRow = 4 + (LockPan.Height() + 29) / 30;
    GroupBox1.SetCaption("Звена");
    kartBTN.SetCaption("Звена...");
    kartBTN.SetHint("343. Картотека - Звена");
    ui::RowLayout units(GroupBox1, 20);
    DBGrid1.SetBounds(0, 0, 400, 0);
    units.PlaceFree({{&DBGrid1, 56}}, 0, 0, 4);
    units.PlaceFree({{&kartBTN}}, 4);
    units.SizeToFit(GroupBox1);
    GroupBox1.SetBounds(lbName.Left(), KartRowTop(unitsRow), GroupBox1.Width(), GroupBox1.Height());
    InTabOrder(*this, GroupBox1);
    CDSZvena.Name = "CDSZvena";
    DBGrid1.SetReadOnly(true);
    FitKartRows(*this, unitsRow + (GroupBox1.Height() + 29) / 30);

    IdMol.OnExit = [this](ui::Component&) { IdMolExit(); };
    IdMol.OnDblClick = [this](ui::Component&) { IdMolDblClick(); };
    IdMol.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { IdMolKeyDown(key); };
    DBEdit3.OnDblClick = [this](ui::Component&) { DBEdit3DblClick(); };
    // Leaving the e-mail id only refreshes the address shown beside it; unlike the MOL, an unknown
    // id is not refused.
    DBEdit3.OnExit = [this](ui::Component&) { ShowMailAddress(); };
    SklColor.OnClick = [this](ui::Component&) { SklColorClick(); };
    kartBTN.OnClick = [this](ui::Component&) { kartBTNClick(); };
}

// One setting decides whether the MOL is a contractor or an entry of the MOL catalogue.
// IdMolDblClick reads the same setting to choose its list; the two must agree, or a code picked
// from the list would be refused by the check.
const char* TFmKart_Skld::MolCatalogue() const {
    return common::ReadBoolSetting(4, 702, 756, 7) ? "Klienty" : "MOL";
}

void TFmKart_Skld::FormShow() {
    TFmKart::FormShow();
    if (common::ReadBoolSetting(4, 702, 756, 7)) {
        // A contractor's code is as long as a warehouse's; its name takes the rest.
        IdMol.SetWidth(Num.Width());
        molname.SetLeft(Num.Left() + Num.Width() + 10);
        molname.SetWidth(std::max(60, molname.Width() - 60));
    }
    ReadUnits();
}

// Runs when the card is shown and again after the units' own card was opened. The grid is detached
// first, so it does not follow CDSZvena while its rows are being replaced, and it is attached
// again only when the new rows and columns are in place.
void TFmKart_Skld::ReadUnits() {
    DBGrid1.SetDataSet(nullptr);
    std::unique_ptr<data::MemTable> rows;
    // A failing read leaves the list empty.
    if (!common::ServerSqlTable("SELECT ID, Text_Text FROM DBKart.Zvena ORDER BY ID", {}, 1,
                                rows) ||
        !rows) {
        CDSZvena.Close();
        return;
    }
    CDSZvena.CopyDataSet(*rows, true);
    DBGrid1.SetColumns({{"ID", "Номер", 60}, {"Text_Text", "Наименование", 300}});
    DBGrid1.SetDataSet(&CDSZvena);
}

// The colour is kept as a number in text form. A missing row or column, a blank or text that is
// not a number all give clDefault, which stands here for "no colour chosen".
void TFmKart_Skld::FieldsLoaded() {
    const auto stored =
        HasRows() && !Rows().IsEmpty() && Rows().FindField("Color")
            ? core::TryStrToInt64(core::Trim(Rows().FieldByName("Color").AsString()))
            : std::nullopt;
    ChosenColor = stored ? static_cast<ui::Color>(*stored) : ui::clDefault;
    ShowColor();
    ShowMailAddress();
    EnableEditOnly();
}

// The base goes first, because EnableEditOnly asks Editing() about the state the base leaves
// behind.
void TFmKart_Skld::SetBrowsing() {
    TFmKart::SetBrowsing();
    EnableEditOnly();
}

// Has to be called after each change of state, since nothing here follows Editing() by itself;
// loading, browsing, new and edit all end with it.
void TFmKart_Skld::EnableEditOnly() {
    LockPan.SetEnabled(Editing());
    SklColor.SetEnabled(Editing());
}

// Only the button's look changes: without a colour it is painted like an ordinary button, while
// ChosenColor stays clDefault so that nothing is written on saving.
void TFmKart_Skld::ShowColor() {
    SklColor.SetColor(ChosenColor == ui::clDefault ? ui::clBtnFace : ChosenColor);
}

// A blank id skips the lookup, and an id that is not found clears the text, so the address of a
// previous card never stays beside a different id.
void TFmKart_Skld::ShowMailAddress() {
    std::string address;
    const std::string id = core::Trim(DBEdit3.Text());
    if (!id.empty() &&
        !common::KartNoToName(kCatalogueAlias, "Kart_EMail", "EMail", id, address, true))
        address.clear();
    DBText1.SetCaption(address);
}

void TFmKart_Skld::btnNewClick() {
    // Forgetting the last code makes the first code typed on this card clear the copied name, even
    // if it equals the code typed on the previous new card.
    nameClearedFor_.reset();
    TFmKart::btnNewClick();
    // The base may not have started a new card; without this test the boxes of the card on display
    // would be cleared.
    if (KartState != 1)
        return;
    // The new card copies the name, the MOL and the e-mail, never the restrictions.
    for (ui::CheckBox* box : {&DBCheckBox1, &DBCheckBox2, &DBCheckBox3, &DBCheckBox4, &DBCheckBox5})
        box->SetChecked(false);
    EnableEditOnly();
}

void TFmKart_Skld::btnEditClick() {
    TFmKart::btnEditClick();
    EnableEditOnly();
}

// The colour is not bound to a control, so it is put into the row here, before the base handles
// the OK. clDefault is not written, which leaves the stored value as it was. The decimal text,
// such as "255", is what FieldsLoaded parses back.
void TFmKart_Skld::btnOKClick() {
    if (Editing() && HasRows() && ChosenColor != ui::clDefault)
        if (data::Field* color = Rows().FindField("Color"))
            color->SetAsString(std::to_string(ChosenColor));
    TFmKart::btnOKClick();
}

// Checks a new card's code in two steps: it must not belong to an existing warehouse, and then,
// unless setting 4.702.756/2 frees the codes, it must be the number of an existing unit. A blank
// code passes without a message, so a field just emptied by Refuse can be left again.
void TFmKart_Skld::NumExit() {
    if (Num.ReadOnly() || !HasRows())
        return;
    const std::string code = core::Trim(Num.Text());
    if (code.empty())
        return;
    std::string name;
    // Here a successful lookup is the error case. The name it returns is not used, and the test
    // applies to free codes too.
    if (common::KartNoToName(kCatalogueAlias, "Skld", "Text_text", code, name, true)) {
        Refuse("Съществуващ код", ui::mtError, Num);
        return;
    }
    if (common::ReadBoolSetting(4, 702, 756, 2)) {
        // A new code starts a new name; passing over the same code again keeps what was typed.
        if (!nameClearedFor_ || *nameClearedFor_ != code)
            DBEdit2.SetText("");
        // Only the last code is remembered: after "12" a typed name survives another pass over
        // "12", but going to "13" clears it, and so does going back to "12".
        nameClearedFor_ = code;
        return;
    }
    // Each warehouse is a unit's: its code is the unit's number.
    if (!common::KartNoToName(kCatalogueAlias, "Zvena", "Text_Text", code, name, true))
        Refuse("Няма създадено звено с №" + code, ui::mtError, Num);
}

// The name is always taken from the catalogue by the code, and a code that is not found empties
// both, so code and name cannot disagree on the card.
void TFmKart_Skld::IdMolExit() {
    if (!Editing())
        return;
    std::string name;
    if (common::KartNoToName(kCatalogueAlias, MolCatalogue(), "Text_Text", core::Trim(IdMol.Text()),
                             name, true)) {
        molname.SetText(name);
        return;
    }
    molname.SetText("");
    Refuse("Няма такъв МОЛ в картотеката!", ui::mtWarning, IdMol);
}

void TFmKart_Skld::IdMolDblClick() {
    if (!Editing())
        return;
    std::string chosen;
    if (common::ReadBoolSetting(4, 702, 756, 7))
        common::ShowCustomerHelp(IdMol, "", chosen);
    else
        common::ShowMolHelp(IdMol, "", chosen);
    // A cancelled list keeps the code.
    if (chosen.empty())
        return;
    IdMol.SetText(chosen);
    // Setting the text from code does not leave the field, so the exit check is called directly to
    // fetch the name.
    IdMolExit();
}

void TFmKart_Skld::IdMolKeyDown(int& key) {
    if (key != ui::VK_F10)
        return;
    // F10 is consumed even when the card is not being edited, because Windows would otherwise move
    // to the window's menu.
    key = 0;
    IdMolDblClick();
}

void TFmKart_Skld::DBEdit3DblClick() {
    if (!Editing())
        return;
    std::string chosen;
    common::ShowHelpList(DBEdit3.Text(), "DBKart", "Kart_email", "id", "Text_Text", "", "", "", 6,
                         60, 655, "655. Картотека - Email", "", 320, chosen);
    // A cancelled list keeps the id.
    if (chosen.empty())
        return;
    DBEdit3.SetText(chosen);
    // The address is refreshed here for the same reason as the MOL's name: the exit handler has
    // not run yet.
    ShowMailAddress();
}

// The choice is held in ChosenColor and shown on the button; the row gets it only in btnOKClick.
// Cancelling the dialog keeps the earlier colour.
void TFmKart_Skld::SklColorClick() {
    if (!Editing())
        return;
    // The dialog needs a real colour to start from, so a card without one begins at white.
    ui::Color c = ChosenColor == ui::clDefault ? ui::clWhite : ChosenColor;
    if (!ui::ColorDialog(c))
        return;
    ChosenColor = c;
    ShowColor();
}

void TFmKart_Skld::edFindDblClick() {
    if (!HasRows() || Fl)
        return;
    std::string chosen;
    common::ShowHelpList("", ServerAlias(), "Skld", "ID", "Text_text", "", "", "", 4, 702, 756,
                         "756. Картотека на складовете", "№ Склад#100@Наименование#500", 320,
                         chosen);
    if (!chosen.empty())
        GoToKey(chosen);
}

// The right is checked before the units' card is opened. The list is read again as soon as the
// call returns, so units changed by then appear beside the warehouse and can be compared with its
// code.
void TFmKart_Skld::kartBTNClick() {
    if (!common::UserHasRight(4, 330, 343)) {
        ui::ShowPlainMessage("Липсват права за работа с този документ!");
        return;
    }
    common::OpenFeature(4, 330, 343, "343. Картотека - Звена");
    ReadUnits();
}

} // namespace catalogs
