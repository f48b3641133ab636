// The firm's VAT standing for the customs declarations, read through the server.
#include "purchases/CustomsDeclarationVat.h"

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace purchases {

namespace {

// A text that does not parse and one that parses to the zero date both give the fallback, so the
// caller never receives a zero date it did not ask for.
core::DateTime FirmDay(const char* key, core::DateTime fallback) {
    const auto d = core::TryStrToDate(core::Trim(common::FirmText(key)));
    return d && *d != core::DateTime() ? *d : fallback;
}

} // namespace

// Payer is tested first, so a default-built value answers false whatever its dates. Both bounds
// are exclusive: registered on 01.05.2020, the firm counts from 02.05.2020.
bool DeclarationVat::RegisteredAt(core::DateTime date) const {
    return Payer && date > Registered && date < Deregistered;
}

DeclarationVat LoadDeclarationVat(bool payer) {
    DeclarationVat v;
    v.Payer = payer;
    // A non-payer keeps empty accounts and zero dates, and no server call is made for it.
    if (!payer)
        return v;
    std::string res;
    if (common::ServerSqlFields("SELECT Sm, An1, An2, An3, An4, An5 FROM DBSys.ParamAcc WHERE No = "
                                ":no",
                                {{"no", 3}}, "Sm,An1,An2,An3,An4,An5", res)) {
        const auto parts = core::Split(res, '\0');
        // The answer is one string with NUL between the fields. A short answer leaves the later
        // levels empty, and a refused query leaves them all empty while the dates below are still
        // read.
        for (std::size_t i = 0; i < v.Account.size() && i < parts.size(); ++i)
            v.Account[i] = core::Trim(parts[i]);
    }
    v.Registered = FirmDay("fddsposlreg", core::DateTime());
    // The far date keeps the upper bound open; a zero date here would make RegisteredAt false for
    // every later day.
    v.Deregistered = FirmDay("fddsposlprekr", core::EncodeDate(2100, 1, 1));
    return v;
}

bool TemporaryDeclarationVatPayer() {
    std::string res;
    if (!common::ServerSqlFields("SELECT DDS FROM DBSys.ParamSK ORDER BY Id LIMIT 1", {}, "DDS",
                                 res))
        return false;
    // The flag may arrive as a number or as a boolean word, the word in either case; other text
    // counts as no.
    const std::string t = core::Trim(res);
    return t == "1" || core::SameText(t, "True");
}

Counterparty CounterpartyOf(const std::string& number) {
    Counterparty c;
    std::string res;
    if (!common::KartNoToName("FBDATA", "Klienty", "Text_Text,Sity,Addr,DanN", core::Trim(number),
                              res, true))
        return c;
    const auto v = core::Split(res, '\0');
    // Guards against an answer with fewer parts than the four fields asked for.
    const auto at = [&v](std::size_t i) { return i < v.size() ? v[i] : std::string(); };
    c.Name = at(0);
    c.City = at(1);
    c.Address = at(2);
    c.VatNo = at(3);
    return c;
}

std::string DeclarationVatRegime(core::DateTime date) {
    return date >= core::EncodeDate(2014, 1, 1) ? "1" : "333";
}

} // namespace purchases
