// The second sales invoice made from a proforma.
#include "sales/SecondInvoiceProforma.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/SettingChecks.h"
#include "common/Settings.h"
#include "common/TFormNumber.h"
#include "documents/DocumentServices.h"
#include "documents/RoundingSpread.h"
#include "documents/SourcePulls.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceRecordSet.h"
#include "sales/ProformaPull.h"
#include "sales/RecordSetLine.h"
#include "sales/TFAFakt.h"
#include "sales/TFmMenuForFakt.h"

namespace sales {

// File-local helpers, named apart from the other sources of the unity batch.
namespace second_invoice_proforma {
namespace {

constexpr const char* kCaption = "PELVA '98";
constexpr const char* kReconfirm = "Препотвърдете документа поради открити грешки!";
// Rate prompts before the import is given up: the box is asked again while the rate is not
// above zero.
constexpr int kMaxRatePrompts = 100;

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// A session may have no mask set; the fallback then supplies the decimals that the rounding and
// the prompts need.
std::string Mask(const std::string& mask, const char* fallback) {
    return mask.empty() ? fallback : mask;
}

// Pads day and month for the import date: 7 gives "07" and 12 stays "12".
std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The #0-separated values of a catalogue row.
std::string FieldOf(const std::string& joined, std::size_t i) {
    // An index past the last part gives an empty string, so a catalogue row with fewer values than
    // asked for does no harm.
    const auto parts = core::Split(joined, '\0');
    return i < parts.size() ? parts[i] : std::string();
}

// Unreadable text, a non-finite value and the unreadable mark all become 0, so callers cannot tell
// them from a real zero.
double NumberOf(const std::string& text) {
    const double v = core::ParseAmountDef(core::Trim(text), 0);
    return std::isfinite(v) && v != core::kNotANumber ? v : 0;
}

// The article's name and VAT rate (percent) from its catalogue.
struct Article {
    std::string Name;
    // A percentage such as 20, not a fraction: each user divides by 100.
    double VatRate = 0;
};
Article ReadArticle(const std::string& catalogue, const std::string& code) {
    Article a;
    std::string res;
    // A blank code is not looked up at all. For it, and for a code that is not found, the name
    // stays empty and the rate 0.
    if (!core::Trim(code).empty() &&
        common::KartNoToName("FBDATA", catalogue, "Text_Text,PrDDS", code, res, true)) {
        // The positions follow the field list in the lookup above: Text_Text is 0 and PrDDS is 1.
        // Changing that list means changing these indexes.
        a.Name = FieldOf(res, 0);
        a.VatRate = NumberOf(FieldOf(res, 1));
    }
    return a;
}

// The proforma's number: from the pick list where one is installed, otherwise typed.
bool ChooseProforma(TFAFakt& f, std::string& number) {
    // Only the value "1" turns hiding off; an empty setting hides the used ones too.
    const bool hideUsed = core::Trim(common::GetNastr(1, 703, 788, 100)) != "1";
    if (documents::Services().PickProformaOrPackList) {
        if (!documents::PickProformaOrPackList(number, hideUsed, "", ""))
            return false;
    } else {
        auto prompt = ui::MakeForm<common::TFormNumber>();
        prompt->TableName = "F_Proformi";
        prompt->RetFlds = "NDoc";
        prompt->TopL.SetCaption(f.PoProformaBtn.Caption());
        if (prompt->ShowModal() != ui::mrOk)
            return false;
        number = prompt->NomT.Text();
    }
    number = core::Trim(number);
    // A blank number counts as no choice, so the caller stops just as it does on cancel.
    return !number.empty();
}

// The rate the proforma's currency is converted at; nothing when the user leaves the prompt.
std::optional<double> AskRate(const std::string& currency) {
    std::string name;
    // The name serves only the prompt, so the lookup's result is not checked and an unknown
    // currency is still asked for by its code.
    common::KartNoToName("FBDATA", "Wid_Valuta", "Text_Text", currency, name, true);
    const std::string rateMask = Mask(common::CurrentSession().RateMask, "#,##0.00000");
    for (int i = 0; i < kMaxRatePrompts; ++i) {
        // Each round starts again from a formatted zero, so confirming the box unchanged is not
        // accepted as a rate.
        std::string answer = core::FormatFloat(rateMask, 0);
        if (!ui::InputQuery("Въведете валутен курс", "на валута: " + currency + " - " + name,
                            answer))
            return std::nullopt;
        const double rate = NumberOf(answer);
        if (rate > 0)
            return rate;
    }
    return std::nullopt;
}

// Prices, values and VAT of the lines with an article, in leva at the rate.
void ConvertLines(TFAFakt& f, double rate) {
    const auto& s = common::CurrentSession();
    const std::string priceMask = Mask(s.PriceMask, "#,##0.00");
    const std::string amountMask = Mask(s.AmountMask, "#,##0.00");
    data::DataSet& t = *f.TempCDS;
    t.DisableControls();
    for (t.First(); !t.Eof(); t.Next()) {
        // Rows without an article code, such as free text, keep their values.
        const std::string code = core::Trim(t.FieldByName("Mat_Usl").AsString());
        if (code.empty())
            continue;
        const double qty = t.FieldByName("Kol1").AsFloat();
        // The price is rounded before the value is taken from it, so quantity times the shown
        // price matches the line. With two decimals, 1.25 at rate 1.95 becomes 2.44, and 3 pieces
        // make 7.32; the unrounded price would give 7.31.
        const double price =
            documents::RoundByMask(priceMask, t.FieldByName("EdCena").AsFloat() * rate);
        // A line with no quantity has nothing to multiply, so its own value is converted directly.
        const double suma = documents::RoundByMask(
            amountMask, qty != 0 ? price * qty : t.FieldByName("Suma").AsFloat() * rate);
        double percent = 0;
        // With Fl_DDS off the percentage stays 0, and the line's total equals its value. Kind 300
        // takes its rate from the service catalogue, the others from the materials one.
        if (f.Fl_DDS) {
            const bool service = t.FieldByName("Wath").AsInteger() == 300;
            percent = ReadArticle(service ? "Usl" : "Mat", code).VatRate / 100;
        }
        const double vat = documents::RoundByMask(amountMask, suma * percent);
        t.Edit();
        t.FieldByName("EdCena").SetAsFloat(price);
        t.FieldByName("Suma").SetAsFloat(suma);
        t.FieldByName("DDS").SetAsFloat(vat);
        t.FieldByName("SumaDDS").SetAsFloat(documents::RoundByMask(amountMask, suma + vat));
        t.Post();
    }
    t.EnableControls();
}

// The goods lines cut down to the stock of their account at the accounting date; a line without
// stock is deleted.
void LimitLinesToStock(TFAFakt& f) {
    const auto& s = common::CurrentSession();
    const std::string qtyMask = Mask(s.QuantityMask, "#,##0.000");
    const std::string amountMask = Mask(s.AmountMask, "#,##0.00");
    // Today is the fallback when the accounting date is empty or does not read as a date.
    core::DateTime date = core::Date();
    if (const auto d = core::TryStrToDate(common::TrimmedText(f.SchDate)))
        date = *d;
    data::DataSet& t = *f.TempCDS;
    t.First();
    while (!t.Eof()) {
        // Only rows with Sign 22 are checked against stock; services, free text and the rest pass
        // unchanged.
        if (t.FieldByName("Sign").AsInteger() != 22) {
            t.Next();
            continue;
        }
        // The stock is asked for by full account path. Smetka 304 with An1 "01" and An2 "A7" gives
        // "304/01/A7"; blank levels add no separator.
        std::string path = core::Trim(t.FieldByName("Smetka").AsString());
        for (const char* an : {"An1", "An2", "An3", "An4", "An5"}) {
            const std::string level = core::Trim(t.FieldByName(an).AsString());
            if (!level.empty())
                path += "/" + level;
        }
        double stock = 0, value = 0, average = 0;
        ledger::GetAccountStockAtDate(path, stock, value, date, average);
        const double qty = t.FieldByName("Kol1").AsFloat();
        const std::string code = t.FieldByName("Mat_Usl").AsString();
        t.Edit();
        // The cost value is written even when the stock suffices: quantity times the average price
        // at the date. It is written again below if the quantity is cut.
        t.FieldByName("CenaSch").SetAsFloat(
            common::RoundUpByMask(amountMask, common::RoundUpByMask(qtyMask, qty) * average));
        t.Post();
        if (stock <= 0) {
            Warn(StockZeroMessage(code, ReadArticle("MAT", code).Name));
            t.Delete();
            // There is no Next after the delete: the loop relies on the following row having moved
            // into the deleted one's place, and a further step would leave that row unchecked.
            continue;
        }
        // The line is rebuilt from the available quantity. With 8 asked, 5 in stock, price 2 and
        // VAT 20 percent, it becomes quantity 5, value 10, VAT 2 and total 12.
        if (qty > stock) {
            const Article article = ReadArticle("MAT", code);
            const double n = common::RoundUpByMask(qtyMask, stock);
            const double suma =
                common::RoundUpByMask(amountMask, t.FieldByName("EdCena").AsFloat() * n);
            double vat = 0;
            if (f.Fl_DDS) {
                // The article's rate counts only for a firm registered for VAT; otherwise the cut
                // line carries VAT 0 even with Fl_DDS on.
                const double percent = common::IsFirmVatRegistered() ? article.VatRate : 0;
                vat = common::RoundUpByMask(amountMask, percent / 100 * suma);
            }
            t.Edit();
            t.FieldByName("Suma").SetAsFloat(suma);
            t.FieldByName("DDS").SetAsFloat(vat);
            t.FieldByName("SumaDDS").SetAsFloat(suma + vat);
            t.FieldByName("Kol1").SetAsFloat(n);
            t.FieldByName("CenaSch").SetAsFloat(common::RoundUpByMask(amountMask, n * average));
            t.Post();
            Warn(StockCutMessage(code + " - " + article.Name, qty, n));
        }
        t.Next();
    }
}

// Joins the messages gathered in SLErr, one to a line, into a single warning, then puts the cursor
// in edID if it can take the focus.
void ShowCollected(TFAFakt& f) {
    std::string text;
    for (int i = 0; i < f.SLErr.Count(); ++i)
        text += (i > 0 ? "\r\n" : "") + f.SLErr[i];
    Warn(text);
    if (f.edID.CanFocus())
        f.edID.SetFocus();
}

} // namespace
} // namespace second_invoice_proforma

void PullProformaLines(documents::TFmCust_M& form, const std::string& number, data::DataSet& lines,
                       const std::string& date, std::string& currency) {
    // The hook's signature knows only the base form, so any window that is not a TFAFakt is left
    // untouched.
    auto* f = dynamic_cast<TFAFakt*>(&form);
    if (f == nullptr)
        return;
    SourceRows rows;
    // A failed read and rows without a header end the same way: the message is reported or
    // collected, no lines are added, and currency keeps the value it came with.
    const auto* header = ReadSourceRows("F_Proformi", number, rows) ? SourceHeader(rows) : nullptr;
    if (header == nullptr) {
        f->ReportOrCollect("Не е намерена информация за проформа-фактура " + core::Trim(number));
        return;
    }
    FillSourceHeader(
        *f, f->WidDoc, [f] { f->WidDocExit(); }, *header, date);
    currency = SourceCurrency(*header);
    AppendSourceLines(lines, rows);
}

void RegisterProformaLinesPull() {
    // Installed as a hook in the documents module, so the button handler below reaches the pull
    // through CallPullProformaLines and not by a direct call.
    documents::SetPullProformaLines(&PullProformaLines);
}

// Replaces the window's lines with those of a chosen proforma. The steps build on each other: pull
// the lines, convert foreign prices to leva, cut to stock, then sum the totals and the excise, add
// the note line and last report errors or check the header codes.
void TFAFakt::PoProformaBtnClick() {
    namespace here = second_invoice_proforma;
    std::string number;
    // Cancelling here leaves the present lines alone, because the table is emptied only after a
    // number was chosen.
    if (!here::ChooseProforma(*this, number) || !TempCDS)
        return;
    TempCDS->EmptyTable();
    std::string currency;
    {
        const SilentScope silent(*this);
        // Cleared first, so that the counts tested later speak only of this import.
        SLErr.Clear();
        const auto ymd = core::DecodeDate(core::Date());
        // Day, month and year without separators: 5 March 2024 gives "05032024".
        const std::string today =
            here::TwoDigits(ymd.day) + here::TwoDigits(ymd.month) + std::to_string(ymd.year);
        documents::CallPullProformaLines(*this, number, *TempCDS, today, currency);
        if (SLErr.Count() > 0) {
            // Added after the pull's own messages, so the request to confirm the document again
            // closes the list shown at the end.
            SLErr.Add(here::kReconfirm);
            if (edID.CanFocus())
                edID.SetFocus();
        }
    }
    Edit1.Clear();
    edit2.Clear();
    Edit3.Clear();

    const std::string local = core::Trim(common::CurrentSession().Nastr_4_802_700_5);
    currency = core::Trim(currency);
    // Conversion needs a known currency other than the local one, at least one line, and Sdel not
    // equal to "2"; otherwise the prices stay as pulled.
    if (common::TrimmedText(Sdel) != "2" && !currency.empty() && currency != local &&
        LineCount() > 0) {
        here::Warn("Проформа-фактурата е издадена във валута, а фактурата ще е в лева!");
        const auto rate = here::AskRate(currency);
        if (!rate) {
            // Prices left in the proforma's currency would be taken for leva.
            TempCDS->EmptyTable();
            // The totals are taken again because the table has just been emptied.
            CalcSum(YOSKFlag);
            return;
        }
        // This must come before the stock limit, which recomputes a cut line from EdCena and so
        // needs the price already in leva.
        here::ConvertLines(*this, *rate);
    }

    TempCDS->DisableControls();
    try {
        here::LimitLinesToStock(*this);
    } catch (...) {
        // If the stock check fails halfway, the totals are still brought in line with the rows
        // changed so far and the controls switched on again before the error goes on. Without this
        // the grid would stay frozen.
        CalcSum(YOSKFlag);
        TempCDS->EnableControls();
        throw;
    }
    CalcSum(YOSKFlag);
    TempCDS->EnableControls();
    // The excise total follows the lines the import brought.
    SumAkciz = 0;
    // Summed after the stock limit, so deleted rows are not counted. An Akciz value that does not
    // read adds 0 and does not stop the import.
    for (TempCDS->First(); !TempCDS->Eof(); TempCDS->Next())
        SumAkciz += LineNumber(TempCDS->FieldByName("Akciz")).value_or(0);

    // When no line is left after the stock check, neither the note nor the proforma number in the
    // label is written.
    if (LineCount() > 0) {
        TempCDS->Append();
        // Sign 24 with Wath 400 marks free text, the kind that CorrectLine opens in the free text
        // dialog.
        TempCDS->FieldByName("Sign").SetAsInteger(24);
        TempCDS->FieldByName("Wath").SetAsInteger(400);
        TempCDS->FieldByName("Text").SetAsString("По проформа-фактура N:" + number);
        TempCDS->Post();
        LPoProfN.SetCaption(number);
    }

    // Collected errors are shown together and end the import here; the header codes are checked
    // only when there were none.
    if (SLErr.Count() > 0) {
        here::ShowCollected(*this);
        return;
    }
    if (CheckSalesHeaderCodes(*this, WidDoc.Text()) > 0) {
        here::Warn(here::kReconfirm);
        if (edID.CanFocus())
            edID.SetFocus();
    }
}

} // namespace sales
