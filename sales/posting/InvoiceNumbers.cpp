// The sales invoices' counter kept without gaps.
#include "sales/posting/InvoiceNumbers.h"

#include <algorithm>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingTypes.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace sales {

namespace {

// A NULL value reads as an empty text, so callers cannot tell an unset setting from an empty one.
std::string FirmSetting(data::Session& db, int vidRab, int subRab, int nomer, int kind) {
    const auto v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = "
                                      "? AND Nomer = ? AND VidNastr = ?",
                                      {vidRab, subRab, nomer, kind});
    return v.IsNull() ? std::string() : v.AsString();
}

std::string InvoicePrefix(data::Session& db) {
    return FirmSetting(db, 1, 703, 789, 3019);
}

// "True" in any case or a number other than 0, as the settings' check boxes store it.
bool SettingOn(const std::string& text) {
    const std::string t = core::Trim(text);
    if (core::SameText(t, "True"))
        return true;
    // Text that is neither, such as "False" or an empty setting, yields no number and counts as
    // off; "-1" counts as on.
    const auto n = core::TryStrToInt64(t);
    return n && *n != 0;
}

// The second row of the counter in the two-counter mode (1/703/789/723): when the list
// 550/5/5/0 names users, only for them.
std::string SecondCounterRefusal(data::Session& db, int user, int cnt) {
    // An empty answer means the draw is allowed: counter 0 passes without a look at the settings,
    // counter 1 passes while the mode is off.
    if (cnt != 1 || !SettingOn(FirmSetting(db, 1, 703, 789, 723)))
        return {};
    // `any` tells a list with no entries, which admits everyone, from one that leaves this user
    // out. With "5, 12" user 12 passes and user 7 is refused; " , " admits all; "abc" names nobody
    // yet counts as an entry, so all are refused.
    bool listed = false, any = false;
    for (const std::string& part : core::Split(FirmSetting(db, 550, 5, 5, 0), ',')) {
        const auto n = core::TryStrToInt(core::Trim(part));
        any = any || !core::Trim(part).empty();
        listed = listed || (n && *n == user);
    }
    if (any && !listed)
        return "Нямате достъп до втория брояч на фактурите (настройка \"Потребители с разрешен "
               "дотъп до 2ри брояч\")!";
    return {};
}

// Built anew at each call and without rights; RegisterInvoiceCounter adds those to its own copy
// before registering it.
catalogs::ContinuousCounter InvoiceCounter() {
    catalogs::ContinuousCounter counter;
    counter.Name = kInvoiceCounterTable;
    counter.Register = kInvoiceRegisterTable;
    counter.Prefix = &InvoicePrefix;
    counter.DrawRefusal = &SecondCounterRefusal;
    return counter;
}

} // namespace

void RegisterInvoiceCounter(const std::vector<int>& kinds) {
    catalogs::ContinuousCounter counter = InvoiceCounter();
    // The fresh counter starts with no rights, so those of the earlier registration are copied
    // first; otherwise a second call would register the rights of its own kinds alone.
    if (const auto before = catalogs::FindContinuousCounter(kInvoiceCounterTable))
        counter.Rights = before->Rights;
    for (const int ned : kinds) {
        // A kind whose type is not registered yet is skipped without an error and brings no right,
        // hence the order the header asks for.
        const auto type = ledger::FindDocumentType(ned);
        if (!type)
            continue;
        const catalogs::FeatureRight right{type->RightL1, type->RightL2, type->RightL3};
        // Kinds that share a right add it once, also when the call is repeated.
        if (std::none_of(counter.Rights.begin(), counter.Rights.end(), [&](const auto& r) {
                return r.L1 == right.L1 && r.L2 == right.L2 && r.L3 == right.L3;
            }))
            counter.Rights.push_back(right);
    }
    catalogs::RegisterContinuousCounter(std::move(counter));
}

std::optional<catalogs::CounterNumber> ReadInvoiceNumber(data::Session& db,
                                                         const std::string& nDoc) {
    return catalogs::ReadCounterNumber(db, InvoiceCounter(), nDoc);
}

catalogs::CounterNumber ConfirmInvoiceNumber(data::Session& db, const std::string& nDoc,
                                             const std::string& session) {
    const auto counter = InvoiceCounter();
    auto number = catalogs::CounterNumberOf(db, counter, nDoc);
    // Compared by the number's N, not its text, and before the confirmation, so a number already
    // used is refused without being confirmed.
    if (catalogs::RegisterHolds(db, counter, number.N))
        throw ledger::DocumentError("Съществуващ номер фактура за продажба!");
    catalogs::ConfirmDocumentNumber(db, kInvoiceCounterTable, number, session);
    return number;
}

void RegisterInvoiceNumber(data::Session& db, const std::string& nDoc,
                           const InvoiceRegisterRow& row, const ledger::StoredDocument& stored) {
    // Must come before the INSERT: once the row is in F_PROD, the register check would find this
    // very number and refuse it.
    const auto number = ConfirmInvoiceNumber(db, nDoc, stored.Session);
    // The text stored is the counter's spelling, not nDoc as it was passed. Both amounts are
    // rounded to two decimals, so 120.004 is kept as 120.00.
    db.Db().Execute("INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, OtData, Sar1, Sar2, "
                    "ObSuma, Ned, DDS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {number.Text, row.Customer, stored.Godina, stored.Mesec,
                     core::ToIsoDate(row.Date), stored.Arh.Sar1, stored.Arh.Sar2,
                     core::Currency::FromDouble(row.Total).Round(2).ToDouble(), stored.Ned,
                     core::Currency::FromDouble(row.Vat).Round(2).ToDouble()});
}

} // namespace sales
