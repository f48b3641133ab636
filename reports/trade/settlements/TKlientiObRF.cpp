// The layout of per-contragent totals.
#include "reports/trade/settlements/TKlientiObRF.h"

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// Number, name, address, the three amounts.
constexpr std::array<std::array<int, 2>, 6> kTotalCols{
    {{0, 66}, {68, 230}, {300, 170}, {472, 82}, {556, 82}, {640, 0}}};

// Reads the session's amount mask on each call, so a changed mask shows at the next formatted
// amount. An empty mask falls back to "0.00", which writes 12.5 with two decimals.
std::string TotalsAmountText(double v) {
    const std::string& mask = common::CurrentSession().AmountMask;
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

// A field missing from the row counts as 0, so a row set with only one of SumDt and SumKt still
// prints, with 0 for the absent side.
double TotalsField(data::DataSet& row, const char* name) {
    const data::Field* f = row.FindField(name);
    return f ? f->AsFloat() : 0;
}

} // namespace

TKlientiObRF::TKlientiObRF(ui::Component* owner) : TKlientiObRF(owner, "KlientiObRF") {}

// Build runs here, before the body of a derived constructor. A derived form therefore finds every
// band, label and default function in place and only changes what differs.
TKlientiObRF::TKlientiObRF(ui::Component* owner, std::string name)
    : report::TFormR_M(owner, std::move(name)) {
    Build();
}

