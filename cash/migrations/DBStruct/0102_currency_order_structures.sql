-- The rows of a currency cash order being entered: the payment order's rows (ARKOValR), and the
-- currency's and the paid currency's names the receipt order shows beside APKOReds' columns.
CREATE TABLE ARKOValR (
    WidVal VARCHAR(10) COLLATE BG,
    ValName VARCHAR(30) COLLATE BG,
    Kol FLOAT,
    Kurs FLOAT,
    Sum FLOAT,
    OsnVidDok INTEGER,
    OsnDokNum VARCHAR(20) COLLATE BG,
    OsnDokTxt VARCHAR(50) COLLATE BG,
    MaxSum FLOAT
);

ALTER TABLE APKOReds ADD COLUMN ValName VARCHAR(30) COLLATE BG;
ALTER TABLE APKOReds ADD COLUMN PLV_Text VARCHAR(30) COLLATE BG;
