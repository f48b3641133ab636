-- The production card files: workers and groups of work places; the name of a resource group;
-- the expense kind of a material group numbered by ID with the names of both; the norms per
-- account, calculation item and product (NormiRN), the coefficients per workshop (KoefRN), the
-- norm of an additional-cost kind per finished product (RNormGP) and the work rows of the
-- distribution of additional costs (DRazh).
CREATE TABLE WRKGRPS (
    ID INTEGER NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(60) COLLATE BG NOT NULL DEFAULT '',
    MqrkaID VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    Cena REAL
);

CREATE TABLE WORKERS (
    ID INTEGER NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(60) COLLATE BG NOT NULL DEFAULT '',
    MqrkaID VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    GroupID VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    Cena REAL
);

ALTER TABLE NdsGrps ADD COLUMN Text_Text VARCHAR(60) COLLATE BG NOT NULL DEFAULT '';

CREATE TABLE UkazMS_Numbered (
    ID INTEGER NOT NULL PRIMARY KEY,
    GrMat VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    MatText VARCHAR(60) COLLATE BG NOT NULL DEFAULT '',
    StatID VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    StatText VARCHAR(60) COLLATE BG NOT NULL DEFAULT ''
);
INSERT INTO UkazMS_Numbered (GrMat, StatID) SELECT GrMat, StatID FROM UkazMS ORDER BY GrMat;
DROP TABLE UkazMS;
ALTER TABLE UkazMS_Numbered RENAME TO UkazMS;
CREATE INDEX UkazMS_GrMat ON UkazMS (GrMat);

CREATE TABLE NormiRN (
    Smetka VARCHAR(30) COLLATE BG NOT NULL,
    StatCalc INTEGER NOT NULL,
    NIzdelie VARCHAR(40) COLLATE BG NOT NULL,
    Koef REAL,
    PRIMARY KEY (Smetka, StatCalc, NIzdelie)
);

CREATE TABLE KoefRN (
    Smetka VARCHAR(30) COLLATE BG NOT NULL,
    StatCalc INTEGER NOT NULL,
    NIzdelie VARCHAR(40) COLLATE BG NOT NULL,
    Koef REAL,
    PRIMARY KEY (Smetka, StatCalc, NIzdelie)
);

CREATE TABLE RNormGP (
    VidRazh VARCHAR(10) COLLATE BG NOT NULL,
    StIzd VARCHAR(40) COLLATE BG NOT NULL,
    Norma REAL,
    PRIMARY KEY (VidRazh, StIzd)
);

CREATE TABLE DRazh (
    Smetka VARCHAR(30) COLLATE BG NOT NULL,
    Sklad VARCHAR(20) COLLATE BG NOT NULL,
    Izd VARCHAR(40) COLLATE BG NOT NULL,
    Norma REAL,
    Ob REAL,
    kol REAL,
    Stoin REAL,
    Drazhod REAL,
    PRIMARY KEY (Smetka, Sklad, Izd)
);
