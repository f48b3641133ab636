-- The vehicle register: the firm's motor vehicles under their registration numbers, the small
-- catalogues that describe them (makes, models, kinds and types of vehicle), the kinds of
-- periodic fees and services, the maintenance groups with their intervals, and the service
-- history that the vehicle protocols post.
CREATE TABLE TR_KART_MPS (
    ID VARCHAR(12) COLLATE BG NOT NULL PRIMARY KEY,
    Aktiven INTEGER DEFAULT 1 CHECK (Aktiven IN (0, 1)),
    Tovaren INTEGER DEFAULT 0 CHECK (Tovaren IN (0, 1)),
    Rem INTEGER DEFAULT 0 CHECK (Rem IN (0, 1)),
    PrDDS INTEGER DEFAULT 0 CHECK (PrDDS IN (0, 1)),
    Belejka TEXT COLLATE BG,
    ID_DA VARCHAR(15) COLLATE BG,
    KM1 INTEGER DEFAULT 0,
    Data_Pok DATE,
    Cena_Pok REAL,
    Old_RegN VARCHAR(12) COLLATE BG,
    ID_Zveno VARCHAR(10) COLLATE BG,
    ID_MOL VARCHAR(10) COLLATE BG,
    Marka VARCHAR(10) COLLATE BG,
    Model INTEGER,
    Data1Reg DATE,
    PrevSvo VARCHAR(10) COLLATE BG,
    Tip INTEGER,
    Vin VARCHAR(30) COLLATE BG,
    N_Dvig VARCHAR(30) COLLATE BG,
    Color VARCHAR(30) COLLATE BG,
    Tovaronosimost REAL,
    TipGorivo VARCHAR(20) COLLATE BG,
    Osn_Gorivo VARCHAR(20) COLLATE BG,
    Kol_Rezer REAL,
    Id_Gr VARCHAR(10) COLLATE BG,
    Sobstv VARCHAR(20) COLLATE BG,
    Id_Kl VARCHAR(15) COLLATE BG,
    Kilometraj INTEGER DEFAULT 0,
    Data_Z DATE,
    LGRN REAL DEFAULT 0,
    LNGRN REAL DEFAULT 0,
    ZGRN REAL DEFAULT 0,
    ZNGRN REAL DEFAULT 0,
    LGRN_Pr REAL DEFAULT 0,
    LNGRN_Pr REAL DEFAULT 0,
    ZGRN_Pr REAL DEFAULT 0,
    ZNGRN_Pr REAL DEFAULT 0,
    LGRN_Rem REAL DEFAULT 0,
    LNGRN_Rem REAL DEFAULT 0,
    ZGRN_Rem REAL DEFAULT 0,
    ZNGRN_Rem REAL DEFAULT 0,
    LGRN_RemPr REAL DEFAULT 0,
    LNGRN_RemPr REAL DEFAULT 0,
    ZGRN_RemPr REAL DEFAULT 0,
    ZNGRN_RemPr REAL DEFAULT 0
);

CREATE TABLE TR_KART_MARKA (
    ID VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(60) COLLATE BG
);

-- A model is numbered within its make.
CREATE TABLE TR_KART_MODEL (
    ID_Marka VARCHAR(10) COLLATE BG NOT NULL,
    ID INTEGER NOT NULL,
    Text_Text VARCHAR(60) COLLATE BG,
    PRIMARY KEY (ID_Marka, ID)
);

CREATE TABLE TR_KART_PREVSVO (
    ID VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(60) COLLATE BG
);

-- A type is numbered within its kind of vehicle.
CREATE TABLE TR_KART_TIP (
    ID_Vid VARCHAR(10) COLLATE BG NOT NULL,
    ID INTEGER NOT NULL,
    Text_Text VARCHAR(60) COLLATE BG,
    PRIMARY KEY (ID_Vid, ID)
);

-- Vid: bit 1 recurs after a time, bit 2 after a mileage.
CREATE TABLE TR_KART_PODRAJKA (
    ID INTEGER NOT NULL PRIMARY KEY,
    Name VARCHAR(40) COLLATE BG,
    Vid INTEGER DEFAULT 0 CHECK (Vid BETWEEN 0 AND 3)
);

CREATE TABLE TR_KART_GRPODRAJKA (
    ID VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Name VARCHAR(40) COLLATE BG
);

-- The intervals of a group: the mileage and the months after which a kind is due again.
CREATE TABLE TR_KART_PODR_KOL (
    ID_GR VARCHAR(10) COLLATE BG NOT NULL,
    ID_PODR INTEGER NOT NULL,
    KM INTEGER DEFAULT 0,
    MESECI INTEGER DEFAULT 0,
    PRIMARY KEY (ID_GR, ID_PODR)
);

-- The performed services and paid fees, one row per row of a vehicle protocol (9101), with the
-- protocol's number and archive numbers.
CREATE TABLE TR_SERVIZ (
    ID_MPS VARCHAR(12) COLLATE BG NOT NULL,
    ID_PODR INTEGER NOT NULL,
    DATA DATE NOT NULL,
    KM INTEGER NOT NULL DEFAULT 0,
    NEXT_DATA DATE,
    NEXT_KM INTEGER NOT NULL DEFAULT 0,
    N_Prot VARCHAR(20) COLLATE BG NOT NULL,
    Kol REAL,
    EdCena REAL,
    Suma REAL,
    ArhNo1 BIGINT NOT NULL,
    ArhNo2 BIGINT NOT NULL
);
CREATE INDEX TR_SERVIZ_Vehicle ON TR_SERVIZ (ID_MPS, ID_PODR, DATA);
CREATE INDEX TR_SERVIZ_Protocol ON TR_SERVIZ (N_Prot);
CREATE INDEX TR_SERVIZ_Archive ON TR_SERVIZ (ArhNo1, ArhNo2);
