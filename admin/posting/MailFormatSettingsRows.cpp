// The page "Електронен формат": the subject and the file name prefix of the documents and
// reports sent by e-mail or exported, and the default mail text.
#include "admin/posting/SettingsTable.h"

namespace admin {

std::vector<SettingRow> MailFormatSettingsRows() {
    using K = SettingKind;
    // clang-format off
    return {
        {"SendMailSubject", "Заглавие (subject) при изпращане на email.", {4,802,900,8}, K::Text},
        {"ExportFileNamePrefix", "Име на файл при експорт на справки ", {4,802,900,9}, K::Text},
        {"AutoAddFakt_MY_FName", "При НЕД 789 добавяне на месец и година (от документа)", {4,802,900,10}, K::Bool},
        {"AutoAddFakt_MY_Subject", "При НЕД 789 добавяне на месец и година (от документа) в заглавието", {4,802,900,11}, K::Bool},
        {"AutoSaveExportedFile_PDF", "Без диалог при записа на файл (записва се PDF)", {4,802,900,12}, K::Bool},
        {"SendMailCreateNewSession", "SendMailCreateNewSession", {4,802,900,15}, K::Bool},
        {"MailDefPlaneText", "Не форматиран текст", {4,802,900,13}, K::Bool},
        {"MailDefText", "Текст на писмото", {4,802,900,14}, K::Memo, "", "rich"},
    };
    // clang-format on
}

} // namespace admin
