// The production settings window: loading the settings and account lists, the radio groups and
// account fields, the account rows, and the one save.
#include "production/costs/TProNasForm.h"

#include <algorithm>
#include <set>

#include "common/AccountPickers.h"
#include "common/CatalogLabels.h"
#include "common/KeyboardHelpers.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "production/ProductionSettings.h"
#include "production/costs/TSmetkaForm.h"

namespace production {

namespace {

// Loads the production settings into two pages, lets them and the two account lists be changed in
// memory, and writes them together in one call when saving. Until then the row buttons change only
// OsnRows and SPRows, so leaving by the exit button drops the changes. The auxiliary page is
// loaded and saved only while its check box is ticked. The loading_ flag is shared by the load
// methods and the click handlers, so that filling a control is not taken for a choice of the user.
constexpr const char* kCaption = "PELVA '98";
constexpr const char* kRepeatedRows = "Има повтарящи се редове";

// The spelling matters: LoadParamsSP compares the stored auxiliary flag with exactly "True".
std::string Flag(bool on) {
    return on ? "True" : "False";
}

// Finds a repeat when the set refuses an account already in it. Accounts are trimmed first, so
// "611" and "611 " count as the same. The walk moves the table's current row and stops at the
// first repeat.
bool HasRepeats(data::MemTable& rows) {
    std::set<std::string> seen;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (!seen.insert(core::Trim(rows.FieldByName("Smetka").AsString())).second)
            return true;
    return false;
}

// Pages' controls are laid out below the page tabs.
constexpr int kTabsHeight = 28;

void PlaceAccount(ui::RowLayout& rows, ui::Label& caption, const char* text, ui::Edit& edit,
                  ui::Label& name, int row) {
    rows.Place(caption, text, {{&edit, 14}, {&name, 44}}, row);
    edit.SetMaxLength(60);
}

// A radio group of issue or receipt on three rows, its account panel beside the second.
void PlaceGroup(ui::RowLayout& rows, ui::RadioGroup& group, const char* caption, ui::Panel& panel,
                ui::Edit& edit, ui::Label& name, int row) {
    group.SetCaption(caption);
    // The order of the two lines is relied on elsewhere: index 0 means the account from the
    // catalogue and index 1 an account typed in the panel.
    group.Items().SetText("сметка в картотеката\nсметка за незав. производство");
    ui::RowLayout inside(panel, 0);
    inside.PlaceFree({{&edit, 14}, {&name, 40}}, 0);
    // The panel takes its size from its contents here, before it is placed below with kOwnSize.
    panel.SetBounds(0, 0, inside.Width(), inside.RowHeight());
    edit.SetMaxLength(30);
    rows.PlaceFree({{&group, 36}}, row, 0, 3);
    rows.PlaceFree({{&panel, ui::RowLayout::kOwnSize}}, row + 1, 1);
}

// The account list on five rows, its buttons beside it.
void PlaceGrid(ui::RowLayout& rows, ui::DBGrid& grid, data::MemTable& data, bool aux,
               ui::Button& add, ui::Button& edit, ui::Button& del, int row) {
    std::vector<ui::DBGridColumn> columns = {{"Smetka", "Сметка", 60}, {"Text1", "Текст", 320}};
    // Only the auxiliary list shows ZakrivaSe, though NewRow and EditRow write that field in both
    // lists.
    if (aux)
        columns.push_back({"ZakrivaSe", "Закрива се", 68});
    grid.SetColumns(columns);
    grid.SetReadOnly(true);
    // Prepares the table before the grid is attached to it.
    MakeAccountRows(data);
    grid.SetDataSet(&data);
    rows.PlaceFree({{&grid, 80}}, row, 0, 5);
    add.SetCaption("Нова сметка");
    edit.SetCaption("&КОРЕКЦИЯ");
    del.SetCaption("&ИЗТРИВАНЕ");
    rows.PlaceFree({{&add, 18}}, row, 1);
    rows.PlaceFree({{&edit, 18}}, row + 1, 1);
    rows.PlaceFree({{&del, 18}}, row + 2, 1);
}

} // namespace

TProNasForm::TProNasForm(ui::Component* owner) : ui::Form(owner, "ProNasForm") {
    BuildControls();
    BindEvents();
    PageControl1.SetActivePage(&TabOsn);
    // Loading comes last because it fills the controls laid out above, and the handlers bound
    // before it find loading_ set.
    LoadParams();
}

void TProNasForm::BuildControls() {
    SetCaption("Настройка на модул Производство");
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    TabOsn.SetCaption("Основно производство");
    TabSP.SetCaption("Спомагателно производство");

    ui::RowLayout groups(TabOsn);
    PlaceGroup(groups, RGIzp, " Изписване: ", PanIzp, EdIzp, LbIzp, 0);
    groups.Place(LbFilter, "Филтриране на статиите по :", EdFilter, 14, 0, 1);
    EdFilter.SetMaxLength(30);
    PlaceGroup(groups, RGZapr, " Заприхождаване: ", PanZapr, EdZapr, LbZapr, 3);
    // Each layout on a page starts at the height of the one before it, so the sections stack
    // without fixed positions; a row added to one moves the later ones down.
    ui::RowLayout fields(TabOsn, groups.Height());
    PlaceAccount(fields, CapPro, "Сметка производство:", EdPro, LbPro, 0);
    PlaceAccount(fields, CapGP, "Сметки за готова продукция:", EdGP, LbGP, 1);
    // Must follow PlaceAccount, which limits its edit to 60 characters; this field holds a list of
    // accounts and needs more.
    EdGP.SetMaxLength(250);
    PlaceAccount(fields, CapNP, "Сметкa за незавършено п-во:", EdNP, LbNP, 2);
    CBAuto.SetCaption("Автоматично изписване на количества по рецепта");
    CBKor.SetCaption("Корегиране на вложените материали след попълване");
    CB99.SetCaption("Разпределяне на доп.разходи по код разход №1");
    ui::Font red = CB99.GetFont();
    red.FontColor = ui::clRed;
    CB99.SetFont(red);
    CB525.SetCaption("Без контрол за № изделие в рецептите за  произв-во");
    CBSpom.SetCaption("Спомагателно производство");
    int row = 3;
    // The account fields take rows 0 to 2, so the five boxes fill rows 3 to 7.
    for (ui::CheckBox* box : {&CBAuto, &CBKor, &CB99, &CB525, &CBSpom})
        fields.PlaceFree({{box}}, row++);
    ui::RowLayout list(TabOsn, fields.Height());
    PlaceGrid(list, GridOsn, OsnRows, false, BtnNewOsn, BtnKorOsn, BtnDelOsn, 0);

    ui::RowLayout groupsSP(PanSP);
    PlaceGroup(groupsSP, RGIzpSP, " Изписване: ", PanIzpSP, EdIzpSP, LbIzpSP, 0);
    PlaceGroup(groupsSP, RGZaprSP, " Заприхождаване: ", PanZaprSP, EdZaprSP, LbZaprSP, 3);
    ui::RowLayout fieldsSP(PanSP, groupsSP.Height());
    PlaceAccount(fieldsSP, CapProSP, "Сметка производство:", EdProSP, LbProSP, 0);
    CBAutoSP.SetCaption("Автоматично изписване на количества по рецепта");
    fieldsSP.PlaceFree({{&CBAutoSP}}, 1);
    ui::RowLayout listSP(PanSP, fieldsSP.Height());
    PlaceGrid(listSP, GridSP, SPRows, true, BtnNewSP, BtnKorSP, BtnDelSP, 0);
    PanSP.SetBounds(0, 0, std::max({groupsSP.Width(), fieldsSP.Width(), listSP.Width()}),
                    listSP.Height());

    const int pageWidth = std::max({groups.Width(), fields.Width(), list.Width(), PanSP.Width()});
    // The taller page decides the height, and the tabs are added to it: pages of 500 and 420 give
    // 528, and the buttons then start at 532.
    const int pageHeight = std::max(list.Height(), PanSP.Height()) + kTabsHeight;
    PageControl1.SetBounds(0, 0, pageWidth, pageHeight);
    ui::RowLayout buttons(*this, pageHeight + 4);
    buttons.SetMinWidth(pageWidth);
    BtnZapis.SetCaption("Запис");
    BtnIzhod.SetCaption("Изход");
    buttons.PlaceButtons({&BtnZapis, &BtnIzhod}, 0);
    // The exit button closes the window through its modal result. The save button has none here,
    // because BtnZapisClick sets it only after a successful save.
    BtnIzhod.SetModalResult(ui::mrCancel);
    BtnIzhod.SetCancel(true);
    SetBounds(0, 0, buttons.Width(), buttons.Height());
}

void TProNasForm::BindEvents() {
    OnKeyPress = [this](ui::Component& sender, char32_t& key) {
        // Enter moves to the next field except when a button has the focus, where it must still
        // press the button.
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
        // The loop's record is gone after each pass, so the handlers capture pointers to the
        // controls themselves, which are members of the form.
        ui::Edit* edit = &a.Edit;
        ui::Label* name = &a.Name;
        edit->OnExit = [edit, name](ui::Component&) { common::CheckAccountList(*edit, *name); };
        edit->OnDblClick = [this, edit, name](ui::Component&) {
            // The finished-goods list takes the picked account in place of its text.
            common::PickAccountWithName(*edit, *name, edit == &EdGP ? EdNP : *edit);
        };
    }
    CBSpom.OnClick = [this](ui::Component&) { CBSpomClick(); };
    // Kind 1 stands for the main list and 2 for the auxiliary one; the row methods take SPRows for
    // anything other than 1.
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

// The counterpart of GroupValue. The catalogue value selects index 0, hides the panel and clears
// the account; any other value, an empty one included, selects index 1 and is shown as an account.
void TProNasForm::ShowGroup(const std::string& value, ui::RadioGroup& group, ui::Edit& account,
                            ui::Label& name) {
    const bool catalogue = value == kCatalogueAccount;
    group.SetItemIndex(catalogue ? 0 : 1);
    // The edit's parent is the panel that also holds the name label, so the two appear and vanish
    // together.
    account.Parent()->SetVisible(!catalogue);
    if (catalogue) {
        account.SetText("");
        name.SetCaption("");
    } else {
        ShowAccount(value, account, name);
    }
}

// A stored account such as 611 is shown under index 1 and comes back as 611. With index 0 the
// catalogue value is returned whatever the hidden edit holds.
std::string TProNasForm::GroupValue(ui::RadioGroup& group, ui::Edit& account) const {
    return group.ItemIndex() == 0 ? std::string(kCatalogueAccount) : core::Trim(account.Text());
}

void TProNasForm::RadioGroupClick(ui::RadioGroup& group) {
    // The group is recognised by its address, and the last branch takes whatever is left, now
    // RGZaprSP. A further group would need its own case here and in the name below.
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
    // The item filter belongs only to the main issue group, and only to its catalogue choice. An
    // empty filter gets the default as it appears, since saving checks it.
    if (&group == &RGIzp) {
        LbFilter.SetVisible(catalogue);
        EdFilter.SetVisible(catalogue);
        if (catalogue && core::Trim(EdFilter.Text()).empty())
            EdFilter.SetText(kDefaultItemFilter);
    }
    // While loading, the visibility above is still updated, but the account is left to ShowGroup,
    // which fills it itself.
    if (loading_)
        return;
    // Going over to a typed account starts from an empty field, so text left in the hidden panel
    // does not come back.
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
    EdFilter.SetText(filter.empty() ? std::string(kDefaultItemFilter) : filter);
    ShowGroup(ReadProductionSetting(kIssue), RGIzp, EdIzp, LbIzp);
    // Sets the filter's visibility directly from the loaded index, so it does not depend on the
    // group's click handler having run.
    LbFilter.SetVisible(RGIzp.ItemIndex() == 0);
    EdFilter.SetVisible(RGIzp.ItemIndex() == 0);
    ShowGroup(ReadProductionSetting(kReceipt), RGZapr, EdZapr, LbZapr);
    if (!ReadAccountRows("SmOsnPro", OsnRows))
        ui::ShowMessageDialog("Грешка при четене на данните от сървъра!", ui::mtError, kCaption,
                              {ui::mbOK});
    const bool aux = ReadProductionFlag(kAuxInUse);
    // Ticked while loading_ is still set, so CBSpomClick only shows the panel and the auxiliary
    // settings are not loaded a second time.
    CBSpom.SetChecked(aux);
    PanSP.SetVisible(aux);
    // The flag is dropped before LoadParamsSP because that method sets and clears it on its own; a
    // nested call would end the loading state early.
    loading_ = false;
    if (aux)
        LoadParamsSP();
}

// Runs at opening and again whenever the user ticks the auxiliary box. It reads the stored values
// each time, so unticking and ticking again replaces unsaved changes on that page.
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

void TProNasForm::NewRow(int kind) {
    std::string smetka, text, zakriva;
    // The row is appended only after the dialog is accepted, so a cancel leaves no empty row
    // behind.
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
    // The dialog works on copies, and the row enters edit state only once they are accepted; a
    // cancel leaves it untouched.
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

void TProNasForm::DeleteRow(int kind) {
    data::MemTable& rows = kind == 1 ? OsnRows : SPRows;
    if (rows.IsEmpty()) {
        ui::ShowMessageDialog("Няма въведени редове!", ui::mtWarning, kCaption, {ui::mbOK});
        return;
    }
    // Removes the row from the memory table only; the stored list changes when the settings are
    // saved.
    rows.Delete();
}

bool TProNasForm::Zapis() {
    const std::string filter = core::Trim(EdFilter.Text());
    // The filter is checked only when the catalogue choice makes it visible, so a hidden value
    // cannot block saving. A refusal puts the focus on the filter and gathers nothing.
    if (RGIzp.ItemIndex() == 0 && !ValidItemFilter(filter)) {
        ui::ShowMessageDialog("Невалиден филтър на статиите!", ui::mtError, kCaption, {ui::mbOK});
        SetActiveControl(&EdFilter);
        return false;
    }
    ProductionSettingsChange change;
    auto& s = change.Settings;
    s.emplace_back(kNoRecipeProductCheck, Flag(CB525.Checked()));
    // With the filter hidden, the stored value is written back unchanged instead of the text in
    // the hidden edit.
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
    // The change holds pointers to the form's own tables, so the save works on the rows as they
    // stand now.
    change.Main = &OsnRows;
    // With the box off, only kAuxInUse goes out as False; the other auxiliary settings and the
    // list are not put into the change.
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
    // The repeat is recognised by the message text, so kRepeatedRows must match what
    // SaveProductionSettings returns letter for letter.
    if (msg == kRepeatedRows) {
        ui::ShowMessageDialog(msg, ui::mtError, kCaption, {ui::mbOK});
        // Opens the page with the repeated account. The auxiliary list is looked at first and only
        // if in use, so when both lists have repeats the auxiliary page is shown.
        PageControl1.SetActivePage(CBSpom.Checked() && HasRepeats(SPRows) ? &TabSP : &TabOsn);
    } else {
        // A failure that brings no text of its own still gets a general message.
        ui::ShowMessageDialog(msg.empty() ? "Настройките не са записани!" : msg, ui::mtError,
                              kCaption, {ui::mbOK});
    }
    return false;
}

void TProNasForm::BtnZapisClick() {
    // A refused save sets no modal result, so the window stays open with the entries as they were.
    if (Zapis())
        SetModalResult(ui::mrOk);
}

void OpenProductionPostingSettings(const std::string& caption) {
    auto f = ui::MakeForm<TProNasForm>();
    if (!caption.empty())
        f->SetCaption(caption);
    f->ShowModal();
}

} // namespace production
