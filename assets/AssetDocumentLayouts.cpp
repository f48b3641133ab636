// The act and protocol layouts of the asset documents.
#include "assets/AssetDocumentLayouts.h"

#include <vector>

#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace assets {

namespace asset_layout_parts {

// Builds the printed forms in code: helpers put labels, boxes and data fields on a band, and the
// constructors call them from the top of the page down. The running y is what ties the steps
// together: a helper that fills a line returns the top of the next, and a band's height is set
// from the last y. Datasets get their fields before any band is tied to them. Value labels start
// empty and are kept as pointers, so the code that prints must append the row, set the captions
// and choose the variant before it shows the report.
constexpr const char* kDots = "................................";

// The label is made by the form under the given name and returned by reference, so callers can
// chain an alignment or keep its address. The height is one line of 16; a longer text needs
// FitText or a new height afterwards.
report::QRLabel& Label(ui::Form& form, report::QRBand& band, const std::string& name,
                       const std::string& caption, int x, int y, int w, bool bold = false) {
    auto& l = form.Make<report::QRLabel>(name, &band);
    printing::Cap(l, caption, x, y, w, 16, bold);
    l.SetShrinkFloor(printing::kFitFloor);
    return l;
}

// The height follows the font: size 14 gives 26, so a heading at 50 ends at 76, and a subtitle of
// size 10 at 78 ends at 100, where the number line starts. A larger size needs those positions
// moved.
report::QRLabel& Centred(ui::Form& form, report::QRBand& band, const std::string& name,
                         const std::string& caption, int y, int w, int size) {
    auto& l = Label(form, band, name, caption, 0, y, w, true);
    l.FontRef().Size = size;
    l.SetHeight(size + 12);
    l.SetAlignment(ui::TextAlignment::Center);
    return l;
}

void Box(ui::Form& form, report::QRBand& band, const std::string& name, int x, int y, int w,
         int h) {
    auto& s = form.Make<report::QRShape>(name, &band);
    s.SetShape(report::ShapeKind::Rectangle);
    s.SetBounds(x, y, w, h);
}

// The page header (firm, path, page number, archive label on the right) and the page footer
// (product and maker labels, "Печат" and the time of printing); the archive label returned.
report::QRLabel& PageBands(ui::Form& form, report::Report& rep, const std::string& path) {
    // Paper, orientation and margins come before PrintableWidth is read, because w places
    // everything that is aligned to the right edge.
    rep.Page.Paper = report::PaperSize::A4;
    rep.Page.PageOrientation = report::Orientation::Portrait;
    rep.ReportUnits = report::Units::MM;
    rep.Page.TopMargin = rep.Page.BottomMargin = 10;
    rep.Page.LeftMargin = rep.Page.RightMargin = 10;
    const int w = rep.PrintableWidth();
    auto& header = form.Make<report::QRBand>("PageHeader", &rep, report::BandType::PageHeader);
    header.SetHeight(40);
    header.FrameRef().Bottom = true;
    Label(form, header, "F_Text", "", 0, 2, w / 2, true);
    auto& arh = Label(form, header, "ArhL", "", w - 220, 2, 220);
    arh.SetAlignment(ui::TextAlignment::Right);
    // Three items share the line at 20: the path ends at w - 120, the page caption runs from w -
    // 80 to w - 40 and the number from w - 36 to w. Widening one of them means moving its
    // neighbours.
    Label(form, header, "PathL", path, 0, 20, w - 120);
    Label(form, header, "PageCap", "Стр.", w - 80, 20, 40).SetAlignment(ui::TextAlignment::Right);
    auto& pageNo = form.Make<report::QRSysData>("PageNo", &header);
    pageNo.SetData(report::SysDataKind::PageNumber);
    pageNo.SetBounds(w - 36, 20, 36, 16);

    auto& footer = form.Make<report::QRBand>("PageFooter", &rep, report::BandType::PageFooter);
    footer.SetHeight(22);
    footer.FrameRef().Top = true;
    Label(form, footer, "PelvaLogo", " Pelva v.98W ", 0, 3, 90);
    // From 100 for w - 330, so it ends at w - 230, 10 short of the "Печат" label.
    Label(form, footer, "Telefon", "", 100, 3, w - 330);
    Label(form, footer, "Printed", "Печат", w - 220, 3, 60).SetAlignment(ui::TextAlignment::Right);
    auto& at = form.Make<report::QRSysData>("PrintedAt", &footer);
    at.SetData(report::SysDataKind::DateTime);
    at.SetBounds(w - 150, 3, 150, 16);
    return arh;
}

// "УТВЪРДИЛ" over a dotted line at the top right.
void Approved(ui::Form& form, report::QRBand& title, int w) {
    // Both lines end by 40, which leaves the full width free for the heading that the callers
    // centre at 50.
    Label(form, title, "UtvCap", "УТВЪРДИЛ", w - 240, 4, 240, true);
    Label(form, title, "UtvDots", kDots, w - 240, 24, 240);
}

// A boxed table of one row: the captions (two lines) over the values of ds; the top of what
// follows it returned.
struct TableColumn {
    const char* Name; // the component names: "Cap" + Name and "Db" + Name
    const char* Caption;
    const char* Field;
    int Width; // a share of the table's width
    bool Amount;
};
// Component names are built from Name, and FindAs looks them up later, so a Name must be unique
// within the form. An empty column list draws nothing and never reaches the division by total.
int OneRowTable(ui::Form& form, report::QRBand& band, data::DataSet& ds, int y, int w,
                const std::vector<TableColumn>& columns) {
    int total = 0;
    for (const auto& c : columns)
        total += c.Width;
    // Two lines of text and a margin of 2 above and below, the same 2 by which the texts are inset
    // in their boxes.
    const int capH = printing::LinesHeight(2) + 4, rowH = printing::LinesHeight(2) + 4;
    int x = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto& c = columns[i];
        // Integer division drops fractions, so the last column takes what is left and the table
        // ends exactly at w. With the act's shares (total 710) and a width of 718, the first four
        // columns get 91, 252, 91 and 141, and the last gets 143 instead of 141.
        const int cw = i + 1 == columns.size() ? w - x : c.Width * w / total;
        Box(form, band, std::string("BoxCap") + c.Name, x, y, cw, capH);
        Box(form, band, std::string("BoxDb") + c.Name, x, y + capH, cw, rowH);
        auto& cap = Label(form, band, std::string("Cap") + c.Name, c.Caption, x + 2, y + 2, cw - 4);
        printing::FitText(cap, 2);
        cap.SetAlignment(ui::TextAlignment::Center);
        auto& v = form.Make<report::QRDBText>(std::string("Db") + c.Name, &band);
        // The field is given the address of ds, so the dataset has to outlive the report; here
        // both are members of the same form. The field name must be one defined on that dataset.
        printing::Fld(v, &ds, c.Field, x + 2, y + capH + 2, cw - 4);
        printing::FitText(v, 2);
        if (c.Amount) {
            v.SetAlignment(ui::TextAlignment::Right);
            v.SetMask(printing::SessionMask(printing::MaskKind::Amount));
        }
        x += cw;
    }
    return y + capH + rowH;
}

