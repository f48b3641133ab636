// The sales invoice from proformas and customer orders, and the customer's purchase-order data.
#include "sales/InvoiceFromSource.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/TFormNumber.h"
#include "documents/PostedDocuments.h"
#include "documents/SourcePulls.h"
#include "documents/TPorFrm.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/NumberAsks.h"
#include "sales/InvoiceSourceCommon.h"
#include "sales/PulledLines.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/TProforma.h"
#include "sales/TradeHooks.h"
#include "sales/posting/ProformaRowViews.h"

namespace sales {

// File-local helpers, named apart from the other sources of the unity batch.
namespace invoice_from_source {
namespace {

// Pulls a proforma or a customer order into the invoice and keeps the customer's purchase-order
// data. A click on a source button stores the kind in TG and asks for the number; the pull then
// fills the header and the lines, and the steps after it convert old currencies, check or load the
// order's lines, add a note naming the source and show the errors. The pull leaves through the
// documents registry and returns to PullInvoiceSourceLines, so RegisterInvoiceSourcePulls has to
// run first. The steps share TG, TempCDS, SLErr, ZGod and ZMes, and depend on running in this
// order.
constexpr const char* kCaption = "PELVA '98";
constexpr const char* kReconfirm = "Препотвърдете документа поради открити грешки!";

namespace pr = proforma_rows;
using source::FieldOf;
using source::Number;

void Box(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// An empty session mask would give no decimals to round to, so each kind of number has its own
// fallback: two decimals for amounts and prices, three for quantities.
std::string MaskOr(const std::string& mask, const char* fallback) {
    return mask.empty() ? fallback : mask;
}
std::string AmountMask() {
    return MaskOr(common::CurrentSession().AmountMask, "#,##0.00");
}
std::string PriceMask() {
    return MaskOr(common::CurrentSession().PriceMask, "#,##0.00");
}
std::string QuantityMask() {
    return MaskOr(common::CurrentSession().QuantityMask, "#,##0.000");
}
// X in the mask's decimals.
double InMask(const std::string& mask, double x) {
    // Rounds by formatting and reading the text back, so the stored value equals the one shown:
    // with "#,##0.00", 12.346 becomes 12.35. Text that cannot be read back leaves x as it was.
    return core::ParseAmountDef(core::FormatFloat(mask, x), x);
}

// A date as stored ("yyyy-mm-dd") or as typed ("dd.mm.yyyy").
std::optional<core::DateTime> DateOfText(const std::string& text) {
    const std::string t = core::Trim(text);
    if (t.empty())
        return std::nullopt;
    // The stored form is tried first and its time of day dropped. Text in neither form gives no
    // value.
    if (auto iso = core::FromIso(t))
        return core::DateOf(*iso);
    return core::TryStrToDate(t);
}

std::string Dotted(core::DateTime d) {
    return core::FormatDateTime("dd.mm.yyyy", d);
}

// The source's register row.
struct SourceRow {
    bool Found = false;
    int Year = 0, Month = 0;
    // Empty when the column holds no number; PullInto then treats the source as not found.
    std::optional<std::int64_t> Sar1, Sar2;
};

// The register's name becomes part of the SQL text, so it must be a fixed table name, as PullInto
// passes; the number goes as a parameter.
SourceRow ReadSourceRow(const std::string& reg, const std::string& number) {
    SourceRow s;
    std::string res;
    // The result is read by position, so the order of this field list and the indexes below must
    // change together.
    if (!common::ServerSqlFields("SELECT Godina, Mesec, Sar1, Sar2, Used, NDoc, Data FROM " + reg +
                                     " WHERE NDoc = :n",
                                 {{"n", data::Value(core::Trim(number))}},
                                 "Godina,Mesec,Sar1,Sar2,Used,NDoc,Data", res) ||
        res.empty())
        return s;
    s.Found = true;
    s.Year = static_cast<int>(Number(FieldOf(res, 0)));
    s.Month = static_cast<int>(Number(FieldOf(res, 1)));
    s.Sar1 = core::TryStrToInt64(core::Trim(FieldOf(res, 2)));
    s.Sar2 = core::TryStrToInt64(core::Trim(FieldOf(res, 3)));
    return s;
}

// The header of the source into the invoice; the number stays empty.
void FillHeader(TNewOtsFAFakt& f, const std::vector<std::string>& h, const std::string& date) {
    // Everything is emptied first, so a field the source leaves blank does not keep the value of
    // the previous customer or source.
    for (ui::Edit* e :
         {&f.edID,  &f.edNm,   &f.edCity,     &f.edAddr,     &f.edPhon,    &f.edBank, &f.edBankS,
          &f.edMOL, &f.edpolu, &f.edpoluPass, &f.edpoluAddr, &f.edPoluEGN, &f.edDanN, &f.edBULStat,
          &f.ENDoc, &f.Sdel,   &f.WidDoc,     &f.NachPl,     &f.edValuta,  &f.LVal,   &f.edprice})
        e->Clear();
    for (ui::MaskEdit* d : {&f.SchDate, &f.MaskEditd, &f.SrokPL})
        d->Clear();
    // Both dates are set before any exit runs, since the exits below work on a header that must
    // already hold them.
    f.SchDate.SetText(date);
    f.MaskEditd.SetText(date);
    const pr::HeaderRow hv(pr::kHeader, 1, h);
    f.edNm.SetText(hv.CustName());
    f.edCity.SetText(hv.CustCity());
    f.edAddr.SetText(hv.CustAddr());
    f.edPhon.SetText(hv.CustPhone());
    f.edMOL.SetText(hv.CustMol());
    f.edpolu.SetText(hv.CustReceiver());
    f.edDanN.SetText(hv.CustVatNo());
    f.edBULStat.SetText(hv.CustBulstat());
    // The customer's number goes in after the name and address fields, and its exit runs before
    // those of the dates.
    f.edID.SetText(hv.CustId());
    f.edIDExit(&f.edID);
    f.SchDateExit();
    f.MaskEditdExit();
    // The order is that of the exits: deal, document kind, payment way. A value that is blank in
    // the source is skipped together with its exit, and its field stays empty.
    const std::pair<ui::Edit*, const std::string&> fields[] = {
        {&f.Sdel, hv.Sdel()}, {&f.WidDoc, hv.WidDoc()}, {&f.NachPl, hv.NachPl()}};
    for (const auto& [edit, value] : fields) {
        if (core::Trim(value).empty())
            continue;
        edit->SetText(value);
        if (edit == &f.Sdel)
            f.SdelExit();
        else if (edit == &f.WidDoc)
            f.WidDocExit();
        else
            f.NachPlExit();
    }
    // Placed after the exits, so none of those run above can overwrite the currency and price list
    // set here.
    source::FillCurrencyAndPriceList(f, hv);
    // Emptied a second time, in case one of the exits above filled it.
    f.ENDoc.Clear();
}

// The source's currency and its rows into the invoice.
void PullInto(TNewOtsFAFakt& f, const std::string& number, data::DataSet& lines,
              const std::string& dateText, std::string& currency, int sourceKind) {
    // This one flag picks the register, the document type and the wording of the message, which
    // must agree with each other.
    const bool order = sourceKind == kInvoiceFromOrder;
    const std::string reg = order ? "F_Zaiavki" : "F_Proformi";
    const std::string notFound = (order ? "Не е намерена информация за заявка/проформа-фактура "
                                        : "Не е намерена информация за проформа-фактура ") +
                                 number;
    // A missing row, an unreadable Sar1 or Sar2, and an extraction without records all end in the
    // same message. Nothing has been written to the invoice by then, and the caller's currency is
    // unchanged.
    const SourceRow src = ReadSourceRow(reg, number);
    std::unique_ptr<data::MemTable> records;
    if (!src.Found || !src.Sar1 || !src.Sar2 ||
        data::ExtractDocumentRecords(&documents::PostedDocumentExtractor(), src.Year, src.Month,
                                     order ? kCustomerOrderDoc : kProformaDoc, *src.Sar1, *src.Sar2,
                                     true, &records, "", "", common::CurrentSession().CurrentUserNo,
                                     {}) < 1 ||
        !records) {
        f.ShowMessage789(notFound);
        return;
    }
    // The records are copied out first because they are walked twice: the header has to be in the
    // invoice before lines are added, wherever its record stands.
    std::vector<std::pair<int, std::vector<std::string>>> rows;
    for (records->First(); !records->Eof(); records->Next())
        rows.emplace_back(static_cast<int>(records->FieldByName("TipRec").AsLargeInt()),
                          SourceRowValues(records->FieldByName("SUD").AsString()));
    // Only the first header record counts. Without one the header and the currency stay as they
    // were, but the lines are still pulled.
    for (const auto& [tipRec, values] : rows)
        if (tipRec == pr::kHeader) {
            FillHeader(f, values, dateText);
            currency = core::Trim(pr::HeaderRow(pr::kHeader, 1, values).Valuta());
            break;
        }
    PulledLineOptions options;
    options.ServiceKind = true;
    options.ServiceName = true;
    // Only lines from an order carry its number, year and month; those of a proforma leave Order
    // unset.
    if (order)
        options.Order = PulledOrder{core::Trim(number), src.Year, src.Month};
    // Records of other kinds are passed over. DiscountFlg is only ever switched on here, so one
    // line that reports true is enough.
    for (const auto& [tipRec, values] : rows)
        if (pr::GoodsRow::IsKind(tipRec) || tipRec == pr::kService || tipRec == pr::kText ||
            tipRec == pr::kConsignment)
            if (AppendPulledLine(lines, tipRec, values, options))
                f.DiscountFlg = true;
}

// The sums of the lines of kinds 22, 23, 25 and 27 as the totals, and the base's totals routine.
void SourceTotals(TNewOtsFAFakt& f) {
    if (!f.TempCDS)
        return;
    data::DataSet& lines = *f.TempCDS;
    double sum = 0, dds = 0, total = 0;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const int sign = lines.FieldByName("Sign").AsInteger();
        // Other kinds stay out of the totals, among them the note line, which AppendSourceNoteLine
        // writes with Sign 24.
        if (sign != 22 && sign != 23 && sign != 25 && sign != 27)
            continue;
        sum += lines.FieldByName("Suma").AsFloat();
        dds += lines.FieldByName("DDS").AsFloat();
        total += lines.FieldByName("SumaDDS").AsFloat();
    }
    // The raw value counts ten-thousandths: 12.34 becomes 123400. Rounding is needed because a sum
    // of doubles may fall just under the whole number, and cutting it off would lose a unit.
    f.Sum = core::Currency::FromRaw(std::llround(sum * 10000));
    f.DDS = core::Currency::FromRaw(std::llround(dds * 10000));
    f.SumDDS = core::Currency::FromRaw(std::llround(total * 10000));
    f.CalcSum(false);
}

// Old documents in a foreign currency for a domestic deal: the lines at a rate that is asked.
void ConvertToLocalCurrency(TNewOtsFAFakt& f, const std::string& code) {
    Box("Проформа-фактурата е издадена във валута, а фактурата ще е в лева!");
    std::string name;
    // The result is not tested, as the name only completes the prompt below.
    common::KartNoToName("FBDATA", "Wid_Valuta", "text_text", code, name, true);
    double rate = 0;
    const std::string rateMask = MaskOr(common::CurrentSession().RateMask, "#,##0.00000");
    // A zero, an unreadable text or a value that is not finite asks again, so the lines are never
    // multiplied by zero.
    while (rate == 0) {
        const std::string answer =
            ui::InputBox("Въведете валутен курс", "на валута: " + code + " - " + name,
                         core::FormatFloat(rateMask, 1));
        const double r = core::ParseAmountDef(core::Trim(answer), 0);
        rate = std::isfinite(r) ? r : 0;
    }
    data::DataSet& lines = *f.TempCDS;
    lines.DisableControls();
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const std::string article = core::Trim(lines.FieldByName("Mat_Usl").AsString());
        // Lines without an article, such as text lines, keep their values.
        if (article.empty())
            continue;
        lines.Edit();
        // The price is rounded before the amount is worked out, so the line agrees with the price
        // it shows. At 2.00, rate 1.333 and two decimals the price is 2.67, and 10 pieces make
        // 26.70, not 26.66.
        const double price = InMask(PriceMask(), lines.FieldByName("EdCena").AsFloat() * rate);
        lines.FieldByName("EdCena").SetAsFloat(price);
        const double qty = lines.FieldByName("Kol1").AsFloat();
        // A line without quantity has nothing to multiply, so its own amount is converted at the
        // rate.
        const double suma = InMask(
            AmountMask(), qty != 0 ? qty * price : lines.FieldByName("Suma").AsFloat() * rate);
        lines.FieldByName("Suma").SetAsFloat(suma);
        double percent = 0;
        if (f.Fl_DDS) {
            std::string res;
            // Wath 300 marks a service, whose percent is in another table than an article's. If
            // the lookup fails the percent stays 0 and the line gets no VAT.
            const bool service = lines.FieldByName("Wath").AsInteger() == 300;
            if (common::KartNoToName("FBDATA", service ? "Usl" : "Mat", "PrDDS", article, res,
                                     true))
                percent = Number(res);
        }
        // Worked out from the rounded amount: 26.70 at 20 percent gives 5.34, and the line's total
        // is 32.04.
        const double vat = InMask(AmountMask(), suma * percent / 100);
        lines.FieldByName("DDS").SetAsFloat(vat);
        lines.FieldByName("SumaDDS").SetAsFloat(InMask(AmountMask(), suma + vat));
        lines.Post();
    }
    lines.EnableControls();
}

// The order's register row: its date and customer.
struct OrderHead {
    bool Found = false;
    std::string Date; // as stored
    std::string Customer;
};

OrderHead ReadOrderHead(const std::string& number) {
    OrderHead h;
    std::string res;
    if (common::KartNoToName("FBDATA", "F_Zaiavki", "Data,NCust", number, res, true)) {
        h.Found = true;
        h.Date = FieldOf(res, 0);
        // Trimmed because AskSourceNumber compares it directly with the trimmed customer of the
        // invoice.
        h.Customer = core::Trim(FieldOf(res, 1));
    }
    return h;
}

// The order's ordered and delivered quantities: nothing when they could not be read.
struct OrderProgress {
    int Year = 0, Month = 0;
    double Ordered = 0, Delivered = 0;
};

std::optional<OrderProgress> ReadOrderProgress(const std::string& number) {
    std::string res;
    // The query also returns ZSt and DSt, but only the four fields named after it come back, so
    // the ordered quantity is at index 2 and the delivered one at index 3.
    if (!common::ServerSqlFields(
            "SELECT God, Mes, SUM(ZKol) AS ZKol, SUM(ZSt) AS ZSt, SUM(DKol) AS DKol, SUM(DSt) AS "
            "DSt FROM ZAIAVENIKOL WHERE NDoc = :n GROUP BY God, Mes",
            {{"n", data::Value(number)}}, "God,Mes,ZKol,DKol", res) ||
        res.empty())
        return std::nullopt;
    OrderProgress p;
    p.Year = core::TryStrToInt(core::Trim(FieldOf(res, 0))).value_or(0);
    p.Month = core::TryStrToInt(core::Trim(FieldOf(res, 1))).value_or(0);
    // Both sums go through the same mask because the caller tests them for equality; they are
    // compared at the mask's decimals, not as raw doubles.
    p.Ordered = common::RoundUpByMask(QuantityMask(), Number(FieldOf(res, 2)));
    p.Delivered = common::RoundUpByMask(QuantityMask(), Number(FieldOf(res, 3)));
    return p;
}

std::string Joined(const ui::StringList& list) {
    std::string text;
    for (int i = 0; i < list.Count(); ++i)
        text += (i > 0 ? "\r\n" : "") + list[i];
    return text;
}

} // namespace
} // namespace invoice_from_source

