// The print of a saved sales document: print data answered from fixtures in place of the
// server's Print_OtsFakt (every other call goes to the in-process server), checked by the text
// of the previewed, printed and written pages; lp and xdg-email are fake programs recording
// their arguments.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Format.h"
#include "platform/data/DataStream.h"
#include "platform/data/Table.h"
#include "platform/net/LocalServer.h"
#include "printing/FiscalPrinting.h"
#include "printing/SalesDocumentPrint.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"
#include "reporting/TPreviewFR_form.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/api/MemberHandler.h"
#include "server/api/ServerDispatch.h"
#include "server/api/TServerMethods1Ops.h"

namespace printing::layouttest {
namespace {

// What the fixture server answers to Print_OtsFakt.
struct PrintFixture {
    // When false, the handler refuses the document: it returns false before it fills a single
    // answer, which is the case of a document the server does not find.
    bool found = true;
    SalesPrintHeader h;
    data::Bytes head, rows;
    // Each flag swaps one of the two streams for bytes that hold no dataset. Keeping them apart
    // lets a test reach the rows check with a good head in front of it.
    bool brokenHead = false, brokenRows = false;
    std::string seenLang;
    // Stays -1 until the first call reaches the handler, so a print type the client really sent
    // cannot be confused with no call at all.
    int seenType = -1;

    // The parameters follow the operation's argument order, because MemberHandler binds to this
    // member's signature. The const references carry the request and the plain references carry
    // the answers. The unnamed ones are ignored; the last two sizes are left as the caller set
    // them.
    bool Print_OtsFakt(const server::CallContext&, const std::string&, const std::int32_t&,
                       const std::int32_t&, const std::int32_t& prnType, std::int32_t& noEkrD,
                       std::string& usrNom, std::string& mail, std::string& subject,
                       std::string& sData, std::string& pfVidVal, std::string& docCounter,
                       std::string& poFakt, std::string& fData, std::string& oldZdl,
                       std::string& country, std::string& hold, std::string& ddsRejim,
                       std::string& predalSt, bool& custInvoice, double& vKurs,
                       core::Currency& obSum1, std::int32_t& vBroi, const std::string& lang,
                       const std::int32_t&, data::Bytes& rpf, data::Bytes& rpfp,
                       std::int64_t& rpfSize, std::int64_t& rpfpSize, std::int64_t&,
                       std::int64_t&) {
        // Recorded before the found check, so a refused call also shows which language and print
        // type were asked for.
        seenLang = lang;
        seenType = prnType;
        if (!found)
            return false;
        noEkrD = h.NoEkrD;
        usrNom = h.UsrNom;
        mail = h.SendMailAddres;
        subject = h.SendMailSubject;
        sData = h.SData;
        pfVidVal = h.PfVidVal;
        docCounter = h.DocCounter;
        poFakt = h.PoFakt;
        fData = h.FData;
        oldZdl = h.OLDZDL;
        country = h.CustCountry;
        hold = h.HoldHeadSt;
        ddsRejim = h.DDSRejim;
        predalSt = h.PredalSt;
        custInvoice = h.CustInvoiceFL;
        vKurs = h.VKurs;
        obSum1 = h.ObSum1;
        vBroi = h.VBroi;
        // The substitution happens before the sizes are taken below, so a broken stream still
        // announces its true length: 3 for the head, 1 for the rows. The print therefore has to
        // notice the bad content, not a length that disagrees.
        rpf = brokenHead ? data::Bytes{'x', 'y', 'z'} : head;
        rpfp = brokenRows ? data::Bytes{'x'} : rows;
        rpfSize = static_cast<std::int64_t>(rpf.size());
        rpfpSize = static_cast<std::int64_t>(rpfp.size());
        return true;
    }
};

// Header values of n items joined by "@@", item i set where given.
std::string Items(int n, std::map<int, std::string> set = {}) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        // The separator goes in front of every item but the first, so n items hold n-1 separators:
        // Items(3, {{1, "x"}}) gives "0@@x@@0" and Items(0) gives "". An index of n or more in the
        // map is ignored.
        if (i)
            s += "@@";
        // count is asked first because operator[] on a missing key would insert an empty string
        // and the item would lose its "0".
        s += set.count(i) ? set[i] : "0";
    }
    return s;
}

