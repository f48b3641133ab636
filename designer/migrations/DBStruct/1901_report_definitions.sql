-- The user-defined reports of the firm: a row per report with its four grids (Bulgarian,
-- English, alternative, tokens) as grid texts, the operands of its formulas, its cells that refer
-- to other cells with their calculation levels, and the borders of its cells.
CREATE TABLE GS_Spravka (
    ID INTEGER PRIMARY KEY,
    Name VARCHAR(100) COLLATE BG,
    VidInfo INTEGER,
    Spr BLOB,
    Spr_GB BLOB,
    Spr_Alt BLOB,
    OPZ BLOB
);

CREATE TABLE GS_Poleta (
    ID_Spr INTEGER NOT NULL,
    Str VARCHAR(250) NOT NULL,
    Vid VARCHAR(20),
    PRIMARY KEY (ID_Spr, Str)
);

CREATE TABLE GS_Kletka (
    ID_Spr INTEGER NOT NULL,
    CLL VARCHAR(20),
    CLR VARCHAR(20),
    Nivo INTEGER
);
CREATE INDEX GS_Kletka_Spr ON GS_Kletka (ID_Spr, Nivo, CLL);

CREATE TABLE GS_Border (
    ID_Spr INTEGER NOT NULL,
    C INTEGER NOT NULL,
    R INTEGER NOT NULL,
    Border INTEGER,
    Border_Prn INTEGER,
    PRIMARY KEY (ID_Spr, C, R)
);
