// The ImportData folder's documents: asked twice, the folder and its two tables checked, each
// document posted by the imported-documents routine, the counts deciding the closing message.
#include "exchange/textimport/ImportDataFolder.h"

#include <filesystem>

#include "exchange/ImportedDocuments.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"

namespace exchange {

namespace import_data_folder {

// Posts the accounting documents found in the ImportData folder's database once the user has
// agreed twice. ImportAccountingDataFromFolder goes through its checks from cheap to costly
// (answers, folder, file, tables) and stops at the first that fails, so nothing is posted before
// all have passed. A refused question ends it silently; the other ends are told through
// TellFolder.
void TellFolder(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, ui::kProgramCaption, {ui::mbOK});
}

// Both tables must be there: a count of 1 means that one is missing and the file is refused.
bool HasImportTables(data::Database& db) {
    return db.QueryValue("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                         "('SYS_VR_X', 'SYS_VS_X') COLLATE NOCASE")
               .AsInteger() == 2;
}

} // namespace import_data_folder

using namespace import_data_folder;

std::string ImportDataFolder() {
    return core::DataDir() + "/ImportData";
}

std::string ImportDataFile() {
    return ImportDataFolder() + "/ImportData.db";
}

void ImportAccountingDataFromFolder() {
    const std::string folder = ImportDataFolder();
    if (ui::AskYesNo("За успешно изпълнение на тази обработка е необходимо в директория " + folder +
                     "/ да са копирани необходимите файлове! Извършване на обработката?") !=
        ui::mrYes)
        return;
    if (ui::AskYesNo("Сигурни ли сте, че желаете изпълнение на тази обработка!") != ui::mrYes)
        return;
    if (!std::filesystem::is_directory(folder)) {
        TellFolder("Не съществува директория '" + folder + "' - обработката не може да продължи");
        return;
    }
    const std::string file = ImportDataFile();
    // Tested before the database is opened on this path. A missing file and missing tables give
    // the user the same message.
    if (!std::filesystem::is_regular_file(file)) {
        TellFolder("Липсват файловете за импорт в '" + folder + "'");
        return;
    }
    data::Database db(file);
    if (!HasImportTables(db)) {
        TellFolder("Липсват файловете за импорт в '" + folder + "'");
        return;
    }
    const ImportedDocumentCounts counts = PostImportedDocuments(db, 9);
    // Only failures are looked at, so a file with no documents to post also ends with the success
    // message.
    if (counts.Failed == 0)
        TellFolder("Обработката приключи успешно!");
    else
        TellFolder("Обработката приключи с грешки: " + std::to_string(counts.Failed) +
                   " неосчетоводени документа.");
}

} // namespace exchange
