-- The tables of the card files that no document reads yet: the customers' extra data, the
-- fulfilment of orders and the accounts that stand for an account in each unit; the names in
-- English of units, persons and banks; the kind of the third declaring party's number (0 to 4).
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

ALTER TABLE Zvena ADD COLUMN Text_TextGB VARCHAR(100) COLLATE BG;
ALTER TABLE Mol ADD COLUMN Text_TextGB VARCHAR(80) COLLATE BG;
ALTER TABLE Banks ADD COLUMN Text_TextGB VARCHAR(80) COLLATE BG;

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
