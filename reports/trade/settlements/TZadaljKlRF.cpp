// The layout of payables and receivables by document.
#include "reports/trade/settlements/TZadaljKlRF.h"

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "platform/core/Format.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// Document, date, due date, amount, paid in total, paid in the month, remainder, description.
constexpr std::array<std::array<int, 2>, 8> kCols{
    {{0, 62}, {64, 66}, {132, 66}, {200, 84}, {286, 84}, {372, 84}, {458, 90}, {550, 0}}};

// The mask is read from the session at each call, with two decimals when it is empty.
std::string DebtAmountText(double v) {
    const std::string& mask = common::CurrentSession().AmountMask;
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

std::string DebtDateText(data::DataSet& rows, const char* field) {
    const data::Field* f = rows.FindField(field);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// A missing column counts as 0, so rows without the month's payments still print and add up.
double DebtNumber(data::DataSet& rows, const char* field) {
    const data::Field* f = rows.FindField(field);
    return f ? f->AsFloat() : 0;
}

// Creates the four labels of one band, named with the prefix and 1 to 4, and hands their ownership
// to the array. The amount column {200, 84} gives bounds starting at 201 with width 82, the same
// as the detail cell above it.
void MakeDebtSums(report::TFormR_M& owner, std::array<std::unique_ptr<report::QRLabel>, 4>& sums,
                  const std::string& prefix, report::QRBand& band, int w) {
    // The sums stand under the amount, paid, paid in the month and remainder columns.
    const int cols[4] = {3, 4, 5, 6};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& c = kCols[static_cast<std::size_t>(cols[i])];
        sums[i] = std::make_unique<report::QRLabel>(&owner, prefix + std::to_string(i + 1), &band);
        sums[i]->SetAlignment(ui::TextAlignment::Right);
        sums[i]->SetBounds(c[0] + 1, 2, (c[1] ? c[1] : w - c[0]) - 2, 16);
        sums[i]->SetShrinkFloor(5);
    }
}

// The labels are used without a null check, so MakeDebtSums must have filled the array before a
// band prints.
void ShowDebtSums(std::array<std::unique_ptr<report::QRLabel>, 4>& labels,
                  const std::array<double, 4>& s) {
    for (std::size_t i = 0; i < 4; ++i)
        labels[i]->SetCaption(DebtAmountText(s[i]));
}

void AddDebtSums(std::array<double, 4>& to, const std::array<double, 4>& s) {
    for (std::size_t i = 0; i < 4; ++i)
        to[i] += s[i];
}

} // namespace