// A caption and its value beside it up to `right`, the value taking up to two lines; the top of
// the next line returned.
int CaptionedValue(ui::Form& form, report::QRBand& band, const std::string& name,
                   const std::string& caption, int x, int y, int captionW, int right,
                   report::QRLabel*& value) {
    Label(form, band, name + "Cap", caption, x, y, captionW);
    // For "Zveno" at x 0 with a caption width of 56, ZvenoCap covers 0 to 56 and ZvenoL runs from
    // 60 to `right`. The label's address goes back through `value`, which is how the form's public
    // pointers get set.
    value = &Label(form, band, name + "L", "", x + captionW + 4, y, right - x - captionW - 4);
    printing::FitText(*value, 2);
    // Room for two lines is taken whatever the text, since the caption is still empty here and is
    // set long after the band's height is fixed.
    return y + printing::LinesHeight(2) + 4;
}

} // namespace asset_layout_parts

namespace alp = asset_layout_parts;

// ---------------------------------------------------------------- the act

TRepAKT_DA::TRepAKT_DA(ui::Component* owner) : ui::Form(owner, "TRepAKT_DA") {
    ActCDS.Name = "ActCDS";
    // The order of the definitions is a contract: the printing code appends a record by position,
    // the five texts first and then the value and the depreciation. A field added in the middle
    // shifts the values after it.
    for (const char* f : {"INV_N", "Ime", "DataPV", "zveno", "mol"})
        ActCDS.AddFieldDef(f, data::FieldType::String, 100);
    ActCDS.AddFieldDef("PStoin", data::FieldType::Float);
    ActCDS.AddFieldDef("Amort", data::FieldType::Float);
    ActCDS.CreateDataSet();
    QRep.SetDataSet(&ActCDS);
    ArhL = &alp::PageBands(*this, QRep, "(3-370-379). АКТ за приемане на ДА");
    BuildTitle();
    BuildCostBand();
    BuildSummary();
    // These two get only the report, so they run after the bands and their labels have been made.
    printing::SetProductLabels(QRep);
    printing::SetFirmCaptions(QRep);
}

