-- The agent dials TR_PHONE as it stands: digits, and the dots a typed number
-- of the bulk sender keeps; never empty, never without a digit.
ALTER TABLE SMS.SC_TRAN DROP CONSTRAINT CK_SC_TRAN_01;
ALTER TABLE SMS.SC_TRAN ADD CONSTRAINT CK_SC_TRAN_01 CHECK (TR_PHONE ~ '^[0-9.]*[0-9][0-9.]*$');
