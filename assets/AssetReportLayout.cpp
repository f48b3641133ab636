// The asset report layout: bands and columns laid out from the description, the columns' edges
// by their shares of the printable width.
#include "assets/AssetReportLayout.h"

#include "common/ClientSession.h"
#include "platform/core/Error.h"
#include "platform/report/LayoutSession.h"
#include "platform/report/NumberMasks.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"

namespace assets {

namespace {

constexpr int kAssetRowHeight = 16;

std::string SumOf(const AssetLayoutColumn& c, const std::string& ds) {
    if (!c.SumExpression.empty())
        return c.SumExpression;
    return "Sum(" + (c.Field.empty() ? c.Expression : ds + "." + c.Field) + ")";
}

} // namespace

// Where the parts go: the page's width, the columns' edges and the heading's rows per line.
struct AssetReportLayout::Geometry {
    int w = 0;
    bool twoLines = false;
    std::vector<int> left, right;
    int sumTop = 3;
    int bandRows[2] = {0, 0};
    int titleRows[2] = {3, 3};
    int lineTop[2] = {2, 2};
    ui::Font bold, title, cellFont, headFont;
    std::size_t firstAmount = 0;
    // The labels that take the firm's captions once the layout is built.
    report::QRLabel* firm = nullptr;
    report::QRLabel* fschet = nullptr;
    report::QRLabel* maker = nullptr;

    void Place(report::QRPrintable& p, std::size_t col, int top) const {
        p.SetBounds(left[col], top, right[col] - left[col], kAssetRowHeight);
    }
};

AssetReportLayout::AssetReportLayout(ui::Component* owner, AssetLayoutDesc desc)
    : ui::Form(owner, desc.FormName), desc_(std::move(desc)) {
    Data.Name = desc_.DataSetName;
    QuickRep1.SetDataSet(&Data);
    QuickRep1.PrintIfEmpty = false;
    if (desc_.Landscape)
        QuickRep1.Page.PageOrientation = report::Orientation::Landscape;
    Geometry g = MeasureColumns();
    BuildPageHeader(g);
    BuildTitle(g);
    BuildColumnHeader(g);
    BuildGroups(g);
    BuildDetail(g);
    BuildGroupFooters(g);
    BuildSummary(g);
    BuildPageFooter(g);

    // The firm's captions.
    const common::ClientSession& s = common::CurrentSession();
    std::string firmName = s.FirmText("f_text");
    if (firmName.empty())
        firmName = report::LayoutSession().FirmName;
    g.firm->SetCaption(firmName);
    g.fschet->SetCaption(s.FirmText("fschet_text"));
    g.maker->SetCaption(report::LayoutSession().SupportPhone);
}

AssetReportLayout::Geometry AssetReportLayout::MeasureColumns() const {
    Geometry g;
    const int w = QuickRep1.PrintableWidth();
    g.w = w;
    g.bold.Bold = true;
    g.title = g.bold;
    g.title.Size = 12;

    // The columns' edges from their shares of their line's width.
    const std::size_t count = desc_.Columns.size();
    for (const auto& c : desc_.Columns)
        g.twoLines = g.twoLines || c.SecondLine;
    g.left.assign(count, 0);
    g.right.assign(count, w);
    for (const bool second : {false, true}) {
        int total = 0;
        for (const auto& c : desc_.Columns)
            if (c.SecondLine == second)
                total += c.Weight;
        int acc = 0;
        std::size_t previous = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (desc_.Columns[i].SecondLine != second)
                continue;
            g.left[i] = total == 0 ? 0 : acc * w / total;
            if (previous != count)
                g.right[previous] = g.left[i] - 2;
            previous = i;
            acc += desc_.Columns[i].Weight;
        }
    }
    // With two lines the sums print under the footers' captions.
    g.sumTop = g.twoLines ? 3 + kAssetRowHeight + 2 : 3;
    // The heading's rows per line: the bands' row, then the titles.
    const auto hasBand = [&](bool second) {
        for (const auto& c : desc_.Columns)
            if (c.SecondLine == second && !c.Band.empty())
                return true;
        return false;
    };
    g.bandRows[0] = hasBand(false) ? 1 : 0;
    g.bandRows[1] = hasBand(true) ? 1 : 0;
    g.titleRows[0] = g.twoLines ? 2 : 3;
    g.lineTop[1] = 2 + kAssetRowHeight * (g.bandRows[0] + g.titleRows[0]);
    if (desc_.FontSize > 0)
        g.cellFont.Size = desc_.FontSize;
    g.headFont = g.cellFont;
    g.headFont.Bold = true;
    g.firstAmount = count;
    for (std::size_t i = 0; i < count; ++i)
        if (desc_.Columns[i].Amount) {
            g.firstAmount = i;
            break;
        }
    return g;
}

