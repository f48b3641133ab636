// The production settings window: loading the settings and account lists, the radio groups and
// account fields, the account rows, and the one save.
#include "production/TProNasForm.h"

#include <set>

#include "common/AccountPickers.h"
#include "common/CatalogLabels.h"
#include "common/KeyboardHelpers.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "production/ProductionSettings.h"
#include "production/TSmetkaForm.h"

namespace production {

namespace {

// Edits the production posting settings together with the account lists of main and auxiliary
// production. The values are loaded through controls whose handlers are already bound, and
// loading_ keeps those handlers from wiping what is being filled in. Adding, editing or deleting
// an account changes the in-memory tables OsnRows and SPRows, and Zapis hands them over with the
// settings in one change. The auxiliary part is loaded and saved only while its check box is
// ticked.
constexpr const char* kCaption = "PELVA '98";
// Zapis compares the message of a failed save with this text to find the page to open, so it must
// match the message of SaveProductionSettings exactly.
constexpr const char* kRepeatedRows = "Има повтарящи се редове";

// The spelling matters: LoadParamsSP compares the stored text with "True".
std::string Flag(bool on) {
    return on ? "True" : "False";
}

// Compares trimmed accounts, so "601" and "601 " count as a repeat. It moves the table's cursor:
// when a repeat is found, the cursor stays on the later of the two rows.
bool HasRepeats(data::MemTable& rows) {
    std::set<std::string> seen;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (!seen.insert(core::Trim(rows.FieldByName("Smetka").AsString())).second)
            return true;
    return false;
}

// Lays out caption, field and account name from one left edge: with x = 8 they start at 8, 212 and
// 308. The 4 added to y lines the labels up with the text in the field.
void PlaceAccount(ui::Label& caption, const char* text, ui::Edit& edit, ui::Label& name, int x,
                  int y) {
    caption.SetCaption(text);
    caption.SetBounds(x, y + 4, 200, 16);
    edit.SetBounds(x + 204, y, 90, 22);
    edit.SetMaxLength(60);
    name.SetBounds(x + 300, y + 4, 280, 16);
}

// The field and the name are placed relative to the panel, which must be the field's parent:
// ShowGroup and RadioGroupClick hide the field through Parent().
void PlaceGroup(ui::RadioGroup& group, const char* caption, ui::Panel& panel, ui::Edit& edit,
                ui::Label& name, int y) {
    group.SetCaption(caption);
    // The order carries meaning: index 0 is the account from the card and index 1 an account of
    // its own, as ShowGroup, GroupValue and RadioGroupClick expect.
    group.Items().SetText("сметка в картотеката\nсметка за незав. производство");
    group.SetBounds(8, y, 240, 60);
    panel.SetBounds(256, y + 16, 360, 30);
    edit.SetBounds(4, 4, 90, 22);
    edit.SetMaxLength(30);
    name.SetBounds(100, 8, 250, 16);
}

void PlaceGrid(ui::DBGrid& grid, data::MemTable& rows, bool aux, int y) {
    std::vector<ui::DBGridColumn> columns = {{"Smetka", "Сметка", 60}, {"Text1", "Текст", 320}};
    if (aux)
        columns.push_back({"ZakrivaSe", "Закрива се", 68});
    grid.SetColumns(columns);
    grid.SetReadOnly(true);
    grid.SetBounds(8, y, 470, 120);
    // The table gets its fields before the grid is bound to it. The grid is read-only because rows
    // are changed through the buttons beside it.
    MakeAccountRows(rows);
    grid.SetDataSet(&rows);
}

void PlaceButtons(ui::Button& add, ui::Button& edit, ui::Button& del, int y) {
    add.SetCaption("Нова сметка");
    add.SetBounds(486, y, 120, 26);
    edit.SetCaption("&КОРЕКЦИЯ");
    edit.SetBounds(486, y + 32, 120, 26);
    del.SetCaption("&ИЗТРИВАНЕ");
    del.SetBounds(486, y + 64, 120, 26);
}

} // namespace

// The events are bound before LoadParams, so a handler may run while the values are being set;
// loading_ is there for that.
TProNasForm::TProNasForm(ui::Component* owner) : ui::Form(owner, "ProNasForm") {
    BuildControls();
    BindEvents();
    PageControl1.SetActivePage(&TabOsn);
    LoadParams();
}

void TProNasForm::BuildControls() {
    SetCaption("Настройка на модул Производство");
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 640, 580);
    SetKeyPreview(true);
    PageControl1.SetBounds(0, 0, 636, 510);
    TabOsn.SetCaption("Основно производство");
    TabSP.SetCaption("Спомагателно производство");

