// The account a finished product is received on, the same for the receipt of finished goods and
// the production report: the products account of its card (Mat.Smetka303, "Сметка продукция"),
// never the materials account; and the refusal that tells the user which card field to fill.
#pragma once
#include <string>

namespace data {
class Session;
}

namespace production {

// The card's products account, trimmed; "" when the card has none or there is no card.
std::string CardProductAccount(data::Session& db, const std::string& code);

// "Липсва сметка на продукта <code>. Попълнете „Сметка продукция“ ...".
std::string MissingProductAccountText(const std::string& code);

} // namespace production
