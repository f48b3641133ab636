// Document numbers as the server keeps them: the next number of a named counter, whether a
// number is taken in a document table and a drawn number held for the window that shows it;
// and the message for a row kind a screen document should not hold.
#pragma once
#include "catalogs/posting/DocumentNumberText.h"
#include <cstdint>
#include <optional>
#include <string>

namespace common {

// The next number of the named counter ("PKO", "VALPKO", "ZasklGP"...), of its alternative
// series when AltNum: the server operation GetConsecutiveNumDoc.
std::int64_t GetNextDocNumber(const std::string& CounterName, bool AltNum);

// The next number of the server counter CounterName: the server operation GetNumDoc with the
// arguments in its order, its answer unchanged (a negative answer: the document date is earlier
// than that of the counter's last number). Its errors propagate; nothing is retried or kept.
std::int64_t GetDocNumber(const std::string& CounterName, int ActCnt, bool Res,
                          const std::string& Sm, const std::string& DataDoc);

// Gives back a number of CounterName that this session drew and will not store (a window
// closed or its save refused), so that the next draw takes it: the server operation
// GiveBackNumDoc. False when the session holds no such number. Its errors propagate.
bool GiveBackDocNumber(const std::string& CounterName, std::int64_t NumDoc);

// True when a document with the number NumDoc is stored in TableName (Alias and Sm narrow the
// search for the tables that need them: Sm is the scope, Sm or the year Godina of the register).
// Always asked of the server; its errors propagate.
bool DocNumberExists(const std::string& TableName, const std::string& NumDoc,
                     const std::string& Alias = "", const std::string& Sm = "");

// How many drawn numbers that the register already holds are passed over before giving up.
inline constexpr int kMaxTakenNumbers = 1000;

using catalogs::DocumentNumberText;

// The number of a new document: the next number of Counter (GetDocNumber with ActCnt, Res,
// Extra as the account text and DocDate), drawn again while RegisterTable holds it. Empty after
// the message when DocDate is earlier than the counter's last document, or when
// kMaxTakenNumbers numbers in a row are taken. Errors of the server reach the caller.
// Drawn, when given, receives the counter's number.
std::optional<std::string> DrawDocumentNumber(const std::string& Counter,
                                              const std::string& RegisterTable,
                                              const std::string& Prefix, int ActCnt, bool Res,
                                              const std::string& Extra, const std::string& DocDate,
                                              std::int64_t* Drawn = nullptr);

// Takes Value off the comma list held in field N + 4 (counted from 0) of the first row of the
// counter table DBSys.TableName, written back through the server's checked write. False on any
// error (a missing table or field, a refused write).
bool RemoveFromCommaListField(const std::string& TableName, const std::string& Value, int N);

// "Недопустим тип запис <TipRec> при обработка на екранен документ <Ned>!" as an error.
void ShowBadRecordKind(int TipRec, int Ned);

// A number a window drew from a counter that the server holds for the session (one kept without
// gaps): given back when the window lets it go unsaved (Release, or the holder's end), kept once
// a save stored it. Giving back never fails the window: what the session still holds when it
// ends is given back by the server.
class HeldNumber {
public:
    HeldNumber() = default;
    ~HeldNumber() { Release(); }
    HeldNumber(const HeldNumber&) = delete;
    HeldNumber& operator=(const HeldNumber&) = delete;

    // Holds n of Counter, giving back the number held before.
    void Hold(const std::string& Counter, std::int64_t n);
    void Stored() { n_ = 0; }
    // Gives the number back; true when one was held.
    bool Release();
    bool Held() const { return n_ > 0; }

private:
    std::string counter_;
    std::int64_t n_ = 0;
};

} // namespace common
