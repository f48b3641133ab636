// What a recipe line's resource is: its kind (Needs) with the catalogue of the kind's group
// (NdsGrps, only the catalogues the program knows), and the resource's card in that catalogue;
// the product's card for the recipe window.
#pragma once
#include <optional>
#include <string>

namespace production {

// The catalogue a resource group names. Fields: the fields read for a resource, its name first
// and its blocked flag second; UnitField: the field of its unit (materials: the fourth field).
struct ResourceCatalogue {
    std::string Table = "Mat";
    std::string Fields = "Text_Text,FLStop,Thickness,FirstMr,Gr,GrCh,GrChCh";
    std::string UnitField;
    bool IsMat() const;
};

struct ResourceKind {
    std::string Name;
    std::string GroupID;
    ResourceCatalogue Catalogue;
};

// The kind's row of Needs with its group's catalogue; nullopt when there is no such kind. A
// group without a row reads from the materials; a group that names a catalogue the program does
// not know throws core::Error naming it.
std::optional<ResourceKind> FindResourceKind(const std::string& kind);

struct ResourceCard {
    std::string Name;
    bool Blocked = false;
    std::string Coverage, UnitCode, GrID, SGrID, VidID;
};
// The resource's card in the catalogue; nullopt when the code is not there.
std::optional<ResourceCard> FindResource(const ResourceCatalogue& catalogue,
                                         const std::string& code);

// The product's name, blocked flag and two units.
struct ProductCard {
    std::string Name;
    bool Blocked = false;
    std::string FirstMr, SecondMr;
};
std::optional<ProductCard> FindProduct(const std::string& code);

// The short name of a unit; "" for an empty or unknown code.
std::string UnitShortName(const std::string& code);

} // namespace production