    PlaceGroup(RGIzp, " Изписване: ", PanIzp, EdIzp, LbIzp, 8);
    LbFilter.SetCaption("Филтриране на статиите по :");
    LbFilter.SetBounds(264, 28, 180, 16);
    EdFilter.SetBounds(448, 24, 80, 22);
    EdFilter.SetMaxLength(30);
    PlaceGroup(RGZapr, " Заприхождаване: ", PanZapr, EdZapr, LbZapr, 72);
    PlaceAccount(CapPro, "Сметка производство:", EdPro, LbPro, 8, 140);
    PlaceAccount(CapGP, "Сметки за готова продукция:", EdGP, LbGP, 8, 168);
    // Must follow PlaceAccount, which sets the limit to 60; this field holds a list of accounts
    // and needs more room.
    EdGP.SetMaxLength(250);
    PlaceAccount(CapNP, "Сметкa за незавършено п-во:", EdNP, LbNP, 8, 196);
    CBAuto.SetCaption("Автоматично изписване на количества по рецепта");
    CBAuto.SetBounds(8, 226, 400, 20);
    CBKor.SetCaption("Корегиране на вложените материали след попълване");
    CBKor.SetBounds(8, 248, 400, 20);
    CB99.SetCaption("Разпределяне на доп.разходи по код разход №1");
    CB99.SetBounds(8, 270, 400, 20);
    ui::Font red = CB99.GetFont();
    red.FontColor = ui::clRed;
    CB99.SetFont(red);
    CB525.SetCaption("Без контрол за № изделие в рецептите за  произв-во");
    CB525.SetBounds(8, 292, 400, 20);
    CBSpom.SetCaption("Спомагателно производство");
    CBSpom.SetBounds(8, 314, 400, 20);
    PlaceGrid(GridOsn, OsnRows, false, 342);
    PlaceButtons(BtnNewOsn, BtnKorOsn, BtnDelOsn, 342);

    PanSP.SetBounds(0, 0, 630, 480);
    PlaceGroup(RGIzpSP, " Изписване: ", PanIzpSP, EdIzpSP, LbIzpSP, 8);
    PlaceGroup(RGZaprSP, " Заприхождаване: ", PanZaprSP, EdZaprSP, LbZaprSP, 72);
    PlaceAccount(CapProSP, "Сметка производство:", EdProSP, LbProSP, 8, 140);
    CBAutoSP.SetCaption("Автоматично изписване на количества по рецепта");
    CBAutoSP.SetBounds(8, 170, 400, 20);
    PlaceGrid(GridSP, SPRows, true, 200);
    PlaceButtons(BtnNewSP, BtnKorSP, BtnDelSP, 200);

    BtnZapis.SetCaption("Запис");
    BtnZapis.SetBounds(420, 518, 100, 28);
    BtnIzhod.SetCaption("Изход");
    BtnIzhod.SetBounds(528, 518, 100, 28);
    BtnIzhod.SetModalResult(ui::mrCancel);
    BtnIzhod.SetCancel(true);
}

