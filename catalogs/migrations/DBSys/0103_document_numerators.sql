-- The numerators of the documents: a number, its name and the last number given.
CREATE TABLE ASysNums (
    Id INTEGER NOT NULL PRIMARY KEY,
    Text_Text VARCHAR(80) COLLATE BG,
    Nomer BIGINT NOT NULL DEFAULT 0
);
