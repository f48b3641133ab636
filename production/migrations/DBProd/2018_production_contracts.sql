-- The production contracts: per customer, contract and product the quantity agreed and
-- fulfilled (Dogovori), the contract's text and date shared by its products (DogovInf), the
-- breakdown of a line by year and month, month 0 the whole year (DogMes), and the month names
-- the contract reports print (MesKN).
CREATE TABLE Dogovori (
    KlientID VARCHAR(20) COLLATE BG NOT NULL,
    DogovorID VARCHAR(20) COLLATE BG NOT NULL,
    IzdelieID VARCHAR(40) COLLATE BG NOT NULL,
    KolDog REAL NOT NULL DEFAULT 0,
    KolIzp REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (KlientID, DogovorID, IzdelieID)
);

CREATE TABLE DogovInf (
    KlientID VARCHAR(20) COLLATE BG NOT NULL,
    DogovorID VARCHAR(20) COLLATE BG NOT NULL,
    Text VARCHAR(50) COLLATE BG NOT NULL DEFAULT '',
    Data DATE,
    PRIMARY KEY (KlientID, DogovorID)
);

CREATE TABLE DogMes (
    KlientID VARCHAR(20) COLLATE BG NOT NULL,
    DogovorID VARCHAR(20) COLLATE BG NOT NULL,
    IzdelieID VARCHAR(40) COLLATE BG NOT NULL,
    Godina INTEGER NOT NULL,
    Mesec INTEGER NOT NULL,
    KolDog REAL NOT NULL DEFAULT 0,
    KolIzp REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (KlientID, DogovorID, IzdelieID, Godina, Mesec)
);
CREATE INDEX DogMes_Period ON DogMes (Godina, Mesec);

CREATE TABLE MesKN (
    No INTEGER NOT NULL PRIMARY KEY,
    MText VARCHAR(20) COLLATE BG NOT NULL DEFAULT ''
);
INSERT INTO MesKN (No, MText) VALUES (0, 'Цяла година'), (1, 'Януари'), (2, 'Февруари'),
    (3, 'Март'), (4, 'Април'), (5, 'Май'), (6, 'Юни'), (7, 'Юли'), (8, 'Август'),
    (9, 'Септември'), (10, 'Октомври'), (11, 'Ноември'), (12, 'Декември');
