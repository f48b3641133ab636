// The pick of one item from a short fixed list, asked in the choice window.
#pragma once
#include <string>

namespace common {

// Items is the list joined by ","; ItemIndex (0-based) is the item shown first and receives the
// item selected when the window closes, whatever closed it. "Назад" is enabled only with
// AllowBack; a Width above 0 is the window's width. The result is the modal result: 1 "OK",
// 2 "Отказ", 4 "Назад".
int ChooseFromList(const std::string& Caption, const std::string& LabelText,
                   const std::string& Items, int& ItemIndex, bool AllowBack, int Width);

} // namespace common
