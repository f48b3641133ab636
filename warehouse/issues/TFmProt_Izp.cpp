// The protocol of goods issued by invoice: its dates and number checks, its two sources of
// lines, its records and its save.
#include "warehouse/issues/TFmProt_Izp.h"

#include <exception>

#include "common/DocumentNumbers.h"
#include "common/KeyboardHelpers.h"
#include "common/LineKindMenu.h"
#include "common/PeriodCheck.h"
#include "common/ServerTableSource.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "warehouse/DocumentHeaderBlock.h"
#include "warehouse/DocumentWindowParts.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/issues/IssueByInvoiceRecords.h"
#include "warehouse/issues/TFmStoki_9723.h"
#include "warehouse/issues/TfmFakturi_9723.h"
#include "warehouse/posting/IssueByInvoicePosting.h"
#include "warehouse/transfers/TransferLineFields.h"

namespace warehouse {

namespace {

// Runs the entry window of the protocol, from typed header to saved document. Lines gather in
// Table1, a borrowed table that the grid shows and that both line sources, the goods dialog and
// the invoice picker, write to. Nothing is sent until OkBtnClick, which checks lines, date and
// number in that order, turns the table into records and passes them to the server save. If the
// table could not be borrowed, Table1 stays null and the handlers that work on lines test for it.
constexpr int kIzpReopen = 2015;
constexpr int kIzpMenuGroup = 972;
constexpr int kIzpLineSign = 97231;
// The check on leaving the number field, the check at save and the drawing of a new number all use
// this register, so they agree on which numbers are taken.
constexpr const char* kIzpRegister = "S_ProtIzp";
constexpr const char* kIzpCounter = "Num_ProtIzp";
constexpr const char* kIzpUsedNumber = "Съществуващ номер протокол за изписване!";

} // namespace

TFmProt_Izp::TFmProt_Izp(ui::Component* owner) : ui::Form(owner, "TFmProt_Izp") {
    // StornoSBClick passes this tag on as the document type to reverse, so it must remain the
    // protocol's number.
    SetTag(kIssueByInvoiceNed);
    SetCaption("Протокол за предаване на стоки по фактура");
    // Only lines count as work to ask about; a typed date or number alone does not. The test for
    // null covers a window whose table could not be borrowed.
    documents::AskBeforeDroppingWork(
        *this, [this] { return Table1 && Table1->Active() && Table1->RecordCount() > 0; });
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    SetUpToolButtons(QuitSB, StornoSB);
    SetDateMasks({&SchDate, &MaskEditd});
    ENDoc.SetMaxLength(20);
    DBGrid1.SetReadOnly(true);
    btnnew.SetCaption("Въвеждане");
    EdBtn.SetCaption("Корекция");
    EdBtn.Hide();
    delBtn.SetCaption("Изтриване");
    OkBtn.SetCaption("Запис");

    ui::RowLayout tools(*this, 4);
    tools.PlaceFree({{&QuitSB, 10}, {&StornoSB, 10}}, 0);
    DocumentHeaderBlock header(*this, tools.Height() - 8);
    header.PlaceDates({{Label1, "Счетоводна дата", SchDate, 11, &SpeedButton1},
                       {Label2, "№ протокол", ENDoc, 14},
                       {Label3, "Дата ", MaskEditd, 11, &SpeedButton2}});
    ui::RowLayout rows(*this, header.Height() - 8);
    rows.SetMinWidth(header.Width());
    rows.PlaceFree({{&DBGrid1, 96}}, 0, 0, 10);
    rows.PlaceFree({{&btnnew, 14}, {&delBtn, 14}}, 10, 0);
    rows.PlaceButtons({&OkBtn}, 10);
    // Correction stands where deletion does; the window shows one of them.
    EdBtn.SetBounds(delBtn.Left(), delBtn.Top(), delBtn.Width(), delBtn.Height());
    rows.SizeToFit(*this);

    const auto on = [this](void (TFmProt_Izp::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    SchDate.OnExit = on(&TFmProt_Izp::SchDateExit);
    SchDate.OnKeyPress = [this](ui::Component&, char32_t& key) { SchDateKeyPress(SchDate, key); };
    MaskEditd.OnExit = on(&TFmProt_Izp::MaskEditdExit);
    MaskEditd.OnKeyPress = [this](ui::Component&, char32_t& key) {
        SchDateKeyPress(MaskEditd, key);
    };
    // A date picked from the calendar gets the same check as one typed and left, because the
    // calendar is given the field's exit handler to run.
    BindCalendar(SpeedButton1, SchDate, [this] { SchDateExit(); });
    BindCalendar(SpeedButton2, MaskEditd, [this] { MaskEditdExit(); });
    ENDoc.OnExit = on(&TFmProt_Izp::ENDocExit);
    btnnew.OnClick = on(&TFmProt_Izp::btnnewClick);
    delBtn.OnClick = on(&TFmProt_Izp::delBtnClick);
    OkBtn.OnClick = on(&TFmProt_Izp::OkBtnClick);
    StornoSB.OnClick = on(&TFmProt_Izp::StornoSBClick);
    QuitSB.OnClick = on(&TFmProt_Izp::QuitSBClick);

    // On failure the window still opens, with its buttons bound but the grid without data. This
    // step comes after the event binding so that the early return leaves no button dead.
    if (!common::BorrowServerTable(Table1, "W9723", true, 0) || !Table1) {
        ui::ShowPlainMessage("Borrow error");
        return;
    }
    Table1->Name = "RW9723";
    DBGrid1.SetColumns({{"Skld", "Склад", 50},
                        {"Mat_Usl", "Код", 90},
                        {"Text", "Наименование", 220},
                        {"Mrka1T", "Мярка", 50},
                        {"Kol1", "Количество", 80},
                        {"Suma", "Стойност", 80},
                        {"An1_X", "Клиент", 70},
                        {"An2_X", "Фактура", 80}});
    DBGrid1.SetDataSet(Table1.get());
}

TFmProt_Izp::~TFmProt_Izp() {
    // Table1 is declared after DBGrid1 and members are destroyed in reverse order, so the table
    // goes first. Detaching it here keeps the grid from holding a pointer to a destroyed table.
    DBGrid1.SetDataSet(nullptr);
}

void TFmProt_Izp::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// ---- Dates and number --------------------------------------------------------------------

void TFmProt_Izp::SchDateExit() {
    // A blank date passes, so the user can move through the form freely; the save is where a date
    // becomes compulsory.
    if (DateFieldBlank(SchDate.Text()))
        return;
    if (!common::CheckAccountingPeriod(SchDate.Text(), Period, false)) {
        SchDate.Clear();
        SetActiveControl(&SchDate);
    }
}

// The document date may stay blank, and it is stored as typed. SchDate is handed over as well
// because the check takes both dates.
void TFmProt_Izp::MaskEditdExit() {
    CheckDocumentDateField(*this, MaskEditd, SchDate, BlankDocumentDate::Allowed);
}

void TFmProt_Izp::SchDateKeyPress(ui::MaskEdit& field, char32_t& key) {
    if (TypeToday(field, key))
        SelectNext(true);
}

// An early warning only: a blank number is left for the save to draw, and a failed lookup shows
// its message without clearing the field.
void TFmProt_Izp::ENDocExit() {
    const std::string number = core::Trim(ENDoc.Text());
    if (number.empty())
        return;
    try {
        if (common::DocNumberExists(kIzpRegister, number)) {
            ui::ShowPlainMessage(kIzpUsedNumber);
            ENDoc.Clear();
            SetActiveControl(&ENDoc);
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
}

// ---- Lines -------------------------------------------------------------------------------

void TFmProt_Izp::AddGoodsLines(int kind) {
    if (!Table1)
        return;
    // A blank or unreadable accounting date becomes a default DateTime, so lines can be entered
    // before the date is filled in.
    const core::DateTime date =
        core::TryStrToDate(core::Trim(SchDate.Text())).value_or(core::DateTime());
    std::string warehouse;
    // Each confirmed line opens the dialog again until it is cancelled. The warehouse starts empty
    // and is then taken from the line just added, which is why the cursor is first moved to the
    // last row.
    while (EditIssueByInvoiceLine(kIzpLineSign, *Table1, kind, date, true, warehouse)) {
        Table1->Last();
        warehouse = LineText(*Table1, "Skld");
    }
}

void TFmProt_Izp::AddInvoiceLines() {
    if (!Table1)
        return;
    auto dlg = ui::MakeForm<TfmFakturi_9723>();
    dlg->SData = core::TryStrToDate(core::Trim(SchDate.Text())).value_or(core::DateTime());
    // The picker gets a plain pointer and the window keeps ownership. ShowModal returns before the
    // table can go away, so the pointer stays valid while the dialog uses it.
    dlg->TempTB = Table1.get();
    dlg->ShowModal();
}

// The menu returns after each batch, so goods lines and invoice lines can be mixed in one
// protocol. Exit, 0 or a kind not handled here ends the loop.
void TFmProt_Izp::btnnewClick() {
    for (;;) {
        const int kind = common::ChooseLineKind(true, true, true, false, true, false, false,
                                                "Изписване...", false, "По фактура", this);
        if (kind == common::lkExit || kind == 0)
            return;
        if (kind == common::lkByProtocol)
            AddInvoiceLines();
        else if (kind == common::lkMaterials || kind == common::lkGoods ||
                 kind == common::lkProducts)
            AddGoodsLines(kind);
        else
            return;
    }
}

void TFmProt_Izp::delBtnClick() {
    if (!Table1 || Table1->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма данни за изтриване!");
        return;
    }
    // Removes the grid's current row from the table in memory; no server call is made.
    if (ui::AskYesNo("Сигурни ли сте, че желаете изтриване?") == ui::mrYes)
        Table1->Delete();
}

// ---- Save --------------------------------------------------------------------------------

void TFmProt_Izp::AppendRecords(const std::string& number, data::DataSet& records) {
    AppendIssueByInvoiceRecords(SchDate.Text(), number, MaskEditd.Text(), *Table1, records);
}

void TFmProt_Izp::OkBtnClick() {
    if (!Table1 || Table1->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    // Parsed again at save because the exit check lets a blank field through. Without a date the
    // focus moves to the field and no message is shown.
    const auto date = core::TryStrToDate(core::Trim(SchDate.Text()));
    if (!date) {
        SetActiveControl(&SchDate);
        return;
    }
    try {
        std::string number = core::Trim(ENDoc.Text());
        if (!number.empty()) {
            // A typed number may have been taken since it was entered.
            if (common::DocNumberExists(kIzpRegister, number)) {
                ui::ShowPlainMessage(kIzpUsedNumber);
                ENDoc.Clear();
                SetActiveControl(&ENDoc);
                return;
            }
        } else {
            // A number is drawn only when none was typed, and after the line and date checks, so a
            // refused entry does not reach the counter. An empty result stops the save.
            const auto drawn =
                common::DrawDocumentNumber(kIzpCounter, kIzpRegister, "", 0, false, "", "");
            if (!drawn)
                return;
            number = *drawn;
            // The drawn number is put in the field before saving. If the save then fails, the next
            // attempt finds it there, treats it as typed and checks it against the register
            // instead of drawing another.
            ENDoc.SetText(number);
        }
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        // The lines stay in the table: a refused save keeps every one of them.
        AppendRecords(number, *records);
        // The stream and the records are locals that live until this call returns. It is the last
        // step, so no code here reads the window's fields afterwards.
        documents::SaveDocumentAndReopen(*this, records, *stream, *date, kIzpReopen, kIzpMenuGroup);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
    }
}

void TFmProt_Izp::StornoSBClick() {
    // Only the document type is given; the other arguments are zeros and an empty date, so nothing
    // from the lines or header typed in this window is passed.
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

void TFmProt_Izp::QuitSBClick() {
    Close(); // typed work asks first
}

void RegisterIssueByInvoiceWindow() {
    features::RegisterFeatureForm("TFmProt_Izp",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the smart pointer is released, since
                                      // otherwise the form would be destroyed on return and the
                                      // reference would dangle. With an owner the form is created
                                      // under it and becomes an MDI child.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TFmProt_Izp>().release();
                                      TFmProt_Izp& f = ui::CreateForm<TFmProt_Izp>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace warehouse