void TProNasForm::BindEvents() {
    OnKeyPress = [this](ui::Component& sender, char32_t& key) {
        // On a button, Enter is left to the button itself; elsewhere it moves on like Tab.
        if (dynamic_cast<ui::Button*>(ActiveControl()) == nullptr)
            common::EnterAsTab(sender, key);
    };
    for (ui::RadioGroup* g : {&RGIzp, &RGZapr, &RGIzpSP, &RGZaprSP})
        g->OnClick = [this, g](ui::Component&) { RadioGroupClick(*g); };
    struct AccountField {
        ui::Edit& Edit;
        ui::Label& Name;
    };
    for (AccountField a : {AccountField{EdIzp, LbIzp}, AccountField{EdZapr, LbZapr},
                           AccountField{EdPro, LbPro}, AccountField{EdNP, LbNP},
                           AccountField{EdIzpSP, LbIzpSP}, AccountField{EdZaprSP, LbZaprSP},
                           AccountField{EdProSP, LbProSP}, AccountField{EdGP, LbGP}}) {
        // The handlers capture these pointers, not the pair: the pair is a loop copy that ends
        // with each pass, while the controls live as long as the form.
        ui::Edit* edit = &a.Edit;
        ui::Label* name = &a.Name;
        edit->OnExit = [edit, name](ui::Component&) { common::CheckAccountList(*edit, *name); };
        edit->OnDblClick = [this, edit, name](ui::Component&) {
            // The finished-goods list takes the picked account in place of its text.
            common::PickAccountWithName(*edit, *name, edit == &EdGP ? EdNP : *edit);
        };
    }
    CBSpom.OnClick = [this](ui::Component&) { CBSpomClick(); };
    // Kind 1 means the main account rows and 2 the auxiliary ones, here as in EditAccountRow; the
    // row methods treat a kind other than 1 as auxiliary.
    BtnNewOsn.OnClick = [this](ui::Component&) { NewRow(1); };
    BtnKorOsn.OnClick = [this](ui::Component&) { EditRow(1); };
    BtnDelOsn.OnClick = [this](ui::Component&) { DeleteRow(1); };
    BtnNewSP.OnClick = [this](ui::Component&) { NewRow(2); };
    BtnKorSP.OnClick = [this](ui::Component&) { EditRow(2); };
    BtnDelSP.OnClick = [this](ui::Component&) { DeleteRow(2); };
    BtnZapis.OnClick = [this](ui::Component&) { BtnZapisClick(); };
}

void TProNasForm::ShowAccount(const std::string& value, ui::Edit& account, ui::Label& name) {
    account.SetText(value);
    common::ShowAccountNameInLabel(core::Trim(value), name);
}

// The reverse of GroupValue: the catalogue marker selects the first option and hides the field,
// and another value, even an empty one, selects the second and is shown as the account. Visibility
// is set here directly, without relying on the click handler.
void TProNasForm::ShowGroup(const std::string& value, ui::RadioGroup& group, ui::Edit& account,
                            ui::Label& name) {
    const bool catalogue = value == kCatalogueAccount;
    group.SetItemIndex(catalogue ? 0 : 1);
    account.Parent()->SetVisible(!catalogue);
    if (catalogue) {
        account.SetText("");
        name.SetCaption("");
    } else {
        ShowAccount(value, account, name);
    }
}

// Gives the value to store: the marker for the first option, otherwise the trimmed account. Text
// left in a hidden field is thus ignored.
std::string TProNasForm::GroupValue(ui::RadioGroup& group, ui::Edit& account) const {
    return group.ItemIndex() == 0 ? std::string(kCatalogueAccount) : core::Trim(account.Text());
}

void TProNasForm::RadioGroupClick(ui::RadioGroup& group) {
    // The last branch stands for the remaining group, RGZaprSP; another group would need a branch
    // here and in the name lookup below.
    ui::Edit* edit = &group == &RGIzp     ? &EdIzp
                     : &group == &RGZapr  ? &EdZapr
                     : &group == &RGIzpSP ? &EdIzpSP
                                          : &EdZaprSP;
    ui::Label* name = &group == &RGIzp     ? &LbIzp
                      : &group == &RGZapr  ? &LbZapr
                      : &group == &RGIzpSP ? &LbIzpSP
                                           : &LbZaprSP;
    const bool catalogue = group.ItemIndex() == 0;
    edit->Parent()->SetVisible(!catalogue);
    // The item filter belongs to the main issue group and applies only with accounts from the
    // card. An empty filter gets the default as it appears.
    if (&group == &RGIzp) {
        LbFilter.SetVisible(catalogue);
        EdFilter.SetVisible(catalogue);
        if (catalogue && core::Trim(EdFilter.Text()).empty())
            EdFilter.SetText(kDefaultItemFilter);
    }
    // During loading the visibility follows the choice, but the account just filled in must not be
    // erased.
    if (loading_)
        return;
    // Switching to an account of its own starts with an empty field.
    if (!catalogue) {
        edit->SetText("");
        name->SetCaption("");
    }
}

