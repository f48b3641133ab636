// The dataset XML writer of the Intrastat declarations and the table export.
#include "vat/DataSetXml.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"

namespace vat {

namespace {

// Numbers with "." whatever the process settings say.
const core::FormatSettings& DotSettings() {
    static const core::FormatSettings fs;
    return fs;
}

// The element is added even when the text is empty, so the structure of the message stays the same
// for each row. The text is given unescaped, as pugixml escapes markup characters when it saves.
void AddElement(pugi::xml_node parent, const char* name, const std::string& text) {
    pugi::xml_node e = parent.append_child(name);
    if (!text.empty())
        e.append_child(pugi::node_pcdata).set_value(text.c_str());
}

// A null counts as zero, so a row with an empty amount can still be added to the totals.
double RowAmount(data::DataSet& rows, const char* name) {
    const data::Field& f = rows.FieldByName(name);
    return f.IsNull() ? 0.0 : f.AsFloat();
}

std::string RowText(data::DataSet& rows, const char* name) {
    const data::Field& f = rows.FieldByName(name);
    return f.IsNull() ? std::string() : f.AsString();
}

// A whole number, halves away from zero.
std::int64_t WholeAmount(double v) {
    return static_cast<std::int64_t>(std::llround(v));
}

// Zero gives an empty text, so an item without a value keeps its element but has no number in it.
// The totals of the declaration do not go through here and print "0".
std::string WholeAmountText(std::int64_t v) {
    return v == 0 ? std::string() : std::to_string(v);
}

// The mass to three decimals, halves away from zero, in thousandths.
std::int64_t MassThousandths(double v) {
    // 12.3456 becomes 12346 and prints as 12.346. Integers let the masses be added without the
    // drift of binary fractions.
    return static_cast<std::int64_t>(std::llround(v * 1000.0));
}

std::string MassText(std::int64_t thousandths) {
    return core::FormatFloat("0.000", static_cast<double>(thousandths) / 1000.0, DotSettings());
}

// Sums of the values already rounded for the items, NetMass in thousandths. Lines also supplies
// the number of the next item.
struct DeclarationTotals {
    std::int64_t NetMass = 0, Invoiced = 0, Statistical = 0, Lines = 0;
};

// Appends one item per goods row to the parent and adds to the totals, which are not reset here,
// so the caller passes a fresh object. The walk moves the cursor of rows and ends at Eof. An
// exception leaves the parent partly filled, and the document must then be dropped.
void AddIntrastatItems(pugi::xml_node parent, const std::string& rowName, data::DataSet& rows,
                       const IntrastatDeclarationHead& head, const GoodsDescriptionLookup& goods,
                       DeclarationTotals& totals) {
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const std::string code = core::Trim(RowText(rows, "Id"));
        if (code.empty())
            continue; // the empty row of a month without goods lines
        // The two characters become two separate elements below: "12" gives A code 1 and B code 2.
        // A null value reads as empty and is refused as well. The check stands before the sums and
        // the new element, so a refused row adds to neither.
        const std::string deal = RowText(rows, "Sdelka");
        if (core::Length(deal) != 2)
            throw IntrastatRowError("Ред " + RowText(rows, "Nom") +
                                    ": видът на сделката трябва да е от два знака!");
        // Each value is rounded before it is added, so that the totals agree with the printed
        // items. Two rows of 10.4 print 10 and 10 with a total of 20, whereas rounding the raw sum
        // of 20.8 would give 21.
        const std::int64_t mass = MassThousandths(RowAmount(rows, "Neto"));
        const std::int64_t invoiced = WholeAmount(RowAmount(rows, "Stoinost"));
        const std::int64_t statistical = WholeAmount(RowAmount(rows, "StatSt"));
        totals.NetMass += mass;
        totals.Invoiced += invoiced;
        totals.Statistical += statistical;
        ++totals.Lines;

        pugi::xml_node item = parent.append_child(rowName.c_str());
        // The number is the count of items written, not the row's Nom, so skipped rows leave no
        // gap.
        AddElement(item, "itemNumber", std::to_string(totals.Lines));
        // The lookup may be an empty function; the description is then left empty.
        AddElement(item, "goodsDescription", goods ? goods(code) : std::string());
        AddElement(item.append_child("CN8"), "CN8Code", code);
        AddElement(item, "countryOfOriginCode", RowText(rows, "MadeCntr"));
        AddElement(item, "MSConsDestCode", RowText(rows, "SendCntr"));
        AddElement(item, "nationalityOfTransportVehicle", RowText(rows, "NacTr"));
        AddElement(item, "netMass", MassText(mass));
        AddElement(item, "invoicedAmount", WholeAmountText(invoiced));
        AddElement(item, "statisticalValue", WholeAmountText(statistical));
        // A null quantity leaves the element empty, while a quantity of zero is written as a
        // number, unlike the amounts above.
        const data::Field& kol = rows.FieldByName("Kol");
        AddElement(item, "supplementaryUnit",
                   kol.IsNull() ? std::string() : core::FloatToStr(kol.AsFloat(), DotSettings()));
        // The element is present for every year but is filled only for periods up to and including
        // 2010.
        AddElement(item, "statisticalProcedureCode",
                   head.Year <= 2010 ? RowText(rows, "StatPrc") : std::string());
        pugi::xml_node nature = item.append_child("NatureOfTransaction");
        AddElement(nature, "natureOfTransactionACode", core::Copy(deal, 1, 1));
        AddElement(nature, "natureOfTransactionBCode", core::Copy(deal, 2, 1));
        AddElement(item, "modeOfTransportCode", RowText(rows, "Transport"));
        AddElement(item, "regionCode", RowText(rows, "Region"));
        AddElement(item.append_child("DeliveryTerms"), "TODCode", RowText(rows, "UslDost"));
        AddElement(item, "action", "");
    }
}

// Raw format puts no line breaks or indents between elements, and empty elements are written as a
// start and an end tag, <action></action>, instead of the short form.
std::string SavedXmlText(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "",
             pugi::format_raw | pugi::format_no_declaration | pugi::format_no_empty_element_tags,
             pugi::encoding_utf8);
    return out.str();
}

