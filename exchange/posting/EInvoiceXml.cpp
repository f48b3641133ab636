// The e-invoice file: elements in the order and with the names the e-invoicing service reads,
// "DiscountAmoun" and the Cyrillic А and Т of "VАТPercentage" and "VАТAmount" included.
#include "exchange/posting/EInvoiceXml.h"

#include <cstdio>
#include <sstream>

#include <pugixml.hpp>

#include "common/AmountInWords.h"
#include "exchange/posting/EInvoiceRows.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace exchange {

namespace {

// Builds one e-invoice as an XML tree and serialises it to UTF-8 text. BuildEInvoiceXml turns the
// posted rows into a head and lines, and FileBuilder::Build then appends the sections one after
// another; the append order is the order in the file. The author's text, the item counter and the
// gross total are kept in the builder between the sections, so Author must run before Header and
// Custom, and a builder serves for one file. Names and settings are looked up in the catalogues
// while the tree grows. A bad date or bank account throws EInvoiceRefused, and then no file is
// returned.
constexpr const char* kSignatureNs = "http://www.w3.org/2000/09/xmldsig#";
constexpr const char* kSchemaInstanceNs = "http://www.w3.org/2001/XMLSchema-instance";

// Up to 15 significant digits, a point, no trailing zeros.
std::string GeneralNumber(double v) {
    // Fifteen digits hide the binary rounding of a sum: 0.1 + 0.2 gives "0.3", not
    // 0.30000000000000004. The longest output is far below 64 characters.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// Keeps the trailing zeros that GeneralNumber drops: 12.5 becomes "12.50" here and "12.5" there.
// The VAT summary and the invoice total use this form, the line items the other.
std::string TwoDecimals(double v) {
    return core::FormatFloat("0.00", v, core::DotFormatSettings());
}

std::string IsoDay(core::DateTime d) {
    return core::ToIsoDate(d);
}

// A "dd.MM.yyyy" line as "yyyy-MM-dd"; an empty line stays empty.
std::string XmlDate(const std::string& text, const EInvoiceRegisterRow& invoice) {
    // "05.03.2024" becomes "2024-03-05". The invoice is passed in just so that the refusal can
    // name the document to be corrected.
    const std::string t = core::Trim(text);
    if (t.empty())
        return {};
    const auto d = core::TryStrToDate(t, core::DotFormatSettings());
    if (!d)
        throw EInvoiceRefused("Невалидна дата \"" + t + "\" във фактура " + invoice.NDoc);
    return IsoDay(*d);
}

// The element is created even when the text is empty, so the fixed sequence of elements does not
// depend on the data. The node is returned for callers that add attributes to it.
pugi::xml_node Add(pugi::xml_node parent, const char* name, const std::string& text) {
    pugi::xml_node n = parent.append_child(name);
    if (!text.empty())
        n.text().set(text.c_str());
    return n;
}

// The values of a line item are not elements with names of their own. Each is a ListElement whose
// Type and Usage attributes say what the text means.
void AddElement(pugi::xml_node item, const char* type, const char* usage,
                const std::string& value) {
    pugi::xml_node e = item.append_child("ListElement");
    e.append_attribute("Type") = type;
    e.append_attribute("Usage") = usage;
    e.text().set(value.c_str());
}

// The text fields of a lookup joined by NUL: name and first unit.
struct Article {
    std::string Name, FirstUnit;
};

// Holds references to the invoice, the firm and the catalogues, so all three must outlive the
// builder. Neither counter_ nor total_ is reset by Build; a second call would go on numbering and
// adding from the first.
class FileBuilder {
public:
    FileBuilder(const EInvoiceRegisterRow& invoice, int spot, const EInvoiceFirm& firm,
                EInvoiceCatalogues& cat)
        : invoice_(invoice), spot_(spot), firm_(firm), cat_(cat) {}

    EInvoiceFile Build(const EInvoiceSource& src);

private:
    std::string Author();
    void Header(pugi::xml_node root, const EInvoiceHead& h);
    void Parties(pugi::xml_node root, const EInvoiceHead& h);
    void Lines(pugi::xml_node details, pugi::xml_node vat, const std::vector<EInvoiceLine>& lines);
    void LineItem(pugi::xml_node list, const EInvoiceLine& l);
    void VatItems(pugi::xml_node vat, const EInvoiceLine& l);
    void Payment(pugi::xml_node root, const EInvoiceHead& h);
    void Custom(pugi::xml_node root, const EInvoiceHead& h, const std::vector<EInvoiceLine>& lines);
    pugi::xml_node NumberedItem(pugi::xml_node list);
    Article ArticleOf(const char* table, const std::string& code);

    const EInvoiceRegisterRow& invoice_;
    int spot_;
    const EInvoiceFirm& firm_;
    EInvoiceCatalogues& cat_;
    // The number the next list item gets, so it moves on only after an item has been written.
    int counter_ = 1;
    double total_ = 0;
    std::string author_;
};

// Gives the name followed by a code in brackets. With spot 7, prefix "99", fill "0" and width 4,
// the code grows from "7" to "0007" and the result ends in " ( 990007 )".
std::string FileBuilder::Author() {
    const std::string name =
        cat_.Lookup("DBPelva.Spotr", "SPOTR_Id", "SPOTRNm_Text", std::to_string(spot_));
    const std::string prefix = cat_.InvoiceSetting(3006);
    const std::string fill = cat_.InvoiceSetting(3008);
    std::string code = std::to_string(spot_);
    // Padding needs a fill of exactly one character: an empty one would never lengthen the code
    // and the loop would not end. A longer fill is put in front once, and an empty one leaves the
    // code as it is. Without a whole number in setting 3007 the width is 2, so 7 becomes "07".
    if (core::Length(fill) == 1) {
        int width = 2;
        const std::string w = core::Trim(cat_.InvoiceSetting(3007));
        if (core::IsValidInteger(w))
            width = std::stoi(w);
        while (core::Length(code) < width)
            code = fill + code;
    } else {
        code = fill + code;
    }
    return name + " ( " + prefix + code + " )";
}

void FileBuilder::Header(pugi::xml_node root, const EInvoiceHead& h) {
    pugi::xml_node head = root.append_child("InvoiceHeader");
    // "12345" is written as "0000012345", and a number of ten or more characters is left alone.
    // Only this element gets the padded form; the file name and the refusal texts use NDoc as
    // stored.
    std::string number = invoice_.NDoc;
    while (core::Length(number) < 10)
        number = "0" + number;
    Add(head, "InvoiceNumber", number);
    Add(head, "InvoiceDate", IsoDay(invoice_.OtData));
    const char* code = "";
    const char* text = "";
    // Types 11 to 13 are named like 1 to 3. For any other type both texts stay empty, and their
    // elements are still written.
    switch (invoice_.WidDoc) {
    case 1:
    case 11:
        code = "INV", text = "ФАКТУРА";
        break;
    case 2:
    case 12:
        code = "DTN", text = "ДЕБИТНО ИЗВЕСТИЕ";
        break;
    case 3:
    case 13:
        code = "KTN", text = "КРЕДИТНО ИЗВЕСТИЕ";
        break;
    default:
        break;
    }
    Add(head, "InvoiceTypeCode", code);
    Add(head, "InvoiceTypeText", text);
    Add(head, "InvoiceOriginCode", "ORIG");
    Add(head, "InvoiceOriginText", "ОРИГИНАЛ");
    Add(head, "TaxPointDate", XmlDate(h.TaxEventDate, invoice_));
    Add(head, "InvoiceCreatedBy", author_);
    if (h.TaxEventDate == h.DocDate) {
        pugi::xml_node delivery = root.append_child("Delivery");
        Add(delivery, "Date", XmlDate(h.DocDate, invoice_));
        pugi::xml_node address = delivery.append_child("Address");
        Add(address, "Name", h.CustReceiver);
        Add(address, "Street", h.PoluAddr);
        // Two elements of the same name follow each other on purpose: append_child adds a new one
        // each time, and their order alone tells PoluPass from PoluEGN.
        Add(address, "AddressExtension", h.PoluPass);
        Add(address, "AddressExtension", h.PoluEGN);
    }
}

void FileBuilder::Parties(pugi::xml_node root, const EInvoiceHead& h) {
    pugi::xml_node biller = root.append_child("Biller");
    Add(biller, "VATIdentificationNumber", firm_.VatNo);
    Add(biller, "IdentificationNumber", firm_.Bulstat);
    // The reference is written for the types Header calls DTN and KTN. RefDate is read only from
    // the 789 head, so for the second invoice's schema ReferenceDate is an empty element.
    const int w = invoice_.WidDoc;
    if (w == 2 || w == 3 || w == 12 || w == 13) {
        pugi::xml_node ref = biller.append_child("OrderReference");
        Add(ref, "ID", "INV");
        Add(ref, "ReferenceDate", XmlDate(h.RefDate, invoice_));
    }
    pugi::xml_node address = biller.append_child("Address");
    Add(address, "Name", firm_.Name);
    Add(address, "Street", firm_.Street);
    Add(address, "Town", firm_.Town);
    Add(address, "Country", "България");

    pugi::xml_node recipient = root.append_child("Recipient");
    Add(recipient, "VATIdentificationNumber", h.CustVatNo);
    Add(recipient, "IdentificationNumber", h.CustBulstat);
    Add(recipient, "BillersRecipientID", h.CustId);
    // An xml_node is a light handle, so assigning it anew leaves the biller's address in the tree
    // and points the variable at the recipient's.
    address = recipient.append_child("Address");
    Add(address, "Name", h.CustName);
    Add(address, "Street", h.CustAddr);
    Add(address, "Town", h.CustCity);
    // E-mail and telephone are read from the client catalogue at the time of building, whereas the
    // name and address above come from the posted head and do not follow later catalogue changes.
    Add(address, "Email", cat_.Lookup("DBKart.Klienty", "Id", "EMail", h.CustId));
    Add(address, "Phone", cat_.Lookup("DBKart.Klienty", "Id", "telefon", h.CustId));
}

// FirstUnit is itself a code; LineItem looks it up in DBKart.Mrka to get the unit's text. A code
// that is not found gives two empty texts and no error.
Article FileBuilder::ArticleOf(const char* table, const std::string& code) {
    Article a;
    a.Name = cat_.Lookup(table, "Id", "Text_Text", code);
    a.FirstUnit = cat_.Lookup(table, "Id", "FirstMr", code);
    return a;
}

// Writes the current number but does not advance it. The caller must raise counter_ before asking
// for another item, or two items will carry the same number.
pugi::xml_node FileBuilder::NumberedItem(pugi::xml_node list) {
    pugi::xml_node item = list.append_child("ListLineItem");
    AddElement(item, "IdentifierType", "Number", std::to_string(counter_));
    return item;
}

// Writes one goods, service or text line as a list item. A text line gets just its number and
// description. Goods also get the discount values and, where a VAT basis is set, a second item
// that explains it.
void FileBuilder::LineItem(pugi::xml_node list, const EInvoiceLine& l) {
    const bool goods = l.What == EInvoiceLine::Kind::Goods;
    const bool text = l.What == EInvoiceLine::Kind::Text;
    std::string name, unit;
    if (!text) {
        const Article a = ArticleOf(goods ? "DBKart.Mat" : "DBKart.Usl", l.Code);
        name = a.Name;
        // The text comes from the catalogue's first unit. For a service, the unit in the posted
        // row only decides whether a unit is shown at all.
        if (goods || !core::Trim(l.Unit).empty())
            unit = cat_.Lookup("DBKart.Mrka", "Id", "TextS_Text", a.FirstUnit);
    } else {
        name = l.Text;
    }
    pugi::xml_node item = NumberedItem(list);
    // Unlike Add, this leaves out an element whose value is empty, so an item lists only the
    // values it has.
    auto put = [&](const char* type, const char* usage, const std::string& v) {
        if (!v.empty())
            AddElement(item, type, usage, v);
    };
    auto number = [](const std::string& v) { return GeneralNumber(core::ParseAmount(v)); };
    put("StringType", "SerialNumber", text ? "" : l.Code);
    put("StringType", "Description", name);
    put("StringType", "Unit", unit);
    if (!text) {
        const double qty = core::ParseAmount(l.Quantity), price = core::ParseAmount(l.Price);
        put("DecimalType", "Quantity", number(l.Quantity));
        put("AmountType", "UnitPrice", number(l.Price));
        if (goods) {
            // The undiscounted value is not taken from the row but calculated: 3 pieces at 1.25
            // give 3.75, shown with the number of decimals set in the catalogue.
            const std::string mask = core::BuildNumberMask(cat_.AmountDecimals());
            put("AmountType", "BeforeDiscountAmount", core::FormatFloat(mask, price * qty));
            put("PercentageType", "DiscountRate", number(l.DiscountPercent));
            put("AmountType", "DiscountAmoun", number(l.DiscountAmount));
        }
        const double amount = core::ParseAmount(l.Amount), vat = core::ParseAmount(l.Vat);
        put("AmountType", "Amount", number(l.Amount));
        put("AmountType", "TaxedAmount", number(l.Taxed));
        put("PercentageType", "V\u0410\u0422Percentage", number(l.VatPercent));
        put("AmountType", "V\u0410\u0422Amount", number(l.Vat));
        // The sum is turned into its printed text first, and that text is parsed again for total_.
        // LinesTotal therefore adds up the figures that stand in the file: 10.10 and 2.02 count as
        // 12.12, without the binary remainder of the addition.
        const std::string gross = GeneralNumber(amount + vat);
        put("AmountType", "GrossAmount", gross);
        total_ += core::ParseAmount(gross);
    }
    const std::string basis = core::Trim(l.BasisCode);
    if (goods && !basis.empty() && basis != "0") {
        ++counter_;
        pugi::xml_node next = NumberedItem(list);
        const std::string why = !l.BasisText.empty()
                                    ? l.BasisText
                                    : cat_.Lookup("DBKart.DDSOsnovanie", "Id", "Osnowanie", basis);
        AddElement(next, "StringType", "Description", why);
    }
}

void FileBuilder::VatItems(pugi::xml_node vat, const EInvoiceLine& l) {
    for (const std::string& group : l.VatGroups) {
        // Skips a group with no code and two zeros. The comparison is exact, so a group such as
        // "1#0#0" is still written.
        if (group == "#0#0")
            continue;
        const std::vector<std::string> parts = core::Split(group, '#');
        // For "1#100.00#20.00" part(0) is the basis code, part(1) the base and part(2) the VAT.
        // The percentage is not in the group and is looked up by the code. A missing part reads as
        // empty text instead of running past the end.
        auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
        pugi::xml_node item = vat.append_child("Item");
        Add(item, "TaxedAmount", TwoDecimals(core::ParseAmount(part(1))));
        Add(item, "Percentage",
            TwoDecimals(
                core::ParseAmount(cat_.Lookup("DBKart.DDSOsnovanie", "Id", "prc", part(0)))));
        Add(item, "Amount", TwoDecimals(core::ParseAmount(part(2))));
    }
}

void FileBuilder::Lines(pugi::xml_node details, pugi::xml_node vat,
                        const std::vector<EInvoiceLine>& lines) {
    pugi::xml_node list = details.append_child("ItemList");
    list.append_attribute("ListType") = "structured";
    // One pass fills two places: VAT rows go to the summary under Tax, the other kinds to the item
    // list. Only the latter raise the counter, so a VAT or skipped row between two items leaves no
    // gap in the numbers.
    for (const EInvoiceLine& l : lines) {
        if (l.What == EInvoiceLine::Kind::Skipped)
            continue;
        if (l.What == EInvoiceLine::Kind::Vat) {
            VatItems(vat, l);
            continue;
        }
        LineItem(list, l);
        ++counter_;
    }
}

void FileBuilder::Payment(pugi::xml_node root, const EInvoiceHead& h) {
    pugi::xml_node total = Add(root, "TotalGrossAmount", TwoDecimals(invoice_.ObSuma));
    // Currency code 1 is written as BGN without a lookup; for other codes the short text of the
    // currency catalogue is used in capitals.
    std::string currency = "BGN";
    if (core::Trim(h.Valuta) != "1")
        currency = core::UpperCase(cat_.Lookup("DBKart.Wid_Valuta", "Id", "SText", h.Valuta));
    total.append_attribute("Currency") = currency.c_str();

    // The line holds the BIC, a slash and the IBAN, perhaps with more after a second slash.
    // "AAA/BBB/CCC" gives BIC "AAA" and IBAN "BBB"; with no second slash, find returns npos and
    // substr keeps the whole rest.
    const std::string account = h.DostBankAccount;
    const auto slash = account.find('/');
    if (slash == std::string::npos)
        throw EInvoiceRefused("Невалидна банкова сметка във фактура " + invoice_.NDoc);
    const std::string bic = account.substr(0, slash);
    std::string iban = account.substr(slash + 1);
    iban = iban.substr(0, iban.find('/'));

    pugi::xml_node method = root.append_child("PaymentMethod");
    // The root declares the same prefix already. Declaring it again is allowed in XML and keeps
    // xsi:type readable when this element is taken by itself.
    method.append_attribute("xmlns:xsi") = kSchemaInstanceNs;
    method.append_attribute("xsi:type") = "CreditTransferType";
    Add(method, "Comment", cat_.Lookup("DBKart.NachPl", "Id", "Text_Text", h.NachPl));
    pugi::xml_node beneficiary = method.append_child("BeneficiaryAccount");
    Add(beneficiary, "BankName", h.DostBank);
    Add(beneficiary, "BIC", bic);
    Add(beneficiary, "IBAN", iban);

    pugi::xml_node conditions = root.append_child("PaymentConditions");
    Add(conditions, "DueDate", XmlDate(h.DueDate, invoice_));
}

void FileBuilder::Custom(pugi::xml_node root, const EInvoiceHead& h,
                         const std::vector<EInvoiceLine>& lines) {
    // The last goods line with a warehouse decides: for lines with 3, blank and 5 it is 5. If that
    // warehouse has no MOL, or no line names one, the invoice's author is given as the deliverer.
    std::string warehouse;
    for (const EInvoiceLine& l : lines)
        if (l.What == EInvoiceLine::Kind::Goods && !core::Trim(l.Warehouse).empty())
            warehouse = core::Trim(l.Warehouse);
    std::string deliveredBy =
        warehouse.empty() ? std::string() : cat_.Lookup("DBKart.Skld", "Id", "MOL", warehouse);
    if (core::Trim(deliveredBy).empty())
        deliveredBy = author_;

    common::CurrencyNames names;
    const std::string valuta = core::Trim(h.Valuta).empty() ? "1" : core::Trim(h.Valuta);
    names.Name = cat_.Lookup("DBKart.Wid_Valuta", "Id", "Text_Text", valuta);
    names.Singular = cat_.Lookup("DBKart.Wid_Valuta", "Id", "Text_Edn", valuta);
    names.Fraction = cat_.Lookup("DBKart.Wid_Valuta", "Id", "Text_Drop", valuta);
    names.FractionSingular = cat_.Lookup("DBKart.Wid_Valuta", "Id", "Text_DropEdn", valuta);
    const std::string gender = core::Trim(cat_.Lookup("DBKart.Wid_Valuta", "Id", "Rod", valuta));
    // Other values of Rod leave the gender that CurrencyNames starts with.
    if (gender == "ж")
        names.NameGender = common::Gender::Feminine;
    else if (gender == "с")
        names.NameGender = common::Gender::Neuter;
    std::string words;
    // The words are made from ObSuma, the figure Payment writes as TotalGrossAmount, and not from
    // the sum of the lines, so the total in words and in digits agree.
    common::AmountInWords(core::DotFloatToStr(invoice_.ObSuma), names, words);

    pugi::xml_node custom = root.append_child("Custom");
    const std::pair<const char*, std::string> items[] = {{"InWords", words},
                                                         {"PlaceIssue", h.DealPlace},
                                                         {"MOLBiller", firm_.Boss},
                                                         {"MOLRecipient", h.CustMol},
                                                         {"DeliveredByID", deliveredBy}};
    for (const auto& [id, value] : items) {
        pugi::xml_node d = custom.append_child("Description");
        Add(d, "ID", id);
        Add(d, "Value", value);
    }
}

EInvoiceFile FileBuilder::Build(const EInvoiceSource& src) {
    author_ = Author();
    pugi::xml_document doc;
    // The declaration is added as a node, and pugixml writes such a node even with
    // format_no_declaration. That flag only stops it from adding a default one itself.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("Invoice");
    root.append_attribute("xmlns:ds") = kSignatureNs;
    root.append_attribute("xmlns:xsi") = kSchemaInstanceNs;
    Header(root, src.Head);
    Parties(root, src.Head);
    pugi::xml_node details = root.append_child("Details");
    // Tax follows Details; its items come from the VAT row met among the lines.
    pugi::xml_node vat = root.append_child("Tax").append_child("VAT");
    // Tax is already in its place in the tree, so Lines can fill it while it writes the items
    // under Details.
    Lines(details, vat, src.Lines);
    Payment(root, src.Head);
    Custom(root, src.Head, src.Lines);

    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    EInvoiceFile file;
    file.Name = EInvoiceFileName(firm_, invoice_);
    file.Xml = out.str();
    // The lines' sum is only handed back; it is not compared here with ObSuma, which the file
    // states as its total.
    file.LinesTotal = total_;
    return file;
}

} // namespace

// Table, key and field become part of the SQL text, so they must be fixed names from the code;
// only the code value is bound. It is trimmed first, and a blank one returns at once without a
// query.
std::string EInvoiceCatalogues::Lookup(const char* table, const char* key, const char* field,
                                       const std::string& code) {
    const std::string k = core::Trim(code);
    if (k.empty())
        return {};
    const data::Value v = db_.Db().QueryValue(std::string("SELECT \"") + field + "\" FROM " +
                                                  table + " WHERE \"" + key + "\" = ?1 LIMIT 1",
                                              {data::Value(k)});
    return v.IsNull() ? std::string() : v.AsString();
}

std::string EInvoiceCatalogues::InvoiceSetting(int kind) {
    const data::Value v = db_.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND "
                                              "SubRab = 703 AND Nomer = 789 AND VidNastr = ?1",
                                              {kind});
    return v.IsNull() ? std::string() : v.AsString();
}

