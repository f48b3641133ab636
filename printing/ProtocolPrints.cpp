// The protocol prints of document group 971 from their posted rows.
#include "printing/ProtocolPrints.h"

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/AmountInWords.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "common/WorkSession.h"
#include "documents/DocumentKinds.h"
#include "documents/PostedDocuments.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "printing/LayoutBuild.h"
#include "printing/OrderLayouts.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/RetailChainLayouts.h"
#include "printing/SingleRowInvoices.h"
#include "sales/posting/ProtocolRowViews.h"
#include "warehouse/posting/ReturnedGoodsRowViews.h"

namespace printing {

namespace {

namespace protocol_rows = sales::protocol_rows;
namespace returned_goods_rows = warehouse::returned_goods_rows;

// Turns the posted rows of a protocol into a head table and a rows table and previews them in a
// layout. Each print fetches the rows and walks them once, and the row kind chooses the filler;
// currency and total are kept aside for captions set after the walk. The consignment and currency
// prints copy both tables to Temp, open the layout on them and drop them at the end, while the
// returned goods print fills the layout's own tables. One AmountLines per print reads the amounts,
// and its warning comes after the walk.
constexpr const char* kCaption = "PELVA '98";
constexpr const char* kNoData = "Няма  данни";

void Say(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// An empty session mask gives way to the fallback, so rounding and display have a format even when
// the session sets none: amounts then take two decimals and quantities three.
std::string MaskOr(const std::string& mask, const char* fallback) {
    return mask.empty() ? fallback : mask;
}
std::string AmountMask() {
    return MaskOr(common::CurrentSession().AmountMask, "#,##0.00");
}
std::string QuantityMask() {
    return MaskOr(common::CurrentSession().QuantityMask, "#,##0.000");
}
std::string PriceMask() {
    return MaskOr(common::CurrentSession().PriceMask, "#,##0.00");
}

// A field the table does not have is skipped silently. Shared fillers such as TextRow rely on
// this, because they write the same names into rows tables borrowed from different structures.
void SetText(data::DataSet& ds, const char* field, const std::string& value) {
    if (data::Field* f = ds.FindField(field))
        f->SetAsString(value);
}
// The value rounded with the mask; empty when there is none.
void SetMasked(data::DataSet& ds, const char* field, std::optional<double> v,
               const std::string& mask) {
    data::Field* f = ds.FindField(field);
    if (!f)
        return;
    // A missing amount clears the field instead of storing 0, so the table keeps "no amount" apart
    // from a real zero.
    if (v)
        f->SetAsFloat(common::RoundUpByMask(mask, *v));
    else
        f->Clear();
}

// A catalogue text; empty when the code is not found.
std::string Catalogue(const char* alias, const char* table, const std::string& field,
                      const std::string& key) {
    // The key is trimmed here, so callers may pass a code just as it stands in the posted row.
    return CatalogueName(table, field, core::Trim(key), alias);
}

// Fills up with leading zeros to ten characters: "4521" becomes "0000004521". A number of ten
// characters or more is kept whole, and an empty one becomes ten zeros.
std::string PadNumber(const std::string& no) {
    std::string t = core::Trim(no);
    while (core::Length(t) < 10)
        t = "0" + t;
    return t;
}

// The total is handed over as text with two decimals, 1250.5 as "1250.50". When the wording
// throws, only the lead text is returned and the print goes on without the words.
std::string Words(double total, const std::string& currency) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", total);
    std::string text;
    try {
        common::AmountInWords(buf, core::Trim(currency), text);
    } catch (const std::exception&) {
        text.clear();
    }
    return "С думи ВСИЧКО: " + core::Trim(text);
}

std::string CurrencyShortName(const std::string& code) {
    return Catalogue("FBDATA", "Wid_Valuta", "SText", code);
}

std::string Arh(std::int64_t sar1, std::int64_t sar2) {
    return std::to_string(sar1) + "-" + std::to_string(sar2);
}

// The name comes from the catalogue by the current user's number; the name held by the session is
// the fallback when the catalogue gives none.
std::string UserName() {
    const std::string name = Catalogue("FBDATA", "SPOTR", "SPOtrNm_text",
                                       std::to_string(common::CurrentSession().CurrentUserNo));
    return name.empty() ? common::CurrentSession().CurrentUserName : name;
}

// The firm in the party of the suffix ("1" or "2").
void FirmParty(data::DataSet& h, const std::string& side) {
    const common::ClientSession& s = common::CurrentSession();
    // The suffix is joined to each field name, so side "2" writes Nm2, DanN2 and so on. The
    // consignment and currency protocols put the customer in party 1 and the firm in party 2; the
    // returned goods protocol has them the other way round, so check the side before reusing this.
    auto put = [&](const char* field, const std::string& v) {
        SetText(h, (std::string(field) + side).c_str(), v);
    };
    put("Nm", s.FirmText("f_text"));
    put("DanN", s.FirmText("f_dn"));
    put("BULSTAT", s.FirmText("f_bulstat"));
    put("Addr", s.FirmText("city") + ", " + s.FirmText("faddr_text"));
    put("BankCode", s.FirmText("f_bkodsm"));
    put("Bank", s.FirmText("f_banka"));
    put("MOL", s.FirmText("fboss_text"));
}

// The head of the consignment and currency protocols (kind 96).
struct HeadValues {
    std::string Currency;
    std::optional<double> Rate, Total;
};

// The head of either protocol: the header of 9716 or the plainer one of 9711.
template <class Head>
HeadValues FillProtocolHead(data::DataSet& h, const Head& row, bool values,
                            const std::string& widDoc, std::int64_t sar1, std::int64_t sar2,
                            AmountLines& numbers) {
    using F = typename Head::Field;
    // Currency, rate and total are handed back because the captions of the layout need them after
    // the head row has been posted and copied away.
    HeadValues v;
    h.Append();
    SetText(h, "Nm1", row.CustName());
    SetText(h, "Addr1", row.CustCity() + ", " + row.CustAddr());
    SetText(h, "DanN1", row.CustVatNo());
    SetText(h, "BankCode1", row.CustBankAccount());
    SetText(h, "Bank1", row.CustBank());
    SetText(h, "BULSTAT1", row.CustBulstat());
    SetText(h, "MOL1", row.CustMol());
    // An empty title takes the default one, so callers can pass a title setting just as they read
    // it.
    SetText(h, "WidDoc", widDoc.empty() ? "ПРОТОКОЛ ЗА КОНСИГНАЦИЯ" : widDoc);
    SetText(h, "NoDoc", PadNumber(row.ENDoc()));
    SetText(h, "DateDoc", row.DocDate());
    SetText(h, "Poluchil", row.Polu());
    v.Currency = core::Trim(row.Valuta());
    v.Rate = numbers.Read(row, F::Rate);
    v.Total = numbers.Read(row, F::SumDDS);
    // Without values the sums and the wording stay unset in the head row, so they never reach the
    // work table. The total is still read and returned.
    if (values) {
        SetMasked(h, "Suma", numbers.Read(row, F::Sum), AmountMask());
        SetMasked(h, "DDS", numbers.Read(row, F::DDS), AmountMask());
        SetMasked(h, "All", v.Total, AmountMask());
        SetText(h, "Slovom", v.Total ? Words(*v.Total, v.Currency) : std::string());
    }
    SetText(h, "Creator", UserName());
    SetText(h, "SrokPl", row.DueDate());
    SetText(h, "PoluchilAddr", row.PoluAddr());
    SetText(h, "PoluchilPass", row.PoluPass());
    SetText(h, "PoluchilEGN", row.PoluEGN());
    SetText(h, "NachPl",
            Catalogue("FBDATA", "NachPl",
                      ("Text" + common::CurrentSession().LanguageSuffix).c_str(), row.NachPl()));
    FirmParty(h, "2");
    SetText(h, "ARH", Arh(sar1, sar2));
    h.Post();
    return v;
}

// A text row (kind 24): the text and its number.
void TextRow(data::DataSet& r, const protocol_rows::TextRow& row, int& counter) {
    // The counter moves for a row with its own number too, so later rows keep their position: a
    // third row with ordinal 7 prints 7, and a fourth without one prints 4.
    ++counter;
    r.Append();
    SetText(r, "Id", "");
    SetText(r, "Text", row.Text());
    if (data::Field* f = r.FindField("RowType"))
        f->SetValue(data::Value(24));
    // An ordinal that is present but cannot be read as a number falls back to the counter, and one
    // with decimals is cut to a whole number below.
    const std::optional<double> no =
        row.HasValue(protocol_rows::TextRow::Field::Ordinal)
            ? std::optional<double>(core::ParseAmountDef(row.Ordinal(), counter))
            : std::nullopt;
    if (data::Field* f = r.FindField("No"))
        f->SetValue(data::Value(static_cast<int>(no ? *no : counter)));
    r.Post();
}

// The discount of a goods row: below group 1 the row's own; a group whose Kod is 1 none.
template <class Goods> std::optional<double> RowDiscount(const Goods& row, AmountLines& numbers) {
    // A blank or unreadable group counts as 0 and so leads to the row's own discount. From 1
    // upwards the group is cut to a whole number for the lookup, 3.0 being searched as "3"; when
    // its Kod is not 1, the row's own discount is used as well.
    const double group = core::ParseAmountDef(core::Trim(row.OtsGrp()), 0);
    if (group >= 1) {
        const std::string kod = Catalogue("DBKart", "GrpOtstupki", "Kod",
                                          std::to_string(static_cast<long long>(group)));
        if (core::Trim(kod) == "1")
            return std::nullopt;
    }
    return numbers.Read(row, Goods::Field::OtsSumPrc);
}

// A goods row of the consignment protocol: a goods row (kind 97) or one taken from a
// consignment protocol (kind 51), whose coefficient prints with and without values.
template <class Goods>
void ConsignmentGoodsRow(data::DataSet& r, const Goods& row, bool values, int& counter,
                         AmountLines& numbers) {
    using F = typename Goods::Field;
    // Settled at compile time by the row type the template was given. It matters only for Koef
    // below; the rest of the method treats both row types alike, which is why they must offer the
    // same fields.
    constexpr bool fromProtocol = std::is_same_v<Goods, protocol_rows::FromProtocolRow>;
    ++counter;
    r.Append();
    int no = counter;
    if (row.HasValue(F::Ordinal))
        no = static_cast<int>(core::ParseAmountDef(core::Trim(row.Ordinal()), counter));
    if (data::Field* f = r.FindField("No"))
        f->SetValue(data::Value(no));
    // Goods rows are stored as row type 22 and text rows as 24, which keeps the two apart in the
    // shared rows table.
    if (data::Field* f = r.FindField("RowType"))
        f->SetValue(data::Value(22));
    const std::string id = core::Trim(row.Mat_Usl());
    SetText(r, "Id", id);
    SetText(r, "Text", Catalogue("FBDATA", "MAT", "text_text", id));
    SetText(r, "Mrka1", Catalogue("FBDATA", "Mrka", "textS_text", row.Mrka1()));
    SetText(r, "Mrka2", Catalogue("FBDATA", "Mrka", "textS_text", row.Mrka2()));
    // The percent is read from the catalogue entry of the goods and not from the posted row, so
    // printing an old document again shows the percent the catalogue holds now. It is 0 when there
    // is none.
    SetFieldNumber(r, "DDSPrc", core::ParseAmountDef(Catalogue("FBDATA", "MAT", "PrDDS", id), 0));
    const std::string skod = Catalogue("FBDATA", "ExtendMat", "E2", id);
    if (!core::Trim(skod).empty())
        SetText(r, "SKod", skod);
    const auto kol1 = numbers.Read(row, F::Kol1);
    SetMasked(r, "Kol1", kol1, QuantityMask());
    SetMasked(r, "Kol2", numbers.Read(row, F::Kol2), QuantityMask());
    if (fromProtocol || values)
        SetMasked(r, "Koef", numbers.Read(row, F::Koef), AmountMask());
    // With values off, price, sums, tax and discount stay unset, while the quantities above are
    // already written.
    if (values) {
        const auto price = numbers.Read(row, F::EdCena);
        SetMasked(r, "EdCena", price, PriceMask());
        // Suma is quantity times unit price as read, before masking: 4 × 2.50 = 10. It is empty
        // when either is missing. The Suma of the posted row is a different figure and goes to
        // SumBezDDS and DanOsnova below.
        SetFieldNumber(r, "Suma",
                       kol1 && price ? std::optional<double>(*kol1 * *price) : std::nullopt);
        const auto base = numbers.Read(row, F::Suma);
        const auto dds = numbers.Read(row, F::DDS);
        SetFieldNumber(r, "SumBezDDS", base);
        SetFieldNumber(r, "DanOsnova", base);
        SetMasked(r, "DDSSum", dds, AmountMask());
        // A base of 100 and a tax of 20 give 120. When either is missing the field stays empty, so
        // a partial sum is never shown as the total.
        SetMasked(r, "ObSum", base && dds ? std::optional<double>(*base + *dds) : std::nullopt,
                  AmountMask());
        SetMasked(r, "OtsPrcSum", RowDiscount(row, numbers), AmountMask());
        SetMasked(r, "OtsStoinost", numbers.Read(row, F::OtsStoinost), AmountMask());
    }
    r.Post();
}

// Copies the dataset into the work table name of Temp.
void ToTemp(const std::string& name, data::MemTable& ds) {
    // The table handle lives only in this function. The layout later opens the copy by its name,
    // so the name given here must match the one passed to OpenPrintTables and to DropTemp.
    std::unique_ptr<data::Table> t;
    data::CreateTableFromClientDataSet(common::WorkSession(), t, name, ds, true, "", true, false);
}

// Closes the progress window however the print ends.
struct ProgressGuard {
    ProgressGuard(const std::string& title, int steps) { ui::ShowProgress(title, steps); }
    ~ProgressGuard() { ui::CloseProgress(); }
};

// The preview when the layout's rows table has rows, else "Няма  данни".
template <class Layout> bool PreviewOrNoData(Layout& layout) {
    // The count needs an open table, so OpenPrintTables has to run before this. False stands for
    // "nothing to show" as well as for a false result of the preview itself.
    if (layout.RPrn.RecordCount() == 0) {
        Say(kNoData);
        return false;
    }
    return layout.PreviewDocument();
}

// The head's totals of the currency protocol as amounts.
void AmountTotals(report::Report& rep) {
    for (const char* n : {"HSuma", "HDDS", "HAll"})
        if (auto* t = rep.FindAs<report::QRDBText>(n))
            t->SetMask(AmountMask());
}

// The layout TPrintOtsFaktSRow of the consignment protocol.
bool ConsignmentSingleRow(bool values, const HeadValues& hv) {
    auto layout = ui::MakeForm<TPrintOtsFaktSRow>();
    report::Report& rep = layout->QRep;
    // With this setting on, the discount and line sum items are switched off and their room is
    // given away: unit, quantity and price move right by 197 together with their headings, and the
    // name column grows by the same 197. The shifts must stay equal, or the columns would overlap
    // or leave a gap.
    if (Flag(1, 703, 789, 907)) {
        EnableNamed(rep,
                    {"OtsCap", "OtsPrcCap", "OtsSumCap", "OtsPrc", "OtsSum", "QSOts1", "QSOts2",
                     "QSOts3", "HOts", "HOtsPrc", "HOtsSum", "StCap", "HSuma", "suma", "sum",
                     "SumSuma", "SumOts", "OtsTotal"},
                    false);
        for (report::QRPrintable* p : std::initializer_list<report::QRPrintable*>{
                 &layout->mrka, &layout->kol, &layout->edcena, &layout->HMrka, &layout->HKol,
                 &layout->HEdCena})
            p->SetLeft(p->Left() + 197);
        layout->Mat.SetWidth(layout->Mat.Width() + 197);
        // Taken after the widening, so that OrgWidth holds the new width; read one line earlier,
        // it would be 197 too small.
        layout->OrgWidth = layout->Mat.Width();
        layout->HMat.SetWidth(layout->HMat.Width() + 197);
        layout->HMat.SetTop(layout->HMat.Top() + 5);
    }
    // Switches off prices, sums, tax, discount and wording by name. The list repeats names from
    // the block above, because either setting can be on without the other.
    if (!values) {
        EnableNamed(rep, {"EdcCap",  "edcena", "HEdCena", "StCap",     "suma",      "HSuma",
                          "SUMCAP",  "obsum",  "HObSum",  "sum",       "OtsTotal",  "BezDDSSum",
                          "SumSuma", "SumOts", "OtsCap",  "OtsPrcCap", "OtsSumCap", "OtsPrc",
                          "OtsSum",  "HOts",   "HOtsPrc", "HOtsSum",   "StoinCap",  "SumaDoc",
                          "DDSCap",  "DDSDoc", "VSS",     "VS",        "Slovom"},
                    false);
        layout->NoDiscountFl = true;
    }
    EnableNamed(rep, {"ValutaTextL"}, false);
    // The quantity total is shown in both cases, with or without values, since quantities are
    // written for each goods row either way.
    EnableNamed(rep, {"kolsum", "SumKol", "AllCap", "KolLine"}, true);
    layout->SumKol.SetMask(QuantityMask());
    const std::string rs = FirmSettingText(1, 703, 788, 57);
    // A setting that is not blank adds its text to the paper: the band is set to 160 high, the two
    // child parts open, and pechat, SastCap and Creator are switched off. A blank one only hides
    // RSvText.
    if (!core::Trim(rs).empty()) {
        SetNamedCaption(rep, "RS", rs);
        layout->RSvText.SetEnabled(true);
        layout->RSvText.SetCaption(rs);
        layout->QRBand2.SetHeight(160);
        layout->ProtoChild.SetEnabled(true);
        layout->ProtChild2.SetEnabled(true);
        EnableNamed(rep, {"pechat", "SastCap", "Creator"}, false);
    } else {
        layout->RSvText.SetEnabled(false);
    }
    const std::string tel = common::CurrentSession().FirmText("f_tel");
    for (const char* n : {"Tel", "TelefonL", "Tel1"})
        SetNamedCaption(rep, n, tel);
    const std::string base = core::Trim(common::CurrentSession().Nastr_4_802_700_5);
    // The currency lines appear only when values are printed and the document names a currency
    // other than the one in the session setting. An empty document currency adds nothing.
    if (values && !hv.Currency.empty() && hv.Currency != base) {
        SetNamedCaption(rep, "PoProfN", "(във валута: " + CurrencyShortName(hv.Currency) + ")");
        // A total of 200 at a rate of 1.5 gives 300. A missing rate or total counts as 0, so the
        // caption then shows zero. The product is rounded with the same mask that formats it.
        const double rate = hv.Rate.value_or(0);
        const double lev = common::RoundUpByMask(AmountMask(), rate * hv.Total.value_or(0));
        layout->LevL.SetEnabled(true);
        layout->VKursL.SetEnabled(true);
        layout->LevL.SetCaption("Левова равностойност: " + core::FormatFloat(AmountMask(), lev));
        layout->VKursL.SetCaption(
            "Валутен курс: " +
            core::FormatFloat(MaskOr(common::CurrentSession().RateMask, "0.00000"), rate));
    }
    layout->OpenPrintTables("RPrintProtHead", "RPrintProtRow");
    return PreviewOrNoData(*layout);
}

// Only the currency caption is set here; all other contents come from the two work tables.
bool ConsignmentOtsFakt(const HeadValues& hv) {
    auto layout = ui::MakeForm<TPrintOtsFakt>();
    layout->ValutaTextL.SetEnabled(true);
    layout->ValutaTextL.SetCaption("(в " + CurrencyShortName(hv.Currency) + ")");
    layout->OpenPrintTables("RPrintProtHead", "RPrintProtRow");
    return PreviewOrNoData(*layout);
}

// Each drop is tried by itself and its error is swallowed. The catch blocks of the prints depend
// on this: an exception leaving here would take the place of the one about to be rethrown, and one
// failed drop must not keep the next from running.
void DropTemp(std::initializer_list<const char*> names) {
    for (const char* n : names) {
        try {
            common::WorkSession().Db().Execute("DROP TABLE IF EXISTS temp." +
                                               data::QuoteIdentifier(n));
        } catch (...) {
        }
    }
}

} // namespace

// Year and month of the document's key are taken from DocDate, so the date passed must fall in the
// month the document was posted under. The result is that of the preview, or false when nothing
// could be fetched or shown.
bool PrintConsignmentProtocol(std::int64_t Sar1, std::int64_t Sar2, core::DateTime DocDate) {
    const core::DateParts parts = core::DecodeDate(DocDate);
    std::unique_ptr<data::MemTable> records;
    const int found = FetchDocumentRows({parts.year, parts.month, 9716, Sar1, Sar2},
                                        DocumentDateText(DocDate), records);
    // Only -1 ends the print here. A result of 0 goes on with empty tables and finishes with the
    // "no data" message of PreviewOrNoData.
    if (found == -1)
        return false;
    // Made after the early return, so no progress window appears for a document that was not
    // fetched. It lives to the end of the function and so closes after the preview call has
    // returned.
    ProgressGuard progress("Отпечатване на ПРОТОКОЛ ЗА КОНСИГНАЦИЯ", 5);
    // The setting turns values off, hence the negation. The same switch goes to the fillers and to
    // the single row layout, so that empty fields and hidden captions agree.
    const bool values = !Flag(1, 971, 9716, 7);
    std::unique_ptr<data::MemTable> head, lines;
    // The tables must have their structure before the walk, because the fillers append straight
    // into them.
    BorrowStructure("SPrintFakt", head, "BORROW ERROR");
    BorrowStructure("SPrintOtsFakt", lines, "BORROW ERROR");
    ui::StepProgress(5, 1);
    AmountLines numbers("ПРОТОКОЛ ЗА КОНСИГНАЦИЯ");
    HeadValues hv;
    int counter = 0;
    // The row kind chooses the view the values are read through, and kinds not listed are passed
    // over. Goods and text rows share one counter: goods, text, goods without ordinals of their
    // own get 1, 2 and 3.
    if (found >= 1 && records)
        WalkDocumentRows(*records, [&](int kind, const ValueList& row, std::int64_t rowNo) {
            switch (kind) {
            case 96:
                hv = FillProtocolHead(*head, row.As<protocol_rows::HeaderRow>(kind, rowNo), values,
                                      FirmSettingText(1, 971, 9716, 1), Sar1, Sar2, numbers);
                break;
            case 97:
                ConsignmentGoodsRow(*lines, row.As<protocol_rows::GoodsRow>(kind, rowNo), values,
                                    counter, numbers);
                break;
            case 51:
                ConsignmentGoodsRow(*lines, row.As<protocol_rows::FromProtocolRow>(kind, rowNo),
                                    values, counter, numbers);
                break;
            case 24:
                TextRow(*lines, row.As<protocol_rows::TextRow>(kind, rowNo), counter);
                break;
            default:
                break;
            }
        });
    ui::StepProgress(5, 2);
    // Copied only once the walk is over, because the layouts read the copies in Temp and would not
    // see rows appended later.
    ToTemp("RPrintProtHead", *head);
    ToTemp("RPrintProtRow", *lines);
    ui::StepProgress(5, 3);
    numbers.WarnOnce();
    bool shown = false;
    try {
        // The text "2" picks the single row layout; any other value, blank included, picks the
        // other one. Each layout is local to the function called, so it has left scope before the
        // tables are dropped, on the normal path and on an exception.
        shown = FirmSettingText(1, 703, 789, 555) == "2" ? ConsignmentSingleRow(values, hv)
                                                         : ConsignmentOtsFakt(hv);
    } catch (...) {
        DropTemp({"RPrintProtHead", "RPrintProtRow"});
        throw;
    }
    DropTemp({"RPrintProtHead", "RPrintProtRow"});
    return shown;
}

// False means that no rows were fetched. The result of the preview is not passed on, so true says
// only that the print ran to its end.
bool PrintCurrencyProtocol(int Godina, int Mesec, std::int64_t Sar1, std::int64_t Sar2) {
    std::unique_ptr<data::MemTable> records;
    if (FetchDocumentRows({Godina, Mesec, 9711, Sar1, Sar2}, "", records) < 1 || !records)
        return false;
    ProgressGuard progress("Отпечатване на ПРОТОКОЛ ЗА КОНСИГНАЦИЯ", 5);
    std::unique_ptr<data::MemTable> head, lines;
    BorrowStructure("SPrintFakt", head, "BORROW ERROR");
    BorrowStructure("SPrintFaktP_N", lines, "BORROW ERROR");
    AmountLines numbers("ПРОТОКОЛ ЗА КОНСИГНАЦИЯ");
    HeadValues hv;
    int counter = 0;
    std::string widDoc;
    try {
        // A setting that cannot be read leaves the title empty, and FillProtocolHead then puts its
        // default title in.
        widDoc = common::GetNastrLocal(1, 971, 9711, 1);
    } catch (const std::exception&) {
    }
    WalkDocumentRows(*records, [&](int kind, const ValueList& row, std::int64_t rowNo) {
        switch (kind) {
        case 96:
            // Values are always on here; no setting switches them off as in the consignment
            // protocol.
            hv = FillProtocolHead(*head, row.As<protocol_rows::PlainHeaderRow>(kind, rowNo), true,
                                  widDoc, Sar1, Sar2, numbers);
            break;
        case 97: {
            using G = protocol_rows::PlainGoodsRow;
            const auto g = row.As<G>(kind, rowNo);
            ++counter;
            lines->Append();
            int no = counter;
            if (g.HasValue(G::Field::Ordinal))
                no = static_cast<int>(core::ParseAmountDef(core::Trim(g.Ordinal()), counter));
            SetFieldNumber(*lines, "No", no);
            const std::string id = core::Trim(g.Mat_Usl());
            SetText(*lines, "Id", id);
            SetText(*lines, "Text", Catalogue("FBDATA", "MAT", "text_text", id));
            SetText(*lines, "Mrka", Catalogue("FBDATA", "Mrka", "textS_text", g.Mrka1()));
            SetMasked(*lines, "Kol", numbers.Read(g, G::Field::Kol1), QuantityMask());
            SetMasked(*lines, "EdCena", numbers.Read(g, G::Field::EdCena), PriceMask());
            // The posted row's own Suma is printed, unlike in ConsignmentGoodsRow, where the field
            // of this name is quantity times price.
            SetMasked(*lines, "Suma", numbers.Read(g, G::Field::Suma), AmountMask());
            lines->Post();
            break;
        }
        // Both kinds hold a text and go through the same filler, so they take numbers from the
        // same counter as the goods rows.
        case 24:
        case 97212:
            TextRow(*lines, row.As<protocol_rows::TextRow>(kind, rowNo), counter);
            break;
        default:
            break;
        }
    });
    ToTemp("RPrintProtVal", *head);
    ToTemp("RPrintProtValP", *lines);
    numbers.WarnOnce();
    const std::string valuta = "(в " + CurrencyShortName(hv.Currency) + ")";
    std::string variant;
    try {
        variant = common::GetNastrLocal(1, 971, 9711, 555);
    } catch (const std::exception&) {
    }
    try {
        // "1" picks the first layout; any other text, including the empty one left by an
        // unreadable setting, picks the second. Each layout is scoped to its branch, so it is gone
        // before DropTemp runs. Both need the same order: captions and masks, then the tables,
        // then the preview.
        if (core::Trim(variant) == "1") {
            auto layout = ui::MakeForm<TFmprotValRep>();
            layout->ValutaTextL.SetCaption(valuta);
            AmountTotals(layout->QRep);
            layout->OpenPrintTables("RPrintProtVal", "RPrintProtValP");
            layout->PreviewDocument();
        } else {
            auto layout = ui::MakeForm<TProtExtendFrm>();
            layout->ValutaTextL.SetCaption(valuta);
            AmountTotals(layout->QRep);
            layout->OpenPrintTables("RPrintProtVal", "RPrintProtValP");
            layout->PreviewDocument();
        }
    } catch (...) {
        DropTemp({"RPrintProtVal", "RPrintProtValP"});
        throw;
    }
    DropTemp({"RPrintProtVal", "RPrintProtValP"});
    return true;
}

// The borrowed tables lend only their fields and are freed on return; the layout keeps its own
// copy. All definitions, Protocol among them, must be in place before CreateDataSet, which makes
// the columns from them.
void MakeReturnedGoodsTables(TFmprotBeck& layout) {
    std::unique_ptr<data::MemTable> head, lines;
    BorrowStructure("SprintFakt", head, "BORROW ERROR");
    BorrowStructure("SprintFaktP_N", lines, "BORROW ERROR");
    layout.CDSHead.CopyStructure(*head);
    layout.CDSRow.CopyStructure(*lines);
    // The protocol number of each row is the layout's own column.
    if (!layout.CDSRow.FindField("Protocol"))
        layout.CDSRow.AddFieldDef("Protocol", data::FieldType::String, 60);
    layout.CDSHead.CreateDataSet();
    layout.CDSRow.CreateDataSet();
}

void PrintReturnedGoodsProtocol(int Godina, int Mesec, std::int64_t Sar1, std::int64_t Sar2,
                                int NED) {
    std::unique_ptr<data::MemTable> records;
    if (FetchDocumentRows({Godina, Mesec, NED, Sar1, Sar2}, "", records) < 1 || !records) {
        Say("Не съществува документ, извикан за отпечатване.");
        return;
    }
    // Number 9755 has its own three row kinds, 97551 for the head and 97552 and 97553 for the
    // lines. Every other number takes the 97191 set, so a new document number would need its own
    // branch here.
    const int headKind = NED == 9755 ? 97551 : 97191;
    const int rowKind1 = NED == 9755 ? 97552 : 97192;
    const int rowKind2 = NED == 9755 ? 97553 : 97193;
    auto layout = ui::MakeForm<TFmprotBeck>();
    MakeReturnedGoodsTables(*layout);
    ProgressGuard progress("Отпечатване на ПРОТОКОЛ ЗА ВЪРНАТИ СТОКИ", 5);
    // The walk writes straight into the layout's own tables, so this print makes no copies in Temp
    // and has none to drop.
    data::MemTable& h = layout->CDSHead;
    data::MemTable& r = layout->CDSRow;
    AmountLines numbers("ПРОТОКОЛ ЗА ВЪРНАТИ СТОКИ");
    std::string currency;
    double total = 0;
    int counter = 0;
    WalkDocumentRows(*records, [&](int kind, const ValueList& row, std::int64_t rowNo) {
        if (kind == headKind) {
            const auto hr = row.As<returned_goods_rows::HeaderRow>(kind, rowNo);
            h.Append();
            SetText(h, "WidDoc", "ПРОТОКОЛ ЗА ВЪРНАТИ СТОКИ");
            SetText(h, "NoDoc", PadNumber(hr.NProt()));
            SetText(h, "DateDoc", hr.DocDate());
            const std::string skld = core::Trim(hr.Skld());
            const std::string mol = Catalogue("FBDATA", "Skld", "MOL", skld);
            // A warehouse not found only brings a message, and only for 9719; the print goes on,
            // with Poluchil left empty because the lookup of its MOL finds nothing either.
            if (NED == 9719 && Catalogue("FBDATA", "Skld", "Id", skld).empty())
                Say("Липсва склад N " + skld + " в картотеката");
            SetText(h, "Poluchil", mol);
            SetText(h, "Creator", UserName());
            SetText(h, "SrokPl", "");
            SetText(h, "Nm2", hr.CustName());
            SetText(h, "Addr2", hr.CustCity() + ", " + hr.CustAddr());
            SetText(h, "DanN2", hr.CustVatNo());
            SetText(h, "BankCode2", hr.CustBankAccount());
            SetText(h, "Bank2", hr.CustBank());
            SetText(h, "BULSTAT2", hr.CustBulstat());
            SetText(h, "MOL2", hr.CustMol());
            FirmParty(h, "1");
            SetText(h, "ARH", Arh(Sar1, Sar2));
            // Posted before the lines are added up, so the head has no sums yet; they are filled
            // in after the walk.
            h.Post();
        } else if (kind == rowKind1 || kind == rowKind2) {
            using L = returned_goods_rows::LineRow;
            const auto line = row.As<L>(kind, rowNo);
            r.Append();
            SetFieldNumber(r, "No", ++counter);
            SetText(r, "Protocol", line.Protocol());
            const std::string id = core::Trim(line.Mat_Usl());
            SetText(r, "Id", id);
            SetText(r, "Text", Catalogue("FBDATA", "MAT", "text_text", id));
            SetText(r, "Mrka", Catalogue("FBDATA", "Mrka", "textS_text", line.Mrka1()));
            SetMasked(r, "Kol", numbers.Read(line, L::Field::Kol1), QuantityMask());
            // The consigned goods' price and currency stand at the account's levels 5 and 4.
            SetMasked(r, "EdCena", numbers.Read(line, L::Field::An5), PriceMask());
            const auto sum = numbers.Read(line, L::Field::Suma);
            SetMasked(r, "Suma", sum, AmountMask());
            // A filled level 4 replaces the currency found before, so the last line that has one
            // names the currency for the wording and the caption. A line without it changes
            // nothing.
            if (line.HasValue(L::Field::An4))
                currency = core::Trim(line.An4());
            // Line sums are added as read, before rounding: 10.25 and 5.50 give 15.75. A missing
            // sum adds 0, though its own field stays empty.
            total += sum.value_or(0);
            r.Post();
        }
    });
    // The head row is opened again to receive the total. When the walk met no head row there is
    // nothing to edit, and the step is skipped.
    if (h.RecordCount() > 0) {
        h.First();
        h.Edit();
        SetMasked(h, "Suma", total, AmountMask());
        SetMasked(h, "All", total, AmountMask());
        SetFieldNumber(h, "DDS", 0.0);
        // The wording gets the total rounded with the amount mask, the same figure that stands in
        // Suma and All, so words and digits agree.
        SetText(h, "Slovom", Words(common::RoundUpByMask(AmountMask(), total), currency));
        h.Post();
    }
    numbers.WarnOnce();
    layout->ValutaTextL.SetCaption("(в " + CurrencyShortName(currency) + ")");
    AmountTotals(layout->QRep);
    // The two signature captions change places with the document number: in 9755 the IzpalnQRL
    // side is the one who received, otherwise the one who handed over.
    layout->IzpalnQRL.SetCaption(NED == 9755 ? "ПОЛУЧИЛ" : "ПРЕДАЛ");
    layout->PoluchQRL.SetCaption(NED == 9755 ? "ПРЕДАЛ" : "ПОЛУЧИЛ");
    layout->PreviewDocument();
}

// Print passes Sar1Low and Sar2Low while Reprint passes Sar1 and Sar2 unchanged, so the two must
// not be swapped when a kind is edited. Number 9711 is given Print only.
void InstallProtocolPrints() {
    using documents::PostedDocument;
    documents::RegisterDocumentKind(
        {.Ned = 9711, .Name = "валутен протокол", .Print = [](const PostedDocument& d) {
             PrintCurrencyProtocol(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low());
         }});
    documents::RegisterDocumentKind(
        {.Ned = 9716,
         .Name = "протокол за продажба",
         .Print =
             [](const PostedDocument& d) {
                 PrintConsignmentProtocol(d.Sar1Low(), d.Sar2Low(), d.Date);
             },
         .Reprint =
             [](const PostedDocument& d) {
                 return PrintConsignmentProtocol(d.Sar1, d.Sar2, d.Date);
             }});
    // Both numbers share one pair of handlers; d.Ned is passed on so that the print can choose its
    // row kinds and captions.
    for (const int ned : {9719, 9755})
        documents::RegisterDocumentKind(
            {.Ned = ned,
             .Name = "протокол за върнати стоки",
             .Print =
                 [](const PostedDocument& d) {
                     PrintReturnedGoodsProtocol(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low(), d.Ned);
                 },
             .Reprint =
                 [](const PostedDocument& d) {
                     PrintReturnedGoodsProtocol(d.Godina, d.Mesec, d.Sar1, d.Sar2, d.Ned);
                     // The print returns nothing, so true is reported whatever it showed.
                     return true;
                 }});
    // Registered with a name alone, with no handler for printing.
    documents::RegisterDocumentKind({.Ned = 9101, .Name = "протокол за сервиз на автомобил"});
}

} // namespace printing
