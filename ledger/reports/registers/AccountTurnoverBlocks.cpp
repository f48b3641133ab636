// Account turnover blocks read through the server.
#include "ledger/reports/registers/AccountTurnoverBlocks.h"

#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"

namespace ledger {

namespace {

// The size a packed block must have before it is unpacked: 224 bytes is 28 values of 8 bytes, the
// same 28 values that kBlockSums selects.
constexpr std::size_t kBlockBytes = 224;

// The order is a contract with the loops below, which read the sums by position: opening pair,
// twelve monthly pairs, closing pair, debit before credit. Moving a column here would silently
// shift values inside the block.
const char* const kBlockSums =
    "COUNT(*) AS N, SUM(DtNach), SUM(KtNach), SUM(DtM1), SUM(KtM1), SUM(DtM2), SUM(KtM2), "
    "SUM(DtM3), SUM(KtM3), SUM(DtM4), SUM(KtM4), SUM(DtM5), SUM(KtM5), SUM(DtM6), SUM(KtM6), "
    "SUM(DtM7), SUM(KtM7), SUM(DtM8), SUM(KtM8), SUM(DtM9), SUM(KtM9), SUM(DtM10), SUM(KtM10), "
    "SUM(DtM11), SUM(KtM11), SUM(DtM12), SUM(KtM12), SUM(DtKraj), SUM(KtKraj)";

// The sums of the rows `from` selects into block; true when there was a row. A refused or
// unreadable read throws.
bool ReadBlockSums(const std::string& from, const common::SqlValues& values, TurnoverBlock& block) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(std::string("SELECT ") + kBlockSums + " FROM " + from, values, 1,
                                rows) ||
        !rows)
        throw core::Error("Грешка при четене на оборотите");
    rows->Open();
    rows->First();
    // An aggregate without GROUP BY yields a row even when nothing matched, with NULL sums, so N =
    // 0 is what reveals an empty selection.
    if (rows->Eof() || rows->FieldByName("N").AsInteger() == 0)
        return false;
    // Field 0 is N, hence the + 1: V[0] takes DtNach from field 1, V[2] takes DtM1 from field 3
    // and V[27] takes KtKraj from field 28.
    for (int i = 0; i < 28; ++i)
        block.V[static_cast<std::size_t>(i)] = rows->Fields(i + 1).AsFloat();
    return true;
}

// The rows BelS 0 and 99999 of one copy summed into block; true when the copy had a row. A
// copy the daily processing has not made yet adds nothing.
bool ReadCopy(const char* table, int year, const std::string& account, TurnoverBlock& block) {
    std::unique_ptr<data::MemTable> rows;
    try {
        if (!common::ServerSqlTable(std::string("SELECT ") + kBlockSums + " FROM " + table +
                                        " WHERE Godina = :y AND Smetka = :s AND BelS IN (0, "
                                        "99999)",
                                    {{"y", year}, {"s", account}}, 1, rows))
            return false;
    } catch (const core::Error&) {
        // Unlike ReadBlockSums, a core::Error from the query is not passed on: the caller gets
        // false and its block stays as it was.
        return false;
    }
    rows->Open();
    rows->First();
    if (rows->Eof() || rows->FieldByName("N").AsInteger() == 0)
        return false;
    for (int i = 0; i < 28; ++i)
        block.V[static_cast<std::size_t>(i)] = rows->Fields(i + 1).AsFloat();
    return true;
}

} // namespace

bool GetAccountTurnovers(int Year, const std::string& Account, TurnoverBlock& Daily,
                         TurnoverBlock& Archive, TurnoverBlock& Total) {
    // Cleared before the call, so each early return below leaves zeros and not the figures of a
    // previous account.
    Daily = Archive = Total = TurnoverBlock{};
    std::string obD, obA, obS;
    bool ok = false;
    try {
        ok = common::ConnectedServer().OborotiR(Year, Account, obD, obA, obS, 0);
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
        return false;
    }
    // A plain refusal by the server is passed on without a message; only an exception or a wrong
    // size shows one.
    if (!ok)
        return false;
    // All three sizes are checked before the first unpacking, so one bad block cannot leave the
    // others filled.
    if (obD.size() != kBlockBytes || obA.size() != kBlockBytes || obS.size() != kBlockBytes) {
        ui::ShowMessageDialog("Невалидни данни за оборотите на сметка " + Account, ui::mtError,
                              "PELVA '98", {ui::mbOK});
        return false;
    }
    Daily = UnpackTurnoverBlock(obD);
    Archive = UnpackTurnoverBlock(obA);
    Total = UnpackTurnoverBlock(obS);
    return true;
}

bool GetAccountTurnoversYesterday(int Year, const std::string& Account, TurnoverBlock& Daily,
                                  TurnoverBlock& Archive, TurnoverBlock& Total) {
    Daily = Archive = Total = TurnoverBlock{};
    // The result is ignored on purpose of the answer: an account found only in the daily copy
    // still fills Daily and Total, yet the function returns false.
    ReadCopy("DbSysD.S_OV_DK", Year, Account, Daily);
    const bool found = ReadCopy("DbSysA.S_OV_K", Year, Account, Archive);
    Total = Daily;
    Total.Add(Archive);
    return found;
}

TurnoverBlock GetWholeAccountTurnovers(int Year, const std::string& Account) {
    TurnoverBlock block;
    // UNION ALL matters: with identical archive and daily rows holding DtM3 = 100 the sum is 200,
    // while UNION would merge them and give 100. SELECT * also needs both tables to keep the same
    // column order. No matching row leaves the block as constructed; a failed read throws to the
    // caller.
    ReadBlockSums("(SELECT * FROM DbSysA.S_OV_A WHERE Godina = :y AND Smetka = :s AND BelS = 0 "
                  "UNION ALL SELECT * FROM DbSysD.S_OV_D WHERE Godina = :y AND Smetka = :s "
                  "AND BelS = 0)",
                  {{"y", Year}, {"s", Account}}, block);
    return block;
}

TurnoverBlock GetCorrespondentTurnovers(int Year, const std::string& Account,
                                        const std::string& CorrAccount) {
    TurnoverBlock block;
    // Both halves need the KorSm condition, otherwise one array would add its turnovers with other
    // correspondents.
    ReadBlockSums("(SELECT * FROM DbSysA.S_GK_A WHERE Godina = :y AND Smetka = :s AND "
                  "KorSm = :k AND BelS = 0 UNION ALL SELECT * FROM DbSysD.S_GK_D WHERE "
                  "Godina = :y AND Smetka = :s AND KorSm = :k AND BelS = 0)",
                  {{"y", Year}, {"s", Account}, {"k", CorrAccount}}, block);
    return block;
}

} // namespace ledger