// Lays out all the bands and installs the print handlers. The handlers capture `this` and read
// Amounts, GroupCaption and PreviewCaption when they run, so these members may be replaced up to
// the moment of printing.
void TKlientiObRF::Build() {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    // SetGrouping builds its expressions with the prefix "DostObTb.", so this name and that prefix
    // must change together.
    DostObTb.Name = "DostObTb";
    R833.SetDataSet(&DostObTb);
    const int w = R833.PrintableWidth();
    // A width of 0 in kTotalCols means "up to the right edge". With a printable width of 720 the
    // last column gets 720 - 640 = 80, while the others keep their fixed widths.
    const auto width = [&](std::size_t i) {
        return kTotalCols[i][1] ? kTotalCols[i][1] : w - kTotalCols[i][0];
    };
    PlaceHeaderForWidth(*this, 300);
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6})
        l->SetEnabled(false);
    Year.SetEnabled(false);
    Mon.SetEnabled(false);
    QRMemo1.SetAlignment(ui::TextAlignment::Center);
    QRMemo1.SetBounds(0, 6, w, 24);
    QRMemo1.SetCaption("ВЗЕМАНИЯ ОТ КЛИЕНТИ - ОБЩО");
    MesGodL.SetAlignment(ui::TextAlignment::Center);
    MesGodL.SetBounds(0, 34, w, 17);
    FiltCap.SetAlignment(ui::TextAlignment::Center);
    FiltCap.SetBounds(0, 54, w, 17);
    FiltCap.SetEnabled(false);
    QRBand1.SetHeight(74);

    // The column captions and numbers over the whole report, the numbers again from page 2.
    const char* const heads[6] = {"Контрагент №", "Наименование", "Адрес", "", "", ""};
    // A constant expression never changes between rows, so this group spans the whole report and
    // its footer, HeadFooter, can carry the report's totals.
    HeadGroup.SetExpression("'1'");
    HeadGroup.SetFooterBand(&HeadFooter);
    HeadGroup.SetHeight(40);
    HeadGroup.FrameRef().Top = true;
    report::QRLabel* amountCaps[3] = {&ZadaljCap, &PlatenoCap, &OstatukCap};
    ZadaljCap.SetCaption("Задължение");
    PlatenoCap.SetCaption("Платено");
    OstatukCap.SetCaption("Остатък");
    ChildBand1.SetHeight(20);
    // The first three columns get a new caption label; the amount columns reuse the named members,
    // which callers can reach directly. Each column also gets a number in the header and another
    // in the strip for later pages. captions_ thus starts with HeadCap1, HeadNo1, PageNo1, and
    // TDostObRF depends on that first place and on the "PageNo" names.
    for (std::size_t i = 0; i < 6; ++i) {
        report::QRLabel* cap = i >= 3 ? amountCaps[i - 3] : nullptr;
        if (!cap) {
            captions_.push_back(std::make_unique<report::QRLabel>(
                this, "HeadCap" + std::to_string(i + 1), &HeadGroup));
            cap = captions_.back().get();
            cap->SetCaption(heads[i]);
        }
        cap->SetAlignment(ui::TextAlignment::Center);
        cap->SetBounds(kTotalCols[i][0] + 1, 2, width(i) - 2, 16);
        cap->SetShrinkFloor(5);
        for (report::QRBand* band : {static_cast<report::QRBand*>(&HeadGroup),
                                     static_cast<report::QRBand*>(&ChildBand1)}) {
            captions_.push_back(std::make_unique<report::QRLabel>(
                this, std::string(band == &HeadGroup ? "HeadNo" : "PageNo") + std::to_string(i + 1),
                band));
            report::QRLabel* no = captions_.back().get();
            no->SetCaption(std::to_string(i + 1));
            no->SetAlignment(ui::TextAlignment::Center);
            no->SetBounds(kTotalCols[i][0] + 1, band == &HeadGroup ? 20 : 2, width(i) - 2, 16);
        }
    }
    // The sums live in the form and not in the report, so they are cleared at the start of each
    // run; otherwise a second run would add to the first. The strip of numbers is off until a page
    // after the first turns it on.
    R833.BeforePrint = [this](report::Report&, bool&) {
        ChildBand1.SetEnabled(false);
        group_ = total_ = {};
    };
    R833.OnStartPage = [this](report::Report& r) { ChildBand1.SetEnabled(r.PageNumber() > 1); };

    CgBnd.SetFooterBand(&CgFbnd);
    CgBnd.SetHeight(20);
    CgExpr.SetBounds(2, 2, w - 4, 16);
    // Without a GroupCaption the band prints an empty caption; the check avoids calling an empty
    // std::function, which would throw.
    CgBnd.BeforePrint = [this](report::QRBand&, bool&) {
        CgExpr.SetCaption(GroupCaption ? GroupCaption(DostObTb) : std::string());
    };
    CgFbnd.SetHeight(20);
    CgFbnd.FrameRef().Top = true;
    CgTotalL.SetCaption("Общо:");
    CgTotalL.SetBounds(2, 2, 200, 16);
    HeadFooter.SetHeight(20);
    HeadFooter.FrameRef().Top = true;
    TotalL.SetCaption("Общо:");
    TotalL.SetBounds(2, 2, 200, 16);
    // One pass makes the group's and the report's sum labels for the same column. Index i of both
    // arrays matches index i of group_, total_ and the result of Amounts, and stands under column
    // i + 3.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& c = kTotalCols[i + 3];
        for (auto* sums : {&GroupSums, &TotalSums}) {
            report::QRBand& band = sums == &GroupSums ? CgFbnd : HeadFooter;
            (*sums)[i] = std::make_unique<report::QRLabel>(
                this,
                std::string(sums == &GroupSums ? "GroupSum" : "TotalSum") + std::to_string(i + 1),
                &band);
            (*sums)[i]->SetAlignment(ui::TextAlignment::Right);
            (*sums)[i]->SetBounds(c[0] + 1, 2, width(i + 3) - 2, 16);
            (*sums)[i]->SetShrinkFloor(5);
        }
    }
    // The text is set just before the footer prints, when group_ holds the rows added since the
    // last clearing.
    CgFbnd.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 3; ++i)
            GroupSums[i]->SetCaption(TotalsAmountText(group_[i]));
    };
    // Cleared only after the footer has printed, so that the next group starts from 0. total_ is
    // left alone and runs on to HeadFooter.
    CgFbnd.AfterPrint = [this](report::QRBand&, bool) { group_ = {}; };
    HeadFooter.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 3; ++i)
            TotalSums[i]->SetCaption(TotalsAmountText(total_[i]));
    };
    // Ungrouped is the default; a caller turns the group on with SetGrouping.
    SetGrouping("");

    Detail.SetHeight(18);
    // Listed in column order, since the index picks the place from kTotalCols and, from 3 on, the
    // right alignment of an amount.
    report::QRCustomLabel* cells[6] = {&NDost, &CuName, &Addr, &SCena, &QRExpr2, &QRExpr4};
    for (std::size_t i = 0; i < 6; ++i) {
        cells[i]->SetBounds(kTotalCols[i][0] + 1, 1, width(i) - 2, 16);
        cells[i]->SetShrinkFloor(5);
        if (i >= 3)
            cells[i]->SetAlignment(ui::TextAlignment::Right);
    }
    // The component's own name serves as its field name, so renaming one of these labels also
    // changes the field it reads.
    for (report::QRDBText* t : {&NDost, &CuName, &Addr}) {
        t->SetDataSet(&DostObTb);
        t->SetDataField(t->Name());
    }
    // The remainder is what was charged less what was paid: SumDt 500 and SumKt 320 give 500, 320,
    // 180. Whoever replaces this function must keep the order of the three columns.
    Amounts = [](data::DataSet& row) {
        const double dt = TotalsField(row, "SumDt"), kt = TotalsField(row, "SumKt");
        return std::array<double, 3>{dt, kt, dt - kt};
    };
    // Computes the amounts once per row and uses them for the cells and for both sums, so the
    // totals always follow the formula in Amounts. Amounts is called unchecked and must never be
    // empty.
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        const std::array<double, 3> a = Amounts(DostObTb);
        report::QRLabel* cells[3] = {&SCena, &QRExpr2, &QRExpr4};
        for (std::size_t i = 0; i < 3; ++i) {
            cells[i]->SetCaption(TotalsAmountText(a[i]));
            group_[i] += a[i];
            total_[i] += a[i];
        }
    };

    Summary.SetHeight(30);
    AccountantL.SetCaption("СЧЕТОВОДИТЕЛ: ...........................................");
    AccountantL.SetBounds(2, 10, 400, 16);
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

