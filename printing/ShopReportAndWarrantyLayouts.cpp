// Layouts of the shop sales report and of the warranty card.
#include "printing/ShopReportAndWarrantyLayouts.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "platform/core/Text.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace printing {

namespace {

// 718 is 190 mm (210 less two margins of 10) at 96 pixels per inch: 190 / 25.4 * 96 = 718.1. Both
// layouts measure their right-hand labels from it.
constexpr int kShopCardWidth = 718; // A4 portrait between margins of 10 mm
// The warranty work table carries just No and Text, so the serial number is a dotted line to be
// filled in by hand on each row.
constexpr const char* kSerialDots = "................................";

// Closes the table before pointing it at another name, so one form can be opened over a new work
// table again and again.
void OpenTempWorkTable(data::Table& t, const std::string& table) {
    t.Close();
    t.SetDatabaseName("Temp");
    t.SetTableName(table);
    t.Open();
}

} // namespace

// Places the header captions and the row fields from one array of edges, so both stay aligned. The
// edges up to 620 are fixed and just the value column takes the rest: a width of 718 leaves it 98
// pixels, 94 for the field. A width of 624 or less would leave the value field nothing.
void BuildShopGoodsColumns(ui::Component& form, const ShopGoodsColumns& c, int width) {
    data::DataSet* r = &c.Rows;
    // Column edges: NoMat, NameMat, measure, price, quantity, value.
    const int e[] = {0, 90, 380, 440, 530, 620, width};
    c.Header.SetHeight(20);
    c.Header.FrameRef() = report::Frame{true, true, true, true};
    Captions(form, c.Header,
             {{"№ Стока", e[0] + 1, 2, e[1] - e[0] - 2},
              {"Наименование", e[1] + 1, 2, e[2] - e[1] - 2},
              {"Мярка", e[2] + 1, 2, e[3] - e[2] - 2},
              {"Цена", e[3] + 1, 2, e[4] - e[3] - 2},
              {"Количество", e[4] + 1, 2, e[5] - e[4] - 2},
              {"Стойност", e[5] + 1, 2, e[6] - e[5] - 2}},
             true);
    c.Detail.SetHeight(18);
    Fld(c.NoMat, r, "NoMat", e[0] + 2, 2, e[1] - e[0] - 4);
    Fld(c.NameMat, r, "NameMat", e[1] + 2, 2, e[2] - e[1] - 4);
    // Starts blank; the detail band's handler below writes the short name before each row.
    Cap(c.MeasureName, "", e[2] + 2, 2, e[3] - e[2] - 4);
    // The expression finds the rows by the name Table1, so the data set passed as Rows must carry
    // that name. A value of 25 for a quantity of 4 prints 6.25.
    Expr(c.PriceE, "IF(Table1.Amount <> 0, Table1.Value / Table1.Amount, 0)", e[3] + 2, 2,
         e[4] - e[3] - 4);
    Fld(c.Amount, r, "Amount", e[4] + 2, 2, e[5] - e[4] - 4);
    Fld(c.Value, r, "Value", e[5] + 2, 2, e[6] - e[5] - 4);
    RightAligned(c.PriceE);
    RightAligned(c.Amount);
    RightAligned(c.Value);
    // A long code or name wraps in its column and the row grows with it.
    WrapInRow(c.NoMat);
    WrapInRow(c.NameMat);
    ShrinkTexts(c.Detail);
    c.PriceE.SetMask(SessionMask(MaskKind::Price));
    c.Amount.SetMask(SessionMask(MaskKind::Quantity));
    c.Value.SetMask(SessionMask(MaskKind::Amount));
    // The captures bind to the objects the struct refers to, not to the struct, so the caller may
    // pass a temporary. The data set, the label and the map must outlive the band.
    c.Detail.BeforePrint = [&rows = c.Rows, &name = c.MeasureName,
                            &measures = c.Measures](report::QRBand&, bool&) {
        // The code is trimmed here as the keys were when loaded, so a padded code still finds its
        // name. A code with no entry prints a blank measure instead of the name left from the row
        // before.
        const auto it = measures.find(core::Trim(rows.FieldByName("Mesure").AsString()));
        name.SetCaption(it == measures.end() ? std::string() : it->second);
    };
}

// The rows are opened first and the map is filled after. If the query for the measures fails, the
// report still prints, with blank measures.
void OpenShopWorkTable(data::Table& table, const std::string& name,
                       std::map<std::string, std::string>& measures) {
    OpenTempWorkTable(table, name);
    // Cleared before the query, so a failed read cannot leave the names of an earlier print in the
    // map.
    measures.clear();
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT id, textS_text FROM DBKart.mrka", {}, 1, rows) || !rows)
        return;
    rows->Open();
    // Codes that become equal once trimmed share one entry, and the row read last gives the name.
    for (rows->First(); !rows->Eof(); rows->Next())
        measures[core::Trim(rows->Fields(0).AsString())] = rows->Fields(1).AsString();
}