void TRepAKT_DA::BuildTitle() {
    const int w = QRep.PrintableWidth();
    auto& title = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
    alp::Approved(*this, title, w);
    alp::Centred(*this, title, "AktCap", "AKT", 50, w, 14);
    SubTitleL =
        &alp::Centred(*this, title, "SubTitleL", "за приемане на дълготраeн актив", 78, w, 10);
    NomL = &alp::Label(*this, title, "NomL", "", w / 2 - 150, 100, 300);
    NomL->SetAlignment(ui::TextAlignment::Center);
    int y = alp::OneRowTable(*this, title, ActCDS, 126, w,
                             {{"INV_N", "Инв.№", "INV_N", 90, false},
                              {"Ime", "Наименование на актива", "Ime", 250, false},
                              {"DataPV", "Дата на ПВ", "DataPV", 90, false},
                              {"PStoin", "Първоначална стойност", "PStoin", 140, true},
                              {"Amort", "Изхабяване", "Amort", 140, true}});
    // OneRowTable returns only a position, so the cells that change in the increase variant are
    // found by name: "Cap" or "Db" and the column's Name. Renaming a column above without changing
    // these lookups would leave SetIncrease without its labels.
    DataPVCap = QRep.FindAs<report::QRLabel>("CapDataPV");
    PStoinCap = QRep.FindAs<report::QRLabel>("CapPStoin");
    AmortCap = QRep.FindAs<report::QRLabel>("CapAmort");
    AmortF = QRep.FindAs<report::QRDBText>("DbAmort");
    y += 10;
    // From here y is chained through the calls, so a line can be added or removed without
    // recalculating those below it.
    y = alp::CaptionedValue(*this, title, "Prag", "Праг на същественост по счетоводна политика:", 0,
                            y, 320, w, PragL);
    y = alp::CaptionedValue(*this, title, "Zveno", "Звено", 0, y, 56, w, ZvenoL);
    y = alp::CaptionedValue(*this, title, "Mol", "МОЛ", 0, y, 56, w, MolL);
    alp::Label(*this, title, "DostCap", "Доставчик", 0, y, 90);
    alp::Label(*this, title, "DostDots", std::string(alp::kDots) + alp::kDots, 94, y, w - 94);
    y += 24;
    alp::Label(*this, title, "FaktCap", "Фактура № (Документ №)", 0, y, 180);
    alp::Label(*this, title, "FaktDots", std::string(alp::kDots) + alp::kDots, 184, y, w - 184);
    // The last line is 16 high, which leaves 10 units free below it.
    title.SetHeight(y + 26);
}

