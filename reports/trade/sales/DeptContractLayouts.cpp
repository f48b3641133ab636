// The department and contract layouts, printed with the session's masks.
#include "reports/trade/sales/DeptContractLayouts.h"

#include <algorithm>
#include <string>

#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "reports/trade/LayoutMasks.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// Lays out two reports that share one form: deliveries with sales, and the trading result, both
// grouped by customer, department and contract. The constructor picks the kind and calls the
// placing methods in a fixed order: PlaceCaptions turns these column descriptions into positions,
// PlaceGroups chooses the summed columns and builds the group bands, and one of the two row
// methods adds the detail cells. SetRows then supplies the data, and the BeforePrint handlers fill
// the captions from the current row while printing.
struct DeptColumn {
    const char* Caption;
    int Width;             // 0: what the others leave
    const char* Over = ""; // the caption of the column group above
};

// The columns of the deliveries and of the result.
const std::vector<DeptColumn> kDeliveryCols{{"Шифър", 60},
                                            {"Наименование", 0, "Стока"},
                                            {"Мярка", 44},
                                            {"Дата", 72},
                                            {"№ документ", 80},
                                            {"Архивен №", 74},
                                            {"Количество", 72, "доставено"},
                                            {"Стойност", 74, "доставено"},
                                            {"Ед. цена", 62, "доставено"},
                                            {"Количество", 72, "продадено"},
                                            {"Стойност", 74, "продадено"},
                                            {"Ед. цена", 62, "продадено"}};
// The order is shared with the texts in PlaceResultRows and with the column indexes in
// PlaceGroups, so a moved column has to move there too. Columns under one group caption have to be
// neighbours.
const std::vector<DeptColumn> kResultCols{{"Шифър", 60},
                                          {"Наименование", 0, "Стока"},
                                          {"Мярка", 44},
                                          {"Количество", 72, "продадено"},
                                          {"Стойност", 70, "продадено"},
                                          {"Ед.цена", 58, "продадено"},
                                          {"Стойност", 70, "средна счетоводна стойност"},
                                          {"Ед. цена", 58, "средна счетоводна стойност"},
                                          {"+", 66, "разлика"},
                                          {"_", 66, "разлика"}};

double DeptNumber(data::DataSet& rows, const char* field) {
    return masks::Number(rows, field);
}

// A missing field and a null both give an empty text, so headings and cells can be built without
// testing for either.
std::string DeptText(data::DataSet& rows, const char* field) {
    const data::Field* f = rows.FindField(field);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

// A date field or an ISO date text as "dd.MM.yyyy".
std::string DeptDate(data::DataSet& rows, const char* field) {
    const data::Field* f = rows.FindField(field);
    if (f == nullptr || f->IsNull())
        return {};
    // A real date is formatted directly. Other types are read as ISO text, so 2024-03-05 prints as
    // 05.03.2024, and text that does not parse is printed as it stands.
    if (f->DataType() == data::FieldType::Date || f->DataType() == data::FieldType::DateTime)
        return core::DateToStr(f->AsDateTime());
    const std::string text = f->AsString();
    const auto d = core::FromIso(text);
    return d ? core::DateToStr(*d) : text;
}

// A unit price, 0 without a quantity.
std::string DeptUnitPrice(double sum, double quantity) {
    // The price is worked out from the printed sum and quantity: 150 for 4 gives 37.5. The test
    // avoids a division by zero.
    return masks::Price(quantity != 0 ? sum / quantity : 0);
}

} // namespace

