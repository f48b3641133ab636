-- A posting whose credit side is booked as a red (negative) debit: RedKt 1. SumKt and KolKt keep
-- the posting's credit amount and quantity; the journal and the turnovers hold them on the
-- credit account's debit, negated.
ALTER TABLE SYS_VS_@SUFFIX@ ADD COLUMN RedKt INTEGER NOT NULL DEFAULT 0;
