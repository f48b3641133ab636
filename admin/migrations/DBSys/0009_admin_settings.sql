-- The settings only administrators read (the service access code's hash), kept apart from ASYS,
-- which every user of the firm reads. A value stored in ASYS before moves here; ASYS keeps no
-- copy of it (the emptied row goes with the firm's next seeding).
CREATE TABLE AdminSettings (
    VidRab INTEGER NOT NULL,
    SubRab INTEGER NOT NULL,
    Nomer INTEGER NOT NULL,
    VidNastr INTEGER NOT NULL,
    Nastr TEXT,
    PRIMARY KEY (VidRab, SubRab, Nomer, VidNastr)
);

INSERT INTO AdminSettings (VidRab, SubRab, Nomer, VidNastr, Nastr)
SELECT VidRab, SubRab, Nomer, VidNastr, Nastr FROM ASYS
WHERE VidRab = 6 AND SubRab = 999 AND Nomer = 9990 AND VidNastr = 1;

UPDATE ASYS SET Nastr = NULL WHERE VidRab = 6 AND SubRab = 999 AND Nomer = 9990 AND VidNastr = 1;
