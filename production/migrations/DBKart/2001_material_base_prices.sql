-- The base price of a material (BCena, the text of a number) for the cost distribution.
CREATE TABLE MatBCena (
    MatID VARCHAR(40) COLLATE BG NOT NULL PRIMARY KEY,
    BCena VARCHAR(30) COLLATE BG NOT NULL DEFAULT ''
);
