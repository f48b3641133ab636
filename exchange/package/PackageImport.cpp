// The package import's walk: the manifest and the heads checked, the documents already held
// found by the server, the rest saved one by one and logged.
#include "exchange/package/PackageImport.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "common/SettingChecks.h"
#include "common/Settings.h"
#include "exchange/package/PackageDocumentImport.h"
#include "exchange/package/PackageGates.h"
#include "exchange/package/PackageManifest.h"
#include "exchange/package/PackageTables.h"
#include "exchange/package/TDoubleSar_Frm.h"
#include "ledger/posting/DayState.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

namespace {

// Walks the heads of a package and saves its documents one by one through a single
// PackageDocumentReader. ImportDailyDataPackage settles the day state, the user's consent and the
// folder; ImportPackageDocuments then reads the heads, decides which keys to leave out and imports
// the rest. Checks that refuse the package as a whole come before the first save. After that each
// document stands alone, so an import stopped halfway keeps what it has already saved.
// PackageKeyOf gives the key by which heads, the server's answer and the skipped set are matched.
constexpr std::int64_t kMaxPackageDocuments = 1000000;

// A setting that cannot be read counts as off. For 504 this means the day state is still demanded,
// and for 500 that no documents are looked up beforehand.
bool SettingOn(int a, int b, int c, int d) {
    try {
        return common::ReadBoolSetting(a, b, c, d);
    } catch (const core::Error&) {
        return false;
    }
}

std::string Stamp() {
    return core::FormatDateTime("dd.mm.yyyy hh:nn:ss", core::Now());
}

class PackageImportLog {
public:
    PackageImportLog() {
        const std::string dir = core::DataDir();
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        // Opened for appending, so earlier imports stay in the log. If the file cannot be opened
        // the stream ignores the writes and the import goes on without a log.
        out_.open(core::IncludeTrailingPathDelimiter(dir) + "import.log", std::ios::app);
        out_ << "Дата : " << Stamp() << "\n";
    }
    // Writes no line end: Ok or Failed completes the line, giving for example "12-7  OK" and the
    // time.
    void Start(std::int64_t sar1, std::int64_t sar2) { out_ << sar1 << "-" << sar2; }
    void Ok() { out_ << "  OK " << Stamp() << "\n"; }
    void Failed() { out_ << "  ERROR(NOT IMPORTED) " << Stamp() << "\n"; }

private:
    std::ofstream out_;
};

void Warning(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

} // namespace

// A null result means the reason has already been shown, so the caller returns without another
// message.
std::unique_ptr<data::MemTable> ReadPackageHeads(const std::string& folder) {
    if (!core::FileExists(PackageTableFile(folder, kPackageHeads))) {
        ui::ShowMessageDialog("Файла: S_VD_DO.DB не може да бъде намерен!", ui::mtError,
                              ui::kProgramCaption, {ui::mbOK});
        return nullptr;
    }
    try {
        // The manifest is optional: a package without one is read all the same, but one that is
        // present must pass the check.
        if (core::FileExists(core::IncludeTrailingPathDelimiter(folder) + kPackageManifest))
            CheckPackageManifest(folder);
        // The first list names columns the file must have, the second those it may lack; this is
        // why LocalGroupKey is looked up with FindField before it is used. The order by SAR1, SAR2
        // is also the order in which the documents are saved.
        return ReadPackageTable(folder, kPackageHeads,
                                {"Godina", "Mesec", "NED", "SAR1", "SAR2", "SPOT", "DataW", "TimeW",
                                 "DataSch", "KWidDoc", "BelStorno", "STAR1", "STAR2"},
                                {"LocalGroupKey", "NDoc", "DataDoc", "StopOp"}, "SAR1, SAR2",
                                kMaxPackageDocuments);
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, ui::kProgramCaption, {ui::mbOK});
        return nullptr;
    }
}

