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

AssetReportLayout::AssetReportLayout(ui::Component* owner, AssetLayoutDesc desc)
    : ui::Form(owner, desc.FormName), desc_(std::move(desc)) {
    Data.Name = desc_.DataSetName;
    QuickRep1.SetDataSet(&Data);
    QuickRep1.PrintIfEmpty = false;
    if (desc_.Landscape)
        QuickRep1.Page.PageOrientation = report::Orientation::Landscape;
    const int w = QuickRep1.PrintableWidth();
    ui::Font bold;
    bold.Bold = true;
    ui::Font title = bold;
    title.Size = 12;

    // The columns' edges from their shares of their line's width.
    const std::size_t count = desc_.Columns.size();
    bool twoLines = false;
    for (const auto& c : desc_.Columns)
        twoLines = twoLines || c.SecondLine;
    std::vector<int> left(count, 0), right(count, w);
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
            left[i] = total == 0 ? 0 : acc * w / total;
            if (previous != count)
                right[previous] = left[i] - 2;
            previous = i;
            acc += desc_.Columns[i].Weight;
        }
    }
    const auto place = [&](report::QRPrintable& p, std::size_t col, int top) {
        p.SetBounds(left[col], top, right[col] - left[col], kAssetRowHeight);
    };
    // With two lines the sums print under the footers' captions.
    const int sumTop = twoLines ? 3 + kAssetRowHeight + 2 : 3;
    // The heading's rows per line: the bands' row, then the titles.
    const auto hasBand = [&](bool second) {
        for (const auto& c : desc_.Columns)
            if (c.SecondLine == second && !c.Band.empty())
                return true;
        return false;
    };
    const int bandRows[2] = {hasBand(false) ? 1 : 0, hasBand(true) ? 1 : 0};
    const int titleRows[2] = {twoLines ? 2 : 3, 3};
    const int lineTop[2] = {2, 2 + kAssetRowHeight * (bandRows[0] + titleRows[0])};
    ui::Font cellFont;
    if (desc_.FontSize > 0)
        cellFont.Size = desc_.FontSize;
    const auto make = [&]<class T>(const std::string& name, report::QRBand* band) -> T& {
        auto part = std::make_unique<T>(this, name, band);
        T& ref = *part;
        parts_.push_back(std::move(part));
        return ref;
    };
    const auto band = [&](const std::string& name, report::BandType type) -> report::QRBand& {
        auto b = std::make_unique<report::QRBand>(this, name, &QuickRep1, type);
        report::QRBand& ref = *b;
        parts_.push_back(std::move(b));
        return ref;
    };

    // Page header: the path with the page number, the firm's name under it.
    auto& header = band("PageHeader", report::BandType::PageHeader);
    header.SetHeight(40);
    auto& path = make.operator()<report::QRLabel>("PathL", &header);
    path.SetCaption(desc_.Path);
    path.SetBounds(0, 2, w - 120, kAssetRowHeight);
    auto& pageL = make.operator()<report::QRLabel>("PageL", &header);
    pageL.SetCaption("стр.");
    pageL.SetBounds(w - 110, 2, 40, kAssetRowHeight);
    auto& pageNo = make.operator()<report::QRSysData>("PageNo", &header);
    pageNo.SetData(report::SysDataKind::PageNumber);
    pageNo.SetBounds(w - 68, 2, 68, kAssetRowHeight);
    auto& firm = make.operator()<report::QRLabel>("F_Text", &header);
    firm.SetBounds(0, 20, w, kAssetRowHeight);

    // Title band: the title, the subtitle and the labels in one row.
    auto& titleBand = band("TitleBand", report::BandType::Title);
    titleBand.SetHeight(desc_.TitleLabels.empty() ? 46 : 66);
    auto& titleL = make.operator()<report::QRLabel>("TitleL", &titleBand);
    titleL.SetCaption(desc_.Title);
    titleL.SetFont(title);
    titleL.SetAlignment(ui::TextAlignment::Center);
    titleL.SetBounds(0, 2, w, 22);
    auto& sub = make.operator()<report::QRLabel>("SubTitleL", &titleBand);
    sub.SetAlignment(ui::TextAlignment::Center);
    sub.SetBounds(0, 26, w, kAssetRowHeight);
    if (!desc_.TitleLabels.empty()) {
        // A caption and its value side by side; a lone label takes the whole row.
        const bool lone = desc_.TitleLabels.size() == 1;
        int x = 0;
        for (const auto& [name, caption] : desc_.TitleLabels) {
            auto& l = make.operator()<report::QRLabel>(name, &titleBand);
            l.SetCaption(caption);
            if (lone)
                l.SetAlignment(ui::TextAlignment::Center);
            l.SetBounds(x, 46, lone ? w : 96, kAssetRowHeight);
            x += 100;
        }
    }

    // Column header.
    auto& colHeader = band("ColumnHeader", report::BandType::ColumnHeader);
    columnHeader_ = &colHeader;
    ui::Font headFont = cellFont;
    headFont.Bold = true;
    const int lastLine = twoLines ? 1 : 0;
    colHeader.SetHeight(lineTop[lastLine] + kAssetRowHeight * (bandRows[lastLine] + 3) + 2);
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
            auto& b = make.operator()<report::QRLabel>("Band" + std::to_string(i), &colHeader);
            b.SetCaption(c.Band);
            b.SetFont(headFont);
            b.SetAlignment(ui::TextAlignment::Center);
            b.SetBounds(left[i], lineTop[line], right[last] - left[i], kAssetRowHeight);
        }
        auto& l = make.operator()<report::QRLabel>("Head" + std::to_string(i), &colHeader);
        l.SetCaption(c.Title);
        l.SetFont(headFont);
        l.SetWordWrap(true);
        const bool underBand = !c.Band.empty();
        place(l, i, lineTop[line] + (underBand ? kAssetRowHeight : 0));
        l.SetHeight(kAssetRowHeight * (titleRows[line] + (underBand ? 0 : bandRows[line])));
        if (desc_.Columns[i].Amount)
            l.SetAlignment(ui::TextAlignment::Right);
    }

    // Groups in nesting order, each with its heading.
    for (std::size_t g = 0; g < desc_.Groups.size(); ++g) {
        const std::string n = std::to_string(g + 1);
        auto grp = std::make_unique<report::QRGroup>(this, "Group" + n, &QuickRep1);
        grp->SetExpression(desc_.Groups[g].Break);
        grp->SetHeight(20);
        auto& e = make.operator()<report::QRExpr>("GroupExpr" + n, grp.get());
        e.SetExpression(desc_.Groups[g].Heading);
        e.SetFont(bold);
        e.SetBounds(0, 2, w, kAssetRowHeight);
        groups_.push_back(grp.get());
        parts_.push_back(std::move(grp));
    }

    // Detail.
    auto& detail = band("Detail", report::BandType::Detail);
    detail_ = &detail;
    detail.SetHeight(twoLines ? 36 : 18);
    for (std::size_t i = 0; i < desc_.Columns.size(); ++i) {
        const auto& c = desc_.Columns[i];
        report::QRCustomLabel* p = nullptr;
        if (!c.Field.empty()) {
            auto& t = make.operator()<report::QRDBText>("Cell" + std::to_string(i), &detail);
            t.SetDataField(c.Field);
            if (c.Amount)
                t.SetTag(999);
            p = &t;
        } else {
            auto& e = make.operator()<report::QRExpr>("Cell" + std::to_string(i), &detail);
            e.SetExpression(c.Expression);
            if (c.Amount)
                e.SetTag(777);
            p = &e;
        }
        place(*p, i, c.SecondLine ? 19 : 1);
        p->SetFont(cellFont);
        if (c.Amount)
            p->SetAlignment(ui::TextAlignment::Right);
    }

    // The sums of the amount columns on a band, with the caption in the columns before them.
    const auto sums = [&](report::QRBand& b, const std::string& prefix, bool inner) {
        for (std::size_t i = 0; i < desc_.Columns.size(); ++i) {
            if (!desc_.Columns[i].Amount || (inner && desc_.Columns[i].OuterSumOnly))
                continue;
            auto& e = make.operator()<report::QRExpr>(prefix + std::to_string(i), &b);
            e.SetExpression(SumOf(desc_.Columns[i], desc_.DataSetName));
            e.SetTag(777);
            e.SetFont(headFont);
            e.SetResetAfterPrint(&b != summary_);
            e.SetAlignment(ui::TextAlignment::Right);
            place(e, i, sumTop);
        }
    };
    std::size_t firstAmount = desc_.Columns.size();
    for (std::size_t i = 0; i < desc_.Columns.size(); ++i)
        if (desc_.Columns[i].Amount) {
            firstAmount = i;
            break;
        }
    // Footers from the innermost out (created before the summary, which sums without reset).
    footers_.resize(desc_.Groups.size());
    for (std::size_t k = desc_.Groups.size(); k-- > 0;) {
        const std::string n = std::to_string(k + 1);
        auto& f = band("GroupFooter" + n, report::BandType::GroupFooter);
        f.SetHeight(sumTop + 19);
        f.FrameRef().Top = true;
        auto& caption = make.operator()<report::QRExpr>("FooterExpr" + n, &f);
        caption.SetExpression(desc_.Groups[k].Footer);
        caption.SetFont(bold);
        caption.SetBounds(0, 3,
                          firstAmount == 0 || twoLines ? w : std::max(40, left[firstAmount] - 2),
                          kAssetRowHeight);
        if (desc_.Groups[k].Sums)
            sums(f, "FooterSum" + n + "_", k > 0);
        if (!desc_.Groups[k].FooterNote.empty()) {
            f.SetHeight(sumTop + 19 + kAssetRowHeight + 4);
            auto& note = make.operator()<report::QRExpr>("FooterNote" + n, &f);
            note.SetExpression(desc_.Groups[k].FooterNote);
            note.SetResetAfterPrint(true);
            note.SetBounds(0, sumTop + 19, w, kAssetRowHeight);
        }
        groups_[k]->SetFooterBand(&f);
        footers_[k] = &f;
        if (desc_.Groups[k].Footer.empty() && !desc_.Groups[k].Sums)
            f.SetEnabled(false);
    }

    // Summary: the totals, the added lines, the accountant.
    auto& summary = band("SummaryBand", report::BandType::Summary);
    summary_ = &summary;
    summary.SetHeight(sumTop + 47 + 18 * static_cast<int>(desc_.SummaryLines.size()));
    summary.FrameRef().Top = true;
    auto& totalL = make.operator()<report::QRLabel>("TotalL", &summary);
    totalL.SetCaption("ОБЩО:");
    totalL.SetFont(bold);
    totalL.SetBounds(0, 3, 120, kAssetRowHeight);
    sums(summary, "Sum", false);
    int y = sumTop + 23;
    for (std::size_t i = 0; i < desc_.SummaryLines.size(); ++i, y += 18) {
        auto& l = make.operator()<report::QRLabel>("SummaryLine" + std::to_string(i), &summary);
        l.SetCaption(desc_.SummaryLines[i]);
        l.SetBounds(0, y, w / 2, kAssetRowHeight);
    }
    auto& schet = make.operator()<report::QRLabel>("SchetL", &summary);
    schet.SetCaption("Счетоводител: ................................");
    schet.SetBounds(0, y, 300, kAssetRowHeight);
    auto& fschet = make.operator()<report::QRLabel>("FSchet_Text", &summary);
    fschet.SetBounds(302, y, w - 302, kAssetRowHeight);

    // Page footer: the product label white on black, the maker, the printing time.
    auto& footer = band("PageFooter", report::BandType::PageFooter);
    footer.SetHeight(22);
    auto& logo = make.operator()<report::QRLabel>("PelvaLogo", &footer);
    logo.SetCaption(" Pelva v.98W ");
    logo.SetColor(ui::clBlack);
    logo.FontRef().FontColor = ui::clWhite;
    logo.SetBounds(0, 3, 90, kAssetRowHeight);
    auto& maker = make.operator()<report::QRLabel>("Tel", &footer);
    maker.SetBounds(100, 3, 300, kAssetRowHeight);
    auto& printed = make.operator()<report::QRLabel>("PrintedL", &footer);
    printed.SetCaption("Printed");
    printed.SetBounds(w - 200, 3, 60, kAssetRowHeight);
    auto& when = make.operator()<report::QRSysData>("PrintDate", &footer);
    when.SetData(report::SysDataKind::DateTime);
    when.SetBounds(w - 138, 3, 138, kAssetRowHeight);

    // The firm's captions.
    const common::ClientSession& s = common::CurrentSession();
    std::string firmName = s.FirmText("f_text");
    if (firmName.empty())
        firmName = report::LayoutSession().FirmName;
    firm.SetCaption(firmName);
    fschet.SetCaption(s.FirmText("fschet_text"));
    maker.SetCaption(report::LayoutSession().SupportPhone);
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
