// The e-invoice export on both roads: only the bank-paid invoice of a client taking part goes
// into the archive, is marked by its identity and has its row in protocol 5567; a second run
// finds nothing; a refused invoice is listed and left unmarked while the others go on; an
// invoice whose lines disagree with its total writes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <zlib.h>

#include "common/ServerAccess.h"
#include "exchange/posting/EInvoiceArchive.h"
#include "exchange/posting/EInvoiceExport.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/net/MailHeaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/EInvoices.h"
#include "testing/ZipEntries.h"
#include "testing/day/TestDay.h"

namespace exchange {
namespace einvoice_export_test {

// The zip helper takes a string, so the archive's bytes are copied into one unchanged.
std::vector<std::string> ZipNames(const data::Bytes& archive) {
    return testkit::ZipNames(std::string(archive.begin(), archive.end()));
}

// The text of the archive's first entry, stored compressed, as libzip reads it back.
std::string FirstEntry(const data::Bytes& archive) {
    // An empty archive, an entry that is not deflated and an entry that cannot be read all give
    // "(unreadable)", so a comparison fails with a visible text instead of reading a name that is
    // not there.
    const std::string bytes(archive.begin(), archive.end());
    const auto names = testkit::ZipNames(bytes);
    if (names.empty() || !testkit::ZipEntryDeflated(bytes, names[0]))
        return "(unreadable)";
    return testkit::ZipEntry(bytes, names[0]).value_or("(unreadable)");
}

// The protocol's form is the zlib stream of the best level, made from the archive's one
// compression.
TEST(EInvoiceArchive, ProtocolFormIsTheBestLevelZlibStream) {
    std::string large;
    // The multiplier keeps neighbouring codes far apart: i = 1 gives 7919 and i = 2 gives 15838 %
    // 10007 = 5831. The text is large without being one repeated line, and the largest product,
    // about 158 million, fits an int.
    for (int i = 0; i < 20000; ++i)
        large += "<Line><Code>" + std::to_string(i * 7919 % 10007) + "</Code></Line>";
    // The three cases are an empty text, one with a letter of more than one byte, and one of many
    // thousand lines.
    for (const std::string& text : {std::string(), std::string("<a>ж</a>"), large}) {
        // size is read and written by compress2: it goes in as the buffer's capacity and comes out
        // as the length used, hence the resize after the call.
        uLongf size = compressBound(static_cast<uLong>(text.size()));
        std::string z(size, '\0');
        ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(z.data()), &size,
                            reinterpret_cast<const Bytef*>(text.data()),
                            static_cast<uLong>(text.size()), Z_BEST_COMPRESSION),
                  Z_OK);
        z.resize(size);
        const std::string form = PackEInvoiceXml(text);
        // The comparison is byte for byte, so a stream of another level would fail even if it
        // unpacked to the same text.
        EXPECT_EQ(form, net::Base64Encode(z)) << text.size();
        std::string back;
        EXPECT_TRUE(UnpackEInvoiceXml(form, back));
        EXPECT_EQ(back, text);
    }
    // The archive is made from the packed form of the same large text, and reading it back shows
    // that this form is also a valid zip entry.
    const data::Bytes archive = ZipEInvoiceFiles({PackEInvoiceFile("a.xml", large)});
    EXPECT_EQ(FirstEntry(archive), large);
}

// Seeds invoices straight into the firm's database, runs the export through the client and reads
// the result both from the returned stream and from the tables.
class EInvoiceExport : public testkit::BothModes {
protected:
    // The base class goes first, because the firm is prepared on the server it brings up.
    void SetUp() override {
        BothModes::SetUp();
        testkit::PrepareEInvoiceFirm(Server().OpenFirm()->Db());
    }
    void Add(const testkit::EInvoiceSample& sample) {
        testkit::AddEInvoice(Server().OpenFirm()->Db(), sample);
    }
    // The defaults make an invoice paid by bank; a test then alters the one field that should
    // change the outcome.
    static testkit::EInvoiceSample Invoice(const std::string& no, const std::string& nachPl = "2") {
        testkit::EInvoiceSample s;
        s.NDoc = no;
        s.NachPl = nachPl;
        return s;
    }
    // The run's answer; false when the server found nothing.
    bool Export(EInvoiceRun& run, const std::string& from = "01.02.2014",
                const std::string& to = "28.02.2014") {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        if (!common::ConnectedServer().ExportToEFaktura(from, to, stream, size))
            return false;
        // The buffer takes the size the server reported, and the stream is rewound so that reading
        // starts at its first byte. A short read fails the test. When the server found nothing,
        // run is left untouched.
        data::Bytes bytes(static_cast<std::size_t>(size));
        stream->Rewind();
        EXPECT_EQ(stream->Read(bytes.data(), size), size);
        run = ReadEInvoiceRunStream(bytes);
        return true;
    }
    // A null comes back as "(null)", so a missing mark can be told from an empty one.
    std::string Query(const std::string& sql) {
        const data::Value v = Server().OpenFirm()->Db().QueryValue(sql);
        return v.IsNull() ? "(null)" : v.AsString();
    }
};

