// The layouts of the analyses' lists and rankings, the fuel report and the movement card.
#include "reports/trade/sales/SalesAnalysisLayouts.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// Builds the printed forms of the sales and stock lists: each constructor places titles, captions,
// detail texts and sums, then hooks handlers that fill these labels while the report runs.
// PlaceHead lays out the columns and returns the detail texts, which SumsUnder and the handlers
// reach by column number. SetRows or SetLines copies the caller's rows into the form's own data
// set, orders them where the groups need it and goes to the first row, so it runs before the
// preview. Detail handlers add to running sums, which footers print and which are cleared between
// groups or runs.
constexpr int kHeadRow = 18;

// One column of a layout. Right applies to the detail text only; PlaceHead centres every caption.
struct HeadCol {
    std::string Caption;
    int Width = 0; // 0: what the others leave
    bool Right = false;
};
// A caption over Count columns from First, on header row Row (0 the top).
struct HeadSpan {
    std::string Caption;
    // First counts columns from 0: {"Документ", 1, 3, 0} covers the second, third and fourth
    // column.
    int First = 0, Count = 1, Row = 0;
};

// A missing field gives the same empty text as a null one, so a layout can print rows that lack
// some of its columns.
std::string CellText(data::DataSet& row, const char* name) {
    const data::Field* f = row.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

report::QRLabel& Text(report::TFormR_M& layout, const std::string& name, report::QRBand& band,
                      int left, int top, int width, bool right = false) {
    auto& l = layout.Make<report::QRLabel>(name, &band);
    l.SetBounds(left, top, width, 16);
    l.SetShrinkFloor(5);
    if (right)
        l.SetAlignment(ui::TextAlignment::Right);
    return l;
}

void Place(report::QRLabel& l, int left, int top, int width, bool centre = false) {
    l.SetBounds(left, top, width, 16);
    l.SetShrinkFloor(5);
    if (centre)
        l.SetAlignment(ui::TextAlignment::Center);
}

// The column captions in `rows` rows over the printable width (a column under spans starts its
// caption below the lowest of them) and one text per column on the detail band for each of its
// `lines` lines; the texts of line 0 first, then those of line 1.
std::vector<report::QRLabel*> PlaceHead(report::TFormR_M& layout, report::QRBand& header,
                                        report::QRBand& detail, const std::vector<HeadCol>& cols,
                                        const std::vector<HeadSpan>& spans, int rows, int lines = 1,
                                        int offset = 0) {
    // The column positions are fixed from this width once, so a form sets its page orientation
    // before it calls PlaceHead.
    const int w = layout.R833.PrintableWidth();
    int fixed = 0, free = 0;
    for (const HeadCol& c : cols) {
        fixed += c.Width;
        free += c.Width == 0;
    }
    // Columns of width 0 share what is left evenly: with 1000 to fill, fixed widths of 390 and two
    // such columns, each gets 305. The division drops a remainder, and on a page that is too
    // narrow each still gets 30, so the row can then run past the right edge.
    const int rest = free ? std::max((w - fixed) / free, 30) : 0;
    std::vector<int> lefts, widths;
    int x = 0;
    for (const HeadCol& c : cols) {
        lefts.push_back(x);
        widths.push_back(c.Width ? c.Width : rest);
        x += widths.back();
    }
    const int height = offset + rows * kHeadRow + 4;
    header.SetHeight(height);
    header.FrameRef().Top = true;
    header.FrameRef().Bottom = true;
    // How many caption rows the spans take above each column. On the fuel form column 3 lies under
    // a span on row 0 and one on row 1 and gets 2, column 1 gets 1 and column 0 stays at 0.
    std::vector<int> below(cols.size(), 0);
    for (std::size_t s = 0; s < spans.size(); ++s) {
        const HeadSpan& sp = spans[s];
        int width = 0;
        for (int i = sp.First; i < sp.First + sp.Count; ++i) {
            width += widths[static_cast<std::size_t>(i)];
            below[static_cast<std::size_t>(i)] =
                std::max(below[static_cast<std::size_t>(i)], sp.Row + 1);
        }
        auto& l = layout.Make<report::QRLabel>("SpanCap" + std::to_string(s + 1), &header);
        l.SetCaption(sp.Caption);
        Place(l, lefts[static_cast<std::size_t>(sp.First)] + 1, offset + sp.Row * kHeadRow + 2,
              width - 2, true);
    }
    detail.SetHeight(lines * 17 + 2);
    std::vector<report::QRLabel*> cells;
    // The line is the outer loop so that a caller can split the result by position: with 10
    // columns the second line starts at index 10.
    for (int line = 0; line < lines; ++line)
        for (std::size_t i = 0; i < cols.size(); ++i) {
            if (line == 0) {
                auto& cap = layout.Make<report::QRLabel>("ColCap" + std::to_string(i + 1), &header);
                cap.SetCaption(cols[i].Caption);
                // The caption fills what its spans leave: with three rows and a height of 58, a
                // column under two spans starts at 38 and is 18 high, while one without spans
                // starts at 2 and is 54 high.
                const int top = offset + below[i] * kHeadRow + 2;
                cap.SetBounds(lefts[i] + 1, top, widths[i] - 2, height - top - 2);
                cap.SetShrinkFloor(5);
                cap.SetWordWrap(true);
                cap.SetAlignment(ui::TextAlignment::Center);
            }
            // Every line after the first uses the prefix Line2Text, so the names stay distinct for
            // up to two lines.
            cells.push_back(&Text(layout, (line ? "Line2Text" : "ColText") + std::to_string(i + 1),
                                  detail, lefts[i] + 1, line * 17 + 1, widths[i] - 2,
                                  cols[i].Right));
        }
    return cells;
}

// Sum texts under the detail texts of the given columns, on the band.
std::vector<report::QRLabel*> SumsUnder(report::TFormR_M& layout, report::QRBand& band,
                                        const std::vector<report::QRLabel*>& cells,
                                        const std::vector<int>& columns,
                                        const std::string& prefix) {
    // The result follows the order of columns, not their numbers: for {3, 4, 5, 6, 7} the first
    // entry lies under cells[3], and its name ends in 4. The place is read from the detail text,
    // so PlaceHead runs first.
    std::vector<report::QRLabel*> sums;
    for (const int i : columns) {
        const report::QRLabel& c = *cells[static_cast<std::size_t>(i)];
        sums.push_back(
            &Text(layout, prefix + std::to_string(i + 1), band, c.Left(), 2, c.Width(), true));
    }
    return sums;
}

// The firm's name, the path and the title lines centred over the width; the base's own title
// texts off.
void LayoutHead(report::TFormR_M& layout, const std::string& path,
                const std::vector<report::QRLabel*>& titles) {
    PlaceHeaderForWidth(layout, 320);
    layout.F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    layout.PathL.SetCaption(path);
    for (report::QRCustomLabel* l :
         {&layout.QRL, &layout.QRLabel5, &layout.QRLabel6, &layout.Year, &layout.Mon})
        l->SetEnabled(false);
    const int w = layout.R833.PrintableWidth();
    layout.QRBand1.SetHeight(static_cast<int>(titles.size()) * 20 + 6);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        titles[i]->SetAlignment(ui::TextAlignment::Center);
        titles[i]->SetBounds(0, static_cast<int>(i) * 20 + 2, w, 17);
        titles[i]->SetShrinkFloor(5);
    }
}

