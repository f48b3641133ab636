// The results window of the quick goods search.
#include "reporting/TfmQHelpShow.h"

#include <algorithm>
#include <map>
#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/WorkSession.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/report/DataSetSheets.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"

namespace reporting {

namespace {

// One grid column: the field it stands for, its title and its width when none is saved. The
// position in kColumns is the column number used for sorting, for the saved widths and for the
// export, so moving an entry affects all three.
struct Column {
    const char* field;
    const char* title;
    int width;
};

// The number columns (7 to 11) are shown through texts in the session's masks; their numbers
// stay for sorting, the computed columns and the export.
constexpr const char* kShownNumbers[5] = {"Kol_T", "Prod_cena_T", "Stoin_T", "DDS_T", "SumaDDS_T"};

std::string Masked(const std::string& mask, double v) {
    return core::FormatFloat(mask, v);
}

// The grid's twelve columns; the ninth is retitled for delivered goods.
constexpr Column kColumns[12] = {{"Klient", "Клиент №", 73},
                                 {"KL_NAME", "Клиент наименование", 161},
                                 {"Fakt", "№ Док.", 80},
                                 {"Data", "Дата Док.", 82},
                                 {"Stoka", "Стока №", 67},
                                 {"stoka_Ime", "Стока наименование", 126},
                                 {"mrka_IME", "Мярка", 80},
                                 {"Kol", "Количество", 77},
                                 {"Prod_cena", "Прод. цена", 68},
                                 {"Stoin", "Сума без ДДС", 64},
                                 {"DDS", "ДДС", 64},
                                 {"SumaDDS", "Сума с ДДС", 64}};

// The constructor reads the column widths from this section and FormClose writes them there; both
// must use the same name.
const char* const kWidthSection = "QHelpProd";
const char* const kSheetTitle = "Продажба на стоки по клиенти";

// Id -> the first returned column of a catalogue, read once through the server.
std::map<std::string, std::vector<std::string>> Catalogue(const std::string& sql, int columns) {
    // Ids are trimmed here and again in Of, so padding on either side does not spoil a match. Of
    // two rows with the same id the later one stays.
    std::map<std::string, std::vector<std::string>> out;
    std::unique_ptr<data::MemTable> rows;
    // A failed request gives an empty map: the window still opens, with the names left blank.
    if (!common::ServerSqlTable(sql, {}, 1, rows) || !rows)
        return out;
    rows->Open();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        std::vector<std::string> values;
        // Field 0 is the id, so the values start at field 1. For the goods, read with two columns,
        // value 0 is Text_Text and value 1 is FirstMr.
        for (int i = 1; i <= columns; ++i)
            values.push_back(rows->Fields(i).AsString());
        out[core::Trim(rows->Fields(0).AsString())] = std::move(values);
    }
    return out;
}

// An id that is not in the catalogue, or a value it does not have, gives an empty text instead of
// an error.
std::string Of(const std::map<std::string, std::vector<std::string>>& m, const std::string& id,
               std::size_t i) {
    const auto it = m.find(core::Trim(id));
    return it == m.end() || it->second.size() <= i ? std::string() : it->second[i];
}

} // namespace