using namespace invoice_from_source;

// Whole entries are compared: adding "15" to "12,15" changes nothing, while adding "5" gives
// "12,15,5". The number should come trimmed, since only the entries of the list are trimmed here.
std::string AddToSourceList(const std::string& list, const std::string& number) {
    if (core::Trim(list).empty())
        return number;
    for (const std::string& n : core::Split(list, ','))
        if (core::Trim(n) == number)
            return list;
    return list + "," + number;
}

// Another kind of form or of source is left untouched without a message. The last argument is not
// used.
void PullInvoiceSourceLines(documents::TFmCust_M& form, const std::string& number,
                            data::DataSet& lines, const std::string& dateText,
                            std::string& currency, int sourceKind, bool) {
    auto* f = dynamic_cast<TNewOtsFAFakt*>(&form);
    if (f == nullptr)
        return;
    if (sourceKind != kInvoiceFromOrder && sourceKind != kInvoiceFromProforma)
        return;
    PullInto(*f, number, lines, dateText, currency, sourceKind);
}

// The second function tells whether a form is one this pull can serve, by the same cast the pull
// itself makes.
void RegisterInvoiceSourcePulls() {
    documents::RegisterSourcePull("TNewOtsFAFakt", &PullInvoiceSourceLines,
                                  [](const documents::TFmCust_M& form) {
                                      return dynamic_cast<const TNewOtsFAFakt*>(&form) != nullptr;
                                  });
}

