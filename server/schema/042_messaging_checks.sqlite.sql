-- The agent dials TR_PHONE as it stands: digits only, whoever inserts the row.
-- (SQLite adds no CHECK to an existing table; a trigger refuses the row instead.)
CREATE TRIGGER SMS.TR_SC_TRAN_01 BEFORE INSERT ON SC_TRAN WHEN NEW.TR_PHONE = '' OR NEW.TR_PHONE GLOB '*[^0-9]*' BEGIN SELECT RAISE(ABORT, 'TR_PHONE holds digits only'); END;
