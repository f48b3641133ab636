-- The customer's own item code of an order line, which the packing of reels prints and checks.
ALTER TABLE ZaiaveniKol ADD COLUMN CuItemId VARCHAR(40) COLLATE BG NOT NULL DEFAULT '';