namespace {

// The heads the firm holds already (FindDoubleDocs) and, for a receiver in a local group,
// those of another group; a failed call leaves only the latter.
std::unique_ptr<data::MemTable> LeftOut(data::MemTable& heads, int ownGroup) {
    auto set = std::make_unique<data::MemTable>();
    // The same structure as the heads lets the loop below copy the values by field position.
    set->CopyStructure(heads);
    set->CreateDataSet();
    std::set<PackageKey> held;
    try {
        const data::Bytes sent = data::SaveDataSetToBytes(heads);
        std::unique_ptr<data::Stream> stream = std::make_unique<data::MemoryStream>(sent);
        std::int64_t size = static_cast<std::int64_t>(sent.size()), idx = 0;
        std::unique_ptr<data::MemTable> found;
        if (common::ConnectedServer().FindDoubleDocs(stream, size, idx) && stream &&
            data::StreamToMemTable(stream, found, stream->Size(), true) && found)
            for (found->First(); !found->Eof(); found->Next())
                held.insert(PackageKeyOf(*found));
    } catch (const std::exception&) {
        // Drops keys collected before the error, so a half-read answer is not used.
        held.clear();
    }
    // Own group 0 means the firm is in no local group, and the group is then not compared. For own
    // group 3, a head with LocalGroupKey 3 stays in the import and one with 5 is left out.
    const bool grouped = ownGroup != 0 && heads.FindField("LocalGroupKey") != nullptr;
    for (heads.First(); !heads.Eof(); heads.Next()) {
        const bool otherGroup =
            grouped && heads.FieldByName("LocalGroupKey").AsLargeInt() != ownGroup;
        if (held.count(PackageKeyOf(heads)) == 0 && !otherGroup)
            continue;
        set->Append();
        for (int i = 0; i < heads.FieldCount(); ++i)
            set->Fields(i).SetValue(heads.Fields(i).AsValue());
        set->Post();
    }
    heads.First();
    return set;
}

} // namespace

PackageDocument PackageDocumentOf(data::DataSet& h) {
    PackageDocument d;
    d.Year = static_cast<int>(h.FieldByName("Godina").AsLargeInt());
    d.Month = static_cast<int>(h.FieldByName("Mesec").AsLargeInt());
    d.Ned = static_cast<int>(h.FieldByName("NED").AsLargeInt());
    d.Sar1 = h.FieldByName("SAR1").AsLargeInt();
    d.Sar2 = h.FieldByName("SAR2").AsLargeInt();
    d.Storno = static_cast<int>(h.FieldByName("BelStorno").AsLargeInt());
    d.User = static_cast<int>(h.FieldByName("SPOT").AsLargeInt());
    d.SchDate = h.FieldByName("DataSch").AsDateTime();
    d.RealDateTime = core::Now();
    // DateOf and TimeOf strip the part each field should not contribute before the two are added:
    // a DataW of 45000 and a TimeW of 0.5 give 45000.5, noon of that day. With the setting off the
    // moment of import stands.
    if (SettingOn(1, 805, 848, 501))
        d.RealDateTime = core::DateTime(core::DateOf(h.FieldByName("DataW").AsDateTime()).value +
                                        core::TimeOf(h.FieldByName("TimeW").AsDateTime()).value);
    const std::int64_t star1 = h.FieldByName("STAR1").AsLargeInt();
    const std::int64_t star2 = h.FieldByName("STAR2").AsLargeInt();
    // The reference is taken whole or not at all: 5-2 is kept, while 5-1 or 0-7 leaves both
    // numbers 0.
    if (star1 >= 1 && star2 >= 2) {
        d.Star1 = star1;
        d.Star2 = star2;
    }
    return d;
}

int OwnLocalGroup() {
    if (!common::IsNastrLocalTrue(4, 802, 880, 820))
        return 0;
    const auto n = core::TryStrToFloat(core::Trim(common::GetNastrLocal(4, 802, 880, 816)));
    // The text "12.7" gives 12; text that is no number, or a size of 2e9 and more, gives 0, the
    // same as no group. The bound keeps the cast within the range of int.
    return n && std::isfinite(*n) && std::fabs(*n) < 2e9 ? static_cast<int>(std::trunc(*n)) : 0;
}

