// The catalogue export (every catalogue that the list ExportKarts marks, as XML files or as
// table files in the export folder) and the catalogue import done by the application server.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace data {
class MemTable;
}
namespace ui {
class StringList;
}

namespace exchange {

// How a pick-list window shows a finished result: column titles and widths (0: its own),
// titles centred, the window's width, and its buttons to hide.
struct ResultListLayout {
    struct Column {
        std::string Title;
        int Width = 0;
    };
    std::vector<Column> Columns;
    bool CenterTitles = false;
    int Width = 0;
    std::vector<std::string> HiddenButtons;
};

// What the export and import use of the program's other parts; the program installs them.
struct CatalogueExportHooks {
    // Stops (false) and runs again (true) the main window's session timer.
    std::function<void(bool run)> SessionTimer;
    // Resets the session idle clock.
    std::function<void()> ResetSessionClock;
    // Shows the rows modally in the pick-list window laid out as given.
    std::function<void(data::MemTable& rows, const ResultListLayout& layout)> ShowResultList;
};
void SetCatalogueExportHooks(CatalogueExportHooks hooks);
const CatalogueExportHooks& GetCatalogueExportHooks();

// The export folder used when none is given or chosen.
std::string DefaultExportFolder();

// Exports the marked catalogues into Folder (empty: asks the folder, starting at the one used
// last, and reports the count at the end). XML files when setting 1/805/848/521 is on, table
// files otherwise. With List, Prefix + "/" + table + ".*" is added for each catalogue. The list
// and the rows come from the server.
void ExportCataloguesXml(const std::string& Folder, ui::StringList* List,
                         const std::string& Prefix);

// The server's catalogue import (operation ImportKarts), its result rows shown in a pick-list
// window unless ShowResult is false; the session timer stands still meanwhile.
void ImportCataloguesOnServer(bool ShowResult = true);

// The catalogue files of a received package (names in Folder; only .xml, .db and .csv are taken)
// put into the server's import folder (PutImportCatalogues) and imported there. True when there
// were none or they were imported; a refusal is shown and answers false.
bool ImportPackageCatalogues(const std::string& Folder, const std::vector<std::string>& Files,
                             bool ShowResult);

} // namespace exchange
