// The chart of accounts' print layout and its preview.
#include "ledger/reports/registers/TFormRMS2.h"

#include "reporting/TPreview_form.h"

namespace ledger {

namespace {
// Prints the chart of accounts as a plain list: the constructor binds three text columns to the
// table Rep, FillRep loads the rows, and ShowChartReport creates the form, fills it and opens the
// preview. The title is shared by the page heading and the preview window.
constexpr const char* kTitle = "ИНДИВИДУАЛЕН СМЕТКОПЛАН";
}

TFormRMS2::TFormRMS2(ui::Component* owner) : report::TFormR_M(owner, "FormRMS2") {
    Rep.Name = "Rep";
    for (const char* f : {"Text", "Zip", "Text_Text"})
        Rep.AddFieldDef(f, data::FieldType::String, 120);
    Rep.CreateDataSet();
    R833.SetDataSet(&Rep);
    QRL.SetCaption(kTitle);
    QRBand1.SetHeight(48);
    for (auto* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    const int width = R833.PrintableWidth();
    Detail.SetHeight(18);
    ui::Font bold;
    bold.Bold = true;
    Text.SetFont(bold);
    const struct {
        report::QRDBText& T;
        int Left, Width;
    } columns[] = {{Text, 2, 160}, {Zip, 170, 110}, {Text_Text, 290, width - 292}};
    // Each control is bound to the field that bears its own name, so the names in the header and
    // the fields defined above must agree. The last column takes what is left of the page, ending
    // 2 short of the printable width.
    for (const auto& c : columns) {
        c.T.SetDataSet(&Rep);
        c.T.SetDataField(c.T.Name());
        c.T.SetBounds(c.Left, 1, c.Width, 16);
    }
    R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, kTitle); };
}

void TFormRMS2::FillRep(const std::vector<ChartReportRow>& rows) {
    // Clearing first lets the form be filled again without keeping old rows.
    Rep.EmptyDataSet();
    for (const auto& r : rows)
        Rep.AppendRecord({r.Text, r.Zip, r.Text_Text});
    Rep.First();
}

void ShowChartReport(const std::vector<ChartReportRow>& rows) {
    auto f = ui::MakeForm<TFormRMS2>();
    f->Telefon.SetCaption("  Orvanteks  Ltd.  ");
    f->FillRep(rows);
    f->R833.Preview();
}

} // namespace ledger
