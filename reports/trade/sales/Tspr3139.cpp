// The sales by groups and subgroups: one layout, the warehouse and analytic variants adding their
// outer group.
#include "reports/trade/sales/Tspr3139.h"

#include <array>
#include <memory>
#include <string>

#include "common/ClientSession.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace spr3139_layout {

// Lays out a sales report whose lines sit under a subgroup, a group and an optional outer group.
// Build runs inside the base constructor and creates the headings and number expressions, keeping
// them in Captions and Numbers; the remaining methods then alter that finished layout by index or
// saved pointer. The derived classes do so in their constructors, when the base layout already
// exists. Column edges live in cols_, so a heading and the text below it move together only if
// both are given the same edges. Query1 is bound here but not filled here.
constexpr std::array<const char*, 9> kCaptions{
    "N фактура:", "Клиент:", "Материал:", "Мярка:",     "Количество:",
    "Ед.цена:",   "Сума:",   "ДДС:",      "Сума с ДДС:"};
// Per number column its field; the unit price has no total.
constexpr std::array<const char*, 5> kFields{"Kol", "EdCena", "Sum", "DDS", "SumDDS"};

// An empty session mask selects the fallback, so a number column is not left without a format.
std::string Mask(const std::string& mask, const char* fallback) {
    return mask.empty() ? fallback : mask;
}

} // namespace spr3139_layout

Tspr3139::Tspr3139(ui::Component* owner) : Tspr3139(owner, "spr3139") {}

// Members with initialisers in the class are constructed before this body, so Build can use the
// bands and labels at once. A derived constructor's body starts after it and finds Captions and
// Numbers filled.
Tspr3139::Tspr3139(ui::Component* owner, const std::string& name) : report::TFormR_M(owner, name) {
    Build();
}