// The setting is stored as text: "3" gives 3, while a missing row or a text that is not a whole
// number gives 2. LineItem asks anew for each goods line.
int EInvoiceCatalogues::AmountDecimals() {
    const data::Value v = db_.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND "
                                              "SubRab = 802 AND Nomer = 700 AND VidNastr = 1");
    const std::string t = v.IsNull() ? std::string() : core::Trim(v.AsString());
    return core::IsValidInteger(t) ? std::stoi(t) : 2;
}

EInvoiceFirm ReadEInvoiceFirm(data::Session& db) {
    // Each value is a row of its own in Firma, found by name. A missing row gives empty text and
    // no error, so an incomplete firm shows up as empty elements in the file.
    auto value = [&](const char* name) {
        const data::Value v =
            db.Db().QueryValue("SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = ?1", {name});
        return v.IsNull() ? std::string() : v.AsString();
    };
    EInvoiceFirm f;
    f.Name = value("f_text");
    f.Street = value("faddr_text");
    f.Town = value("city");
    f.Bulstat = value("f_bulstat");
    f.VatNo = value("f_dn");
    f.Boss = value("fboss_text");
    return f;
}

// VAT number BG1, document 45 and 5 March 2024 give "BG1_45_20240305.xml". The document number is
// not padded here.
std::string EInvoiceFileName(const EInvoiceFirm& firm, const EInvoiceRegisterRow& invoice) {
    const core::DateParts d = core::DecodeDate(invoice.OtData);
    char day[16];
    std::snprintf(day, sizeof day, "%04d%02d%02d", d.year, d.month, d.day);
    return firm.VatNo + "_" + invoice.NDoc + "_" + day + ".xml";
}

// The register row's Ned chooses the views the rows are read with. Errors from reading the rows
// pass through to the caller just as the builder's own refusals do.
EInvoiceFile BuildEInvoiceXml(const EInvoiceRegisterRow& invoice, int spot,
                              const std::vector<ledger::DocumentRow>& rows,
                              const EInvoiceFirm& firm, EInvoiceCatalogues& catalogues) {
    const EInvoiceSource src = ReadEInvoiceSource(invoice.Ned, rows);
    return FileBuilder(invoice, spot, firm, catalogues).Build(src);
}

} // namespace exchange
