-- The quality checks (317): the register of their numbers, and the quality state of the stock
-- they changed, one row per warehouse, article and supplier's batch while it is blocked.
CREATE TABLE F_QualityCheck (
    NDoc VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    DataSch DATE,
    DataDoc DATE,
    Sklad VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Godina INTEGER NOT NULL DEFAULT 0,
    Mesec INTEGER NOT NULL DEFAULT 0,
    Sar1 INTEGER NOT NULL DEFAULT 0,
    Sar2 INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE QualityState (
    Sklad VARCHAR(20) COLLATE BG NOT NULL,
    MatID VARCHAR(40) COLLATE BG NOT NULL,
    DostPart VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    NDoc VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    DataSch DATE,
    PRIMARY KEY (Sklad, MatID, DostPart)
);
