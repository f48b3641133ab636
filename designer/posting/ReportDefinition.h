// A report definition as the designer and the viewer hold it: number, name, kind, the four grids
// and the cell borders, built from what the server returned for the number.
#pragma once
#include <string>
#include <vector>

#include "designer/posting/GridModel.h"
#include "platform/data/Value.h"

namespace designer {

struct BorderRow {
    int C = 0, R = 0;
    int Border = 0, Border_Prn = 0; // bits: 1 bottom, 2 right, 4 left, 8 top
};

struct ReportDefinition {
    int ID = 0;
    std::string NameSpr = "НОВА";
    int VidSpr = 0;
    GridModel Bg, Gb, Alt, Opz;
    std::vector<BorderRow> Tb_Border;
};

// What GS_LoadReport returned for the number.
struct StoredDefinition {
    bool Found = false;
    std::string Name;
    int VidInfo = 0;
    std::string Spr, SprGB, SprAlt, Opz;
    data::Bytes Borders;
};

// An empty English or alternative grid takes the Bulgarian one; the token grid gets the
// Bulgarian grid's size; without a row the report is "НОВА" of kind 0 under the number. A grid
// text that cannot be read throws core::Error ("Дефиницията на справка N не може да бъде
// прочетена: ...").
ReportDefinition BuildReportDefinition(int id, const StoredDefinition& stored);

} // namespace designer
