// The VAT ledgers' check print: its columns, the red rows and the totals.
#include "vat/TPrnDDSCheck_Frm.h"

namespace vat {

// Lays out a landscape-style table of findings over the in-memory table TB and colours its rows
// while printing. The constructor creates the table's fields, binds the report to it and builds
// heading, detail and total cells from one column list, so the three bands stay aligned. The
// caller fills TB before printing. For each row the detail band then calls DetailBeforePrint,
// which picks the colour from NoPart.
TPrnDDSCheck_Frm::TPrnDDSCheck_Frm(ui::Component* owner)
    : VatLayoutBase(owner, "PrnDDSCheck_Frm", false, true) {
    TB.Name = "TB";
    for (const char* f :
         {"Skld", "Mat_Usl", "Text", "Mrka1", "Mrka2", "Mrka1T", "Mrka2T", "An1", "An2"})
        TB.AddFieldDef(f, data::FieldType::String, 100);
    for (const char* f : {"FirstKol", "FirstEdCena", "FirstEdCenaIzp"})
        TB.AddFieldDef(f, data::FieldType::Float);
    TB.AddFieldDef("NoPart", data::FieldType::Integer);
    TB.CreateDataSet();
    R833.SetDataSet(&TB);

    // The check has no single year and month to show, so the base layout's period labels are
    // switched off.
    for (report::QRLabel* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    QRL.SetCaption("Провека на дневниците по ЗДДС");
    Percap.SetBounds(12, 60, 500, 17);

    struct Column {
        const char* Name;
        const char* Heading;
        // A field name of TB, or a report expression when Computed is set; the expressions refer
        // to the table by the name "TB" given above.
        const char* Value;
        bool Computed;
        bool Amount;
        int Width;
    };
    const Column columns[] = {
        {"QSkld", "№", "Skld", false, false, 40},
        {"QMat_Usl", "Вид Дневник", "Mat_Usl", false, false, 90},
        {"QText", "Забележка към документа", "Text", false, false, 220},
        {"QMrka1", "Ред №", "Mrka1", false, false, 50},
        {"QMrka2", "Вид док.", "Mrka2", false, false, 50},
        {"QRange", "№ документ / диапазон", "TB.Mrka1T+' - '+TB.Mrka2T", true, false, 160},
        {"QArh", "Архивен номер", "TB.An1+' - '+TB.An2", true, false, 120},
        {"QFirstKol", "Дан.основа", "FirstKol", false, true, 90},
        {"QFirstEdCena", "ДДС", "FirstEdCena", false, true, 90},
        {"QFirstEdCenaIzp", "Обща стойност", "FirstEdCenaIzp", false, true, 90},
    };
    ColumnHeader.SetHeight(36);
    ColumnHeader.FrameRef().Bottom = true;
    Detail.SetHeight(20);
    Summary.SetHeight(24);
    Summary.FrameRef().Top = true;
    int left = 0;
    for (const Column& c : columns) {
        Label(ColumnHeader, "H" + std::string(c.Name), c.Heading, left, 2, c.Width, 32)
            .SetAlignment(ui::TextAlignment::Center);
        if (c.Computed)
            Expr(Detail, c.Name, c.Value, left, 2, c.Width - 4, false);
        else
            Field(Detail, c.Name, TB, c.Value, left, 2, c.Width - 4, c.Amount);
        // Only amount columns get a total, placed at the same left edge as the column it adds up.
        if (c.Amount)
            Expr(Summary, "S" + std::string(c.Name), std::string("SUM(TB.") + c.Value + ")", left,
                 4, c.Width - 4, true);
        left += c.Width;
    }
    Label(Summary, "TotalCap", "Общо", 0, 4, 200);
    Detail.BeforePrint = [this](report::QRBand&, bool&) { DetailBeforePrint(); };
}

void TPrnDDSCheck_Frm::DetailBeforePrint() {
    // Black is set explicitly because the same labels are reused for each row; without it, the
    // rows after a red one would stay red.
    const ui::Color color = TB.FieldByName("NoPart").AsInteger() == 10 ? ui::clRed : ui::clBlack;
    for (report::QRPrintable* p : Detail.Printables())
        if (auto* l = dynamic_cast<report::QRCustomLabel*>(p))
            l->FontRef().FontColor = color;
}

} // namespace vat