// The form works on its own copy of the rows. For a grouped report the order has to begin with the
// group's field, as in "Grupa;NDost", since a group breaks whenever its value changes from one row
// to the next. The cursor goes to the first row after the order is set.
void TKlientiObRF::SetRows(const data::DataSet& rows, const std::string& order) {
    DostObTb.CopyDataSet(rows, true);
    if (!order.empty())
        DostObTb.SetIndexFieldNames(order);
    DostObTb.First();
}

// Header and footer are switched together, so a group never prints one without the other. "Grupa"
// becomes the expression "DostObTb.Grupa"; an empty field leaves the old expression on the
// disabled band.
void TKlientiObRF::SetGrouping(const std::string& field) {
    CgBnd.SetEnabled(!field.empty());
    CgFbnd.SetEnabled(!field.empty());
    if (!field.empty())
        CgBnd.SetExpression("DostObTb." + field);
}

// When the read fails or returns no table, SubTB stays as it was and no error is raised here;
// AccountName then gives an empty name if nothing was loaded before.
void TKlientiObRF::LoadAccountNames() {
    std::unique_ptr<data::MemTable> rows;
    if (common::ServerSqlTable("SELECT Ms_id, MS_Text FROM DBPelva.MS", {}, 1, rows) && rows) {
        rows->Open();
        SubTB.CopyDataSet(*rows, true);
    }
}

// The field count tells whether SubTB was ever filled, and is tested before the search. An unknown
// account gives an empty string. A successful Locate moves SubTB's cursor, and the name is read
// from that row.
std::string TKlientiObRF::AccountName(const std::string& account) {
    if (SubTB.FieldCount() == 0 || !SubTB.Locate("Ms_id", {data::Value(account)}))
        return {};
    return SubTB.FieldByName("MS_Text").AsString();
}

// Adjusts the finished base layout for suppliers. It sets the group's caption but does not turn
// the group on; that still takes a call of SetGrouping.
TDostObRF::TDostObRF(ui::Component* owner) : TKlientiObRF(owner, "DostObRF") {
    CgBnd.SetName("DostGrpBnd");
    CgFbnd.SetName("FootBnd");
    QRMemo1.SetCaption("ЗАДЪЛЖЕНИЯ КЪМ ДОСТАВЧИЦИ - ОБЩО");
    PathL.SetCaption("(3-330)№3330 Задължения към доставчици - общо");
    // The first label Build adds to captions_ is the caption of the number column.
    captions_.front()->SetCaption("№ доставчик");
    CgTotalL.SetCaption("Общо за групата:");
    // The suppliers' strip from page 2 is empty.
    for (auto& c : captions_)
        if (c->Name().rfind("PageNo", 0) == 0)
            c->SetEnabled(false);
    ManagerL = std::make_unique<report::QRLabel>(this, "ManagerL", &Summary);
    ManagerL->SetCaption("УПРАВИТЕЛ : ...........................................");
    ManagerL->SetBounds(420, 10, R833.PrintableWidth() - 422, 16);
    AccountantL.SetWidth(400);
    // The sides change places against the default: SumKt 900 and SumDt 600 give 900, 600, 300. The
    // cells and both sums follow without further changes.
    Amounts = [](data::DataSet& row) {
        const double dt = TotalsField(row, "SumDt"), kt = TotalsField(row, "SumKt");
        return std::array<double, 3>{kt, dt, kt - dt};
    };
    // Needs Grupa and GrName in the rows as soon as the group band prints.
    GroupCaption = [](data::DataSet& row) {
        return "Група №" + row.FieldByName("Grupa").AsString() + "-" +
               row.FieldByName("GrName").AsString();
    };
}

} // namespace trade
