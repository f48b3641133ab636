-- The structure templates of the warehouse documents, borrowed empty by their windows: the
-- lines of transfers, issue requests, receipts and inventories (SPrem), the running totals of a
-- document (SLimits), the lines in two measures (SPrem_2M), the lines of the protocol of goods
-- issued by invoice (W9723), its goods to issue (sStoka) and the picked invoice's rows
-- (Struct_vr), and the work table of the revaluation of inventories (Mat_preoc).

CREATE TABLE SPrem (
    MatNo VARCHAR(40) COLLATE BG,
    MatDesc VARCHAR(250) COLLATE BG,
    Mesure VARCHAR(10) COLLATE BG,
    Part VARCHAR(15) COLLATE BG,
    Price FLOAT,
    Amount FLOAT,
    Value FLOAT,
    Smetka VARCHAR(20) COLLATE BG,
    AN1 VARCHAR(40) COLLATE BG,
    AN2 VARCHAR(40) COLLATE BG,
    AN3 VARCHAR(40) COLLATE BG,
    AN4 VARCHAR(40) COLLATE BG,
    AN5 VARCHAR(40) COLLATE BG,
    Mej_smetka VARCHAR(50) COLLATE BG,
    Smetka60 VARCHAR(20) COLLATE BG,
    AN1_60 VARCHAR(40) COLLATE BG,
    AN2_60 VARCHAR(40) COLLATE BG,
    AN3_60 VARCHAR(40) COLLATE BG,
    AN4_60 VARCHAR(40) COLLATE BG,
    AN5_60 VARCHAR(40) COLLATE BG,
    Mej_smetka60 VARCHAR(50) COLLATE BG,
    Smetka304 VARCHAR(20) COLLATE BG,
    Smetka303 VARCHAR(20) COLLATE BG,
    MatORstok SMALLINT,
    IsPrice2 BOOLEAN,
    Price2 FLOAT,
    VidPrice2 VARCHAR(20) COLLATE BG,
    ProdSum FLOAT,
    IntrSndCntr VARCHAR(10) COLLATE BG,
    IntrMadeCntr VARCHAR(10) COLLATE BG,
    IntrStatPrc VARCHAR(10) COLLATE BG,
    IntrStatSt FLOAT,
    ProdSm VARCHAR(20) COLLATE BG,
    Razlika FLOAT,
    OtsSum FLOAT,
    Zgod INTEGER,
    ZMes INTEGER,
    ZNom VARCHAR(20) COLLATE BG,
    ZCust VARCHAR(20) COLLATE BG,
    ZSkl VARCHAR(20) COLLATE BG,
    QEmpty FLOAT,
    QFull FLOAT,
    StartTime VARCHAR(20) COLLATE BG,
    EndTime VARCHAR(20) COLLATE BG
);

-- What the document's own lines already take from one warehouse, article and kind.
CREATE TABLE SLimits (
    Sklad VARCHAR(20) COLLATE BG NOT NULL,
    Mat VARCHAR(40) COLLATE BG NOT NULL,
    Vid SMALLINT NOT NULL,
    Kol FLOAT,
    Sum FLOAT,
    PRIMARY KEY (Sklad, Mat, Vid)
);

-- Part "888888" marks a line whose second quantity comes from the card's coefficient.
CREATE TABLE SPrem_2M (
    MatNo VARCHAR(40) COLLATE BG,
    MatDesc VARCHAR(250) COLLATE BG,
    Mesure VARCHAR(10) COLLATE BG,
    Part VARCHAR(15) COLLATE BG,
    Price FLOAT,
    Amount FLOAT,
    Value FLOAT,
    Smetka VARCHAR(20) COLLATE BG,
    AN1 VARCHAR(40) COLLATE BG,
    AN2 VARCHAR(40) COLLATE BG,
    AN3 VARCHAR(40) COLLATE BG,
    AN4 VARCHAR(40) COLLATE BG,
    AN5 VARCHAR(40) COLLATE BG,
    Mej_smetka VARCHAR(50) COLLATE BG,
    Smetka60 VARCHAR(20) COLLATE BG,
    AN1_60 VARCHAR(40) COLLATE BG,
    AN2_60 VARCHAR(40) COLLATE BG,
    AN3_60 VARCHAR(40) COLLATE BG,
    AN4_60 VARCHAR(40) COLLATE BG,
    AN5_60 VARCHAR(40) COLLATE BG,
    Mej_smetka60 VARCHAR(50) COLLATE BG,
    Smetka304 VARCHAR(20) COLLATE BG,
    Smetka303 VARCHAR(20) COLLATE BG,
    MatORstok SMALLINT,
    Kol2 FLOAT,
    Mesure2 VARCHAR(10) COLLATE BG
);

