// Turnover blocks, account-expression values, the stock check of a document's rows and the
// exchange of the monthly information groups on the server.
#include "ledger/posting/LedgerOperations.h"

#include "ledger/posting/AccountDeleteGuard.h"
#include "ledger/posting/AccountExpr.h"
#include "ledger/posting/CurrencyAccountWrites.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/OpenItems.h"
#include "ledger/posting/PostingWriter.h"
#include "ledger/posting/ReceivableProvisions.h"
#include "ledger/posting/StockCheck.h"
#include "ledger/posting/Turnovers.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

int YearOrCurrent(int year) {
    return year != 0 ? year : core::DecodeDate(core::Now()).year;
}

double EvalExpr(server::FirmSession& firm, const std::string& text, int month, int year,
                bool shared, int belS, bool minusAllowed, int amountDecimals, int qtyDecimals) {
    constexpr int kMaxDecimals = 8;
    if (amountDecimals > kMaxDecimals || qtyDecimals > kMaxDecimals)
        throw core::Error("Невалиден брой знаци след десетичната точка");
    if (text.empty())
        return 0;
    data::Session* const db = &firm.Data();
    bool keep = false;
    if (shared) {
        const data::Value keepCase = db->Db().QueryValue(
            "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 380 AND Nomer = 3712 AND "
            "VidNastr = 9",
            {});
        const std::string flag =
            keepCase.IsNull() ? std::string() : core::Trim(keepCase.AsString());
        keep = flag == "1" || core::SameText(flag, "True");
    }
    const auto expr =
        ParseAccountExpr(!shared || keep ? text : core::UpperCase(text), minusAllowed);
    if (!expr)
        return 0;
    const auto decimals = ReadDecimals(*db);
    SessionExprSource source(*db, belS, amountDecimals < 0 ? decimals.Amount : amountDecimals,
                             qtyDecimals < 0 ? decimals.Quantity : qtyDecimals);
    return EvaluateAccountExpr(*expr, month, YearOrCurrent(year), source);
}

bool OborotAN(const server::CallContext& /*ctx*/, server::FirmSession& firm,
              const std::string& SmStr, std::string& RsOb, const bool& Kol,
              const std::int32_t& Godina, const bool& Partida, const bool& PoVtoraMiarka) {
    data::Session* const db = &firm.Data();
    const auto block = AnalyticTurnovers(*db, SplitAccountPath(SmStr), Kol, YearOrCurrent(Godina),
                                         Partida, PoVtoraMiarka, true);
    RsOb = PackTurnoverBlock(block);
    return true;
}

double CalcS(const server::CallContext& /*ctx*/, server::FirmSession& firm,
             const std::string& SmStr, const std::int32_t& Mesec, const std::int32_t& ZaGodina,
             const bool& SCFL) {
    return EvalExpr(firm, SmStr, Mesec, ZaGodina, SCFL, 0, false, -1, -1);
}

double CalcSEx(const server::CallContext& /*ctx*/, server::FirmSession& firm,
               const std::string& SmStr, const std::int32_t& Mesec, const std::int32_t& ZaGodina,
               const bool& SCFL, const std::int32_t& BelS, const bool& MinusAllowed,
               const std::int32_t& AmountDecimals, const std::int32_t& QtyDecimals) {
    return EvalExpr(firm, SmStr, Mesec, ZaGodina, SCFL, BelS, MinusAllowed, AmountDecimals,
                    QtyDecimals);
}

bool TestNalichKolAll(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                      const data::Bytes& TstStream, const std::int64_t& /*TstSize*/,
                      const std::string& TipoveRec, const std::string& NoFields,
                      const std::string& SData, const std::int32_t& NED,
                      const std::int32_t& RabGodina, data::Bytes& ResStream,
                      std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    data::Session* const db = &firm.Data();
    const auto rows = ReadRecordSet(TstStream, SudForm::LinesOrStored);
    const auto date = DocumentDateArgument(SData, "дата").value_or(core::DateOf(core::Now()));
    const auto shortages = FindStockShortages(*db, rows, TipoveRec, NoFields, NED, date, RabGodina);
    if (shortages.empty())
        return true;
    data::MemTable t;
    for (const char* name : {"Skl", "ID", "Name", "Nkol", "NalKol"})
        t.AddFieldDef(name, data::FieldType::String, 250);
    t.CreateDataSet();
    for (const auto& s : shortages)
        t.AppendRecord({data::Value(s.Warehouse), data::Value(s.Article), data::Value(s.Name),
                        data::Value(s.Needed), data::Value(s.Available)});
    ResStream = data::SaveDataSetToBytes(t);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    return false;
}