void Tspr3139::Build() {
    namespace sl = spr3139_layout;
    Query1.Name = "Query1";
    R833.SetDataSet(&Query1);
    const int w = R833.PrintableWidth();
    // Ten edges bound nine columns, column i running from cols_[i] to cols_[i + 1]. The article
    // column takes what the fixed ones leave, w - 740. With w = 1000 the edges are 0, 70, 270,
    // 530, 580, 660, 740, 820, 900 and 1000, which gives the article 260.
    cols_ = {0, 70, 270, w - 470, w - 420, w - 340, w - 260, w - 180, w - 100, w};
    const auto left = [this](std::size_t i) { return cols_[i]; };
    const auto width = [this](std::size_t i) { return cols_[i + 1] - cols_[i]; };
    const common::ClientSession& s = common::CurrentSession();
    PlaceHeaderForWidth(*this, 420);
    // The count test comes first because at() throws when the key is absent.
    F_Text.SetCaption(s.FirmData.count("f_text") ? s.FirmData.at("f_text") : "");
    PathL.SetCaption("(3-313)№3138 Продажби по групи и подгрупи");
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    TitleL.SetAlignment(ui::TextAlignment::Center);
    TitleL.SetBounds(0, 4, w, 22);
    TitleL.SetCaption("Продажби по групи и подгрупи ");
    TitleL.FontRef().Bold = true;
    peri.SetAlignment(ui::TextAlignment::Center);
    peri.SetBounds(0, 28, w / 2, 16);
    peri.SetCaption("За периода:");
    zaklient.SetBounds(w / 2, 28, w / 2, 16);
    SecMrCap.SetAlignment(ui::TextAlignment::Center);
    SecMrCap.SetBounds(0, 46, w, 16);
    SecMrCap.SetCaption("по втора мярка");
    SecMrCap.SetEnabled(false);
    QRBand1.SetHeight(65);

    ColumnHeader.SetHeight(22);
    ColumnHeader.FrameRef().Top = true;
    ColumnHeader.FrameRef().Bottom = true;
    // The index in Captions equals the column number; the pointers below and the Hide methods
    // depend on this order.
    for (std::size_t i = 0; i < sl::kCaptions.size(); ++i) {
        auto* cap = Captions
                        .emplace_back(std::make_unique<report::QRLabel>(
                            this, "Cap" + std::to_string(i), &ColumnHeader))
                        .get();
        cap->SetCaption(sl::kCaptions[i]);
        // Columns 0 to 3 hold text and stay left; from quantity on, headings are right-aligned
        // like the numbers under them.
        cap->SetAlignment(i >= 4 ? ui::TextAlignment::Right : ui::TextAlignment::Left);
        cap->SetBounds(left(i) + 2, 3, width(i) - 4, 16);
        cap->SetShrinkFloor(5);
    }
    // The vector holds unique_ptr, so these raw pointers stay valid if it reallocates. They would
    // dangle if the element itself were replaced or removed.
    DDSCap = Captions[7].get();
    SUMDDSCap = Captions[8].get();

    // The outer group and its footer stay off until SetOuterGroup supplies an expression; the
    // plain report prints without them.
    QRGroup1.SetEnabled(false);
    QRBand1Ft.SetEnabled(false);
    QRGroup1.SetFooterBand(&QRBand1Ft);
    QRGroup1.SetHeight(20);
    OuterL.SetBounds(2, 2, w - 4, 16);
    OuterL.FontRef().Bold = true;
    QRGroup2.SetExpression("Query1.Grp1");
    QRGroup2.SetFooterBand(&footer2);
    QRGroup2.SetHeight(20);
    GroupL.SetExpression("'Група: ' + Query1.Grp1 + ' - ' + Query1.Gr1_Name");
    GroupL.SetBounds(2, 2, w - 4, 16);
    GroupL.FontRef().Bold = true;
    QRGroup3.SetExpression("Query1.Grp2");
    QRGroup3.SetFooterBand(&footer3);
    QRGroup3.SetHeight(20);
    SubgroupL.SetExpression("'Подгрупа: ' + Query1.Grp2 + ' - ' + Query1.Gr2_Name");
    SubgroupL.SetBounds(20, 2, w - 22, 16);

    DetailBand1.SetHeight(18);
    NFakt1.SetExpression("Query1.NFakt");
    Klient1.SetExpression("Query1.Cust+' - '+Query1.Cust_Name");
    MatExpr.SetExpression("Query1.Id+' - '+Query1.Mat_Name");
    Mrka_Name.SetExpression("Query1.Mrka_Name");
    std::size_t c = 0;
    // The array follows the order of the first four headings, c being the column number. A text
    // inserted here without a matching heading would shift the later ones.
    for (report::QRExpr* e : {&NFakt1, &Klient1, &MatExpr, &Mrka_Name}) {
        e->SetBounds(left(c) + 2, 1, width(c) - 4, 16);
        e->SetShrinkFloor(5);
        ++c;
    }

    // Appends one band's set of numbers and returns its quantity expression, the first of the set.
    // The detail takes entries 0 to 4; the subgroup then adds four, so the size is 9 and 9 - 4 = 5
    // is its quantity.
    const auto numbers = [&](report::QRBand& band, const std::string& name, bool detail) {
        for (std::size_t i = 0; i < sl::kFields.size(); ++i) {
            if (!detail && i == 1)
                continue;
            auto* e = Numbers
                          .emplace_back(
                              std::make_unique<report::QRExpr>(this, name + sl::kFields[i], &band))
                          .get();
            const std::string field = std::string("Query1.") + sl::kFields[i];
            // The detail shows the field itself, such as Query1.Kol, while a footer shows
            // SUM(Query1.Kol).
            e->SetExpression(detail ? field : "SUM(" + field + ")");
            // Group footers restart their sums after printing, so one group's amounts don't run
            // into the next. The summary band is no group footer and keeps adding to the end.
            e->SetResetAfterPrint(!detail && band.Type() == report::BandType::GroupFooter);
            e->SetMask(i == 0   ? sl::Mask(s.QuantityMask, "0.000")
                       : i == 1 ? sl::Mask(s.PriceMask, "0.00")
                                : sl::Mask(s.AmountMask, "0.00"));
            e->SetAlignment(ui::TextAlignment::Right);
            // The number fields start at column 4, after the four texts. Skipping the unit price
            // leaves i unchanged for the rest, so totals still fall under their own headings.
            e->SetBounds(left(i + 4) + 1, 1, width(i + 4) - 2, 16);
            e->SetShrinkFloor(5);
        }
        return Numbers[Numbers.size() - (detail ? 5 : 4)].get();
    };
    numbers(DetailBand1, "Det", true);
    // These fixed indexes hold only because the detail's set is created first: 0 quantity, 1 unit
    // price, 2 amount, 3 VAT, 4 amount with VAT.
    EdCena = Numbers[1].get();
    DDS1 = Numbers[3].get();
    SUMDDS1 = Numbers[4].get();
    footer3.SetHeight(20);
    footer3.FrameRef().Top = true;
    Footer3L.SetExpression("'Общо подгрупа: ' + Query1.Grp2 + ' - ' + Query1.Gr2_Name");
    // The width ends the caption 2 short of the quantity column, where the first total begins.
    Footer3L.SetBounds(20, 2, left(4) - 22, 16);
    SubGrSum = numbers(footer3, "SubGr", false);
    footer2.SetHeight(20);
    footer2.FrameRef().Top = true;
    Footer2L.SetExpression("'Общо група: ' + Query1.Grp1 + ' - ' + Query1.Gr1_Name");
    Footer2L.SetBounds(2, 2, left(4) - 4, 16);
    Footer2L.FontRef().Bold = true;
    GrSum = numbers(footer2, "Gr", false);
    QRBand1Ft.SetHeight(20);
    QRBand1Ft.FrameRef().Top = true;
    OuterFtL.SetBounds(2, 2, left(4) - 4, 16);
    OuterFtL.FontRef().Bold = true;
    OuterSum = numbers(QRBand1Ft, "Out", false);
    Summary.SetHeight(22);
    Summary.FrameRef().Top = true;
    TotalL.SetCaption("Общо:");
    TotalL.SetBounds(2, 2, left(4) - 4, 16);
    TotalL.FontRef().Bold = true;
    AllSum = numbers(Summary, "All", false);
}

