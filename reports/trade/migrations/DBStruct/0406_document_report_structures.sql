-- The templates of the document report tables: SFGRep one row per purchase or sales invoice,
-- SFTRep one row per invoice line (Vid the line's row kind).
CREATE TABLE SFGRep (
    Godina INTEGER,
    Mesec INTEGER,
    Data DATE,
    NDoc VARCHAR(20) COLLATE BG,
    NIzp VARCHAR(20) COLLATE BG,
    DataDoc DATE,
    KWidDoc INTEGER,
    WidSdelka INTEGER,
    Izp VARCHAR(250) COLLATE BG,
    Sity VARCHAR(60) COLLATE BG,
    Addr VARCHAR(250) COLLATE BG,
    Banka VARCHAR(100) COLLATE BG,
    DanN VARCHAR(20) COLLATE BG,
    BULSTAT VARCHAR(20) COLLATE BG,
    Stojn FLOAT,
    DDS FLOAT,
    ObSum FLOAT,
    Text VARCHAR(250) COLLATE BG,
    NachPl VARCHAR(60) COLLATE BG,
    KVidVal VARCHAR(10) COLLATE BG,
    VKurs FLOAT
);

CREATE TABLE SFTRep (
    Godina INTEGER,
    Mesec INTEGER,
    Data DATE,
    NDoc VARCHAR(20) COLLATE BG,
    NIzp VARCHAR(20) COLLATE BG,
    NRed VARCHAR(20) COLLATE BG,
    Vid INTEGER,
    NMat VARCHAR(30) COLLATE BG,
    NSklad VARCHAR(20) COLLATE BG,
    Kol FLOAT,
    Stojn FLOAT,
    EdCena FLOAT,
    DDS FLOAT,
    RazprSt FLOAT
);
