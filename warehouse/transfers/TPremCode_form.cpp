// The transfer from code to code: its controls, the header checks, the keys, the rows entered
// through the row dialog and deleted, the reversal and the registration.
#include "warehouse/transfers/TPremCode_form.h"

#include <initializer_list>
#include <utility>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/KeyboardHelpers.h"
#include "common/LineKindMenu.h"
#include "common/PeriodCheck.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/UserInput.h"
#include "warehouse/DocumentHeaderBlock.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/transfers/TPremCodeRow_Frm.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

using data::FieldType;

// What a kind of row asks of the row dialog: the kind letters, the card's account and variant
// fields and the dialog's caption.
struct CodeTransferRowKindSetup {
    // One of the lk constants that ChooseLineKind returns. CodeTransferSetupOf compares it, and
    // NewRowBtnClick stores the same number with the row.
    int Kind;
    const char* MKind;
    // Smet and Vari name card fields, not an account or a scheme. The row dialog reads the values
    // from the article's card through these names.
    const char* Smet;
    const char* Vari;
    const char* Caption;
};
// Products and work in progress share the fields Smetka303 and Vari303, so only the kind letters
// "GP" and "NZP" tell the two apart in the dialog. A kind without an entry here adds no row, even
// if the menu offers it.
const CodeTransferRowKindSetup kCodeTransferRowKinds[] = {
    {common::lkMaterials, "M", "Smetka", "Vari", "Преместване на материали!"},
    {common::lkGoods, "S", "Smetka304", "Vari304", "Преместване на стоки!"},
    {common::lkProducts, "GP", "Smetka303", "Vari303", "Преместване на продукция!"},
    {common::lkByProtocol, "NZP", "Smetka303", "Vari303", "Преместване на НЗ производство!"},
};

// Searches the table in order and returns a pointer into it, valid for the whole run because the
// table is a constant of the file. A kind with no entry gives nullptr, which the caller must test
// before reading the setup.
const CodeTransferRowKindSetup* CodeTransferSetupOf(int kind) {
    for (const auto& k : kCodeTransferRowKinds)
        if (k.Kind == kind)
            return &k;
    return nullptr;
}

} // namespace

// The caller owns the returned table, and each call makes a new one with no rows.
std::unique_ptr<data::MemTable> MakeCodeTransferRows() {
    auto t = std::make_unique<data::MemTable>();
    t->Name = "DocCDS";
    // The two paths each take six fields, an account and levels 1 to 5, like the six elements of
    // VA1 and VA2 in the row dialog. The grid columns in FormShow find their data by these names,
    // so a field renamed here must be renamed there too.
    t->FieldDefs() = {{"RNum", FieldType::Integer},
                      {"RKind", FieldType::Integer},
                      {"OtSklad", FieldType::String, 20},
                      {"OtMat", FieldType::String, 20},
                      {"OtKol", FieldType::Float},
                      {"OtMr", FieldType::String, 20},
                      {"KumSklad", FieldType::String, 20},
                      {"KumMat", FieldType::String, 20},
                      {"KumKol", FieldType::Float},
                      {"KumMr", FieldType::String, 20},
                      {"Suma", FieldType::Float},
                      {"SMDt", FieldType::String, 10},
                      {"DtAn1", FieldType::String, 20},
                      {"DtAn2", FieldType::String, 20},
                      {"DtAn3", FieldType::String, 20},
                      {"DtAn4", FieldType::String, 20},
                      {"DtAn5", FieldType::String, 20},
                      {"SmKt", FieldType::String, 10},
                      {"KtAn1", FieldType::String, 20},
                      {"KtAn2", FieldType::String, 20},
                      {"KtAn3", FieldType::String, 20},
                      {"KtAn4", FieldType::String, 20},
                      {"KtAn5", FieldType::String, 20},
                      {"NalKol", FieldType::Float},
                      {"NalSum", FieldType::Float},
                      {"OtSkladName", FieldType::String, 50},
                      {"KumSkladName", FieldType::String, 50},
                      {"OtMatName", FieldType::String, 70},
                      {"KumMatName", FieldType::String, 70},
                      {"NewPart", FieldType::Boolean},
                      {"DostID", FieldType::String, 20},
                      {"DostPart", FieldType::String, 20}};
    // Builds the empty table from the definitions above, so the fields have to be listed before
    // this call.
    t->CreateDataSet();
    return t;
}

// The tag holds the document type, 304, and SpeedButton4Click passes it to the reversal. DocCDS
// stays null until FormShow, which is why handlers that use the rows test it first.
TPremCode_form::TPremCode_form(ui::Component* owner) : ui::Form(owner, "PremCode_form") {
    SetTag(kCodeTransferDoc);
    SetCaption("Преместване от шифър в шифър");
    BuildControls();
    BindEvents();
}

TPremCode_form::~TPremCode_form() = default;

