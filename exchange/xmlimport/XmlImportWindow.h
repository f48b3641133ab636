// What both XML import windows share: the button on the top panel above the grid, and the file
// a run takes (the folder's Info6_Pelva.xml, else one the user picks).
#pragma once
#include <string>

namespace ui {
class Form;
class Panel;
class Button;
class RichGrid;
} // namespace ui

namespace exchange {

void PlaceXmlImportControls(ui::Form& form, ui::Panel& panel, ui::Button& button,
                            ui::RichGrid& grid);
// "" when the folder has no such file and the user picks none that exists.
std::string ChooseXmlImportFile(const std::string& folder, const std::string& filter);

} // namespace exchange
