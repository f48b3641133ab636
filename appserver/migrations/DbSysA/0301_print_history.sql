-- The print history kept with the archive: as the firm's, with the year and month of the print
-- in front of the key.
CREATE TABLE IF NOT EXISTS S_PRN_A (
    God INTEGER NOT NULL,
    Mes INTEGER NOT NULL,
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
    PRIMARY KEY (God, Mes, Ned, Sar1, Sar2, Spot, Printed, PreviewTime)
);
