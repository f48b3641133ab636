// The products account of a card and the refusal naming it.
#include "production/posting/ProductAccount.h"

#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace production {

std::string CardProductAccount(data::Session& db, const std::string& code) {
    const data::Value v =
        db.Db().QueryValue("SELECT Smetka303 FROM DBKart.Mat WHERE Id = ?1", {core::Trim(code)});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

std::string MissingProductAccountText(const std::string& code) {
    return "Липсва сметка на продукта " + core::Trim(code) +
           ". Попълнете „Сметка продукция“ в картотеката на материалите и стоките (755).";
}

} // namespace production
