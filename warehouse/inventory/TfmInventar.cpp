// The inventory window: its controls, the settings read when it is shown, the header checks,
// the row grid with its totals, the keyboard and the buttons.
#include "warehouse/inventory/TfmInventar.h"

#include <exception>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ProgramLaunch.h"
#include "common/ServerTableSource.h"
#include "common/TCalendar_Frm.h"
#include "common/TSearchFrm.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/report/DataSetSheets.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "warehouse/DocumentHeaderBlock.h"
#include "warehouse/DocumentWindowParts.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/inventory/TOpisFormRed.h"
#include "warehouse/posting/InventoryPosting.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

// Shared by the two buttons that open the line dialog: adding and correcting both refuse to start
// without a warehouse, because the dialog works out its stock for that warehouse.
constexpr const char* kNoWarehouse = "Не е попълнено поле \"Склад\" !";

} // namespace

// The tag is the same document kind that is later handed to the storno and extract calls. Controls
// are laid out before their handlers are attached, and no settings or rows are read here: that
// waits until FormShow.
TfmInventar::TfmInventar(ui::Component* owner) : ui::Form(owner, "fmInventar") {
    SetTag(kInventoryNed);
    SetCaption("Инвентаризационен опис");
    BuildControls();
    BindEvents();
}

TfmInventar::~TfmInventar() = default;

void TfmInventar::BuildControls() {
    // With the preview on, the form sees keys before the focused control does, which FormKeyDown
    // and FormKeyPress rely on for search, closing and Enter.
    SetKeyPreview(true);
    Edit2.SetMaxLength(20);
    SetDateMasks({&MaskEdit1, &MaskEdit2});
    SkladED.SetMaxLength(20);
    // The order of these items is a contract: the item index is the kind passed to the line
    // dialog, compared with 3 in NewLineDialog and set from letters in FormKeyDown. Moving or
    // inserting an item means changing those places too.
    SetArticleKinds(matOrStok, {"&Материал", "&Стокa", "&Г. Продукция", "&Незав. пр-во"});

    Grd.SetReadOnly(true);
    Grd.SetTabStop(false);
    for (ui::Label* l : {&SumNeededKol, &SumFoundKol, &SumDifKol})
        l->SetAlignment(ui::TextAlignment::Right);
    CaptionDocumentButtons(
        {BitBtn3, BitBtn2, BitBtn4, BitBtn1, SpeedButton4, IzvlBtn, SpeedButton3});
    XlsBtn.SetCaption("Excel");
    XlsBtn.SetHint("Експорт в Excel");
    SearchBtn.SetCaption("Търсене");
    SearchBtn.SetHint("Търсене по № материал/стока.");
    ImportBtn.SetCaption("Импорт от файл");

    DocumentHeaderBlock header(*this);
    header.PlaceDates({{Label3, "Счетоводна дата", MaskEdit2, 11, &SpeedButton2},
                       {Label2, "N документ", Edit2, 12},
                       {Label1, "Дата", MaskEdit1, 11, &SpeedButton1}});
    header.Extra({{&SpeedButton4, 0}, {&IzvlBtn, 0}, {&XlsBtn, 0}}, 0);
    header.PlaceCode({Label4, "Склад", SkladED, Label17}, 0, 0);
    header.PlaceCode({PrcLb, "Ценова листа", PrcLst, PrcName}, 0, 1);
    header.PlaceFree({{&SearchBtn, 0}}, 0, 2);
    // Enter goes through the header as it reads.
    ui::ArrangeTabOrder({&MaskEdit2, &Edit2, &MaskEdit1, &SkladED});
    // Under the header: the kinds, the lines with their totals, the buttons.
    ui::RowLayout rows(*this, header.Height() - 8);
    // The rows take the header's width as their minimum, so the grid block is not narrower than
    // the header above it.
    rows.SetMinWidth(header.Width());
    rows.PlaceFree({{&matOrStok, 96}}, 0, 0, 2);
    // The row numbers follow from the spans above: the kinds start at 0 and take 2 rows, so the
    // grid starts at 2; it takes 7, so the totals stand at 9 and the buttons at 10. A changed span
    // shifts the rows after it.
    rows.PlaceFree({{&Grd, 96}}, 2, 0, 7);
    rows.Place(Label5, "Общо", {{&SumNeededKol, 12}, {&SumFoundKol, 12}, {&SumDifKol, 12}}, 9);
    rows.PlaceFree({{&BitBtn3}, {&BitBtn2}, {&BitBtn4}, {&BitBtn1}, {&ImportBtn}}, 10, 0);
    rows.PlaceButtons({&SpeedButton3}, 10);
    rows.SizeToFit(*this);
}

