// The turnover check's print.
#include "ledger/reports/closing/TPrnConsystency.h"

#include <array>
#include <map>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// Sets the debit and credit turnovers of the accounts in Temp.Hron beside those of two other work
// tables and marks the accounts whose figures differ. PreviewConsistency sets the flags and the
// period, calls Open, then adds captions and number masks and previews; Open already needs KolFl
// and DOtMes. Open fills the memory table Qr, and DetailBeforePrint reads its Bad field to colour
// a row or leave it out. One column table drives the fields, headings, detail cells and sums, so
// its field names must stay those that Open appends to Qr.
struct ConsistencyColumn {
    const char* Field;
    const char* Heading;
    int Left, Width;
    bool TrialBalance;
};
// The order counts: Open appends its records by position, first Smetka and ms_text, then these
// six, then Bad. A column moved here must move in Open's AppendRecord too.
constexpr std::array<ConsistencyColumn, 6> kConsistencyAmounts{
    {{"Hdt", "Хронология", 420, 96, false},
     {"AnDt", "Аналитична", 518, 96, false},
     {"ObDt", "Оборотна", 616, 96, true},
     {"HKt", "Хронология", 730, 96, false},
     {"AnKt", "Аналитична", 828, 96, false},
     {"ObKt", "Оборотна", 926, 96, true}}};

void EnsureDemagedSM(data::Session& Temp) {
    // An existing table keeps its rows, so what Open inserts is added to whatever is already
    // there.
    Temp.Db().Execute("CREATE TABLE IF NOT EXISTS Temp.DemagedSM (Smetka VARCHAR(20), Godina "
                      "INTEGER, Mesec INTEGER, Sar1 INTEGER, VAL INTEGER)");
}

} // namespace

std::string AccountNamesSql() {
    return "SELECT Ms_id, Ms_Text FROM DBPelva.MS";
}

