// The revaluation statement's bands: the page header, the title with the year, the two-row
// column heading, the line of an asset and the signatures.
#include "assets/TfmDA_reval.h"

#include <optional>
#include <string>

#include "assets/AssetRevaluationRecords.h"
#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reporting/ReportFrame.h"

namespace assets {

namespace {

// Lays out and fills the printed comparison of the assets before and after a revaluation. The
// constructor derives the column positions from the printable width and uses them for both the
// heading and the ten cells of the detail band. The caller fills Table1 and sets the year before
// printing; then, for each record, the detail band's handler recomputes the outcome from the
// stored inputs and writes the captions. Firm data missing from the session yields empty text, so
// the signature line still prints.
std::string RevalFirmText(const char* key) {
    const auto* s = common::InstalledSession();
    if (s == nullptr)
        return {};
    const auto it = s->FirmData.find(key);
    return it == s->FirmData.end() ? std::string() : it->second;
}

} // namespace

TfmDA_reval::TfmDA_reval(ui::Component* owner) : ui::Form(owner, "fmDA_reval") {
    Table1.Name = "Table1";
    QuickRep1.SetDataSet(&Table1);
    QuickRep1.Options.FirstPageHeader = true;
    QuickRep1.Options.LastPageFooter = true;
    const int w = QuickRep1.PrintableWidth();

    reporting::PlacePageHeader(PageHeader, FirmL, FeatureL, "(2-894-895).Преоценка на ДА", PageNo,
                               w);
    reporting::ShowFirmName(FirmL);
    // PageCap is not a member of this form, so it is looked up by name. If no label of that name
    // is found, the caption is left as it is.
    if (auto* page = dynamic_cast<report::QRLabel*>(FindComponent("PageCap")))
        page->SetCaption("Стр.");
    TitleBand.SetHeight(56);
    reporting::PlaceTitle(TitleL, "Сравнителна инвентаризационна ведомост за преоценката на ДА",
                          YearL, w);
    // The long title takes 12 points to stay on its line.
    ui::Font title;
    title.Bold = true;
    title.Size = 12;
    TitleL.SetFont(title);

    // №, number, name, coefficient, then the value and the depreciation: before, after,
    // difference.
    const int no = 28, inv = 84, k = 44;
    // After the three fixed columns the rest is cut into eighths: six go to the amounts, and the
    // name takes what remains, rounding included. With w = 718, 562 is left, so amount = 70 and
    // name = 142; the last column then starts at 648 and ends exactly at 718.
    const int amount = (w - no - inv - k) / 8;
    const int name = w - no - inv - k - 6 * amount;
    const int xInv = no, xName = xInv + inv, xK = xName + name, xValue = xK + k;
    const int xDep = xValue + 3 * amount;
    // Both arrays are indexed like Cells, so a column added or moved has to change in lefts,
    // widths, the captions and the handler together.
    const int lefts[10] = {0,
                           xInv,
                           xName,
                           xK,
                           xValue,
                           xValue + amount,
                           xValue + 2 * amount,
                           xDep,
                           xDep + amount,
                           xDep + 2 * amount};
    const int widths[10] = {no, inv, name, k, amount, amount, amount, amount, amount, amount};
    HeadBand.SetHeight(52);
    HeadBand.FrameRef().Bottom = true;
    // Single captions span the full height of 48. The two group captions cover three amount
    // columns in the upper line, with their sub-captions below from 28 to 48, inside the band's
    // 52.
    reporting::PlaceColumnCaptions(HeadBand,
                                   {{"№", 0, 2, no, 48},
                                    {"Инвентарен", xInv, 2, inv, 48},
                                    {"Наименование", xName, 2, name, 48},
                                    {"Коефи- ци- ент", xK, 2, k, 48},
                                    {"Отчетна стойност", xValue, 2, 3 * amount, 22},
                                    {"Преди", lefts[4], 28, amount, 20},
                                    {"След", lefts[5], 28, amount, 20},
                                    {"Разлика", lefts[6], 28, amount, 20},
                                    {"Амортизация", xDep, 2, 3 * amount, 22},
                                    {"Преди", lefts[7], 28, amount, 20},
                                    {"След", lefts[8], 28, amount, 20},
                                    {"Разлика", lefts[9], 28, amount, 20}},
                                   true);
    // Two lines of 7 points a row: a long name wraps, the amounts keep to their columns.
    DetailBand.SetHeight(26);
    ui::Font cell;
    cell.Size = 7;
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        Cells[i] = std::make_unique<report::QRLabel>(this, "Cell" + std::to_string(i), &DetailBand);
        // Each cell keeps 3 points from its neighbours.
        Cells[i]->SetBounds(lefts[i] + 3, 1, widths[i] - 6, 24);
        Cells[i]->SetFont(cell);
        Cells[i]->SetWordWrap(true);
        // Columns 1 and 2, the inventory number and the name, keep the default alignment; the row
        // number, the coefficient and the amounts line up on the right.
        if (i == 0 || i >= 3)
            Cells[i]->SetAlignment(ui::TextAlignment::Right);
    }
    // Runs before each detail line is printed, with Table1 standing on the record to print. The
    // outcome is computed anew and not taken from the table's New_ fields, because the differences
    // are needed too.
    DetailBand.BeforePrint = [this](report::QRBand&, bool&) {
        const std::string& mask = common::CurrentSession().AmountMask;
        const auto number = [this](const char* f) {
            const data::Field& v = Table1.FieldByName(f);
            return v.IsNull() ? 0.0 : v.AsFloat();
        };
        RevaluationRow r;
        r.K = number("K");
        r.Suma = number("Suma");
        r.Saldo = number("Saldo");
        r.Amortiz = number("Amortiz");
        const RevaluationOutcome o = RevaluationOutcomeOf(r);
        // An outcome without a value prints as a blank cell, which keeps it apart from a real
        // zero. The amounts before the revaluation are plain numbers, so a null there prints as a
        // formatted zero.
        const auto money = [&mask](std::optional<double> v) {
            return v ? core::FormatFloat(mask, *v) : std::string();
        };
        Cells[0]->SetCaption(std::to_string(Table1.RecNo()));
        Cells[1]->SetCaption(Table1.FieldByName("Inv_N").AsString());
        Cells[2]->SetCaption(Table1.FieldByName("Ime").AsString());
        // The null test looks at the field and not at r.K, where null has already become 0: an
        // untouched coefficient prints blank, a typed 0 prints as 0.
        Cells[3]->SetCaption(Table1.FieldByName("K").IsNull() ? std::string()
                                                              : core::FloatToStr(r.K));
        Cells[4]->SetCaption(money(r.Saldo));
        Cells[5]->SetCaption(money(o.ValueAfter));
        Cells[6]->SetCaption(money(o.ValueDifference));
        Cells[7]->SetCaption(money(r.Amortiz));
        Cells[8]->SetCaption(money(o.DepreciationAfter));
        Cells[9]->SetCaption(money(o.DepreciationDifference));
    };

    Summary.SetHeight(70);
    AccountantL.SetCaption("Счетоводител: ................................ " +
                           RevalFirmText("fschet_text"));
    // Each signature takes half the width; the left one stops 4 points short so that the two texts
    // do not touch.
    AccountantL.SetBounds(0, 10, w / 2 - 4, 16);
    ManagerL.SetCaption("Ръководител: ..................................");
    ManagerL.SetBounds(w / 2, 10, w / 2, 16);
    CommissionL.SetCaption("КОМИСИЯ");
    CommissionL.SetBounds(0, 40, w, 16);
    CommissionL.SetAlignment(ui::TextAlignment::Center);
    reporting::PlacePageFooter(PageFooter, MakerL, PrintedAt, ProductL, w);
}

void TfmDA_reval::SetYear(int year) {
    YearL.SetCaption("Година : " + std::to_string(year));
}

} // namespace assets
