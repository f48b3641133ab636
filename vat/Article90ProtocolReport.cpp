// The protocol under art. 90(2): the sales rows read through the server with the dates and
// document types bound, read through the sales invoice's row view, grouped on the layout, and
// the posting of the VAT in the margin.
#include "vat/Article90ProtocolReport.h"

#include <array>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/AccountAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reports/trade/posting/Article90Protocol.h"
#include "sales/posting/InvoiceRowViews.h"
#include "vat/TProt90_2.h"

namespace vat {

namespace {

namespace ar = trade::article90_rows;

// Reads the margin-taxed sales rows of a period into one table, previews that table and posts the
// VAT in it. ReportVatArticle90Protocol asks for year and period, then BuildVatArticle90Protocol
// fills the rows and totals through ReadArticle90Rows, shows the form and, on Yes, passes the same
// rows and totals to PostVatArticle90Protocol. What is posted is therefore what was previewed,
// with no second reading. Amounts are rounded to 0.01 at each step, so rows, totals and postings
// agree.
constexpr std::int64_t kGoodsRow = 22;
constexpr const char* kMarginBasis = "14";
constexpr const char* kWarningCaption = "PELVA '98";
// The most document types the setting's list may name.
constexpr std::size_t kMaxDocumentTypes = 100;

// Brings an amount to whole cents; the comparisons with zero in the posting rely on it, since sums
// of doubles can leave a tiny remainder.
double Cents(double v) {
    return core::Currency::FromDouble(v).Round(2).ToDouble();
}

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kWarningCaption, {ui::mbOK});
}

// The document types of the setting: the whole numbers of its comma-separated list.
std::vector<std::int64_t> DocumentTypes() {
    std::vector<std::int64_t> out;
    for (const std::string& item : core::Split(common::GetNastr(1, 313, 3139, 1), ',')) {
        const std::string t = core::Trim(item);
        // Items that are not plain digits are passed over, so "12, x, 7" gives 12 and 7. The limit
        // of 9 digits keeps std::stoll from overflowing. When nothing usable remains, the list is
        // empty and ReadArticle90Rows does not filter by type.
        if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos)
            continue;
        out.push_back(std::stoll(t));
        if (out.size() == kMaxDocumentTypes)
            break;
    }
    return out;
}

// The names map lives for one reading, so an article sold in many rows is looked up once. A failed
// lookup is stored as an empty name and is not tried again.
std::string ArticleName(const std::string& id, std::map<std::string, std::string>& names) {
    const auto it = names.find(id);
    if (it != names.end())
        return it->second;
    std::string res;
    if (!common::ServerSqlFields("SELECT Text_Text FROM DBKart.Mat WHERE Id = :id", {{"id", id}},
                                 "Text_Text", res))
        res.clear();
    // The '\0' marks that come with the field values are taken out, since one name is wanted here.
    res = core::Trim(core::StringReplace(res, std::string(1, '\0'), "", true));
    names[id] = res;
    return res;
}

void CreateProt90_2(data::MemTable& t) {
    // A table that already has fields is left as it is, rows included; a second reading into it
    // would append.
    if (t.FieldCount() > 0)
        return;
    // ReadArticle90Rows appends its values by position, so this order and the order of its row
    // must change together.
    t.AddFieldDef("ID_Mat", data::FieldType::String, 30);
    t.AddFieldDef("Mat", data::FieldType::String, 200);
    for (const char* f : {"Kol", "Prod", "Dost", "Pech", "DDS"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.AddFieldDef("Smetka", data::FieldType::String, 20);
    for (const char* f : {"An1", "An2", "An3", "An4", "An5"})
        t.AddFieldDef(f, data::FieldType::String, 30);
    t.CreateDataSet();
}

} // namespace

int MarginVatRate(const std::string& setting) {
    const std::string t = core::Trim(setting);
    // Only one to three digits are accepted, so std::stoi cannot fail: " 9 " gives 9 and "0" gives
    // 0, while "20%", "-5" and "1000" give 20.
    if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos)
        return 20;
    return std::stoi(t);
}

double MarginVat(double margin, int rate) {
    // The margin includes its VAT, hence the division by 100 + rate: 120 at 20 gives 20.00, and
    // 100 gives 16.67. A negative margin gives negative VAT.
    return Cents(margin * rate / (100.0 + rate));
}

