// The English invoice, the export invoice and dispatch note, and the order confirmation.
#include "printing/EnglishDocuments.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <tuple>
#include <utility>

#include "common/AmountInWords.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "common/WorkSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/report/Printables.h"
#include "platform/ui/MessageDialog.h"
#include "printing/DeliveryAndExportNotes.h"
#include "printing/LayoutBuild.h"
#include "printing/PostedDocumentPrint.h"
#include "reporting/ChoiceAsks.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace printing {

namespace {

// Bounds of what the header values may name.
constexpr int kMaxPackLists = 100;
// Counts the pallet rows collected from one packing list, not the rows read, so rows of other
// types do not use it up.
constexpr int kMaxPackedRows = 5000;

// A catalogue lookup; "" when nothing is found or the lookup fails.
std::string Look(const char* alias, const char* kart, const std::string& fields,
                 const std::string& key) {
    std::string res;
    try {
        if (!common::KartNoToName(alias, kart, fields, key, res, true))
            return {};
    } catch (const std::exception&) {
        return {};
    }
    return res;
}

// Value i of a lookup of several fields (separated by the character 0).
std::string Part(const std::string& res, int i) {
    // Steps over i separators and takes the text up to the next one. For "A", the character 0 and
    // "B", part 1 is "B" and part 2 is empty. An empty result of Look gives empty parts, so
    // callers need not test it first.
    std::size_t from = 0;
    for (int n = 0; n < i; ++n) {
        const std::size_t at = res.find('\0', from);
        if (at == std::string::npos)
            return {};
        from = at + 1;
    }
    const std::size_t end = res.find('\0', from);
    return res.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// A field that is missing and one that is null both read as empty text, so the same code works on
// print tables with different sets of fields.
std::string Text(data::DataSet& ds, const char* field) {
    data::Field* f = ds.FindField(field);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

double Number(data::DataSet& ds, const char* field) {
    data::Field* f = ds.FindField(field);
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

// Writes fields of the current row; fields the table lacks are passed over.
void Put(data::DataSet& ds, const char* field, const data::Value& v) {
    if (data::Field* f = ds.FindField(field))
        f->SetValue(v);
}

// A blank currency counts as the base one. The export invoice is refused for it, and the order
// confirmation takes its fixed currency name.
bool IsBase(const SalesPrintHeader& h) {
    const std::string cur = core::Trim(h.PfVidVal);
    return cur.empty() || cur == core::Trim(common::CurrentSession().Nastr_4_802_700_5);
}

// The firm's address line: the street before the first comma, the town after it.
std::pair<std::string, std::string> FirmAddress() {
    const std::string line = common::CurrentSession().FirmText("faddr_text");
    // Pos counts from 1 and gives 0 when there is no comma. Only the first comma splits: "Main St
    // 5, Sofia, BG" gives the street "Main St 5" and the town "Sofia, BG".
    const int comma = core::Pos(",", line);
    if (comma == 0)
        return {core::Trim(line), std::string()};
    return {core::Trim(core::Copy(line, 1, comma - 1)),
            core::Trim(core::Copy(line, comma + 1, core::Length(line)))};
}

// Turns empty or blank text into a single space; other text is returned as it is, with its own
// spaces.
std::string OrBlank(const std::string& s) {
    return core::Trim(s).empty() ? std::string(" ") : s;
}

// The English name and address of the bank of the BIC before the first "/" of item 28.
std::pair<std::string, std::string> CustomerBank(const std::string& hold) {
    const std::string item = HeaderItem(hold, 28);
    const int slash = core::Pos("/", item);
    const std::string bic = core::Trim(slash ? core::Copy(item, 1, slash - 1) : item);
    // Without a BIC the server is not asked. This, a failed query and an exception all give two
    // empty texts, and each caller chooses its own filler.
    if (bic.empty())
        return {};
    std::string res;
    try {
        if (!common::ServerSqlFields("SELECT Eng_Text, Eng_Addr FROM Banks WHERE BIC = :BIC",
                                     {{"BIC", data::Value(bic)}}, "Eng_Text,Eng_Addr", res))
            return {};
    } catch (const std::exception&) {
        return {};
    }
    return {Part(res, 0), Part(res, 1)};
}

// Header values are joined by "@@" and numbered from 0, so item 66 exists when the count is above
// 66. The tests on n below follow from this.
int ItemCount(const std::string& hold) {
    return common::SplitItemCount(hold, "@@");
}

// The print kind of the English invoice: 1 customs codes, 2 none, 3 own codes; 0 on "Изход".
int AskPrintKind(const SalesPrintHeader& h) {
    // A customs invoice prints own codes whatever the kind, so the user is not asked.
    if (h.CustInvoiceFL)
        return 1;
    int kind = 1;
    if (!reporting::AskRadioChoice("Вид разпечатка", "Печат на мит. кодове", "Печат без кодове",
                                   "Печат със Пелва кодове", kind, ""))
        return 0;
    // An answer outside 1 to 3 is taken as 1, because 0 is kept for a cancelled dialog.
    return kind >= 1 && kind <= 3 ? kind : 1;
}

// English name of a country code (catalogue strana).
std::string CountryName(const std::string& code) {
    return Look("FBDATA", "strana", "Eng_Text", code);
}

// Writes the seller, the buyer and the consignee. Fields go into HeadTb itself, so the template
// print that may follow sees the same changes; captions affect this layout alone. Without a
// separate consignee and without the setting, the consignee captions stay blank.
void PrepareHead(TPrnInvoice_Frm& l, const std::string& customer) {
    const auto [street, town] = FirmAddress();
    data::DataSet& head = l.HeadTb;
    head.First();
    head.Edit();
    Put(head, "Addr2", data::Value(street));
    Put(head, "Nm2", data::Value(common::CurrentSession().FirmText("f_text")));
    head.Post();
    l.SCity.SetCaption(town);
    l.BCountry.SetCaption(CountryName(Look("FBDATA", "Klienty", "Strana", customer)));
    // The consignee: another customer named on the card, or the card's own two-language texts.
    const std::string consignee = core::Trim(Look("FBDATA", "Klienty", "Consignee", customer));
    if (!consignee.empty() && consignee != customer) {
        // Country is part 2 and town part 3 in this lookup, while the lookup in the next branch
        // asks for them the other way round. The part numbers must follow the field list.
        const std::string c = Look("FBDATA", "Klienty", "Text_Text,Addr,Strana,Sity", consignee);
        l.Consignee.SetCaption(Part(c, 0));
        l.CAddr.SetCaption(Part(c, 1));
        l.CCountry.SetCaption(CountryName(Part(c, 2)));
        l.CCity.SetCaption(Part(c, 3));
    } else if (Flag(1, 703, 789, 971)) {
        const std::string c = Look("FBDATA", "Klienty", "Text_Text,Addr,Sity,Strana", customer);
        // Card texts hold two languages as "local/English". The first half goes to the consignee
        // and the second to the buyer; text without a slash is all first half and leaves the
        // buyer's half empty.
        auto split = [](const std::string& s) {
            const int at = core::Pos("/", s);
            if (at == 0)
                return std::make_pair(s, std::string());
            return std::make_pair(core::Copy(s, 1, at - 1), core::Copy(s, at + 1, core::Length(s)));
        };
        const auto name = split(Part(c, 0));
        const auto addr = split(Part(c, 1));
        const auto city = split(Part(c, 2));
        l.BCity.SetCaption(city.second);
        head.First();
        head.Edit();
        Put(head, "Nm1", data::Value(name.second));
        Put(head, "Addr1", data::Value(addr.second));
        head.Post();
        l.Consignee.SetCaption(name.first);
        l.CAddr.SetCaption(addr.first);
        l.CCity.SetCaption(city.first);
        l.QRLabel2.SetCaption("клиент");
        const std::string country = core::Trim(Part(c, 3));
        // A customer without a country is treated as a domestic one, which also saves the lookup.
        if (country.empty() || country == "BG") {
            l.BCountry.SetCaption("Bulgaria");
            l.CCountry.SetCaption("България");
        } else {
            // Replaces the country set near the start of the method. Part 1 is the English name
            // for the buyer, part 0 the local one for the consignee.
            const std::string names = Look("FBDATA", "Strana", "Text_Text,Eng_Text", country);
            l.BCountry.SetCaption(Part(names, 1));
            l.CCountry.SetCaption(Part(names, 0));
        }
    }
    l.SCountry.SetCaption("Bulgaria");
}

// The rows in English: texts, codes, weights and units; the row table is walked once.
void PrepareRows(TPrnInvoice_Frm& l, const SalesPrintHeader& h, int kind) {
    // Edits the rows of the print table in place. DDSSum is divided by the rate on a customs
    // invoice, so a second run over the same rows would divide it again.
    report::Report& rep = l.QRep;
    const bool weights = Flag(1, 703, 789, 963);
    if (weights) {
        SetNamedCaption(rep, "Columns_H4", "brutto");
        SetNamedCaption(rep, "Columns_H3", "quantity");
        SetNamedCaption(rep, "QRLabel33", "KG");
        SetNamedCaption(rep, "QRLabel34", "PCS");
        // With this setting the total of the weights is taken from Kol1, and the headings above
        // are renamed to match.
        l.GrossWeight.SetExpression("sum(Rprn.Kol1)+'KG'");
    }
    data::DataSet& head = l.HeadTb;
    head.First();
    const double brutto = Number(head, "KolBrutto");
    // A gross weight in the head means that the weights were entered for the document. They are
    // shown from the head and the method returns here, so the rows keep their texts, codes and
    // units as they are.
    if (brutto != 0) {
        SetNamedCaption(rep, weights ? "Columns_H4" : "Columns_H3", "netto");
        SetNamedCaption(rep, "WeightCap", "Netto Weight:");
        EnableNamed(rep, {"Gross", "KolBrutto", "PaletiCap", "PaletiBr"}, true);
        l.KolBrutto.SetCaption(Text(head, "KolBrutto") + " KG");
        l.PaletiBr.SetCaption(Text(head, "BrPaleti"));
        return;
    }
    const std::string& mask = common::CurrentSession().QuantityMask;
    // Under this setting a proforma keeps the texts of its rows; codes, weights and units are
    // still replaced.
    const bool proforma4037 = h.NoEkrD == 628 && Flag(1, 703, 789, 4037);
    data::DataSet& rows = l.RPrn;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int type = static_cast<int>(Number(rows, "RowType"));
        const std::string id = core::Trim(Text(rows, "Id"));
        rows.Edit();
        // Rows of type 23 are looked up among the services. They have no weight or unit to work
        // out, so their quantities are left alone.
        if (type == 23) {
            const std::string eng = Look("FBDATA", "Usl", "Text_EngText", id);
            if (!eng.empty())
                Put(rows, "Text", data::Value(eng));
            if (h.CustInvoiceFL) {
                // Brings the VAT from base currency to the invoice currency: 200 at a rate of 2
                // becomes 100. The test keeps a missing rate from dividing by zero.
                if (h.VKurs != 0)
                    Put(rows, "DDSSum", data::Value(Number(rows, "DDSSum") / h.VKurs));
                Put(rows, "SKod", data::Value(id));
            }
        } else if (!id.empty()) {
            const std::string m =
                Look("FBDATA", "Mat",
                     "Text_EngText,Partida,KodMitnica,AltNum,Teglo,FirstMr,Size,Meopak", id);
            // An article the catalogue does not give leaves its row unchanged.
            if (!m.empty()) {
                if (!proforma4037)
                    Put(rows, "Text", data::Value(Part(m, 0)));
                if (h.CustInvoiceFL && h.VKurs != 0)
                    Put(rows, "DDSSum", data::Value(Number(rows, "DDSSum") / h.VKurs));
                // Parts are numbered by the field list of the lookup above, so a field added to it
                // belongs at the end.
                Put(rows, "Koef",
                    data::Value(weights ? 0.0 : core::ParseAmountDef(core::Trim(Part(m, 1)), 0)));
                std::string code;
                // A customs invoice and kind 3 show the article's own number, kind 1 the customs
                // code. For kind 2 the code stays empty and clears what the row had.
                if (h.CustInvoiceFL || kind == 3)
                    code = id;
                else if (kind == 1)
                    code = Part(m, 2);
                Put(rows, "SKod", data::Value(code));
                std::string dost = Text(rows, "DostKod");
                // The row's own supplier code wins, and the catalogue's alternative number fills a
                // blank one.
                if (core::Trim(dost).empty())
                    dost = Part(m, 3);
                // For this one value the size fields are added to the code: 40 and 12 append
                // "_40x12".
                if (core::Trim(Part(m, 1)) == "1505")
                    dost += "_" + Part(m, 6) + "x" + Part(m, 7);
                Put(rows, "DostKod", data::Value(dost));
                std::string partida = Text(rows, "Partida");
                // Replaces the first mark only: "A!B!C" becomes "A-B!C".
                if (const std::size_t at = partida.find('!'); at != std::string::npos)
                    partida[at] = '-';
                Put(rows, "Partida", data::Value(partida));
                const double teglo = core::ParseAmountDef(core::Trim(Part(m, 4)), 0);
                // The row's weight is the unit weight times the quantity: 0.25 times 10 gives 2.5,
                // then rounded by the quantity mask, or to three decimals when the session has
                // none. It overwrites Kol2, which the weight column and its totals read.
                Put(rows, "Kol2",
                    data::Value(common::RoundUpByMask(mask.empty() ? "#,##0.000" : mask,
                                                      teglo * Number(rows, "Kol1"))));
                const std::string unit = Look("FBDATA", "Mrka", "TextEng_Text", Part(m, 5));
                // A unit without an English name keeps the text it had.
                if (!unit.empty())
                    Put(rows, "Mrka1", data::Value(unit));
            }
        }
        rows.Post();
    }
    rows.First();
}

// The payment line: the days from the document date to the due date, empty when none.
std::string PaymentLine(const std::string& hold) {
    // Item 4 is the document date and item 33 the due date: 1 March and 31 March give 30 days. A
    // date that cannot be read prints no line, the same as a due date on the day of the invoice.
    const auto days = DaysBetween(HeaderItem(hold, 4), HeaderItem(hold, 33));
    if (!days || *days == 0)
        return {};
    return "PAYMENT " + std::to_string(*days) + " DAYS AFTER INVOICE DATE";
}

void PrepareBank(TPrnInvoice_Frm& l, const SalesPrintHeader& h) {
    const std::string& hold = h.HoldHeadSt;
    if (Flag(1, 703, 789, 969)) {
        // Without the bank block the weights follow the totals.
        l.WeightChild.SetParentBand(&l.Totals);
        l.BankDetail_BND.SetEnabled(false);
        return;
    }
    l.ExtCondition.SetCaption(Look("DBKart", "ExtendKontr", "E5", HeaderItem(hold, 16)));
    // The BIC is the text before the slash, or the whole item when there is none.
    const std::string item28 = HeaderItem(hold, 28);
    const int slash = core::Pos("/", item28);
    const std::string bic = slash ? core::Copy(item28, 1, slash - 1) : item28;
    const std::string bank = Look("DBKart", "Banks", "Eng_Text", bic);
    l.PaymentInstr.SetCaption("INSTRUCTION FOR TRANSFER IN FAVOUR OF CLIENTS OF " + bank);
    l.BBankName.SetCaption(bank);
    data::DataSet& head = l.HeadTb;
    head.First();
    const std::string code2 = Text(head, "BankCode2");
    // The field holds the BIC and the IBAN joined by a slash. Without one the whole text is taken
    // as the BIC, and the IBAN line shows its label alone.
    const int at = core::Pos("/", code2);
    l.Bic.SetCaption("BIC: " + (at ? core::Copy(code2, 1, at - 1) : code2));
    l.IBAN.SetCaption("IBAN: " + (at ? core::Copy(code2, at + 1, core::Length(code2)) : ""));
    if (h.CustInvoiceFL) {
        l.CoreBank.SetCaption("");
        l.CoreAcc.SetCaption("");
    } else {
        const std::string bank1 = Text(head, "Bank1");
        const std::string eng = Look("DBKart", "Banks", "Eng_Text", bank1);
        // When the catalogue has no English name, the stored bank code is printed in its place.
        l.CoreBank.SetCaption(eng.empty() ? bank1 : eng);
        l.CoreAcc.SetCaption(bank1 + ";  ACCOUNT:" + Text(head, "BankCode1"));
    }
    l.Payment.SetCaption(PaymentLine(hold));
}

// The header texts of transport, destination, delivery and place.
void PrepareHeaderTexts(TPrnInvoice_Frm& l, const std::string& hold) {
    const int n = ItemCount(hold);
    // The header values may be shorter for some documents, so each item is tested before it is
    // used and its caption stays blank when missing.
    if (n > 66)
        l.TransportCap.SetCaption(
            Look("DBKart", "Vid_Transport", "Eng_Text", HeaderItem(hold, 66)));
    if (n > 61)
        l.DestinationCap.SetCaption(CountryName(HeaderItem(hold, 61)));
    if (n > 64)
        l.UslDost.SetCaption(HeaderItem(hold, 64));
    if (n > 48) {
        const std::string place = HeaderItem(hold, 48);
        // The place is split over two labels at the first comma: "Sofia, Varna" puts "Sofia" in
        // the first and " Varna", with its space, in the second.
        const int comma = core::Pos(",", place);
        if (comma) {
            l.MiastoSd.SetCaption(core::Copy(place, 1, comma - 1));
            l.MiastoSD1.SetCaption(core::Copy(place, comma + 1, core::Length(place)));
        } else {
            l.MiastoSd.SetCaption(place);
        }
    }
}

// Item n of the header values, or fallback when there are not so many or it is blank.
std::string ItemOr(const std::string& hold, int n, const std::string& fallback) {
    const std::string v = HeaderItem(hold, n);
    return core::Trim(v).empty() ? fallback : v;
}

void ShowDispatchNote(TPrnInvoice_Frm& l, const SalesPrintHeader& h,
                      const TemplateVariables& invoiceVars) {
    const std::string& hold = h.HoldHeadSt;
    // The number of pallets decides: with none, or with text that is not a number, there is
    // nothing to dispatch and the user is not asked.
    if (core::ParseAmountDef(core::Trim(HeaderItem(hold, 74)), 0) <= 0)
        return;
    if (ui::ShowMessageDialog("Желате ли отпечатване на \"Dispatch Note\" ?", ui::mtConfirmation,
                              "PELVA '98", {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    data::MemTable dispatch;
    l.HeadTb.First();
    // Item 77 lists the packing lists. They are searched together with the customer, so a number
    // used for another customer does not match.
    FillDispatchLines(dispatch, HeaderItem(hold, 77), core::Trim(Text(l.HeadTb, "NoCustK")),
                      ServerDispatchSource());
    TemplateVariables vars;
    // Of the invoice's variables just these seven are carried over. DocType is left out on purpose
    // of the list, since the note adds its own value below.
    for (const auto& [name, value] : invoiceVars)
        for (const char* keep : {"CompanyName", "CreatorName", "CP_Email", "Contract", "DLVCond",
                                 "TransportType", "TruckNom"})
            if (name == keep)
                vars.emplace_back(name, value);
    vars.emplace_back("DocType", "Dispatch note");
    dispatch.First();
    l.HeadTb.First();
    ShowExportTemplate(DispatchTemplate(), {{"HeadTB", &l.HeadTb}, {"DBDisp", &dispatch}}, vars);
}

} // namespace

int EnglishPrintType() {
    const std::string t = core::Trim(FirmSettingText(4, 702, 755, 99));
    // A setting that is blank or not a whole number counts as 0, which selects neither of the two
    // special print types.
    const auto v = core::TryStrToInt(t);
    return v ? *v : 0;
}

// Counts calendar days: both dates are cut to whole days first, so 23:00 to 01:00 of the next day
// is 1. No value means that a date could not be read, which callers must keep apart from 0, the
// same day.
std::optional<int> DaysBetween(const std::string& from, const std::string& to) {
    const auto a = core::TryStrToDate(core::Trim(from));
    const auto b = core::TryStrToDate(core::Trim(to));
    if (!a || !b)
        return std::nullopt;
    return static_cast<int>(std::floor(b->value) - std::floor(a->value));
}

TemplateVariables EnglishInvoiceVariables(const SalesPrintHeader& h, data::DataSet& head,
                                          data::DataSet& rows, int printType) {
    const std::string& hold = h.HoldHeadSt;
    const common::ClientSession& s = common::CurrentSession();
    TemplateVariables v;
    // The first row decides for the whole document whether it is services or goods, and the VAT
    // text below depends on it too. An empty table counts as goods.
    rows.First();
    const int firstType = rows.Eof() ? 0 : static_cast<int>(Number(rows, "RowType"));
    const bool services = firstType == 23 || firstType == 24;
    v.emplace_back("PrnKind", services ? "USL" : "R");
    const auto [bankName, bankAddr] = CustomerBank(hold);
    v.emplace_back("BankName", bankName);
    v.emplace_back("BankAddress", bankAddr);
    v.emplace_back("DLVCond", HeaderItem(hold, 64));
    const int n = ItemCount(hold);
    v.emplace_back(
        "TransportType",
        n > 66 ? OrBlank(Look("DBKart", "Vid_Transport", "Eng_Text", HeaderItem(hold, 66))) : " ");
    v.emplace_back("TruckNom", ItemOr(hold, 71, " "));
    // Type 628 is tested first and wins over the kind. Otherwise the first character of item 2
    // decides: "13" is an invoice, "31" a credit note, and other values leave the title empty.
    std::string docType;
    const std::string kind = core::Trim(HeaderItem(hold, 2));
    if (h.NoEkrD == 628)
        docType = "Proforma Invoice No./Date";
    else if (kind.rfind('1', 0) == 0)
        docType = "Invoice No./Date";
    else if (kind.rfind('3', 0) == 0)
        docType = "Credit Note No./Date";
    v.emplace_back("DocType", docType);
    v.emplace_back("CompanyName", s.FirmText("f_text"));
    // One lookup gives two names: part 0 is shown as the currency, part 1 is used for the amount
    // in words.
    const std::string currency = Look("FBDATA", "Wid_Valuta", "stext,Text_TextGB", h.PfVidVal);
    v.emplace_back("CurrencyName", Part(currency, 0));
    std::string words;
    const std::string amount = core::Trim(HeaderItem(hold, 32));
    try {
        // An amount that is not a number, or a failure while wording it, leaves the words empty
        // and the print goes on.
        if (const auto value = core::TryStrToFloat(amount)) {
            common::AmountInEnglishWords(*value, Part(currency, 1), true, words);
            words += " ONLY";
        }
    } catch (const std::exception&) {
        words.clear();
    }
    v.emplace_back("InWords", words);
    v.emplace_back("CreatorName", Look("FBDATA", "Spotr", "SpotrNm_textGB", h.UsrNom));
    v.emplace_back("CP_Email", Look("FBDATA", "Spotr", "email", h.UsrNom));
    v.emplace_back("Contract", ItemOr(hold, 38, "."));
    // The customer's country decides the VAT text: a country marked EURO in the catalogue gets the
    // reverse charge or the intra-community text, another or an unknown one the statement of
    // origin.
    const std::string custCountry =
        Look("FBDATA", "Klienty", "Strana", core::Trim(Text(head, "NoCustK")));
    const std::string euro = core::Trim(Look("FBDATA", "Strana", "EURO", custCountry));
    if (core::SameText(euro, "True") || euro == "1")
        v.emplace_back("VODText", services ? "REVERSE CHARGE PROCEDURE"
                                           : "TAX EXEMPT INTRA-COMMUNITY SUPPLY OF GOODS");
    else
        v.emplace_back("VODText", "THE GOODS ARE OF BULGARIAN ORIGIN");
    // The template adds the head's payment term after this text.
    const auto days = DaysBetween(HeaderItem(hold, 4), HeaderItem(hold, 33));
    // Unlike PaymentLine, a difference of 0 is printed here, as "0 days net". Only dates that
    // cannot be read fall back to the payment name of item 5.
    v.emplace_back("PaymentCondition",
                   days ? std::to_string(*days) + " days net on the invoice date / "
                        : Look("FBDATA", "NachPL", "Text_ENG", HeaderItem(hold, 5)) + " / ");
    v.emplace_back("WebAddres", OrBlank(s.FirmText("f_http")));
    v.emplace_back("Telefon", OrBlank(s.FirmText("f_tel")));
    v.emplace_back("Fax", OrBlank(s.FirmText("f_fax")));
    const auto [street, town] = FirmAddress();
    v.emplace_back("Addres_Ln1", OrBlank(street));
    v.emplace_back("Addres_Ln2", OrBlank(town));
    // The two special print types leave the place blank; the others take it from item 48.
    if (printType == 1) {
        v.emplace_back("PrintType", "Kuvant");
        v.emplace_back("Place", " ");
    } else if (printType == 2) {
        v.emplace_back("PrintType", "Dunovarta");
        v.emplace_back("Place", " ");
    } else {
        v.emplace_back("PrintType", "");
        v.emplace_back("Place", ItemOr(hold, 48, " "));
    }
    // Units are added just to values that are there: "120" becomes "120 KG". A blank number of
    // pallets still prints the label.
    const std::string gross = HeaderItem(hold, 73), pallets = HeaderItem(hold, 74),
                      net = HeaderItem(hold, 78);
    v.emplace_back("KolBrutto", core::Trim(gross).empty() ? " " : gross + " KG");
    v.emplace_back("BrPaleti",
                   core::Trim(pallets).empty() ? "Pallets:" : "Pallets: " + pallets + " pcs");
    v.emplace_back("KolNetto", core::Trim(net).empty() ? " " : net + " KG");
    head.First();
    return v;
}

// Returns false when the English invoice does not apply or the user cancels the choice, with
// nothing shown by then. Once the layout has been prepared the result is true, whatever the
// preview itself returns.
bool EnglishInvoiceCheck(const std::string& suffix, const SalesPrintHeader& h) {
    if (IsBase(h))
        return false;
    const std::string country = core::Trim(h.CustCountry);
    // A customs invoice passes without the setting or the country being looked at. Other invoices
    // need the setting and a country that is filled in and is not BG.
    if (!h.CustInvoiceFL && !(Flag(1, 703, 789, 960) && !country.empty() && country != "BG"))
        return false;
    const int kind = AskPrintKind(h);
    if (kind == 0)
        return false;
    auto owned = ui::MakeForm<TPrnInvoice_Frm>();
    TPrnInvoice_Frm& l = *owned;
    report::Report& rep = l.QRep;
    // The tables are opened before the preparing steps, which read and edit them.
    l.OpenPrintTables("RPrintFakt" + suffix, "RPrintFaktP" + suffix);
    if (h.NoEkrD == 628)
        l.QRLabel5.SetCaption("PROFORMA INVOICE No and date");
    const std::string currency = Look("FBDATA", "Wid_Valuta", "SText", h.PfVidVal);
    l.Valuta.SetCaption(currency);
    SetNamedCaption(rep, "QRLabel37", "(PCE/" + core::UpperCase(currency) + ")");
    SetNamedCaption(rep, "QRLabel38", core::UpperCase(currency));
    const std::string& hold = h.HoldHeadSt;
    const std::string payment = Look("FBDATA", "NachPL", "Text_ENG", HeaderItem(hold, 5));
    // The caption is left alone when the payment kind has no English name.
    if (!payment.empty())
        l.PaymentType.SetCaption(payment);
    l.HeadTb.First();
    const std::string customer = core::Trim(Text(l.HeadTb, "NoCustK"));
    PrepareHead(l, customer);
    if (h.CustInvoiceFL || kind == 3)
        SetNamedCaption(rep, "Columns_H2", "ART. CODE");
    // Comes after PrepareHead and before the preview: the totals on the layout are sums over the
    // values this step writes.
    PrepareRows(l, h, kind);
    PrepareHeaderTexts(l, hold);
    if (Flag(1, 703, 789, 968))
        EnableNamed(rep,
                    {"QRLabel25", "QRLabel26", "QRShape12", "QRShape14", "QRDBText1", "QRDBText5"},
                    false);
    PrepareBank(l, h);
    l.USR.SetCaption(Look("FBDATA", "Spotr", "SpotrNm_TextGB", h.UsrNom));
    // The steps above move through both tables, so they are set back before printing.
    l.HeadTb.First();
    l.RPrn.First();
    l.PreviewDocument();
    const int printType = EnglishPrintType();
    // Under either condition the same tables are printed a second time through a template, so it
    // shows the rows already put into English.
    if (Flag(1, 703, 789, 4037) || printType == 1) {
        // The destination's line marks become line breaks.
        l.HeadTb.First();
        std::string addr = Text(l.HeadTb, "PoluchilAddr");
        std::replace(addr.begin(), addr.end(), '\x01', '\n');
        l.HeadTb.Edit();
        Put(l.HeadTb, "PoluchilAddr", data::Value(addr));
        l.HeadTb.Post();
        const TemplateVariables vars = EnglishInvoiceVariables(h, l.HeadTb, l.RPrn, printType);
        // Collecting the variables has read from both tables, so both are rewound for the
        // template.
        l.HeadTb.First();
        l.RPrn.First();
        ShowExportTemplate(InvoiceTemplate(), {{"HeadTB", &l.HeadTb}, {"RPrn", &l.RPrn}}, vars);
        ShowDispatchNote(l, h, vars);
    }
    return true;
}

// Bundles the server queries that FillDispatchLines needs, so it can be run with other functions
// in their place. Each one turns a failure into an empty result, and the note then lacks that
// part.
DispatchSource ServerDispatchSource() {
    DispatchSource s;
    s.FindPackList = [](const std::string& number,
                        const std::string& customer) -> std::optional<PackListRef> {
        std::unique_ptr<data::MemTable> t;
        try {
            if (!common::ServerSqlTable(
                    "SELECT DData, Sar1, Sar2, ZNum FROM F_PackList "
                    "WHERE NDoc = :NDoc AND Cust = :Cust",
                    {{"NDoc", data::Value(number)}, {"Cust", data::Value(customer)}}, 1, t) ||
                !t)
                return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
        // The first match is used when a number occurs more than once for the customer.
        t->First();
        if (t->Eof())
            return std::nullopt;
        PackListRef r;
        r.DData = Text(*t, "DData");
        r.Sar1 = static_cast<std::int64_t>(Number(*t, "Sar1"));
        r.Sar2 = static_cast<std::int64_t>(Number(*t, "Sar2"));
        return r;
    };
    s.PackedRows = [](const PackListRef& list) {
        std::vector<std::string> out;
        std::string date = core::Trim(list.DData);
        // An ISO date of the server ("2024-02-01") or the display form.
        std::optional<core::DateTime> d;
        // The length is tested first so that the fifth character and the three cuts are within the
        // text. "2024-02-01" becomes "01.02.2024", and a time after the tenth character is
        // dropped.
        if (date.size() >= 10 && date[4] == '-')
            d = core::TryStrToDate(date.substr(8, 2) + "." + date.substr(5, 2) + "." +
                                   date.substr(0, 4));
        else
            d = core::TryStrToDate(date);
        if (!d)
            return out;
        PostedDocumentKey key;
        // Year and month are part of the key of a posted document, so a list whose date cannot be
        // read yields no rows.
        const core::DateParts parts = core::DecodeDate(*d);
        key.Godina = parts.year;
        key.Mesec = parts.month;
        key.Ned = 615;
        key.Sar1 = list.Sar1;
        key.Sar2 = list.Sar2;
        std::unique_ptr<data::MemTable> rows;
        try {
            if (FetchDocumentRows(key, "", rows) < 1 || !rows)
                return out;
        } catch (const std::exception&) {
            return out;
        }
        // Only rows of type 21 are kept, and of them just the SUD text, which FillDispatchLines
        // takes apart.
        for (rows->First(); !rows->Eof() && static_cast<int>(out.size()) < kMaxPackedRows;
             rows->Next())
            if (core::Trim(Text(*rows, "TipRec")) == "21")
                out.push_back(Text(*rows, "SUD"));
        return out;
    };
    s.UnitName = [](const std::string& article) {
        std::string res;
        try {
            // The left join still finds an article that has no unit; its name is then empty.
            if (!common::ServerSqlFields("SELECT mr.TextENG_Text AS MrName FROM Mat mt "
                                         "LEFT JOIN Mrka mr ON (mr.id = mt.firstmr) "
                                         "WHERE mt.id = :Id",
                                         {{"Id", data::Value(article)}}, "MrName", res))
                return std::string();
        } catch (const std::exception&) {
            return std::string();
        }
        return Part(res, 0);
    };
    return s;
}

void FillDispatchLines(data::MemTable& table, const std::string& packLists,
                       const std::string& customer, const DispatchSource& source) {
    MakeDispatchTable(table);
    struct Line {
        std::string PONum, PackNom, MatName, ZNum, MrName;
        double BBCount = 0, Netto = 0, Brutto = 0;
    };
    std::vector<Line> lines;
    // Blank entries between the semicolons count towards this limit, though they are skipped
    // below.
    const int count = std::min(common::SplitItemCount(packLists, ";"), kMaxPackLists);
    for (int i = 0; i < count; ++i) {
        const std::string listNo = core::Trim(common::SplitItem(packLists, i, ";"));
        if (listNo.empty())
            continue;
        // A list that is not found is left out and the others follow.
        const auto list = source.FindPackList(listNo, customer);
        if (!list)
            continue;
        for (const std::string& sud : source.PackedRows(*list)) {
            const auto p = warehouse::packing_list_rows::PalletRow::FromSud(
                warehouse::packing_list_rows::kPallet, 0, sud);
            auto number = [](const std::string& text) {
                // Text that is not a number counts as 0, so one unreadable value does not drop the
                // pallet.
                return core::ParseAmountDef(core::Trim(text), 0);
            };
            Line d;
            d.PONum = p.PMIOrder() + "-" + p.CallOff();
            d.PackNom = listNo;
            d.MatName = p.MatId() + " - " + p.MatName();
            d.ZNum = p.CFOAnalysis();
            d.BBCount = number(p.KolText());
            d.MrName = source.UnitName(p.MatId());
            d.Netto = number(p.NetoText());
            d.Brutto = number(p.BrutoText());
            lines.push_back(std::move(d));
        }
    }
    // Lines are grouped by order and then by list, compared as text, so list "10" comes before
    // "9". The stable sort keeps the pallets of one list in their stored order. It works on the
    // full texts, before they are cut to the field widths below.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return std::tie(a.PONum, a.PackNom) < std::tie(b.PONum, b.PackNom);
    });
    for (const Line& d : lines) {
        table.Append();
        table.FieldByName("PONum").SetValue(core::Copy(d.PONum, 1, 30));
        table.FieldByName("PackNom").SetValue(core::Copy(d.PackNom, 1, 10));
        table.FieldByName("MatName").SetValue(core::Copy(d.MatName, 1, 200));
        table.FieldByName("ZNum").SetValue(core::Copy(d.ZNum, 1, 20));
        // One line stands for one pallet, so a sum over this field counts them.
        table.FieldByName("Palet").SetValue(1);
        table.FieldByName("BBCount").SetValue(d.BBCount);
        table.FieldByName("MrName").SetValue(core::Copy(d.MrName, 1, 10));
        table.FieldByName("Netto").SetValue(d.Netto);
        table.FieldByName("Brutto").SetValue(d.Brutto);
        table.Post();
    }
    table.First();
}

TemplateVariables OrderConfirmationVariables(const SalesPrintHeader& h, const std::string& noCustK,
                                             int printType) {
    const std::string& hold = h.HoldHeadSt;
    const common::ClientSession& s = common::CurrentSession();
    TemplateVariables v;
    const int n = ItemCount(hold);
    v.emplace_back("UslDost", n > 64 ? "Delivery:  " + HeaderItem(hold, 64) : std::string());
    const std::string item75 = HeaderItem(hold, 75);
    // Type 610 has its own delivery date in item 75. When that is blank, and for the other types,
    // item 33 is used.
    v.emplace_back("DeliveryDate",
                   h.NoEkrD == 610 && !core::Trim(item75).empty() ? item75 : HeaderItem(hold, 33));
    v.emplace_back("Telefon", OrBlank(s.FirmText("f_tel")));
    v.emplace_back("Fax", OrBlank(s.FirmText("f_fax")));
    const auto [street, town] = FirmAddress();
    v.emplace_back("Addres_L1", OrBlank(street));
    v.emplace_back("Addres_L2", OrBlank(town));
    const auto [bankName, bankAddr] = CustomerBank(hold);
    // A point stands in for a missing bank name or address, where the invoice variables pass the
    // empty text on.
    v.emplace_back("BankName", bankName.empty() ? "." : bankName);
    v.emplace_back("BankAddress", bankAddr.empty() ? "." : bankAddr);
    const std::string web = s.FirmText("f_http");
    v.emplace_back("WebAddres", core::Trim(web).empty() ? "http://" : web);
    v.emplace_back("PrintType",
                   printType == 1 ? "Kuvant" : (printType == 2 ? "Dunovarta" : std::string()));
    v.emplace_back("DocType", std::to_string(h.NoEkrD));
    v.emplace_back("CompanyName", s.FirmText("f_text"));
    // In the base currency the name is fixed and the creator is passed as the mark "@@" and not
    // looked up.
    if (IsBase(h)) {
        v.emplace_back("CurrencyName", "лв.");
        v.emplace_back("CreatorName", "@@");
    } else {
        v.emplace_back("CurrencyName", Look("FBDATA", "Wid_Valuta", "stext", h.PfVidVal));
        v.emplace_back("CreatorName", Look("FBDATA", "Spotr", "SpotrNm_textGB", h.UsrNom));
    }
    // Each field on its own: a catalogue without one of them still gives the other.
    v.emplace_back("CP_Email", Look("FBDATA", "Spotr", "email", h.UsrNom));
    // The customer's own term comes first: "30" gives "30 days net from date of invoice". Without
    // one the English name of the payment kind in item 5 is used.
    std::string payment;
    const std::string term = core::Trim(Look("FBDATA", "Klienty", "SrokPL", noCustK));
    if (!term.empty())
        payment = term + " days net from date of invoice";
    else
        payment = Look("FBDATA", "NachPl", "Text_Eng", HeaderItem(hold, 5));
    v.emplace_back("PaymentCondition", OrBlank(payment));
    // The price decimals of the session's price mask.
    const std::string& priceMask = s.PriceMask;
    // Counts the 0 and # signs right after the point: "#,##0.000" gives 3 and the format "%2.3n".
    // A mask without a point keeps 2, and one that ends with the point gives 0.
    int decimals = 2;
    if (const std::size_t dot = priceMask.find('.'); dot != std::string::npos) {
        decimals = 0;
        for (std::size_t i = dot + 1;
             i < priceMask.size() && (priceMask[i] == '0' || priceMask[i] == '#'); ++i)
            ++decimals;
    }
    v.emplace_back("PriceFormat", "%2." + std::to_string(decimals) + "n");
    return v;
}

void PrintOrderConfirmation(const std::string& suffix, const std::string& noCustK,
                            const SalesPrintHeader& h) {
    // Two document types have a confirmation; for others the call does nothing, so it can be made
    // without testing the type first.
    if (h.NoEkrD != 610 && h.NoEkrD != 710)
        return;
    // The same condition that lets the invoice print through its template.
    const int printType = EnglishPrintType();
    if (!Flag(1, 703, 789, 4037) && printType != 1)
        return;
    data::Table head(common::WorkSession()), rows(common::WorkSession());
    // Head and rows are opened with the same suffix so that they belong to one document. They are
    // local, so they close when the print returns.
    for (auto [t, name] : {std::pair{&head, "RPrintFakt"}, std::pair{&rows, "RPrintFaktP"}}) {
        t->SetDatabaseName("Temp");
        t->SetTableName(name + suffix);
        t->Open();
        t->First();
    }
    ShowExportTemplate(OrderConfirmTemplate(), {{"HeadTB", &head}, {"RPrn", &rows}},
                       OrderConfirmationVariables(h, noCustK, printType));
}

} // namespace printing