// Runs a print end to end with its edges replaced: the server's print data comes from fx_,
// previews are turned into text in shown_, and lp and xdg-email leave their traces in bin_. A test
// changes fx_ or a setting, queues answers for the windows it expects, calls Print and then reads
// those records.
class SalesDocumentPrint : public LayoutTest {
protected:
    // The base SetUp comes first because the server, the driver and the temporary folder are used
    // right after it. What is changed here outside the fixture, such as the call handler, PATH and
    // the working folder, is put back in TearDown.
    void SetUp() override {
        LayoutTest::SetUp();
        // Stands in for the preview window: the prepared pages are rendered and read back as text
        // instead of being shown, and control returns to the print at once. shown_ and jobHeads_
        // grow together, so the same index in both means the same preview.
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            // The counter goes up with each preview, giving each rendering a name of its own
            // within the test.
            shown_.push_back(PdfPages(*source.Prepared(), "preview" + std::to_string(++n_)));
            jobHeads_.push_back(JobHeadTable());
            driver_.Clock().Advance(5000); // the preview stays open a while
        });
        namespace op = server::TServerMethods1Ops;
        ops_.Register<op::Print_OtsFakt>(
            &server::MemberHandler<&PrintFixture::Print_OtsFakt>::Call);
        appserver::AppServer* app = &Server().Server();
        // Every call of the local server now passes through this lambda. It takes out the one
        // operation by name and hands the others unchanged to the application server, so settings,
        // history and stored documents still work on the real in-process data.
        Server().Server().Local()->SetCallHandler(
            [this, app](const net::SessionInfo& s, const std::string& cls, const std::string& o,
                        const std::vector<net::WireValue>& args) {
                if (o != "Print_OtsFakt")
                    return app->HandleCall(s, cls, o, args);
                server::CallContext ctx;
                // The session is built anew for each call but wraps the same fx_, so a change a
                // test makes between two prints is seen by the next call, and what the handler
                // records can be read from fx_ afterwards.
                server::ObjectSession<PrintFixture> firm(fx_);
                return server::DispatchCall(&ops_, nullptr, ctx, firm, cls, o, args);
            });
        // Fake lp and xdg-email first in PATH; lp keeps a copy of every printed file.
        bin_ = dir_.File("bin");
        std::filesystem::create_directories(bin_);
        // Each run appends its arguments, one per line, and closes them with "---", the mark
        // LpCalls splits on. The last argument is taken as the printed file. The number comes from
        // counting the copies already there, so the first job becomes job0.pdf and the second
        // job1.pdf.
        Script("lp", "#!/bin/sh\n{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo ---; } "
                     ">> \"" +
                         bin_ + "/lp.txt\"\nn=$(ls \"" + bin_ +
                         "\"/job*.pdf 2>/dev/null | wc -l)\n"
                         "for a in \"$@\"; do last=\"$a\"; done\ncp \"$last\" \"" +
                         bin_ + "/job$n.pdf\"\n");
        // The output is overwritten rather than appended, so mail.txt holds the arguments of the
        // latest call alone, and a missing file means the mail client was not started.
        Script("xdg-email", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                bin_ + "/mail.txt\"\n");
        const char* path = std::getenv("PATH");
        // Copied into a string at once, since the pointer from getenv may no longer be valid after
        // the setenv below. A missing PATH is kept as an empty string.
        oldPath_ = path ? path : "";
        ::setenv("PATH", (bin_ + ":" + oldPath_).c_str(), 1);
        ::setenv("LPDEST", "Office", 1);
        oldCwd_ = std::filesystem::current_path();
        // Two levels below the fixture's folder, so a path that climbs with "../../" from here
        // lands in that folder, where a test can look for damage, and not outside it.
        work_ = dir_.File("a/work");
        std::filesystem::create_directories(work_);
        std::filesystem::current_path(work_);
        // An invoice 789 of 2024 on the 2007 layout.
        fx_.h.NoEkrD = 789;
        fx_.h.SData = "01.02.2024";
        fx_.h.FData = "01.02.2024";
        // "#" stands for no referenced invoice: HasCreditReference is false for it, so the credit
        // band stays off unless a test sets a number.
        fx_.h.PoFakt = "#";
        fx_.h.HoldHeadSt = Items(20);
        fx_.h.ObSum1 = core::Currency::FromDouble(120);
        SetRows(Goods(2));
    }
    // Undoes SetUp while the server still exists; the base TearDown comes last because Server() is
    // used here.
    void TearDown() override {
        std::filesystem::current_path(oldCwd_);
        ::setenv("PATH", oldPath_.c_str(), 1);
        ::unsetenv("LPDEST");
        appserver::AppServer* app = &Server().Server();
        // The handler set in SetUp points to this fixture, to fx_ and to ops_. It has to be
        // replaced before they are destroyed, or a later call would reach dead objects. The new
        // one captures just the application server.
        Server().Server().Local()->SetCallHandler(
            [app](const net::SessionInfo& s, const std::string& cls, const std::string& o,
                  const std::vector<net::WireValue>& args) {
                return app->HandleCall(s, cls, o, args);
            });
        LayoutTest::TearDown();
    }

    void Script(const std::string& name, const std::string& text) {
        const std::string p = bin_ + "/" + name;
        // The stream is a temporary, closed at the end of this statement, so the text is complete
        // on disk before the file is made executable and run. An existing script of that name is
        // replaced, which lets a test swap a fake for a failing one.
        std::ofstream(p) << text;
        ::chmod(p.c_str(), 0755);
    }
    // The head (with the delivery date) and the rows of the fixture.
    void SetRows(const std::vector<PrintRow>& rows, const std::string& dataDost = "01.02.2024",
                 const std::string& dateDoc = "01.02.2024") {
        data::MemTable h, r;
        MakeHead(h);
        h.First();
        // MakeHead has already filled a row; it is edited in place so that the test's dates and
        // names replace the defaults. The two dates matter to the follow-ups: equal dates bring
        // the recipient block, different ones the offer of an acceptance protocol.
        h.Edit();
        h.FieldByName("DataDost").SetValue(dataDost);
        h.FieldByName("DateDoc").SetValue(dateDoc);
        h.FieldByName("WidDoc").SetValue(std::string("Фактура"));
        h.FieldByName("Creator").SetValue(std::string("Мария Иванова"));
        h.Post();
        MakeRows(r, rows);
        // The order layouts read the shortage, the packing list the linked number, the order
        // confirmation the customer.
        auto head = WithField(h, "NoDocK", data::FieldType::String);
        // The wider copy is finished before the assignment frees the table it was read from, so
        // reading from *head while replacing head is sound.
        head = WithField(*head, "NoCustK", data::FieldType::String);
        head = WithField(*head, "SrNum", data::FieldType::String);
        head = WithField(*head, "OtsPrc", data::FieldType::Float);
        // The tables are stored as bytes, in the form the server answers them. Later changes to
        // the rows a test holds have no effect until it calls SetRows again.
        fx_.head = data::SaveDataSetToBytes(*head);
        fx_.rows = data::SaveDataSetToBytes(*WithField(r, "Razl", data::FieldType::Float));
    }
    // A copy of the table with one more field, left empty (0 for a number).
    static std::unique_ptr<data::MemTable> WithField(data::MemTable& src, const std::string& name,
                                                     data::FieldType type) {
        // The structure is completed first, with the new field at the end, and only then is the
        // dataset created and filled. Field i of the source is thus field i of the copy, which the
        // copying loop relies on. The source's cursor is left at its end.
        auto t = std::make_unique<data::MemTable>();
        for (const data::FieldDef& d : src.FieldDefs())
            t->FieldDefs().push_back(d);
        t->AddFieldDef(name, type, type == data::FieldType::String ? 40 : 0);
        t->CreateDataSet();
        for (src.First(); !src.Eof(); src.Next()) {
            t->Append();
            for (int i = 0; i < src.FieldCount(); ++i)
                t->Fields(i).SetValue(src.Fields(i).AsValue());
            // The new field is given an explicit empty string or 0.0 in each row, so the layouts
            // read a value and not a null.
            if (type == data::FieldType::String)
                t->FieldByName(name).SetValue(std::string());
            else
                t->FieldByName(name).SetValue(0.0);
            t->Post();
        }
        return t;
    }
    // Prints the document 100-5, the pair that stored documents in these tests also carry. With
    // outputMode 0 the pages are previewed, 1 sends one job to the printer, 2 sends an original
    // and a copy, and 3 writes a PDF and mails it. Previewing with prnType 2 shows the original
    // and then the copy. The language is passed empty.
    bool Print(int prnType, int outputMode, int prnKnd = 0) {
        return PrintSalesDocument(100, 5, prnType, core::DateTime(45323.0), true, 0, prnKnd, false,
                                  "", outputMode);
    }
    static bool Has(const std::string& text, const std::string& what) {
        return text.find(what) != std::string::npos;
    }
    // The pages of preview i joined into one text. An index past the end gives "", which would let
    // a check that some text is absent pass without a page, so tests assert the size of shown_
    // first.
    std::string Shown(std::size_t i) {
        std::string all;
        if (i < shown_.size())
            for (const auto& p : shown_[i])
                all += p;
        return all;
    }
    // One entry per finished call, its arguments on separate lines. A call counts once its "---"
    // has been read; with no lp.txt the loop does not run and the result is empty.
    std::vector<std::string> LpCalls() {
        std::vector<std::string> calls;
        std::ifstream in(bin_ + "/lp.txt");
        std::string call;
        for (std::string line; std::getline(in, line);) {
            if (line == "---") {
                calls.push_back(call);
                call.clear();
            } else {
                call += line + "\n";
            }
        }
        return calls;
    }
    // Jobs count from 0 in the order they were printed, following the numbering in the fake lp.
    std::string JobText(int i) {
        return reporttest::PdfText(bin_ + "/job" + std::to_string(i) + ".pdf");
    }
    // The driver's list grows through the whole test, so this includes the messages of earlier
    // prints. A test interested in a single print compares sizes before and after it.
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const auto& m : driver_.Messages())
            out.push_back(m.Text);
        return out;
    }
    bool Said(const std::string& what) {
        for (const auto& m : driver_.Messages())
            if (Has(m.Text, what))
                return true;
        return false;
    }
    // The head table of the running print job in Temp; "" when there is none.
    std::string JobHeadTable() {
        // The name is looked up in the catalogue of the Temp database because the print chooses it
        // itself. GLOB takes the underscore literally, where LIKE would let it match any
        // character.
        data::Session& work = common::WorkSession();
        const data::Value name = work.Db().QueryValue(
            "SELECT name FROM " + work.SchemaName("Temp") +
            ".sqlite_master WHERE type = 'table' AND name GLOB 'RPrintFakt_SID*'");
        return name.IsNull() ? std::string() : name.AsString();
    }
    // A foreign customer whose English invoice prints on its article codes, unasked.
    void EnglishCustomer() {
        // The firm's currency is set to one that differs from the document's EUR. Together with
        // the customer's invoice flag and a foreign country this gives what the English follow-up
        // needs; the test still has to switch on setting 960.
        common::CurrentSession().Nastr_4_802_700_5 = "BGN";
        fx_.h.PfVidVal = "EUR";
        fx_.h.CustInvoiceFL = true;
        fx_.h.CustCountry = "DE";
    }
    // Counts the history of kind 789 alone, so it stays at 0 for prints of orders or offers.
    int HistoryRows() {
        return static_cast<int>(Number("SELECT COUNT(*) FROM DBSys.S_PRN_A WHERE Ned = 789"));
    }

    PrintFixture fx_;
    // The call handler keeps the address of this registry, so it has to live until TearDown has
    // replaced the handler.
    server::TServerMethods1Registry ops_;
    // One entry per preview, in the order shown, each with the texts of its pages.
    std::vector<std::vector<std::string>> shown_;
    std::vector<std::string> jobHeads_; // the job's head table at each preview
    int n_ = 0;
    std::string bin_, work_, oldPath_;
    std::filesystem::path oldCwd_;
};

