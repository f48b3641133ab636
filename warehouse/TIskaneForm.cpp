// The issue request window: its controls, the settings that shape it, the header checks, the
// cost code, the keyboard, the lines' entry, correction and deletion with the running totals.
#include "warehouse/TIskaneForm.h"

#include <initializer_list>

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerTableSource.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/StornoDocument.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/IssueRequestFields.h"
#include "warehouse/TIskaneFormRed.h"
#include "warehouse/TransferRules.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace warehouse {

// Runs one issue document from an empty header to a set of lines ready to be saved. The
// constructor lays out the controls and wires the events; showing the window then reads the
// settings, clears the header and borrows the two tables that the line buttons work on. Each
// header field is checked when it is left, and an accepted value fills its name label and may
// propose the next code. The cost code or the customer ends up in KodRazPosting, which the line
// dialog reads through a pointer. Entry, correction and deletion change MatTable and must keep
// LimitTb in step, while the table's own events refresh the totals.
TIskaneForm::TIskaneForm(ui::Component* owner) : ui::Form(owner, "IskaneForm") {
    // The tag is the document type and decides everything that depends on Samples(). A window
    // meant for the samples protocol needs its tag changed before it is shown, because FormShow
    // shapes the controls by it.
    SetTag(kIssueRequestDoc);
    SetCaption("Искане за разход на материали");
    BuildControls();
    BindEvents();
}

TIskaneForm::~TIskaneForm() = default;

void TIskaneForm::BuildControls() {
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 700, 470);
    // With key preview the form receives keys before the focused control does. F2, Esc, the kind
    // keys and Enter acting as Tab all depend on it.
    SetKeyPreview(true);
    auto label = [](ui::Label& l, const char* text, int x, int y, int w) {
        l.SetCaption(text);
        l.SetBounds(x, y, w, 16);
    };
    label(Label1, "Счетоводна дата", 8, 6, 110);
    MaskEdit2.SetBounds(8, 22, 90, 22);
    MaskEdit2.SetEditMask("!99/99/9999;0;_");
    SpeedButton2.SetBounds(100, 22, 22, 22);
    label(Label2, "№ документ", 134, 6, 100);
    NomDoc.SetBounds(134, 22, 100, 22);
    NomDoc.SetMaxLength(kIssueCodeLength);
    label(Label3, "Дата", 246, 6, 90);
    MaskEdit1.SetBounds(246, 22, 90, 22);
    MaskEdit1.SetEditMask("!99/99/9999;0;_");
    SpeedButton1.SetBounds(338, 22, 22, 22);

    GroupBox1.SetCaption("Предал");
    GroupBox1.SetBounds(8, 50, 340, 70);
    label(Label5, "Склад", 6, 18, 50);
    Edit3.SetBounds(60, 16, 60, 22);
    Label15.SetBounds(126, 20, 210, 16);
    label(Label6, "МОЛ", 6, 44, 50);
    Edit1.SetBounds(60, 42, 60, 22);
    Label16.SetBounds(126, 46, 210, 16);
    GroupBox2.SetCaption("Получил");
    GroupBox2.SetBounds(352, 50, 340, 70);
    label(Label7, "Звено", 6, 18, 50);
    ZvenoPol.SetBounds(60, 16, 60, 22);
    Label17.SetBounds(126, 20, 210, 16);
    label(Label8, "МОЛ", 6, 44, 50);
    Edit10.SetBounds(60, 42, 60, 22);
    Label18.SetBounds(126, 46, 210, 16);
    for (ui::Edit* e : {&Edit3, &Edit1, &ZvenoPol, &Edit10, &Edit5, &CustID})
        e->SetMaxLength(kIssueCodeLength);

    label(Label4, "Код разход:", 8, 130, 80);
    Edit5.SetBounds(92, 126, 80, 22);
    // The customer field lies exactly over the cost code field, and only one of the two is visible
    // at a time. FormShow swaps them for the samples protocol.
    CustID.SetBounds(92, 126, 80, 22);
    CustID.Hide();
    Label14.SetBounds(178, 130, 300, 16);

    matOrStok.SetBounds(8, 154, 440, 60);
    matOrStok.SetColumns(2);
    // Only the first four kinds are added here. The fifth, semi-products, depends on a setting and
    // is added when the window is shown.
    for (int i = 0; i < 4; ++i)
        matOrStok.Items().Add(kIssueKindItems[i]);
    PanelMAL.SetBounds(456, 154, 120, 26);
    MalCB.SetCaption("Малоценка");
    MalCB.SetBounds(4, 4, 110, 18);
    DogovorSB.SetCaption("По договор №");
    DogovorSB.SetBounds(456, 186, 100, 24);
    NDogovor.SetBounds(560, 190, 100, 16);

    DBGrid1.SetBounds(8, 220, 684, 150);
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetTabStop(false);
    label(Label9, "Общо:", 380, 376, 50);
    EdKolSum.SetBounds(432, 374, 110, 22);
    EdSuma.SetBounds(546, 374, 110, 22);
    for (ui::Edit* e : {&EdKolSum, &EdSuma}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }

    // The entries hold references to the member controls, so the loop below changes the real
    // buttons and not copies.
    const struct {
        ui::Button& B;
        const char* Text;
        int Left, Width;
    } buttons[] = {{BitBtn3, "Въвеждане", 8, 96},
                   {BitBtn2, "Корекция", 108, 96},
                   {BitBtn4, "Изтриване", 208, 96},
                   {BitBtn1, "Запис", 308, 96}};
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Text);
        b.B.SetBounds(b.Left, 410, b.Width, 30);
    }
    AllBtn.SetCaption("Изписване на\r\nцелия склад");
    AllBtn.SetBounds(584, 150, 108, 34);
    AllBtn.Hide();
    SpeedButton4.SetCaption("Сторно");
    SpeedButton4.SetBounds(420, 20, 80, 24);
    IzvlBtn.SetCaption("Извличане");
    IzvlBtn.SetBounds(504, 20, 90, 24);
    SpeedButton3.SetCaption("Изход");
    SpeedButton3.SetBounds(612, 410, 80, 30);
    // Tab leads from the entry button straight to the save button, past correction and deletion,
    // although those stand between them on screen.
    BitBtn1.SetTabOrder(BitBtn3.TabOrder() + 1);
}

