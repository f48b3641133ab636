-- A finished piece's production record names the loading order (701) it went on; the stock of
-- finished products leaves such a piece out until the order is reversed.
ALTER TABLE Prod_Kurs ADD COLUMN TovNum VARCHAR(20) COLLATE BG;
CREATE INDEX Prod_Kurs_TovNum ON Prod_Kurs (TovNum);
