// Small lookups on posted documents: the search of a document number in the registers of
// the day and of the archive, the VAT period of a date, and the check and deletion of the
// monthly postings of an information kind.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"

namespace documents {

// The first document of type NED with the number NDoc (and the year and month when
// they are not 0), in the order year, month, NED, SAR1, SAR2, first in the day register, then in
// the archive. True: Godina, Mesec, NED, Sar1, Sar2 and Sar2Text take its values; False leaves
// them as they were.
bool FindDocumentInRegister(int& Godina, int& Mesec, int& NED, std::int64_t& Sar1,
                            std::int64_t& Sar2, const std::string& NDoc, std::string& Sar2Text);

// The VAT period (table DDS_PERIOD) that holds the date D: True with its PID, else False with
// PID -999.
bool FindVatPeriod(int& PID, core::DateTime D);

// Deletes the monthly postings (table MESO) of the year, month and information kind NInf. With
// Ask, when there are any, the user is asked first; No keeps them and gives False. The result
// is whether the deletion went through.
bool CheckAndClearMonthPosting(int Godina, int Mesec, const std::string& NInf, bool Ask);
// The question of CheckAndClearMonthPosting alone, for a producer that replaces the set in one
// write: True when there are no such postings or the user answers Yes.
bool AskMonthPostingReplacement(int Godina, int Mesec, const std::string& NInf);

// "Януари" ... "Декември"; "" outside 1..12.
std::string MonthName(int Month);

} // namespace documents
