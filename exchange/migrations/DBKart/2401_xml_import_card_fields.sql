-- The card fields the XML import files fill that no other window has added yet: the batch flags
-- of an article and the customer's alternative name.
ALTER TABLE Mat ADD COLUMN IsPartida BOOLEAN;
ALTER TABLE Mat ADD COLUMN FinPartida BOOLEAN;
ALTER TABLE Klienty ADD COLUMN Text_TextAlt VARCHAR(120) COLLATE BG;
