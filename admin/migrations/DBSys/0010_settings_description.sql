-- The description of a setting, printed in the settings change protocol.
ALTER TABLE ASYS ADD COLUMN Descr TEXT;