void TRepAKT_DA::BuildCostBand() {
    const int w = QRep.PrintableWidth();
    // A Title band of its own, apart from TitleBand, so that the whole cost table can be turned
    // off through CostBand while the rest of the act stays.
    CostBand = &Make<report::QRBand>("CostBand", &QRep, report::BandType::Title);
    // Columns: number, component, document number, value, signature.
    const int e[] = {0, 30, 380, 490, 600, w};
    const char* caps[] = {"№", "Компоненти на себестойността", "№ документ", "Стойност", "Подпис"};
    int y = 8;
    for (int c = 0; c < 5; ++c) {
        alp::Box(*this, *CostBand, "CostBoxCap" + std::to_string(c), e[c], y, e[c + 1] - e[c], 22);
        alp::Label(*this, *CostBand, "CostCap" + std::to_string(c), caps[c], e[c] + 2, y + 3,
                   e[c + 1] - e[c] - 4, true)
            .SetAlignment(ui::TextAlignment::Center);
    }
    y += 22;
    const char* rows[] = {
        "Разходи за подготовка на обекта",
        "Разходи за първоначална  доставка и обработка",
        "Разходи за монтаж",
        "Професионални хонорари (в т.ч. архитекти, инженери)",
        "Предполагаеми разходи  за демонтаж и отвеждане на актива според МСС 37",
        "Административни и други разходи, пряко свързани с придобиване на актива",
        "Себестойност по МСС 17 - Лизинг",
        "Намаляване на себестойността с отпуснати правителствени дарения и помощи по МСС 20",
    };
    const int rowH = printing::LinesHeight(2) + 4;
    for (int r = 0; r < 8; ++r) {
        const std::string n = std::to_string(r + 1);
        // All five cells are boxed, but only the number and the component name get text. Names
        // join row and column, so row 3, column 2 is CostBox3_2, and cannot clash with the
        // CostBoxCap names of the heading.
        for (int c = 0; c < 5; ++c)
            alp::Box(*this, *CostBand, "CostBox" + n + "_" + std::to_string(c), e[c], y,
                     e[c + 1] - e[c], rowH);
        alp::Label(*this, *CostBand, "CostNo" + n, n, e[0] + 2, y + 2, e[1] - e[0] - 4)
            .SetAlignment(ui::TextAlignment::Center);
        // The component names are long for a column of 346 units, hence the fit into two lines and
        // the row height made for two.
        printing::FitText(
            alp::Label(*this, *CostBand, "CostRow" + n, rows[r], e[1] + 2, y + 2, e[2] - e[1] - 4),
            2);
        y += rowH;
    }
    const char* totals[] = {
        "ОТЧЕТНА СТОЙНОСТ ВСИЧКО:", "ОПРЕДЕЛЕНА ОСТАТЪЧНА СТОЙНОСТ:", "АМОРТИЗИРУЕМА СТОЙНОСТ;",
        "ПОЛЕЗЕН СРОК НА ГОДНОСТ",  "АМОРТИЗАЦИОННА КВОТА;",          "СТОЙНОСТ В ДАПл"};
    // A total has one box over the full width instead of five cells; its caption starts at the
    // component column, so it lines up with the names above.
    for (int t = 0; t < 6; ++t) {
        const std::string n = std::to_string(t + 1);
        alp::Box(*this, *CostBand, "TotalBox" + n, e[0], y, w, 22);
        alp::Label(*this, *CostBand, "TotalCap" + n, totals[t], e[1] + 2, y + 3, e[2] - e[1] - 4,
                   true);
        y += 22;
    }
    // The height adds up to 170 and eight times rowH: 8 above, 22 for the headings, eight rows,
    // six totals of 22 and 8 below.
    CostBand->SetHeight(y + 8);
}

// Positions here are fixed, not chained: the last line starts at 130 and ends at 146, and the
// band's 156 leaves 10 below. A line added at the end needs a greater height.
void TRepAKT_DA::BuildSummary() {
    auto& summary = Make<report::QRBand>("Summary", &QRep, report::BandType::Summary);
    alp::Label(*this, summary, "KomisiaCap", "КОМИСИЯ", 0, 10, 200, true);
    alp::Label(*this, summary, "PredsCap", "Председател: " + std::string(alp::kDots), 0, 34, 360);
    alp::Label(*this, summary, "ChlenoveCap", "Членове", 0, 58, 120);
    alp::Label(*this, summary, "Chlen1Cap", "1 " + std::string(alp::kDots), 20, 80, 340);
    alp::Label(*this, summary, "Chlen2Cap", "2 " + std::string(alp::kDots), 20, 102, 340);
    alp::Label(*this, summary, "MolSignCap", "МОЛ: " + std::string(alp::kDots), 0, 130, 360);
    summary.SetHeight(156);
}

// Changes a form that is already built, so it belongs between construction and preview. Nothing
// here turns it back; a form switched to the increase stays so. The depreciation column keeps its
// boxes and its value in ActCDS, and only its caption and field go blank.
void TRepAKT_DA::SetIncrease() {
    SubTitleL->SetCaption("За увеличение стойността на актив");
    DataPVCap->SetCaption("Дата на увеличението");
    PStoinCap->SetCaption("Стойност на увеличението");
    AmortCap->SetCaption("");
    AmortF->SetEnabled(false);
}

// ---------------------------------------------------------------- the protocols

