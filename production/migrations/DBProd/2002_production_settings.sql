-- The accounts of the cost calculation: the main production accounts get their text, the
-- auxiliary production accounts each with the account it is closed into; the intermediate
-- accounts of group 60 per expense kind (main and auxiliary production); the expense kind of a
-- material group; the items of the calculation per production account.
ALTER TABLE SmOsnPro ADD COLUMN Text1 VARCHAR(100) COLLATE BG NOT NULL DEFAULT '';

CREATE TABLE SmSpomPro (
    Smetka VARCHAR(30) COLLATE BG NOT NULL PRIMARY KEY,
    Text1 VARCHAR(100) COLLATE BG NOT NULL DEFAULT '',
    ZakrivaSe VARCHAR(30) COLLATE BG NOT NULL DEFAULT ''
);

CREATE TABLE Ukaz60MSM (
    ID INTEGER NOT NULL PRIMARY KEY,
    VidRazhod VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    RazhodText VARCHAR(100) COLLATE BG NOT NULL DEFAULT '',
    MSmetka VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    SmetkaText VARCHAR(100) COLLATE BG NOT NULL DEFAULT ''
);

CREATE TABLE Ukaz60MSMSP (
    ID INTEGER NOT NULL PRIMARY KEY,
    VidRazhod VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    RazhodText VARCHAR(100) COLLATE BG NOT NULL DEFAULT '',
    MSmetka VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    SmetkaText VARCHAR(100) COLLATE BG NOT NULL DEFAULT ''
);

CREATE TABLE UkazMS (
    GrMat VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    StatID VARCHAR(10) COLLATE BG NOT NULL DEFAULT ''
);

-- KodPol: 0 material costs, 15 and 18 by consumption norms (total, per unit of output), 20 by
-- the produced quantity or other items, 50 the sum of the earlier items of SborOtStat.
CREATE TABLE SmStatCalc (
    Smetka VARCHAR(30) COLLATE BG NOT NULL,
    Stat_ID INTEGER NOT NULL,
    Text VARCHAR(100) COLLATE BG NOT NULL DEFAULT '',
    SText VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    AntetText VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    KodPol INTEGER NOT NULL DEFAULT 0 CHECK (KodPol IN (0, 15, 18, 20, 50)),
    SborOtStat VARCHAR(100) COLLATE BG NOT NULL DEFAULT '',
    VzemaSeOt VARCHAR(250) COLLATE BG NOT NULL DEFAULT '',
    RazpredBaza VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    SmZvena BOOLEAN,
    PRIMARY KEY (Smetka, Stat_ID)
);
