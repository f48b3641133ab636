// The journal of entered documents on the server: the filters' grammar and its refusals, the
// journal's rows over both arrays on both roads, the personal mode decided by the server, and
// the export of the listed documents with their marks written in the same transaction.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ServerAccess.h"
#include "exchange/posting/EnteredJournal.h"
#include "exchange/posting/JournalExport.h"
#include "platform/core/Refusal.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "server/api/CallContext.h"
#include "testing/BothModes.h"

namespace exchange {
namespace entered_journal_test {

// Checks the journal of entered documents from its filter texts to the marks an export leaves. The
// plain tests call the parser, the statement builder and the mark rule directly; Refusal turns a
// refused parse into its text and an accepted one into an empty string, so one comparison covers
// both outcomes. The fixture tests seed heads, rows and postings in both arrays by SQL, then read
// results through the connected server or straight from the firm's database. JournalExportDocs
// starts from the same seeded documents, so changing them moves the expected values of both
// fixtures.
std::string Refusal(const JournalFilterTexts& t) {
    try {
        ParseJournalFilter(t);
    } catch (const core::RefusalError& e) {
        return e.what();
    }
    return "";
}

// A filter that parses as it stands: a valid period and sort field, everything else at its
// default. Tests change single fields of it, so a refusal or a missing document comes from that
// change.
JournalFilterTexts March() {
    JournalFilterTexts t;
    t.FromDate = "01.03.2024";
    t.ToDate = "31.03.2024";
    t.SortField = "DATASCH";
    return t;
}

TEST(JournalFilterGrammar, ATextOutsideItsGrammarIsRefusedByName) {
    // Each case names the field through a pointer to member. An empty Refused means the text must
    // be accepted.
    const struct {
        std::string JournalFilterTexts::*Field;
        const char* Text;
        const char* Refused;
    } cases[] = {
        {&JournalFilterTexts::Docs, "5,abc-", "Невалиден филтър: 5,abc-"},
        {&JournalFilterTexts::Docs, "1-2-3", "Невалиден филтър: 1-2-3"},
        {&JournalFilterTexts::Docs, "5,,7", "Невалиден филтър: 5,,7"},
        {&JournalFilterTexts::Docs, "123456789012345678901",
         "Невалиден филтър: 123456789012345678901"},
        {&JournalFilterTexts::Docs, "5, 10-20", ""},
        {&JournalFilterTexts::Neds, "789) OR (1=1", "Невалиден филтър: 789) OR (1=1"},
        {&JournalFilterTexts::Neds, "789, 7073", ""},
        {&JournalFilterTexts::Users, "3;7", "Невалиден филтър: 3;7"},
        {&JournalFilterTexts::Archive, "abc", "Невалиден филтър: abc"},
        {&JournalFilterTexts::Archive, "<5x", "Невалиден филтър: <5x"},
        {&JournalFilterTexts::Archive, "120-1", ""},
        {&JournalFilterTexts::Archive, ">10", ""},
        {&JournalFilterTexts::Account, "411/1/2/3/4/5/6", "Невалиден филтър: 411/1/2/3/4/5/6"},
        {&JournalFilterTexts::Account, "411//7", ""},
        {&JournalFilterTexts::SortField, "DataSch; DROP", "Невалиден филтър: DataSch; DROP"},
        {&JournalFilterTexts::FromDate, "31.02.2024", "Неправилен формат на периода"},
        {&JournalFilterTexts::ToDate, "", "Неправилен формат на периода"},
    };
    for (const auto& c : cases) {
        JournalFilterTexts t = March();
        // Only this field differs from the accepted March filter. The expected refusal repeats the
        // offending text, except for the two dates, which share one fixed message.
        t.*c.Field = c.Text;
        EXPECT_EQ(Refusal(t), c.Refused) << c.Text;
    }
}

// Values must travel in st.Values and not in the SQL text. The quotes in Z'9 and X'1 would end a
// literal if pasted in, and the plain numbers and the converted date are held to the same rule.
TEST(JournalFilterGrammar, TheStatementCarriesNoValueOfTheFilters) {
    JournalFilterTexts t = March();
    t.Docs = "Z'9,10-20";
    t.Neds = "789";
    t.Users = "3";
    t.Account = "411/X'1";
    const JournalStatement st = JournalRowsStatement(ParseJournalFilter(t));
    for (const char* value : {"Z'9", "789", "X'1", "411", "2024-03-01"})
        EXPECT_EQ(st.Sql.find(value), std::string::npos) << value;
    // Without this check the test would also pass if the builder simply dropped the filters.
    EXPECT_FALSE(st.Values.empty());
}

// A document marked -1 becomes -2 and one already at -2 stays there, so a second export does not
// lose that state. 0, 1 and a missing mark become 1.
TEST(JournalExportMarks, EachDocumentTakesItsOwnMark) {
    const std::int64_t marked = -1, none = 0, exported = 1, both = -2;
    EXPECT_EQ(ExportedMark(&marked), -2);
    EXPECT_EQ(ExportedMark(&none), 1);
    EXPECT_EQ(ExportedMark(nullptr), 1);
    EXPECT_EQ(ExportedMark(&exported), 1);
    EXPECT_EQ(ExportedMark(&both), -2);
}

// Seeds five March documents whose SAR1 values are all different. The tests can therefore point at
// a document by SAR1 alone.
class EnteredJournal : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        // March 2024: 789 №5, №12, №25 and 7073 №12 in the archive, 789 №30 of the day.
        Head('A', 789, 120, 1, "5", 1, -1);
        Head('A', 789, 121, 1, "12", 7, 0);
        Head('A', 789, 640, 1, "25", 9, 0);
        Head('A', 7073, 122, 1, "12", 3, 0);
        Head('D', 789, 700, 1, "30", 3, 0);
        for (const auto& [s1, debit] : std::vector<std::pair<int, const char*>>{
                 {120, "411"}, {121, "411"}, {640, "602"}, {122, "304"}, {700, "411"}}) {
            // The array and NED follow from SAR1: 700 is the day's document, 122 belongs to 7073,
            // and the rest are 789 in the archive. These must agree with the Head calls above, or
            // the rows and postings would hang on no document.
            Row(s1 == 700 ? 'D' : 'A', s1 == 122 ? 7073 : 789, s1);
            Posting(s1 == 700 ? 'D' : 'A', s1 == 122 ? 7073 : 789, s1, debit);
        }
    }
    // The letter selects both schema and table, so 'A' writes to DbSysA.SYS_VD_A. The dates are
    // the same for all heads, which leaves the order within a DATASCH sort to the other columns.
    // The user goes into SPOT and the mark into ImpExpInd.
    void Head(char a, int ned, int s1, int s2, const std::string& nDoc, int user, int mark) {
        const std::string s(1, a);
        Server().FirmExec("INSERT INTO DbSys" + s + ".SYS_VD_" + s +
                          " (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataDoc, DataSch, KWidDoc, "
                          "SPOT, DataW, TimeW, ImpExpInd, StopOp) VALUES (2024, 3, " +
                          std::to_string(ned) + ", " + std::to_string(s1) + ", " +
                          std::to_string(s2) + ", '" + nDoc + "', '2024-03-05', '2024-03-05', 1, " +
                          std::to_string(user) + ", '2024-03-06', '10:15:00', " +
                          std::to_string(mark) + ", 'Продажба')");
    }
    // Writes one row under SAR2 = 1, so it belongs to a head created with s2 = 1.
    void Row(char a, int ned, int s1) {
        const std::string s(1, a);
        Server().FirmExec("INSERT INTO DbSys" + s + ".SYS_VR_" + s +
                          " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES (2024, 3, " +
                          std::to_string(ned) + ", " + std::to_string(s1) + ", 1, 1, 1, 'a@@b')");
    }
    // The debit side carries the given account with DtAN1 'K1', which is what the filter 411/K1
    // matches. The credit side is the same 702 for each document.
    void Posting(char a, int ned, int s1, const char* debit) {
        const std::string s(1, a);
        Server().FirmExec("INSERT INTO DbSys" + s + ".SYS_VS_" + s +
                          " (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, DtAN1, KtSm, "
                          "SumDt, SumKt) VALUES (2024, 3, " +
                          std::to_string(ned) + ", " + std::to_string(s1) + ", 1, 1, 1, '" + debit +
                          "', 'K1', '702', 10, 10)");
    }
    // Reads the database directly instead of trusting what a call reported. NULL comes back as
    // "-", so it cannot be confused with an empty string.
    std::string Stored(const std::string& sql) {
        const data::Value v = Server().OpenFirm()->Db().QueryValue(sql);
        return v.IsNull() ? "-" : v.AsString();
    }
    // The journal's documents as "NED/NDoc/Mas", or the refusal's text.
    std::vector<std::string> Journal(const JournalFilterTexts& t,
                                     std::unique_ptr<data::MemTable>* rows = nullptr) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        std::vector<std::string> out;
        try {
            // Each list goes with two opposite flags, include and exclude, both derived from the
            // single Out field. A false result returns an empty list, the same as a period without
            // documents.
            if (!common::ConnectedServer().ExportExpert(
                    t.FromDate, t.ToDate, t.SortField, !t.NedsOut, t.NedsOut, t.Neds, !t.DocsOut,
                    t.DocsOut, t.Docs, !t.UsersOut, t.UsersOut, t.Users, t.Archive, t.Account, 0,
                    stream, size, idx))
                return out;
        } catch (const std::exception& e) {
            // A refusal becomes the list's single element, so tests compare it in the same way as
            // documents.
            return {e.what()};
        }
        std::unique_ptr<data::MemTable> table;
        EXPECT_TRUE(data::StreamToClientDataSet(stream, table, size, idx, true));
        for (table->First(); !table->Eof(); table->Next())
            out.push_back(table->FieldByName("Ned").AsString() + "/" +
                          table->FieldByName("NDoc").AsString() + "/" +
                          table->FieldByName("Mas").AsString());
        // The table is handed over after the loop has reached its end, with no return to the first
        // row. A caller expecting more than one row has to call First() itself.
        if (rows)
            *rows = std::move(table);
        return out;
    }
};

