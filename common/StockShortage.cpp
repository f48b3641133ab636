// Stock shortage of a document's lines: on the server in server mode, from the account
// balances in local mode, with the firm's exemptions for selling below zero.
#include "common/StockShortage.h"

#include <vector>

#include "common/AccountBalances.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/SessionValues.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "ledger/DocumentRows.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataStream.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace common {

namespace {

constexpr const char* kCaption = "PELVA '98";
constexpr int kTransferNed = 301;
constexpr int kSalesInvoiceNed = 789;
constexpr std::size_t kNameItem = 9;
constexpr std::size_t kConsignmentItem = 10;

std::vector<std::string> List(const std::string& text) {
    std::vector<std::string> out;
    for (const auto& item : core::Split(text, ','))
        if (!core::Trim(item).empty())
            out.push_back(core::Trim(item));
    return out;
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    for (const auto& item : list)
        if (item == s)
            return true;
    return false;
}

struct Position {
    std::vector<std::string> Items; // account and levels 1 to 5
    double Quantity = 0;
    std::string Name;
    std::string Consignment;
    bool Exempt = false;
};

// The row's values at the items of NoFields; "" for an item the list does not have.
std::vector<std::string> RowItems(data::DataSet& rs, const std::vector<std::string>& fields) {
    const auto values = ledger::SplitStoredValues(rs.FieldByName("SUD").AsString());
    std::vector<std::string> out;
    for (const auto& f : fields) {
        const auto pos = core::TryStrToInt(f);
        out.push_back(pos && *pos >= 0 && static_cast<std::size_t>(*pos) < values.size()
                          ? core::Trim(values[static_cast<std::size_t>(*pos)])
                          : std::string());
    }
    out.resize(std::max<std::size_t>(out.size(), kConsignmentItem + 1));
    return out;
}

// The material, goods and products accounts of the article, #0 apart; False when the card has
// no such article or no such fields.
bool MaterialAccounts(const std::string& article, std::string& res) {
    try {
        return KartNoToName("DBKart", "Mat", "Smetka,Smetka304,Smetka303", article, res, true);
    } catch (const core::Error&) {
        return false;
    }
}

bool Wanted(data::DataSet& rs, const std::vector<std::string>& kinds) {
    return Contains(kinds, core::Trim(rs.FieldByName("TipRec").AsString()));
}

bool ServerCheck(data::DataSet& rs, const std::string& TipoveRec, const std::string& NoFields,
                 int NED, core::DateTime Date) {
    rs.First();
    const data::Bytes bytes = data::SaveDataSetToBytes(rs);
    std::string skl, id, nkol, nalKol;
    if (ConnectedServer().TestNalichKol(bytes, static_cast<std::int64_t>(bytes.size()), TipoveRec,
                                        NoFields, core::DateToStr(Date), skl, id, nkol, nalKol,
                                        NED))
        return true;
    // The server names the warehouse and the article; the name comes from the article's line.
    const auto kinds = List(TipoveRec);
    const auto fields = core::Split(NoFields, ',');
    std::string name;
    for (rs.First(); !rs.Eof() && name.empty(); rs.Next())
        if (Wanted(rs, kinds)) {
            const auto v = RowItems(rs, fields);
            if (v[1] == skl && v[2] == id)
                name = v[kNameItem];
        }
    ui::ShowMessageDialog("Недостиг на материали(стока):\r\nСклад: " + skl + "\r\n" + "Артикул: " +
                              id + " - " + name + "\r\n" + "Необходимо количество: " + nkol +
                              "\r\n" + "Налично количество: " + nalKol,
                          ui::mtWarning, kCaption, {ui::mbOK});
    return false;
}

} // namespace