// The kind is fixed for the life of the form, since it decides the columns, the sums and the bands
// in use.
DeptContractLayout::DeptContractLayout(ui::Component* owner, Kind kind)
    : report::TFormR_M(owner, kind == Kind::Result ? "fmRepRezProd" : "fmRepDostProd"),
      kind_(kind) {
    const bool result = kind == Kind::Result;
    // The group and sum expressions are texts that begin with Rows, so the table has to carry
    // exactly this name.
    Rows.Name = "Rows";
    R833.SetDataSet(&Rows);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 420);
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    PathL.SetCaption(result ? "(3-313).3215 Резултат от търговската дейност по отдели и договори"
                            : "(3-313).3210 Доставки и продажби по отдели и договори");
    for (report::QRCustomLabel* l : {&QRL, &QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    QRBand1.SetHeight(48);
    TitleLabel.SetCaption(result ? "Резултат от търговската дейност"
                                 : "Доставки и продажби по отдели и договори");
    TitleLabel.SetAlignment(ui::TextAlignment::Center);
    TitleLabel.SetBounds(0, 2, w, 22);
    TitleLabel.FontRef().Bold = true;
    // Only the place and alignment are set here; the period text is left to the user of the form.
    OtDoLabel.SetAlignment(ui::TextAlignment::Center);
    OtDoLabel.SetBounds(0, 26, w, 17);
    // This has to come first: it fills lefts_ and widths_, which the group bands, the sums and the
    // cells index. PlaceGroups follows because it sets sums_, which PlaceDeliveryRows needs for
    // the item footer.
    PlaceCaptions(w);
    PlaceGroups(w);
    if (result)
        PlaceResultRows();
    else
        PlaceDeliveryRows();
}

// Headings in two rows: the column group over its columns, the column's own caption below.
void DeptContractLayout::PlaceCaptions(int w) {
    const std::vector<DeptColumn>& cols = kind_ == Kind::Result ? kResultCols : kDeliveryCols;
    int fixed = 0;
    for (const DeptColumn& c : cols)
        fixed += c.Width;
    // The name column, with width 0, takes what the fixed ones leave. The result columns add up to
    // 564, so a width of 1047 leaves 483; it never gets less than 40. Only one column may have
    // width 0, because each such column would receive the whole remainder.
    const int rest = std::max(w - fixed, 40);
    Captions.SetHeight(38);
    Captions.FrameRef().Top = true;
    Captions.FrameRef().Bottom = true;
    Detail.SetHeight(18);
    int x = 0;
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const int width = cols[i].Width > 0 ? cols[i].Width : rest;
        // The positions are appended, not replaced, so this method may run only once per form.
        lefts_.push_back(x);
        widths_.push_back(width);
        auto& cap = Make<report::QRLabel>("ColCap" + std::to_string(i + 1), &Captions);
        cap.SetCaption(cols[i].Caption);
        cap.SetAlignment(ui::TextAlignment::Center);
        cap.SetBounds(x + 1, 20, width - 2, 16);
        cap.SetShrinkFloor(5);
        const std::string over = cols[i].Over;
        // A group caption is made only at the first column of a run with the same text. Testing i
        // == 0 first keeps cols[i - 1] from being read before the start.
        if (!over.empty() && (i == 0 || over != cols[i - 1].Over)) {
            int span = 0;
            // Adds up the widths of the run. For the delivered columns that is 72 + 74 + 62 = 208,
            // and the label takes 206 of it; the sold columns next to them start a new run because
            // their text differs.
            for (std::size_t j = i; j < cols.size() && over == cols[j].Over; ++j)
                span += cols[j].Width > 0 ? cols[j].Width : rest;
            auto& o = Make<report::QRLabel>("OverCap" + std::to_string(i + 1), &Captions);
            o.SetCaption(over);
            o.SetAlignment(ui::TextAlignment::Center);
            o.SetBounds(x + 1, 2, span - 2, 16);
            o.SetShrinkFloor(5);
        }
        x += width;
    }
}

// Makes a label inside an already placed column, three units in from each side. In the result
// layout at a width of 1047, column 3 starts at 60 + 483 + 44 = 587, so its cell starts at 590 and
// is 72 - 6 = 66 wide.
report::QRLabel& DeptContractLayout::Cell(const std::string& name, report::QRBand& band,
                                          std::size_t col, bool right) {
    auto& l = Make<report::QRLabel>(name, &band);
    l.SetBounds(lefts_[col] + 3, 1, widths_[col] - 6, 16);
    l.SetShrinkFloor(5);
    if (right)
        l.SetAlignment(ui::TextAlignment::Right);
    return l;
}

