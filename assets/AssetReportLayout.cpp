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

    // The columns' left edges from their shares.
    std::vector<int> left;
    int total = 0;
    for (const auto& c : desc_.Columns)
        total += c.Weight;
    int acc = 0;
    for (const auto& c : desc_.Columns) {
        left.push_back(total == 0 ? 0 : acc * w / total);
        acc += c.Weight;
    }
    const auto place = [&](report::QRPrintable& p, std::size_t col, int top, int span = 1) {
        const std::size_t last = std::min(col + static_cast<std::size_t>(span), left.size());
        const int right = last == left.size() ? w : left[last] - 2;
        p.SetBounds(left[col], top, right - left[col], kAssetRowHeight);
    };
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
    colHeader.SetHeight(4 + kAssetRowHeight * 3);
    colHeader.FrameRef().Top = true;
    colHeader.FrameRef().Bottom = true;
    for (std::size_t i = 0; i < desc_.Columns.size(); ++i) {
        auto& l = make.operator()<report::QRLabel>("Head" + std::to_string(i), &colHeader);
        l.SetCaption(desc_.Columns[i].Title);
        l.SetFont(bold);
        l.SetWordWrap(true);
        place(l, i, 2);
        l.SetHeight(kAssetRowHeight * 3);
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
    detail.SetHeight(18);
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
        place(*p, i, 1);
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
            e.SetFont(bold);
            e.SetResetAfterPrint(&b != summary_);
            e.SetAlignment(ui::TextAlignment::Right);
            place(e, i, 3);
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
        f.SetHeight(22);
        f.FrameRef().Top = true;
        auto& caption = make.operator()<report::QRExpr>("FooterExpr" + n, &f);
        caption.SetExpression(desc_.Groups[k].Footer);
        caption.SetFont(bold);
        caption.SetBounds(0, 3, firstAmount == 0 ? w : std::max(40, left[firstAmount] - 2),
                          kAssetRowHeight);
        if (desc_.Groups[k].Sums)
            sums(f, "FooterSum" + n + "_", k > 0);
        if (!desc_.Groups[k].FooterNote.empty()) {
            f.SetHeight(22 + kAssetRowHeight + 4);
            auto& note = make.operator()<report::QRExpr>("FooterNote" + n, &f);
            note.SetExpression(desc_.Groups[k].FooterNote);
            note.SetResetAfterPrint(true);
            note.SetBounds(0, 22, w, kAssetRowHeight);
        }
        groups_[k]->SetFooterBand(&f);
        footers_[k] = &f;
        if (desc_.Groups[k].Footer.empty() && !desc_.Groups[k].Sums)
            f.SetEnabled(false);
    }

    // Summary: the totals, the added lines, the accountant.
    auto& summary = band("SummaryBand", report::BandType::Summary);
    summary_ = &summary;
    summary.SetHeight(50 + 18 * static_cast<int>(desc_.SummaryLines.size()));
    summary.FrameRef().Top = true;
    auto& totalL = make.operator()<report::QRLabel>("TotalL", &summary);
    totalL.SetCaption("ОБЩО:");
    totalL.SetFont(bold);
    totalL.SetBounds(0, 3, 120, kAssetRowHeight);
    sums(summary, "Sum", false);
    int y = 26;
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
    if (layout.Data.RecordCount() == 0) {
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
