-- The print history of previewed documents: one row per preview (PreviewTime) of a document
-- by a user, Printed 1 once it was printed from that preview, with the last print's time,
-- copies and pages. Times are ISO texts.
CREATE TABLE IF NOT EXISTS S_PRN_A (
    Ned INTEGER NOT NULL,
    Sar1 INTEGER NOT NULL,
    Sar2 INTEGER NOT NULL,
    Spot INTEGER NOT NULL,
    Printed INTEGER NOT NULL DEFAULT 0,
    PreviewTime TEXT NOT NULL,
    NDoc TEXT,
    DataDoc TEXT,
    DataSch TEXT,
    PrintTime TEXT,
    PrnCopy INTEGER,
    FromPage INTEGER,
    ToPage INTEGER,
    PRIMARY KEY (Ned, Sar1, Sar2, Spot, Printed, PreviewTime)
);
