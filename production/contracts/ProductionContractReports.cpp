// The contract reports: their queries, layouts and steps.
#include "production/contracts/ProductionContractReports.h"

#include <memory>

#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"

namespace production {

namespace {

// Builds three printed lists of production contracts: by contract, by product and by period. A Run
// function walks the user through dialog steps held by a ReportStepChain, keeps the accepted
// answers in local variables and, once creation is confirmed, closes the chain and calls the
// matching Preview function. That function joins a shared column list and shared joins into one
// query, binds the answers and hands the rows to a layout class, whose field names must match the
// column aliases of the query. An answer left empty or zero travels through all of this unchanged
// and switches its condition off in the WHERE clause.
constexpr int kCodeChars = 40;
// Stands in the step summary for an answer left empty or zero. The queries never receive this
// word; they get the empty text or the 0 itself.
constexpr const char* kAll = "Всички";

// The names and captions of a contract line and its contract: customer, contract, product.
constexpr const char* kLineColumns =
    "g.KlientID AS KlientID, COALESCE(k.Text_Text, '') AS KlientText,"
    " g.KlientID || ' - ' || COALESCE(k.Text_Text, '') AS KlientCap,"
    " g.DogovorID AS DogovorID, COALESCE(i.Text, '') AS DogText,"
    " g.DogovorID || ' - ' || COALESCE(i.Text, '') AS DogovorCap,"
    " COALESCE(substr(i.Data, 9, 2) || '.' || substr(i.Data, 6, 2) || '.' || substr(i.Data, 1, 4),"
    " '') AS DogData,"
    " g.KlientID || '|' || g.DogovorID AS ContractKey,"
    " g.IzdelieID AS IzdelieID, COALESCE(m.Text_Text, '') AS IzdelieText,"
    " COALESCE(u.TextS_Text, '') AS Mrka, COALESCE(u.Text_Text, '') AS MrkaText";

// LEFT JOINs keep a contract line in the report even when its customer, product, unit or contract
// heading has no record. The unit is reached through the product (m.FirstMr), so Mat has to be
// joined before Mrka. The leading space lets the text follow a table alias directly.
constexpr const char* kLineJoins =
    " LEFT JOIN DBProd.DogovInf i ON i.KlientID = g.KlientID AND i.DogovorID = g.DogovorID"
    " LEFT JOIN DBKart.Klienty k ON k.Id = g.KlientID"
    " LEFT JOIN DBKart.Mat m ON m.Id = g.IzdelieID"
    " LEFT JOIN DBKart.Mrka u ON u.Id = m.FirstMr";

const std::vector<std::string> kApproved = {"Утвърдил: ................................"};

ListLayoutDef ContractsDef() {
    return {
        .Code = "(3-333-3361). Договори с клиенти",
        .Title = "Договори с клиенти",
        .Groups = {{"ContractKey",
                    {{"Клиент:", "KlientCap"}, {"Договор:", "DogovorCap"}, {"Дата:", "DogData"}}}},
        .Columns = {{"IzdelieID", "N изделие", 90},
                    {"IzdelieText", "Наименование", 0},
                    {"Mrka", "Мярка", 50},
                    {"KolDog", "Договорено", 100, 99},
                    {"KolIzp", "Изпълнено", 100, 99}},
        .Signatures = kApproved};
}

// Runs the query and passes the rows to the layout; the result is that of PreviewListLayout.
bool Preview(ProductionListLayout& layout, const std::string& sql, const common::SqlValues& values,
             const std::string& title) {
    std::unique_ptr<data::MemTable> rows;
    // A failed read or a missing table is replaced by an empty one, because rows is dereferenced
    // below and must not be null.
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        rows = std::make_unique<data::MemTable>();
    return PreviewListLayout(layout, *rows, title);
}

// Trimming makes an answer of nothing but spaces equal to '', so that the (:c = '' OR ...)
// conditions treat it as no condition.
data::Value Text(const std::string& s) {
    return data::Value(core::Trim(s));
}

// A code step: trimmed, asked again when longer than a code; its summary row.
bool CodeStep(reporting::ReportStepChain& chain, int r, std::string& code, int next,
              const std::string& caption) {
    // The argument code is a reference, so it already holds what the Ask function wrote, in
    // whatever order the caller's arguments were evaluated. For an accepted text of 41 characters
    // the chain is not told of the answer, and the caller's loop asks the same step again. Results
    // other than kStepOk go to the chain without the length check.
    code = core::Trim(code);
    if (r == reporting::kStepOk && core::Length(code) > kCodeChars)
        return false;
    if (!chain.Answer(r, next))
        return false;
    chain.Add(caption, code.empty() ? kAll : code);
    return true;
}

int AskCustomer(std::string& code) {
    return reporting::AskCatalogCodeStep(code, "N Клиент", "DBKart", "Klienty", "ID", "Text_Text",
                                         true, "", 999, 999, 999, 0, "", 0, nullptr);
}

// The choice is limited to the contracts of the given customer, or covers all contracts when the
// customer is empty. The list is read anew each time the step runs, so it follows the customer
// accepted by then. The table belongs to this function and lasts just for the one dialog.
int AskContract(std::string& code, const std::string& customer) {
    std::unique_ptr<data::MemTable> list;
    common::ServerSqlTable("SELECT DogovorID, Text FROM DBProd.DogovInf WHERE (:c = '' OR "
                           "KlientID = :c2) ORDER BY DogovorID",
                           {{"c", Text(customer)}, {"c2", Text(customer)}}, 1, list);
    return reporting::AskCatalogCodeStep(code, "N Договор", "DBProd", "DogovInf", "DogovorID",
                                         "Text", true, "", 999, 999, 999, 0, "", 0, list.get());
}

int AskProduct(std::string& code) {
    return reporting::AskCatalogCodeStep(code, "N Изделие", "DBKart", "Mat", "ID", "Text_Text",
                                         true, "", 999, 999, 999, 0, "", 0, nullptr);
}

} // namespace

TDogovRUF::TDogovRUF(ui::Component* owner)
    : ProductionListLayout(owner, "DogovRUF", ContractsDef()) {}

// Here the product heads the group, so customer and contract move from the heading into the
// columns. The query of PreviewClientContractsByProduct sorts by IzdelieID first to keep the lines
// of a product together.
TDogIzdRUF::TDogIzdRUF(ui::Component* owner)
    : ProductionListLayout(owner, "DogIzdRUF",
                           {.Code = "(3-333-3362). Договори с клиенти по изделия",
                            .Title = "Договори с клиенти - по изделия",
                            .Groups = {{"IzdelieID",
                                        {{"N изделие", "IzdelieID"},
                                         {"Наименование", "IzdelieText"},
                                         {"Мярка:", "MrkaText"}}}},
                            .Columns = {{"KlientCap", "Клиент", 0},
                                        {"DogovorID", "Договор", 70},
                                        {"DogText", "Текст", 130},
                                        {"DogData", "Дата", 80},
                                        {"KolDog", "Договорено", 90, 99},
                                        {"KolIzp", "Изпълнено", 90, 99}},
                            .Signatures = kApproved}) {}

// Two nested groups: the period outside, the contract inside. The query sorts by year, month,
// customer and contract in the same order, so a contract with lines in two months appears under
// both.
TDogovPerRUF::TDogovPerRUF(ui::Component* owner)
    : ProductionListLayout(owner, "DogovPerRUF",
                           {.Code = "(3-333-3364). Договори с клиенти - по периоди",
                            .Title = "Договори с клиенти - по периоди",
                            .Groups = {{"PeriodKey", {{"Година:", "Godina"}, {"Период:", "MText"}}},
                                       {"ContractKey",
                                        {{"Клиент:", "KlientCap"},
                                         {"Договор:", "DogovorCap"},
                                         {"Дата:", "DogData"}}}},
                            .Columns = {{"IzdelieID", "N изделие", 90},
                                        {"IzdelieText", "Наименование", 0},
                                        {"Mrka", "Мярка", 50},
                                        {"KolDog", "Договорено", 100, 99},
                                        {"KolIzp", "Изпълнено", 100, 99}},
                            .Signatures = kApproved}) {}

// Each condition mentions its value twice, so the value is bound under two names, such as c and
// c2. With an empty Client the first half is true for all rows; with 12 only the rows of customer
// 12 pass. A contract number given without a customer matches that number for any customer.
bool PreviewClientContracts(const std::string& Client, const std::string& Contract) {
    auto layout = ui::MakeForm<TDogovRUF>();
    return Preview(
        *layout,
        std::string("SELECT ") + kLineColumns +
            ", g.KolDog AS KolDog, g.KolIzp AS KolIzp FROM DBProd.Dogovori g" + kLineJoins +
            " WHERE (:c = '' OR g.KlientID = :c2) AND (:d = '' OR g.DogovorID = :d2)"
            " ORDER BY g.KlientID, g.DogovorID, g.IzdelieID",
        {{"c", Text(Client)}, {"c2", Text(Client)}, {"d", Text(Contract)}, {"d2", Text(Contract)}},
        "Договори с клиенти");
}

bool PreviewClientContractsByProduct(const std::string& Product) {
    auto layout = ui::MakeForm<TDogIzdRUF>();
    return Preview(
        *layout,
        std::string("SELECT ") + kLineColumns +
            ", g.KolDog AS KolDog, g.KolIzp AS KolIzp FROM DBProd.Dogovori g" + kLineJoins +
            " WHERE (:p = '' OR g.IzdelieID = :p2)"
            " ORDER BY g.IzdelieID, g.KlientID, g.DogovorID",
        {{"p", Text(Product)}, {"p2", Text(Product)}}, "Договори с клиенти - по изделия");
}

// Reads the monthly lines in DogMes instead of the contract lines in Dogovori. PeriodKey is year *
// 100 + month, so March 2024 gives 202403 and differs from March 2023 (202303). A month without a
// name in MesKN is shown as its number. Month 0 sets no condition, while Month 3 leaves out lines
// stored with month 0.
bool PreviewClientContractsByPeriod(int Year, int Month, const std::string& Client,
                                    const std::string& Product, const std::string& Contract) {
    auto layout = ui::MakeForm<TDogovPerRUF>();
    return Preview(
        *layout,
        std::string("SELECT g.Godina AS Godina, g.Mesec AS Mesec, g.Godina * 100 + g.Mesec AS "
                    "PeriodKey, COALESCE(mk.MText, CAST(g.Mesec AS VARCHAR(20))) AS MText, ") +
            kLineColumns +
            ", g.KolDog AS KolDog, g.KolIzp AS KolIzp FROM DBProd.DogMes g"
            " LEFT JOIN DBProd.MesKN mk ON mk.No = g.Mesec" +
            kLineJoins +
            " WHERE (:y = 0 OR g.Godina = :y2) AND (:m = 0 OR g.Mesec = :m2)"
            " AND (:c = '' OR g.KlientID = :c2) AND (:d = '' OR g.DogovorID = :d2)"
            " AND (:p = '' OR g.IzdelieID = :p2)"
            " ORDER BY g.Godina, g.Mesec, g.KlientID, g.DogovorID, g.IzdelieID",
        {{"y", data::Value(Year)},
         {"y2", data::Value(Year)},
         {"m", data::Value(Month)},
         {"m2", data::Value(Month)},
         {"c", Text(Client)},
         {"c2", Text(Client)},
         {"d", Text(Contract)},
         {"d2", Text(Contract)},
         {"p", Text(Product)},
         {"p2", Text(Product)}},
        "Договори с клиенти - по периоди");
}

void RunClientContractsReport() {
    // The steps are asked in this order; the contract comes after the customer because its list
    // depends on it. kConfirm is handled by the default branch.
    enum { kClient, kContract, kConfirm };
    std::string client, contract;
    reporting::ReportStepChain chain("Договори с клиенти");
    while (!chain.Done()) {
        std::string code;
        switch (chain.Current()) {
        case kClient:
            // The dialog opens with the last accepted customer, and client is replaced only when
            // CodeStep accepts the new answer.
            code = client;
            if (CodeStep(chain, AskCustomer(code), code, kContract, "N Клиент"))
                client = code;
            break;
        case kContract:
            code = contract;
            if (CodeStep(chain, AskContract(code, client), code, kConfirm, "N Договор"))
                contract = code;
            break;
        default:
            // The confirmation is the last step, so -1 is given in place of a following one. The
            // chain is closed before the preview opens.
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                PreviewClientContracts(client, contract);
            }
            break;
        }
    }
}

