// The frame the shop documents share.
#include "shop/ShopDocumentFrame.h"

#include <utility>

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "shop/ShopMaterialLookups.h"
#include "shop/ShopVatState.h"
#include "shop/ShopWindowParts.h"
#include "shop/posting/ShopAnalytics.h"

namespace shop {

namespace {

// The name field of each catalogue and its table.
struct CatalogueNames {
    const char* Table;
    std::string NameField;
};

// Warehouse and Shop read the same table, so a code known as either one is accepted in both kinds
// of field. SourceCode leaves the switch for the last return, where the name column follows the
// session language: a suffix of "_X" would give "Text_X".
CatalogueNames CatalogueNamesOf(ShopCatalogue c) {
    switch (c) {
    case ShopCatalogue::Warehouse:
    case ShopCatalogue::Shop:
        return {"Skld", "Text_Text"};
    case ShopCatalogue::Mol:
        return {"Mol", "Text_Text"};
    case ShopCatalogue::SourceCode:
        break;
    }
    return {"KodMag", "Text" + common::CurrentSession().LanguageSuffix};
}

} // namespace

const char* UnknownCodeMessage(ShopCatalogue catalogue) {
    switch (catalogue) {
    case ShopCatalogue::Warehouse:
        return "Няма такъв склад!";
    case ShopCatalogue::Shop:
        return "Няма такъв магазин!";
    case ShopCatalogue::Mol:
        return "Няма такова материално отговорно лице!";
    case ShopCatalogue::SourceCode:
        break;
    }
    return "Липсва такъв код!";
}

// Sets up only what the shop windows have in common. The row table does not exist until FormShow
// builds it, so code that runs before the window is shown must not call Rows().
ShopDocumentFrame::ShopDocumentFrame(ui::Component* owner, const std::string& name, int ned,
                                     std::string registerTable)
    : ui::Form(owner, name), ned_(ned), register_(std::move(registerTable)) {
    SetTag(ned);
    // The window has to see keys typed in its fields, because F2 and Esc are handled once in
    // FormKeyUp and Enter once in the window's OnKeyPress.
    SetKeyPreview(true);
    for (ui::MaskEdit* e : {&MaskEdit2, &MaskEdit1}) {
        e->SetEditMask("!99/99/9999;0;_");
        e->SetMaxLength(10);
    }
    Edit2.SetMaxLength(20);
    // The totals are calculated from the rows, so they cannot be typed over and Tab skips them.
    // They can still take the focus, and that runs DBEdit1Enter.
    for (ui::Edit* e : {&DBEdit1, &DBEdit2}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    DBGrid1.SetReadOnly(true);
    BitBtn3.SetCaption("Въвеждане");
    BitBtn5.SetCaption("Корекция");
    BitBtn4.SetCaption("Изтриване");
    BitBtn1.SetCaption("Запис");
    SpeedButton4.SetCaption("Сторно");
    SpeedButton3.SetCaption("Изход");
    for (ui::SpeedButton* b : {&SpeedButton2, &SpeedButton1})
        b->SetCaption("...");
    BindHeaderEvents();
    OnShow = [this](ui::Component&) { FormShow(); };
    // Closing destroys the window instead of hiding it, so nothing may touch its members once the
    // close has gone through.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

ShopDocumentFrame::~ShopDocumentFrame() = default;

int ShopDocumentFrame::PlaceHeader(ui::RowLayout& rows) {
    Label2.SetCaption("№ документ");
    Label3.SetCaption("Дата");
    rows.Place(Label1, "Счетоводна дата",
               {{&MaskEdit2, 11},
                {&SpeedButton2, 2},
                {&Label2},
                {&Edit2, 14},
                {&Label3},
                {&MaskEdit1, 11},
                {&SpeedButton1, 2}},
               0);
    return 1;
}

// The grid takes eight rows, the totals the next one, and both button groups share the one after.
// With row = 3 the grid fills 3 to 10, the totals stand on 11 and the buttons on 12.
void ShopDocumentFrame::PlaceRowsAndButtons(ui::RowLayout& rows, int row) {
    constexpr int kGridRows = 8;
    rows.PlaceFree({{&DBGrid1, 96}}, row, 0, kGridRows);
    row += kGridRows;
    rows.Place(Label20, "Сума", {{&DBEdit1, 14}, {&DBEdit2, 14}}, row++);
    rows.PlaceFree({{&BitBtn3}, {&BitBtn5}, {&BitBtn4}}, row);
    rows.PlaceButtons({&BitBtn1, &SpeedButton4, &SpeedButton3}, row);
}

void ShopDocumentFrame::BindHeaderEvents() {
    MaskEdit2.OnExit = [this](ui::Component&) { MaskEdit2Exit(); };
    Edit2.OnExit = [this](ui::Component&) { Edit2Exit(); };
    MaskEdit1.OnExit = [this](ui::Component&) { MaskEdit1Exit(); };
    DBEdit1.OnEnter = [this](ui::Component&) { DBEdit1Enter(); };
    OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyUp(key); };
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    // "+" types today's date and moves on.
    for (ui::MaskEdit* d : {&MaskEdit2, &MaskEdit1})
        d->OnKeyPress = [this, d](ui::Component&, char32_t& key) {
            if (key != U'+')
                return;
            // Zeroing the key keeps the "+" itself out of the date field.
            key = 0;
            d->SetText(core::FormatDateTime("dd.mm.yyyy", core::DateOf(core::Now())));
            // The move to the next control starts from the active one, so the date field is made
            // active first.
            SetActiveControl(d);
            SelectNext();
        };
    SpeedButton2.OnClick = [this](ui::Component&) {
        if (common::PickDate(MaskEdit2))
            SetActiveControl(&Edit2);
    };
    SpeedButton1.OnClick = [this](ui::Component&) {
        if (common::PickDate(MaskEdit1)) {
            SetActiveControl(&MaskEdit1);
            SelectNext();
        }
    };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
    // Every way out asks the shop's question while rows or a typed header would be lost.
    documents::AskBeforeDroppingWork(
        *this, [this] { return rows_ && rows_->Active() && !rows_->IsEmpty(); },
        [] {
            // Only an explicit Yes lets the window go; any other answer keeps it open with its
            // rows.
            return ui::ShowMessageDialog("Сигурни ли сте, че желаете изход?", ui::mtConfirmation,
                                         kShopCaption, {ui::mbYes, ui::mbNo}) == ui::mrYes;
        });
}

// Each showing starts an empty document. The rows are built before the totals are shown, so both
// totals start from zero.
void ShopDocumentFrame::FormShow() {
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&MaskEdit2, &MaskEdit1, &Edit2})
        e->SetText("");
    BuildRows();
    ShowTotals();
    SetActiveControl(&MaskEdit2);
}

