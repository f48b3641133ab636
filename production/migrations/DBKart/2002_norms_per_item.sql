-- The calculation items of the cost calculation by their number, per item the norm of each
-- product (NormRazh) and the distribution coefficient of each workshop (KoefRazpr); the currency
-- of a base price.
CREATE TABLE StatCalc (
    ID INTEGER NOT NULL PRIMARY KEY,
    Text VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    SText VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    AntetText VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    KodPol VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    SborOtStat VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    VzemaSeOt VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    RazpredBaza VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    SmZvena BOOLEAN
);

CREATE TABLE NormRazh (
    IzdelieID VARCHAR(10) COLLATE BG NOT NULL,
    StatID INTEGER NOT NULL,
    Stojn REAL,
    PRIMARY KEY (IzdelieID, StatID)
);

CREATE TABLE KoefRazpr (
    ZvenoID VARCHAR(10) COLLATE BG NOT NULL,
    StatID INTEGER NOT NULL,
    Stojn REAL,
    PRIMARY KEY (ZvenoID, StatID)
);

ALTER TABLE MatBCena ADD COLUMN VidValuta INTEGER;
