-- The cost price of the products of a month by departments: the products made with their
-- produced quantity (Sebest), the cost lines of each calculation item (SebStC) and the
-- department amount of each item (Z).
CREATE TABLE Sebest (
    Godina INTEGER NOT NULL,
    Mesec INTEGER NOT NULL,
    ZvenoID VARCHAR(30) COLLATE BG NOT NULL,
    IzdelieID VARCHAR(40) COLLATE BG NOT NULL,
    IzdelieText VARCHAR(120) COLLATE BG NOT NULL DEFAULT '',
    IzdelieMqrkaID VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    IzdelieMqrkaText VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    Kol REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (Godina, Mesec, ZvenoID, IzdelieID)
);

CREATE TABLE SebStC (
    Godina INTEGER NOT NULL,
    Mesec INTEGER NOT NULL,
    ZvenoID VARCHAR(30) COLLATE BG NOT NULL,
    StatID INTEGER NOT NULL,
    IzdelieID VARCHAR(40) COLLATE BG NOT NULL,
    Argument REAL NOT NULL DEFAULT 0,
    Obshto REAL NOT NULL DEFAULT 0,
    Edenica REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (Godina, Mesec, ZvenoID, StatID, IzdelieID)
);

CREATE TABLE Z (
    Godina INTEGER NOT NULL,
    Mesec INTEGER NOT NULL,
    ZvenoID VARCHAR(30) COLLATE BG NOT NULL,
    StatID INTEGER NOT NULL,
    Stojn REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (Godina, Mesec, ZvenoID, StatID)
);