void TNewOtsFAFakt::BindSourceHandlers() {
    // On the source bar, beside the firm's name.
    PoProformaBtn.SetVisible(true);
    SpeedButton3.SetVisible(true);
    // Both buttons share one handler, which tells them apart by the sender's Tag; that Tag must
    // therefore hold the source kind.
    PoProformaBtn.OnClick = [this](ui::Component& s) { PoProformaBtnClick(s); };
    SpeedButton3.OnClick = [this](ui::Component& s) { PoProformaBtnClick(s); };
    PBtn.OnClick = [this](ui::Component&) { PBtnClick(); };
    PoFakt.OnEnter = [this](ui::Component&) { PoFaktEnter(); };
    PoFakt.OnExit = [this](ui::Component&) { PoFaktExit(); };
    PoFakt.OnDblClick = [this](ui::Component&) { PoFaktDblClick(); };
    PoFakt.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { PoFaktKeyUp(key); };
}

void TNewOtsFAFakt::PoProformaBtnClick(ui::Component& Sender) {
    // Kept in the form because the pull and the order hooks read it later in the same click.
    TG = Sender.Tag();
    const bool order = TG == kInvoiceFromOrder;
    if (order)
        LPoProf.SetCaption("По Заявка №");
    std::string number, sourceDate, currency;
    if (!AskSourceNumber(order, number, sourceDate))
        return;
    // The steps that follow use TempCDS without testing it.
    if (!TempCDS)
        return;

    LPoProfN.SetCaption(AddToSourceList(core::Trim(LPoProfN.Caption()), number));
    // The lines the pull adds follow these.
    const int linesBefore = PullSourceLines(number, sourceDate, currency);
    Edit1.Clear();
    edit2.Clear();
    Edit3.Clear();

    // Read after the pull, because FillHeader has put the source's date in this field. Without a
    // readable date nothing is converted.
    const auto sch = core::TryStrToDate(core::Trim(SchDate.Text()));
    const std::string local = core::Trim(common::CurrentSession().Nastr_4_802_700_5);
    // The source's currency, whatever the invoice's currency field now shows.
    if (core::Trim(Sdel.Text()) != "2" && !core::Trim(currency).empty() &&
        core::Trim(currency) != local && sch && sch->value < core::EncodeDate(2007, 1, 1).value)
        ConvertToLocalCurrency(*this, core::Trim(currency));

    // Comes after the conversion, so the rates are applied to the pulled lines only and not to any
    // that the hook loads.
    LoadSourceOrderLines(number, linesBefore);
    if (LineCount() > 0)
        AppendSourceNoteLine(order, number);
    // PullSourceLines has shown and cleared its own errors, so those still in SLErr come from the
    // later steps.
    ReportSourceErrors();
}