TfmQHelpShow::TfmQHelpShow(ui::Component* owner) : ui::Form(owner, "fmQHelpShow") {
    SetCaption("PELVA");
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 960, 480);
    using FT = data::FieldType;
    // Open appends its values by position, so this order and the list there must change together.
    // The shown texts come last, after the fourteen data fields, in the order of kShownNumbers.
    TBDanni.AddFieldDef("Klient", FT::String, 30);
    TBDanni.AddFieldDef("KL_NAME", FT::String, 40);
    TBDanni.AddFieldDef("Fakt", FT::String, 10);
    TBDanni.AddFieldDef("Data", FT::Date);
    TBDanni.AddFieldDef("Sklad", FT::String, 10);
    TBDanni.AddFieldDef("Stoka", FT::String, 30);
    TBDanni.AddFieldDef("stoka_Ime", FT::String, 40);
    TBDanni.AddFieldDef("Kol", FT::Float);
    TBDanni.AddFieldDef("Stoin", FT::Float);
    TBDanni.AddFieldDef("Prod_cena", FT::Float);
    TBDanni.AddFieldDef("mrka", FT::String, 3);
    TBDanni.AddFieldDef("mrka_IME", FT::String, 10);
    TBDanni.AddFieldDef("DDS", FT::Float);
    TBDanni.AddFieldDef("SumaDDS", FT::Float);
    for (const char* shown : kShownNumbers)
        TBDanni.AddFieldDef(shown, FT::String, 30);
    Butoni.SetAlign(ui::Align::Bottom);
    DBAdvStringGrid1.SetAlign(ui::Align::Client);
    DBAdvStringGrid1.SetReadOnly(true);
    std::vector<ui::DBGridColumn> columns;
    for (int i = 0; i < 12; ++i) {
        ui::DBGridColumn c;
        // From column 7 on the grid shows the formatted text instead of the number: column 9 shows
        // Stoin_T, entry 2 of kShownNumbers, in place of Stoin.
        c.FieldName = i >= 7 ? kShownNumbers[i - 7] : kColumns[i].field;
        c.Title = kColumns[i].title;
        // A width that is missing or is not a number falls back to the one in kColumns.
        c.Width =
            core::TryStrToInt(common::ReadRegSetting("Col" + std::to_string(i), kWidthSection))
                .value_or(kColumns[i].width);
        columns.push_back(c);
    }
    DBAdvStringGrid1.SetColumns(std::move(columns));
    Butoni.SetBounds(330, 424, 300, 36);
    BitBtn2.SetCaption("Из&ход");
    BitBtn2.SetBounds(8, 4, 90, 27);
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(ui::mrCancel);
    BitBtn1.SetCaption("Експорт");
    BitBtn1.SetBounds(104, 4, 90, 27);
    OkBtn.SetCaption("&OK");
    OkBtn.SetBounds(200, 4, 90, 27);
    OkBtn.SetDefault(true);
    // OK has a handler instead of a modal result, because the chosen row must be read before the
    // window closes.
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    DBAdvStringGrid1.OnTitleClick = [this](ui::Component&, int col) { TitleClick(col); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    OnShow = ui::Bind(this, &TfmQHelpShow::FormShow);
    OnResize = ui::Bind(this, &TfmQHelpShow::FormResize);
    OnClose = [this](ui::Component&, ui::CloseAction&) { FormClose(); };
    SetActiveControl(&DBAdvStringGrid1);
}

TfmQHelpShow::~TfmQHelpShow() {
    // The grid holds a pointer to TBDanni; it is detached first so that it does not refer to the
    // table while the members are being destroyed.
    DBAdvStringGrid1.SetDataSet(nullptr);
}

// Copies the search result into TBDanni, adding names, unit, price and tax. TableName must be set
// before the call, and the window is to be shown after it, since FormShow sorts what was loaded
// here.
void TfmQHelpShow::Open() {
    // The name becomes part of the query text, where a parameter cannot stand, so any name but
    // these two is refused before anything is read.
    if (TableName != "QProdStok" && TableName != "QDostStok")
        throw core::Error("Непозната таблица на търсенето: " + TableName);
    // The catalogues are read whole, once, so that each row below costs a few map lookups and not
    // a request to the server.
    const auto clients = Catalogue("SELECT Id, Text_Text FROM DBKart.Klienty", 1);
    const auto goods = Catalogue("SELECT Id, Text_Text, FirstMr FROM DBKart.Mat", 2);
    const auto units = Catalogue("SELECT Id, TextS_Text FROM DBKart.Mrka", 1);
    TBDanni.CreateDataSet();
    const common::ClientSession* session = common::InstalledSession();
    const std::string qtyMask = session ? session->QuantityMask : std::string();
    const std::string amountMask = session ? session->AmountMask : std::string();
    const std::string priceMask = session ? session->PriceMask : std::string();
    data::Query q(common::WorkSession());
    q.SetSQL("SELECT Klient, Fakt, Data, Sklad, Stoka, Kol, Stoin FROM Temp." + TableName);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const double kol = q.FieldByName("Kol").AsFloat();
        const double stoin = q.FieldByName("Stoin").AsFloat();
        const std::string stoka = q.FieldByName("Stoka").AsString();
        // The unit is found in two steps: the goods catalogue gives the unit's id, and the units
        // catalogue gives that id its name.
        const std::string unit = Of(goods, stoka, 1);
        // The price is worked out from the row: a quantity of 4 and an amount of 50 give 12.5,
        // with tax 10 and a total of 60 below. A quantity of 0 gives price 0 instead of a division
        // by zero.
        const double price = kol != 0 ? stoin / kol : 0.0;
        // Values go in by position, in the order of the field definitions in the constructor. Here
        // the amount comes before the price, while the grid shows the price first.
        TBDanni.AppendRecord(
            {data::Value(q.FieldByName("Klient").AsString()),
             data::Value(Of(clients, q.FieldByName("Klient").AsString(), 0)),
             data::Value(q.FieldByName("Fakt").AsString()),
             data::Value(q.FieldByName("Data").AsDateTime()),
             data::Value(q.FieldByName("Sklad").AsString()), data::Value(stoka),
             data::Value(Of(goods, stoka, 0)), data::Value(kol), data::Value(stoin),
             data::Value(price), data::Value(unit), data::Value(Of(units, unit, 0)),
             data::Value(stoin * 0.2), data::Value(stoin * 1.2), data::Value(Masked(qtyMask, kol)),
             data::Value(Masked(priceMask, price)), data::Value(Masked(amountMask, stoin)),
             data::Value(Masked(amountMask, stoin * 0.2)),
             data::Value(Masked(amountMask, stoin * 1.2))});
    }
    // The grid is connected once the table is full, so it does not follow each appended row.
    DBAdvStringGrid1.SetDataSet(&TBDanni);
}