TRepAssetProtocol::TRepAssetProtocol(ui::Component* owner, Kind kind)
    : ui::Form(owner, kind == Kind::Transfer ? "TRepPrem_DA" : "TRepOTP_DA"), ProtocolKind(kind) {
    Act_CDS.Name = "Act_CDS";
    // Records are appended by position, so these seven texts must stay in this order and ahead of
    // the three figures. A write-off fills the same fields and leaves the two new ones empty.
    for (const char* f :
         {"INV_N", "Ime", "DataPV", "zveno_staro", "mol_star", "zveno_novo", "mol_nov"})
        Act_CDS.AddFieldDef(f, data::FieldType::String, 100);
    for (const char* f : {"PStoin", "Amort", "Rezerv"})
        Act_CDS.AddFieldDef(f, data::FieldType::Float);
    Act_CDS.CreateDataSet();
    PRN_CDS.Name = "PRN_CDS";
    PRN_CDS.AddFieldDef("Prin_N", data::FieldType::String, 30);
    PRN_CDS.AddFieldDef("Ime", data::FieldType::String, 100);
    PRN_CDS.CreateDataSet();
    // The report steps through the accessories, one detail row for each, while Act_CDS is added
    // beside it only to serve the fields in the title.
    QRep.SetDataSet(&PRN_CDS);
    QRep.AddDataSet(&Act_CDS);
    // An asset without accessories has no rows to run over, yet its protocol must still print.
    QRep.PrintIfEmpty = true;
    ArhL = &alp::PageBands(*this, QRep,
                           kind == Kind::Transfer
                               ? "(3-370-380). Протокол за преместване на дълготраен актив"
                               : "(3-370-381). Протокол за отписване на дълготраен актив");
    const int w = QRep.PrintableWidth();
    auto& title = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
    // The head is taller for a write-off, which adds its basis and reason, so the table starts at
    // the y returned and not at a fixed place.
    int y = BuildTitleHead(title);
    y = alp::OneRowTable(*this, title, Act_CDS, y, w,
                         {{"INV_N", "Инв.№", "INV_N", 80, false},
                          {"Ime", "Наименование", "Ime", 200, false},
                          {"DataPV", "Дата на ПВ", "DataPV", 80, false},
                          {"PStoin", "Първоначална стойност", "PStoin", 120, true},
                          {"Amort", "Изхабяване", "Amort", 110, true},
                          {"Rezerv", "Преоценъчен резерв", "Rezerv", 120, true}});
    y += 12;
    if (kind == Kind::Transfer) {
        // Two boxes: the side that handed the asset over and the side that took it.
        const int half = w / 2 - 8;
        const struct {
            const char* Side;
            const char* Prefix;
            int X;
        } sides[] = {{"ПРЕДАЛ", "Old", 0}, {"ПРИЕЛ", "New", w - half}};
        // 24 for the side's caption, two captioned values of two lines each, and 4 spare below.
        const int boxH = 24 + 2 * (printing::LinesHeight(2) + 4) + 4;
        for (const auto& s : sides) {
            const std::string p = s.Prefix;
            // The left box is the old side. It fills ZvenoL and MolL, the same pointers that a
            // write-off uses, so the unit and person of the asset before the document are found
            // there in both kinds.
            const bool old = s.X == 0;
            alp::Box(*this, title, p + "Box", s.X, y, half, boxH);
            alp::Label(*this, title, p + "SideCap", s.Side, s.X + 6, y + 4, half - 12, true);
            // The conditional yields the member pointer itself, not a copy, so CaptionedValue can
            // store the new label's address in it.
            const int next =
                alp::CaptionedValue(*this, title, old ? "Zveno" : "NewZveno", "Звено", s.X + 6,
                                    y + 24, 50, s.X + half - 6, old ? ZvenoL : NewZvenoL);
            alp::CaptionedValue(*this, title, old ? "Mol" : "NewMol", "МОЛ", s.X + 6, next, 50,
                                s.X + half - 6, old ? MolL : NewMolL);
        }
        y += boxH + 8;
    } else {
        // One unit and one person are enough here. NewZvenoL and NewMolL stay null for a write-off
        // and must not be used.
        y = alp::CaptionedValue(*this, title, "Zveno", "Звено", 0, y, 56, w, ZvenoL);
        y = alp::CaptionedValue(*this, title, "Mol", "МОЛ", 0, y, 56, w, MolL) + 4;
    }
    title.SetHeight(y);
    BuildAccessories();
    BuildSummary();
    printing::SetProductLabels(QRep);
    printing::SetFirmCaptions(QRep);
}

