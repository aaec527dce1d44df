-- The agent dials TR_PHONE as it stands: digits, and the dots a typed number
-- of the bulk sender keeps; never empty, never without a digit.
DROP TRIGGER SMS.TR_SC_TRAN_01;
CREATE TRIGGER SMS.TR_SC_TRAN_01 BEFORE INSERT ON SC_TRAN WHEN NEW.TR_PHONE NOT GLOB '*[0-9]*' OR NEW.TR_PHONE GLOB '*[^0-9.]*' BEGIN SELECT RAISE(ABORT, 'TR_PHONE holds digits and dots only'); END;