// Runs a field's exit check unless one is already running. The checks show messages and move the
// focus, which can itself raise another exit event; without the guard one refusal could set off
// the next field's check or repeat its own. The flag is shared by the whole window, so a nested
// exit of a different field is skipped as well.
void TfmInventar::RunExit(void (TfmInventar::*f)()) {
    const ui::ReentryGuard reset(inExit_);
    if (reset.Again())
        return;
    (this->*f)();
}

void TfmInventar::BindEvents() {
    // Exit handlers go through RunExit, click handlers are called directly. A new field check
    // should be bound with the first of the two, or it loses the guard against nested exits.
    const auto exit = [this](void (TfmInventar::*f)()) {
        return [this, f](ui::Component&) { RunExit(f); };
    };
    const auto click = [this](void (TfmInventar::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    OnShow = click(&TfmInventar::FormShow);
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    // The condition is evaluated when the question comes up, not here. The table does not exist
    // until FormShow has borrowed it, so the pointer is tested first; with no table or no rows
    // there is no work to lose.
    documents::AskBeforeDroppingWork(
        *this, [this] { return MatTable && MatTable->Active() && !MatTable->IsEmpty(); }, kCaption);
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) { FormKeyDown(key, shift); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    MaskEdit1.OnExit = exit(&TfmInventar::MaskEdit1Exit);
    MaskEdit2.OnExit = exit(&TfmInventar::MaskEdit2Exit);
    // The field pointer is captured by value, since the loop variable is gone when the key
    // arrives; the field itself is a member and lives as long as the window.
    for (ui::MaskEdit* e : {&MaskEdit1, &MaskEdit2})
        e->OnKeyPress = [this, e](ui::Component&, char32_t& key) { DateKeyPress(*e, key); };
    Edit2.OnExit = exit(&TfmInventar::Edit2Exit);
    SkladED.OnExit = exit(&TfmInventar::SkladEDExit);
    SkladED.OnDblClick = click(&TfmInventar::SkladEDDblClick);
    SkladED.OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(s, key, shift);
    };
    PrcLst.OnExit = exit(&TfmInventar::PrcLstExit);
    SpeedButton1.OnClick = click(&TfmInventar::SpeedButton1Click);
    SpeedButton2.OnClick = click(&TfmInventar::SpeedButton2Click);
    BitBtn3.OnClick = click(&TfmInventar::BitBtn3Click);
    BitBtn2.OnClick = click(&TfmInventar::BitBtn2Click);
    BitBtn4.OnClick = click(&TfmInventar::BitBtn4Click);
    BitBtn1.OnClick = click(&TfmInventar::BitBtn1Click);
    SpeedButton3.OnClick = click(&TfmInventar::SpeedButton3Click);
    SpeedButton4.OnClick = click(&TfmInventar::SpeedButton4Click);
    IzvlBtn.OnClick = click(&TfmInventar::IzvlBtnClick);
    XlsBtn.OnClick = click(&TfmInventar::XlsBtnClick);
    SearchBtn.OnClick = click(&TfmInventar::SearchBtnClick);
    ImportBtn.OnClick = click(&TfmInventar::ImportBtnClick);
}

// Prepares the window in a fixed order: settings first, then the check of the inventory account,
// then the table. The line dialogs opened later take these settings from the window's members, so
// a setting changed meanwhile is not seen until the window is shown again.
void TfmInventar::FormShow() {
    // 1. The dates, the number and the settings.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MaskEdit1, &MaskEdit2, &Edit2})
        c->SetText("");
    EnableValueChange = Flag(1, 705, 303, 76);
    // Trimmed, so an account made of spaces counts as missing in the check below.
    SmInvent = core::Trim(SettingText(4, 702, 800, 4));
    EXTFL = Flag(1, 705, 316, 10);
    ExtSmetka = core::Trim(SettingText(1, 705, 316, 11));
    CashStat = Flag(1, 705, 316, 12);
    CashSM = core::Trim(SettingText(1, 705, 316, 13));
    NewNal = Flag(1, 705, 316, 14);
    // The price list fields appear with the same flag that is passed to the line dialog as
    // ExtStatFl. The code in the hidden field is still copied to the dialog when the flag is off.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&PrcLb, &PrcLst, &PrcName})
        c->SetVisible(EXTFL);
    // 2. Nothing works without the inventory account.
    if (SmInvent.empty()) {
        ui::ShowMessageDialog(
            "Липсва Сметка за Инвентаризация\r\n(4-702).800 Параметри на материалните запаси",
            ui::mtError, kCaption, {ui::mbOK});
        Close();
        return;
    }
    // 3. The warehouse and the rows.
    SkladED.SetText("");
    Label17.SetCaption("");
    MatTable.reset();
    std::unique_ptr<data::MemTable> rows;
    // The table is borrowed into a local and moved into the member on success. On failure the
    // window stays open with MatTable null, which is why the row handlers below test the pointer
    // before using it.
    if (!common::BorrowServerTable(rows, "SPrem", true, 0) || !rows) {
        ui::ShowPlainMessage("Borrow error");
        return;
    }
    MatTable = std::move(rows);
    MatTable->Name = "MatTable";
    // Posting and deleting both refresh the totals, so code that changes rows need not do it for
    // those two cases. Cancelling a row raises neither event, hence the explicit calls after the
    // line dialog closes.
    MatTable->AfterPost = [this](data::DataSet&) { MatTableAfterPost(); };
    MatTable->AfterDelete = [this](data::DataSet&) { MatTableAfterPost(); };
    Grd.SetDataSet(MatTable.get());
    const auto& session = common::CurrentSession();
    // The field names do not match what the columns hold: Amount is the quantity sought, Price is
    // the quantity found and not a price, Razlika is the difference between them, and Value is the
    // value of that difference. The totals and the correction dialog use the fields in this sense.
    std::vector<ui::DBGridColumn> columns = {
        {"MatNo", "N Материал", 85},      {"MatDesc", "Наименование", 220},
        {"Mesure", "Мярка", 60},          {"Amount", "Търсено кол-во", 90},
        {"Price", "Намерено кол-во", 90}, {"Razlika", "Разлика кол-во", 90},
        {"Value", "Разлика ст-ст", 100}};
    // The masks are assigned by position: 3 to 5 are the three quantities and 6 is the value. A
    // column inserted before them shifts these indexes. A filled mask also marks the column as
    // numeric for the Excel export.
    for (std::size_t i : {3u, 4u, 5u})
        columns[i].DisplayFormat = session.QuantityMask;
    columns[6].DisplayFormat = session.AmountMask;
    Grd.SetColumns(columns);
    // No row has been posted yet, so the totals have to be set once by hand.
    MatTableAfterPost();
    SetActiveControl(&MaskEdit2);
}

void TfmInventar::FormClose(ui::CloseAction& action) {
    // The grid is detached before the table closes, so it does not go on showing a table that is
    // shut down and later freed with the window.
    Grd.SetDataSet(nullptr);
    if (MatTable)
        MatTable->Close();
    action = ui::CloseAction::Free;
}

// ---- Header ----

void TfmInventar::MaskEdit2Exit() {
    CheckAccountingDateField(*this, MaskEdit2, "Липсва дата!");
}

// Checks the document date in three steps: present, readable as a date, and not later than the
// accounting date. Each refusal returns the focus here, and the last two also clear the field.
void TfmInventar::MaskEdit1Exit() {
    if (DateFieldBlank(MaskEdit1.Text())) {
        ui::ShowPlainMessage("Липсва дата!");
        SetActiveControl(&MaskEdit1);
        return;
    }
    const std::string text = core::Trim(MaskEdit1.Text());
    // A true result here means the text was refused, not accepted.
    if (common::CheckValueType(text, 'D', true)) {
        MaskEdit1.SetText("");
        SetActiveControl(&MaskEdit1);
        return;
    }
    const auto doc = core::TryStrToDate(text);
    const auto sch = core::TryStrToDate(core::Trim(MaskEdit2.Text()));
    // An accounting date that is still blank or unreadable skips the comparison. Equal dates pass:
    // with an accounting date of the 14th, a document of the 14th is accepted and one of the 15th
    // is refused.
    if (sch && *doc > *sch) {
        ui::ShowPlainMessage("Датата на документа не може да е по късна от счетоводната дата!");
        MaskEdit1.SetText("");
        SetActiveControl(&MaskEdit1);
    }
}

void TfmInventar::Edit2Exit() {
    // The search for a duplicate uses the number in its stored form rather than the text as typed.
    // An empty number passes without a lookup, and a duplicate stays in the field so that it can
    // be corrected.
    const std::string number = StoredDocumentNumber(Edit2.Text());
    if (!number.empty() && common::DocNumberExists("MOpis", number, "DBSys")) {
        ui::ShowPlainMessage("Съществува документ с номер " + number);
        SetActiveControl(&Edit2);
    }
}

void TfmInventar::SkladEDExit() {
    const std::string code = core::Trim(SkladED.Text());
    std::string name;
    // An empty code skips the lookup. Empty and unknown codes then share the refusal below and
    // differ in the message; both clear the code and the name together, so an old name does not
    // stay beside an empty field.
    if (!code.empty() && common::KartNoToName("FBDATA", "Skld", "Text_text", code, name, true)) {
        Label17.SetCaption(name);
        return;
    }
    ui::ShowPlainMessage(code.empty() ? "Попълнете полето за да продължите!!!"
                                      : "Липсва такъв склад!");
    SkladED.SetText("");
    Label17.SetCaption("");
    SetActiveControl(&SkladED);
}

void TfmInventar::SkladEDDblClick() {
    if (!PickWarehouse(SkladED))
        return;
    // Focus may not have left the field after a pick, so the check that fills in the warehouse
    // name is run by hand, through the same guard as a real exit.
    RunExit(&TfmInventar::SkladEDExit);
    SetActiveControl(&BitBtn3);
}

// Unlike the warehouse, the price list is optional: an empty code just clears the name. The name
// is read from the column for the session's language.
void TfmInventar::PrcLstExit() {
    const std::string code = core::Trim(PrcLst.Text());
    if (code.empty()) {
        PrcName.SetCaption("");
        return;
    }
    std::string name;
    if (common::KartNoToName("FBDATA", "Prices", "Text" + common::CurrentSession().LanguageSuffix,
                             code, name, true)) {
        PrcName.SetCaption(name);
        return;
    }
    RefuseCode(*this, "Липсва такъв вид цена!", PrcLst, PrcName);
}

void TfmInventar::SpeedButton1Click() {
    // A chosen date moves on to the next field, a cancelled calendar stays on the date. The cast
    // gives both branches of the conditional a common type, as the two fields are of different
    // control classes.
    SetActiveControl(common::PickDate(MaskEdit1) ? static_cast<ui::Control*>(&SkladED)
                                                 : &MaskEdit1);
}

void TfmInventar::SpeedButton2Click() {
    SetActiveControl(common::PickDate(MaskEdit2) ? static_cast<ui::Control*>(&Edit2) : &MaskEdit2);
}

// ---- Rows ----

ui::Owned<TOpisFormRed> TfmInventar::NewLineDialog() {
    // The dialog is made before the account check because it reads the work-in-progress account
    // itself while being constructed. A null result tells the caller to stop; the message has
    // already been shown.
    auto d = ui::MakeForm<TOpisFormRed>();
    const int kind = matOrStok.ItemIndex();
    // Only a work-in-progress line is kept on the work-in-progress account.
    if (kind == 3 && d->WipAccount.empty()) {
        ui::ShowMessageDialog("Липсва сметка за Незавършено производство!", ui::mtError, kCaption,
                              {ui::mbOK});
        return nullptr;
    }
    d->InvSklad = core::Trim(SkladED.Text());
    d->LSmInvent = SmInvent;
    // The dialog gets a plain pointer and writes into the window's own table, which stays owned
    // here. The dialog must therefore not outlive the table; both callers run it modally and drop
    // it before they return.
    d->MTable = MatTable.get();
    d->MatOrStokIdx = kind;
    d->LPlst = core::Trim(SettingText(1, 703, 789, 4003));
    // Taking the last delivery price needs both the switch and a list code, so the flag is turned
    // off when the code is empty.
    d->GetLastPrice = Flag(1, 703, 789, 4004) && !d->LPlst.empty();
    d->SumE.SetReadOnly(!EnableValueChange);
    d->ExtStatFl = EXTFL;
    d->ExtSM = ExtSmetka;
    // If the accounting date cannot be read, the dialog keeps its default date.
    if (const auto date = core::TryStrToDate(core::Trim(MaskEdit2.Text())))
        d->PDate = *date;
    d->VidCena = core::Trim(PrcLst.Text());
    d->CashFL = CashStat;
    d->CashSmetka = CashSM;
    if (EXTFL)
        d->Label8.SetCaption("Сч. стойност");
    // The range check covers the case of no kind chosen, where the index is below zero. The
    // dialog's title drops the accelerator mark: "&Материал" becomes "Материал".
    if (kind >= 0 && kind < matOrStok.Items().Count()) {
        d->Label1.SetCaption(matOrStok.Items()[kind]);
        d->SetCaption(core::StringReplace(matOrStok.Items()[kind], "&", ""));
    }
    // Blanks what a new line must start without. A correction fills these fields afterwards, so it
    // has to set its values after this call, not before.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&d->Label15, &d->Label16, &d->SumE, &d->Label2,
                                             &d->Label4, &d->NamerenoKol, &d->MatID})
        c->SetText("");
    return d;
}

