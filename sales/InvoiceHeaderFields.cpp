// The header fields of the sales invoice.
#include "sales/InvoiceHeaderFields.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/DateTexts.h"
#include "common/HelpList.h"
#include "common/IdentityNumbers.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/PeriodCheck.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "documents/DocumentServices.h"
#include "documents/SalesTotals.h"
#include "documents/TFmCust_M.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"

namespace sales {

namespace {

// Checks what the user enters in a header field on leaving it, looks up its name or rate and fills
// the fields that depend on it. The accounting date reaches furthest: its exit sets the period,
// revalues goods lines, chooses Sdel and the VAT regime fields and may run the debt check, and the
// currency exit needs it for the rate. Two values in the context carry over between calls:
// LinesValuedAt, the date the lines were last valued at, and DueDateFixed, set by the payment way
// and read by the document date's exit. Lookups that ask for several columns return one joined
// text, which Part takes apart.
constexpr const char* kCaption = "PELVA '98";

std::string LangSuffix() {
    return common::CurrentSession().LanguageSuffix;
}

// The session's mask wins; the fallback serves when the session has none, so formatting is not
// handed an empty mask.
std::string MaskOr(const std::string& mask, const char* fallback) {
    return mask.empty() ? std::string(fallback) : mask;
}

std::string RateMask() {
    return MaskOr(common::CurrentSession().RateMask, "#,##0.00000");
}

std::string AmountMask() {
    return MaskOr(common::CurrentSession().AmountMask, "#,##0.00");
}

// Upper or lower case and outer blanks do not matter. Any other text, the empty one included,
// counts as false, so a column missing from a joined answer reads as switched off.
bool IsTrueText(const std::string& s) {
    const std::string t = core::UpperCase(core::Trim(s));
    return t == "TRUE" || t == "1" || t == "T";
}

// The part of a #0-joined answer at index i ("" when missing).
std::string Part(const std::string& joined, std::size_t i) {
    std::size_t start = 0;
    // Each pass steps over one separator. For "A", "B", "C" joined and i = 2, the separators at 1
    // and 3 move start to 2 and then 4, and the rest, "C", is the answer.
    for (std::size_t k = 0; k < i; ++k) {
        start = joined.find('\0', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    const auto end = joined.find('\0', start);
    return joined.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool DateEmpty(const ui::MaskEdit& e) {
    const std::string t = core::Trim(e.Text());
    // Two looks of an untouched mask count as empty besides the blank text: the one with
    // underscores, and the one with blanks, which Trim shortens to the two dots and the blanks
    // between them.
    return t.empty() || t == "__.__.____" || t == ".  .";
}

// The date of a date edit; nothing when it is empty or not a date.
std::optional<double> DateOf(const ui::MaskEdit& e) {
    if (DateEmpty(e))
        return std::nullopt;
    // A half-filled or impossible date gives nothing here instead of raising an error, so callers
    // must test the result.
    const auto d = core::TryStrToDate(core::Trim(e.Text()));
    if (!d)
        return std::nullopt;
    return d->value;
}

double Day(int y, int m, int d) {
    return core::EncodeDate(y, m, d).value;
}

std::optional<double> SettingDate(int a, int b, int c, int d) {
    const std::string text = core::Trim(common::GetNastr(a, b, c, d));
    // The setting may hold the date in the usual form or in ISO form; they are tried in that
    // order. The floor drops a time of day, so the bounds compare as whole days.
    if (const auto v = core::TryStrToDate(text))
        return std::floor(v->value);
    if (const auto v = core::FromIso(text))
        return std::floor(v->value);
    return std::nullopt;
}

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// The customer's credit limit, debt and overdue invoices at the accounting date.
void CheckDebt(documents::TFmCust_M& f, InvoiceFieldContext& ctx, const std::string& dateText) {
    const std::string customer = core::Trim(f.edID.Text());
    std::string limit;
    double amount = 0;
    // The limit stays 0 when there is no customer, no row for him or no readable number in it.
    if (!customer.empty() &&
        common::KartNoToName("FBDATA", "ZUQLimit_Kart", "Limit", customer, limit, true))
        amount = core::ParseAmountDef(core::Trim(limit), 0);
    f.KrLimit = core::Currency::FromDouble(amount);
    bool overdue = false;
    // Setting 329 chooses how the debt is read: with it, the overdue check takes setting 332 and
    // the form's BonusDays and can refuse the customer; without it, the debt and the overdue flag
    // are recorded with no refusal.
    if (common::ReadBoolSetting(1, 703, 789, 329)) {
        double debt = documents::GetCustomerDebt(
            customer, dateText, overdue, 1, common::ReadBoolSetting(1, 703, 789, 332), f.BonusDays);
        // The debt is dropped after the call and not skipped before it, because the same call
        // fills the overdue flag needed below.
        if (!common::ReadBoolSetting(1, 703, 789, 3003))
            debt = 0;
        f.CustZadulj = core::Currency::FromDouble(debt);
        ctx.ExpiredFaktFL = overdue;
        // Setting 331 spares customers without a credit limit. With it on, an overdue customer
        // with limit 0 passes and one with limit 500 is refused; with it off, both are refused.
        if (overdue && (!common::ReadBoolSetting(1, 703, 789, 331) || f.KrLimit.Raw() > 0)) {
            Warn("Клиент:" + customer + " - " + f.edNm.Text() + "\r\n" + "Има просрочени фактури!");
            f.StopFL = true;
            // The refusal takes the customer's code out, stops new lines and returns the focus to
            // the code, so that another customer must be entered.
            f.edID.Clear();
            f.btnnew.SetEnabled(false);
            f.edID.SetFocus();
        }
    } else {
        f.CustZadulj = core::Currency::FromDouble(
            documents::GetCustomerDebt(customer, dateText, overdue, 0, false, 0));
        ctx.ExpiredFaktFL = overdue;
    }
    // TegloCap also carries the weight total, written by TempCDSAfterPost while the label is
    // visible. The balance is therefore put there only when the label is still hidden, and only
    // for a debt above zero.
    if (f.CustZadulj.Raw() > 0 && !ctx.TegloCap->Visible()) {
        ui::Font font = ctx.TegloCap->GetFont();
        font.FontColor = ui::clRed;
        ctx.TegloCap->SetFont(font);
        ctx.TegloCap->Show();
        ctx.TegloCap->SetCaption("Текущо салдо:\r\n" +
                                 core::FormatFloat(AmountMask(), f.CustZadulj.ToDouble()));
    }
}

} // namespace

bool VatRegimeApplies(double date) {
    // Whole days are compared, so both ends of the period belong to it, whatever the time of day.
    // 31.12.2013 still fails and 01.01.2014 is the first day that can pass. A bound that is
    // missing or unreadable makes the answer false.
    const double day = std::floor(date);
    if (day <= Day(2013, 12, 31) || !common::ReadBoolSetting(4, 802, 453, 1))
        return false;
    const auto from = SettingDate(4, 802, 453, 3);
    const auto to = SettingDate(4, 802, 453, 4);
    return from && to && day >= *from && day <= *to;
}

// The goods lines valued at the stock of the accounting date they were entered at follow the
// header when its date changes: each one's book value at the new date's average price.
void RevalueGoodsLines(documents::TFmCust_M& f, core::DateTime date) {
    data::MemTable* t = f.TempCDS.get();
    constexpr int kGoodsLine = 22;
    // The table may be absent, empty or without a book value column; then there is nothing to
    // revalue.
    if (t == nullptr || t->IsEmpty() || t->FindField("CenaSch") == nullptr)
        return;
    // The walk moves the table's current record, so the position is kept and restored at the end,
    // and the bound controls are detached meanwhile.
    const int keep = t->RecNo();
    t->DisableControls();
    for (t->First(); !t->Eof(); t->Next()) {
        const double q = t->FieldByName("Kol1").AsFloat();
        const std::string warehouse = core::Trim(t->FieldByName("Skld").AsString());
        const std::string article = core::Trim(t->FieldByName("Mat_Usl").AsString());
        // Lines of another Sign, without a positive quantity, or lacking the warehouse or the
        // article keep their book value, as no stock can be looked up for them.
        if (t->FieldByName("Sign").AsInteger() != kGoodsLine || q <= 0 || warehouse.empty() ||
            article.empty())
            continue;
        const data::Field* wath = t->FindField("Wath");
        // Only kinds 205 and 210 go through to the stock lookup. A table without the Wath field,
        // or any other value in it, is looked up as 200.
        const int kind = wath == nullptr ? 200 : wath->AsInteger();
        double stock = 0, value = 0, average = 0;
        ledger::GetMaterialStockOnAccount(warehouse, article, stock, date, value, average,
                                          kind == 205 || kind == 210 ? kind : 200);
        t->Edit();
        // The book value is the quantity times the average price at the new date, rounded by the
        // session's mask: 3 pieces at an average of 2.50 give 7.50.
        t->FieldByName("CenaSch").SetAsFloat(
            common::RoundUpByMask(common::CurrentSession().AmountMask, q * average));
        t->Post();
    }
    t->SetRecNo(keep);
    t->EnableControls();
}

void InvoiceSchDateExit(documents::TFmCust_M& f, InvoiceFieldContext& ctx) {
    ctx.Require();
    // Reset before the early returns, so that an emptied or refused date does not leave the
    // overdue flag of the previous check standing.
    ctx.ExpiredFaktFL = false;
    f.KRLimitiFL = common::ReadBoolSetting(1, 703, 789, 325);
    // Either setting is enough to run the debt check. It is decided here and run as the last step,
    // once the date has passed.
    const bool debtCheck = f.KRLimitiFL || common::ReadBoolSetting(1, 703, 789, 3003);
    if (DateEmpty(f.SchDate))
        return;
    const std::string dateText = core::Trim(f.SchDate.Text());
    int period = 0;
    // A date the period check refuses is cleared and focused again. The form's Period is assigned
    // after this point, so a refusal leaves the earlier period in place.
    if (!common::CheckAccountingPeriod(dateText, period,
                                       common::ReadBoolSetting(4, 802, 880, 501))) {
        f.SchDate.Clear();
        f.SchDate.SetFocus();
        return;
    }
    f.Period = period;
    const auto parsed = DateOf(f.SchDate);
    if (!parsed)
        return;
    const double date = *parsed;
    // The first date only gets recorded, since no earlier valuation exists to correct. Leaving the
    // field again with the same date costs nothing; a different date revalues the lines. The new
    // date is stored after the revaluation, because the comparison needs the old one.
    if (ctx.LinesValuedAt && *ctx.LinesValuedAt != date)
        RevalueGoodsLines(f, core::DateTime(date));
    ctx.LinesValuedAt = date;
    // From 1 January 2007 the tax date is shown and Sdel is worked out and hidden; for earlier
    // dates the user fills Sdel himself.
    if (date > Day(2006, 12, 31)) {
        ctx.DanL->Show();
        ctx.DanSD->Show();
        ctx.DataDanS->Show();
        // The tax date follows the accounting date only while it is blank, so a date already typed
        // is kept. Setting 3030 turns this filling off.
        if (!common::ReadBoolSetting(1, 703, 789, 3030) && DateEmpty(*ctx.DataDanS))
            ctx.DataDanS->SetText(dateText);
        f.Sdel.Hide();
        const std::string country = core::UpperCase(core::Trim(ctx.Strana->Text()));
        // A country other than BG gives "2". With a blank country or BG, setting 4009 together
        // with the second counter also gives "2", and everything else gives "1". So "DE" gives
        // "2", and a blank country on the first counter gives "1".
        if (!country.empty() && country != "BG")
            f.Sdel.SetText("2");
        else if (common::ReadBoolSetting(1, 703, 789, 4009) &&
                 common::CurrentSession().InvoiceCounterSelection == 1)
            f.Sdel.SetText("2");
        else
            f.Sdel.SetText("1");
        // Called by hand so that the value set from code is handled as if the user had left the
        // field.
        f.SdelExit();
        if (VatRegimeApplies(date)) {
            ctx.DDSRejimEd->Show();
            ctx.RejOblaganeCap->Show();
            ctx.RejimName->Show();
        } else {
            ctx.DDSRejimEd->Hide();
            ctx.RejOblaganeCap->Hide();
            ctx.RejimName->Hide();
            // Back to "1", so that a regime chosen for an earlier date does not stay behind in a
            // hidden field.
            ctx.DDSRejimEd->SetText("1");
        }
        if (core::Trim(ctx.WidDoc->Text()).empty())
            ctx.WidDoc->SetText("1");
        if (ctx.WidDocExit)
            ctx.WidDocExit();
        ctx.SDelLB->Hide();
        f.SdelL.Hide();
    } else {
        ctx.DanL->Hide();
        ctx.DanSD->Hide();
        ctx.DataDanS->Hide();
        f.Sdel.Show();
        ctx.SDelLB->Show();
        f.SdelL.Show();
    }
    // Runs last because it may clear the customer and move the focus, which should happen after
    // the date's own fields are settled.
    if (debtCheck)
        CheckDebt(f, ctx, dateText);
}

void InvoiceMaskEditdExit(documents::TFmCust_M& f, InvoiceFieldContext& ctx) {
    // The messages and focus changes below can make the field lose focus again while this call
    // still runs; the guard lets the inner call return at once.
    const ui::ReentryGuard running(ctx.InDateExit);
    if (running.Again() || DateEmpty(f.MaskEditd))
        return;
    const auto fail = [&f] {
        f.StopFL = true;
        f.MaskEditd.Clear();
        f.MaskEditd.SetFocus();
    };
    // True means the text is not a valid date.
    if (common::CheckValueType(core::Trim(f.MaskEditd.Text()), 'D', true)) {
        fail();
        return;
    }
    const double doc = *DateOf(f.MaskEditd);
    const auto sch = DateOf(f.SchDate);
    const std::optional<core::DateTime> accounting =
        sch ? std::optional(core::DateTime(*sch)) : std::nullopt;
    // The accounting date is passed on as nothing when it is blank. An empty refusal text means
    // that the date is accepted; 1 January 1990 is handed over as the earliest date.
    if (const std::string refusal = documents::CheckDocumentDate(
            core::DateTime(doc), accounting, documents::DocumentDateSpan::AnyEarlier,
            core::EncodeDate(1990, 1, 1));
        !refusal.empty()) {
        f.ShowMessage788(refusal);
        fail();
        return;
    }
    const auto days = core::TryStrToFloat(core::Trim(f.KLSrokPL));
    std::optional<core::DateTime> due;
    // The customer's own term comes first, even when the payment way has fixed the due date.
    // Without a positive term, setting 739 supplies one unless DueDateFixed is set. With KLSrokPL
    // "0" and DueDateFixed true, due stays empty and the due date field keeps its text.
    if (days && *days > 0)
        due = documents::DueDateFor(core::DateTime(doc), f.KLSrokPL, "");
    else if (!ctx.DueDateFixed)
        due = documents::DueDateFor(core::DateTime(doc), "", common::GetNastr(1, 703, 789, 739));
    if (due) {
        std::string text;
        common::FormatDateDMY(*due, text);
        f.SrokPL.SetText(text);
    }
    f.SrokPL.SetFocus();
}

void InvoiceTaxDateButtonClick(InvoiceFieldContext& ctx) {
    ctx.Require();
    common::PickDate(*ctx.DataDanS);
}

void InvoiceValutaExit(documents::TFmCust_M& f) {
    const std::string code = core::Trim(f.edValuta.Text());
    if (code.empty()) {
        f.ValutaL.SetCaption("");
        f.LVal.Clear();
        return;
    }
    // The rate depends on the accounting date, so without one the code is left unchecked and the
    // name and rate stay as they were.
    const auto sch = DateOf(f.SchDate);
    if (!sch)
        return;
    std::string name;
    // The integer test comes first, so text that is not a number does not reach the lookup.
    if (!core::IsValidInteger(code) ||
        !common::KartNoToName("FBDATA", "Wid_Valuta", "Text" + LangSuffix(), code, name, true)) {
        f.ShowMessage788("Липсва вид валута!");
        f.ValutaL.SetCaption("");
        f.edValuta.Clear();
        f.LVal.Clear();
        f.edValuta.SetFocus();
        f.CurrencyRefused = true;
        return;
    }
    f.CurrencyRefused = false;
    f.ValutaL.SetCaption(name);
    double rate = 0;
    // Silent mode skips the rate lookup and falls through to the rate 1 below.
    if (!f.SilentMode && !ledger::GetCurrencyRate(code, rate, core::DateTime(*sch)))
        rate = 0;
    // A missing, zero or infinite rate becomes 1, so that amounts multiplied by it are neither
    // wiped out nor spoiled.
    if (rate == 0 || !std::isfinite(rate))
        rate = 1;
    f.LVal.SetText(core::FormatFloat(RateMask(), rate));
}

std::optional<common::AheadRead> FirmCurrencyNameAhead() {
    // Table, column and key must stay the same as in PresetInvoiceCurrency, or the name read ahead
    // is not the one asked for there.
    return common::KeptKartNameAhead("FBDATA", "Wid_Valuta", "Text" + LangSuffix(),
                                     core::Trim(common::CurrentSession().Nastr_4_802_700_5));
}

void PresetInvoiceCurrency(documents::TFmCust_M& f) {
    const std::string own = core::Trim(common::CurrentSession().Nastr_4_802_700_5);
    // A currency already on the form is not overwritten, and a session without a firm currency
    // leaves the fields blank.
    if (own.empty() || !core::Trim(f.edValuta.Text()).empty())
        return;
    // Kept for the session (the catalogue's notices drop it), read with the opening's settings.
    std::string name;
    if (!common::KeptKartName("FBDATA", "Wid_Valuta", "Text" + LangSuffix(), own, name))
        return;
    f.edValuta.SetText(own);
    f.ValutaL.SetCaption(name);
    f.LVal.SetText(core::FormatFloat(RateMask(), 1.0));
}

void InvoiceLValExit(documents::TFmCust_M& f) {
    const std::string text = core::Trim(f.LVal.Text());
    if (text.empty())
        return;
    const double rate = core::ParseAmount(text);
    // Text that is no number comes back as a marker value, and infinity is tested separately. Both
    // put "1" in the field and keep the focus there, whereas a plain zero below becomes "1"
    // without holding the user.
    if (rate == core::kNotANumber || !std::isfinite(rate)) {
        f.LVal.SetText("1");
        f.LVal.SetFocus();
        return;
    }
    f.LVal.SetText(rate == 0 ? std::string("1") : core::FormatFloat(RateMask(), rate));
}

void InvoiceValutaButtonClick(documents::TFmCust_M& f) {
    // The code is emptied and both fields are opened, so a new choice passes through
    // InvoiceValutaExit and gets its name and rate.
    f.edValuta.Clear();
    f.edValuta.SetEnabled(true);
    f.LVal.SetEnabled(true);
    f.edValuta.SetFocus();
}

void InvoiceNachPlExit(documents::TFmCust_M& f, InvoiceFieldContext& ctx) {
    ctx.Require();
    const std::string code = core::Trim(f.NachPl.Text());
    if (code.empty()) {
        f.NachPlL.SetCaption("");
        return;
    }
    std::string row;
    // The columns come back in the order asked for: part 0 is the name, part 1 Napr and part 2
    // Vid. Changing the list means changing the Part indexes below.
    if (!common::KartNoToName("FBDATA", "NachPl", "Text" + LangSuffix() + ",Napr,Vid", code, row,
                              true)) {
        f.ShowMessage788("Липсва начин на плащане!");
        f.StopFL = true;
        f.NachPlL.SetCaption("");
        f.NachPl.Clear();
        f.NachPl.SetFocus();
        return;
    }
    f.NachPlL.SetCaption(Part(row, 0));
    f.ExtPanDiscount.SetVisible(f.YOSKFlag && code == "1" && !f.DiscountFlg && !f.NoYOSKDiscountFL);
    // An error in these follow-up steps ends them without reaching the user; the name and the
    // discount panel are already set by then.
    try {
        if (const std::string napr = core::Trim(Part(row, 1)); !napr.empty()) {
            ctx.Napr->SetText(napr);
            if (ctx.NaprExit)
                ctx.NaprExit();
        }
        const int kind = core::TryStrToInt(core::Trim(Part(row, 2))).value_or(0);
        // Vid 1 leaves the due date to be worked out from the document date. Any other value,
        // including a missing one read as 0, makes the due date equal to the document date and
        // fixes it for InvoiceMaskEditdExit.
        if (kind == 1) {
            ctx.DueDateFixed = false;
        } else {
            f.SrokPL.SetText(f.MaskEditd.Text());
            ctx.DueDateFixed = true;
        }
        // The question stands after the other conditions, so it is not asked in silent mode, with
        // setting 3034 off or for a Vid of 1 or less.
        if (!f.SilentMode && common::ReadBoolSetting(1, 703, 789, 3034) && kind > 1 &&
            ui::ShowMessageDialog("Желаете ли да смените банката?", ui::mtConfirmation, "",
                                  {ui::mbYes, ui::mbNo}) == ui::mrYes &&
            ctx.zaDostClick)
            ctx.zaDostClick();
    } catch (const std::exception&) {
    }
}

void InvoicePriceExit(documents::TFmCust_M& f) {
    const std::string code = core::Trim(f.edprice.Text());
    if (code.empty()) {
        f.PriceL.SetCaption("");
        return;
    }
    std::string row;
    if (!common::KartNoToName("FBDATA", "Prices", "Text" + LangSuffix() + ",KorsaFl,FixFL,Suma",
                              code, row, true)) {
        f.ShowMessage788("Липсва такъв вид цена! (" + code + ")");
        f.StopFL = true;
        f.edprice.Clear();
        f.PriceL.SetCaption("");
        f.edprice.SetFocus();
        return;
    }
    f.PriceL.SetCaption(Part(row, 0));
    // Without KorsaFl the list sets no conditions on the customer, and the name is all that is
    // needed.
    if (!IsTrueText(Part(row, 1)))
        return;
    const std::string customer = core::Trim(f.edID.Text());
    if (common::IsValidEGN(customer) || common::IsValidBulstat(customer)) {
        // FixFL locks the choice: the field turns read-only and loses its double-click and key
        // handlers, which could otherwise still change it.
        if (IsTrueText(Part(row, 2))) {
            f.edprice.SetReadOnly(true);
            f.edprice.OnDblClick = nullptr;
            f.edprice.OnKeyUp = nullptr;
        }
        // A Suma of 50 sets KorsaSumCheck to 50 and disables OkBtn; a blank or unreadable one
        // counts as 0 and leaves both alone.
        const double minimum = core::ParseAmountDef(core::Trim(Part(row, 3)), 0);
        if (minimum > 0) {
            f.KorsaSumCheck = minimum;
            f.OkBtn.SetEnabled(false);
        }
        return;
    }
    Warn("За да ползвате избраната ценова листа е необходимо -\r\nкода на клиента да е валиден "
         "БУЛСТАТ или ЕГН!!!");
    f.StopFL = true;
    f.edprice.Clear();
    f.PriceL.SetCaption("");
    f.KorsaSumCheck = 0;
    // Focusing can fail when the control cannot take it at that moment; the price list is already
    // cleared, so the failure is ignored.
    try {
        f.edID.SetFocus();
    } catch (const std::exception&) {
    }
}

void InvoiceVatRegimeDblClick(InvoiceFieldContext& ctx) {
    ctx.Require();
    std::string res;
    common::ShowHelpList(ctx.DDSRejimEd->Text(), "DBKart", "DDSRejim", "id", "Text" + LangSuffix(),
                         "", "", "", 4, 801, 873, "873. Режими облагане по ЗДДС", "", 320, res);
    ctx.DDSRejimEd->SetText(res);
    // An empty answer clears the name here, because InvoiceVatRegimeExit would answer an empty
    // code with its message.
    if (res.empty())
        ctx.RejimName->SetCaption("");
    else
        InvoiceVatRegimeExit(ctx);
}

void InvoiceVatRegimeKeyUp(InvoiceFieldContext& ctx, int& key) {
    // The key is remembered before it is zeroed. Every key is consumed here, and F10 alone opens
    // the list.
    const bool pick = key == ui::VK_F10;
    key = 0;
    if (pick)
        InvoiceVatRegimeDblClick(ctx);
}

void InvoiceVatRegimeExit(InvoiceFieldContext& ctx) {
    ctx.Require();
    // A hidden regime field does not apply to the date, so its code is not checked and cannot hold
    // the user back.
    if (!ctx.DDSRejimEd->Visible())
        return;
    std::string name;
    if (common::KartNoToName("DBKart", "DDSRejim", "Text_Text", core::Trim(ctx.DDSRejimEd->Text()),
                             name, true)) {
        ctx.RejimName->SetCaption(name);
        return;
    }
    ui::ShowPlainMessage("Не е избран режим на облагане");
    ctx.DDSRejimEd->SetFocus();
}

void InvoiceLevaEquivalentKeyDown(documents::TFmCust_M& f, const ui::Memo& total, int& key) {
    if (key != ui::VK_F10)
        return;
    const std::string currency = core::Trim(f.edValuta.Text());
    // For the firm's own currency there is nothing to convert, and F10 is left unconsumed for
    // other handlers.
    if (currency == core::Trim(common::CurrentSession().Nastr_4_802_700_5))
        return;
    key = 0;
    const double value = core::ParseAmountDef(core::Trim(total.Text()), 0);
    const double rate = core::ParseAmountDef(core::Trim(f.LVal.Text()), 0);
    // A total of 100 at the rate 1.95583 makes 195.583 before rounding. Blank or unreadable text
    // in either field counts as 0, so the message then shows zero.
    const double leva = common::RoundUpByMask(AmountMask(), value * rate);
    Warn("Левова равностойност: " + core::FormatFloat(AmountMask(), leva) + "лв.");
}

} // namespace sales
