-- The export list's name of each catalogue, whether the import writes over rows it already has
-- (OVRD) and whether the catalogue takes part in the import (Imp).
ALTER TABLE ExportKarts ADD COLUMN Name VARCHAR(60) COLLATE BG;
ALTER TABLE ExportKarts ADD COLUMN OVRD BOOLEAN;
ALTER TABLE ExportKarts ADD COLUMN Imp BOOLEAN;
