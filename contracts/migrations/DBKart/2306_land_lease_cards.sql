-- The land-lease catalogues: the massifs, localities and plots of each municipality, the
-- owners' heirs, the kinds of rent and the lease contracts.

CREATE TABLE Areas (
    ObN INTEGER NOT NULL,
    Akod VARCHAR(20) COLLATE BG NOT NULL,
    Area VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    PRIMARY KEY (ObN, Akod)
);

CREATE TABLE agromas (
    ObNum INTEGER NOT NULL,
    Area VARCHAR(20) COLLATE BG NOT NULL,
    MasNum VARCHAR(20) COLLATE BG NOT NULL,
    MasName VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    Ident VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Use VARCHAR(30) COLLATE BG NOT NULL DEFAULT '',
    Plo6t REAL,
    Renta REAL,
    PRIMARY KEY (ObNum, Area, MasNum)
);

CREATE TABLE agroareas (
    ObNum INTEGER NOT NULL,
    Area VARCHAR(20) COLLATE BG NOT NULL,
    MasNum VARCHAR(20) COLLATE BG NOT NULL,
    Num VARCHAR(20) COLLATE BG NOT NULL,
    Name VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    Plo6t REAL,
    PRIMARY KEY (ObNum, Area, MasNum, Num)
);

CREATE TABLE Naslednici (
    Owner INTEGER NOT NULL,
    Num VARCHAR(20) COLLATE BG NOT NULL,
    EGN VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    Name VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    Adress VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    Procent REAL,
    PRIMARY KEY (Owner, Num)
);

CREATE TABLE ARVnoski (
    Kod INTEGER NOT NULL PRIMARY KEY,
    Name VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    Dim VARCHAR(10) COLLATE BG
);

CREATE TABLE AgroDogovori (
    DogN INTEGER NOT NULL PRIMARY KEY,
    Data DATE,
    Owner INTEGER,
    DogB DATE,
    DogE DATE,
    Payment VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Vnoska INTEGER,
    PayAll DATE,
    Pay1 DATE,
    PAy2 DATE
);
CREATE INDEX AgroDogovori_Owner ON AgroDogovori (Owner);
CREATE INDEX AgroDogovori_Vnoska ON AgroDogovori (Vnoska);
