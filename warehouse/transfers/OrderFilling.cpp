// "По заявка": the transfer filled with the lines of a posted customer order (610), each line
// the quantity still to deliver within the stock of the source warehouse, marked with the order.
#include <algorithm>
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
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TPrem_form.h"
#include "warehouse/transfers/TransferFilling.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace pr = sales::proforma_rows;

constexpr int kOrderNed = 610;

// The order's totals: year, month and customer of its lines, and whether it is delivered.
struct OrderState {
    int Year = 0, Month = 0;
    std::string Customer;
    bool Fulfilled = false;
};

std::optional<OrderState> ReadOrderState(const std::string& number) {
    std::string res;
    if (!common::ServerSqlFields(
            "SELECT God, Mes, Cust, SUM(ZKol) AS ZKol, SUM(ZSt) AS ZSt, SUM(DKol) AS DKol, "
            "SUM(DSt) AS DSt FROM ZaiaveniKol WHERE NDoc = :n GROUP BY Cust, God, Mes "
            "ORDER BY God, Mes, Cust",
            {{"n", data::Value(number)}}, "God,Mes,Cust,ZKol,DKol", res) ||
        res.empty())
        return std::nullopt;
    const auto f = AnswerFields(res, 5);
    const std::string& mask = common::CurrentSession().QuantityMask;
    OrderState s;
    s.Year = core::TryStrToInt(core::Trim(f[0])).value_or(0);
    s.Month = core::TryStrToInt(core::Trim(f[1])).value_or(0);
    s.Customer = core::Trim(f[2]);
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
    if (AnswerNumber(f[0]) < 1)
        return std::nullopt;
    return AnswerNumber(f[1]) - AnswerNumber(f[2]);
}

// The fields of a card row by its key; empty when there is none.
std::vector<std::string> CardRow(const std::string& sql, const std::string& key,
                                 const std::string& fields) {
    std::string res;
    if (key.empty() || !common::ServerSqlFields(sql, {{"id", data::Value(key)}}, fields, res) ||
        res.empty())
        return {};
    return AnswerFields(res, 2);
}

// The order number asked until one is given; nothing when the prompt closes without OK.
std::optional<std::string> AskOrderNumber(const OrderState& state) {
    for (;;) {
        auto prompt = ui::MakeForm<common::TFormNumber>();
        prompt->ZHGod = state.Year;
        prompt->ZHMes = state.Month;
        prompt->ZHLPFL = true;
        prompt->HLPInd = 1;
        prompt->TopL.SetCaption("По заявка №");
        const int result = prompt->ShowModal();
        const std::string number = core::Trim(prompt->NomT.Text());
        if (result != ui::mrOk)
            return std::nullopt;
        if (!number.empty())
            return number;
        ui::ShowPlainMessage("Не е въведен номер ");
    }
}

// The goods lines stored with the order's head; nothing (with a message when the order is
// found) when there are none.
std::optional<std::vector<pr::GoodsRow>> OrderGoodsLines(const std::string& number,
                                                         const OrderState& state) {
    std::string res;
    if (!common::ServerSqlFields("SELECT Sar1, Sar2, Data FROM F_Zaiavki WHERE NDoc = :n",
                                 {{"n", data::Value(number)}}, "Sar1,Sar2,Data", res) ||
        res.empty())
        return std::nullopt;
    const auto head = AnswerFields(res, 3);
    const auto sar1 = core::TryStrToInt64(core::Trim(head[0]));
    const auto sar2 = core::TryStrToInt64(core::Trim(head[1]));
    sales::source::SourceRows rows;
    if (!sar1 || !sar2 ||
        sales::source::FetchDocumentRows(state.Year, state.Month, kOrderNed, *sar1, *sar2, rows) <
            1) {
        ui::ShowPlainMessage("Документът не е намерен в SYS_VR!!!");
        return std::nullopt;
    }
    std::vector<pr::GoodsRow> lines;
    std::int64_t no = 0;
    for (auto& [kind, values] : rows) {
        ++no;
        if (kind == pr::kGoods)
            lines.emplace_back(kind, no, values);
    }
    if (lines.empty()) {
        ui::ShowPlainMessage("Грешка!!! Не са открити документо редове!!!");
        return std::nullopt;
    }
    return lines;
}

// The line's stock in the source warehouse at the date.
struct LineStock {
    double Qty = 0, Value = 0, AvgPrice = 0;
};