// Only the four quantity totals saved by Build change; amounts and VAT keep their sums. The
// product is taken per row before summing, since Koef may differ between articles: 2 × 3 plus 4 ×
// 5 gives 26.
void Tspr3139::SetSecondUnit() {
    SecMrCap.SetEnabled(true);
    SecMrCap.SetCaption("по втора мярка");
    DetailBand1.SetEnabled(false);
    for (report::QRExpr* e : {SubGrSum, GrSum, AllSum, OuterSum})
        e->SetExpression("Sum(Query1.Kol*Query1.Koef)");
}

// Heading 1 stays and is stretched over columns 1 and 2 with the given caption, while the
// article's own heading is hidden. With w = 1000 both heading and text start at 72 and are 456
// wide.
void Tspr3139::HideCustomer(const std::string& caption) {
    Klient1.SetEnabled(false);
    Captions[2]->SetEnabled(false);
    Captions[1]->SetCaption(caption);
    Captions[1]->SetBounds(cols_[1] + 2, 3, cols_[3] - cols_[1] - 4, 16);
    MatExpr.SetBounds(cols_[1] + 2, 1, cols_[3] - cols_[1] - 4, 16);
}

// Here the article's own heading remains and is widened from the left edge to cols_[3]; with w =
// 1000 its width is 526.
void Tspr3139::HideInvoiceAndCustomer() {
    NFakt1.SetEnabled(false);
    Klient1.SetEnabled(false);
    Captions[0]->SetEnabled(false);
    Captions[1]->SetEnabled(false);
    Captions[2]->SetBounds(2, 3, cols_[3] - 4, 16);
    MatExpr.SetBounds(2, 1, cols_[3] - 4, 16);
}

// Reuses the last two columns instead of adding new ones, so their headings, detail expressions
// and totals must change together.
void Tspr3139::SetCurrencyColumns() {
    DDSCap->SetCaption("Вид валута");
    SUMDDSCap->SetCaption("Валутен курс");
    DDS1->SetExpression("Query1.Val_Name");
    SUMDDS1->SetExpression("Query1.VKurs");
    SUMDDS1->SetMask("0.00000");
    // A currency name or a rate has no meaningful sum, so both columns are switched off outside
    // the detail. "SumDDS" also ends in "DDS", hence names such as GrDDS and GrSumDDS both match,
    // while GrSum does not.
    for (auto& e : Numbers)
        if (e.get() != DDS1 && e.get() != SUMDDS1 &&
            (e->Name().ends_with("DDS") || e->Name().ends_with("SumDDS")) &&
            e->Parent() != &DetailBand1)
            e->SetEnabled(false);
}

// The field is a bare name and gets the Query1 prefix here; heading and footer are complete
// expressions that must carry their own prefix and quotes.
void Tspr3139::SetOuterGroup(const std::string& field, const std::string& heading,
                             const std::string& footer) {
    QRGroup1.SetEnabled(true);
    QRBand1Ft.SetEnabled(true);
    QRGroup1.SetExpression("Query1." + field);
    OuterL.SetExpression(heading);
    OuterFtL.SetExpression(footer);
}

Tspr3139poskl::Tspr3139poskl(ui::Component* owner) : Tspr3139(owner, "IDSprPoSklad3139") {
    // No customer column: the article's text takes its room, and no total of the report.
    HideInvoiceAndCustomer();
    // The last totals printed are those of the outer footer, one set per warehouse.
    Summary.SetEnabled(false);
    SetOuterGroup("Sklad", "'Склад №' + Query1.Sklad + ' - ' + Query1.SkldTxt",
                  "'Общо за склад №' + Query1.Sklad + ' - ' + Query1.SkldTxt");
}

// Adds only the outer group: the invoice and customer columns and the report's summary stay as
// Build left them.
Tspr3139_ExtAn::Tspr3139_ExtAn(ui::Component* owner) : Tspr3139(owner, "spr3139_ExtAn") {
    SetOuterGroup("ExtAn", "'№ '+Query1.ExtAn+' - '+Query1.ExtAn_Name",
                  "'Общо за № ' + Query1.ExtAn+' - '+Query1.ExtAn_Name");
}

} // namespace trade
