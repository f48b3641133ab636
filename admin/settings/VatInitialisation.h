// "Инициализация" of the VAT settings page: the initial VAT closing record of a month, written by
// the server's InitVatClosing under the VAT closing right.
#pragma once

namespace admin {

// The service code, the date, the archive-number range (Back asks the date again; Exit ends),
// then the server's record; its outcome in a message.
void InitVatClosingClick();

} // namespace admin
