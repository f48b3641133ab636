-- The registered land owners and the municipalities they belong to.
CREATE TABLE Owners (
    Num INTEGER NOT NULL PRIMARY KEY,
    Ime VARCHAR(100) COLLATE BG NOT NULL DEFAULT '',
    EGN VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    Adres VARCHAR(150) COLLATE BG NOT NULL DEFAULT '',
    ObsId INTEGER
);
CREATE INDEX Owners_Obs ON Owners (ObsId, Ime);

CREATE TABLE ob6tini (
    num INTEGER NOT NULL PRIMARY KEY,
    name VARCHAR(60) COLLATE BG NOT NULL DEFAULT ''
);
