-- The values of a contract report's label cells, one row per contract and cell.
CREATE TABLE GS_Label (
    ID_Spr INTEGER NOT NULL,
    DOGOVOR VARCHAR(20) NOT NULL,
    CLL VARCHAR(20) NOT NULL,
    Stoinost VARCHAR(100),
    PRIMARY KEY (ID_Spr, DOGOVOR, CLL)
);