void TIskaneForm::BindEvents() {
    // Wraps an exit method so that it runs through RunExit. An exit handler bound directly would
    // escape the guard against nested checks.
    auto exit = [this](void (TIskaneForm::*f)()) {
        return [this, f](ui::Component&) { RunExit(f); };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    MaskEdit2.OnExit = exit(&TIskaneForm::MaskEdit2Exit);
    MaskEdit1.OnExit = exit(&TIskaneForm::MaskEdit1Exit);
    for (ui::MaskEdit* e : {&MaskEdit2, &MaskEdit1})
        e->OnKeyPress = [this, e](ui::Component&, char32_t& key) { DateKeyPress(*e, key); };
    NomDoc.OnExit = exit(&TIskaneForm::NomDocExit);
    Edit3.OnExit = exit(&TIskaneForm::Edit3Exit);
    Edit1.OnExit = exit(&TIskaneForm::Edit1Exit);
    ZvenoPol.OnExit = exit(&TIskaneForm::ZvenoPolExit);
    Edit10.OnExit = exit(&TIskaneForm::Edit10Exit);
    CustID.OnExit = exit(&TIskaneForm::CustIDExit);
    Edit5.OnEnter = [this](ui::Component&) { Edit5Enter(); };
    Edit5.OnExit = exit(&TIskaneForm::Edit5Exit);
    Edit3.OnDblClick = [this](ui::Component&) { Edit3DblClick(); };
    for (ui::Edit* e : {&Edit1, &Edit10})
        e->OnDblClick = [this, e](ui::Component&) { MolDblClick(*e); };
    ZvenoPol.OnDblClick = [this](ui::Component&) { ZvenoPolDblClick(); };
    Edit5.OnDblClick = [this](ui::Component&) { Edit5DblClick(); };
    CustID.OnDblClick = [this](ui::Component&) { CustIDDblClick(); };
    // On these code fields F10 does the same as a double click, so a pick list can be opened from
    // the keyboard. The date and number fields have no list and are left out.
    for (ui::Edit* e : {&Edit3, &Edit1, &ZvenoPol, &Edit10, &Edit5, &CustID})
        e->OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
            common::F10AsDblClick(s, key, shift);
        };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    IzvlBtn.OnClick = [this](ui::Component&) { IzvlBtnClick(); };
    DogovorSB.OnClick = [this](ui::Component&) { DogovorSBClick(); };
    matOrStok.OnExit = [this](ui::Component&) { matOrStokExit(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    AllBtn.OnClick = [this](ui::Component&) { AllBtnClick(); };
}

// Runs one exit check at a time. A check may show a message or move the focus, which can make
// another field lose the focus while the first check is still running; such a nested check is
// dropped, so one wrong value does not set off a chain of messages. A check that needs another one
// must therefore call it directly, as Edit3Exit does with Edit1Exit.
void TIskaneForm::RunExit(void (TIskaneForm::*exit)()) {
    if (inExit_)
        return;
    inExit_ = true;
    // The flag is cleared by a destructor, so it is also reset when the check throws. If it stayed
    // set, no field would be checked again in this window.
    struct Reset {
        bool& b;
        ~Reset() { b = false; }
    } reset{inExit_};
    (this->*exit)();
}

// An index outside the list gives an empty text, which covers the -1 of a radio group with nothing
// selected.
std::string TIskaneForm::KindText(int index) const {
    if (index < 0 || index >= matOrStok.Items().Count())
        return {};
    return core::StringReplace(matOrStok.Items()[index], "&", "");
}

// ---- Showing and closing ----

void TIskaneForm::MakeDatasets() {
    // The old tables are dropped first, and the new ones are borrowed into locals and moved to the
    // members only when both have arrived. So MatTable and LimitTb are either both set or both
    // null, and handlers that test only MatTable may still use LimitTb.
    MatTable.reset();
    LimitTb.reset();
    std::unique_ptr<data::MemTable> lines, limits;
    if (!common::BorrowServerTable(lines, "SPrem", true, 0) || !lines ||
        !common::BorrowServerTable(limits, "SLimits", true, 0) || !limits) {
        ui::ShowPlainMessage("Borrow error");
        DBGrid1.SetDataSet(nullptr);
        return;
    }
    MatTable = std::move(lines);
    MatTable->Name = "MatTable";
    LimitTb = std::move(limits);
    LimitTb->Name = "LimitTb";
    // The index fields follow the parts of the key that CurrentLineKey builds: warehouse,
    // material, kind. Change the two together.
    LimitTb->SetIndexFieldNames("Sklad;Mat;Vid");
    // The handlers capture this window and run for every posted row, whether a button here or the
    // line dialog posted it, so those callers need not refresh the totals themselves.
    MatTable->AfterPost = [this](data::DataSet&) { mattableAfterPost(); };
    MatTable->AfterDelete = [this](data::DataSet&) { RefreshTotals(); };
    DBGrid1.SetDataSet(MatTable.get());
}

// Prepares the window in a fixed order. The header is cleared before the samples step, which
// writes the fixed cost code into Edit5, and the tables are made before the grid gets its columns.
// The step for semi-products can close the window early; MatTable is then still null, and the line
// buttons do nothing.
void TIskaneForm::FormShow() {
    auto& session = common::CurrentSession();
    // 1. Low-value items.
    const bool lowValue = core::Trim(SettingText(4, 704, 705, 0)) == "1";
    PanelMAL.SetVisible(lowValue);
    if (lowValue)
        SetHeight(Height() + 20);
    // 2. Semi-products.
    if (core::Trim(SettingText(4, 702, 800, 9)) == "1") {
        SmetkaPolufab = core::Trim(SettingText(4, 702, 800, 8));
        if (SmetkaPolufab.empty()) {
            Warn("Липсва сметка  за полуфабрикати");
            Close();
            return;
        }
        // The count test keeps the fifth kind from being added twice when the window is shown
        // again. FormKeyDown also reads a count of 5 as the sign that semi-products are offered.
        if (matOrStok.Items().Count() < 5)
            matOrStok.Items().Add(kIssueKindItems[4]);
        matOrStok.SetColumns(3);
    }
    // 3. The header cleared.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MaskEdit2, &NomDoc, &MaskEdit1, &Edit3, &Label15, &Edit1, &Label16, &ZvenoPol,
             &Label17, &Edit10, &Label18, &Edit5, &Label14, &CustID, &EdKolSum, &EdSuma})
        c->SetText("");
    NDogovor.SetCaption(session.CurrentContract);
    KodRazVari.clear();
    KodRazPosting = {};
    // 4, 5. The datasets and the grid.
    MakeDatasets();
    std::vector<ui::DBGridColumn> columns = {
        {"MatNo", "N Материал", 80},  {"MatDesc", "Наименование на материала", 230},
        {"Mesure", "Мярка", 50},      {"Price", "Цена", 80},
        {"Amount", "Количество", 90}, {"Value", "Стойност", 90}};
    // The masks go by position in the list above: 3 is the price, 4 the quantity and 5 the value.
    // Inserting a column before them means moving these indexes.
    columns[3].DisplayFormat = session.PriceMask;
    columns[4].DisplayFormat = session.QuantityMask;
    columns[5].DisplayFormat = session.AmountMask;
    DBGrid1.SetColumns(std::move(columns));
    // 6. The whole-warehouse write-off.
    AllBtn.SetVisible(Flag(1, 705, 302, 100) && !Samples());
    // 7. The samples for a customer: the customer in the cost code's place.
    if (Samples()) {
        PanelMAL.Hide();
        MalCB.SetChecked(false);
        CustID.SetBounds(Edit5.Left(), Edit5.Top(), Edit5.Width(), Edit5.Height());
        CustID.Show();
        Edit5.Hide();
        // Edit5 is hidden but still holds a code, the fixed one for samples. Edit5Enter and
        // Edit5Exit return at once in this mode, so it is neither cleared nor looked up.
        Edit5.SetText(kSamplesCostCode);
        Label4.SetCaption("Клиент:");
        Label14.SetLeft(CustID.Left() + CustID.Width() + 5);
        GroupBox2.SetCaption(" Разход за звено: ");
        // Samples have no cost code to derive a posting from, so it is put together here from two
        // settings, in the first and last places. The second place belongs to the customer; it is
        // empty now, as the field was just cleared, and CustIDExit fills it.
        KodRazPosting = {
            core::Trim(SettingText(1, 705, 302, 103)), core::Trim(CustID.Text()), "", "", "", "",
            core::Trim(SettingText(1, 705, 302, 104))};
    }
    matOrStok.SetItemIndex(0);
    SetActiveControl(&MaskEdit2);
}