void TfmInventar::BitBtn3Click() {
    if (core::Trim(SkladED.Text()).empty()) {
        ui::ShowPlainMessage(kNoWarehouse);
        SetActiveControl(&SkladED);
        return;
    }
    if (!MatTable)
        return;
    // Lines are entered one after another: each accepted dialog is replaced by a fresh one, built
    // again from the header and the chosen kind. The loop ends when a dialog closes with another
    // result or cannot be made.
    for (;;) {
        auto d = NewLineDialog();
        if (!d)
            return;
        d->NewNalType = NewNal;
        if (d->ShowModal() != ui::mrOk)
            break;
    }
    // A dialog abandoned halfway can leave the table inserting or editing. That unfinished row is
    // dropped so that it is not counted or posted later.
    if (MatTable->State() != data::DataSetState::Browse)
        MatTable->Cancel();
    MatTableAfterPost();
}

void TfmInventar::BitBtn2Click() {
    if (core::Trim(SkladED.Text()).empty()) {
        ui::ShowPlainMessage(kNoWarehouse);
        SetActiveControl(&SkladED);
        return;
    }
    if (!MatTable || MatTable->IsEmpty())
        return;
    auto d = NewLineDialog();
    if (!d)
        return;
    data::MemTable& t = *MatTable;
    d->MatID.SetText(t.FieldByName("MatNo").AsString());
    d->Label2.SetCaption(t.FieldByName("MatDesc").AsString());
    d->Label4.SetCaption(t.FieldByName("Mesure").AsString());
    // Price is the field that holds the quantity found, so this is the right source for the found
    // quantity.
    d->NamerenoKol.SetText(core::FloatToStr(t.FieldByName("Price").AsFloat()));
    d->SumE.SetText(core::FloatToStr(t.FieldByName("Value").AsFloat()));
    // The row itself is not reported as counted before.
    d->CorrectedRow = t.FieldByName("MatNo").AsString();
    // Setting texts from code raises no exit events, so the two checks are called directly to load
    // the article's stock and then work out the difference. The article comes first because the
    // difference depends on its book quantity. CorrectedRow must be set before them.
    d->MatIDExit();
    d->NamerenoKolExit();
    // The result is not needed: the dialog writes the row itself, and anything left unposted is
    // cancelled below.
    d->ShowModal();
    if (t.State() != data::DataSetState::Browse)
        t.Cancel();
    MatTableAfterPost();
}

