// The exchange of the two groups of eight value fields in the monthly information table Meso.
#pragma once

namespace common {

// Asks the year, the month and the kind of information (catalogue MesOKart), then, in every row
// of Meso (alias DBSys) of that year, month and kind, exchanges the ninth to sixteenth fields
// with the seventeenth to twenty-fourth. Running it twice restores the table.
void SwapMesoFieldGroups();

} // namespace common
