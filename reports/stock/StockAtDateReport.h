// The stock at a date: the table other features read (NalKumDen and a suffix in the
// workstation's Temp), and the report of the stock at a date and its inventory list.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace stock {

// The table NalKumDen + suffix in Temp, replaced: Smetka, An1 (warehouse), An2 (article), Sng,
// Kng, Sdt, Skt, Kdt, KKt, NalKol, NalSum, with mergeLots Cod (the first lot's full code), with
// fillNames Gr, GrCh, Mat, Skld, Mrka, Ime_Gr, Ime_GrCh, AltNum. subject "M", "S", "GP", "NZP"
// or an account ("S:304" one account of the kind); warehouse empty, one code or codes separated
// by commas; material empty or one article with its lots. suffix: letters, digits and "_" only.
// False when the subject has no account (said even when silent), when there is no stock (said
// unless silent) or when the stock could not be loaded (said).
bool BuildStockAtDate(const std::string& subject, const std::string& warehouse,
                      const std::string& material, core::DateTime date, bool showProgress,
                      bool mergeLots, const std::string& suffix, bool fillNames, bool silent);

// Whether the subject ("M", "S", "GP", "NZP" or an account) has an account in the stock
// accounts' description; when not, the message that names it is shown.
bool StockSubjectHasAccount(const std::string& subject);

// The report's steps, build and print: mode 0 the stock at a date, mode 1 its inventory list.
void ReportStockAtDate(const std::string& caption, bool mergeLots, int mode);

} // namespace stock
