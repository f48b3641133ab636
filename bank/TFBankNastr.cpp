// The bank posting directions window: its pages, the one open table, the direction page's
// fields and checks, save and delete.
#include "bank/TFBankNastr.h"

#include "bank/BankMessages.h"
#include "common/AccountPickers.h"
#include "common/CatalogLabels.h"
#include "common/EditHelpers.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace bank {

namespace {

// Lists bank posting rows in four grids and edits them one at a time, with a single data set, CDS,
// moved from table to table. Choosing a page leads to OpenTable, which first releases the previous
// provider through CloseTable and then binds the new table to its grid. The edit page has no table
// of its own: AAddRec shows it over whichever table is open, leaving the number field looks the
// row up, and BtnSaveClick updates or appends. CDS, DSP and grid_ change together, so a move to
// another table has to go through OpenTable.
constexpr const char* kPostError = "Грешка при запис! (POST ERROR) ";

} // namespace

TFBankNastr::TFBankNastr(ui::Component* owner) : ui::Form(owner, "FBankNastr") {
    BuildControls();
    BindEvents();
}

TFBankNastr::~TFBankNastr() {
    // FormClose has normally done this already; a second call finds grid_ null and DSP empty. CDS
    // is declared after the grids and so is destroyed before them, which is why the grid must be
    // detached here.
    CloseTable();
}

void TFBankNastr::BuildControls() {
    SetCaption("Настройки за банковите извлечения");
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 620, 420);
    SetKeyPreview(true);
    PageControl0.SetBounds(0, 0, 620, 380);
    // With both tabs hidden the user cannot switch between list and edit page by hand; AAddRec and
    // BtnExitClick do it.
    Tab1.SetTabVisible(false);
    Tab2.SetTabVisible(false);
    PageControl1.SetBounds(4, 4, 604, 368);
    TabLv.SetCaption("Банка в лева");
    TabLv.SetTag(110);
    TabVal.SetCaption("Банка във валута");
    TabVal.SetTag(120);
    // PageControl2Change chooses the table by these tags: 100 marks the leva control, 120 and 220
    // the paid-out pages. Changing a number here sends a page to another table.
    PageControl2.SetTag(100);
    PageControl3.SetTag(200);
    TabLP.SetTag(110);
    TabLR.SetTag(120);
    TabVP.SetTag(210);
    TabVR.SetTag(220);
    for (ui::PageControl* pc : {&PageControl2, &PageControl3})
        pc->SetBounds(4, 4, 590, 330);
    for (ui::TabSheet* t : {&TabLP, &TabVP})
        t->SetCaption("Приход");
    for (ui::TabSheet* t : {&TabLR, &TabVR})
        t->SetCaption("Разход");
    for (ui::DBGrid* g : {&GridLP, &GridLR, &GridVP, &GridVR}) {
        g->SetBounds(4, 4, 576, 250);
        g->SetReadOnly(true);
        g->SetColumns({{"Id", "№", 60},
                       {"Text_text", "Текст:", 260},
                       {"Smetka", "Сметка:", 90},
                       {"MSmetka", "Межд. сметка:", 100}});
    }
    for (ui::Button* b : {&BtnLPAdd, &BtnLRAdd, &BtnVPAdd, &BtnVRAdd}) {
        b->SetCaption("Добавяне");
        b->SetBounds(4, 262, 100, 28);
    }
    for (ui::Button* b : {&BtnLPDel, &BtnLRDel, &BtnVPDel, &BtnVRDel}) {
        b->SetCaption("Изтриване");
        b->SetBounds(110, 262, 100, 28);
    }
    BitBtn9.SetCaption("Изход");
    BitBtn9.SetBounds(516, 384, 96, 28);

    GroupBox1.SetBounds(8, 8, 600, 300);
    LBanka.SetBounds(8, 16, 280, 16);
    LWid.SetBounds(300, 16, 280, 16);
    // The caption sits 4 below the edit's top so that the texts line up: for y = 44 the label is
    // at 48.
    auto field = [](ui::Label& l, const char* text, ui::Edit& e, int y, int width, int max) {
        l.SetCaption(text);
        l.SetBounds(8, y + 4, 130, 16);
        e.SetBounds(140, y, width, 22);
        e.SetMaxLength(max);
    };
    field(Label1, "№", Edit1, 44, 100, 10);
    field(Label2, "Текст:", Edit2, 72, 400, 40);
    field(Label3, "Сметка:", Edit3, 100, 80, 6);
    Label5.SetBounds(230, 104, 360, 16);
    field(Label4, "Междинна сметка:", Edit4, 128, 80, 6);
    Label6.SetBounds(230, 132, 360, 16);
    BtnSave.SetCaption("Запис");
    BtnSave.SetBounds(380, 250, 100, 28);
    BtnExit.SetCaption("Изход");
    BtnExit.SetBounds(488, 250, 100, 28);
}