void TfmInventar::BitBtn4Click() {
    if (!MatTable || MatTable->IsEmpty())
        return;
    // The totals follow through the table's AfterDelete event.
    MatTable->Delete();
}

// Recomputes the three totals from the whole table instead of adjusting them, so the result does
// not depend on which change came before. It also copes with a missing or closed table, showing
// zeros.
void TfmInventar::MatTableAfterPost() {
    const auto& session = common::CurrentSession();
    const bool any = MatTable && MatTable->Active() && !MatTable->IsEmpty();
    // Deleting the last row puts the totals back to 0.
    SumNeededKol.SetCaption(Fmt(session.QuantityMask, any ? MatTable->Sum("Amount") : 0));
    SumFoundKol.SetCaption(Fmt(session.QuantityMask, any ? MatTable->Sum("Price") : 0));
    SumDifKol.SetCaption(Fmt(session.QuantityMask, any ? MatTable->Sum("Razlika") : 0));
}

// ---- Keyboard and other buttons ----

void TfmInventar::FormKeyPress(char32_t& key) {
    // Enter moves along the tab order set in BuildControls, so that order decides the path through
    // the header.
    common::EnterAsTab(*this, key);
}

void TfmInventar::DateKeyPress(ui::MaskEdit& field, char32_t& key) {
    // A key that does not enter today's date is left to the field. Otherwise the focus goes to the
    // same next field as after a pick from the calendar.
    if (!TypeToday(field, key))
        return;
    SetActiveControl(&field == &MaskEdit1 ? static_cast<ui::Control*>(&SkladED) : &Edit2);
}

