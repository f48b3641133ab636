-- The users' restrictions of warehouses, catalogues and customer groups (one row per user), and
-- the firm's structure (its branches).
CREATE TABLE FiltUsrSkl (
    UsrId INTEGER NOT NULL PRIMARY KEY,
    SKL VARCHAR(255),
    RON VARCHAR(255),
    Mat VARCHAR(255),
    Stok VARCHAR(255),
    GP VARCHAR(255),
    DA VARCHAR(255),
    Prot VARCHAR(255),
    KonsProt VARCHAR(255),
    Usl VARCHAR(255),
    PoKfl VARCHAR(255),
    PremFl VARCHAR(255),
    VisibleUsers VARCHAR(255),
    CustGroups VARCHAR(255)
);

CREATE TABLE F_Struct (
    Id INTEGER NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(100) COLLATE BG,
    Text_TextGB VARCHAR(100) COLLATE BG
);
