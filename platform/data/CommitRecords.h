// Commits that write several attached files. In write-ahead-log mode SQLite commits each file
// on its own, in the order of the connection's databases, so a crash between two files' commits
// would keep the first and lose the second. A connection that keeps commit records therefore
// writes, in the same transaction, a record of the changes made to the other attached files
// into the file of the records (the main file, or the first attached file: committed first, so
// its own changes need no record), and a mark with the record's number into each other file it
// changed (committed with that file's changes). Of the files changed, the first to commit needs
// no record either: when it is not the file of the records, the record names it first and
// stands only once it holds the mark. A record that outgrows a part is written, as
// its changes come, into a record file beside the main file (RecordFiles.h), synced before the
// commit and removed once every file has it. Opening the files again applies a record's
// changes to each file that lacks its mark, so the transaction ends whole on every file.
#pragma once
// The record and mark tables, ChangeLog, CompleteCommits and the incomplete-commit flags are
// declared with Database (Database.h), which keeps the records as it commits.
#include "platform/data/Database.h"