// Without a footer the group only prints a heading. The expression names the data set and its
// field, so it has to match the Name the constructor gave that data set, and the rows must come
// sorted by it for a group to stay in one piece.
void SetGroupBand(report::QRGroup& g, const std::string& expression, report::QRBand* footer) {
    g.SetHeight(20);
    g.SetExpression(expression);
    if (footer) {
        g.SetFooterBand(footer);
        footer->SetHeight(20);
        footer->FrameRef().Top = true;
    }
}

// An empty key is not looked up and gives an empty name, which the headings and cells print as
// nothing.
std::string KartName(const char* table, const std::string& key) {
    std::string name;
    if (!key.empty())
        common::KartNoToName("FBDATA", table, "Text_Text", key, name, true);
    return core::Trim(name);
}

// The article's name and unit (its first measure's short name).
std::pair<std::string, std::string> ArticleAndUnit(const std::string& id) {
    std::string name, unit, measure;
    if (!id.empty()) {
        common::KartNoToName("FBDATA", "Mat", "Text_Text", id, name, true);
        // The article holds only the key of its measure, so the short name takes a second lookup
        // in Mrka; without a measure the unit stays empty.
        common::KartNoToName("FBDATA", "Mat", "FirstMr", id, measure, true);
        if (!core::Trim(measure).empty())
            common::KartNoToName("FBDATA", "Mrka", "TextS_Text", core::Trim(measure), unit, true);
    }
    return {core::Trim(name), core::Trim(unit)};
}

// The name of a subgroup of articles in MatGrCh (group and subgroup).
std::string SubgroupName(const std::string& group, const std::string& subgroup) {
    std::string name;
    // A subgroup is found only together with its group: group 12 and subgroup 03 are looked up as
    // "12;03". If either is empty there is no lookup.
    if (!group.empty() && !subgroup.empty())
        common::KartNoToName("FBDATA", "MatGrCh", "Text_Text", group + ";" + subgroup, name, true);
    return core::Trim(name);
}

void OwnPreview(report::TFormR_M& layout, const std::string& caption) {
    // The caption is captured by value because the handler runs after this call has returned, when
    // the argument may be gone.
    layout.R833.OnPreview = [caption](report::Report& r) {
        reporting::ShowPreviewModal(r, caption);
    };
}

} // namespace

// --- TDocOpisFrm ---

