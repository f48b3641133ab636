-- The production reports and limit cards: OP registers each by number, date, kind, production
-- account and archive numbers (a number is used once per account); OtchPro holds the report's
-- warehouses and workshop, OtPrNds its product lines.
CREATE TABLE OP (
    NDoc VARCHAR(20) COLLATE BG NOT NULL,
    Data DATE,
    vid INTEGER NOT NULL DEFAULT 0,
    Smetka VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    sar1 BIGINT NOT NULL DEFAULT 0,
    sar2 BIGINT NOT NULL DEFAULT 0,
    PRIMARY KEY (NDoc, Smetka)
);
CREATE INDEX OP_Data ON OP (Data);

CREATE TABLE OtchPro (
    VID INTEGER NOT NULL,
    Data DATE NOT NULL,
    NDoc VARCHAR(20) COLLATE BG NOT NULL,
    Zveno1ID VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Zveno2ID VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Zveno3ID VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    PRIMARY KEY (VID, Data, NDoc)
);

CREATE TABLE OtPrNds (
    VID INTEGER NOT NULL,
    Data DATE NOT NULL,
    NDoc VARCHAR(20) COLLATE BG NOT NULL,
    IzdelieID VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    IzdelieText VARCHAR(250) COLLATE BG NOT NULL DEFAULT '',
    ReceptaID VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    IzdelieKol REAL NOT NULL DEFAULT 0,
    IzdelieMqrkaID VARCHAR(10) COLLATE BG NOT NULL DEFAULT ''
);
CREATE INDEX OtPrNds_Doc ON OtPrNds (VID, Data, NDoc);
