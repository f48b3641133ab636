// The e-invoice file of a seeded invoice: the elements in the service's order and names, the
// number padded, the basis line between goods lines, the kind texts of a credit note, the
// author's code, the bank account split at "/" and refused without it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "exchange/posting/EInvoiceXml.h"
#include "ledger/posting/DocumentStore.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "testing/EInvoices.h"
#include "testing/TestServer.h"

namespace exchange {
namespace einvoice_xml_test {

// Each test seeds an invoice into a firm on its own test server, builds the file directly through
// BuildEInvoiceXml without a client, and parses the text again to compare elements. Build does the
// seeding and the reading back, Children and Item flatten nodes into lists, so one comparison
// covers content, order and completeness.
class EInvoiceXml : public ::testing::Test {
protected:
    void SetUp() override {
        db_ = server_.OpenFirm();
        testkit::PrepareEInvoiceFirm(db_->Db());
    }
    // Stores the sample, describes it by a register row, finds the stored document by the same
    // keys and builds the file from that document's rows, so the XML comes from what the database
    // holds and not from the sample.
    EInvoiceFile Build(const testkit::EInvoiceSample& sample) {
        const std::int64_t sar1 = testkit::AddEInvoice(db_->Db(), sample);
        EInvoiceRegisterRow r;
        r.NDoc = sample.NDoc;
        r.NCust = sample.Client;
        // The sample writes its day with dots, as in "20.02.2014", so the dot settings are passed
        // explicitly instead of relying on the machine's format.
        r.OtData = core::StrToDate(sample.Day, core::DotFormatSettings());
        r.WidDoc = sample.WidDoc;
        // The total is read back from the table, so the register row carries what the seeding
        // stored.
        r.ObSuma = db_->Db()
                       .QueryValue("SELECT ObSuma FROM DBSys.F_PROD WHERE NDoc = ?", {sample.NDoc})
                       .AsFloat();
        // Year and month come from the invoice's date and are used again by Find; a document filed
        // under another month would not be found.
        const core::DateParts d = core::DecodeDate(r.OtData);
        r.Godina = d.year;
        r.Mesec = d.month;
        r.Ned = 789;
        r.Sar1 = sar1;
        r.Sar2 = 1;
        ledger::DocumentStore store(*db_);
        const auto doc = store.Find({sar1, 1}, 789, d.year, d.month);
        EXPECT_TRUE(doc.has_value());
        const auto rows =
            ledger::ReadRecordSet(store.RecordSet(*doc, {}, false), ledger::SudForm::LinesOrStored);
        // The catalogues are created anew for each build, so nothing read for one invoice carries
        // over to the next within a test.
        EInvoiceCatalogues cat(*db_);
        return BuildEInvoiceXml(r, doc->Spot, rows, ReadEInvoiceFirm(*db_), cat);
    }
    // Names are listed in document order, and a missing, extra or moved child changes the list.
    static std::vector<std::string> Children(pugi::xml_node n) {
        std::vector<std::string> out;
        for (pugi::xml_node c : n.children())
            out.push_back(c.name());
        return out;
    }
    // The values of the line item's elements as "Usage=value".
    static std::vector<std::string> Item(pugi::xml_node item) {
        std::vector<std::string> out;
        for (pugi::xml_node e : item.children("ListElement"))
            out.push_back(std::string(e.attribute("Usage").value()) + "=" + e.text().get());
        return out;
    }

