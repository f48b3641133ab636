// Commits of other programs to the process's database files: a file's write-ahead log counts
// every commit of every program that writes it, the process names the numbers its own commits
// took, and a number it did not take is another program's commit (a second workstation on the
// same data directory, a repair tool), which changes every table of the file.
#pragma once
#include <cstdint>

#include "platform/data/TableChanges.h"

namespace data::changes {

// A commit of this process took the number.
void OwnCommit(const FileKey& file, std::uint32_t number);
// The file's commit number now; counts a change of the whole file (CountFileChange) when a
// number since the last one seen was not the process's own, or when the file is seen first.
void SeeCommitNumber(const FileKey& file, std::uint32_t number);

} // namespace data::changes