// Builds the customers' form; MakeSupplierLayout and ShowGroupBands adjust it afterwards. The
// handlers look at the rows and flags when they run, so these calls need only come before
// printing.
TZadaljKlRF::TZadaljKlRF(ui::Component* owner) : report::TFormR_M(owner, "ZadaljKlRF") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    ZadaljTb.Name = "ZadaljTb";
    R833.SetDataSet(&ZadaljTb);
    const int w = R833.PrintableWidth();
    PlaceHeaderForWidth(*this, 300);
    PathL.SetCaption("(3-313)№3131. Задължения на клиенти");
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    PelvaLogo.SetColor(ui::clBlack);
    PelvaLogo.FontRef().FontColor = ui::clWhite;
    QRL.SetBounds(0, 6, w, 26);
    QRL.SetCaption("В З Е М А Н И Я   О Т   К Л И Е Н Т И");
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6})
        l->SetEnabled(false);
    Year.SetEnabled(false);
    Mon.SetEnabled(false);
    MesGodL.SetAlignment(ui::TextAlignment::Center);
    MesGodL.SetBounds(0, 34, w, 17);
    GrupiraneLabel.SetBounds(2, 54, w / 2 - 4, 17);
    GrupiraneLabel.SetCaption("Групиране: ");
    PlateniLabel.SetAlignment(ui::TextAlignment::Right);
    PlateniLabel.SetBounds(w / 2, 54, w / 2 - 2, 17);
    // The title takes the first 74 units and the column captions the 58 below it. ChildBand1
    // carries a second copy of the captions, starting at its own top.
    QRBand1.SetHeight(74 + 58);
    PlaceCaptions(QRBand1, 74, "T", 0);
    ChildBand1.SetHeight(58);
    PlaceCaptions(ChildBand1, 0, "C", 1);
    // Sums left from an earlier run would otherwise be added to this one, and ChildBand1 may still
    // be enabled from that run's last pages.
    R833.BeforePrint = [this](report::Report&, bool&) {
        ChildBand1.SetEnabled(false);
        cust_ = group_ = total_ = Sums{};
    };
    // The first page has its captions in the title band, so the copy comes on from page 2; enabled
    // earlier, it would print the captions twice.
    R833.OnStartPage = [this](report::Report& r) { ChildBand1.SetEnabled(r.PageNumber() > 1); };

    CGRBand.SetExpression("ZadaljTb.Grupa");
    CGRBand.SetFooterBand(&FTBND);
    CGRBand.SetHeight(20);
    GrCap.SetBounds(2, 2, w - 4, 16);
    // One lookup of the group's name serves both captions: the footer's text is set here, while
    // the current row belongs to the group, and stays until the next group's header.
    CGRBand.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string group = ZadaljTb.FieldByName("Grupa").AsString();
        std::string name;
        common::KartNoToName("FBDATA", "CUST_GRUP", "Text_Text", group, name, true);
        GrCap.SetCaption("Група контрагенти: " + group + " - " + name);
        GrFooterCap.SetCaption("Общо за група № " + group + " - " + name);
    };
    FTBND.SetHeight(20);
    FTBND.FrameRef().Top = true;
    GrFooterCap.SetBounds(2, 2, kCols[3][0] - 4, 16);
    GrFooterCap.SetShrinkFloor(5);
    MakeDebtSums(*this, GroupSums, "GrSum", FTBND, w);
    FTBND.BeforePrint = [this](report::QRBand&, bool&) { ShowDebtSums(GroupSums, group_); };
    // The sums are cleared once the footer has shown them; clearing them earlier would print
    // zeros.
    FTBND.AfterPrint = [this](report::QRBand&, bool) { group_ = Sums{}; };
    // The group bands stay off until asked for. The detail adds to group_ all the same, which has
    // no effect on the other sums.
    ShowGroupBands(false);

    // Contragents break on a change of An1, so their rows must be adjacent. With the group bands
    // on, the order has to put Grupa before An1.
    CustBand.SetExpression("ZadaljTb.An1");
    CustBand.SetFooterBand(&CustFooter);
    CustBand.SetHeight(20);
    ContragentL.SetCaption("Клиент №:");
    ContragentL.SetBounds(2, 2, 80, 16);
    ContragentName.SetBounds(84, 2, w - 86, 16);
    CustBand.BeforePrint = [this](report::QRBand&, bool&) {
        ContragentName.SetCaption(ZadaljTb.FieldByName("An1").AsString() + " - " +
                                  ZadaljTb.FieldByName("Text_Text").AsString());
    };

    Detail.SetHeight(18);
    // Listed in the order of kCols, which gives each cell its place by index. Cells 3 to 6 are the
    // amounts and are right aligned.
    report::QRCustomLabel* cells[8] = {&An2,   &OtDataL,    &SrokPLL, &AmountL,
                                       &PaidL, &MonthPaidL, &RestL,   &DescrExpr};
    for (std::size_t i = 0; i < 8; ++i) {
        cells[i]->SetBounds(kCols[i][0] + 1, 1, (kCols[i][1] ? kCols[i][1] : w - kCols[i][0]) - 2,
                            16);
        cells[i]->SetShrinkFloor(5);
        if (i >= 3 && i <= 6)
            cells[i]->SetAlignment(ui::TextAlignment::Right);
    }
    An2.SetDataSet(&ZadaljTb);
    An2.SetDataField("An2");
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const Sums s = RowSums();
        OtDataL.SetCaption(DebtDateText(ZadaljTb, "OtData"));
        SrokPLL.SetCaption(DebtDateText(ZadaljTb, "SrokPL"));
        AmountL.SetCaption(DebtAmountText(s[0]));
        PaidL.SetCaption(DebtAmountText(s[1]));
        MonthPaidL.SetCaption(DebtAmountText(s[2]));
        RestL.SetCaption(DebtAmountText(s[3]));
        // PaymentType is read only when descriptions are on. Otherwise the caption is emptied, so
        // no text remains from another row.
        DescrExpr.SetCaption(ShowDescription ? DescriptionPrefix +
                                                   ZadaljTb.FieldByName("PaymentType").AsString()
                                             : std::string());
        // Each printed row goes into three sums with different lifetimes: cust_ lasts until the
        // contragent's footer, group_ until the group's footer and total_ for the whole run.
        AddDebtSums(cust_, s);
        AddDebtSums(group_, s);
        AddDebtSums(total_, s);
    };

    CustFooter.SetHeight(20);
    CustFooter.FrameRef().Top = true;
    CustTotalL.SetCaption("Общо:");
    CustTotalL.SetBounds(2, 2, 100, 16);
    MakeDebtSums(*this, CustSums, "CustSum", CustFooter, w);
    CustFooter.BeforePrint = [this](report::QRBand&, bool&) { ShowDebtSums(CustSums, cust_); };
    CustFooter.AfterPrint = [this](report::QRBand&, bool) { cust_ = Sums{}; };

    Summary.SetHeight(52);
    Summary.FrameRef().Top = true;
    TotalL.SetCaption("ОБЩО");
    TotalL.SetBounds(2, 2, 100, 16);
    MakeDebtSums(*this, TotalSums, "TotalSum", Summary, w);
    AccountantL.SetCaption("СЧЕТОВОДИТЕЛ: ...........................................");
    AccountantL.SetBounds(2, 30, 400, 16);
    Summary.BeforePrint = [this](report::QRBand&, bool&) { ShowDebtSums(TotalSums, total_); };
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

