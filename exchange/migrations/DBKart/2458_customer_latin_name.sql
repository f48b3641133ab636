-- The customer's name in Latin letters, which a customer's sales file carries for the
-- customers its conversion adds.
ALTER TABLE Klienty ADD COLUMN Text_TextGB VARCHAR(120) COLLATE BG;
