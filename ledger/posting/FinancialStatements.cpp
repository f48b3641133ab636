// The balance-sheet and income-statement builds over a definition table of DBSys, with the total
// lines, literals and correctives all statement builds share.
#include "ledger/posting/FinancialStatements.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "ledger/posting/AccountExpr.h"
#include "ledger/posting/DepartmentFormulas.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/TableHelpers.h"

namespace ledger {

namespace {

constexpr std::size_t kMaxTableNameLength = 40;
constexpr std::size_t kMaxLiteralPart = 100;
constexpr std::size_t kMaxCashFlowLiteral = 200;
constexpr std::size_t kMaxBranchLength = 20;

std::string StatementSetting(data::Session& db, int a, int b, int c, int d) {
    const data::Value v =
        db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? AND "
                           "Nomer = ? AND VidNastr = ?",
                           {a, b, c, d});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

bool IsSettingOn(const std::string& v) {
    return v == "1" || core::SameText(v, "True");
}

int StatementYear(int year) {
    return year > 0 ? year : core::DecodeDate(core::Now()).year;
}

std::vector<std::string> SplitTotalList(const std::string& list) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : list) {
        if (c == ',') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

bool IsCoefficient(const std::string& s) {
    return !s.empty() && s.find_first_not_of("-.0123456789") == std::string::npos;
}

// A number of a "$" literal: an optional "-", digits and at most one ".".
std::optional<double> LiteralPart(const std::string& text,
                                  std::size_t maxLength = kMaxLiteralPart) {
    const std::string s = core::Trim(text);
    if (s.empty() || s.size() > maxLength)
        return std::nullopt;
    std::size_t i = s[0] == '-' ? 1 : 0;
    bool digit = false, dot = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            digit = true;
        else if (s[i] == '.' && !dot)
            dot = true;
        else
            return std::nullopt;
    }
    if (!digit)
        return std::nullopt;
    return std::strtod(s.c_str(), nullptr);
}

std::string InvalidValue(const std::string& text, const std::string& rowId,
                         const std::string& table) {
    return "Невалидна стойност '" + text + "' на ред " + rowId + " в " + table;
}

struct AmountLiteral {
    double Current = 0, Preceding = 0;
};

// A "$current;preceding" literal; nullopt when text is not one; throws when it does not read.
std::optional<AmountLiteral> ReadAmountLiteral(const std::string& text, const std::string& rowId,
                                               const std::string& table) {
    if (text.empty() || text[0] != '$')
        return std::nullopt;
    const auto semi = text.find(';');
    std::optional<double> cur, prev;
    if (semi != std::string::npos) {
        cur = LiteralPart(text.substr(1, semi - 1));
        prev = LiteralPart(text.substr(semi + 1));
    }
    if (!cur || !prev)
        throw core::Error(InvalidValue(text, rowId, table));
    return AmountLiteral{*cur, *prev};
}

// A "$amount" literal of the cash flow; nullopt when text is not one; throws when it does not
// read as a number.
std::optional<double> ReadSingleLiteral(const std::string& text, const std::string& rowId,
                                        const std::string& table) {
    if (text.empty() || text[0] != '$')
        return std::nullopt;
    const auto v = LiteralPart(text.substr(1), kMaxCashFlowLiteral);
    if (!v)
        throw core::Error(InvalidValue(text, rowId, table));
    return v;
}

// One definition row: its fields by lower-case name.
using DefinitionRow = std::map<std::string, std::string>;

std::string DefField(const DefinitionRow& r, const char* name) {
    const auto it = r.find(core::LowerCase(name));
    return it == r.end() ? std::string() : it->second;
}

std::string TableAccessError(const std::string& table) {
    return "Грешка при опит за достъп до таблицата " + table;
}

// The definition rows in the order of RowId (a table without it: its stored order).
std::vector<DefinitionRow> ReadDefinitionRows(data::Session& db, const std::string& table) {
    if (!IsDefinitionTableName(db, table))
        throw core::Error(TableAccessError(table));
    std::vector<DefinitionRow> rows;
    try {
        auto st = db.Db().Prepare("SELECT * FROM " + db.QualifiedName("DBSys", table) +
                                  " ORDER BY RowId");
        while (st.Step()) {
            DefinitionRow r;
            for (int i = 0; i < st.ColumnCount(); ++i)
                r[core::LowerCase(st.ColumnName(i))] = st.ColumnIsNull(i) ? "" : st.ColumnText(i);
            rows.push_back(std::move(r));
        }
    } catch (const data::DatabaseError&) {
        throw core::Error(TableAccessError(table));
    }
    if (rows.empty())
        throw core::Error(TableAccessError(table));
    return rows;
}

std::string DefinitionRowId(const DefinitionRow& r, std::size_t index) {
    const std::string id = DefField(r, "RowId");
    return id.empty() ? std::to_string(index + 1) : id;
}

std::string StatementBranch(data::Session& db, const std::string& branch) {
    if (!IsSettingOn(StatementSetting(db, 4, 802, 700, 15)))
        return "*";
    const std::string b = core::Trim(branch);
    const bool valid =
        !b.empty() && b.size() <= kMaxBranchLength &&
        b.find_first_not_of("*0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
            std::string::npos;
    if (!valid)
        throw core::Error("Невалиден клон: " + branch);
    return b;
}

std::unique_ptr<data::MemTable> StatementResult(data::Session& db, const char* structure) {
    std::unique_ptr<data::MemTable> t;
    if (!data::CreateClientDataSetFromTable(db, t, structure, true) || !t)
        throw core::Error(TableAccessError(structure));
    t->Open();
    t->SetIndexFieldNames("RowId");
    return t;
}

// The six running amounts of a balance-sheet side: current, corrective, balance value and
// the same three of the preceding year. A liability side has no corrective.
constexpr std::array<const char*, 6> kAssetFields = {"AOtchSt", "AKor",    "ABalSt",
                                                     "APrgSt",  "APrgKor", "APrG"};
constexpr std::array<const char*, 6> kLiabilityFields = {"POtchSt", nullptr, "PBalSt",
                                                         "PPrgSt",  nullptr, "PPrG"};

double SideAmount(data::DataSet& t, const char* field) {
    return field ? t.FieldByName(field).AsFloat() : 0.0;
}

} // namespace

// ---------------------------------------------------------------- expressions

struct StatementExprs::Impl {
    Impl(data::Session& d, std::string b, Decimals dec)
        : db(d), branch(std::move(b)), source(d, 0, dec.Amount, dec.Quantity) {}
    data::Session& db;
    std::string branch;
    SessionExprSource source;
    bool keepCase = false;
    std::map<std::string, std::optional<std::string>> correctives;