void TFBankNastr::BindEvents() {
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) {
        FormClose();
        // The window is created on the heap by OpenBankSettings, which keeps no pointer, so
        // closing has to free it.
        action = ui::CloseAction::Free;
    };
    OnKeyPress = ui::Bind(this, &TFBankNastr::FormKeyPress);
    PageControl1.OnChange = [this](ui::Component&) { PageControl1Change(); };
    PageControl2.OnChange = [this](ui::Component&) { PageControl2Change(PageControl2); };
    PageControl3.OnChange = [this](ui::Component&) { PageControl2Change(PageControl3); };
    BtnLPAdd.OnClick = [this](ui::Component&) { AAddRec("Банка в лева", "Приход"); };
    BtnLRAdd.OnClick = [this](ui::Component&) { AAddRec("Банка в лева", "Разход"); };
    BtnVPAdd.OnClick = [this](ui::Component&) { AAddRec("Банка във валута", "Приход"); };
    BtnVRAdd.OnClick = [this](ui::Component&) { AAddRec("Банка във валута", "Разход"); };
    for (ui::Button* b : {&BtnLPDel, &BtnLRDel, &BtnVPDel, &BtnVRDel})
        b->OnClick = [this](ui::Component&) { ADelRec(); };
    BitBtn9.OnClick = [this](ui::Component&) { Close(); };
    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    Edit2.OnEnter = [this](ui::Component&) { Edit2Enter(); };
    // The save button shares the number check with Edit2, so reaching it by mouse past the other
    // fields still asks for a number.
    BtnSave.OnEnter = [this](ui::Component&) { Edit2Enter(); };
    Edit3.OnExit = [this](ui::Component&) { Edit3Exit(); };
    Edit4.OnExit = [this](ui::Component&) { Edit4Exit(); };
    Edit3.OnDblClick = [this](ui::Component&) { common::PickAccountToEdit(Edit3, &Label5); };
    Edit4.OnDblClick = [this](ui::Component&) { common::PickAccountToEdit(Edit4, &Label6); };
    Edit3.OnKeyDown = &common::F10AsDblClick;
    Edit4.OnKeyDown = &common::F10AsDblClick;
    BtnSave.OnClick = [this](ui::Component&) { BtnSaveClick(); };
    BtnExit.OnClick = [this](ui::Component&) { BtnExitClick(); };
}

void TFBankNastr::FormShow() {
    PageControl0.SetActivePage(&Tab1);
    PageControl1.SetActivePage(&TabLv);
    PageControl2.SetActivePage(&TabLP);
    // Opened directly rather than through a page change, so the table and grid named here must
    // match the pages selected above.
    OpenTable("Bank1LvNprDt", GridLP);
}

void TFBankNastr::CloseTable() {
    // The grid is unbound before CDS closes, so it is not left showing a data set that is going
    // away.
    if (grid_ != nullptr)
        grid_->SetDataSet(nullptr);
    grid_ = nullptr;
    CDS.Close();
    if (!DSP.empty()) {
        try {
            common::ConnectedServer().FreeDSP(DSP);
        } catch (const std::exception&) {
            // The provider goes with the session.
        }
        // Cleared even when the release failed, so the same provider is not released twice.
        DSP.clear();
    }
}

void TFBankNastr::OpenTable(const std::string& table, ui::DBGrid& grid) {
    CloseTable();
    try {
        // A false result is turned into an exception so that a refused provider and a failed Open
        // end in the same message. If Open fails after DSP was filled, the next CloseTable still
        // releases it.
        if (!common::ConnectedServer().GetTableOverDSP("DBKart", table, DSP))
            throw core::Error("POST ERROR");
        CDS.SetTable("DBKart", table);
        CDS.Open();
        grid.SetDataSet(&CDS);
        // Set last: grid_ stays null after a failed opening, and the Active() checks in the edit,
        // save and delete handlers cover that state.
        grid_ = &grid;
    } catch (const std::exception&) {
        ui::ShowMessageDialog(kServerReadError, ui::mtError, kBankCaption, {ui::mbOK});
    }
}

void TFBankNastr::PageControl2Change(ui::PageControl& control) {
    // No active page counts as 0, which falls to the received-money table. For example, control
    // tag 200 with page tag 220 opens Bank1NprKt in GridVR, while 0 or 210 opens Bank1NprDt in
    // GridVP.
    const int page = control.ActivePage() != nullptr ? control.ActivePage()->Tag() : 0;
    if (control.Tag() == 100)
        OpenTable(page == 120 ? "Bank1LvNprKt" : "Bank1LvNprDt", page == 120 ? GridLR : GridLP);
    else
        OpenTable(page == 220 ? "Bank1NprKt" : "Bank1NprDt", page == 220 ? GridVR : GridVP);
}

void TFBankNastr::PageControl1Change() {
    ui::PageControl& inner = PageControl1.ActivePage() == &TabVal ? PageControl3 : PageControl2;
    // Changing the account kind returns to the first inner page. The table is then opened by a
    // direct call, so it does not matter whether setting the index raises OnChange.
    inner.SetActivePageIndex(0);
    PageControl2Change(inner);
}

