-- The archive rows changed since the copy of the archive was last brought up to date: the
-- triggers the daily processing puts on the archive tables note each changed row here (a row
-- changed twice is noted twice), so that the next copy takes those rows alone.
CREATE TABLE ArchiveChanges (
    Tbl VARCHAR(10) NOT NULL,
    Rid INTEGER NOT NULL
);
CREATE INDEX ArchiveChanges_Tbl ON ArchiveChanges (Tbl, Rid);
