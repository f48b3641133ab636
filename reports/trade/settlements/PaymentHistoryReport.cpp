// The payment history: its parameter chain, the server's payments and the print.
#include "reports/trade/settlements/PaymentHistoryReport.h"

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reports/trade/settlements/TPrnPaymentHron_Frm.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

constexpr const char* kNoPayments =
    "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";

// The choice step answers from 1, so answer 3 is the text at index 2. The same number is cast to
// PaymentKind for the server, so the order here has to agree with that enum.
const std::vector<std::string> kPaymentKinds{"Всички плащания", "Платени в брой",
                                             "Платени по банка", "Платени през подотчетни лица",
                                             "Други"};

// After the period and the kind, and the warehouse when it is asked for, the filter splits the
// chain: one branch goes through counterparty and sort, the other through group, subgroup and
// detail. Both end at confirm.
enum PaymentStep {
    kPayPeriod,
    kPayKind,
    kPayWarehouse,
    kPayFilter,
    kPayCounterparty,
    kPaySort,
    kPayGroup,
    kPaySubgroup,
    kPayDetail,
    kPayConfirm
};

// The name of a code in a catalogue by a bound read; nothing when the code is not there.
std::optional<std::string> CatalogName(const std::string& sql, const common::SqlValues& values) {
    std::string res;
    // An empty text counts as a missing code. That is why the queries that must tell a nameless
    // row from a missing one turn a NULL name into a space: the space passes this test and is
    // trimmed to an empty name afterwards.
    if (!common::ServerSqlFields(sql, values, "Text_Text", res) || res.empty())
        return std::nullopt;
    // The search string is built with a count because the literal "\0" would become an empty
    // string. The zero characters go first so that Trim also reaches spaces standing before them.
    return core::Trim(core::StringReplace(res, std::string(1, '\0'), "", true));
}

std::optional<std::string> CustomerName(const std::string& code) {
    return CatalogName("SELECT COALESCE(Text_Text, ' ') AS Text_Text FROM DBKart.Klienty"
                       " WHERE Id = :k",
                       {{"k", code}});
}

void NotInCatalogue(const std::string& code) {
    ui::ShowMessageDialog(code + " липсва в картотеката!", ui::mtWarning, "PELVA '98", {ui::mbOK});
}

} // namespace

