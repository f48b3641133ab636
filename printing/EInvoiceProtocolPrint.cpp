// The e-invoice protocol's print: the head's number, day and period, the author, and one line
// per exported invoice from the file the protocol keeps, unpacked and parsed; a row that does
// not unpack or parse is printed as damaged and the others follow.
#include "printing/EInvoiceProtocolPrint.h"

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "documents/DocumentKinds.h"
#include "exchange/posting/EInvoiceArchive.h"
#include "exchange/posting/EInvoiceExport.h"
#include "exchange/posting/EInvoiceProtocolRowViews.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/FrontEnd.h"
#include "printing/EInvoiceProtocolPick.h"
#include "printing/OrderLayouts.h"
#include "printing/PostedDocumentPrint.h"

namespace printing {

namespace {

namespace rows = exchange::einvoice_protocol_rows;

// Prints one export protocol by reading its stored rows and turning them into lines of an
// in-memory table that the layout previews. The head row sets the captions, and each invoice row
// holds a packed XML text from which AddInvoiceLine takes the number, the date, the client and the
// total. Client and author names are looked up in the catalogues at print time, so they show the
// present names. The print is also registered as a document kind, which lets posted protocols be
// printed by their key.
constexpr const char* kDamaged = "(повреден запис)";

// "yyyy-MM-dd" as "dd.MM.yyyy"; itself when it is not such a date.
std::string ShownDay(const std::string& iso) {
    const auto d = core::FromIso(iso);
    return d ? core::FormatDateTime("dd.mm.yyyy", *d) : iso;
}

// Adds exactly one line for each stored invoice, readable or not, so the numbering matches the
// rows of the protocol.
void AddInvoiceLine(data::MemTable& rcds, const std::string& packed) {
    std::string xml;
    pugi::xml_document doc;
    // The steps run from left to right and stop at the first failure: text that does not unpack is
    // not parsed, and XML without an Invoice root counts as unreadable too.
    const bool read = exchange::UnpackEInvoiceXml(packed, xml) && doc.load_string(xml.c_str()) &&
                      doc.child("Invoice");
    // Counted before the append, so the first line gets 0 + 1 = 1.
    const int number = rcds.RecordCount() + 1;
    rcds.Append();
    rcds.FieldByName("Rnum").SetAsInteger(number);
    if (!read) {
        rcds.FieldByName("CustName").SetAsString(kDamaged);
        rcds.Post();
        return;
    }
    const pugi::xml_node invoice = doc.child("Invoice");
    const pugi::xml_node head = invoice.child("InvoiceHeader");
    const std::string client = invoice.child("Recipient").child_value("BillersRecipientID");
    // The texts are cut to 20 and 120 characters before they go into the table's fields.
    rcds.FieldByName("NFakt").SetAsString(core::Copy(head.child_value("InvoiceNumber"), 1, 20));
    rcds.FieldByName("OtData").SetAsString(ShownDay(head.child_value("InvoiceDate")));
    rcds.FieldByName("CustID").SetAsString(core::Copy(client, 1, 20));
    rcds.FieldByName("CustName")
        .SetAsString(core::Copy(CatalogueName("Klienty", "Text_Text", client), 1, 120));
    rcds.FieldByName("Suma").SetAsFloat(core::ParseAmount(invoice.child_value("TotalGrossAmount")));
    rcds.Post();
}

} // namespace

void PrintEInvoiceExportProtocol(int Year, int Month, std::int64_t Sar1, std::int64_t Sar2) {
    // The parameters are copies, so the picked key replaces them here without reaching the caller.
    if (Sar1 + Sar2 == 0 && !PickEInvoiceProtocol(Year, Month, Sar1, Sar2))
        return;
    std::unique_ptr<data::MemTable> records;
    // The fetch returns the author's number; a value under 1 means there is no document to print.
    const int author =
        FetchDocumentRows({Year, Month, exchange::kEInvoiceProtocolNed, Sar1, Sar2}, "", records);
    if (author < 1 || !records)
        return;
    auto layout = ui::MakeForm<TPrnEFakturaProt_Frm>();
    layout->CreateRows();
    // The row kind decides how the values are read. Kinds other than the head and the invoice are
    // passed over.
    WalkDocumentRows(*records, [&](int kind, const ValueList& v, std::int64_t row) {
        if (kind == rows::kHead) {
            const auto h = v.As<rows::HeadRow>(kind, row);
            layout->Sustavil.SetCaption(
                "Съставител: " + CatalogueName("Spotr", "SpotrNm_Text", std::to_string(author)));
            layout->PrNom.SetCaption("№ " + h.Number() + " от " + h.Day() + " г.  за периода: " +
                                     h.FromDate() + " г. - " + h.ToDate() + " г.");
        } else if (kind == rows::kInvoice) {
            AddInvoiceLine(layout->RCDS, v.As<rows::InvoiceRow>(kind, row).Xml());
        }
    });
    // Appending leaves the table on its last line, so it is set back to the first before the
    // preview.
    layout->RCDS.First();
    try {
        layout->PreviewDocument();
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception&) {
        // the preview's own failure ends the print
    }
}

// Must be called once at program start for the kind to be known; the printed key is taken from the
// posted document, so the pick list opens only when both archive numbers are 0.
void InstallEInvoiceProtocolPrint() {
    documents::RegisterDocumentKind({.Ned = exchange::kEInvoiceProtocolNed,
                                     .Name = "протокол за експорт на електронни фактури",
                                     .Print = [](const documents::PostedDocument& d) {
                                         PrintEInvoiceExportProtocol(d.Godina, d.Mesec, d.Sar1,
                                                                     d.Sar2);
                                     }});
}

} // namespace printing
