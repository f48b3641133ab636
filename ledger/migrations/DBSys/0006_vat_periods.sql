-- The VAT periods the firm keeps, one row per calendar month: PID is the month and the period's
-- id, PStart and PFinish its first and last day.
CREATE TABLE IF NOT EXISTS DDS_Period (
    PYear INTEGER NOT NULL,
    PID INTEGER NOT NULL,
    PStart DATE,
    PFinish DATE,
    PRIMARY KEY (PYear, PID)
);
