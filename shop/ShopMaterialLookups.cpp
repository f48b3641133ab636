// The shop documents' lookups through the server.
#include "shop/ShopMaterialLookups.h"

#include "common/ClientSession.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace shop {

// Fetches what the shop row editors need: a material card, markup rows, the firm's shop accounts,
// the balances and a row's posting account. The SQL look-ups share one pattern: the reply is one
// string with the fields separated by NUL characters, in the order of the name list, which is
// split and padded to the expected count. A failed request and an empty reply both give `nullopt`,
// so a caller can't tell them apart. The posting account is worked out through the shared posting
// context instead.
std::optional<MaterialCard> ReadMaterial(const std::string& code, int matKind) {
    const char* account = matKind == 1   ? "m.Smetka303"
                          : matKind == 2 ? "m.Smetka304_pr"
                                         : "m.Smetka304";
    const char* scheme = matKind == 1 ? "m.Vari303" : matKind == 2 ? "m.Vari304_pr" : "m.Vari304";
    std::string res;
    if (!common::ServerSqlFields(std::string("SELECT m.Text_Text AS Name, r.TextS_Text AS Unit, "
                                             "m.Gr AS Gr, m.PrDDS AS Rate, ") +
                                     account + " AS Account, " + scheme +
                                     " AS Scheme FROM DBKart.Mat m LEFT JOIN DBKart.Mrka r ON "
                                     "r.Id = m.FirstMr WHERE m.Id = :id",
                                 {{"id", data::Value(code)}}, "Name,Unit,Gr,Rate,Account,Scheme",
                                 res) ||
        res.empty())
        return std::nullopt;
    // The padding makes f[0] to f[5] exist even when the reply splits into fewer parts; the added
    // ones are empty. The indexes follow the name list, not the struct: f[3] is the rate, which is
    // set separately below, and f[4] and f[5] are the account and the scheme.
    auto f = core::Split(res, '\0');
    f.resize(6);
    MaterialCard m{f[0], core::Trim(f[1]), core::Trim(f[2]), core::Trim(f[4]), core::Trim(f[5])};
    m.Rate = core::ParseAmountDef(core::Trim(f[3]), 0);
    return m;
}

// `table` and `key` become part of the SQL text, so they must be names fixed in the code; only
// `code` is bound as a parameter. An empty code returns at once without asking the server.
std::optional<MarkupRow> ReadMarkupRow(const char* table, const char* key,
                                       const std::string& code) {
    if (code.empty())
        return std::nullopt;
    std::string res;
    if (!common::ServerSqlFields(std::string("SELECT Procent, Suma FROM DBKart.") + table +
                                     " WHERE " + key + " = :code",
                                 {{"code", data::Value(code)}}, "Procent,Suma", res) ||
        res.empty())
        return std::nullopt;
    auto f = core::Split(res, '\0');
    f.resize(2);
    return MarkupRow{core::ParseAmountDef(core::Trim(f[0]), 0),
                     core::ParseAmountDef(core::Trim(f[1]), 0)};
}

// Works through the shared posting context: fills in the account and levels, lets the scheme or
// the dialog change them, then reads them back. The context keeps the result after the call.
RowPostingAccount ResolveRowPostingAccount(const std::string& account, const std::string& scheme,
                                           const std::string& warehouse,
                                           const std::string& material) {
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.Acc = account;
    std::string* const levels[] = {&ctx.An1, &ctx.An2, &ctx.An3, &ctx.An4, &ctx.An5};
    // All five levels are overwritten, so nothing from an earlier posting stays in levels 3 to 5.
    const std::string given[] = {warehouse, material, "", "", ""};
    for (std::size_t i = 0; i < 5; ++i)
        *levels[i] = given[i];
    std::string res;
    // Without a scheme code the levels are asked.
    if (scheme.empty())
        common::AskPostingMethod(false, res);
    else
        common::ResolvePostingScheme(scheme, res);
    return {core::Trim(ctx.Acc), {ctx.An1, ctx.An2, ctx.An3, ctx.An4, ctx.An5}};
}

// Only the first row by rowid counts. A row with some accounts blank still gives a result, with
// those members empty.
std::optional<ShopAccounts> ReadShopAccountsOfFirm() {
    std::string res;
    if (!common::ServerSqlFields(
            "SELECT MagSmetka, MagSmetkaVID, NadcSmetka, DDSSmetka, ZadSmetka, PrihodiSmetka "
            "FROM DBSys.Mag_params ORDER BY rowid LIMIT 1",
            {}, "MagSmetka,MagSmetkaVID,NadcSmetka,DDSSmetka,ZadSmetka,PrihodiSmetka", res) ||
        res.empty())
        return std::nullopt;
    auto f = core::Split(res, '\0');
    f.resize(6);
    ShopAccounts a;
    a.MagSmetka = core::Trim(f[0]);
    a.MagSmetkaVID = static_cast<int>(core::ParseAmountDef(core::Trim(f[1]), 0));
    a.NadcSmetka = core::Trim(f[2]);
    a.DDSSmetka = core::Trim(f[3]);
    a.ZadSmetka = core::Trim(f[4]);
    a.PrihodiSmetka = core::Trim(f[5]);
    return a;
}

// Only the year and month are sent, so 5 March and 31 March give the same balances.
ShopBalanceFigures FetchShopBalances(core::DateTime accounting, const ShopLevels& levels) {
    const core::DateParts day = core::DecodeDate(accounting);
    ShopBalanceFigures f;
    std::string msg;
    if (!common::ConnectedServer().ShopBalances(day.year, day.month, JoinShopLevels(levels),
                                                f.ShopValue, f.ShopQty, f.MarkupValue, f.MarkupQty,
                                                f.VatValue, f.VatQty, msg))
        return {};
    // On refusal a fresh zero set is returned above instead of `f`, which the call may have partly
    // filled.
    return f;
}

} // namespace shop
