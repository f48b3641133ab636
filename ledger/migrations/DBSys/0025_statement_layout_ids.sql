-- The layouts of the balance sheet and the income statement are known by their Id (the rows'
-- order as before) and name the statement's currency; the income statement's also its title.
-- A new layout leaves Id out and gets the largest one plus one in its insert.
CREATE TABLE BalNastr_Ids (
    Id INTEGER NOT NULL PRIMARY KEY,
    NastrName VARCHAR(60) COLLATE BG,
    TbName VARCHAR(40) COLLATE BG,
    Title VARCHAR(120) COLLATE BG,
    Lang VARCHAR(10) COLLATE BG,
    Valuta VARCHAR(10) COLLATE BG
);
INSERT INTO BalNastr_Ids (Id, NastrName, TbName, Title, Lang)
    SELECT rowid, NastrName, TbName, Title, Lang FROM BalNastr;
DROP TABLE BalNastr;
ALTER TABLE BalNastr_Ids RENAME TO BalNastr;

CREATE TABLE OPR_Nastr_Ids (
    Id INTEGER NOT NULL PRIMARY KEY,
    NastrName VARCHAR(60) COLLATE BG,
    TBName VARCHAR(40) COLLATE BG,
    Title VARCHAR(120) COLLATE BG,
    Lang INTEGER,
    Valuta VARCHAR(10) COLLATE BG
);
INSERT INTO OPR_Nastr_Ids (Id, NastrName, TBName, Lang)
    SELECT rowid, NastrName, TBName, Lang FROM OPR_Nastr;
DROP TABLE OPR_Nastr;
ALTER TABLE OPR_Nastr_Ids RENAME TO OPR_Nastr;

-- The header texts of each language are known by their ID (the rows' order as before) and name
-- their language for the layouts' choice.
CREATE TABLE BalLang_Ids (
    ID INTEGER NOT NULL PRIMARY KEY,
    LangName VARCHAR(40) COLLATE BG,
    PG VARCHAR(20) COLLATE BG,
    BALANS VARCHAR(60) COLLATE BG,
    NA VARCHAR(20) COLLATE BG,
    MES VARCHAR(30) COLLATE BG,
    God VARCHAR(30) COLLATE BG,
    Aktiv VARCHAR(40) COLLATE BG,
    PASIV VARCHAR(40) COLLATE BG,
    Razdeli VARCHAR(60) COLLATE BG,
    Suma VARCHAR(30) COLLATE BG,
    PreGod VARCHAR(40) COLLATE BG,
    TekGod VARCHAR(40) COLLATE BG
);
INSERT INTO BalLang_Ids (ID, PG, BALANS, NA, MES, God, Aktiv, PASIV, Razdeli, Suma, PreGod,
                         TekGod)
    SELECT rowid, PG, BALANS, NA, MES, God, Aktiv, PASIV, Razdeli, Suma, PreGod, TekGod
    FROM BalLang;
DROP TABLE BalLang;
ALTER TABLE BalLang_Ids RENAME TO BalLang;

ALTER TABLE OPR_Lang ADD COLUMN LangName VARCHAR(40) COLLATE BG;
ALTER TABLE OPR_Lang ADD COLUMN PG VARCHAR(20) COLLATE BG;
