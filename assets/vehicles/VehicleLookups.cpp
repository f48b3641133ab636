// The vehicle windows' pick lists, names and reads.
#include "assets/vehicles/VehicleLookups.h"

#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/data/Value.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "server/TServerMethods1Client.h"

namespace assets {

namespace {

// A list of rows read with bound values, shown as the pick list of "LocalCDS".
std::string PickFromRows(const std::string& sql, const common::SqlValues& values,
                         const std::string& table, const std::string& key, const std::string& shown,
                         const std::string& start, int feature, const std::string& caption,
                         const std::string& columns, int width, int height) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        return {};
    std::string extra, res;
    common::ShowHelpListEx(start, "LocalCDS", table, key, shown, "", "", extra, 4, 910, feature,
                           caption, width, height, -2, -2, true, columns, "", "", "", false, "", "",
                           rows.get(), res);
    return res;
}

std::string Text(const data::Field* f) {
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

} // namespace

std::string PickFromCatalogue(const VehiclePick& pick, const std::string& start) {
    std::string res;
    common::ShowHelpList(start, "FBDATA", pick.Table, pick.Key, pick.Shown, "", "", "", pick.Menu1,
                         pick.Menu2, pick.Feature, pick.Caption, pick.Columns, 0, res);
    return res;
}

std::string PickArticle(const std::string& start) {
    return PickFromCatalogue({.Table = "Mat",
                              .Menu2 = 702,
                              .Feature = 755,
                              .Caption = "755. Картотека - Материали",
                              .Columns = "Означение#150@Наименование#500"},
                             start);
}

std::string PickModel(const std::string& make, const std::string& start) {
    return PickFromRows("SELECT ID, Text_Text, ID_Marka FROM DBKart.TR_KART_MODEL WHERE ID_Marka "
                        "= :m ORDER BY ID",
                        {{"m", data::Value(core::Trim(make))}}, "TempKART_Model", "ID", "Text_Text",
                        start, 9105, "9105 - Модел МПС", "Модел#50@Модел наименование#250", 860,
                        380);
}

std::string PickVehicleType(const std::string& kind, const std::string& start) {
    return PickFromRows("SELECT ID, Text_Text, ID_Vid FROM DBKart.TR_KART_TIP WHERE ID_Vid = :v "
                        "ORDER BY ID",
                        {{"v", data::Value(core::Trim(kind))}}, "TempKART_Tip", "ID", "Text_Text",
                        start, 9107, "9107 - Тип МПС", "Тип#50@Тип наименование#250", 860, 380);
}

namespace {

std::optional<PairKey> FindPair(const std::string& sql, const std::string& table,
                                const std::string& firstField, const std::string& shown,
                                const std::string& start, int feature, const std::string& caption,
                                const std::string& columns) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, {}, 1, rows) || !rows)
        return std::nullopt;
    std::string extra, res;
    common::ShowHelpListEx(start, "LocalCDS", table, "ID", shown, "", firstField, extra, 4, 910,
                           feature, caption, 860, 380, -2, -2, true, columns, "", "", "", false, "",
                           "", rows.get(), res);
    if (res.empty())
        return std::nullopt;
    return PairKey{core::Trim(extra), core::Trim(res)};
}

} // namespace

std::optional<PairKey> FindModelRow(const std::string& start) {
    return FindPair("SELECT Mdl.ID, Mdl.Text_Text AS ImeModel, Mr.ID AS ID_Marka, Mr.Text_Text AS "
                    "ImeMarka FROM DBKart.TR_KART_MODEL Mdl LEFT JOIN DBKart.TR_KART_MARKA Mr ON "
                    "Mr.ID = Mdl.ID_Marka ORDER BY Mdl.ID_Marka, Mdl.ID",
                    "TempKART_Model", "ID_Marka", "ImeMarka,ImeModel", start, 9105,
                    "9105 - Модел МПС", "Модел#30@Марка наименование#250@Модел наименование#250");
}

std::optional<PairKey> FindVehicleTypeRow(const std::string& start) {
    return FindPair("SELECT Tip.ID, Tip.Text_Text AS ImeTip, Vid.ID AS ID_Vid, Vid.Text_Text AS "
                    "ImeVid FROM DBKart.TR_KART_TIP Tip LEFT JOIN DBKart.TR_KART_PREVSVO Vid ON "
                    "Vid.ID = Tip.ID_Vid ORDER BY Tip.ID_Vid, Tip.ID",
                    "TempKART_Model", "ID_Vid", "ImeVid,ImeTip", start, 9107, "9107 - Тип МПС",
                    "Тип#30@Вид наименование#250@Тип наименование#250");
}

std::string ContainsPattern(const std::string& text) {
    std::string out = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "%";
}

std::string PickVehicle(const std::string& text) {
    return PickFromRows(
        "SELECT MPS.ID, Mr.Text_Text AS ImeMarka, Mdl.Text_Text AS ImeModel FROM "
        "DBKart.TR_KART_MPS MPS LEFT JOIN DBKart.TR_KART_MARKA Mr ON Mr.ID = MPS.Marka "
        "LEFT JOIN DBKart.TR_KART_MODEL Mdl ON Mdl.ID_Marka = MPS.Marka AND Mdl.ID = MPS.Model "
        "WHERE MPS.ID LIKE :p ESCAPE '\\' ORDER BY MPS.ID",
        {{"p", data::Value(ContainsPattern(core::Trim(text)))}}, "TempKART_MPS", "ID",
        "ImeMarka,ImeModel", "", 9101, "9101 - Картотека МПС",
        "Рег. ном.#80@Марка наименование#250@Модел наименование#250", 860, 380);
}

