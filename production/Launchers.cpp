// The expense kind of a material group and the base price of a material.
#include "production/Launchers.h"

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace production {

namespace {

constexpr int kDefaultExpenseKind = 2;

int KindOf(const std::string& text) {
    return core::TryStrToInt(core::Trim(text)).value_or(kDefaultExpenseKind);
}

} // namespace

int GetExpenseKindOfMatGroup(const std::string& GrMat, data::DataSet* Rows) {
    std::string notice;
    const int kind = GetExpenseKindOfMatGroup(GrMat, notice, Rows);
    if (!notice.empty())
        ui::ShowMessageDialog(notice, ui::mtWarning, "PELVA '98", {ui::mbOK});
    return kind;
}

int GetExpenseKindOfMatGroup(const std::string& GrMat, std::string& Notice, data::DataSet* Rows) {
    Notice.clear();
    if (Rows != nullptr) {
        for (Rows->First(); !Rows->Eof(); Rows->Next())
            if (Rows->FieldByName("GrMat").AsString() == GrMat)
                return KindOf(Rows->FieldByName("StatID").AsString());
    } else {
        std::string statId;
        bool found = false;
        try {
            found = common::ConnectedServer().Prod_ExpenseKindOfGroup(GrMat, statId);
        } catch (const std::exception&) {
            found = false;
        }
        if (found)
            return KindOf(statId);
    }
    Notice = "Не същестува вид разход за група материали N " + GrMat +
             " по подразбиране - 2 вид разход!";
    return kDefaultExpenseKind;
}

void LookupWithDefault(const std::string& DatabaseName, const std::string& TableName,
                       const std::string& KeyField, std::string& Res, bool ShowMessage,
                       const std::string& KeyValue, const std::string& ReturnField) {
    Res = std::to_string(kDefaultExpenseKind);
    std::string found;
    bool read = false;
    try {
        // The names come from the caller: the alias must be one of the firm's, the table must be
        // in it and the fields must be plain names the server then finds in that table.
        const auto schema = data::Session::FindAlias(core::Trim(DatabaseName));
        if (!schema || data::Session::IsTempAlias(*schema))
            throw core::Error("Непознат псевдоним на база данни: '" + DatabaseName + "'");
        std::string idx;
        common::ConnectedServer().SetKartName(*schema, core::Trim(TableName), idx, "");
        read = common::ServerSqlFields(
            "SELECT " + data::QuoteIdentifier(core::Trim(ReturnField)) + " FROM " +
                data::QuoteIdentifier(*schema) + "." +
                data::QuoteIdentifier(core::Trim(TableName)) + " WHERE CAST(" +
                data::QuoteIdentifier(core::Trim(KeyField)) +
                " AS TEXT) = :k ORDER BY rowid LIMIT 1",
            {{"k", data::Value(KeyValue)}}, core::Trim(ReturnField), found);
        if (!read)
            throw core::Error("Липсва поле " + KeyField + " или " + ReturnField + " в " +
                              TableName);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
        return;
    }
    // The server answers no row with an empty text.
    if (!found.empty()) {
        Res = found;
        return;
    }
    if (ShowMessage)
        ui::ShowMessageDialog("Не същестува " + KeyField + " = '" + KeyValue +
                                  "' по подразбиране - " + ReturnField + " = '2'!",
                              ui::mtWarning, "PELVA '98", {ui::mbOK});
}

double GetMaterialBasePrice(const std::string& MatCode) {
    std::string price;
    if (!common::KartNoToName("DBKart", "MatBCena", "BCena", MatCode, price, true))
        return 0;
    return core::ParseAmountDef(core::Trim(price), 0);
}

} // namespace production
