-- The minimal quantities of an article per warehouse, as a material, as goods and as a finished
-- product; the kind flags are copies of the article's FLMat, FLStok and FLGp.
CREATE TABLE kartminkols (
    ID VARCHAR(20) COLLATE BG NOT NULL,
    Sklad VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Mat REAL,
    Stoka REAL,
    Prod REAL,
    FLAGMat INTEGER,
    FLAGStoka INTEGER,
    FLAGPROD INTEGER,
    RES1 VARCHAR(20) COLLATE BG,
    RES2 REAL,
    RES3 INTEGER,
    PRIMARY KEY (ID, Sklad)
);