void TProNasForm::LoadParams() {
    loading_ = true;
    CB525.SetChecked(ReadProductionFlag(kNoRecipeProductCheck));
    CB99.SetChecked(ReadProductionFlag(kSpreadByCode1));
    CBAuto.SetChecked(ReadProductionFlag(kAutoIssue));
    CBKor.SetChecked(ReadProductionFlag(kCorrectAfterFill));
    ShowAccount(ReadProductionSetting(kProductionAccount), EdPro, LbPro);
    ShowAccount(ReadProductionSetting(kFinishedGoods), EdGP, LbGP);
    ShowAccount(ReadProductionSetting(kWorkInProgress), EdNP, LbNP);
    const std::string filter = ReadProductionSetting(kItemFilter);
    // Set before the issue group, so that a click handler run by it finds the filter filled and
    // leaves it alone.
    EdFilter.SetText(filter.empty() ? std::string(kDefaultItemFilter) : filter);
    ShowGroup(ReadProductionSetting(kIssue), RGIzp, EdIzp, LbIzp);
    LbFilter.SetVisible(RGIzp.ItemIndex() == 0);
    EdFilter.SetVisible(RGIzp.ItemIndex() == 0);
    ShowGroup(ReadProductionSetting(kReceipt), RGZapr, EdZapr, LbZapr);
    // A failed read is reported and loading goes on with the remaining settings.
    if (!ReadAccountRows("SmOsnPro", OsnRows))
        ui::ShowMessageDialog("Грешка при четене на данните от сървъра!", ui::mtError, kCaption,
                              {ui::mbOK});
    const bool aux = ReadProductionFlag(kAuxInUse);
    // loading_ is still true here, so CBSpomClick does not load the auxiliary part; the call at
    // the end does it, once.
    CBSpom.SetChecked(aux);
    PanSP.SetVisible(aux);
    loading_ = false;
    if (aux)
        LoadParamsSP();
}

// Runs at opening and whenever the box is ticked by hand. It reads the saved values again, so
// unsaved auxiliary changes are replaced when the box is cleared and ticked once more.
void TProNasForm::LoadParamsSP() {
    loading_ = true;
    ReadAccountRows("SmSpomPro", SPRows);
    CBAutoSP.SetChecked(ReadProductionSetting(kAuxAutoIssue) == "True");
    ShowAccount(ReadProductionSetting(kAuxProductionAccount), EdProSP, LbProSP);
    ShowGroup(ReadProductionSetting(kAuxIssue), RGIzpSP, EdIzpSP, LbIzpSP);
    ShowGroup(ReadProductionSetting(kAuxReceipt), RGZaprSP, EdZaprSP, LbZaprSP);
    loading_ = false;
}

void TProNasForm::CBSpomClick() {
    PanSP.SetVisible(CBSpom.Checked());
    if (CBSpom.Checked() && !loading_)
        LoadParamsSP();
}

// The values are entered before a row is appended, so a cancelled entry leaves no blank row.
void TProNasForm::NewRow(int kind) {
    std::string smetka, text, zakriva;
    if (!EditAccountRow(kind, smetka, text, zakriva))
        return;
    data::MemTable& rows = kind == 1 ? OsnRows : SPRows;
    rows.Append();
    rows.FieldByName("Smetka").SetAsString(smetka);
    rows.FieldByName("Text1").SetAsString(text);
    rows.FieldByName("ZakrivaSe").SetAsString(zakriva);
    rows.Post();
}

void TProNasForm::EditRow(int kind) {
    data::MemTable& rows = kind == 1 ? OsnRows : SPRows;
    if (rows.IsEmpty()) {
        ui::ShowMessageDialog("Няма въведени редове!", ui::mtWarning, kCaption, {ui::mbOK});
        return;
    }
    // The dialog works on copies, and the row is opened for editing after it is accepted, so
    // cancelling leaves the row as it was.
    std::string smetka = rows.FieldByName("Smetka").AsString();
    std::string text = rows.FieldByName("Text1").AsString();
    std::string zakriva = rows.FieldByName("ZakrivaSe").AsString();
    if (!EditAccountRow(kind, smetka, text, zakriva))
        return;
    rows.Edit();
    rows.FieldByName("Smetka").SetAsString(smetka);
    rows.FieldByName("Text1").SetAsString(text);
    rows.FieldByName("ZakrivaSe").SetAsString(zakriva);
    rows.Post();
}