// Pads to at least two digits: 7 gives "07", and a longer number keeps all its digits.
std::string TwoDigitText(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// The text of a field in the plain export.
std::string FieldXmlText(const data::Field& f) {
    // A null has its own form for each group of types: the word "null" for texts, 0 for numbers,
    // False for booleans and an empty element for dates.
    switch (f.DataType()) {
    case data::FieldType::String:
    case data::FieldType::Memo: {
        const std::string v = f.IsNull() ? std::string() : f.AsString();
        // An empty string and a null both come out as the word "null", so a reader of the export
        // cannot tell them apart.
        return v.empty() ? "null" : v;
    }
    case data::FieldType::SmallInt:
    case data::FieldType::Integer:
    case data::FieldType::Word:
    case data::FieldType::LargeInt:
    case data::FieldType::AutoInc:
        return f.IsNull() ? "0" : std::to_string(f.AsLargeInt());
    case data::FieldType::Boolean:
        return !f.IsNull() && f.AsBoolean() ? "True" : "False";
    case data::FieldType::Float:
    case data::FieldType::Currency:
        // The comparison with zero also catches negative zero, so no sign can appear before it.
        return f.IsNull() || f.AsFloat() == 0 ? "0" : core::FloatToStr(f.AsFloat(), DotSettings());
    case data::FieldType::Date:
    case data::FieldType::Time:
    case data::FieldType::DateTime: {
        if (f.IsNull())
            return {};
        const core::DateTime v = f.AsDateTime();
        const auto d = core::DecodeDate(v);
        const auto t = core::DecodeTime(v);
        // The order is month, day, year: 7 March 2024 gives 03/07/2024. It is built by hand and so
        // does not depend on the date settings.
        const std::string date =
            TwoDigitText(d.month) + "/" + TwoDigitText(d.day) + "/" + std::to_string(d.year);
        const std::string time =
            TwoDigitText(t.hour) + ":" + TwoDigitText(t.minute) + ":" + TwoDigitText(t.second);
        if (f.DataType() == data::FieldType::Date)
            return date;
        if (f.DataType() == data::FieldType::Time)
            return time;
        return date + " " + time;
    }
    default:
        return {}; // pictures and other binary values have no text
    }
}

} // namespace