// All five documents share one DataSch, so the expected order shows the tie-break: NDoc compares
// as text, which puts "5" after "30".
TEST_P(EnteredJournal, TheFiltersPickTheDocumentsOfBothArrays) {
    JournalFilterTexts t = March();
    EXPECT_EQ(Journal(t), (std::vector<std::string>{"789/12/A", "7073/12/A", "789/25/A", "789/30/D",
                                                    "789/5/A"}));
    // The exclusion covers single numbers and ranges together: 5 goes by name and 12 falls within
    // 10-20, leaving 25 and 30 of NED 789.
    t.Docs = "5,10-20";
    t.DocsOut = true;
    t.Neds = "789";
    EXPECT_EQ(Journal(t), (std::vector<std::string>{"789/25/A", "789/30/D"}));
    t = March();
    // SAR1 below 500 leaves 120, 121 and 122; excluding NED 7073 then removes 122.
    t.Archive = "<500";
    t.Neds = "7073";
    t.NedsOut = true;
    EXPECT_EQ(Journal(t), (std::vector<std::string>{"789/12/A", "789/5/A"}));
    t = March();
    // Documents 120, 121 and 700 have a 411 debit with K1. The archive text alone would have
    // picked document 25, which is missing from the result.
    t.Account = "411/K1";
    t.Archive = "640-1"; // ignored beside an account
    EXPECT_EQ(Journal(t), (std::vector<std::string>{"789/12/A", "789/30/D", "789/5/A"}));
    t = March();
    // User 3 entered 122 and 700, so excluding that user removes one document from each array.
    t.Users = "3";
    t.UsersOut = true;
    EXPECT_EQ(Journal(t), (std::vector<std::string>{"789/12/A", "789/25/A", "789/5/A"}));
    t = March();
    // The parser's refusal must reach the client with its text unchanged.
    t.Docs = "5,abc-";
    EXPECT_EQ(Journal(t), (std::vector<std::string>{"Невалиден филтър: 5,abc-"}));
    t = March();
    // A valid period with nothing in it gives an empty list, not a refusal.
    t.FromDate = "01.04.2024";
    t.ToDate = "30.04.2024";
    EXPECT_TRUE(Journal(t).empty());
}

