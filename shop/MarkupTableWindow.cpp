// The markup tables by material and by group.
#include "shop/MarkupTableWindow.h"

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "shop/ShopWindowParts.h"

namespace shop {

namespace {

// Browses a list of materials or groups and edits the markup percent and price stored for the
// current entry. FormShow loads the whole master list once; ShowCurrent then reads the amounts
// from the server after each move. Edit mode runs from BitBtn1Click to a save, a cancel or a move,
// and WriteEntry stores the two fields under the master's current key. The kind of table, fixed at
// construction, picks the captions, queries and table names.
constexpr const char* kSaveOrCancel = "Направете запис или отказ!";

struct TableNames {
    const char* Detail;
    const char* DetailKey;
    const char* Master;
};

// These names are joined into the SQL text, where a parameter cannot stand, so they must stay
// fixed literals; the entry's key is passed as a parameter.
TableNames MarkupNamesOf(MarkupTable t) {
    return t == MarkupTable::ByMaterial ? TableNames{"mag_procenti", "Stoka", "Mat"}
                                        : TableNames{"mag_Gr_Stoki", "Gr", "MatGr"};
}

} // namespace

// The form name is chosen from the argument because table_ is not yet set while the base is
// constructed. The body may use ByMaterial(), and BuildControls depends on it.
MarkupTableWindow::MarkupTableWindow(ui::Component* owner, MarkupTable table)
    : ui::Form(owner, table == MarkupTable::ByMaterial ? "MagProcentiForm" : "MagProcentiGRForm"),
      table_(table) {
    SetCaption(ByMaterial() ? "Надценки по материали" : "Надценки по групи");
    BuildControls();
    BindEvents();
    SetEditing(false);
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

// Defined here because the header only forward-declares MemTable, and unique_ptr needs the full
// type to delete it.
MarkupTableWindow::~MarkupTableWindow() = default;

void MarkupTableWindow::BuildControls() {
    SetKeyPreview(true);
    SetPosition(ui::FormPosition::ScreenCenter);
    ui::RowLayout panel(Panel1, 4);
    panel.Place(Label1, "Номер", DBText1, 20, 0);
    panel.Place(Label2, "Име", DBText2, 50, 1);
    Label3.SetVisible(ByMaterial());
    DBText3.SetVisible(ByMaterial());
    if (ByMaterial())
        panel.Place(Label3, "Група", DBText3, 50, 2);
    // The panel is sized after its labels are placed, since the rows below start at its height.
    panel.SizeToFit(Panel1);
    First.SetCaption("|<");
    Prior.SetCaption("<");
    Next.SetCaption(">");
    Last.SetCaption(">|");
    First.SetHint("Първи");
    Prior.SetHint("Предишен");
    Next.SetHint("Следващ");
    Last.SetHint("Последен");
    BitBtn1.SetCaption("Промяна");
    BitBtn2.SetCaption("Запис");
    BitBtn3.SetCaption("Отказ");
    BitBtn4.SetCaption("Изход");
    // The same five controls are listed again in SetEditing, which does not look at the tag; a new
    // edit control belongs in both lists.
    for (ui::Control* c : {static_cast<ui::Control*>(&Label5), static_cast<ui::Control*>(&DBEdit1),
                           static_cast<ui::Control*>(&Label6), static_cast<ui::Control*>(&Label7),
                           static_cast<ui::Control*>(&DBEdit2)})
        c->SetTag(13);

    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, 0, 0, rows.RowsFor(Panel1.Height()));
    int row = rows.RowsFor(Panel1.Height());
    rows.PlaceFree({{&First, 4}, {&Prior, 4}, {&Next, 4}, {&Last, 4}}, row);
    // The row advances only here, which puts the search field beside the navigator buttons.
    rows.Place(Label4, "Иди на...", Edit1, 20, row++, 1);
    rows.Place(Label5, "Процент", {{&DBEdit1, 12}, {&Label6}}, row++);
    Label6.SetCaption("%");
    rows.Place(Label7, ByMaterial() ? "Продажна единична цена" : "Стойност", DBEdit2, 12, row++);
    rows.PlaceFree({{&BitBtn1}, {&BitBtn2}, {&BitBtn3}}, row);
    rows.PlaceButtons({&BitBtn4}, row);
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());
}

