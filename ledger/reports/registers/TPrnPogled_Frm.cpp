// The account view's print layout and its print from the window.
#include "ledger/reports/registers/TPrnPogled_Frm.h"

#include "common/ClientSession.h"
#include "platform/report/NumberMasks.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// The caption column, then value Dt, Kt and quantity Dt, Kt.
constexpr int kCaptionWidth = 196;
// Together with the gap of 4 this gives a column step of 116. The caption column has to end before
// 200, where the first figures begin.
constexpr int kColumnWidth = 112;
// Left edge of figure column i, from 0 to 3: 200, 316, 432 and 548, the last column ending at 660.
// The heading, the four rows, the month lines and the totals all use it, so they stay aligned when
// the step changes.
int ColumnLeft(int i) {
    return 200 + i * (kColumnWidth + 4);
}

} // namespace

TPrnPogled_Frm::TPrnPogled_Frm(ui::Component* owner) : report::TFormR_M(owner, "PrnPogled_Frm") {
    // Set before PrintableWidth is read, because the width depends on the orientation and the
    // positions below are derived from it.
    R833.Page.PageOrientation = report::Orientation::Portrait;
    const int width = R833.PrintableWidth();
    QRSysData2.SetLeft(width - 40);
    QRLabel3.SetLeft(width - 74);
    PathL.SetLeft(width - 78 - 396);
    QRLabel7.SetLeft(width - 200);
    QRSysData1.SetLeft(width - 125);
    PathL.SetCaption("(3-308)№890 Поглед към сметка");

    // This name is part of the SUM expressions built below, so the two must change together.
    pogled.Name = "pogled";
    // The field names equal the names of the text controls in the detail band, which bind to their
    // field by their own name. The order is also the one in which PrintAccountView appends its
    // values.
    pogled.AddFieldDef("Klon", data::FieldType::String, 20);
    for (const char* f : {"Sdt", "SKt", "KDt", "KKt"})
        pogled.AddFieldDef(f, data::FieldType::Float);
    pogled.CreateDataSet();
    R833.SetDataSet(&pogled);

    QRL.SetWidth(width);
    QRL.SetCaption("Погелед към сметка");
    // The separate year and month labels are switched off because Period shows both in one line.
    for (auto* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    Period.SetBounds(12, 44, width - 24, 17);
    Smetka.SetBounds(12, 62, width - 24, 17);
    // Placed 17 apart from 80: the fifth begins at 148 and ends at 164, within the band's height
    // of 170.
    const std::array<report::QRLabel*, 5> levels{&An1Name, &An2Name, &An3Name, &An4Name, &An5Name};
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i]->SetBounds(12, 80 + static_cast<int>(i) * 17, width - 24, 16);
    QRBand1.SetHeight(170);

    // The four rows of figures under their headings.
    TitleChild.SetHeight(112);
    const struct {
        report::QRLabel& Heading;
        const char* Text;
    } headings[] = {{SDtH, "Стойност Дебит"},
                    {SKtH, "Стойност Кредит"},
                    {KDtH, "Количество Дебит"},
                    {KKtH, "Количество Кредит"}};
    for (int i = 0; i < 4; ++i) {
        headings[i].Heading.SetCaption(headings[i].Text);
        headings[i].Heading.SetAlignment(ui::TextAlignment::Right);
        headings[i].Heading.SetBounds(ColumnLeft(i), 6, kColumnWidth, 16);
    }
    // Each row lists its cells in column order, value Dt and Kt, then quantity Dt and Kt, so the
    // position in the row is also the argument to ColumnLeft.
    const struct {
        const char* Caption;
        report::QRLabel *Dt, *Kt, *DtK, *KtK;
    } rows[] = {{"Салдо в нач. на годината", &SNG_Dt, &SNG_KT, &KSNG_Dt, &KSNG_KT},
                {"Обороти за годината", &OBR_DT, &OBR_KT, &KOBR_DT, &KOBR_KT},
                {"Обороти за месеца", &MOBR_DT, &MOBR_KT, &KMOBR_DT, &KMOBR_KT},
                {"Салдо в момента", &SLD_DT, &SLD_KT, &KSLD_DT, &KSLD_KT}};
    int top = 28;
    for (const auto& r : rows) {
        // The name is built before the label is added, which gives RowL0 to RowL3. The reference
        // points into the vector and is valid only until the next label is added.
        auto& l = heads_.emplace_back(std::make_unique<report::QRLabel>(
            this, "RowL" + std::to_string(heads_.size()), &TitleChild));
        l->SetCaption(r.Caption);
        l->SetBounds(4, top, kCaptionWidth - 4, 16);
        const std::array<report::QRLabel*, 4> cells{r.Dt, r.Kt, r.DtK, r.KtK};
        for (int i = 0; i < 4; ++i) {
            cells[static_cast<std::size_t>(i)]->SetAlignment(ui::TextAlignment::Right);
            cells[static_cast<std::size_t>(i)]->SetBounds(ColumnLeft(i), top, kColumnWidth, 16);
        }
        // Every quantity item has to be registered in this list, as SetQuantities knows no others;
        // one left out would stay on a print without quantities.
        quantityItems_.push_back(r.DtK);
        quantityItems_.push_back(r.KtK);
        top += 20;
    }
    quantityItems_.push_back(&KDtH);
    quantityItems_.push_back(&KKtH);

    // The month table's headings.
    ColumnHeader.SetHeight(40);
    ColumnHeader.FrameRef().Bottom = true;
    // Creates a heading that heads_ owns. It returns the label itself and not the vector's slot,
    // so the reference and the pointers kept in quantityItems_ remain valid while heads_ grows.
    const auto head = [&](const std::string& name, const char* text, int left, int topAt,
                          int w) -> report::QRLabel& {
        auto& l = heads_.emplace_back(std::make_unique<report::QRLabel>(this, name, &ColumnHeader));
        l->SetCaption(text);
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetBounds(left, topAt, w, 16);
        return *l;
    };
    head("MonthH", "Месец", 4, 20, kCaptionWidth - 4);
    head("ValueH", "Стойност", ColumnLeft(0), 2, 2 * kColumnWidth + 4);
    // Spans both quantity columns: 2 * 112 + 4 = 228 wide, from 432 to 660.
    quantityItems_.push_back(&head("QtyH", "Количество", ColumnLeft(2), 2, 2 * kColumnWidth + 4));
    // Even columns are debit and odd ones credit; columns 2 and 3 are the quantities.
    for (int i = 0; i < 4; ++i) {
        auto& l = head("TurnH" + std::to_string(i), i % 2 == 0 ? "Обороти Дебит" : "Обороти Кредит",
                       ColumnLeft(i), 20, kColumnWidth);
        if (i >= 2)
            quantityItems_.push_back(&l);
    }

    Detail.SetHeight(18);
    Klon.SetBounds(4, 1, kCaptionWidth - 4, 16);
    const std::array<report::QRDBText*, 4> cells{&Sdt, &SKt, &KDt, &KKt};
    const std::array<report::QRExpr*, 4> sums{&SumSDt, &SumSKt, &SumKDt, &SumKKt};
    Summary.SetHeight(22);
    Summary.FrameRef().Top = true;
    SumL.SetCaption("Обороти за периода");
    SumL.SetBounds(4, 3, kCaptionWidth - 4, 16);
    for (report::QRDBText* t : {&Klon, &Sdt, &SKt, &KDt, &KKt}) {
        t->SetDataSet(&pogled);
        // Binds by name, so renaming one of these controls also changes the field it reads.
        t->SetDataField(t->Name());
    }
    for (int i = 0; i < 4; ++i) {
        auto* c = cells[static_cast<std::size_t>(i)];
        c->SetAlignment(ui::TextAlignment::Right);
        c->SetBounds(ColumnLeft(i), 1, kColumnWidth, 16);
        c->SetTag(i < 2 ? 999 : 99);
        auto* s = sums[static_cast<std::size_t>(i)];
        // The first column gives "SUM(pogled.Sdt)", the total over the month rows.
        s->SetExpression("SUM(pogled." + c->Name() + ")");
        s->SetAlignment(ui::TextAlignment::Right);
        s->SetBounds(ColumnLeft(i), 3, kColumnWidth, 16);
        s->SetTag(i < 2 ? 777 : 77);
        if (i >= 2) {
            quantityItems_.push_back(c);
            quantityItems_.push_back(s);
        }
    }
    // Comes after the last item is registered, since SetQuantities reaches only what is already in
    // the list.
    SetQuantities(false);
    R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, "Поглед към сметка"); };
}