TEST_P(EnteredJournal, ARowCarriesTheServerNamesAndTheEntryMoment) {
    JournalFilterTexts t = March();
    // SAR1 120 with SAR2 1 selects exactly one document, so the field checks below need no
    // positioning.
    t.Archive = "120-1";
    std::unique_ptr<data::MemTable> rows;
    ASSERT_EQ(Journal(t, &rows).size(), 1u);
    EXPECT_EQ(rows->FieldByName("UserID").AsInteger(), 1);
    EXPECT_EQ(rows->FieldByName("Ned").AsInteger(), 789);
    EXPECT_EQ(rows->FieldByName("ImpExpInd").AsInteger(), -1);
    // The entry moment is put together from two stored columns, DataW and TimeW.
    EXPECT_EQ(core::ToIsoDateTime(rows->FieldByName("Real_DT").AsDateTime()),
              "2024-03-06 10:15:00");
    EXPECT_EQ(rows->FieldByName("Storno").AsInteger(), 0);
}

// Calls the server's functions directly because the mode depends on the calling user, set here in
// a CallContext. The order matters: the filter is parsed, ApplyPersonalMode changes it in place,
// and only then are the rows read.
TEST_P(EnteredJournal, ThePersonalModeReplacesTheUsersWhateverTheCallSends) {
    Server().FirmExec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                      "(5, 50, 555, 101, 'True')");
    Server().FirmExec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, VisibleUsers) VALUES (3, '7,9')");
    server::CallContext three;
    three.UserId = 3;
    auto firm = Server().OpenFirm();
    JournalFilterTexts t = March();
    // User 1 did enter document 120, so its absence from the result shows that the requested list
    // was replaced, not extended.
    t.Users = "1";
    JournalFilter f = ParseJournalFilter(t);
    ApplyPersonalMode(three, *firm, f);
    auto rows = ReadJournalRows(*firm, f);
    std::vector<int> users;
    for (rows->First(); !rows->Eof(); rows->Next())
        users.push_back(rows->FieldByName("UserID").AsInteger());
    // The visible users 7 and 9 are joined by the caller, 3, who was not in the stored list.
    // Documents 121, 122, 640 and 700 give 7, 3, 9, 3.
    EXPECT_EQ(users, (std::vector<int>{7, 3, 9, 3}));
    // With the types instead of the users: only 7 and 9 (no such type: none).
    Server().FirmExec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                      "(5, 50, 555, 105, 'True')");
    // Parsed afresh because the earlier ApplyPersonalMode call has already changed f.
    f = ParseJournalFilter(t);
    ApplyPersonalMode(three, *firm, f);
    // Even the caller's own documents are gone, so in this variant the caller is not added as a
    // user.
    EXPECT_TRUE(ReadJournalRows(*firm, f)->IsEmpty());
}

