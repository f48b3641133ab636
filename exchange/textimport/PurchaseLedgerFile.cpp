// Import kind 10: the revenue agency's purchase ledger file (Windows-1251). The title names the
// firm and the tax period; each data line becomes one row of the imported purchase ledger,
// read whole before anything is sent, and written by the server in one call.
#include "exchange/textimport/PurchaseLedgerFile.h"

#include <cmath>
#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "common/notice/NoDefaultQuestion.h"
#include "exchange/posting/PurchaseLedgerImport.h"
#include "exchange/textimport/TextImportFile.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/net/NetErrors.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

namespace purchase_ledger_file {

// Turns the lines of one ledger file into rows and hands them to the server as a single table.
// PurchaseLedgerHandler ties three steps to one shared LedgerRun: Prepare clears it, checks the
// title and settles whether existing rows are replaced, Line adds one row per data line, and
// Finish sends what was collected. The order matters, because Line needs the Shorten flag and
// Finish needs the period and the Replace flag that Prepare stored. Nothing is written before
// Finish, so a title or line refused earlier leaves the server's rows as they were.
struct LedgerRun {
    int Godina = 0, Period = 0;
    bool Replace = false;
    bool Shorten = false;
    std::vector<PurchaseLedgerRow> Rows;
};

void TellLedger(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

// Field n of the line; "" when the line has fewer.
std::string Field(const std::string& line, int n, char32_t sep) {
    // n counts from 0: a line of 15 fields gives its last one for n = 14, and n = 15 is answered
    // here before Qstr is asked.
    if (n >= common::TokenCount(line, sep))
        return {};
    return common::Qstr(line, n, sep);
}

// The YYYYMM text as a year and a month; false when it is not one.
bool ReadPeriod(const std::string& text, int& godina, int& period) {
    const auto y = core::TryStrToInt(core::Copy(text, 1, 4));
    const auto m = core::TryStrToInt(core::Copy(text, 5, 2));
    // "202403" gives 2024 and 3, while "202413" fails on the month. Characters after the sixth are
    // not looked at, and the outputs are set after the checks, so a refused text leaves them
    // unchanged.
    if (core::Length(text) < 6 || !y || !m || *y < 1900 || *m < 1 || *m > 12)
        return false;
    godina = *y;
    period = *m;
    return true;
}

// "dd-MM-yyyy" (or with ".") as an ISO date; "" for an empty text; false when it is no date.
bool ReadDate(const std::string& text, std::string& iso) {
    // Cleared first, so that a refused date never leaves an earlier value behind.
    iso.clear();
    const std::string t = core::StringReplace(core::Trim(text), "-", ".");
    if (t.empty())
        return true;
    const std::vector<std::string> p = core::Split(t, '.');
    if (p.size() != 3)
        return false;
    const auto d = core::TryStrToInt(p[0]), m = core::TryStrToInt(p[1]),
               y = core::TryStrToInt(p[2]);
    // The year must have four characters: "05-03-2024" goes on as 5, 3 and 2024, but "05-03-24" is
    // refused rather than placed in a century.
    if (!d || !m || !y || p[2].size() != 4)
        return false;
    const auto date = core::TryEncodeDate(*y, *m, *d);
    if (!date)
        return false;
    iso = core::ToIsoDate(*date);
    return true;
}

// An amount of the file: blanks and a decimal comma allowed, nothing else; "" is 0.
bool ReadAmount(const std::string& text, double& value) {
    std::string t = core::Trim(text);
    if (t.empty()) {
        value = 0;
        return true;
    }
    // Inner blanks are thousands separators here: "1 234,50" becomes "1234.50".
    std::erase(t, ' ');
    for (char& c : t)
        if (c == ',')
            c = '.';
    // The decimal point is fixed, so the result does not depend on the user's regional settings.
    // The settings object is built once, on the first call.
    static const core::FormatSettings point = [] {
        core::FormatSettings f;
        f.DecimalSeparator = '.';
        return f;
    }();
    const auto v = core::TryStrToFloat(t, point);
    if (!v || !std::isfinite(*v))
        return false;
    value = *v;
    return true;
}

// The month is padded to two digits, so period 3 of 2024 is shown as "03 - 2024".
bool AskReplace(int godina, int period) {
    return common::ConfirmDefaultNo(
        "Съществуват данни за този данъчен период: " + std::string(period < 10 ? "0" : "") +
            std::to_string(period) + " - " + std::to_string(godina) +
            " !\r\nЖелаете ли да препокриете наличните данни?",
        ui::kProgramCaption);
}

bool Prepare(LedgerRun& s, TextImportRun& run) {
    // The handler's lambdas share one LedgerRun, so rows and flags of an earlier run must go
    // before a new file is read.
    s = LedgerRun{};
    const std::vector<std::string> lines = ReadImportLines(run.FileName, FileCodePage::Windows1251);
    const std::string title = lines.empty() ? std::string() : lines[0];
    const std::string eik = core::Trim(common::FirmText("f_bulstat"));
    // The comma and blank before the number and the blank after it make the match whole; without
    // them a short number would be found inside a longer one. A firm without a number is refused
    // too.
    if (eik.empty() || core::Pos(", " + eik + " ", title) == 0) {
        TellLedger("Избраният файл не отговаря на текущата фирма (несъответстващ ЕИК)!\r\n"
                   "Импортирането не може да продължи!");
        return false;
    }
    const std::string marker = "данъчен период ";
    const int at = core::Pos(marker, title);
    // The six characters right after the marker are the period; a title without the marker gives
    // an empty text, which ReadPeriod refuses.
    const std::string periodText =
        at == 0 ? std::string() : core::Copy(title, at + core::Length(marker), 6);
    if (!ReadPeriod(periodText, s.Godina, s.Period) || core::Length(periodText) != 6) {
        TellLedger("Невалиден данъчен период във файла: " + periodText);
        return false;
    }
    std::int64_t existing = 0;
    // A failed count throws instead of passing for zero rows, which would skip the question about
    // replacing.
    if (!common::ConnectedServer().CountPurchaseLedgerRows(s.Godina, s.Period, existing))
        throw core::Error("Данните за данъчния период не могат да бъдат прочетени!");
    if (existing > 0) {
        if (!AskReplace(s.Godina, s.Period))
            return false;
        s.Replace = true;
    }
    s.Shorten = common::ReadBoolSetting(1, 805, 848, 522);
    return true;
}

bool Line(LedgerRun& s, const TextImportRun& run, const std::string& line, int lineNo) {
    const char32_t sep = core::ToU32(run.Separator).front();
    PurchaseLedgerRow r;
    r.Line = lineNo;
    r.VatNumber = core::Trim(Field(line, 0, sep));
    // "BG123456789" is kept as "123456789"; numbers with another prefix stay whole.
    if (r.VatNumber.rfind("BG", 0) == 0)
        r.VatNumber = core::Trim(r.VatNumber.substr(2));
    r.CustName = Field(line, 1, sep);
    const std::string period = core::Trim(Field(line, 2, sep));
    // The row keeps its own period beside the title's, which Finish sends for the file as a whole.
    if (!ReadPeriod(period, r.Godina, r.Period)) {
        TellLedger("Невалиден данъчен период на ред " + std::to_string(lineNo) + ": " + period);
        return false;
    }
    r.VidDoc = core::Trim(Field(line, 3, sep));
    r.NDoc = LedgerDocumentNumber(Field(line, 4, sep), s.Shorten);
    const std::string date = Field(line, 5, sep);
    if (!ReadDate(date, r.DataDoc)) {
        TellLedger("Невалидна дата на ред " + std::to_string(lineNo) + ": " + date);
        return false;
    }
    r.VidStok = Field(line, 6, sep);
    // Field positions, counted from 0, paired with the members they fill. The pointers lead into
    // the local r, so the amounts must be read before r is moved into Rows.
    const std::pair<int, double*> amounts[] = {
        {7, &r.Base}, {8, &r.Vat}, {14, &r.Field14}, {15, &r.Field15}};
    for (const auto& [n, value] : amounts) {
        const std::string text = Field(line, n, sep);
        if (!ReadAmount(text, *value)) {
            TellLedger("Невалидна сума на ред " + std::to_string(lineNo) + ": " + text);
            return false;
        }
    }
    s.Rows.push_back(std::move(r));
    return true;
}

bool Finish(LedgerRun& s, TextImportRun& run) {
    const data::Bytes sent = data::SaveDataSetToBytes(*PurchaseLedgerTable(s.Rows));
    std::int64_t written = 0;
    try {
        if (!common::ConnectedServer().ImportPurchaseLedgerRows(
                s.Godina, s.Period, s.Replace, sent, static_cast<std::int64_t>(sent.size()),
                written)) {
            TellLedger("Дневникът не е импортиран!");
            return false;
        }
    } catch (const net::RefusedError& e) {
        // A refusal by the server is shown in its own words and ends the step; other exceptions
        // pass on to the caller.
        TellLedger(e.what());
        return false;
    }
    // The count comes from the server's answer, not from the number of rows sent.
    run.Imported = static_cast<int>(written);
    return true;
}

} // namespace purchase_ledger_file

using namespace purchase_ledger_file;

TextImportHandler PurchaseLedgerHandler() {
    // The three lambdas hold the state by shared pointer, so it lives as long as any of them and
    // is the same object in each step.
    auto s = std::make_shared<LedgerRun>();
    TextImportHandler h;
    h.SkipLines = 2;
    h.CountLines = true;
    h.Prepare = [s](TextImportRun& run) { return Prepare(*s, run); };
    h.Line = [s](TextImportRun& run, const std::string& line, int lineNo) {
        return Line(*s, run, line, lineNo);
    };
    h.Finish = [s](TextImportRun& run) { return Finish(*s, run); };
    return h;
}

} // namespace exchange
