// The chart of accounts editor: the tree, the edit panel with its analytic levels, the save
// through the card apply and the print of the chart.
#include "ledger/reports/registers/TForm804a.h"

#include <algorithm>
#include <memory>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "ledger/reports/registers/ChartReportRows.h"
#include "ledger/reports/registers/TFormRMS2.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "reporting/ChoiceAsks.h"

namespace ledger {

namespace {

// Caption of the single level 0 node; the handlers that act on a selected node ignore that level.
constexpr const char* kRoot = "Индивидуален сметкоплан";
constexpr const char* kSaveOrCancel = "Направете запис или отказ!";
// The year codes in the order the editor lists them.
constexpr int kYearCodes[] = {0, 8, 9, 1, 2, 3, 4};
// Indexed by the position chosen in KolRG, so the order has to match its captions.
// ShowAccountPanel does the reverse with literal comparisons, and a new code must be added there
// too.
constexpr const char* kKolSumCodes[] = {"0", "Dt", "Kt"};

// Builds the name of the text field for the session's language, so tree and level names follow the
// language while the edit panel reads fixed fields.
std::string NameField(const char* prefix) {
    return std::string(prefix) + common::CurrentSession().LanguageSuffix;
}

// Recovers the code from texts built as code, dot, name: "401. Каса" gives "401". Without the
// separator the whole trimmed text comes back. The code itself must hold no dot, since the first
// one ends it.
std::string Before(const std::string& text, char c) {
    const auto p = text.find(c);
    return core::Trim(p == std::string::npos ? text : text.substr(0, p));
}

// A field that does not exist and one that is null both come back as an empty string, so callers
// need no separate checks.
std::string FieldText(data::DataSet& ds, const std::string& name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

// Goes through atoi, so an empty, null or non-numeric field counts as 0.
int FieldInt(data::DataSet& ds, const std::string& name) {
    return std::atoi(FieldText(ds, name).c_str());
}

} // namespace

// Places the controls and binds the events without reading any data; the lookups and the accounts
// are loaded by FormCreate.
TForm804a::TForm804a(ui::Component* owner) : ui::Form(owner, "Form804a") {
    SetCaption("Сметкоплан");
    SetBounds(0, 0, 900, 600);
    ToolPanel.SetBounds(0, 0, 900, 34);
    const struct {
        ui::SpeedButton& B;
        const char* Text;
    } tools[] = {{sbnew, "Нов"},      {BitBtn1, "Корекция"}, {btnDel, "Изтриване"},
                 {btnRep, "Справка"}, {btnRec, "Запис"},     {btnEsc, "Отказ"},
                 {BitBtn2, "Изход"}};
    // Each button is 90 wide with a gap of 4, hence the step of 94: the seven start at 4, 98, 192
    // and so on up to 568.
    int left = 4;
    for (const auto& t : tools) {
        t.B.SetCaption(t.Text);
        t.B.SetBounds(left, 4, 90, 26);
        left += 94;
    }
    AccountTree.SetBounds(0, 34, 420, 566);
    AccP.SetBounds(424, 34, 476, 566);
    SmL.SetCaption("Сметка");
    SmL.SetBounds(8, 10, 80, 16);
    DBSm.SetBounds(100, 6, 100, 22);
    DBSm.SetMaxLength(20);
    Smtext.SetBounds(100, 32, 360, 22);
    EnL.SetCaption("Английски");
    EnL.SetBounds(8, 62, 90, 16);
    DBEdit1.SetBounds(100, 58, 360, 22);
    AltL.SetCaption("Алтернативен");
    AltL.SetBounds(8, 88, 90, 16);
    DBEdit2.SetBounds(100, 84, 360, 22);
    VidL.SetCaption("Вид");
    VidL.SetBounds(8, 114, 90, 16);
    DBLookupComboBox1.SetBounds(100, 110, 200, 22);
    DBLookupComboBox1.SetStyle(ui::ComboStyle::DropDownList);
    TipL.SetCaption("Тип");
    TipL.SetBounds(8, 140, 90, 16);
    DBLookupComboBox2.SetBounds(100, 136, 200, 22);
    DBLookupComboBox2.SetStyle(ui::ComboStyle::DropDownList);
    RG_Razchet.SetBounds(8, 164, 300, 70);
    // The position of an item is the stored MS_Raz itself: 0 no settlement, 1 Dt, 2 Kt. Reordering
    // the captions would change the meaning of saved rows.
    RG_Razchet.Items().SetText("Сметката не е разчетна\nСметката е разчетна - Dt\n"
                               "Сметката е разчетна - Kt");
    DBCheckBox1.SetCaption("Лична сметка");
    DBCheckBox1.SetBounds(316, 170, 150, 20);
    DBRGYear.SetCaption("Код година - прехвърляне на информация ");
    DBRGYear.SetBounds(8, 238, 300, 150);
    // Must stay in the order of kYearCodes, which turns a position into the stored code: the
    // second caption is saved as 8, the fourth as 1.
    DBRGYear.Items().SetText("не се прехвърля информация\nсалдо без аналитичност\n"
                             "обороти и пълна аналитичност\nобороти до ниво 1\n"
                             "обороти до ниво 2\nобороти до ниво 3\nобороти до ниво 4");
    KolYN.SetCaption("Сметката се наблюдава по количество");
    KolYN.SetBounds(8, 392, 300, 20);
    KolSum.SetBounds(8, 414, 460, 80);
    KolL.SetCaption("Аналитично ниво ");
    KolL.SetBounds(4, 6, 110, 16);
    KolEdit.SetBounds(120, 2, 40, 22);
    KolRG.SetCaption(" Автоматично изчисляване на стойност ");
    KolRG.SetBounds(170, 0, 290, 78);
    // Same order as kKolSumCodes: position 1 is saved as "Dt", position 2 as "Kt".
    KolRG.Items().SetText("Не се изчислява\nИзчислява се по Dt на сметката\n"
                          "Изчислява се по Kt на сметката");
    GroupBox1.SetCaption(" Аналитични нива ");
    GroupBox1.SetBounds(8, 498, 460, 64);
    lBoxAN.SetBounds(4, 16, 300, 44);
    BrL.SetCaption("Брой");
    BrL.SetBounds(310, 18, 40, 16);
    brNivaL.SetBounds(350, 18, 20, 16);
    const struct {
        ui::SpeedButton& B;
        const char* Text;
        const char* Hint;
    } levelTools[] = {{btnAn, "+", "Аналитични нива"},
                      {BtnD, "-", "Изтриване на аналитично ниво"},
                      {BitBtn3, "↑", ""},
                      {BitBtn4, "↓", ""}};
    left = 310;
    for (const auto& t : levelTools) {
        t.B.SetCaption(t.Text);
        t.B.SetHint(t.Hint);
        t.B.SetBounds(left, 38, 34, 22);
        left += 36;
    }
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnClose = [this](ui::Component&, ui::CloseAction& a) { FormClose(a); };
    sbnew.OnClick = [this](ui::Component&) { sbnewClick(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    btnDel.OnClick = [this](ui::Component&) { btnDelClick(); };
    btnRep.OnClick = [this](ui::Component&) { btnRepClick(); };
    btnRec.OnClick = [this](ui::Component&) { btnRecClick(); };
    btnEsc.OnClick = [this](ui::Component&) { btnEscClick(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    btnAn.OnClick = [this](ui::Component&) { btnAnClick(); };
    BtnD.OnClick = [this](ui::Component&) { BtnDClick(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    KolYN.OnClick = [this](ui::Component&) { KolYNClick(); };
    DBSm.OnExit = [this](ui::Component&) { DBSmExit(); };
    DBLookupComboBox2.OnChange = [this](ui::Component&) { DBLookupComboBox2CloseUp(); };
    // Both controls share one handler because the check concerns the pair, whichever of the two
    // was changed last.
    RG_Razchet.OnClick = [this](ui::Component&) { DBLookupComboBox2CloseUp(); };
}

TForm804a::~TForm804a() = default;

// Fills each combo box and its id vector in step, so an item's position in the box is also the
// index of its id. Nothing is cleared first; a second call would append the entries again.
void TForm804a::LoadLookups() {
    const struct {
        const char* Sql;
        const char* Key;
        const char* Text;
        ui::ComboBox& Box;
        std::vector<std::string>& Ids;
    } lists[] = {{"SELECT MV_Id, MV_Text FROM DBPelva.MV ORDER BY MV_Id", "MV_Id", "MV_Text",
                  DBLookupComboBox1, kindIds_},
                 {"SELECT ID, Text_Text FROM DBPelva.MsStatus ORDER BY ID", "ID", "Text_Text",
                  DBLookupComboBox2, statusIds_}};
    for (const auto& l : lists) {
        std::unique_ptr<data::MemTable> rows;
        // With the id vector left empty, no entry can be selected and PanelToRow keeps the row's
        // own value for that field.
        if (!common::ServerSqlTable(l.Sql, {}, 0, rows) || !rows)
            continue; // the combo box stays empty
        for (rows->First(); !rows->Eof(); rows->Next()) {
            l.Ids.push_back(FieldText(*rows, l.Key));
            l.Box.Items().Add(FieldText(*rows, l.Text));
        }
    }
}

// The panel is hidden first because its visibility is what Editing() reports, and FillAccountTree
// depends on that.
void TForm804a::FormCreate() {
    AccP.Hide();
    LoadLookups();
    CDSMs.SetTable("FBDATA", "MS");
    // A failed open is only reported; the form still appears, and the tree then shows nothing but
    // its root.
    try {
        CDSMs.Open();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
    FillAccountTree();
}

// The refusal to leave during an edit sits in BitBtn2Click, so a close started another way can
// arrive here with a row still open. That row is cancelled, not saved.
void TForm804a::FormClose(ui::CloseAction& action) {
    if (CDSMs.Editing())
        CDSMs.Cancel();
    action = ui::CloseAction::Free;
}

// An empty code and "0" both mean an unused level, "0" being what PanelToRow writes there. A
// failed lookup gives the same empty result, so callers simply skip empty names.
std::string TForm804a::LevelName(const std::string& code) const {
    std::string name;
    if (code.empty() || code == "0" ||
        !common::KartNoToName("FBDATA", "MA", NameField("MA"), code, name, true))
        return {};
    return name;
}

// Works in two passes: the rows are first collected with their level names, then the tree is
// built, so sorting moves an account together with its levels. The pass leaves CDSMs at its end; a
// caller that needs a certain row must locate it again.
void TForm804a::FillAccountTree() {
    struct Node {
        std::string Text;
        std::vector<std::string> Levels;
    };
    std::vector<Node> nodes;
    const std::string nameField = NameField("MS");
    if (CDSMs.Active())
        CDSMs.First();
    for (; CDSMs.Active() && !CDSMs.Eof(); CDSMs.Next()) {
        const std::string id = FieldText(CDSMs, "Ms_id");
        // Holds only while the panel is open for an existing account, so Fl_Edit, Fl_Account and
        // the panel's visibility must be set before the call.
        if (Editing() && Fl_Edit == 'E' && id == Fl_Account)
            continue;
        Node n{id + ". " + FieldText(CDSMs, nameField), {}};
        // Accounts with a level count of 0 skip the five name lookups.
        if (FieldInt(CDSMs, "MS_Levels") != 0)
            for (int i = 1; i <= 5; ++i) {
                const std::string name = LevelName(FieldText(CDSMs, "MS_L" + std::to_string(i)));
                if (!name.empty())
                    n.Levels.push_back(name);
            }
        nodes.push_back(std::move(n));
    }
    // Compares text, not numbers: "1010. " comes before "401. ", and "40. " before "401. " because
    // a dot sorts ahead of a digit. The flag is never reset, so once set every later refill is
    // sorted.
    if (sorted_)
        std::sort(nodes.begin(), nodes.end(),
                  [](const Node& a, const Node& b) { return a.Text < b.Text; });
    // Nodes obtained earlier are gone after this, which is why callers copy the account number out
    // of the node before refilling.
    AccountTree.Clear();
    ui::TreeNode* root = AccountTree.AddChild(nullptr, kRoot);
    for (const auto& n : nodes) {
        ui::TreeNode* a = AccountTree.AddChild(root, n.Text);
        for (const auto& l : n.Levels)
            AccountTree.AddChild(a, l);
    }
    root->SetExpanded(true);
}

// The node's depth decides the text: the root has no hint, depth 1 is an account, anything deeper
// an analytic level. The count shown is the number of child nodes, that is, of levels whose name
// was found.
std::string TForm804a::NodeHint(const ui::TreeNode* node) const {
    if (node == nullptr || node->Level() == 0)
        return {};
    if (node->Level() == 1)
        return "Сметка №" + node->Text() +
               "\nБрой аналитични нива: " + std::to_string(node->Count());
    return "Аналитично ниво: " + node->Text();
}

// Returns true after showing the message, and the calling handler must then stop. The test is the
// panel's visibility, not the state of CDSMs.
bool TForm804a::RefusedWhileEditing() {
    if (!Editing())
        return false;
    ui::ShowPlainMessage(kSaveOrCancel);
    return true;
}

// Copies the current row of CDSMs into the controls, which are not bound to it; PanelToRow is the
// way back. The caller must already stand on the right row.
void TForm804a::ShowAccountPanel() {
    AccP.Show();
    DBSm.SetText(FieldText(CDSMs, "Ms_id"));
    Smtext.SetText(FieldText(CDSMs, "MS_Text"));
    DBEdit1.SetText(FieldText(CDSMs, "Ms_TextGB"));
    DBEdit2.SetText(FieldText(CDSMs, "MS_TextAlt"));
    // Turns a stored id into its position in the box. An unknown id gives -1, no selection, and
    // PanelToRow then leaves the field as it is.
    const auto pick = [](const std::vector<std::string>& ids, const std::string& v) {
        const auto it = std::find(ids.begin(), ids.end(), v);
        return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
    };
    DBLookupComboBox1.SetItemIndex(pick(kindIds_, FieldText(CDSMs, "MS_Vid")));
    DBLookupComboBox2.SetItemIndex(pick(statusIds_, FieldText(CDSMs, "MS_Status")));
    const int raz = FieldInt(CDSMs, "MS_Raz");
    RG_Razchet.SetItemIndex(raz >= 0 && raz <= 2 ? raz : 0);
    DBCheckBox1.SetChecked(FieldText(CDSMs, "Ms_SecretFL") == "1");
    const int year = FieldInt(CDSMs, "MS_Year");
    // Searches kYearCodes backwards from code to position: code 1 selects position 3. A code not
    // in the list leaves the group without a selection.
    int yearIndex = -1;
    for (int i = 0; i < 7; ++i)
        if (kYearCodes[i] == year)
            yearIndex = i;
    DBRGYear.SetItemIndex(yearIndex);
    KolYN.SetChecked(FieldText(CDSMs, "MS_KolYN") == "1");
    KolEdit.SetText(FieldText(CDSMs, "MS_KolL"));
    const std::string kolSum = FieldText(CDSMs, "MS_KolSum");
    KolRG.SetItemIndex(kolSum == "Dt" ? 1 : kolSum == "Kt" ? 2 : 0);
    // Items are written as code, dot, name so that PanelToRow can take the code back with Before.
    // Unused levels are skipped, so a gap closes up: codes in MS_L1 and MS_L3 become the first and
    // second item.
    lBoxAN.Items().Clear();
    for (int i = 1; i <= 5; ++i) {
        const std::string code = FieldText(CDSMs, "MS_L" + std::to_string(i));
        const std::string name = LevelName(code);
        if (!name.empty())
            lBoxAN.Items().Add(code + ". " + name);
    }
    Niva = lBoxAN.Items().Count();
    brNivaL.SetCaption(std::to_string(Niva));
    KolSum.SetVisible(KolYN.Checked());
}

void TForm804a::AppendAccount() {
    CDSMs.Append();
    // MS_PLUS3 has no control on the panel and PanelToRow never sets it, so a new account is saved
    // with the value given here.
    const struct {
        const char* Field;
        const char* Value;
    } defaults[] = {{"MS_KolYN", "0"}, {"Ms_SecretFL", "0"}, {"MS_PLUS3", "0"},
                    {"MS_Vid", "0"},   {"MS_Status", "1"},   {"MS_Raz", "0"},
                    {"MS_Year", "0"},  {"MS_KolSum", "0"},   {"MS_KolL", ""}};
    for (const auto& d : defaults)
        CDSMs.FieldByName(d.Field).SetAsString(d.Value);
}

// The row is appended before the panel is filled, because ShowAccountPanel reads the defaults from
// it. Showing the panel is also what makes Editing() true.
void TForm804a::sbnewClick() {
    if (RefusedWhileEditing())
        return;
    Fl_Edit = 'N';
    Fl_Account.clear();
    AppendAccount();
    ShowAccountPanel();
    lBoxAN.Items().Clear();
    Niva = 0;
    brNivaL.SetCaption("0");
    if (DBSm.CanFocus())
        DBSm.SetFocus();
}

// Only a new account is checked, since an existing one would find itself. An empty number is let
// through so that the user can leave the field; btnRecClick stops it at saving.
void TForm804a::DBSmExit() {
    const std::string number = core::Trim(DBSm.Text());
    if (Fl_Edit != 'N' || !Editing() || number.empty())
        return;
    std::string name;
    // Only whether the number is found matters; the returned name is not used.
    if (common::KartNoToName("FBDATA", "MS", "MS_Text", number, name, true)) {
        ui::ShowPlainMessage("Съществуваща сметка!");
        DBSm.Clear();
        if (DBSm.CanFocus())
            DBSm.SetFocus();
    }
}

void TForm804a::BitBtn1Click() {
    if (RefusedWhileEditing())
        return;
    const ui::TreeNode* node = AccountTree.Selected();
    if (node == nullptr || node->Level() == 0)
        return;
    // With an analytic level selected, its parent account is the one opened.
    if (node->Level() > 1)
        node = node->Parent();
    const std::string account = Before(node->Text(), '.');
    if (!CDSMs.Locate("Ms_id", {data::Value(account)}))
        return;
    // The mode, the account and the visible panel have to be in place before the tree is refilled,
    // or the edited account would stay in it.
    Fl_Edit = 'E';
    Fl_Account = account;
    AccP.Show();
    FillAccountTree(); // without the account while it is edited
    // Refilling the tree walked through all rows, so the account has to be found again before the
    // panel reads it.
    CDSMs.Locate("Ms_id", {data::Value(account)});
    ShowAccountPanel();
    // The edit starts after the panel is filled: DBLookupComboBox2CloseUp returns at once while
    // CDSMs is not editing, so filling the controls cannot set off its check.
    CDSMs.Edit();
}

void TForm804a::btnAnClick() {
    std::string code;
    common::ShowHelpList("10", "FBDATA", "MA", "MA_Id", "MA_Text", "", "", "", 4, 802, 815,
                         "815. Аналитични нива", "Код#100@Наименование#400", 320, code);
    code = core::Trim(code);
    if (code.empty())
        return;
    // The row has five level fields, MS_L1 to MS_L5, so a sixth item would have nowhere to go.
    if (lBoxAN.Items().Count() >= 5) {
        ui::ShowPlainMessage("Максималният брой аналитични нива е 5!");
        return;
    }
    std::string name;
    common::KartNoToName("FBDATA", "Ma", NameField("Ma"), code, name, true);
    lBoxAN.Items().Add(code + ". " + name);
    Niva = lBoxAN.Items().Count();
    brNivaL.SetCaption(std::to_string(Niva));
}

// Changes the list only; the row follows at saving, where the levels below the deleted one move up
// a place.
void TForm804a::BtnDClick() {
    const int i = lBoxAN.ItemIndex();
    if (i < 0 || i >= lBoxAN.Items().Count())
        return;
    lBoxAN.Items().Delete(i);
    Niva = lBoxAN.Items().Count();
    brNivaL.SetCaption(std::to_string(Niva));
}

// The order of the list is the order of the stored levels. The selection moves with the item, so
// repeated clicks carry it further up; the first item and a missing selection (-1) are left alone.
void TForm804a::BitBtn3Click() {
    const int i = lBoxAN.ItemIndex();
    if (i > 0 && i < lBoxAN.Items().Count()) {
        lBoxAN.Items().Move(i, i - 1);
        lBoxAN.SetItemIndex(i - 1);
    }
    if (lBoxAN.CanFocus())
        lBoxAN.SetFocus();
}

void TForm804a::BitBtn4Click() {
    const int i = lBoxAN.ItemIndex();
    // The test for i >= 0 is needed: without a selection i + 1 is 0, which would pass the second
    // test on any non-empty list.
    if (i >= 0 && i + 1 < lBoxAN.Items().Count()) {
        lBoxAN.Items().Move(i, i + 1);
        lBoxAN.SetItemIndex(i + 1);
    }
    if (lBoxAN.CanFocus())
        lBoxAN.SetFocus();
}

// Hides the quantity settings without clearing them; PanelToRow still stores what they hold.
void TForm804a::KolYNClick() {
    KolSum.SetVisible(KolYN.Checked());
}

// For a settlement account the id of the chosen type must equal its side: side 1 needs id "1",
// side 2 needs id "2". Side 0 allows any type. With no type selected the id is empty, which counts
// as a mismatch.
void TForm804a::DBLookupComboBox2CloseUp() {
    if (!Editing() || !CDSMs.Editing())
        return;
    const int raz = RG_Razchet.ItemIndex();
    if (raz != 1 && raz != 2)
        return;
    const int box = DBLookupComboBox2.ItemIndex();
    const std::string status =
        box >= 0 && box < static_cast<int>(statusIds_.size()) ? statusIds_[box] : std::string();
    if (status == std::to_string(raz))
        return;
    ui::ShowMessageDialog("Некоректна комбинация - Тип сметка и разчет!", ui::mtWarning,
                          "PELVA '98", {ui::mbOK});
    // The row's edit is cancelled: the panel shows the row as it was.
    const bool inserting = CDSMs.State() == data::DataSetState::Insert;
    // Taken before ShowAccountPanel, which rebuilds the list from the row; a fresh row has no
    // levels to give back.
    const auto levels = lBoxAN.Items().Text();
    CDSMs.Cancel();
    // Cancel drops an inserted row altogether, so a new one is appended; an existing account is
    // located and reopened. Either way CDSMs is editing again, without which SaveAccount would
    // write nothing.
    if (inserting) {
        AppendAccount();
    } else {
        CDSMs.Locate("Ms_id", {data::Value(Fl_Account)});
        CDSMs.Edit();
    }
    const std::string number = DBSm.Text();
    ShowAccountPanel();
    // For a new account only the number and the levels typed so far are restored; the other
    // controls go back to the defaults.
    if (inserting) {
        DBSm.SetText(number);
        lBoxAN.Items().SetText(levels);
        Niva = lBoxAN.Items().Count();
        brNivaL.SetCaption(std::to_string(Niva));
    }
}

// Needs CDSMs in edit or insert state. Every value comes from the controls, so anything changed
// directly in these fields of the row is overwritten, except a kind or type without a selection.
void TForm804a::PanelToRow() {
    const auto set = [this](const char* f, const std::string& v) {
        CDSMs.FieldByName(f).SetAsString(v);
    };
    set("Ms_id", core::Trim(DBSm.Text()));
    set("MS_Text", Smtext.Text());
    set("Ms_TextGB", DBEdit1.Text());
    set("MS_TextAlt", DBEdit2.Text());
    const int kind = DBLookupComboBox1.ItemIndex();
    if (kind >= 0 && kind < static_cast<int>(kindIds_.size()))
        set("MS_Vid", kindIds_[kind]);
    const int status = DBLookupComboBox2.ItemIndex();
    if (status >= 0 && status < static_cast<int>(statusIds_.size()))
        set("MS_Status", statusIds_[status]);
    set("MS_Raz", std::to_string(std::max(0, RG_Razchet.ItemIndex())));
    set("Ms_SecretFL", DBCheckBox1.Checked() ? "1" : "0");
    // Position 2 is stored as 9; no selection is stored as 0.
    const int year = DBRGYear.ItemIndex();
    set("MS_Year", std::to_string(year >= 0 && year < 7 ? kYearCodes[year] : 0));
    set("MS_KolYN", KolYN.Checked() ? "1" : "0");
    set("MS_KolL", core::Trim(KolEdit.Text()));
    const int kolSum = KolRG.ItemIndex();
    set("MS_KolSum", kKolSumCodes[kolSum >= 0 && kolSum < 3 ? kolSum : 0]);
    Niva = std::min(lBoxAN.Items().Count(), 5);
    // All five fields are written each time, so removed levels do not linger: items "10" and "20"
    // give MS_L1 = 10, MS_L2 = 20, "0" in the other three and MS_Levels = 2.
    for (int i = 1; i <= 5; ++i)
        set(("MS_L" + std::to_string(i)).c_str(),
            i <= Niva ? Before(lBoxAN.Items()[i - 1], '.') : std::string("0"));
    set("MS_Levels", std::to_string(Niva));
}

// The controls are copied into the row before Post. A refusal reaches btnRecClick as an exception.
void TForm804a::SaveAccount() {
    if (!CDSMs.Editing())
        return;
    PanelToRow();
    CDSMs.Post(); // written at once through the server's card apply
}

void TForm804a::btnRecClick() {
    if (!Editing())
        return;
    if (core::Trim(DBSm.Text()).empty()) {
        ui::ShowPlainMessage("Не е въведена сметка!");
        if (DBSm.CanFocus())
            DBSm.SetFocus();
        return;
    }
    // DBSmExit runs only when the field loses the focus, so the number is checked once more before
    // writing.
    if (Fl_Edit == 'N') {
        std::string name;
        if (common::KartNoToName("FBDATA", "MS", "MS_Text", core::Trim(DBSm.Text()), name, true)) {
            ui::ShowPlainMessage("Съществуваща сметка!");
            DBSm.Clear();
            if (DBSm.CanFocus())
                DBSm.SetFocus();
            return;
        }
    }
    try {
        SaveAccount();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what()); // the panel stays open with the row being edited
        return;
    }
    Fl_Account = core::Trim(DBSm.Text());
    // The panel must be hidden before the refill; while it is open, an account saved from an edit
    // would still be left out of the tree.
    AccP.Hide();
    sorted_ = true;
    FillAccountTree();
}

// Hiding the panel ends the edit. Fl_Edit keeps its old value, which does no harm because the
// handlers here read it only together with Editing().
void TForm804a::btnEscClick() {
    if (!Editing())
        return;
    AccP.Hide();
    if (CDSMs.Editing())
        CDSMs.Cancel();
    sorted_ = true;
    FillAccountTree();
}

void TForm804a::btnDelClick() {
    if (RefusedWhileEditing())
        return;
    const ui::TreeNode* node = AccountTree.Selected();
    // Unlike BitBtn1Click, a selected analytic level is not taken to its account, so an account is
    // deleted only when its own node is selected.
    if (node == nullptr || node->Level() != 1)
        return;
    if (ui::AskYesNo("Сигурни ли сте, че желаете изтриване?") != ui::mrYes)
        return;
    const std::string account = Before(node->Text(), '.');
    if (!CDSMs.Locate("Ms_id", {data::Value(account)}))
        return;
    // After a refusal the tree is left as it was; it is refilled only when the row is gone.
    try {
        CDSMs.Delete(); // the server refuses an account in use
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    FillAccountTree();
}

void TForm804a::btnRepClick() {
    if (RefusedWhileEditing())
        return;
    int variant = 0;
    // False means the dialog was left without a choice, and no report is made.
    if (!reporting::AskTwoOptionsDlg("Вид справка...", "Съкратена", "Подробна", variant))
        return;
    std::vector<ChartReportRow> rows;
    try {
        rows = ChartReportRows(variant);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    if (rows.empty()) {
        ui::ShowPlainMessage("Няма  данни");
        return;
    }
    ShowChartReport(rows);
}

// Asks for a save or cancel first, so this button never discards an open edit the way FormClose
// does.
void TForm804a::BitBtn2Click() {
    if (RefusedWhileEditing())
        return;
    Close();
}

void RegisterChartOfAccountsWindow() {
    // Without an owner the form is released from its smart pointer and nobody holds it; it goes
    // away through the Free action set in FormClose. With an owner it opens as an MDI child.
    features::RegisterFeatureForm("TForm804a",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TForm804a>().release();
                                      TForm804a& f = ui::CreateForm<TForm804a>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace ledger
