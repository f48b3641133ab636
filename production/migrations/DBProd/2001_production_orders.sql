-- The production orders (Prod_Plan: the posted order 344 by its archive numbers, the customer's
-- order, the product and its finishing), the recipes of the products (Recepti: what one recipe
-- yields; RECNEEDS: what it needs, gross, per recipe quantity), the main production accounts
-- (SmOsnPro) and the packing orders (F_PackOrders).
CREATE TABLE Prod_Plan (
    NDoc VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Data DATE,
    Sar1 BIGINT NOT NULL DEFAULT 0,
    Sar2 BIGINT NOT NULL DEFAULT 0,
    ZNum VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    IzdelieID VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    Perfo VARCHAR(150) COLLATE BG NOT NULL DEFAULT '',
    PackCode VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    HotFoil BOOLEAN,
    CuItemId VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    BBInSet INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Recepti (
    IzdelieID VARCHAR(40) COLLATE BG NOT NULL,
    ReceptaID VARCHAR(20) COLLATE BG NOT NULL,
    Rec_Kol REAL NOT NULL DEFAULT 0,
    Rec_text VARCHAR(250) COLLATE BG NOT NULL DEFAULT '',
    Rec_tochki REAL NOT NULL DEFAULT 0,
    Rec_MqrkaID VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    PRIMARY KEY (IzdelieID, ReceptaID)
);

CREATE TABLE RECNEEDS (
    IzdelieID VARCHAR(40) COLLATE BG NOT NULL,
    ReceptaID VARCHAR(20) COLLATE BG NOT NULL,
    NeedId VARCHAR(40) COLLATE BG NOT NULL,
    Need_KolBrutto REAL NOT NULL DEFAULT 0,
    Need_Tocki REAL NOT NULL DEFAULT 0,
    PartFL BOOLEAN,
    PRIMARY KEY (IzdelieID, ReceptaID, NeedId)
);

CREATE TABLE SmOsnPro (
    Smetka VARCHAR(30) COLLATE BG NOT NULL PRIMARY KEY
);

CREATE TABLE F_PackOrders (
    NDoc VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    DataSch DATE,
    ZNum VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    CustID VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    MaxOnPal INTEGER NOT NULL DEFAULT 0,
    PackID VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    RecID VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Packed BOOLEAN
);