// Checks the choice of layout on bare headers, without a server call or a page, so each rule can
// be tried at its boundary. EachChosenLayoutPreviews goes on to print several of the layouts.
TEST_P(SalesDocumentPrint, DecisionTableOverPrintData) {
    struct Case {
        const char* what;
        int ned;
        const char* sdata;
        const char* ddsRejim;
        const char* counter;
        int prnKnd;
        // Each setting is its four-number key with the value it has during the case.
        std::vector<std::pair<std::array<int, 4>, const char*>> settings;
        const char* layout;
    };
    // The first two rows sit on both sides of the year change: 31.12.2006 takes the old layout and
    // 01.01.2007 the 2007 one. Later rows show one condition overriding another: a second counter
    // returns a 2007 invoice to the old layout, and setting 724 undoes that. Note that keys do not
    // always carry the document's own kind: 933 is stored under 789 but moves order 610, and 801
    // is stored under 610 but moves offer 609.
    const std::vector<Case> cases = {
        {"789 of 2006", 789, "31.12.2006", "", "", 0, {}, "TPrintOtsFaktSRow"},
        {"789 of 2007", 789, "01.01.2007", "", "", 0, {}, "TPrintOtsFaktSRow_2007"},
        {"regime 2", 789, "01.01.2007", "2", "", 0, {}, "TPrintOtsFaktSRow_2014"},
        {"second counter", 789, "01.01.2007", "", "1", 0, {}, "TPrintOtsFaktSRow"},
        {"second counter, 724",
         789,
         "01.01.2007",
         "",
         "1",
         0,
         {{{1, 703, 789, 724}, "1"}},
         "TPrintOtsFaktSRow_2007"},
        {"barcode", 789, "31.12.2006", "", "", 1, {}, "TPrintOtsFaktSRow_BARCODE"},
        {"order", 610, "01.01.2024", "", "", 0, {}, "TZUQZaiavka"},
        {"order 800", 610, "01.01.2024", "", "", 0, {{{1, 703, 610, 800}, "1"}}, "TSabreluZaiavka"},
        {"order 933",
         610,
         "01.01.2024",
         "",
         "",
         0,
         {{{1, 703, 789, 933}, "1"}},
         "TPrintOtsFaktSRow"},
        {"offer 801", 609, "01.01.2024", "", "", 0, {{{1, 703, 610, 801}, "1"}}, "TZUQZaiavka"},
        {"offer", 609, "01.01.2024", "", "", 0, {}, "TPrintOtsFaktSRow"},
        {"packing list", 615, "01.01.2024", "", "", 0, {}, "TPrn_PackList"},
        {"excise", 787, "01.01.2024", "", "", 0, {}, "TFmPrnFaktAkciz"},
        {"555 = 2", 789, "01.01.2024", "", "", 0, {{{1, 703, 789, 555}, "2"}}, "TPrintOtsFakt"},
        {"555 = 2, 5551",
         789,
         "01.01.2024",
         "",
         "",
         0,
         {{{1, 703, 789, 555}, "2"}, {{1, 703, 789, 5551}, "1"}},
         "TPrintOtsFakt_WithLogo"},
        {"555 = 3", 789, "01.01.2024", "", "", 0, {{{1, 703, 789, 555}, "3"}}, "TNuskFaktFm"},
    };
    for (const Case& c : cases) {
        for (const auto& [k, v] : c.settings)
            common::SetNastr(k[0], k[1], k[2], k[3], v);
        // A new header for each case, so a regime or counter from the previous row cannot
        // influence the choice.
        SalesPrintHeader h;
        h.NoEkrD = c.ned;
        h.SData = c.sdata;
        h.DDSRejim = c.ddsRejim;
        h.DocCounter = c.counter;
        // EXPECT and not ASSERT, because a failed case must still go on to clear its settings
        // below; left set, they would change the layouts of the cases that follow.
        EXPECT_EQ(SalesLayoutClass(ChooseSalesLayout(h, c.prnKnd)), c.layout) << c.what;
        for (const auto& [k, v] : c.settings)
            common::SetNastr(k[0], k[1], k[2], k[3], "");
    }
}

TEST_P(SalesDocumentPrint, FiscalKindAndCreditReference) {
    // The fiscal kind is the item at index 69 counted from 0, hence the 70 items needed to hold
    // it. With 69 items the "3" at index 68 is a different value, and a header too short for the
    // item gives 0, as an empty one does.
    EXPECT_EQ(FiscalKindOf(Items(70, {{69, "3"}})), 3);
    EXPECT_EQ(FiscalKindOf(Items(69, {{68, "3"}})), 0);
    EXPECT_EQ(FiscalKindOf(""), 0);
    EXPECT_FALSE(HasCreditReference("#"));
    EXPECT_FALSE(HasCreditReference("   "));
    EXPECT_TRUE(HasCreditReference("12"));
    // Pairs of dots are dropped and each slash or backslash becomes an underscore. In "../../x"
    // the two pairs vanish and the two slashes stay as "__", giving "__x". A name made of nothing
    // but ".." ends up empty.
    EXPECT_EQ(SafeBaseName("../../x"), "__x");
    EXPECT_EQ(SafeBaseName("Faktura12/2026"), "Faktura12_2026");
    EXPECT_EQ(SafeBaseName("a/..\\..b"), "a__b");
    EXPECT_EQ(SafeBaseName(".."), "");
}

TEST_P(SalesDocumentPrint, CreditBandOnlyForAReferencedInvoice) {
    fx_.h.PoFakt = "12";
    fx_.h.FData = "01.02.2024";
    ASSERT_TRUE(Print(0, 0));
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_TRUE(Has(Shown(0), "по фактура №12 от дата:01.02.2024")) << Shown(0);
    EXPECT_EQ(HistoryRows(), 1);
    // The same fixture without the reference: the band must disappear although FData still holds a
    // date, so the number decides and not the date.
    fx_.h.PoFakt = "#";
    ASSERT_TRUE(Print(0, 0));
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_FALSE(Has(Shown(1), "по фактура"));
    EXPECT_EQ(HistoryRows(), 2); // one row per preview
    // Print passes an empty language, yet the server is asked for "1", the default filled in on
    // the way.
    EXPECT_EQ(fx_.seenLang, "1");
}