void TPrnPogled_Frm::SetQuantities(bool on) {
    for (report::QRCustomLabel* l : quantityItems_)
        l->SetEnabled(on);
}

// Checks for rows first, so an empty view costs only a message and no form is built. Otherwise it
// fills a new form, which lives until the function returns, and previews it.
void PrintAccountView(const AccountViewPrint& view) {
    if (view.Months.empty()) {
        ui::ShowPlainMessage("Няма  данни");
        return;
    }
    auto f = ui::MakeForm<TPrnPogled_Frm>();
    f->Telefon.SetCaption(" Orvanteks  Ltd.  ");
    const common::ClientSession& cs = common::CurrentSession();
    report::ApplyReportNumberMasks(*f,
                                   core::DisplayMasks{cs.AmountMask, cs.QuantityMask, cs.PriceMask,
                                                      cs.RateMask, cs.CurrencyAmountMask},
                                   cs.LongCodesInReports);
    // Year 2024 and month 3 give "Година:2024  Месец:3".
    f->Period.SetCaption("Година:" + std::to_string(view.Year) +
                         "  Месец:" + std::to_string(view.Month));
    f->Smetka.SetCaption("Сметка: " + view.Account);
    const std::array<report::QRLabel*, 5> names{&f->An1Name, &f->An2Name, &f->An3Name, &f->An4Name,
                                                &f->An5Name};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i]->SetCaption(view.Levels[i]);
    const std::array<report::QRLabel*, 8> values{&f->SNG_Dt,  &f->SNG_KT,  &f->OBR_DT, &f->OBR_KT,
                                                 &f->MOBR_DT, &f->MOBR_KT, &f->SLD_DT, &f->SLD_KT};
    const std::array<report::QRLabel*, 8> quantities{&f->KSNG_Dt, &f->KSNG_KT,  &f->KOBR_DT,
                                                     &f->KOBR_KT, &f->KMOBR_DT, &f->KMOBR_KT,
                                                     &f->KSLD_DT, &f->KSLD_KT};
    // The figures arrive as finished text and are only copied, index by index. Quantity texts are
    // blanked when the view does not show them, because they may be left over from an account
    // shown earlier.
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i]->SetCaption(view.Values[i]);
        quantities[i]->SetCaption(view.Quantities ? view.QuantityValues[i] : std::string());
    }
    f->SetQuantities(view.Quantities);
    f->pogled.EmptyDataSet();
    for (const auto& m : view.Months)
        f->pogled.AppendRecord({m.Name, m.SDt, m.SKt, m.KDt, m.KKt});
    // Appending leaves the table on its last row; this returns it to the first month before the
    // report runs.
    f->pogled.First();
    f->R833.Preview();
}

} // namespace ledger