// ---------------------------------------------------------------- shop sales report

TMag_otchetfm::TMag_otchetfm(ui::Component* owner)
    : ui::Form(owner, "Mag_otchetfm"), Table1(common::WorkSession()) {
    // The price expression refers to this name; renaming the table here breaks it.
    Table1.Name = "Table1";
    QuickRep1.SetDataSet(&Table1);
    SetCataloguePaper(QuickRep1, "TMag_otchetfm");

    PageHeader1.SetHeight(36);
    // Labels made with an empty caption stay blank until the print sets them; the form fills just
    // the firm and product texts itself.
    Cap(ARHLabel, "", kShopCardWidth - 260, 2, 150);
    Captions(*this, PageHeader1,
             {{"Стр.", kShopCardWidth - 80, 2, 40}, {"(3-314-320). Отчет за продажби", 0, 2, 300}});
    PageNo.SetData(report::SysDataKind::PageNumber);
    PageNo.SetBounds(kShopCardWidth - 40, 2, 40, 16);
    Cap(F_Text, "", 0, 18, 500);

    TitleBand1.SetHeight(70);
    Captions(*this, TitleBand1, {{"ОТЧЕТ ЗА ПРОДАЖБИ", 260, 2, 200}}, true);
    Cap(NumLabel, "", 260, 22, 120);
    Cap(DataLabel, "", 400, 22, 120);
    Captions(*this, TitleBand1, {{"Магазин", 0, 44, 60}, {"МОЛ", 370, 44, 40}});
    Cap(MAGlabel, "", 60, 44, 300);
    Cap(MOLLabel, "", 410, 44, 300);

    // The struct is filled by position: Header, Detail, Rows, then the controls from left to
    // right. NoMat and NameMat have the same type, so swapping them would compile and print the
    // columns crossed. measures_ goes by reference, so what OpenPrintTable loads later is seen by
    // the row handler.
    BuildShopGoodsColumns(*this,
                          {ColumnHeader1, DetailBand1, Table1, NoMat, NameMat, MeasureName, PriceE,
                           Amount, Value, measures_},
                          kShopCardWidth);

    SummaryBand1.SetHeight(130);
    Captions(*this, SummaryBand1,
             {{"Счетоводител: ................................", 0, 10, 300},
              {"Председател: ................................", 0, 30, 300},
              {"Материално-отговорно лице: ................................", 0, 50, 400},
              {"Внесена сума:", 0, 74, 100},
              {"Словом:", 0, 94, 60}});
    Cap(FSchet_Text, "", 300, 10, 300);
    Cap(MOL_POL, "", 400, 50, 300);
    Cap(SUMA, "", 100, 74, 200);
    Cap(Slovom, "", 60, 94, kShopCardWidth - 60);
    Cap(PelvaLogo, " Pelva v.98W ", kShopCardWidth - 90, 112, 90);

    OnCreate = [this](ui::Component&) {
        SetProductLabels(QuickRep1);
        SetFirmCaptions(QuickRep1);
        FSchet_Text.SetCaption(common::CurrentSession().FirmText("fschet_text"));
    };
    QuickRep1.OnPreview = [this](report::Report&) {
        ShowPreview(*this, QuickRep1, PreviewForm::Shared);
    };
}

// To be called before PreviewDocument, as the report runs over Table1 and the row handler looks up
// measures_.
void TMag_otchetfm::OpenPrintTable(const std::string& table) {
    OpenShopWorkTable(Table1, table, measures_);
}

// Mesure is named here because no control is bound to it; the detail handler reads it by name.
bool TMag_otchetfm::PreviewDocument() {
    return PreviewLayout(QuickRep1, "TMag_otchetfm", {{&Table1, "Mesure"}});
}

// ---------------------------------------------------------------- warranty card