// A single job sent to the printer ends the print before the follow-ups. No answer is queued, so a
// protocol offered because of the setting would have nobody to answer it.
TEST_P(SalesDocumentPrint, PrintGoesToOneJobAndEndsTheCall) {
    common::SetNastr(4, 802, 880, 857, "1"); // would offer the acceptance protocol
    ASSERT_TRUE(Print(1, 1));
    EXPECT_EQ(LpCalls().size(), 1u);
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The text after << is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    common::SetNastr(4, 802, 880, 857, "");
}

// A currency the catalogue does not hold is said before the print; "BGN" reads as the lev.
TEST_P(SalesDocumentPrint, AnUnknownCurrencyIsSaidBeforeThePrint) {
    fx_.h.PfVidVal = "XYZ";
    // Answers are queued before the print, since its windows are modal and the call does not
    // return until they are closed. "*" takes whichever window comes next, and PendingAnswers() at
    // 0 afterwards proves that it really came.
    driver_.OnModal("*", driver_.PressButton("OK"));
    ASSERT_TRUE(Print(1, 1));
    EXPECT_TRUE(Said("Валутата \"XYZ\" липсва в номенклатурата на валутите"))
        << driver_.LastMessage();
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    // The list already holds the message of the first print, so the second one is judged by the
    // size not growing.
    const std::size_t said = driver_.Messages().size();
    fx_.h.PfVidVal = "BGN";
    ASSERT_TRUE(Print(1, 1));
    EXPECT_EQ(driver_.Messages().size(), said) << driver_.LastMessage();
}

TEST_P(SalesDocumentPrint, OriginalAndCopyPrintTwoJobs) {
    ASSERT_TRUE(Print(1, 2));
    ASSERT_EQ(LpCalls().size(), 2u);
    EXPECT_TRUE(Has(JobText(0), "ОРИГИНАЛ"));
    EXPECT_TRUE(Has(JobText(1), "КОПИЕ"));
}

TEST_P(SalesDocumentPrint, PrinterFailureIsReported) {
    // Replaces the recording fake with one that fails. The failure reaches the user as a message;
    // the print itself still returns true.
    Script("lp", "#!/bin/sh\nexit 1\n");
    driver_.OnModal("*", driver_.PressButton("OK"));
    ASSERT_TRUE(Print(1, 1));
    EXPECT_TRUE(Said("не е отпечатан"));
}

TEST_P(SalesDocumentPrint, PreviewOfOriginalThenCopy) {
    ASSERT_TRUE(Print(2, 0));
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_TRUE(Has(Shown(0), "ОРИГИНАЛ"));
    EXPECT_TRUE(Has(Shown(1), "КОПИЕ"));
    EXPECT_EQ(HistoryRows(), 2);
}

TEST_P(SalesDocumentPrint, PdfStaysInTheWorkingFolderAndGoesToTheMailClient) {
    // The file name is built from the prefix in setting 9 and the mail subject. "Faktura" with
    // "../../x" is cleaned to "Faktura__x", so the PDF has to appear in the working folder under
    // that name.
    common::SetNastr(4, 802, 900, 9, "Faktura");
    common::SetNastr(4, 802, 900, 10, "1");
    common::SetNastr(4, 802, 900, 8, "Фактура ");
    common::SetNastr(4, 802, 900, 11, "1");
    fx_.h.SendMailSubject = "../../x";
    fx_.h.SendMailAddres = "client@example.com";
    // A file the unsafe name would have replaced stays as it was.
    const std::string outside = dir_.File("x.pdf");
    std::ofstream(outside) << "keep";
    ASSERT_TRUE(Print(1, 3));
    const std::string pdf = work_ + "/Faktura__x.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_TRUE(Has(reporttest::PdfText(pdf), "ОРИГИНАЛ"));
    // "keep" is four bytes long, so an unchanged size shows that the file two folders up was not
    // overwritten.
    EXPECT_EQ(std::filesystem::file_size(outside), 4u);
    std::ifstream mail(bin_ + "/mail.txt");
    std::stringstream args;
    args << mail.rdbuf();
    EXPECT_TRUE(Has(args.str(), "client@example.com"));
    EXPECT_TRUE(Has(args.str(), pdf));
    EXPECT_TRUE(shown_.empty());

    // Without an address the PDF is written and the user is told where.
    std::filesystem::remove(bin_ + "/mail.txt");
    // The PDF of the first run is removed so that its presence after the next print can come from
    // that print alone.
    std::filesystem::remove(pdf);
    // A single blank counts as no address: the PDF is still written, the mail client is not
    // started, and the message names the file's path.
    fx_.h.SendMailAddres = " ";
    driver_.OnModal("*", driver_.PressButton("OK"));
    ASSERT_TRUE(Print(1, 3));
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_FALSE(std::filesystem::exists(bin_ + "/mail.txt"));
    EXPECT_TRUE(Said("Няма известен e-mail адрес")) << driver_.LastMessage();
    EXPECT_TRUE(Said(pdf));
    for (int n : {8, 9, 10, 11})
        common::SetNastr(4, 802, 900, n, "");
}

TEST_P(SalesDocumentPrint, OfferShowsItsValidityAndNoOldDebt) {
    // With the old debt switched on, an offer must still leave it out. By the layout rules an
    // offer and an invoice of 2006 both use TPrintOtsFaktSRow, so the two previews differ through
    // the kind of document and not through the layout class.
    common::SetNastr(1, 703, 789, 3003, "1");
    fx_.h.NoEkrD = 609;
    fx_.h.OLDZDL = "150.00";
    ASSERT_TRUE(Print(0, 0));
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_TRUE(Has(Shown(0), "Валидност на офертата: 10 дни"));
    EXPECT_FALSE(Has(Shown(0), "Старо задължение"));
    // An invoice on the old layout prints the debt.
    fx_.h.NoEkrD = 789;
    fx_.h.SData = "31.12.2006";
    ASSERT_TRUE(Print(0, 0));
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_TRUE(std::regex_search(Shown(1), std::regex("Старо задължение: +150\\.00"))) << Shown(1);
    common::SetNastr(1, 703, 789, 3003, "");
}

TEST_P(SalesDocumentPrint, RecipientBlockOrAcceptanceProtocol) {
    std::vector<PrintRow> rows = Goods(3);
    PrintRow vat;
    vat.No = 4;
    // A row that is not goods, with a marker for its text. The protocol must drop it, which is
    // checked by the marker's absence and by the goods lines keeping their numbers 1 to 3.
    vat.RowType = 24;
    vat.Text = "_DDS_";
    rows.push_back(vat);
    SetRows(rows);
    ASSERT_TRUE(Print(1, 0)); // same dates: the recipient block, no protocol offered
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_TRUE(Has(Shown(0), "Предал"));
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    // Delivery on the 3rd against a document of the 1st: the differing dates replace the recipient
    // block with an offered protocol, so one choice window is now expected.
    SetRows(rows, "03.02.2024", "01.02.2024");
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        auto& rg = *f.FindControlAs<ui::RadioGroup>("RedRG");
        EXPECT_EQ(rg.Caption(), "Вид разпечатка");
        driver_.Select(rg, 1); // "Без цени "
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    ASSERT_TRUE(Print(1, 0));
    // One preview from the first print, then the invoice at index 1 and its protocol at index 2.
    ASSERT_EQ(shown_.size(), 3u);
    // The space before the colon belongs to the invoice's recipient block; the protocol writes the
    // same word without it, so the two captions can be told apart.
    EXPECT_FALSE(Has(Shown(1), "Предал :"));
    const std::string protocol = Shown(2);
    EXPECT_TRUE(Has(protocol, "ПРИЕМО-ПРЕДАВАТЕЛЕН ПРОТОКОЛ")) << protocol;
    EXPECT_FALSE(Has(protocol, "_DDS_"));
    EXPECT_TRUE(std::regex_search(protocol, std::regex("Предал: +Мария Иванова"))) << protocol;
    EXPECT_FALSE(Has(protocol, "10.00")); // no prices
    for (const char* line : {"\\n1 +1001 ", "\\n2 +1002 ", "\\n3 +1003 "})
        EXPECT_TRUE(std::regex_search(protocol, std::regex(line))) << line << "\n" << protocol;
}