// Both arrays are fetched before the first row is added, so an array that cannot be read throws
// while the table is still without new rows. A single unreadable row does not throw.
Article90Totals ReadArticle90Rows(core::DateTime From, core::DateTime To,
                                  data::MemTable& Prot90_2) {
    CreateProt90_2(Prot90_2);
    const int rate = MarginVatRate(common::GetNastr(4, 802, 880, 506));
    const auto types = DocumentTypes();
    Article90Totals totals;
    std::map<std::string, std::string> names;
    std::vector<std::unique_ptr<data::MemTable>> arrays;
    // The archive's rows first, then the daily array's.
    for (const char* rowsOfArray :
         {"SELECT VR.BelR, VR.SARN, VR.SUD FROM DbSysA.SYS_VR_A VR JOIN DbSysA.SYS_VD_A VD"
          " ON VR.Godina = VD.Godina AND VR.Mesec = VD.Mesec AND VR.NED = VD.NED AND VR.SAR1 ="
          " VD.SAR1 AND VR.SAR2 = VD.SAR2 WHERE VD.DataSch >= :d1 AND VD.DataSch <= :d2 AND"
          " VR.BelR = :kind",
          "SELECT VR.BelR, VR.SARN, VR.SUD FROM DbSysD.SYS_VR_D VR JOIN DbSysD.SYS_VD_D VD"
          " ON VR.Godina = VD.Godina AND VR.Mesec = VD.Mesec AND VR.NED = VD.NED AND VR.SAR1 ="
          " VD.SAR1 AND VR.SAR2 = VD.SAR2 WHERE VD.DataSch >= :d1 AND VD.DataSch <= :d2 AND"
          " VR.BelR = :kind"}) {
        std::string sql = rowsOfArray;
        common::SqlValues values{
            {"d1", core::ToIsoDate(From)}, {"d2", core::ToIsoDate(To)}, {"kind", kGoodsRow}};
        // One named parameter is added for each type, the name in the SQL and the name in values
        // built from the same index: two types give "IN (:t0, :t1)".
        if (!types.empty()) {
            sql += " AND VD.NED IN (";
            for (std::size_t i = 0; i < types.size(); ++i) {
                sql += (i ? ", :t" : ":t") + std::to_string(i);
                values.emplace_back("t" + std::to_string(i), types[i]);
            }
            sql += ")";
        }
        // The order holds within one array; the archive's rows still come before the daily
        // array's.
        sql += " ORDER BY VD.NED, VD.SAR1, VD.SAR2, VR.SARN";
        std::unique_ptr<data::MemTable> rows;
        if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
            throw core::Error("Грешка при четене на документите от сървъра!");
        arrays.push_back(std::move(rows));
    }
    // Both elements exist here, because the loop above either stores two tables or throws.
    const int total = arrays[0]->RecordCount() + arrays[1]->RecordCount();
    ui::ShowProgress("Изготвя анализа", total);
    int count = 0;
    for (const auto& rows : arrays)
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // Counted before the basis is tested: a row with another basis goes on without a
            // progress step, yet the next step shows the right number.
            ++count;
            try {
                // The fields are taken by position: BelR, SARN, SUD, as both queries select them.
                const auto g = sales::invoice_rows::GoodsRow::FromSud(rows->Fields(0).AsInteger(),
                                                                      rows->Fields(1).AsInteger(),
                                                                      rows->Fields(2).AsString());
                if (core::Trim(g.DDSOsnovanie()) != kMarginBasis)
                    continue;
                // For example, a sale of 100 with 20 VAT gives prod 120; with a cost of 60 the
                // margin is 60 and, at rate 20, the VAT in it 10. The two values are rounded
                // before subtraction, so the margin equals the difference of the printed columns.
                const double prod = Cents(g.Suma() + g.DDS());
                const double dost = Cents(g.CenaSch());
                const double pech = Cents(prod - dost);
                // VAT is rounded per row and then summed, so the total matches the sum of the
                // postings, which are also made per row.
                const double vat = MarginVat(pech, rate);
                const data::RowAccount acc = g.Smetka_PrPath();
                const std::string id = core::Trim(g.Mat_Usl());
                std::vector<data::Value> row{
                    data::Value(id),       data::Value(ArticleName(id, names)),
                    data::Value(g.Kol1()), data::Value(prod),
                    data::Value(dost),     data::Value(pech),
                    data::Value(vat),      data::Value(core::Trim(acc.Sm))};
                // The analytic codes follow the eight values above and fill the columns from An1
                // on.
                for (const std::string& an : acc.An)
                    row.emplace_back(core::Trim(an));
                Prot90_2.AppendRecord(row);
                // The totals grow only after the row is appended; a row that throws earlier adds
                // nothing to them.
                totals.Margin += pech;
                totals.Vat += vat;
            } catch (const std::exception&) {
                // a row whose values cannot be read is left out
            }
            ui::StepProgress(total, count,
                             "Обработени редове " + std::to_string(count) + " / " +
                                 std::to_string(total));
        }
    ui::CloseProgress();
    totals.Margin = Cents(totals.Margin);
    totals.Vat = Cents(totals.Vat);
    return totals;
}