template <class T> T& AssetReportLayout::Make(const std::string& name, report::QRBand* band) {
    auto part = std::make_unique<T>(this, name, band);
    T& ref = *part;
    parts_.push_back(std::move(part));
    return ref;
}

report::QRBand& AssetReportLayout::MakeBand(const std::string& name, report::BandType type) {
    auto b = std::make_unique<report::QRBand>(this, name, &QuickRep1, type);
    report::QRBand& ref = *b;
    parts_.push_back(std::move(b));
    return ref;
}

// Page header: the path with the page number, the firm's name under it.
void AssetReportLayout::BuildPageHeader(Geometry& g) {
    const int w = g.w;
    auto& header = MakeBand("PageHeader", report::BandType::PageHeader);
    header.SetHeight(40);
    auto& path = Make<report::QRLabel>("PathL", &header);
    path.SetCaption(desc_.Path);
    path.SetBounds(0, 2, w - 120, kAssetRowHeight);
    auto& pageL = Make<report::QRLabel>("PageL", &header);
    pageL.SetCaption("стр.");
    pageL.SetBounds(w - 110, 2, 40, kAssetRowHeight);
    auto& pageNo = Make<report::QRSysData>("PageNo", &header);
    pageNo.SetData(report::SysDataKind::PageNumber);
    pageNo.SetBounds(w - 68, 2, 68, kAssetRowHeight);
    auto& firm = Make<report::QRLabel>("F_Text", &header);
    firm.SetBounds(0, 20, w, kAssetRowHeight);
    g.firm = &firm;
}

// Title band: the title, the subtitle and the labels in one row.
void AssetReportLayout::BuildTitle(const Geometry& g) {
    const int w = g.w;
    auto& titleBand = MakeBand("TitleBand", report::BandType::Title);
    titleBand.SetHeight(desc_.TitleLabels.empty() ? 46 : 66);
    auto& titleL = Make<report::QRLabel>("TitleL", &titleBand);
    titleL.SetCaption(desc_.Title);
    titleL.SetFont(g.title);
    titleL.SetAlignment(ui::TextAlignment::Center);
    titleL.SetBounds(0, 2, w, 22);
    auto& sub = Make<report::QRLabel>("SubTitleL", &titleBand);
    sub.SetAlignment(ui::TextAlignment::Center);
    sub.SetBounds(0, 26, w, kAssetRowHeight);
    if (!desc_.TitleLabels.empty()) {
        // A caption and its value side by side; a lone label takes the whole row.
        const bool lone = desc_.TitleLabels.size() == 1;
        int x = 0;
        for (const auto& [name, caption] : desc_.TitleLabels) {
            auto& l = Make<report::QRLabel>(name, &titleBand);
            l.SetCaption(caption);
            if (lone)
                l.SetAlignment(ui::TextAlignment::Center);
            l.SetBounds(x, 46, lone ? w : 96, kAssetRowHeight);
            x += 100;
        }
    }
}

// Column header.
void AssetReportLayout::BuildColumnHeader(const Geometry& g) {
    auto& colHeader = MakeBand("ColumnHeader", report::BandType::ColumnHeader);
    columnHeader_ = &colHeader;
    const int lastLine = g.twoLines ? 1 : 0;
    colHeader.SetHeight(g.lineTop[lastLine] + kAssetRowHeight * (g.bandRows[lastLine] + 3) + 2);
    colHeader.FrameRef().Top = true;
    colHeader.FrameRef().Bottom = true;
    for (std::size_t i = 0; i < desc_.Columns.size(); ++i) {
        const auto& c = desc_.Columns[i];
        const int line = c.SecondLine ? 1 : 0;
        // A band's heading once over its run of columns.
        if (!c.Band.empty() && (i == 0 || desc_.Columns[i - 1].Band != c.Band ||
                                desc_.Columns[i - 1].SecondLine != c.SecondLine)) {
            std::size_t last = i;
            while (last + 1 < desc_.Columns.size() && desc_.Columns[last + 1].Band == c.Band &&
                   desc_.Columns[last + 1].SecondLine == c.SecondLine)
                ++last;
            auto& b = Make<report::QRLabel>("Band" + std::to_string(i), &colHeader);
            b.SetCaption(c.Band);
            b.SetFont(g.headFont);
            b.SetAlignment(ui::TextAlignment::Center);
            b.SetBounds(g.left[i], g.lineTop[line], g.right[last] - g.left[i], kAssetRowHeight);
        }
        auto& l = Make<report::QRLabel>("Head" + std::to_string(i), &colHeader);
        l.SetCaption(c.Title);
        l.SetFont(g.headFont);
        l.SetWordWrap(true);
        const bool underBand = !c.Band.empty();
        g.Place(l, i, g.lineTop[line] + (underBand ? kAssetRowHeight : 0));
        l.SetHeight(kAssetRowHeight * (g.titleRows[line] + (underBand ? 0 : g.bandRows[line])));
        if (desc_.Columns[i].Amount)
            l.SetAlignment(ui::TextAlignment::Right);
    }
}