// The documents of the journal exported through the server: the heads' Lack and key, or the
// refusal's text.
struct Exported {
    // SAR1 followed directly by Lack: "640VS" is document 640 without postings, while "120" lacks
    // nothing.
    std::vector<std::string> Heads;
    std::int64_t Rows = 0, Postings = 0;
    std::string Refused;
};

class JournalExportDocs : public EnteredJournal {
protected:
    // Sends the documents' keys as a journal table and gathers the three returned tables. NED is
    // derived from SAR1 and must match the seeded heads: 122 gives 7073, 800 gives 610, anything
    // else 789.
    Exported Export(const std::vector<std::pair<int, char>>& docs) {
        data::MemTable journal;
        for (const char* name : {"Godina", "Mesec", "Ned", "Sar1", "Sar2"})
            journal.AddFieldDef(name, data::FieldType::LargeInt);
        journal.AddFieldDef("Mas", data::FieldType::String, 1);
        journal.CreateDataSet();
        for (const auto& [s1, mas] : docs)
            journal.AppendRecord({std::int64_t{2024}, std::int64_t{3},
                                  std::int64_t{s1 == 122 ? 7073 : (s1 == 800 ? 610 : 789)},
                                  std::int64_t{s1}, std::int64_t{1}, std::string(1, mas)});
        // This stream goes both ways: it carries the journal to the server and holds the exported
        // heads afterwards. That is why heads are loaded with vd's own size, while rows and
        // postings have returned sizes and indexes.
        std::unique_ptr<data::Stream> vd =
            std::make_unique<data::MemoryStream>(data::SaveDataSetToBytes(journal));
        std::unique_ptr<data::Stream> vr, vs;
        std::int64_t vrSize = 0, vsSize = 0, vrIdx = 0, vsIdx = 0;
        Exported out;
        try {
            if (!common::ConnectedServer().ExportDocs(vd, vr, vs, vrSize, vsSize, vrIdx, vsIdx))
                return out;
        } catch (const std::exception& e) {
            out.Refused = e.what();
            return out;
        }
        std::unique_ptr<data::MemTable> heads, rows, postings;
        EXPECT_TRUE(data::StreamToClientDataSet(vd, heads, vd->Size(), 0, true));
        EXPECT_TRUE(data::StreamToClientDataSet(vr, rows, vrSize, vrIdx, true));
        EXPECT_TRUE(data::StreamToClientDataSet(vs, postings, vsSize, vsIdx, true));
        for (heads->First(); !heads->Eof(); heads->Next())
            out.Heads.push_back(heads->FieldByName("SAR1").AsString() +
                                heads->FieldByName("Lack").AsString());
        out.Rows = rows->RecordCount();
        out.Postings = postings->RecordCount();
        return out;
    }
    // Gives mark, exporting user and whether an export date is set, so "-2/1/1" is mark -2 by user
    // 1 with a date. A NULL in either of the first two would turn the whole text into "-".
    std::string Mark(char a, int s1) {
        const std::string s(1, a);
        return Stored("SELECT ImpExpInd || '/' || ImpExpUsr || '/' || (DataImpexp IS NOT NULL) "
                      "FROM DbSys" +
                      s + ".SYS_VD_" + s + " WHERE SAR1 = " + std::to_string(s1));
    }
};

