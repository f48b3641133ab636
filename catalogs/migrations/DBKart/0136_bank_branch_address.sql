-- The bank catalogue's branch and address, which the payment orders copy to the receiving bank.
ALTER TABLE Banks ADD COLUMN Klon VARCHAR(60) COLLATE BG;
ALTER TABLE Banks ADD COLUMN addr VARCHAR(120) COLLATE BG;
