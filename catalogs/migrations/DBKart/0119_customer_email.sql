-- The customer's e-mail address, where the mail of a printed document goes.
ALTER TABLE Klienty ADD COLUMN EMail VARCHAR(120) COLLATE BG;
