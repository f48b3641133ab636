-- Small catalogues kept in the generic table editor: packing, places and delivery terms of the
-- transport documents, customs rates, fuel cards, budget payment templates, countries, the
-- fixed assets' codes, directions of documents, invoice formulas and monthly information kinds.
CREATE TABLE EmOpak (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(60) COLLATE BG,
    Text_TextGB VARCHAR(60) COLLATE BG
);

CREATE TABLE EmMqsto (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(60) COLLATE BG,
    Text_TextGB VARCHAR(60) COLLATE BG
);

CREATE TABLE EmFrank (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(60) COLLATE BG,
    Text_TextGB VARCHAR(60) COLLATE BG
);

-- Customs rates by kind and duty group.
CREATE TABLE MtnProc (
    Vid INTEGER NOT NULL,
    MitoP VARCHAR(10) COLLATE BG NOT NULL,
    Procent REAL,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG,
    PRIMARY KEY (Vid, MitoP)
);

CREATE TABLE Shell_Kart (
    Id VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG
);

-- Templates of payment orders to the budget: the name and the 24 values joined by "@@".
CREATE TABLE Plt_Budj (
    Text_Text VARCHAR(100) COLLATE BG NOT NULL PRIMARY KEY,
    SUD TEXT
);

CREATE TABLE Countries (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(60) COLLATE BG,
    Text_TextGB VARCHAR(60) COLLATE BG
);

-- Fixed assets: tax categories with their annual rate, ways of acquisition, depreciation
-- methods and ways of write-off.
CREATE TABLE DA_DanNormi (
    ID INTEGER NOT NULL PRIMARY KEY,
    Norma REAL,
    Text_Text VARCHAR(100) COLLATE BG
);

CREATE TABLE DA_KodPrid (
    ID INTEGER NOT NULL PRIMARY KEY,
    Ime VARCHAR(100) COLLATE BG,
    Smetka VARCHAR(30) COLLATE BG,
    Variant VARCHAR(10) COLLATE BG
);

CREATE TABLE DA_KodIzh (
    ID INTEGER NOT NULL PRIMARY KEY,
    Ime VARCHAR(100) COLLATE BG
);

CREATE TABLE DA_KodOtpis (
    ID INTEGER NOT NULL PRIMARY KEY,
    Ime VARCHAR(100) COLLATE BG,
    Smetka VARCHAR(30) COLLATE BG,
    Variant VARCHAR(10) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG
);

-- Acquisition codes of purchase invoices.
CREATE TABLE NachPr (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Smetka VARCHAR(30) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    NachPl VARCHAR(10) COLLATE BG
);

-- Codes of receipts, expenses and shop receipts.
CREATE TABLE KodPri (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG
);

CREATE TABLE KodRaz (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG
);

CREATE TABLE KodMag (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG
);

-- Directions of receipts and expenses on bank accounts and of the documents for posting.
CREATE TABLE NPrPS (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Smetka VARCHAR(30) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG
);

CREATE TABLE NRazps (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Smetka VARCHAR(30) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG
);

CREATE TABLE Napr_888 (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Smetka VARCHAR(30) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    MSmetka VARCHAR(30) COLLATE BG
);

-- Invoice formulas: per row number comma-separated items "name:definition".
CREATE TABLE ForFakt (
    Nom INTEGER NOT NULL PRIMARY KEY,
    Formula TEXT
);

CREATE TABLE MesOKart (
    ID INTEGER NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG
);

-- Deal types under the VAT act, the allowed pairs of deal type and document kind, and the
-- directions of sales.
CREATE TABLE DDS_SDELKI (
    SDID INTEGER NOT NULL PRIMARY KEY,
    SDELKA_Text VARCHAR(100) COLLATE BG,
    SDELKA_TextGB VARCHAR(100) COLLATE BG
);

CREATE TABLE Sdelki_fakt (
    Sdelki INTEGER NOT NULL,
    VidDoc INTEGER NOT NULL,
    DDS BOOLEAN,
    Valuta BOOLEAN,
    PRIMARY KEY (Sdelki, VidDoc)
);

CREATE TABLE Napr_Prod (
    Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG,
    Smetka VARCHAR(30) COLLATE BG,
    Vari VARCHAR(10) COLLATE BG,
    MarjFl BOOLEAN
);
