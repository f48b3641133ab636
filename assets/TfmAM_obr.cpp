// The window of the month's depreciation.
#include "assets/TfmAM_obr.h"

#include "assets/DepreciationEntries.h"
#include "assets/DepreciationProcessing.h"
#include "assets/posting/DepreciationRun.h"
#include "common/ClientSession.h"
#include "documents/DocumentRegister.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "reporting/DateAsks.h"

namespace assets {

namespace {

constexpr const char* kRunCaption = "PELVA '98";

double FieldNumber(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
}

} // namespace

TfmAM_obr::TfmAM_obr(ui::Component* owner) : ui::Form(owner, "fmAM_obr") {
    SetCaption("Амортизация");
    lbGodina.SetCaption("Година:");
    lbMesec.SetCaption("Месец:");
    lbTotal.SetCaption("ОБЩО:");
    lbEntries.SetCaption("Статии за месеца:");
    lbEntriesNote.SetCaption(std::string(kFirstEntryNote) + "\n" + kSecondEntryNote);
    lbEntriesNote.SetWordWrap(true);
    btnExport.SetCaption("Експорт към Excel");
    btnGenerate.SetCaption("Генериране на статиите");
    btnPrintEntries.SetCaption("Печат на статиите");
    btnExit.SetCaption("Изход");
    btnExit.SetCancel(true);
    DBGrid1.SetReadOnly(true);
    EntriesGrid.SetReadOnly(true);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&lbGodina, 16}, {&lbMesec, 20}}, 0);
    rows.PlaceFree({{&DBGrid1, 110}}, 1, 0, 12);
    rows.PlaceFree({{&lbTotal, 8}, {&MesTotal, 16}, {&AllTotal, 16}}, 13);
    rows.PlaceFree({{&lbEntries, 30}}, 14);
    rows.PlaceFree({{&EntriesGrid, 110}}, 15, 0, 6);
    rows.PlaceFree({{&lbEntriesNote, 110}}, 21, 0, 2);
    rows.PlaceButtons({&btnExport, &btnGenerate, &btnPrintEntries, &btnExit}, 23);
    SetBounds(0, 0, rows.Width(), rows.Height());
    MesTotal.SetAlignment(ui::TextAlignment::Right);
    AllTotal.SetAlignment(ui::TextAlignment::Right);
    DBGrid1.OnGetCellStyle = [](ui::DBGrid& grid, int row, const std::string&,
                                ui::DBGridCellStyle& style) {
        if (row == ui::DBGrid::kFooterRow)
            return;
        const auto number = [&](const char* name) {
            return core::ParseAmount(grid.FieldTextAt(row, name));
        };
        if (NoAmountThisMonth(number("Otch"), number("Mes_st"), number("Obsto")))
            style.FontColor = ui::clRed;
    };
    btnExport.OnClick = [this](ui::Component&) { btnExportClick(); };
    btnGenerate.OnClick = [this](ui::Component&) { btnGenerateClick(); };
    btnPrintEntries.OnClick = [this](ui::Component&) { btnPrintEntriesClick(); };
    btnExit.OnClick = [this](ui::Component&) { Close(); };
}

TfmAM_obr::~TfmAM_obr() {
    DBGrid1.SetDataSet(nullptr);
    EntriesGrid.SetDataSet(nullptr);
}

void TfmAM_obr::ShowEntries() {
    EntriesGrid.SetDataSet(nullptr);
    entries_ = ReadDepreciationEntries(year_, month_);
    EntriesGrid.SetDataSet(entries_.get());
    std::vector<ui::DBGridColumn> columns = {{"NStat", "№", 40},
                                             {"TextGroup", "Статия", 100},
                                             {"Debit", "Дебит", 160},
                                             {"Credit", "Кредит", 160},
                                             {"Suma", "Сума", 90}};
    columns.back().Alignment = ui::TextAlignment::Right;
    EntriesGrid.SetColumns(std::move(columns));
}

void TfmAM_obr::Fill(int year, int month, std::unique_ptr<data::MemTable> rows) {
    year_ = year;
    month_ = month;
    DBGrid1.SetDataSet(nullptr);
    rows_ = std::move(rows);
    lbGodina.SetCaption("Година: " + std::to_string(year));
    lbMesec.SetCaption("Месец: " + documents::MonthName(month));
    const std::string mask = common::CurrentSession().AmountMask;
    double mes = 0, all = 0;
    if (rows_) {
        for (rows_->First(); !rows_->Eof(); rows_->Next()) {
            mes += FieldNumber(*rows_, "Mes_st");
            all += FieldNumber(*rows_, "Obsto");
        }
        rows_->First();
        DBGrid1.SetDataSet(rows_.get());
    }
    std::vector<ui::DBGridColumn> columns = {
        {"Smetka", "Сметка", 60},   {"I_N", "Инв. №", 90},       {"Ime", "Наименование", 200},
        {"Otch", "Отч. ст-ст", 90}, {"Natrup", "Натрупана", 90}, {"Mes_st", "Месечна", 80},
        {"Obsto", "Общо", 90},      {"Zveno", "Звено", 60},      {"Mol", "МОЛ", 60},
        {"Procent", "%", 50}};
    for (auto& c : columns)
        if (c.FieldName == "Otch" || c.FieldName == "Natrup" || c.FieldName == "Mes_st" ||
            c.FieldName == "Obsto") {
            c.DisplayFormat = mask;
            c.Alignment = ui::TextAlignment::Right;
        }
    DBGrid1.SetColumns(std::move(columns));
    MesTotal.SetCaption(core::FormatFloat(mask, mes));
    AllTotal.SetCaption(core::FormatFloat(mask, all));
    ShowEntries();
}

void TfmAM_obr::btnExportClick() {
    if (!rows_)
        return;
    ui::SaveFileRequest request;
    request.Filter = "*.xls|*.csv";
    if (!ui::SaveFileDialog(request))
        return;
    try {
        ExportDepreciationRows(*rows_, request.FileName);
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "", {ui::mbOK});
        return;
    }
    ui::ShowPlainMessage("Експортирането завърши успешно");
}

void TfmAM_obr::btnGenerateClick() {
    if (!rows_)
        return;
    if (GenerateDepreciationEntries(year_, month_, ReadDepreciationRows(*rows_)))
        ShowEntries();
}

void TfmAM_obr::btnPrintEntriesClick() {
    if (entries_)
        PrintDepreciationEntries(*entries_, year_, month_);
}

void RunDepreciationProcessing(const std::string& caption) {
    const common::ClientSession& session = common::CurrentSession();
    int year = session.WorkYear;
    int month = session.WorkMonth;
    if (!reporting::AskYear(year) || !reporting::AskMonth(month))
        return;
    std::unique_ptr<data::MemTable> rows;
    std::string why;
    if (!LoadMonthlyDepreciation(year, month, rows, why) || !rows) {
        // The server names an asset whose rates it could not read.
        const bool named = why.find("инв.№") != std::string::npos;
        ui::ShowMessageDialog(named ? why : "Възникна грешка при изчисляване на амортизацията!",
                              ui::mtError, kRunCaption, {ui::mbOK});
        return;
    }
    const std::string note = AssetsToNote(*rows);
    if (!note.empty())
        ui::ShowMessageDialog("Моля, обърнете внимание на следните активи:\r\n" + note,
                              ui::mtWarning, kRunCaption, {ui::mbOK});
    auto form = ui::MakeForm<TfmAM_obr>();
    form->Fill(year, month, std::move(rows));
    if (!caption.empty())
        form->SetCaption(caption);
    form->ShowModal();
}

} // namespace assets
