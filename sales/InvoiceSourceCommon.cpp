// Small helpers of the invoice's line sources.
#include "sales/InvoiceSourceCommon.h"

#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "documents/PostedDocuments.h"
#include "documents/TFmCust_M.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/posting/ProformaRowViews.h"
#include "server/TServerMethods1Client.h"

namespace sales {

// Both "@@" and line breaks end a value, and empty values are kept so that positions stay true.
// "a@@@@b" gives "a", "" and "b"; an empty string gives one empty value, so the result has at
// least one element.
std::vector<std::string> SourceRowValues(const std::string& stored) {
    const std::string text = core::StringReplace(stored, "@@", "\n");
    std::vector<std::string> out;
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out.push_back(value);
            value.clear();
            // Skips the second half of a CR LF pair, which would otherwise add an empty value and
            // shift all that follow.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            value += c;
        }
    }
    out.push_back(value);
    return out;
}

} // namespace sales

namespace sales::source {

// Parts are counted from 0 and separated by a NUL character; an index past the last part gives an
// empty string, so short rows need no check by the caller.
std::string FieldOf(const std::string& joined, std::size_t i) {
    const auto parts = core::Split(joined, '\0');
    return i < parts.size() ? parts[i] : std::string();
}

double Number(const std::string& text) {
    return core::ParseAmountDef(core::Trim(text), 0);
}

namespace {
std::string MaskOr(const std::string& mask, const char* fallback) {
    return mask.empty() ? fallback : mask;
}
} // namespace

std::string SrcAmountMask() {
    return MaskOr(common::CurrentSession().AmountMask, "#,##0.00");
}
std::string SrcQuantityMask() {
    return MaskOr(common::CurrentSession().QuantityMask, "#,##0.000");
}
std::string SrcPriceMask() {
    return MaskOr(common::CurrentSession().PriceMask, "#,##0.00");
}

// Rounds by writing the number through the mask and reading it back, so the result agrees with the
// text shown: 12.346 with two decimals becomes 12.35. If the text cannot be read, x comes back
// unrounded.
double InMask(const std::string& mask, double x) {
    return core::ParseAmountDef(core::FormatFloat(mask, x), x);
}

// Text shaped like year-month-day is read from its first ten characters, so "2024-03-05 14:20:00"
// gives 5 March 2024 and the time is dropped. Other shapes go to TryStrToDate.
std::optional<core::DateTime> StoredDate(const std::string& text) {
    const std::string t = core::Trim(text);
    if (t.size() >= 10 && t[4] == '-' && t[7] == '-') {
        const auto y = core::TryStrToInt64(t.substr(0, 4));
        const auto m = core::TryStrToInt64(t.substr(5, 2));
        const auto d = core::TryStrToInt64(t.substr(8, 2));
        if (y && m && d)
            return core::TryEncodeDate(static_cast<int>(*y), static_cast<int>(*m),
                                       static_cast<int>(*d));
        // The shape matched but a part is not a number; no second reading is tried.
        return std::nullopt;
    }
    return core::TryStrToDate(t);
}

// A blank or unreadable SchDate gives today's date, so the caller always gets a date.
core::DateTime AccountingDate(const TNewOtsFAFakt& f) {
    if (const auto d = core::TryStrToDate(core::Trim(f.SchDate.Text())))
        return *d;
    return core::Date();
}

// A data set without the field is passed over silently, here and in the two setters below, so a
// misspelt field name raises no error.
void SetText(data::DataSet& ds, const char* field, const std::string& value) {
    if (data::Field* fl = ds.FindField(field))
        fl->SetAsString(value);
}
void SetFloat(data::DataSet& ds, const char* field, double value) {
    if (data::Field* fl = ds.FindField(field))
        fl->SetAsFloat(value);
}
void SetInt(data::DataSet& ds, const char* field, std::int64_t value) {
    if (data::Field* fl = ds.FindField(field))
        fl->SetAsInteger(value);
}

// Fills rows with pairs of TipRec and the split SUD. The result is the extractor's own number, not
// the size of rows: below 1 it is passed on with rows empty, and 0 is also returned when no record
// set came back.
int FetchDocumentRows(int year, int month, int ned, std::int64_t sar1, std::int64_t sar2,
                      SourceRows& rows) {
    rows.clear();
    std::unique_ptr<data::MemTable> records;
    const int r = data::ExtractDocumentRecords(&documents::PostedDocumentExtractor(), year, month,
                                               ned, sar1, sar2, true, &records, "", "",
                                               common::CurrentSession().CurrentUserNo, {});
    if (r < 1 || !records)
        return r < 1 ? r : 0;
    for (records->First(); !records->Eof(); records->Next())
        rows.emplace_back(static_cast<int>(records->FieldByName("TipRec").AsLargeInt()),
                          SourceRowValues(records->FieldByName("SUD").AsString()));
    return r;
}

// A blank key is refused without asking the server, and a lookup that succeeds with an empty
// result also counts as not found.
bool RegisterRow(const std::string& alias, const std::string& table, const std::string& fields,
                 const std::string& key, std::string& res) {
    res.clear();
    if (core::Trim(key).empty())
        return false;
    return common::ConnectedServer().NoToName(alias, table, fields, core::Trim(key), res) &&
           !res.empty();
}

// Numbers gather in the caption, separated by commas: "15" and then "16" show as "15,16". A number
// added twice is listed twice.
void AddSourceOrder(TNewOtsFAFakt& f, const std::string& number) {
    const std::string caption = f.LPoProfN.Caption();
    f.LPoProfN.SetCaption(caption.empty() ? number : caption + "," + number);
    f.LPoProf.SetCaption("По проформа N:");
    f.LPoProf.Show();
    f.LPoProfN.Show();
}

std::string AccountSuffix(int kind) {
    switch (kind) {
    case 205:
        return "304";
    case 210:
        return "303";
    default:
        return "";
    }
}

void Error(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, kCaption, {ui::mbOK});
}

void Warning(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// Any outcome other than Yes counts as a refusal.
bool Confirm(const std::string& text) {
    return ui::ShowMessageDialog(text, ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) ==
           ui::mrYes;
}

// Currency and price list are judged separately, and a blank one leaves the form's value alone. A
// disabled edValuta also keeps its currency and rate.
void FillCurrencyAndPriceList(documents::TFmCust_M& f, const proforma_rows::HeaderRow& hv) {
    if (f.edValuta.Enabled() && !core::Trim(hv.Valuta()).empty()) {
        f.edValuta.SetText(hv.Valuta());
        // The rate goes in before edValutaExit, so the handler starts with the currency and the
        // rate of the same header.
        f.LVal.SetText(hv.RateText());
        f.edValutaExit();
    }
    if (!core::Trim(hv.PriceList()).empty()) {
        f.edprice.SetText(hv.PriceList());
        f.edpriceExit();
    }
}

} // namespace sales::source
