// The advances per partner.
#include "reports/trade/settlements/TKlientiAvansFr.h"

#include "common/ClientSession.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// Left edges of number, name, currency code, currency, amount in currency, advance; the last
// column runs to the printable width.
constexpr std::array<int, 6> kAdvanceCols{0, 72, 372, 442, 512, 612};

} // namespace

// Sets the form up for customers with the currency columns shown. SetPartnerKind and
// HideCurrencyColumns change that afterwards, so they belong between construction and preview.
TKlientiAvansFr::TKlientiAvansFr(ui::Component* owner) : report::TFormR_M(owner, "KlientiAvansFr") {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    CDS.Name = "CDS";
    R833.SetDataSet(&CDS);
    const int w = R833.PrintableWidth();
    const auto left = [&](std::size_t i) { return kAdvanceCols[i]; };
    // A column reaches to the next left edge: the name gets 372 - 72 = 300. The advance, being
    // last, gets w - 612.
    const auto width = [&](std::size_t i) {
        return (i + 1 < kAdvanceCols.size() ? kAdvanceCols[i + 1] : w) - kAdvanceCols[i];
    };
    PlaceHeaderForWidth(*this, 300);
    PathL.SetCaption("(3-313) №3220 Получени аванси по клиенти");
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    QRL.SetEnabled(false);
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6, &Year, &Mon})
        l->SetEnabled(false);
    QRMemo1.SetAlignment(ui::TextAlignment::Center);
    QRMemo1.SetBounds(0, 6, w, 24);
    QRMemo1.SetCaption("ПОЛУЧЕНИ АВАНСИ ПО КЛИЕНТИ");
    QRMemo1.FontRef().Bold = true;
    MesGodL.SetAlignment(ui::TextAlignment::Center);
    MesGodL.SetBounds(0, 34, w, 17);
    QRBand1.SetHeight(56);

    // The captions and column numbers once, before the first line; the numbers again atop
    // every further page.
    QRGroup1.SetExpression("'1'");
    // The group's expression is a constant, so it never breaks: its header comes once before the
    // rows, and its footer closes the whole report and carries the totals.
    QRGroup1.SetFooterBand(&QRBand2F);
    QRGroup1.SetHeight(40);
    QRGroup1.FrameRef().Top = true;
    QRGroup1.FrameRef().Bottom = true;
    ChildBand1.SetHeight(20);
    ChildBand1.FrameRef().Bottom = true;
    report::QRLabel* caps[6] = {&QRLabel30, &QRLabel4,   &KodValCap,
                                &ZadaljCap, &PlatenoCap, &OstatukCap};
    const char* const texts[6] = {"Клиент №", "Наименование клиент", "Код валута",
                                  "Валута",   "Сума валута",         "Аванс"};
    for (std::size_t i = 0; i < 6; ++i) {
        caps[i]->SetCaption(texts[i]);
        caps[i]->SetAlignment(ui::TextAlignment::Center);
        caps[i]->SetBounds(left(i) + 1, 2, width(i) - 2, 16);
        caps[i]->SetShrinkFloor(5);
        // The number labels are kept in members because HideCurrencyColumns later disables, widens
        // and renumbers them.
        headNo_[i] =
            std::make_unique<report::QRLabel>(this, "HeadNo" + std::to_string(i + 1), &QRGroup1);
        pageNo_[i] =
            std::make_unique<report::QRLabel>(this, "PageNo" + std::to_string(i + 1), &ChildBand1);
        for (auto* no : {headNo_[i].get(), pageNo_[i].get()}) {
            no->SetCaption(std::to_string(i + 1));
            no->SetAlignment(ui::TextAlignment::Center);
            // On the heading band the number sits below the caption, at 20; on the page strip it
            // stands alone, at 2.
            no->SetBounds(left(i) + 1, no == headNo_[i].get() ? 20 : 2, width(i) - 2, 16);
        }
    }
    // The strip is off when a run starts, so the first page, which has the full heading, does not
    // show the numbers twice. Each new page then decides by its own number.
    R833.BeforePrint = [this](report::Report&, bool&) { ChildBand1.SetEnabled(false); };
    R833.OnStartPage = [this](report::Report& r) { ChildBand1.SetEnabled(r.PageNumber() > 1); };

    const common::ClientSession& s = common::CurrentSession();
    // Advances and amounts in currency have separate masks in the session, and each falls back to
    // two decimals on its own.
    const std::string amount = s.AmountMask.empty() ? "0.00" : s.AmountMask;
    const std::string currency = s.CurrencyAmountMask.empty() ? "0.00" : s.CurrencyAmountMask;
    DetailBnd.SetHeight(18);
    // The fields are listed apart from the components because the names do not always agree:
    // ImeMat shows ImeKl.
    report::QRDBText* texts2[4] = {&IdKl, &ImeMat, &Val, &ImeVal};
    const char* const fields[4] = {"IdKl", "ImeKl", "Val", "ImeVal"};
    for (std::size_t i = 0; i < 4; ++i) {
        texts2[i]->SetDataSet(&CDS);
        texts2[i]->SetDataField(fields[i]);
        texts2[i]->SetBounds(left(i) + 2, 1, width(i) - 4, 16);
        texts2[i]->SetShrinkFloor(5);
    }
    QRExpr2.SetExpression("CDS.Kol");
    QRExpr2.SetMask(currency);
    QRExpr4.SetExpression("CDS.Suma");
    QRExpr4.SetMask(amount);
    QRBand2F.SetHeight(20);
    QRBand2F.FrameRef().Top = true;
    TotalL.SetCaption("Общо:");
    TotalL.SetBounds(2, 2, 200, 16);
    // Since the group never breaks, both sums cover all rows of the report.
    QRExpr3.SetExpression("SUM(CDS.Kol)");
    QRExpr3.SetMask(currency);
    QRExpr5.SetExpression("SUM(CDS.Suma)");
    QRExpr5.SetMask(amount);
    // The row's amount and its total share one column and differ only in the top edge, 1 in the
    // detail and 2 in the footer. The advance is handled the same way below.
    for (auto* e : {&QRExpr2, &QRExpr3}) {
        e->SetAlignment(ui::TextAlignment::Right);
        e->SetBounds(left(4) + 1, e == &QRExpr2 ? 1 : 2, width(4) - 2, 16);
        e->SetShrinkFloor(5);
    }
    for (auto* e : {&QRExpr4, &QRExpr5}) {
        e->SetAlignment(ui::TextAlignment::Right);
        e->SetBounds(left(5) + 1, e == &QRExpr4 ? 1 : 2, width(5) - 2, 16);
        e->SetShrinkFloor(5);
    }
    SummaryBnd.SetHeight(40);
    AccountantL.SetCaption("СЧЕТОВОДИТЕЛ: ...........................................");
    AccountantL.SetBounds(w / 2, 16, w / 2 - 4, 16);
}

