-- Kit assemblies (316): numbered per year, with the kit and the archive numbers.
CREATE TABLE F_Komplekt (
    NDoc VARCHAR(20) COLLATE BG NOT NULL,
    Godina INTEGER NOT NULL,
    Mesec INTEGER NOT NULL DEFAULT 0,
    DataSch DATE,
    DataDoc DATE,
    KomplektID VARCHAR(40) COLLATE BG,
    Kol REAL NOT NULL DEFAULT 0,
    ToSkl VARCHAR(20) COLLATE BG,
    FromSkl VARCHAR(20) COLLATE BG,
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (NDoc, Godina)
);