void TIskaneForm::FormClose(ui::CloseAction& action) {
    // The grid lets go of the table before the table is closed, so it does not draw from a closed
    // dataset.
    DBGrid1.SetDataSet(nullptr);
    if (MatTable)
        MatTable->Close();
    if (LimitTb)
        LimitTb->Close();
    // The window is destroyed after closing, so nothing may use it once Close has taken effect.
    // This is also what frees a window opened without an owner.
    action = ui::CloseAction::Free;
}

// ---- Dates and number ----

void TIskaneForm::DateKeyPress(ui::MaskEdit& field, char32_t& key) {
    // A plus sign enters today's date and is swallowed so that it does not reach the mask. The
    // focus then moves on: from the accounting date to the number, from the document date to the
    // warehouse.
    if (key != U'+')
        return;
    key = 0;
    field.SetText(TodayDateText());
    SetActiveControl(&field == &MaskEdit2 ? static_cast<ui::Control*>(&NomDoc) : &Edit3);
}

void TIskaneForm::MaskEdit2Exit() {
    CheckAccountingDateField(*this, MaskEdit2, "Липсва дата!");
}

void TIskaneForm::MaskEdit1Exit() {
    if (DateFieldBlank(MaskEdit1.Text())) {
        ui::ShowPlainMessage("Липсва дата на документа!");
        SetActiveControl(&MaskEdit1);
        return;
    }
    const std::string text = core::Trim(MaskEdit1.Text());
    // A true result here means that the text was refused. Past this point the text is a date,
    // which the code below relies on when it reads doc without testing it.
    if (common::CheckValueType(text, 'D', true)) {
        MaskEdit1.SetText("");
        SetActiveControl(&MaskEdit1);
        return;
    }
    const auto doc = core::TryStrToDate(text);
    const auto sch = core::TryStrToDate(core::Trim(MaskEdit2.Text()));
    // The document date may equal the accounting date or precede it by at most 364 days. With an
    // accounting date of 31.12.2023, 01.01.2023 is 364 days back and passes, while 31.12.2022 is
    // 365 back and is refused. Without a readable accounting date the comparison is skipped.
    if (sch && (*doc > *sch || sch->value - doc->value > 364)) {
        ui::ShowPlainMessage("Некоректна дата на документа (по-голяма от счетоводната)!");
        MaskEdit1.SetText("");
        SetActiveControl(&MaskEdit1);
    }
}