// Setting key to 0 marks it as handled, so that the focused control does not act on it as well.
// The order of the tests matters: search first, then the kind letters, then the closing keys.
void TfmInventar::FormKeyDown(int& key, ui::ShiftState shift) {
    if ((shift & ui::ssCtrl) != 0 && (key == 70 || key == 102 || key == 212 || key == 244)) {
        key = 0;
        SearchBtnClick();
        return;
    }
    // The kind chosen by its letter while "Въвеждане" has the focus.
    if (ActiveControl() == &BitBtn3 && (shift & (ui::ssCtrl | ui::ssAlt)) == 0) {
        int item = -1;
        if (key == 'G' || key == 'H')
            item = 2;
        else if (key == 'I' || key == 'S')
            item = 1;
        else if (key == 'K' || key == 'N')
            item = 3;
        else if (key == 'M' || key == 186)
            item = 0;
        if (item >= 0) {
            key = 0;
            matOrStok.SetItemIndex(item);
            return;
        }
    }
    if (key == ui::VK_F2) {
        BitBtn1Click();
    } else if (key == ui::VK_ESCAPE) {
        key = 0;
        Close(); // typed work asks first
    }
}

void TfmInventar::SpeedButton3Click() {
    Close();
}

void TfmInventar::SpeedButton4Click() {
    documents::StornoDocument(kInventoryNed, false, 0, 0, 0, 0, core::DateTime());
}