std::string PickServiceKind(const std::string& start) {
    std::string extra, res;
    common::ShowHelpListEx(start, "FBDATA", "TR_KART_PODRAJKA", "Id", "Name", "", "", extra, 4, 910,
                           9102, "9102. Периодични такси и обслужване", 320, 350, -2, -2, true,
                           "Означение#70@Наименование#500", "", "", "", false, "", "", nullptr,
                           res);
    return res;
}

void BindVehiclePick(ui::Form& form, ui::Edit& field, std::function<std::string()> choose,
                     std::function<void()> after, ui::Control* next, bool f10) {
    const auto open = [&form, &field, choose, after, next]() {
        if (field.ReadOnly())
            return;
        const std::string chosen = choose();
        if (chosen.empty())
            return;
        field.SetText(chosen);
        if (after)
            after();
        if (next && next->CanFocus())
            form.SetActiveControl(next);
    };
    field.OnDblClick = [open](ui::Component&) { open(); };
    if (!f10)
        return;
    field.OnKeyDown = [open](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            open();
        }
    };
}

std::string CatalogueName(const std::string& table, const std::string& field,
                          const std::string& code) {
    std::string name;
    if (core::Trim(code).empty() ||
        !common::KartNoToName("FBDATA", table, field, core::Trim(code), name, true))
        return {};
    return name;
}

std::string PairName(const std::string& table, const std::string& first,
                     const std::string& second) {
    if (core::Trim(first).empty() || core::Trim(second).empty())
        return {};
    const bool model = core::SameText(table, "TR_KART_MODEL");
    std::string res;
    common::ServerSqlFields(
        std::string("SELECT Text_Text FROM DBKart.") + table + " WHERE " +
            (model ? "ID_Marka" : "ID_Vid") + " = :a AND ID = :b",
        {{"a", data::Value(core::Trim(first))}, {"b", data::Value(core::Trim(second))}},
        "Text_Text", res);
    return core::Trim(res);
}

std::optional<VehicleInfo> ReadVehicle(const std::string& id) {
    const std::string key = core::Trim(id);
    if (key.empty())
        return std::nullopt;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT ID, Marka, Model, Kilometraj, KM1, Id_Gr, PrDDS FROM "
                                "DBKart.TR_KART_MPS WHERE ID = :id",
                                {{"id", data::Value(key)}}, 1, rows) ||
        !rows || rows->IsEmpty())
        return std::nullopt;
    rows->First();
    VehicleInfo v;
    v.Id = Text(rows->FindField("ID"));
    v.Make = Text(rows->FindField("Marka"));
    v.Model = Text(rows->FindField("Model"));
    v.Group = Text(rows->FindField("Id_Gr"));
    v.Mileage = core::TryStrToInt64(Text(rows->FindField("Kilometraj"))).value_or(0);
    v.InitialMileage = core::TryStrToInt64(Text(rows->FindField("KM1"))).value_or(0);
    v.VatCredit = Text(rows->FindField("PrDDS")) == "1";
    return v;
}

std::optional<ServiceKind> ReadServiceKind(const std::string& code) {
    const auto id = core::TryStrToInt64(core::Trim(code));
    if (!id)
        return std::nullopt;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT Name, Vid FROM DBKart.TR_KART_PODRAJKA WHERE ID = :id",
                                {{"id", data::Value(*id)}}, 1, rows) ||
        !rows || rows->IsEmpty())
        return std::nullopt;
    rows->First();
    return ServiceKind{
        Text(rows->FindField("Name")),
        static_cast<int>(core::TryStrToInt(Text(rows->FindField("Vid"))).value_or(0))};
}

std::optional<ServiceInterval> ReadServiceInterval(const std::string& group,
                                                   const std::string& kind) {
    const auto id = core::TryStrToInt64(core::Trim(kind));
    if (!id || core::Trim(group).empty())
        return std::nullopt;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT KM, MESECI FROM DBKart.TR_KART_PODR_KOL WHERE ID_GR = :g "
                                "AND ID_PODR = :k",
                                {{"g", data::Value(core::Trim(group))}, {"k", data::Value(*id)}}, 1,
                                rows) ||
        !rows || rows->IsEmpty())
        return std::nullopt;
    rows->First();
    return ServiceInterval{
        core::TryStrToInt64(Text(rows->FindField("KM"))).value_or(0),
        static_cast<int>(core::TryStrToInt(Text(rows->FindField("MESECI"))).value_or(0))};
}

namespace {

std::unique_ptr<data::MemTable> Loaded(std::unique_ptr<data::Stream>& stream, std::int64_t size) {
    std::unique_ptr<data::MemTable> rows;
    if (!stream || !data::StreamToMemTable(stream, rows, size, true) || !rows || rows->IsEmpty())
        return nullptr;
    rows->First();
    return rows;
}

} // namespace

std::unique_ptr<data::MemTable> ReadServiceOverview(const std::string& vehicle) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    try {
        if (!common::ConnectedServer().VehicleServiceOverview(core::Trim(vehicle), stream, size))
            return nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
    return Loaded(stream, size);
}

std::unique_ptr<data::MemTable> ReadMaintenanceDue(const std::string& date, int tolerance,
                                                   const ServiceFilter& filter, std::string& why) {
    why.clear();
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    try {
        if (!common::ConnectedServer().MaintenanceDue(date, tolerance, filter.Vehicle, filter.Kind,
                                                      filter.VehicleKind, filter.OnlyDue, stream,
                                                      size))
            return nullptr;
    } catch (const std::exception& e) {
        why = e.what();
        return nullptr;
    }
    return Loaded(stream, size);
}

} // namespace assets