void TIskaneForm::NomDocExit() {
    const std::string number = StoredDocumentNumber(NomDoc.Text());
    // An empty number is let through here without a search. The number is compared in its stored
    // form, not as it was typed.
    if (!number.empty() && common::DocNumberExists("MIsk", number)) {
        ui::ShowMessageDialog("Съществува документ с номер " + number, ui::mtError, kCaption,
                              {ui::mbOK});
        NomDoc.SetText("");
        SetActiveControl(&NomDoc);
        return;
    }
    SetActiveControl(&MaskEdit1);
}

void TIskaneForm::SpeedButton1Click() {
    // A picked date moves the focus to the warehouse; when the calendar is left without a choice,
    // it stays on the date.
    SetActiveControl(common::PickDate(MaskEdit1) ? static_cast<ui::Control*>(&Edit3) : &MaskEdit1);
}

void TIskaneForm::SpeedButton2Click() {
    SetActiveControl(common::PickDate(MaskEdit2) ? static_cast<ui::Control*>(&NomDoc) : &MaskEdit2);
}

// ---- Warehouse, unit, MOLs, customer ----

void TIskaneForm::Edit3Exit() {
    const std::string code = core::Trim(Edit3.Text());
    std::string name;
    // An empty code is refused without a lookup, so unlike the MOL this field cannot be left
    // blank.
    if (code.empty() || !common::KartNoToName("FBDATA", "Skld", "Text_text", code, name, true)) {
        ui::ShowPlainMessage("Няма такъв склад в картотеката!");
        Edit3.SetText("");
        Label15.SetCaption("");
        SetActiveControl(&Edit3);
        return;
    }
    Label15.SetCaption(name);
    std::string mol;
    // The MOL recorded for the warehouse replaces whatever stood in Edit1, even when the record
    // has none. Edit1Exit is called directly because RunExit is already active here and would
    // ignore a nested call.
    common::KartNoToName("FBDATA", "Skld", "IDMol", code, mol, true);
    Edit1.SetText(core::Trim(mol));
    Edit1Exit();
}