// Groups in nesting order, each with its heading.
void AssetReportLayout::BuildGroups(const Geometry& g) {
    for (std::size_t k = 0; k < desc_.Groups.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        auto grp = std::make_unique<report::QRGroup>(this, "Group" + n, &QuickRep1);
        grp->SetExpression(desc_.Groups[k].Break);
        grp->SetHeight(20);
        auto& e = Make<report::QRExpr>("GroupExpr" + n, grp.get());
        e.SetExpression(desc_.Groups[k].Heading);
        e.SetFont(g.bold);
        e.SetBounds(0, 2, g.w, kAssetRowHeight);
        groups_.push_back(grp.get());
        parts_.push_back(std::move(grp));
    }
}

// Detail.
void AssetReportLayout::BuildDetail(const Geometry& g) {
    auto& detail = MakeBand("Detail", report::BandType::Detail);
    detail_ = &detail;
    detail.SetHeight(g.twoLines ? 36 : 18);
    for (std::size_t i = 0; i < desc_.Columns.size(); ++i) {
        const auto& c = desc_.Columns[i];
        report::QRCustomLabel* p = nullptr;
        if (!c.Field.empty()) {
            auto& t = Make<report::QRDBText>("Cell" + std::to_string(i), &detail);
            t.SetDataField(c.Field);
            if (c.Amount)
                t.SetTag(999);
            p = &t;
        } else {
            auto& e = Make<report::QRExpr>("Cell" + std::to_string(i), &detail);
            e.SetExpression(c.Expression);
            if (c.Amount)
                e.SetTag(777);
            p = &e;
        }
        g.Place(*p, i, c.SecondLine ? 19 : 1);
        p->SetFont(g.cellFont);
        if (c.Amount)
            p->SetAlignment(ui::TextAlignment::Right);
    }
}

// The sums of the amount columns on a band, with the caption in the columns before them.
void AssetReportLayout::BuildSums(const Geometry& g, report::QRBand& b, const std::string& prefix,
                                  bool inner) {
    for (std::size_t i = 0; i < desc_.Columns.size(); ++i) {
        if (!desc_.Columns[i].Amount || (inner && desc_.Columns[i].OuterSumOnly))
            continue;
        auto& e = Make<report::QRExpr>(prefix + std::to_string(i), &b);
        e.SetExpression(SumOf(desc_.Columns[i], desc_.DataSetName));
        e.SetTag(777);
        e.SetFont(g.headFont);
        e.SetResetAfterPrint(&b != summary_);
        e.SetAlignment(ui::TextAlignment::Right);
        g.Place(e, i, g.sumTop);
    }
}

// Footers from the innermost out (created before the summary, which sums without reset).
void AssetReportLayout::BuildGroupFooters(const Geometry& g) {
    const int w = g.w;
    const int sumTop = g.sumTop;
    footers_.resize(desc_.Groups.size());
    for (std::size_t k = desc_.Groups.size(); k-- > 0;) {
        const std::string n = std::to_string(k + 1);
        auto& f = MakeBand("GroupFooter" + n, report::BandType::GroupFooter);
        f.SetHeight(sumTop + 19);
        f.FrameRef().Top = true;
        auto& caption = Make<report::QRExpr>("FooterExpr" + n, &f);
        caption.SetExpression(desc_.Groups[k].Footer);
        caption.SetFont(g.bold);
        caption.SetBounds(
            0, 3, g.firstAmount == 0 || g.twoLines ? w : std::max(40, g.left[g.firstAmount] - 2),
            kAssetRowHeight);
        if (desc_.Groups[k].Sums)
            BuildSums(g, f, "FooterSum" + n + "_", k > 0);
        if (!desc_.Groups[k].FooterNote.empty()) {
            f.SetHeight(sumTop + 19 + kAssetRowHeight + 4);
            auto& note = Make<report::QRExpr>("FooterNote" + n, &f);
            note.SetExpression(desc_.Groups[k].FooterNote);
            note.SetResetAfterPrint(true);
            note.SetBounds(0, sumTop + 19, w, kAssetRowHeight);
        }
        groups_[k]->SetFooterBand(&f);
        footers_[k] = &f;
        if (desc_.Groups[k].Footer.empty() && !desc_.Groups[k].Sums)
            f.SetEnabled(false);
    }
}