void TfmInventar::XlsBtnClick() {
    if (!MatTable || MatTable->IsEmpty())
        return;
    ui::SaveFileRequest request;
    request.Filter = "Excel (*.xlsx)|*.xlsx";
    request.DefaultExt = "xlsx";
    if (!ui::SaveFileDialog(request))
        return;
    try {
        report::DataSetSheet sheet;
        sheet.SheetName = "Инвентаризационнен опис";
        // The heading row is built from the grid's titles below, so the sheet's own captions are
        // turned off.
        sheet.ColumnCaptions = false;
        report::CellStyle thin;
        thin.Top = thin.Left = thin.Right = thin.Bottom = report::CellBorder::Thin;
        std::vector<report::SheetCell> header;
        // Numbers stand right in the grid and take the amount mask; texts stand left.
        const std::string& amount = common::CurrentSession().AmountMask;
        for (const ui::DBGridColumn& c : Grd.Columns()) {
            // A column counts as numeric if the grid gave it a display mask. Quantities therefore
            // go out with the amount mask too, not with the quantity mask they have on screen.
            const bool number = !c.DisplayFormat.empty();
            sheet.Columns.push_back({c.FieldName, static_cast<double>(c.Width), true,
                                     number ? report::CellAlign::Right : report::CellAlign::Left,
                                     number ? amount : std::string()});
            header.push_back({c.Title, {}});
        }
        sheet.Heading = {header};
        sheet.DataStyle = thin;
        // Writing the sheet goes through the rows of the live table, so the current row is
        // remembered and restored for the grid.
        const auto mark = MatTable->GetBookmark();
        report::SaveDataSetXlsx(*MatTable, sheet, request.FileName);
        MatTable->GotoBookmark(mark);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, kCaption, {ui::mbOK});
        return;
    }
    if (ui::ShowMessageDialog("Експортирането завърши успешно!\r\nЖелаете ли отваряне на файла в "
                              "Excel ?",
                              ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) == ui::mrYes)
        common::ShellOpenFile(request.FileName, "", "", 2);
}

void TfmInventar::SearchBtnClick() {
    auto prompt = ui::MakeForm<common::TSearchFrm>();
    prompt->SetLeft(Left() + 150);
    prompt->SetTop(Top() + 150);
    if (prompt->ShowModal() != ui::mrOk)
        return;
    // The prompt is hidden but still exists after ShowModal, so its text can be read here. An
    // empty code leaves the current row where it is.
    const std::string code = core::Trim(prompt->SText.Text());
    if (!code.empty() && MatTable && MatTable->Active())
        MatTable->Locate("MatNo", {data::Value(code)});
}

void TfmInventar::IzvlBtnClick() {
    // The window is closed before the extract list opens, and closing can be refused by the
    // question about typed work. Visibility afterwards tells which happened.
    Close();
    if (Visible())
        return; // the user kept the typed work
    // A registered service takes precedence; the built-in extract window is the fallback and gets
    // the same arguments.
    if (documents::Services().ShowExtractDocument)
        documents::Services().ShowExtractDocument(kInventoryNed, 0, 0, "", "", "");
    else
        documents::ShowExtractDocument(kInventoryNed, 0, 0, "", "", "");
}

} // namespace warehouse
