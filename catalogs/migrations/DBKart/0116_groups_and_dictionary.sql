-- Groups and subgroups of services; the compositions of the articles (keyed by the extra code
-- E2 of ExtendMat, with the treatment characters) and the dictionary that translates their
-- words per language (Price holds the translation); the words of the dictionary.
CREATE TABLE USL_Grp (
    Id VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG
);

CREATE TABLE USL_SUBGr (
    Id VARCHAR(20) COLLATE BG NOT NULL,
    Id1 VARCHAR(20) COLLATE BG NOT NULL,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG,
    PRIMARY KEY (Id, Id1)
);

ALTER TABLE ExtendMat ADD COLUMN Content VARCHAR(40) COLLATE BG;

CREATE TABLE Content (
    Id VARCHAR(40) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(250) COLLATE BG,
    Text_TextGB VARCHAR(250) COLLATE BG,
    TreatCH VARCHAR(40) COLLATE BG
);

CREATE TABLE Dictionary (
    Id VARCHAR(60) COLLATE BG NOT NULL,
    Lang VARCHAR(10) COLLATE BG NOT NULL,
    Price VARCHAR(250) COLLATE BG,
    PRIMARY KEY (Id, Lang)
);

CREATE TABLE DictWords (
    Id VARCHAR(60) COLLATE BG NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(120) COLLATE BG,
    Text_TextGB VARCHAR(120) COLLATE BG
);
