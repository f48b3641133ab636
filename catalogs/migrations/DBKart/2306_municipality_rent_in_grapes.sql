-- Whether the rent of a municipality's land is paid in grapes.
ALTER TABLE ob6tini ADD COLUMN Grozde BOOLEAN NOT NULL DEFAULT 0;
