// The monthly production transfer 5520 as one delete and one INSERT ... SELECT in a transaction;
// the varying source columns are picked from a fixed list, never taken from the settings' text.
#include "analysis/trade/posting/MonthlyTransfer5520.h"

#include <array>
#include <string>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Value.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace analysis {

namespace {

// Rebuilds one group of a month's records from the other records of that month. The server
// operation checks login and rights, then BuildMonthlyTransfer5520 validates its arguments and
// settings, turns each level setting into a column expression through MirrorLevel, and only then
// opens the transaction. This order means a refusal leaves the existing group in place. Since the
// group is deleted and rewritten each time, running the same month again replaces the mirrors
// instead of adding to them.
constexpr std::array<const char*, 5> kDtColumns = {"DtAn1", "DtAn2", "DtAn3", "DtAn4", "DtAn5"};
constexpr std::array<const char*, 5> kKtColumns = {"KtAn1", "KtAn2", "KtAn3", "KtAn4", "KtAn5"};

std::string TextOf(const data::Value& v) {
    return v.IsNull() ? std::string() : v.AsString();
}

// The SELECT expression of one debit level of the mirror: "'0'" for "Reset", else the source
// record's column the setting names.
std::string MirrorLevel(const TransferSettings& s, int i) {
    // With UseAn "Kt" and the level "2" the result is "KtAn2". "Reset" is tested first and so does
    // not depend on the side. The setting's own text reaches only the error message, where levels
    // are numbered from 1.
    const std::string an = core::Trim(s.An[i]);
    if (core::SameText(an, "Reset"))
        return "'0'";
    const std::string side = core::Trim(s.UseAn);
    const bool dt = core::SameText(side, "Dt"), kt = core::SameText(side, "Kt");
    if ((!dt && !kt) || an.size() != 1 || an[0] < '1' || an[0] > '5')
        throw core::Error(std::string(kTransferBadSettings) + ": Ан" + std::to_string(i + 1) +
                          " \"" + an + "\"");
    const int level = an[0] - '1';
    return dt ? kDtColumns[level] : kKtColumns[level];
}

} // namespace

TransferSettings ReadTransferSettings(data::Session& db) {
    TransferSettings s;
    auto st = db.Db().Prepare("SELECT SM, UseAn, An1, An2, An3, An4, An5 FROM " +
                              db.QualifiedName("DBSys", "VTransNastr") + " ORDER BY Nom LIMIT 1");
    // Without a row the fields stay empty, which the caller reports as missing settings.
    if (st.Step()) {
        s.SM = TextOf(st.ColumnValue(0));
        s.UseAn = TextOf(st.ColumnValue(1));
        for (int i = 0; i < 5; ++i)
            s.An[i] = TextOf(st.ColumnValue(2 + i));
    }
    return s;
}

std::int64_t BuildMonthlyTransfer5520(data::Session& db, int year, int month, int inf) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || inf <= 0)
        throw core::Error(kTransferBadMonth);
    const TransferSettings s = ReadTransferSettings(db);
    // One blank among the seven settings is enough to refuse.
    bool missing = core::Trim(s.SM).empty() || core::Trim(s.UseAn).empty();
    for (const std::string& an : s.An)
        missing = missing || core::Trim(an).empty();
    if (missing)
        throw core::Error(kTransferNoSettings);
    std::string levels;
    // Every expression ends with a comma because KolDt follows in the SELECT, as in "KtAn1, KtAn2,
    // '0', '0', '0', ".
    for (int i = 0; i < 5; ++i)
        levels += MirrorLevel(s, i) + ", ";

    const std::string meso = db.QualifiedName("DBSys", "MesO");
    const data::Value y(year), m(month), kind(std::to_string(inf)), group(kTransferGroup);
    data::Database& d = db.Db();
    // Delete and insert belong to one transaction, so the old group is not given up unless the new
    // one is written.
    data::Transaction tr(d, data::Transaction::Mode::Immediate);
    d.Execute("DELETE FROM " + meso +
                  " WHERE Godina = ? AND Mesec = ? AND NInf = ? AND "
                  "GroupInf = ?",
              {y, m, kind, group});
    // Reads and writes the same table; excluding the target group keeps mirrors from being
    // mirrored. With SM "61" and SmKt "7023" the debit account is "613", and an empty SmKt adds
    // nothing. KolKt and SumKt repeat the source's debit quantity and amount, not its credit ones.
    // The bound values follow the order of the question marks, so the group comes first and last.
    const std::int64_t written = d.Execute(
        "INSERT INTO " + meso +
            " (Godina, Mesec, NInf, GroupInf, NStat, TextInf, SmDt, DtAn1, DtAn2, DtAn3, DtAn4, "
            "DtAn5, KolDt, SumDt, SmKt, KtAn1, KtAn2, KtAn3, KtAn4, KtAn5, KolKt, SumKt) "
            "SELECT Godina, Mesec, NInf, ?, ROW_NUMBER() OVER (ORDER BY GroupInf, NStat), ?, "
            "? || SUBSTR(COALESCE(SmKt, ''), LENGTH(COALESCE(SmKt, '')), 1), " +
            levels + "KolDt, SumDt, SmDt, DtAn1, DtAn2, DtAn3, DtAn4, DtAn5, KolDt, SumDt FROM " +
            meso + " WHERE Godina = ? AND Mesec = ? AND NInf = ? AND GroupInf <> ?",
        {group, data::Value(kTransferText), data::Value(core::Trim(s.SM)), y, m, kind, group});
    tr.Commit();
    return written;
}

namespace {

bool ObraDerkuvista(const server::CallContext& ctx, server::FirmSession& firm,
                    const std::int32_t& God, const std::int32_t& Mes, const std::int32_t& Inf) {
    if (ctx.UserId <= 0 || !firm.LoggedIn())
        throw core::Error("Няма влязъл потребител");
    // Administrators skip the right check. Both checks come before the writer is taken, so a
    // refused call does not occupy it.
    if (!firm.IsAdmin() && !firm.HasRight(2, 360, 556))
        throw core::Error(kTransferNoRight);
    auto writer = firm.TakeWriter();
    const std::int64_t n = BuildMonthlyTransfer5520(writer->Data(), God, Mes, Inf);
    // Reached only after the commit, since failures leave by exception; the log therefore records
    // completed runs with their count.
    firm.Log("ObraDerkuvista", "потребител " + std::to_string(ctx.UserId) + " " +
                                   std::to_string(God) + "/" + std::to_string(Mes) + "/" +
                                   std::to_string(Inf) + ": " + std::to_string(n) + " записа");
    return true;
}

} // namespace

void RegisterMonthlyTransferOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::ObraDerkuvista>(&ObraDerkuvista);
}

} // namespace analysis