void TfmQHelpShow::FormShow() {
    // The window opens sorted by document date, the oldest first.
    SortByColumn(3, true);
    TBDanni.First();
}

void TfmQHelpShow::FormResize() {
    // Keeps the button panel in the middle: at a width of 960 and a panel of 300 the left edge is
    // 480 - 150 = 330, the position given in the constructor.
    Butoni.SetBounds(Width() / 2 - Butoni.Width() / 2, Butoni.Top(), Butoni.Width(),
                     Butoni.Height());
}

void TfmQHelpShow::FormClose() {
    // Saved under the column's index, the same keys the constructor reads, so the widths return
    // the next time the window is made.
    const auto& columns = DBAdvStringGrid1.Columns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        common::WriteRegSetting("Col" + std::to_string(i), std::to_string(columns[i].Width),
                                kWidthSection);
}

void TfmQHelpShow::TitleClick(int col) {
    // A click on the column already sorted turns the order round; another column starts ascending.
    // After opening, a first click on the date title therefore sorts the newest first.
    SortByColumn(col, col == sortColumn_ ? !sortAscending_ : true);
}

// Sorts by copying the rows out, ordering them and filling the table again. A column number out of
// range or a table that is not open changes nothing, not even the remembered order.
void TfmQHelpShow::SortByColumn(int col, bool ascending) {
    if (col < 0 || col >= 12 || !TBDanni.Active())
        return;
    sortColumn_ = col;
    sortAscending_ = ascending;
    // The field comes from kColumns, so number columns sort by the number behind the shown text;
    // as text, 10 would come before 9.
    const int field = TBDanni.FieldByName(kColumns[col].field).Index();
    std::vector<data::DataSet::Row> rows;
    for (int i = 0; i < TBDanni.RecordCount(); ++i)
        rows.push_back(TBDanni.RowAt(i));
    const bool number = col >= 7;
    const bool date = col == 3;
    // Stable, so equal rows keep their earlier order: sorting by date and then by client leaves
    // each client's rows in date order. Descending swaps the operands instead of negating the
    // result, so equal rows still compare as equal, as the sort requires.
    std::stable_sort(
        rows.begin(), rows.end(), [&](const data::DataSet::Row& a, const data::DataSet::Row& b) {
            const data::Value& x = a[static_cast<std::size_t>(field)];
            const data::Value& y = b[static_cast<std::size_t>(field)];
            bool less;
            if (number || date)
                less = ascending ? x.AsFloat() < y.AsFloat() : y.AsFloat() < x.AsFloat();
            else {
                // Texts compare without regard to case.
                const std::string u = core::UpperCase(x.AsString()),
                                  v = core::UpperCase(y.AsString());
                less = ascending ? u < v : v < u;
            }
            return less;
        });
    // The rows are held in the copy by now, so the table can be emptied. The row the user was on
    // is not kept; the first one becomes current.
    TBDanni.EmptyDataSet();
    for (const data::DataSet::Row& r : rows)
        TBDanni.AppendRecord(std::vector<data::Value>(r.begin(), r.end()));
    TBDanni.First();
}

