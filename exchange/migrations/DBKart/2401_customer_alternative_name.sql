-- The customer's alternative name, which the XML import files carry (their own code of the
-- customer) and no other window has added yet.
ALTER TABLE Klienty ADD COLUMN Text_TextAlt VARCHAR(120) COLLATE BG;
