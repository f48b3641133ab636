// The layout of the protocol of changed settings (portrait).
#include "reports/trade/TPrn_ChangeNastr_Frm.h"

#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// Builds a portrait report of four columns over a table it owns. The constructor arranges the
// bands and creates the table, AddLine appends one record per setting, and Preview goes back to
// the first record and runs the report. Before each detail band prints, its handler reads the
// current record through ProtocolCell, which turns a null into an empty text. Whoever creates the
// form sets the captions of PerCap, Arh and Creator and adds the lines before calling Preview.
std::string ProtocolCell(data::DataSet& ds, const char* field) {
    const data::Field& f = ds.FieldByName(field);
    return f.IsNull() ? std::string() : f.AsString();
}

} // namespace

TPrn_ChangeNastr_Frm::TPrn_ChangeNastr_Frm(ui::Component* owner)
    : report::TFormR_M(owner, "Prn_ChangeNastr_Frm") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    ChangeNastr_prot.Name = "ChangeNastr_prot";
    ChangeNastr_prot.AddFieldDef("Nm1", data::FieldType::String, 40);
    ChangeNastr_prot.AddFieldDef("Addr1", data::FieldType::String, 200);
    ChangeNastr_prot.AddFieldDef("BankCode1", data::FieldType::String, 200);
    ChangeNastr_prot.AddFieldDef("BankCode2", data::FieldType::String, 200);
    ChangeNastr_prot.CreateDataSet();
    R833.SetDataSet(&ChangeNastr_prot);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 200);
    PathL.SetEnabled(false);
    // The label ends 78 short of the printable width: with a width of 700 it runs from 422 to 622.
    Arh.SetBounds(w - 78 - 200, 10, 200, 17);
    for (report::QRCustomLabel* l : {&QRL, &QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);

    QRBand1.SetHeight(60);
    ui::Font title;
    title.Size = 14;
    title.Bold = true;
    Title.SetFont(title);
    Title.SetCaption("Протокол за промяна на системни настройки");
    for (report::QRLabel* l : {&Title, &PerCap}) {
        l->SetAutoSize(false);
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetShrinkFloor(5);
    }
    Title.SetBounds(4, 6, w - 8, 24);
    PerCap.SetBounds(4, 36, w - 8, 17);

    cells_ = PlaceColumns(*this, ColumnHeader, Detail,
                          {{"Настройка номер", 110},
                           {"Наименование на настройката", 0},
                           {"Преди промяната", 130},
                           {"След промяната", 130}});
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // Cell i takes field i, so this list follows the column order above and needs an entry for
        // each column.
        const char* fields[] = {"Nm1", "Addr1", "BankCode1", "BankCode2"};
        for (std::size_t i = 0; i < cells_.size(); ++i)
            cells_[i]->SetCaption(ProtocolCell(ChangeNastr_prot, fields[i]));
    };
    Summary.SetHeight(40);
    Creator.SetBounds(4, 16, w / 2, 17);
    R833.OnPreview = [](report::Report& r) {
        reporting::ShowPreviewModal(r, "Протокол за промяна на системни настройки");
    };
}

void TPrn_ChangeNastr_Frm::AddLine(const std::string& key, const std::string& before,
                                   const std::string& after, const std::string& description) {
    // The values go in the order of the field definitions, so the description comes second
    // although it is the last parameter.
    ChangeNastr_prot.AppendRecord(
        {data::Value(key), data::Value(description), data::Value(before), data::Value(after)});
}

void TPrn_ChangeNastr_Frm::Preview() {
    ChangeNastr_prot.First();
    R833.Preview();
}

} // namespace trade