TEST_P(JournalExportDocs, TheExportedDocumentsAreMarkedEachByItsOwnMark) {
    // 640-1 loses its postings; a 610 without postings passes.
    Server().FirmExec("DELETE FROM DbSysA.SYS_VS_A WHERE SAR1 = 640");
    // This head already carries mark 1, so a successful export shows in its user and date.
    Head('D', 610, 800, 1, "40", 1, 1);
    Row('D', 610, 800);
    // The last key, 9, matches no seeded document; it must vanish from the heads without failing
    // the export.
    const Exported e =
        Export({{120, 'A'}, {121, 'A'}, {640, 'A'}, {700, 'D'}, {800, 'D'}, {9, 'A'}});
    EXPECT_EQ(e.Refused, "");
    EXPECT_EQ(e.Heads, (std::vector<std::string>{"120", "121", "640VS", "700", "800"}));
    // Document 640 is listed as lacking postings, and its existing row is held back too. Rows come
    // from 120, 121, 700 and 800; postings from the first three of these.
    EXPECT_EQ(e.Rows, 4);
    EXPECT_EQ(e.Postings, 3);
    EXPECT_EQ(Mark('A', 120), "-2/1/1");
    EXPECT_EQ(Mark('A', 121), "1/1/1");
    // A document reported with a lack keeps its old mark and gets no user or date, so it can still
    // be exported later.
    EXPECT_EQ(Mark('A', 640), "0/0/0");
    EXPECT_EQ(Mark('D', 700), "1/1/1");
    EXPECT_EQ(Mark('D', 800), "1/1/1");
}

TEST_P(JournalExportDocs, ADocumentWithoutRowsIsLeftOutWhole) {
    Server().FirmExec("DELETE FROM DbSysA.SYS_VR_A WHERE SAR1 = 121");
    const Exported e = Export({{121, 'A'}});
    EXPECT_EQ(e.Heads, (std::vector<std::string>{"121VR"}));
    EXPECT_EQ(e.Rows, 0);
    // The posting of 121 still exists, but it is not sent without its rows.
    EXPECT_EQ(e.Postings, 0);
    EXPECT_EQ(Mark('A', 121), "0/0/0");
}

TEST_P(JournalExportDocs, AnExporterOf610OnlyIsRefusedAndNothingIsMarked) {
    Server().FirmExec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                      "(5, 50, 555, 100, '4,1')");
    // Neither document is a 610. The refusal covers the whole call, and 120 keeps its earlier -1
    // instead of moving to -2.
    const Exported e = Export({{120, 'A'}, {700, 'D'}});
    EXPECT_EQ(e.Refused, "Нямате право да експортирате документи различни от 610");
    EXPECT_EQ(Mark('A', 120), "-1/0/0");
    EXPECT_EQ(Mark('D', 700), "0/0/0");
}

// TEST_P cases run only for an instantiated fixture, and a derived fixture needs its own line even
// though it inherits the setup.
PELVA_BOTH_MODES(EnteredJournal);
PELVA_BOTH_MODES(JournalExportDocs);

} // namespace entered_journal_test
} // namespace exchange
