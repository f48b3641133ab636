// The shared half of the asset document windows.
#include "assets/ServiceEntry.h"

#include <cmath>
#include <memory>

#include "assets/AssetPickLists.h"
#include "assets/posting/AssetServiceEntry.h"
#include "assets/posting/DepreciationEngine.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/NumberHelpers.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "documents/SaveDocumentViaServer.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "server/TServerMethods1Client.h"

namespace assets {

namespace {

std::string CardText(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

double CardNumber(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
}

class ServerSaldo : public AssetSaldoReader {
public:
    double Saldo(const std::string& date, const std::string& smetka, const std::string& an1,
                 const std::string& an2, const std::string& an3, std::string& zveno,
                 std::string& mol, bool doAbs) override {
        return common::ConnectedServer().DActiv_GetSaldo(date, smetka, an1, an2, an3, zveno, mol,
                                                         doAbs);
    }
};

// "33.33" of 33.333...; the text the rate lines keep.
std::string TwoDecimals(double x) {
    std::string out;
    common::RoundDecimalText(core::DotFloatToStr(x), 2, out);
    return out;
}

} // namespace

std::optional<EntryCard> ReadEntryCard(const std::string& invN) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT M.INV_N, M.Ime, M.EKOS, M.Fabr_N, M.Mejd_N, C.Text_Text AS Darjava, "
            "R.Text_Text AS Miarka, M.Bal_smetka, M.BalSmVar, M.AmSmetka, M.Amvari, M.RezSmetka, "
            "M.Zveno_ID, M.Mol_ID, M.Data_PV, M.PStoin, M.Nabr_Amort, M.Prezerv FROM "
            "DBKart.DA_Main M LEFT JOIN DBKart.Countries C ON C.Id = CAST(M.Darjava_ID AS TEXT) "
            "LEFT JOIN DBKart.Mrka R ON R.Id = M.Miarka_ID WHERE M.INV_N = :inv",
            {{"inv", data::Value(core::Trim(invN))}}, 1, rows) ||
        !rows || rows->IsEmpty())
        return std::nullopt;
    rows->First();
    EntryCard c;
    c.InvN = CardText(*rows, "INV_N");
    c.Ime = CardText(*rows, "Ime");
    c.Ekos = CardText(*rows, "EKOS");
    c.FabrN = CardText(*rows, "Fabr_N");
    c.MejdN = CardText(*rows, "Mejd_N");
    c.Darjava = CardText(*rows, "Darjava");
    c.Miarka = CardText(*rows, "Miarka");
    c.BalSmetka = core::Copy(CardText(*rows, "Bal_smetka"), 1, 6);
    c.BalSmVar = CardText(*rows, "BalSmVar");
    c.AmSmetka = CardText(*rows, "AmSmetka");
    c.AmVari = CardText(*rows, "Amvari");
    c.RezSmetka = CardText(*rows, "RezSmetka");
    c.Zveno = CardText(*rows, "Zveno_ID");
    c.Mol = CardText(*rows, "Mol_ID");
    c.DataPV = CardText(*rows, "Data_PV");
    c.PStoin = CardNumber(*rows, "PStoin");
    c.NabrAmort = CardNumber(*rows, "Nabr_Amort");
    c.PRezerv = CardNumber(*rows, "Prezerv");
    return c;
}

std::optional<EntrySide> ResolveEntrySide(const std::string& account,
                                          const std::array<std::string, 5>& levels,
                                          const std::string& variant) {
    auto& p = common::CurrentPostingContext();
    p.Acc = core::Trim(account);
    p.An1 = levels[0];
    p.An2 = levels[1];
    p.An3 = levels[2];
    p.An4 = levels[3];
    p.An5 = levels[4];
    std::string res;
    if (!core::Trim(variant).empty())
        common::ResolvePostingScheme(core::Trim(variant), res);
    else
        common::AskPostingMethod(false, res);
    if (res.empty())
        return std::nullopt;
    EntrySide side;
    side.Account = core::Copy(core::Trim(p.Acc), 1, 6);
    side.Levels = {p.An1, p.An2, p.An3, p.An4, p.An5};
    return side;
}

bool ResolveAssetSides(const EntryCard& card, const std::string& zveno, const std::string& mol,
                       const std::string& rezVari, AssetSides& sides) {
    const auto bal =
        ResolveEntrySide(card.BalSmetka, {card.InvN, zveno, mol, "", ""}, card.BalSmVar);
    if (!bal)
        return false;
    const auto am =
        ResolveEntrySide(card.AmSmetka, {bal->Account, card.InvN, zveno, "", ""}, card.AmVari);
    if (!am)
        return false;
    sides.Bal = *bal;
    sides.Am = *am;
    if (card.RezSmetka.empty())
        return true;
    const auto rez =
        ResolveEntrySide(card.RezSmetka, {bal->Account, card.InvN, zveno, "", ""}, rezVari);
    if (!rez)
        return false;
    sides.Rez = *rez;
    return true;
}

