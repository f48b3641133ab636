// The shared half of the VAT row dialogs: grid columns, look-ups and the hand-over to the manual
// posting window.
#include "vat/VatRowDialogSupport.h"

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/Database.h"
#include "vat/posting/VatLedgerColumns.h"

namespace vat {

namespace {

std::string ContractorLevel() {
    return core::Trim(common::CurrentSession().Nastr_4_802_700_4);
}

std::vector<std::string> Parts(const std::string& joined, std::size_t n) {
    auto v = core::Split(joined, '\0');
    v.resize(n);
    return v;
}

} // namespace

bool FromRegimeYear(const std::string& schDate) {
    const auto d = core::TryStrToDate(core::Trim(schDate));
    return d && *d >= core::EncodeDate(2014, 1, 1);
}

const char* BasisTableOf(int ledger) {
    return ledger == kPurchaseLedger ? "DDSPokupki_Osnovanie" : "DDSOsnovanie";
}

std::vector<ui::DBGridColumn> EntryGridColumns(int ledger, bool withColumn8a) {
    std::vector<ui::DBGridColumn> columns;
    if (withColumn8a)
        columns.push_back({std::string(kLedgerColumns[kDost_163a].Field), "Колона №8а", 70});
    const int first = ledger == kPurchaseLedger ? kFirstPurchaseAmount : kFirstSalesAmount;
    const int last = ledger == kPurchaseLedger ? kLastPurchaseAmount : kLastSalesAmount;
    for (int c = first; c <= last; ++c)
        columns.push_back({std::string(kLedgerColumns[static_cast<std::size_t>(c)].Field),
                           "Колона №" + std::to_string(9 + c - first), 70});
    return columns;
}

int DealLedger(int dealCode) {
    if (dealCode >= 1 && dealCode <= 10)
        return kSalesLedger;
    if (dealCode >= 11 && dealCode <= 20)
        return kPurchaseLedger;
    return 0;
}

bool BlankDate(const ui::Control& c) {
    for (char ch : c.Text())
        if (ch >= '0' && ch <= '9')
            return false;
    return true;
}

double EditAmount(const ui::Edit& e) {
    return core::ParseAmount(core::Trim(e.Text()));
}

void SetEditAmount(ui::Edit& e, double value) {
    e.SetText(core::FormatFloat(common::CurrentSession().AmountMask, value));
}

std::optional<Counterparty> FindCounterparty(const std::string& code) {
    const std::string suffix = common::CurrentSession().LanguageSuffix;
    const std::string level = ContractorLevel();
    std::string res;
    if (!level.empty()) {
        if (!common::KartNoToName("FBDATA", "MA", "Ma_Id", level, res, true) || res.empty())
            return std::nullopt;
        const std::string name = "MAN" + suffix;
        data::CheckIdentifier(name);
        if (!common::ServerSqlFields("SELECT " + data::QuoteIdentifier(name) +
                                         " AS N, MAN_Plus AS A, MAN_Plus1 AS V FROM DBPelva.Man"
                                         " WHERE MAN_id = :lvl AND MAN_zid = :code",
                                     {{"lvl", level}, {"code", code}}, "N,A,V", res) ||
            res.empty())
            return std::nullopt;
    } else if (!common::KartNoToName("DBKart", "Klienty", "Text" + suffix + ",Addr,DanN", code, res,
                                     true)) {
        return std::nullopt;
    }
    const auto v = Parts(res, 3);
    return Counterparty{v[0], v[1], v[2]};
}

std::string PickCounterparty(const std::string& start) {
    const std::string suffix = common::CurrentSession().LanguageSuffix;
    const std::string level = ContractorLevel();
    std::string result;
    if (!level.empty())
        common::ShowHelpList(start, "DBPelva", "Man", "MAN_zid", "MAN" + suffix, "", "",
                             "D.MAN_id = " + data::FilterLiteral(level), 4, 802, 816,
                             "816. Аналитични нива - шифри", "", 320, result);
    else
        common::ShowHelpList(start, "FBDATA", "Klienty", "Id", "Text" + suffix, "", "", "", 4, 802,
                             777, "777. Картотека - Клиенти", "№ Контрагент#100@Наименование", 320,
                             result);
    return result;
}

std::optional<DocumentKindInfo> FindDocumentKind(const std::string& code) {
    std::string res;
    if (!common::KartNoToName("FBDATA", "MD", "MD_Text,DDSRejim", code, res, true))
        return std::nullopt;
    const auto v = Parts(res, 2);
    return DocumentKindInfo{v[0], core::Trim(v[1])};
}

void FillManualPosting(ledger::Tform888& form, const ManualPostingFill& fill) {
    form.AMEdit.SetText(fill.SchDate);
    form.edStOp.SetText(fill.OperationCode);
    form.Etext.SetText(fill.Operation);
    form.WidDoc.SetText(fill.DocKind);
    form.ENDoc.SetText(fill.NDoc);
    form.MaskEditd.SetText(fill.DocDate);
    form.DDSFl = true;
    form.SLDDS = fill.Record;
    form.newBtn.SetEnabled(true);
    form.OkBtn.SetEnabled(fill.EnableSave);
}

} // namespace vat
