// The price of an article in a price list at a date, in the currency the caller asks for.
#include <cmath>
#include <optional>
#include <string>

#include "catalogs/posting/CatalogOperations.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace catalogs {

namespace {

// Longest code accepted for an article, a price list or a currency.
constexpr std::size_t kMaxCode = 30;

// The limit counts bytes after trimming. A blank code passes as empty and its meaning is left to
// ArticleListPrice.
std::string Bounded(const std::string& text, const char* what) {
    const std::string t = core::Trim(text);
    if (t.size() > kMaxCode)
        throw core::Error(std::string("Твърде дълъг код на ") + what + "!");
    return t;
}

// "dd.MM.yyyy" (one or two digits for day and month).
std::optional<core::DateTime> ParseDay(const std::string& text) {
    const std::string t = core::Trim(text);
    if (t.size() > 10)
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int i = 0;
    for (char c : t) {
        if (c == '.') {
            // A third dot is refused before it could index past the three parts.
            if (++i > 2)
                return std::nullopt;
        } else if (c >= '0' && c <= '9') {
            parts[i] = parts[i] * 10 + (c - '0');
            ++digits[i];
        } else {
            return std::nullopt;
        }
    }
    // Digits are counted apart from the values, so ".2.2024" and "1.2.24" are refused while
    // "1.2.2024" passes.
    if (i != 2 || digits[0] == 0 || digits[0] > 2 || digits[1] == 0 || digits[1] > 2 ||
        digits[2] != 4)
        return std::nullopt;
    // The parts were read as day, month, year and are passed in the opposite order.
    return core::TryEncodeDate(parts[2], parts[1], parts[0]);
}

// A missing value and a blank one both become empty text.
std::string Text(const data::Value& v) {
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

// The local currency's value of one unit of the currency at the day; 1 for the local currency.
double Rate(data::Session& db, const std::string& currency, const std::string& local,
            const std::string& isoDay) {
    // A price list without a currency counts as being in the local one.
    if (currency.empty() || currency == local)
        return 1.0;
    // The rate must be entered for that very day; no earlier rate is used in its place.
    const data::Value v = db.Db().QueryValue(
        "SELECT Kurs FROM DBKart.ValutenKurs WHERE Valuta = ? AND Data = ?", {currency, isoDay});
    const double rate = v.IsNull() ? 0.0 : v.AsFloat();
    // Written as a negation so that NaN is caught too. A missing rate arrives as 0 and is refused
    // here, which keeps ArticleListPrice from dividing by zero.
    if (!(rate > 0) || !std::isfinite(rate))
        throw core::Error("Не е въведен курс на валута " + currency + " за датата!");
    return rate;
}

// The unnamed group parameters have no influence on the price. An unreadable date throws, whereas
// an article without a price is answered with -1.
double GetPrice_Stoka(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                      const std::string& FDate, const std::string& MatID,
                      const std::string& PriceList, bool& PromoFL, double& PLOts,
                      const std::string& ToValuta, const std::string& /*GR*/,
                      const std::string& /*SGR*/, const std::string& /*VGR*/) {
    PromoFL = false;
    PLOts = 0;
    const auto day = ParseDay(FDate);
    if (!day)
        throw core::Error("Невалидна дата!");
    return ArticleListPrice(firm.Data(), *day, MatID, PriceList, ToValuta, PromoFL, PLOts);
}

} // namespace

double ArticleListPrice(data::Session& db, core::DateTime day, const std::string& MatID,
                        const std::string& PriceList, const std::string& ToValuta, bool& PromoFL,
                        double& PLOts) {
    // Both outputs are set first, so the early returns of -1 leave them at false and 0.
    PromoFL = false;
    PLOts = 0;
    const std::string mat = Bounded(MatID, "артикул");
    const std::string list = Bounded(PriceList, "ценова листа");
    const std::string target = Bounded(ToValuta, "валута");
    if (mat.empty() || list.empty())
        return -1;
    const std::string iso = core::ToIsoDate(day);
    auto row = db.Db().Prepare(
        "SELECT Price, coalesce(Promo, 0), FromDate, ToDate, PromoPrice FROM DBKart.PricesMat "
        "WHERE IdMat = ? AND Id = ?");
    row.Bind({data::Value(mat), data::Value(list)});
    if (!row.Step() || row.ColumnIsNull(0))
        return -1;
    double price = row.ColumnDouble(0);
    // ISO dates compare as text in calendar order. Cutting to 10 characters drops a time part, so
    // a promotion ending "2024-03-10 00:00:00" still holds on 2024-03-10; both end days count.
    const bool promo = row.ColumnInt(1) != 0 && !row.ColumnIsNull(2) && !row.ColumnIsNull(3) &&
                       !row.ColumnIsNull(4) && row.ColumnText(2).substr(0, 10) <= iso &&
                       iso <= row.ColumnText(3).substr(0, 10);
    if (promo) {
        price = row.ColumnDouble(4);
        PromoFL = true;
    }
    auto head = db.Db().Prepare("SELECT val, coalesce(MinPrc, 0) FROM DBKart.Prices WHERE Id = ?");
    head.Bind({data::Value(list)});
    std::string listCurrency;
    // When the list has no row in Prices, its currency stays empty and PLOts 0, and the price is
    // taken as local.
    if (head.Step()) {
        listCurrency = head.ColumnIsNull(0) ? std::string() : core::Trim(head.ColumnText(0));
        PLOts = head.ColumnDouble(1);
    }
    std::string local = Text(db.Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 700 AND "
        "VidNastr = 5"));
    // A caller that names no currency gets the local one.
    const std::string to = target.empty() ? local : target;
    // Equal currencies return before any rate is looked up, so no rate needs to exist for that
    // day.
    if (listCurrency == to)
        return price;
    // Goes through the local currency: a price of 10 with a list rate of 2 and a target rate of 4
    // gives 10 * 2 / 4 = 5. The result is not rounded.
    return price * Rate(db, listCurrency, local, iso) / Rate(db, to, local, iso);
}

void RegisterPriceOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // GetPrice_Stoka is local to this source, so outside callers reach it through this
    // registration.
    registry.Register<op::GetPrice_Stoka>(&GetPrice_Stoka);
}

} // namespace catalogs