// Puts one sum per entry of sums_ on the band, under the column it belongs to. The prefix keeps
// the names distinct between footers, as in KlientProdKol and OtdelProdKol.
void DeptContractLayout::AddSums(report::QRBand& band, const std::string& prefix) {
    const common::ClientSession& s = common::CurrentSession();
    for (const auto& [field, col] : sums_) {
        auto& e = Make<report::QRExpr>(prefix + field, &band);
        e.SetExpression(std::string("SUM(Rows.") + field + ")");
        // Each footer's sum starts again after it is printed, so it covers only its own group.
        e.SetResetAfterPrint(true);
        // The field name decides the mask: DostKol and ProdKol count as quantities, the rest as
        // amounts. A new quantity field needs Kol in its name to get the quantity mask, which
        // falls back to three decimals instead of two.
        const bool quantity = std::string(field).find("Kol") != std::string::npos;
        e.SetMask(quantity ? (s.QuantityMask.empty() ? "0.000" : s.QuantityMask)
                           : (s.AmountMask.empty() ? "0.00" : s.AmountMask));
        e.SetAlignment(ui::TextAlignment::Right);
        e.SetShrinkFloor(5);
        e.SetBounds(lefts_[col] + 1, 2, widths_[col] - 2, 16);
    }
}

// Customer, department and contract: a heading and a footer with the group's sums.
void DeptContractLayout::PlaceGroups(int w) {
    const bool result = kind_ == Kind::Result;
    struct Group {
        report::QRGroup* band;
        report::QRLabel* caption;
        report::QRBand* footer;
        report::QRLabel* total;
        const char* code;
        const char* name;
        const char* heading;
        const char* totalText;
    };
    // Listed from the outermost group to the innermost. The rows have to arrive in the same order,
    // by Klient, Otdel and Dogovor, because a group breaks on a change between neighbouring rows.
    const Group groups[3] = {
        {&KlBand, &KlCap, &KlFooter, &KlTotal, "Klient", "KlName", "Клиент: ", "Общо за клиент: "},
        {&OtdBand, &OtdCap, &OtdFooter, &OtdTotal, "Otdel", "OtdName", "Отдел ", "Общо за отдел: "},
        {&DogBand, &DogCap, &DogFooter, &DogTotal, "Dogovor", "DogName", "Договор ",
         "Общо за договор: "}};
    // The summed columns: Deliveries DostKol, DostSum, ProdKol, ProdSum; Result ProdKol, ProdSum,
    // DostSum, Plus, Minus.
    sums_ = result ? std::vector<std::pair<const char*, std::size_t>>{{"ProdKol", 3},
                                                                      {"ProdSum", 4},
                                                                      {"DostSum", 6},
                                                                      {"Plus", 8},
                                                                      {"Minus", 9}}
                   : std::vector<std::pair<const char*, std::size_t>>{
                         {"DostKol", 6}, {"DostSum", 7}, {"ProdKol", 9}, {"ProdSum", 10}};
    for (const Group& g : groups) {
        g.band->SetExpression(std::string("Rows.") + g.code);
        g.band->SetFooterBand(g.footer);
        g.band->SetHeight(20);
        g.caption->SetBounds(2, 2, w - 4, 16);
        g.caption->FontRef().Bold = true;
        // The handler runs at print time, long after the groups array is gone, so g is captured by
        // value. Its pointers refer to members of the form and its texts are literals, so both
        // remain valid.
        g.band->BeforePrint = [this, g](report::QRBand&, bool&) {
            g.caption->SetCaption(g.heading + DeptText(Rows, g.code) + "-" +
                                  DeptText(Rows, g.name));
        };
        g.footer->SetHeight(20);
        g.footer->FrameRef().Top = true;
        // The total's caption stops before the first summed column, which is column 3 for the
        // result and column 6 for deliveries. With that column at 587 the label runs from 2 to
        // 585.
        g.total->SetBounds(2, 2, lefts_[sums_.front().second] - 4, 16);
        g.total->SetShrinkFloor(5);
        g.total->FontRef().Bold = true;
        g.footer->BeforePrint = [this, g](report::QRBand&, bool&) {
            g.total->SetCaption(g.totalText + DeptText(Rows, g.code) + " " +
                                DeptText(Rows, g.name));
        };
        AddSums(*g.footer, g.code);
    }
}