TDocOpisFrm::TDocOpisFrm(ui::Component* owner) : report::TFormR_M(owner, "DocOpisFrm") {
    ResCDS.Name = "ResCDS";
    R833.SetDataSet(&ResCDS);
    TitleL.SetCaption("Опис на въведените(издадените) счетоводни документи");
    NumberLine.SetCaption("№............................. от дата ..........................");
    Period.SetCaption("За периода ");
    LayoutHead(*this, "", {&SprNum, &TitleL, &NumberLine, &Period, &UsrNam, &DocCap});
    // Two caption rows and two detail lines, so 20 texts come back: a document prints as two lines
    // under one set of captions.
    Line1 = PlaceHead(*this, Captions, Detail,
                      {{"Архивен №", 90},
                       {"Вид", 0},
                       {"Номер", 80},
                       {"Дата ", 70},
                       {"Номер", 60},
                       {"Наименование", 0},
                       {"Основание", 0},
                       {"Обща ст. на документа", 90, true},
                       {"Забележка", 90},
                       {"Приел док. подпис", 90}},
                      {{"№ Екр.документ", 0, 1, 0}, {"Документ", 1, 3, 0}, {"Контрагент", 4, 2, 0}},
                      2, 2);
    // Line2 has to be taken before Line1 is cut to its first ten texts, as resize drops the rest.
    Line2.assign(Line1.begin() + 10, Line1.end());
    Line1.resize(10);
    // The column numbers 1 to 10 form a third caption row at 40, just below the two PlaceHead
    // made; the band is then raised from 40 to 60 to hold it.
    for (int i = 1; i <= 10; ++i) {
        auto& no = Make<report::QRLabel>("ColNo" + std::to_string(i), &Captions);
        no.SetCaption(std::to_string(i));
        Place(no, Line1[static_cast<std::size_t>(i - 1)]->Left(), 2 * kHeadRow + 4,
              Line1[static_cast<std::size_t>(i - 1)]->Width(), true);
    }
    Captions.SetHeight(3 * kHeadRow + 6);
    SummaryBand.SetHeight(22);
    CntCap.SetCaption("Общ бр. документи");
    Place(CntCap, 0, 3, 140);
    Place(Cnt, 142, 3, 80);
    SumCap.SetCaption("Обща сума");
    Place(SumCap, Line1[6]->Left(), 3, Line1[6]->Width());
    Place(SumST, Line1[7]->Left(), 3, Line1[7]->Width());
    SumST.SetAlignment(ui::TextAlignment::Right);
    TelefonL.SetCaption(common::CurrentSession().FirmData["f_tel"]);
    Place(TelefonL, 200, 2, 200);
    PelvaLogo.SetColor(ui::clBlack);
    PelvaLogo.FontRef().FontColor = ui::clWhite;

    // The total is cleared at the start of each run, so a second run of the same form does not add
    // to the first one's figure.
    R833.BeforePrint = [this](report::Report&, bool&) { total_ = 0; };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // An empty name marks a column whose first line stays blank; the number and date columns
        // get their texts on the second line, from NDoc and DataSch.
        const char* first[] = {"NED", "Description", "", "", "CustID", "CustName", "StopOp"};
        for (std::size_t i = 0; i < 7; ++i)
            Line1[i]->SetCaption(*first[i] ? CellText(ResCDS, first[i]) : "");
        Line2[0]->SetCaption(CellText(ResCDS, "Sar1") + "-" + CellText(ResCDS, "Sar2"));
        Line2[1]->SetCaption(CellText(ResCDS, "MDS_Text"));
        Line2[2]->SetCaption(CellText(ResCDS, "NDoc"));
        Line2[3]->SetCaption(CellText(ResCDS, "DataSch"));
        const double st = masks::Number(ResCDS, "ST");
        Line2[7]->SetCaption(masks::Amount(st));
        total_ += st;
    };
    SummaryBand.BeforePrint = [this](report::QRBand&, bool&) {
        SumST.SetCaption(masks::Amount(total_));
    };
    OwnPreview(*this, "Опис на документи");
}

// The rows print in the order they arrive; this form sets no index of its own.
void TDocOpisFrm::SetRows(const data::DataSet& rows) {
    ResCDS.CopyDataSet(rows, true);
    ResCDS.First();
}

// --- TZUQSaleCust ---

double MarkupPercent(double sales, double cost) {
    // The difference as a share of the sales, not of the cost: sales of 200 at a cost of 150 give
    // 100 - 150 / 2 = 25. A cost above the sales gives a negative figure, 100 and 120 give -20,
    // and without sales the result is 0.
    return sales != 0 ? 100 - cost / (sales / 100) : 0;
}

TZUQSaleCust::TZUQSaleCust(ui::Component* owner) : report::TFormR_M(owner, "ZUQSaleCust") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    Query1.Name = "Query1";
    R833.SetDataSet(&Query1);
    TitleL.SetCaption("Продажби за период по клиент и фактура");
    LayoutHead(*this, "(3.3122).3265 Продажби за период по клиент,фактура", {&TitleL, &Period});
    // The column captions print with each customer's block, under its heading.
    report::QRBand& captions = CustGroup;
    // The offset of 20 leaves the top of the group band to the customer's heading, so the captions
    // start at 22 and the band becomes 42 high.
    Cells = PlaceHead(*this, captions, Detail,
                      {{"Фкатура №", 0},
                       {"Година", 44},
                       {"Месец", 40},
                       {"Сума без ДДС", 70, true},
                       {"ДДС", 60, true},
                       {"Обща сума", 70, true},
                       {"Отчетна ст-т", 70, true},
                       {"Разлика", 70, true},
                       {"%", 50, true}},
                      {}, 1, 1, kHeadRow + 2);
    // The group is set up here and not by SetGroupBand, which would put the height back to 20 and
    // lose the captions.
    CustGroup.SetExpression("Query1.Cust");
    CustGroup.SetFooterBand(&CustFooter);
    CustFooter.SetHeight(20);
    CustFooter.FrameRef().Top = true;
    CustCap.SetCaption("Клиент №");
    Place(CustCap, 0, 2, 70);
    Place(CustL, 72, 2, R833.PrintableWidth() - 72);
    FooterL.SetCaption("ОБЩО ");
    Place(FooterL, 0, 2, Cells[0]->Width());
    Sums = SumsUnder(*this, CustFooter, Cells, {3, 4, 5, 6, 7}, "CustSum");
    CustGroup.BeforePrint = [this](report::QRBand&, bool&) {
        CustL.SetCaption(CellText(Query1, "Cust") + " - " + CellText(Query1, "Cust_TXT"));
        sums_ = {};
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        Cells[0]->SetCaption(CellText(Query1, "Nfakt"));
        Cells[1]->SetCaption(CellText(Query1, "God"));
        Cells[2]->SetCaption(CellText(Query1, "Mes"));
        const char* f[] = {"Suma", "DDS", "SUMDDS", "Cost", "Razl"};
        for (std::size_t i = 0; i < 5; ++i) {
            const double v = masks::Number(Query1, f[i]);
            Cells[3 + i]->SetCaption(masks::Amount(v));
            sums_[i] += v;
        }
        Cells[8]->SetCaption(masks::Amount(masks::Number(Query1, "Nadpr")));
    };
    CustFooter.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 4; ++i)
            Sums[i]->SetCaption(masks::Amount(sums_[i]));
        Sums[4]->SetCaption(masks::Amount(sums_[0] - sums_[3]));
    };
    OwnPreview(*this, "Продажби за период по клиент и фактура");
}

