-- The column lists of the generic table editor, one row per column: the list's mnemonic, the
-- order, the field name, whether the field name takes the language suffix, and the number of
-- the column title among the company texts.
CREATE TABLE Cols (
    Cols_Mnm VARCHAR(20) COLLATE BG NOT NULL,
    num INTEGER NOT NULL,
    Cols_FNm VARCHAR(40) COLLATE BG NOT NULL,
    Cols_Fl BOOLEAN NOT NULL DEFAULT 0,
    Cols_IdNm INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Cols_Mnm, num)
);

-- Transport kinds (DBKart.EmVidTrans): the code and the name in the login's language.
INSERT INTO Cols VALUES ('EmVidTransp', 1, 'Id', 0, 1);
INSERT INTO Cols VALUES ('EmVidTransp', 2, 'Text', 1, 2);
INSERT INTO SCompC VALUES ('1', 'Код', 'Code');
INSERT INTO SCompC VALUES ('2', 'Наименование', 'Name');
