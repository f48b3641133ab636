-- The full legal text of a purchase VAT basis, which the VAT row dialog shows for both ledgers.
ALTER TABLE DDSPokupki_Osnovanie ADD COLUMN Osnowanie VARCHAR(200) COLLATE BG;
