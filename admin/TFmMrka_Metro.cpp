// The chain's units window.
#include "admin/TFmMrka_Metro.h"

#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace admin {

namespace {

std::string FieldText(data::DataSet& rows, const char* field) {
    const data::Field* f = rows.FindField(field);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

} // namespace

TFmMrka_Metro::TFmMrka_Metro(ui::Component* owner) : ui::Form(owner, "FmMrka_Metro") {
    SetBorderStyle(ui::BorderStyle::Sizeable);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetWidth(600);
    SetHeight(360);
    btnNew.SetCaption("Нов");
    btnDel.SetCaption("Изтриване");
    btnRec.SetCaption("Запис");
    btnExit.SetCaption("Изход");
    btnExit.SetCancel(true);
    ui::RowLayout row(Panel1);
    row.PlaceFree({{&btnNew}, {&btnDel}, {&btnRec}, {&btnExit}}, 0);
    row.SizeToFit(Panel1);
    Panel1.SetAlign(ui::Align::Bottom);
    DBCtrlGrid1.SetAlign(ui::Align::Client);

    Mrka_metro.Name = "Mrka_metro";
    Mrka_metro.SetTable("FBDATA", "Mrka_metro");
    Mrka_metro.SetNewRowsMustBeNew(true);
    for (const char* name : {"From_T", "To_T"})
        Mrka_metro.AddCalculatedField(name, data::FieldType::String, 60);
    Mrka_metro.Calculate = [this](const data::DataSet::Row& row, const std::string& field) {
        const std::string code = field == "From_T" ? "From" : "To";
        const auto& defs = Mrka_metro.FieldDefs();
        for (std::size_t i = 0; i < defs.size() && i < row.size(); ++i)
            if (core::SameText(defs[i].Name, code))
                return data::Value(UnitName(row[i].IsNull() ? "" : row[i].AsString()));
        return data::Value();
    };
    Mrka_metro.BeforePost = [this](data::DataSet&) { BeforePost(); };

    OnShow = [this](ui::Component&) { FormShow(); };
    btnNew.OnClick = [this](ui::Component&) { btnNewClick(); };
    btnDel.OnClick = [this](ui::Component&) { btnDelClick(); };
    btnRec.OnClick = [this](ui::Component&) { btnRecClick(); };
    btnExit.OnClick = [this](ui::Component&) { btnExitClick(); };
}

TFmMrka_Metro::~TFmMrka_Metro() {
    DBCtrlGrid1.SetDataSet(nullptr);
}

std::string TFmMrka_Metro::UnitName(const std::string& code) const {
    const auto it = units_.find(core::Trim(code));
    return it == units_.end() ? std::string() : it->second;
}

void TFmMrka_Metro::FormShow() {
    units_.clear();
    std::unique_ptr<data::MemTable> rows;
    if (common::ServerSqlTable("SELECT Id, Text_text FROM DBKart.Mrka", {}, 1, rows) && rows)
        for (rows->First(); !rows->Eof(); rows->Next())
            units_[core::Trim(rows->Fields(0).AsString())] = rows->Fields(1).AsString();
    try {
        Mrka_metro.Open();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    DBCtrlGrid1.SetColumns({{"From", "Мярка", 70},
                            {"From_T", "Наименование", 150, true, true},
                            {"To", "Мярка Метро", 90},
                            {"To_T", "Наименование", 150, true, true},
                            {"K", "Коефициент", 80}});
    DBCtrlGrid1.SetDataSet(&Mrka_metro);
}

void TFmMrka_Metro::btnNewClick() {
    if (!Mrka_metro.Active() || !btnRecClick())
        return;
    Mrka_metro.Append();
    DBCtrlGrid1.SetSelectedIndex(0);
    if (DBCtrlGrid1.CanFocus())
        DBCtrlGrid1.SetFocus();
}

void TFmMrka_Metro::btnDelClick() {
    if (!Mrka_metro.Active())
        return;
    if (Mrka_metro.Editing())
        Mrka_metro.Cancel();
    if (Mrka_metro.IsEmpty())
        return;
    try {
        Mrka_metro.Delete();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
}

bool TFmMrka_Metro::btnRecClick() {
    return !Mrka_metro.Active() || !Mrka_metro.Editing() || DBCtrlGrid1.PostRow();
}

void TFmMrka_Metro::btnExitClick() {
    if (btnRecClick())
        SetModalResult(ui::mrOk);
}

// Both units must be the program's, the factor a number above 0, the pair new to the table.
void TFmMrka_Metro::BeforePost() {
    for (const char* field : {"From", "To"})
        if (units_.count(FieldText(Mrka_metro, field)) == 0)
            throw core::Error("Няма такава мярка!");
    const double k = core::ParseAmount(FieldText(Mrka_metro, "K"));
    if (!(k > 0))
        throw core::Error("Коефициентът трябва да е положително число!");
    const std::string from = FieldText(Mrka_metro, "From"), to = FieldText(Mrka_metro, "To");
    const int self = Mrka_metro.State() == data::DataSetState::Edit ? Mrka_metro.RecNo() - 1 : -1;
    const int fromAt = Mrka_metro.FieldByName("From").Index();
    const int toAt = Mrka_metro.FieldByName("To").Index();
    for (int i = 0; i < Mrka_metro.RecordCount(); ++i)
        if (i != self && core::Trim(Mrka_metro.ValueAt(i, fromAt).AsString()) == from &&
            core::Trim(Mrka_metro.ValueAt(i, toAt).AsString()) == to)
            throw core::Error("Дублиране на кода!");
}

} // namespace admin