// The proforma's or the order's number (and date): asked until one is given; an order of
// another customer or one already fulfilled is refused. False when the click stops here.
bool TNewOtsFAFakt::AskSourceNumber(bool order, std::string& number, std::string& sourceDate) {
    const std::string customer = core::Trim(edID.Text());
    for (;;) {
        bool confirmed = false;
        number.clear();
        if (order) {
            // A number already held in Nom is taken without a prompt, but still goes through the
            // checks on customer and quantities.
            if (!core::Trim(Nom).empty()) {
                number = core::Trim(Nom);
                confirmed = true;
            } else {
                auto prompt = ui::MakeForm<common::TFormNumber>();
                prompt->ZHGod = ZGod;
                prompt->ZHMes = ZMes;
                prompt->ZHLPFL = true;
                prompt->CustFlt = customer;
                prompt->HLPInd = 1;
                prompt->TopL.SetCaption(LPoProf.Caption());
                prompt->TableName = "F_Zaiavki";
                prompt->RetFlds = "NDoc"; // the typed number is looked up by its own field
                // The typed number counts only when the prompt closed with OK.
                confirmed = prompt->ShowModal() == ui::mrOk;
                if (confirmed)
                    number = core::Trim(prompt->NomT.Text());
            }
            if (confirmed && !number.empty()) {
                const OrderHead head = ReadOrderHead(number);
                // An order that is not found passes here and is reported by the pull. An invoice
                // without a customer accepts any order.
                if (head.Found && !customer.empty() && head.Customer != customer) {
                    ui::ShowPlainMessage("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!"
                                         "ВНИМАНИЕ!\r\nКлиентът по избраната заявка не отговаря "
                                         "на този във фактурата!!!");
                    return false;
                }
                sourceDate = head.Date;
                // When the quantities cannot be read, the order is not refused and ZGod and ZMes
                // keep their former values.
                if (const auto progress = ReadOrderProgress(number)) {
                    // Ordered 10 and delivered 10 is refused; ordered 10 and delivered 7 goes on.
                    if (progress->Ordered == progress->Delivered) {
                        ui::ShowMessageDialog("Тази заявка вече е изпълнена !!!", ui::mtError, "",
                                              {ui::mbNo});
                        return false;
                    }
                    // Kept for the hook that loads the order's lines and for the next prompt,
                    // which starts from them.
                    ZGod = progress->Year;
                    ZMes = progress->Month;
                }
            }
        } else {
            std::string res;
            confirmed = reporting::AskProformaNumber("Проформа-фактура", res, true);
            if (confirmed) {
                // The answer holds the number and the date with a zero character between them. If
                // the second part is missing the date is empty, and the pull uses today's.
                const auto parts = core::Split(res, '\0');
                number = parts.empty() ? std::string() : core::Trim(parts[0]);
                sourceDate = parts.size() > 1 ? parts[1] : std::string();
            }
        }
        if (!confirmed)
            return false;
        if (!number.empty())
            return true;
        // Reached when the prompt was confirmed with an empty number; the loop then asks again.
        ui::ShowPlainMessage("Не е въведен номер " + LPoProf.Caption());
        if (order && !core::Trim(Nom).empty())
            return false;
    }
}

