// Saving screen documents through SOBRA in tests and reading back their stored rows and postings.
#include "testing/SavedDocuments.h"

#include <gtest/gtest.h>

#include <memory>

#include "ledger/posting/ManualPosting.h"
#include "platform/core/Format.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/net/NetErrors.h"
#include "server/TServerMethods1Client.h"

namespace testkit {

data::Bytes DocumentStream(const std::vector<ScreenRow>& rows) {
    std::unique_ptr<data::MemTable> rs;
    std::unique_ptr<data::MemoryStream> unused;
    EXPECT_TRUE(data::CreateDocumentRecordSet(rs, unused));
    for (const ScreenRow& row : rows)
        rs->AppendRecord({row.No, row.TipRec, row.Sud});
    return data::SaveDataSetToBytes(*rs);
}

bool SaveThroughSobra(TServerMethods1Client& proxy, int ned, const data::Bytes& stream,
                      std::int64_t& sar1, std::int64_t& sar2, std::string* why, int user) {
    sar1 = sar2 = 0;
    try {
        return proxy.SOBRA(stream, static_cast<std::int64_t>(stream.size()), user, ned, sar1, sar2,
                           0, "", 0, 0, {}, 0, false, 0, "");
    } catch (const net::RemoteError& e) {
        if (why)
            *why = e.what();
        return false;
    }
}

bool BringGoodsIn(TServerMethods1Client& proxy, const std::string& article, double quantity,
                  const std::string& date, std::string* why) {
    namespace mp = ledger::manual_posting_rows;
    mp::HeadWriter head;
    head.SetDataSch(date).SetStopOp("Заприхождаване").SetNDoc("1").SetDataDoc(date);
    mp::PostingWriter line;
    line.SetDtKSm("304").SetDtKol(quantity).SetDtSum(quantity * 5).SetDtAN1("1");
    line.SetDtAN2(article).SetDtAN3("0").SetDtAN4("0").SetDtAN5("0");
    line.SetKtKSm("401").SetKtKol(0).SetKtSum(quantity * 5).SetKtAN1("0").SetKtAN2("0");
    line.SetKtAN3("0").SetKtAN4("0").SetKtAN5("0").SetText("Заприхождаване");
    std::int64_t sar1 = 0, sar2 = 0;
    return SaveThroughSobra(proxy, ledger::kManualPostingNed,
                            DocumentStream(std::vector<ScreenRow>{{1, head.TipRec(), head.Sud()},
                                                                  {2, line.TipRec(), line.Sud()}}),
                            sar1, sar2, why);
}

std::vector<ledger::DocumentRow> LastStoredRows(data::Session& firm, int ned) {
    auto st = firm.Db().Prepare(
        "SELECT SARN, BelR, SUD FROM DbSysD.SYS_VR_D WHERE NED = ? AND SAR1 = (SELECT "
        "max(SAR1) FROM DbSysD.SYS_VD_D WHERE NED = ?) ORDER BY SARN");
    st.Bind({ned, ned});
    std::vector<ledger::DocumentRow> rows;
    while (st.Step())
        rows.push_back(
            {st.ColumnInt(0), st.ColumnInt(1), ledger::SplitStoredValues(st.ColumnText(2))});
    return rows;
}

std::string AccountPath(const std::array<std::string, 6>& side, int levels) {
    std::string p = side[0];
    for (int i = 1; i <= levels && i < 6; ++i)
        if (!side[i].empty())
            p += "/" + side[i];
    return p;
}

namespace {

constexpr const char* kPostingColumns =
    "SELECT DtSm, DtAN1, DtAN2, DtAN3, DtAN4, DtAn5, KtSm, KtAn1, KtAn2, KtAn3, KtAn4, KtAn5, "
    "SumDt, SumKt, KolDt, KolKt FROM DbSysD.SYS_VS_D ";

std::vector<StoredPosting> ReadPostings(data::Statement& st) {
    std::vector<StoredPosting> out;
    while (st.Step()) {
        StoredPosting p;
        for (int i = 0; i < 6; ++i) {
            p.Debit[i] = st.ColumnText(i);
            p.Credit[i] = st.ColumnText(6 + i);
        }
        p.SumDt = st.ColumnDouble(12);
        p.SumKt = st.ColumnDouble(13);
        p.KolDt = st.ColumnDouble(14);
        p.KolKt = st.ColumnDouble(15);
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace

std::vector<StoredPosting> StoredPostings(data::Session& firm, std::int64_t sar1) {
    auto st = firm.Db().Prepare(std::string(kPostingColumns) + "WHERE SAR1 = ? ORDER BY NStat");
    st.Bind({sar1});
    return ReadPostings(st);
}

std::vector<StoredPosting> LastStoredPostings(data::Session& firm, int ned) {
    auto st = firm.Db().Prepare(std::string(kPostingColumns) +
                                "WHERE SAR1 = (SELECT max(SAR1) FROM DbSysD.SYS_VD_D WHERE NED = "
                                "?) ORDER BY NStat");
    st.Bind({ned});
    return ReadPostings(st);
}

std::vector<std::string> PostingLines(const std::vector<StoredPosting>& postings,
                                      bool creditQuantity) {
    std::vector<std::string> out;
    for (const StoredPosting& p : postings) {
        std::string line = "Dt " + AccountPath(p.Debit) + " Kt " + AccountPath(p.Credit) + " " +
                           core::FormatFloat("0.00", p.SumDt);
        if (creditQuantity && p.KolKt != 0)
            line += " x" + core::FormatFloat("0.###", p.KolKt);
        out.push_back(line);
    }
    return out;
}

} // namespace testkit
