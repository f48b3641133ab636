// What the vehicle windows share: their pick lists (the catalogues of the register and the
// firm's, and the lists read with bound values), the names shown beside codes, a vehicle as the
// protocol reads it, and the service history's rows read through the server.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/posting/VehicleOperations.h"

namespace data {
class MemTable;
}
namespace ui {
class Control;
class Edit;
class Form;
} // namespace ui

namespace assets {

// A pick list over a catalogue of the firm (alias "FBDATA").
struct VehiclePick {
    std::string Table, Key = "Id", Shown = "Text_Text";
    int Menu1 = 4, Menu2 = 910, Feature = 0;
    std::string Caption, Columns = "Код#100@Наименование#300@Фабричен номер#150";
};
// The key chosen in the catalogue's list, starting at start; empty on cancel.
std::string PickFromCatalogue(const VehiclePick& pick, const std::string& start);
// The articles' catalogue (4/702/755): cars, fuels and assets' articles are picked from it.
std::string PickArticle(const std::string& start);

// The models of the make (or the types of the kind of vehicle): "ID_Marka_ID" keys are not
// needed, the list holds only the make's rows; the model chosen, empty on cancel.
std::string PickModel(const std::string& make, const std::string& start);
std::string PickVehicleType(const std::string& kind, const std::string& start);
// The find lists of the model and type cards: every model with its make (every type with its
// kind of vehicle), joined; the chosen row's two keys, or nothing on cancel.
struct PairKey {
    std::string First, Second;
};
std::optional<PairKey> FindModelRow(const std::string& start);
std::optional<PairKey> FindVehicleTypeRow(const std::string& start);
// The vehicles whose registration number holds text (all when empty), with their make and model
// names; the number chosen, empty on cancel.
std::string PickVehicle(const std::string& text);
// The fee or service kinds; the code chosen, empty on cancel.
std::string PickServiceKind(const std::string& start);

// The pattern of a LIKE that finds text anywhere, its "%", "_" and "\" escaped with "\".
std::string ContainsPattern(const std::string& text);

// Double click (and F10 unless f10 is false) opens choose when the field may be edited; a chosen
// key goes into the field, then after runs and the focus moves to next (when given).
void BindVehiclePick(ui::Form& form, ui::Edit& field, std::function<std::string()> choose,
                     std::function<void()> after, ui::Control* next, bool f10 = true);

// The name of a code in a catalogue of the firm; empty when the code is empty or unknown.
std::string CatalogueName(const std::string& table, const std::string& field,
                          const std::string& code);
// The name of a model of a make, or of a type of a kind of vehicle.
std::string PairName(const std::string& table, const std::string& first, const std::string& second);

// A vehicle of the register as the protocol and the due report read it.
struct VehicleInfo {
    std::string Id, Make, Model, Group;
    std::int64_t Mileage = 0, InitialMileage = 0;
    bool VatCredit = false;
};
std::optional<VehicleInfo> ReadVehicle(const std::string& id);

// A fee or service kind: its name and its bits (TR_KART_PODRAJKA.Vid).
struct ServiceKind {
    std::string Name;
    int Vid = 0;
};
std::optional<ServiceKind> ReadServiceKind(const std::string& code);
// The interval of the kind in the group: km and months; nothing when the group has none.
struct ServiceInterval {
    std::int64_t Km = 0;
    int Months = 0;
};
std::optional<ServiceInterval> ReadServiceInterval(const std::string& group,
                                                   const std::string& kind);

// The latest records of a vehicle (VehicleServiceOverview), or of the due report
// (MaintenanceDue): the rows, or nothing when there are none or the server refused; a refusal's
// text goes into why.
std::unique_ptr<data::MemTable> ReadServiceOverview(const std::string& vehicle);
std::unique_ptr<data::MemTable> ReadMaintenanceDue(const std::string& date, int tolerance,
                                                   const ServiceFilter& filter, std::string& why);

} // namespace assets
