// The issue request window in one or two measures: its controls, the settings that shape it, the
// header checks, the cost code, the keyboard, the lines' entry, correction and deletion with the
// running totals.
#include "warehouse/requests/IssueRequestForm.h"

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
#include "documents/DocumentDateCheck.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "warehouse/DocumentHeaderBlock.h"
#include "warehouse/DocumentWindowParts.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/requests/IssueRequestFields.h"
#include "warehouse/requests/TIskaneFormRed.h"
#include "warehouse/requests/TIskaneFormRed_2M.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

// The name of a code of a catalogue into its label; false (the label cleared) when it is unknown.
bool CatalogueName(const char* alias, const char* table, const ui::Edit& field, ui::Label& name) {
    // The label is written on both outcomes, so the name of an earlier code cannot stay beside a
    // new one.
    std::string text;
    const bool found =
        common::KartNoToName(alias, table, "Text_Text", core::Trim(field.Text()), text, true);
    name.SetCaption(found ? text : std::string());
    return found;
}

} // namespace

// The number of measures is fixed here for the window's life, and the later branches on
// TwoMeasures() follow it. Captions are set before Arrange, which hands them to the layout.
IssueRequestForm::IssueRequestForm(ui::Component* owner, IssueMeasures measures)
    : ui::Form(owner, measures == IssueMeasures::One ? "IskaneForm" : "IskaneForm_2M"),
      measures_(measures) {
    // In one measure 302 is the starting value; an opener that wants the samples protocol sets
    // 3021 before showing the window, as the extraction does.
    SetTag(TwoMeasures() ? kTwoMeasureIssueDoc : kIssueRequestDoc);
    SetCaption("Искане за разход на материали");
    SetBorderStyle(ui::BorderStyle::Dialog);
    if (!TwoMeasures())
        SetPosition(ui::FormPosition::ScreenCenter);
    // The form sees keys before the focused control, which F2, Escape and the letters of the kinds
    // in FormKeyDown depend on.
    SetKeyPreview(true);
    Label1.SetCaption("Счетоводна дата");
    Label2.SetCaption("№ документ");
    Label3.SetCaption("Дата");
    SetDateMasks({&MaskEdit2, &MaskEdit1});
    GroupBox1.SetCaption("Предал");
    Label5.SetCaption("Склад");
    Label6.SetCaption("МОЛ");
    GroupBox2.SetCaption("Получил");
    Label7.SetCaption("Звено");
    Label8.SetCaption("МОЛ");
    for (ui::Edit* e : {&NomDoc, &Edit3, &Edit1, &ZvenoPol, &Edit10, &Edit5, &CustID})
        e->SetMaxLength(kIssueCodeLength);
    Label4.SetCaption("Код разход:");
    CustID.Hide();
    matOrStok.SetColumns(2);
    // Adds the first four kinds, indices 0 to 3. The semi-product, index 4, is added by FormShow
    // when the settings offer it.
    for (int i = 0; i < kIssueSemiProductKind; ++i)
        matOrStok.Items().Add(kIssueKindItems[i]);
    MalCB.SetCaption("Малоценка");
    DogovorSB.SetCaption("По договор №");
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetTabStop(false);
    Label9.SetCaption("Общо:");
    for (ui::Edit* e : {&EdKolSum, &EdSuma}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    CaptionDocumentButtons(
        {BitBtn3, BitBtn2, BitBtn4, BitBtn1, SpeedButton4, IzvlBtn, SpeedButton3});
    AllBtn.SetCaption("Изписване на\r\nцелия склад");
    AllBtn.Hide();
    BitBtn1.SetTabOrder(BitBtn3.TabOrder() + 1);
    // Two measures have no calendar buttons and no extraction.
    if (TwoMeasures())
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&SpeedButton1, &SpeedButton2, &IzvlBtn})
            c->Hide();
    Arrange();
    BindEvents();
}

IssueRequestForm::~IssueRequestForm() = default;