// Turns the source lines into one row per customer, invoice, year and month. The amounts are added
// first and the difference and percentage come from the sums, so lines of 100 and 300 with costs
// of 50 and 250 give 25 percent, not an average of the lines' 50 and 16.67.
void TZUQSaleCust::SetLines(const data::DataSet& source) {
    data::DataSet& lines = const_cast<data::DataSet&>(source);
    struct Sums {
        double Sum = 0, Dds = 0, SumDds = 0, Cost = 0;
    };
    // The key's order is the print order. The customer comes first, so that each one's rows stay
    // together for CustGroup; the parts compare as text, so invoice "10" comes before "9".
    std::map<std::tuple<std::string, std::string, std::string, std::string>, Sums> by;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        Sums& s = by[{CellText(lines, "Cust"), CellText(lines, "Nfakt"), CellText(lines, "God"),
                      CellText(lines, "Mes")}];
        s.Sum += masks::Number(lines, "Sum");
        s.Dds += masks::Number(lines, "DDS");
        s.SumDds += masks::Number(lines, "SUMDDS");
        s.Cost += masks::Number(lines, "Cost");
    }
    data::MemTable t;
    for (const char* f : {"Cust", "Cust_TXT", "Nfakt", "God", "Mes"})
        t.AddFieldDef(f, data::FieldType::String, 120);
    for (const char* f : {"Suma", "DDS", "SUMDDS", "Cost", "Razl", "Nadpr"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.CreateDataSet();
    for (const auto& [key, s] : by) {
        const auto& [cust, fakt, god, mes] = key;
        t.AppendRecord({cust, KartName("Klienty", cust), fakt, god, mes, s.Sum, s.Dds, s.SumDds,
                        s.Cost, s.Sum - s.Cost, MarkupPercent(s.Sum, s.Cost)});
    }
    Query1.CopyDataSet(t, true);
    Query1.First();
}

// --- TSprGorivo ---

TSprGorivo::TSprGorivo(ui::Component* owner) : report::TFormR_M(owner, "SprGorivo") {
    Fuell.Name = "Fuell";
    R833.SetDataSet(&Fuell);
    TitleL.SetCaption("Налично гориво");
    Period.SetCaption("За месец");
    LayoutHead(*this, "(3-312) №695 Налично гориво ", {&TitleL, &Period});
    // Column 0 is the car, then come seven pairs of quantity and value, so odd numbers are
    // quantities and even ones values. The pairs take 910 and the car column gets the rest.
    std::vector<HeadCol> cols{{"Автомобил номер", 0}};
    for (int i = 0; i < 7; ++i) {
        cols.push_back({"Кол-во", 62, true});
        cols.push_back({"Стойност", 68, true});
    }
    // The loaded fuel has spans on two rows: columns 3 to 8 lie under one on row 0, split in pairs
    // on row 1. That needs three caption rows.
    Cells = PlaceHead(*this, Captions, Detail, cols,
                      {{"Налично гориво в началото на месеца", 1, 2, 0},
                       {"Зареждано гориво през месеца", 3, 6, 0},
                       {"Собствено гориво", 3, 2, 1},
                       {"Чужда б-станция (BG)", 5, 2, 1},
                       {"Б-станция извън BG", 7, 2, 1},
                       {"Общо заредено гориво  за месеца", 9, 2, 0},
                       {"Налично гориво в края на месеца", 11, 2, 0},
                       {"Общо разходвано гориво за месеца", 13, 2, 0}},
                      3);
    SetGroupBand(UnitGroup, "Fuell.Zveno", &UnitFooter);
    UnitCap.SetCaption("Звено №");
    Place(UnitCap, 0, 2, 60);
    Place(ZvenoL, 62, 2, 80);
    Place(ZvenoName, 144, 2, R833.PrintableWidth() - 144);
    FooterL.SetCaption("Общо за звеното");
    Place(FooterL, 0, 2, Cells[0]->Width());
    // All columns but the car get a sum, so Sums[i] stands under Cells[i + 1], the same shift the
    // detail handler uses.
    std::vector<int> numbers;
    for (int i = 1; i <= 14; ++i)
        numbers.push_back(i);
    Sums = SumsUnder(*this, UnitFooter, Cells, numbers, "UnitSum");
    UnitGroup.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string unit = CellText(Fuell, "Zveno");
        ZvenoL.SetCaption(unit);
        ZvenoName.SetCaption(KartName("Zvena", unit));
        sums_ = {};
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const auto n = [this](const char* f) { return masks::Number(Fuell, f); };
        const double loadedK = n("Kol1") + n("Kol2") + n("Kol3");
        const double loadedS = n("Sum1") + n("Sum2") + n("Sum3");
        // The used fuel in the last pair is what was there plus what was loaded less what is left:
        // 20 at the start, 100 loaded and 30 at the end give 90. The array follows the columns, so
        // an even index is a quantity and an odd one a value, here and in the footer.
        const std::array<double, 14> v{n("BegKol"),
                                       n("BegSum"),
                                       n("Kol1"),
                                       n("Sum1"),
                                       n("Kol2"),
                                       n("Sum2"),
                                       n("Kol3"),
                                       n("Sum3"),
                                       loadedK,
                                       loadedS,
                                       n("EndKol"),
                                       n("EndSum"),
                                       loadedK + n("BegKol") - n("EndKol"),
                                       loadedS + n("BegSum") - n("EndSum")};
        Cells[0]->SetCaption(CellText(Fuell, "Car"));
        for (std::size_t i = 0; i < 14; ++i) {
            Cells[i + 1]->SetCaption(i % 2 ? masks::Amount(v[i]) : masks::Quantity(v[i]));
            sums_[i] += v[i];
        }
    };
    UnitFooter.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 14; ++i)
            Sums[i]->SetCaption(i % 2 ? masks::Amount(sums_[i]) : masks::Quantity(sums_[i]));
    };
    OwnPreview(*this, "Налично гориво");
}