bool BuildPaymentHistory(const PaymentHistoryParams& P) {
    const PaymentHistoryQuery& q = P.Query;
    const bool suppliers = q.Suppliers;
    auto f = ui::MakeForm<TPrnPaymentHron_Frm>();
    std::unique_ptr<data::MemTable> rows;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        // The query goes to the server with dates as text, the kind as a number and the supplier
        // side as 1 or 0. Sort and Summary are not sent; they only shape the print below.
        const bool ok = common::ConnectedServer().PaymentHronology(
            core::DateToStr(q.From), core::DateToStr(q.To), q.Group, q.SubGroup,
            static_cast<std::int32_t>(q.Kind), q.AccountablesAccount, q.ExcludedAccount,
            q.Warehouse, q.Counterparty, suppliers ? 1 : 0, P.Filter, stream, size, idx);
        // The order of the tests matters: rows is checked for null before its count is read. A
        // refusal, a stream that does not load and an empty result all give the same message.
        if (!ok || !data::StreamToClientDataSet(stream, rows, size, 0, true) || !rows ||
            rows->RecordCount() == 0) {
            ui::ShowPlainMessage(kNoPayments);
            return false;
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    // The rows are copied into the form's own dataset, the one that is sorted and grouped for the
    // print. The structure has to come first; it also makes the copying by field index below line
    // up.
    f->PayCDS.CopyStructure(*rows);
    f->PayCDS.CreateDataSet();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        f->PayCDS.Append();
        for (int i = 0; i < rows->FieldCount(); ++i)
            f->PayCDS.Fields(i).SetValue(rows->Fields(i).AsValue());
        f->PayCDS.Post();
    }

    // The two sides keep the counterparty and the invoice in different fields: KorAn1 and KorAn2
    // for suppliers, An1 and An2 for customers. Order and grouping below use these names instead
    // of testing the side again.
    const std::string word = suppliers ? "Доставчик" : "Клиент";
    const std::string codeField = suppliers ? "KorAn1" : "An1";
    const std::string invoiceField = suppliers ? "KorAn2" : "An2";
    // One chosen counterparty changes what Sort 1 means: the groups are then that counterparty's
    // invoices, not the counterparties.
    const bool withCounterparty = P.Filter == 1 && !q.Counterparty.empty();
    // Stays in force for Sort 3, which prints without groups, and for Sort 2, where the leading
    // DataDoc already keeps the rows of a date together.
    std::string order = "DataDoc;NDoc";
    if (P.Filter == 2) {
        order = "Grupa;SubGr;DataDoc";
        f->SetGrouping("Grupa", [](data::DataSet& r) {
            return "Група №" + r.FieldByName("Grupa").AsString() + " - " +
                   r.FieldByName("GrpName").AsString();
        });
        f->EnableSubgroups();
        // Summary has an effect only under the group filter; the other layouts do not look at it.
        if (P.Summary)
            f->QRBand3.SetEnabled(false);
    } else if (P.Sort == 1 && withCounterparty) {
        // The group field comes second here, after OtData, so the payments of an invoice stay
        // adjacent as long as they share the same OtData.
        order = "OtData;" + invoiceField + ";DataDoc;NDoc";
        f->SetGrouping(invoiceField, [invoiceField](data::DataSet& r) {
            return "Фактура №: " + r.FieldByName(invoiceField).AsString() +
                   "    Клиент: " + r.FieldByName("Text_Text").AsString();
        });
    } else if (P.Sort == 1) {
        // The code leads the order because a group is a run of neighbouring rows: were the date
        // first, one counterparty could appear under several headings.
        order = codeField + ";DataDoc;NDoc;" + invoiceField;
        f->SetGrouping(codeField, [word, codeField](data::DataSet& r) {
            return word + " №: " + r.FieldByName(codeField).AsString() + " - " +
                   r.FieldByName("Text_Text").AsString();
        });
    } else if (P.Sort == 2) {
        const std::string amountWord = suppliers ? "Платени" : "Получени";
        f->SetGrouping("DataDoc", [amountWord](data::DataSet& r) {
            return amountWord +
                   " суми за дата : " + core::DateToStr(r.FieldByName("DataDoc").AsDateTime());
        });
        f->CuSuma.SetCaption("Сума за датата");
    }
    // Applied once the branches have settled the order, then the dataset returns to its first row,
    // since the copying left it at the last one.
    f->PayCDS.SetIndexFieldNames(order);
    f->PayCDS.First();

    // Names the filter in the heading. A code whose name is not found is printed alone, and
    // without a chosen counterparty or group the layout's own caption stays.
    if (withCounterparty)
        f->CustFlt.SetCaption(word + " : " + q.Counterparty + " " +
                              CustomerName(q.Counterparty).value_or(""));
    else if (P.Filter == 2 && !q.Group.empty())
        f->CustFlt.SetCaption(
            "номер на група : " + q.Group + " " +
            CatalogName("SELECT Text_Text FROM DBKart.Cust_grup WHERE Id = :g", {{"g", q.Group}})
                .value_or(""));
    if (suppliers) {
        // Must come before PathL is set, because that caption is built from the title's current
        // text.
        f->Title.SetCaption("Хронология на плащанията към доставчици");
        f->ShowSupplierInvoices();
    }
    f->PathL.SetCaption((suppliers ? "(3-330)№" : "(3-313)№") + f->Title.Caption());
    f->Period.SetCaption("За периода от " + core::DateToStr(q.From) + " - " +
                         core::DateToStr(q.To));
    f->R833.Preview();
    return true;
}

