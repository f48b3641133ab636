-- Descriptions of accounts by the analytic levels that hold what the reports need: stock
-- accounts (warehouse and article), settlement accounts (partner), the accounts of the
-- responsible persons, and accounts carried by contract, department and article.
CREATE TABLE ForGroup30 (
    Smetka VARCHAR(30) COLLATE BG NOT NULL PRIMARY KEY,
    Kind VARCHAR(5) COLLATE BG,
    Sklad INTEGER,
    Mat INTEGER
);

CREATE TABLE ForGroup40 (
    Smetka VARCHAR(30) COLLATE BG NOT NULL PRIMARY KEY,
    Klient INTEGER,
    Text_Text VARCHAR(80) COLLATE BG
);

CREATE TABLE ForMOL (
    Smetka VARCHAR(30) COLLATE BG NOT NULL PRIMARY KEY,
    NivoMol INTEGER
);

CREATE TABLE forDogovori (
    Smetka VARCHAR(30) COLLATE BG NOT NULL PRIMARY KEY,
    Dogovor INTEGER,
    Zveno INTEGER,
    Mat INTEGER
);
