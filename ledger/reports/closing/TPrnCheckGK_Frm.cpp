// The general-ledger check's print.
#include "ledger/reports/closing/TPrnCheckGK_Frm.h"

#include <array>
#include <map>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "documents/RoundingSpread.h"
#include "ledger/reports/closing/TPrnConsystency.h"
#include "platform/core/Text.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// Prints the journal's turnovers beside the general ledger's for each pair of accounts, grouped by
// account. The constructor lays the page out from the printable width, with the amounts at the
// right edge and the account name taking what is left. Open joins GkHron with GkCheck into Qr and
// adds the account names. While the report prints, DetailBeforePrint asks LineDiffers about the
// current row of Qr, then colours the line and decides whether it appears.
// PreviewGeneralLedgerCheck sets SmrFL and the titles before it starts the preview.
struct CheckGkColumn {
    const char* Field;
    const char* Heading;
};
// The order is debit then credit, the journal before the ledger in each. It fixes the columns on
// the page, the place of the amounts in Qr and so the order of values in Open.
constexpr std::array<CheckGkColumn, 4> kCheckGkAmounts{{{"dt", "Хронология"},
                                                        {"dtm1", "Главна гнига"},
                                                        {"kt", "Хронология"},
                                                        {"ktm1", "Главна гнига"}}};
// The amounts are the four columns at the right edge of the page.
constexpr int kCheckGkAmountWidth = 82;
// Counts back from the right edge in steps of 84, the width plus a gap of 2. On a width of 700 the
// columns start at 364, 448, 532 and 616, and the last ends at 698.
int CheckGkAmountLeft(int width, std::size_t i) {
    return width - static_cast<int>(4 - i) * (kCheckGkAmountWidth + 2);
}

} // namespace