// The header by rows (the dates and number with the reversal and extraction beside them, the
// issuing and receiving sides, the cost code or customer), the kinds with the low-value mark and
// the contract, the lines with their totals, the buttons.
void IssueRequestForm::Arrange() {
    // The panel is sized first, because it is placed below with its own size.
    ui::RowLayout mal(PanelMAL, 2);
    mal.PlaceFree({{&MalCB}}, 0);
    PanelMAL.SetBounds(PanelMAL.Left(), PanelMAL.Top(), mal.Width(), mal.RowHeight());

    DocumentHeaderBlock header(*this);
    header.PlaceDates({{Label1, Label1.Caption(), MaskEdit2, 11, &SpeedButton2},
                       {Label2, Label2.Caption(), NomDoc, 12},
                       {Label3, Label3.Caption(), MaskEdit1, 11, &SpeedButton1}});
    header.PlaceGroup(
        GroupBox1, GroupBox1.Caption(),
        {{Label5, Label5.Caption(), Edit3, Label15}, {Label6, Label6.Caption(), Edit1, Label16}},
        0);
    header.PlaceGroup(GroupBox2, GroupBox2.Caption(),
                      {{Label7, Label7.Caption(), ZvenoPol, Label17},
                       {Label8, Label8.Caption(), Edit10, Label18}},
                      1);

    // The rows start from the height the header block has reached, so both groups must be placed
    // before this line.
    ui::RowLayout rows(*this, header.Height() - 8);
    int r = 0;
    rows.Place(Label4, Label4.Caption(), {{&Edit5, 10}, {&Label14, 40}, {&CustID, 10}}, r++);
    // The kinds take two rows on the left while the low-value panel and the contract stack on the
    // right, hence r += 2. Traced: the cost code is in row 0, the kinds in rows 1 and 2, the grid
    // in rows 3 to 9, the totals in row 10 and the buttons in row 11.
    rows.PlaceFree({{&matOrStok, 60}}, r, 0, 2);
    rows.PlaceFree({{&PanelMAL, ui::RowLayout::kOwnSize}, {&AllBtn, 16}}, r, 1);
    rows.PlaceFree({{&DogovorSB, 14}, {&NDogovor, 12}}, r + 1, 1);
    r += 2;
    rows.PlaceFree({{&DBGrid1, 96}}, r, 0, 7);
    r += 7;
    rows.PlaceFree({{&Label9}, {&EdKolSum, 14}, {&EdSuma, 14}}, r++, 1);
    rows.PlaceFree({{&BitBtn3}, {&BitBtn2}, {&BitBtn4}, {&BitBtn1}}, r, 0);
    rows.PlaceFree({{&SpeedButton4, 10}, {&IzvlBtn, 10}}, r, 1);
    rows.SetMinWidth(header.Width());
    rows.PlaceButtons({&SpeedButton3}, r++);
    rows.SizeToFit(*this);
}