// The line takes at most what the warehouse has, at its average price; False when nothing is
// there and the line is to be dropped (without a question when the setting says so).
bool FitLineToStock(FilledLine& l, const LineStock& stock, bool noQuestion) {
    const auto& session = common::CurrentSession();
    const std::string& qmask = session.QuantityMask;
    if (stock.Qty <= 0) {
        if (noQuestion)
            return false;
        if (ui::ShowMessageDialog(ShortageQuestion(l, stock.Qty), ui::mtConfirmation, kCaption,
                                  {ui::mbYes, ui::mbNo}) == ui::mrYes)
            return false;
        l.Kind = std::max(KindOfAccount(l.Smetka), 0);
        l.Value = 0;
        return true;
    }
    if (l.Amount > stock.Qty) {
        ui::ShowPlainMessage("Въведеното количество е по-голямо от наличното! за код:" + l.AN2 +
                             "\r\n" + "Заявено кол-во:" + Fmt(qmask, l.Amount) +
                             "   Налично кол-во:" + Fmt(qmask, stock.Qty));
        l.Amount = common::RoundUpByMask(qmask, stock.Qty);
    }
    l.Price = common::RoundUpByMask(session.PriceMask, stock.AvgPrice);
    l.Value = l.Amount == stock.Qty ? stock.Value
                                    : common::RoundUpByMask(session.AmountMask, l.Amount * l.Price);
    return true;
}

// The order's mark on a transfer line.
struct OrderMark {
    int Year = 0, Month = 0;
    std::string Number, Customer, Warehouse;
};

// Appends and posts the line with the order's mark (and, when the articles move to their own
// account, the card's account).
void AppendMarkedLine(data::DataSet& t, const FilledLine& l, const OrderMark& mark,
                      const std::string* cardAccount) {
    t.Append();
    WriteFilledLine(t, l);
    t.FieldByName("Part").SetAsString(l.Part);
    if (cardAccount != nullptr)
        t.FieldByName("Smetka60").SetAsString(*cardAccount);
    for (const char* f : {"AN3", "AN4", "AN5"})
        t.FieldByName(f).SetAsString("");
    t.FieldByName("Zgod").SetAsInteger(mark.Year);
    t.FieldByName("ZMes").SetAsInteger(mark.Month);
    t.FieldByName("ZNom").SetAsString(mark.Number);
    t.FieldByName("ZCust").SetAsString(mark.Customer);
    t.FieldByName("ZSkl").SetAsString(mark.Warehouse);
    t.Post();
}

} // namespace

void TPrem_form::PoZaiavkaClick() {
    if (!TempCDS || !LimitTB || !HeaderFilled(*this))
        return;
    const auto date = FillingDate(*this);
    if (!date)
        return;
    const auto parts = core::DecodeDate(*date);
    OrderState state{parts.year, parts.month, "", false};
    const auto number = AskOrderNumber(state);
    if (!number)
        return;
    if (const auto s = ReadOrderState(*number)) {
        if (s->Fulfilled) {
            ui::ShowMessageDialog("Тази заявка вече е изпълнена !!!", ui::mtError, "", {ui::mbNo});
            return;
        }
        state = *s;
    }
    const auto lines = OrderGoodsLines(*number, state);
    if (!lines)
        return;
    PoZaiavki = PoZaiavki.empty() ? *number : PoZaiavki + "," + *number;

    const bool noQuestion = Flag(1, 705, 303, 73);
    const bool fixedAccount = Flag(1, 705, 303, 71);
    const std::string fixed = fixedAccount ? core::Trim(SettingText(1, 705, 303, 72)) : "";
    const std::string from = core::Trim(FromSKL.Text());
    const std::string& qmask = common::CurrentSession().QuantityMask;
    const int kind = matOrStok.ItemIndex();
    for (const auto& g : *lines) {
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
        l.Smetka = fixedAccount ? fixed : orderAccount;
        l.AN1 = from;
        l.AN2 = article;
        l.Kind = kind >= 0 && kind <= 3 ? kind : std::max(KindOfAccount(l.Smetka), 0);
        l.Amount = common::RoundUpByMask(qmask, core::ParseAmountDef(core::Trim(g.Kol1Text()), 0));
        LineStock stock;
        if (TransferStock())
            TransferStock()(l.Smetka + "/" + l.AN1 + "/" + l.AN2 + "/*/*/*", *date, stock.Qty,
                            stock.Value, stock.AvgPrice);
        // The order line's own account, warehouse and article find its delivery state.
        if (const auto left = Remaining(state, *number, orderAccount, orderWarehouse, article)) {
            if (*left <= 0)
                continue;
            l.Amount = common::RoundUpByMask(qmask, *left);
        }
        if (!FitLineToStock(l, stock, noQuestion))
            continue;
        const std::string cardAccount = mat.empty() ? "" : mat[1];
        AppendMarkedLine(*TempCDS, l,
                         {state.Year, state.Month, *number, state.Customer, orderWarehouse},
                         MoveToMatFL ? &cardAccount : nullptr);
        if (stock.Qty <= 0) {
            // The correction of the line; a cancelled one drops it.
            BitBtn2Click();
            if (MrRes != ui::mrOk)
                TempCDS->Delete();
            continue;
        }
        ChangeLimits(*LimitTB, {l.AN1, l.MatNo, l.Kind}, {l.Amount, l.Value}, LimitChange::Confirm);
    }
}

} // namespace warehouse
