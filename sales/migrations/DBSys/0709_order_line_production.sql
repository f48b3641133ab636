-- What of an order line has gone to production (raised by the saved production plans and
-- orders; empty while none has), its pack and whether it is a new product.
ALTER TABLE ZaiaveniKol ADD COLUMN ZaProizvodstvo FLOAT;
ALTER TABLE ZaiaveniKol ADD COLUMN PackID VARCHAR(40) COLLATE BG NOT NULL DEFAULT '';
ALTER TABLE ZaiaveniKol ADD COLUMN NewFL BOOLEAN;
