-- The tables of the card files that no document reads yet: the customers' extra data, the
-- fulfilment of orders and the accounts that stand for an account in each unit; the kind of the
-- third declaring party's number (0 to 4); a row number as the key of the materials' extra codes.
CREATE TABLE CustExtend (
    Id VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(250) COLLATE BG,
    Text_TextGB VARCHAR(250) COLLATE BG
);

CREATE TABLE IzpZaiavki (
    Id VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(120) COLLATE BG,
    Text_TextGB VARCHAR(120) COLLATE BG
);

CREATE TABLE IF NOT EXISTS SmPoZvena (
    Smetka VARCHAR(20) COLLATE BG NOT NULL,
    Zveno VARCHAR(20) COLLATE BG NOT NULL,
    SmetkaZ VARCHAR(20) COLLATE BG,
    PRIMARY KEY (Smetka, Zveno)
);

CREATE TABLE Intrastat_3Strana_Kinds (
    Bulstat VARCHAR(20) COLLATE BG NOT NULL,
    Flag INTEGER,
    Text_Text VARCHAR(120) COLLATE BG,
    Text_TextGB VARCHAR(120) COLLATE BG,
    Lice VARCHAR(80) COLLATE BG,
    Tel VARCHAR(40) COLLATE BG,
    PRIMARY KEY (Bulstat)
);
INSERT INTO Intrastat_3Strana_Kinds (Bulstat, Flag, Text_Text, Text_TextGB, Lice, Tel)
    SELECT Bulstat, CAST(Flag AS INTEGER), Text_Text, Text_TextGB, Lice, Tel
    FROM Intrastat_3Strana;
DROP TABLE Intrastat_3Strana;
ALTER TABLE Intrastat_3Strana_Kinds RENAME TO Intrastat_3Strana;

-- ExtendMat gets a row number as its key, so that its card can address a row: the material
-- code may repeat or be empty. The rows keep their order.
CREATE TABLE ExtendMat_Numbered (
    Nomer INTEGER PRIMARY KEY,
    ID VARCHAR(30) COLLATE BG,
    E2 VARCHAR(40) COLLATE BG,
    E3 VARCHAR(40) COLLATE BG,
    mejd_kod VARCHAR(40) COLLATE BG,
    proiz_kod VARCHAR(40) COLLATE BG,
    Content VARCHAR(40) COLLATE BG
);
INSERT INTO ExtendMat_Numbered (Nomer, ID, E2, E3, mejd_kod, proiz_kod, Content)
    SELECT rowid, ID, E2, E3, mejd_kod, proiz_kod, Content FROM ExtendMat ORDER BY rowid;
DROP TABLE ExtendMat;
ALTER TABLE ExtendMat_Numbered RENAME TO ExtendMat;
CREATE INDEX ExtendMat_ID ON ExtendMat (ID);