void TSprGorivo::SetRows(const data::DataSet& rows) {
    Fuell.CopyDataSet(rows, true);
    // UnitGroup needs the rows of a unit next to each other; within it they run by car.
    Fuell.SetIndexFieldNames("Zveno;Car");
    Fuell.First();
}

// --- TPriceAnalizeFrm ---

TPriceAnalizeFrm::TPriceAnalizeFrm(ui::Component* owner)
    : report::TFormR_M(owner, "PriceAnalizeFrm") {
    Table1.Name = "Table1";
    R833.SetDataSet(&Table1);
    TitleL.SetCaption("Анализ на цените на реализация");
    LayoutHead(*this, "(3-3122) №3272 Анализ на цените на реализация ", {&TitleL, &Period});
    Cells = PlaceHead(
        *this, Captions, Detail,
        {{"Шифър", 90},
         {"Наименование на стоката(материала)", 0},
         {"Мярка", 50},
         {"Ед. цена", 80, true},
         {"Количество", 80, true},
         {"Ед. цена", 80, true},
         {"Количество", 80, true},
         {"Ед. цена", 80, true},
         {"Количество", 80, true}},
        {{"Минимална цена", 3, 2, 0}, {"Максимална цена", 5, 2, 0}, {"Средна цена", 7, 2, 0}}, 2);
    SetGroupBand(GroupBand, "Table1.GRP1", nullptr);
    // The subgroup's expression includes the group, so a new heading also prints when the group
    // changes and the subgroup code stays the same, as from 01 and 1 to 02 and 1.
    SetGroupBand(SubgroupBand, "Table1.GRP1+Table1.Grp2", nullptr);
    Place(GroupL, 0, 2, R833.PrintableWidth());
    Place(SubgroupL, 20, 2, R833.PrintableWidth() - 20);
    GroupBand.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string g = CellText(Table1, "GRP1");
        GroupL.SetCaption("Група " + g + " " + KartName("MatGr", g));
    };
    SubgroupBand.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string sg = CellText(Table1, "Grp2");
        SubgroupL.SetCaption("Подгрупа " + sg + " " + SubgroupName(CellText(Table1, "GRP1"), sg));
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // The printed code comes from ID, but the name and unit are looked up by OldID, so the
        // rows need both.
        const auto [name, unit] = ArticleAndUnit(CellText(Table1, "OldID"));
        Cells[0]->SetCaption(CellText(Table1, "ID"));
        Cells[1]->SetCaption(name);
        Cells[2]->SetCaption(unit);
        const char* f[] = {"MinCen", "MinKol", "MaxCen", "MaxKol", "SrCen", "SRKol"};
        for (std::size_t i = 0; i < 6; ++i) {
            const double v = masks::Number(Table1, f[i]);
            Cells[3 + i]->SetCaption(i % 2 ? masks::Quantity(v) : masks::Price(v));
        }
    };
    OwnPreview(*this, "Анализ на цените на реализация");
}

void TPriceAnalizeFrm::SetRows(const data::DataSet& rows) {
    Table1.CopyDataSet(rows, true);
    // The two group bands need this order: without it a group met again further down would print
    // its heading a second time.
    Table1.SetIndexFieldNames("GRP1;Grp2;ID");
    Table1.First();
}

// --- TStockChartFrm ---

TStockChartFrm::TStockChartFrm(ui::Component* owner) : report::TFormR_M(owner, "StockChartFrm") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    Table1.Name = "Table1";
    R833.SetDataSet(&Table1);
    cap.SetCaption("Класация на стоките - по продадено количество");
    LayoutHead(*this, "(3-3122) №3273 Класация на стоките ( по продадено количество )",
               {&cap, &Period, &SklCap});
    // Switched off after LayoutHead has placed it, so its row in the title band stays reserved and
    // switching it on later needs no new layout.
    SklCap.SetEnabled(false);
    Cells = PlaceHead(*this, Captions, Detail,
                      {{"№", 34, true},
                       {"Шифър", 70},
                       {"Наименование", 0},
                       {"Група", 44},
                       {"Подгрупа", 50},
                       {"Вид", 40},
                       {"Мярка", 40},
                       {"Количество", 66, true},
                       {"Стойност", 70, true}},
                      {}, 1);
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const auto [name, unit] = ArticleAndUnit(CellText(Table1, "OldID"));
        // The rank is the row's number in the data set, so the rows have to come already ranked;
        // SetRows sets no index and keeps their order.
        Cells[0]->SetCaption(std::to_string(Table1.RecNo()));
        Cells[1]->SetCaption(CellText(Table1, "ID"));
        Cells[2]->SetCaption(name);
        Cells[3]->SetCaption(CellText(Table1, "GRP1"));
        Cells[4]->SetCaption(CellText(Table1, "Grp2"));
        Cells[5]->SetCaption(CellText(Table1, "Grp3"));
        Cells[6]->SetCaption(unit);
        Cells[7]->SetCaption(masks::Quantity(masks::Number(Table1, "Kol")));
        Cells[8]->SetCaption(masks::Amount(masks::Number(Table1, "Suma")));
    };
    OwnPreview(*this, "Класация на стоките");
}

