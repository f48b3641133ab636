-- The posting of a cost code: the expense account (Smetka), the posting scheme of its levels
-- (Vari) and the account the expense is carried to (MSmetka).
ALTER TABLE KodRaz ADD COLUMN Smetka VARCHAR(20) COLLATE BG;
ALTER TABLE KodRaz ADD COLUMN Vari VARCHAR(20) COLLATE BG;
ALTER TABLE KodRaz ADD COLUMN MSmetka VARCHAR(20) COLLATE BG;