void TPremCode_form::BuildControls() {
    // The form sees the keys before the focused field does, so Enter, F12 and Escape work wherever
    // the cursor stands.
    SetKeyPreview(true);
    DataSch.SetEditMask("!99/99/9999;0;_");
    DataSch.SetMaxLength(10);
    NumDoc.SetMaxLength(20);
    DataDoc.SetEditMask("!99/99/9999;1;_");
    DataDoc.SetMaxLength(10);
    // Cells are not typed into: rows come from the row dialog and leave through DelBtn. Without a
    // tab stop the grid is also passed over when the user tabs through the fields.
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetTabStop(false);
    const std::pair<ui::Button*, const char*> buttons[] = {{&NewRowBtn, "Въвеждане"},
                                                           {&DelBtn, "Изтриване"},
                                                           {&BitBtn1, "Корекция"},
                                                           {&SaveBtn, "Запис"}};
    for (const auto& [button, text] : buttons)
        button->SetCaption(text);
    SpeedButton4.SetCaption("Сторно");
    SpeedButton3.SetCaption("Изход");

    DocumentHeaderBlock header(*this);
    header.PlaceDates({{Label1, "Счетоводна дата", DataSch, 11, &SpeedButton2},
                       {Label2, "№ документ", NumDoc, 12},
                       {Label3, "Дата на документа", DataDoc, 11, &SpeedButton1}});
    header.Extra({{&SpeedButton4, 0}}, 0);
    // The grid and the buttons start from the height the header block reports, less 8, so the
    // header must be placed first. The header's width is their minimum, and SizeToFit comes last
    // because it needs every control in place.
    ui::RowLayout rows(*this, header.Height() - 8);
    rows.SetMinWidth(header.Width());
    rows.PlaceFree({{&DBGrid1, 96}}, 0, 0, 10);
    rows.PlaceFree({{&NewRowBtn}, {&DelBtn}, {&BitBtn1}, {&SaveBtn}}, 10, 0);
    rows.PlaceButtons({&SpeedButton3}, 10);
    rows.SizeToFit(*this);
}

