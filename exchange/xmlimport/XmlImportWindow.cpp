// The XML import windows' shared layout and file choice.
#include "exchange/xmlimport/XmlImportWindow.h"

#include <filesystem>

#include "exchange/xmlimport/ImportFileA.h"
#include "platform/core/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/RichGrid.h"
#include "platform/ui/RowLayout.h"

namespace exchange {

// Lays out an import window as a button panel over a five-column grid, and settles which file a
// run reads.
void PlaceXmlImportControls(ui::Form& form, ui::Panel& panel, ui::Button& button,
                            ui::RichGrid& grid) {
    button.SetCaption("Импортиране");
    grid.SetColCount(5);
    ui::RowLayout head(panel, 4);
    head.PlaceFree({{&button, 0}}, 0);
    head.SizeToFit(panel);
    ui::RowLayout rows(form, 0);
    // The grid starts at the row where the panel ends, so the panel must already have its fitted
    // height.
    const int top = rows.RowsFor(panel.Height());
    rows.PlaceFree({{&panel, ui::RowLayout::kOwnSize}}, 0, 0, top);
    rows.PlaceFree({{&grid, 90}}, top, 0, 14);
    rows.SizeToFit(form);
}

std::string ChooseXmlImportFile(const std::string& folder, const std::string& filter) {
    const std::string file =
        core::IncludeTrailingPathDelimiter(folder) + std::string(kImportFileAName);
    // With an error code the check answers false for a missing or unreadable folder instead of
    // throwing, and the user is then asked to pick a file.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec))
        return file;
    std::string chosen;
    if (ui::OpenFileDialog("", filter, false, chosen) &&
        std::filesystem::is_regular_file(chosen, ec))
        return chosen;
    return {};
}

} // namespace exchange
