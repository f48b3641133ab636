// The common start of the XML import runs; the session lock is given back by the destructor
// too, so an error that ends a run never leaves the workstation without its lock.
#include "exchange/xmlimport/XmlImportRun.h"

#include "common/Settings.h"
#include "exchange/CatalogueExport.h"
#include "exchange/xmlimport/ImportFileReader.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"

namespace exchange {

XmlImportRun::XmlImportRun(const std::string& file) : file_(file) {
    sep_ = ImportSeparator();
    logPath_ = core::IncludeTrailingPathDelimiter(core::ExtractFilePath(file)) + "ImportLog_" +
               core::FormatDateTime("dd.MM.yyyy_hhnnss", core::Now()) + ".txt";
    log_.open(logPath_, std::ios::binary | std::ios::trunc);
    if (!log_)
        throw core::Error("Дневникът на импорта " + logPath_ +
                          " не може да бъде създаден: проверете правата върху папката.");
    priceFromFile_ = common::ReadBoolSetting(262, 0, 4, 1);
    shortStock_ = common::ReadBoolSetting(262, 0, 4, 2);
}

XmlImportRun::~XmlImportRun() {
    try {
        ReleaseSession();
    } catch (...) {
        // The run is ending already; the timer hook never stops it.
    }
}

void XmlImportRun::AskQuietModeAndHoldSession() {
    const int answer = ui::ShowMessageDialog(
        "Активиране на тих режим за съобщенията при грешки?\r\n(грешките се отразяват само във "
        "файла - няма визуални съобщения)",
        ui::mtConfirmation, "", {ui::mbYes, ui::mbNo});
    messages_ = answer != ui::mrYes;
    const auto& hooks = GetCatalogueExportHooks();
    if (hooks.SessionTimer)
        hooks.SessionTimer(false);
    held_ = true;
}

void XmlImportRun::ReleaseSession() {
    if (!held_)
        return;
    held_ = false;
    const auto& hooks = GetCatalogueExportHooks();
    if (hooks.ResetSessionClock)
        hooks.ResetSessionClock();
    if (hooks.SessionTimer)
        hooks.SessionTimer(true);
}

void XmlImportRun::KeepSessionAlive() {
    const auto& hooks = GetCatalogueExportHooks();
    if (hooks.ResetSessionClock)
        hooks.ResetSessionClock();
}

void XmlImportRun::Log(const std::string& line) {
    log_ << line << "\r\n";
    log_.flush();
}

std::string XmlImportRun::LogTime() {
    return core::FormatDateTime("dd.MM.yyyy hh:nn:ss", core::Now());
}

} // namespace exchange