// Three invoices differ in one point each: 318 qualifies, 321 is paid in cash and 322 belongs to
// client K2. The last two are not errors, so they are absent from Refused as well.
TEST_P(EInvoiceExport, OnlyTheBankPaidInvoiceOfAClientTakingPart) {
    Add(Invoice("318"));
    Add(Invoice("321", "1")); // cash
    testkit::EInvoiceSample outside = Invoice("322");
    outside.Client = "K2";
    Add(outside);
    EInvoiceRun run;
    ASSERT_TRUE(Export(run));
    // The archive is named after the period asked for, the file inside after the firm's VAT
    // number, the invoice number and the invoice's own date.
    EXPECT_EQ(run.ArchiveName, "PelvaToeFaktura_20140201-20140228.zip");
    EXPECT_EQ(ZipNames(run.Archive), std::vector<std::string>{"BG123456789_318_20140214.xml"});
    EXPECT_TRUE(run.Refused.empty());
    // The mark is the day of the run, taken from the test's clock, not the invoice's date.
    EXPECT_EQ(Query("SELECT Ext FROM DBSys.F_PROD WHERE NDoc = '318'"),
              core::ToIsoDate(testkit::Today()));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM DBSys.F_PROD WHERE Ext IS NOT NULL"), "1");
    EXPECT_EQ(Query("SELECT NDoc FROM DbSysD.SYS_VD_D WHERE NED = 5567"), "1");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM DbSysD.SYS_VR_D WHERE NED = 5567 AND BelR = 55671"), "1");
    EXPECT_EQ(Query("SELECT NUMFakt FROM DBSys.Num_EFaktura"), "1");
    EXPECT_GT(run.Sar1 + run.Sar2, 0);

    // The stored file reads back as the one in the archive.
    const std::string sud =
        Query("SELECT SUD FROM DbSysD.SYS_VR_D WHERE NED = 5567 AND BelR = 55671");
    std::string xml;
    // The packed file is the part of SUD before the first line break or "@". None of these occurs
    // in Base64, so the cut cannot fall inside it; without any of them the whole text is used.
    ASSERT_TRUE(UnpackEInvoiceXml(sud.substr(0, sud.find_first_of("\r\n@")), xml));
    EXPECT_NE(xml.find("<InvoiceNumber>0000000318</InvoiceNumber>"), std::string::npos);
    EXPECT_EQ(FirstEntry(run.Archive), xml);

    // The invoice marked by the first run is no longer picked up, so the answer is false and the
    // protocol still has one document.
    EInvoiceRun again;
    EXPECT_FALSE(Export(again));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 5567"), "1");
}

TEST_P(EInvoiceExport, RefusedInvoiceIsListedAndTheOthersGoOn) {
    Add(Invoice("318"));
    testkit::EInvoiceSample bad = Invoice("320");
    // The account has no "/", which the export needs to split it.
    bad.BankAccount = "BG80UNCR70001519562303";
    Add(bad);
    testkit::EInvoiceSample later = Invoice("323");
    // Invoice 323 has a later number and a later day than the refused 320, so its presence in the
    // archive shows that the run went on past the refusal.
    later.Day = "20.02.2014";
    Add(later);
    EInvoiceRun run;
    ASSERT_TRUE(Export(run));
    ASSERT_EQ(run.Refused.size(), 1u);
    EXPECT_EQ(run.Refused[0].first, "320");
    EXPECT_EQ(run.Refused[0].second,
              "Възникна грешка при експорта: Невалидна банкова сметка във фактура 320");
    EXPECT_EQ(ZipNames(run.Archive), (std::vector<std::string>{"BG123456789_318_20140214.xml",
                                                               "BG123456789_323_20140220.xml"}));
    EXPECT_EQ(Query("SELECT Ext FROM DBSys.F_PROD WHERE NDoc = '320'"), "(null)");
    // One protocol row for each exported invoice, 318 and 323, and none for 320.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM DbSysD.SYS_VR_D WHERE NED = 5567 AND BelR = 55671"), "2");
}

TEST_P(EInvoiceExport, LinesDisagreeingWithTheTotalWriteNothing) {
    testkit::EInvoiceSample off = Invoice("318");
    // The lines come to 240, so a difference of 0.01 is enough for a refusal.
    off.ObSuma = 240.01;
    Add(off);
    EInvoiceRun run;
    // The answer is still true, because there is a refusal to report; false is kept for a run that
    // found nothing. The archive is empty, and neither the protocol, the counter nor the mark has
    // changed.
    ASSERT_TRUE(Export(run));
    EXPECT_TRUE(run.Archive.empty());
    ASSERT_EQ(run.Refused.size(), 1u);
    EXPECT_EQ(run.Refused[0].second, "Открити са разлики в документ: 318 от 14.02.2014");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 5567"), "0");
    EXPECT_EQ(Query("SELECT NUMFakt FROM DBSys.Num_EFaktura"), "0");
    EXPECT_EQ(Query("SELECT Ext FROM DBSys.F_PROD WHERE NDoc = '318'"), "(null)");
}

TEST_P(EInvoiceExport, ReversedPeriodIsRefused) {
    EInvoiceRun run;
    try {
        Export(run, "28.02.2014", "01.02.2014");
        FAIL() << "exported";
    } catch (const std::exception& e) {
        // Just the message is checked and the catch takes std::exception, so the test does not
        // depend on which type carries the error on either road.
        EXPECT_NE(std::string(e.what()).find("Началната дата е след крайната!"), std::string::npos);
    }
}

PELVA_BOTH_MODES(EInvoiceExport);

} // namespace einvoice_export_test
} // namespace exchange
