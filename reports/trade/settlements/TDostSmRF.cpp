// The layouts of payables and receivables by account.
#include "reports/trade/settlements/TDostSmRF.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TradeLayoutHeader.h"

namespace trade {

namespace {

// Number, name, address, debt, paid, remainder.
constexpr std::array<std::array<int, 2>, 6> kAccountCols{
    {{0, 60}, {62, 236}, {300, 170}, {472, 82}, {556, 82}, {640, 0}}};

// An empty session mask falls back to two decimals, so an amount is printed in either case.
std::string AccountAmountText(double v) {
    const std::string& mask = common::CurrentSession().AmountMask;
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

// A column the row set does not have counts as 0 instead of raising an error, so a sheet without
// one of the turnover columns can still be printed.
double AccountField(data::DataSet& row, const char* name) {
    const data::Field* f = row.FindField(name);
    return f ? f->AsFloat() : 0;
}

} // namespace

TDostSmRF::TDostSmRF(ui::Component* owner) : TDostSmRF(owner, "DostSmRF", false) {}

// customers_ is set before Build runs, because Build chooses the titles, the page number strip and
// the sides of the amounts by it.
TDostSmRF::TDostSmRF(ui::Component* owner, std::string name, bool customers)
    : report::TFormR_M(owner, std::move(name)), customers_(customers) {
    Build();
}

void TDostSmRF::Build() {
    R833.Page.PageOrientation = report::Orientation::Portrait;
    R833.Page.RightMargin = 10;
    DostSmTb.Name = "DostSmTb";
    R833.SetDataSet(&DostSmTb);
    // Measured after the orientation and right margin are set, since both change the result. The
    // last column and the full-width labels depend on it.
    const int w = R833.PrintableWidth();
    // A width of 0 in the table means "to the right edge": the remainder column starts at 640 and
    // gets w - 640, while the debt column keeps its fixed 82.
    const auto width = [&](std::size_t i) {
        return kAccountCols[i][1] ? kAccountCols[i][1] : w - kAccountCols[i][0];
    };
    PlaceHeaderForWidth(*this, 320);
    PathL.SetCaption(customers_ ? "(3-313) №3133 Задължения на клиенти - по сметки"
                                : "(3-330)№3333 Задължения към доставчици по сметки");
    F_Text.SetCaption(common::CurrentSession().FirmData["f_text"]);
    QRL.SetBounds(0, 6, w, 24);
    QRL.SetCaption(customers_ ? "ЗАДЪЛЖЕНИЯ НА КЛИЕНТИ - ПО СМЕТКИ"
                              : "ЗАДЪЛЖЕНИЯ КЪМ ДОСТАВЧИЦИ - ПО СМЕТКИ");
    for (report::QRCustomLabel* l : {&QRLabel5, &QRLabel6})
        l->SetEnabled(false);
    Year.SetEnabled(false);
    Mon.SetEnabled(false);
    MesGodL.SetAlignment(ui::TextAlignment::Center);
    MesGodL.SetBounds(0, 34, w, 17);
    QRBand1.SetHeight(56);

    // A new account starts whenever Smetka changes from one row to the next, so the rows must be
    // ordered by it; SetRows sees to that.
    AccountBand.SetExpression("DostSmTb.Smetka");
    AccountBand.SetFooterBand(&AccountFooter);
    AccountBand.SetHeight(60);
    AccountBand.FrameRef().Top = true;
    AccountL.SetBounds(2, 2, w - 4, 16);
    const char* const heads[6] = {"N дост.:",   "Наименование", "Адрес",
                                  "Задължение", "Платено",      "Остатък"};
    ChildBand1.SetHeight(20);
    for (std::size_t i = 0; i < 6; ++i) {
        // Row 0 is the heading text and row 1 the column number, both on the account band. Row 2
        // is the number again on ChildBand1, for the later pages.
        for (int row = 0; row < 3; ++row) {
            report::QRBand& band = row == 2 ? static_cast<report::QRBand&>(ChildBand1)
                                            : static_cast<report::QRBand&>(AccountBand);
            // captions_ owns the labels. The plain pointer taken below stays valid when the vector
            // grows, because only the owning pointers move.
            captions_.push_back(
                std::make_unique<report::QRLabel>(this,
                                                  std::string(row == 0   ? "HeadCap"
                                                              : row == 1 ? "HeadNo"
                                                                         : "PageNo") +
                                                      std::to_string(i + 1),
                                                  &band));
            report::QRLabel* l = captions_.back().get();
            l->SetCaption(row == 0 ? heads[i] : std::to_string(i + 1));
            l->SetAlignment(ui::TextAlignment::Center);
            l->SetBounds(kAccountCols[i][0] + 1,
                         row == 0   ? 22
                         : row == 1 ? 40
                                    : 2,
                         width(i) - 2, 16);
            l->SetShrinkFloor(5);
        }
    }
    // The customers' column numbers repeat from page 2; the suppliers' strip stays empty.
    if (!customers_)
        for (auto& c : captions_)
            if (c->Name().rfind("PageNo", 0) == 0)
                c->SetEnabled(false);
    AccountBand.BeforePrint = [this](report::QRBand&, bool&) {
        AccountL.SetCaption("Сметка: " + DostSmTb.FieldByName("Smetka").AsString() + " " +
                            DostSmTb.FieldByName("Ms_Text").AsString());
    };
    // Cleared at the start of each run, so preparing the same form again does not add to the sums
    // of the run before.
    R833.BeforePrint = [this](report::Report&, bool&) {
        ChildBand1.SetEnabled(false);
        account_ = total_ = {};
    };
    // The first page already shows the numbers under the account heading, so the strip is switched
    // on from page 2.
    R833.OnStartPage = [this](report::Report& r) { ChildBand1.SetEnabled(r.PageNumber() > 1); };

    Detail.SetHeight(18);
    report::QRCustomLabel* cells[6] = {&NDost, &Text_Text, &Addr, &DebtL, &PaidL, &RestL};
    for (std::size_t i = 0; i < 6; ++i) {
        // The cells use the same column table as the headings, one unit in on each side, so text
        // and heading stay aligned when a column is changed there.
        cells[i]->SetBounds(kAccountCols[i][0] + 1, 1, width(i) - 2, 16);
        cells[i]->SetShrinkFloor(5);
        if (i >= 3)
            cells[i]->SetAlignment(ui::TextAlignment::Right);
    }
    // Each of these components is named after its field, so renaming one also changes the column
    // it reads.
    for (report::QRDBText* t : {&NDost, &Text_Text, &Addr}) {
        t->SetDataSet(&DostSmTb);
        t->SetDataField(t->Name());
    }
    Detail.BeforePrint = [this](report::QRBand&, bool&) {
        // With DtNach 100, DtM2 50, KtNach 0 and KtM2 30, the customers' form shows debt 150, paid
        // 30 and remainder 120. The suppliers' form swaps the sides: debt 30, paid 150, remainder
        // -120.
        const double dt = AccountField(DostSmTb, "DtNach") + AccountField(DostSmTb, "DtM2");
        const double kt = AccountField(DostSmTb, "KtNach") + AccountField(DostSmTb, "KtM2");
        const std::array<double, 3> a = customers_ ? std::array<double, 3>{dt, kt, dt - kt}
                                                   : std::array<double, 3>{kt, dt, kt - dt};
        DebtL.SetCaption(AccountAmountText(a[0]));
        PaidL.SetCaption(AccountAmountText(a[1]));
        RestL.SetCaption(AccountAmountText(a[2]));
        // The footers take their figures from these sums, not from report expressions, so each row
        // must pass here exactly once per run. The unrounded values are added, not the printed
        // texts.
        for (std::size_t i = 0; i < 3; ++i) {
            account_[i] += a[i];
            total_[i] += a[i];
        }
    };

    AccountFooter.SetHeight(20);
    AccountFooter.FrameRef().Top = true;
    Summary.SetHeight(48);
    Summary.FrameRef().Top = true;
    TotalL.SetCaption("Общо:");
    TotalL.SetBounds(2, 2, 200, 16);
    // The three sums stand under columns 3 to 5 of the table, which is why the index is shifted by
    // 3.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& c = kAccountCols[i + 3];
        // Both sets of labels are made in one pass and differ only in name and band, so account
        // totals and report totals line up.
        for (auto* sums : {&AccountSums, &TotalSums}) {
            report::QRBand& band =
                sums == &AccountSums ? AccountFooter : static_cast<report::QRBand&>(Summary);
            (*sums)[i] = std::make_unique<report::QRLabel>(
                this,
                std::string(sums == &AccountSums ? "AccountSum" : "TotalSum") +
                    std::to_string(i + 1),
                &band);
            (*sums)[i]->SetAlignment(ui::TextAlignment::Right);
            (*sums)[i]->SetBounds(c[0] + 1, 2, width(i + 3) - 2, 16);
            (*sums)[i]->SetShrinkFloor(5);
        }
    }
    AccountFooter.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 3; ++i)
            AccountSums[i]->SetCaption(AccountAmountText(account_[i]));
    };
    // Cleared after the footer has printed and before the next account's rows are added. total_ is
    // left alone, as it runs on to the summary.
    AccountFooter.AfterPrint = [this](report::QRBand&, bool) { account_ = {}; };
    Summary.BeforePrint = [this](report::QRBand&, bool&) {
        for (std::size_t i = 0; i < 3; ++i)
            TotalSums[i]->SetCaption(AccountAmountText(total_[i]));
    };
    AccountantL.SetCaption("СЧЕТОВОДИТЕЛ: ...........................................");
    AccountantL.SetBounds(2, 26, 400, 16);
    // PreviewCaption is read when the preview opens, so it can be set at any time between
    // construction and the preview.
    R833.OnPreview = [this](report::Report& r) { reporting::ShowPreviewModal(r, PreviewCaption); };
}

// The rows are copied, so the caller's set is not needed afterwards. The index keeps each
// account's rows together; without it an account could print several times with partial totals.
void TDostSmRF::SetRows(const data::DataSet& rows) {
    DostSmTb.CopyDataSet(rows, true);
    DostSmTb.SetIndexFieldNames("Smetka;NDost");
    DostSmTb.First();
}

// The form differs from its base in its name and the customers flag alone; the rest follows from
// the flag in Build.
TKlientiSmRF::TKlientiSmRF(ui::Component* owner) : TDostSmRF(owner, "KlientiSmRF", true) {}

} // namespace trade
