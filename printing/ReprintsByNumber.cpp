// The reprints of sales documents by number.
#include "printing/ReprintsByNumber.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "common/ChoiceDialog.h"
#include "common/Hooks.h"
#include "common/KartLookup.h"
#include "common/ReportSteps.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/TFProfFakt.h"
#include "common/Tokens.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentServices.h"
#include "documents/EntryWrappers.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "printing/BillaPrints.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/NumberAsks.h"

namespace printing {

namespace reprints_by_number {

using common::RequireHook;
using common::srBack;
using common::srOk;

constexpr const char* kCaption = "PELVA '98";

// Looks the hook table up on every call and keeps no copy here, so the steps use the hooks as they
// stand at the moment a question is asked.
const common::ReportStepHooks& Steps() {
    return common::GetReportStepHooks();
}

using Summary = common::ReportSummary;

// A false answer ends the reprint in each caller before the register is read, so a declined
// confirmation costs no server query and prints nothing.
bool Confirm() {
    return RequireHook(Steps().ConfirmReportCreation, "ConfirmReportCreation")();
}

// The i-th value, counted from 0, of a text whose values are separated by zero characters. The
// count is tested first, so a short answer gives an empty text, which ReadKeys then reports as an
// invalid value instead of asking Qstr for a token that is not there.
std::string Part(const std::string& values, int i) {
    return common::TokenCount(values, U'\0') > i ? common::Qstr(values, i, U'\0') : std::string();
}

// Blanks around a stored number do not matter. The optional keeps a text that is no number apart
// from a real 0, which a plain conversion with a default could not do.
std::optional<std::int64_t> Whole(const std::string& text) {
    return core::TryStrToInt64(core::Trim(text));
}

// A stored date ("dd.MM.yyyy" or ISO); none when it is neither.
std::optional<core::DateTime> DateOf(const std::string& text) {
    const std::string t = core::Trim(text);
    if (const auto d = core::FromIso(t))
        return d;
    return core::TryStrToDate(t);
}

// The archive keys of a register row.
struct RegisterKeys {
    // Both stay 0 when ReadKeys runs without the period, as it does for packing lists, and Reprint
    // passes the zeros on.
    int Godina = 0, Mesec = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
    core::DateTime Date;
};

// Reads the keys from the values of fields (year, month, date, sar1, sar2 or date, sar1, sar2
// without the period); false with the message shown when a value is not what it must be.
bool ReadKeys(const std::string& res, bool withPeriod, const std::string& number,
              RegisterKeys& keys) {
    // Index of the date among the values: with the period the order is year 0, month 1, date 2,
    // Sar1 3, Sar2 4; without it the date is 0 and the numbers are 1 and 2. The field list of the
    // register query must follow the same order.
    const int at = withPeriod ? 2 : 0;
    if (withPeriod) {
        const auto y = Whole(Part(res, 0));
        const auto m = Whole(Part(res, 1));
        // The optionals are tested before they are dereferenced, and the ranges make the casts to
        // int below lossless. A month of 13 or a year of 0 stops here with the message.
        if (!y || !m || *y < 1 || *y > 9999 || *m < 1 || *m > 12) {
            ui::ShowMessageDialog("Документ " + number +
                                      ": годината или месецът в регистъра не са числа!",
                                  ui::mtError, kCaption, {ui::mbOK});
            return false;
        }
        keys.Godina = static_cast<int>(*y);
        keys.Mesec = static_cast<int>(*m);
    }
    const auto date = DateOf(Part(res, at));
    const auto s1 = Whole(Part(res, at + 1));
    const auto s2 = Whole(Part(res, at + 2));
    // The period may already be stored in keys when this fails, so a caller must not use keys
    // after a false result; both callers return at once.
    if (!date || !s1 || !s2) {
        ui::ShowMessageDialog("Документ " + number +
                                  ": датата или архивните номера в регистъра са невалидни!",
                              ui::mtError, kCaption, {ui::mbOK});
        return false;
    }
    keys.Date = *date;
    keys.Sar1 = *s1;
    keys.Sar2 = *s2;
    return true;
}

// Whether the posted document of type ned with the keys is in the archive or the daily array.
bool PostedIn(const char* table, const RegisterKeys& k, int ned) {
    // The table name is joined into the SQL because a table cannot be a bound parameter, so it
    // must come from a literal, as it does in ReprintProformaByNumber. The key values are bound. A
    // query that reports false and one that yields an empty Sar1 both count as not posted.
    std::string res;
    return common::ServerSqlFields(std::string("SELECT Sar1 FROM ") + table +
                                       " WHERE DataSch = :d AND NED = :ned AND Sar1 = :s1 AND "
                                       "Sar2 = :s2",
                                   {{"d", data::Value(core::ToIsoDate(k.Date))},
                                    {"ned", data::Value(ned)},
                                    {"s1", data::Value(k.Sar1)},
                                    {"s2", data::Value(k.Sar2)}},
                                   "Sar1", res) &&
           !res.empty();
}

// The reprint of the document of type ned found by its register keys.
bool Reprint(int ned, const RegisterKeys& k, int copies, int rowOrder, int prnKnd,
             const std::string& lang) {
    documents::PostedDocument doc;
    doc.Ned = ned;
    doc.Godina = k.Godina;
    doc.Mesec = k.Mesec;
    doc.Sar1 = k.Sar1;
    doc.Sar2 = k.Sar2;
    doc.Date = k.Date;
    doc.Copies = copies;
    doc.RowOrder = rowOrder;
    doc.PrintKind = prnKnd;
    doc.Language = lang;
    return documents::ReprintPostedDocument(doc);
}

// The cases follow the order of the options in AskLanguage; 1 and any unexpected value fall to the
// default.
const char* LanguageText(int language) {
    switch (language) {
    case 2:
        return "Английски";
    case 3:
        return "Алтернативен";
    default:
        return "Български";
    }
}

// The language question: false when it was left.
bool AskLanguage(Summary& summary, std::string& lang) {
    // Starts on the first option. The choice leaves as text: picking the second option gives
    // language 2, lang "2" and the matching name in the summary. When the question is left,
    // neither lang nor the summary changes.
    int language = 1;
    if (!reporting::AskRadioChoice(" Отпечатване на ", "Български", "Английски", "Алтернативен",
                                   language, ""))
        return false;
    summary.Add("Отпечатване на", LanguageText(language));
    lang = std::to_string(language);
    return true;
}

// Works without RegisterKeys and Reprint: the print procedure takes the two archive numbers, the
// date and the original-or-copy choice directly, so no document type, year or month is needed.
void ReprintInvoiceBilla(const std::string& Title) {
    Summary summary(Title);
    std::string number;
    if (!RequireHook(Steps().AskDocumentNumber,
                     "AskDocumentNumber")("F_Prod", "Фактура за продажба", number, true))
        return;
    summary.Add("Фактура - номер", number);
    bool original = true;
    if (!reporting::AskOriginalOrCopy(original))
        return;
    summary.Add("Отпечатване на", original ? "ОРИГИНАЛ" : "КОПИЕ");
    if (!Confirm())
        return;
    std::unique_ptr<data::MemTable> row;
    // The three tests depend on their order: row is examined only after the query succeeded, and
    // IsEmpty is called only on a row that exists. Each of the three outcomes gives the same
    // message to the user.
    if (!common::ServerSqlTable("SELECT OtData, Sar1, Sar2 FROM F_PROD WHERE NDoc = :n",
                                {{"n", data::Value(number)}}, 1, row) ||
        !row || row->IsEmpty()) {
        ui::ShowMessageDialog("Няма такъв номер фактура!", ui::mtWarning, kCaption, {ui::mbOK});
        return;
    }
    row->First();
    const auto date = DateOf(row->FieldByName("OtData").AsString());
    const auto s1 = Whole(row->FieldByName("Sar1").AsString());
    const auto s2 = Whole(row->FieldByName("Sar2").AsString());
    if (!date || !s1 || !s2) {
        ui::ShowMessageDialog("Фактура " + number +
                                  ": датата или архивните номера в регистъра са невалидни!",
                              ui::mtError, kCaption, {ui::mbOK});
        return;
    }
    PrintBillaSalesInvoice(*s1, *s2, original, *date);
}

void ReprintProformaByNumber(const std::string& Title) {
    Summary summary(Title);
    std::string number;
    if (!reporting::AskProformaNumber("Проформа-фактура", number, false))
        return;
    summary.Add("Проформа-фактура N:", number);
    summary.Add("Отпечатване", "");
    if (!Confirm())
        return;
    std::string res;
    if (!common::KartNoToName("FBDATA", "F_Proformi", "Godina,Mesec,Data,Sar1,Sar2",
                              core::Trim(number), res, true))
        return;
    RegisterKeys k;
    if (!ReadKeys(res, true, number, k))
        return;
    // The register row does not tell the type, so it is found by looking for the posted document:
    // 628 in both tables, then 728 in both. The first hit is printed and ends the search, so one
    // document goes out at most. A 728 found only in DbSysD.SYS_VD_D takes all four lookups. With
    // no hit the message after the loop is shown, even though the register has the number.
    for (const int ned : {628, 728}) {
        if (!PostedIn("DbSysA.SYS_VD_A", k, ned) && !PostedIn("DbSysD.SYS_VD_D", k, ned))
            continue;
        Reprint(ned, k, 1, 0, 0, "");
        return;
    }
    ui::ShowPlainMessage("Няма такъв номер проформа-фактура!");
}

void PrintOrderProformaOrPackList(const std::string& Title, int Kind) {
    // Kind indexes the five text and table arrays below and kNeds at the end, so this guard must
    // come before the first of them. A new kind needs an entry in each array and a wider bound
    // here.
    if (Kind < 0 || Kind > 2)
        return;
    Summary summary(Title);
    static constexpr const char* kCaptions[] = {"Избор на заявка ", "Избор на проформа ", "Избор "};
    static constexpr const char* kLabels[] = {"Заявка №:", "Проформа №:", "Пакетажен лист №:"};
    static constexpr const char* kRows[] = {
        "Заявка №:", "Проформа-фактура №:", "Пакетажен лист №:"};
    static constexpr const char* kTables[] = {"F_Zaiavki", "F_Proformi", "F_PackList"};
    static constexpr const char* kMissing[] = {"Няма такъв номер заявка!",
                                               "Няма такъв номер проформа-фактура!",
                                               "Няма такъв номер пакетажен лист!"};
    std::string number;
    int sort = 0;
    std::string lang;
    {
        // The form lives through the sort, language and view questions and goes out of scope
        // before the confirmation is asked.
        auto dlg = ui::MakeForm<common::TFProfFakt>();
        dlg->SetCaption(kCaptions[Kind]);
        dlg->NDostL.SetCaption(kLabels[Kind]);
        dlg->TBL = kTables[Kind];
        // The handler captures nothing and works only on its arguments, so it does not depend on
        // this function's variables.
        dlg->PickList = [](std::string& n, bool hideUsed, const std::string& table) {
            return documents::PickProformaOrPackList(n, hideUsed, table, "");
        };
        if (dlg->ShowModal() != ui::mrOk)
            return;
        number = core::Trim(dlg->NIzpE.Text());
        if (number.empty())
            return;
        summary.Add(kRows[Kind], number);
        switch (Kind) {
        case 0:
            // With the setting off an order keeps sort 0 and an empty language. Proformas, which
            // reach the default branch, keep both as well.
            if (common::ReadBoolSetting(1, 703, 610, 800)) {
                sort = 1;
                reporting::AskRadioChoice("Сортиране по ...", "Картотечен код", "Алтернативен код",
                                          "Код доставчик", sort, "");
                static constexpr const char* kSorts[] = {"Картотечен код", "Алтернативен код",
                                                         "Код доставчик"};
                // The inner clamp keeps the index within the three names: sort 2 takes kSorts[1],
                // and a value outside 1 to 3 takes kSorts[0].
                summary.Add("Сортиране по ...", kSorts[(sort >= 1 && sort <= 3 ? sort : 1) - 1]);
                if (!AskLanguage(summary, lang))
                    return;
            }
            break;
        case 2: {
            if (!AskLanguage(summary, lang))
                return;
            int view = 0; // "Обща" shown first
            if (!reporting::AskTwoOptions(" Вид разпечатка ", "Обща", "Подробна", view))
                return;
            summary.Add("Вид разпечатка", view == 2 ? "Подробна" : "Обща");
            break;
        }
        default:
            break;
        }
    }
    summary.Add("Отпечатване", "");
    if (!Confirm())
        return;
    std::string res;
    const bool packList = Kind == 2;
    // Packing lists are read without year and month, so this field list and the !packList given to
    // ReadKeys must change together.
    if (!common::KartNoToName("DBSys", kTables[Kind],
                              packList ? "DData,Sar1,Sar2" : "Godina,Mesec,Data,Sar1,Sar2", number,
                              res, true)) {
        ui::ShowPlainMessage(kMissing[Kind]);
        return;
    }
    RegisterKeys k;
    if (!ReadKeys(res, !packList, number, k))
        return;
    int layout = 0;
    if (Kind == 0 && common::ReadBoolSetting(1, 703, 789, 922)) {
        if (common::ChooseFromList("Избор на разпечатка", " Разпечатка вид ",
                                   "Стандартна разпечатка,Само Баркод (без код на клиента),Хит "
                                   "Маркет,Аванти,Кауфланд,VP Маркет,Карфур,ЦБА,Плюс",
                                   layout, true, 0) == srBack)
            summary.RemoveLast();
        // The list has nine entries, so 0 to 8 are valid; anything else becomes 0, the standard
        // printout. A longer list needs a higher bound here.
        if (layout < 0 || layout > 8)
            layout = 0;
    }
    // The kinds of the registers: orders from clients, proformas, packing lists.
    static constexpr int kNeds[] = {610, 628, 615};
    // Kind 1 goes out as 628 without a look at the posted tables; the choice between 628 and 728
    // exists only in ReprintProformaByNumber.
    Reprint(kNeds[Kind], k, 0, sort, layout, lang);
}

} // namespace reprints_by_number

// The qualification matters: the inner function has the same name and signature, and an
// unqualified call here would find this function and recurse without end. The two wrappers below
// rely on the same.
void ReprintInvoiceBilla(const std::string& Title) {
    reprints_by_number::ReprintInvoiceBilla(Title);
}

void ReprintProformaByNumber(const std::string& Title) {
    reprints_by_number::ReprintProformaByNumber(Title);
}

void PrintOrderProformaOrPackList(const std::string& Title, int Kind) {
    reprints_by_number::PrintOrderProformaOrPackList(Title, Kind);
}

void InstallReprintsByNumber() {
    using features::FeatureCall;
    using features::RegisterFeatureProcedure;
    using features::TextArg;
    RegisterFeatureProcedure("ReprintInvoiceBilla",
                             [](FeatureCall& call) { ReprintInvoiceBilla(TextArg(call, 0)); });
    RegisterFeatureProcedure("PrintOrderProformaOrPackList", [](FeatureCall& call) {
        // A call without a second argument opens the orders, kind 0; a kind outside 0 to 2 is
        // turned away by the guard in the procedure.
        const int kind = call.Args.size() > 1 ? call.Args[1].AsInteger() : 0;
        PrintOrderProformaOrPackList(TextArg(call, 0), kind);
    });
    // Replaces whatever target stood here before. The handler captures nothing, so it stays valid
    // after this function returns.
    documents::EntryTargets().ReprintProformaByNumber = [](const std::string& caption) {
        ReprintProformaByNumber(caption);
    };
}

} // namespace printing