int TRepAssetProtocol::BuildTitleHead(report::QRBand& title) {
    const int w = QRep.PrintableWidth();
    alp::Approved(*this, title, w);
    alp::Centred(*this, title, "ProtCap", "ПРОТОКОЛ", 50, w, 14);
    alp::Centred(*this, title, "SubTitleL",
                 ProtocolKind == Kind::Transfer ? "за преместване на дълготраeн актив"
                                                : "за отписване на дълготраeн актив",
                 78, w, 10);
    // Number, date and accounting date share the line in thirds. With w = 718 they start at 0, 239
    // and 478; the first two are 235 wide, 4 short of the next, and the last takes the remaining
    // 240.
    NomL = &alp::Label(*this, title, "NomL", "", 0, 100, w / 3 - 4);
    DataL = &alp::Label(*this, title, "DataL", "", w / 3, 100, w / 3 - 4);
    SchDataL = &alp::Label(*this, title, "SchDataL", "", 2 * w / 3, 100, w - 2 * w / 3);
    NomL->SetAlignment(ui::TextAlignment::Right);
    DataL->SetAlignment(ui::TextAlignment::Center);
    alp::Label(*this, title, "FakturaCap", "Закупен с Ф-ра №..........................", 0, 124, w);
    int y = 148;
    // OsnL and PrichinaL are created only in this branch, so for a transfer they stay null.
    if (ProtocolKind == Kind::WriteOff) {
        y = alp::CaptionedValue(*this, title, "Osn", "Oснование:", 0, y, 90, w, OsnL);
        y = alp::CaptionedValue(*this, title, "Prichina", "Причина:", 0, y, 90, w, PrichinaL) + 4;
    }
    return y;
}

void TRepAssetProtocol::BuildAccessories() {
    const int w = QRep.PrintableWidth();
    // The heading is a Title band so that it prints once, before the rows, and can be switched off
    // on its own when there are none.
    PrinBand = &Make<report::QRBand>("PrinBand", &QRep, report::BandType::Title);
    alp::Label(*this, *PrinBand, "PrinCap", "ПРИНАДЛЕЖНОСТИ", 0, 6, w, true)
        .SetAlignment(ui::TextAlignment::Center);
    // The heading boxes and the detail fields below both take their places from these edges, which
    // keeps the values under their titles.
    const int e[] = {0, 110, w - 100, w};
    const char* caps[] = {"№", "Наименование", "Брой"};
    for (int c = 0; c < 3; ++c) {
        alp::Box(*this, *PrinBand, "PrinBox" + std::to_string(c), e[c], 28, e[c + 1] - e[c], 22);
        alp::Label(*this, *PrinBand, "PrinColCap" + std::to_string(c), caps[c], e[c] + 2, 31,
                   e[c + 1] - e[c] - 4, true)
            .SetAlignment(ui::TextAlignment::Center);
    }
    PrinBand->SetHeight(52);
    auto& detail = Make<report::QRBand>("Detail", &QRep, report::BandType::Detail);
    detail.SetHeight(20);
    auto& no = Make<report::QRDBText>("DbPrin_N", &detail);
    printing::Fld(no, &PRN_CDS, "Prin_N", e[0] + 2, 2, e[1] - e[0] - 4);
    auto& ime = Make<report::QRDBText>("DbPrinIme", &detail);
    printing::Fld(ime, &PRN_CDS, "Ime", e[1] + 2, 2, e[2] - e[1] - 4);
    printing::WrapInRow(no);
    printing::WrapInRow(ime);
    // Works on the whole band, so it comes after both fields have been put on it.
    printing::ShrinkTexts(detail);
}

// The gap between the lines at 12 and 52 is free paper for continuing the description by hand.
void TRepAssetProtocol::BuildSummary() {
    const int w = QRep.PrintableWidth();
    auto& summary = Make<report::QRBand>("Summary", &QRep, report::BandType::Summary);
    alp::Label(*this, summary, "TehCap", "Техническо описание", 0, 12, 160);
    alp::Label(*this, summary, "TehDots", std::string(alp::kDots) + alp::kDots + alp::kDots, 164,
               12, w - 164);
    alp::Label(*this, summary, "SchetCap", "Счетоводител: " + std::string(alp::kDots), 0, 52, 320);
    alp::Label(*this, summary, "Glav_Schet", "", 324, 52, w - 324);
    summary.SetHeight(80);
}

// Looks at PRN_CDS at the moment of the call, so it must come after the accessories are read.
// Called earlier, it would find the dataset empty and hide the heading above rows that then print.
void TRepAssetProtocol::ShowAccessories() {
    PrinBand->SetEnabled(!PRN_CDS.IsEmpty());
}

} // namespace assets
