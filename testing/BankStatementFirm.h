// A firm with a bank account and entered two-step statements, as the bank posting tests start
// from: the chart's bank and correspondent accounts, the bank settings, bank BNK with account
// ACC1, two posting directions and statement 12 of ACC1 valued 05.03.2024 (row 1 "Такса" 150.00
// paid out, row 2 "Вноска" 40.00 received); currency statement 5 in EUR at 1.95583 (row 1
// 50.00 EUR received, valued 97.79). BankWindows runs the bank windows on that firm: the masks
// and year of the session, a registry of its own and a main window.
#pragma once
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowModes.h"
#include "testing/TestServer.h"

namespace testkit {

inline void SeedBankStatementFirm(const TestServer& server) {
    SetFirmSetting(server, 1, 709, 7091, 2, "991");
    SetFirmSetting(server, 1, 709, 7091, 1, "999");
    SetFirmSetting(server, 1, 709, 7092, 2, "992");
    SetFirmSetting(server, 1, 709, 7092, 1, "998");
    SetFirmSetting(server, 1, 709, 7091, 0, "503");
    SetFirmSetting(server, 1, 709, 7092, 0, "504");
    server.FirmExec(
        "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES"
        " ('991', 'Банка в лева', 5), ('999', 'Кореспондираща', 0),"
        " ('992', 'Банка във валута', 5), ('998', 'Кореспондираща вал.', 0),"
        " ('503', 'Разплащателна сметка в лева', 3), ('504', 'Разплащателна сметка във валута', 4),"
        " ('411', 'Клиенти', 1), ('629', 'Други разходи', 0), ('499', 'Други кредитори', 0);"
        "INSERT INTO DBKart.Banks (ID, Text_text) VALUES ('BNK', 'Банка Пример');"
        "INSERT INTO DBKart.BankSSm (Id, Text_text) VALUES ('ACC1', 'BNK');"
        "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text, SText) VALUES"
        " (1, 'Лев', 'BGN'), (2, 'Евро', 'EUR');"
        "INSERT INTO DBKart.Bank1LvNprDt (Id, Text_text, Smetka, MSmetka, Vari) VALUES"
        " ('1', 'Плащане от клиент', '411', '', '');"
        "INSERT INTO DBKart.Bank1LvNprKt (Id, Text_text, Smetka, MSmetka, Vari) VALUES"
        " ('2', 'Банкови такси', '629', '', '');"
        "INSERT INTO DBKart.Bank1NprDt (Id, Text_text, Smetka, MSmetka, Vari) VALUES"
        " ('1', 'Плащане от клиент', '411', '', '');"
        "INSERT INTO DBSys.ABankIzvlLv (Godina, Num, Bank, BankAcc, DataIzv, DataPosl) VALUES"
        " (2024, '12', 'BNK', 'ACC1', '2024-03-05', '2024-03-04');"
        "INSERT INTO DBSys.ABankRedsLv (Godina, Bank, BankAcc, Num, Red, Text, Dt_Kt, Sum, ADate)"
        " VALUES (2024, 'BNK', 'ACC1', '12', 1, 'Такса', 'K', 150, '2024-03-05'),"
        " (2024, 'BNK', 'ACC1', '12', 2, 'Вноска', 'D', 40, '2024-03-05');"
        "INSERT INTO DBSys.ABankIzvl (Godina, Num, Bank, BankAcc, DataIzv, DataPosl, WidValuta,"
        " ValKurs) VALUES (2024, '5', 'BNK', 'ACC1', '2024-03-05', '2024-03-04', '2', 1.95583);"
        "INSERT INTO DBSys.ABankReds (Godina, Bank, BankAcc, Num, Red, Text, Dt_Kt, Sum, Kol,"
        " ADate) VALUES (2024, 'BNK', 'ACC1', '5', 1, 'Превод', 'D', 97.79, 50, '2024-03-05');");
}

class BankWindows : public MainWindowModes {
protected:
    void Prepare(TestServer& server) override { SeedBankStatementFirm(server); }
    void SetUp() override {
        WindowModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = s.CurrencyAmountMask = "0.00";
        s.QuantityMask = "0.000";
        s.RateMask = "0.00000";
        s.WorkYear = 2024;
        s.WorkPeriodStart = core::EncodeDate(2023, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
        s.Nastr_4_802_700_5 = "1";
        UseRegistry("bank_windows_");
    }
};

} // namespace testkit