// Removes the current row from the in-memory table; the stored list follows when Zapis succeeds.
void TProNasForm::DeleteRow(int kind) {
    data::MemTable& rows = kind == 1 ? OsnRows : SPRows;
    if (rows.IsEmpty()) {
        ui::ShowMessageDialog("Няма въведени редове!", ui::mtWarning, kCaption, {ui::mbOK});
        return;
    }
    rows.Delete();
}

// Saves the settings and account rows in one call. False means a message has been shown and the
// form is to stay open.
bool TProNasForm::Zapis() {
    const std::string filter = core::Trim(EdFilter.Text());
    // The filter is checked just when it is in use; otherwise its field is hidden and the user
    // could not correct it.
    if (RGIzp.ItemIndex() == 0 && !ValidItemFilter(filter)) {
        ui::ShowMessageDialog("Невалиден филтър на статиите!", ui::mtError, kCaption, {ui::mbOK});
        SetActiveControl(&EdFilter);
        return false;
    }
    ProductionSettingsChange change;
    auto& s = change.Settings;
    s.emplace_back(kNoRecipeProductCheck, Flag(CB525.Checked()));
    // With the filter out of use, the stored value is written back unchanged instead of the text
    // in the hidden field.
    s.emplace_back(kItemFilter,
                   RGIzp.ItemIndex() == 0 ? filter : ReadProductionSetting(kItemFilter));
    s.emplace_back(kSpreadByCode1, Flag(CB99.Checked()));
    s.emplace_back(kIssue, GroupValue(RGIzp, EdIzp));
    s.emplace_back(kFinishedGoods, core::Trim(EdGP.Text()));
    s.emplace_back(kWorkInProgress, core::Trim(EdNP.Text()));
    s.emplace_back(kProductionAccount, core::Trim(EdPro.Text()));
    s.emplace_back(kReceipt, GroupValue(RGZapr, EdZapr));
    s.emplace_back(kAutoIssue, Flag(CBAuto.Checked()));
    s.emplace_back(kCorrectAfterFill, Flag(CBKor.Checked()));
    s.emplace_back(kAuxInUse, Flag(CBSpom.Checked()));
    // The change holds pointers to the form's own tables, not copies, so it must not outlive the
    // form.
    change.Main = &OsnRows;
    // With the box cleared, the auxiliary settings and rows are left out of the change; just the
    // cleared flag is sent.
    if (CBSpom.Checked()) {
        s.emplace_back(kAuxIssue, GroupValue(RGIzpSP, EdIzpSP));
        s.emplace_back(kAuxReceipt, GroupValue(RGZaprSP, EdZaprSP));
        s.emplace_back(kAuxProductionAccount, core::Trim(EdProSP.Text()));
        s.emplace_back(kAuxAutoIssue, Flag(CBAutoSP.Checked()));
        change.Aux = &SPRows;
    }
    std::string msg;
    if (SaveProductionSettings(change, msg))
        return true;
    if (msg == kRepeatedRows) {
        ui::ShowMessageDialog(msg, ui::mtError, kCaption, {ui::mbOK});
        // Opens the page with the repeated account. The auxiliary rows are looked at first and
        // only when in use, so if both lists have repeats the auxiliary page opens.
        PageControl1.SetActivePage(CBSpom.Checked() && HasRepeats(SPRows) ? &TabSP : &TabOsn);
    } else {
        // A failure without a message of its own gets a general one, so the user is not left
        // without an answer.
        ui::ShowMessageDialog(msg.empty() ? "Настройките не са записани!" : msg, ui::mtError,
                              kCaption, {ui::mbOK});
    }
    return false;
}

void TProNasForm::BtnZapisClick() {
    // The dialog closes only after a successful save; otherwise the entries stay on screen.
    if (Zapis())
        SetModalResult(ui::mrOk);
}

// Returns once the window is closed, without telling the caller whether anything was saved. An
// empty caption keeps the form's own.
void OpenProductionPostingSettings(const std::string& caption) {
    auto f = ui::MakeForm<TProNasForm>();
    if (!caption.empty())
        f->SetCaption(caption);
    f->ShowModal();
}

} // namespace production