// An invoice at 20 % and 0 %: the 2007 layout prints one VAT summary row per rate, the 0 % one
// with its lines' legal basis, and column totals of the lines alone; the receiver's caption goes
// with a tax-event date of its own, the heading stays; the acceptance protocol has no summary.
TEST_P(SalesDocumentPrint, VatSummaryRowsAndTheReceiverCaption) {
    std::vector<PrintRow> rows = Goods(2);
    rows[1].DDSPrc = 0;
    // At 0 % the base and the total are the same 50. Together with the first line's base of 10.00
    // and VAT of 2.00 this gives the expected totals of 60.00 and 2.00.
    rows[1].SumBezDDS = rows[1].Suma = 50;
    rows[1].Osnovanie = "чл. 45 от ЗДДС";
    SetRows(rows);
    ASSERT_TRUE(Print(1, 0)); // same dates: the receiver's caption, no protocol
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_TRUE(Has(Shown(0), "Получил:")) << Shown(0);

    SetRows(rows, "03.02.2024", "01.02.2024");
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControlAs<ui::RadioGroup>("RedRG"), 0); // with prices
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    ASSERT_TRUE(Print(1, 0));
    ASSERT_EQ(shown_.size(), 3u);
    const std::string invoice = Shown(1);
    EXPECT_TRUE(Has(invoice, "ПОЛУЧАТЕЛ")) << invoice;
    EXPECT_TRUE(Has(invoice, "ИЗПЪЛНИТЕЛ"));
    EXPECT_FALSE(Has(invoice, "Получил:")) << invoice;
    // The marker text of the summary rows is for the layout's own use and must not reach the
    // paper.
    EXPECT_FALSE(Has(invoice, "_DDS_"));
    // Base, rate and VAT of each rate, the legal basis before the 0 % one.
    EXPECT_TRUE(std::regex_search(invoice, std::regex("\\n *10\\.00 +20% +2\\.00"))) << invoice;
    EXPECT_TRUE(std::regex_search(invoice, std::regex("чл\\. 45 от ЗДДС +50\\.00 +0% +0\\.00")))
        << invoice;
    // The totals count the lines once: 60.00 of base and 2.00 of VAT.
    EXPECT_TRUE(std::regex_search(invoice, std::regex("Общо:.*60\\.00 +2\\.00"))) << invoice;

    const std::string protocol = Shown(2);
    EXPECT_TRUE(Has(protocol, "ПРИЕМО-ПРЕДАВАТЕЛЕН ПРОТОКОЛ")) << protocol;
    EXPECT_FALSE(Has(protocol, "чл. 45 от ЗДДС")) << protocol;
    EXPECT_FALSE(Has(protocol, "_DDS_"));
}

TEST_P(SalesDocumentPrint, AForeignInvoiceStatesItsVatAndItsValueInLeva) {
    // 1000.21 EUR + 200.04 EUR VAT at 1.95583: the ledger's leva base 1956.24 and VAT 391.25
    // (the VAT converted would be 391.24, the total converted 2347.48).
    Exec("INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text, SText) VALUES (2, 'Евро',"
         " 'EUR')");
    // The firm's currency and the document's are now given as catalogue numbers, 1 against 2, and
    // number 2 is the euro row inserted above. The difference is what makes the invoice a foreign
    // one.
    common::CurrentSession().Nastr_4_802_700_5 = "1";
    fx_.h.PfVidVal = "2";
    fx_.h.VKurs = 1.95583;
    fx_.h.ObSum1 = core::Currency::FromDouble(1200.25);
    data::MemTable loaded;
    data::LoadDataSetFromBytes(fx_.head, loaded);
    // Two fields are added in one expression. The inner copy is a temporary that lives until the
    // end of the statement, long enough for the outer copy to be read from it.
    auto head = WithField(*WithField(loaded, "DanOsnLv", data::FieldType::Float), "DDSLv",
                          data::FieldType::Float);
    head->First();
    head->Edit();
    for (const auto& [field, value] : {std::pair<const char*, double>{"Suma", 1000.21},
                                       {"DDS", 200.04},
                                       {"All", 1200.25},
                                       {"DanOsnLv", 1956.24},
                                       {"DDSLv", 391.25}})
        head->FieldByName(field).SetValue(value);
    head->Post();
    // The extended head replaces the one SetRows stored; calling SetRows after this point would
    // lose the leva fields.
    fx_.head = data::SaveDataSetToBytes(*head);
    ASSERT_TRUE(Print(1, 0));
    ASSERT_EQ(shown_.size(), 1u);
    const std::string page = Shown(0);
    EXPECT_TRUE(std::regex_search(page, std::regex("Размер ДДС \\(лв\\.\\) +391\\.25"))) << page;
    // The expected value is the sum of the two ledger amounts, 1956.24 + 391.25 = 2347.49, so it
    // agrees with the VAT printed above it. The pattern allows a blank as thousands separator.
    EXPECT_TRUE(std::regex_search(page, std::regex("Левова равностойност: *2 ?347\\.49"))) << page;
    EXPECT_FALSE(std::regex_search(page, std::regex("2 ?347\\.48"))) << page;
}

TEST_P(SalesDocumentPrint, OrderOnTheInvoiceLayoutGetsTheLoadingOrder) {
    // Setting 933 puts order 610 on the invoice layout, and 940 then adds the loading order as a
    // second preview. The first page is checked too, so that the heading is not simply printed on
    // both.
    common::SetNastr(1, 703, 789, 933, "1");
    common::SetNastr(1, 703, 789, 940, "1");
    fx_.h.NoEkrD = 610;
    ASSERT_TRUE(Print(0, 0));
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_FALSE(Has(Shown(0), "НАРЕЖДАНЕ ЗА ТОВАРЕНЕ"));
    EXPECT_TRUE(Has(Shown(1), "НАРЕЖДАНЕ ЗА ТОВАРЕНЕ"));
    common::SetNastr(1, 703, 789, 933, "");
    common::SetNastr(1, 703, 789, 940, "");
}

