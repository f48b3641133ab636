-- The Intrastat declaration lines of each year, month and flow (1 arrivals, 2 dispatches), the
-- last declaration number of each flow and the numbers under which declarations were exported.
CREATE TABLE INTRASTAT (
    Godina INTEGER NOT NULL,
    Mesec INTEGER NOT NULL,
    Vid INTEGER NOT NULL,
    Id VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    SendCntr VARCHAR(3) COLLATE BG NOT NULL DEFAULT '',
    MadeCntr VARCHAR(3) COLLATE BG NOT NULL DEFAULT '',
    Sdelka VARCHAR(2) COLLATE BG NOT NULL DEFAULT '',
    StatPrc VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    UslDost VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    Transport VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    NacTr VARCHAR(3) COLLATE BG NOT NULL DEFAULT '',
    Region VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    NDoc BIGINT NOT NULL DEFAULT -1,
    Nom INTEGER NOT NULL DEFAULT 0,
    Neto REAL,
    Kol REAL,
    Stoinost REAL,
    StatSt REAL,
    PRIMARY KEY (Godina, Mesec, Vid, Id, SendCntr, MadeCntr, Sdelka, StatPrc, UslDost,
                 Transport, NacTr, Region)
);

CREATE TABLE Intrastat_Nom (
    Arrivals VARCHAR(20) COLLATE BG,
    Dispatches VARCHAR(20) COLLATE BG
);

CREATE TABLE Intrastat_DeclNom (
    Godina INTEGER NOT NULL,
    Mesec INTEGER NOT NULL,
    Vid INTEGER NOT NULL,
    DeclNom VARCHAR(20) COLLATE BG,
    PRIMARY KEY (Godina, Mesec, Vid)
);
