// The second customer's sales file conversion without a server: the fields built from the
// file's columns, the customer's VAT number, the document class, articles found by name or added
// from the file, the three service words and group 950, the warehouse letters and the price from
// the amount; a missing service or a customer not added stops it at its line.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "exchange/conversion/ZimmelhorfConversion.h"

namespace exchange {
namespace zimmelhorf_conversion_test {

// A file line: document, customer, name, group, quantity, amount, warehouse letter, code.
std::vector<std::string> FileLine(const std::string& document, const std::string& customer,
                                  const std::string& name, const std::string& group,
                                  const std::string& qty, const std::string& amount,
                                  const std::string& letter = "L", const std::string& code = "") {
    // The code sits in column 37, counted from 0, so a line needs all 38 columns. Columns that are
    // not set stay empty.
    std::vector<std::string> f(38);
    f[2] = group;
    f[3] = "7";
    f[5] = name;
    f[6] = customer;
    f[7] = document;
    f[8] = "15.03.2025";
    f[10] = "1";
    f[14] = qty;
    f[15] = amount;
    f[18] = letter;
    f[23] = "Kunde";
    f[25] = "Клиент " + customer;
    f[27] = "ул. Първа 1";
    f[28] = "Варна";
    f[29] = "BG";
    f[37] = code;
    return f;
}

// An in-memory catalogue that also records what the conversion asks for, adds and reports. The
// callbacks made by Catalog refer back to this object, so it must outlive the conversion that uses
// them.
struct FakeCatalog {
    std::map<std::string, std::string> customers{{"K1", "BG111"}};
    std::map<std::string, std::string> articles{{"Стока", "A1"}}, services{{"FRACHTFSBG", "12"}};
    std::vector<std::string> messages, addedArticles, asked;
    bool addCustomers = true;