void TStockChartFrm::SetRows(const data::DataSet& rows) {
    Table1.CopyDataSet(rows, true);
    Table1.First();
}

// --- TCustChartFrm ---

TCustChartFrm::TCustChartFrm(ui::Component* owner) : report::TFormR_M(owner, "CustChartFrm") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    Table1.Name = "Table1";
    R833.SetDataSet(&Table1);
    TitleL.SetCaption("Класациа на клиентите - по обороти");
    LayoutHead(*this, "(3-3122) №3274 Класациа на клиентите - по оборот ", {&TitleL, &Period});
    Cells = PlaceHead(*this, Captions, Detail,
                      {{"№", 34, true},
                       {"Клиент №", 70},
                       {"Клиент - наименование", 0},
                       {"Оборот(стойност)", 90, true},
                       {"Отстъпки", 80, true}},
                      {}, 1);
    SetGroupBand(GRR1, "Table1.Grp2", nullptr);
    // The groups come from Grp2 and Grp3, as GRP1 holds the customer in these rows.
    SetGroupBand(GRR2, "Table1.Grp2+Table1.Grp3", nullptr);
    Place(GroupL, 0, 2, R833.PrintableWidth());
    Place(SubgroupL, 20, 2, R833.PrintableWidth() - 20);
    SummaryBand.SetHeight(22);
    SummaryBand.FrameRef().Top = true;
    TotalL.SetCaption("Общо за периода");
    Place(TotalL, Cells[2]->Left(), 3, Cells[2]->Width());
    Sums = SumsUnder(*this, SummaryBand, Cells, {3, 4}, "TotalSum");
    // Clears all that the handlers carry from row to row, so a second run starts again with rank 1
    // and totals of 0.
    R833.BeforePrint = [this](report::Report&, bool&) {
        suma_ = ots_ = 0;
        ChartNum = 0;
        GRP.clear();
        SUBGR.clear();
    };
    GRR1.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string g = CellText(Table1, "Grp2");
        GroupL.SetCaption("Група " + g + " " + KartName("MatGr", g));
    };
    GRR2.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string sg = CellText(Table1, "Grp3");
        SubgroupL.SetCaption("Подгрупа " + sg + " " + SubgroupName(CellText(Table1, "Grp2"), sg));
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        int num = 0;
        // With ChartVid 1 the customers are ranked through the whole list by row number. Otherwise
        // the rank restarts with each group and subgroup: two customers in one subgroup and one in
        // the next get 1, 2 and 1.
        if (ChartVid == 1) {
            num = Table1.RecNo();
        } else {
            const std::string g = CellText(Table1, "Grp2"), sg = CellText(Table1, "Grp3");
            if (g != GRP || sg != SUBGR) {
                GRP = g;
                SUBGR = sg;
                ChartNum = 0;
            }
            num = ++ChartNum;
        }
        const std::string cust = CellText(Table1, "GRP1");
        // MinKol carries the amount that prints in the discount column.
        const double suma = masks::Number(Table1, "Suma"), ots = masks::Number(Table1, "MinKol");
        Cells[0]->SetCaption(std::to_string(num));
        Cells[1]->SetCaption(cust);
        Cells[2]->SetCaption(KartName("Klienty", cust));
        Cells[3]->SetCaption(masks::Amount(suma));
        Cells[4]->SetCaption(masks::Amount(ots));
        suma_ += suma;
        ots_ += ots;
    };
    SummaryBand.BeforePrint = [this](report::QRBand&, bool&) {
        Sums[0]->SetCaption(masks::Amount(suma_));
        Sums[1]->SetCaption(masks::Amount(ots_));
    };
    OwnPreview(*this, "Класация на клиентите");
}

void TCustChartFrm::SetRows(const data::DataSet& rows) {
    // The rows must arrive in ranking order, within their groups if the ranks restart there;
    // nothing is sorted here.
    Table1.CopyDataSet(rows, true);
    Table1.First();
}

// --- TZUQNal ---

