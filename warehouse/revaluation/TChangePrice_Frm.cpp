// The price-change document window: its layout, the lines through the line dialog, the save
// through the server, the reversal, the extraction and the spreadsheet import.
#include "warehouse/revaluation/TChangePrice_Frm.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/ServerAccess.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentKinds.h"
#include "documents/ExtractedDocuments.h"
#include "documents/LineEntry.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/UserInput.h"
#include "warehouse/posting/PriceChangeRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/revaluation/TChangePriceRow_Frm.h"

namespace warehouse {

namespace {

namespace le = documents::line_entry;
namespace pc = price_change_rows;

// The main window opens the next document of the group's feature after a save.
constexpr int kPriceChangeReopenMessage = 2015;
// Travels with the reopen message after a save, next to the document kind.
constexpr int kPriceChangeMenuGroup = 703;

// Without an owner the window is released from its smart pointer and no owner frees it; its
// OnClose asks for it to be freed. With an owner it becomes an MDI child.
ui::Form& NewPriceChangeWindow(ui::Component* owner) {
    if (owner == nullptr)
        return *ui::MakeForm<TChangePrice_Frm>().release();
    TChangePrice_Frm& f = ui::CreateForm<TChangePrice_Frm>(*owner);
    f.SetFormStyle(ui::FormStyle::MDIChild);
    return f;
}

// Called for a stored document of this kind: fills a new window from its records and shows it. A
// document without price lines gives false, and the window is released without having been shown.
bool LoadExtractedPriceChange(const documents::ExtractedDocument& doc) {
    if (doc.Records == nullptr)
        return false;
    auto& f = static_cast<TChangePrice_Frm&>(NewPriceChangeWindow(ui::App().MainForm()));
    if (!f.LoadStoredRows(*doc.Records, doc.Year, doc.Month, doc.Sar1, doc.Sar2)) {
        f.Release();
        return false;
    }
    f.Show();
    return true;
}

} // namespace

// Sets up the window around Table1, which holds the lines in memory: the grid shows them, the line
// dialog changes them, and saving, import and extraction go through the same rows. No document is
// read here; a stored one is filled in afterwards by LoadStoredRows.
TChangePrice_Frm::TChangePrice_Frm(ui::Component* owner) : ui::Form(owner, "ChangePrice_Frm") {
    // The tag carries the document kind, which saving, reversal and extraction pass on through
    // Tag().
    SetTag(kPriceChangeNed);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    MaskEdit1.SetEditMask("!99/99/0000;1;_");
    MaskEdit1.SetMaxLength(10);
    Edit1.SetMaxLength(20);
    const std::pair<ui::BitBtn*, const char*> captions[] = {
        {&BitBtn3, "Въвеждане"}, {&BitBtn7, "Корекция"},       {&BitBtn8, "Изтриване"},
        {&BitBtn1, "Запис"},     {&BitBtn2, "Изход"},          {&BitBtn4, "Сторно"},
        {&BitBtn5, "Извличане"}, {&BitBtn6, "Импорт от Excel"}};
    for (const auto& [button, text] : captions)
        button->SetCaption(text);

    Table1.Name = "Table1";
    // Lines and SetLine reach these fields by name, so a renamed field must be changed there too.
    // The definitions have to stand before CreateDataSet builds the table from them.
    Table1.FieldDefs() = {
        {"PriceList", data::FieldType::String, 10}, {"PriceListName", data::FieldType::String, 80},
        {"IdMat", data::FieldType::String, 30},     {"MatName", data::FieldType::String, 120},
        {"NewPrice", data::FieldType::Float},       {"Valuta", data::FieldType::String, 10},
        {"FromDate", data::FieldType::String, 10}};
    Table1.CreateDataSet();
    std::vector<ui::DBGridColumn> columns = {
        {"PriceList", "Ценова листа №", 77}, {"PriceListName", "Наименование", 195},
        {"IdMat", "Материал/Стока", 92},     {"MatName", "Наименование", 192},
        {"NewPrice", "Нова цена", 81},       {"Valuta", "Вид валута", 0},
        {"FromDate", "Валида от", 81}};
    // Index 4 is the NewPrice column; moving the columns about means moving this index as well.
    columns[4].DisplayFormat = common::CurrentSession().PriceMask;
    DBGrid1.SetColumns(std::move(columns));
    // Lines change through the dialog, whose checks typing straight into the grid would bypass.
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetDataSet(&Table1);

    ui::RowLayout top(Panel1);
    top.Place(Label1, "Дата", MaskEdit1, 11, 0, 0);
    top.Place(Label2, "Номер документ", Edit1, 12, 0, 1);
    top.PlaceFree({{&BitBtn3}, {&BitBtn7}, {&BitBtn8}}, 0, 2);
    top.SizeToFit(Panel1);
    ui::RowLayout bottom(Panel2);
    bottom.PlaceFree({{&BitBtn1}, {&BitBtn4}, {&BitBtn5}, {&BitBtn6}}, 0);
    bottom.PlaceButtons({&BitBtn2}, 0);
    bottom.SizeToFit(Panel2);
    ui::RowLayout rows(*this, 0);
    rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, 0, 0, rows.RowsFor(Panel1.Height()));
    const int gridRow = rows.RowsFor(Panel1.Height());
    // The grid takes 12 layout rows, and the lower panel starts at gridRow + 12; the two numbers
    // must change together.
    rows.PlaceFree({{&DBGrid1, 104}}, gridRow, 0, 12);
    rows.PlaceFree({{&Panel2, ui::RowLayout::kOwnSize}}, gridRow + 12, 0,
                   rows.RowsFor(Panel2.Height()));
    rows.SizeToFit(*this);

    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn7.OnClick = [this](ui::Component&) { BitBtn7Click(); };
    BitBtn8.OnClick = [this](ui::Component&) { BitBtn8Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn5.OnClick = [this](ui::Component&) { BitBtn5Click(); };
    BitBtn6.OnClick = [this](ui::Component&) { BitBtn6Click(); };
    DBGrid1.OnDblClick = [this](ui::Component&) { BitBtn7Click(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_ESCAPE) {
            key = 0;
            BitBtn2Click();
        }
    };
    OnClose = [this](ui::Component&, ui::CloseAction& action) {
        // The grid lets go of Table1 before the window is freed, so it does not draw from a table
        // that is going away.
        DBGrid1.SetDataSet(nullptr);
        action = ui::CloseAction::Free;
    };
    // Changes to the lines do not show in an edit field, so the question before closing also
    // consults linesChanged_. ForgetTypedWork is called where the window should close without
    // asking.
    documents::AskBeforeDroppingWork(*this, [this] { return linesChanged_; });
    SetActiveControl(&MaskEdit1);
}

TChangePrice_Frm::~TChangePrice_Frm() {
    // Repeated here for a window destroyed without OnClose having run, such as one released after
    // a failed load.
    DBGrid1.SetDataSet(nullptr);
}

std::optional<core::DateTime> TChangePrice_Frm::DocDate() const {
    // Blank, incomplete or impossible dates give an empty result, which callers treat as no date.
    return core::TryStrToDate(core::Trim(MaskEdit1.Text()));
}

// ---- Lines ----

std::vector<PriceChangeLine> TChangePrice_Frm::Lines() {
    std::vector<PriceChangeLine> lines;
    // The walk moves the table's cursor; the bookmark puts it back, so the user's selected row
    // stays selected and BitBtn7Click can rely on it. An empty table may have no valid bookmark,
    // hence the test at the end.
    const auto mark = Table1.GetBookmark();
    for (Table1.First(); !Table1.Eof(); Table1.Next()) {
        PriceChangeLine l;
        l.PriceList = le::FieldText(Table1, "PriceList");
        l.PriceListName = le::FieldText(Table1, "PriceListName");
        l.IdMat = le::FieldText(Table1, "IdMat");
        l.MatName = le::FieldText(Table1, "MatName");
        l.NewPrice = Table1.FieldByName("NewPrice").AsFloat();
        l.Valuta = le::FieldText(Table1, "Valuta");
        l.FromDate = le::FieldText(Table1, "FromDate");
        lines.push_back(std::move(l));
    }
    if (Table1.BookmarkValid(mark))
        Table1.GotoBookmark(mark);
    return lines;
}

// Writes into the current row and neither opens nor posts it: the table must already be in Append
// or Edit, as in AddLine and BitBtn7Click.
void TChangePrice_Frm::SetLine(const PriceChangeLine& line) {
    Table1.FieldByName("PriceList").SetAsString(line.PriceList);
    Table1.FieldByName("PriceListName").SetAsString(line.PriceListName);
    Table1.FieldByName("IdMat").SetAsString(line.IdMat);
    Table1.FieldByName("MatName").SetAsString(line.MatName);
    Table1.FieldByName("NewPrice").SetAsFloat(line.NewPrice);
    Table1.FieldByName("Valuta").SetAsString(line.Valuta);
    Table1.FieldByName("FromDate").SetAsString(line.FromDate);
}

// Adds without checking the line or the limit, which callers do beforehand. It also marks the
// lines as changed, so a load has to reset that mark afterwards.
void TChangePrice_Frm::AddLine(const PriceChangeLine& line) {
    le::WriteRow(Table1, [&] {
        Table1.Append();
        SetLine(line);
        Table1.Post();
    });
    linesChanged_ = true;
}

// The line goes in as the dialog's starting value and comes back replaced on OK; on cancel it is
// left as it was.
bool TChangePrice_Frm::EditLine(PriceChangeLine& line) {
    auto d = ui::MakeForm<TChangePriceRow_Frm>();
    // Hands over the document's date as it stands now, since the line's day is checked against it;
    // without a date that check is left out.
    d->DocDate = DocDate();
    d->SetLine(line);
    if (d->ShowModal() != ui::mrOk)
        return false;
    line = d->Line();
    return true;
}

void TChangePrice_Frm::BitBtn3Click() {
    // Tested before the dialog opens, so nobody fills in a line that can't be added.
    if (Table1.RecordCount() >= static_cast<int>(kMaxPriceChangeLines)) {
        le::Warn("Документът не може да има повече от " + std::to_string(kMaxPriceChangeLines) +
                 " реда!");
        return;
    }
    PriceChangeLine line;
    // The day of the document, or of the line before, as the day the price is valid from.
    line.FromDate = core::Trim(MaskEdit1.Text());
    // A half-typed date is not passed on; the line then starts with an empty day.
    if (!core::TryStrToDate(line.FromDate))
        line.FromDate.clear();
    if (EditLine(line))
        AddLine(line);
}

void TChangePrice_Frm::BitBtn7Click() {
    if (Table1.IsEmpty()) {
        le::Warn("Няма въведени редове!");
        return;
    }
    const auto lines = Lines();
    // RecNo counts from 1 and the vector from 0: record 3 is lines[2]. The range test also covers
    // a table that reports no current record.
    const int at = Table1.RecNo();
    if (at < 1 || at > static_cast<int>(lines.size()))
        return;
    PriceChangeLine line = lines[at - 1];
    if (!EditLine(line))
        return;
    // The cursor still stands on the chosen row, because Lines restored it, so Edit changes the
    // line that was shown.
    le::WriteRow(Table1, [&] {
        Table1.Edit();
        SetLine(line);
        Table1.Post();
    });
    linesChanged_ = true;
}

void TChangePrice_Frm::BitBtn8Click() {
    if (Table1.IsEmpty()) {
        le::Warn("Няма въведени редове!");
        return;
    }
    if (ui::AskYesNo("Изтриване на реда?") == ui::mrYes) {
        Table1.Delete();
        linesChanged_ = true;
    }
}

// ---- Save ----

bool TChangePrice_Frm::BitBtn1Click() {
    // The date, the presence of lines and each line are checked before a number is drawn, so a
    // refused document uses up no number.
    const auto date = DocDate();
    if (!date) {
        le::Warn("Липсва дата на документа!");
        le::TryFocus(MaskEdit1);
        return false;
    }
    const auto lines = Lines();
    if (lines.empty()) {
        le::Warn("Няма въведени редове!");
        le::TryFocus(BitBtn3);
        return false;
    }
    // The lines passed these rules when entered, but the date may have changed since: a line valid
    // from 10.03 no longer fits once the document is moved back to 05.03. The message counts lines
    // from 1.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (const auto refusal = PriceLineRefusal(lines[i], date)) {
            le::Warn(refusal->Text + " (ред " + std::to_string(i + 1) + ")");
            return false;
        }
    auto& session = common::CurrentSession();
    try {
        // A typed number is kept if the register does not have it yet; an empty one is drawn from
        // the counter.
        std::string number = StoredDocumentNumber(Edit1.Text());
        if (number.empty()) {
            const auto drawn = common::DrawDocumentNumber(kPriceChangeCounter, kPriceChangeRegister,
                                                          "", 0, false, "", "");
            if (!drawn)
                return false;
            number = *drawn;
            // Put into the field so that, if the save fails, the next attempt uses this number
            // instead of drawing another.
            Edit1.SetText(number);
        } else if (common::DocNumberExists(kPriceChangeRegister, number, "FBDATA")) {
            le::Warn("Съществува документ с номер " + number);
            le::TryFocus(Edit1);
            return false;
        }
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return false;
        const std::string dateText = core::FormatDateTime("dd.MM.yyyy", *date);
        // Records are numbered from 1 in line order. Each one repeats the document's date and
        // number, because there is no separate header record; LoadStoredRows takes them from the
        // first line it meets.
        std::int64_t no = 1;
        for (const PriceChangeLine& l : lines) {
            pc::PriceLineWriter w;
            w.SetDataDoc(dateText).SetNDoc(number).SetPriceList(l.PriceList);
            w.SetPriceListName(l.PriceListName).SetIdMat(l.IdMat).SetMatName(l.MatName);
            w.SetNewPrice(l.NewPrice).SetValuta(l.Valuta).SetFromDate(l.FromDate);
            records->AppendRecord({no++, w.TipRec(), w.Sud()});
        }
        // Disabled during the save so that a second click can't send the document twice. The
        // refusal below and the catch block both enable it again, which lets the user retry.
        BitBtn1.SetEnabled(false);
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        if (!documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, Tag(), size, sar1,
                                              sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                              core::DateTime())) {
            BitBtn1.SetEnabled(true);
            return false;
        }
        // Both archive numbers come back from the save and are kept in the session.
        session.Sar1 = sar1;
        session.Sar2 = sar2;
        // Must come before Close, which would otherwise ask about losing work that has just been
        // saved.
        ForgetTypedWork();
        // The document has no print: the archive numbers are shown, no print is offered.
        documents::AfterDocumentSaved(false, "", "", *date, Tag(), sar1, sar2, "");
        Close();
        // Posted to the main window and not called directly, so the next document opens after this
        // handler has finished. Nothing after Close uses the members of this window.
        if (ui::Form* main = ui::App().MainForm())
            ui::App().PostMessage(*main, kPriceChangeReopenMessage, kPriceChangeMenuGroup,
                                  kPriceChangeNed);
        return true;
    } catch (const std::exception& e) {
        // A failing server call: the window keeps its header and lines.
        BitBtn1.SetEnabled(true);
        le::Warn(e.what());
        return false;
    }
}

