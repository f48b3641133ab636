// The checks before a package is exported or imported: the firm's export flag and the day state.
#pragma once
#include <initializer_list>
#include <string>

namespace exchange {

// False, with "Системата не е настроена за експортиране на данни. Настройка (6-65).460", when
// the firm does not exchange data.
bool FirmExportsData();
// Whether the day state is one of states; else the plain message and false.
bool DayStateAllows(std::initializer_list<int> states, const std::string& message);

} // namespace exchange