TZUQNal::TZUQNal(ui::Component* owner) : report::TFormR_M(owner, "ZUQNal") {
    Qr.Name = "Qr";
    R833.SetDataSet(&Qr);
    TitleL.SetCaption("Наличност на стоки - по доставчици");
    LayoutHead(*this, "(3-3122) №716  Наличност на стоки - по доставчици", {&TitleL, &period});
    Cells = PlaceHead(*this, Captions, Detail,
                      {{"Код ", 90},
                       {"Наименование", 0},
                       {"Доставчик №", 80},
                       {"Доставчик наименование", 0},
                       {"Мярка", 50},
                       {"Кол-во", 80, true},
                       {"Стойност", 90, true}},
                      {}, 1);
    SetGroupBand(GroupBand, "Qr.Grupa", nullptr);
    SetGroupBand(SubgroupBand, "Qr.Grupa+Qr.Podgr", nullptr);
    // Only the article group has a footer. The detail handler leaves the code and name columns
    // alone, since this band prints them once above the article's lines.
    SetGroupBand(ArticleBand, "Qr.NoMat", &ArticleFooter);
    Place(GroupL, 0, 2, R833.PrintableWidth());
    Place(SubgroupL, 20, 2, R833.PrintableWidth() - 20);
    Place(ArticleCode, Cells[0]->Left(), 2, Cells[0]->Width());
    Place(ArticleName, Cells[1]->Left(), 2, Cells[1]->Width());
    FooterL.SetCaption("Общо");
    Place(FooterL, Cells[1]->Left(), 2, Cells[1]->Width());
    Sums = SumsUnder(*this, ArticleFooter, Cells, {5, 6}, "ArticleSum");
    // Prt and DoPrn carry the article from line to line; clearing them keeps the last article of
    // one run out of the next.
    R833.BeforePrint = [this](report::Report&, bool&) {
        Prt.clear();
        DoPrn = false;
    };
    GroupBand.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string g = CellText(Qr, "Grupa");
        GroupL.SetCaption("Група " + g + " " + KartName("MatGr", g));
    };
    SubgroupBand.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string sg = CellText(Qr, "Podgr");
        SubgroupL.SetCaption("Подгрупа " + sg + " " + SubgroupName(CellText(Qr, "Grupa"), sg));
    };
    ArticleBand.BeforePrint = [this](report::QRBand&, bool&) {
        // NoMat is the code to print, while NameMat is the key the name and unit are found by.
        const std::string mat = CellText(Qr, "NoMat");
        ArticleCode.SetCaption(mat);
        ArticleName.SetCaption(ArticleAndUnit(CellText(Qr, "NameMat")).first);
        amount_ = value_ = 0;
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string cust = CellText(Qr, "Cust");
        const double amount = masks::Number(Qr, "Amount"), value = masks::Number(Qr, "Value");
        Cells[2]->SetCaption(cust);
        // A line without a customer is the opening balance, so it gets this text in place of a
        // name.
        Cells[3]->SetCaption(cust.empty() ? "Начaлно салдо при внедриаване"
                                          : KartName("Klienty", cust));
        Cells[4]->SetCaption(ArticleAndUnit(CellText(Qr, "NameMat")).second);
        Cells[5]->SetCaption(masks::Quantity(amount));
        Cells[6]->SetCaption(masks::Amount(value));
        amount_ += amount;
        value_ += value;
    };
    // DoPrn is true when the line just printed has the same article as the one before it. For
    // lines A, A, B it goes false, true, false, so A gets a footer and B, with a single line, does
    // not. The comparison must come before Prt takes the new article.
    Detail.AfterPrint = [this](report::QRBand&, bool) {
        const std::string mat = CellText(Qr, "NoMat");
        DoPrn = mat == Prt;
        Prt = mat;
    };
    ArticleFooter.BeforePrint = [this](report::QRBand&, bool& print) {
        print = DoPrn;
        Sums[0]->SetCaption(masks::Quantity(amount_));
        Sums[1]->SetCaption(masks::Amount(value_));
    };
    OwnPreview(*this, "Наличност на стоки - по доставчици");
}

void TZUQNal::SetRows(const data::DataSet& rows) {
    Qr.CopyDataSet(rows, true);
    // Inside a warehouse this order keeps the lines of an article together, on which both
    // ArticleBand and the DoPrn comparison rely.
    Qr.SetIndexFieldNames("Sklad;Grupa;Podgr;NoMat;Miasto");
    Qr.First();
}

// --- TLKDvij_Frm ---

double IssueAtSaleValue(int ned, double prc, double kolKt, double sumKt) {
    // For Ned 301 only the price counts, even when it gives 0. Other lines fall back on the cost
    // value: with no price, 5 pieces and a cost of 40 the result is 40, but 0 for Ned 301; with a
    // price of 10 it is 50 for both.
    if (ned == 301)
        return prc * kolKt;
    if (prc * kolKt != 0)
        return prc * kolKt;
    return sumKt * kolKt != 0 ? sumKt : 0;
}