// The source's lines pulled silently, the counters chosen, the pull's errors shown; returns the
// count of lines before the pull.
int TNewOtsFAFakt::PullSourceLines(const std::string& number, const std::string& sourceDate,
                                   std::string& currency) {
    int linesBefore = 0;
    {
        // Lasts to the end of this block, so it covers the pull, the choice of counter and the
        // error box alike.
        SilentScope silent(*this);
        SLErr.Clear();
        // Must be taken before the pull, because LoadSourceOrderLines uses it to tell the earlier
        // lines from the new ones.
        linesBefore = TempCDS->RecordCount();
        // Today is the date of the invoice unless setting 4017 is on and the source's date can be
        // read.
        std::string dateText = core::FormatDateTime("dd.mm.yyyy", core::Date());
        if (common::ReadBoolSetting(1, 703, 789, 4017))
            if (const auto d = DateOfText(sourceDate))
                dateText = Dotted(*d);
        documents::PullLinesFromSourceDocument(*this, number, *TempCDS, dateText, currency, TG,
                                               false);
        // Tested after the pull, which may have filled in the deal. Cnt2 is chosen for deal "2"
        // under setting 4009, or for any deal under 3010, and only while visible; otherwise Cnt1
        // is.
        if (common::ReadBoolSetting(1, 703, 789, 4009) && core::Trim(Sdel.Text()) == "2" &&
            Cnt2.Visible()) {
            Cnt2Click();
            Cnt2.SetChecked(true);
        } else if (common::ReadBoolSetting(1, 703, 789, 3010) && Cnt2.Visible()) {
            Cnt2Click();
            Cnt2.SetChecked(true);
        } else {
            Cnt1Click();
            Cnt1.SetChecked(true);
        }
        if (SLErr.Count() > 0) {
            Box(std::string(kReconfirm) + "\r\n" + Joined(SLErr));
            if (edID.CanFocus())
                edID.SetFocus();
            // Emptied once shown, so ReportSourceErrors does not show the same errors again.
            SLErr.Clear();
        }
        // Has to follow the pull, because FillHeader empties ENDoc.
        if (common::ReadBoolSetting(1, 703, 789, 3020))
            ENDoc.SetText(number);
    }
    return linesBefore;
}

