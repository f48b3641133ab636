// The items or semi-products made in a period.
#include "reports/trade/production/TProizvSpr.h"

#include <array>
#include <string>

#include "common/ClientSession.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// Shares of the printable width per column: order, date, code, name, recipe, quantity 1, unit 1,
// quantity 2, unit 2, value, unit price.
constexpr std::array<int, 11> kProizvShares{7, 8, 11, 22, 6, 9, 5, 9, 5, 10, 8};

// An empty session mask falls back to two decimals, for quantities as well as for amounts and
// prices; a mask that is set is used unchanged.
std::string ProizvMask(const std::string& mask) {
    return mask.empty() ? "0.00" : mask;
}

} // namespace

// Builds the whole layout once: the column edges come first because the headings, detail fields
// and sums take their positions from them. No rows are loaded here, and Period gets a place but no
// text, so both are left to the user of the form.
TProizvSpr::TProizvSpr(ui::Component* owner) : report::TFormR_M(owner, "ProizvSpr") {
    // The expressions below refer to the table by text, as in MemTable.Skld, so this name has to
    // match the prefix they use.
    MemTable.Name = "MemTable";
    R833.SetDataSet(&MemTable);
    const int w = R833.PrintableWidth();
    int shares = 0;
    for (const int s : kProizvShares)
        shares += s;
    // Twelve edges bound eleven columns, so edges[i + 1] also exists for the last one. The
    // division truncates: the shares add up to 100, so at a width of 1047 the first column gets 7
    // * 1047 / 100 = 73.
    std::array<int, 12> edges{};
    for (std::size_t i = 0; i < kProizvShares.size(); ++i)
        edges[i + 1] = edges[i] + kProizvShares[i] * w / shares;
    // Truncation can leave the last edge short of the margin, at 1042 for a width of 1047. Moving
    // it to w gives the remainder to the unit price column, 88 wide instead of 83.
    edges.back() = w;
    const auto left = [&edges](std::size_t i) { return edges[i]; };
    const auto width = [&edges](std::size_t i) { return edges[i + 1] - edges[i]; };
    const common::ClientSession& s = common::CurrentSession();
    PlaceHeaderForWidth(*this, 420);
    // The session is held by const reference, so the key is tested before it is read; without it
    // the caption is blank.
    F_Text.SetCaption(s.FirmData.count("f_text") ? s.FirmData.at("f_text") : "");
    PathL.SetCaption("(3-338) №3890  Произведени полуфабрикати/изделия за период");
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    TITLE.SetAlignment(ui::TextAlignment::Center);
    TITLE.SetBounds(0, 6, w, 24);
    TITLE.SetCaption("Произведени изделия ");
    TITLE.FontRef().Bold = true;
    Period.SetAlignment(ui::TextAlignment::Center);
    Period.SetBounds(0, 34, w, 17);
    QRBand1.SetHeight(56);

    // A constant never changes from row to row, so this group spans the whole report and its
    // footer can carry the report totals.
    ColumnsGrp.SetExpression("'1'");
    ColumnsGrp.SetFooterBand(&TotalFooter);
    ColumnsGrp.SetHeight(36);
    ColumnsGrp.FrameRef().Top = true;
    ColumnsGrp.FrameRef().Bottom = true;
    report::QRLabel* caps[11] = {&OrderCap, &DateCap, &IzdCap,   &NameCap,  &RecipeCap, &KolCap,
                                 &UnitCap,  &Kol2Cap, &Unit2Cap, &ValueCap, &PriceCap};
    const char* texts[11] = {"Номер  ОП",
                             "Дата на ОП",
                             "Изделие - Код/Означение",
                             "Изделие - Наименование",
                             "№ Рецепта ",
                             "Количество 1",
                             "1-ва Мярка",
                             "Кол-во 2",
                             "2-ра Мярка",
                             "Стойност",
                             "Ед. цена"};
    // The captions, fields, field names and shares are matched by index. A new or moved column has
    // to change in all of them, and in the fixed indexes 3, 5, 7 and 9 used by the footers.
    report::QRDBText* fields[11] = {&An1,    &An4,         &Mat,   &ImeMat,  &An2,   &FirstKol,
                                    &Mrka1t, &FirstEdCena, &Mrka2, &CenaSch, &EdCena};
    const char* names[11] = {"An1",    "An4",         "Mat",   "ImeMat",  "An2",   "FirstKol",
                             "Mrka1t", "FirstEdCena", "Mrka2", "CenaSch", "EdCena"};
    DetailBnd.SetHeight(18);
    for (std::size_t i = 0; i < 11; ++i) {
        caps[i]->SetCaption(texts[i]);
        caps[i]->SetAlignment(ui::TextAlignment::Center);
        caps[i]->SetBounds(left(i) + 1, 2, width(i) - 2, 32);
        caps[i]->SetWordWrap(true);
        caps[i]->SetShrinkFloor(5);
        fields[i]->SetDataSet(&MemTable);
        fields[i]->SetDataField(names[i]);
        fields[i]->SetBounds(left(i) + 2, 1, width(i) - 4, 16);
        fields[i]->SetShrinkFloor(5);
    }
    for (report::QRDBText* n : {&FirstKol, &FirstEdCena, &CenaSch, &EdCena})
        n->SetAlignment(ui::TextAlignment::Right);
    FirstKol.SetMask(ProizvMask(s.QuantityMask));
    // FirstEdCena stands under the second quantity's heading, hence the quantity mask.
    FirstEdCena.SetMask(ProizvMask(s.QuantityMask));
    CenaSch.SetMask(ProizvMask(s.AmountMask));
    EdCena.SetMask(ProizvMask(s.PriceMask));

    // A group breaks when its expression changes between neighbouring rows, so the rows have to
    // arrive ordered by Skld and then Gr; otherwise one workshop would get several headings and
    // partial totals.
    SKLD.SetExpression("MemTable.Skld");
    SKLD.SetFooterBand(&SkldFooter);
    SKLD.SetHeight(20);
    SkldL.SetExpression("'Звено №' + MemTable.Skld + ' - ' + MemTable.ImeZveno");
    SkldL.SetBounds(2, 2, w - 4, 16);
    SkldL.FontRef().Bold = true;
    Gr.SetExpression("MemTable.Gr");
    Gr.SetFooterBand(&GrFooter);
    Gr.SetHeight(20);
    GrL.SetExpression("'Група № ' + MemTable.Gr + ' - ' + MemTable.ImeMatGr");
    GrL.SetBounds(20, 2, w - 22, 16);

    // Quantities, second quantities and values summed under each column.
    const auto sums = [&](report::QRBand& band, const std::string& name) {
        const std::pair<std::size_t, const char*> columns[] = {
            {5, "FirstKol"}, {7, "FirstEdCena"}, {9, "CenaSch"}};
        for (const auto& [col, field] : columns) {
            auto* e = Sums.emplace_back(std::make_unique<report::QRExpr>(this, name + field, &band))
                          .get();
            e->SetExpression(std::string("SUM(MemTable.") + field + ")");
            // Restarts the sum once its footer is printed, so the next group does not include the
            // previous one's amounts.
            e->SetResetAfterPrint(true);
            e->SetMask(ProizvMask(col == 9 ? s.AmountMask : s.QuantityMask));
            e->SetAlignment(ui::TextAlignment::Right);
            e->SetBounds(left(col) + 1, 2, width(col) - 2, 16);
            e->SetShrinkFloor(5);
        }
    };
    GrFooter.SetHeight(20);
    GrFooter.FrameRef().Top = true;
    GrTotalL.SetExpression("'Общо за група №' + MemTable.Gr");
    // Starts at 20 and ends two units before the first quantity column, leaving that column free
    // for its sum.
    GrTotalL.SetBounds(20, 2, left(5) - 22, 16);
    sums(GrFooter, "Gr");
    SkldFooter.SetHeight(20);
    SkldFooter.FrameRef().Top = true;
    SkldTotalL.SetCaption("Общо за звеното");
    SkldTotalL.SetBounds(2, 2, left(5) - 4, 16);
    SkldTotalL.FontRef().Bold = true;
    sums(SkldFooter, "Skld");

    TotalFooter.SetHeight(20);
    TotalFooter.FrameRef().Top = true;
    TotalL.SetCaption("Общо:");
    TotalL.SetBounds(left(3) + 2, 2, width(3) - 4, 16);
    TotalL.FontRef().Bold = true;
    SumKol.SetExpression("SUM(MemTable.FirstKol)");
    SumKol.SetMask(ProizvMask(s.QuantityMask));
    SumKol.SetBounds(left(5) + 1, 2, width(5) - 2, 16);
    SumValue.SetExpression("SUM(MemTable.CenaSch)");
    SumValue.SetMask(ProizvMask(s.AmountMask));
    SumValue.SetBounds(left(9) + 1, 2, width(9) - 2, 16);
    for (auto* e : {&SumKol, &SumValue}) {
        e->SetAlignment(ui::TextAlignment::Right);
        e->SetShrinkFloor(5);
    }
}

} // namespace trade
