-- The groups and subgroups of the customers and the three levels of the fixed-asset
-- classification; the eco-tax code lists (product kinds, waste kinds with their rates) and the
-- components of each packaging; the pictures of the articles.
CREATE TABLE Cust_grup (
    Id VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG
);

CREATE TABLE Cust_SubGrp (
    Id VARCHAR(20) COLLATE BG NOT NULL,
    Id1 VARCHAR(20) COLLATE BG NOT NULL,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG,
    PRIMARY KEY (Id, Id1)
);

CREATE TABLE DA_Gr (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG
);

CREATE TABLE DA_GrGr (
    Id VARCHAR(10) COLLATE BG NOT NULL,
    Id1 VARCHAR(10) COLLATE BG NOT NULL,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG,
    PRIMARY KEY (Id, Id1)
);

CREATE TABLE DA_GrGrGr (
    Id VARCHAR(10) COLLATE BG NOT NULL,
    Id1 VARCHAR(10) COLLATE BG NOT NULL,
    Id2 VARCHAR(10) COLLATE BG NOT NULL,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG,
    PRIMARY KEY (Id, Id1, Id2)
);

-- Eco-tax product kinds.
CREATE TABLE MPolet (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(120) COLLATE BG,
    Text_TextGB VARCHAR(120) COLLATE BG
);

-- Waste and material kinds: unit, tax per unit, packaging category and subcategory.
CREATE TABLE MEKOTAX (
    Kod VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(120) COLLATE BG,
    Text_TextGB VARCHAR(120) COLLATE BG,
    Mjarka VARCHAR(10) COLLATE BG,
    EkTak1 REAL,
    GrOtp VARCHAR(10) COLLATE BG,
    abrw VARCHAR(10) COLLATE BG
);

-- A packaging is made of components, one row each: the waste kind, the quantity in one pack
-- and the tax per pack. The earlier one-row-per-packaging columns are kept; such a row becomes
-- component 1 of its packaging.
CREATE TABLE MEKOPAK_New (
    OpakowkaID VARCHAR(10) COLLATE BG NOT NULL,
    NRed INTEGER NOT NULL,
    OtpadakID VARCHAR(10) COLLATE BG,
    Ime VARCHAR(80) COLLATE BG,
    OEkotax REAL,
    Kol REAL,
    St REAL,
    Id VARCHAR(10) COLLATE BG,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG,
    PRIMARY KEY (OpakowkaID, NRed)
);
INSERT INTO MEKOPAK_New (OpakowkaID, NRed, Ime, OEkotax, Id, Text_Text, Text_TextGB)
    SELECT Id, 1, Text_Text, OEkotax, Id, Text_Text, Text_TextGB FROM MEKOPAK;
DROP TABLE MEKOPAK;
ALTER TABLE MEKOPAK_New RENAME TO MEKOPAK;

-- The pictures of an article, numbered: a description, the picture and the colour it shows.
CREATE TABLE Mat_Pics (
    Id VARCHAR(30) COLLATE BG NOT NULL,
    PNum INTEGER NOT NULL,
    DESCR VARCHAR(120) COLLATE BG,
    PIC BLOB,
    ColorId VARCHAR(20) COLLATE BG,
    PRIMARY KEY (Id, PNum)
);
