-- The cost price of a month by production account: the products made (SebestS) and the cost
-- lines of each calculation item (SebStCs), as Sebest and SebStC with the account.
CREATE TABLE SebestS (
    Godina INTEGER NOT NULL,
    Mesec INTEGER NOT NULL,
    Smetka VARCHAR(30) COLLATE BG NOT NULL,
    ZvenoID VARCHAR(30) COLLATE BG NOT NULL,
    IzdelieID VARCHAR(40) COLLATE BG NOT NULL,
    IzdelieText VARCHAR(120) COLLATE BG NOT NULL DEFAULT '',
    IzdelieMqrkaID VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    IzdelieMqrkaText VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    Kol REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (Godina, Mesec, Smetka, ZvenoID, IzdelieID)
);

CREATE TABLE SebStCs (
    Godina INTEGER NOT NULL,
    Mesec INTEGER NOT NULL,
    Smetka VARCHAR(30) COLLATE BG NOT NULL,
    ZvenoID VARCHAR(30) COLLATE BG NOT NULL,
    StatID INTEGER NOT NULL,
    IzdelieID VARCHAR(40) COLLATE BG NOT NULL,
    Argument REAL NOT NULL DEFAULT 0,
    Obshto REAL NOT NULL DEFAULT 0,
    Edenica REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (Godina, Mesec, Smetka, ZvenoID, StatID, IzdelieID)
);
