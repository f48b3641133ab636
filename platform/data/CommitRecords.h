// Commits that write several attached files. In write-ahead-log mode SQLite commits each file
// on its own, in the order of the connection's databases, so a crash between two files' commits
// would keep the first and lose the second. A connection that keeps commit records therefore
// writes, in the same transaction, a record of every change made to the attached files into its
// main file (committed first), and a mark with the record's number into each attached file it
// changed (committed with that file's changes). Opening the files again applies a record's
// changes to each file that lacks its mark, so the transaction ends whole on every file.
#pragma once
// The record and mark tables, ChangeLog, CompleteCommits and the incomplete-commit flags are
// declared with Database (Database.h), which keeps the records as it commits.
#include "platform/data/Database.h"