void TIskaneForm::Edit1Exit() {
    const std::string code = core::Trim(Edit1.Text());
    Label16.SetCaption("");
    // The MOL is optional: a blank field only loses its name label, and the focus is left alone.
    if (code.empty())
        return;
    std::string name;
    if (!common::KartNoToName("FBDATA", "MOL", "Text_Text", code, name, true)) {
        ui::ShowPlainMessage("Няма такъв МОЛ в картотеката!");
        Edit1.SetText("");
        SetActiveControl(&Edit1);
        return;
    }
    Label16.SetCaption(name);
    SetActiveControl(&ZvenoPol);
}

void TIskaneForm::Edit10Exit() {
    const std::string code = core::Trim(Edit10.Text());
    Label18.SetCaption("");
    if (code.empty())
        return;
    std::string name;
    if (!common::KartNoToName("FBDATA", "MOL", "Text_Text", code, name, true)) {
        ui::ShowPlainMessage("Няма такъв МОЛ в картотеката!");
        Edit10.SetText("");
        SetActiveControl(&Edit10);
        return;
    }
    Label18.SetCaption(name);
}

void TIskaneForm::ZvenoPolExit() {
    const std::string code = core::Trim(ZvenoPol.Text());
    std::string name;
    if (code.empty() || !common::KartNoToName("FBDATA", "Zvena", "Text_text", code, name, true)) {
        ui::ShowPlainMessage("Няма такова звено в картотеката!");
        ZvenoPol.SetText("");
        Label17.SetCaption("");
        SetActiveControl(&ZvenoPol);
        return;
    }
    Label17.SetCaption(name);
    std::string mol;
    // The unit's code is looked up among the warehouses as well. When a warehouse with the same
    // code has a MOL, that one is proposed as the receiver; otherwise Edit10 keeps what it holds.
    if (common::KartNoToName("FBDATA", "Skld", "idmol", code, mol, true) &&
        !core::Trim(mol).empty()) {
        Edit10.SetText(core::Trim(mol));
        Edit10Exit();
    }
}

void TIskaneForm::CustIDExit() {
    const std::string code = core::Trim(CustID.Text());
    std::string name;
    if (!common::KartNoToName("DBKart", "Klienty", "Text_Text", code, name, false)) {
        ui::ShowPlainMessage("Липсва в картотеката!");
        SetActiveControl(&CustID);
        return;
    }
    Label14.SetCaption(name);
    // Only the customer's place in the posting changes. The accounts set by FormShow stay as they
    // are.
    KodRazPosting[1] = code;
}

void TIskaneForm::Edit3DblClick() {
    std::string result;
    common::ShowHelpList(Edit3.Text(), "FBDATA", "Skld", "Id", "text_text", "", "", "", 4, 702, 756,
                         "756. Картотека - Складове", "№ Склад#100@Наименование#500", 320, result);
    if (result.empty())
        return;
    Edit3.SetText(result);
    // Setting the text does not check it, so the exit check is run by hand. A refused code leaves
    // the field empty, and the focus then stays where the check put it.
    RunExit(&TIskaneForm::Edit3Exit);
    if (IssueFieldFilled(Edit3))
        SetActiveControl(&Edit1);
}

