// The production settings save and the expense kind of a material group on the server; the
// production tables' write rights.
#include "production/posting/ProductionOperations.h"

#include <algorithm>
#include <set>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "production/posting/CostCalculationReport.h"
#include "production/posting/CostCorrections.h"
#include "production/posting/CostPriceRunOperations.h"
#include "production/posting/FinishedGoodsReceiptPosting.h"
#include "production/posting/KitAssemblyPosting.h"
#include "production/posting/LedgerNormOperations.h"
#include "production/posting/MeasurementsPosting.h"
#include "production/posting/MonthlyPostingDocument.h"
#include "production/posting/PackingOrderPosting.h"
#include "production/posting/PlanExplosion.h"
#include "production/posting/ProductCosts.h"
#include "production/posting/ProductionContractPosting.h"
#include "production/posting/ProductionOrderPosting.h"
#include "production/posting/ProductionReportPosting.h"
#include "production/posting/QualityCheckPosting.h"
#include "production/posting/QualityMarksPosting.h"
#include "production/posting/RecipeMaterialReplacement.h"
#include "production/posting/RecipeStore.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TableWriteRights.h"

namespace production {

namespace {

// Carries remote calls into the production calculations and tables of a firm. The handlers share
// one pattern: clear the outputs, check login and right, check the arguments, work inside a try
// block, and turn an exception into a log entry and a failure result. Handlers that write take the
// firm's writer and keep it for the whole read, check and write sequence, while plain lookups use
// the firm's own session. WriteProductionSettings validates a complete settings save before it
// opens its transaction. RegisterProductionOperations connects the handlers, document types and
// table rights to the server. These three numbers serve both as the right asked for and as the key
// of the settings in ASYS.
constexpr int kVidRab = 6, kSubRab = 30, kNomer = 311;
constexpr std::size_t kMaxAccountRows = 1000;
constexpr int kMaxValueChars = 250;
constexpr int kMaxAccountChars = 30;
constexpr int kMaxTextChars = 100;
constexpr const char* kRepeated = "Има повтарящи се редове";

// A text of exactly max characters passes. The caller supplies only the start of the message:
// "Сметката е по-дълга" with 30 becomes "Сметката е по-дълга от 30 знака".
void CheckChars(const std::string& text, int max, const char* what) {
    if (core::Length(text) > max)
        throw core::Error(std::string(what) + " от " + std::to_string(max) + " знака");
}

// A column that the client did not send reads as an empty text, which makes Text1 and ZakrivaSe
// optional. Smetka is required and therefore looked up separately in ReadAccountRows.
std::string FieldText(data::MemTable& t, const char* name) {
    const data::Field* f = t.FindField(name);
    return f == nullptr ? std::string() : f->AsString();
}

// Empty bytes mean an empty list, not "leave unchanged": WriteProductionSettings then deletes the
// stored accounts and inserts none.
std::vector<ProductionAccountRow> ReadAccountRows(const data::Bytes& bytes) {
    std::vector<ProductionAccountRow> rows;
    if (bytes.empty())
        return rows;
    data::MemTable t;
    data::LoadDataSetFromBytes(bytes, t);
    if (t.FindField("Smetka") == nullptr)
        throw core::Error("Липсва полето Smetka");
    // Counted before any row is copied, so an oversized table is refused without building its
    // list.
    if (static_cast<std::size_t>(t.RecordCount()) > kMaxAccountRows)
        throw core::Error("Твърде много сметки");
    // The account numbers are trimmed because they are compared and stored as keys; the
    // descriptive Text1 keeps its blanks.
    for (t.First(); !t.Eof(); t.Next())
        rows.push_back({core::Trim(FieldText(t, "Smetka")), FieldText(t, "Text1"),
                        core::Trim(FieldText(t, "ZakrivaSe"))});
    return rows;
}

void CheckRows(const std::vector<ProductionAccountRow>& rows) {
    std::set<std::string> seen;
    for (const auto& r : rows) {
        if (r.Smetka.empty())
            throw core::Error("Липсва сметка");
        CheckChars(r.Smetka, kMaxAccountChars, "Сметката е по-дълга");
        CheckChars(r.Text1, kMaxTextChars, "Текстът е по-дълъг");
        CheckChars(r.ZakrivaSe, kMaxAccountChars, "Сметката за закриване е по-дълга");
        // Compared in upper case, so "611a" and "611A" count as the same account, though each row
        // keeps its own spelling for storing. The set is local to the call: an account may stand
        // in both the main and the auxiliary list.
        if (!seen.insert(core::UpperCase(r.Smetka)).second)
            throw core::Error(kRepeated);
    }
}

// The unnamed integer parameters are not used; the streams are read by their own size. Msg stays
// empty for a caller without login or firm, and carries the reason for a refused right or a failed
// save.
bool SaveProductionSettings(const server::CallContext& ctx, server::FirmSession& firm,
                            const data::Bytes& Settings, const std::int64_t&,
                            const data::Bytes& Main, const std::int64_t&, const bool& WithAux,
                            const data::Bytes& Aux, const std::int64_t&, std::string& Msg) {
    Msg.clear();
    if (!firm.LoggedIn() || ctx.FirmId <= 0)
        return false;
    if (!firm.IsAdmin() && !firm.HasRight(kVidRab, kSubRab, kNomer)) {
        firm.LogEvent("SaveProductionSettingsRefused", "без право 6/30/311");
        Msg = "Нямате право да променяте настройките на производството!";
        return false;
    }
    // Declared outside the try block because the settings are needed again after the write, to
    // announce which kinds changed.
    ProductionSettingsSave save;
    try {
        data::MemTable t;
        data::LoadDataSetFromBytes(Settings, t);
        // The field pointers are fetched once and read the current record, so the loop below gets
        // new values from them after each Next.
        const data::Field* kind = t.FindField("VidNastr");
        const data::Field* value = t.FindField("Nastr");
        if (kind == nullptr || value == nullptr)
            throw core::Error("Липсват полетата VidNastr и Nastr");
        // There cannot be more valid rows than known kinds: with the 15 listed now, a table of 16
        // rows is refused before its values are read.
        if (static_cast<std::size_t>(t.RecordCount()) > ProductionSettingKinds().size())
            throw core::Error("Твърде много настройки");
        for (t.First(); !t.Eof(); t.Next())
            save.Settings.emplace_back(kind->AsInteger(), value->AsString());
        save.Main = ReadAccountRows(Main);
        save.WithAux = WithAux;
        // Without WithAux the auxiliary stream is not even parsed, and the stored auxiliary
        // accounts stay as they are.
        if (WithAux)
            save.Aux = ReadAccountRows(Aux);
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        // The streams are parsed before the writer is taken, so a malformed one fails without
        // waiting for it. The writer is released at the end of the try block, before the
        // notifications below.
        WriteProductionSettings(writer->Data(), save);
    } catch (const std::exception& e) {
        firm.Log("SaveProductionSettings", "фирма " + std::to_string(ctx.FirmId) + ": " + e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    // Reached only after the write has succeeded, so a refused save announces no changed setting.
    for (const auto& [kind, value] : save.Settings)
        firm.SettingWritten(kVidRab, kSubRab, kNomer, kind);
    firm.LogEvent("SaveProductionSettings", "");
    return true;
}

bool Prod_ExpenseKindOfGroup(const server::CallContext&, server::FirmSession& firm,
                             const std::string& GrMat, std::string& StatID) {
    StatID.clear();
    if (!firm.LoggedIn() || core::Length(GrMat) > 20)
        return false;
    // Runs on the firm's read session without the writer. A group without a row and a row with a
    // NULL StatID both give false with StatID empty.
    const data::Value v = firm.Data().Db().QueryValue(
        "SELECT StatID FROM DBProd.UkazMS WHERE GrMat = ?1", {data::Value(GrMat)});
    if (v.IsNull())
        return false;
    StatID = v.AsString();
    return true;
}

// Returns 0 when the costs are stored, 1 when the month already has rows and Replace is not set,
// and -1 on a refusal or failure. Only -1 may come with a text in Msg.
std::int32_t Prod_CalcCosts(const server::CallContext& ctx, server::FirmSession& firm,
                            const std::int32_t& Godina, const std::int32_t& Mesec,
                            const bool& Replace, std::string& Msg) {
    Msg.clear();
    if (!firm.LoggedIn() || ctx.FirmId <= 0)
        return -1;
    if (!firm.IsAdmin() && !firm.HasRight(2, 360, 363)) {
        firm.LogEvent("Prod_CalcCostsRefused", "без право 2/360/363");
        Msg = "Нямате право да изчислявате себестойността!";
        return -1;
    }
    try {
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        const auto costs = CalcProductCostsLocal(writer->Data(), Godina, Mesec);
        // The calculation comes first, so its errors are reported even for a month that is already
        // stored. On 1 nothing has been written, and the caller can repeat the call with Replace
        // set, which calculates again and replaces the rows.
        if (!Replace && ProductCostsStored(writer->Data(), Godina, Mesec))
            return 1;
        StoreProductCosts(writer->Data(), Godina, Mesec, costs);
    } catch (const std::exception& e) {
        firm.Log("Prod_CalcCosts", "фирма " + std::to_string(ctx.FirmId) + ": " + e.what());
        Msg = data::UserErrorText(e);
        return -1;
    }
    firm.LogEvent("Prod_CalcCosts", std::to_string(Mesec) + "." + std::to_string(Godina));
    return 0;
}

bool Prod_BuildMonthlyPostingData(const server::CallContext& ctx, server::FirmSession& firm,
                                  const std::int32_t& Godina, const std::int32_t& Mesec,
                                  std::string& Msg) {
    Msg.clear();
    if (!firm.LoggedIn() || ctx.FirmId <= 0)
        return false;
    if (!firm.IsAdmin() && !firm.HasRight(2, 360, 363)) {
        firm.LogEvent("Prod_BuildMonthlyPostingDataRefused", "без право 2/360/363");
        Msg = "Нямате право да изчислявате себестойността!";
        return false;
    }
    try {
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        // Unlike Prod_CalcCosts, there is no question about existing data here: the call goes
        // straight to the build, and a failure comes back through Msg.
        BuildMonthlyPostingData(writer->Data(), Godina, Mesec);
    } catch (const std::exception& e) {
        firm.Log("Prod_BuildMonthlyPostingData",
                 "фирма " + std::to_string(ctx.FirmId) + ": " + e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    return true;
}

// The cost calculation of a production account for a month (kind 0 for 3850, 1 for 3851): the
// rows into the stream, the item numbers into StatSl; false when the month holds none.
bool StartCSR(const server::CallContext& ctx, server::FirmSession& firm, const std::int32_t& Godina,
              const std::int32_t& Mesec, const std::string& SmProN, std::string& StatSl,
              data::Bytes& RStream, std::int64_t& RSize, std::int64_t& RIdx,
              const std::int32_t& Knd) {
    // The outputs are emptied before the first check, so an early return cannot hand back values
    // from the caller's previous call.
    StatSl.clear();
    RStream.clear();
    RSize = 0;
    RIdx = 0;
    if (!firm.LoggedIn() || ctx.FirmId <= 0 || (Knd != 0 && Knd != 1))
        return false;
    // Knd has already been limited to 0 and 1, so the choice of 3851 for everything but 0 covers
    // exactly kind 1. The kind selects only the right; the calculation below is the same for both.
    if (!firm.IsAdmin() && !firm.HasRight(3, 338, Knd == 0 ? 3850 : 3851)) {
        firm.LogEvent("StartCSRRefused", "без право 3/338");
        return false;
    }
    const std::string account = core::Trim(SmProN);
    if (account.empty() || core::Length(account) > kMaxAccountChars || Mesec < 1 || Mesec > 12)
        return false;
    try {
        data::MemTable rows;
        const auto read = ReadCostCalculation(firm.Data(), Godina, Mesec, account, rows);
        // An empty month and a failure both return false with empty outputs; only the failure
        // leaves a log entry.
        if (rows.RecordCount() == 0)
            return false;
        StatSl = CostCalculationItemList(read.Items);
        RStream = data::SaveDataSetToBytes(rows);
        RSize = static_cast<std::int64_t>(RStream.size());
    } catch (const std::exception& e) {
        // StatSl is set before the rows are serialised, so an exception in between would leave an
        // item list without its rows. Clearing the outputs again keeps them consistent.
        firm.Log("StartCSR", "фирма " + std::to_string(ctx.FirmId) + ": " + e.what());
        StatSl.clear();
        RStream.clear();
        RSize = 0;
        return false;
    }
    return true;
}

// Sar1 on a refusal: -1 no data, -2 posted already (Sar2 0; the rows name the document), -9
// any other failure.
bool Osche_MonthInfo(const server::CallContext& ctx, server::FirmSession& firm,
                     const std::int32_t& Godina, const std::int32_t& Mesec, const std::string& NInf,
                     const std::string& Data, std::int64_t& Sar1, std::int64_t& Sar2) {
    // Set before any check, so each return that does not choose another code reports -9, including
    // a missing login or right.
    Sar1 = -9;
    Sar2 = 0;
    if (!firm.LoggedIn() || ctx.FirmId <= 0)
        return false;
    if (!firm.IsAdmin() && !firm.HasRight(1, 805, kMonthlyPostingNed)) {
        firm.LogEvent("Osche_MonthInfoRefused", "без право 1/805/838");
        return false;
    }
    try {
        // The date is parsed once for the request, while the text itself is still passed on to
        // MonthlyPostingRows. A date that gives no value, a month outside 1 to 12 or an NInf
        // longer than 10 characters ends with -9.
        const auto date = ledger::DocumentDateArgument(Data, "дата");
        if (!date || Mesec < 1 || Mesec > 12 || core::Length(NInf) > 10)
            return false;
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        data::Session& db = writer->Data();
        // The search for an earlier document and the save run under the same taken writer, so the
        // answer is used within the same turn. Either number being other than 0 counts as a
        // document found.
        const auto earlier = MonthlyPostingDocumentOf(db, Godina, Mesec, NInf);
        if (earlier.Sar1 != 0 || earlier.Sar2 != 0) {
            Sar1 = -2;
            return false;
        }
        ledger::SaveRequest request;
        request.Ned = kMonthlyPostingNed;
        request.User = ctx.UserId;
        request.DataSch = date;
        request.Rows = MonthlyPostingRows(db, Godina, Mesec, NInf, Data);
        // Checked before the save, so a month without data produces no document, only the code -1.
        if (request.Rows.empty()) {
            Sar1 = -1;
            return false;
        }
        // On success the two numbers that identify the stored document replace the preset -9 and
        // 0.
        const auto arh = ledger::DocumentStore(db).Save(request);
        Sar1 = arh.Sar1;
        Sar2 = arh.Sar2;
        return true;
    } catch (const std::exception& e) {
        firm.Log("Osche_MonthInfo", "фирма " + std::to_string(ctx.FirmId) + ": " + e.what());
        Sar1 = -9;
        Sar2 = 0;
        return false;
    }
}

// There is no message parameter: the caller sees only false, and the log tells a refused right or
// an exception apart from an unusable argument, which leaves no entry.
bool Go_PNVNR(const server::CallContext& ctx, server::FirmSession& firm, const std::string& SmProN,
              const std::string& StatCalc) {
    if (!firm.LoggedIn() || ctx.FirmId <= 0)
        return false;
    if (!firm.IsAdmin() && !firm.HasRight(2, 360, 390)) {
        firm.LogEvent("Go_PNVNRRefused", "без право 2/360/390");
        return false;
    }
    const std::string account = core::Trim(SmProN);
    // TryStrToInt gives no value for text that is not a number, so such an item is refused without
    // an exception.
    const auto item = core::TryStrToInt(core::Trim(StatCalc));
    if (account.empty() || core::Length(account) > kMaxAccountChars || !item)
        return false;
    try {
        // Only an item of the account: a norm of another account's item is never read.
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        // The query selects the constant 1, so a null result can only mean that no row links this
        // item to the account.
        if (writer->Data()
                .Db()
                .QueryValue("SELECT 1 FROM DBProd.SmStatCalc WHERE Smetka = ?1 AND Stat_ID = ?2",
                            {account, *item})
                .IsNull())
            return false;
        // The number of rows written is not passed on; a firm without main recipes also gets true.
        TransferStandardTimes(writer->Data(), account, *item);
    } catch (const std::exception& e) {
        firm.Log("Go_PNVNR", "фирма " + std::to_string(ctx.FirmId) + ": " + e.what());
        return false;
    }
    return true;
}

} // namespace

// The list of setting kinds that may be saved. It works both as the filter in
// WriteProductionSettings and as the row limit in SaveProductionSettings, so a new kind has to be
// added only here. The static vector is built on the first call and shared afterwards.
const std::vector<int>& ProductionSettingKinds() {
    static const std::vector<int> kinds = {1,  11, 12, 13, 14,  15,  21,  22,
                                           23, 24, 25, 99, 525, 611, 5555};
    return kinds;
}

// Settings are merged while account lists are replaced: a kind missing from save.Settings keeps
// its stored value, but an account missing from save.Main is gone after the save. A kind given
// twice ends with the later value, because the second insert turns into an update.
void WriteProductionSettings(data::Session& db, const ProductionSettingsSave& save) {
    const auto& kinds = ProductionSettingKinds();
    for (const auto& [kind, value] : save.Settings) {
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            throw core::Error("Непозната настройка 6/30/311/" + std::to_string(kind));
        CheckChars(value, kMaxValueChars, "Настройката е по-дълга");
    }
    // All the checks stand before the transaction, so an unknown kind, a text that is too long or
    // a repeated account is refused before anything is deleted.
    CheckRows(save.Main);
    if (save.WithAux)
        CheckRows(save.Aux);
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    for (const auto& [kind, value] : save.Settings)
        d.Execute("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                  "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (VidRab, SubRab, Nomer, VidNastr) "
                  "DO UPDATE SET Nastr = excluded.Nastr",
                  {kVidRab, kSubRab, kNomer, kind, value});
    // Deleting first lets the new list be inserted plainly, with no comparison to the old rows.
    // The delete and the inserts must stay in one transaction, or a failed insert would leave the
    // firm with part of its accounts.
    d.Execute("DELETE FROM DBProd.SmOsnPro");
    for (const auto& r : save.Main)
        d.Execute("INSERT INTO DBProd.SmOsnPro (Smetka, Text1) VALUES (?1, ?2)",
                  {r.Smetka, r.Text1});
    // WithAux separates "not sent" from "sent empty": false leaves SmSpomPro alone, true with no
    // rows clears it. ZakrivaSe is stored only here; for main accounts it is checked but not
    // written.
    if (save.WithAux) {
        d.Execute("DELETE FROM DBProd.SmSpomPro");
        for (const auto& r : save.Aux)
            d.Execute("INSERT INTO DBProd.SmSpomPro (Smetka, Text1, ZakrivaSe) VALUES (?1, ?2, ?3)",
                      {r.Smetka, r.Text1, r.ZakrivaSe});
    }
    tx.Commit();
}

// Joins the handlers above with the registrations of the neighbouring production modules. A
// handler or document type that is added but not registered here or in one of the called functions
// is not reachable through this registration.
void RegisterProductionOperations(server::TServerMethods1Registry& registry,
                                  server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::SaveProductionSettings>(&SaveProductionSettings);
    registry.Register<op::Prod_ExpenseKindOfGroup>(&Prod_ExpenseKindOfGroup);
    registry.Register<op::Prod_CalcCosts>(&Prod_CalcCosts);
    registry.Register<op::Go_PNVNR>(&Go_PNVNR);
    registry.Register<op::Osche_MonthInfo>(&Osche_MonthInfo);
    registry.Register<op::Prod_BuildMonthlyPostingData>(&Prod_BuildMonthlyPostingData);
    // StartCSR is registered with feature rights in addition to its own check, which depends on
    // Knd and can therefore be made only inside the call.
    registry.Register<op::StartCSR>(&StartCSR,
                                    server::RightsOfFeatures({"RunCostPriceCalculationReport"}));
    RegisterCostPriceRunOperations(registry);
    RegisterRecipeOperations(registry);
    RegisterPlanOperations(registry);
    RegisterLedgerNormOperations(registry);
    RegisterProductionOrderTypes();
    RegisterProductionContractOperations(registry);
    RegisterPackingOrderTypes();
    ledger::RegisterDocumentType(FinishedGoodsReceiptType());
    ledger::RegisterDocumentType(KitAssemblyType());
    ledger::RegisterDocumentType(QualityCheckType());
    ledger::RegisterDocumentType(QualityMarksType());
    ledger::RegisterDocumentType(MeasurementsType());
    // Each report number gets its own document type from the same factory, so a number added to
    // kReportNeds is registered without a change here.
    for (const int ned : kReportNeds)
        ledger::RegisterDocumentType(ProductionReportType(ned));
    ledger::RegisterDocumentType(MonthlyPostingType());
    ledger::RegisterDocumentType(ReplaceMaterialType());
    // The registers of the production documents and the rows their saves write (the reports'
    // lines, the blocked batches), erased with the documents before the firm goes live.
    writes.WholeTables().Allow(server::TableKind::ErasedBeforeGoingLive,
                               {{"DBSys", "F_Komplekt"},
                                {"DBProd", "Prod_Plan"},
                                {"DBProd", "F_PackOrders"},
                                {"DBProd", "OP"},
                                {"DBProd", "OtchPro"},
                                {"DBProd", "OtPrNds"},
                                {"DBProd", "Prod_Kurs"},
                                {"DBProd", "F_QualityCheck"},
                                {"DBProd", "QualityState"},
                                {"DBProd", "F_QualityMarks"},
                                {"DBProd", "F_Measurements"}});
    // Each entry names a database, a table and the three levels of a right. SmOsnPro and SmSpomPro
    // carry 6/30/311, the right SaveProductionSettings asks for, so the two must change together.
    // In the next list NormRazh stands twice, under 4/330/361 and 4/330/366.
    writes.Allow({
        {"DBProd", "SmOsnPro", 6, 30, 311},
        {"DBProd", "SmSpomPro", 6, 30, 311},
        {"DBProd", "SmStatCalc", 4, 337, 3377},
        {"DBProd", "Ukaz60MSM", 4, 337, 3363},
        {"DBProd", "Ukaz60MSMSP", 4, 337, 3364},
    });
    // The card files and norm tables, each written by the holders of its window's right.
    writes.Allow({
        {"DBKart", "MatBCena", 4, 330, 200},
        {"DBProd", "Needs", 4, 330, 331},
        {"DBProd", "WORKERS", 4, 330, 341},
        {"DBProd", "WRKGRPS", 4, 330, 342},
        {"DBKart", "StatCalc", 4, 330, 361},
        {"DBKart", "NormRazh", 4, 330, 361},
        {"DBKart", "KoefRazpr", 4, 330, 361},
        {"DBKart", "NormRazh", 4, 330, 366},
        {"DBProd", "UkazMS", 4, 330, 363},
        {"DBProd", "NormiRN", 4, 337, 3398},
        {"DBProd", "KoefRN", 4, 337, 3399},
        {"DBProd", "RNormGP", 4, 550, 552},
        {"DBProd", "NdsGrps", 6, 60, 830},
    });
}

} // namespace production
