// The cost of the produced items.
#include "reports/trade/production/TPrnSebest.h"

#include <array>
#include <string>

#include "common/ClientSession.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// Left edges of code, name, quantity, unit and the six money columns; the last runs to the
// printable width.
constexpr std::array<int, 10> kSebestCols{0, 80, 300, 380, 440, 530, 620, 710, 800, 890};

// The fallback equals the one ProductionCostRows uses for the price mask, so prices are printed
// with the decimals they were rounded to.
std::string SebestMask(const std::string& mask) {
    return mask.empty() ? "0.00" : mask;
}

} // namespace

// Sets up the whole layout before a row exists: header, captions, unit group, detail line, totals
// and signatures. The rows are put into TbSeb later by the caller; the fields and expressions find
// them by field name, so these names must match the columns built by ProductionCostRows.
TPrnSebest::TPrnSebest(ui::Component* owner) : report::TFormR_M(owner, "PrnSebest") {
    TbSeb.Name = "TbSeb";
    R833.SetDataSet(&TbSeb);
    const int w = R833.PrintableWidth();
    const auto left = [](std::size_t i) { return kSebestCols[i]; };
    // A column runs to the left edge of the next one: the name takes 300 - 80 = 220. The last has
    // no next edge and takes what is left of the printable width.
    const auto width = [w](std::size_t i) {
        return (i + 1 < kSebestCols.size() ? kSebestCols[i + 1] : w) - kSebestCols[i];
    };
    const common::ClientSession& s = common::CurrentSession();
    PlaceHeaderForWidth(*this, 300);
    // The key is looked up first because at() throws when it is missing; the caption is then left
    // empty.
    F_Text.SetCaption(s.FirmData.count("f_text") ? s.FirmData.at("f_text") : "");
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    QRMemo1.SetAlignment(ui::TextAlignment::Center);
    QRMemo1.SetBounds(0, 6, w, 24);
    QRMemo1.SetCaption("СПРАВКА ЗА СЕБЕСТОЙНОСТТА НА ПРОИЗВЕДЕНАТА ПРОДУКЦИЯ");
    QRMemo1.FontRef().Bold = true;
    MesGodL.SetAlignment(ui::TextAlignment::Center);
    MesGodL.SetBounds(0, 34, w, 17);
    QRBand1.SetHeight(56);
    ChildBand1.SetHeight(8);

    // The column captions once, before the first line.
    QRGroup1.SetExpression("'1'");
    // The group's expression is a constant and doesn't change from row to row, so the group spans
    // the report and its footer prints once, as the grand total.
    QRGroup1.SetFooterBand(&TotalFooter);
    QRGroup1.SetHeight(40);
    QRGroup1.FrameRef().Top = true;
    QRGroup1.FrameRef().Bottom = true;
    struct Caption {
        const char* text;
        std::size_t col, span;
        int y;
    };
    // The height places the captions in two lines: the cost titles at 2 span two columns each,
    // with their price and sum captions below at 21. The captions at 12 stand alone, midway
    // between the two.
    const Caption caps[] = {{"№ Материал", 0, 1, 12},
                            {"Наименование", 1, 1, 12},
                            {"Кол.", 2, 1, 12},
                            {"Мярка", 3, 1, 12},
                            {"Пряко вложени материали", 4, 2, 2},
                            {"Допълнителни разходи", 6, 2, 2},
                            {"Пълна себестойност", 8, 2, 2},
                            {"Ед. цена", 4, 1, 21},
                            {"Сума", 5, 1, 21},
                            {"Ед. цена", 6, 1, 21},
                            {"Сума", 7, 1, 21},
                            {"Ед. цена", 8, 1, 21},
                            {"Сума", 9, 1, 21}};
    int n = 0;
    for (const Caption& c : caps) {
        // The label is kept in captions_, which owns it beyond this constructor; the raw pointer
        // serves just the settings below.
        auto* l = captions_
                      .emplace_back(std::make_unique<report::QRLabel>(
                          this, "Cap" + std::to_string(++n), &QRGroup1))
                      .get();
        l->SetCaption(c.text);
        l->SetAlignment(ui::TextAlignment::Center);
        int span = 0;
        // The title over columns 4 and 5 gets 90 + 90 = 180, less 2 so that neighbouring titles
        // don't touch.
        for (std::size_t i = c.col; i < c.col + c.span; ++i)
            span += width(i);
        l->SetBounds(left(c.col) + 1, c.y, span - 2, 16);
        l->SetShrinkFloor(5);
    }

    // A new unit starts whenever IdZveno changes from one row to the next. Rows not sorted by unit
    // would print the same unit several times with partial totals.
    DostGrpBnd.SetExpression("TbSeb.IdZveno");
    DostGrpBnd.SetFooterBand(&ZvenoFooter);
    DostGrpBnd.SetHeight(20);
    ZvenoL.SetBounds(2, 2, w - 4, 16);
    ZvenoL.FontRef().Bold = true;
    // The caption is composed at print time, because the unit's number and name are known only
    // from the current row.
    DostGrpBnd.BeforePrint = [this](report::QRBand&, bool&) {
        ZvenoL.SetCaption("Звено №" + TbSeb.FieldByName("IdZveno").AsString() + "-" +
                          TbSeb.FieldByName("ImeZveno").AsString());
    };

    DetailBnd.SetHeight(18);
    // The two arrays and kSebestCols go together by index: entry i of both belongs to column i. A
    // field moved in one must be moved in the others, and in the captions above.
    report::QRDBText* fields[10] = {&IDMat,  &ImeMat,    &Kol,    &ImeMqrka, &EdCenaOsn,
                                    &SumOsn, &EdCenaDop, &SumDop, &EdCena,   &SumVs};
    const char* names[10] = {"IdMat",  "ImeMat",    "Kol",    "ImeMqrka", "EdCenaOsn",
                             "SumOsn", "EdCenaDop", "SumDop", "EdCena",   "SumVs"};
    for (std::size_t i = 0; i < 10; ++i) {
        fields[i]->SetDataSet(&TbSeb);
        fields[i]->SetDataField(names[i]);
        fields[i]->SetBounds(left(i) + 2, 1, width(i) - 4, 16);
        fields[i]->SetShrinkFloor(5);
        // Quantity and money are aligned right; code, name and unit of measure keep the default.
        if (i == 2 || i >= 4)
            fields[i]->SetAlignment(ui::TextAlignment::Right);
    }
    Kol.SetMask(SebestMask(s.QuantityMask));
    for (auto* f : {&EdCenaOsn, &EdCenaDop, &EdCena})
        f->SetMask(SebestMask(s.PriceMask));
    for (auto* f : {&SumOsn, &SumDop, &SumVs})
        f->SetMask(SebestMask(s.AmountMask));

    // Fills a footer the same way for a unit and for the whole report. The number beside each
    // expression is its column, which gives the position and also picks the mask: column 2 is the
    // quantity, the others are amounts. Unit prices get no total.
    const auto sums = [&](report::QRBand& band, const char* caption, report::QRExpr& kol,
                          report::QRExpr& osn, report::QRExpr& dop, report::QRExpr& vs,
                          bool reset) {
        band.SetHeight(20);
        band.FrameRef().Top = true;
        auto* l = captions_
                      .emplace_back(std::make_unique<report::QRLabel>(
                          this, std::string(band.Name()) + "L", &band))
                      .get();
        l->SetCaption(caption);
        l->SetBounds(left(1) + 2, 2, width(1) - 4, 16);
        l->FontRef().Bold = true;
        const std::pair<report::QRExpr*, std::pair<const char*, std::size_t>> exprs[] = {
            {&kol, {"SUM(TbSeb.Kol)", 2}},
            {&osn, {"SUM(TbSeb.SumOsn)", 5}},
            {&dop, {"SUM(TbSeb.SumDop)", 7}},
            {&vs, {"SUM(TbSeb.SumVs)", 9}}};
        for (const auto& [e, what] : exprs) {
            e->SetExpression(what.first);
            e->SetMask(what.second == 2 ? SebestMask(s.QuantityMask) : SebestMask(s.AmountMask));
            e->SetAlignment(ui::TextAlignment::Right);
            e->SetBounds(left(what.second) + 1, 2, width(what.second) - 2, 16);
            e->SetShrinkFloor(5);
            // Unit totals start again after printing, the grand total runs on. Units with 100 and
            // 50 print 100 and 50, then 150 at the end; without the reset the second unit would
            // show 150.
            e->SetResetAfterPrint(reset);
        }
    };
    sums(ZvenoFooter, "Общо за звеното:", ZvKol, ZvSumOsn, ZvSumDop, ZvSumVs, true);
    sums(TotalFooter, "Общо:", TotKol, TotSumOsn, TotSumDop, TotSumVs, false);

    SummaryBnd.SetHeight(44);
    // A missing key gives an empty text, leaving the dotted line free for a name written by hand.
    const auto firm = [&s](const char* key) {
        return s.FirmData.count(key) ? s.FirmData.at(key) : std::string();
    };
    AccountantL.SetCaption("СЧЕТОВОДИТЕЛ: ........................................... " +
                           firm("fschet_text"));
    AccountantL.SetBounds(0, 16, w / 2 - 4, 16);
    BossL.SetCaption("УПРАВИТЕЛ : ........................................... " +
                     firm("fboss_text"));
    BossL.SetBounds(w / 2, 16, w / 2 - 4, 16);
    for (auto* l : {&AccountantL, &BossL})
        l->SetShrinkFloor(5);

    // The spacer under the page header from the second page on.
    R833.BeforePrint = [this](report::Report&, bool&) { ChildBand1.SetEnabled(false); };
    // The test is repeated at the start of each page, so the spacer is off on page 1 and on from
    // page 2.
    R833.OnStartPage = [this](report::Report& r) { ChildBand1.SetEnabled(r.PageNumber() > 1); };
}

} // namespace trade