// Changes the captions only; data and columns stay as they are. Kind 2 is the suppliers, 3 the
// service advances and 4 the personnel.
void TKlientiAvansFr::SetPartnerKind(int kind) {
    struct Captions {
        const char *title, *path, *number, *name;
    };
    static const Captions kinds[3] = {
        {"ПРЕДОСТАВЕНИ АВАНСИ КЪМ ДОСТАВЧИЦИ", "(3-313) №3220 Предоставени аванси към доставчици",
         "Доставчик №", "Наименование доставчик"},
        {"СЛУЖЕБНИ АВАНСИ", "(3-313) №3220 Служебни аванси", "МОЛ №", "Наименование МОЛ"},
        {"АВАНСИ ПЕРСОНАЛ", "(3-313) №3220 Аванси персонал", "МОЛ №", "Наименование МОЛ"},
    };
    // A kind outside 2 to 4 keeps the customers' captions from the constructor. The check also
    // guards the index below, where kind 3 reads kinds[1].
    if (kind < 2 || kind > 4)
        return;
    const Captions& c = kinds[kind - 2];
    QRMemo1.SetCaption(c.title);
    PathL.SetCaption(c.path);
    QRLabel30.SetCaption(c.number);
    QRLabel4.SetCaption(c.name);
}

// Leaves three columns: number, name and advance. Nothing here switches the currency columns back
// on, so a form changed this way stays so.
void TKlientiAvansFr::HideCurrencyColumns() {
    for (report::QRPrintable* p : std::initializer_list<report::QRPrintable*>{
             &Val, &ImeVal, &QRExpr2, &QRExpr3, &KodValCap, &ZadaljCap, &PlatenoCap})
        p->SetEnabled(false);
    // Indexes 2 to 4 are the printed numbers 3 to 5, the ones above the hidden columns.
    for (std::size_t i = 2; i <= 4; ++i) {
        headNo_[i]->SetEnabled(false);
        pageNo_[i]->SetEnabled(false);
    }
    // The name runs from its column to the end of the amount in currency.
    const int nameWidth = kAdvanceCols[5] - kAdvanceCols[1];
    // The name takes over the freed space: 612 - 72 = 540, less the same insets the constructor
    // used, so 536 for the text and 538 for the heading and numbers. The left edges do not move.
    ImeMat.SetWidth(nameWidth - 4);
    QRLabel4.SetWidth(nameWidth - 2);
    headNo_[1]->SetWidth(nameWidth - 2);
    pageNo_[1]->SetWidth(nameWidth - 2);
    // With three columns gone the advance is the third one, so its number changes from 6 to 3 on
    // the first page and on the later ones.
    headNo_[5]->SetCaption("3");
    pageNo_[5]->SetCaption("3");
}

} // namespace trade
