// The server's chronological list of an account path's posting lines (ARepHOP): both arrays'
// lines of a period against an optional correspondent path, by an optional user, every value
// bound; the lines dated by entry or accounting date.
#include <string>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentJournals.h"
#include "ledger/posting/LedgerOperations.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/OperationRights.h"

namespace ledger {

namespace {

// The path's account column equal to the account and each level equal to its non-empty code.
std::string PathClause(const std::string& prefix, const std::string& account,
                       const std::vector<std::string>& codes, const std::string& name,
                       JournalQuery& q) {
    std::string where = "l." + prefix + (prefix.empty() ? "Smetka" : "Sm") + " = :" + name;
    q.Values.emplace_back(name, data::Value(core::Trim(account)));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::string code = core::Trim(codes[i]);
        if (code.empty())
            continue;
        const std::string n = name + "an" + std::to_string(i + 1);
        where += " AND l." + prefix + "An" + std::to_string(i + 1) + " = :" + n;
        q.Values.emplace_back(n, data::Value(code));
    }
    return where;
}

// One array's lines: the posting line and the user and reversal mark of its document's head.
std::string ArrayLines(const std::string& lines, const std::string& heads, const std::string& date,
                       const std::string& where) {
    return "SELECT l.SumDt AS SumDt, l.SumKt AS SumKt, l.KolDt AS KolDt, l.KolKt AS KolKt,"
           " h.SPOT AS NPotr, CAST(l.SAR1 AS TEXT) || '-' || CAST(l.SAR2 AS TEXT) AS Arh,"
           " l.SAR1 AS SAR1, l.SAR2 AS SAR2, l.SARN AS SARN, l.StopOp AS StopOp,"
           " l.TextSt AS TextSt, l.StopOp AS TextStOp, l.NDoc AS NDoc, l.NED AS NEkrDoc,"
           " l.KorSm AS KorSm, l.KorAn1 AS KorAn1, l.KorAn2 AS KorAn2, l.KorAn3 AS KorAn3,"
           " l.KorAn4 AS KorAn4, l.KorAn5 AS KorAn5, l." +
           date + " AS RepData FROM " + lines + " l JOIN " + heads +
           " h ON h.Godina = l.Godina AND h.Mesec = l.Mesec AND h.NED = l.NED"
           " AND h.SAR1 = l.SAR1 AND h.SAR2 = l.SAR2 WHERE " +
           where;
}

// The correspondent path of a line: the account, then "/" and each code that is not "0".
void FillCorrespondentPaths(data::MemTable& rows) {
    for (rows.First(); !rows.Eof(); rows.Next()) {
        std::string path = core::Trim(rows.FieldByName("KorSm").AsString());
        for (int i = 1; i <= 5; ++i) {
            const data::Field& f = rows.FieldByName("KorAn" + std::to_string(i));
            const std::string code = f.IsNull() ? std::string() : core::Trim(f.AsString());
            if (code != "0")
                path += "/" + code;
        }
        while (!path.empty() && path.back() == '/')
            path.pop_back();
        rows.Edit();
        rows.FieldByName("KSm").SetAsString(path);
        rows.Post();
    }
    rows.First();
}

bool ARepHOP(const server::CallContext& /*ctx*/, server::FirmSession& firm, const std::string& PSm,
             const std::string& PAn1, const std::string& PAn2, const std::string& PAn3,
             const std::string& Pan4, const std::string& Pan5, const std::string& KPSm,
             const std::string& KPAn1, const std::string& KPAn2, const std::string& KPAn3,
             const std::string& KPan4, const std::string& KPan5, const std::string& Ptr,
             const bool& Fl, const core::DateTime& SDate, const core::DateTime& FDate,
             data::Bytes& RStream, std::int64_t& RSize, const bool& StornoFL) {
    if (core::Trim(PSm).empty())
        return false;
    JournalQuery q;
    // Lines in leva only: a currency posting's companion line is no amount in leva.
    std::string where = PathClause("", PSm, {PAn1, PAn2, PAn3, Pan4, Pan5}, "sm", q) +
                        " AND l.BelS = 0 AND l.DataSch >= :d1 AND l.DataSch <= :d2";
    q.Values.emplace_back("d1", data::Value(core::ToIsoDate(SDate)));
    q.Values.emplace_back("d2", data::Value(core::ToIsoDate(FDate)));
    if (!core::Trim(KPSm).empty())
        where += " AND " + PathClause("Kor", KPSm, {KPAn1, KPAn2, KPAn3, KPan4, KPan5}, "k", q);
    const std::string user = core::Trim(Ptr);
    if (!user.empty() && user != "0") {
        where += " AND CAST(h.SPOT AS TEXT) = :u";
        q.Values.emplace_back("u", data::Value(user));
    }
    if (StornoFL)
        where += " AND h.BelStorno = 0";
    const std::string date = Fl ? "DataW" : "DataSch";
    const auto array = [&](DocumentArray a) {
        return ArrayLines(ArrayTable(a, "S_MST"), ArrayTable(a, "SYS_VD"), date, where);
    };
    q.Sql = array(DocumentArray::Daily) + " UNION ALL " + array(DocumentArray::Archive) +
            " ORDER BY RepData, SAR1, SAR2, SARN";
    const auto read = ReadJournalRows(firm.Data(), q);
    data::MemTable rows;
    for (int i = 0; i < read->FieldCount(); ++i) {
        const data::Field& f = read->Fields(i);
        rows.AddFieldDef(f.FieldName(), f.DataType(), f.Size());
    }
    rows.AddFieldDef("KSm", data::FieldType::String, 130);
    rows.CreateDataSet();
    for (read->First(); !read->Eof(); read->Next()) {
        rows.Append();
        for (int i = 0; i < read->FieldCount(); ++i)
            rows.Fields(i).SetValue(read->Fields(i).AsValue());
        rows.Post();
    }
    FillCorrespondentPaths(rows);
    RStream = data::SaveDataSetToBytes(rows);
    RSize = static_cast<std::int64_t>(RStream.size());
    return true;
}

} // namespace

void RegisterChronoListOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::ARepHOP>(
        &ARepHOP, server::RightsOfFeatures({"CallAskPartialChronologicalRegister"}));
}

} // namespace ledger