bool CheckStockShortage(data::DataSet& RecordSet, const std::string& TipoveRec,
                        const std::string& NoFields, int NED, core::DateTime Date) {
    if (ServerMode)
        return ServerCheck(RecordSet, TipoveRec, NoFields, NED, Date);

    std::vector<std::string> exclusions;
    bool materialsCard = false;
    if (NED == kTransferNed && ReadBoolSetting(1, 705, 301, 304) &&
        !core::Trim(GetNastr(1, 705, 301, 305)).empty())
        exclusions = List(GetNastr(1, 705, 301, 305));
    if ((NED == kSalesInvoiceNed && (!Nastr_1_703_789_965.empty() || !Nastr_1_703_789_966.empty() ||
                                     !Nastr_1_703_789_967.empty())) ||
        NegativeMaterials || NegativeGoods || NegativeProducts) {
        exclusions.clear();
        for (const auto& [text, kind] :
             {std::pair{Nastr_1_703_789_965, "M"}, std::pair{Nastr_1_703_789_966, "S"},
              std::pair{Nastr_1_703_789_967, "P"}})
            for (const auto& code : List(text))
                exclusions.push_back(code + kind);
        materialsCard = true;
    }

    const auto kinds = List(TipoveRec);
    const auto fields = core::Split(NoFields, ',');
    const bool hasConsignment = fields.size() > kConsignmentItem;
    std::vector<Position> positions;
    RecordSet.DisableControls();
    for (RecordSet.First(); !RecordSet.Eof(); RecordSet.Next()) {
        if (!Wanted(RecordSet, kinds))
            continue;
        const auto v = RowItems(RecordSet, fields);
        const std::vector<std::string> items(v.begin(), v.begin() + 6);
        double qty = core::ParseAmount(v[6]);
        if (qty == core::kNotANumber)
            qty = 0;
        bool found = false;
        for (auto& p : positions)
            if (p.Items == items) {
                p.Quantity += qty;
                found = true;
                break;
            }
        if (found)
            continue;
        Position p{items, qty, v[kNameItem], hasConsignment ? v[kConsignmentItem] : "", false};
        std::string card;
        if (materialsCard && MaterialAccounts(v[2], card)) {
            const std::string sm = Qstr(card, 0, U'\0'), sm304 = Qstr(card, 1, U'\0'),
                              sm303 = Qstr(card, 2, U'\0');
            p.Exempt = (v[0] == sm && (NegativeMaterials || Contains(exclusions, v[1] + "M"))) ||
                       (v[0] == sm304 && (NegativeGoods || Contains(exclusions, v[1] + "S"))) ||
                       (v[0] == sm303 && (NegativeProducts || Contains(exclusions, v[1] + "P")));
        }
        positions.push_back(std::move(p));
    }
    RecordSet.EnableControls();

    std::string consignmentAccount;
    bool result = true;
    for (const auto& p : positions) {
        const bool consignment = p.Consignment == "True";
        std::string path = p.Items[0];
        if (consignment) {
            if (consignmentAccount.empty())
                KartNoToName(SysAliasName, "ConsiNastr", "Smetka", "3", consignmentAccount, true);
            path = consignmentAccount;
        }
        for (std::size_t i = 1; i < 6; ++i)
            path += "/" + (p.Items[i].empty() ? std::string("*") : p.Items[i]);
        double available = 0, value = 0, price = 0;
        GetAccountQtyValuePrice(path, available, value, Date, price, false, false);
        if (consignment)
            available = -available;
        // With the materials card open the exemption decides (also without a consignment item,
        // so such documents are still checked).
        const bool checked =
            materialsCard ? !p.Exempt : (exclusions.empty() || !Contains(exclusions, p.Items[1]));
        if (!checked)
            continue;
        const double needed = RoundUpByMask(QuantityMask, p.Quantity);
        if (needed > available && !FloatEquals(needed, available)) {
            ui::ShowMessageDialog(
                "Недостиг на материали(стока):\r\n" + p.Items[2] + "-" + p.Name + "\r\n" +
                    "Необходимо количество: " + core::FormatFloat(QuantityMask, needed) + "\r\n" +
                    "Налично количество: " + core::FormatFloat(QuantityMask, available),
                ui::mtWarning, kCaption, {ui::mbOK});
            result = false;
        }
    }
    return result;
}

} // namespace common