void MarkupTableWindow::BindEvents() {
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    First.OnClick = [this](ui::Component&) { Navigate(0); };
    Prior.OnClick = [this](ui::Component&) { Navigate(1); };
    Next.OnClick = [this](ui::Component&) { Navigate(2); };
    Last.OnClick = [this](ui::Component&) { Navigate(3); };
    Edit1.OnEnter = [this](ui::Component&) { Edit1Enter(); };
    Edit1.OnChange = [this](ui::Component&) { Edit1Change(); };
    BindPickKeys(Edit1, [this] { Edit1DblClick(); });
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
}

// There is no separate flag: the mode is the enabled state of Label5, so that label must be
// switched through SetEditing only.
bool MarkupTableWindow::Editing() const {
    return Label5.Enabled();
}

void MarkupTableWindow::SetEditing(bool on) {
    for (ui::Control* c : {static_cast<ui::Control*>(&Label5), static_cast<ui::Control*>(&DBEdit1),
                           static_cast<ui::Control*>(&Label6), static_cast<ui::Control*>(&Label7),
                           static_cast<ui::Control*>(&DBEdit2)})
        c->SetEnabled(on);
}

void MarkupTableWindow::FormShow() {
    // The LEFT JOIN keeps materials without a group. The order by Id is what the search in
    // PositionOn relies on.
    const std::string sql = ByMaterial()
                                ? "SELECT m.Id, m.Text_Text, m.Gr, g.Text_Text AS GRName FROM "
                                  "DBKart.Mat m LEFT JOIN DBKart.MatGr g ON g.Id = m.Gr ORDER BY "
                                  "m.Id"
                                : "SELECT Id, Text_Text FROM DBKart.MatGr ORDER BY Id";
    // After a failed query master_ is null, which the other methods treat like an empty list.
    if (!common::ServerSqlTable(sql, {}, 1, master_))
        master_.reset();
    if (master_)
        master_->First();
    ShowCurrent();
}

std::string MarkupTableWindow::CurrentKey() const {
    if (!master_ || master_->IsEmpty())
        return {};
    return core::Trim(master_->FieldByName("Id").AsString());
}

void MarkupTableWindow::ShowCurrent() {
    const std::string key = CurrentKey();
    DBText1.SetCaption(key);
    DBText2.SetCaption(key.empty() ? "" : master_->FieldByName("Text_Text").AsString());
    if (ByMaterial() && !key.empty()) {
        const std::string group = core::Trim(master_->FieldByName("Gr").AsString());
        DBText3.SetCaption(
            group.empty() ? "" : group + "  " + master_->FieldByName("GRName").AsString());
    }
    // Cleared before the query, so an entry without a markup row, or a failed read, does not show
    // the previous entry's numbers.
    DBEdit1.SetText("");
    DBEdit2.SetText("");
    if (key.empty())
        return;
    const TableNames n = MarkupNamesOf(table_);
    std::string res;
    if (common::ServerSqlFields(std::string("SELECT Procent, Suma FROM DBKart.") + n.Detail +
                                    " WHERE " + n.DetailKey + " = :key",
                                {{"key", data::Value(key)}}, "Procent,Suma", res) &&
        !res.empty()) {
        auto f = core::Split(res, '\0');
        // The two fields come back joined by a zero character; the resize guarantees that f[1]
        // exists even if fewer parts arrive.
        f.resize(2);
        DBEdit1.SetText(core::DotFloatToStr(core::ParseAmountDef(core::Trim(f[0]), 0)));
        DBEdit2.SetText(core::DotFloatToStr(core::ParseAmountDef(core::Trim(f[1]), 0)));
    }
}

