// The budget payment form: the box grid of each copy (column c at 6.84 + (c - 1) x 3.766 mm,
// row r at 24.9 + (r - 1) x 7.0 mm), the row captions, the shaded areas, and the fill: texts,
// the amount after its "x", long and short dates and the document kind's code.
#include "bank/TPrnBujPlatejno_frm.h"

#include <cmath>
#include <vector>

#include "platform/core/Text.h"
#include "platform/report/ReportTypes.h"
#include "platform/ui/Application.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PaymentOrderBoxes.h"

namespace bank {

// Draws two copies of a boxed payment form on one landscape page and writes an order's values into
// them. The constructor creates shading, captions and blank boxes from millimetre coordinates.
// Fill later finds the elements by name and writes each value to both copies, so the box groups,
// the element names and this list of shapes must agree between the two steps; a name that is not
// found is passed over silently. PrintBudgetOrder ties creation, filling and preview together.
const char* const kBudjShadedAreas[16] = {"QRShape89",  "QRShape90",  "QRShape107", "QRShape311",
                                          "QRShape103", "QRShape304", "QRShape312", "QRShape313",
                                          "QRShape316", "QRShape315", "QRShape104", "QRShape314",
                                          "QRShape92",  "QRShape71",  "QRShape616", "QRShape617"};

namespace {

// Positions are summed in millimetres and rounded once here, so rounding errors do not add up from
// column to column.
int BudjPx(double mm) {
    return static_cast<int>(std::lround(report::MmToPixels(mm)));
}

// Columns count from 1: column 2 starts at 6.84 + 3.766 = 10.606. Column 36 has no box; its
// position, 138.65, serves as the right edge of the grid.
double BudjColMm(int c) {
    return kBudjColumn1 + (c - 1) * kBudjColumnStep;
}

// Row 14 starts at 24.9 + 13 x 7.0 = 115.9. A box is 3.3 high, so 3.7 stays free under it for the
// next row's caption.
double BudjRowMm(int r) {
    return kBudjRow1 + (r - 1) * kBudjRowStep;
}

using BudjGroup = printing::BoxGroup;

// Each group gives its row, first and last column and, if set, bold type. Box names are built from
// row and column, so groups of one row must not overlap.
constexpr BudjGroup kBudjName{1, 1, 30}, kBudjIban{2, 1, 22, true}, kBudjBic{2, 27, 35, true},
    kBudjBank{3, 1, 29}, kBudjParagraf{3, 30, 35}, kBudjCurrency{4, 21, 23},
    kBudjAmount{4, 24, 35, true}, kBudjWords{5, 1, 35}, kBudjReason{6, 1, 35}, kBudjMore{7, 1, 35},
    kBudjKind{8, 1, 1, true}, kBudjKindGap{8, 2, 2}, kBudjDocNum{8, 3, 19},
    kBudjDocDate{8, 28, 35, true}, kBudjFrom{9, 8, 15}, kBudjTo{9, 28, 35}, kBudjLiable{10, 1, 30},
    kBudjBulstat{11, 1, 13, true}, kBudjEgn{11, 16, 25, true}, kBudjLnch{11, 26, 35, true},
    kBudjPayer{12, 1, 35, true}, kBudjPayerIban{13, 1, 22, true}, kBudjPayerBic{13, 28, 35, true},
    kBudjSystem{14, 1, 15, true}, kBudjFees{14, 16, 18, true}, kBudjExecuted{14, 19, 24, true},
    kBudjKindBottom{14, 30, 35, true};

std::string BudjBoxName(const std::string& prefix, int row, int col) {
    return printing::BoxName(prefix, row, col);
}

// A caption above a row: (row, first column, last column, text).
struct BudjCaption {
    int Row, First, Last;
    const char* Text;
};
// The spans are not always those of the box groups: the first caption of row 8 runs over
// kBudjKind, kBudjKindGap and kBudjDocNum, and the one at columns 1 to 7 of row 9 has no boxes
// under it.
constexpr BudjCaption kBudjCaptions[] = {
    {1, 1, 30, "Платете на - име на получателя"},
    {2, 1, 22, "IBAN на получателя"},
    {2, 27, 35, "BIC на банката на получателя"},
    {3, 1, 29, "При банка - име на банката на получателя"},
    {3, 30, 35, "Вид плащане ***"},
    {4, 21, 23, "Вид валута"},
    {4, 24, 35, "Сума"},
    {5, 1, 35, "Сума с думи"},
    {6, 1, 35, "Основание за плащане"},
    {7, 1, 35, "Още поясения"},
    {8, 1, 27, "Вид*  и номер на документа, по който се плаща"},
    {8, 28, 35, "Дата (ддммгггг) на документа"},
    {9, 1, 7, "Период, за който се плаща"},
    {9, 8, 15, "От дата (ддммгггг)"},
    {9, 28, 35, "До дата (ддммгггг)"},
    {10, 1, 30,
     "Здължено лице - наименование на юридическото лице или трите имена на "
     "физическото лице"},
    {11, 1, 13, "БУЛСТАТ на задълженото лице"},
    {11, 16, 25, "ЕГН на задълженото лице"},
    {11, 26, 35, "ЛНЧ на задълженото лице"},
    {12, 1, 35,
     "Наредител - наименование на юридическото лице или трите имена на физическото "
     "лице"},
    {13, 1, 22, "IBAN на наредителя"},
    {13, 28, 35, "BIC на банката на наредителя"},
    {14, 1, 15, "Платежна система"},
    {14, 16, 18, "Такси**"},
    {14, 19, 24, "Дата на изпълнение"},
    {14, 30, 35, "Вид плащане***"},
};

ui::Font BudjFont(int size, bool bold = false) {
    ui::Font f;
    f.Name = "DejaVu Serif";
    f.Size = size;
    f.Bold = bold;
    return f;
}

// The characters of a date text at the given positions (1-based); a missing or placeholder
// character leaves its box blank.
std::vector<std::string> BudjDateBoxes(const std::string& text,
                                       std::initializer_list<int> positions) {
    // With positions 1, 2, 4, 5, 7, 8, 9, 10 a text dd.mm.yyyy yields ddmmyyyy, stepping over the
    // separators at 3 and 6.
    std::vector<std::string> out;
    for (int p : positions) {
        std::string c = core::Copy(text, p, 1);
        if (c == "_" || c == " ")
            c.clear();
        // An empty entry is added too, so the result has one entry per position and later digits
        // keep their boxes.
        out.push_back(c);
    }
    return out;
}

} // namespace

TPrnBujPlatejno_frm::TPrnBujPlatejno_frm(ui::Component* owner)
    : ui::Form(owner, "PrnBujPlatejno_frm") {
    Qrep.Page.Paper = report::PaperSize::A4;
    Qrep.Page.PageOrientation = report::Orientation::Landscape;
    Qrep.ReportUnits = report::Units::MM;
    Qrep.Page.TopMargin = Qrep.Page.BottomMargin = Qrep.Page.LeftMargin = Qrep.Page.RightMargin =
        10;
    Qrep.PrintIfEmpty = true;
    Qrep.ReportTitle = "ПРЕВОДНО НАРЕЖДАНЕ/ВНОСНА БЕЛЕЖКА";
    // A4 landscape is 210 high and the margins take 20, so this band just fits on one page and has
    // 0.2 to spare.
    QRBand1.SetHeight(BudjPx(189.8));
    // Runs on across both copies, because captions get no A prefix and still need distinct names.
    int captionNo = 0;
    const double shadedTop = BudjRowMm(14) + 7.0; // the signature row
    // One entry describes a rectangle in both copies, under two names. Except for the two
    // signature areas, it starts 3.4 above the boxes and is 7.0 high to cover caption and box: in
    // row 2 from 28.5 to 35.5, with the boxes from 31.9 to 35.2. The width runs to the start of
    // the column after the group, so BudjColMm(23) closes a group ending at 22.
    const struct {
        const char* Left;
        const char* Right;
        double X, Y, W, H;
    } shaded[] = {
        {"QRShape89", "QRShape316", BudjColMm(1) - 0.5, BudjRowMm(2) - 3.4,
         BudjColMm(23) - BudjColMm(1), 7.0},
        {"QRShape90", "QRShape315", BudjColMm(27) - 0.5, BudjRowMm(2) - 3.4,
         BudjColMm(36) - BudjColMm(27), 7.0},
        {"QRShape107", "QRShape104", BudjColMm(21) - 0.5, BudjRowMm(4) - 3.4,
         BudjColMm(24) - BudjColMm(21), 7.0},
        {"QRShape311", "QRShape314", BudjColMm(24) - 0.5, BudjRowMm(4) - 3.4,
         BudjColMm(36) - BudjColMm(24), 7.0},
        {"QRShape103", "QRShape92", BudjColMm(1) - 0.5, BudjRowMm(13) - 3.4,
         BudjColMm(23) - BudjColMm(1), 7.0},
        {"QRShape304", "QRShape71", BudjColMm(28) - 0.5, BudjRowMm(13) - 3.4,
         BudjColMm(36) - BudjColMm(28), 7.0},
        {"QRShape312", "QRShape616", BudjColMm(1) - 0.5, shadedTop, BudjColMm(17) - BudjColMm(1),
         9.0},
        {"QRShape313", "QRShape617", BudjColMm(19) - 0.5, shadedTop, BudjColMm(36) - BudjColMm(19),
         9.0},
    };
    for (int copy = 0; copy < 2; ++copy) {
        const std::string a = copy == 0 ? "" : "A";
        // The right copy's column 1 falls at 134.5 + 6.84 = 141.34, clear of the left copy's last
        // box, which ends at 137.984.
        const double dx = copy * kBudjCopyOffset;
        auto label = [&](const std::string& name, const std::string& text, double x, double y,
                         double w, double h, const ui::Font& font) -> report::QRLabel& {
            auto& l = Make<report::QRLabel>(name, &QRBand1);
            printing::Cap(l, text, BudjPx(dx + x), BudjPx(y), BudjPx(w), BudjPx(h));
            l.SetFont(font);
            return l;
        };
        auto caption = [&](const std::string& text, double x, double y, double w) {
            label("Cap" + std::to_string(captionNo++), text, x, y, w, 3.0, BudjFont(5));
        };
        for (const auto& s : shaded) {
            auto& shape = Make<report::QRShape>(copy == 0 ? s.Left : s.Right, &QRBand1);
            shape.SetBounds(BudjPx(dx + s.X), BudjPx(s.Y), BudjPx(s.W), BudjPx(s.H));
            shape.SetBrushColor(ui::clAqua);
            shape.SetPenColor(ui::clAqua);
        }
        // Head: the bank, its branch and address; the bank's own fields at the right.
        caption("До", BudjColMm(1), 5.6, 5);
        // The free texts shrink to 5 points and wrap to a second line before they are cut.
        auto freeText = [&](const std::string& name, double x, double y, double w, double h,
                            int size, bool centred) {
            auto& l = label(name, "", x, y, w, h, BudjFont(size));
            l.SetShrinkFloor(5);
            l.SetWordWrap(true);
            if (centred)
                l.SetAlignment(ui::TextAlignment::Center);
        };
        freeText(a + "BankaName", BudjColMm(3), 4.6, 50, 4.5, 8, true);
        caption("банка", BudjColMm(3), 9.2, 50);
        caption("Клон", BudjColMm(1), 13.0, 7);
        freeText(a + "KlonName", BudjColMm(3), 12.0, 50, 4.5, 8, true);
        caption("Адрес", BudjColMm(1), 17.5, 8);
        freeText(a + "AdresCp", BudjColMm(4), 16.6, 46, 4.5, 8, true);
        caption("уникален регистрационен номер", BudjColMm(20), 3.0, 60);
        caption("място на подаване", BudjColMm(20), 8.0, 30);
        caption("дата на представяне", BudjColMm(28), 8.0, 30);
        caption("подпис на наредителя", BudjColMm(20), 15.0, 60);
        // A caption starts 3.3 above its boxes and is 3.0 high, which leaves 0.3 between them.
        // Last + 1 makes the width include the last column.
        for (const BudjCaption& c : kBudjCaptions)
            caption(c.Text, BudjColMm(c.First), BudjRowMm(c.Row) - 3.3,
                    BudjColMm(c.Last + 1) - BudjColMm(c.First));
        // The place of a foreign party at the right end of rows 1 and 10, beside their boxes.
        for (const int row : {1, 10}) {
            // Columns 31 to 35 are free here because kBudjName and kBudjLiable end at 30. Built
            // with label, since caption fixes the height at 3.0 and the font at 5 points.
            auto& l =
                label("Cap" + std::to_string(captionNo++),
                      "Чуждестранно лице по смисъла на Валутния закон", BudjColMm(31) + 0.5,
                      BudjRowMm(row) - 3.3, BudjColMm(36) - BudjColMm(31) - 0.5, 6.6, BudjFont(4));
            l.SetWordWrap(true);
        }
        label("Cap" + std::to_string(captionNo++), "ПРЕВОДНО НАРЕЖДАНЕ/ВНОСНА БЕЛЕЖКА",
              BudjColMm(1), BudjRowMm(4) - 3.4, BudjColMm(21) - BudjColMm(1) - 1, 3.2,
              BudjFont(7, true));
        label("Cap" + std::to_string(captionNo++), "ЗА ПЛАЩАНЕ ОТ/КЪМ БЮДЖЕТА", BudjColMm(1),
              BudjRowMm(4), BudjColMm(21) - BudjColMm(1) - 1, 3.2, BudjFont(7, true));
        // A group that Fill writes to has to be listed here, or its text is dropped for lack of
        // boxes. kBudjKindGap is drawn but not filled.
        for (const BudjGroup& g :
             {kBudjName,     kBudjIban,      kBudjBic,      kBudjBank,    kBudjParagraf,
              kBudjCurrency, kBudjAmount,    kBudjWords,    kBudjReason,  kBudjMore,
              kBudjKind,     kBudjKindGap,   kBudjDocNum,   kBudjDocDate, kBudjFrom,
              kBudjTo,       kBudjLiable,    kBudjBulstat,  kBudjEgn,     kBudjLnch,
              kBudjPayer,    kBudjPayerIban, kBudjPayerBic, kBudjSystem,  kBudjFees,
              kBudjExecuted, kBudjKindBottom})
            for (int c = g.First; c <= g.Last; ++c) {
                const int size = copy == 0 && g.Row == 4 ? 6 : 7;
                // The Frame suffix keeps the border's name apart from the label's, so that R101
                // leads Fill to the text element.
                Make<report::QRShape>(a + BudjBoxName("R", g.Row, c) + "Frame", &QRBand1)
                    .SetBounds(BudjPx(dx + BudjColMm(c)), BudjPx(BudjRowMm(g.Row)),
                               BudjPx(kBudjBoxWidth), BudjPx(kBudjBoxHeight));
                label(a + BudjBoxName("R", g.Row, c), " ", BudjColMm(c), BudjRowMm(g.Row),
                      kBudjBoxWidth, kBudjBoxHeight, BudjFont(size, g.Bold))
                    .SetAlignment(ui::TextAlignment::Center);
            }
        caption("Счетоводител", BudjColMm(1), shadedTop + 0.5, 30);
        freeText(a + "SchetC", BudjColMm(1), shadedTop + 3.8, BudjColMm(17) - BudjColMm(1) - 1, 4.5,
                 7, false);
        caption("Касиер", BudjColMm(19), shadedTop + 0.5, 30);
        freeText(a + "KasC", BudjColMm(19), shadedTop + 3.8, BudjColMm(36) - BudjColMm(19) - 1, 4.5,
                 7, false);
    }
    Qrep.OnPreview = [this](report::Report&) {
        printing::ShowPreview(*this, Qrep, printing::PreviewForm::Created);
    };
}

report::QRCustomLabel* TPrnBujPlatejno_frm::Element(const std::string& name) const {
    return Qrep.FindAs<report::QRCustomLabel>(name);
}

void TPrnBujPlatejno_frm::Fill(const BudgetOrder& o) {
    // Tries the name plain and with a leading A, so one call serves both copies.
    auto set = [&](const std::string& name, const std::string& text) {
        for (const char* a : {"", "A"})
            if (auto* l = Element(a + name))
                l->SetCaption(text);
    };
    // The returned writer holds references to set and g, so it may be used only while Fill runs;
    // the groups passed in are namespace constants.
    auto put = [&](const BudjGroup& g) {
        return [&set, &g](int c, const std::string& v) { set(BudjBoxName("R", g.Row, c), v); };
    };
    // For values already split into one string per box, where an empty entry leaves its box blank
    // without shifting the ones after it.
    auto boxes = [&](const BudjGroup& g, const std::vector<std::string>& chars) {
        printing::FillBoxes(g, chars, put(g));
    };
    auto text = [&](const BudjGroup& g, const std::string& v) {
        printing::FillBoxes(g, std::string_view(v), put(g));
    };
    // Both colours are set in either case, so filling the same form again with NoColor off brings
    // the shading back.
    for (int i = 0; i < 16; ++i)
        if (auto* shape = Qrep.FindAs<report::QRShape>(kBudjShadedAreas[i])) {
            shape->SetBrushColor(o.NoColor ? ui::clWhite : ui::clAqua);
            shape->SetPenColor(o.NoColor ? ui::clWhite : ui::clAqua);
        }
    set("BankaName", o.DoBanka);
    set("KlonName", o.DoKlon);
    set("AdresCp", o.Adres);
    text(kBudjName, o.PlateteNa);
    text(kBudjIban, o.SmPol);
    text(kBudjBic, o.KodBankaPol);
    text(kBudjBank, o.ImeBankaPol);
    text(kBudjParagraf, o.Paragraf);
    text(kBudjCurrency, o.Valuta);
    // The 12 is the number of boxes from column 24 to 35 and must change together with
    // kBudjAmount.
    boxes(kBudjAmount, printing::AmountBoxes(o.Suma, 12));
    text(kBudjWords, o.Slovom);
    text(kBudjReason, o.Osnovanie);
    text(kBudjMore, o.Desc);
    // Only the first character of the chosen entry goes into the single box; an empty VidDok
    // leaves it blank.
    boxes(kBudjKind, {core::Copy(o.VidDok, 1, 1)});
    text(kBudjDocNum, o.DocNum);
    boxes(kBudjDocDate, BudjDateBoxes(o.DocData, {1, 2, 4, 5, 7, 8, 9, 10}));
    boxes(kBudjFrom, BudjDateBoxes(o.PerOt, {1, 2, 4, 5, 7, 8, 9, 10}));
    boxes(kBudjTo, BudjDateBoxes(o.PerDo, {1, 2, 4, 5, 7, 8, 9, 10}));
    text(kBudjLiable, o.ZadLice);
    text(kBudjBulstat, o.Bulstat);
    text(kBudjEgn, o.EGN);
    text(kBudjLnch, o.LN4);
    text(kBudjPayer, o.Nar);
    text(kBudjPayerIban, o.BSM);
    text(kBudjPayerBic, o.Bkod);
    text(kBudjSystem, o.PlSis);
    text(kBudjFees, o.Taksi);
    // kBudjExecuted has six boxes, so the text is expected with a two-digit year: dd.mm.yy gives
    // ddmmyy. The three dates above need four-digit years to fill their eight boxes.
    boxes(kBudjExecuted, BudjDateBoxes(o.DIzpal, {1, 2, 4, 5, 7, 8}));
    text(kBudjKindBottom, o.VidPl);
    set("SchetC", o.Schet);
    set("KasC", o.Kasier);
}

void TPrnBujPlatejno_frm::QrepPreview() {
    Qrep.Preview();
}

// The caller receives a reference and no ownership, so it must not delete the layout.
TPrnBujPlatejno_frm& PrintBudgetOrder(const BudgetOrder& order) {
    return printing::PreviewOrder<TPrnBujPlatejno_frm>(order);
}

} // namespace bank
