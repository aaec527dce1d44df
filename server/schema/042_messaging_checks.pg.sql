-- The agent dials TR_PHONE as it stands: digits only, whoever inserts the row.
ALTER TABLE SMS.SC_TRAN ADD CONSTRAINT CK_SC_TRAN_01 CHECK (TR_PHONE <> '' AND TR_PHONE !~ '[^0-9]');