void TIskaneForm::MolDblClick(ui::Edit& field) {
    std::string result;
    common::ShowMolHelp(field, "", result);
    if (result.empty())
        return;
    field.SetText(result);
    if (&field == &Edit1) {
        RunExit(&TIskaneForm::Edit1Exit);
        SetActiveControl(&ZvenoPol);
    } else {
        RunExit(&TIskaneForm::Edit10Exit);
        SetActiveControl(Samples() ? static_cast<ui::Control*>(&CustID) : &Edit5);
    }
}

void TIskaneForm::ZvenoPolDblClick() {
    std::string result;
    common::ShowHelpList(Edit3.Text(), "FBDATA", "Zvena", "Id", "text_text", "", "", "", 4, 330,
                         343, "343. Звена", "Звено №#80@Наименование#300", 320, result);
    if (result.empty())
        return;
    ZvenoPol.SetText(result);
    RunExit(&TIskaneForm::ZvenoPolExit);
    if (IssueFieldFilled(ZvenoPol))
        SetActiveControl(&Edit10);
}

void TIskaneForm::CustIDDblClick() {
    std::string result;
    common::ShowCustomerHelp(CustID, "", result);
    if (result.empty())
        return;
    CustID.SetText(result);
    RunExit(&TIskaneForm::CustIDExit);
}

// ---- Cost code ----

void TIskaneForm::Edit5Enter() {
    if (Samples())
        return;
    // Entering the field empties it, so the code has to be typed or picked again on each visit.
    // Until then BitBtn3Click finds no cost code and sends the user back here.
    Edit5.SetText("");
    Label14.SetCaption("");
}

// Accepts a cost code in two stages. The code must exist in KodRaz, and its account, scheme and
// corresponding account, together with the unit in ZvenoPol, must then give a posting. If either
// stage fails, the field is emptied and keeps the focus.
void TIskaneForm::Edit5Exit() {
    if (Samples())
        return;
    const std::string code = core::Trim(Edit5.Text());
    const std::string suffix = common::CurrentSession().LanguageSuffix;
    std::string name;
    if (code.empty() ||
        !common::KartNoToName("DBKart", "KodRaz", "Text" + suffix, code, name, true)) {
        ui::ShowPlainMessage("Липсва такъв код!");
        Edit5.SetText("");
        Label14.SetCaption("");
        SetActiveControl(&Edit5);
        return;
    }
    Label14.SetCaption(name);
    std::string account, variant, correspondent;
    common::KartNoToName("DBKart", "KodRaz", "Smetka", code, account, true);
    common::KartNoToName("DBKart", "KodRaz", "Vari", code, variant, true);
    common::KartNoToName("DBKart", "KodRaz", "MSmetka", code, correspondent, true);
    KodRazVari = core::Trim(variant);
    // The result goes into a local first, so a failed attempt does not overwrite KodRazPosting
    // with a half-built posting.
    CostCodePosting kp{};
    if (!CostCodePostingOf(core::Trim(account), KodRazVari, core::Trim(correspondent),
                           core::Trim(ZvenoPol.Text()), true, kp)) {
        Edit5.SetText("");
        Label14.SetCaption("");
        KodRazVari.clear();
        SetActiveControl(&Edit5);
        return;
    }
    KodRazPosting = kp;
    SetActiveControl(&BitBtn3);
}

void TIskaneForm::Edit5DblClick() {
    std::string result;
    common::ShowHelpList(Edit5.Text(), "DBKart", "KodRaz", "id",
                         "Text" + common::CurrentSession().LanguageSuffix, "", "", "", 6, 67, 675,
                         "675. Код разход", "", 320, result);
    if (result.empty())
        return;
    Edit5.SetText(result);
    RunExit(&TIskaneForm::Edit5Exit);
}

// ---- Buttons ----

void TIskaneForm::SpeedButton3Click() {
    // Closes without the question that Esc asks once an accounting date has been entered.
    Close();
}