// The table is touched only after OK, so a cancelled editor leaves rows and totals as they were.
// `write` runs between Edit or Append and Post, so it should only fill fields and leave posting to
// this method. A correction works on the row the cursor stands on.
bool ShopDocumentFrame::PostEditedRow(ui::Form& editor, bool correction,
                                      const std::function<void(data::MemTable&)>& write) {
    if (editor.ShowModal() != ui::mrOk)
        return false;
    data::MemTable& t = Rows();
    if (correction)
        t.Edit();
    else
        t.Append();
    write(t);
    t.Post();
    ShowTotals();
    return true;
}

// Makes a fresh table in memory, owned by this window alone, so two open documents never share
// rows.
void ShopDocumentFrame::BuildRows() {
    rows_ = std::make_unique<data::MemTable>();
    data::MemTable& t = *rows_;
    t.AddFieldDef("MatNo", data::FieldType::String, 20);
    t.AddFieldDef("MatDesc", data::FieldType::String, 30);
    t.AddFieldDef("Mesure", data::FieldType::String, 10);
    t.AddFieldDef("Part", data::FieldType::String, 15);
    for (const char* f : {"Price", "Amount", "Value"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.AddFieldDef("Smetka", data::FieldType::String, 6);
    for (const char* f : {"AN1", "AN2", "AN3", "AN4", "AN5"})
        t.AddFieldDef(f, data::FieldType::String, 20);
    t.AddFieldDef("Sm4532", data::FieldType::String, 6);
    t.AddFieldDef("Smetka60", data::FieldType::String, 6);
    for (const char* f : {"AN1_60", "AN2_60", "AN3_60", "AN4_60", "AN5_60"})
        t.AddFieldDef(f, data::FieldType::String, 20);
    t.AddFieldDef("Mej_smetka60", data::FieldType::String, 6);
    for (const char* f : {"Sklad_st", "Nadcenka", "DDS", "Value2", "Sklad_st2"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.AddFieldDef("RegDDS", data::FieldType::Boolean);
    // The table is created from the definitions above, so a new column has to be defined before
    // this call.
    t.CreateDataSet();
    const common::ClientSession& s = common::CurrentSession();
    DBGrid1.SetDataSet(&t);
    DBGrid1.SetColumns({{"MatNo", "N Материал"},
                        {"MatDesc", "Наименование на материала"},
                        {"Mesure", "Мярка"},
                        MaskedColumn("Price", "Цена", s.PriceMask),
                        MaskedColumn("Amount", "Количество", s.QuantityMask),
                        MaskedColumn("Value", "Прод.стойност", s.AmountMask)});
    // Deleting does not pass through PostEditedRow, so the totals are refreshed from the table's
    // own event.
    t.AfterDelete = [this](data::DataSet&) { ShowTotals(); };
}

// Sums the whole table again instead of adjusting the old figures, so adding, correcting and
// deleting all use the same path. Rows with Amount 2 and 3 and Value 5.00 and 7.50 show 5 and
// 12.50 in the session's masks. Before the table exists both totals are zero.
void ShopDocumentFrame::ShowTotals() {
    double quantity = 0, value = 0;
    if (rows_) {
        data::MemTable& t = *rows_;
        // The loop moves the cursor that the grid and a later correction rely on, so the place is
        // remembered and restored if that row is still there.
        const auto current = t.GetBookmark();
        for (t.First(); !t.Eof(); t.Next()) {
            quantity += t.FieldByName("Amount").AsFloat();
            value += t.FieldByName("Value").AsFloat();
        }
        if (t.BookmarkValid(current))
            t.GotoBookmark(current);
    }
    const common::ClientSession& s = common::CurrentSession();
    DBEdit1.SetText(core::FormatFloat(s.QuantityMask, quantity));
    DBEdit2.SetText(core::FormatFloat(s.AmountMask, value));
}

bool ShopDocumentFrame::Refuse(const std::string& text, ui::Control& focus) {
    return RefuseOn(*this, text, focus);
}

// Handled keys are zeroed so that they are not processed again. F2 goes through the button's Click
// and so runs the same handler as the mouse.
void ShopDocumentFrame::FormKeyUp(int& key) {
    if (key == ui::VK_F2) {
        key = 0;
        BitBtn1.Click();
    } else if (key == ui::VK_ESCAPE) {
        key = 0;
        SpeedButton3Click();
    }
}

// Gives no value for text that is not a date; callers must handle that case, as RowsCarryVat does
// by answering false.
std::optional<core::DateTime> ShopDocumentFrame::AccountingDate() const {
    return ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
}

// Worked out anew on each call from the firm's VAT state and the date now in the field, so
// changing the accounting date can change the answer for the same rows.
bool ShopDocumentFrame::RowsCarryVat() const {
    const auto d = AccountingDate();
    return d && CarriesVat(ReadFirmVatState(), *d);
}

// The date itself is checked before its period, and the period check runs only on a date that
// passed. This method empties the field only when the period is refused.
void ShopDocumentFrame::MaskEdit2Exit() {
    const std::string text = core::Trim(MaskEdit2.Text());
    if (const std::string refusal = documents::CheckAccountingDate(text); !refusal.empty()) {
        Refuse(refusal, MaskEdit2);
        return;
    }
    if (!common::CheckAllowedPeriod(text)) {
        MaskEdit2.SetText("");
        SetActiveControl(&MaskEdit2);
    }
}

void ShopDocumentFrame::MaskEdit1Exit() {
    const std::string text = core::Trim(MaskEdit1.Text());
    // The shared date check asks only that a document date given is not after the accounting
    // date.
    if (documents::DateTextBlank(text))
        return;
    // A true result means the text failed the check, the reverse of the other checks here. The
    // field is emptied and the comparison with the accounting date is skipped.
    if (common::CheckValueType(text, 'D', true)) {
        MaskEdit1.SetText("");
        SetActiveControl(&MaskEdit1);
        return;
    }
    // With an accounting date of 10.03.2020, a document date of 12.03.2020 is refused and cleared,
    // while 10.03.2020 stays.
    const std::string refusal =
        documents::CheckDocumentDate(ledger::ParseDocumentDate(text), AccountingDate());
    if (!refusal.empty()) {
        MaskEdit1.SetText("");
        Refuse(refusal, MaskEdit1);
    }
}

// MaskEdit1Exit lets a blank date pass, so it is asked for here. Only the first missing field is
// reported, and the warehouse is checked only in windows that set givingWarehouse_.
void ShopDocumentFrame::DBEdit1Enter() {
    if (documents::DateTextBlank(core::Trim(MaskEdit1.Text())))
        Refuse("Не е попълнено поле \"Дата\" !", MaskEdit1);
    else if (givingWarehouse_ && core::Trim(givingWarehouse_->Text()).empty())
        Refuse("Не е попълнено поле \"Склад\" !", *givingWarehouse_);
}

// An empty number counts as free and the register is not queried, so a window that requires a
// number must check for that separately.
bool ShopDocumentFrame::NumberIsFree() {
    const std::string number = core::Trim(Edit2.Text());
    return number.empty() || !common::DocNumberExists(register_, number, "DBSys");
}

void ShopDocumentFrame::Edit2Exit() {
    if (!NumberIsFree())
        Refuse(numberTaken_, Edit2);
}

bool ShopDocumentFrame::CheckCatalogueField(ui::Edit& field, ui::Label& name,
                                            ShopCatalogue catalogue) {
    const std::string code = core::Trim(field.Text());
    // The old name is cleared before the lookup, so it can never stand beside an emptied or
    // unknown code.
    name.SetCaption("");
    // Empty passes here; whether the field is required is left to the save's checks.
    if (code.empty())
        return true;
    const CatalogueNames n = CatalogueNamesOf(catalogue);
    std::string res;
    if (common::KartNoToName("DBKart", n.Table, n.NameField, code, res, true)) {
        name.SetCaption(res);
        return true;
    }
    field.SetText("");
    return Refuse(UnknownCodeMessage(catalogue), field);
}

// Warehouse and Shop share the last list, as they share a table. The chosen code goes through the
// same check as a typed one, which also fills in the name.
void ShopDocumentFrame::PickCatalogueCode(ui::Edit& field, ui::Label& name,
                                          ShopCatalogue catalogue) {
    std::string res;
    const std::string init = core::Trim(field.Text());
    if (catalogue == ShopCatalogue::Mol)
        common::ShowMolHelp(field, "", res);
    else if (catalogue == ShopCatalogue::SourceCode)
        common::ShowHelpList(init, "DBKart", "KodMag", "id", CatalogueNamesOf(catalogue).NameField,
                             "", "", "", 6, 67, 676, "676. Код на приход в магазина", "", 320, res);
    else
        common::ShowHelpList(init, "DBkart", "Skld", "Id", "text_text", "", "", "", 4, 702, 756,
                             "756. Картотека - Складове", "", 320, res);
    // Nothing was chosen, so the code and name already in the window stay.
    if (res.empty())
        return;
    field.SetText(res);
    if (CheckCatalogueField(field, name, catalogue)) {
        SetActiveControl(&field);
        SelectNext();
    }
}

// The handlers keep references to `field` and `name`, so both must live as long as the window, as
// its own member controls do.
void ShopDocumentFrame::BindCatalogueField(ui::Edit& field, ui::Label& name,
                                           ShopCatalogue catalogue) {
    BindPickKeys(field,
                 [this, &field, &name, catalogue] { PickCatalogueCode(field, name, catalogue); });
    field.OnExit = [this, &field, &name, catalogue](ui::Component&) {
        CheckCatalogueField(field, name, catalogue);
    };
}

ui::DBGridColumn MaskedColumn(const char* field, const char* title, const std::string& mask) {
    ui::DBGridColumn c{field, title};
    c.DisplayFormat = mask;
    return c;
}

// Each step can stop the save before anything is sent: the accounts, the window's checks of
// accounts and fields, then the creation of the record set. CheckSaveFields runs only if
// CheckAccounts agreed. Sending comes last because success closes this window, so no code that
// uses its members belongs after it.
void ShopDocumentFrame::BitBtn1Click() {
    // Without the shop's accounts nothing can be posted: said first, naming where they are set.
    const auto accounts = ReadShopAccountsOfFirm();
    if (!accounts) {
        ui::ShowMessageDialog(kShopAccountsMissing, ui::mtWarning, kShopCaption, {ui::mbOK});
        return;
    }
    if (!CheckAccounts(*accounts) || !CheckSaveFields())
        return;
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    AppendRecords(*records, *accounts);
    Rows().First();
    SendDocument(records, *stream);
}

bool ShopDocumentFrame::SendDocument(std::unique_ptr<data::MemTable>& records,
                                     data::MemoryStream& stream) {
    return documents::SaveDocumentAndReopen(*this, records, stream,
                                            AccountingDate().value_or(core::DateTime()), 2015, 706);
}

void ShopDocumentFrame::SpeedButton4Click() {
    documents::StornoDocument(ned_, false, 0, 0, 0, 0, core::DateTime());
    if (closesAfterReversal_) {
        // Without this, Close would ask the exit question about rows that have just been dealt
        // with by the reversal.
        ForgetTypedWork();
        Close();
    }
}

// Goes through Close, so the question about unsaved rows is asked here as for any other way out.
void ShopDocumentFrame::SpeedButton3Click() {
    Close();
}

} // namespace shop