bool ResolveAcquisition(const std::string& code, const std::string& invN, const std::string& zveno,
                        const std::string& mol, bool atSave, std::optional<EntrySide>& side) {
    std::unique_ptr<data::MemTable> rows;
    const auto id = core::TryStrToInt64(core::Trim(code));
    if (!id ||
        !common::ServerSqlTable("SELECT Smetka, Variant FROM DBKart.DA_KodPrid WHERE ID = "
                                ":id",
                                {{"id", data::Value(*id)}}, 1, rows) ||
        !rows || rows->IsEmpty())
        return false;
    rows->First();
    const std::string account = core::Copy(CardText(*rows, "Smetka"), 1, 6);
    const std::string variant = CardText(*rows, "Variant");
    if (variant.empty()) {
        if (atSave && side)
            return true;
        side = ResolveEntrySide(account, {"", "", "", "", ""}, "");
        return side.has_value();
    }
    if (!atSave)
        return true;
    side = ResolveEntrySide(account, {core::Trim(invN), core::Trim(zveno), core::Trim(mol), "", ""},
                            variant);
    return side.has_value();
}

std::vector<std::string> StraightLineRates(int years) {
    std::vector<std::string> out;
    if (years <= 0)
        return out;
    const std::string each = TwoDecimals(100.0 / years);
    const double rounded = core::ParseAmountDef(each, 0);
    out.assign(years, each);
    out.back() = TwoDecimals(rounded + 100.0 - rounded * years);
    return out;
}

std::vector<std::string> SumOfYearsRates(int years) {
    std::vector<std::string> out;
    const double sum = years * (years + 1) / 2.0;
    for (int i = 1; i <= years; ++i)
        out.push_back(
            std::to_string(static_cast<long long>(std::nearbyint((years - i + 1) / sum * 100.0))));
    return out;
}

std::optional<std::vector<std::string>> KeptRateLines(const std::vector<std::string>& rates) {
    std::vector<std::string> out;
    double sum = 0;
    for (const auto& r : rates) {
        sum += core::ParseAmountDef(core::Trim(r), 0);
        out.push_back(core::Trim(r));
    }
    if (sum > 100.000001)
        return std::nullopt;
    if (!out.empty())
        out.push_back(out.back());
    return out;
}

std::string PlanRateText(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i ? std::string(1, kPlanRateSeparator) : std::string()) + lines[i];
    return out;
}

std::vector<std::string> CategoryRates(double rate) {
    if (!(rate > 0))
        return {};
    const auto n = common::NextWholeNumber(100.0 / rate);
    return std::vector<std::string>(static_cast<std::size_t>(n), core::DotFloatToStr(rate));
}

std::optional<std::string> CatalogueRowName(const std::string& table, const std::string& idField,
                                            const std::string& nameField, const data::Value& key) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT " + nameField + " AS Ime FROM " + table + " WHERE " +
                                    idField + " = :id",
                                {{"id", key}}, 1, rows) ||
        !rows || rows->IsEmpty())
        return std::nullopt;
    rows->First();
    const data::Field& f = rows->FieldByName("Ime");
    return f.IsNull() ? std::string() : f.AsString();
}

std::unique_ptr<AssetSaldoReader> ServerAssetBalances() {
    return std::make_unique<ServerSaldo>();
}

std::string AssetAmount(double v) {
    return core::FormatFloat(common::CurrentSession().AmountMask, v);
}

std::optional<std::string> DrawDocumentNumber(const char* counter, const char* registerTable) {
    for (int tries = 0; tries < common::kMaxTakenNumbers; ++tries) {
        const std::int64_t n = common::GetDocNumber(counter, 0, false, "", "");
        if (n <= 0)
            return std::nullopt;
        if (!DocumentNumberTaken(registerTable, std::to_string(n)))
            return std::to_string(n);
    }
    return std::nullopt;
}

bool DocumentNumberTaken(const char* registerTable, const std::string& number) {
    return common::DocNumberExists(registerTable, core::Trim(number), "DBSys");
}

bool FillDocumentNumber(ui::Edit& number, const char* counter, const char* registerTable) {
    if (!core::Trim(number.Text()).empty())
        return true;
    const auto drawn = DrawDocumentNumber(counter, registerTable);
    if (!drawn)
        return false;
    number.SetText(*drawn);
    return true;
}

void BindPickList(ui::Form& form, ui::Edit& field, std::function<std::string()> choose,
                  ui::Control* next) {
    const auto open = [&form, &field, choose, next]() {
        const std::string chosen = choose();
        if (chosen.empty())
            return;
        field.SetText(chosen);
        if (next)
            form.SetActiveControl(next);
    };
    field.OnDblClick = [open](ui::Component&) { open(); };
    field.OnKeyDown = [open](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            open();
        }
    };
}

bool SaveAssetDocument(ui::Form& form, const std::vector<EntryRecord>& records, core::DateTime date,
                       int menuGroup) {
    std::unique_ptr<data::MemTable> set;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(set, stream))
        return false;
    for (const auto& r : records)
        set->AppendRecord({r.No, r.TipRec, r.Sud});
    return documents::SaveDocumentAndReopen(form, set, *stream, date, 2015, menuGroup);
}

} // namespace assets