void TChangePrice_Frm::BitBtn2Click() {
    Close(); // typed work asks first
}

// ---- Reversal, extraction, import ----

void TChangePrice_Frm::BitBtn4Click() {
    // A window filled from a stored document reverses that very document by its archive position.
    // One with a newly typed document passes zeros and an empty date, naming no particular
    // document.
    if (loaded_)
        documents::StornoDocument(Tag(), true, loaded_->Year, loaded_->Month, loaded_->Sar1,
                                  loaded_->Sar2, loaded_->Date);
    else
        documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

// With no number typed, the general extraction window opens. Otherwise the number is looked up in
// the price-change register, which gives the year, month and archive numbers needed to open the
// document.
void TChangePrice_Frm::BitBtn5Click() {
    const std::string number = StoredDocumentNumber(Edit1.Text());
    if (number.empty()) {
        documents::ShowExtractDocument(Tag(), 0, 0, "", "", "");
        return;
    }
    std::unique_ptr<data::MemTable> row;
    try {
        // A refused read and an unknown number share one message; an exception shows its own text.
        if (!common::ServerSqlTable("SELECT Year, Month, ArhNo1, ArhNo2 FROM DBSys.Prom_Cen "
                                    "WHERE NoIsk = :n",
                                    {{"n", number}}, 1, row) ||
            !row || row->IsEmpty()) {
            le::Warn("Няма документ за промяна на цени с номер " + number + "!");
            le::TryFocus(Edit1);
            return;
        }
    } catch (const std::exception& e) {
        le::Warn(e.what());
        return;
    }
    row->First();
    const auto field = [&](const char* name) { return row->FieldByName(name).AsLargeInt(); };
    // The stored document opens in a window of its own. This one closes just when it holds no
    // lines, so lines already entered are not lost to an extraction.
    if (documents::LoadExtractedDocument(
            Tag(), static_cast<int>(field("Year")), static_cast<int>(field("Month")),
            std::to_string(field("ArhNo1")), std::to_string(field("ArhNo2")), "") &&
        Table1.IsEmpty()) {
        ForgetTypedWork(); // the number was typed only to open the stored document
        Close();
    }
}

bool TChangePrice_Frm::LoadStoredRows(data::DataSet& records, int year, int month,
                                      std::int64_t sar1, std::int64_t sar2) {
    // Whatever lines the window held are dropped first. False means no price line was among the
    // records; the table is then empty and loaded_ is not set.
    Table1.EmptyDataSet();
    bool head = false;
    for (records.First(); !records.Eof(); records.Next()) {
        const std::int64_t kind = records.FieldByName("TipRec").AsLargeInt();
        // A stored document may hold records of other kinds, which FromSud is not given.
        if (!pc::PriceLineRow::IsKind(kind))
            continue;
        const auto r = pc::PriceLineRow::FromSud(kind, records.FieldByName("No").AsLargeInt(),
                                                 records.FieldByName("SUD").AsString());
        // The header is taken from the first price line and the later repeats are ignored.
        if (!head) {
            head = true;
            MaskEdit1.SetText(r.DataDoc());
            Edit1.SetText(r.NDoc());
        }
        PriceChangeLine l;
        l.PriceList = core::Trim(r.PriceList());
        l.PriceListName = r.PriceListName();
        l.IdMat = core::Trim(r.IdMat());
        l.MatName = r.MatName();
        // The stored price is text; if it can't be read as an amount the line gets 0.
        l.NewPrice = core::ParseAmountDef(core::Trim(r.NewPriceText()), 0);
        l.Valuta = core::Trim(r.Valuta());
        l.FromDate = core::Trim(r.FromDate());
        AddLine(l);
    }
    if (!head)
        return false;
    Table1.First();
    // Remembers where the document is archived, for a later reversal. The date is read back from
    // the field filled above, so an unreadable one becomes an empty date.
    loaded_ = Stored{year, month, sar1, sar2, DocDate().value_or(core::DateTime())};
    // These two resets must follow the filling: AddLine has marked the lines as changed, and
    // without them closing a document that was merely opened would ask about unsaved work.
    ui::ClearUserEdited(*this);
    linesChanged_ = false;
    return true;
}

// Takes all of the sheet's lines or none: they are gathered in a list first and reach the table
// after the last one has passed. The columns are, in order, price list, article, price, currency
// and the day it is valid from.
bool TChangePrice_Frm::ImportSheet(const common::SheetRows& rows) {
    std::vector<PriceChangeLine> lines;
    const auto date = DocDate();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        // Rows can differ in length; a cell past the end of its row reads as empty.
        const auto cell = [&r](std::size_t c) {
            return c < r.size() ? core::Trim(r[c]) : std::string();
        };
        double price = 0;
        // The price cell alone decides whether a row is data, so the codes in a passed-over row
        // are not checked either.
        if (cell(2).empty() || !le::Number(cell(2), price))
            continue; // a heading or an empty row
        PriceChangeLine l;
        l.PriceList = cell(0);
        l.IdMat = cell(1);
        l.NewPrice = price;
        l.Valuta = cell(3);
        // A row without a day takes the document's date as it stands in the field.
        l.FromDate = cell(4).empty() ? core::Trim(MaskEdit1.Text()) : cell(4);
        // The same two checks as in the line dialog, in the same order. The second also fills in
        // the names, which the sheet does not carry.
        auto problem = PriceLineRefusal(l, date);
        if (!problem)
            problem = CheckPriceLineCodes(l);
        if (problem) {
            // Counts rows of the file, passed-over ones included: with a heading on top, a fault
            // in the second price line is reported as row 3.
            le::Warn(problem->Text + " (ред " + std::to_string(i + 1) + " на файла)");
            return false;
        }
        lines.push_back(std::move(l));
        // Counts the lines already in the table as well, and stops at the first one too many,
        // before further codes are looked up on the server.
        if (lines.size() + static_cast<std::size_t>(Table1.RecordCount()) > kMaxPriceChangeLines) {
            le::Warn("Документът не може да има повече от " + std::to_string(kMaxPriceChangeLines) +
                     " реда!");
            return false;
        }
    }
    if (lines.empty()) {
        le::Warn("Във файла няма редове с цени!");
        return false;
    }
    for (const auto& l : lines)
        AddLine(l);
    // Brings the grid back to the top, as adding leaves it on the last new line.
    Table1.First();
    return true;
}

