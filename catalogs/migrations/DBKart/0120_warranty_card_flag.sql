-- Whether a material is listed on the warranty card of the sales documents that sell it.
ALTER TABLE Mat ADD COLUMN PrnGarK BOOLEAN;