bool ImportPackageDocuments(const std::string& Folder, bool NoPostings, bool Batch) {
    // Opened before any check, so a refused import also leaves its dated heading in the log.
    PackageImportLog log;
    auto heads = ReadPackageHeads(Folder);
    if (!heads)
        return false;
    const int ownGroup = OwnLocalGroup();
    if (heads->RecordCount() == 0) {
        Warning("Не са отркити данни за импорт!");
        return false;
    }
    // A receiver in a local group could not tell its own documents from those of others without
    // this column, so the whole package is refused.
    if (ownGroup != 0 && !heads->FindField("LocalGroupKey")) {
        Warning("Във списъка за импортираните документи липсват данни за локалната група!\r\n"
                "Данните няма да бъдат импортирани!");
        return false;
    }
    std::unique_ptr<PackageDocumentReader> reader;
    try {
        // Copies and checks the rows and postings files now, so a damaged one is refused before
        // the user is asked about doubles and before any save.
        reader = std::make_unique<PackageDocumentReader>(Folder);
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, ui::kProgramCaption, {ui::mbOK});
        return false;
    }
    std::set<PackageKey> skipped;
    // Both reasons for leaving a document out, already held or of another group, are applied only
    // with this setting on.
    if (SettingOn(1, 805, 848, 500)) {
        auto set = LeftOut(*heads, ownGroup);
        // Batch suppresses only the form; the documents found are still skipped. The form's second
        // argument is the number of heads that remain.
        if (set->RecordCount() > 0 && !Batch) {
            auto form = ui::MakeForm<TDoubleSar_Frm>();
            form->ShowDocuments(*set, heads->RecordCount() - set->RecordCount());
            if (form->ShowModal() != ui::mrOk)
                return false;
        }
        for (set->First(); !set->Eof(); set->Next())
            skipped.insert(PackageKeyOf(*set));
    }
    // Ten heads with three skipped keys give 7 steps.
    const int toDo = static_cast<int>(heads->RecordCount() - static_cast<int>(skipped.size()));
    ui::ShowProgress("Импортиране на данни отвън ", toDo);
    int done = 0;
    for (heads->First(); !heads->Eof(); heads->Next()) {
        if (skipped.count(PackageKeyOf(*heads)) != 0)
            continue;
        const PackageDocument doc = PackageDocumentOf(*heads);
        log.Start(doc.Sar1, doc.Sar2);
        bool ok = false;
        // An exception is treated like a refusal, so one bad document does not end the walk by
        // itself.
        try {
            ok = reader->ImportPackageDocument(doc, NoPostings);
        } catch (const std::exception&) {
            ok = false;
        }
        if (ok) {
            log.Ok();
        } else {
            // Asked in a batch import too. Yes goes on with the next document; any other answer
            // ends the import with false, and the documents saved before it remain.
            if (ui::ShowMessageDialog(
                    "Грешка при опит за импортиране на НЕД:" + std::to_string(doc.Ned) +
                        " с архивен №: " + std::to_string(doc.Sar1) + "-" +
                        std::to_string(doc.Sar2),
                    ui::mtConfirmation, ui::kProgramCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes) {
                ui::CloseProgress();
                return false;
            }
            log.Failed(); // a refused save wrote nothing
        }
        // Failed documents are counted too, so the progress keeps pace with the walk.
        ++done;
        ui::StepProgress(toDo, done,
                         "Импортиране на данни отвън ... Арх.№ " + std::to_string(doc.Sar1) + "-" +
                             std::to_string(doc.Sar2) + " (НЕД " + std::to_string(doc.Ned) + ") " +
                             std::to_string(done) + "/" + std::to_string(toDo));
    }
    ui::CloseProgress();
    // True means the walk reached its end, not that every document was saved; the log tells which
    // ones were not.
    return true;
}

bool ImportDailyDataPackage(const std::string& Folder, bool Silent, bool NoPostings, bool Batch) {
    // With setting 504 on the day state is not looked at.
    if (!SettingOn(1, 805, 848, 504) &&
        !DayStateAllows({ledger::kDayDone, ledger::kDayExported},
                        "За да може да се импортират данни трябва първо да се изпълни дневната "
                        "обработка на данни (2-890).831"))
        return false;
    // Silent drops this question and the closing message, but not the folder dialog, which still
    // opens when no folder was passed.
    if (!Silent && ui::ShowMessageDialog(
                       "Преди да извършите тази обработка трябва да сте направили резервно "
                       "копие на данните!. Сигурни ли сте, че желаете да продължите?",
                       ui::mtConfirmation, ui::kProgramCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return false;
    std::string folder = core::Trim(Folder);
    if (folder.empty())
        folder = ui::SelectDirectoryDialog(core::IncludeTrailingPathDelimiter(core::DataDir()) +
                                           "import");
    // Catches a dialog left without a choice; nothing has been read or logged by then.
    if (core::Trim(folder).empty())
        return false;
    const bool result = ImportPackageDocuments(folder, NoPostings, Batch);
    if (result && !Silent)
        ui::ShowPlainMessage("Импортирането завърши!");
    return result;
}

} // namespace exchange
