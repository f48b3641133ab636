-- The customer's group word, by which the distributors' customer file is filtered.
ALTER TABLE Klienty ADD COLUMN GroupWord VARCHAR(40) COLLATE BG;
