// The value increases window.
#include "assets/TfmDA_Dobavki.h"

#include <memory>
#include <vector>

#include "assets/AssetWrites.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

// Edits the yearly value increases of assets as a grid with one row per year and inventory number
// and twelve month cells. FormCreate copies the server's rows into the in-memory table and
// remembers their keys in loaded_; OKBtnClick compares the keys now in the table with that set to
// find the rows that are gone, then sends the rows and the removed keys in one write. Amounts stay
// text while they are edited and become numbers on OK, so nothing is written until each month cell
// has parsed. The names M1 to M12 tie together the query, the grid and the written table.
std::string MonthField(int m) {
    return "M" + std::to_string(m);
}

} // namespace

TfmDA_Dobavki::TfmDA_Dobavki(ui::Component* owner) : ui::Form(owner, "fmDA_Dobavki") {
    SetCaption("Увеличение на стойността на ДА през годината");
    OKBtn.SetCaption("OK");
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&DBGrid1, 110}}, 0, 0, 14);
    rows.PlaceButtons({&OKBtn}, 15);
    SetBounds(0, 0, rows.Width(), rows.Height());
    DA_Dobavki.AddFieldDef("Godina", data::FieldType::Integer);
    DA_Dobavki.AddFieldDef("Inv_N", data::FieldType::String, 20);
    std::vector<ui::DBGridColumn> columns{{"Godina", "Година", 50}, {"Inv_N", "Инв. №", 90}};
    for (int m = 1; m <= 12; ++m) {
        // Typed as text: OK reads each amount and names what is no number.
        DA_Dobavki.AddFieldDef(MonthField(m), data::FieldType::String, 20);
        columns.push_back({MonthField(m), MonthField(m), 60});
    }
    DA_Dobavki.CreateDataSet();
    DBGrid1.SetDataSet(&DA_Dobavki);
    DBGrid1.SetColumns(std::move(columns));
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
}

TfmDA_Dobavki::~TfmDA_Dobavki() {
    // The grid is declared before the table, so the table is destroyed first; unbinding here keeps
    // the grid from pointing at a dead table.
    DBGrid1.SetDataSet(nullptr);
}

void TfmDA_Dobavki::FormCreate() {
    std::unique_ptr<data::MemTable> read;
    common::ServerSqlTable("SELECT Godina, Inv_N, M1, M2, M3, M4, M5, M6, M7, M8, M9, M10, M11, "
                           "M12 FROM DBKart.DA_Dobavki ORDER BY Godina, Inv_N",
                           {}, 1, read);
    // When the read yields no table, both the grid and loaded_ stay empty, so a later OK reports
    // no key as removed.
    DA_Dobavki.EmptyDataSet();
    loaded_.clear();
    if (read)
        for (read->First(); !read->Eof(); read->Next()) {
            std::vector<data::Value> values;
            for (const auto& def : DA_Dobavki.FieldDefs()) {
                const data::Field& f = read->FieldByName(def.Name);
                // The month fields are text here whatever type the query gave them, so a value is
                // converted; a null takes the other branch and stays null.
                if (def.Type == data::FieldType::String && !f.IsNull())
                    values.emplace_back(f.AsString());
                else
                    values.push_back(f.AsValue());
            }
            DA_Dobavki.AppendRecord(values);
            // The number is trimmed here and again in OKBtnClick, so padding alone cannot make a
            // kept row look removed.
            loaded_.insert({read->FieldByName("Godina").AsInteger(),
                            core::Trim(read->FieldByName("Inv_N").AsString())});
        }
    DA_Dobavki.First();
}

void TfmDA_Dobavki::OKBtnClick() {
    // A row still being edited has to reach the table first, or its changes would be left out of
    // the write; if it can't be posted, the window stays open.
    if (DA_Dobavki.State() != data::DataSetState::Browse && !DBGrid1.PostRow())
        return;
    std::set<std::pair<int, std::string>> kept;
    for (DA_Dobavki.First(); !DA_Dobavki.Eof(); DA_Dobavki.Next())
        kept.insert({DA_Dobavki.FieldByName("Godina").AsInteger(),
                     core::Trim(DA_Dobavki.FieldByName("Inv_N").AsString())});
    // A changed key counts as a removal too: a row loaded as 2023 and A1 whose year becomes 2024
    // puts "2023;A1" on a line of this text, while the row itself is written under 2024.
    std::string removed;
    for (const auto& key : loaded_)
        if (kept.count(key) == 0)
            removed += std::to_string(key.first) + ";" + key.second + "\n";
    data::MemTable rows;
    rows.AddFieldDef("Godina", data::FieldType::Integer);
    rows.AddFieldDef("Inv_N", data::FieldType::String, 20);
    for (int m = 1; m <= 12; ++m)
        rows.AddFieldDef(MonthField(m), data::FieldType::Float);
    rows.CreateDataSet();
    for (DA_Dobavki.First(); !DA_Dobavki.Eof(); DA_Dobavki.Next()) {
        std::vector<data::Value> values{DA_Dobavki.FieldByName("Godina").AsValue(),
                                        DA_Dobavki.FieldByName("Inv_N").AsValue()};
        for (int m = 1; m <= 12; ++m) {
            const data::Field& f = DA_Dobavki.FieldByName(MonthField(m));
            const std::string text = f.IsNull() ? std::string() : core::Trim(f.AsString());
            const double v = core::ParseAmount(text);
            // Text without a digit, such as a lone "-", is refused even if ParseAmount accepts it;
            // an empty cell passes.
            if (v == core::kNotANumber ||
                (!text.empty() && text.find_first_of("0123456789") == std::string::npos)) {
                ui::ShowMessageDialog("Невалидни данни за числово поле!", ui::mtWarning,
                                      "PELVA '98", {ui::mbOK});
                // The loop moves the grid's own table, so a refusal leaves the cursor on the row
                // with the bad amount.
                return;
            }
            // An empty cell goes out as an empty value and not as 0; a typed "0" goes out as zero.
            values.emplace_back();
            if (!text.empty())
                values.back() = data::Value(v);
        }
        rows.AppendRecord(values);
    }
    std::string msg;
    if (!WriteAssetIncreases(rows, removed, msg)) {
        // The edits and loaded_ are untouched by a failed write, so pressing OK again builds the
        // same request.
        ui::ShowPlainMessage(msg.empty() ? "Грешка при запис!" : msg);
        return;
    }
    SetModalResult(ui::mrOk);
}

} // namespace assets
