-- An article kept in batches and its end-of-batch mark: the pick lists of recipes and courses
-- leave batch articles out (IsPartida <> 1); the XML import writes both as "0" for a new article.
ALTER TABLE Mat ADD COLUMN IsPartida BOOLEAN DEFAULT 0;
ALTER TABLE Mat ADD COLUMN FinPartida BOOLEAN DEFAULT 0;