TLKDvij_Frm::TLKDvij_Frm(ui::Component* owner) : report::TFormR_M(owner, "LKDvij_Frm") {
    RepCDS.Name = "RepCDS";
    R833.SetDataSet(&RepCDS);
    TitleL.SetCaption("КАРТА ЗА ДВИЖЕНИЕТО НА МАТЕРИАЛНИ ЗАПАСИ");
    PerCap.SetCaption("За периода ");
    LayoutHead(*this, "(3-312)№706 Движение на материални запаси", {&TitleL, &PerCap});
    Cells = PlaceHead(*this, Captions, Detail,
                      {{"Номер   на   документа", 62},
                       {"Дата на док-та", 68},
                       {"Номер Екранен Документ", 50},
                       {"Код (Означение)", 66},
                       {"Наименование", 0},
                       {"Мярка", 36},
                       {"Количе-ство", 54, true},
                       {"Доставна Ед.цена", 56, true},
                       {"Доставна стойност", 62, true},
                       {"Продажна Ед.цена", 56, true},
                       {"Продажна стойност", 62, true},
                       {"Количе-ство", 54, true},
                       {"Разходна Ед.цена", 56, true},
                       {"Разходна стойност", 62, true},
                       {"Продажна Ед.цена", 56, true},
                       {"Продажна стойност", 62, true}},
                      {{"Матриален запас", 3, 3, 0}, {"Приход", 6, 5, 0}, {"Разход", 11, 5, 0}}, 3);
    SetGroupBand(StoreGroup, "RepCDS.An1", &StoreFooter);
    Place(StoreL, 0, 2, R833.PrintableWidth());
    FooterL.SetCaption("Общо за склада");
    Place(FooterL, Cells[4]->Left(), 2, Cells[4]->Width());
    // These five columns are in the order of v in the detail handler. Column 15 has its own label
    // PrSum, as its figure comes from IssueAtSaleValue and not from sums_.
    Sums = SumsUnder(*this, StoreFooter, Cells, {6, 8, 10, 11, 13}, "StoreSum");
    Place(PrSum, Cells[15]->Left(), 2, Cells[15]->Width());
    PrSum.SetAlignment(ui::TextAlignment::Right);
    StoreGroup.BeforePrint = [this](report::QRBand&, bool&) {
        StoreL.SetCaption("Склад № " + CellText(RepCDS, "An1") + " - " +
                          CellText(RepCDS, "SklName"));
        sums_ = {};
    };
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const double kolDt = masks::Number(RepCDS, "KolDt"), sumDt = masks::Number(RepCDS, "SumDt"),
                     kolKt = masks::Number(RepCDS, "KolKt"), sumKt = masks::Number(RepCDS, "SumKt"),
                     prc = masks::Number(RepCDS, "Prc");
        // A Ned that is not a number becomes 0 and so follows the rule for lines other than 301.
        const int ned = core::TryStrToInt(CellText(RepCDS, "Ned")).value_or(0);
        // Both arguments are worked out before the call, so a cell that will stay blank still has
        // its text computed; that is why the divisors are tested again inside the arguments.
        const auto show = [](bool on, const std::string& text) { return on ? text : ""; };
        Cells[0]->SetCaption(CellText(RepCDS, "NDoc"));
        Cells[1]->SetCaption(CellText(RepCDS, "DataSch"));
        Cells[2]->SetCaption(CellText(RepCDS, "Ned"));
        Cells[3]->SetCaption(CellText(RepCDS, "An2"));
        Cells[4]->SetCaption(CellText(RepCDS, "MatName"));
        Cells[5]->SetCaption(CellText(RepCDS, "MrName"));
        Cells[6]->SetCaption(show(kolDt != 0, masks::Quantity(kolDt)));
        Cells[7]->SetCaption(
            show(kolDt != 0 && sumDt != 0, masks::Price(kolDt != 0 ? sumDt / kolDt : 0)));
        Cells[8]->SetCaption(show(sumDt != 0, masks::Amount(sumDt)));
        Cells[9]->SetCaption(show(kolDt != 0 && prc != 0, masks::Price(prc)));
        Cells[10]->SetCaption(show(kolDt * prc != 0, masks::Amount(kolDt * prc)));
        Cells[11]->SetCaption(show(kolKt != 0, masks::Quantity(kolKt)));
        Cells[12]->SetCaption(
            show(sumKt * kolKt != 0, masks::Price(kolKt != 0 ? sumKt / kolKt : 0)));
        Cells[13]->SetCaption(show(kolKt * sumKt != 0, masks::Amount(sumKt)));
        // The sale price comes before the cost: 4 issued at a cost of 20 show 5 and 20 without a
        // price, but 8 and 32 with a price of 8. Without a quantity both are false and the two
        // cells stay blank.
        const bool byPrice = prc != 0 && kolKt != 0, byCost = sumKt * kolKt != 0;
        Cells[14]->SetCaption(
            show(byPrice || byCost, masks::Price(byPrice ? prc : (byCost ? sumKt / kolKt : 0))));
        Cells[15]->SetCaption(
            show(byPrice || byCost, masks::Amount(byPrice ? prc * kolKt : sumKt)));
        PSum += IssueAtSaleValue(ned, prc, kolKt, sumKt);
        const double v[5] = {kolDt, sumDt, kolDt * prc, kolKt, sumKt};
        for (std::size_t i = 0; i < 5; ++i)
            sums_[i] += v[i];
    };
    StoreFooter.BeforePrint = [this](report::QRBand&, bool&) {
        Sums[0]->SetCaption(masks::Quantity(sums_[0]));
        Sums[1]->SetCaption(masks::Amount(sums_[1]));
        Sums[2]->SetCaption(sums_[2] != 0 ? masks::Amount(sums_[2]) : "");
        Sums[3]->SetCaption(masks::Quantity(sums_[3]));
        Sums[4]->SetCaption(masks::Amount(sums_[4]));
        PrSum.SetCaption(masks::Amount(PSum));
    };
    // PSum is cleared only after the footer has printed it, so the next store, or the next run,
    // starts from 0. The other sums are cleared by the group heading.
    StoreFooter.AfterPrint = [this](report::QRBand&, bool) { PSum = 0; };
    OwnPreview(*this, "Движение на материални запаси");
}

void TLKDvij_Frm::SetRows(const data::DataSet& rows) {
    RepCDS.CopyDataSet(rows, true);
    // An1 must come first, as StoreGroup breaks on it; within a store the movements follow DataSch
    // and then NDoc.
    RepCDS.SetIndexFieldNames("An1;DataSch;NDoc");
    RepCDS.First();
}

} // namespace trade