void RunClientContractsByProductReport() {
    enum { kProduct, kConfirm };
    std::string product;
    reporting::ReportStepChain chain("Договори с клиенти - по изделия");
    while (!chain.Done()) {
        std::string code;
        if (chain.Current() == kProduct) {
            if (CodeStep(chain, AskProduct(code), code, kConfirm, "N Изделие"))
                product = code;
        } else if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
            chain.Close();
            PreviewClientContractsByProduct(product);
        }
    }
}

void RunClientContractsByPeriodReport() {
    enum { kYear, kMonth, kClient, kContract, kProduct, kConfirm };
    int year = 0, month = 0;
    std::string client, contract, product;
    reporting::ReportStepChain chain("Договори с клиенти - по периоди");
    while (!chain.Done()) {
        std::string code;
        switch (chain.Current()) {
        case kYear:
            if (chain.Answer(reporting::AskYearStep(year, false), kMonth))
                chain.Add("Година", year == 0 ? kAll : std::to_string(year));
            break;
        case kMonth: {
            // 0 is every month, which the month dialog does not take.
            std::string typed = std::to_string(month);
            const int r = reporting::AskProtocolNumberStep("Месец", typed, true);
            const auto m = core::TryStrToInt(core::Trim(typed));
            // Text that is no number, or a number outside 0 to 12, leaves the chain unanswered:
            // after 13 the loop asks again, starting from the month stored before. This check also
            // guarantees that m holds a value where it is read below.
            if (r == reporting::kStepOk && (!m || *m < 0 || *m > 12))
                break;
            if (r == reporting::kStepOk)
                month = *m;
            if (chain.Answer(r, kClient))
                chain.Add("Месец", month == 0 ? kAll : std::to_string(month));
            break;
        }
        case kClient:
            if (CodeStep(chain, AskCustomer(code), code, kContract, "N Клиент"))
                client = code;
            break;
        case kContract:
            if (CodeStep(chain, AskContract(code, client), code, kProduct, "N Договор"))
                contract = code;
            break;
        case kProduct:
            if (CodeStep(chain, AskProduct(code), code, kConfirm, "N Изделие"))
                product = code;
            break;
        default:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                chain.Close();
                // The product goes before the contract here, although the steps ask for the
                // contract first. All three codes are strings, so the compiler would not notice a
                // swap.
                PreviewClientContractsByPeriod(year, month, client, product, contract);
            }
            break;
        }
    }
}

// Makes the three reports callable by name. The names are plain text, so renaming a function does
// not change the name it is registered under. The call object is ignored, as the reports ask for
// their own input.
void RegisterContractReports() {
    features::RegisterFeatureProcedure("RunClientContractsReport",
                                       [](features::FeatureCall&) { RunClientContractsReport(); });
    features::RegisterFeatureProcedure(
        "RunClientContractsByProductReport",
        [](features::FeatureCall&) { RunClientContractsByProductReport(); });
    features::RegisterFeatureProcedure(
        "RunClientContractsByPeriodReport",
        [](features::FeatureCall&) { RunClientContractsByPeriodReport(); });
}

} // namespace production