// Summary: the totals, the added lines, the accountant.
void AssetReportLayout::BuildSummary(Geometry& g) {
    const int w = g.w;
    auto& summary = MakeBand("SummaryBand", report::BandType::Summary);
    summary_ = &summary;
    summary.SetHeight(g.sumTop + 47 + 18 * static_cast<int>(desc_.SummaryLines.size()));
    summary.FrameRef().Top = true;
    auto& totalL = Make<report::QRLabel>("TotalL", &summary);
    totalL.SetCaption("ОБЩО:");
    totalL.SetFont(g.bold);
    totalL.SetBounds(0, 3, 120, kAssetRowHeight);
    BuildSums(g, summary, "Sum", false);
    int y = g.sumTop + 23;
    for (std::size_t i = 0; i < desc_.SummaryLines.size(); ++i, y += 18) {
        auto& l = Make<report::QRLabel>("SummaryLine" + std::to_string(i), &summary);
        l.SetCaption(desc_.SummaryLines[i]);
        l.SetBounds(0, y, w / 2, kAssetRowHeight);
    }
    auto& schet = Make<report::QRLabel>("SchetL", &summary);
    schet.SetCaption("Счетоводител: ................................");
    schet.SetBounds(0, y, 300, kAssetRowHeight);
    auto& fschet = Make<report::QRLabel>("FSchet_Text", &summary);
    fschet.SetBounds(302, y, w - 302, kAssetRowHeight);
    g.fschet = &fschet;
}

// Page footer: the product label white on black, the maker, the printing time.
void AssetReportLayout::BuildPageFooter(Geometry& g) {
    const int w = g.w;
    auto& footer = MakeBand("PageFooter", report::BandType::PageFooter);
    footer.SetHeight(22);
    auto& logo = Make<report::QRLabel>("PelvaLogo", &footer);
    logo.SetCaption(" Pelva v.98W ");
    logo.SetColor(ui::clBlack);
    logo.FontRef().FontColor = ui::clWhite;
    logo.SetBounds(0, 3, 90, kAssetRowHeight);
    auto& maker = Make<report::QRLabel>("Tel", &footer);
    maker.SetBounds(100, 3, 300, kAssetRowHeight);
    auto& printed = Make<report::QRLabel>("PrintedL", &footer);
    printed.SetCaption("Печат");
    printed.SetBounds(w - 200, 3, 60, kAssetRowHeight);
    auto& when = Make<report::QRSysData>("PrintDate", &footer);
    when.SetData(report::SysDataKind::DateTime);
    when.SetBounds(w - 138, 3, 138, kAssetRowHeight);
    g.maker = &maker;
}

report::QRLabel& AssetReportLayout::Label(const std::string& name) {
    auto* l = QuickRep1.FindAs<report::QRLabel>(name);
    if (!l)
        throw core::Error("Няма етикет " + name);
    return *l;
}

void AssetReportLayout::DropGroup(std::size_t i) {
    groups_[i]->SetEnabled(false);
    groups_[i]->SetExpression("");
    footers_[i]->SetEnabled(false);
}

bool PreviewAssetReport(AssetReportLayout& layout, const std::string& caption,
                        const std::string& noData) {
    reporting::ReportInfoClose();
    if (layout.Data.RecordCount() == 0 && !noData.empty()) {
        ui::ShowPlainMessage(noData);
        return false;
    }
    const common::ClientSession& s = common::CurrentSession();
    core::DisplayMasks masks;
    masks.AmountMask = s.AmountMask;
    masks.QuantityMask = s.QuantityMask;
    masks.PriceMask = s.PriceMask;
    masks.RateMask = s.RateMask;
    masks.CurrencyAmountMask = s.CurrencyAmountMask;
    report::ApplyReportNumberMasks(layout, masks, s.LongCodesInReports);
    layout.Data.First();
    layout.QuickRep1.OnPreview = [caption](report::Report& r) {
        reporting::ShowPreviewModal(r, caption);
    };
    try {
        layout.QuickRep1.Preview();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    return true;
}

} // namespace assets