TfmGar_Karta::TfmGar_Karta(ui::Component* owner)
    : ui::Form(owner, "fmGar_Karta"), Table1(common::WorkSession()) {
    // These names matter: the phone expression reads qrFirma.F_Tel and qrFirma.F_fax through them.
    Table1.Name = "Table1";
    qrFirma.Name = "qrFirma";
    // Table1 drives the detail rows; qrFirma is added beside it so that the page header can read
    // the firm's single row.
    RepGar_Karta.SetDataSet(&Table1);
    RepGar_Karta.AddDataSet(&qrFirma);
    SetCataloguePaper(RepGar_Karta, "TfmGar_Karta");
    // The fields have to be defined before CreateDataSet, and OnCreate fills them by these same
    // names.
    for (const char* f : {"F_Text", "FAddr_text", "F_Tel", "F_fax", "F_Email", "City"})
        qrFirma.AddFieldDef(f, data::FieldType::String, 250);
    qrFirma.CreateDataSet();
    data::DataSet* firm = &qrFirma;
    data::DataSet* r = &Table1;

    PageHeader1.SetHeight(76);
    Fld(FirmName, firm, "F_Text", 0, 2, kShopCardWidth);
    FirmName.FontRef().Bold = true;
    Fld(FirmAddr, firm, "FAddr_text", 0, 20, kShopCardWidth);
    Fld(FirmCity, firm, "City", 0, 38, kShopCardWidth);
    Expr(FirmPhones, "'тел./факс ' +  qrFirma.F_Tel + '  ' + qrFirma.F_fax", 0, 56, kShopCardWidth);

    TitleBand1.SetHeight(120);
    Captions(*this, TitleBand1, {{"ГАРАНЦИОННА КАРТА №", 180, 4, 200}}, true);
    Cap(NomerL, "", 380, 4, 120, 16, true);
    Cap(DataL, "", 500, 4, 150, 16, true);
    Captions(*this, TitleBand1,
             {{"КЛИЕНТ:", 0, 30, 80},
              {"АДРЕС:", 0, 50, 80},
              {"ФАКТУРА:", 0, 70, 80},
              {"ДАТА НА ПОЛУЧАВАНЕ:...........................", 0, 94, 400}});
    Cap(KlientL, "", 80, 30, kShopCardWidth - 80);
    Cap(AdresL, "", 80, 50, kShopCardWidth - 80);
    Cap(FakturaL, "", 80, 70, kShopCardWidth - 80);

    // Column edges: No, Text, the serial number, the warranty months.
    static constexpr int e[] = {0, 40, 360, 560, kShopCardWidth};
    ColumnHeader1.SetHeight(20);
    ColumnHeader1.FrameRef() = report::Frame{true, true, true, true};
    // Three captions for four columns: the warranty months get no heading, because their caption
    // is printed inside each row.
    ColumnCaptions(*this, ColumnHeader1, e, {"№", "НАИМЕНОВАНИЕ", "СЕРИЕН НОМЕР"}, true);
    DetailBand1.SetHeight(20);
    Fld(No, r, "No", e[0] + 2, 2, e[1] - e[0] - 4);
    Fld(Text, r, "Text", e[1] + 2, 2, e[2] - e[1] - 4);
    WrapInRow(Text);
    Captions(
        *this, DetailBand1,
        {{kSerialDots, e[2] + 2, 2, e[3] - e[2] - 4}, {"ГАРАНЦИЯ В МЕСЕЦИ:", e[3] + 2, 2, 150}});

    SummaryBand1.SetHeight(40);
    Cap(RSvText, "", 0, 4, kShopCardWidth, 32);
    ChildBand1.SetHeight(50);
    Captions(*this, ChildBand1, {{"ПРЕДАЛ:", 0, 10, 100}, {"ПРИЕЛ:", 400, 10, 100}});
    Cap(PelvaLogo, " Pelva v.98W ", kShopCardWidth - 90, 32, 90);

    // Empties the table before appending, so it holds exactly one row even if the event runs
    // again. Without that row the page header would have no firm to show.
    OnCreate = [this](ui::Component&) {
        SetProductLabels(RepGar_Karta);
        const common::ClientSession& s = common::CurrentSession();
        qrFirma.EmptyTable();
        qrFirma.Append();
        qrFirma.FieldByName("F_Text").SetAsString(s.FirmText("f_text"));
        qrFirma.FieldByName("FAddr_text").SetAsString(s.FirmText("faddr_text"));
        qrFirma.FieldByName("F_Tel").SetAsString(s.FirmText("f_tel"));
        qrFirma.FieldByName("F_fax").SetAsString(s.FirmText("f_fax"));
        qrFirma.FieldByName("F_Email").SetAsString(s.FirmText("f_email"));
        qrFirma.FieldByName("City").SetAsString(s.FirmText("city"));
        qrFirma.Post();
    };
    RepGar_Karta.OnPreview = [this](report::Report&) {
        ShowPreview(*this, RepGar_Karta, PreviewForm::Shared);
    };
}

// No measures are read here, since the card shows just a number and a text.
void TfmGar_Karta::OpenPrintTable(const std::string& table) {
    OpenTempWorkTable(Table1, table);
}

// No extra field is named: No and Text are both bound to controls of the detail band.
bool TfmGar_Karta::PreviewDocument() {
    return PreviewLayout(RepGar_Karta, "TfmGar_Karta");
}

} // namespace printing
