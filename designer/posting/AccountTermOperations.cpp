// The server operations of account terms: one term, every term of a report with the sets
// shared, the description of a term and its expansion over the chart of accounts.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "designer/posting/AccountTerm.h"
#include "designer/posting/AccountTermCalc.h"
#include "designer/posting/DesignerOperations.h"
#include "designer/posting/FormulaTerms.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"

namespace designer {

namespace {

// The chart's rows matching one mask; more than this many is refused.
constexpr std::size_t kMaxExpandedAccounts = 5000;
// Compared with size(), so the limit is in bytes; a mask of exactly 50 bytes passes.
constexpr std::size_t kMaxMaskChars = 50;

// Throws instead of filling a Failure text. The operations call it ahead of their try blocks, so
// the error leaves the operation as an exception.
void RefuseUnreadable() {
    throw core::Error("Невалидни параметри на справката!");
}

// Each date is tested alone against 1900-01-01 up to the end of 9999-12-31. The upper bound is the
// following day, exclusive, so a time of day on the last date still passes.
void CheckTermDates(core::DateTime from, core::DateTime to) {
    const core::DateTime first = core::EncodeDate(1900, 1, 1);
    const core::DateTime last = core::EncodeDate(9999, 12, 31);
    // NaN compares false with both bounds and would slip through them, hence the isfinite test
    // first.
    for (const core::DateTime d : {from, to})
        if (!std::isfinite(d.value) || d < first || d >= core::DateTime(last.value + 1))
            RefuseUnreadable();
}

// The options keep the bare pointer, so the cache must outlive the calls that use them. With
// nullptr a term builds its set for itself, and a prefetch does nothing.
TermCalcOptions TermOptions(std::int32_t belS, bool minus, TermSetCache* sets) {
    TermCalcOptions o;
    o.BelS = belS;
    o.HyphensAllowed = minus;
    o.Sets = sets;
    return o;
}

// Returns true with 0 for a term that does not parse, because CalcAccountTerm answers 0 there;
// false means that the calculation threw. Errors of the reader, date and size checks are raised
// before the try and reach the caller as exceptions.
bool GS_CalcTerm(const server::CallContext&, server::FirmSession& firm, const std::string& Term,
                 const core::DateTime& DataB, const core::DateTime& DataE, const std::int32_t& BelS,
                 const bool& Minus, double& Value, std::string& Failure) {
    Value = 0;
    Failure.clear();
    CheckReportReader(firm);
    CheckTermDates(DataB, DataE);
    CheckTermSize(Term);
    try {
        // A single term has no other to share a set with, so no cache is passed.
        Value = CalcAccountTerm(firm.Data(), Term, DataB, DataE, TermOptions(BelS, Minus, nullptr));
    } catch (const std::exception& e) {
        Value = 0;
        firm.Log("GS_CalcTerm", e.what());
        Failure = data::UserErrorText(e);
        return false;
    }
    return true;
}

// The value of a label term (":Label:c:r:caption") stored for the contract; nothing when the
// contract has none or it is no number.
std::optional<double> ContractLabelValue(data::Session& db, int id, const std::string& contract,
                                         const std::string& term) {
    // The leading colon makes parts[0] empty and parts[1] the word Label. ":Label:3:7:Total"
    // therefore gives parts[2] = "3" and parts[3] = "7", and the row is looked up under CLL "3:7".
    // A colon inside the caption just adds later parts.
    const std::vector<std::string> parts = core::Split(term, ':');
    if (parts.size() < 4)
        return std::nullopt;
    auto st = db.Db().Prepare("SELECT Stoinost FROM DBStruct.GS_Label WHERE ID_Spr = ?1 AND "
                              "DOGOVOR = ?2 AND CLL = ?3");
    st.Bind({data::Value(id), data::Value(contract), data::Value(parts[2] + ":" + parts[3])});
    if (!st.Step())
        return std::nullopt;
    // The stored text is read with a dot as decimal separator, whatever the regional settings;
    // text that is no number gives nothing, as a missing row does.
    return core::TryStrToFloat(core::Trim(st.ColumnText(0)), core::DotFormatSettings());
}

// Reads the stored terms of the report, prefetches the sets they can share, then values them one
// by one in Str order. The stream goes into Rows only after the last term, so one failing term
// leaves Rows empty and its text in FailedTerm.
bool GS_CALCSM(const server::CallContext&, server::FirmSession& firm, const std::int32_t& ID,
               const core::DateTime& DataB, const core::DateTime& DataE, const std::int32_t&,
               const std::string& Contract, const std::int32_t& BelS, const bool& Minus,
               data::Bytes& Rows, std::string& FailedTerm, std::string& Failure) {
    Rows.clear();
    FailedTerm.clear();
    Failure.clear();
    CheckReportReader(firm);
    if (ID < 0 || ID > kMaxReportNumber)
        RefuseUnreadable();
    CheckTermDates(DataB, DataE);
    data::Session& db = firm.Data();
    std::vector<std::string> terms;
    {
        // The inner block ends the statement's life before the same session is queried for sets
        // and label values.
        auto st = db.Db().Prepare("SELECT Str FROM DBStruct.GS_Poleta WHERE ID_Spr = ?1 AND "
                                  "Vid IN ('SSM', 'Label') ORDER BY Str");
        st.Bind({data::Value(ID)});
        while (st.Step())
            terms.push_back(st.ColumnText(0));
    }
    data::DataSetStreamWriter out(
        {{"STR", data::FieldType::String, 250}, {"Stoinost", data::FieldType::Float}});
    // Lives for this call alone. The key of a set leaves out the sign of a term, so two terms that
    // differ just in sign read the ledger once.
    TermSetCache sets;
    const TermCalcOptions options = TermOptions(BelS, Minus, &sets);
    // With a contract given, label terms take their value from GS_Label and need no set, so they
    // are kept out of the prefetch. Without one they are calculated like the others.
    std::vector<std::string> calculated;
    for (const auto& term : terms)
        if (Contract.empty() || !IsLabelToken(term))
            calculated.push_back(term);
    // Fills the cache and reports nothing: a term whose grouped read failed is read again in the
    // loop below, where its error is caught and named.
    PrefetchAccountTerms(db, calculated, DataB, DataE, options);
    for (const auto& term : terms) {
        double value = 0;
        if (!Contract.empty() && IsLabelToken(term)) {
            // A label without a stored number gets no row at all, while an invalid account term
            // gets a row with 0.
            if (const std::optional<double> label = ContractLabelValue(db, ID, Contract, term))
                out.AddRow({data::Value(term), data::Value(*label)});
            continue;
        }
        try {
            value = CalcAccountTerm(db, term, DataB, DataE, options);
        } catch (const std::exception& e) {
            FailedTerm = term;
            firm.Log("GS_CALCSM", e.what());
            Failure = data::UserErrorText(e);
            return false;
        }
        out.AddRow({data::Value(term), data::Value(value)});
    }
    Rows = out.Finish({});
    return true;
}

// An unknown account gives an empty name, the same result as an account stored without text.
std::string AccountName(data::Session& db, const std::string& account) {
    auto st = db.Db().Prepare("SELECT Ms_Text FROM DBPelva.Ms WHERE Ms_id = ?1");
    st.Bind({data::Value(account)});
    return st.Step() ? st.ColumnText(0) : std::string();
}

// False means that the term does not parse; the four outputs are then empty. A valid term succeeds
// even when the chart lacks its account, leaving just the name empty.
bool GS_DescribeTerm(const server::CallContext&, server::FirmSession& firm, const std::string& Term,
                     std::string& Account, std::string& AccountNameOut, std::string& Correspondent,
                     std::string& CorrespondentName) {
    Account.clear();
    AccountNameOut.clear();
    Correspondent.clear();
    CorrespondentName.clear();
    CheckReportReader(firm);
    CheckTermSize(Term);
    const AccountTerm term = ParseTermForDescription(Term);
    if (!term.Valid())
        return false;
    Account = term.AccountPath;
    Correspondent = term.CorrespondentPath;
    // The whole path is compared with Ms_id, so a path with further parts has a name only if the
    // chart holds a row under that full text.
    AccountNameOut = AccountName(firm.Data(), Account);
    if (!Correspondent.empty())
        CorrespondentName = AccountName(firm.Data(), Correspondent);
    return true;
}

struct ChartRow {
    std::string Id, Text;
};

// The mask is a LIKE pattern: "40%" matches each id starting with 40, and "_" stands for one
// character.
std::vector<ChartRow> MatchingAccounts(data::Session& db, const std::string& mask) {
    std::vector<ChartRow> rows;
    auto st = db.Db().Prepare("SELECT Ms_id, Ms_Text FROM DBPelva.Ms WHERE Ms_id LIKE ?1 "
                              "ORDER BY Ms_id");
    st.Bind({data::Value(mask)});
    while (st.Step()) {
        // Tested before the row is added, so exactly 5000 rows pass and the next one throws. The
        // list is refused rather than cut short.
        if (rows.size() == kMaxExpandedAccounts)
            throw core::Error("Твърде много сметки отговарят на " + mask);
        rows.push_back({st.ColumnText(0), st.ColumnText(1)});
    }
    return rows;
}

// An empty search text must return early: find would report it at position 0 and the replacement
// would be put in front of the text.
std::string ReplaceFirst(const std::string& text, const std::string& what, const std::string& by) {
    const auto at = text.find(what);
    if (what.empty() || at == std::string::npos)
        return text;
    return text.substr(0, at) + by + text.substr(at + what.size());
}

// Puts each matching account, combined with each matching correspondent if that mask is given, in
// place of the masks in the term and calculates the result. Rows is filled after the last
// combination, so a failure on the way returns none of them.
bool GS_ExpandTerm(const server::CallContext&, server::FirmSession& firm, const std::string& Term,
                   const std::string& AccountMask, const std::string& CorrespondentMask,
                   const core::DateTime& DataB, const core::DateTime& DataE,
                   const std::int32_t& BelS, const bool& Minus, data::Bytes& Rows,
                   std::string& Failure) {
    Rows.clear();
    Failure.clear();
    CheckReportReader(firm);
    CheckTermDates(DataB, DataE);
    CheckTermSize(Term);
    if (AccountMask.size() > kMaxMaskChars || CorrespondentMask.size() > kMaxMaskChars)
        RefuseUnreadable();
    data::DataSetStreamWriter out({{"Term", data::FieldType::String, 250},
                                   {"Name", data::FieldType::String, 100},
                                   {"Value", data::FieldType::String, 30}});
    // Without masks there is nothing to expand: the answer is a stream with its columns and no
    // rows, and the chart is not read.
    if (AccountMask.empty() && CorrespondentMask.empty()) {
        Rows = out.Finish({});
        return true;
    }
    data::Session& db = firm.Data();
    const auto accounts = MatchingAccounts(db, AccountMask);
    // An empty list has two causes: no mask, handled by the first branch of the loop, or a mask
    // that matches nothing, which yields no rows.
    const auto kors = CorrespondentMask.empty() ? std::vector<ChartRow>{}
                                                : MatchingAccounts(db, CorrespondentMask);
    TermSetCache sets;
    const TermCalcOptions options = TermOptions(BelS, Minus, &sets);
    auto add = [&](const std::string& term, const std::string& name) {
        const double value = CalcAccountTerm(db, term, DataB, DataE, options);
        out.AddRow({data::Value(term), data::Value(name),
                    data::Value(core::FloatToStr(value, core::FormatSettings{}))});
    };
    try {
        for (const auto& a : accounts) {
            if (CorrespondentMask.empty()) {
                add(ReplaceFirst(Term, AccountMask, a.Id), a.Text);
                continue;
            }
            for (const auto& k : kors) {
                if (AccountMask != CorrespondentMask) {
                    add(ReplaceFirst(ReplaceFirst(Term, AccountMask, a.Id), CorrespondentMask,
                                     k.Id),
                        a.Text);
                } else {
                    // Equal masks cannot be told apart by their text, so the term is cut at its
                    // first colon and each side gets its own replacement. "40%:40%" with accounts
                    // 401 and 402 becomes "401" + ":402".
                    const auto colon = Term.find(':');
                    const std::string left = Term.substr(0, colon);
                    const std::string right =
                        colon == std::string::npos ? std::string() : Term.substr(colon);
                    add(ReplaceFirst(left, AccountMask, a.Id) +
                            ReplaceFirst(right, CorrespondentMask, k.Id),
                        a.Text);
                }
            }
        }
    } catch (const std::exception& e) {
        firm.Log("GS_ExpandTerm", e.what());
        Failure = data::UserErrorText(e);
        return false;
    }
    Rows = out.Finish({});
    return true;
}

} // namespace

// GS_DescribeTerm is registered without a feature list; its check is the CheckReportReader call in
// its body.
void RegisterAccountTermOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::GS_CalcTerm>(
        &GS_CalcTerm, server::RightsOfFeatures({"OpenReportViewer", "OpenContractReportViewer"}));
    registry.Register<op::GS_CALCSM>(
        &GS_CALCSM, server::RightsOfFeatures({"OpenReportViewer", "OpenContractReportViewer"}));
    registry.Register<op::GS_DescribeTerm>(&GS_DescribeTerm);
    registry.Register<op::GS_ExpandTerm>(
        &GS_ExpandTerm, server::RightsOfFeatures({"OpenReportViewer", "OpenContractReportViewer"}));
}

} // namespace designer
