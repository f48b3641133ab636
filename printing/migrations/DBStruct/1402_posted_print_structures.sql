-- Structures of the print tables of the posted-document prints: cash slip, shop report,
-- issue request and transfer, warehouse receipt, memorial order and advance reports.
CREATE TABLE SPrintKasBel (
    No INTEGER,
    id VARCHAR(40) COLLATE BG,
    Mrka1 VARCHAR(20) COLLATE BG,
    Kol1 FLOAT,
    EdCena FLOAT,
    Suma FLOAT,
    SumbezDDS FLOAT,
    DDSSum FLOAT,
    ObSum FLOAT
);

CREATE TABLE Mag_NalOTC (
    Magazin VARCHAR(40) COLLATE BG,
    NoMat VARCHAR(40) COLLATE BG,
    Namemat VARCHAR(255) COLLATE BG,
    Amount FLOAT,
    Mesure VARCHAR(20) COLLATE BG,
    Value FLOAT,
    DDS FLOAT,
    NADC FLOAT,
    Price FLOAT
);

CREATE TABLE SMagPrint (
    Magazin VARCHAR(40) COLLATE BG,
    NoMat VARCHAR(40) COLLATE BG,
    Namemat VARCHAR(255) COLLATE BG,
    Amount FLOAT,
    Mesure VARCHAR(20) COLLATE BG,
    Value FLOAT,
    DDS FLOAT,
    NADC FLOAT,
    Price FLOAT
);

CREATE TABLE SprintIsk (
    Date VARCHAR(20) COLLATE BG,
    NomDoc VARCHAR(30) COLLATE BG,
    PrNoSkl VARCHAR(30) COLLATE BG,
    PrNameSkl VARCHAR(120) COLLATE BG,
    PrMol VARCHAR(120) COLLATE BG,
    PolNoZve VARCHAR(30) COLLATE BG,
    PolNameZve VARCHAR(120) COLLATE BG,
    PolMol VARCHAR(120) COLLATE BG,
    NoMat VARCHAR(40) COLLATE BG,
    NameMat VARCHAR(255) COLLATE BG,
    Mesure VARCHAR(20) COLLATE BG,
    Amount VARCHAR(30) COLLATE BG,
    Price VARCHAR(30) COLLATE BG,
    Value VARCHAR(30) COLLATE BG,
    Price2 FLOAT,
    Res1 VARCHAR(60) COLLATE BG
);

CREATE TABLE SprintIskOB (
    NomDoc VARCHAR(30) COLLATE BG,
    date DATE,
    PrNoSkl VARCHAR(30) COLLATE BG,
    PrNameSkl VARCHAR(120) COLLATE BG,
    PrMol VARCHAR(120) COLLATE BG,
    PolNoZve VARCHAR(30) COLLATE BG,
    PolNameZve VARCHAR(120) COLLATE BG,
    PolMol VARCHAR(120) COLLATE BG,
    PoZaiavka VARCHAR(60) COLLATE BG,
    Firma VARCHAR(255) COLLATE BG
);

CREATE TABLE SSklRazp (
    Nomer INTEGER,
    NoMat VARCHAR(40) COLLATE BG,
    Namemat VARCHAR(255) COLLATE BG,
    Measure VARCHAR(20) COLLATE BG,
    Amount FLOAT,
    Value FLOAT,
    Price FLOAT
);

CREATE TABLE SSklRazpOb (
    data DATE,
    NDoc VARCHAR(30) COLLATE BG,
    DostName VARCHAR(255) COLLATE BG,
    NoSkl VARCHAR(30) COLLATE BG,
    SklName VARCHAR(120) COLLATE BG,
    SklMol VARCHAR(120) COLLATE BG
);

CREATE TABLE SMODanni (
    Suma FLOAT,
    Debit VARCHAR(40) COLLATE BG,
    Kredit VARCHAR(40) COLLATE BG,
    Osnovanie VARCHAR(255) COLLATE BG
);

CREATE TABLE SAVOtchet (
    Napravl VARCHAR(120) COLLATE BG,
    Dop VARCHAR(255) COLLATE BG,
    Kontrag VARCHAR(40) COLLATE BG,
    KontragName VARCHAR(255) COLLATE BG,
    NomDoc VARCHAR(30) COLLATE BG,
    Stoin FLOAT
);

CREATE TABLE SValOtchet (
    Napravl VARCHAR(120) COLLATE BG,
    VidDoc VARCHAR(60) COLLATE BG,
    An5 VARCHAR(60) COLLATE BG,
    NomDoc VARCHAR(30) COLLATE BG,
    DataDoc VARCHAR(20) COLLATE BG,
    Dop VARCHAR(255) COLLATE BG,
    VidValuta VARCHAR(10) COLLATE BG,
    KolValuta FLOAT,
    KolRealValuta FLOAT,
    Kurs FLOAT,
    Stoin FLOAT
);
