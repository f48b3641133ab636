// Document counters and number checks through the server.
#include "common/DocumentNumbers.h"

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace common {

// Draws document numbers from the server's counters, checks them against the registers and gives
// unused ones back. The first functions pass straight to the server; DrawDocumentNumber combines
// them into a loop that ends with a free number or a message. HeldNumber keeps a drawn number
// until Stored or Release, so a window that saves must call Stored before the holder ends, or the
// number goes back.
std::int64_t GetNextDocNumber(const std::string& CounterName, bool AltNum) {
    return ConnectedServer().GetConsecutiveNumDoc(CounterName, AltNum);
}

std::int64_t GetDocNumber(const std::string& CounterName, int ActCnt, bool Res,
                          const std::string& Sm, const std::string& DataDoc) {
    return ConnectedServer().GetNumDoc(CounterName, ActCnt, Res, Sm, DataDoc);
}

bool GiveBackDocNumber(const std::string& CounterName, std::int64_t NumDoc) {
    return ConnectedServer().GiveBackNumDoc(CounterName, NumDoc);
}

bool DocNumberExists(const std::string& TableName, const std::string& NumDoc,
                     const std::string& Alias, const std::string& Sm) {
    return ConnectedServer().FindNumDocument(TableName, NumDoc, Alias, Sm);
}

std::optional<std::string> DrawDocumentNumber(const std::string& Counter,
                                              const std::string& RegisterTable,
                                              const std::string& Prefix, int ActCnt, bool Res,
                                              const std::string& Extra, const std::string& DocDate,
                                              std::int64_t* Drawn) {
    // A taken number is passed over and not given back, because the next draw would return the
    // same one.
    for (int i = 0; i < kMaxTakenNumbers; ++i) {
        const std::int64_t n = GetDocNumber(Counter, ActCnt, Res, Extra, DocDate);
        if (n < 0) {
            ui::ShowPlainMessage("Нарушавате последователността - дата,номер документ!\r\nДатата "
                                 "на документа е по-ранна от тази на последният документ!");
            return std::nullopt;
        }
        std::string number = DocumentNumberText(Prefix, n);
        // The register is searched for the full text with its prefix, not for the bare counter
        // value.
        if (!DocNumberExists(RegisterTable, number)) {
            // The caller gets the bare number, which is the form that giving it back to the
            // counter needs.
            if (Drawn)
                *Drawn = n;
            return number;
        }
    }
    ui::ShowMessageDialog("Не може да се получи свободен номер от брояча " + Counter, ui::mtError,
                          "PELVA '98", {ui::mbOK});
    return std::nullopt;
}

bool RemoveFromCommaListField(const std::string& TableName, const std::string& Value, int N) {
    try {
        // The bounds come first, so N + 4 stays within 4..104 before it is compared with the field
        // count.
        if (N < 0 || N > 100)
            return false;
        data::CheckIdentifier(TableName);
        std::unique_ptr<data::MemTable> rows;
        if (!ServerSqlTable("SELECT * FROM DBSys." + data::QuoteIdentifier(TableName) +
                                " ORDER BY rowid LIMIT 1",
                            {}, 1, rows) ||
            !rows || rows->IsEmpty() || rows->FieldCount() <= N + 4)
            return false;
        rows->First();
        data::Field& field = rows->Fields(N + 4);
        std::string list;
        // Every item equal to Value goes, repeats included: "5,7,9,7" without "7" becomes "5,9". A
        // Value not in the list still leads to a write.
        for (const auto& item : core::Split(field.AsString(), ','))
            if (item != Value)
                list += (list.empty() ? "" : ",") + item;
        // The row is addressed by its Nom; a table without that field is written with an empty
        // key.
        const data::Field* key = rows->FindField("Nom");
        const std::string idx =
            key == nullptr ? std::string() : TypedKeyString({KeyValue::Int64(key->AsLargeInt())});
        constexpr const char* kSep = "\x1f";
        // The same character is handed to the write as its separator, so a list containing it is
        // refused beforehand.
        if (list.find(kSep) != std::string::npos)
            return false;
        return ConnectedServer().PostFieldsToTable("DBSys", TableName, idx, field.FieldName(), list,
                                                   false, kSep);
    } catch (const std::exception&) {
        return false;
    }
}

void ShowBadRecordKind(int TipRec, int Ned) {
    ui::ShowMessageDialog("Недопустим тип запис " + std::to_string(TipRec) + " " +
                              "при обработка на екранен документ " + std::to_string(Ned) + "!",
                          ui::mtError, "PELVA '98", {ui::mbOK});
}

void HeldNumber::Hold(const std::string& Counter, std::int64_t n) {
    // The old number must go back under its own counter, so this runs before both fields are
    // overwritten.
    Release();
    counter_ = Counter;
    n_ = n;
}

bool HeldNumber::Release() {
    if (n_ <= 0)
        return false;
    // The number is cleared before the server call, so a failed return is not tried again by a
    // later Release or the destructor.
    const std::int64_t n = n_;
    n_ = 0;
    // The destructor comes through here, and an exception leaving it would end the program.
    try {
        common::GiveBackDocNumber(counter_, n);
    } catch (const std::exception&) {
    }
    // True says that a number was held, even when the server call failed.
    return true;
}

} // namespace common