void DeptContractLayout::PlaceResultRows() {
    const std::vector<DeptColumn>& cols = kResultCols;
    // The result prints its item on the detail row itself, so the item group and its footer are
    // switched off.
    StBand.SetEnabled(false);
    StFooter.SetEnabled(false);
    // One cell per column; from column 3 on they hold numbers and are aligned right.
    for (std::size_t i = 0; i < cols.size(); ++i)
        Cells.push_back(&Cell("Cell" + std::to_string(i + 1), Detail, i, i >= 3));
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const double pk = DeptNumber(Rows, "ProdKol"), ps = DeptNumber(Rows, "ProdSum");
        // The delivered quantity has no column of its own here and serves only to divide the cost:
        // 80 for 4 gives a unit price of 20.
        const double dk = DeptNumber(Rows, "DostKol"), ds = DeptNumber(Rows, "DostSum");
        // Both differences are taken from the row as they are, and a zero is printed as blank.
        const double plus = DeptNumber(Rows, "Plus"), minus = DeptNumber(Rows, "Minus");
        // The texts follow the order of kResultCols. The loop below runs over Cells, so there have
        // to be as many texts as cells.
        const std::string texts[10] = {DeptText(Rows, "Stoka"),
                                       DeptText(Rows, "StName"),
                                       DeptText(Rows, "Mrka"),
                                       masks::Quantity(pk),
                                       masks::Amount(ps),
                                       DeptUnitPrice(ps, pk),
                                       masks::Amount(ds),
                                       DeptUnitPrice(ds, dk),
                                       plus != 0 ? masks::Amount(plus) : std::string(),
                                       minus != 0 ? masks::Amount(minus) : std::string()};
        for (std::size_t i = 0; i < Cells.size(); ++i)
            Cells[i]->SetCaption(texts[i]);
    };
}

void DeptContractLayout::PlaceDeliveryRows() {
    const std::vector<DeptColumn>& cols = kDeliveryCols;
    // Deliveries of one item are listed under a shared heading, so within a contract the rows have
    // to be ordered by Stoka as well.
    StBand.SetExpression("Rows.Stoka");
    StBand.SetFooterBand(&StFooter);
    StBand.SetHeight(18);
    // The first three columns, code, name and unit, are printed in the item heading and not
    // repeated on the detail rows.
    for (std::size_t i = 0; i < 3; ++i)
        StCells.push_back(&Cell("StCell" + std::to_string(i + 1), StBand, i, false));
    StBand.BeforePrint = [this](report::QRBand&, bool&) {
        StCells[0]->SetCaption(DeptText(Rows, "Stoka"));
        StCells[1]->SetCaption(DeptText(Rows, "StName"));
        StCells[2]->SetCaption(DeptText(Rows, "Mrka"));
    };
    StFooter.SetHeight(20);
    StFooter.FrameRef().Top = true;
    // Uses the same summed columns as the outer groups, which PlaceGroups has already stored in
    // sums_.
    AddSums(StFooter, "Stoka");
    // The detail cells start at column 3, so Cells[0] holds the date and is named Cell4. Numbers
    // begin at column 6 and are aligned right from there.
    for (std::size_t i = 3; i < cols.size(); ++i)
        Cells.push_back(&Cell("Cell" + std::to_string(i + 1), Detail, i, i >= 6));
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const double dk = DeptNumber(Rows, "DostKol"), ds = DeptNumber(Rows, "DostSum");
        const double pk = DeptNumber(Rows, "ProdKol"), ps = DeptNumber(Rows, "ProdSum");
        // Nine texts for the twelve columns less the three in the item heading, in the order of
        // kDeliveryCols from the date on. The archive number is joined from two fields with a
        // dash.
        const std::string texts[9] = {DeptDate(Rows, "Data"),
                                      DeptText(Rows, "NDoc"),
                                      DeptText(Rows, "Arh1") + "-" + DeptText(Rows, "Arh2"),
                                      masks::Quantity(dk),
                                      masks::Amount(ds),
                                      DeptUnitPrice(ds, dk),
                                      masks::Quantity(pk),
                                      masks::Amount(ps),
                                      DeptUnitPrice(ps, pk)};
        for (std::size_t i = 0; i < Cells.size(); ++i)
            Cells[i]->SetCaption(texts[i]);
    };
}

// The rows are copied into the form's own table, which the constructor has already bound to the
// report, so the bands and handlers need no rebinding. The cursor is then put on the first row.
void DeptContractLayout::SetRows(const data::DataSet& rows) {
    Rows.CopyDataSet(rows, true);
    Rows.First();
}

} // namespace trade