// The order's shortage checked, or its lines loaded after the pulled ones; the totals follow.
void TNewOtsFAFakt::LoadSourceOrderLines(const std::string& number, int linesBefore) {
    TempCDS->DisableControls();
    try {
        const TradeHooks& hooks = GetTradeHooks();
        // The setting chooses between checking the shortage and loading the lines; the two never
        // run together. A hook that is not set is passed over.
        if (common::ReadBoolSetting(1, 703, 789, 612)) {
            if (hooks.CheckOrderShortage)
                hooks.CheckOrderShortage(number, core::Trim(edID.Text()), TG, *this);
        } else if (hooks.LoadOrderLinesIntoDocument) {
            // An accounting date that cannot be read is replaced by today's.
            core::DateTime date = core::Date();
            if (const auto d = core::TryStrToDate(core::Trim(SchDate.Text())))
                date = *d;
            hooks.LoadOrderLinesIntoDocument(*TempCDS, ZGod, ZMes, TG, Fl_DDS, date,
                                             core::Trim(edID.Text()), number, this, linesBefore);
        }
        // KlOtsExit may change the flag, so the value the pull and the hook left is put back after
        // it.
        const bool discountWas = DiscountFlg;
        KlOtsExit();
        DiscountFlg = discountWas;
    } catch (...) {
        // Lines may already have been added when something throws, so the totals are brought up to
        // date and the controls switched on again before the error goes on.
        SourceTotals(*this);
        TempCDS->EnableControls();
        throw;
    }
    // Comes after KlOtsExit so that the totals take in its changes, and before the controls are
    // enabled because it steps through all the lines.
    SourceTotals(*this);
    TempCDS->EnableControls();
}

