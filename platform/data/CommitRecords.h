// Commits that write several attached files. In write-ahead-log mode SQLite commits each file
// on its own, in the order of the connection's databases, so a crash between two files' commits
// would keep the first and lose the second. A connection that keeps commit records therefore
// writes, in the same transaction, a record into the file of the records (the main file, or the
// first attached file: committed first), and a mark with the record's number into each other file
// it changed (committed with that file's changes). One of the files changed, the pivot, needs no
// record of its changes: at first the first to commit, or a file committing later whose changes
// grew large (an import) while those of the files before it stay small. The record names it and
// stands only once it holds the mark. The files after it are recorded to be completed; the files
// before it keep what puts their changes back should the pivot not commit. A record that outgrows
// a part is written, as its changes come, into a record file beside the main file
// (RecordFiles.h), synced before the commit and removed once every file has it. Opening the files
// again completes the transaction on each file that lacks its mark, or, when the pivot lacks it,
// puts back what the files before it committed: the transaction ends whole or not at all.
#pragma once
// The record and mark tables, ChangeLog, CompleteCommits and the incomplete-commit flags are
// declared with Database (Database.h), which keeps the records as it commits.
#include "platform/data/Database.h"