    double Item(const std::string& item, int month, int year) {
        if (item.empty())
            return 0;
        const auto e = ParseAccountExpr(keepCase ? item : core::UpperCase(item), false);
        if (!e)
            return 0;
        return source.RoundBalance(false, EvaluateAccountExpr(*e, month, year, source));
    }

    const std::optional<std::string>& CorrectiveOf(const std::string& account) {
        auto it = correctives.find(account);
        if (it != correctives.end())
            return it->second;
        const data::Value v =
            db.Db().QueryValue("SELECT Korektiv FROM DBSys.SKor WHERE SmStr = ?", {account});
        std::optional<std::string> k;
        if (!v.IsNull())
            k = v.AsString();
        return correctives.emplace(account, std::move(k)).first->second;
    }
};

StatementExprs::StatementExprs(data::Session& db, std::string branch)
    : impl_(std::make_unique<Impl>(db, std::move(branch), ReadDecimals(db))) {
    impl_->keepCase = IsSettingOn(StatementSetting(db, 1, 380, 3712, 9));
}

StatementExprs::~StatementExprs() = default;

double StatementExprs::Sum(const std::string& list, int month, int year) {
    if (list.empty())
        return 0;
    double sum = 0;
    for (const auto& item : SplitTotalList(core::StringReplace(list, "KLON", impl_->branch)))
        sum += impl_->Item(item, month, year);
    return sum;
}

double StatementExprs::Corrective(const std::string& list, int month, int year) {
    if (list.empty())
        return 0;
    double sum = 0;
    for (const auto& raw : SplitTotalList(core::StringReplace(list, "KLON", impl_->branch))) {
        const std::string item = impl_->keepCase ? raw : core::UpperCase(raw);
        const auto start = item.find_first_not_of("#-@DGKMNS");
        if (start == std::string::npos)
            continue;
        const auto& korektiv = impl_->CorrectiveOf(item.substr(start));
        if (!korektiv)
            continue;
        const std::string& k = *korektiv;
        if (!k.empty() && (k[0] == 'c' || k[0] == 'C')) {
            const std::string factor = k.substr(1);
            if (!IsCoefficient(factor))
                continue;
            sum += impl_->source.RoundBalance(false, impl_->Item(raw, month, year) *
                                                         std::strtod(factor.c_str(), nullptr));
        } else {
            sum += impl_->source.RoundBalance(false, Sum(k, month, year));
        }
    }
    return sum;
}

// ---------------------------------------------------------------- totals

int TotalListSign(std::string_view list, std::string_view id, bool& matched) {
    int sign = 0;
    for (const auto& entry : SplitTotalList(std::string(list))) {
        const bool minus = !entry.empty() && entry[0] == '-';
        const std::string_view name = std::string_view(entry).substr(minus ? 1 : 0);
        if (!entry.empty() && name == id) {
            matched = true;
            sign += minus ? -1 : 1;
        }
    }
    return sign;
}

void SumIntoTotalRowInSection(data::DataSet& table, const std::string& listField,
                              const std::string& id, const std::string& amountField, int section) {
    const auto here = table.GetBookmark();
    double total = table.FieldByName(amountField).AsFloat();
    bool matched = false;
    for (table.First(); !table.Eof(); table.Next()) {
        if (section > 0 && table.FieldByName("P16").AsFloat() != section)
            continue;
        const int sign = TotalListSign(table.FieldByName(listField).AsString(), id, matched);
        total += sign * table.FieldByName(amountField).AsFloat();
    }
    table.GotoBookmark(here);
    if (!matched)
        return;
    table.Edit();
    table.FieldByName(amountField).SetAsFloat(total);
    table.Post();
}

void SumIntoTotalRow(data::DataSet& table, const std::string& listField, const std::string& id,
                     const std::string& amountField) {
    SumIntoTotalRowInSection(table, listField, id, amountField, 0);
}

void SumIntoBalanceTotal(data::DataSet& result, char side, const std::string& id) {
    const auto& target = side == 'A' ? kAssetFields : kLiabilityFields;
    const auto here = result.GetBookmark();
    std::array<double, 6> totals{};
    for (std::size_t i = 0; i < totals.size(); ++i)
        totals[i] = SideAmount(result, target[i]);
    bool matched = false;
    for (const char list : {'A', 'P'}) {
        const auto& source = list == 'A' ? kAssetFields : kLiabilityFields;
        // From the other side only the current amount and the balance value are taken.
        const bool sameSide = list == side;
        for (result.First(); !result.Eof(); result.Next()) {
            const int sign = TotalListSign(
                result.FieldByName(list == 'A' ? "AInSum" : "PInSum").AsString(), id, matched);
            if (sign == 0)
                continue;
            for (std::size_t i = 0; i < totals.size(); ++i)
                if (sameSide || i == 0 || i == 2)
                    totals[i] += sign * SideAmount(result, source[i]);
        }
    }
    result.GotoBookmark(here);
    if (!matched)
        return;
    result.Edit();
    for (std::size_t i = 0; i < totals.size(); ++i)
        if (target[i])
            result.FieldByName(target[i]).SetAsFloat(totals[i]);
    result.Post();
}

void SumIntoIncomeTotal(data::DataSet& result, char side, const std::string& id) {
    const char* cur = side == 'R' ? "RTekG" : "PTekG";
    const char* prev = side == 'R' ? "RPrG" : "PPrG";
    const auto here = result.GetBookmark();
    double totalCur = result.FieldByName(cur).AsFloat();
    double totalPrev = result.FieldByName(prev).AsFloat();
    bool matched = false;
    for (result.First(); !result.Eof(); result.Next()) {
        const int r = TotalListSign(result.FieldByName("RInSum").AsString(), id, matched);
        const int p = TotalListSign(result.FieldByName("PInSum").AsString(), id, matched);
        totalCur +=
            r * result.FieldByName("RTekG").AsFloat() + p * result.FieldByName("PTekG").AsFloat();
        totalPrev +=
            r * result.FieldByName("RPrG").AsFloat() + p * result.FieldByName("PPrG").AsFloat();
    }
    result.GotoBookmark(here);
    if (!matched)
        return;
    result.Edit();
    result.FieldByName(cur).SetAsFloat(totalCur);
    result.FieldByName(prev).SetAsFloat(totalPrev);
    result.Post();
}

bool IsDefinitionTableNameText(const std::string& name) {
    if (name.empty() || name.size() > kMaxTableNameLength)
        return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

bool IsDefinitionTableName(data::Session& db, const std::string& name) {
    return IsDefinitionTableNameText(name) && db.TableExists("DBSys", name);
}

// ---------------------------------------------------------------- the builds

std::unique_ptr<data::MemTable> BuildBalanceSheet(data::Session& db, const BalanceSheetRequest& r,
                                                  std::string& Title) {
    const int year = StatementYear(r.Year);
    std::string table;
    Title.clear();
    if (r.SettingIndex < 1) {
        table = StatementSetting(db, 4, 802, 700, 16);
        if (table.empty())
            table = "balansF";
    } else {
        auto st = db.Db().Prepare("SELECT TbName, Title FROM DBSys.BalNastr ORDER BY rowid "
                                  "LIMIT 1 OFFSET ?");
        st.Bind({data::Value(r.SettingIndex - 1)});
        if (!st.Step())
            throw core::Error(TableAccessError("BalNastr"));
        table = core::Trim(st.ColumnText(0));
        Title = st.ColumnText(1);
    }
    const auto defs = ReadDefinitionRows(db, table);
    auto result = StatementResult(db, "SBalSt");
    StatementExprs exprs(db, StatementBranch(db, r.Branch));
    const char* aText = r.Language == 2 ? "AEngRazd" : r.Language == 3 ? "AAltRazd" : "ARazd";
    const char* pText = r.Language == 2 ? "PEngRazd" : r.Language == 3 ? "PAltRazd" : "PRazd";

    for (int pass = 0; pass < 2; ++pass) {
        result->First();
        for (std::size_t i = 0; i < defs.size(); ++i) {
            const DefinitionRow& d = defs[i];
            const std::string aExpr = DefField(d, "AOtchSt"), pExpr = DefField(d, "POtchSt");
            const auto aLit = ReadAmountLiteral(aExpr, DefinitionRowId(d, i), table);
            const auto pLit = ReadAmountLiteral(pExpr, DefinitionRowId(d, i), table);
            if (pass == 0) {
                result->Append();
                result->FieldByName("RowId").SetAsInteger(static_cast<std::int64_t>(i + 1));
                result->FieldByName("ARazd").SetAsString(DefField(d, aText));
                result->FieldByName("PRazd").SetAsString(DefField(d, pText));
            } else {
                result->Edit();
            }
            result->FieldByName("AInSum").SetAsString(DefField(d, "AInSum"));
            result->FieldByName("PInSum").SetAsString(DefField(d, "PInSum"));
            bool ok = true;
            std::array<double, 6> a{};
            std::array<double, 2> p{};
            try {
                if (aLit) {
                    a = {aLit->Current, 0, aLit->Current, aLit->Preceding, 0, aLit->Preceding};
                } else {
                    a[0] = exprs.Sum(aExpr, r.Month, year);
                    a[1] = exprs.Corrective(aExpr, r.Month, year);
                    a[3] = exprs.Sum(aExpr, 12, year - 1);
                    a[4] = exprs.Corrective(aExpr, 12, year - 1);
                    a[2] = a[0] + a[1];
                    a[5] = a[3] + a[4];
                }
                if (pLit)
                    p = {pLit->Current, pLit->Preceding};
                else
                    p = {exprs.Sum(pExpr, r.Month, year), exprs.Sum(pExpr, 12, year - 1)};
            } catch (const core::Error&) {
                ok = false;
            }
            const std::array<double, 6> pv{p[0], 0, p[0], p[1], 0, p[1]};
            for (std::size_t k = 0; k < kAssetFields.size(); ++k) {
                data::Field& af = result->FieldByName(kAssetFields[k]);
                ok ? af.SetAsFloat(a[k]) : af.Clear();
                if (kLiabilityFields[k]) {
                    data::Field& pf = result->FieldByName(kLiabilityFields[k]);
                    ok ? pf.SetAsFloat(pv[k]) : pf.Clear();
                }
            }
            result->Post();
            if (ok && !core::Trim(DefField(d, "AId")).empty())
                SumIntoBalanceTotal(*result, 'A', DefField(d, "AId"));
            if (ok && !core::Trim(DefField(d, "PId")).empty())
                SumIntoBalanceTotal(*result, 'P', DefField(d, "PId"));
            if (pass == 1)
                result->Next();
        }
    }
    result->First();
    return result;
}

std::unique_ptr<data::MemTable> BuildIncomeStatement(data::Session& db,
                                                     const IncomeStatementRequest& r) {
    const int year = StatementYear(r.Year);
    std::string table = core::Trim(r.TableName);
    if (table.empty())
        table = StatementSetting(db, 4, 802, 700, 17);
    if (table.empty())
        table = "OtchF";
    const auto defs = ReadDefinitionRows(db, table);
    auto result = StatementResult(db, "SOtchSt");
    StatementExprs exprs(db, StatementBranch(db, r.Branch));
    const char* rText = r.Language == 2 ? "RImeENG" : r.Language == 3 ? "RImeALT" : "RIme";
    const char* pText = r.Language == 2 ? "PImeENG" : r.Language == 3 ? "PImeALT" : "PIme";

    for (int pass = 0; pass < 2; ++pass) {
        result->First();
        for (std::size_t i = 0; i < defs.size(); ++i) {
            const DefinitionRow& d = defs[i];
            const std::string rExpr = DefField(d, "RTekG"), pExpr = DefField(d, "PTekG");
            // Evaluated before the row is touched: an error ends the build.
            const double rCur = exprs.Sum(rExpr, r.Month, year);
            const double rPrev = exprs.Sum(rExpr, r.Month, year - 1);
            const double pCur = exprs.Sum(pExpr, r.Month, year);
            const double pPrev = exprs.Sum(pExpr, r.Month, year - 1);
            if (pass == 0) {
                result->Append();
                result->FieldByName("RowId").SetAsInteger(static_cast<std::int64_t>(i + 1));
                result->FieldByName("RIme").SetAsString(DefField(d, rText));
                result->FieldByName("PIme").SetAsString(DefField(d, pText));
            } else {
                result->Edit();
            }
            result->FieldByName("RTekG").SetAsFloat(rCur);
            result->FieldByName("RInSum").SetAsString(DefField(d, "RInSum"));
            result->FieldByName("RPrG").SetAsFloat(rPrev);
            result->FieldByName("PTekG").SetAsFloat(pCur);
            result->FieldByName("PInSum").SetAsString(DefField(d, "PInSum"));
            result->FieldByName("PPrG").SetAsFloat(pPrev);
            result->Post();
            if (!core::Trim(DefField(d, "RId")).empty())
                SumIntoIncomeTotal(*result, 'R', DefField(d, "RId"));
            if (!core::Trim(DefField(d, "PId")).empty())
                SumIntoIncomeTotal(*result, 'P', DefField(d, "PId"));
            if (pass == 1)
                result->Next();
        }
    }
    result->First();
    return result;
}

std::unique_ptr<data::MemTable> BuildCashFlowStatement(data::Session& db,
                                                       const CashFlowRequest& r) {
    const int year = StatementYear(r.Year);
    const bool current = r.Kind == 1;
    std::string table =
        current ? StatementSetting(db, 4, 802, 822, 1) : StatementSetting(db, 4, 802, 700, 18);
    if (table.empty())
        throw core::Error(TableAccessError(current ? "OtchPP_New" : "OtchPPF"));
    const auto defs = ReadDefinitionRows(db, table);
    auto result = StatementResult(db, current ? "SOtchPPSt_NEW" : "SOtchPPSt");
    StatementExprs exprs(db, StatementBranch(db, r.Branch));
    static const std::vector<std::string> kCurrentFields = {"TP_IN", "TP_OUT", "PP_IN", "PP_OUT"};
    static const std::vector<std::string> kOlderFields = {"TekG", "PrG"};
    const auto& fields = current ? kCurrentFields : kOlderFields;

    for (int pass = 0; pass < 2; ++pass) {
        result->First();
        for (std::size_t i = 0; i < defs.size(); ++i) {
            const DefinitionRow& d = defs[i];
            const std::string rowId = DefinitionRowId(d, i);
            std::vector<double> v;
            if (current) {
                const std::string in = DefField(d, "TP_IN"), out = DefField(d, "TP_OUT");
                const auto inLit = ReadSingleLiteral(in, rowId, table);
                const auto outLit = ReadSingleLiteral(out, rowId, table);
                const auto prevInLit = ReadSingleLiteral(DefField(d, "PP_IN"), rowId, table);
                const auto prevOutLit = ReadSingleLiteral(DefField(d, "PP_OUT"), rowId, table);
                // A literal of the current year has no preceding-year list of its own.
                v = {inLit ? *inLit : exprs.Sum(in, r.Month, year),
                     outLit ? *outLit : exprs.Sum(out, r.Month, year),
                     prevInLit ? *prevInLit
                     : inLit   ? 0.0
                               : exprs.Sum(in, r.Month, year - 1),
                     prevOutLit ? *prevOutLit
                     : outLit   ? 0.0
                                : exprs.Sum(out, r.Month, year - 1)};
            } else {
                const std::string list = DefField(d, "TekG");
                v = {exprs.Sum(list, r.Month, year), exprs.Sum(list, r.Month, year - 1)};
            }
            if (pass == 0) {
                result->Append();
                result->FieldByName("RowId").SetAsInteger(static_cast<std::int64_t>(i + 1));
                result->FieldByName("IPotok").SetAsString(DefField(d, "IPotok"));
            } else {
                result->Edit();
            }
            for (std::size_t k = 0; k < fields.size(); ++k)
                result->FieldByName(fields[k]).SetAsFloat(v[k]);
            result->FieldByName("OInSum").SetAsString(DefField(d, "OInSum"));
            result->Post();
            const std::string id = DefField(d, "OId");
            if (!core::Trim(id).empty())
                for (const auto& f : fields)
                    SumIntoTotalRow(*result, "OInSum", id, f);
            if (pass == 1)
                result->Next();
        }
    }
    result->First();
    return result;
}

std::unique_ptr<data::MemTable> BuildUnitResults(data::Session& db, const UnitResultsRequest& r) {
    const int year = StatementYear(r.Year);
    const std::string unit = core::Trim(r.Unit);
    if (unit.empty() || unit.size() > kMaxBranchLength ||
        db.Db().QueryValue("SELECT COUNT(*) FROM DBKart.Zvena WHERE Id = ?", {unit}).AsInteger() ==
            0)
        throw core::Error("Няма такова звено: " + r.Unit);
    const std::string table = core::Trim(r.TableName);
    const auto defs = ReadDefinitionRows(db, table);
    auto result = StatementResult(db, "SOtchSt");
    StatementExprs exprs(db, "*");
    std::map<std::string, std::string> accounts;
    const auto unitList = [&](const std::string& list) {
        return ApplyDepartmentRule(list, "Z", unit, [&](const std::string& head) {
            auto it = accounts.find(head);
            if (it == accounts.end()) {
                const data::Value v = db.Db().QueryValue(
                    "SELECT SmetkaZ FROM DBKart.SmPoZvena WHERE Smetka = ? AND Zveno = ?",
                    {head, unit});
                it = accounts.emplace(head, v.IsNull() ? std::string() : core::Trim(v.AsString()))
                         .first;
            }
            return it->second;
        });
    };

    for (int pass = 0; pass < 2; ++pass) {
        result->First();
        for (std::size_t i = 0; i < defs.size(); ++i) {
            const DefinitionRow& d = defs[i];
            const double rCur = exprs.Sum(unitList(DefField(d, "RTekG")), r.Month, year);
            const double pCur = exprs.Sum(unitList(DefField(d, "PTekG")), r.Month, year);
            if (pass == 0) {
                result->Append();
                result->FieldByName("RowId").SetAsInteger(static_cast<std::int64_t>(i + 1));
                result->FieldByName("RIme").SetAsString(DefField(d, "RIme"));
                result->FieldByName("PIme").SetAsString(DefField(d, "PIme"));
            } else {
                result->Edit();
            }
            result->FieldByName("RTekG").SetAsFloat(rCur);
            result->FieldByName("RInSum").SetAsString(DefField(d, "RInSum"));
            result->FieldByName("PTekG").SetAsFloat(pCur);
            result->FieldByName("PInSum").SetAsString(DefField(d, "PInSum"));
            result->Post();
            if (!core::Trim(DefField(d, "RId")).empty())
                SumIntoIncomeTotal(*result, 'R', DefField(d, "RId"));
            if (!core::Trim(DefField(d, "PId")).empty())
                SumIntoIncomeTotal(*result, 'P', DefField(d, "PId"));
            if (pass == 1)
                result->Next();
        }
    }
    result->First();
    return result;
}

namespace {

// An annex kind: the columns evaluated from their lists, those computed from the row and the
// last column the totals add (P1..TotalsTo).
struct AnnexKind {
    std::vector<int> Evaluated;
    int TotalsTo;
};

const AnnexKind& AnnexKindOf(int kind) {
    static const std::map<int, AnnexKind> kinds = {
        {1, {{1, 2, 3, 5, 6, 8, 9, 10, 12, 13, 16}, 16}},
        {2, {{1, 2, 3, 4}, 4}},
        {3, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10}},
        {4, {{1, 2, 3, 4, 5, 6}, 7}},
        {5, {{1, 2}, 2}},
        {6, {{1}, 1}},
        {7, {{1}, 1}},
        {8, {{1, 2, 3}, 3}},
        {9, {{1, 2, 3, 4}, 4}},
    };
    const auto it = kinds.find(kind);
    if (it == kinds.end())
        throw core::Error("Невалиден вид на справката: " + std::to_string(kind));
    return it->second;
}

void ComputeAnnexColumns(int kind, std::array<double, 17>& p) {
    if (kind == 1) {
        p[4] = p[1] + p[2] - p[3];
        p[7] = p[4] + p[5] - p[6];
        p[11] = p[8] + p[9] - p[10];
        p[14] = p[11] + p[12] - p[13];
        p[15] = p[7] - p[14];
    } else if (kind == 4) {
        p[7] = p[4] + p[5] - p[6];
    }
}

std::string AnnexColumn(int n) {
    return "P" + std::to_string(n);
}

} // namespace

std::unique_ptr<data::MemTable> BuildAnnex(data::Session& db, const AnnexRequest& r) {
    const AnnexKind& kind = AnnexKindOf(r.Kind);
    const int year = StatementYear(r.Year);
    const std::string table = core::Trim(r.TableName);
    const auto defs = ReadDefinitionRows(db, table);
    auto result = StatementResult(db, "SOtcheti");
    StatementExprs exprs(db, StatementBranch(db, r.Branch));
    const char* text = r.Language == 2 ? "PokGB" : r.Language == 3 ? "PokAlt" : "Pok";
    const std::vector<int> sections =
        r.Kind == 9 ? std::vector<int>{9, 10, 11} : std::vector<int>{r.Kind};
    std::int64_t rowId = 0;
    for (const int section : sections) {
        for (const DefinitionRow& d : defs) {
            if (core::Trim(DefField(d, "VidSp")) != std::to_string(section))
                continue;
            std::array<double, 17> p{};
            for (const int n : kind.Evaluated)
                p[static_cast<std::size_t>(n)] =
                    exprs.Sum(DefField(d, AnnexColumn(n).c_str()), r.Month, year);
            ComputeAnnexColumns(r.Kind, p);
            if (r.Units == 1)
                for (auto& v : p)
                    v = std::nearbyint(v / 1000.0); // a half to the even number
            if (r.Kind == 9)
                p[16] = section;
            result->Append();
            result->FieldByName("RowId").SetAsInteger(++rowId);
            result->FieldByName("Pokazatel").SetAsString(DefField(d, text));
            for (int n = 1; n <= 16; ++n)
                result->FieldByName(AnnexColumn(n)).SetAsFloat(p[static_cast<std::size_t>(n)]);
            result->FieldByName("RInSum").SetAsString(DefField(d, "RInSum"));
            result->Post();
            const std::string id = DefField(d, "RId");
            if (core::Trim(id).empty())
                continue;
            for (int n = 1; n <= kind.TotalsTo; ++n)
                SumIntoTotalRowInSection(*result, "RInSum", id, AnnexColumn(n),
                                         r.Kind == 9 ? section : 0);
        }
    }
    result->First();
    return result;
}

} // namespace ledger