    // Members are destroyed in reverse order, so the session declared after the server closes
    // before the server goes away.
    testkit::TestServer server_{"einvoice-xml"};
    std::unique_ptr<data::Session> db_;
};

TEST_F(EInvoiceXml, InvoiceInTheServicesOrderAndNames) {
    const EInvoiceFile f = Build({});
    EXPECT_EQ(f.Name, "BG123456789_318_20140214.xml");
    // rfind with position 0 looks only at the start of the text, so this checks that the file
    // begins with the declaration and the root element.
    EXPECT_EQ(f.Xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Invoice ", 0), 0u) << f.Xml;
    // Two goods lines of 100 with 20 percent tax give 2 * 120 = 240; the basis line adds nothing.
    EXPECT_DOUBLE_EQ(f.LinesTotal, 240);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(f.Xml.c_str()));
    const pugi::xml_node root = doc.child("Invoice");
    EXPECT_STREQ(root.attribute("xmlns:xsi").value(), "http://www.w3.org/2001/XMLSchema-instance");
    // The whole list of the root's children is compared, because the service expects the elements
    // in this order.
    EXPECT_EQ(Children(root),
              (std::vector<std::string>{"InvoiceHeader", "Delivery", "Biller", "Recipient",
                                        "Details", "Tax", "TotalGrossAmount", "PaymentMethod",
                                        "PaymentConditions", "Custom"}));
    const pugi::xml_node head = root.child("InvoiceHeader");
    EXPECT_EQ(Children(head),
              (std::vector<std::string>{"InvoiceNumber", "InvoiceDate", "InvoiceTypeCode",
                                        "InvoiceTypeText", "InvoiceOriginCode", "InvoiceOriginText",
                                        "TaxPointDate", "InvoiceCreatedBy"}));
    // The number is padded with zeros to ten digits, while the file's name above keeps it as
    // "318".
    EXPECT_STREQ(head.child_value("InvoiceNumber"), "0000000318");
    EXPECT_STREQ(head.child_value("InvoiceDate"), "2014-02-14");
    EXPECT_STREQ(head.child_value("InvoiceTypeCode"), "INV");
    EXPECT_STREQ(head.child_value("InvoiceTypeText"), "ФАКТУРА");
    EXPECT_STREQ(root.child("Biller").child_value("VATIdentificationNumber"), "BG123456789");
    // An ordinary invoice has no reference element at all; the credit note test below expects one.
    EXPECT_FALSE(root.child("Biller").child("OrderReference"));
    EXPECT_STREQ(root.child("Recipient").child_value("BillersRecipientID"), "K1");
    EXPECT_STREQ(root.child("Recipient").child("Address").child_value("Email"), "k1@example.bg");
    EXPECT_STREQ(root.child_value("TotalGrossAmount"), "240.00");
    EXPECT_STREQ(root.child("TotalGrossAmount").attribute("Currency").value(), "BGN");
    const pugi::xml_node account = root.child("PaymentMethod").child("BeneficiaryAccount");
    EXPECT_STREQ(root.child("PaymentMethod").attribute("xsi:type").value(), "CreditTransferType");
    EXPECT_STREQ(root.child("PaymentMethod").child_value("Comment"), "По банков път");
    EXPECT_STREQ(account.child_value("BIC"), "UNCRBGSF");
    EXPECT_STREQ(account.child_value("IBAN"), "BG80UNCR70001519562303");

    std::vector<pugi::xml_node> items;
    for (pugi::xml_node i : root.child("Details").child("ItemList").children("ListLineItem"))
        items.push_back(i);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(Item(items[0]),
              (std::vector<std::string>{
                  "Number=1", "SerialNumber=M1", "Description=Стока едно", "Quantity=1",
                  "UnitPrice=100", "BeforeDiscountAmount=100.00", "DiscountRate=0",
                  "DiscountAmoun=0", "Amount=100", "TaxedAmount=100", "V\u0410\u0422Percentage=20",
                  "V\u0410\u0422Amount=20", "GrossAmount=120"}));
    // The basis line takes a number of its own, so the goods line after it is 3 and not 2.
    EXPECT_EQ(Item(items[1]).front(), "Number=2");
    EXPECT_EQ(Item(items[1]).size(), 2u); // the basis line: its number and its text
    EXPECT_EQ(Item(items[2]).front(), "Number=3");
    // One VAT item: "#0#0" gives none.
    const pugi::xml_node vat = root.child("Tax").child("VAT");
    EXPECT_EQ(Children(vat), std::vector<std::string>{"Item"});
    // The tax item sums both goods lines: 2 * 100 taxed and 2 * 20 tax, which together make the
    // gross total of 240.00.
    EXPECT_STREQ(vat.child("Item").child_value("TaxedAmount"), "200.00");
    EXPECT_STREQ(vat.child("Item").child_value("Amount"), "40.00");
    std::vector<std::string> ids;
    for (pugi::xml_node d : root.child("Custom").children("Description"))
        ids.push_back(d.child_value("ID"));
    EXPECT_EQ(ids, (std::vector<std::string>{"InWords", "PlaceIssue", "MOLBiller", "MOLRecipient",
                                             "DeliveredByID"}));
}

TEST_F(EInvoiceXml, CreditNoteTakesItsKindAndReference) {
    testkit::EInvoiceSample sample;
    sample.NDoc = "319";
    sample.WidDoc = 3;
    // One line of 1 * 50 at 20 percent comes to 60, and the credit note shows it with a minus, as
    // "-60.00".
    sample.Lines = {{"M1", 1, 50, 20, ""}};
    const EInvoiceFile f = Build(sample);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(f.Xml.c_str()));
    const pugi::xml_node root = doc.child("Invoice");
    EXPECT_STREQ(root.child("InvoiceHeader").child_value("InvoiceTypeCode"), "KTN");
    EXPECT_STREQ(root.child("InvoiceHeader").child_value("InvoiceTypeText"), "КРЕДИТНО ИЗВЕСТИЕ");
    const pugi::xml_node ref = root.child("Biller").child("OrderReference");
    // The reference carries the type code and date of the invoice being corrected, not those of
    // the note itself.
    EXPECT_STREQ(ref.child_value("ID"), "INV");
    EXPECT_STREQ(ref.child_value("ReferenceDate"), "2014-02-10");
    EXPECT_STREQ(root.child_value("TotalGrossAmount"), "-60.00");
}

// The padded number is 1. Fill "0" and width 3 give "001"; fill "ZZ" reaches the same width in one
// step and gives "ZZ1"; an empty fill adds nothing; and a width that is not a number gives "01",
// the result of a width of 2.
TEST_F(EInvoiceXml, AuthorCodeFollowsTheFillAndWidth) {
    const struct {
        const char *fill, *width, *code;
    } cases[] = {{"0", "3", "001"}, {"ZZ", "3", "ZZ1"}, {"", "3", "1"}, {"0", "x", "01"}};
    // The samples take the numbers 401 to 404, so each case adds an invoice of its own.
    int n = 400;
    for (const auto& c : cases) {
        // The settings of the previous case are removed before the new ones go in, so a single row
        // holds for each of prefix, width and fill.
        db_->Db().Execute("DELETE FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 703 AND Nomer = "
                          "789 AND VidNastr IN (3006, 3007, 3008)");
        // 3006 holds the prefix, 3007 the width and 3008 the fill; the bound values follow that
        // order, width first.
        db_->Db().Execute("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                          "(1, 703, 789, 3006, 'П'), (1, 703, 789, 3007, ?), "
                          "(1, 703, 789, 3008, ?)",
                          {c.width, c.fill});
        testkit::EInvoiceSample sample;
        sample.NDoc = std::to_string(++n);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(Build(sample).Xml.c_str()));
        const std::string by =
            doc.child("Invoice").child("InvoiceHeader").child_value("InvoiceCreatedBy");
        // The prefix before the code and the " )" after it fix both ends, so the expected "1" is
        // not satisfied by "001".
        EXPECT_NE(by.find(std::string(" ( П") + c.code + " )"), std::string::npos) << by;
    }
}

TEST_F(EInvoiceXml, BankLineWithoutSlashRefusesTheInvoice) {
    testkit::EInvoiceSample sample;
    sample.NDoc = "320";
    sample.BankAccount = "BG80UNCR70001519562303";
    try {
        Build(sample);
        FAIL() << "built";
    } catch (const EInvoiceRefused& e) {
        // Only EInvoiceRefused is caught, so another kind of exception fails the test. The message
        // carries the invoice's number, which the export passes on in its list of refusals.
        EXPECT_STREQ(e.what(), "Невалидна банкова сметка във фактура 320");
    }
}

} // namespace einvoice_xml_test
} // namespace exchange