// Called once for the title band and once for ChildBand1; top shifts the whole block down within
// the band. Each call adds 18 labels, numbered on through captions_, so the first makes TCap0 to
// TCap17 and the second CCap18 to CCap35.
void TZadaljKlRF::PlaceCaptions(report::QRBand& band, int top, const std::string& prefix,
                                int slot) {
    const int w = R833.PrintableWidth();
    const auto add = [&](const std::string& text, int left, int width, int y) {
        auto l = std::make_unique<report::QRLabel>(
            this, prefix + "Cap" + std::to_string(captions_.size()), &band);
        l->SetCaption(text);
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetBounds(left + 1, top + y, width - 2, 16);
        l->SetShrinkFloor(5);
        // The plain pointer is taken before the label is moved into captions_. The label itself
        // stays where it is on the heap, so the pointer holds even when the vector grows.
        report::QRLabel* raw = l.get();
        captions_.push_back(std::move(l));
        return raw;
    };
    const auto width = [&](std::size_t i) { return kCols[i][1] ? kCols[i][1] : w - kCols[i][0]; };
    // Spans the first four columns, from 0 to the start of column 4 at 286; the next heading
    // covers columns 4 and 5, 458 - 286 = 172 wide.
    add("Задължение", kCols[0][0], kCols[4][0] - kCols[0][0], 0);
    add("Платено", kCols[4][0], kCols[6][0] - kCols[4][0], 0);
    // Two lines over the remainder's column.
    report::QRLabel* rest = add("Остатък за плащане", kCols[6][0], width(6), 2);
    // Overrides what add has just set: the caption wraps inside a height of 34 rather than
    // shrinking to fit one line.
    rest->SetWordWrap(true);
    rest->SetHeight(34);
    rest->SetShrinkFloor(0);
    const char* const lower[6] = {"N фактура", "Дата", "Падеж", "Сума", "Общо", "За месеца"};
    for (std::size_t i = 0; i < 6; ++i)
        add(lower[i], kCols[i][0], width(i), 20);
    // Kept by slot, 0 for the title band and 1 for ChildBand1, so that SetDescriptionCaption can
    // change both copies.
    descriptionCaps_[static_cast<std::size_t>(slot)] =
        add("Платено през месеца:", kCols[7][0], width(7), 10);
    for (std::size_t i = 0; i < 8; ++i)
        add(std::to_string(i + 1), kCols[i][0], width(i), 40);
}

// Gives amount, paid, paid in the month and remainder. A customer's SumDt 120, SumKt 50 and PMKt
// 20 give {120, 50, 20, 70}; the month's 20 is not subtracted again. A supplier's SumKt 300, SumDt
// 100 and PMDt 40 give {300, 100, 40, 200}, so an open debt is positive on both sides.
TZadaljKlRF::Sums TZadaljKlRF::RowSums() {
    const double dt = DebtNumber(ZadaljTb, "SumDt"), kt = DebtNumber(ZadaljTb, "SumKt");
    if (Supplier)
        return {kt, dt, DebtNumber(ZadaljTb, "PMDt"), kt - dt};
    return {dt, kt, DebtNumber(ZadaljTb, "PMKt"), dt - kt};
}

// An empty order sets no index, and the rows print in the order they were copied; they must then
// already be sorted for the group breaks. The cursor ends on the first row.
void TZadaljKlRF::SetRows(const data::DataSet& rows, const std::string& order) {
    ZadaljTb.CopyDataSet(rows, true);
    if (!order.empty())
        ZadaljTb.SetIndexFieldNames(order);
    ZadaljTb.First();
}

// Header and footer are switched together, since the header also writes the footer's caption.
void TZadaljKlRF::ShowGroupBands(bool show) {
    CGRBand.SetEnabled(show);
    FTBND.SetEnabled(show);
}

// Changes the first page's caption and its copy for later pages together; a slot not yet filled is
// passed over.
void TZadaljKlRF::SetDescriptionCaption(const std::string& caption) {
    for (report::QRLabel* l : descriptionCaps_)
        if (l)
            l->SetCaption(caption);
}

// The flag makes RowSums take the credit as the amount and the debit as paid. It must be set
// before printing starts, or rows already added to the sums would have the opposite sign.
void TZadaljKlRF::MakeSupplierLayout() {
    Supplier = true;
    PathL.SetCaption("(3-330)№3301. Задължения към доставчици");
    QRL.SetCaption("ЗАДЪЛЖЕНИЯ КЪМ ДОСТАВЧИЦИ");
    ContragentL.SetCaption("Доставчик:");
}

} // namespace trade