void TPremCode_form::BindEvents() {
    // Wraps an exit check so that it cannot start inside another. A check may show a message or
    // move the focus, which can raise a further exit event. All three date and number fields share
    // inExit_, so such a nested exit returns at once, whichever field raised it.
    auto exit = [this](void (TPremCode_form::*f)()) {
        // The handler copies this and f, because it outlives the local helper that makes it.
        return [this, f](ui::Component&) {
            const ui::ReentryGuard reset(inExit_);
            if (reset.Again())
                return;
            (this->*f)();
        };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    // Work counts as typed once there is at least one row; a filled header alone does not count.
    // DocCDS is tested first because it is null before the form is shown.
    documents::AskBeforeDroppingWork(
        *this, [this] { return DocCDS && DocCDS->Active() && !DocCDS->IsEmpty(); });
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    DataSch.OnExit = exit(&TPremCode_form::DataSchExit);
    DataSch.OnKeyPress = [this](ui::Component&, char32_t& key) { DataSchKeyPress(key); };
    DataSch.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { DataSchKeyUp(key); };
    DataDoc.OnExit = exit(&TPremCode_form::DataDocExit);
    DataDoc.OnKeyPress = [this](ui::Component&, char32_t& key) { DataDocKeyPress(key); };
    NumDoc.OnExit = exit(&TPremCode_form::NumDocExit);
    NewRowBtn.OnClick = [this](ui::Component&) { NewRowBtnClick(); };
    DelBtn.OnClick = [this](ui::Component&) { DelBtnClick(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
}

// Showing the form starts with an empty set of rows and puts the cursor on the accounting date.
void TPremCode_form::FormShow() {
    DocCDS = MakeCodeTransferRows();
    const auto& s = common::CurrentSession();
    std::vector<ui::DBGridColumn> columns = {{"RNum", "№", 40},
                                             {"OtSklad", "От склад", 70},
                                             {"OtMat", "От шифър", 130},
                                             {"OtKol", "От кол-во", 90},
                                             {"OtMr", "Мярка", 50},
                                             {"KumSklad", "Към склад", 70},
                                             {"KumMat", "Към шифър", 130},
                                             {"KumKol", "Към кол-во", 90},
                                             {"KumMr", "Мярка", 50}};
    // Indexes 3 and 7 are OtKol and KumKol, counted from zero. A column inserted before them
    // shifts both, and the masks have to be set before the list is moved into the grid.
    columns[3].DisplayFormat = s.QuantityMask;
    columns[7].DisplayFormat = s.QuantityMask;
    DBGrid1.SetColumns(std::move(columns));
    DBGrid1.SetDataSet(DocCDS.get());
    SetActiveControl(&DataSch);
}

void TPremCode_form::FormClose(ui::CloseAction& action) {
    // The grid only borrows the table. DocCDS is declared after DBGrid1 and so is destroyed before
    // it; detaching here keeps the grid from pointing at a freed table.
    DBGrid1.SetDataSet(nullptr);
    action = ui::CloseAction::Free;
}

void TPremCode_form::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TPremCode_form::FormKeyDown(int& key) {
    // Both keys are cleared before their action runs, so nothing further handles them while a
    // dialog is open or the form is closing.
    if (key == ui::VK_F12) {
        key = 0;
        SaveBtnClick();
    } else if (key == ui::VK_ESCAPE) {
        key = 0;
        SpeedButton3Click();
    }
}

// ---- Rows ----

void TPremCode_form::NewRowBtnClick() {
    if (!DocCDS)
        return;
    // The outer loop asks for a kind and the inner one takes rows of that kind until its dialog is
    // not confirmed. Choosing goods, pressing OK twice and then cancelling adds two rows and
    // brings the menu back; only lkExit ends the entry.
    for (;;) {
        const int kind = common::ChooseLineKind(true, true, true, false, true, false, true,
                                                "Преместване на ...", false, "Полуфабрикати", this);
        if (kind == common::lkExit)
            return;
        const CodeTransferRowKindSetup* setup = CodeTransferSetupOf(kind);
        // The document has no free-text row: that choice adds nothing.
        if (setup == nullptr)
            continue;
        for (;;) {
            // A new dialog for each row, so nothing typed for the previous row carries over.
            auto d = ui::MakeForm<TPremCodeRow_Frm>();
            d->SetCaption(setup->Caption);
            d->MKind = setup->MKind;
            d->Smet = setup->Smet;
            d->Vari = setup->Vari;
            // A blank or unreadable accounting date does not stop the entry: the dialog then gets
            // the value of core::Date().
            d->SData = core::TryStrToDate(core::Trim(DataSch.Text())).value_or(core::Date());
            // Borrowed for the life of the dialog. It holds the rows already confirmed, so a batch
            // code given to an earlier row can be recognised as taken.
            d->DocRows = DocCDS.get();
            if (d->ShowModal() != ui::mrOk)
                break;
            AppendCodeTransferRow(*DocCDS, *d, kind);
        }
    }
}

void TPremCode_form::DelBtnClick() {
    // Removes the grid's current row without asking. The count test keeps Delete from being called
    // with no row to remove.
    if (DocCDS && DocCDS->Active() && DocCDS->RecordCount() > 0)
        DocCDS->Delete();
}

void TPremCode_form::SpeedButton3Click() {
    Close(); // typed work asks first
}

void TPremCode_form::SpeedButton4Click() {
    // The tag tells the reversal which document type to work on. ForgetTypedWork must come before
    // Close, or rows still in the table would bring up the question set in BindEvents.
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
    ForgetTypedWork(); // the reversal ends the window, as it always has
    Close();
}

// ---- Header ----

void TPremCode_form::DataSchKeyPress(char32_t& key) {
    if (key == U'+') {
        // Clearing the key keeps the plus sign out of the field. The text is set before the focus
        // moves, because leaving the field runs DataSchExit on it.
        key = 0;
        DataSch.SetText(TodayDateText());
        SetActiveControl(&NumDoc);
    }
}

void TPremCode_form::DataSchKeyUp(int& key) {
    if (key == ui::VK_F10)
        SpeedButton2Click();
    // Cleared for every key, not just F10, so no key released in this field is passed on.
    key = 0;
}

void TPremCode_form::DataDocKeyPress(char32_t& key) {
    // Unlike the accounting date, the cursor stays in this field after today's date is filled in.
    if (key == U'+') {
        key = 0;
        DataDoc.SetText(TodayDateText());
    }
}

void TPremCode_form::DataSchExit() {
    CheckAccountingDateField(*this, DataSch, documents::kMissingAccountingDate);
}

void TPremCode_form::DataDocExit() {
    // The accounting date field goes along with the document date, so it is best filled first; the
    // tab order of the header follows that.
    CheckDocumentDateField(*this, DataDoc, DataSch, BlankDocumentDate::NotADate);
}

void TPremCode_form::NumDocExit() {
    // The number is looked up in the form StoredDocumentNumber gives, not as typed, and an empty
    // one is not looked up. When it exists, the cursor returns to the field after the message;
    // inExit_ is still set then, so the move does not start another check.
    const std::string number = StoredDocumentNumber(NumDoc.Text());
    if (!number.empty() && common::DocNumberExists("Prem_Code", number, "FBDATA")) {
        ui::ShowPlainMessage("Съществува документ с номер " + number);
        SetActiveControl(&NumDoc);
    }
}

void TPremCode_form::SpeedButton1Click() {}

void TPremCode_form::SpeedButton2Click() {
    // Also reached with F10. A picked date moves on to the number, while a cancelled calendar
    // leaves the cursor on the date.
    if (common::PickDate(DataSch))
        SetActiveControl(&NumDoc);
    else
        SetActiveControl(&DataSch);
}

void RegisterCodeTransferWindow() {
    features::RegisterFeatureForm("TPremCode_form",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the form is released from its smart
                                      // pointer and lives until FormClose asks for it to be freed.
                                      // With an owner it belongs to that owner and opens as an MDI
                                      // child.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TPremCode_form>().release();
                                      auto& f = ui::CreateForm<TPremCode_form>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace warehouse
