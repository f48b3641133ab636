-- The recipes completed: the header's norm time, piece rate, rejects, description, archive
-- numbers and time of change; the lines numbered (NoRed) so that one resource may come twice,
-- with their kind, waste, unit, name, special warehouse and description; the resource kinds
-- (Needs) and the resource groups with the catalogue each group's resources come from (NdsGrps).
ALTER TABLE Recepti ADD COLUMN Rec_Normovreme REAL NOT NULL DEFAULT 0;
ALTER TABLE Recepti ADD COLUMN Rec_Rascenka REAL NOT NULL DEFAULT 0;
ALTER TABLE Recepti ADD COLUMN Rec_Brak REAL NOT NULL DEFAULT 0;
ALTER TABLE Recepti ADD COLUMN "DESC" VARCHAR(2000) COLLATE BG NOT NULL DEFAULT '';
ALTER TABLE Recepti ADD COLUMN SAR1 BIGINT NOT NULL DEFAULT 0;
ALTER TABLE Recepti ADD COLUMN SAR2 BIGINT NOT NULL DEFAULT 0;
ALTER TABLE Recepti ADD COLUMN LAST_CH TIMESTAMP;

-- The lines keep their rows, numbered 1, 2, ... per recipe in the order of their resource.
CREATE TABLE RECNEEDS_Numbered (
    IzdelieID VARCHAR(40) COLLATE BG NOT NULL,
    ReceptaID VARCHAR(20) COLLATE BG NOT NULL,
    NoRed INTEGER NOT NULL,
    GroupNeeds INTEGER NOT NULL DEFAULT 1,
    NeedId VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    Need_KolBrutto REAL NOT NULL DEFAULT 0,
    Need_Otpadak REAL NOT NULL DEFAULT 0,
    Need_Tocki REAL NOT NULL DEFAULT 0,
    Need_MqrkaId VARCHAR(10) COLLATE BG NOT NULL DEFAULT '',
    Need_Text VARCHAR(250) COLLATE BG NOT NULL DEFAULT '',
    Need_SpecSklad VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    PartFL BOOLEAN,
    "DESC" VARCHAR(2000) COLLATE BG NOT NULL DEFAULT '',
    PRIMARY KEY (IzdelieID, ReceptaID, NoRed)
);
INSERT INTO RECNEEDS_Numbered (IzdelieID, ReceptaID, NoRed, NeedId, Need_KolBrutto, Need_Tocki,
                               PartFL)
    SELECT IzdelieID, ReceptaID,
           ROW_NUMBER() OVER (PARTITION BY IzdelieID, ReceptaID ORDER BY NeedId),
           NeedId, Need_KolBrutto, Need_Tocki, PartFL
    FROM RECNEEDS;
DROP TABLE RECNEEDS;
ALTER TABLE RECNEEDS_Numbered RENAME TO RECNEEDS;
CREATE INDEX RECNEEDS_NeedId ON RECNEEDS (NeedId);

CREATE TABLE Needs (
    Id INTEGER NOT NULL PRIMARY KEY,
    Text_text VARCHAR(60) COLLATE BG NOT NULL DEFAULT '',
    GroupID INTEGER NOT NULL DEFAULT 1,
    InOtchPro BOOLEAN
);

-- TableAlias and TableName name a catalogue; the program reads only the catalogues it knows.
-- Text_Field: the fields read for a resource, its name first and its blocked flag second.
CREATE TABLE NdsGrps (
    GroupID INTEGER NOT NULL PRIMARY KEY,
    TableName VARCHAR(40) COLLATE BG NOT NULL DEFAULT '',
    TableAlias VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    Text_Field VARCHAR(200) COLLATE BG NOT NULL DEFAULT '',
    Mqrka_Field VARCHAR(40) COLLATE BG NOT NULL DEFAULT ''
);
