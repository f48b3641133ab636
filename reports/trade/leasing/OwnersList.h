// The list of registered land owners: by name, or by municipality and name, for one
// municipality or all.
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace trade {

class TSprOwnersFrm : public report::TFormR_M {
public:
    explicit TSprOwnersFrm(ui::Component* owner);

    // Num, Ime, EGN, Adres, ObsId and the municipality's name ObsName.
    data::MemTable SortName;

    report::QRLabel Title{this, "Title", &QRBand1};
    report::QRLabel Description{this, "Description", &QRBand2};
    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRGroup ObsBnd{this, "ObsBnd", &R833};
    report::QRLabel ObsCap{this, "ObsCap", &ObsBnd};
    report::QRLabel ObsText{this, "ObsText", &ObsBnd};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};

private:
    std::vector<report::QRLabel*> cells_;
};

// The owners in the order asked: municipality then name (grouped), or name alone; municipality
// "" for all of them.
std::unique_ptr<data::MemTable> ReadOwners(bool byMunicipality, const std::string& municipality);

// "Сортиране по ", for the first answer "За община №", then the list; description "" keeps the
// layout's own "(4.560).561 Картотека - собственици".
void PrintOwnersList(const std::string& description);

} // namespace trade
