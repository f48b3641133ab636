// The journal's mass reversal ("Администратор"): behind the firm's service access code, every
// listed document whose reversal flag is 0 reversed by the server at its accounting date.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace exchange {

// The code asked, the question answered Yes, then each row reversed in turn; a refusal is said
// and the next row follows. The number of documents reversed; -1 when the code or the question
// stopped it.
int ReverseJournalDocuments(data::DataSet& journal, const std::string& stornoField);

} // namespace exchange
