// The shared bands of the annex layouts.
#include "ledger/reports/statements/AnnexLayout.h"

#include "common/ClientSession.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// Width kept at the left of every line for the indicator text; the amount columns share what
// remains to its right.
constexpr int kTextWidth = 180;
// Group headings fill 2 to 20, so column headings begin at 22 and, being 40 high, end at 62 inside
// the 64 high band.
constexpr int kHeadingTop = 22;

} // namespace

// Lays out the bands once from the column and group lists. The handlers set at the end read
// InThousands, PreviewCaption and showDifference_ only when the report runs, so callers may set
// these after construction.
AnnexLayout::AnnexLayout(ui::Component* owner, std::string name, const std::string& element,
                         const char* textHeading, const std::vector<AnnexColumn>& columns,
                         const std::vector<AnnexGroup>& groups, const char* difference,
                         const char* note)
    : report::TFormR_M(owner, std::move(name)) {
    Rows.Name = "Otcheti";
    R833.SetDataSet(&Rows);
    const int width = R833.PrintableWidth();
    for (report::QRLabel* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    ElementL.SetCaption(element);
    ElementL.SetBounds(12, 44, 200, 17);
    ThousandsL.SetCaption("(хил. лв.)");
    ThousandsL.SetAlignment(ui::TextAlignment::Right);
    ThousandsL.SetBounds(width - 112, 64, 100, 17);
    MesGodL.SetAlignment(ui::TextAlignment::Center);
    MesGodL.SetBounds(0, 64, width, 17);

    // A null heading and an empty one both mean that there is no difference column.
    const bool withDifference = difference && *difference;
    const int count = static_cast<int>(columns.size()) + (withDifference ? 1 : 0);
    // Equal shares by whole division, with any remainder left blank at the right. A printable
    // width of 720 with five columns and a difference gives (720 - 180) / 6 = 90. With no columns
    // the width is 0 and the division is skipped.
    const int w = count > 0 ? (width - kTextWidth) / count : 0;
    ColumnHeader.SetHeight(64);
    ColumnHeader.FrameRef() = report::Frame{true, true, true, true};
    TextHeadL.SetCaption(textHeading);
    TextHeadL.SetWordWrap(true);
    TextHeadL.SetAlignment(ui::TextAlignment::Center);
    TextHeadL.SetBounds(2, 4, kTextWidth - 4, 56);
    Detail.SetHeight(18);
    Pokazatel.SetDataSet(&Rows);
    Pokazatel.SetDataField("Pokazatel");
    Pokazatel.SetShrinkFloor(5);
    Pokazatel.SetBounds(2, 1, kTextWidth - 4, 16);
    const auto label = [&](const std::string& lname, const char* caption, int x, int y, int lw,
                           int h) {
        auto l = std::make_unique<report::QRLabel>(this, lname, &ColumnHeader);
        l->SetCaption(caption);
        l->SetWordWrap(true);
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetShrinkFloor(5);
        l->SetBounds(x + 1, y, lw - 2, h);
        return l;
    };
    const auto cell = [&](const char* field, int x) {
        auto c = std::make_unique<report::QRDBText>(this, field, &Detail);
        c->SetDataSet(&Rows);
        c->SetDataField(field);
        c->SetAlignment(ui::TextAlignment::Right);
        c->SetTag(999);
        c->SetShrinkFloor(5);
        c->SetBounds(x + 1, 1, w - 2, 16);
        return c;
    };
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // With w = 90, a group with First 1 and Last 3 starts at 180 + 90 = 270 and spans 3 * 90 =
        // 270, of which label() leaves one unit free at each side.
        const int x = kTextWidth + groups[g].First * w;
        headings_.push_back(label("GroupL" + std::to_string(g + 1), groups[g].Heading, x, 2,
                                  (groups[g].Last - groups[g].First + 1) * w, 18));
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int x = kTextWidth + static_cast<int>(i) * w;
        headings_.push_back(
            label(std::string(columns[i].Field) + "L", columns[i].Heading, x, kHeadingTop, w, 40));
        cells_.push_back(cell(columns[i].Field, x));
    }
    // The difference column takes the place after the last ordinary one. It is held outside
    // headings_ and cells_ so that it can be switched on and off by itself.
    if (withDifference) {
        const int x = kTextWidth + static_cast<int>(columns.size()) * w;
        diffHeading_ = label("P16L", difference, x, kHeadingTop, w, 40);
        diffCell_ = cell("P16", x);
    }

    Closing.SetHeight(note && *note ? 96 : 64);
    NoteL.SetCaption(note ? note : "");
    NoteL.SetWordWrap(true);
    NoteL.SetBounds(12, 4, width - 24, 30);
    NoteL.SetEnabled(note && *note);
    // A note occupies 4 to 34, which moves the signature lines down from 8 to 40; the band height
    // above changes with it.
    const int y = note && *note ? 40 : 8;
    BossL.SetCaption("РЪКОВОДИТЕЛ: ...........................................");
    BossL.SetBounds(12, y, 360, 16);
    DateL.SetCaption("Дата:");
    DateL.SetBounds(12, y + 22, 200, 16);
    MadeByL.SetCaption("Съставил:...........................................");
    MadeByL.SetBounds(width / 2, y + 22, 360, 16);

    // The difference column shows in the run that follows the preview's request only.
    R833.BeforePrint = [this](report::Report&, bool&) {
        // Heading and cell are created together, so testing one covers both.
        if (diffHeading_) {
            diffHeading_->SetEnabled(showDifference_);
            diffCell_->SetEnabled(showDifference_);
        }
        // The flag serves one run: ShowPreview sets it, this run uses it up, and a later run finds
        // it false and hides the column.
        showDifference_ = false;
    };
    R833.OnStartPage = [this](report::Report&) { ThousandsL.SetEnabled(InThousands); };
    // Going through the lambda at print time reaches the override of a derived layout.
    Detail.BeforePrint = [this](report::QRBand&, bool&) { BeforeDetail(); };
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

report::QRDBText* AnnexLayout::Cell(const std::string& field) {
    // The difference cell is not in cells_, so it needs its own test.
    if (diffCell_ && field == "P16")
        return diffCell_.get();
    for (auto& c : cells_)
        if (c->DataField() == field)
            return c.get();
    return nullptr;
}

void AnnexLayout::SetRows(const data::DataSet& rows) {
    Rows.CopyDataSet(rows, true);
    Rows.First();
    const common::ClientSession& s = common::CurrentSession();
    const auto firm = s.FirmData.find("f_text");
    F_Text.SetCaption(firm == s.FirmData.end() ? std::string() : firm->second);
    const core::DisplayMasks masks{s.AmountMask, s.QuantityMask, s.PriceMask, s.RateMask,
                                   s.CurrencyAmountMask};
    // Masks are applied here, so a caller wanting another mask on a cell must set it after
    // SetRows.
    report::ApplyReportNumberMasks(*this, masks, s.LongCodesInReports);
}

void AnnexLayout::ShowPreview() {
    // Must precede Preview, because BeforePrint reads the flag during that run.
    showDifference_ = true;
    R833.Preview();
}

} // namespace ledger