TPrnConsystency::TPrnConsystency(ui::Component* owner) : report::TFormR_M(owner, "PrnConsystency") {
    // The sums in the Summary band name the table in their expressions, as in SUM(Qr.Hdt), so this
    // name and those texts must change together.
    Qr.Name = "Qr";
    Qr.AddFieldDef("Smetka", data::FieldType::String, 20);
    Qr.AddFieldDef("ms_text", data::FieldType::String, 250);
    for (const ConsistencyColumn& c : kConsistencyAmounts)
        Qr.AddFieldDef(c.Field, data::FieldType::Float);
    Qr.AddFieldDef("Bad", data::FieldType::Boolean);
    Qr.CreateDataSet();
    R833.SetDataSet(&Qr);
    PathL.SetCaption("(2-850)№870 Проверка на оборотите");
    QRL.SetCaption("Проверка за съпоставимост");
    Arh.SetCaption("Арх. номер :");
    QRBand2.SetHeight(QRBand2.Height() + 18); // the label under the firm's name
    // Height() already includes the 18 added above, so the label falls in the new strip: a band of
    // 50 becomes 68 and the label starts at 50.
    Arh.SetBounds(12, QRBand2.Height() - 18, 120, 16);
    for (auto* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    PerCap.SetBounds(12, 44, 400, 17);
    QRBand1.SetHeight(66);

    ColumnHeader.SetHeight(40);
    ColumnHeader.FrameRef().Bottom = true;
    // Makes a centred heading, leaves its ownership to items_ and returns a plain pointer. The
    // pointer stays good when items_ grows, because only the unique_ptr moves, not the label.
    const auto head = [&](const std::string& name, const char* text, int left, int top, int w) {
        auto l = std::make_unique<report::QRLabel>(this, name, &ColumnHeader);
        l->SetCaption(text);
        l->SetAlignment(ui::TextAlignment::Center);
        l->SetBounds(left, top, w, 16);
        report::QRLabel* raw = l.get();
        items_.push_back(std::move(l));
        return raw;
    };
    head("HSmetka", "Сметка", 0, 20, 80);
    head("HName", "Наименование на сметката", 82, 20, 330);
    head("HDebit", "Дебитни обороти", 420, 2, 292);
    head("HCredit", "Кредитни обороти", 730, 2, 292);
    Detail.SetHeight(18);
    Summary.SetHeight(22);
    Summary.FrameRef().Top = true;
    for (const auto& [field, left, width] :
         {std::tuple{"Smetka", 0, 80}, std::tuple{"ms_text", 82, 330}}) {
        auto t = std::make_unique<report::QRDBText>(this, std::string("D") + field, &Detail);
        t->SetDataSet(&Qr);
        t->SetDataField(field);
        t->SetBounds(left + 1, 1, width - 2, 16);
        cells_.push_back(t.get());
        items_.push_back(std::move(t));
    }
    for (const ConsistencyColumn& c : kConsistencyAmounts) {
        report::QRLabel* h = head(std::string("H") + c.Field, c.Heading, c.Left, 20, c.Width);
        auto t = std::make_unique<report::QRDBText>(this, std::string("D") + c.Field, &Detail);
        t->SetDataSet(&Qr);
        t->SetDataField(c.Field);
        t->SetAlignment(ui::TextAlignment::Right);
        t->SetBounds(c.Left + 1, 1, c.Width - 2, 16);
        t->SetTag(999);
        auto s = std::make_unique<report::QRExpr>(this, std::string("S") + c.Field, &Summary);
        s->SetExpression(std::string("SUM(Qr.") + c.Field + ")");
        s->SetAlignment(ui::TextAlignment::Right);
        s->SetBounds(c.Left + 1, 3, c.Width - 2, 16);
        s->SetTag(777);
        // The plain pointers must be taken before the moves into items_ below, which leave t and s
        // null.
        cells_.push_back(t.get());
        // Heading, cell and sum of a trial balance column are gathered so that Open can switch all
        // three together.
        if (c.TrialBalance)
            trialBalance_.insert(trialBalance_.end(), {h, t.get(), s.get()});
        items_.push_back(std::move(t));
        items_.push_back(std::move(s));
    }
    Detail.BeforePrint = [this](report::QRBand& b, bool& p) { DetailBeforePrint(b, p); };
    R833.OnPreview = [](report::Report& r) {
        reporting::ShowPreviewModal(r, "Проверка за съпоставимост");
    };
}

void TPrnConsystency::DetailBeforePrint(report::QRBand&, bool& print) {
    const bool bad = Qr.FieldByName("Bad").AsBoolean();
    // The same cell objects serve all rows, so black has to be set again as well; otherwise the
    // rows after a disagreeing one would stay red.
    for (report::QRCustomLabel* c : cells_)
        c->FontRef().FontColor = bad ? ui::clRed : ui::clBlack;
    print = bad || !DifFl;
}

// The count covers agreeing accounts too, even with DifFl set, so a print of differences alone can
// open without a single detail row.
int TPrnConsystency::Open(data::Session& Temp) {
    // Quantities are not compared with the trial balance, so its columns are switched off when
    // KolFl is set.
    for (report::QRCustomLabel* l : trialBalance_)
        l->SetEnabled(!KolFl);
    std::map<std::string, std::string> names;
    std::unique_ptr<data::MemTable> ms;
    // If the server gives no table, names stays empty and the accounts are still listed, with an
    // empty name.
    if (common::ServerSqlTable(AccountNamesSql(), {}, 1, ms) && ms) {
        ms->Open();
        for (ms->First(); !ms->Eof(); ms->Next())
            names[core::Trim(ms->FieldByName("Ms_id").AsString())] =
                ms->FieldByName("Ms_Text").AsString();
    }
    // The month is part of the column names: DOtMes 3 reads DtM3 and KtM3. DDoMes takes no part in
    // the query and is only recorded in DemagedSM.
    const std::string m = std::to_string(DOtMes);
    data::Query q(Temp);
    // Hron leads the joins: an account absent from an or oborotna is listed with nulls, while one
    // found only in those two does not appear.
    q.SetSQL("SELECT hr.Smetka AS Smetka, hr.Dt AS Hdt, an.DtM" + m + " AS AnDt, obr.DtM" + m +
             " AS ObDt, hr.Kt AS HKt, an.KtM" + m + " AS AnKt, obr.KtM" + m +
             " AS ObKt FROM Temp.Hron hr LEFT JOIN Temp.an an ON hr.Smetka = an.Smetka LEFT JOIN "
             "Temp.oborotna obr ON obr.Smetka = hr.Smetka ORDER BY hr.Smetka");
    q.Open();
    EnsureDemagedSM(Temp);
    const std::string mask = common::CurrentSession().AmountMask;
    // Null counts as zero, and both sides go through the same rounding, so the exact == below
    // compares amounts at the mask's precision instead of raw floating-point remainders.
    const auto rounded = [&](const char* f) {
        return common::RoundUpByMask(mask,
                                     q.FieldByName(f).IsNull() ? 0.0 : q.FieldByName(f).AsFloat());
    };
    Qr.EmptyDataSet();
    for (; !q.Eof(); q.Next()) {
        const std::string sm = core::Trim(q.FieldByName("Smetka").AsString());
        // With values, debit 100 in Hron, 100 in an and 90 in oborotna disagrees; with KolFl set
        // the third figure is ignored and the same row agrees.
        bool agrees = rounded("Hdt") == rounded("AnDt") && rounded("HKt") == rounded("AnKt");
        if (!KolFl)
            agrees =
                agrees && rounded("AnDt") == rounded("ObDt") && rounded("AnKt") == rounded("ObKt");
        if (!agrees)
            Temp.Db().Execute("INSERT INTO Temp.DemagedSM (Smetka, Godina, Mesec, Sar1, VAL) "
                              "VALUES (?, ?, ?, ?, ?)",
                              {sm, DGod, DOtMes, DDoMes, KolFl ? 1 : 0});
        // Keeps null as null in Qr, unlike the comparison: an account missing from an can agree
        // with a zero turnover and still have an empty field there.
        const auto value = [&](const char* f) {
            const data::Field& v = q.FieldByName(f);
            return v.IsNull() ? data::Value() : data::Value(v.AsFloat());
        };
        // count comes before names[sm] because the index operator would add an empty entry for an
        // unknown account. Both keys are trimmed, so padding does not spoil the match.
        Qr.AppendRecord({sm, names.count(sm) ? names[sm] : std::string(), value("Hdt"),
                         value("AnDt"), value("ObDt"), value("HKt"), value("AnKt"), value("ObKt"),
                         !agrees});
    }
    // Appending leaves the cursor at the end, so it goes back to the first row for the print.
    Qr.First();
    return Qr.RecordCount();
}

bool PreviewConsistency(data::Session& Temp, const ConsistencyPrint& print) {
    auto f = ui::MakeForm<TPrnConsystency>();
    f->KolFl = print.Quantities;
    f->DifFl = print.OnlyDifferences;
    f->DGod = print.Year;
    f->DOtMes = print.MonthFrom;
    f->DDoMes = print.MonthTo;
    // Without rows the form is dropped here, before any preview. An empty journal also means that
    // Open inserted nothing into DemagedSM.
    if (f->Open(Temp) == 0)
        return false;
    const common::ClientSession& cs = common::CurrentSession();
    f->F_Text.SetCaption(cs.FirmData.count("f_text") ? cs.FirmData.at("f_text") : std::string());
    report::ApplyReportNumberMasks(*f,
                                   core::DisplayMasks{cs.AmountMask, cs.QuantityMask, cs.PriceMask,
                                                      cs.RateMask, cs.CurrencyAmountMask},
                                   cs.LongCodesInReports);
    f->PerCap.SetCaption(print.Period);
    f->R833.Preview();
    return true;
}

} // namespace ledger