std::int32_t SwapMesoGroups(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                            const std::int32_t& Godina, const std::int32_t& Mesec,
                            const std::string& NInf) {
    if (!firm.IsAdmin() && !firm.HasRight(2, 810, 631))
        throw core::Error("Липсват права за работа с този документ!");
    // On the firm's writer in its turn: a busy store waits in its queue.
    const auto writer = firm.TakeWriter();
    data::Session* const db = &writer->Data();
    data::Database& d = db->Db();
    const std::string table = db->QualifiedName("DBSys", "Meso");
    std::vector<std::string> columns;
    {
        auto st = d.Prepare("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid");
        st.Bind({data::Value("Meso"), data::Value(db->SchemaName("DBSys"))});
        while (st.Step())
            columns.push_back(st.ColumnText(0));
    }
    if (columns.size() < 24)
        return -1;
    std::string set;
    for (int k = 0; k < 8; ++k) {
        const std::string a = data::QuoteIdentifier(columns[8 + k]);
        const std::string b = data::QuoteIdentifier(columns[16 + k]);
        set += (k ? ", " : "") + a + " = " + b + ", " + b + " = " + a;
    }
    data::Transaction tr(d);
    const auto changed = d.Execute("UPDATE " + table + " SET " + set +
                                       " WHERE GODINA = ? AND Mesec = ? AND NInf = ?",
                                   {Godina, Mesec, NInf});
    tr.Commit();
    return static_cast<std::int32_t>(changed);
}

} // namespace

// The ledger's tables that operations of other owners empty whole: the daily and the archive
// arrays, which the erasing before going live empties (EmptyDataBase), the monthly posting
// records (ClearMonthPostings) and the journal of a bulk change, emptied once it is replayed
// (SAVARRet).
void RegisterEmptiedLedgerTables(server::TableWriteRights& writes) {
    auto& tables = writes.WholeTables();
    for (const char* stem :
         {"SYS_VD", "SYS_VR", "SYS_VS", "S_MST", "S_OV", "S_GK", "S_AMS", "S_AMK"}) {
        tables.Allow(server::TableKind::ErasedBeforeGoingLive,
                     {{"DbSysD", std::string(stem) + "_D"}, {"DbSysA", std::string(stem) + "_A"}});
    }
    // The day's copies of yesterday's documents go with the documents.
    tables.Allow(server::TableKind::ErasedBeforeGoingLive,
                 {{"DbSysD", "S_VD_DK"}, {"DbSysD", "S_VS_DK"}});
    // So do the VAT months their closing documents closed.
    tables.Allow(server::TableKind::ErasedBeforeGoingLive, {{"DBSys", "DDSFINISH"}});
    tables.Allow(server::TableKind::MonthPostings, {{"DBSys", "MesO"}});
    tables.Allow(server::TableKind::DataJournal, {{"DBSys", "SAVAR"}});
}

void RegisterLedgerOperations(server::TServerMethods1Registry& registry,
                              server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::OborotAN>(&OborotAN);
    registry.Register<op::CalcS>(&CalcS);
    registry.Register<op::CalcSEx>(&CalcSEx);
    registry.Register<op::TestNalichKolAll>(&TestNalichKolAll);
    registry.Register<op::SwapMesoGroups>(&SwapMesoGroups);
    RegisterBalanceOperations(registry);
    RegisterDocumentOperations(registry);
    RegisterStornoOperations(registry);
    RegisterDailyAccumulation(registry, writes);
    RegisterDocumentRangeExport(registry);
    RegisterYearEnd(registry);
    RegisterDayState(registry);
    RegisterStockAvailability(registry);
    RegisterOpenItemOperations(registry);
    RegisterTurnoverSheetOperations(registry);
    RegisterDocumentJournalOperations(registry);
    RegisterAnalyticCutOperations(registry);
    RegisterMonthPostingOperations(registry);
    RegisterFinancialStatementOperations(registry);
    RegisterDebtReportOperations(registry);
    RegisterChronoListOperations(registry);
    RegisterProvisionOperations(registry, writes);
    RegisterStatementDefinitionTables(registry, writes);
    RegisterEmptiedLedgerTables(writes);
    writes.Allow({
        {"DBPelva", "MS", 4, 802, 804},       // Сметкоплан
        {"DBSys", "DDS_Period", 4, 802, 855}, // a missing VAT period made on the spot
        {"DBKont", "AccRazchet", 6, 75, 731}, // Разчетни аналитични нива
        {"DBSys", "SKor", 4, 802, 824},       // Коректив
        {"DBSys", "MesO", 2, 850, 822},       // the editor of the monthly posting records
        {"DBKont", "smChange", 2, 810, 998},  // the rules of the transfer of balances
        {"DBSys", "SchYearMon", 2, 898, 899}, // the year closing moves the accounting period
        {"DBSys", "SchPer", 2, 898, 899},
        // Настройка на системата: the monthly statements' layouts and header languages
        {"DBSys", "BalNastr", 4, 802, 881},
        {"DBSys", "OPR_Nastr", 4, 802, 881},
        {"DBSys", "BalLang", 4, 802, 881},
        {"DBSys", "OPR_Lang", 4, 802, 881},
        {"DBPelva", "Oborotna_Lang", 4, 802, 881},
    });
    GuardAccountDeletes(writes);
    RegisterCurrencyAccountWrites(writes);
}

} // namespace ledger
