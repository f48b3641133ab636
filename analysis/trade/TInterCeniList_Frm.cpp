// The price-list chooser: the catalogue through the server, a check box per row, OK in
// catalogue order.
#include "analysis/trade/TInterCeniList_Frm.h"

#include <algorithm>
#include <memory>

#include "common/ServerAccess.h"
#include "platform/data/Value.h"
#include "platform/ui/RowLayout.h"

namespace analysis {

// Loads the price lists into a local table, lets the user tick rows in the grid and, on OK, copies
// the ticked rows into three vectors owned by the caller. The caller sets the three pointers
// before showing the form and keeps the vectors alive until it closes. Cancel carries only a modal
// result and touches no list.
TInterCeniList_Frm::TInterCeniList_Frm(ui::Component* owner)
    : ui::Form(owner, "TInterCeniList_Frm") {
    SetCaption("Ценови листи");
    Bt_OK.SetCaption("OK");
    Bt_Cancel.SetCaption("Cancel");
    Bt_Cancel.SetModalResult(ui::mrCancel);
    Bt_OK.OnClick = [this](ui::Component&) { Bt_OKClick(); };
    ui::RowLayout buttons(Panel1);
    buttons.SetMinWidth(360);
    buttons.PlaceButtons({&Bt_OK, &Bt_Cancel}, 0);
    Panel1.SetHeight(buttons.Height());
    Panel1.SetAlign(ui::Align::Bottom);
    DBGrid1.SetAlign(ui::Align::Client);
    LoadCatalogue();
    DBGrid1.SetColumns(
        {{.FieldName = "Chk", .Title = " ", .Width = 20, .CheckBox = true},
         {.FieldName = "ID", .Title = "Код", .Width = 50, .ReadOnly = true},
         {.FieldName = "Text_Text", .Title = "Ценова листа", .Width = 250, .ReadOnly = true}});
    DBGrid1.SetDataSet(&CDS);
    SetBounds(0, 0, std::max(buttons.Width(), 360), 360);
    SetPosition(ui::FormPosition::ScreenCenter);
}

void TInterCeniList_Frm::LoadCatalogue() {
    std::unique_ptr<data::MemTable> rows;
    CDS.AddFieldDef("Chk", data::FieldType::Boolean);
    CDS.AddFieldDef("ID", data::FieldType::String, 10);
    CDS.AddFieldDef("Text_Text", data::FieldType::String, 80);
    // The table exists before the server is asked, so on a failed read the grid still gets its
    // three fields, just without rows.
    CDS.CreateDataSet();
    // A catalogue that cannot be read leaves the grid empty.
    try {
        if (!common::ServerSqlTable("SELECT ID, Text_Text FROM DBKart.Prices ORDER BY rowid", {}, 0,
                                    rows) ||
            !rows)
            return;
    } catch (const std::exception&) {
        return;
    }
    for (rows->First(); !rows->Eof(); rows->Next())
        CDS.AppendRecord(
            {data::Value(false), rows->Fields(0).AsValue(), rows->Fields(1).AsValue()});
    CDS.First();
}

void TInterCeniList_Frm::SetTicked(int recNo, bool on) {
    // Record numbers start at 1 here, while ValueAt in Bt_OKClick counts rows from 0; a number
    // outside the table is ignored.
    if (recNo < 1 || recNo > CDS.RecordCount())
        return;
    CDS.SetRecNo(recNo);
    CDS.Edit();
    CDS.FieldByName("Chk").SetValue(data::Value(on));
    CDS.Post();
}

void TInterCeniList_Frm::Bt_OKClick() {
    // Settles an edit still open on the current row before the ticks are read by index.
    CDS.CheckBrowseMode();
    // All three lists are needed, since they are filled in step: entry i of each describes the
    // same price list. Without one of them nothing is written, yet the form still closes with OK.
    if (Ceni && CeniName && Procent) {
        // The old choice is replaced, not extended, so discounts entered earlier start again at
        // "0.00", and OK with no tick leaves the lists empty.
        Ceni->clear();
        CeniName->clear();
        Procent->clear();
        for (int i = 0; i < CDS.RecordCount(); ++i) {
            const data::Value chk = CDS.ValueAt(i, 0);
            if (chk.IsNull() || !chk.AsBoolean())
                continue;
            Ceni->push_back(CDS.ValueAt(i, 1).AsString());
            CeniName->push_back(CDS.ValueAt(i, 2).AsString());
            Procent->push_back("0.00");
        }
    }
    SetModalResult(ui::mrOk);
}

} // namespace analysis