// The checks run before the document is built, and each of them returns false with nothing stored.
// The caller's totals are used for the check and the head, while the postings are made from the
// table's rows.
bool PostVatArticle90Protocol(core::DateTime ToDate, data::MemTable& Prot90_2,
                              const Article90Totals& Totals) {
    const auto parts = core::DecodeDate(ToDate);
    const int year = parts.year, month = parts.month;
    std::string res;
    if (common::ServerSqlFields("SELECT Sar1, Sar2 FROM DBSys.ProtCh90_al2_Finish WHERE Godina ="
                                " :y AND Mesec = :m",
                                {{"y", year}, {"m", month}}, "Sar1,Sar2", res) &&
        !res.empty()) {
        // The two fields come back as one text divided by '\0', in the order asked for: Sar1, then
        // Sar2.
        const auto numbers = core::Split(res, '\0');
        Warn("Месец " + std::to_string(month) + " " + std::to_string(year) +
             "г. Вече е приключен с архивен номер:" + core::Trim(numbers.at(0)) + " - " +
             (numbers.size() > 1 ? core::Trim(numbers[1]) : std::string()));
        return false;
    }
    std::string vatAccount;
    ledger::GetParamAccount(9000, false, vatAccount);
    vatAccount = core::Trim(vatAccount);
    if (vatAccount.empty()) {
        Warn("Липсва (или не пълна) настроика на модула!!! (Настройки: 4/802/881 Настройка на "
             "системата, страница \"Протокол по чл.90 ал.2\")");
        return false;
    }
    // Refused only when both totals are zero; a margin too small to hold a cent of VAT still
    // passes.
    if (Cents(Totals.Margin) == 0 && Cents(Totals.Vat) == 0) {
        Warn("Няма салада за приключване!!!");
        return false;
    }
    std::string account = vatAccount;
    reporting::Analytics an;
    int levels = 0;
    if (!reporting::AskAccountAnalyticsEx("ДДС сметка по протокол по чл.90 ал.2", account, an,
                                          levels, true, ToDate, false, true))
        return false;
    std::array<std::string, 5> kt;
    // A level left blank is posted as "0", the same mark the row's own levels get below.
    for (std::size_t i = 0; i < 5; ++i)
        kt[i] = core::Trim(an[i]).empty() ? "0" : core::Trim(an[i]);

    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return false;
    const std::string date = core::FormatDateTime("dd.mm.yyyy", ToDate);
    ar::HeadWriter head;
    head.SetDataSch(date).SetKStopOp("998").SetStopOp("Протокол по чл.90 ").SetKWidDoc("998");
    // The document number is the month and year: a ToDate of 31.03.2024 gives "032024".
    head.SetNDoc(core::FormatDateTime("mmyyyy", ToDate)).SetDataDoc(date);
    head.SetMes(month).SetGod(year).SetTotalMargin(Totals.Margin);
    // The head is record 1 and the postings follow from 2. The number grows only when a posting is
    // written, so skipped rows leave no gaps.
    std::int64_t no = 1;
    records->AppendRecord({data::Value(no), data::Value(head.TipRec()), data::Value(head.Sud())});
    // The VAT in each row's margin leaves the row's revenue account for the VAT account.
    for (Prot90_2.First(); !Prot90_2.Eof(); Prot90_2.Next()) {
        const double vat = Cents(Prot90_2.FieldByName("DDS").AsFloat());
        if (vat == 0)
            continue;
        const auto level = [&](const char* f) {
            const std::string v = core::Trim(Prot90_2.FieldByName(f).AsString());
            return v.empty() ? std::string("0") : v;
        };
        // Both sides carry the same amount and no quantity, so every posting balances by itself. A
        // sale below cost has negative VAT and is posted with a negative amount on the same sides,
        // not with the sides exchanged.
        ar::PostingWriter w;
        w.SetDtKSm(core::Trim(Prot90_2.FieldByName("Smetka").AsString())).SetDtKol(0).SetDtSum(vat);
        w.SetDtAN1(level("An1")).SetDtAN2(level("An2")).SetDtAN3(level("An3"));
        w.SetDtAN4(level("An4")).SetDtAN5(level("An5"));
        w.SetKtKSm(account).SetKtKol(0).SetKtSum(vat);
        w.SetKtAN1(kt[0]).SetKtAN2(kt[1]).SetKtAN3(kt[2]).SetKtAN4(kt[3]).SetKtAN5(kt[4]);
        w.SetText("Протокол по чл.90");
        records->AppendRecord({data::Value(++no), data::Value(w.TipRec()), data::Value(w.Sud())});
    }
    // The size returned here goes to the save call together with the stream.
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    if (!documents::SaveDocumentViaServer(
            *stream, common::CurrentSession().CurrentUserNo, trade::kArticle90Ned, size, sar1, sar2,
            0, core::DateTime(), 0, 0, nullptr, 0, false, 0, core::DateTime()))
        return false; // the refusal was shown
    // Reached only after a successful save, since it needs the archive numbers sar1 and sar2 that
    // the save gives back.
    documents::AfterDocumentSaved(true, "", "", ToDate, trade::kArticle90Ned, sar1, sar2, "");
    return true;
}