    ZimmelhorfCatalog Catalog() {
        ZimmelhorfCatalog c;
        const auto find = [](std::map<std::string, std::string>& m) {
            // The map is captured by reference, so a customer added during a conversion is found
            // by later lookups. A missing key gives nullopt, which differs from an entry whose
            // text is empty.
            return [&m](const std::string& k) -> std::optional<std::string> {
                const auto it = m.find(k);
                return it == m.end() ? std::nullopt : std::optional<std::string>(it->second);
            };
        };
        c.CustomerVatNo = find(customers);
        c.ArticleByName = find(articles);
        c.ServiceByName = find(services);
        c.AddCustomer = [this](const std::string& n, const std::vector<std::string>&,
                               const std::string&) {
            asked.push_back(n);
            // The new customer gets an empty VAT number: known from now on, but without a number.
            if (addCustomers)
                customers[n] = "";
            // Returning false plays the user who declines to add the customer.
            return addCustomers;
        };
        c.ArticleExists = [](const std::string& code) { return code == "M950"; };
        c.AddArticle = [this](const std::vector<std::string>& f) {
            // Only the code is recorded; the article does not become findable by name in this
            // fake.
            addedArticles.push_back(f[37]);
        };
        c.Message = [this](const std::string& m) { messages.push_back(m); };
        return c;
    }
};

TEST(ZimmelhorfConversion, FieldsOfArticlesAndServices) {
    FakeCatalog fake;
    auto ninth = FileLine("5", "K1", "FRACHTFSBG", "100", "0", "12.5", "S");
    // Column 10 decides the document class in field 11: 1 gives 1, and 9 gives 3.
    ninth[10] = "9";
    const auto r =
        ConvertZimmelhorfRows({FileLine("5", "K1", "Стока", "100", "4", "10", "l"), ninth,
                               FileLine("5", "K1", "Рязане", "950", "2", "0", "Z", "M950")},
                              YoskSettings{}, fake.Catalog());
    // -1 means that the conversion ran through to the last line.
    ASSERT_EQ(r.StoppedAt, -1);
    ASSERT_EQ(r.Rows.size(), 3u);
    const auto& a = r.Rows[0];
    EXPECT_EQ(a[0] + "|" + a[1] + "|" + a[2] + "|" + a[3] + "|" + a[4] + "|" + a[5],
              "5|S|1|15.03.2025|A1|Стока");
    // The price is the amount divided by the quantity: 10 / 4 = 2.5. The warehouse letter was
    // given in lower case and still gives warehouse 1.
    EXPECT_EQ(a[6] + "|" + a[7] + "|" + a[8] + "|" + a[11], "20|2.5|4|1");
    EXPECT_EQ(a[12] + "|" + a[13] + "|" + a[14] + "|" + a[16],
              "Клиент K1|BG111|K1|Варна - ул. Първа 1");
    EXPECT_EQ(a[17] + a[18] + a[19] + a[20], "0211");
    const auto& s = r.Rows[1];
    // With a quantity of 0 there is nothing to divide by, and the amount 12.5 becomes the price.
    // The service is found by its name, and its code 12 is written with /27 after it; letter S
    // gives warehouse 4.
    EXPECT_EQ(s[1] + "|" + s[2] + "|" + s[4] + "|" + s[7] + "|" + s[11], "U|4|12/27|12.5|3");
    const auto& g = r.Rows[2];
    // In group 950 the code comes from the file's column 37, not from a search by name, and gets
    // /26. Letter Z gives warehouse 3, and an amount of 0 leaves the price empty.
    EXPECT_EQ(g[1] + "|" + g[2] + "|" + g[4] + "|" + g[7], "U|3|M950/26|");
    for (std::size_t c = 21; c < a.size(); ++c)
        EXPECT_EQ(a[c], "") << c;
    EXPECT_TRUE(fake.messages.empty());
}

// A missing article: the message, field 4 the file's code, the card added from the line; a
// missing customer asked for and added.
TEST(ZimmelhorfConversion, AMissingArticleIsAddedFromTheFile) {
    FakeCatalog fake;
    const auto r = ConvertZimmelhorfRows({FileLine("6", "K2", "Нова", "100", "1", "3", "X", "N1")},
                                         YoskSettings{}, fake.Catalog());
    // Unlike a missing service, a missing article does not stop the conversion.
    ASSERT_EQ(r.StoppedAt, -1);
    EXPECT_EQ(fake.asked, std::vector<std::string>{"K2"});
    // Letter X belongs to no warehouse here, so field 2 stays empty while the line is still
    // converted.
    EXPECT_EQ(r.Rows[0][4] + "|" + r.Rows[0][1] + "|" + r.Rows[0][2], "N1|S|");
    EXPECT_EQ(fake.addedArticles, std::vector<std::string>{"N1"});
    EXPECT_EQ(fake.messages,
              std::vector<std::string>{"Открита е грешка - Не е намерен код на стоката:Нова от "
                                       "документ:6\r\nКода ще бъде добавен в картотеката "
                                       "автоматично !"});
    // The new card's fields: the first unit under its own name.
    const auto fields =
        ZimmelhorfArticleFields(FileLine("6", "K2", "Нова", "100", "1", "3"),
                                [](int k) { return k == 11 ? std::string("304") : std::string(); });
    std::map<std::string, std::string> byName(fields.begin(), fields.end());
    EXPECT_EQ(byName.at("FirstMr"), "2");
    // The name comes from column 5, the group from column 2 and GrCh from column 3.
    EXPECT_EQ(byName.at("Text_Text") + "|" + byName.at("PrDDS") + "|" + byName.at("Gr") + "|" +
                  byName.at("GrCh"),
              "Нова|20|100|7");
    EXPECT_EQ(byName.count("FirsMr"), 0u);
    // The lookup passed in gives text for key 11 only, and that text arrives in the Smetka304
    // field.
    EXPECT_EQ(byName.at("Smetka304"), "304");
    // Counted on the list itself, because the map would hide a name that occurs twice.
    EXPECT_EQ(fields.size(), 5u + 12u);
}

TEST(ZimmelhorfConversion, AMissingServiceOrCustomerStopsAtItsLine) {
    FakeCatalog fake;
    auto r = ConvertZimmelhorfRows({FileLine("7", "K1", "Стока", "100", "1", "1"),
                                    FileLine("7", "K1", "FRACHT", "100", "1", "1"),
                                    FileLine("8", "K1", "Стока", "100", "1", "1")},
                                   YoskSettings{}, fake.Catalog());
    // The index counts from 0, so this is the second line. FRACHT is one of the service words, but
    // the fake knows only FRACHTFSBG.
    EXPECT_EQ(r.StoppedAt, 1);
    EXPECT_EQ(fake.messages, std::vector<std::string>{"Открита е грешка - Не е намерен код на "
                                                      "услугата:FRACHT от документ:7\r\n"
                                                      "Конвертирането неможе да продължи!"});
    // The result still has an entry for the line after the stop, but its fields are not built.
    EXPECT_EQ(r.Rows[2][1], "");
    // The next check reads the first message, which would otherwise still be the one from the run
    // above.
    fake.messages.clear();
    r = ConvertZimmelhorfRows({FileLine("9", "K1", "Рязане", "950", "1", "1", "L", "M9")},
                              YoskSettings{}, fake.Catalog());
    EXPECT_EQ(r.StoppedAt, 0);
    // For group 950 the message names the code M9 instead of the name in the file, since the code
    // is what was looked up.
    EXPECT_NE(fake.messages.at(0).find("услугата:M9 от документ:9"), std::string::npos);
    fake.addCustomers = false;
    r = ConvertZimmelhorfRows({FileLine("10", "K3", "Стока", "100", "1", "1")}, YoskSettings{},
                              fake.Catalog());
    EXPECT_EQ(r.StoppedAt, 0);
}

} // namespace zimmelhorf_conversion_test
} // namespace exchange
