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
