-- The analytic levels of the accounts (MA) and the codes of the levels that keep their own (Man).
-- MA_Zip: 0 free codes, 1 codes in Man, 2 keys of the catalogue named by MA_Mas.
CREATE TABLE MA (
    Ma_Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    MA_Text VARCHAR(100) COLLATE BG,
    MA_TextGB VARCHAR(100) COLLATE BG,
    MA_Zip INTEGER NOT NULL DEFAULT 0,
    MA_Mas VARCHAR(30) COLLATE BG
);

CREATE TABLE Man (
    MAN_id VARCHAR(10) COLLATE BG NOT NULL,
    MAN_zid VARCHAR(30) COLLATE BG NOT NULL,
    MAN_Text VARCHAR(120) COLLATE BG,
    MAN_TextGB VARCHAR(120) COLLATE BG,
    PRIMARY KEY (MAN_id, MAN_zid)
);