// The text line that names the source under the pulled lines.
void TNewOtsFAFakt::AppendSourceNoteLine(bool order, const std::string& number) {
    std::string text;
    if (order) {
        std::string prefix = common::GetNastr(1, 703, 789, 3035);
        if (core::Trim(prefix).empty())
            prefix = "По Заявка №:";
        // The order is read again for its date, which is not passed in. An unreadable date leaves
        // nothing after "От".
        const auto d = DateOfText(ReadOrderHead(number).Date);
        text = prefix + number + " От " + (d ? Dotted(*d) : std::string());
        // Adds the purchase-order number kept by PBtnClick: order 125 with number 77 ends in
        // "(P.O:77)".
        if (CuOrdFl)
            text += " (P.O:" + POr + ")";
    } else {
        text = "По проформа-фактура N:" + number;
    }
    TempCDS->Append();
    TempCDS->FieldByName("Text").SetAsString(text);
    // Zeros are written so that the numeric fields of the note are not left empty. The totals have
    // already been taken by now, and its Sign keeps it out of later ones.
    for (const char* field : {"Kol1", "Kol2", "EdCena", "Suma", "DDS", "SumaDDS"})
        TempCDS->FieldByName(field).SetAsFloat(0);
    TempCDS->FieldByName("Sign").SetAsInteger(24);
    TempCDS->FieldByName("Wath").SetAsInteger(400);
    TempCDS->Post();
}

// The header's codes rechecked after a clean pull, or the pull's errors shown.
void TNewOtsFAFakt::ReportSourceErrors() {
    if (SLErr.Count() == 0) {
        if (CheckHeaderCodes() > 0) {
            Box(kReconfirm);
            if (edID.CanFocus())
                edID.SetFocus();
        }
        // Comes after the focus on the customer, so this field wins when its Tag is 1000 and it is
        // still empty.
        if (edPoluEGN.Tag() == 1000 && core::Trim(edPoluEGN.Text()).empty() && edPoluEGN.CanFocus())
            edPoluEGN.SetFocus();
    } else {
        Box(Joined(SLErr));
        if (edID.CanFocus())
            edID.SetFocus();
    }
}

void TNewOtsFAFakt::PBtnClick() {
    auto dialog = ui::MakeForm<documents::TPorFrm>();
    // The earlier values are offered only after the dialog was once closed with OK; until then it
    // opens as it was made.
    if (Zaiavka) {
        dialog->PorEd.SetText(POr);
        dialog->PorDt.SetText(PorData);
        dialog->SRNom.SetText(SrNm);
    }
    // Any other way of closing keeps the former values and leaves Zaiavka as it was.
    if (dialog->ShowModal() == ui::mrOk) {
        Zaiavka = true;
        POr = dialog->PorEd.Text();
        PorData = dialog->PorDt.Text();
        SrNm = dialog->SRNom.Text();
    }
}

} // namespace sales