void TFBankNastr::AClearTab2() {
    for (ui::Edit* e : {&Edit1, &Edit2, &Edit3, &Edit4})
        e->SetText("");
    Label5.SetCaption("");
    Label6.SetCaption("");
}

// The two texts are captions and choose nothing; the row will go into the table already open,
// which is that of the page holding the pressed button. BitBtn9 is hidden until BtnExitClick
// brings the list back.
void TFBankNastr::AAddRec(const std::string& bankText, const std::string& kindText) {
    AClearTab2();
    LBanka.SetCaption(bankText);
    LWid.SetCaption(kindText);
    BitBtn9.SetVisible(false);
    PageControl0.SetActivePage(&Tab2);
    SetActiveControl(&Edit1);
}

void TFBankNastr::Edit1Exit() {
    const std::string id = core::Trim(Edit1.Text());
    if (id.empty() || !CDS.Active())
        return;
    // This lookup makes the add page an edit page too: a known number loads its row, an unknown
    // one blanks the other fields. Text typed before the number is therefore replaced when the
    // number field is left.
    if (CDS.Locate("Id", {data::Value(id)})) {
        Edit2.SetText(CDS.FieldByName("Text_text").AsString());
        Edit3.SetText(CDS.FieldByName("Smetka").AsString());
        Edit4.SetText(CDS.FieldByName("MSmetka").AsString());
        common::ShowAccountNameInLabel(Edit3.Text(), Label5);
        common::ShowAccountNameInLabel(Edit4.Text(), Label6);
    } else {
        for (ui::Edit* e : {&Edit2, &Edit3, &Edit4})
            e->SetText("");
        Label5.SetCaption("");
        Label6.SetCaption("");
    }
}

void TFBankNastr::Edit2Enter() {
    if (!core::Trim(Edit1.Text()).empty())
        return;
    ui::ShowMessageDialog("Не е въведен номер!", ui::mtWarning, kBankCaption, {ui::mbOK});
    SetActiveControl(&Edit1);
}

void TFBankNastr::Edit3Exit() {
    common::CheckAccountList(Edit3, Label5);
}

void TFBankNastr::Edit4Exit() {
    common::CheckAccountList(Edit4, Label6);
}

void TFBankNastr::WriteRefused() {
    ui::ShowMessageDialog(kPostError, ui::mtError, kBankCaption, {ui::mbOK});
    // A failed Post can leave the row in edit or insert state, and that pending change is dropped
    // before the table is closed and read again. The grid stays bound throughout.
    if (CDS.State() != data::DataSetState::Browse)
        CDS.Cancel();
    CDS.Close();
    try {
        CDS.Open();
    } catch (const std::exception&) {
        ui::ShowMessageDialog(kServerReadError, ui::mtError, kBankCaption, {ui::mbOK});
    }
}

void TFBankNastr::BtnSaveClick() {
    const std::string id = core::Trim(Edit1.Text());
    if (id.empty()) {
        Edit2Enter();
        return;
    }
    if (!CDS.Active())
        return;
    try {
        // Looked up again at save time, because the outcome decides between changing the existing
        // row and appending one; saving number 5 twice gives one row, not two.
        if (CDS.Locate("Id", {data::Value(id)}))
            CDS.Edit();
        else
            CDS.Append();
        CDS.FieldByName("Id").SetAsString(id);
        CDS.FieldByName("Text_text").SetAsString(Edit2.Text());
        CDS.FieldByName("Smetka").SetAsString(core::Trim(Edit3.Text()));
        CDS.FieldByName("MSmetka").SetAsString(core::Trim(Edit4.Text()));
        CDS.Post();
    } catch (const std::exception&) {
        WriteRefused();
    }
    // Reached after a refused write as well: the typed values are cleared and the list shows the
    // table as WriteRefused read it again.
    BtnExitClick();
}

void TFBankNastr::BtnExitClick() {
    AClearTab2();
    BitBtn9.SetVisible(true);
    PageControl0.SetActivePage(&Tab1);
}

void TFBankNastr::ADelRec() {
    if (!CDS.Active() || CDS.IsEmpty())
        return;
    if (ui::ShowMessageDialog("Сигурни ли сте, че желаете изтриване?", ui::mtConfirmation,
                              kBankCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    try {
        // Deletes the row the cursor of CDS stands on, which is the one selected in the bound
        // grid.
        CDS.Delete();
    } catch (const std::exception&) {
        WriteRefused();
    }
}

void TFBankNastr::FormClose() {
    CloseTable();
}

void TFBankNastr::FormKeyPress(ui::Component& sender, char32_t& key) {
    // On a button Enter has to press it, so the move to the next field applies to the other
    // controls alone.
    if (dynamic_cast<ui::Button*>(ActiveControl()) == nullptr)
        common::EnterAsTab(sender, key);
}

void OpenBankSettings(const std::string& caption) {
    ui::Form* main = ui::App().MainForm();
    // Without a main form the application object owns the window, so the entry also works before
    // one exists.
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    TFBankNastr* f = &ui::CreateForm<TFBankNastr>(owner);
    if (!caption.empty())
        f->SetCaption(caption);
    f->Show();
}

} // namespace bank