TEST_P(SalesDocumentPrint, BadInput) {
    // A document that is not found gives false without a word to the user, while a damaged stream
    // gives false with a message naming the stream.
    fx_.found = false;
    EXPECT_FALSE(Print(0, 0));
    EXPECT_TRUE(driver_.Messages().empty());
    fx_.found = true;
    fx_.brokenHead = true;
    driver_.OnModal("*", driver_.PressButton("OK"));
    EXPECT_FALSE(Print(0, 0));
    EXPECT_TRUE(Said("Error transfering - RPF Stream"));
    EXPECT_TRUE(shown_.empty());
    fx_.brokenHead = false;
    fx_.brokenRows = true;
    driver_.OnModal("*", driver_.PressButton("OK"));
    EXPECT_FALSE(Print(0, 0));
    // Messages from the earlier step are still in the list, but "RPF Stream" is not contained in
    // "RPFP Stream", so each check can be met by its own message alone.
    EXPECT_TRUE(Said("Error transfering - RPFP Stream"));
    EXPECT_TRUE(shown_.empty());
    fx_.brokenRows = false;
    SetRows({});
    common::SetNastr(1, 703, 789, 942, "1"); // a follow-up still asked after an empty layout
    // Queued in the order of the windows: OK closes the message about missing data, then NoBtn
    // declines the packing list. Unlike the damaged streams, an empty set of rows does not fail
    // the print.
    driver_.OnModal("*", driver_.PressButton("OK"));
    driver_.OnModal("*", driver_.PressButton("NoBtn"));
    EXPECT_TRUE(Print(0, 0));
    EXPECT_TRUE(Said("Няма  данни"));
    EXPECT_TRUE(Said("Амбалажен лист"));
    common::SetNastr(1, 703, 789, 942, "");
}

TEST_P(SalesDocumentPrint, AFollowUpNotBuiltSaysItsNameAndTheJobGoesOn) {
    common::SetNastr(1, 703, 789, 942, "1");
    common::SetNastr(1, 703, 789, 4032, "1");
    fx_.h.HoldHeadSt = "1@@2"; // shorter than the customer's item: no customer, no failure
    // Two follow-ups, each with a question answered by YesBtn and a message closed by OK. The
    // answers are used in this order, so a job that stopped after the first report would leave two
    // of them pending.
    driver_.OnModal("*", driver_.PressButton("YesBtn"));
    driver_.OnModal("*", driver_.PressButton("OK"));
    driver_.OnModal("*", driver_.PressButton("YesBtn"));
    driver_.OnModal("*", driver_.PressButton("OK"));
    ASSERT_TRUE(Print(0, 0));
    common::SetNastr(1, 703, 789, 942, "");
    common::SetNastr(1, 703, 789, 4032, "");
    // The packaging sheet ran after the report that is not there, with its own message.
    const std::vector<std::string> said = Messages();
    ASSERT_EQ(said.size(), 4u);
    EXPECT_EQ(said[0], "Желаете ли отпечатване на справка за просрочените фактури?");
    EXPECT_EQ(said[1], "Не е налично: BuildCustomerLatePaymentsReport");
    EXPECT_EQ(said[2], "Желаете ли отпечатване на 'Амбалажен лист'?");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(SalesDocumentPrint, HeaderItem80AsksForWholeQuantities) {
    const std::regex decimals("бр\\. +1\\.00 ");
    // Index 79 is the 80th value and must have no effect; index 80, which needs 81 items, is the
    // one that switches to whole quantities. The same line then prints "1" in place of "1.00".
    fx_.h.HoldHeadSt = Items(80, {{79, "True"}});
    ASSERT_TRUE(Print(0, 0));
    fx_.h.HoldHeadSt = Items(81, {{80, "True"}});
    ASSERT_TRUE(Print(0, 0));
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_TRUE(std::regex_search(Shown(0), decimals)) << Shown(0);
    EXPECT_FALSE(std::regex_search(Shown(1), decimals)) << Shown(1);
    EXPECT_TRUE(std::regex_search(Shown(1), std::regex("бр\\. +1 ")));
}

TEST_P(SalesDocumentPrint, TheJobsTablesGoWithIt) {
    common::SetNastr(1, 703, 789, 960, "1");
    EnglishCustomer();
    ASSERT_TRUE(Print(0, 0));
    common::SetNastr(1, 703, 789, 960, "");
    ASSERT_EQ(shown_.size(), 2u); // the invoice, then the English invoice over the same tables
    EXPECT_TRUE(Has(Shown(1), "INVOICE")) << Shown(1);
    // Checked first because two empty names would also be equal and the comparison below would
    // prove nothing.
    ASSERT_FALSE(jobHeads_[1].empty());
    EXPECT_EQ(jobHeads_[1], jobHeads_[0]);
    // After Print returns, no head table is left in Temp, although both previews still had it.
    EXPECT_EQ(JobHeadTable(), "");
}

TEST_P(SalesDocumentPrint, OrderWithRouteCard) {
    common::SetNastr(1, 703, 789, 3015, "1");
    // Setting 800 chooses a different order layout, and 3015 adds the route card after it. The
    // card's number is the document's 0000000042 with "-1" appended.
    common::SetNastr(1, 703, 610, 800, "1");
    fx_.h.NoEkrD = 610;
    ASSERT_TRUE(Print(0, 0));
    ASSERT_EQ(shown_.size(), 2u); // the order, then the route card
    EXPECT_TRUE(Has(Shown(1), "0000000042-1")) << Shown(1);
    common::SetNastr(1, 703, 789, 3015, "");
    common::SetNastr(1, 703, 610, 800, "");
}

TEST_P(SalesDocumentPrint, CopyPreviewLeavesTheOriginalMarkForTheFollowUps) {
    common::SetNastr(1, 703, 789, 960, "1");
    EnglishCustomer();
    std::string info;
    // Replaces the fixture's factory with one that also reads the job's head table while the
    // preview is open; after the print the table is gone. info is overwritten at each preview, so
    // what remains is the value seen by the last one, the English invoice.
    report::SetPreviewWindowFactory([&](ui::Component&, report::PageSource& source) {
        shown_.push_back(PdfPages(*source.Prepared(), "preview" + std::to_string(++n_)));
        data::Table head(common::WorkSession(), "Temp", JobHeadTable());
        head.Open();
        info = head.FieldByName("Info").AsString();
        driver_.Clock().Advance(5000);
    });
    ASSERT_TRUE(Print(2, 0));
    common::SetNastr(1, 703, 789, 960, "");
    ASSERT_EQ(shown_.size(), 3u); // original, copy, the English invoice
    EXPECT_TRUE(Has(Shown(2), "INVOICE")) << Shown(2);
    // The copy was shown in between, so the head must carry the original's mark again by the time
    // the follow-up reads it.
    EXPECT_EQ(info, "ОРИГИНАЛ");
}

TEST_P(SalesDocumentPrint, FollowUpsGetTheDocument) {
    common::SetNastr(4, 802, 880, 788, "1");  // the issue request without asking
    common::SetNastr(1, 703, 789, 3053, "1"); // the dot-matrix offer
    // The sale the job prints, stored with its goods in warehouses 1 and 2.
    namespace ir = sales::invoice_rows;
    // The issue request is built from the stored sale and not from the print data, so the document
    // has to exist on the server under the same 100 and 5 that Print asks for.
    postedtest::StoredDocument sale;
    sale.Godina = 2024;
    sale.Mesec = 2;
    sale.Ned = 789;
    sale.Sar1 = 100;
    sale.Sar2 = 5;
    sale.DataSch = "2024-02-01";
    sale.Rows = {{ir::kHeader, postedtest::Values(50, {})}};
    // Two goods rows that differ in their warehouse, which must lead to two issue requests. The
    // field positions count from 1 and the indexes given to Values from 0, hence the - 1.
    for (const char* skl : {"1", "2"})
        sale.Rows.push_back(
            {ir::kGoods, postedtest::Values(31, {{ir::GoodsRow::Field::Skld.Pos - 1, skl},
                                                 {ir::GoodsRow::Field::Mat_Usl.Pos - 1, "100"},
                                                 {ir::GoodsRow::Field::Kol1.Pos - 1, "3"}})});
    postedtest::StoreDocument(Server(), sale);
    // Both answers belong to the dot-matrix offer: yes to the question, then OK to the message
    // that it is not available. The issue request runs without asking.
    driver_.OnModal("*", driver_.PressButton("YesBtn"));
    driver_.OnModal("*", driver_.PressButton("OK"));
    ASSERT_TRUE(Print(0, 0));
    common::SetNastr(4, 802, 880, 788, "");
    common::SetNastr(1, 703, 789, 3053, "");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Отпечатване в/у матричен притер?",
                                                    "Не е налично: PrintInvoiceDotMatrix"}));
    // The invoice, then the issue request of this sale, one per warehouse.
    ASSERT_EQ(shown_.size(), 3u);
    for (std::size_t i : {1u, 2u}) {
        EXPECT_TRUE(Has(Shown(i), "за отпускане на материали")) << Shown(i);
        EXPECT_TRUE(Has(Shown(i), "Арх. №: 100-5")) << Shown(i);
    }
}

