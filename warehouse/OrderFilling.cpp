// "По заявка": the transfer filled with the lines of a posted customer order (610), each line
// the quantity still to deliver within the stock of the source warehouse, marked with the order.
#include <optional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/TFormNumber.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceSourceCommon.h"
#include "sales/posting/ProformaRowViews.h"
#include "warehouse/TPremFormRed.h"
#include "warehouse/TPrem_form.h"
#include "warehouse/TransferFilling.h"
#include "warehouse/TransferRules.h"

namespace warehouse {

namespace {

namespace pr = sales::proforma_rows;

// A click asks for an order number, reads the order's totals from ZaiaveniKol and its stored lines
// as a document of this type, and goes through the goods lines one by one. A line's quantity
// starts as the ordered one, is replaced by what is left to deliver, and is then cut to the stock
// of the source warehouse. Lines with stock are posted to TempCDS and change the limits; those
// without it are dropped or go through the correction dialog.
constexpr int kOrderNed = 610;

// The order's totals: year, month and customer of its lines, and whether it is delivered.
struct OrderState {
    int Year = 0, Month = 0;
    std::string Customer;
    bool Fulfilled = false;
};

// Nothing comes back when the query fails or finds no lines; the click then keeps the year and
// month of the transfer's date.
std::optional<OrderState> ReadOrderState(const std::string& number) {
    std::string res;
    if (!common::ServerSqlFields(
            "SELECT God, Mes, Cust, SUM(ZKol) AS ZKol, SUM(ZSt) AS ZSt, SUM(DKol) AS DKol, "
            "SUM(DSt) AS DSt FROM ZaiaveniKol WHERE NDoc = :n GROUP BY Cust, God, Mes "
            "ORDER BY God, Mes, Cust",
            {{"n", data::Value(number)}}, "God,Mes,Cust,ZKol,DKol", res) ||
        res.empty())
        return std::nullopt;
    // The five fields follow the list asked for, not the SELECT, which also has ZSt and DSt: f[3]
    // is ZKol and f[4] is DKol.
    const auto f = AnswerFields(res, 5);
    const std::string& mask = common::CurrentSession().QuantityMask;
    OrderState s;
    s.Year = core::TryStrToInt(core::Trim(f[0])).value_or(0);
    s.Month = core::TryStrToInt(core::Trim(f[1])).value_or(0);
    s.Customer = core::Trim(f[2]);
    // Both sums are rounded to the quantity mask before they are compared, so a tail left by
    // adding fractions does not keep a delivered order open.
    s.Fulfilled = common::RoundUpByMask(mask, AnswerNumber(f[3])) ==
                  common::RoundUpByMask(mask, AnswerNumber(f[4]));
    return s;
}

// What the order line has left to deliver: nothing when ZaiaveniKol has no line for it.
std::optional<double> Remaining(const OrderState& s, const std::string& number,
                                const std::string& account, const std::string& warehouse,
                                const std::string& article) {
    std::string res;
    if (!common::ServerSqlFields(
            "SELECT COUNT(*) AS N, SUM(ZKol) AS ZKol, SUM(DKol) AS DKol FROM ZaiaveniKol WHERE "
            "God = :g AND Mes = :m AND NDoc = :n AND Cust = :c AND Sm = :sm AND Skl = :skl AND "
            "St = :st",
            {{"g", data::Value(s.Year)},
             {"m", data::Value(s.Month)},
             {"n", data::Value(number)},
             {"c", data::Value(s.Customer)},
             {"sm", data::Value(account)},
             {"skl", data::Value(warehouse)},
             {"st", data::Value(article)}},
            "N,ZKol,DKol", res) ||
        res.empty())
        return std::nullopt;
    const auto f = AnswerFields(res, 3);
    // A sum without GROUP BY answers with one row even when nothing matches, so an empty answer is
    // no test. The count tells a missing line from one with nothing left.
    if (AnswerNumber(f[0]) < 1)
        return std::nullopt;
    // 10 ordered and 4 delivered leave 6. More delivered than ordered gives a negative number,
    // which the caller treats like zero.
    return AnswerNumber(f[1]) - AnswerNumber(f[2]);
}

// The fields of a card row by its key; empty when there is none.
std::vector<std::string> CardRow(const std::string& sql, const std::string& key,
                                 const std::string& fields) {
    std::string res;
    // An empty key is answered without asking the server. Callers must test for the empty result
    // before they index it.
    if (key.empty() || !common::ServerSqlFields(sql, {{"id", data::Value(key)}}, fields, res) ||
        res.empty())
        return {};
    return AnswerFields(res, 2);
}

} // namespace

// Both tables must exist, since each is dereferenced below without another test.
void TPrem_form::PoZaiavkaClick() {
    if (!TempCDS || !LimitTB || !HeaderFilled(*this))
        return;
    const auto date = FillingDate(*this);
    if (!date)
        return;
    auto& session = common::CurrentSession();
    const auto parts = core::DecodeDate(*date);

    // The order number; a prompt closed without OK pulls nothing.
    std::string number;
    // The transfer's own year and month open the prompt, and they also serve to find the order's
    // lines when ZaiaveniKol knows nothing of it.
    OrderState state{parts.year, parts.month, "", false};
    for (;;) {
        // Each round makes a new prompt. An empty number confirmed with OK asks again, so the loop
        // ends only with a number or a closed prompt.
        auto prompt = ui::MakeForm<common::TFormNumber>();
        prompt->ZHGod = state.Year;
        prompt->ZHMes = state.Month;
        prompt->ZHLPFL = true;
        prompt->HLPInd = 1;
        prompt->TopL.SetCaption("По заявка №");
        const int result = prompt->ShowModal();
        number = core::Trim(prompt->NomT.Text());
        if (result != ui::mrOk)
            return;
        if (number.empty()) {
            ui::ShowPlainMessage("Не е въведен номер ");
            continue;
        }
        break;
    }
    if (const auto s = ReadOrderState(number)) {
        if (s->Fulfilled) {
            ui::ShowMessageDialog("Тази заявка вече е изпълнена !!!", ui::mtError, "", {ui::mbNo});
            return;
        }
        // From here the period and the customer are the order's own, which can differ from those
        // of the transfer's date.
        state = *s;
    }

    // The order's head and its stored lines.
    std::string res;
    if (!common::ServerSqlFields("SELECT Sar1, Sar2, Data FROM F_Zaiavki WHERE NDoc = :n",
                                 {{"n", data::Value(number)}}, "Sar1,Sar2,Data", res) ||
        res.empty())
        return;
    const auto head = AnswerFields(res, 3);
    const auto sar1 = core::TryStrToInt64(core::Trim(head[0]));
    const auto sar2 = core::TryStrToInt64(core::Trim(head[1]));
    sales::source::SourceRows rows;
    // Both numbers are tested first, so they are dereferenced only when the text held whole
    // numbers.
    if (!sar1 || !sar2 ||
        sales::source::FetchDocumentRows(state.Year, state.Month, kOrderNed, *sar1, *sar2, rows) <
            1) {
        ui::ShowPlainMessage("Документът не е намерен в SYS_VR!!!");
        return;
    }
    std::vector<pr::GoodsRow> lines;
    std::int64_t no = 0;
    for (auto& [kind, values] : rows) {
        // Rows of other kinds are counted too, so a goods line keeps its place in the document:
        // goods in rows 1 and 3 get the numbers 1 and 3.
        ++no;
        if (kind == pr::kGoods)
            lines.emplace_back(kind, no, values);
    }
    if (lines.empty()) {
        ui::ShowPlainMessage("Грешка!!! Не са открити документо редове!!!");
        return;
    }
    // A transfer can be filled from several orders; after "12" and "15" the member holds "12,15".
    PoZaiavki = PoZaiavki.empty() ? number : PoZaiavki + "," + number;

    const bool noQuestion = Flag(1, 705, 303, 73);
    const bool fixedAccount = Flag(1, 705, 303, 71);
    const std::string fixed = fixedAccount ? core::Trim(SettingText(1, 705, 303, 72)) : "";
    const std::string from = core::Trim(FromSKL.Text());
    const std::string& qmask = session.QuantityMask;
    const int kind = matOrStok.ItemIndex();

    for (const auto& g : lines) {
        const std::string article = core::Trim(g.Mat_Usl());
        const std::string orderAccount = core::Trim(g.Smetka());
        const std::string orderWarehouse = core::Trim(g.Skld());
        const auto mat = CardRow("SELECT Text_Text, Smetka FROM Mat WHERE Id = :id", article,
                                 "Text_Text,Smetka");
        const auto unit = CardRow("SELECT TextS_Text FROM Mrka WHERE Id = :id",
                                  core::Trim(g.Mrka1()), "TextS_Text");
        MatFound = !mat.empty();
        MrkFound = !unit.empty();
        FilledLine l;
        l.MatNo = article;
        l.Part = g.NoPart();
        l.MatDesc = mat.empty() ? "" : mat[0];
        l.Mesure = unit.empty() ? "" : unit[0];
        // A fixed account replaces the order's in the new line and in the stock query, while the
        // delivery state is still looked up by the order's own account.
        l.Smetka = fixedAccount ? fixed : orderAccount;
        l.AN1 = from;
        l.AN2 = article;
        // The kind chosen on the form goes first; without a valid choice it follows from the
        // account, and an account that gives a negative kind counts as 0.
        l.Kind = kind >= 0 && kind <= 3 ? kind : std::max(KindOfAccount(l.Smetka), 0);
        const double ordered = core::ParseAmountDef(core::Trim(g.Kol1Text()), 0);
        l.Amount = common::RoundUpByMask(qmask, ordered);

        double avail = 0, availValue = 0, avgPrice = 0;
        // With no stock function set, avail stays 0 and the line is handled as one without stock.
        if (TransferStock())
            TransferStock()(l.Smetka + "/" + l.AN1 + "/" + l.AN2 + "/*/*/*", *date, avail,
                            availValue, avgPrice);
        // The order line's own account, warehouse and article find its delivery state.
        if (const auto left = Remaining(state, number, orderAccount, orderWarehouse, article)) {
            // A line delivered in full is left out. When ZaiaveniKol has no such line, the ordered
            // quantity from the document stands.
            if (*left <= 0)
                continue;
            l.Amount = common::RoundUpByMask(qmask, *left);
        }
        if (avail <= 0) {
            // With this setting on, lines without stock are left out silently.
            if (noQuestion)
                continue;
            const std::string q = "Има недостиг на количество.\r\nЗа " + l.MatNo + " - " +
                                  l.MatDesc + "\r\n" + "Заявено кол-во:" + Fmt(qmask, l.Amount) +
                                  "   Налично кол-во:" + Fmt(qmask, avail) + "\r\n" +
                                  "Игнориране на позицията (изтриване)?";
            // Yes leaves the line out; with any other answer it is kept and goes to the correction
            // below.
            if (ui::ShowMessageDialog(q, ui::mtConfirmation, kCaption, {ui::mbYes, ui::mbNo}) ==
                ui::mrYes)
                continue;
            // The form's choice no longer counts here: the kind is taken from the account alone.
            l.Kind = std::max(KindOfAccount(l.Smetka), 0);
            l.Value = 0;
        } else {
            if (l.Amount > avail) {
                ui::ShowPlainMessage("Въведеното количество е по-голямо от наличното! за код:" +
                                     article + "\r\n" + "Заявено кол-во:" + Fmt(qmask, l.Amount) +
                                     "   Налично кол-во:" + Fmt(qmask, avail));
                // With 8 wanted and 5 in stock, the line gets 5 after the message.
                l.Amount = common::RoundUpByMask(qmask, avail);
            }
            l.Price = common::RoundUpByMask(session.PriceMask, avgPrice);
            // A line that empties the stock takes its whole value, so no rounding remainder stays
            // behind: 3 pieces worth 10.00 at 3.33 would make only 9.99.
            l.Value = l.Amount == avail
                          ? availValue
                          : common::RoundUpByMask(session.AmountMask, l.Amount * l.Price);
        }
        // Taken from avail and not from the quantity, so only the lines kept without stock open
        // the correction.
        const bool correct = avail <= 0;
        auto& t = *TempCDS;
        t.Append();
        t.FieldByName("MatNo").SetAsString(l.MatNo);
        t.FieldByName("Part").SetAsString(l.Part);
        t.FieldByName("MatDesc").SetAsString(l.MatDesc);
        t.FieldByName("Mesure").SetAsString(l.Mesure);
        // The article's own account from its card, not the order's.
        if (MoveToMatFL)
            t.FieldByName("Smetka60").SetAsString(mat.empty() ? "" : mat[1]);
        t.FieldByName("Smetka").SetAsString(l.Smetka);
        t.FieldByName("AN1").SetAsString(l.AN1);
        t.FieldByName("AN2").SetAsString(l.AN2);
        for (const char* f : {"AN3", "AN4", "AN5"})
            t.FieldByName(f).SetAsString("");
        t.FieldByName("MatORstok").SetAsInteger(l.Kind);
        t.FieldByName("Amount").SetAsFloat(l.Amount);
        t.FieldByName("Price").SetAsFloat(l.Price);
        t.FieldByName("Value").SetAsFloat(l.Value);
        t.FieldByName("Price2").SetAsFloat(0);
        t.FieldByName("OtsSum").SetAsFloat(0);
        // These fields tie the line to the order. ZSkl is the order's warehouse, while AN1 above
        // is the source warehouse of the transfer.
        t.FieldByName("Zgod").SetAsInteger(state.Year);
        t.FieldByName("ZMes").SetAsInteger(state.Month);
        t.FieldByName("ZNom").SetAsString(number);
        t.FieldByName("ZCust").SetAsString(state.Customer);
        t.FieldByName("ZSkl").SetAsString(orderWarehouse);
        t.Post();
        if (correct) {
            // The correction of the line; a cancelled one drops it.
            BitBtn2Click();
            // The new line is posted before the dialog and is still the current one, so a
            // cancelled correction has to delete it.
            if (MrRes != ui::mrOk)
                t.Delete();
            continue;
        }
        // Reached only by lines with stock, with the quantity and value as posted, after any cut.
        ChangeLimits(*LimitTB, {l.AN1, l.MatNo, l.Kind}, {l.Amount, l.Value}, LimitChange::Confirm);
    }
}

} // namespace warehouse