// Builds the whole message in memory, in the order in which the elements are to appear. It reads
// neither the session nor the clock: these values come in through env, so the same input gives the
// same text. An IntrastatRowError from the items passes through to the caller.
std::string IntrastatXmlText(data::DataSet& rows, const IntrastatEnvelope& env,
                             const IntrastatDeclarationHead& head,
                             const GoodsDescriptionLookup& goodsDescription) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("INSTAT");
    pugi::xml_node envelope = root.append_child("Envelope");
    pugi::xml_node when = envelope.append_child("DateTime");
    AddElement(when, "date", core::FormatDateTime("yyyy-mm-dd", env.Now, DotSettings()));
    AddElement(when, "time", core::FormatDateTime("hh:nn:ss", env.Now, DotSettings()));
    pugi::xml_node party = envelope.append_child("Party");
    AddElement(party, "partyId", env.PartyId);
    AddElement(party, "partyIdType", env.PartyIdType);
    pugi::xml_node address = party.append_child("Address");
    AddElement(address, "streetNumber", env.Street);
    AddElement(address, "city", env.City);
    AddElement(address, "postalCode", "0");
    AddElement(address, "phoneNumber", env.Phone);
    AddElement(address, "faxNumber", env.Fax);
    pugi::xml_node contact = party.append_child("ContactPerson");
    AddElement(contact, "contactPersonName", env.ContactName);
    pugi::xml_node contactAddress = contact.append_child("ContactPersonAddress");
    AddElement(contactAddress, "contactStreetNumber", env.ContactStreet);
    AddElement(contactAddress, "contactCity", env.ContactCity);
    AddElement(contactAddress, "contactPostalCode", env.ContactPostCode);
    AddElement(contactAddress, "phoneNumber", env.Phone);
    AddElement(contactAddress, "mobilePhoneNumber", "0");
    AddElement(contactAddress, "e-mail", env.Email);

    pugi::xml_node decl = envelope.append_child("Declaration");
    AddElement(decl, "declarationId", head.DeclarationId);
    AddElement(decl, "referencePeriod", std::to_string(head.Year) + "-" + TwoDigitText(head.Month));
    AddElement(decl, "PSIId", env.FirmBulstat);
    AddElement(decl, "PSIIdType", env.PartyIdType);
    // Only "K" makes the declaration corrective, and any other letter, or none, gives REGULAR. In
    // the same way only flow 2 gives D, and every other value gives A.
    AddElement(decl, "Function", head.KindLetter == "K" ? "CORRECTIVE" : "REGULAR");
    AddElement(decl, "flowCode", head.Flow == 2 ? "D" : "A");
    AddElement(decl, "currencyCode", "BGN");
    // The totals follow the items: their elements are filled once the items are written.
    pugi::xml_node totalMass = decl.append_child("totalNetMass");
    pugi::xml_node totalInvoiced = decl.append_child("totalInvoicedAmount");
    pugi::xml_node totalStatistical = decl.append_child("totalStatisticalValue");
    pugi::xml_node totalLines = decl.append_child("totalNumberDetailedLines");
    DeclarationTotals totals;
    AddIntrastatItems(decl, "Item", rows, head, goodsDescription, totals);
    // MassText would give "0.000" for zero, so a declaration without mass gets a plain "0" here.
    totalMass.append_child(pugi::node_pcdata)
        .set_value((totals.NetMass == 0 ? std::string("0") : MassText(totals.NetMass)).c_str());
    totalInvoiced.append_child(pugi::node_pcdata)
        .set_value(std::to_string(totals.Invoiced).c_str());
    totalStatistical.append_child(pugi::node_pcdata)
        .set_value(std::to_string(totals.Statistical).c_str());
    totalLines.append_child(pugi::node_pcdata).set_value(std::to_string(totals.Lines).c_str());
    AddElement(envelope, "numberOfDeclarations", "1");
    return SavedXmlText(doc);
}

// The root, row and field names become element names as they are, and pugixml does not check them,
// so they must be valid XML names. A table without rows gives the root element alone.
std::string TableXmlText(data::DataSet& rows, const std::string& RootName,
                         const std::string& RowName) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(RootName.c_str());
    for (rows.First(); !rows.Eof(); rows.Next()) {
        pugi::xml_node row = root.append_child(RowName.c_str());
        for (int i = 0; i < rows.FieldCount(); ++i) {
            const data::Field& f = rows.Fields(i);
            AddElement(row, f.FieldName().c_str(), FieldXmlText(f));
        }
    }
    return SavedXmlText(doc);
}