void IssueRequestForm::BindEvents() {
    // Wraps a member function so that the field exits bound with it go through RunExit and share
    // one guard.
    auto exit = [this](void (IssueRequestForm::*f)()) {
        return [this, f](ui::Component&) { RunExit(f); };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    // MatTable is tested for null because it stays empty when borrowing fails; the question comes
    // only when there is at least one line to lose.
    documents::AskBeforeDroppingWork(
        *this, [this] { return MatTable && MatTable->Active() && !MatTable->IsEmpty(); }, kCaption);
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    MaskEdit2.OnExit = exit(&IssueRequestForm::MaskEdit2Exit);
    MaskEdit1.OnExit = exit(&IssueRequestForm::MaskEdit1Exit);
    for (ui::MaskEdit* e : {&MaskEdit2, &MaskEdit1})
        e->OnKeyPress = [this, e](ui::Component&, char32_t& key) { DateKeyPress(*e, key); };
    NomDoc.OnExit = exit(&IssueRequestForm::NomDocExit);
    Edit3.OnExit = exit(&IssueRequestForm::Edit3Exit);
    Edit1.OnExit = exit(&IssueRequestForm::Edit1Exit);
    ZvenoPol.OnExit = exit(&IssueRequestForm::ZvenoPolExit);
    Edit10.OnExit = exit(&IssueRequestForm::Edit10Exit);
    CustID.OnExit = exit(&IssueRequestForm::CustIDExit);
    Edit5.OnExit = exit(&IssueRequestForm::Edit5Exit);
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    DogovorSB.OnClick = [this](ui::Component&) { DogovorSBClick(); };
    matOrStok.OnExit = [this](ui::Component&) { matOrStokExit(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    // Two measures have no pick lists, calendars, extraction or write-off, and keep a cost code
    // that is entered again.
    if (TwoMeasures())
        return;
    Edit5.OnEnter = [this](ui::Component&) { Edit5Enter(); };
    Edit3.OnDblClick = [this](ui::Component&) { Edit3DblClick(); };
    for (ui::Edit* e : {&Edit1, &Edit10})
        e->OnDblClick = [this, e](ui::Component&) { MolDblClick(*e); };
    ZvenoPol.OnDblClick = [this](ui::Component&) { ZvenoPolDblClick(); };
    Edit5.OnDblClick = [this](ui::Component&) { Edit5DblClick(); };
    CustID.OnDblClick = [this](ui::Component&) { CustIDDblClick(); };
    for (ui::Edit* e : {&Edit3, &Edit1, &ZvenoPol, &Edit10, &Edit5, &CustID})
        e->OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
            common::F10AsDblClick(s, key, shift);
        };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    IzvlBtn.OnClick = [this](ui::Component&) { IzvlBtnClick(); };
    AllBtn.OnClick = [this](ui::Component&) { AllBtnClick(); };
}

// An exit handler may show a message or move the focus, which can fire another field's OnExit
// before the first has finished; that nested call is dropped. For the same reason a handler that
// needs another one's work, such as Edit3Exit with Edit1Exit, calls it directly: through RunExit
// it would be skipped.
void IssueRequestForm::RunExit(void (IssueRequestForm::*exit)()) {
    const ui::ReentryGuard reset(inExit_);
    if (reset.Again())
        return;
    (this->*exit)();
}

// Removes the accelerator mark, so "Полу&фабрикат" becomes "Полуфабрикат". An index outside the
// list, such as -1 for no selection, gives an empty text.
std::string IssueRequestForm::KindText(int index) const {
    if (index < 0 || index >= matOrStok.Items().Count())
        return {};
    return core::StringReplace(matOrStok.Items()[index], "&", "");
}

// ---- Showing and closing ----

void IssueRequestForm::BorrowDatasets() {
    // Both tables are borrowed into locals and handed over together, so afterwards either both
    // members are set or both are null. Correction and deletion rely on this: they test MatTable
    // and then use LimitTb.
    MatTable.reset();
    LimitTb.reset();
    std::unique_ptr<data::MemTable> lines, limits;
    if (!common::BorrowServerTable(lines, TwoMeasures() ? "SPrem_2M" : "SPrem", true, 0) ||
        !lines || !common::BorrowServerTable(limits, "SLimits", true, 0) || !limits) {
        ui::ShowPlainMessage("Borrow error");
        DBGrid1.SetDataSet(nullptr);
        return;
    }
    MatTable = std::move(lines);
    MatTable->Name = TwoMeasures() ? "WIsk_2M" : "MatTable";
    LimitTb = std::move(limits);
    LimitTb->Name = TwoMeasures() ? "IskaneLimit" : "LimitTb";
    // The index follows the parts of LimitKey in order: warehouse, article, kind.
    LimitTb->SetIndexFieldNames("Sklad;Mat;Vid");
    MatTable->AfterPost = [this](data::DataSet&) { mattableAfterPost(); };
    // Deleting refreshes the totals but does not enable the contract button again, even when the
    // last line goes.
    MatTable->AfterDelete = [this](data::DataSet&) { RefreshTotals(); };
    DBGrid1.SetDataSet(MatTable.get());
}

// The steps depend on their order: the fields are cleared before the samples' branch fills Edit5
// and reads CustID, and the tables are borrowed before any line can be entered.
void IssueRequestForm::FormShow() {
    auto& session = common::CurrentSession();
    // 1. Low-value items.
    PanelMAL.SetVisible(core::Trim(SettingText(4, 704, 705, 0)) == "1");
    // 2. Semi-products, in one measure.
    if (!TwoMeasures() && core::Trim(SettingText(4, 702, 800, 9)) == "1") {
        SmetkaPolufab = core::Trim(SettingText(4, 702, 800, 8));
        // Semi-products cannot be told from other stock without their account, so the window
        // closes before it borrows any table.
        if (SmetkaPolufab.empty()) {
            Warn("Липсва сметка  за полуфабрикати");
            Close();
            return;
        }
        // The count is tested so that a second showing does not add the item twice. FormKeyDown
        // also takes a count of 5 to mean that semi-products are offered.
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
    // Scheme and posting are emptied together; Edit5Exit sets them from the cost code, and the
    // samples' branch below fills the posting from the settings instead.
    KodRazVari.clear();
    KodRazPosting = {};
    // 4, 5. The datasets and the grid.
    BorrowDatasets();
    ShowColumns();
    // 6. The whole-warehouse write-off.
    AllBtn.SetVisible(!TwoMeasures() && Flag(1, 705, 302, 100) && !Samples());
    // 7. The samples for a customer: the customer in the cost code's place.
    if (Samples()) {
        // Hides the panel even if step 1 has shown it, and unchecks the mark so that it cannot
        // stay set out of sight.
        PanelMAL.Hide();
        MalCB.SetChecked(false);
        // The customer's field takes the exact place of the cost code, so the layout made by
        // Arrange still holds.
        CustID.SetBounds(Edit5.Left(), Edit5.Top(), Edit5.Width(), Edit5.Height());
        CustID.Show();
        Edit5.Hide();
        // Though hidden, the field keeps a fixed code, and Edit5Enter and Edit5Exit return early
        // for samples so that nothing clears or looks it up.
        Edit5.SetText(kSamplesCostCode);
        Label4.SetCaption("Клиент:");
        Label14.SetLeft(CustID.Left() + CustID.Width() + 5);
        GroupBox2.SetCaption(" Разход за звено: ");
        // Index 0 is the account and index 6 the correspondent, both from the settings. The
        // customer at level 1 is still empty here, because step 3 cleared CustID; CustIDExit or
        // the extraction fills it.
        KodRazPosting = {
            core::Trim(SettingText(1, 705, 302, 103)), core::Trim(CustID.Text()), "", "", "", "",
            core::Trim(SettingText(1, 705, 302, 104))};
    }
    matOrStok.SetItemIndex(0);
    SetActiveControl(&MaskEdit2);
}

// The lines' columns: two measures show the second quantity and its unit instead of the price.
void IssueRequestForm::ShowColumns() {
    // The masks are assigned by position, so moving a column means moving its mask: index 3 is the
    // quantity in two measures but the price in one.
    const auto& session = common::CurrentSession();
    std::vector<ui::DBGridColumn> columns;
    if (TwoMeasures()) {
        columns = {{"MatNo", "N Материал", 80}, {"MatDesc", "Наименование на материала", 200},
                   {"Mesure", "Мярка", 50},     {"Amount", "Количество", 90},
                   {"Value", "Стойност", 90},   {"Kol2", "Второ количество", 100},
                   {"Mesure2", "Мярка", 50}};
        columns[3].DisplayFormat = session.QuantityMask;
        columns[4].DisplayFormat = session.AmountMask;
        columns[5].DisplayFormat = session.QuantityMask;
    } else {
        columns = {{"MatNo", "N Материал", 80},  {"MatDesc", "Наименование на материала", 230},
                   {"Mesure", "Мярка", 50},      {"Price", "Цена", 80},
                   {"Amount", "Количество", 90}, {"Value", "Стойност", 90}};
        columns[3].DisplayFormat = session.PriceMask;
        columns[4].DisplayFormat = session.QuantityMask;
        columns[5].DisplayFormat = session.AmountMask;
    }
    DBGrid1.SetColumns(std::move(columns));
}

void IssueRequestForm::FormClose(ui::CloseAction& action) {
    // The grid lets go of the table before the table is closed.
    DBGrid1.SetDataSet(nullptr);
    if (MatTable)
        MatTable->Close();
    if (LimitTb)
        LimitTb->Close();
    // Free destroys the window after closing, so no pointer to it may be used from then on.
    action = ui::CloseAction::Free;
}

// ---- Dates and number ----

void IssueRequestForm::DateKeyPress(ui::MaskEdit& field, char32_t& key) {
    // When TypeToday does not take the key, it stays for the field. Otherwise the focus moves on,
    // and leaving the field still runs its exit check.
    if (!TypeToday(field, key))
        return;
    SetActiveControl(&field == &MaskEdit2 ? static_cast<ui::Control*>(&NomDoc) : &Edit3);
}

void IssueRequestForm::MaskEdit2Exit() {
    CheckAccountingDateField(*this, MaskEdit2, "Липсва дата!");
}

// Three refusals in turn: blank, not a date, outside the allowed span. The last two also clear the
// field, and each returns the focus to it.
void IssueRequestForm::MaskEdit1Exit() {
    if (DateFieldBlank(MaskEdit1.Text())) {
        ui::ShowPlainMessage("Липсва дата на документа!");
        SetActiveControl(&MaskEdit1);
        return;
    }
    const std::string text = core::Trim(MaskEdit1.Text());
    // True means that the text is not a date.
    if (common::CheckValueType(text, 'D', true)) {
        MaskEdit1.SetText("");
        SetActiveControl(&MaskEdit1);
        return;
    }
    const auto doc = core::TryStrToDate(text);
    const auto sch = core::TryStrToDate(core::Trim(MaskEdit2.Text()));
    // One measure also refuses a document date more than a year before.
    if (const std::string refusal =
            documents::CheckDocumentDate(doc, sch,
                                         TwoMeasures() ? documents::DocumentDateSpan::AnyEarlier
                                                       : documents::DocumentDateSpan::WithinYear);
        !refusal.empty()) {
        ui::ShowPlainMessage(refusal);
        MaskEdit1.SetText("");
        SetActiveControl(&MaskEdit1);
    }
}

// The register is searched for the number as StoredDocumentNumber returns it, not as typed, and an
// empty result skips the search. For a number already in use two measures keep the typed text,
// while one measure clears it.
void IssueRequestForm::NomDocExit() {
    const std::string number = StoredDocumentNumber(NomDoc.Text());
    if (!number.empty() && common::DocNumberExists(kIssueRegister, number)) {
        if (TwoMeasures()) {
            ui::ShowPlainMessage("Съществува документ с номер " + number);
        } else {
            ui::ShowMessageDialog("Съществува документ с номер " + number, ui::mtError, kCaption,
                                  {ui::mbOK});
            NomDoc.SetText("");
        }
        SetActiveControl(&NomDoc);
        return;
    }
    if (!TwoMeasures())
        SetActiveControl(&MaskEdit1);
}

void IssueRequestForm::SpeedButton1Click() {
    // A picked date moves on to the next field; a cancelled calendar returns to the same one.
    SetActiveControl(common::PickDate(MaskEdit1) ? static_cast<ui::Control*>(&Edit3) : &MaskEdit1);
}

void IssueRequestForm::SpeedButton2Click() {
    SetActiveControl(common::PickDate(MaskEdit2) ? static_cast<ui::Control*>(&NomDoc) : &MaskEdit2);
}

// ---- Warehouse, unit, MOLs, customer ----

// Two measures leave an empty field empty and take no MOL from the warehouse or unit.
void IssueRequestForm::Edit3Exit() {
    // This has to come first, because the next test treats an empty field like an unknown code and
    // refuses it.
    if (TwoMeasures() && !IssueFieldFilled(Edit3)) {
        Label15.SetCaption("");
        return;
    }
    if (!IssueFieldFilled(Edit3) || !CatalogueName(Alias(), "Skld", Edit3, Label15)) {
        RefuseCode(*this, "Няма такъв склад в картотеката!", Edit3, Label15);
        return;
    }
    if (TwoMeasures())
        return;
    std::string mol;
    // A warehouse without a MOL gives an empty text, which clears Edit1; Edit1Exit then clears the
    // name and leaves the focus where it is.
    common::KartNoToName("FBDATA", "Skld", "IDMol", core::Trim(Edit3.Text()), mol, true);
    Edit1.SetText(core::Trim(mol));
    // Called directly, since the guard of RunExit is already held here.
    Edit1Exit();
}

void IssueRequestForm::Edit1Exit() {
    if (!MolExit(Edit1, Label16))
        return;
    SetActiveControl(&ZvenoPol);
}

// A MOL: an empty one clears its name; an unknown one is cleared after its message. True when
// the MOL is known.
bool IssueRequestForm::MolExit(ui::Edit& field, ui::Label& name) {
    // Cleared before any test, so an empty or unknown code leaves no old name behind.
    name.SetCaption("");
    if (!IssueFieldFilled(field))
        return false;
    if (!CatalogueName(Alias(), "MOL", field, name)) {
        ui::ShowPlainMessage("Няма такъв МОЛ в картотеката!");
        field.SetText("");
        SetActiveControl(&field);
        return false;
    }
    return true;
}

void IssueRequestForm::Edit10Exit() {
    MolExit(Edit10, Label18);
}

void IssueRequestForm::ZvenoPolExit() {
    if (TwoMeasures() && !IssueFieldFilled(ZvenoPol)) {
        Label17.SetCaption("");
        return;
    }
    if (!IssueFieldFilled(ZvenoPol) || !CatalogueName(Alias(), "Zvena", ZvenoPol, Label17)) {
        RefuseCode(*this, "Няма такова звено в картотеката!", ZvenoPol, Label17);
        return;
    }
    if (TwoMeasures())
        return;
    std::string mol;
    // The unit's code is looked up among the warehouses, so a MOL is filled in only when the unit
    // is also one. Unlike in Edit3Exit, an empty MOL leaves what stands in Edit10.
    if (common::KartNoToName("FBDATA", "Skld", "idmol", core::Trim(ZvenoPol.Text()), mol, true) &&
        !core::Trim(mol).empty()) {
        Edit10.SetText(core::Trim(mol));
        Edit10Exit();
    }
}

void IssueRequestForm::CustIDExit() {
    const std::string code = core::Trim(CustID.Text());
    std::string name;
    if (!common::KartNoToName("DBKart", "Klienty", "Text_Text", code, name, false)) {
        ui::ShowPlainMessage("Липсва в картотеката!");
        SetActiveControl(&CustID);
        return;
    }
    Label14.SetCaption(name);
    // Written only after the customer has been found; level 1 of the posting is what the line
    // dialog receives through KodRazPosting.
    KodRazPosting[1] = code;
}

void IssueRequestForm::Edit3DblClick() {
    if (!PickWarehouse(Edit3))
        return;
    // Runs the check at once, without waiting for the focus to leave. The focus then moves on only
    // if the field is still filled.
    RunExit(&IssueRequestForm::Edit3Exit);
    if (IssueFieldFilled(Edit3))
        SetActiveControl(&Edit1);
}

void IssueRequestForm::MolDblClick(ui::Edit& field) {
    std::string result;
    common::ShowMolHelp(field, "", result);
    if (result.empty())
        return;
    field.SetText(result);
    if (&field == &Edit1) {
        RunExit(&IssueRequestForm::Edit1Exit);
        SetActiveControl(&ZvenoPol);
    } else {
        RunExit(&IssueRequestForm::Edit10Exit);
        // Samples go to the customer, because the cost code's field is hidden.
        SetActiveControl(Samples() ? static_cast<ui::Control*>(&CustID) : &Edit5);
    }
}

void IssueRequestForm::ZvenoPolDblClick() {
    std::string result;
    common::ShowHelpList(Edit3.Text(), "FBDATA", "Zvena", "Id", "text_text", "", "", "", 4, 330,
                         343, "343. Звена", "Звено №#80@Наименование#300", 320, result);
    if (result.empty())
        return;
    ZvenoPol.SetText(result);
    RunExit(&IssueRequestForm::ZvenoPolExit);
    if (IssueFieldFilled(ZvenoPol))
        SetActiveControl(&Edit10);
}

void IssueRequestForm::CustIDDblClick() {
    std::string result;
    common::ShowCustomerHelp(CustID, "", result);
    if (result.empty())
        return;
    CustID.SetText(result);
    RunExit(&IssueRequestForm::CustIDExit);
}

// ---- Cost code ----

void IssueRequestForm::Edit5Enter() {
    // The samples' fixed code must survive. Otherwise entering the field empties it, so the code
    // is given again on each entry, while the scheme and posting of the earlier one stay until
    // Edit5Exit replaces them.
    if (Samples())
        return;
    Edit5.SetText("");
    Label14.SetCaption("");
}

// Finds the code's name, then its account, scheme and correspondent, and builds from them the
// posting that the lines start with. In one measure an empty code is refused like an unknown one.
void IssueRequestForm::Edit5Exit() {
    if (Samples())
        return;
    const std::string code = core::Trim(Edit5.Text());
    const std::string suffix = common::CurrentSession().LanguageSuffix;
    if (TwoMeasures() && code.empty()) {
        Label14.SetCaption("");
        return;
    }
    std::string name;
    if (code.empty() ||
        !common::KartNoToName("DBKart", "KodRaz", "Text" + suffix, code, name, true)) {
        RefuseCode(*this, "Липсва такъв код!", Edit5, Label14);
        return;
    }
    Label14.SetCaption(name);
    std::string account, variant, correspondent;
    common::KartNoToName("DBKart", "KodRaz", "Smetka", code, account, true);
    common::KartNoToName("DBKart", "KodRaz", "Vari", code, variant, true);
    common::KartNoToName("DBKart", "KodRaz", "MSmetka", code, correspondent, true);
    KodRazVari = core::Trim(variant);
    // A local copy, so that a cancelled question does not leave a half-built posting in
    // KodRazPosting.
    CostCodePosting kp{};
    // The receiving unit enters the posting as it stands now, so ZvenoPol should be filled before
    // the cost code. The "6111ZDV" branch is switched off in two measures.
    if (!CostCodePostingOf(core::Trim(account), KodRazVari, core::Trim(correspondent),
                           core::Trim(ZvenoPol.Text()), !TwoMeasures(), kp)) {
        Edit5.SetText("");
        Label14.SetCaption("");
        KodRazVari.clear();
        SetActiveControl(&Edit5);
        return;
    }
    KodRazPosting = kp;
    SetActiveControl(&BitBtn3);
}

void IssueRequestForm::Edit5DblClick() {
    std::string result;
    common::ShowHelpList(Edit5.Text(), "DBKart", "KodRaz", "id",
                         "Text" + common::CurrentSession().LanguageSuffix, "", "", "", 6, 67, 675,
                         "675. Код разход", "", 320, result);
    if (result.empty())
        return;
    Edit5.SetText(result);
    RunExit(&IssueRequestForm::Edit5Exit);
}

// ---- Buttons ----

void IssueRequestForm::SpeedButton3Click() {
    Close();
}

void IssueRequestForm::SpeedButton4Click() {
    // Each feature reverses documents of its own type: a samples protocol is stored as 3021.
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

void IssueRequestForm::IzvlBtnClick() {
    // A service that has been set takes precedence; otherwise the default function is called with
    // the same arguments.
    if (documents::Services().ShowExtractDocument)
        documents::Services().ShowExtractDocument(Tag(), 0, 0, "", "", "");
    else
        documents::ShowExtractDocument(Tag(), 0, 0, "", "", "");
}

void IssueRequestForm::DogovorSBClick() {
    std::string contract = documents::PickContract();
    // "0" stands for no contract, and BitBtn3Click tests for it. The choice is kept in the
    // session, from which FormShow reads it when the next window opens.
    if (core::Trim(contract).empty())
        contract = "0";
    common::CurrentSession().CurrentContract = contract;
    NDogovor.SetCaption(contract);
}

void IssueRequestForm::matOrStokExit() {
    SetActiveControl(&BitBtn3);
}

// ---- Keyboard ----

void IssueRequestForm::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void IssueRequestForm::FormKeyDown(int& key) {
    switch (key) {
    case ui::VK_F2:
        // Setting the key to 0 marks it as handled, so the focused control does not get it too.
        key = 0;
        BitBtn1Click();
        return;
    case ui::VK_ESCAPE:
        key = 0;
        Close(); // typed work asks first
        return;
    default:
        break;
    }
    // Letters choose a kind only while the entry button has the focus; elsewhere they are ordinary
    // typing.
    if (ActiveControl() != &BitBtn3)
        return;
    const int kind = IssueKindOfKey(key, matOrStok.Items().Count() == 5);
    if (kind >= 0) {
        key = 0;
        matOrStok.SetItemIndex(kind);
    }
}

// ---- Lines ----

LimitKey IssueRequestForm::CurrentLineKey() const {
    // MatTable must be set and stand on a line; the callers check this first. The warehouse is
    // read from the field and not from the line.
    return {core::Trim(Edit3.Text()), core::Trim(MatTable->FieldByName("MatNo").AsString()),
            MatTable->FieldByName("MatORstok").AsInteger()};
}

// Sums the whole table anew instead of adding differences, so it is right after an entry, a
// correction or a deletion alike: quantities 2.5 and 4 with values 10 and 16 show 6.5 and 26.
void IssueRequestForm::RefreshTotals() {
    if (!MatTable || !MatTable->Active())
        return;
    const auto& session = common::CurrentSession();
    EdKolSum.SetText(Fmt(session.QuantityMask, MatTable->Sum("Amount")));
    EdSuma.SetText(Fmt(session.AmountMask, MatTable->Sum("Value")));
}

void IssueRequestForm::mattableAfterPost() {
    RefreshTotals();
    // From the first posted line the contract can no longer be changed by the button, and
    // BitBtn3Click stops asking for it.
    DogovorSB.SetEnabled(false);
}

// The caller prepares the table: a new line is already appended, a corrected one is the current
// row. The dialog works on the window's own tables, and the caller decides from the result whether
// a pending row is cancelled.
int IssueRequestForm::RunLineDialog(bool prefilled) {
    ui::Owned<TIskaneFormRed> d;
    if (TwoMeasures())
        d = ui::MakeForm<TIskaneFormRed_2M>();
    else
        d = ui::MakeForm<TIskaneFormRed>();
    // Null in one measure, so the fields of the second quantity are touched only behind this test.
    auto* second = dynamic_cast<TIskaneFormRed_2M*>(d.get());
    // The values are given by position and must keep the order of the structure's members. Scheme
    // and posting go as pointers, so what the dialog resolves for one line is there for the next.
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
    if (second)
        second->Edit4.SetText("");
    if (prefilled) {
        const auto& session = common::CurrentSession();
        d->Edit1.SetText(MatTable->FieldByName("MatNo").AsString());
        d->Label2.SetCaption(MatTable->FieldByName("MatDesc").AsString());
        d->Label4.SetCaption(MatTable->FieldByName("Mesure").AsString());
        // The price is shown unmasked, while the quantity and value below are formatted with the
        // session's masks.
        d->Label6.SetCaption(core::FloatToStr(MatTable->FieldByName("Price").AsFloat()));
        d->Edit2.SetText(Fmt(session.QuantityMask, MatTable->FieldByName("Amount").AsFloat()));
        d->Edit3.SetText(Fmt(session.AmountMask, MatTable->FieldByName("Value").AsFloat()));
        if (second)
            second->Edit4.SetText(
                Fmt(session.QuantityMask, MatTable->FieldByName("Kol2").AsFloat()));
    }
    return d->ShowModal();
}

// The order of the tests matters: contract and cost code come before any line, and a free text is
// handled before the warehouse check because it takes nothing from stock.
void IssueRequestForm::BitBtn3Click() {
    if (!MatTable || !LimitTb)
        return;
    auto& session = common::CurrentSession();
    // 1. The contract first.
    if (session.Nastr_4_802_880_800 && core::Trim(NDogovor.Caption()) == "0" && DogovorSB.Enabled())
        DogovorSBClick();
    // 2. The cost code first.
    if (!TwoMeasures() && !Samples() && !IssueFieldFilled(Edit5)) {
        SetActiveControl(&Edit5);
        return;
    }
    const int kind = matOrStok.ItemIndex();
    // 3. A free text.
    if (kind == kIssueTextKind) {
        std::string text;
        if (!common::AskFreeText(text))
            return;
        // Appended after the text has been given, so a cancelled question leaves no empty row.
        MatTable->Append();
        MatTable->FieldByName("MatDesc").SetAsString(text);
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
    // The row is opened before the dialog, which works on the same table while it is in the Insert
    // state.
    MatTable->Append();
    const int result = RunLineDialog(false);
    // The state is tested because a row that is no longer pending has nothing to cancel.
    if (result != ui::mrOk && MatTable->State() == data::DataSetState::Insert)
        MatTable->Cancel();
    // A cancelled row does not fire AfterPost, so the totals are refreshed here.
    RefreshTotals();
}

void IssueRequestForm::BitBtn2Click() {
    if (!MatTable || MatTable->IsEmpty())
        return;
    // A free-text line has no share in LimitTb, so it is edited on its own path without releasing
    // anything.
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
    // Key and amounts are copied before the dialog, which may change the row; the cancel branch
    // must put back exactly what was released.
    const LimitKey key = CurrentLineKey();
    const LimitAmounts line{MatTable->FieldByName("Amount").AsFloat(),
                            MatTable->FieldByName("Value").AsFloat()};
    // Released before the dialog opens, so the line's old share does not stand beside the new one:
    // correcting 4 to 6 should count as 6, not 10.
    ChangeLimits(*LimitTb, key, line, LimitChange::Release);
    if (RunLineDialog(true) != ui::mrOk) {
        if (MatTable->State() == data::DataSetState::Edit)
            MatTable->Cancel();
        // Undoes the release with the same key and amounts, so a cancelled correction leaves
        // LimitTb as it was.
        ChangeLimits(*LimitTb, key, line, LimitChange::AddBack);
    }
    RefreshTotals();
}

void IssueRequestForm::BitBtn4Click() {
    if (!MatTable || MatTable->IsEmpty())
        return;
    // The share is released before Delete, because afterwards the table stands on another row and
    // the key and amounts would be read from the wrong line.
    if (core::Trim(MatTable->FieldByName("Part").AsString()) != kFreeTextPart)
        ChangeLimits(
            *LimitTb, CurrentLineKey(),
            {MatTable->FieldByName("Amount").AsFloat(), MatTable->FieldByName("Value").AsFloat()},
            LimitChange::Release);
    MatTable->Delete();
    RefreshTotals();
}

// ---- Opening ----

} // namespace warehouse
