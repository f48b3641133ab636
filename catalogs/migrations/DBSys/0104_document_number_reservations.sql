-- Numbers of the counters kept without gaps that were handed out and are not stored yet: each
-- held by the session that shows it (Holder, the session's mark) or given back (Holder empty).
-- The save of a document takes its number off this table in its own transaction. Counter is
-- the counter table's name in lower case, CounterRow the rowid of its row, Cnt 0 for NUMFakt
-- and 1 for NUM1.
CREATE TABLE DocNumberReservations (
    Counter VARCHAR(40) NOT NULL,
    CounterRow INTEGER NOT NULL,
    Cnt INTEGER NOT NULL,
    Num BIGINT NOT NULL,
    Holder VARCHAR(40) NOT NULL DEFAULT '',
    PRIMARY KEY (Counter, CounterRow, Cnt, Num)
);
