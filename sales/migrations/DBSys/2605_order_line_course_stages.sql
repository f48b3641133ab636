-- What of an order line the furniture maker's planning has taken: reserved against fabrics
-- (OrgKol), into the chipboard-parts course or a dispatch order (Stage1) and into the
-- solid-wood course (Stage2).
ALTER TABLE ZaiaveniKol ADD COLUMN OrgKol REAL NOT NULL DEFAULT 0;
ALTER TABLE ZaiaveniKol ADD COLUMN Stage1 REAL NOT NULL DEFAULT 0;
ALTER TABLE ZaiaveniKol ADD COLUMN Stage2 REAL NOT NULL DEFAULT 0;
