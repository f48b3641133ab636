-- The number an imported sales invoice had in its file when the import gave it a number of the
-- counter; empty for the others.
ALTER TABLE F_PROD ADD COLUMN ExtNom VARCHAR(40) COLLATE BG NOT NULL DEFAULT '';