TEST_P(SalesDocumentPrint, TheInstalledDotMatrixPrintGetsTheTablesAndThePort) {
    common::SetNastr(1, 703, 789, 3053, "1");
    namespace ir = sales::invoice_rows;
    postedtest::StoredDocument sale;
    sale.Godina = 2024;
    sale.Mesec = 2;
    sale.Ned = 789;
    sale.Sar1 = 100;
    sale.Sar2 = 5;
    sale.DataSch = "2024-02-01";
    sale.Rows = {{ir::kHeader, postedtest::Values(50, {})}};
    postedtest::StoreDocument(Server(), sale);
    std::vector<std::string> calls;
    // Each call is recorded as the target, a correction mark if there is one, and whether a table
    // suffix was passed. An ordinary invoice gives "LPT1|tables"; a correction would give
    // "LPT1|correction|tables".
    SetInvoiceDotMatrixPrinter([&](const std::string& suffix, const std::string&,
                                   const std::string&, bool correction, const std::string& target) {
        calls.push_back(target + (correction ? "|correction|" : "|") +
                        (suffix.empty() ? "" : "tables"));
    });
    driver_.OnModal("*", driver_.PressButton("YesBtn"));
    // The result is kept and asserted later, because a failing ASSERT leaves the test at once. The
    // installed printer refers to the local list calls and must be taken out before that list
    // goes.
    const bool printed = Print(0, 0);
    SetInvoiceDotMatrixPrinter({});
    common::SetNastr(1, 703, 789, 3053, "");
    ASSERT_TRUE(printed);
    EXPECT_EQ(calls, (std::vector<std::string>{"LPT1|tables"}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Отпечатване в/у матричен притер?"}));
}

// For an invoice the print kind decides: 4 and 10 bring the offer, while 0, 1 and 11 do not, even
// with setting 3029 for kind 0. An order is offered the receipt in the case where the setting is
// on.
TEST_P(SalesDocumentPrint, TheChainReceiptIsOfferedForChainKindsAndOrdersWithTheSetting) {
    struct Case {
        int ned, prnKnd;
        const char* setting3029;
        const char* chain; // the chain whose order data is asked; nullptr: not offered
    } cases[] = {{789, 0, "", nullptr},    {789, 1, "", nullptr},    {789, 0, "1", nullptr},
                 {789, 4, "", "Кауфланд"}, {789, 10, "", "TBDAR"},   {789, 11, "", nullptr},
                 {610, 0, "", nullptr},    {610, 1, "1", "Кауфланд"}};
    for (const Case& c : cases) {
        common::SetNastr(1, 703, 789, 3029, c.setting3029);
        fx_.h.NoEkrD = c.ned;
        std::string asked;
        // Windows are scripted just for the cases that expect them, in the order they open: the
        // question, for an order the choice of print kind, then the order data. ExitBtn leaves
        // there, once the caption has shown which chain was meant.
        if (c.chain) {
            driver_.OnModal("*", driver_.PressButton("YesBtn"));
            if (c.ned == 610) // the order picks its print kind first
                driver_.OnModal("*", driver_.PressButton("OkBtn"));
            driver_.OnModal("TFmPrnForMetroFk", [&](ui::Form& f) {
                asked = f.Caption();
                driver_.Click(*f.FindControl("ExitBtn"));
            });
        }
        // A question that is not answered here fails the print.
        ASSERT_TRUE(Print(0, 0, c.prnKnd)) << c.ned << " " << c.prnKnd;
        EXPECT_EQ(driver_.PendingAnswers(), 0) << c.ned << " " << c.prnKnd;
        if (c.chain)
            EXPECT_TRUE(Has(asked, c.chain)) << asked;
        else
            EXPECT_EQ(asked, "");
    }
    common::SetNastr(1, 703, 789, 3029, "");
}

TEST_P(SalesDocumentPrint, FiscalReceiptOfferedForCashOnly) {
    common::SetNastr(1, 703, 788, 8, "1");
    struct Case {
        int ned, prnType, vBroi;
        bool asked;
    };
    // Of the document's vBroi values 1 and 12 bring the question and 2 does not. Print type 0 is
    // not asked even with vBroi 1, nor are order 610 and offer 609.
    for (const Case& c : {Case{789, 1, 1, true}, Case{789, 1, 12, true}, Case{788, 2, 1, true},
                          Case{789, 0, 1, false}, Case{789, 1, 2, false}, Case{610, 1, 1, false},
                          Case{609, 1, 1, false}}) {
        fx_.h.NoEkrD = c.ned;
        fx_.h.VBroi = c.vBroi;
        // Messages pile up over the cases, so the search below starts at this position and cannot
        // find the question of an earlier case.
        const std::size_t before = driver_.Messages().size();
        if (c.asked)
            driver_.OnModal("*", driver_.PressButton("No"));
        ASSERT_TRUE(Print(c.prnType, 4));
        bool asked = false;
        for (std::size_t i = before; i < driver_.Messages().size(); ++i)
            asked = asked || Has(driver_.Messages()[i].Text, "КБ");
        EXPECT_EQ(asked, c.asked) << c.ned << " " << c.prnType << " " << c.vBroi;
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
    common::SetNastr(1, 703, 788, 8, "");
}

TEST_P(SalesDocumentPrint, UnwritablePdfIsReportedAndNotMailed) {
    common::SetNastr(4, 802, 900, 9, "x");
    fx_.h.SendMailAddres = "client@example.com";
    // A folder already has the PDF's name, so the file cannot be written. The file inside it keeps
    // the folder from being removed as an empty one, and its survival shows that nothing was
    // cleared away to make room.
    std::filesystem::create_directories(work_ + "/x.pdf");
    std::ofstream(work_ + "/x.pdf/inside") << "keep";
    driver_.OnModal("*", driver_.PressButton("OK"));
    ASSERT_TRUE(Print(1, 3));
    common::SetNastr(4, 802, 900, 9, "");
    EXPECT_TRUE(Said("Файлът не е записан")) << driver_.LastMessage();
    EXPECT_TRUE(std::filesystem::exists(work_ + "/x.pdf/inside"));
    EXPECT_FALSE(std::filesystem::exists(bin_ + "/mail.txt"));
}

TEST_P(SalesDocumentPrint, InstalledAsTheReprintsSalesPrint) {
    const documents::DocumentKindsSetAside kinds;
    // A kind registered with its own Reprint before the installation. Installing the sales print
    // must leave it in place and still give kind 789 a handler.
    documents::RegisterDocumentKind(
        {.Ned = 7075, .Reprint = [](const documents::PostedDocument&) { return true; }});
    InstallSalesDocumentPrint();
    const documents::DocumentKind* kept = documents::FindDocumentKind(7075);
    EXPECT_TRUE(kept && kept->Reprint);
    const documents::DocumentKind* sales = documents::FindDocumentKind(789);
    ASSERT_TRUE(sales && sales->Reprint);
    documents::PostedDocument doc;
    doc.Ned = 789;
    doc.Sar1 = 100;
    doc.Sar2 = 5;
    doc.Copies = 1;
    doc.Date = core::DateTime(45323.0);
    doc.NoOriginalOrCopy = true;
    // A language given by the caller is passed to the server as it is, in contrast to the empty
    // one, which is replaced by a default.
    doc.Language = "2";
    EXPECT_TRUE(sales->Reprint(doc));
    EXPECT_EQ(fx_.seenType, 10); // the several-copies choice asks for print type 10
    EXPECT_EQ(fx_.seenLang, "2");
    EXPECT_EQ(shown_.size(), 1u);
    // A document the server does not find makes the handler return false, so the caller can tell
    // that nothing was printed.
    fx_.found = false;
    doc.NoOriginalOrCopy = false;
    doc.Language = "";
    EXPECT_FALSE(sales->Reprint(doc));
}

TEST_P(SalesDocumentPrint, EachChosenLayoutPreviews) {
    struct Case {
        const char* what;
        int ned;
        const char* variant;
        const char* text;
    };
    for (const Case& c :
         {Case{"packing list", 615, "", "Опаковачен списък"}, Case{"excise", 787, "", "0000000042"},
          Case{"customer invoice", 789, "2", "0000000042"}, Case{"Nusk", 789, "3", "0000000042"},
          Case{"order", 610, "", "Артикул 1"}}) {
        // Set anew in each round; the empty value clears the variant left by the previous case, so
        // kinds 615, 787 and 610 print without it.
        common::SetNastr(1, 703, 789, 555, c.variant);
        fx_.h.NoEkrD = c.ned;
        // The index of the preview about to be made, since shown_ keeps the pages of the earlier
        // cases.
        const std::size_t before = shown_.size();
        ASSERT_TRUE(Print(0, 0)) << c.what;
        ASSERT_EQ(shown_.size(), before + 1) << c.what << ": " << driver_.LastMessage();
        EXPECT_TRUE(Has(Shown(before), c.text)) << c.what << "\n" << Shown(before);
    }
    common::SetNastr(1, 703, 789, 555, "");
}

TEST_P(SalesDocumentPrint, OrderWithoutPricesWhenTheFilterSaysSo) {
    common::SetNastr(1, 703, 610, 250, "1");
    fx_.h.NoEkrD = 610;
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        auto& rg = *f.FindControlAs<ui::RadioGroup>("RedRG");
        EXPECT_EQ(rg.Caption(), " Филтър за цени ... ");
        driver_.Select(rg, 1); // "Без цени"
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    ASSERT_TRUE(Print(0, 0));
    // The second window is accepted without touching the selection, which shows that printing with
    // prices is the preselected choice.
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        driver_.Click(*f.FindControl("BitBtn1")); // with prices
    });
    ASSERT_TRUE(Print(0, 0));
    common::SetNastr(1, 703, 610, 250, "");
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_FALSE(Has(Shown(0), "10.00")) << Shown(0);
    EXPECT_TRUE(Has(Shown(1), "10.00")) << Shown(1);
}

TEST_P(SalesDocumentPrint, RequestForOfferShowsTheSupplierCodesWithoutPrices) {
    // With setting 4033, kind 709 prints as a request to a supplier: the rows' DostKod values
    // appear, while the price column, the total and the amounts are left out.
    common::SetNastr(1, 703, 789, 4033, "1");
    std::vector<PrintRow> rows = Goods(2);
    rows[0].DostKod = "D-17";
    rows[1].DostKod = "D-18";
    SetRows(rows);
    fx_.h.NoEkrD = 709;
    ASSERT_TRUE(Print(0, 0));
    common::SetNastr(1, 703, 789, 4033, "");
    ASSERT_EQ(shown_.size(), 1u);
    const std::string page = Shown(0);
    EXPECT_TRUE(Has(page, "Моля да ни бъде изготвена оферта за :")) << page;
    EXPECT_TRUE(Has(page, "Код на")) << page;
    EXPECT_FALSE(Has(page, "Ед. цена"));
    EXPECT_FALSE(Has(page, "ВСИЧКО"));
    EXPECT_TRUE(Has(page, "D-17"));
    EXPECT_TRUE(Has(page, "D-18"));
    EXPECT_FALSE(Has(page, "10.00"));
}

TEST_P(SalesDocumentPrint, ForeignCurrencyProformaEndsAfterItsEnglishInvoice) {
    common::SetNastr(1, 703, 789, 960, "1");
    common::SetNastr(1, 703, 789, 942, "1"); // the packing sheet would be offered after
    EnglishCustomer();
    fx_.h.NoEkrD = 628;
    // This answer is meant to remain unused. If the packing sheet were offered after the English
    // invoice, the answer would be taken and the count of pending ones at the end would be 0
    // instead of 1.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    ASSERT_TRUE(Print(0, 0));
    common::SetNastr(1, 703, 789, 960, "");
    common::SetNastr(1, 703, 789, 942, "");
    ASSERT_EQ(shown_.size(), 2u); // the proforma, then the English invoice
    EXPECT_TRUE(Has(Shown(1), "PROFORMA INVOICE No and date")) << Shown(1);
    EXPECT_EQ(driver_.PendingAnswers(), 1); // nothing was asked after it
}

TEST_P(SalesDocumentPrint, OrderConfirmationAfterTheOldLayoutWithTheSetting) {
    fx_.h.NoEkrD = 710;
    ASSERT_TRUE(Print(0, 0)); // an unanswered window would fail the print
    EXPECT_EQ(shown_.size(), 1u);
    common::SetNastr(1, 703, 789, 4037, "1");
    bool confirmation = false;
    // The confirmation opens in a real preview form and does not pass through the factory, so it
    // is not counted in shown_: the two entries at the end are the ordinary pages of the two
    // prints.
    driver_.OnModal("PreviewFR_form", [&](ui::Form& f) {
        // A cast to a reference throws if the window is of another type, so a wrong form fails the
        // test. Whether pages are loaded is read before the click that ends the window.
        auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
        confirmation = w.frxPreview1.Model().Pages() != nullptr;
        driver_.Click(w.BitBtn1);
    });
    ASSERT_TRUE(Print(0, 0));
    common::SetNastr(1, 703, 789, 4037, "");
    EXPECT_EQ(shown_.size(), 2u);
    EXPECT_TRUE(confirmation);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The suite runs in local mode alone, because the fixture puts its call handler on the in-process
// server.
INSTANTIATE_TEST_SUITE_P(, SalesDocumentPrint, ::testing::Values(::testkit::Mode::Local),
                         ::testkit::ParamName);

} // namespace
} // namespace printing::layouttest