// Checks both fields before anything is written and puts the focus on the one refused. With no
// current entry there is nothing to write, and that counts as success.
bool MarkupTableWindow::WriteEntry() {
    const std::string key = CurrentKey();
    if (key.empty())
        return true;
    for (ui::Edit* e : {&DBEdit1, &DBEdit2})
        if (!IsNumberText(e->Text())) {
            ui::ShowMessageDialog("Невалидни данни за числово поле!", ui::mtWarning, kShopCaption,
                                  {ui::mbOK});
            SetActiveControl(e);
            return false;
        }
    const double percent = core::ParseAmount(core::Trim(DBEdit1.Text()));
    // Exactly -100 is accepted; only lower values are refused.
    if (percent < -100) {
        ui::ShowMessageDialog("Невалиден процент!", ui::mtWarning, kShopCaption, {ui::mbOK});
        SetActiveControl(&DBEdit1);
        return false;
    }
    const double price = core::ParseAmount(core::Trim(DBEdit2.Text()));
    const TableNames n = MarkupNamesOf(table_);
    // Names and values are parallel lists split at ";", so their order must match: percent first,
    // then price.
    return common::WriteTableFields(
        "DBKart", n.Detail, {common::KeyValue::Unicode(key)}, "Procent;Suma",
        core::DotFloatToStr(percent) + ";" + core::DotFloatToStr(price), true, ";", ";");
}

// Must run before the master moves, because WriteEntry takes its key from the current row; after a
// move the typed amounts would be stored under another entry.
void MarkupTableWindow::LeaveEditing() {
    if (!Editing())
        return;
    if (ByMaterial())
        ui::ShowMessageDialog(kSaveOrCancel, ui::mtWarning, kShopCaption, {ui::mbOK});
    WriteEntry();
    SetEditing(false);
}

void MarkupTableWindow::Navigate(int how) {
    LeaveEditing();
    if (!master_ || master_->IsEmpty())
        return;
    switch (how) {
    case 0:
        master_->First();
        break;
    case 1:
        master_->Prior();
        break;
    case 2:
        master_->Next();
        // Stepping past the final row leaves the table at its end with no current entry, so the
        // last row is selected again.
        if (master_->Eof())
            master_->Last();
        break;
    default:
        master_->Last();
        break;
    }
    ShowCurrent();
}

// Typing in the search field moves the master, so a pending edit is dealt with as soon as the
// field is entered.
void MarkupTableWindow::Edit1Enter() {
    LeaveEditing();
}

// Scans from the start and compares keys as text, not as numbers: with keys 1, 10 and 2, the text
// "15" lands on 2. A text above all keys lands on the last row, and an empty one leaves the
// position alone.
bool MarkupTableWindow::PositionOn(const std::string& text) {
    if (!master_ || master_->IsEmpty() || text.empty())
        return false;
    // The nearest key: the first not below the text.
    for (master_->First(); !master_->Eof(); master_->Next())
        if (core::Trim(master_->FieldByName("Id").AsString()) >= text)
            break;
    if (master_->Eof())
        master_->Last();
    ShowCurrent();
    return true;
}

// Runs on each change of the text, and each hit reads the amounts from the server again through
// ShowCurrent.
void MarkupTableWindow::Edit1Change() {
    PositionOn(core::Trim(Edit1.Text()));
}

void MarkupTableWindow::Edit1DblClick() {
    std::string res;
    if (ByMaterial())
        common::ShowHelpList(core::Trim(Edit1.Text()), "DBKart", "Mat", "Id", "text_text", "", "",
                             "", 4, 702, 755, "755. Картотека - материали и стоки", "", 320, res);
    else
        common::ShowHelpList(core::Trim(Edit1.Text()), "DBKart", "MatGR", "Id", "text_text", "", "",
                             "", 4, 701, 792, "792. Групи материали и стоки", "", 320, res);
    // An empty result means nothing was picked, and the current entry stays.
    if (!res.empty())
        PositionOn(res);
}

void MarkupTableWindow::BitBtn1Click() {
    if (CurrentKey().empty())
        return;
    // Enabled first, since the field that takes the focus is disabled outside edit mode.
    SetEditing(true);
    SetActiveControl(&DBEdit1);
}

// A refused entry keeps edit mode on, so the typed values can be corrected.
void MarkupTableWindow::BitBtn2Click() {
    if (!Editing() || !WriteEntry())
        return;
    SetEditing(false);
}

void MarkupTableWindow::BitBtn3Click() {
    SetEditing(false);
    // Reads the stored amounts again, which discards what was typed.
    ShowCurrent();
}

// Unlike a move, leaving by this button during an edit writes nothing: it asks for a save or a
// cancel and keeps the window open.
void MarkupTableWindow::BitBtn4Click() {
    if (Editing()) {
        ui::ShowMessageDialog(kSaveOrCancel, ui::mtWarning, kShopCaption, {ui::mbOK});
        return;
    }
    Close();
}

} // namespace shop
