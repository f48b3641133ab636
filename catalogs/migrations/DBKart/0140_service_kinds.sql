-- The kinds of services within a group and subgroup of USL_SUBGr, and the kind of each service.
CREATE TABLE USL_VID (
    Id VARCHAR(20) COLLATE BG NOT NULL,
    Id1 VARCHAR(20) COLLATE BG NOT NULL,
    Id2 VARCHAR(20) COLLATE BG NOT NULL,
    Text_Text VARCHAR(80) COLLATE BG,
    Text_TextGB VARCHAR(80) COLLATE BG,
    PRIMARY KEY (Id, Id1, Id2)
);

ALTER TABLE Usl ADD COLUMN Vid VARCHAR(20) COLLATE BG;
