// SplitBankCodeAndAccount, AccountWithBicCountry, AllocateInvoice and PickCatalogRow.
#include "bank/PaymentOrderFill.h"

#include <memory>
#include <regex>

#include "common/AmountInWords.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace bank {

// The account ends at the second "/" if there is one, and the rest is dropped: "AAAA/123/X" gives
// "AAAA" and "123".
BankCodeAndAccount SplitBankCodeAndAccount(const std::string& bkodsm) {
    const std::size_t slash = bkodsm.find('/');
    if (slash == std::string::npos)
        return {};
    const std::size_t next = bkodsm.find('/', slash + 1);
    return {
        bkodsm.substr(0, slash),
        bkodsm.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1)};
}

std::string AccountWithBicCountry(const std::string& account, const std::string& bankCode) {
    // A code of any other length, an empty one included, leaves the account as it is. With
    // "AAAABG11" the account "123" becomes "BG123".
    if (core::Length(bankCode) != 8)
        return account;
    return core::Copy(bankCode, 5, 2) + account;
}

// With 100 to allocate, invoice 15 open for 60 gives "Пл. по ф-ра15" and leaves 40; invoice 16
// open for 50 then adds ",част. ф-ра16" and leaves 0, so further calls add nothing. An open amount
// equal to the rest counts as paid whole.
void AllocateInvoice(InvoiceAllocation& a, double remainder, const std::string& invoice) {
    if (a.Ostatyk <= 0)
        return;
    const bool first = a.Osnovanie.empty();
    std::string t;
    if (remainder > a.Ostatyk) {
        t = (first ? "част. по ф-ра" : ",част. ф-ра") + invoice;
        a.Ostatyk = 0;
    } else {
        t = (first ? "Пл. по ф-ра" : ",") + invoice;
        a.Ostatyk -= remainder;
    }
    // The reference goes over whole, never cut in two, and 35 characters exactly still fit. The
    // flag stays set, so a later short reference can't slip back into Osnovanie out of order.
    if (!a.NowRed && core::Length(a.Osnovanie) + core::Length(t) > kReasonLength)
        a.NowRed = true;
    (a.NowRed ? a.Desc : a.Osnovanie) += t;
}

std::string OrderAmountWords(std::int64_t cents, const std::string& valuta) {
    common::CurrencyNames names = common::CurrencyNamesOf(valuta);
    // The firm's own currency: its setting, else the catalogue's first row.
    for (const std::string& home : {common::CurrentSession().Nastr_4_802_700_5, std::string("1")})
        if (names.Name.empty())
            names = common::CurrencyNamesOf(home);
    const std::int64_t whole = cents / 100, frac = cents % 100;
    // The fraction is padded to two digits: 12305 gives "123.05", where unpadded it would read
    // "123.5".
    const std::string amount = std::to_string(whole) + "." + (frac < 10 ? "0" : "") +
                               std::to_string(frac < 0 ? -frac : frac);
    std::string words;
    try {
        common::AmountInWords(amount, names, words);
    } catch (const core::Error&) {
        // An amount that can't be put into words gives an empty string instead of an error to the
        // caller.
        return {};
    }
    return core::Trim(words);
}

// The result holds either the key alone or the key followed by one value per entry of Fields, so
// Fields[i] is at i + 1. The key comes alone also when a name is refused or the row can't be read
// back, hence callers must check the size before they index.
std::optional<std::vector<std::string>> PickCatalogRow(const CatalogPick& pick) {
    std::string extra, chosen;
    common::ShowHelpListEx(pick.InitValue, pick.Alias, pick.Table, pick.KeyField, pick.ShowFields,
                           pick.Filter, "", extra, pick.Menu1, pick.Menu2, pick.Feature,
                           pick.Caption, pick.Width, pick.Height, pick.Left, pick.Top,
                           !pick.ColumnCaptions.empty(), pick.ColumnCaptions, "", pick.JoinTable,
                           pick.JoinField, false, "", "", nullptr, chosen);
    if (chosen.empty())
        return std::nullopt;
    std::vector<std::string> out{chosen};
    if (pick.Fields.empty())
        return out;
    // Names come from the program; they are checked before they go into the statement.
    static const std::regex name("[A-Za-z_][A-Za-z0-9_]*");
    std::string list;
    for (const std::string& f : pick.Fields) {
        // These names are joined into the SELECT, where parameters can't stand, so each must be a
        // single plain identifier; a list such as "a,b" in one entry fails the match. The chosen
        // key is bound as :k.
        if (!std::regex_match(f, name) || !std::regex_match(pick.Alias, name) ||
            !std::regex_match(pick.Table, name) || !std::regex_match(pick.KeyField, name))
            return out;
        list += (list.empty() ? "" : ", ") + f;
    }
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT " + list + " FROM " + pick.Alias + "." + pick.Table +
                                    " WHERE " + pick.KeyField + " = :k",
                                {{"k", data::Value(chosen)}}, 1, rows) ||
        !rows || rows->IsEmpty())
        return out;
    rows->First();
    for (const std::string& f : pick.Fields) {
        // A column the result lacks still adds an empty string, which keeps the later values in
        // their places.
        const auto* field = rows->FindField(f);
        out.push_back(field != nullptr ? field->AsString() : std::string());
    }
    return out;
}

// Fields is left empty, so PickCatalogRow returns only the key unless the caller fills it in.
CatalogPick OrderCatalogPick(OrderCatalog catalog, const std::string& initial) {
    struct Entry {
        OrderCatalog Catalog;
        const char *Table, *ShowFields, *ColumnCaptions, *Caption;
        int Menu2, Feature;
    };
    // Each ColumnCaptions has one caption more than ShowFields has fields, because the first
    // belongs to the key: Banks shows three fields under four captions. A column added to one must
    // be added to the other.
    static const Entry kCatalogs[] = {
        {OrderCatalog::Banks, "Banks", "Text_Text,Klon,addr", "Банков код@Име@Клон@Адрес",
         "789. Картотека-Банки", 702, 789},
        {OrderCatalog::OwnAccounts, "BankSSm", "Text_Text", "Сметка №@Наименование",
         "790. Картотека - банкови сметки", 702, 790},
        {OrderCatalog::BgBankCodes, "BGBanks", "Text_Text", "Банков код@Наименование",
         "787. Картотека - национални банкови кодове", 702, 787},
        {OrderCatalog::Countries, "Strana", "Text_Text", "Код@Име", "730. Картотека - страни", 703,
         730},
        {OrderCatalog::Customers, "Klienty", "Text_Text,banka,bcode,bankcode,ddssm",
         "Контрагент №@Име@Банка@Банков код@Банкова сметка@ДДС сметка",
         "777. Картотека - контрагенти", 702, 777},
    };
    CatalogPick p;
    p.InitValue = initial;
    p.Alias = "DBKart";
    p.KeyField = "ID";
    for (const Entry& e : kCatalogs)
        if (e.Catalog == catalog) {
            p.Table = e.Table;
            p.ShowFields = e.ShowFields;
            p.ColumnCaptions = e.ColumnCaptions;
            p.Caption = e.Caption;
            p.Menu1 = 4, p.Menu2 = e.Menu2, p.Feature = e.Feature;
        }
    return p;
}

} // namespace bank