void TChangePrice_Frm::BitBtn6Click() {
    std::string file;
    // A cancelled dialog or a blank file name ends the import with no message.
    if (!ui::OpenFileDialog("", "Excel|*.xls;*.xlsx", true, file) || core::Trim(file).empty())
        return;
    common::SheetRows rows;
    try {
        rows = common::ReadSpreadsheet(file);
    } catch (const common::SheetTooLarge& e) {
        le::Warn(e.what());
        return;
    } catch (const std::exception&) {
        le::Warn("Файлът не може да бъде отворен!\r\nВероятно е отворен от друго приложение или "
                 "е в неподходящ формат!");
        return;
    }
    ImportSheet(rows);
}

void RegisterPriceChangeWindow() {
    // Two registrations lead to the same window: the feature opens an empty one, and the document
    // kind ties kPriceChangeNed to LoadExtractedPriceChange, which opens one filled from the
    // archive.
    features::RegisterFeatureForm("TChangePrice_Frm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      return NewPriceChangeWindow(owner);
                                  });
    documents::DocumentKind kind;
    kind.Ned = kPriceChangeNed;
    kind.Name = "документ за промяна на цени";
    kind.Extraction = {1, 703, kPriceChangeNed, &LoadExtractedPriceChange};
    documents::RegisterDocumentKind(kind);
}

} // namespace warehouse