CREATE TABLE W9723 (
    Sign INTEGER,
    Wath INTEGER,
    Skld VARCHAR(20) COLLATE BG,
    Mat_Usl VARCHAR(40) COLLATE BG,
    Text VARCHAR(250) COLLATE BG,
    mrka1 VARCHAR(10) COLLATE BG,
    mrka2 VARCHAR(10) COLLATE BG,
    Mrka1T VARCHAR(40) COLLATE BG,
    Mrka2T VARCHAR(40) COLLATE BG,
    Kol1 FLOAT,
    Kol2 FLOAT,
    Cena FLOAT,
    Suma FLOAT,
    Smetka VARCHAR(20) COLLATE BG,
    An1 VARCHAR(40) COLLATE BG,
    An2 VARCHAR(40) COLLATE BG,
    An3 VARCHAR(40) COLLATE BG,
    An4 VARCHAR(40) COLLATE BG,
    An5 VARCHAR(40) COLLATE BG,
    MSmetka VARCHAR(20) COLLATE BG,
    Smetka_Pr VARCHAR(20) COLLATE BG,
    An1_Pr VARCHAR(40) COLLATE BG,
    An2_Pr VARCHAR(40) COLLATE BG,
    An3_Pr VARCHAR(40) COLLATE BG,
    An4_Pr VARCHAR(40) COLLATE BG,
    An5_Pr VARCHAR(40) COLLATE BG,
    MSmetka_Pr VARCHAR(20) COLLATE BG,
    Smetka_X VARCHAR(20) COLLATE BG,
    An1_X VARCHAR(40) COLLATE BG,
    An2_X VARCHAR(40) COLLATE BG,
    An3_X VARCHAR(40) COLLATE BG,
    An4_X VARCHAR(40) COLLATE BG,
    An5_X VARCHAR(40) COLLATE BG,
    Smetka_Y VARCHAR(20) COLLATE BG,
    An1_Y VARCHAR(40) COLLATE BG,
    An2_Y VARCHAR(40) COLLATE BG,
    An3_Y VARCHAR(40) COLLATE BG,
    An4_Y VARCHAR(40) COLLATE BG,
    An5_Y VARCHAR(40) COLLATE BG,
    AvFl VARCHAR(5) COLLATE BG,
    ProdCen FLOAT
);
CREATE INDEX W9723_SignIDX ON W9723 (Sign);

CREATE TABLE sStoka (
    Stoka VARCHAR(40) COLLATE BG,
    StokaIme VARCHAR(250) COLLATE BG,
    ProdKol FLOAT,
    NalKol FLOAT,
    Sklad VARCHAR(20) COLLATE BG,
    Fakt BOOLEAN,
    Cena FLOAT,
    Smetka30 VARCHAR(20) COLLATE BG,
    Smetka70 VARCHAR(20) COLLATE BG,
    SmetkaRaz VARCHAR(20) COLLATE BG,
    SmetkaKor VARCHAR(20) COLLATE BG,
    AvansFL VARCHAR(5) COLLATE BG,
    Prodcen FLOAT,
    MSmetka VARCHAR(20) COLLATE BG
);

-- A stored document's rows as the posted-document arrays keep them.
CREATE TABLE Struct_vr (
    Godina INTEGER,
    Mesec INTEGER,
    NED INTEGER,
    SAR1 BIGINT,
    SAR2 BIGINT,
    SARN BIGINT,
    BelR BIGINT,
    SUD TEXT COLLATE BG
);

CREATE TABLE Mat_preoc (
    Smetka VARCHAR(20) COLLATE BG NOT NULL,
    Sklad VARCHAR(20) COLLATE BG NOT NULL,
    NoMat VARCHAR(40) COLLATE BG NOT NULL,
    Amount FLOAT,
    Value FLOAT,
    Suma FLOAT,
    PRIMARY KEY (Smetka, Sklad, NoMat)
);
