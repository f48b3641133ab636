// The shared bands of the statement layouts.
#include "ledger/reports/statements/StatementLayout.h"

#include "common/ClientSession.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// Builds the page frame of a two-sided statement and fills it with result rows, firm texts and
// number masks. The constructor places all bands and binds the cells to Rows while it is still
// without data; SetRows then copies the rows in, so it has to run before the preview. The firm's
// texts come through this lookup from the current session, and the preview handler reads
// PreviewCaption only when it opens. Two print handlers switch the column-number band off for the
// first page and on for those after it.
std::string FirmValue(const char* key) {
    const auto& data = common::CurrentSession().FirmData;
    const auto it = data.find(key);
    // A key the session lacks gives an empty caption instead of an error.
    return it == data.end() ? std::string() : it->second;
}

} // namespace

// sides must hold at least one entry, since the page width is divided by their number. The cells
// keep the address of Rows, so rows are replaced inside it and not by another table.
StatementLayout::StatementLayout(ui::Component* owner, std::string name,
                                 const std::string& rowsName,
                                 const std::vector<StatementSideDef>& sides)
    : report::TFormR_M(owner, std::move(name)) {
    Rows.Name = rowsName;
    R833.SetDataSet(&Rows);
    const int width = R833.PrintableWidth();

    // The title band: heading, "на" and the firm, and the period line.
    for (report::QRLabel* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    NaL.SetCaption("на");
    NaL.SetAlignment(ui::TextAlignment::Right);
    // "на" ends 4 units left of the middle and the firm's name starts 4 right of it, so the two
    // read as one centred phrase.
    NaL.SetBounds(0, 42, width / 2 - 4, 17);
    FirmNameL.SetBounds(width / 2 + 4, 42, width / 2 - 8, 17);
    MesGodL.SetAlignment(ui::TextAlignment::Center);
    MesGodL.SetBounds(0, 64, width, 17);

    const int sideWidth = width / static_cast<int>(sides.size());
    ColumnHeader.SetHeight(56);
    ColumnHeader.FrameRef() = report::Frame{true, true, true, true};
    ColumnNumbers.SetHeight(18);
    ColumnNumbers.FrameRef() = report::Frame{true, true, true, true};
    Detail.SetHeight(18);
    for (std::size_t s = 0; s < sides.size(); ++s) {
        const StatementSideDef& def = sides[s];
        Side side;
        const int left = static_cast<int>(s) * sideWidth;
        const int amounts = static_cast<int>(def.Amounts.size());
        // The amounts share two fifths of the side and the text takes the rest, rounding included.
        // A side of 500 with 3 amounts gives columns of 66 and a text of 302; with no amounts the
        // text gets the full side and the division is skipped.
        const int amountWidth = amounts > 0 ? sideWidth * 2 / 5 / amounts : 0;
        const int textWidth = sideWidth - amountWidth * amounts;
        const std::string n = std::to_string(s + 1);
        // Insets each label by 2 on both sides, so neighbouring captions don't touch.
        auto label = [&](const std::string& lname, report::QRBand* band, const std::string& text,
                         int x, int y, int w) {
            auto l = std::make_unique<report::QRLabel>(this, lname, band);
            l->SetCaption(text);
            l->SetAlignment(ui::TextAlignment::Center);
            l->SetWordWrap(true);
            l->SetShrinkFloor(5);
            l->SetBounds(x + 2, y, w - 4, 16);
            return l;
        };
        side.Side = label("SideL" + n, &ColumnHeader, def.Heading, left, 2, sideWidth);
        ui::Font bold;
        bold.Bold = true;
        side.Side->SetFont(bold);
        side.Text = label("TextL" + n, &ColumnHeader, def.TextHeading, left, 28, textWidth);
        side.Amount = label("SumaL" + n, &ColumnHeader, def.AmountHeading, left + textWidth, 20,
                            amountWidth * amounts);
        // The text column is numbered "а" and the amounts from 1, starting again on each side.
        // Numbers and Cells thus hold the text column at index 0 and amount k at k + 1, while
        // Columns holds amount k at k.
        side.Numbers.push_back(label("NoL" + n + "_0", &ColumnNumbers, "а", left, 1, textWidth));
        auto text = std::make_unique<report::QRDBText>(this, def.TextField, &Detail);
        text->SetDataSet(&Rows);
        text->SetDataField(def.TextField);
        text->SetShrinkFloor(5);
        text->SetBounds(left + 2, 1, textWidth - 4, 16);
        side.Cells.push_back(std::move(text));
        for (int k = 0; k < amounts; ++k) {
            const int x = left + textWidth + k * amountWidth;
            const auto& [field, heading] = def.Amounts[static_cast<std::size_t>(k)];
            const std::string c = n + "_" + std::to_string(k + 1);
            side.Columns.push_back(label("ColL" + c, &ColumnHeader, heading, x, 38, amountWidth));
            side.Numbers.push_back(
                label("NoL" + c, &ColumnNumbers, std::to_string(k + 1), x, 1, amountWidth));
            auto cell = std::make_unique<report::QRDBText>(this, field, &Detail);
            cell->SetDataSet(&Rows);
            cell->SetDataField(field);
            cell->SetAlignment(ui::TextAlignment::Right);
            cell->SetTag(999);
            cell->SetShrinkFloor(5);
            cell->SetBounds(x + 2, 1, amountWidth - 4, 16);
            side.Cells.push_back(std::move(cell));
        }
        // The controls sit behind unique_ptr, so moving the side or growing the vector leaves
        // their addresses unchanged.
        sides_.push_back(std::move(side));
    }

    Closing.SetHeight(64);
    Closing.FrameRef().Top = true;
    ChiefL.SetCaption("ГЛАВЕН СЧЕТОВОДИТЕЛ: ...........................................");
    ChiefL.SetBounds(12, 12, 420, 16);
    ChiefNameL.SetBounds(190, 30, 260, 16);
    BossProfL.SetBounds(width / 2 + 12, 12, 420, 16);
    BossNameL.SetBounds(width / 2 + 190, 30, 260, 16);

    // The column numbers print from the second page on.
    R833.BeforePrint = [this](report::Report&, bool&) { ColumnNumbers.SetEnabled(false); };
    // The first page's footer prints after its column header, so the band enabled here first shows
    // on page two. BeforePrint hides it again when the report is run anew.
    PageFooterBand1.AfterPrint = [this](report::QRBand&, bool) { ColumnNumbers.SetEnabled(true); };
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

// Sets QRL alone; the period line MesGodL keeps its caption.
void StatementLayout::SetHeading(const std::string& heading) {
    QRL.SetCaption(heading);
}

// Firm texts and masks are taken from the session at this moment, so after a change there a filled
// layout needs another call.
void StatementLayout::SetRows(const data::DataSet& rows) {
    Rows.CopyDataSet(rows, true);
    Rows.First();
    F_Text.SetCaption(FirmValue("f_text"));
    FirmNameL.SetCaption(FirmValue("f_text"));
    ChiefNameL.SetCaption(FirmValue("fschet_text"));
    const std::string prof = FirmValue("fboss_prof");
    // The dotted signature line is part of the caption, so it prints even when the firm has no
    // title for its head.
    BossProfL.SetCaption(prof + ":...........................................");
    BossNameL.SetCaption(FirmValue("fboss_text"));
    const common::ClientSession& s = common::CurrentSession();
    const core::DisplayMasks masks{s.AmountMask, s.QuantityMask, s.PriceMask, s.RateMask,
                                   s.CurrencyAmountMask};
    report::ApplyReportNumberMasks(*this, masks, s.LongCodesInReports);
}

} // namespace ledger
