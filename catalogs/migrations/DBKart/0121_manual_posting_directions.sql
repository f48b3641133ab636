-- The posting directions of the manual posting document name the debit and the credit account
-- that a new article starts with.
ALTER TABLE Napr_888 ADD COLUMN DTSM VARCHAR(30) COLLATE BG;
ALTER TABLE Napr_888 ADD COLUMN KTSM VARCHAR(30) COLLATE BG;
