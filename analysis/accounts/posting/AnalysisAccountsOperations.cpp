// One level of the account turnover analysis per call: its rows are built from the postings,
// shown through the level's display statement and returned as a stream; no table outlives the
// call.
#include "analysis/accounts/posting/AnalysisAccountsOperations.h"

#include <cstdint>
#include <memory>
#include <set>

#include "analysis/accounts/posting/TurnoverLevelDisplay.h"
#include "analysis/accounts/posting/TurnoverLevelRows.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"

namespace analysis {

namespace {

constexpr std::size_t kMaxText = 4000;
constexpr std::size_t kMaxCode = 30;
constexpr double kMaxPeriodDays = 3660;
constexpr int kPlainRows = 2000;

void CheckLength(const std::string& text) {
    if (text.size() > kMaxText)
        throw core::Error("Твърде дълъг текст на избора");
}

core::DateTime PeriodDate(const std::string& text) {
    const auto d = core::TryStrToDate(core::Trim(text));
    if (!d)
        throw core::Error("Невалиден период!");
    return *d;
}

// "'601','602'" as level 1 marks them.
std::vector<std::string> MarkedAccounts(const std::string& text) {
    std::string plain;
    for (char c : text)
        if (c != '\'')
            plain += c;
    std::vector<std::string> accounts;
    std::string pattern;
    ParseAccountSelection(plain, accounts, pattern);
    if (!pattern.empty())
        throw core::Error("Невалидна сметка: " + text);
    return accounts;
}

std::vector<std::string> Codes(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (int i = 0; i < 5; ++i) {
        const std::size_t end = text.find('/', from);
        std::string code = from > text.size()
                               ? std::string()
                               : text.substr(from, end == std::string::npos ? end : end - from);
        if (code.size() > kMaxCode)
            throw core::Error("Невалиден аналитичен код: " + code);
        out.push_back(code);
        from = end == std::string::npos ? text.size() + 1 : end + 1;
    }
    return out;
}

int WholeOrZero(const std::string& text, const std::string& what) {
    const std::vector<int> n = ParseNumberList(text, what);
    if (n.size() > 1)
        throw core::Error(what + text);
    return n.empty() ? 0 : n.front();
}

// The names of the codes (all when `only` is null); the local SQL joins them without an index,
// so the chart is cut to the accounts of the level's rows.
std::unique_ptr<data::MemTable> NamesOf(data::Session& db, const std::string& sql, const char* code,
                                        const char* name,
                                        const std::set<std::string>* only = nullptr) {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef(code, data::FieldType::String, 20);
    t->AddFieldDef(name, data::FieldType::String, 100);
    t->CreateDataSet();
    auto st = db.Db().Prepare(sql);
    while (st.Step())
        if (!only || only->count(st.ColumnText(0)))
            t->AppendRecord({data::Value(st.ColumnText(0)), st.ColumnValue(1).IsNull()
                                                                ? data::Value()
                                                                : data::Value(st.ColumnText(1))});
    return t;
}

bool Fill_InterSpr(const server::CallContext& ctx, server::FirmSession& firm,
                   const std::string& BData, const std::string& EData, const std::string& SelSm,
                   const std::string& SelMSm, const std::string& KorSm,
                   const std::string& AnNivoStr, const std::string& KorAnNivoStr,
                   const std::string& God, const std::string& Mes, const std::string& NED_Filtyr,
                   const std::string& NED_Spisyk, const std::string& SNed,
                   const std::string& Potr_Text, const std::string& ISession,
                   const std::int32_t& Level, const std::int32_t& Flag, const std::int32_t& AnNivo,
                   const bool& Potr_Fil, const std::int32_t& SSar1, const std::int32_t& SSar2,
                   const bool& Kol_Fl, double& SKt, double& SDt, double& KKt, double& KDt,
                   std::int32_t& ColStorno, std::string& ResTbName, data::Bytes& ResCDS,
                   std::int64_t& ResSize, std::int64_t& ResIdx) {
    ResCDS.clear();
    ResTbName.clear();
    ResSize = -4;
    ResIdx = -1;
    if (ctx.UserId <= 0 || !firm.LoggedIn())
        throw core::Error("Няма влязъл потребител");
    for (const std::string* text :
         {&BData, &EData, &SelSm, &SelMSm, &KorSm, &AnNivoStr, &KorAnNivoStr, &God, &Mes,
          &NED_Filtyr, &NED_Spisyk, &SNed, &Potr_Text, &ISession})
        CheckLength(*text);
    // The expenses by group of units: the units keep no groups, so the level is the analytic
    // report of the levels chosen with the units added.
    if (!KnownTurnoverLevel(Level) && Level != 25)
        throw core::Error("Непознато ниво на справката: " + std::to_string(Level));
    TurnoverSelection s;
    s.Level = Level == 25 ? 12 : Level;
    s.Flag = Flag & 63;
    // The analytic levels as bits with the two options, or at level 13 a depth.
    if (AnNivo < 0 || AnNivo > (Level == 13 ? 5 : 127))
        throw core::Error("Невалидно аналитично ниво: " + std::to_string(AnNivo));
    s.AnNivo = AnNivo;
    s.From = PeriodDate(BData);
    s.To = PeriodDate(EData);
    if (s.From.value > s.To.value)
        throw core::Error("Невалиден период!");
    if (s.To.value - s.From.value > kMaxPeriodDays)
        throw core::Error("Периодът е твърде дълъг");
    ParseAccountSelection(SelSm, s.Accounts, s.Pattern);
    s.Marked = MarkedAccounts(SelMSm);
    if (Level == 1 || Level == 13 || Level == 20 || Level == 21) {
        // The off-balance choice: the kinds of accounts listed.
        const std::vector<int> kinds = ParseNumberList(KorSm, "Невалиден вид сметки: ");
        if (!kinds.empty())
            s.AccountKinds = kinds;
    } else {
        std::vector<std::string> kor;
        std::string korPattern;
        ParseAccountSelection(KorSm, kor, korPattern);
        if (kor.size() > 1)
            throw core::Error("Невалидна сметка: " + KorSm);
        s.KorSm = korPattern.empty() ? (kor.empty() ? std::string() : kor.front()) : korPattern;
    }
    s.AnCodes = Codes(AnNivoStr);
    s.KorAnCodes = Codes(KorAnNivoStr);
    s.God = WholeOrZero(God, "Невалидна година: ");
    s.Mes = WholeOrZero(Mes, "Невалиден месец: ");
    s.NedList = ParseNumberList(NED_Spisyk, "Невалиден списък НЕД: ");
    s.NedOut = core::SameText(core::Trim(NED_Filtyr), "OUT");
    s.Ned = WholeOrZero(SNed, "Невалиден НЕД: ");
    s.Sar1 = SSar1;
    s.Sar2 = SSar2;
    if (Potr_Fil)
        s.Users = ParseNumberList(Potr_Text, "Невалиден филтър потребител: ");
    // Only the expenses window asks for days and the analytic report under its user filter box:
    // they show the turnovers of the users, without balances.
    s.TurnoversOnly = Potr_Fil && (s.Level == 2 || s.Level == 12);
    s.HideStorno = !core::Trim(ISession).empty();
    // The material group chosen for level 18 travels in the document-type mode, which the
    // levels of the issued materials do not read.
    if (Level == 18) {
        s.MaterialGroup = core::Trim(NED_Filtyr);
        if (s.MaterialGroup.size() > 20)
            throw core::Error("Невалидна група материали: " + s.MaterialGroup);
    }
    s.Quantities = Kol_Fl;
    data::Session& db = firm.Data();
    const std::string first =
        !s.Accounts.empty() ? s.Accounts.front() : (s.Marked.empty() ? "" : s.Marked.front());
    s.VidSm = first.empty() ? 0 : AccountSide(db, first);
    const ledger::Decimals decimals = ledger::ReadDecimals(db);
    s.AmountDecimals = decimals.Amount;
    s.QuantityDecimals = decimals.Quantity;

    CarriedBalance balance{SKt, SDt, KKt, KDt};
    auto rows = BuildTurnoverLevelRows(db, s, balance);
    const LevelDisplaySql display = ComposeLevelDisplay(s);
    // The chart and the account groups under the names the display statements use.
    std::set<std::string> accounts;
    data::Field* smetka = rows->FindField("Smetka");
    data::Field* dtSm = rows->FindField("DtSm");
    for (rows->First(); !rows->Eof(); rows->Next()) {
        accounts.insert(smetka->AsString());
        accounts.insert(dtSm->AsString());
    }
    rows->First();
    auto ms = NamesOf(db, "SELECT Ms_id, MS_Text FROM DBPelva.MS", "Ms_Id", "Ms_Text", &accounts);
    auto groups = NamesOf(db, "SELECT AGroup_Id, AGroup_Text FROM DBPelva.AGroup", "AGroup_Id",
                          "AGroup_Text");
    data::LocalSql local;
    local.Register("obr", *rows);
    local.Register("Ms", *ms);
    local.Register("AGroup", *groups);
    // The materials and warehouses of the issued materials' levels.
    std::unique_ptr<data::MemTable> materials, warehouses;
    if (Level == 15 || Level == 16 || Level == 50) {
        std::set<std::string> mat, skl;
        data::Field* idMat = rows->FindField("IdMat");
        data::Field* idSkl = rows->FindField("IdSkl");
        for (rows->First(); !rows->Eof(); rows->Next()) {
            mat.insert(idMat->AsString());
            skl.insert(idSkl->AsString());
        }
        rows->First();
        materials = NamesOf(db, "SELECT Id, Text_Text FROM DBKart.Mat", "Id", "Text_Text", &mat);
        warehouses = NamesOf(db, "SELECT Id, Text_Text FROM DBKart.Skld", "Id", "Text_Text", &skl);
        local.Register("Mat", *materials);
        local.Register("Skld", *warehouses);
    }
    data::Query q(local);
    q.SetSQL(display.Sql);
    for (const auto& [name, value] : display.Params)
        q.ParamByName(name) = value;
    q.Open();
    // Small levels go as they are; large ones compressed.
    ResCDS = data::SaveDataSetToBytes(q, q.RecordCount() > kPlainRows);
    q.Close();
    ResSize = static_cast<std::int64_t>(ResCDS.size());
    ResIdx = 0;
    ColStorno = display.ColStorno;
    if (Level == 2) {
        SKt = balance.SKt;
        SDt = balance.SDt;
        KKt = balance.KKt;
        KDt = balance.KDt;
    }
    return true;
}

} // namespace

void RegisterAnalysisAccountsOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Fill_InterSpr>(
        &Fill_InterSpr,
        server::RightsOfFeatures({"TInteraktivSpr_frm", "TInteraktivRazhodi_El_frm"}));
}

} // namespace analysis
