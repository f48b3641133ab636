// The expense kind of a material group and the base price of a material.
#include "production/Launchers.h"

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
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
    ui::ShowMessageDialog("Не същестува вид разход за група материали N " + GrMat +
                              " по подразбиране - 2 вид разход!",
                          ui::mtWarning, "PELVA '98", {ui::mbOK});
    return kDefaultExpenseKind;
}

double GetMaterialBasePrice(const std::string& MatCode) {
    std::string price;
    if (!common::KartNoToName("DBKart", "MatBCena", "BCena", MatCode, price, true))
        return 0;
    return core::ParseAmountDef(core::Trim(price), 0);
}

} // namespace production
