-- The duty group of a material: the key of its rate in MtnProc (kind 2).
ALTER TABLE Mat ADD COLUMN MitoP VARCHAR(10) COLLATE BG;