TPrnCheckGK_Frm::TPrnCheckGK_Frm(ui::Component* owner) : report::TFormR_M(owner, "PrnCheckGK_Frm") {
    // Set before PrintableWidth is read, because every position below that depends on width must
    // come from the portrait page.
    R833.Page.PageOrientation = report::Orientation::Portrait;
    const int width = R833.PrintableWidth();
    QRSysData2.SetLeft(width - 40);
    QRLabel3.SetLeft(width - 74);
    PathL.SetLeft(width - 78 - 396);
    QRLabel7.SetLeft(width - 200);
    QRSysData1.SetLeft(width - 125);
    // The group and sum expressions below use this name, as in Qr.Smetka and SUM(Qr.dt).
    Qr.Name = "Qr";
    Qr.AddFieldDef("Smetka", data::FieldType::String, 20);
    Qr.AddFieldDef("korsm", data::FieldType::String, 20);
    for (const CheckGkColumn& c : kCheckGkAmounts)
        Qr.AddFieldDef(c.Field, data::FieldType::Float);
    Qr.AddFieldDef("SMText", data::FieldType::String, 250);
    Qr.AddFieldDef("KorText", data::FieldType::String, 250);
    Qr.AddFieldDef("Missing", data::FieldType::Boolean);
    Qr.AddFieldDef("SmHead", data::FieldType::String, 280);
    Qr.AddFieldDef("SmFoot", data::FieldType::String, 60);
    Qr.CreateDataSet();
    R833.SetDataSet(&Qr);
    PathL.SetCaption("(2-850)№871 Проверка на главната книга");
    Arh.SetCaption("Арх. номер :");
    QRBand2.SetHeight(QRBand2.Height() + 18); // the label under the firm's name
    Arh.SetBounds(12, QRBand2.Height() - 18, 120, 16);
    // QRL is switched off too, since the title of this print is shown in SprCap.
    for (auto* l : {&QRL, &QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    SprCap.SetBounds(12, 8, width - 24, 20);
    SprCap.SetAlignment(ui::TextAlignment::Center);
    SprCap.FontRef().Bold = true;
    GodCap.SetBounds(12, 32, width - 24, 17);
    GodCap.SetAlignment(ui::TextAlignment::Center);
    QRBand1.SetHeight(54);

    ColumnHeader.SetHeight(58);
    ColumnHeader.FrameRef().Bottom = true;
    const auto head = [&](const std::string& name, const char* text, int left, int top, int w,
                          int h = 18) {
        auto l = std::make_unique<report::QRLabel>(this, name, &ColumnHeader);
        l->SetCaption(text);
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetWordWrap(true);
        l->SetBounds(left, top, w, h);
        items_.push_back(std::move(l));
    };
    // The name column starts at 74 and stops 4 short of the first amount: on a width of 700 it
    // gets 364 - 78 = 286 and ends at 360.
    const int nameWidth = CheckGkAmountLeft(width, 0) - 78;
    head("HKorsm", "Кореспондираща сметка", 0, 2, 72, 54);
    head("HKorText", "Наименование на сметката", 74, 20, nameWidth);
    // Each upper heading spans two amount columns and the gap between them, 2 * 82 + 2 = 166; the
    // columns' own headings are added below it at top 20 by the later loop.
    head("HDebit", "Дебитни обороти", CheckGkAmountLeft(width, 0), 2, 2 * kCheckGkAmountWidth + 2);
    head("HCredit", "Кредитни обороти", CheckGkAmountLeft(width, 2), 2,
         2 * kCheckGkAmountWidth + 2);

    // A new group begins when Smetka changes, which gives one group per account only because Open
    // reads the rows sorted by hr.smetka.
    AccountGroup.SetExpression("Qr.Smetka");
    AccountGroup.SetFooterBand(&AccountFooter);
    AccountGroup.SetHeight(20);
    SmHead.SetDataSet(&Qr);
    SmHead.SetDataField("SmHead");
    SmHead.SetBounds(2, 2, width - 4, 16);
    SmHead.FontRef().Bold = true;
    Detail.SetHeight(18);
    AccountFooter.SetHeight(20);
    AccountFooter.FrameRef().Top = true;
    SmFoot.SetDataSet(&Qr);
    SmFoot.SetDataField("SmFoot");
    SmFoot.SetBounds(2, 2, 300, 16);
    for (const auto& [field, left, w] :
         {std::tuple{"korsm", 0, 72}, std::tuple{"KorText", 74, nameWidth}}) {
        auto t = std::make_unique<report::QRDBText>(this, std::string("D") + field, &Detail);
        t->SetDataSet(&Qr);
        t->SetDataField(field);
        t->SetBounds(left + 1, 1, w - 2, 16);
        // cells_ keeps plain pointers to the cells of the detail line for recolouring, while
        // items_ owns them. The pointer has to be taken before the move, which leaves t empty.
        cells_.push_back(t.get());
        items_.push_back(std::move(t));
    }
    for (std::size_t i = 0; i < kCheckGkAmounts.size(); ++i) {
        const CheckGkColumn& c = kCheckGkAmounts[i];
        const int left = CheckGkAmountLeft(width, i), w = kCheckGkAmountWidth;
        head(std::string("H") + c.Field, c.Heading, left, 20, w, 36);
        auto t = std::make_unique<report::QRDBText>(this, std::string("D") + c.Field, &Detail);
        t->SetDataSet(&Qr);
        t->SetDataField(c.Field);
        t->SetAlignment(ui::TextAlignment::Right);
        t->SetBounds(left + 1, 1, w - 2, 16);
        t->SetTag(999);
        auto s = std::make_unique<report::QRExpr>(this, std::string("S") + c.Field, &AccountFooter);
        s->SetExpression(std::string("SUM(Qr.") + c.Field + ")");
        // The sum starts from zero after each account's footer; otherwise a footer would also
        // carry the totals of the accounts before it.
        s->SetResetAfterPrint(true);
        s->SetAlignment(ui::TextAlignment::Right);
        s->SetBounds(left + 1, 2, w - 2, 16);
        s->SetTag(777);
        cells_.push_back(t.get());
        items_.push_back(std::move(t));
        items_.push_back(std::move(s));
    }
    Detail.BeforePrint = [this](report::QRBand& b, bool& p) { DetailBeforePrint(b, p); };
    R833.OnPreview = [](report::Report& r) {
        reporting::ShowPreviewModal(r, "Проверка на главната книга");
    };
}

bool TPrnCheckGK_Frm::LineDiffers() const {
    // The constness is cast away only to reach the fields; the row is read and not changed.
    auto& q = const_cast<data::MemTable&>(Qr);
    // Tested first because the ledger amounts of such a row are null and there is nothing to
    // compare.
    if (q.FieldByName("Missing").AsBoolean())
        return true;
    // Both sides as the line prints them: a figure below the mask's last decimal is no
    // difference on either side.
    const std::string mask = common::CurrentSession().AmountMask;
    const auto r = [&](const char* f) {
        return documents::RoundByMask(mask, q.FieldByName(f).AsFloat());
    };
    // With a mask of two decimals, 100.001 and 100.004 both round to 100.00 and count as equal,
    // while 100.00 and 100.01 differ. One unequal side, debit or credit, is enough.
    return !common::FloatEquals(r("dt"), r("dtm1")) || !common::FloatEquals(r("kt"), r("ktm1"));
}

void TPrnCheckGK_Frm::DetailBeforePrint(report::QRBand&, bool& print) {
    const bool differs = LineDiffers();
    // The same cells print every line, so black has to be set again after a red one.
    for (report::QRCustomLabel* c : cells_)
        c->FontRef().FontColor = differs ? ui::clRed : ui::clBlack;
    // A differing line is printed in either mode; a matching one only when SmrFL is off.
    print = differs || !SmrFL;
}

int TPrnCheckGK_Frm::Open(data::Session& Temp) {
    std::map<std::string, std::string> names;
    std::unique_ptr<data::MemTable> ms;
    // The names are an addition only: if the server does not supply them, the lines are still
    // listed, with blank names.
    if (common::ServerSqlTable(AccountNamesSql(), {}, 1, ms) && ms) {
        ms->Open();
        for (ms->First(); !ms->Eof(); ms->Next())
            names[core::Trim(ms->FieldByName("Ms_id").AsString())] =
                ms->FieldByName("Ms_Text").AsString();
    }
    // Looked up with find, so an unknown account gives an empty name and adds no entry to the map.
    // The ids are trimmed on both sides so that padding does not prevent a match.
    const auto name = [&](const std::string& id) {
        const auto it = names.find(id);
        return it == names.end() ? std::string() : it->second;
    };
    data::Query q(Temp);
    // The join starts from the journal, so a pair present only in GkCheck is not listed. A journal
    // pair without a partner is kept with null ledger amounts, and gk.Smetka IS NULL marks it.
    q.SetSQL("SELECT hr.smetka AS Smetka, hr.korsm AS korsm, hr.dt AS dt, gk.DtM1 AS dtm1, hr.Kt "
             "AS kt, gk.KtM1 AS ktm1, gk.Smetka IS NULL AS Missing FROM Temp.GkHron hr LEFT JOIN "
             "Temp.GkCheck gk ON gk.Smetka = hr.smetka AND gk.korsm = hr.korsm ORDER BY "
             "hr.smetka, hr.korsm");
    q.Open();
    Qr.EmptyDataSet();
    for (; !q.Eof(); q.Next()) {
        const std::string sm = core::Trim(q.FieldByName("Smetka").AsString());
        const std::string kor = core::Trim(q.FieldByName("korsm").AsString());
        const auto value = [&](const char* f) {
            const data::Field& v = q.FieldByName(f);
            // Null is carried over as null, so a ledger amount that does not exist is not turned
            // into a zero turnover.
            return v.IsNull() ? data::Value() : data::Value(v.AsFloat());
        };
        // The values follow the field definitions in the constructor one by one. The texts for the
        // group's head and foot are stored in every row: account 411 gives "Общо за сметка:411".
        Qr.AppendRecord({sm, kor, value("dt"), value("dtm1"), value("kt"), value("ktm1"), name(sm),
                         name(kor), q.FieldByName("Missing").AsInteger() != 0,
                         "Сметка: " + sm + " - " + name(sm), "Общо за сметка:" + sm});
    }
    Qr.First();
    // Counts all the journal's pairs, matching ones included, because SmrFL takes effect only
    // while the lines print.
    return Qr.RecordCount();
}

void PreviewGeneralLedgerCheck(data::Session& Temp, const std::string& Caption,
                               const std::string& Period, bool OnlyDifferences) {
    auto f = ui::MakeForm<TPrnCheckGK_Frm>();
    const common::ClientSession& cs = common::CurrentSession();
    report::ApplyReportNumberMasks(*f,
                                   core::DisplayMasks{cs.AmountMask, cs.QuantityMask, cs.PriceMask,
                                                      cs.RateMask, cs.CurrencyAmountMask},
                                   cs.LongCodesInReports);
    // Must be set before Preview, since DetailBeforePrint reads it for each line.
    f->SmrFL = OnlyDifferences;
    f->F_Text.SetCaption(cs.FirmData.count("f_text") ? cs.FirmData.at("f_text") : std::string());
    f->SprCap.SetCaption(Caption);
    f->GodCap.SetCaption(Period);
    if (f->Open(Temp) == 0)
        return;
    f->R833.Preview();
}

} // namespace ledger
