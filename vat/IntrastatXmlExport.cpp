// The Intrastat declaration's XML file from the workstation.
#include "vat/IntrastatXmlExport.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "vat/DataSetXml.h"

namespace vat {

namespace {

constexpr const char* kIntrastatXmlCaption = "PELVA '98";
// The setting that keeps the folder chosen last. AskIntrastatXmlExport reads it to open the folder
// dialog there and writes it back after each choice.
constexpr const char* kIntrastatXmlFolderValue = "IntrastatXmlDir";

// A declaration number: a whole number above 0 that fits the server's field.
std::optional<int> DeclarationNumberOf(const std::string& text) {
    const auto n = core::TryStrToInt64(core::Trim(text));
    // The text is parsed as 64 bits, so a number too large for int is refused here and not cut
    // short: "2147483648" gives nothing, and so do "0" and "-3".
    if (!n || *n <= 0 || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*n);
}

// A failed query comes back as an empty text, which holds no number, so IntrastatDeclarationNumber
// goes on to its next source and does not stop.
std::string FirstServerValue(const std::string& sql, const common::SqlValues& values,
                             const std::string& field) {
    std::string res;
    if (!common::ServerSqlFields(sql, values, field, res))
        res.clear();
    return res;
}

void ShowIntrastatXmlMessage(const std::string& text, ui::MsgDlgType type = ui::mtWarning) {
    ui::ShowMessageDialog(text, type, kIntrastatXmlCaption, {ui::mbOK});
}

} // namespace

// AskIntrastatXmlExport shows these entries in this order and finds the letter by position, 1
// being the first. The letters repeat, so a letter alone does not tell which entry was picked.
const std::vector<IntrastatDeclarationKind>& IntrastatDeclarationKinds() {
    static const std::vector<IntrastatDeclarationKind> kinds = {
        {"Основна", "O"}, {"Коригираща", "K"}, {"Нулева основна", "O"}, {"Нулева коригираща", "K"}};
    return kinds;
}

// The number is not reserved here. It is recorded only at the end of WriteIntrastatXml, so two
// calls made before that can return the same number.
int IntrastatDeclarationNumber(int Year, int Month, int Flow) {
    const common::SqlValues key = {
        {"y", data::Value(Year)}, {"m", data::Value(Month)}, {"v", data::Value(Flow)}};
    if (const auto n = DeclarationNumberOf(
            FirstServerValue("SELECT NDoc FROM DBSys.INTRASTAT WHERE Godina = :y AND"
                             " Mesec = :m AND Vid = :v ORDER BY Nom LIMIT 1",
                             key, "NDoc")))
        return *n;
    if (const auto n =
            DeclarationNumberOf(FirstServerValue("SELECT DeclNom FROM DBSys.Intrastat_DeclNom WHERE"
                                                 " Godina = :y AND Mesec = :m AND Vid = :v",
                                                 key, "DeclNom")))
        return *n;
    // A column name cannot be a bound value, so it is joined into the SQL text. It is one of these
    // two literals, never text from the caller. Flow 1 reads Arrivals, any other value Dispatches.
    const char* counter = Flow == 1 ? "Arrivals" : "Dispatches";
    const auto n = DeclarationNumberOf(FirstServerValue(
        std::string("SELECT ") + counter + " FROM DBSys.Intrastat_Nom ORDER BY rowid LIMIT 1", {},
        counter));
    // A counter of 41 gives 42. A counter of 0 is dropped by DeclarationNumberOf and gives 1, the
    // same as 0 + 1. The largest int also gives 1, because adding to it would overflow.
    return n && *n < std::numeric_limits<int>::max() ? *n + 1 : 1;
}

// The month is not padded, and any flow other than 2 gets "R". Firm 123, year 2024, month 5,
// number 7, letter "O" and flow 2 give "123_2024_5_7OS.xml".
std::string IntrastatXmlFileName(const std::string& Bulstat, int Year, int Month, int Number,
                                 const std::string& KindLetter, int Flow) {
    // The firm's number names the file only: a separator in it cannot lead out of the folder.
    std::string firm = Bulstat;
    for (char& c : firm)
        if (c == '/' || c == '\\')
            c = '_';
    return firm + "_" + std::to_string(Year) + "_" + std::to_string(Month) + "_" +
           std::to_string(Number) + KindLetter + (Flow == 2 ? "S" : "R") + ".xml";
}

// The file is written first and the number recorded second, so a failed write uses up no number.
// If the server then refuses the number, the file is taken away again.
void WriteIntrastatXml(const std::string& Directory, const std::string& FileName,
                       const std::string& KindLetter, int Year, int Month, int Number, int Flow) {
    const std::string path = Directory + FileName;
    std::unique_ptr<data::MemTable> rows;
    std::string refusal;
    // Stays -1 when the query fails or brings no table, so that case ends in the same error branch
    // as a failed write. Only 1 counts as success.
    int result = -1;
    if (common::ServerSqlTable(
            "SELECT * FROM DBSys.INTRASTAT WHERE Godina = :y AND Mesec = :m"
            " AND Vid = :v ORDER BY Nom",
            {{"y", data::Value(Year)}, {"m", data::Value(Month)}, {"v", data::Value(Flow)}}, 1,
            rows) &&
        rows)
        result = WriteDataSetXml(path, *rows, kXmlInstatMode, "INSTAT", "Item", KindLetter, Flow,
                                 Year, Month, std::to_string(Number), &refusal);
    if (result != 1) {
        // A reason given by WriteDataSetXml is shown as it stands; the general text is for
        // failures without one, such as a failed query.
        ShowIntrastatXmlMessage(refusal.empty() ? "Грешка при опит за запис!" : refusal);
        return;
    }
    if (!common::ConnectedServer().RecordIntrastatDeclaration(Year, Month, Flow, Number)) {
        // The path has no extension, so ".xml" is added here. Without the removal a file would
        // stay in the folder under a number the server did not accept.
        std::remove((path + ".xml").c_str());
        ShowIntrastatXmlMessage("Номерът на декларацията вече е използван! Опитайте отново.");
        return;
    }
    ShowIntrastatXmlMessage("Файлът е записан успешно!\r\n" + path, ui::mtInformation);
}

// The questions run as a small state machine, then the number, the file name and the folder are
// settled and WriteIntrastatXml does the work. The answers live outside the loop, so after Back a
// step starts from the value given before.
void AskIntrastatXmlExport(const std::string& Title, int Flow) {
    const auto& session = common::CurrentSession();
    int year = session.WorkYear;
    int month = session.WorkMonth;
    int kind = 1;
    std::vector<std::string> kindTexts;
    for (const auto& k : IntrastatDeclarationKinds())
        kindTexts.push_back(k.Text);

    reporting::ReportInfoOpen(Title);
    enum { kYear, kMonth, kKind, kConfirm, kDone } step = kYear;
    // Inside the switch, "continue" moves to the step just set, while "break" leaves only the
    // switch and falls to the close and return below. A new step must use "continue" for each way
    // that goes on.
    while (step != kDone) {
        int r = reporting::kStepExit;
        switch (step) {
        case kYear:
            r = reporting::AskYearStep(year, false);
            if (r == reporting::kStepOk) {
                reporting::ReportInfoAdd("Година", std::to_string(year));
                step = kMonth;
                continue;
            }
            break;
        case kMonth:
            r = reporting::AskMonthStep(month, true);
            if (r == reporting::kStepOk) {
                reporting::ReportInfoAdd("Месец", std::to_string(month));
                step = kKind;
                continue;
            }
            if (r == reporting::kStepBack) {
                // Each answered step has added one summary row, so going back takes off one row;
                // otherwise the year would be listed twice.
                reporting::ReportInfoRemoveRows(1);
                step = kYear;
                continue;
            }
            break;
        case kKind:
            r = reporting::AskListChoiceStep(" Филтри ", kindTexts, kind, true, 140, 300);
            // The choice counts from 1. One outside the list is not accepted even with OK and ends
            // the dialogue, which keeps the index into the list valid here and after the loop.
            if (r == reporting::kStepOk && kind >= 1 &&
                kind <= static_cast<int>(kindTexts.size())) {
                reporting::ReportInfoAdd("Вид декларация", kindTexts[kind - 1]);
                step = kConfirm;
                continue;
            }
            if (r == reporting::kStepBack) {
                reporting::ReportInfoRemoveRows(1);
                step = kMonth;
                continue;
            }
            break;
        case kConfirm:
            r = reporting::ConfirmReportCreationStep(true);
            if (r == reporting::kStepOk) {
                step = kDone;
                continue;
            }
            if (r == reporting::kStepBack) {
                reporting::ReportInfoRemoveRows(1);
                step = kKind;
                continue;
            }
            break;
        case kDone:
            break;
        }
        reporting::ReportInfoClose();
        return;
    }

    const std::string letter = IntrastatDeclarationKinds()[kind - 1].Letter;
    // Worked out only after the confirmation, because year and month can still change until then.
    const int number = IntrastatDeclarationNumber(year, month, Flow);
    const std::string fileName =
        IntrastatXmlFileName(session.FirmText("f_bulstat"), year, month, number, letter, Flow);
    std::string start = common::ReadRegSetting(kIntrastatXmlFolderValue);
    if (start.empty())
        start = core::DocumentsDir();
    const std::string dir = core::Trim(ui::SelectDirectoryDialog(start));
    // An empty folder means none was chosen: nothing is written, no number is recorded and the old
    // setting stays.
    if (dir.empty()) {
        reporting::ReportInfoClose();
        return;
    }
    common::WriteRegSetting(kIntrastatXmlFolderValue, dir);
    // WriteIntrastatXml expects the name without its extension, so ".xml" is cut off here. The
    // directory needs its trailing delimiter because the two are simply joined.
    WriteIntrastatXml(core::IncludeTrailingPathDelimiter(dir), core::ChangeFileExt(fileName, ""),
                      letter, year, month, number, Flow);
    reporting::ReportInfoClose();
}

} // namespace vat
