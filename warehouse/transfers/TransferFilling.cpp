// The shared steps of the transfer's fillers.
#include "warehouse/transfers/TransferFilling.h"

#include "common/ClientSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/transfers/TPrem_form.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

// Gives the transfer's fillers their common steps: checking the dates and the header, reading
// kinds, accounts and server answers, and appending a line. FillingDate runs the window's own exit
// check on each date before parsing it, and returns the accounting date although both dates must
// be readable. AppendFilledLine posts a row to TempCDS and confirms the same quantity and value in
// LimitTB, which keeps the lines and the limits in step.
std::optional<core::DateTime> FillingDate(TPrem_form& f) {
    f.DataSchExit();
    const auto sch = core::TryStrToDate(core::Trim(f.DataSch.Text()));
    if (!sch)
        return std::nullopt;
    f.DataDocExit();
    if (!core::TryStrToDate(core::Trim(f.DataDoc.Text())))
        return std::nullopt;
    return sch;
}

bool HeaderFilled(TPrem_form& f) {
    for (const ui::Edit* e : {&f.FromSKL, &f.ToSKL, &f.FromSKLMOL, &f.ToSKLMOL})
        if (core::Trim(e->Text()).empty()) {
            ui::ShowPlainMessage("Има непопълнени полета!");
            return false;
        }
    return true;
}

std::string KindSubject(int kind) {
    static const char* const subjects[] = {"M", "S", "GP", "NZP"};
    return kind >= 0 && kind <= 3 ? subjects[kind] : "";
}

int KindOfAccount(const std::string& account) {
    const std::string a = core::Trim(account);
    // Only the beginning is compared, after trimming, so sub-accounts count as their main account:
    // " 302/1" gives 0 and "3035" gives 2.
    if (a.rfind("302", 0) == 0)
        return 0;
    if (a.rfind("304", 0) == 0)
        return 1;
    if (a.rfind("303", 0) == 0)
        return 2;
    return -1;
}

std::vector<std::string> AnswerFields(const std::string& joined, std::size_t count) {
    auto f = joined.empty() ? std::vector<std::string>() : core::Split(joined, '\0');
    // Only ever lengthens the list: callers may index up to count - 1 without a test, and surplus
    // fields are kept.
    if (f.size() < count)
        f.resize(count);
    return f;
}

double AnswerNumber(const std::string& text) {
    const double v = core::ParseAmount(core::Trim(text));
    // ParseAmount reports unreadable text by a marker value, which must not get into sums, so it
    // becomes 0 here.
    return v == core::kNotANumber ? 0 : v;
}

void WriteFilledLine(data::DataSet& t, const FilledLine& l) {
    t.FieldByName("MatNo").SetAsString(l.MatNo);
    t.FieldByName("MatDesc").SetAsString(l.MatDesc);
    t.FieldByName("Mesure").SetAsString(l.Mesure);
    t.FieldByName("Smetka").SetAsString(l.Smetka);
    t.FieldByName("AN1").SetAsString(l.AN1);
    t.FieldByName("AN2").SetAsString(l.AN2);
    t.FieldByName("MatORstok").SetAsInteger(l.Kind);
    t.FieldByName("Price").SetAsFloat(l.Price);
    t.FieldByName("Amount").SetAsFloat(l.Amount);
    t.FieldByName("Value").SetAsFloat(l.Value);
    t.FieldByName("Price2").SetAsFloat(0);
    t.FieldByName("OtsSum").SetAsFloat(0);
}

void AppendFilledLine(TPrem_form& f, const FilledLine& l) {
    // TempCDS and LimitTB are both used without a test, so the caller must pass a form whose
    // tables exist.
    auto& t = *f.TempCDS;
    t.Append();
    WriteFilledLine(t, l);
    t.FieldByName("Part").SetAsString(l.Part);
    t.FieldByName("ProdSum").SetAsFloat(0);
    t.Post();
    ChangeLimits(*f.LimitTB, {l.AN1, l.MatNo, l.Kind}, {l.Amount, l.Value}, LimitChange::Confirm);
}

std::string ShortageQuestion(const FilledLine& l, double available) {
    const std::string& mask = common::CurrentSession().QuantityMask;
    return "Има недостиг на количество.\r\nЗа " + l.MatNo + " - " + l.MatDesc + "\r\n" +
           "Заявено кол-во:" + Fmt(mask, l.Amount) + "   Налично кол-во:" + Fmt(mask, available) +
           "\r\n" + "Игнориране на позицията (изтриване)?";
}

} // namespace warehouse
