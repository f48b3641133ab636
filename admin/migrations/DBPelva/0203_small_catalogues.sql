-- Small catalogues of the rights database kept in the generic table editor: grouping words of
-- the customers, units of measure, groups of accounts, business operations and deal groups.
CREATE TABLE GroupWord (
    GroupWord_Id VARCHAR(40) COLLATE BG NOT NULL PRIMARY KEY,
    GroupWord_Text VARCHAR(100) COLLATE BG,
    GroupWord_TextGB VARCHAR(100) COLLATE BG
);

CREATE TABLE MV (
    MV_Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    MV_Text VARCHAR(40) COLLATE BG,
    MV_TextGB VARCHAR(40) COLLATE BG
);

CREATE TABLE AGroup (
    AGroup_Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    AGroup_Text VARCHAR(30) COLLATE BG,
    AGroup_TextGB VARCHAR(30) COLLATE BG
);

CREATE TABLE MSOper (
    MSOper_Id VARCHAR(10) COLLATE BG NOT NULL PRIMARY KEY,
    MSOper_Text VARCHAR(100) COLLATE BG,
    MSOper_TextGB VARCHAR(100) COLLATE BG
);

CREATE TABLE GrSdelki (
    GrSdelki_Id INTEGER NOT NULL PRIMARY KEY,
    GrSdelki_Text VARCHAR(100) COLLATE BG,
    GrSdelki_TextGB VARCHAR(100) COLLATE BG
);
