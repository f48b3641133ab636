// The consignment protocol filled from customer orders.
#include "sales/ProtocolPull.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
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
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceSourceCommon.h"
#include "sales/PulledLines.h"
#include "sales/TOtsProt.h"
#include "sales/TradeHooks.h"
#include "sales/posting/ProformaRowViews.h"
#include "sales/posting/ProtocolPosting.h"
#include "sales/posting/ProtocolRowViews.h"

namespace sales {

namespace protocol_pull {
namespace {

namespace prows = proforma_rows;
using source::FieldOf;
using source::Number;

// The header of a source's stored values.
prows::HeaderRow HeaderOf(const std::vector<std::string>& values) {
    return prows::HeaderRow(prows::kHeader, 1, values);
}

constexpr const char* kCaption = "PELVA '98";
// The first is the source kind this pull accepts, the second the document kind under which the
// order's records are extracted; they are not interchangeable.
constexpr int kOrderKind = 444;
constexpr int kOrderDoc = 610;
// The most times the rate question is asked again before the pull gives up on the conversion.
constexpr int kMaxRateQuestions = 100;

// Keeps the formatting and rounding below working when the session has no mask of its own.
std::string MaskOr(const std::string& mask, const char* fallback) {
    return mask.empty() ? fallback : mask;
}

// "dd.MM.yyyy" of an ISO date; other texts as they are.
std::string DottedDate(const std::string& text) {
    const std::string t = core::Trim(text);
    // "2024-03-05" and "2024-03-05 10:00" both give "05.03.2024"; what follows the tenth character
    // is dropped.
    if (t.size() >= 10 && t[4] == '-' && t[7] == '-')
        return t.substr(8, 2) + "." + t.substr(5, 2) + "." + t.substr(0, 4);
    return t;
}

// The header of the order into the window; the number stays empty.
void FillHeader(TOtsProt& f, const std::vector<std::string>& h, const std::string& date) {
    // Everything is cleared first so that no value of an earlier customer or order stays in a
    // field the new order leaves blank.
    for (ui::Edit* e :
         {&f.edID,  &f.edNm,   &f.edCity,     &f.edAddr,     &f.edPhon,    &f.edBank, &f.edBankS,
          &f.edMOL, &f.edpolu, &f.edpoluPass, &f.edpoluAddr, &f.edPoluEGN, &f.edDanN, &f.edBULStat,
          &f.ENDoc, &f.Sdel,   &f.NachPl,     &f.edValuta,   &f.LVal,      &f.edprice})
        e->Clear();
    for (ui::MaskEdit* d : {&f.SchDate, &f.MaskEditd, &f.SrokPL})
        d->Clear();
    const prows::HeaderRow hv = HeaderOf(h);
    f.edID.SetText(hv.CustId());
    // The exit handlers are called by hand after each value, as if the user had typed it and left
    // the field. The customer comes first, and the order's own values are written after its
    // handler has run.
    f.edIDExit(&f.edID);
    // Both dates are the one the caller passes, not the date of the order.
    f.SchDate.SetText(date);
    f.SchDateExit();
    f.MaskEditd.SetText(date);
    f.MaskEditdExit();
    // A blank value is not written and its handler not run, so whatever the steps above put in the
    // field stays.
    if (!core::Trim(hv.Sdel()).empty()) {
        f.Sdel.SetText(hv.Sdel());
        f.SdelExit();
    }
    if (!core::Trim(hv.NachPl()).empty()) {
        f.NachPl.SetText(hv.NachPl());
        f.NachPlExit();
    }
    source::FillCurrencyAndPriceList(f, hv);
    // Cleared a second time, after the handlers and the currency step, so that the number is empty
    // whatever they did.
    f.ENDoc.Clear();
}

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string TodayText() {
    const auto d = core::DecodeDate(core::Date());
    return TwoDigits(d.day) + "." + TwoDigits(d.month) + "." + std::to_string(d.year);
}

// Prices and amounts of an order in an old currency turned into leva at the rate asked.
void ConvertOldCurrency(TOtsProt& f, const std::string& currency) {
    // Warns, asks for the rate and then rewrites price, amount, VAT and total of the lines in
    // place. PozaiavkaClick decides whether the conversion applies; nothing here checks the
    // currency or the date.
    ui::ShowMessageDialog("Проформа-фактурата е издадена във валута, а фактурата ще е в лева!",
                          ui::mtWarning, kCaption, {ui::mbOK});
    std::string name;
    common::KartNoToName("FBDATA", "Wid_Valuta", "text_text", currency, name, true);
    const auto& s = common::CurrentSession();
    const std::string rateMask = MaskOr(s.RateMask, "#,##0.00000");
    const std::string first = core::FormatFloat(rateMask, 1);
    double rate = 0;
    // A rate of 0 means there is no usable answer yet. Cancelling puts the proposed text back, so
    // it counts as the rate 1; an unreadable answer or a typed 0 brings the question up again.
    for (int asked = 0; rate == 0 && asked < kMaxRateQuestions; ++asked) {
        std::string answer = first;
        if (!ui::InputQuery("Въведете валутен курс", "на валута: " + currency + " - " + name,
                            answer))
            answer = first;
        const double r = core::ParseAmountDef(core::Trim(answer), 0);
        // The amount parser can hand back its own not-a-number marker, which is folded into 0
        // together with infinities so that the loop asks again.
        rate = r == core::kNotANumber || !std::isfinite(r) ? 0 : r;
    }
    // Reached when the questions ran out; at rate 1 the lines are only rounded.
    if (rate == 0)
        rate = 1;
    const std::string priceMask = MaskOr(s.PriceMask, "#,##0.00");
    const std::string amountMask = MaskOr(s.AmountMask, "#,##0.00");
    // Rounds by formatting with the mask and reading the text back, so the stored value is the one
    // the user sees. If the text cannot be read, the unrounded value is kept.
    auto shown = [](const std::string& mask, double v) {
        std::string t = core::FormatFloat(mask, v);
        return core::ParseAmountDef(t, v);
    };
    data::DataSet& lines = *f.TempCDS;
    lines.DisableControls();
    for (lines.First(); !lines.Eof(); lines.Next()) {
        // Lines without an article or service code, such as texts, have nothing to convert.
        if (core::Trim(lines.FieldByName("Mat_Usl").AsString()).empty())
            continue;
        lines.Edit();
        const double price = shown(priceMask, lines.FieldByName("EdCena").AsFloat() * rate);
        lines.FieldByName("EdCena").SetAsFloat(price);
        const double qty = lines.FieldByName("Kol1").AsFloat();
        // The amount is built from the rounded price so that price times quantity agrees on the
        // document: 10.33 at 1.95583 gives 20.20, and 3 pieces give 60.60, where converting the
        // total directly would give 60.61. Without a quantity the old amount itself is converted.
        const double amount =
            shown(amountMask, qty != 0 ? price * qty : lines.FieldByName("Suma").AsFloat() * rate);
        lines.FieldByName("Suma").SetAsFloat(amount);
        double vatRate = 0;
        // PrDDS is a percentage: 20 on an amount of 60.60 gives a VAT of 12.12 and a total of
        // 72.72. With Fl_DDS off the rate stays 0. Wath 300 marks a service, whose rate is looked
        // up in Usl instead of Mat.
        if (f.Fl_DDS) {
            const bool isService = lines.FieldByName("Wath").AsInteger() == 300;
            std::string res;
            common::KartNoToName("DBKart", isService ? "Usl" : "Mat", "PrDDS",
                                 lines.FieldByName("Mat_Usl").AsString(), res, true);
            vatRate = Number(res) / 100;
        }
        const double vat = shown(amountMask, amount * vatRate);
        lines.FieldByName("DDS").SetAsFloat(vat);
        lines.FieldByName("SumaDDS").SetAsFloat(shown(amountMask, amount + vat));
        lines.Post();
    }
    lines.EnableControls();
}

// The order's date in its register, "dd.MM.yyyy".
std::string OrderDate(const std::string& number) {
    // An empty text when the server does not answer; the reference line is then written without a
    // date.
    std::string res;
    if (!common::ServerSqlFields("SELECT Data FROM F_Zaiavki WHERE NDoc = :n",
                                 {{"n", data::Value(number)}}, "Data", res))
        return {};
    return DottedDate(FieldOf(res, 0));
}

void ShowCollected(TOtsProt& f) {
    if (f.SLErr.Count() == 0)
        return;
    // The window's message list is sorted and holds each message once.
    std::vector<std::string> messages;
    for (int i = 0; i < f.SLErr.Count(); ++i)
        messages.push_back(f.SLErr[i]);
    // The sort has to come before the next step, because unique drops only neighbouring repeats.
    std::sort(messages.begin(), messages.end());
    messages.erase(std::unique(messages.begin(), messages.end()), messages.end());
    std::string text;
    for (std::size_t i = 0; i < messages.size(); ++i)
        text += (i > 0 ? "\r\n" : "") + messages[i];
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
    if (f.edID.CanFocus())
        f.edID.SetFocus();
}

} // namespace
} // namespace protocol_pull

// Nothing comes back both when the server fails and when the order has no rows, so the caller
// cannot tell these apart. The values are read by position in the field list: year, month,
// ordered, delivered.
std::optional<OrderDelivery> ReadOrderDelivery(const std::string& number) {
    std::string res;
    if (!common::ServerSqlFields("SELECT God, Mes, SUM(ZKol) AS ZKol, SUM(ZSt) AS ZSt, SUM(DKol) "
                                 "AS DKol, SUM(DSt) AS DSt FROM ZaiaveniKol WHERE NDoc = :n "
                                 "GROUP BY God, Mes ORDER BY God, Mes",
                                 {{"n", data::Value(number)}}, "God,Mes,ZKol,DKol", res) ||
        res.empty())
        return std::nullopt;
    namespace pp = protocol_pull;
    const std::string mask = pp::MaskOr(common::CurrentSession().QuantityMask, "#,##0.000");
    OrderDelivery d;
    // Both sums go through the same rounding by the quantity mask before they are compared, since
    // they are floating-point values.
    d.Fulfilled = common::RoundUpByMask(mask, pp::Number(pp::FieldOf(res, 2))) ==
                  common::RoundUpByMask(mask, pp::Number(pp::FieldOf(res, 3)));
    // An unreadable year or month becomes 0.
    d.Year = core::TryStrToInt(core::Trim(pp::FieldOf(res, 0))).value_or(0);
    d.Month = core::TryStrToInt(core::Trim(pp::FieldOf(res, 1))).value_or(0);
    return d;
}

std::string OrderReferenceText(const std::string& prefix, const std::string& number,
                               const std::string& orderDate) {
    // With a blank prefix, number 17 of 05.03.2024 gives "По Заявка №:17 От 05.03.2024". A
    // configured prefix is used untrimmed, so a space at its end is kept.
    const std::string p = core::Trim(prefix).empty() ? "По Заявка №:" : prefix;
    return p + number + " От " + orderDate;
}

// Looks the order up in its register, extracts its stored records by the period and the two Sar
// numbers found there, fills the header and appends the lines. An order that cannot be found or
// extracted is reported through ShowMessage788 and leaves window, lines and currency as they were.
void PullProtocolSourceLines(documents::TFmCust_M& form, const std::string& number,
                             data::DataSet& lines, const std::string& dateText,
                             std::string& currency, int sourceKind, bool) {
    namespace pp = protocol_pull;
    auto* f = dynamic_cast<TOtsProt*>(&form);
    if (f == nullptr || sourceKind != pp::kOrderKind)
        return;
    const std::string n = core::Trim(number);
    const std::string notFound = "Не е намерена информация за заявка/проформа-фактура " + n;
    std::string res;
    if (!common::ServerSqlFields("SELECT Godina, Mesec, Sar1, Sar2, Used, NDoc, Data FROM "
                                 "F_Zaiavki WHERE NDoc = :n",
                                 {{"n", data::Value(n)}}, "Godina,Mesec,Sar1,Sar2,Used,NDoc,Data",
                                 res) ||
        res.empty()) {
        f->ShowMessage788(notFound);
        return;
    }
    const int year = static_cast<int>(pp::Number(pp::FieldOf(res, 0)));
    const int month = static_cast<int>(pp::Number(pp::FieldOf(res, 1)));
    const auto sar1 = core::TryStrToInt64(core::Trim(pp::FieldOf(res, 2)));
    const auto sar2 = core::TryStrToInt64(core::Trim(pp::FieldOf(res, 3)));
    std::unique_ptr<data::MemTable> records;
    // Without both Sar numbers the records cannot be located, so it is treated like an order that
    // is not found.
    if (!sar1 || !sar2 ||
        data::ExtractDocumentRecords(&documents::PostedDocumentExtractor(), year, month,
                                     pp::kOrderDoc, *sar1, *sar2, true, &records, "", "",
                                     common::CurrentSession().CurrentUserNo, {}) < 1 ||
        !records) {
        f->ShowMessage788(notFound);
        return;
    }
    // The records are copied out first because they are gone through twice: the header must be in
    // the window before the lines are appended, wherever it stands among the records.
    std::vector<std::pair<int, std::vector<std::string>>> rows;
    for (records->First(); !records->Eof(); records->Next())
        rows.emplace_back(static_cast<int>(records->FieldByName("TipRec").AsLargeInt()),
                          SourceRowValues(records->FieldByName("SUD").AsString()));
    // Spans both passes, so it also covers the exit handlers that FillHeader calls.
    const documents::TFmCust_M::SilentScope silent(*f);
    for (const auto& [tipRec, values] : rows)
        if (tipRec == proforma_rows::kHeader) {
            pp::FillHeader(*f, values, dateText);
            // Handed back to the click handler, which decides by it about the conversion. It stays
            // unchanged when there is no header; the first header ends the search.
            currency = pp::HeaderOf(values).Valuta();
            break;
        }
    // The protocol's lines keep to the stock account path and the discounts.
    PulledLineOptions options;
    options.Full = false;
    options.ServiceKind = true;
    for (const auto& [tipRec, values] : rows) {
        const bool goods = proforma_rows::GoodsRow::IsKind(tipRec);
        // Record kinds other than goods, service and text are passed over. The discount flag is
        // only raised here, so one line that reports a discount is enough to keep it on.
        if ((goods || tipRec == proforma_rows::kService || tipRec == proforma_rows::kText) &&
            AppendPulledLine(lines, tipRec, values, options))
            f->DiscountFlg = true;
    }
}

// Has to run before the first pull: PozaiavkaClick does not call the function above directly but
// goes through documents::PullLinesFromSourceDocument. The predicate ties the entry to windows
// that really are a TOtsProt.
void RegisterProtocolPulls() {
    documents::RegisterSourcePull("TOtsProt", &PullProtocolSourceLines,
                                  [](const documents::TFmCust_M& form) {
                                      return dynamic_cast<const TOtsProt*>(&form) != nullptr;
                                  });
}

// Asks for an order, pulls its header and lines, converts an old currency where needed, completes
// the lines and adds a text line that names the order. Further orders can be added by clicking
// again.
void TOtsProt::PozaiavkaClick() {
    namespace pp = protocol_pull;
    TG = Pozaiavka.Tag();
    if (!TempCDS)
        return;
    // The order: only a number confirmed with "ОК" is pulled.
    std::string number;
    // Repeats only after an empty number was confirmed; each turn opens a new prompt. Leaving it
    // without confirming ends the click before the document is touched.
    for (;;) {
        auto prompt = ui::MakeForm<common::TFormNumber>();
        prompt->ZHGod = ZGod;
        prompt->ZHMes = ZMes;
        prompt->ZHLPFL = true;
        prompt->CustFlt = core::Trim(edID.Text());
        prompt->HLPInd = 1;
        prompt->TopL.SetCaption("По заявка");
        prompt->TableName = "F_Zaiavki";
        prompt->RetFlds = "NDoc"; // the typed number is looked up by its own field
        const int result = prompt->ShowModal();
        const std::string typed = core::Trim(prompt->NomT.Text());
        if (result != ui::mrOk)
            return;
        if (typed.empty()) {
            ui::ShowPlainMessage("Не е въведен номер заявка");
            continue;
        }
        // An order without delivery data is still pulled; ZGod and ZMes then keep their former
        // values, which the completion step below receives.
        if (const auto delivery = ReadOrderDelivery(typed)) {
            ZGod = delivery->Year;
            ZMes = delivery->Month;
            if (delivery->Fulfilled &&
                ui::ShowMessageDialog("Тази заявка вече е изпълнена !!!", ui::mtError, "",
                                      {ui::mbNo}) == ui::mrNo)
                return;
        }
        number = typed;
        break;
    }

    auto& s = common::CurrentSession();
    std::string currency;
    // The lines the pull adds follow these.
    int linesBefore = 0;
    {
        const SilentScope silent(*this);
        // The caption lists the orders already pulled. While it is blank this is the first pull
        // and the lines in the window are thrown away; later pulls add to them.
        if (core::Trim(LPoProfN.Caption()).empty())
            TempCDS->EmptyTable();
        // Emptied here so that the count after the pull covers this order alone.
        SLErr.Clear();
        // Taken after the emptying: 0 on a first pull, 4 when an earlier order left 4 lines. The
        // completion step gets it to know where the new lines begin.
        linesBefore = TempCDS->RecordCount();
        documents::PullLinesFromSourceDocument(*this, number, *TempCDS, pp::TodayText(), currency,
                                               pp::kOrderKind, false);
        if (SLErr.Count() > 0) {
            ui::ShowPlainMessage("Препотвърдете документа поради открити грешки!");
            if (edID.CanFocus())
                edID.SetFocus();
        }
        // Must follow the pull, because FillHeader clears ENDoc.
        if (common::ReadBoolSetting(1, 703, 789, 3020))
            ENDoc.SetText(number);
    }
    Edit1.Clear();
    edit2.Clear();
    Edit3.Clear();

    const std::string deal = core::Trim(Sdel.Text());
    const std::string order = core::Trim(currency);
    // Converts only for a deal other than 2, with an accounting date before 1 January 2007 and an
    // order currency that is filled and differs from the one in the settings.
    if (deal != "2" && !order.empty() && order != core::Trim(s.Nastr_4_802_700_5) &&
        AccountingDate().value < core::EncodeDate(2007, 1, 1).value)
        pp::ConvertOldCurrency(*this, order);

    // The lines become the protocol's goods lines and the totals are recomputed whether or not
    // their completion succeeds.
    auto finish = [this] {
        data::DataSet& lines = *TempCDS;
        for (lines.First(); !lines.Eof(); lines.Next()) {
            const auto sign = lines.FieldByName("Sign").AsInteger();
            // Only these four signs are turned into the protocol's goods sign; other lines keep
            // theirs. The totals are computed after the change, so they see the new signs.
            if (sign == 22 || sign == 23 || sign == 25 || sign == 27) {
                lines.Edit();
                lines.FieldByName("Sign").SetAsInteger(protocol_rows::kGoods);
                lines.Post();
            }
        }
        CalcSum(false);
        lines.EnableControls();
    };
    TempCDS->DisableControls();
    try {
        // The hook may be unset; then the lines stay as pulled and only KlOtsExit runs.
        if (const auto& complete = GetTradeHooks().LoadOrderLinesIntoDocument)
            complete(*TempCDS, ZGod, ZMes, pp::kOrderKind, Fl_DDS, AccountingDate(),
                     core::Trim(edID.Text()), number, this, linesBefore);
        KlOtsExit();
    } catch (...) {
        // Also run on a throw, so that the controls disabled above are enabled again before the
        // exception goes on.
        finish();
        throw;
    }
    finish();

    // Without lines there is no reference text and the order is not noted in the caption, so the
    // next pull still counts as a first one.
    if (LineCount() > 0) {
        TempCDS->Last();
        TempCDS->Append();
        TempCDS->FieldByName("Sign").SetAsInteger(protocol_rows::kText);
        TempCDS->FieldByName("Wath").SetAsInteger(400);
        TempCDS->FieldByName("Text").SetAsString(
            OrderReferenceText(common::GetNastr(1, 703, 789, 3035), number, pp::OrderDate(number)));
        TempCDS->Post();
        const std::string pulled = core::Trim(LPoProfN.Caption());
        // Order 17 followed by 18 leaves "17,18".
        LPoProfN.SetCaption(pulled.empty() ? number : pulled + "," + number);
    }
    // Left to the end so that messages collected after the pull are shown as well.
    pp::ShowCollected(*this);
}

} // namespace sales