IntrastatEnvelope CurrentIntrastatEnvelope() {
    const auto& s = common::CurrentSession();
    IntrastatEnvelope env;
    env.FirmBulstat = s.FirmText("f_bulstat");
    env.Street = s.FirmText("faddr_text");
    env.City = s.FirmText("city");
    env.Phone = s.FirmText("f_tel");
    env.Fax = s.FirmText("f_fax");
    env.Email = s.FirmText("f_email");
    env.ContactName = s.FirmText("fupaln_lice");
    env.ContactStreet = s.FirmText("fupaln_adrkores");
    env.ContactCity = s.FirmText("fupaln_city");
    env.ContactPostCode = s.FirmText("fupaln_postcode");
    env.Now = core::Now();
    // The third declaring party: the catalogue's first entry, when it has a number.
    env.PartyId = env.FirmBulstat;
    // The firm itself is the default party, with its number kind "0". It stays so when the query
    // fails, the table is empty or the number found is blank.
    env.PartyIdType = "0";
    std::unique_ptr<data::MemTable> party;
    if (common::ServerSqlTable("SELECT Bulstat, Flag FROM DBKart.Intrastat_3Strana"
                               " ORDER BY Bulstat LIMIT 1",
                               {}, 1, party) &&
        party && !party->IsEmpty()) {
        party->First();
        const std::string number = core::Trim(party->FieldByName("Bulstat").AsString());
        if (!number.empty()) {
            // Number and kind are replaced together, so the kind of one party is never paired with
            // the number of another. A null flag counts as "0".
            const data::Field& flag = party->FieldByName("Flag");
            env.PartyId = number;
            env.PartyIdType = flag.IsNull() ? "0" : std::to_string(flag.AsInteger());
        }
    }
    return env;
}

// Ties the parts together: opens the rows if needed, builds the full text for the mode and only
// then writes the file. Standard exceptions do not leave the function but become -1. A dataset
// opened here is left open.
int WriteDataSetXml(const std::string& FileName, data::DataSet& DataSet, int Mode,
                    const std::string& RootName, const std::string& RowName,
                    const std::string& KindLetter, int Flow, int Year, int Month,
                    const std::string& DeclarationId, std::string* Refusal) {
    // Cleared first, so that a message from an earlier call cannot be taken for one from this
    // call.
    if (Refusal)
        Refusal->clear();
    try {
        if (!DataSet.Active())
            DataSet.Open();
        std::string text;
        // Any mode other than this one falls to the plain table export, where the declaration
        // parameters are not used.
        if (Mode == kXmlInstatMode) {
            IntrastatDeclarationHead head{KindLetter, Flow, Year, Month, DeclarationId};
            const GoodsDescriptionLookup goods = [](const std::string& code) {
                std::string name;
                // A code that is not found gives an empty description and does not stop the
                // declaration.
                if (!common::KartNoToName("DBKart", "MitnicheskiKod", "Text_Text", code, name,
                                          true))
                    name.clear();
                return name;
            };
            if (RootName == "INSTAT") {
                text = IntrastatXmlText(DataSet, CurrentIntrastatEnvelope(), head, goods);
            } else {
                // With another root name the items stand directly under the root, without envelope
                // or declaration head. The totals are still needed to number the items, but are
                // not written.
                pugi::xml_document doc;
                DeclarationTotals totals;
                AddIntrastatItems(doc.append_child(RootName.c_str()), RowName, DataSet, head, goods,
                                  totals);
                text = SavedXmlText(doc);
            }
        } else {
            text = TableXmlText(DataSet, RootName, RowName);
        }
        // The write comes after the text is complete, so a refused row or a failed read leaves a
        // file of the same name from an earlier export as it was.
        core::WriteFileAtomically(FileName + ".xml", text);
        return 1;
    } catch (const IntrastatRowError& e) {
        if (Refusal)
            *Refusal = e.what();
        return -1;
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace vat