void TIskaneForm::SpeedButton4Click() {
    // Each feature reverses documents of its own type: a samples protocol is stored as 3021.
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

void TIskaneForm::IzvlBtnClick() {
    if (documents::Services().ShowExtractDocument)
        documents::Services().ShowExtractDocument(Tag(), 0, 0, "", "", "");
    else
        documents::ShowExtractDocument(Tag(), 0, 0, "", "", "");
}

void TIskaneForm::DogovorSBClick() {
    std::string contract = documents::PickContract();
    // Leaving the list without a contract counts as contract "0". BitBtn3Click tests for that same
    // text to decide whether to ask again.
    if (core::Trim(contract).empty())
        contract = "0";
    // The choice is kept in the session as well as on the label, so FormShow offers the same
    // contract when the window is next shown.
    common::CurrentSession().CurrentContract = contract;
    NDogovor.SetCaption(contract);
}

void TIskaneForm::matOrStokExit() {
    SetActiveControl(&BitBtn3);
}

// ---- Keyboard ----

void TIskaneForm::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TIskaneForm::FormKeyDown(int& key) {
    switch (key) {
    case ui::VK_F2:
        key = 0;
        BitBtn1Click();
        return;
    case ui::VK_ESCAPE:
        key = 0;
        // With a blank accounting date the document counts as not started, and the window closes
        // without asking.
        if (DateFieldBlank(MaskEdit2.Text()) ||
            ui::ShowMessageDialog("Сигурни ли сте, че желаете изход?", ui::mtConfirmation, kCaption,
                                  {ui::mbYes, ui::mbNo}) != ui::mrNo)
            Close();
        return;
    default:
        break;
    }
    // The kind keys work only while the entry button has the focus. Elsewhere the same keys must
    // reach the field being typed in.
    if (ActiveControl() != &BitBtn3)
        return;
    // A negative result means that the key stands for no kind; it is then left untouched for
    // normal handling.
    const int kind = IssueKindOfKey(key, matOrStok.Items().Count() == 5);
    if (kind >= 0) {
        key = 0;
        matOrStok.SetItemIndex(kind);
    }
}

// ---- Lines ----

LimitKey TIskaneForm::CurrentLineKey() const {
    // The warehouse comes from the header field, as it stands now, and the material and kind from
    // the current row. The table must be positioned on the line in question.
    return {core::Trim(Edit3.Text()), core::Trim(MatTable->FieldByName("MatNo").AsString()),
            MatTable->FieldByName("MatORstok").AsInteger()};
}

void TIskaneForm::RefreshTotals() {
    // Table events and buttons both come here, so a table that is absent or not open is simply
    // passed over.
    if (!MatTable || !MatTable->Active())
        return;
    const auto& session = common::CurrentSession();
    EdKolSum.SetText(Fmt(session.QuantityMask, MatTable->Sum("Amount")));
    EdSuma.SetText(Fmt(session.AmountMask, MatTable->Sum("Value")));
}

void TIskaneForm::mattableAfterPost() {
    RefreshTotals();
    // Once a line has been posted, the contract can no longer be changed with the button.
    // BitBtn3Click reads the disabled state too and stops asking for a contract.
    DogovorSB.SetEnabled(false);
}

int TIskaneForm::RunLineDialog(bool prefilled) {
    auto d = ui::MakeForm<TIskaneFormRed>();
    // The values are listed in the order of the fields of Doc, so a change there must be repeated
    // here. The dialog gets pointers to this window's posting and tables and works on them
    // directly; that holds because it is modal and ends before this method returns.
    d->Doc = {core::Trim(Edit3.Text()),
              core::Trim(ZvenoPol.Text()),
              core::Trim(CustID.Text()),
              core::Trim(MaskEdit2.Text()),
              matOrStok.ItemIndex(),
              SmetkaPolufab,
              &KodRazVari,
              &KodRazPosting,
              MatTable.get(),
              LimitTb.get()};
    d->NNed = Tag();
    const std::string kind = KindText(matOrStok.ItemIndex());
    d->SetCaption(kind);
    d->Label1.SetCaption(matOrStok.ItemIndex() >= 0 ? matOrStok.Items()[matOrStok.ItemIndex()]
                                                    : std::string());
    for (ui::Control* c : std::initializer_list<ui::Control*>{&d->Edit1, &d->Label2, &d->Label4,
                                                              &d->Label6, &d->Edit2, &d->Edit3})
        c->SetText("");
    if (prefilled) {
        const auto& session = common::CurrentSession();
        d->Edit1.SetText(MatTable->FieldByName("MatNo").AsString());
        d->Label2.SetCaption(MatTable->FieldByName("MatDesc").AsString());
        d->Label4.SetCaption(MatTable->FieldByName("Mesure").AsString());
        // The price is shown unmasked, so digits that the price mask would round away still reach
        // the dialog. Quantity and value use the session's masks, as the totals do.
        d->Label6.SetCaption(core::FloatToStr(MatTable->FieldByName("Price").AsFloat()));
        d->Edit2.SetText(Fmt(session.QuantityMask, MatTable->FieldByName("Amount").AsFloat()));
        d->Edit3.SetText(Fmt(session.AmountMask, MatTable->FieldByName("Value").AsFloat()));
    }
    return d->ShowModal();
}

// Adds one line of the selected kind. The contract question does not block the entry: if the
// contract is still "0" afterwards, the line is entered all the same. A missing cost code does
// block it, except for samples.
void TIskaneForm::BitBtn3Click() {
    if (!MatTable || !LimitTb)
        return;
    auto& session = common::CurrentSession();
    // 1. The contract first.
    if (session.Nastr_4_802_880_800 && core::Trim(NDogovor.Caption()) == "0" && DogovorSB.Enabled())
        DogovorSBClick();
    // 2. The cost code first.
    if (!Samples() && !IssueFieldFilled(Edit5)) {
        SetActiveControl(&Edit5);
        return;
    }
    const int kind = matOrStok.ItemIndex();
    // 3. A free text.
    if (kind == kIssueTextKind) {
        std::string text;
        if (!common::AskFreeText(text))
            return;
        // The row is appended only after the text has been given, so a cancelled prompt leaves
        // nothing to undo. Such a line needs no warehouse and does not touch LimitTb.
        MatTable->Append();
        MatTable->FieldByName("MatDesc").SetAsString(text);
        // This mark in Part is how BitBtn2Click and BitBtn4Click recognise a free-text line later.
        MatTable->FieldByName("Part").SetAsString(kFreeTextPart);
        MatTable->FieldByName("MatORstok").SetAsInteger(kIssueTextKind);
        MatTable->Post();
        return;
    }
    // 4. A stock line.
    if (!IssueFieldFilled(Edit3)) {
        ui::ShowPlainMessage("Не е въведен склад!");
        SetActiveControl(&Edit3);
        return;
    }
    if (kind < 0)
        return;
    // The row is opened before the dialog, which works on the table's current row.
    MatTable->Append();
    const int result = RunLineDialog(false);
    // Only a row that is still being inserted is dropped. If the dialog has already posted it, the
    // state is no longer Insert and the line stays.
    if (result != ui::mrOk && MatTable->State() == data::DataSetState::Insert)
        MatTable->Cancel();
}

void TIskaneForm::BitBtn2Click() {
    if (!MatTable || MatTable->IsEmpty())
        return;
    if (core::Trim(MatTable->FieldByName("Part").AsString()) == kFreeTextPart) {
        std::string text = MatTable->FieldByName("MatDesc").AsString();
        if (!common::AskFreeText(text))
            return;
        MatTable->Edit();
        MatTable->FieldByName("MatDesc").SetAsString(text);
        MatTable->Post();
        return;
    }
    if (!IssueFieldFilled(Edit3)) {
        ui::ShowPlainMessage("Не е въведен склад!");
        return;
    }
    // The key and the old amounts are copied before the dialog runs, because it can change the row
    // and the old figures are needed for the undo.
    const LimitKey key = CurrentLineKey();
    const LimitAmounts line{MatTable->FieldByName("Amount").AsFloat(),
                            MatTable->FieldByName("Value").AsFloat()};
    // The line's own amounts leave the running totals first; otherwise the line would be counted
    // against itself during the correction. With lines of 5 and 3 for one material the total is 8;
    // correcting the 5 brings it down to 3, and giving up the dialog restores 8.
    ChangeLimits(*LimitTb, key, line, LimitChange::Release);
    if (RunLineDialog(true) != ui::mrOk) {
        if (MatTable->State() == data::DataSetState::Edit)
            MatTable->Cancel();
        ChangeLimits(*LimitTb, key, line, LimitChange::AddBack);
    }
}

void TIskaneForm::BitBtn4Click() {
    if (!MatTable || MatTable->IsEmpty())
        return;
    // The amounts are released before the row is deleted, since afterwards the current row is
    // another one. A free-text line has nothing in LimitTb to release.
    if (core::Trim(MatTable->FieldByName("Part").AsString()) != kFreeTextPart)
        ChangeLimits(
            *LimitTb, CurrentLineKey(),
            {MatTable->FieldByName("Amount").AsFloat(), MatTable->FieldByName("Value").AsFloat()},
            LimitChange::Release);
    MatTable->Delete();
    RefreshTotals();
}

// ---- Opening ----

void RegisterIssueRequestWindow() {
    // Without an owner the window is released from its smart pointer and lives until closing frees
    // it. With an owner it is created under that component and stays above the other windows.
    features::RegisterFeatureForm("TIskaneForm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TIskaneForm>().release();
                                      TIskaneForm& f = ui::CreateForm<TIskaneForm>(*owner);
                                      f.SetFormStyle(ui::FormStyle::StayOnTop);
                                      return f;
                                  });
}

} // namespace warehouse
