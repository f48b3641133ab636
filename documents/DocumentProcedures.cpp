// Procedures beside the document forms.
#include "documents/DocumentProcedures.h"

#include "catalogs/TMANForm.h"
#include "common/ClientSession.h"
#include "common/Hooks.h"
#include "common/ServerAccess.h"
#include "common/SettingChecks.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace documents {

namespace {

const char* const kVatRegisterCaption = "Записване в регистър ДДС";
const char* const kVatRegisterWindow = "прозорецът \"Записване в регистър ДДС\"";

bool Included(data::DataSet& ds, bool onlyNonNegativeProf) {
    return !onlyNonNegativeProf || ds.FieldByName("prof").AsFloat() >= 0;
}

double Rounded(double v) {
    const std::string& mask = common::CurrentSession().AmountMask;
    return core::ParseAmount(core::FormatFloat(mask.empty() ? "0.00" : mask, v));
}

std::vector<std::string> Fields(const std::string& joined) {
    return core::Split(joined, '\0');
}

} // namespace

void DistributeAmountByField(data::DataSet& ds, const std::string& SourceField,
                             const std::string& TargetField, double Total,
                             bool OnlyNonNegativeProf) {
    if (!ds.Active())
        ds.Open();
    auto source = [&] { return core::ParseAmount(ds.FieldByName(SourceField).AsString()); };
    for (ds.First(); !ds.Eof(); ds.Next()) {
        ds.Edit();
        ds.FieldByName(TargetField).SetAsFloat(Included(ds, OnlyNonNegativeProf) ? 0 : source());
        ds.Post();
    }
    double sum = 0, largest = -99999999;
    data::DataSet::Bookmark largestRow = -1;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const double v = source();
        if (!Included(ds, OnlyNonNegativeProf)) {
            Total -= v;
            continue;
        }
        sum += v;
        if (v >= largest) {
            largest = v;
            largestRow = ds.GetBookmark();
        }
    }
    const double ratio = sum != 0 ? Total / sum : 0;
    double written = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        if (!Included(ds, OnlyNonNegativeProf))
            continue;
        const double share = Rounded(source() * ratio);
        ds.Edit();
        ds.FieldByName(TargetField).SetAsFloat(share);
        ds.Post();
        written += share;
    }
    const double diff = Rounded(Total - written);
    if (diff != 0 && largestRow >= 0 && ds.BookmarkValid(largestRow)) {
        ds.GotoBookmark(largestRow);
        ds.Edit();
        ds.FieldByName(TargetField)
            .SetAsFloat(Rounded(ds.FieldByName(TargetField).AsFloat() + diff));
        ds.Post();
    }
}

bool LookupMaterialAccount(const std::string& Account, int& WarehouseLevel, int& MaterialLevel) {
    std::string res;
    if (!common::ServerSqlFields("SELECT Sklad, Mat FROM DBKont.forGroup30 WHERE Smetka = :sm",
                                 {{"sm", data::Value(Account)}}, "Sklad,Mat", res) ||
        res.empty())
        return false;
    const auto parts = Fields(res);
    if (parts.size() < 2)
        return false;
    const auto sklad = core::TryStrToInt(core::Trim(parts[0]));
    const auto mat = core::TryStrToInt(core::Trim(parts[1]));
    if (!sklad || !mat)
        return false;
    WarehouseLevel = *sklad;
    MaterialLevel = *mat;
    return true;
}

void InstallMaterialAccountLookup() {
    ledger::SetMaterialAccountLookup(&LookupMaterialAccount);
}

void GetParamAccountLocal(int Number, std::string& Account) {
    std::string res;
    if (!common::ServerSqlFields("SELECT Sm FROM DBSys.ParamAcc WHERE No = :no",
                                 {{"no", data::Value(Number)}}, "Sm", res) ||
        res.empty())
        res.assign(1, '0');
    Account = Fields(res).front();
}

int GetAccountingYear() {
    std::string res;
    if (!common::ServerSqlFields("SELECT Year FROM DBSys.SchYearMon LIMIT 1", {}, "Year", res) ||
        res.empty())
        return 0;
    return core::TryStrToInt(core::Trim(Fields(res).front())).value_or(0);
}

int MonthLength(int Month, int Default, int Year) {
    switch (Month) {
    case 2:
        return (Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0)) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    default:
        return Default;
    }
}

void OpenManualPostingForm(bool Silent) {
    DocumentServices& s = Services();
    ui::Form& form888 = common::RequireHook(
        s.CreateManualPostingForm, "прозорецът \"Осчетоводяване на документи\"")(ui::App());
    form888.SetCaption("888. Осчетоводяване на документи");
    try {
        if (common::IsFirmVatRegistered()) {
            if (common::ReadBoolSetting(4, 802, 880, 505)) {
                ui::Form& dlg =
                    common::RequireHook(s.CreateNewVatRegisterDialog, kVatRegisterWindow)(form888);
                dlg.SetCaption(kVatRegisterCaption);
                if (!Silent)
                    dlg.ShowModal();
            } else {
                ui::Form& dlg =
                    common::RequireHook(s.CreateVatRegisterDialog, kVatRegisterWindow)(form888);
                dlg.SetCaption(kVatRegisterCaption);
                dlg.ShowModal();
            }
        }
    } catch (...) {
        // A window that is never shown would keep the feature from opening again.
        form888.Release();
        throw;
    }
    form888.Show();
}

void ShowAnalyticLevelsForm(const std::string& Caption, bool Flag) {
    auto form = ui::MakeForm<catalogs::TMANForm>();
    form->SetCaption(Caption);
    form->flag = Flag;
    form->ShowModal();
}

} // namespace documents