void ReportPaymentHistory(const std::string& Title, int Mode) {
    PaymentHistoryParams p;
    PaymentHistoryQuery& q = p.Query;
    q.Suppliers = Mode == 1;
    // Both ends of the period start at today, with the time of day cut off.
    q.From = q.To = core::DateOf(core::Now());
    q.AccountablesAccount = core::Trim(common::GetNastr(4, 702, 7079, 1));
    // Read for suppliers only; for customers the field keeps its initial value and is sent that
    // way.
    if (q.Suppliers)
        ledger::GetParamAccount(20, false, q.ExcludedAccount);
    // The warehouse step exists only for customers, and only with this setting on; otherwise the
    // kind leads straight to the filter.
    const bool byWarehouse = !q.Suppliers && common::ReadBoolSetting(1, 703, 789, 4008);
    const std::string word = q.Suppliers ? "Доставчик" : "Клиент";
    int kind = 1;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kPayPeriod:
            // The dialog works directly on the query's dates here, not on a copy as in the later
            // code steps.
            if (chain.Answer(reporting::AskPeriodStep(q.From, q.To, false, false, ""), kPayKind))
                chain.Add("За периода", core::DateToStr(q.From) + " - " + core::DateToStr(q.To));
            break;
        case kPayKind:
            if (chain.Answer(
                    reporting::AskListChoiceStep(" Филтри ", kPaymentKinds, kind, false, 140, 300),
                    byWarehouse ? kPayWarehouse : kPayFilter)) {
                // Stored only after Answer accepts, so the query keeps the last confirmed kind.
                q.Kind = static_cast<PaymentKind>(kind);
                chain.Add("Вид плащане", kPaymentKinds[static_cast<std::size_t>(kind - 1)]);
            }
            break;
        case kPayWarehouse: {
            std::string code = q.Warehouse;
            if (chain.Answer(reporting::AskWarehouseStep(code, true, ""), kPayFilter, kPayKind)) {
                q.Warehouse = core::Trim(code);
                chain.Add("За склад", q.Warehouse.empty() ? "Всички складове" : q.Warehouse);
            }
            break;
        }
        case kPayFilter: {
            int choice = p.Filter - 1; // preset by position, answered from 1
            const int r = reporting::AskTwoOptionsStep("Филтриране по ", word, "Група контрагенти",
                                                       choice, true);
            // For example, Filter 2 presets position 1, and choosing the second option answers 2,
            // which leads to the group step. Any other accepted answer counts as the counterparty
            // filter.
            if (chain.Answer(r, choice == 2 ? kPayGroup : kPayCounterparty, kPayKind)) {
                p.Filter = choice == 2 ? 2 : 1;
                chain.Add("Филтрирано по", p.Filter == 2 ? "Групи контрагенти" : word);
            }
            break;
        }
        case kPayCounterparty: {
            std::string code = q.Counterparty;
            const int r = reporting::AskContragentStep(word, code, true, "", false);
            code = core::Trim(code); // the dialog refuses a code the catalogue lacks
            if (chain.Answer(r, kPaySort, kPayFilter)) {
                q.Counterparty = code;
                // The two filters exclude each other. After going back from a group to a
                // counterparty, the old group would otherwise still be sent to the server.
                q.Group.clear();
                q.SubGroup.clear();
                chain.Add("За " + word, code);
                // Suggests an order for the next step: by number for all counterparties, by
                // payment date for a single one. Confirming this step again replaces a sort chosen
                // earlier.
                p.Sort = code.empty() ? 1 : 2;
            }
            break;
        }
        case kPaySort: {
            // Follows the grouping in BuildPaymentHistory: with one counterparty chosen, sorting
            // by number means by invoice number.
            const std::string number = q.Counterparty.empty() ? word : "фактура";
            const std::string items[3] = {"Номер на " + number, "Дата на плащането",
                                          "Без сортиране"};
            // This dialog is preset and answered from 1, unlike the two-option steps, so only the
            // lookup in items subtracts one.
            int choice = p.Sort;
            if (chain.Answer(reporting::AskRadioChoiceStep("Сортиране по ...", items[0], items[1],
                                                           items[2], choice, true, ""),
                             kPayConfirm, kPayCounterparty)) {
                p.Sort = choice;
                chain.Add("Сортиране по", items[choice - 1]);
            }
            break;
        }
        case kPayGroup: {
            std::string code = q.Group;
            const int r = reporting::AskCatalogCodeExStep(
                code, "Групи контрагенти", "FBDATA", "Cust_grup", "Id", "Text_Text", "", true,
                "Група №#85@Наименование#250", "", 999, 999, 999);
            // An empty code means all groups, for which there is no subgroup to ask, so the chain
            // goes straight to the detail step.
            if (chain.Answer(r, core::Trim(code).empty() ? kPayDetail : kPaySubgroup, kPayFilter)) {
                q.Group = core::Trim(code);
                q.Counterparty.clear();
                // A subgroup belongs to one group, so confirming the group drops the subgroup,
                // even if the same group was kept.
                q.SubGroup.clear();
            }
            break;
        }
        case kPaySubgroup: {
            std::string code = q.SubGroup;
            const int r = reporting::AskCatalogCodeExStep(
                code, "Подгрупи контрагенти", "FBDATA", "Cust_SubGrp", "Id1", "Text_Text", "", true,
                "Означение#80@Наименование#300", "", 999, 999, 999);
            code = core::Trim(code);
            // The dialog is not told the group, so a subgroup code of another group can come back
            // from it; the pair of group and subgroup is therefore looked up here. Empty means all
            // subgroups and needs no lookup.
            if (r == reporting::kStepOk && !code.empty() &&
                !CatalogName("SELECT COALESCE(Text_Text, ' ') AS Text_Text FROM"
                             " DBKart.Cust_SubGrp WHERE Id = :g AND Id1 = :s",
                             {{"g", q.Group}, {"s", code}})) {
                NotInCatalogue(code);
                break; // not a subgroup of the group: the step again
            }
            // Back leads to the filter choice, not to the group step.
            if (chain.Answer(r, kPayDetail, kPayFilter))
                q.SubGroup = code;
            break;
        }
        case kPayDetail: {
            int choice = p.Summary ? 1 : 0; // preset by position, answered from 1
            const int r = reporting::AskTwoOptionsStep("Вид на справката", "Подробен", "Обобщен",
                                                       choice, true);
            // Answer would otherwise move to the subgroup step, which looks its codes up under
            // q.Group and has nothing to look under when that is empty.
            if (r == reporting::kStepBack && q.Group.empty())
                break; // no subgroup step to return to: this step again
            if (chain.Answer(r, kPayConfirm, kPaySubgroup)) {
                p.Summary = choice == 2;
                chain.Add("Вид на справката", p.Summary ? "Обобщена" : "Подробна");
            }
            break;
        }
        case kPayConfirm:
            // Back follows the branch taken: the group step under the group filter, the sort step
            // under the counterparty filter.
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1,
                             p.Filter == 2 ? kPayGroup : kPaySort)) {
                // The result is not examined, so the chain also closes when there were no payments
                // or the server call failed; the message has been shown by then.
                BuildPaymentHistory(p);
                chain.Close();
            }
            break;
        }
    }
}

} // namespace trade
