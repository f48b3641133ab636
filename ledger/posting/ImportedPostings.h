// The postings that come with a document of another site's daily-data package (the stream
// SMOStream of SOBRA): read by column name and checked to balance before they are stored.
#pragma once
#include <vector>

#include "ledger/posting/ArchiveNumbers.h"
#include "ledger/posting/PostingTypes.h"
#include "platform/data/Value.h"

namespace ledger {

// The import kinds of SOBRA: a package's document with its postings, and without them.
inline constexpr int kImportWithPostings = 44;
inline constexpr int kImportWithoutPostings = 50;

// The lines of the stream in their order (SARN, NStat); an empty stream gives none. Throws
// DocumentError when the stream cannot be read, holds too many lines, or its debit and credit
// amounts differ in stotinki ("Несъответствие в счетоводните статии на документ " + arh).
std::vector<PostingLine> ReadImportedPostings(const data::Bytes& stream, ArchiveNumbers arh);

} // namespace ledger
