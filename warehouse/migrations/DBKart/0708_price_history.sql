-- The history of the prices of articles in the price lists: one row per change of one article's
-- price in one list, with the price before (NULL: the list had no row for the article) and
-- after, the day the new price is valid from, the document that made the change (its number and
-- archive numbers) and its author. A reversal restores the price before and adds its own row.
CREATE TABLE PricesMat_History (
    No INTEGER PRIMARY KEY,
    ChDate TIMESTAMP NOT NULL,
    Id VARCHAR(10) COLLATE BG NOT NULL,
    IdMat VARCHAR(30) COLLATE BG NOT NULL,
    oldprice REAL,
    newprice REAL,
    fromdate DATE,
    ndoc VARCHAR(20) COLLATE BG NOT NULL DEFAULT '',
    sar1 INTEGER NOT NULL DEFAULT 0,
    sar2 INTEGER NOT NULL DEFAULT 0,
    UserID INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX PricesMat_History_Arh ON PricesMat_History (sar1, sar2);
CREATE INDEX PricesMat_History_Mat ON PricesMat_History (Id, IdMat);
