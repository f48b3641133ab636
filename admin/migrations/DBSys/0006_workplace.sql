-- Per-user workplace data: the extra tool-bar icons (ExtIco), the branch, folder and unit last
-- chosen (ForExtendData), and the consignment options (ConsiNastr).
CREATE TABLE ExtIco (
    Id INTEGER NOT NULL PRIMARY KEY,
    Spotr INTEGER NOT NULL,
    Text VARCHAR(100) COLLATE BG,
    ActImg BLOB,
    GrayImg BLOB,
    Menu1 INTEGER NOT NULL,
    Menu2 INTEGER NOT NULL,
    Menu3 INTEGER NOT NULL
);
CREATE INDEX ExtIco_Spotr ON ExtIco (Spotr);

CREATE TABLE ForExtendData (
    NPotr VARCHAR(10) NOT NULL PRIMARY KEY,
    Klon INTEGER,
    Papka INTEGER,
    Zveno VARCHAR(20) COLLATE BG
);

CREATE TABLE ConsiNastr (
    Kod VARCHAR(10) NOT NULL PRIMARY KEY,
    Nastr VARCHAR(100),
    Smetka VARCHAR(30)
);