void BuildVatArticle90Protocol(int /*Period*/, core::DateTime From, core::DateTime To) {
    data::MemTable rows;
    Article90Totals totals;
    try {
        totals = ReadArticle90Rows(From, To, rows);
    } catch (const std::exception& e) {
        // ReadArticle90Rows closes the progress window on its normal path only; when it throws
        // after opening it, the window is closed here.
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return;
    }
    {
        // The block ends the form's life before the posting question is asked.
        auto f = ui::MakeForm<TProt90_2>();
        f->LoadRows(rows);
        f->MesL.SetCaption("За период " + core::DateToStr(From) + " до " + core::DateToStr(To));
        f->NomL.SetCaption("No: " + std::to_string(core::DecodeDate(To).month) +
                           " От дата: " + core::DateToStr(To));
        f->BTb.First();
        f->R833.ReportTitle = f->QRL.Caption();
        f->R833.Preview();
    }
    // The question also comes after an empty protocol; PostVatArticle90Protocol then refuses it
    // because the totals are zero.
    if (ui::ShowMessageDialog("Желаете ли да осчетоводите протокола?", ui::mtConfirmation,
                              kWarningCaption, {ui::mbYes, ui::mbNo}) == ui::mrYes)
        PostVatArticle90Protocol(To, rows, totals);
}

void ReportVatArticle90Protocol(const std::string& /*Title*/) {
    // These are declared outside the loop so that a step asked again starts from the earlier
    // answers.
    int year = common::CurrentSession().WorkYear, period = 1;
    std::string fromText, toText;
    reporting::ReportStepChain chain("Протокол по чл.90 ал.2");
    while (!chain.Done()) {
        if (chain.Current() == 0) {
            if (chain.Answer(reporting::AskYearStep(year, false), 1))
                chain.Add("Година", std::to_string(year));
            continue;
        }
        const int r = reporting::AskVatPeriodDatesStep(year, period, fromText, toText, true);
        const auto from = core::TryStrToDate(core::Trim(fromText));
        const auto to = core::TryStrToDate(core::Trim(toText));
        // Only an OK answer is checked; other results go to the chain as they are. The dates are
        // dereferenced below, so an OK with an unreadable date must not get past this line.
        if (r == reporting::kStepOk && (period < 1 || period > 12 || !from || !to))
            continue; // the period again
        if (chain.Answer(r, -1)) {
            chain.Add("N период", std::to_string(period));
            chain.Add("  от дата", core::DateToStr(*from));
            chain.Add("  до дата", core::DateToStr(*to));
            BuildVatArticle90Protocol(period, *from, *to);
            chain.Close();
        }
    }
}

} // namespace vat
