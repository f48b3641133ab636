-- Unit of measure; "бр." for the rows already stored.
ALTER TABLE Kart ADD COLUMN Mqrka VARCHAR(10) COLLATE BG NOT NULL DEFAULT 'бр.';