void TfmQHelpShow::OkBtnClick() {
    // With no current row, as in an empty table, id and the caption stay as they were and the
    // window still closes with mrOk. An empty idField or TextField skips just its own part.
    if (TBDanni.Active() && !TBDanni.Eof()) {
        if (!idField.empty())
            id = TBDanni.FieldByName(idField).AsString();
        if (!TextField.empty())
            SetCaption(TBDanni.FieldByName(TextField).AsString());
    }
    SetModalResult(ui::mrOk);
}

void TfmQHelpShow::BitBtn1Click() {
    ui::SaveFileRequest request;
    request.Filter = "Excel файлове|*.xlsx";
    request.DefaultExt = "xlsx";
    // Cancelling the file dialog leaves without writing anything.
    if (!ui::SaveFileDialog(request))
        return;
    ExportTo(request.FileName);
}

// Builds a second table with the rows in their present order and a row of sums, then writes it as
// a sheet. TBDanni itself gets no extra row, so the sums do not appear in the grid.
void TfmQHelpShow::ExportTo(const std::string& path) {
    // The rows and, in bold, their sums.
    data::MemTable out;
    for (const Column& c : kColumns) {
        // Type and size are taken from the source field. Since kColumns names the number fields,
        // the sheet gets real numbers and not the formatted texts.
        const data::FieldDef& def =
            TBDanni.FieldDefs()[static_cast<std::size_t>(TBDanni.FieldByName(c.field).Index())];
        out.AddFieldDef(c.field, def.Type, def.Size);
    }
    out.CreateDataSet();
    double kol = 0, stoin = 0, dds = 0, suma = 0;
    for (TBDanni.First(); !TBDanni.Eof(); TBDanni.Next()) {
        std::vector<data::Value> row;
        for (const Column& c : kColumns)
            row.push_back(TBDanni.FieldByName(c.field).AsValue());
        out.AppendRecord(row);
        kol += TBDanni.FieldByName("Kol").AsFloat();
        stoin += TBDanni.FieldByName("Stoin").AsFloat();
        dds += TBDanni.FieldByName("DDS").AsFloat();
        suma += TBDanni.FieldByName("SumaDDS").AsFloat();
    }
    // Twelve empty values, one per column, of which four are filled by index: quantity 7, amount
    // 9, tax 10 and total 11. The price at 8 stays empty, as adding up unit prices would mean
    // nothing.
    std::vector<data::Value> sums(12);
    sums[7] = data::Value(kol);
    sums[9] = data::Value(stoin);
    sums[10] = data::Value(dds);
    sums[11] = data::Value(suma);
    out.AppendRecord(sums);
    // The loop moved the grid's own table to its end; this puts the user back on the first row.
    TBDanni.First();
    report::DataSetSheet sheet;
    sheet.SheetName = kSheetTitle;
    sheet.Footer = "Page &P of &N";
    report::CellStyle bold;
    bold.Bold = true;
    // The grid's titles as the captions, bold with thin borders.
    report::CellStyle caption = bold;
    caption.Top = caption.Left = caption.Right = caption.Bottom = report::CellBorder::Thin;
    std::vector<report::SheetCell> captions;
    // Taken from the grid and not from kColumns, so a title changed in the window is also changed
    // in the sheet.
    for (const ui::DBGridColumn& c : DBAdvStringGrid1.Columns())
        captions.push_back({c.Title, caption});
    // The automatic captions are off because the second heading row already carries the titles;
    // otherwise they would appear twice.
    sheet.ColumnCaptions = false;
    sheet.Heading = {{{kSheetTitle, bold}}, captions};
    // The same order as the captions above, so each title stands over its own field.
    for (int i = 0; i < 12; ++i)
        sheet.Columns.push_back({kColumns[i].field, i == 0 ? 140.0 : 0.0, false});
    // The sums were appended last, so their record number equals the count: after three rows of
    // goods it is 4. With no rows the sums, all 0, are record 1.
    const int last = out.RecordCount();
    // The count and the style are captured by value, so the function does not depend on the local
    // variables here.
    sheet.RowStyle = [last, bold](data::DataSet& ds) {
        return ds.RecNo() == last ? bold : report::CellStyle();
    };
    report::SaveDataSetXlsx(out, sheet, path);
}

} // namespace reporting
